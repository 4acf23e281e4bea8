// The start of the steel beam/column program: its values and clipboard
// formats, its settings key, its main window with two tool bars, the status
// bar and the help window, the tool bars where the user left them (floating
// ones in front of the main window, each shown and hidden from the View
// menu); the
// standard profile table found beside the program or asked for (the
// question, then the warning); a start-up step that fails named to the user. A new run through File New asks for its
// model ("Beregningsmodell"), "Stålbjelke" makes a steel run at once; the
// document's tree and its command "Dimensjonering"; the window behind a
// closed one active at once.
#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/AppProfile.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/docking/SECControlBar.h"
#include "programs/kelvra/frame/MainFrame.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "tests/programs/kelvra/FloatingBarSteps.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/support/TreeItemClick.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> MenuBarTexts(CWnd* pFrame)
{
    std::vector<std::string> texts;
    for (const CString& text : CUiTest::MenuBarTexts(pFrame))
        texts.emplace_back(text.c_str());
    return texts;
}

} // namespace

TEST_F(KelvraAppTest, TheProgramsValuesAndItsFormatsInOrder)
{
    CString extension;
    m_app.GetFileExtension(extension, TRUE);
    EXPECT_EQ(extension, ".qvh");
    EXPECT_EQ(m_app.GetColourCount(), 29);
    EXPECT_EQ(m_app.GetFormatVersion(), 622);
    for (const int nType : {11, 17, 71})
        EXPECT_TRUE(m_app.IsOwnProgramType(nType)) << nType;
    EXPECT_FALSE(m_app.IsOwnProgramType(10));
    for (int nSlot = 0; nSlot < CKelvraClipboard::formatCount; ++nSlot)
        EXPECT_EQ(m_app.GetSteelFormat(nSlot), CKelvraClipboard::Format(CKelvraClipboard::EFormat(nSlot))) << nSlot;
    EXPECT_EQ(m_app.GetSteelFormat(CKelvraClipboard::formatCount), 0U);
    // The program object is the default: both planes, by the engine, and
    // of the limit states only serviceability itself counts as one.
    const CBeamProgram& program = m_app.GetBeamProgram();
    EXPECT_TRUE(program.GetPlaneCount() == 2 && program.GetSolver() == CBeamProgram::solverEngine);
    for (const int nState : {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY, QV_COMB_FIRE, QV_COMB_STEEL, QV_COMB_STEELDISPL})
        EXPECT_EQ(program.IsServiceability(nState), nState == QV_COMB_SERVICEABILITY) << nState;
}

TEST_F(KelvraAppTest, StartsWithItsBarsAndTheStandardTableHidden)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(CAppProfile::GetRegistryKey(), "Software\\XRB\\VANTO\\Kestin\\Kelvra_32");
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    ASSERT_EQ(m_app.GetProfilDocs().size(), 1U);
    EXPECT_TRUE(m_app.AreTablesHidden());
    auto* pMain = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(pMain, nullptr);
    EXPECT_TRUE(pMain->IsWindowVisible());
    EXPECT_EQ(pMain->GetToolBar().GetCount(), 28);
    EXPECT_EQ(pMain->GetToolBar().GetWindowText(), "Kontinuerlig bjelke");
    EXPECT_EQ(pMain->GetGraphicsBar().GetCount(), 27);
    EXPECT_EQ(pMain->GetGraphicsBar().GetWindowText(), "Grafiske inndata");
    EXPECT_EQ(pMain->GetStatusBar().GetCount(), 4);
    EXPECT_NE(pMain->GetHelpWindow(), nullptr);
    EXPECT_EQ(Frame(), nullptr) << "no document without a recent file";
}

// The user drags the two tool bars to other sides of the main window, and
// one off it, where it floats; closing the window keeps their places under
// "MainToolBar", and the next main window puts them back there.
TEST_F(KelvraAppTest, ToolBarsComeBackWhereTheUserLeftThem)
{
    ASSERT_TRUE(Start());
    auto* pMain = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(pMain, nullptr);
    pMain->MoveWindow(0, 0, 640, 400);
    CUiTest::ProcessEvents();
    CToolBar* const bars[] = {&pMain->GetToolBar(), &pMain->GetGraphicsBar()};
    for (CToolBar* pBar : bars) {
        EXPECT_EQ(pBar->GetDockingSides(), CBRS_ALIGN_ANY);
        EXPECT_EQ(pBar->GetDockSide(), CBRS_ALIGN_TOP);
    }
    RECT frame;
    pMain->GetWindowRect(&frame);
    CUiTest::DragToolBar(&pMain->GetGraphicsBar(), POINT{frame.left + 4, (frame.top + frame.bottom) / 2});
    EXPECT_EQ(pMain->GetGraphicsBar().GetDockSide(), CBRS_ALIGN_LEFT);
    CUiTest::DragToolBar(&pMain->GetToolBar(), POINT{frame.left + 20, frame.bottom + 100});
    EXPECT_EQ(pMain->GetToolBar().GetDockSide(), 0u) << "floating";
    const RECT floating = pMain->GetToolBar().GetBarRect();

    CUiTest::CloseWindow(pMain);
    ASSERT_EQ(Main(), nullptr);
    ASSERT_TRUE(m_app.CreateMainFrame());
    pMain = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(pMain, nullptr);
    pMain->ShowWindow(SW_SHOW);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pMain->GetGraphicsBar().GetDockSide(), CBRS_ALIGN_LEFT);
    EXPECT_EQ(pMain->GetToolBar().GetDockSide(), 0u);
    EXPECT_EQ(pMain->GetToolBar().GetBarRect().left, floating.left);
    EXPECT_EQ(pMain->GetToolBar().GetBarRect().top, floating.top);
}

// The user floats the tool bar and the help window and quits. At the next
// start both come after the main window shows, as tool windows that it owns
// and keeps in front; the View menu hides and shows each, its check mark
// telling whether the bar is shown.
TEST_F(KelvraAppTest, FloatingBarsComeBackInFrontAndTheViewMenuShowsAndHidesThem)
{
    ASSERT_TRUE(Start());
    auto* pMain = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(pMain, nullptr);
    pMain->MoveWindow(0, 0, 640, 400);
    CUiTest::ProcessEvents();
    CUiTest::DragToolBar(&pMain->GetToolBar(), POINT{100, 500});
    auto* pHelp = dynamic_cast<SECControlBar*>(pMain->GetHelpWindow());
    ASSERT_NE(pHelp, nullptr);
    pHelp->Float(RECT{300, 100, 520, 500});
    CUiTest::ProcessEvents();
    CUiTest::CloseWindow(pMain);
    ASSERT_EQ(Main(), nullptr);

    ASSERT_TRUE(m_app.CreateMainFrame());
    pMain = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(pMain, nullptr);
    CWnd* const bars[] = {&pMain->GetToolBar(), pMain->GetHelpWindow()};
    for (CWnd* pBar : bars)
        EXPECT_FALSE(pBar->IsWindowVisible()) << "not before the main window";
    pMain->ShowWindow(SW_SHOW);
    CUiTest::ProcessEvents();
    const char* const items[] = {"&Verktøylinje", "&Hjelpevindu"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(items[i]);
        EXPECT_EQ(CUiTest::GetToolWindowOwner(bars[i]), pMain);
        for (const BOOL bShown : {TRUE, FALSE, TRUE}) {
            EXPECT_EQ(bars[i]->IsWindowVisible(), bShown);
            ASSERT_EQ(CUiTest::PressMenuBarMnemonic(pMain, 'i'), "V&is");
            const std::vector<CString> checked = CUiTest::OpenMenuCheckedTexts();
            EXPECT_EQ(std::find(checked.begin(), checked.end(), items[i]) != checked.end(), bShown);
            CUiTest::ClickMenuItem(items[i]);
            CUiTest::ProcessEvents();
        }
    }
}

// A floating bar hidden from the tool bars' context menu comes back from it.
TEST_F(KelvraAppTest, AHiddenFloatingBarComesBackFromTheContextMenu)
{
    ASSERT_TRUE(Start());
    auto* pMain = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(pMain, nullptr);
    HideAndShowTheFloatingGraphicsBar(pMain);
}

TEST_F(KelvraAppTest, WithoutATableTheUserIsAskedAndThenWarned)
{
    m_boxes.Script({IDNO});
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_EQ(Shown(), (std::vector<std::string>{Text(IDS_PROLIB_NO_TABLE_QUESTION), Text(IDS_PROLIB_NO_TABLE_WARNING)}));
    EXPECT_TRUE(m_app.GetProfilDocs().empty());
    EXPECT_TRUE(m_app.m_pMainWnd && m_app.m_pMainWnd->IsWindowVisible()) << "the program runs without a table";
}

TEST_F(KelvraAppTest, AFailedStepIsNamedBeforeTheProgramEnds)
{
    PutStandardTable();
    m_app.bFailMainFrame = TRUE;
    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(Shown(), (std::vector<std::string>{Text(IDS_BEAM_START_MAINFRAME)}));
}

// File New always asks for the model. Cancel makes nothing; each radio
// button shows its model's title, which the new run takes, or the text the
// user typed over it; the run's window shows that title whole.
TEST_F(KelvraAppTest, FileNewAsksForTheModelAndTheTitleFollowsTheRadios)
{
    ASSERT_TRUE(Start());
    FileNew(0, IDCANCEL);
    EXPECT_EQ(Document(), nullptr);
    EXPECT_EQ(ShownTitle(), Text(IDS_MODEL_TITLE_STATICS)) << "a statics model first";

    const std::string steel = "Dimensjonering av zedavereda";
    const struct {
        int nRadio;
        const char* pszTyped;
        std::string title;
        EProgramKind kind;
    } cases[] = {
        {IDC_KELVRA_MODEL_STEEL, nullptr, steel, EProgramKind::steel},
        {IDC_KELVRA_MODEL_STATICS, nullptr, Text(IDS_MODEL_TITLE_STATICS), EProgramKind::statics},
        {IDC_KELVRA_MODEL_STEEL, "Takbjelke - akse B2", "Takbjelke - akse B2", EProgramKind::steel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FileNew(c.nRadio, IDOK, c.pszTyped);
        CQvVuradeelkDoc* pDocument = Document();
        ASSERT_NE(pDocument, nullptr);
        EXPECT_EQ(ShownTitle(), c.nRadio == IDC_KELVRA_MODEL_STEEL ? steel : Text(IDS_MODEL_TITLE_STATICS));
        EXPECT_EQ(pDocument->GetSteelRun()->GetProgramKind(), c.kind);
        EXPECT_EQ(std::string(pDocument->GetTitle()), c.title);
        ASSERT_NE(Frame(), nullptr);
        EXPECT_EQ(std::string(Frame()->GetWindowText()).rfind(c.title + " - ", 0), 0U)
            << "the window shows the whole title: " << Frame()->GetWindowText().c_str();
        EXPECT_FALSE(pDocument->IsModified());
    }
    EXPECT_EQ(m_app.GetMainTemplate()->GetDocuments().size(), 3U);
}

// Two documents, the active one maximised, the other one restored behind
// it with changes not saved: "Lukk" on the File menu (its own changes not
// saved) leaves the other one active at once, with the menu bar of a
// document and its commands, five times over.
TEST_F(KelvraAppTest, ClosingTheMaximisedDocumentActivatesTheOneBehindIt)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    CQvVuradeelkDoc* pBehind = Document();
    ASSERT_NE(pBehind, nullptr);
    CMDIChildWnd* pBehindFrame = Frame();
    pBehind->SetModifiedFlag(TRUE);
    const std::vector<std::string> documentMenus = MenuBarTexts(Main());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(Document(), pBehind);
        Frame()->MDIMaximize();
        Document()->SetModifiedFlag(TRUE);
        CUiTest::ActivateTopLevel(Main());
        m_boxes.ClearRecords();
        m_boxes.Script({IDNO});
        Choose('f', "&Lukk");
        EXPECT_EQ(m_boxes.GetCount(), 1) << "asked whether to save";
        EXPECT_EQ(Main()->MDIGetActive(), pBehindFrame);
        EXPECT_EQ(Document(), pBehind);
        EXPECT_EQ(MenuBarTexts(Main()), documentMenus);
        EXPECT_TRUE(Contains(MenuStates('f'), "&Lukk"));
        EXPECT_TRUE(Contains(MenuStates('f'), "La&gre\tCtrl+S"));
    }
    EXPECT_EQ(m_app.GetMainTemplate()->GetDocuments().size(), 1U);
    EXPECT_TRUE(pBehind->IsModified());
    pBehind->SetModifiedFlag(FALSE); // the program ends without asking
}

// "Stålbjelke" makes a steel run without the dialog, and shows as chosen
// while a steel run is active.
TEST_F(KelvraAppTest, TheSteelCommandMakesASteelRunAtOnce)
{
    ASSERT_TRUE(Start());
    Choose('m', "St&ålbjelke");
    EXPECT_TRUE(m_dialogs.GetDialogs().empty());
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetSteelRun()->GetProgramKind(), EProgramKind::steel);
    EXPECT_EQ(std::string(Document()->GetTitle()), "Dimensjonering av zedavereda");
    EXPECT_TRUE(Contains(MenuStates('m'), "St&ålbjelke*"));

    Choose('m', "&Statikk");
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetSteelRun()->GetProgramKind(), EProgramKind::statics);
    EXPECT_TRUE(Contains(MenuStates('m'), "St&ålbjelke"));

    // The document window lies whole beside the docked help window.
    ASSERT_NE(Frame(), nullptr);
    RECT frame;
    Frame()->GetWindowRect(&frame);
    const SIZE client = Main()->GetMDIClientSize();
    EXPECT_LE(frame.right - frame.left, client.cx);
    EXPECT_LE(frame.bottom - frame.top, client.cy);
}

// The tree of a steel run opens on the run with the program's title; the
// command "Dimensjonering" is disabled for a statics run.
TEST_F(KelvraAppTest, TheSteelTreeAndDimensioningOnlyForASteelRun)
{
    ASSERT_TRUE(Start());
    FileNew(IDC_KELVRA_MODEL_STATICS, IDOK);
    EXPECT_TRUE(Contains(MenuStates('e'), "-&Dimensjonering"));

    Choose('m', "St&ålbjelke");
    const std::vector<std::string> texts = TreeTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Dimensjonering av zedavereda");
    EXPECT_TRUE(Contains(texts, "  Geometri"));
    EXPECT_TRUE(Contains(texts, "  Laster"));
    EXPECT_FALSE(Contains(MenuStates('e'), "-&Dimensjonering*"));
}

// A double click on an item with a check box ticks or clears it; an item
// without one stays as it is.
TEST_F(KelvraAppTest, ADoubleClickTogglesACheckMark)
{
    ASSERT_TRUE(Start());
    Choose('m', "St&ålbjelke");
    CQvStaalBjelkeTreeCView* pTree = Tree();
    ASSERT_NE(pTree, nullptr);
    CTreeCtrl& tree = pTree->GetTreeCtrl();
    const HTREEITEM hRoot = tree.GetRootItem();
    const HTREEITEM hChecked = tree.GetChildItem(hRoot);
    const HTREEITEM hPlain = tree.GetNextSiblingItem(hChecked);
    ASSERT_TRUE(hChecked && hPlain);
    tree.SetItemState(hChecked, 1);
    const auto doubleClick = [&tree](HTREEITEM hItem) { ASSERT_TRUE(ClickTreeItem(CTreeItemRef(hItem, &tree), TRUE)); };
    doubleClick(hChecked);
    EXPECT_TRUE(tree.GetCheck(hChecked));
    doubleClick(hChecked);
    EXPECT_EQ(tree.GetItemState(hChecked), 1);
    doubleClick(hPlain);
    EXPECT_EQ(tree.GetItemState(hPlain), 0);
}
