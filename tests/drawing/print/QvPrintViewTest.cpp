// The hidden print view between the main frame and the printer: a print
// file that cannot be had, and a page that cannot be printed, are told to
// the user, and nothing half-printed is left as printed.
#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrintFile.h"
#include "drawing/print/QvPrintView.h"
#include "framework/frame/QvMDIFrameWnd.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/print/PrintDialog.h"
#include "platform/ui/print/PrintPreviewWnd.h"
#include "resources/framework_resourcesIds.h"
#include "resources/test_drawing_resourcesIds.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// The main frame hands the print view the file of its kind.
class CPrintingFrame : public CQvMDIFrameWnd {
public:
    enum Kind { finished, none, unfinished, damaged, refused, empty };

    BOOL CreatePrintFile(CObject*, std::unique_ptr<CQvPrintFile>& rpFile) override
    {
        ++made;
        if (kind == none)
            return TRUE;
        if (kind == refused)
            return FALSE; // the program has said why
        auto pFile = std::make_unique<CQvPrintFile>();
        if (!pFile->Open(nullptr, CQvPrintFile::memoryFile))
            return FALSE;
        if (kind == empty) {
            pFile->EndDocument();
            rpFile = std::move(pFile);
            return TRUE;
        }
        pFile->SetPageMargin(2, 200);
        const int column = pFile->AddColumn(0, QvPrintFormat::kToRightMargin, QvPrintFormat::kFromLeftMargin);
        pFile->SelectColumn(column);
        pFile->WriteText("Linje");
        pFile->NewLines(1);
        if (kind == damaged)
            pFile->WriteOpcode(999);
        if (kind != unfinished)
            pFile->EndDocument();
        rpFile = std::move(pFile);
        return TRUE;
    }

    Kind kind = finished;
    int made = 0;
    std::vector<UINT> shown; // the string ids the status bar was given

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETMESSAGESTRING)
            shown.push_back(UINT(wParam));
        return CQvMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class QvPrintViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        RUNTIME_CLASS(CQvPrintView); // the frame makes its print view by name
        m_pFrame = new CPrintingFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_T_MAIN, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_pFrame;
        dialogs.Script([this](CDialog& dialog) {
            dynamic_cast<CPrintDialog&>(dialog).SetOutputFile(pdf.c_str());
            return IDOK;
        });
    }
    void TearDown() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        CUiTest::ProcessEvents();
    }
    CQvPrintView* View() const
    {
        return dynamic_cast<CQvPrintView*>(m_pFrame->GetDlgItem(int(AFX_IDW_PANE_LAST)));
    }

    CWinApp m_app{"Prøveprogram"};
    CResourceModuleScope m_framework{QvFrameworkResources()};
    CResourceModuleScope m_texts{QvTestDrawingResources()};
    TempConfigRoot root;
    ScratchDir dir;
    std::string pdf = dir.path() + "/ut.pdf";
    CScriptedResponder boxes;
    CScriptedDialogResponder dialogs;
    CPrintingFrame* m_pFrame = nullptr;
};

TEST_F(QvPrintViewTest, AFinishedFileIsPrinted)
{
    m_pFrame->PrintDocument(nullptr);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(boxes.GetCount(), 0);
    EXPECT_EQ(View()->GetLastJobPages(), 1);
    EXPECT_TRUE(View()->GetLastJobCompleted());
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(View()->GetPrintFile(), nullptr);
    EXPECT_EQ(View()->GetPrinter(), nullptr);
}

TEST_F(QvPrintViewTest, AFileThatCannotBeHadIsTold)
{
    const struct {
        CPrintingFrame::Kind kind;
        int boxes;
    } cases[] = {
        {CPrintingFrame::none, 1},
        {CPrintingFrame::unfinished, 1},
        // The program reported its own failure.
        {CPrintingFrame::refused, 0},
    };
    for (const auto& c : cases) {
        boxes.ClearRecords();
        m_pFrame->kind = c.kind;
        if (dialogs.GetPendingSteps() == 0)
            dialogs.Script([this](CDialog& dialog) {
                dynamic_cast<CPrintDialog&>(dialog).SetOutputFile(pdf.c_str());
                return IDOK;
            });
        m_pFrame->PrintDocument(nullptr);
        ASSERT_EQ(boxes.GetCount(), c.boxes) << c.kind;
        if (c.boxes) {
            EXPECT_EQ(boxes.GetLast().text, "Utskriften kunne ikke lages.");
        }
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.kind;
        EXPECT_EQ(View()->GetPrintFile(), nullptr);
    }
}

TEST_F(QvPrintViewTest, APageThatFailsIsToldAndNotLeftAsPrinted)
{
    m_pFrame->kind = CPrintingFrame::damaged;
    m_pFrame->PrintDocument(nullptr);
    // Why the page failed, then where the printout stopped.
    EXPECT_EQ(boxes.GetTexts(), (std::vector<CString>{"Utskriften kunne ikke lages.\nUgyldig fil format.",
                                                      "Utskriften ble avbrutt på side 1 og er ikke fullført."}));
    EXPECT_FALSE(View()->GetLastJobCompleted());
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "the half-printed file is thrown away";
}

// A PDF file that takes nothing (a device that is full): the job ends
// without an error from the printer, but no file holds the pages, which
// the user is told, naming where they were to go.
TEST_F(QvPrintViewTest, APrintThatWritesNothingIsTold)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no full device here";
    pdf = "/dev/full";
    m_pFrame->PrintDocument(nullptr);
    ASSERT_NE(View(), nullptr);
    ASSERT_EQ(boxes.GetCount(), 1);
    EXPECT_NE(boxes.GetLast().text.Find("/dev/full"), -1) << boxes.GetLast().text.c_str();
    EXPECT_FALSE(View()->GetLastJobCompleted());
}

TEST_F(QvPrintViewTest, AnEmptyDocumentPreviewsOnePageAndPrintingFromThePreviewMakesTheFileAgain)
{
    m_pFrame->kind = CPrintingFrame::empty;
    m_pFrame->PreviewDocument(nullptr);
    ASSERT_NE(View(), nullptr);
    CPrintPreviewWnd* pPreview = View()->GetPreviewWindow();
    ASSERT_NE(pPreview, nullptr);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pPreview->GetPageCount(), 1);
    EXPECT_FALSE(pPreview->IsCommandEnabled(AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(m_pFrame->made, 1);

    ASSERT_TRUE(CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_PRINT));
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_pFrame->made, 2) << "once for each job";
    EXPECT_EQ(View()->GetLastJobPages(), 1);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(boxes.GetCount(), 0);
}

// The status bar tells that a printed job goes to the printer; a preview
// sends nothing there. The status bar is idle again when the preview
// closes and when the printing ends.
TEST_F(QvPrintViewTest, TheStatusBarIsIdleAgainAfterAPreviewAndAPrint)
{
    m_pFrame->PreviewDocument(nullptr);
    ASSERT_NE(View(), nullptr);
    CPrintPreviewWnd* pPreview = View()->GetPreviewWindow();
    ASSERT_NE(pPreview, nullptr);
    CUiTest::ProcessEvents();
    EXPECT_NE(m_pFrame->m_nIDTracking, UINT(IDS_PRINT_SENDING)) << "while the preview shows";
    ASSERT_TRUE(CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_CLOSE));
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_pFrame->m_nIDTracking, AFX_IDS_IDLEMESSAGE) << "after the preview";

    m_pFrame->shown.clear();
    m_pFrame->PrintDocument(nullptr);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_NE(std::find(m_pFrame->shown.begin(), m_pFrame->shown.end(), UINT(IDS_PRINT_SENDING)), m_pFrame->shown.end())
        << "while the job went to the printer";
    EXPECT_EQ(m_pFrame->m_nIDTracking, AFX_IDS_IDLEMESSAGE) << "after the print";

    m_pFrame->PreviewDocument(nullptr);
    pPreview = View()->GetPreviewWindow();
    ASSERT_NE(pPreview, nullptr);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_CLOSE));
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_pFrame->m_nIDTracking, AFX_IDS_IDLEMESSAGE) << "after a preview that followed a print";
}

} // namespace
