// The main window of the cross-section program: its tool bar, status bar
// and help window, the tool bar where the user left it, the tool bar's view
// commands reaching the document frame, and the print file of a document.
#include "tests/programs/pelsto/frame/PelstoFrameTestSupport.h"

#include "drawing/QvPrintFile.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/help/TegneInfo.h"
#include "platform/core/AppProfile.h"
#include "platform/core/Exception.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/UiTest.h"
#include "programs/pelsto/views/StalAnalTegneinfoKraft.h"
#include "resources/pelsto_resourcesIds.h"
#include "resources/pelstoframe_resourcesIds.h"
#include "resources/test_pelstoframe_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MainFrameTest : public PelstoFrameTest {
protected:
    // The index of the command's button on the tool bar; -1 without one.
    int ButtonOf(UINT nID) const
    {
        for (int i = 0; i < pMain->GetToolBar().GetCount(); ++i)
            if (pMain->GetToolBar().GetItemID(i) == nID)
                return i;
        return -1;
    }
};

// The tool bar holds the program's 23 buttons in order, each with its
// picture and tip, under the program's title; the status bar the message
// pane and the key indicators; the help window is docked at the right.
TEST_F(MainFrameTest, BarsAndHelpWindow)
{
    OpenWindows();
    CToolBar& bar = pMain->GetToolBar();
    const std::vector<UINT> expected = {
        ID_FILE_NEW,           ID_FILE_OPEN,
        ID_FILE_SAVE,          ID_SEPARATOR,
        ID_PRINT_CONTENTS,     ID_FILE_PRINT,
        ID_FILE_PRINT_PREVIEW, ID_SEPARATOR,
        ID_EDIT_UNDO,          ID_EDIT_REDO,
        ID_SEPARATOR,          ID_STANAL_SHOW_MATERIAL,
        ID_STANAL_SHOW_GEOMETRY, ID_PROLIB_NEW_WELDED,
        ID_STANAL_SHOW_FORCES, ID_STANAL_SHOW_KONSLAST,
        ID_SEPARATOR,          ID_CALCULATION,
        ID_SEPARATOR,          ID_STANAL_SHOW_UTILISATION,
        ID_SEPARATOR,          ID_HELP_INDEX,
        ID_STANAL_CONTEXT_HELP,
    };
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); ++i) {
        ids.push_back(bar.GetItemID(i));
        if (bar.GetItemID(i) != ID_SEPARATOR) {
            EXPECT_TRUE(CUiTest::GetToolButton(&bar, i).bHasImage) << i;
        }
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(std::string(bar.GetWindowText()), "Pelsto");
    EXPECT_EQ(std::string(CUiTest::GetToolButton(&bar, ButtonOf(ID_STANAL_SHOW_FORCES)).tip), "Krefter");

    CStatusBar& status = pMain->GetStatusBar();
    ASSERT_EQ(status.GetCount(), 4);
    EXPECT_EQ(std::string(status.GetPaneText(1)), "CAP");
    EXPECT_EQ(std::string(status.GetPaneText(3)), "SCRL");
    ASSERT_NE(pMain->GetHelpWindow(), nullptr);
    EXPECT_EQ(std::string(pMain->GetHelpWindow()->GetWindowText()), CMainFrame::kHelpWindowTitle);
    EXPECT_EQ(pMain->GetHelpDockingWnd().GetDockSide(), CBRS_ALIGN_RIGHT);
    Screenshot("pelsto_main_window.png");
}

// The user drags the tool bar to the left of the main window; closing the
// window keeps its place under "MainToolBar", and the next main window
// puts it back there.
TEST_F(MainFrameTest, ToolBarComesBackWhereTheUserLeftIt)
{
    const TempConfigRoot root;
    CAppProfile::SetRegistryKey("Software\\XRB\\Test\\Pelsto");
    OpenWindows();
    EXPECT_EQ(pMain->GetToolBar().GetDockingSides(), CBRS_ALIGN_ANY);
    RECT frame;
    pMain->GetWindowRect(&frame);
    CUiTest::DragToolBar(&pMain->GetToolBar(), POINT{frame.left + 4, (frame.top + frame.bottom) / 2});
    EXPECT_EQ(pMain->GetToolBar().GetDockSide(), CBRS_ALIGN_LEFT);
    CUiTest::CloseWindow(pMain);
    pMain = nullptr;
    winApp.m_pMainWnd = nullptr;

    pMain = new CPelstoTestMainFrame;
    ASSERT_TRUE(pMain->LoadFrame(IDR_STANAL_TEST_MAIN, WS_OVERLAPPEDWINDOW));
    winApp.m_pMainWnd = pMain;
    EXPECT_EQ(pMain->GetToolBar().GetDockSide(), CBRS_ALIGN_LEFT);
    EXPECT_EQ(pMain->GetHelpDockingWnd().GetDockSide(), CBRS_ALIGN_RIGHT);
}

// The view buttons of the tool bar select their nodes in the active
// document window; the concentrated loads' button follows the profile.
TEST_F(MainFrameTest, ToolBarViewButtonsReachTheDocumentFrame)
{
    OpenWindows();
    winApp.OnIdle(0);
    CToolBar& bar = pMain->GetToolBar();
    EXPECT_FALSE(CUiTest::GetToolButton(&bar, ButtonOf(ID_STANAL_SHOW_KONSLAST)).bEnabled) << "no I-profile yet";
    UseHea();
    winApp.OnIdle(0);
    EXPECT_TRUE(CUiTest::GetToolButton(&bar, ButtonOf(ID_STANAL_SHOW_KONSLAST)).bEnabled);
    struct SButton {
        UINT nID;
        const char* pszNode;
    };
    const SButton buttons[] = {
        {ID_STANAL_SHOW_GEOMETRY, "Geometri"},
        {ID_STANAL_SHOW_FORCES, "Lastvirkninger"},
        {ID_STANAL_SHOW_KONSLAST, "Konsentrerte laster"},
        {ID_STANAL_SHOW_UTILISATION, "Resultater"},
        {ID_STANAL_SHOW_MATERIAL, "Materialdata"},
    };
    for (const SButton& button : buttons) {
        CUiTest::ClickToolButton(&bar, ButtonOf(button.nID));
        CUiTest::ProcessEvents();
        EXPECT_EQ(std::string(Tree()->GetSelectedNodeText()), button.pszNode) << button.nID;
    }
    EXPECT_EQ(pMain->unhandled, std::vector<UINT>{});
}

// The help window follows the user: a node's form puts its text and its
// sketch there, and a field that gets the focus puts its own text there and
// becomes the sketch's focused part.
TEST_F(MainFrameTest, HelpWindowShowsTheFormAndTheFocusedField)
{
    UseHea();
    OpenWindows();
    CHelpDockingWnd& help = pMain->GetHelpDockingWnd();
    const auto paneText = [&](int nRow) { return std::string(help.GetSplitter().GetPane(nRow, 0)->GetWindowText()); };

    ClickNode("Materialdata");
    CUiTest::ProcessEvents();
    ASSERT_NE(help.GetInfo(), nullptr) << "the material form shows its help";
    EXPECT_EQ(paneText(2), "\tMaterialdata\n\nDu skal gi inn flytegrensen, ikke stålsorten.");

    ClickNode("Geometri");
    CUiTest::ProcessEvents();
    auto* pSketch = dynamic_cast<CStalAnalTegneinfoKraft*>(help.GetInfo());
    ASSERT_NE(pSketch, nullptr) << "the geometry form shows the sketch of the section axes and forces";
    EXPECT_EQ(help.GetContext(), IDD_STANAL_GEOMETRY);
    EXPECT_EQ(paneText(2), "\tGeometri\n\nHer velger du profil og knekklengder. Merk at y- og z-aksene er orientert "
                           "ifølge NS3472, noe som avviker fra andre VANTO-program.");

    CWnd* pForm = Frame()->GetAlfaView();
    ASSERT_NE(pForm, nullptr);
    CWnd* pLengthY = pForm->GetDlgItem(IDC_STANAL_GEOM_LKY);
    ASSERT_NE(pLengthY, nullptr);
    if (!pLengthY->IsWindowEnabled())
        CUiTest::Click(pForm->GetDlgItem(IDC_STANAL_GEOM_KNEKK_Y));
    CUiTest::ClickAt(pLengthY, POINT{4, 4});
    CUiTest::ProcessEvents();
    EXPECT_EQ(CWnd::GetFocus(), pLengthY);
    EXPECT_EQ(pSketch->GetPartId(), IDC_STANAL_GEOM_LKY);
    EXPECT_EQ(paneText(1), "Knekklengde om horisontal akse");
    // The sketch marks only the forces of the table of force sets.
    EXPECT_FALSE(pSketch->IsFocusedPart(IDC_STANAL_FORCE_SETS, -1));
    EXPECT_FALSE(pSketch->IsHighlighted()) << "every part ends its highlight";
    Screenshot("pelsto_help_window_lky.png");

    // In the table of force sets the focused column is the force of the
    // sketch that the column explains.
    ClickNode("Lastvirkninger");
    CUiTest::ProcessEvents();
    auto* pForces = dynamic_cast<CStalAnalTegneinfoKraft*>(help.GetInfo());
    ASSERT_NE(pForces, nullptr) << "the force sets show the sketch of the section axes and forces";
    EXPECT_TRUE(paneText(2).starts_with("\tLastvirkninger\n\n")) << paneText(2);
    CWnd* pGrid = Frame()->GetAlfaView()->GetDlgItem(IDC_STANAL_FORCE_SETS);
    ASSERT_NE(pGrid, nullptr);
    CGridTest::ClickCell(pGrid, 1, 1);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(pForces->IsFocusedPart(IDC_STANAL_FORCE_SETS, IDS_STANAL_SET_N));
    EXPECT_FALSE(pForces->IsFocusedPart(IDC_STANAL_FORCE_SETS, IDS_STANAL_SET_MY));
    EXPECT_EQ(paneText(1), "Normalkraft (pos. = strekk)");
    Screenshot("pelsto_help_window_n.png");
}

// The run's printout contents write the print file, finished for the
// printer; a report that fails on the way is told once and prints nothing.
TEST_F(MainFrameTest, PrintFileOfTheDocument)
{
    UseHea();
    OpenWindows();
    std::unique_ptr<CQvPrintFile> pFile;
    ASSERT_TRUE(pMain->CreatePrintFile(doc.get(), pFile));
    ASSERT_NE(pFile, nullptr);
    EXPECT_TRUE(pFile->IsFinished());
    responder.ClearRecords();

    pMain->report = []() -> std::unique_ptr<CQmtPrintFile> { throw CArchiveException(CArchiveException::badIndex); };
    std::unique_ptr<CQvPrintFile> pBroken;
    EXPECT_FALSE(pMain->CreatePrintFile(doc.get(), pBroken)) << "nothing to print";
    EXPECT_EQ(pBroken, nullptr);
    EXPECT_EQ(responder.GetTexts().size(), 1u) << "the failure is told once";

    std::unique_ptr<CQvPrintFile> pNone;
    EXPECT_FALSE(pMain->CreatePrintFile(nullptr, pNone));
    EXPECT_EQ(pNone, nullptr);
}
