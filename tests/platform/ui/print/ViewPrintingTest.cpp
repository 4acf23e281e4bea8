// The print command of a view: the print dialog, the pages asked for, a
// page that fails, which throws the document away instead of ending it, and
// the PDF file the dialog proposes after the program is started again.
#include "../UiTestApp.h"

#include "platform/core/AppProfile.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/PrintInfo.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/print/PrintDialog.h"
#include "platform/ui/print/PrinterSettings.h"
#include "tests/support/EnvVarScope.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A document of three pages; a page may be made to fail.
class CPagesView : public CView {
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(3);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printed.push_back(int(pInfo->m_nCurPage));
        if (int(pInfo->m_nCurPage) == failingPage)
            pInfo->m_bPageFailed = TRUE;
        else
            pDC->TextOut(100, 100, "Side");
    }
    void OnEndPrinting(CDC*, CPrintInfo* pInfo) override
    {
        ended = true;
        started = pInfo->m_bDocStarted;
        failed = pInfo->m_bPageFailed;
    }

    int failingPage = 0;
    std::vector<int> printed;
    bool ended = false;
    BOOL started = FALSE;
    BOOL failed = FALSE;
};

class ViewPrintingTest : public testing::Test {
protected:
    // The print dialog prints into the file, the pages from - to (0: all).
    void Answer(int nFrom = 0, int nTo = 0)
    {
        dialogs.Script([this, nFrom, nTo](CDialog& dialog) {
            auto& print = dynamic_cast<CPrintDialog&>(dialog);
            print.SetOutputFile(pdf.c_str());
            if (nFrom > 0)
                print.SetPageRange(nFrom, nTo);
            return IDOK;
        });
    }

    ScratchDir dir;
    std::string pdf = dir.path() + "/sider.pdf";
    CScriptedDialogResponder dialogs;
    CPagesView view;
};

TEST_F(ViewPrintingTest, ThePagesAskedForArePrinted)
{
    Answer();
    view.OnFilePrint();
    EXPECT_EQ(view.printed, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(view.ended && view.started && !view.failed);
    EXPECT_TRUE(std::filesystem::exists(pdf));

    view.printed.clear();
    Answer(2, 9);
    view.OnFilePrint();
    EXPECT_EQ(view.printed, (std::vector<int>{2, 3})) << "the document ends at its last page";
}

TEST_F(ViewPrintingTest, APageThatFailsThrowsTheDocumentAway)
{
    view.failingPage = 2;
    Answer();
    view.OnFilePrint();
    EXPECT_EQ(view.printed, (std::vector<int>{1, 2}));
    EXPECT_TRUE(view.ended && view.started && view.failed);
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "nothing half-printed stays";
}

TEST_F(ViewPrintingTest, ACancelledDialogPrintsNothing)
{
    dialogs.Script(IDCANCEL);
    view.OnFilePrint();
    EXPECT_TRUE(view.printed.empty());
    EXPECT_TRUE(view.ended);
    EXPECT_FALSE(view.started);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The program is ended and started again in the same settings: the print
// dialog proposes the PDF file printed into last, in its folder; a folder
// that is gone gives way to the user's documents folder, else the home
// folder, never the settings' folder; after a print on the printer the
// printer stays the choice and the file is still the one proposed for a
// file; a stored value that is no file path is not proposed.
TEST_F(ViewPrintingTest, AfterARestartTheDialogProposesTheLastPdfFile)
{
    TempConfigRoot root;
    ScratchDir home;
    EnvVarScope homeScope("HOME", home.path().c_str());
    EnvVarScope userDirs("XDG_CONFIG_HOME", home.path().c_str());
    CAppProfile::SetRegistryKey("Software\\XRB\\Test\\Utskrift");
    // What the print dialog proposes after the program starts again.
    const auto restart = [] {
        CPrinterSettings::Get() = CPrinterSettings{}; // the program ends
        CUiTestApp app;
        app.LoadStdProfileSettings();
        const CPrintDialog dialog(FALSE);
        return std::pair{std::string(dialog.GetOutputFile().c_str()),
                         std::string(CPrinterSettings::Get().GetProposedPdfFile().c_str())};
    };
    const std::string folder = dir.path() + "/rapporter";
    std::filesystem::create_directories(folder);
    const std::string report = folder + "/bjelke 1.pdf";
    pdf = report;
    Answer();
    view.OnFilePrint();
    ASSERT_TRUE(std::filesystem::exists(report));
    EXPECT_EQ(restart(), std::pair(report, report));
    EXPECT_EQ(restart(), std::pair(report, report)) << "and again";

    // A print on the printer: no file is the choice, the last is proposed.
    {
        CPrintDialog dialog(FALSE);
        dialogs.Script([](CDialog& shown) {
            dynamic_cast<CPrintDialog&>(shown).SetDeviceName("");
            return IDOK;
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(restart(), std::pair(std::string(), report));

    // The folder is gone: the home folder, then the documents folder.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(restart().second, home.path() + "/bjelke 1.pdf");
    std::filesystem::create_directories(home.path() + "/Documents");
    EXPECT_EQ(restart().second, home.path() + "/Documents/bjelke 1.pdf");

    // Stored values that are no file path of a PDF file printed into.
    for (const char* stored : {"rapporter/bjelke.pdf", "/tmp/a\nb.pdf", "/"}) {
        SCOPED_TRACE(stored);
        CAppProfile::WriteProfileString("Oppsett", "PdfFil", stored);
        EXPECT_EQ(restart(), std::pair(std::string(), home.path() + "/Documents/print.pdf"));
    }
    CPrinterSettings::Get() = CPrinterSettings{};
    CAppProfile::SetRegistryKey("");
}

} // namespace
