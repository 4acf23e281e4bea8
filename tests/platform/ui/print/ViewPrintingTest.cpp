// The print command of a view: the print dialog, the pages asked for, and
// a page that fails, which throws the document away instead of ending it.
#include "platform/gfx/DC.h"
#include "platform/gfx/PrintInfo.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/print/PrintDialog.h"
#include "tests/support/ScratchDir.h"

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

} // namespace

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
