// The demo's graphics window as the user opens it from the document's
// window menu: two figures of the run's items under a ruler, the mouse
// position in its status bar, a click that selects an item's bar. The
// frame's picture is saved for a person to look at.
#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/GrafikkFargerDialog.h"
#include "drawing/graphics/HorzRuler.h"
#include "drawing/graphics/QvDrawObject.h"
#include "framework/frame/QvStatusBar.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/commdlg/ColorDialog.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ToolBar.h"
#include "drawing/graphics/QvFigureObject.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTest.h"
#include "programs/framework-demo/DemoApp.h"
#include "programs/framework-demo/DemoGraphics.h"
#include "programs/framework-demo/DemoViews.h"
#include "tests/app/DemoTestSupport.h"
#include "resources/framework_resourcesIds.h"
#include "resources/qvdemo_resourcesIds.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

// The demo of the tests, with the document's graphics window at hand.
class CGraphicsDemoApp : public CDemoTestApp {
public:
    using CDemoTestApp::CDemoTestApp;
    // The main window at 1000 x 700 with a graphics window of 700 x 520 on
    // the document, opened by its command; none when it did not open.
    CDemoGraphicsFrame* OpenGraphicsFrame()
    {
        Main()->MoveWindow(0, 0, 1000, 700);
        CUiTest::ProcessEvents();
        Main()->SendMessage(WM_COMMAND, ID_DEMO_GRAPHICS);
        CUiTest::ProcessEvents();
        CDemoGraphicsFrame* pFrame = GraphicsFrame();
        if (pFrame) {
            pFrame->MoveWindow(0, 0, 700, 520);
            CUiTest::ProcessEvents();
        }
        return pFrame;
    }
    CDemoGraphicsFrame* GraphicsFrame() const
    {
        for (CMDIChildWnd* pChild : Main()->GetMDIChildren())
            if (auto* pFrame = dynamic_cast<CDemoGraphicsFrame*>(pChild))
                return pFrame;
        return nullptr;
    }
};

// The demo on a private settings root, its graphics window opened by its
// command; Close ends the program as the user does.
struct SGraphicsDemo {
    TempConfigRoot root;
    ScratchDir dir;
    CScriptedResponder boxes; // any message box is a fault here
    CGraphicsDemoApp app{dir.path()};

    CDemoGraphicsFrame* Open() { return app.InitInstance() ? app.OpenGraphicsFrame() : nullptr; }
    void Close()
    {
        for (CDocument* pDocument : app.GetTemplate()->GetDocuments())
            pDocument->SetModifiedFlag(FALSE);
        app.Main()->SendMessage(WM_CLOSE);
        CUiTest::ProcessEvents();
        app.ExitInstance();
        CUiTest::ProcessEvents();
    }
};

// A command's state in the frame's menus and bars: enabled, check.
std::pair<BOOL, int> UpdateOf(CWnd* pFrame, UINT nID)
{
    CCmdUI ui(nID);
    ui.DoUpdate(pFrame, TRUE);
    return std::make_pair(ui.m_bEnabled, ui.m_nCheck);
}

TEST(DemoGraphicsTest, GraphicsWindowShowsTwoFiguresUnderARuler)
{
    TempConfigRoot root;
    ScratchDir dir;
    CScriptedResponder boxes; // any message box is a fault here
    CGraphicsDemoApp app(dir.path());
    ASSERT_TRUE(app.InitInstance());
    CDemoGraphicsFrame* pFrame = app.OpenGraphicsFrame();
    ASSERT_NE(pFrame, nullptr);
    CQvDrawView* pView = pFrame->GetDrawView();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(pView->GetFigureCount(), 2);
    ASSERT_NE(pFrame->GetHorzRuler(), nullptr);
    ASSERT_NE(pFrame->GetVertRuler(), nullptr);
    EXPECT_TRUE(pFrame->AreRulersVisible());
    ASSERT_NE(pFrame->GetStatusBar(), nullptr);
    auto* pDocument = dynamic_cast<CDemoDocument*>(pView->GetDocument());
    ASSERT_NE(pDocument, nullptr);
    const int nItems = pDocument->GetRun()->m_items.GetCount();
    ASSERT_GT(nItems, 0);
    EXPECT_EQ(pView->GetFigure(0)->GetFigureObjectCount(), nItems);
    EXPECT_EQ(pView->GetFigure(1)->GetFigureObjectCount(), nItems);

    pView->Invalidate();
    pView->UpdateWindow();
    CUiTest::ProcessEvents();
    // A click on the first bar of the lower figure selects that item.
    CQvFigure* pLower = pView->GetFigure(1);
    const RECT& bar = pLower->FindFigureObject(0)->FindDrawObject(0)->GetBounds();
    ASSERT_GT(bar.right, bar.left);
    const POINT centre{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
    CUiTest::MousePress(pView, centre, MK_LBUTTON);
    CUiTest::MouseRelease(pView, centre);
    EXPECT_EQ(pView->GetCurrentFigure(), pLower);
    EXPECT_EQ(pLower->GetSelectionCount(), 1);
    // The mouse's figure position shows in the status bar, the ruler marks it.
    CUiTest::MouseMove(pView, POINT{centre.x + 20, centre.y});
    EXPECT_EQ(pFrame->GetStatusBar()->GetPaneText(1).Left(3), "x: ");
    EXPECT_NE(pFrame->GetHorzRuler()->GetMarkPosition(), -1);
    EXPECT_EQ(pFrame->GetVertRuler()->GetMarkPosition(), centre.y);
    // Leaving the view takes the marks away.
    CUiTest::MouseLeave(pView);
    EXPECT_EQ(pFrame->GetHorzRuler()->GetMarkPosition(), -1);
    EXPECT_EQ(pFrame->GetVertRuler()->GetMarkPosition(), -1);

    // The rulers' command is checked while the ruler shows.
    const auto update = [pFrame](UINT nID) { return UpdateOf(pFrame, nID); };
    EXPECT_EQ(update(ID_GRAPHIC_RULERS), std::make_pair(TRUE, 1));
    // The rulers' command hides and shows both, the vertical ruler beside
    // the view.
    pFrame->SendMessage(WM_COMMAND, ID_GRAPHIC_RULERS);
    EXPECT_FALSE(pFrame->AreRulersVisible());
    EXPECT_FALSE(pFrame->GetVertRuler()->IsWindowVisible());
    EXPECT_EQ(update(ID_GRAPHIC_RULERS), std::make_pair(TRUE, 0));
    pFrame->SendMessage(WM_COMMAND, ID_GRAPHIC_RULERS);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(pFrame->GetHorzRuler()->IsWindowVisible());
    EXPECT_TRUE(pFrame->GetVertRuler()->IsWindowVisible());
    RECT vert{};
    pFrame->GetVertRuler()->GetClientRect(&vert);
    EXPECT_GT(vert.right, 0);
    EXPECT_GT(vert.bottom, 100) << "the ruler runs down the view";
    pView->ShowGrid(TRUE);
    pView->Invalidate();
    CUiTest::ProcessEvents();

    const std::string out = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(out);
    EXPECT_TRUE(CUiTest::SaveScreenshot(pFrame, (out + "/graphics-frame.png").c_str()));
    pDocument->SetModifiedFlag(FALSE);
    app.Main()->SendMessage(WM_CLOSE);
    CUiTest::ProcessEvents();
    app.ExitInstance();
    CUiTest::ProcessEvents();
}

// The frame's tool bar works the view; it and the main window's drawing
// bar (the tool line) show and hide through their commands and the
// options, and the next graphics window starts as the last one was left.
TEST(DemoGraphicsTest, TheToolBarAndTheToolLineFollowTheirCommandsAndTheOptions)
{
    SGraphicsDemo demo;
    CGraphicsDemoApp& app = demo.app;
    CDemoGraphicsFrame* pFrame = demo.Open();
    ASSERT_NE(pFrame, nullptr);
    CQvDrawView* pView = pFrame->GetDrawView();
    CToolBar* pToolBar = pFrame->GetToolBar();
    ASSERT_NE(pToolBar, nullptr);
    CControlBar* pToolLine = app.Main()->GetDrawToolBar();
    ASSERT_NE(pToolLine, nullptr);
    EXPECT_EQ(pFrame->GetToolLine(), pToolLine);

    // The zoom buttons, as the user clicks them.
    ASSERT_EQ(pToolBar->GetItemID(0), UINT(ID_GRAPHIC_ZOOM_IN));
    for (int n = 0; n < pToolBar->GetCount(); ++n) {
        if (pToolBar->GetItemID(n) != ID_SEPARATOR) {
            EXPECT_TRUE(CUiTest::GetToolButton(pToolBar, n).bHasImage) << n;
        }
    }
    const float fZoom = pView->GetZoom();
    CUiTest::ClickToolButton(pToolBar, 0);
    CUiTest::ProcessEvents();
    EXPECT_GT(pView->GetZoom(), fZoom);
    CUiTest::ClickToolButton(pToolBar, 1);
    CUiTest::ProcessEvents();
    EXPECT_FLOAT_EQ(pView->GetZoom(), fZoom);

    struct {
        UINT nID;
        CWnd* pBar;
    } const bars[] = {{ID_GRAPHIC_TOOL_BAR, pToolBar}, {ID_GRAPHIC_TOOL_LINE, pToolLine}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.nID);
        EXPECT_EQ(UpdateOf(pFrame, bar.nID), std::make_pair(TRUE, 1));
        pFrame->SendMessage(WM_COMMAND, bar.nID);
        CUiTest::ProcessEvents();
        EXPECT_FALSE(bar.pBar->IsWindowVisible());
        EXPECT_EQ(UpdateOf(pFrame, bar.nID), std::make_pair(TRUE, 0));
        pFrame->SendMessage(WM_COMMAND, bar.nID);
        CUiTest::ProcessEvents();
        EXPECT_TRUE(bar.pBar->IsWindowVisible());
    }

    // The options: the tool line's box is offered and taken; the tool bar,
    // which has no box, stays as it was.
    CScriptedDialogResponder dialogs;
    dialogs.Script([](CDialog& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(IDC_GRAFIKK_TOOL_LINE)->IsWindowEnabled());
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_GRAFIKK_TOOL_LINE), UINT(BST_CHECKED));
        dialog.CheckDlgButton(IDC_GRAFIKK_TOOL_LINE, BST_UNCHECKED);
        return IDOK;
    });
    pView->SendMessage(WM_COMMAND, ID_GRAPHIC_OPTIONS);
    CUiTest::ProcessEvents();
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
    EXPECT_FALSE(pToolLine->IsWindowVisible());
    EXPECT_TRUE(pToolBar->IsWindowVisible());

    // Closed with its tool bar hidden, the next window starts so, and the
    // tool line stays hidden.
    pFrame->SendMessage(WM_COMMAND, ID_GRAPHIC_TOOL_BAR);
    pFrame->SendMessage(WM_COMMAND, ID_GRAPHIC_TOOL_LINE);
    pFrame->SendMessage(WM_COMMAND, ID_GRAPHIC_TOOL_LINE);
    CUiTest::ProcessEvents();
    pFrame->DestroyWindow();
    CUiTest::ProcessEvents();
    ASSERT_EQ(app.GraphicsFrame(), nullptr);
    pFrame = app.OpenGraphicsFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_FALSE(pFrame->GetToolBar()->IsWindowVisible());
    EXPECT_FALSE(pToolLine->IsWindowVisible());
    EXPECT_TRUE(pFrame->IsStatusBarVisible());
    pFrame->SendMessage(WM_COMMAND, ID_GRAPHIC_TOOL_BAR);
    CUiTest::ProcessEvents();
    demo.Close();
}

TEST(DemoGraphicsTest, TheBottomPaneOfTheDocumentFrameTakesAGraphicsFrame)
{
    TempConfigRoot root;
    ScratchDir dir;
    CScriptedResponder boxes;
    CGraphicsDemoApp app(dir.path());
    ASSERT_TRUE(app.InitInstance());
    app.Main()->MoveWindow(0, 0, 1000, 700);
    CUiTest::ProcessEvents();
    CDemoSplitterFrame* pFrame = nullptr;
    for (CMDIChildWnd* pChild : app.Main()->GetMDIChildren())
        if (!pFrame)
            pFrame = dynamic_cast<CDemoSplitterFrame*>(pChild);
    ASSERT_NE(pFrame, nullptr);
    pFrame->SendMessage(WM_COMMAND, ID_DEMO_GRAPHICS_PANE);
    CUiTest::ProcessEvents();
    auto* pGraphics = dynamic_cast<CDemoGraphicsFrame*>(pFrame->GetGraphicsFrame());
    ASSERT_NE(pGraphics, nullptr);
    ASSERT_NE(pGraphics->GetDrawView(), nullptr);
    EXPECT_EQ(pGraphics->GetDrawView()->GetFigureCount(), 2);
    EXPECT_EQ(pFrame->GetGraphicView(), pGraphics->GetDrawView());
    EXPECT_TRUE(pGraphics->AreRulersVisible());
    // Still one window on the document: its title has no number.
    EXPECT_EQ(pFrame->GetWindowText(), "qvdok1 - Bjelke 1");
    // The item the user selects in the tree is selected in the graphics.
    auto* pTree = dynamic_cast<CDemoTreeView*>(pFrame->GetTreeView());
    ASSERT_NE(pTree, nullptr);
    CUiTest::Focus(pTree);
    CUiTest::PressKey(pTree, VK_DOWN);
    CUiTest::ProcessEvents();
    ASSERT_EQ(pTree->GetSelectedNodeText(), "Bjelke 2");
    CQvRecord* pSecond = app.Document()->GetRun()->m_items.GetAt(1);
    for (int n = 0; n < 2; ++n) {
        CQvFigure* pFigure = pGraphics->GetDrawView()->GetFigure(n);
        EXPECT_EQ(pFigure->GetSelectionCount(), 1) << n;
        EXPECT_TRUE(pFigure->IsSelected(pFigure->FindRecordObject(pSecond))) << n;
    }
    const std::string out = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(out);
    EXPECT_TRUE(CUiTest::SaveScreenshot(pFrame, (out + "/graphics-pane.png").c_str()));
    // And back to the sketch.
    pFrame->SendMessage(WM_COMMAND, ID_DEMO_GRAPHICS_PANE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pFrame->GetGraphicsFrame(), nullptr);
    EXPECT_NE(dynamic_cast<CDemoSketchView*>(pFrame->GetGraphicView()), nullptr);
    app.Main()->SendMessage(WM_CLOSE);
    CUiTest::ProcessEvents();
    app.ExitInstance();
    CUiTest::ProcessEvents();
}

// The colours command of the graphics view: the element's colour is edited
// through the colour dialog; OK gives the application the new colour and
// the view repaints its bars in it, Cancel leaves every colour as it was.
TEST(DemoGraphicsTest, TheColoursDialogChangesTheBarsColourOnOkOnly)
{
    constexpr COLORREF kRed = RGB(200, 0, 0);
    for (const int nButton : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(nButton == IDOK ? "OK" : "Cancel");
        SGraphicsDemo demo;
        CGraphicsDemoApp& app = demo.app;
        CDemoGraphicsFrame* pFrame = demo.Open();
        ASSERT_NE(pFrame, nullptr);
        CQvDrawView* pView = pFrame->GetDrawView();
        pView->Invalidate();
        pView->UpdateWindow();
        CUiTest::ProcessEvents();
        const std::vector<COLORREF> before = app.GetColours();
        ASSERT_EQ(before.size(), std::size_t(kDemoColourCount));
        // The colour at the centre of the first bar of the utilisation figure, as
        // the view draws it.
        const auto colourAtBar = [pView] {
            RECT client{};
            pView->GetClientRect(&client);
            CImageDC image(client.right, client.bottom);
            pView->OnDraw(&image);
            const RECT& bar = pView->GetFigure(0)->FindFigureObject(0)->FindDrawObject(0)->GetBounds();
            return image.GetPixel((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2);
        };
        ASSERT_EQ(colourAtBar(), before[kDemoColourUtilisation]);

        CScriptedDialogResponder dialogs;
        dialogs.Script([&](CDialog& dialog) {
            auto* pList = dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_GRAFIKK_COLOUR_LIST));
            EXPECT_NE(pList, nullptr);
            if (!pList)
                return IDCANCEL;
            EXPECT_EQ(pList->GetCount(), kDemoColourCount);
            CString text;
            pList->GetText(kDemoColourItems, text);
            EXPECT_EQ(text, "Elementer");
            EXPECT_EQ(pList->GetCurSel(), 0);
            CUiTest::ClickListItem(pList, kDemoColourUtilisation);
            CUiTest::Click(dialog.GetDlgItem(IDC_GRAFIKK_COLOUR_EDIT));
            EXPECT_EQ(dynamic_cast<CGrafikkFargerDialog&>(dialog).GetColours()[kDemoColourUtilisation], kRed);
            return nButton;
        });
        dialogs.Script([&](CDialog& dialog) {
            auto& colours = dynamic_cast<CColorDialog&>(dialog);
            EXPECT_EQ(colours.GetColor(), before[kDemoColourUtilisation]) << "the dialog starts at the element's colour";
            colours.SetCurrentColor(kRed);
            return IDOK;
        });
        pView->SendMessage(WM_COMMAND, ID_GRAPHIC_COLOURS);
        CUiTest::ProcessEvents();
        EXPECT_EQ(dialogs.GetPendingSteps(), 0);
        std::vector<COLORREF> expected = before;
        if (nButton == IDOK)
            expected[kDemoColourUtilisation] = kRed;
        EXPECT_EQ(app.GetColours(), expected);
        EXPECT_EQ(colourAtBar(), expected[kDemoColourUtilisation]);
        EXPECT_EQ(demo.boxes.GetCount(), 0);
        demo.Close();
    }
}

TEST(QvFixNegativeZeroTest, OnlyAMinusZeroBecomesZero)
{
    const std::pair<const char*, const char*> cases[] = {{"-0", "0"}, {"-0.5", "-0.5"}, {"-00", "-00"}, {"0", "0"}};
    for (const auto& [text, fixed] : cases) {
        CString value = text;
        EXPECT_EQ(QvFixNegativeZero(value), fixed) << text;
    }
}

} // namespace
