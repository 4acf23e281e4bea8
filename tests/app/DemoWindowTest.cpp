// The demo program as the user meets it: started through its application
// on a private settings root, driven through its menu commands across an
// exit and a restart. The main window's picture is saved for a person to
// look at.
#include "framework/dialogs/QvCalcDialog.h"
#include "framework/settings/AppUserFile.h"
#include "platform/core/PathUtil.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "programs/framework-demo/DemoApp.h"
#include "programs/framework-demo/DemoViews.h"
#include "resources/framework_resourcesIds.h"
#include "resources/qvdemo_resourcesIds.h"
#include "tests/app/DemoTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the calculation looked like while it ran.
struct CalcSeen {
    BOOL bRunning = FALSE;
    BOOL bDialogVisible = FALSE;
    BOOL bCancelVisible = FALSE;
    BOOL bMainEnabled = TRUE;
};

// The demo with a probe command that looks at a running calculation:
// posted before the calculation, it arrives when the calculation window
// takes input, or after the calculation when nothing takes input while it
// runs.
class CTestDemoApp : public CDemoTestApp {
public:
    static constexpr UINT ID_PROBE = 0x7F00;

    using CDemoTestApp::CDemoTestApp;

    std::optional<CalcSeen> seen;
    BOOL cancelInProbe = FALSE; // the probe presses the calculation window's Cancel
    int activations = 0;        // document windows activated

protected:
    void OnActivateChildFrame(CFrameWnd* pFrame, int& rShowCmd) override
    {
        ++activations;
        CDemoTestApp::OnActivateChildFrame(pFrame, rShowCmd);
    }
    void OnProbe()
    {
        CalcSeen calc;
        calc.bRunning = GetTemplate()->GetDocuments().front()->IsCalcRunning();
        if (auto* pDialog = dynamic_cast<CQvCalcDialog*>(CQvRecord::GetCalcProgressWindow())) {
            calc.bDialogVisible = pDialog->IsWindowVisible();
            calc.bCancelVisible = pDialog->GetDlgItem(IDCANCEL)->IsWindowVisible();
        }
        calc.bMainEnabled = Main()->IsWindowEnabled();
        seen = calc;
        if (auto* pDialog = dynamic_cast<CQvCalcDialog*>(CQvRecord::GetCalcProgressWindow()); pDialog && cancelInProbe)
            CUiTest::Click(pDialog->GetDlgItem(IDCANCEL));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDemoApp, CDemoTestApp)
    ON_COMMAND(ID_PROBE, OnProbe)
END_MESSAGE_MAP()

} // namespace

class DemoWindowTest : public testing::Test {
protected:
    static void Exit(CTestDemoApp& app)
    {
        if (app.m_pMainWnd)
            app.Main()->SendMessage(WM_CLOSE);
        CUiTest::ProcessEvents();
        EXPECT_EQ(app.m_pMainWnd, nullptr) << "the program ends with its main window";
        app.ExitInstance();
        CUiTest::ProcessEvents();
    }
    // Alt and the menu's key on the menu bar, then the item's key in the
    // pop-up, as the user types them. The menu that carried the command
    // must still exist when the key's event returns.
    static void Choose(CTestDemoApp& app, char chMenu, const char* pszMenu, UINT nItemKey)
    {
        ASSERT_EQ(CUiTest::PressMenuBarMnemonic(app.Main(), chMenu), pszMenu);
        const CUiTest::MenuEventSeen seen = CUiTest::PressMenuKey(nItemKey);
        EXPECT_TRUE(seen.bDelivered);
        EXPECT_TRUE(seen.bMenuAlive) << "the menu outlives the event that ran its command";
        CUiTest::ProcessEvents();
    }
    static std::string ReadFile(const CString& path)
    {
        std::ifstream in(path.c_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::vector<CString> ItemNames(CDemoDocument* pDocument)
    {
        std::vector<CString> names;
        CQvRecordList& items = pDocument->GetRun()->m_items;
        for (POSITION pos = items.GetHeadPosition(); pos;)
            names.push_back(static_cast<CDemoItem*>(items.GetNextRecord(pos))->m_name);
        return names;
    }

    static void PaneSizes(C3WaySplitterFrame* pFrame, int sizes[4])
    {
        int min = 0;
        pFrame->GetOuterSplitter().GetColumnInfo(0, sizes[0], min);
        pFrame->GetOuterSplitter().GetColumnInfo(1, sizes[1], min);
        pFrame->GetInnerSplitter().GetRowInfo(0, sizes[2], min);
        pFrame->GetInnerSplitter().GetRowInfo(1, sizes[3], min);
    }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes; // any message box is a fault here
};

namespace {

TEST_F(DemoWindowTest, MainWindowWithADocumentInItsThreeWayFrame)
{
    CTestDemoApp app(m_dir.path());
    ASSERT_TRUE(app.InitInstance());
    app.Main()->MoveWindow(0, 0, 1000, 680);
    CUiTest::ProcessEvents();
    ASSERT_EQ(app.Frames().size(), 1u);
    CDemoSplitterFrame* pFrame = app.Frames().front();
    ASSERT_NE(pFrame, nullptr);
    auto* pTree = dynamic_cast<CDemoTreeView*>(pFrame->GetTreeView());
    ASSERT_NE(pTree, nullptr);
    // The next object through the frame's navigation command.
    pFrame->SendMessage(WM_COMMAND, ID_QV_KEY_DOWN);
    EXPECT_EQ(pTree->GetSelectedNodeText(), "Bjelke 2");
    EXPECT_EQ(pFrame->GetWindowText(), "qvdok1 - Bjelke 2");
    app.Command(ID_CALCULATION);
    EXPECT_EQ(app.Main()->GetStatusBar().GetWindowText(), "Beregning ferdig!");
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(CUiTest::GetToolButton(&app.Main()->GetToolBar(), n).bHasImage) << n;
    CUiTest::ProcessEvents();

    const std::string dir = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(CUiTest::SaveScreenshot(app.Main(), (dir + "/main-window.png").c_str()));
    app.Document()->SetModifiedFlag(FALSE);
    Exit(app);
}

// The object tree's context menu opens on a right click and its commands
// reach the document; a new object and a renamed one show in the tree and
// in the panes beside it.
TEST_F(DemoWindowTest, TheTreesContextMenuAndItsRenamesReachTheFrame)
{
    CTestDemoApp app(m_dir.path());
    ASSERT_TRUE(app.InitInstance());
    CUiTest::ProcessEvents();
    CDemoSplitterFrame* pFrame = app.Frames().front();
    auto* pTree = dynamic_cast<CDemoTreeView*>(pFrame->GetTreeView());
    ASSERT_NE(pTree, nullptr);
    CTreeCtrl& tree = pTree->GetTreeCtrl();
    CUiTest::Focus(&tree);
    const auto labelPoint = [&](const char* pszText) {
        RECT rect{};
        EXPECT_TRUE(tree.GetItemRect(pTree->FindItemByText(pszText).GetHandle(), &rect, TRUE)) << pszText;
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    };

    std::vector<CString> texts;
    CUiTest::WhenMenuOpens([&] {
        texts = CUiTest::OpenMenuTexts();
        CUiTest::ClickMenuItem("&Sett inn");
    });
    CUiTest::RightClickAt(&tree, labelPoint("Bjelke 2"));
    CUiTest::ProcessEvents();
    EXPECT_EQ(texts, (std::vector<CString>{"Klipp &ut", "&Kopier", "&Lim inn", "", "&Sett inn"}));
    EXPECT_EQ(ItemNames(app.Document()).size(), 4u);
    EXPECT_FALSE(pTree->FindItemByText("Objekt 4").IsNull()) << "the new object's item shows its name";
    EXPECT_EQ(pTree->GetSelectedNodeText(), "Bjelke 1") << "the right click moves no selection";

    // A rename in the tree: the form and the sketch show the new name.
    CUiTest::ClickAt(&tree, labelPoint("Bjelke 2"));
    CUiTest::ProcessEvents();
    for (CWnd* pPane : {pFrame->GetAlfaView(), pFrame->GetGraphicView()}) {
        SCOPED_TRACE(pPane->GetRuntimeClass()->m_lpszClassName);
        const CString name = pPane == pFrame->GetAlfaView() ? "Drager" : "Stag";
        EXPECT_TRUE(CUiTest::PaintsDuring(pPane, [&] {
            ASSERT_TRUE(tree.EditLabel(tree.GetSelectedItem()));
            CUiTest::TypeText(&tree, name);
            CUiTest::PressKey(&tree, VK_RETURN);
        }));
        EXPECT_EQ(ItemNames(app.Document())[1], name);
    }
    const std::string dir = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(CUiTest::SaveScreenshot(pFrame, (dir + "/three-way-frame.png").c_str()));
    app.Document()->SetModifiedFlag(FALSE);
    Exit(app);
}

// New document, an edit, save, exit, restart with the file, two windows,
// the window and pane sizes kept, and the calculation in every
// "AvbrytBeregning" setting.
TEST_F(DemoWindowTest, WorkAcrossAnExitAndARestart)
{
    const CString path = (m_dir / "qvdok1.qv0").c_str();
    WINDOWPLACEMENT mainPlacement{};
    RECT frameRect{};
    int panes[4] = {};
    {
        CTestDemoApp app(m_dir.path());
        ASSERT_TRUE(app.InitInstance());
        CUiTest::ProcessEvents();
        EXPECT_EQ(app.FrameTitles(), (std::vector<CString>{"qvdok1 - Bjelke 1"}));
        EXPECT_EQ(app.MenuItem(ID_EDIT_UNDO),
                  std::make_pair(CString("Kan ikke Angre\tCtrl+Z"), BOOL(FALSE)));

        app.Command(ID_DEMO_INSERT);
        EXPECT_EQ(app.Document()->GetRun()->m_items.GetCount(), 4);
        EXPECT_EQ(app.MenuItem(ID_EDIT_UNDO),
                  std::make_pair(CString("Angre Sett inn\tCtrl+Z"), BOOL(TRUE)));
        EXPECT_TRUE(app.MenuItem(ID_FILE_SAVE).second);

        // The user moves the main window and the document window and
        // narrows the tree.
        app.Main()->MoveWindow(40, 30, 700, 500);
        C3WaySplitterFrame* pFrame = app.Frames().front();
        pFrame->MoveWindow(10, 10, 560, 380);
        pFrame->GetOuterSplitter().SetColumnInfo(0, 120, 10);
        pFrame->GetOuterSplitter().RecalcLayout();
        CUiTest::ProcessEvents();
        ASSERT_TRUE(app.Main()->GetWindowPlacement(&mainPlacement));
        pFrame->GetWindowRect(&frameRect);
        PaneSizes(pFrame, panes);

        // A new document is saved under the name the save dialog proposes.
        CScriptedDialogResponder dialogs;
        dialogs.Script([&](CDialog& dialog) {
            auto& files = dynamic_cast<CFileDialog&>(dialog);
            EXPECT_EQ(files.GetInitialDir() + files.GetFileNameField(), path);
            return IDOK;
        });
        app.Command(ID_FILE_SAVE);
        EXPECT_EQ(dialogs.GetPendingSteps(), 0);
        EXPECT_EQ(app.Document()->GetPathName(), path);
        EXPECT_FALSE(app.Document()->IsModified());
        EXPECT_TRUE(std::filesystem::exists(path.c_str()));
        Exit(app);
    }
    EXPECT_EQ(m_boxes.GetCount(), 0);

    CTestDemoApp app(m_dir.path());
    ASSERT_TRUE(app.InitInstance());
    CUiTest::ProcessEvents();
    // The most recent file came back, in a window and a window position
    // of the last session.
    ASSERT_EQ(app.GetTemplate()->GetDocuments().size(), 1u);
    EXPECT_EQ(app.Document()->GetPathName(), path);
    EXPECT_EQ(app.Document()->GetRun()->m_items.GetCount(), 4);
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(app.Main()->GetWindowPlacement(&placement));
    const RECT& main = placement.rcNormalPosition;
    const RECT& mainBefore = mainPlacement.rcNormalPosition;
    EXPECT_EQ(std::vector<LONG>({main.left, main.top, main.right, main.bottom}),
              std::vector<LONG>({mainBefore.left, mainBefore.top, mainBefore.right, mainBefore.bottom}));
    RECT frame;
    app.Frames().front()->GetWindowRect(&frame);
    EXPECT_EQ(frame.right - frame.left, frameRect.right - frameRect.left);
    EXPECT_EQ(frame.bottom - frame.top, frameRect.bottom - frameRect.top);
    int restored[4] = {};
    PaneSizes(app.Frames().front(), restored);
    EXPECT_NEAR(restored[0], panes[0], 2) << "the tree's width";
    EXPECT_NEAR(restored[2], panes[2], 2) << "the form's height";

    const int nActivations = app.activations;
    app.Command(ID_WINDOW_NEW);
    EXPECT_EQ(app.FrameTitles(),
              (std::vector<CString>{"qvdok1.qv0:1 - Bjelke 1", "qvdok1.qv0:2 - Bjelke 1"}));
    EXPECT_EQ(app.activations, nActivations + 1) << "the application sees the new window come up";

    // The about box and the company data from the menus.
    CScriptedDialogResponder dialogs;
    dialogs.Script(IDOK);
    dialogs.Script(IDCANCEL);
    app.Command(ID_APP_ABOUT);
    app.Command(ID_COMPANY_DATA);
    EXPECT_EQ(dialogs.GetDialogs(), (std::vector<UINT>{IDD_ABOUT, IDD_FIRMA_DATA}));

    const struct {
        int nSetting;
        BOOL bDuring;   // the probe arrived while the calculation ran
        BOOL bDialog;   // with the calculation window shown
        BOOL bCancel;   // and its Cancel button
    } cases[] = {{0, FALSE, FALSE, FALSE}, {1, TRUE, TRUE, FALSE}, {2, TRUE, TRUE, TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "AvbrytBeregning " << c.nSetting);
        ASSERT_TRUE(CAppUserFile().WriteInt("Oppsett", "AvbrytBeregning", c.nSetting));
        ASSERT_TRUE(app.LoadUserSettings());
        app.Document()->SetCalcStatus(0);
        app.seen.reset();
        app.Main()->PostMessage(WM_COMMAND, CTestDemoApp::ID_PROBE);
        app.Command(ID_CALCULATION);
        ASSERT_TRUE(app.seen.has_value());
        EXPECT_EQ(app.seen->bRunning, c.bDuring);
        EXPECT_EQ(app.seen->bDialogVisible, c.bDialog);
        EXPECT_EQ(app.seen->bCancelVisible, c.bCancel);
        EXPECT_EQ(app.seen->bMainEnabled, !c.bDialog);
        EXPECT_TRUE(app.Document()->HasResults());
        EXPECT_TRUE(app.Main()->IsWindowEnabled());
        EXPECT_EQ(app.Main()->GetStatusBar().GetWindowText(), "Beregning ferdig!");
        EXPECT_EQ(CQvRecord::GetCalcProgressWindow(), nullptr);
    }
    EXPECT_EQ(m_boxes.GetCount(), 0);
    app.Document()->SetModifiedFlag(FALSE);
    Exit(app);
}

// Lukk and Avslutt destroy the window whose menu carries them while that
// menu still handles the key or the click: the menu goes only after its
// event, by keyboard and by mouse alike.
TEST_F(DemoWindowTest, CloseAndExitThroughTheMenus)
{
    for (const bool bMouse : {false, true}) {
        SCOPED_TRACE(bMouse ? "mouse" : "keyboard");
        CTestDemoApp app(m_dir.path());
        ASSERT_TRUE(app.InitInstance());
        CUiTest::ProcessEvents();
        ASSERT_EQ(app.Frames().size(), 1u);
        const auto choose = [&](const char* pszItem, UINT nKey) {
            ASSERT_EQ(CUiTest::PressMenuBarMnemonic(app.Main(), 'f'), "&Fil");
            const CUiTest::MenuEventSeen seen = bMouse ? CUiTest::ClickMenuItem(pszItem) : CUiTest::PressMenuKey(nKey);
            EXPECT_TRUE(seen.bDelivered);
            EXPECT_TRUE(seen.bMenuAlive) << pszItem << ": the menu outlives the event that ran its command";
            CUiTest::ProcessEvents();
            EXPECT_FALSE(CUiTest::LastMenuExists()) << pszItem << ": deleted after its event";
        };
        choose("&Lukk", 'l');
        EXPECT_TRUE(app.Frames().empty());
        EXPECT_EQ(CUiTest::MenuBarTexts(app.Main()),
                  (std::vector<CString>{"&Fil", "&Vis", "O&ppsett", "&Hjelp"}));
        choose("&Avslutt", 'a');
        EXPECT_EQ(app.m_pMainWnd, nullptr) << "the program ended";
        app.ExitInstance();
        CUiTest::ProcessEvents();
    }
    EXPECT_EQ(m_boxes.GetCount(), 0);
}

// Saving never replaces a file the user did not choose: a new document of
// a new session has the title of a file saved in an earlier one. The
// document is saved, closed and opened again through the menus, and after
// an exit it comes back by itself and from the command line, each time
// with its name and its contents.
TEST_F(DemoWindowTest, SaveCloseAndReopenThroughTheMenus)
{
    const CString earlier = (m_dir / "qvdok1.qv0").c_str();
    const CString path = (m_dir / "qvdok1-2.qv0").c_str();
    {
        // An earlier session's document of 25 objects, saved as qvdok1.qv0.
        CTestDemoApp app(m_dir.path());
        ASSERT_TRUE(app.InitInstance());
        for (int n = 0; n < 22; ++n)
            app.Command(ID_DEMO_INSERT);
        ASSERT_EQ(app.Document()->GetRun()->m_items.GetCount(), 25);
        ASSERT_TRUE(app.Document()->OnSaveDocument(earlier));
        Exit(app);
    }
    const std::string earlierBytes = ReadFile(earlier);
    ASSERT_FALSE(earlierBytes.empty());

    std::vector<CString> names;
    {
        CTestDemoApp app(m_dir.path());
        ASSERT_TRUE(app.InitInstance());
        CUiTest::ProcessEvents();
        EXPECT_EQ(app.FrameTitles(), (std::vector<CString>{"qvdok1 - Bjelke 1"}));
        ASSERT_NO_FATAL_FAILURE(Choose(app, 'o', "&Objekt", 's')); // Sett inn
        names = ItemNames(app.Document());
        ASSERT_EQ(names.size(), 4u);

        CScriptedDialogResponder dialogs;
        CString proposed;
        const auto proposal = [&](CDialog& dialog) {
            auto& files = dynamic_cast<CFileDialog&>(dialog);
            proposed = files.GetInitialDir() + files.GetFileNameField();
            return IDOK;
        };
        dialogs.Script(proposal);
        ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 'g')); // Lagre
        EXPECT_EQ(proposed, path) << "a name that no file has";
        EXPECT_EQ(ReadFile(earlier), earlierBytes) << "the earlier file is left as it was";
        EXPECT_EQ(app.Document()->GetPathName(), path);
        EXPECT_EQ(app.FrameTitles(), (std::vector<CString>{"qvdok1-2.qv0 - Bjelke 1"}));

        // Lagre som proposes the document's own file; cancelled, nothing
        // is written.
        const auto stamp = std::filesystem::last_write_time(path.c_str());
        dialogs.Script([&](CDialog& dialog) {
            proposal(dialog);
            return IDCANCEL;
        });
        ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 's'));
        EXPECT_EQ(proposed, path);
        EXPECT_EQ(std::filesystem::last_write_time(path.c_str()), stamp);
        EXPECT_EQ(dialogs.GetPendingSteps(), 0);

        ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 'l')); // Lukk
        EXPECT_TRUE(app.Frames().empty());
        ASSERT_EQ(CUiTest::PressMenuBarMnemonic(app.Main(), 'f'), "&Fil");
        const std::vector<CString> fileMenu = CUiTest::OpenMenuTexts();
        EXPECT_NE(std::find(fileMenu.begin(), fileMenu.end(), "&1 " + path), fileMenu.end());
        CUiTest::PressMenuKey('1');
        CUiTest::ProcessEvents();
        ASSERT_EQ(app.Frames().size(), 1u);
        EXPECT_EQ(app.FrameTitles(), (std::vector<CString>{"qvdok1-2.qv0 - Bjelke 1"}));
        EXPECT_EQ(ItemNames(app.Document()), names);
        ASSERT_EQ(CUiTest::PressMenuBarMnemonic(app.Main(), 'i'), "V&indu");
        const std::vector<CString> windowMenu = CUiTest::OpenMenuTexts();
        EXPECT_EQ(windowMenu.back(), "&1 qvdok1-2.qv0 - Bjelke 1");
        CUiTest::PressMenuKey(VK_ESCAPE);

        ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 'a')); // Avslutt
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        app.ExitInstance();
        CUiTest::ProcessEvents();
    }
    for (const bool bCommandLine : {false, true}) {
        SCOPED_TRACE(bCommandLine ? "command line" : "most recent file");
        CTestDemoApp app(m_dir.path());
        if (bCommandLine)
            app.m_args = {path};
        ASSERT_TRUE(app.InitInstance());
        CUiTest::ProcessEvents();
        EXPECT_EQ(app.FrameTitles(), (std::vector<CString>{"qvdok1-2.qv0 - Bjelke 1"}));
        EXPECT_EQ(ItemNames(app.Document()), names);
        Exit(app);
    }
    EXPECT_EQ(m_boxes.GetCount(), 0);
}

// The dialogs and the calculation from the menus: the document
// information speaks Norwegian and names the module, every text of the
// about box and of the document information fits, Alt+O always opens
// Objekt, and the status bar tells how a calculation ended.
TEST_F(DemoWindowTest, DialogsAndTheCalculationFromTheMenus)
{
    CTestDemoApp app(m_dir.path());
    ASSERT_TRUE(app.InitInstance());
    CUiTest::ProcessEvents();
    const CTime created = app.Document()->GetCreatedTime();
    CScriptedDialogResponder dialogs;
    dialogs.Script([&](CDialog& dialog) {
        CString text;
        dialog.GetDlgItemText(IDC_INFO_MODULE, text);
        EXPECT_EQ(text, "Rammeverksdemo");
        dialog.GetDlgItemText(IDC_INFO_LANGUAGE, text);
        EXPECT_EQ(text, "Norsk");
        dialog.GetDlgItemText(IDC_INFO_CREATED, text);
        CString date;
        date.Format("%02d.%02d.%04d ", created.GetDay(), created.GetMonth(), created.GetYear());
        EXPECT_EQ(text.Left(date.GetLength()), date);
        EXPECT_EQ(CUiTest::TextsThatDoNotFit(&dialog), (std::vector<std::pair<int, CString>>{}));
        return IDCANCEL;
    });
    dialogs.Script([](CDialog& dialog) {
        CString norm;
        dialog.GetDlgItemText(IDC_ABOUT_NORM, norm);
        EXPECT_EQ(norm, "Norsk Standard NS3490 2. utg. desember 2004 og NS3472 3. utg. sept.2001");
        EXPECT_EQ(CUiTest::TextsThatDoNotFit(&dialog), (std::vector<std::pair<int, CString>>{}));
        return IDOK;
    });
    ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 'm')); // Dokumentinformasjon
    ASSERT_NO_FATAL_FAILURE(Choose(app, 'h', "&Hjelp", 'o')); // Om Rammeverksdemo
    EXPECT_EQ(dialogs.GetDialogs(), (std::vector<UINT>{IDD_DOCUMENT_INFO, IDD_ABOUT}));

    ASSERT_TRUE(CAppUserFile().WriteInt("Oppsett", "AvbrytBeregning", 2));
    ASSERT_TRUE(app.LoadUserSettings());
    for (const BOOL bCancel : {FALSE, TRUE, FALSE}) {
        SCOPED_TRACE(bCancel ? "cancelled" : "calculated");
        app.Document()->SetCalcStatus(0);
        app.seen.reset();
        app.cancelInProbe = bCancel;
        app.Main()->PostMessage(WM_COMMAND, CTestDemoApp::ID_PROBE);
        ASSERT_NO_FATAL_FAILURE(Choose(app, 'o', "&Objekt", 'e')); // Beregning
        EXPECT_TRUE(app.seen.has_value()) << "the calculation ran";
        EXPECT_EQ(app.Document()->HasResults(), !bCancel);
        EXPECT_EQ(app.Main()->GetStatusBar().GetWindowText(), bCancel ? "Beregningen ble avbrutt!" : "Beregning ferdig!");
    }
    EXPECT_EQ(m_boxes.GetCount(), 0);
    app.Document()->SetModifiedFlag(FALSE);
    Exit(app);
}

} // namespace

namespace {

// A dialog step that types a name into the file dialog's name field and
// presses OK, after a look at what kind of dialog it is.
CScriptedDialogResponder::Step TypeFileName(BOOL bOpen, CString name)
{
    return [bOpen, name](CDialog& dialog) {
        auto& files = dynamic_cast<CFileDialog&>(dialog);
        EXPECT_EQ(files.IsOpenDialog(), bOpen);
        files.SetFileName(name);
        return IDOK;
    };
}

} // namespace

// The file dialogs from the menus: "Lagre som" into another folder adds the
// program's extension and asks before it replaces a file; "Åpne" offers
// every document of the family, refuses a file that does not exist and
// opens one from another folder.
TEST_F(DemoWindowTest, OpenAndSaveAsThroughTheFileDialogs)
{
    const std::filesystem::path other = m_dir / "andre";
    std::filesystem::create_directory(other);
    const CString saved = (other / "bjelke.qv0").c_str();
    const CString taken = (other / "tatt.qv0").c_str();
    {
        std::ofstream(taken.c_str()) << "x";
    }
    CTestDemoApp app(m_dir.path());
    ASSERT_TRUE(app.InitInstance());
    CUiTest::ProcessEvents();
    ASSERT_NO_FATAL_FAILURE(Choose(app, 'o', "&Objekt", 's')); // Sett inn
    const std::vector<CString> names = ItemNames(app.Document());

    CScriptedDialogResponder dialogs;
    dialogs.Script([&](CDialog& dialog) {
        auto& files = dynamic_cast<CFileDialog&>(dialog);
        EXPECT_EQ(files.GetFilters().size(), 2u);
        EXPECT_EQ(files.GetFilters().at(0).patterns, std::vector<CString>{"*.qv0"});
        EXPECT_EQ(files.GetFilters().at(1).description, "Alle filer (*.*)");
        files.SetFileName(PathUtil::Directory(saved) + "bjelke");
        return IDOK;
    });
    ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 's')); // Lagre som
    EXPECT_EQ(app.Document()->GetPathName(), saved);
    EXPECT_TRUE(std::filesystem::exists(saved.c_str()));

    // Over a file that exists: No keeps the dialog open and the file as it
    // was; the user cancels. Yes replaces it.
    const CString question = taken + " finnes allerede.\nVil du erstatte den?";
    m_boxes.Script({IDNO});
    dialogs.Script(TypeFileName(FALSE, taken));
    dialogs.Script(IDCANCEL);
    ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 's'));
    EXPECT_EQ(m_boxes.GetTexts(), std::vector<CString>{question});
    EXPECT_EQ(ReadFile(taken), "x");
    EXPECT_EQ(app.Document()->GetPathName(), saved);
    m_boxes.ClearRecords();
    m_boxes.Script({IDYES});
    dialogs.Script(TypeFileName(FALSE, taken));
    ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 's'));
    EXPECT_EQ(m_boxes.GetTexts(), std::vector<CString>{question});
    // The same document: the same bytes but for the header's save time,
    // which may fall in another second.
    EXPECT_NE(ReadFile(taken), "x");
    EXPECT_EQ(ReadFile(taken).size(), ReadFile(saved).size());
    EXPECT_EQ(app.Document()->GetPathName(), taken);
    m_boxes.ClearRecords();

    ASSERT_NO_FATAL_FAILURE(Choose(app, 'f', "&Fil", 'l')); // Lukk
    ASSERT_TRUE(app.Frames().empty());
    const CString missing = (other / "borte.qv0").c_str();
    m_boxes.Script({IDOK});
    dialogs.Script([&](CDialog& dialog) {
        auto& files = dynamic_cast<CFileDialog&>(dialog);
        EXPECT_EQ(files.GetFilters().at(0).patterns, std::vector<CString>{"*.qv?"});
        files.SetFileName(missing);
        return IDOK;
    });
    dialogs.Script(TypeFileName(TRUE, saved));
    ASSERT_EQ(CUiTest::PressMenuBarMnemonic(app.Main(), 'f'), "&Fil");
    const std::vector<CString> fileMenu = CUiTest::OpenMenuTexts();
    ASSERT_NE(std::find(fileMenu.begin(), fileMenu.end(), "&Åpne...\tCtrl+O"), fileMenu.end());
    EXPECT_TRUE(CUiTest::ClickMenuItem("&Åpne...\tCtrl+O").bMenuAlive);
    CUiTest::ProcessEvents();
    EXPECT_EQ(dialogs.GetPendingSteps(), 0);
    EXPECT_EQ(m_boxes.GetTexts(),
              std::vector<CString>{missing + "\nFinner ikke filen.\nKontroller at riktig filnavn er oppgitt."});
    ASSERT_EQ(app.Frames().size(), 1u);
    EXPECT_EQ(app.Document()->GetPathName(), saved);
    EXPECT_EQ(ItemNames(app.Document()), names);
    m_boxes.ClearRecords();
    Exit(app);
}

// The help window of the main window: it explains what the tree has
// selected, "Vis" shows and hides it, and hidden it stays hidden after a
// restart.
TEST_F(DemoWindowTest, TheHelpWindowFollowsTheTreeAndItsMenuItem)
{
    const auto helpOf = [](CTestDemoApp& app) { return dynamic_cast<CHelpDockingWnd*>(app.Main()->GetHelpWindow()); };
    const auto inputText = [&](CTestDemoApp& app) {
        return helpOf(app)->GetSplitter().GetPane(1, 0)->GetWindowText();
    };
    {
        CTestDemoApp app(m_dir.path());
        ASSERT_TRUE(app.InitInstance());
        CUiTest::ProcessEvents();
        CHelpDockingWnd* pHelp = helpOf(app);
        ASSERT_NE(pHelp, nullptr);
        EXPECT_TRUE(pHelp->IsShownInFrame());
        auto* pTree = dynamic_cast<CDemoTreeView*>(app.Frames().front()->GetTreeView());
        ASSERT_NE(pTree, nullptr);
        CUiTest::Focus(pTree);
        CUiTest::PressKey(pTree, VK_HOME);
        CUiTest::ProcessEvents();
        EXPECT_EQ(inputText(app), "Bjelkens høyde h");
        CUiTest::PressKey(pTree, VK_DOWN);
        CUiTest::ProcessEvents();
        EXPECT_EQ(inputText(app), "Spennvidden L mellom opplagrene");
        EXPECT_EQ(pHelp->GetSplitter().GetPane(2, 0)->GetWindowText(),
                  "Velg kjøringen eller et objekt i treet. Skissen viser målet som hører til det valgte.");

        // Twice "Hjelpevindu": as before; once more: hidden.
        for (const BOOL bShown : {FALSE, TRUE, FALSE}) {
            ASSERT_NO_FATAL_FAILURE(Choose(app, 'v', "&Vis", 'h'));
            EXPECT_EQ(pHelp->IsShownInFrame(), bShown);
            EXPECT_EQ(app.MenuItem(ID_QV_HELP_WINDOW).second, TRUE);
        }
        app.Document()->SetModifiedFlag(FALSE);
        Exit(app);
    }
    CTestDemoApp app(m_dir.path());
    ASSERT_TRUE(app.InitInstance());
    CUiTest::ProcessEvents();
    ASSERT_NE(helpOf(app), nullptr);
    EXPECT_FALSE(helpOf(app)->IsShownInFrame());
    app.Document()->SetModifiedFlag(FALSE);
    Exit(app);
}
