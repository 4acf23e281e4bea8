// The profile tree of the cross-section form in the program with its
// standard table open: the user picks a profile in the tree and uses it
// (one undo step), the form opens with the linked profile selected, and a
// table that closes leaves the tree.
#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/core/ScriptedResponder.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/geometry/StalGeometriView.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/pelsto_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "tests/programs/pelsto/PelstoUserApp.h"
#include "tests/steel/geometryviews/ProfilValgTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScratchFolderApp.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

// Runs the application itself on a scratch folder holding one table, so a step in the form goes
// through the real document, undo list and tool bar. SetUp leaves a new run in m_pDoc but no form;
// each test calls OpenForm before it picks anything.
class StalGeometriViewTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to come before InitInstance: the check after it expects exactly one open
        // table as soon as the program has started.
        std::filesystem::copy_file(QV_STANDARD_TABLE, m_dir / "stalprofiler.spr");
        ASSERT_TRUE(m_app.InitInstance());
        ASSERT_EQ(m_app.GetProfilDocs().size(), 1U);
        m_app.OnFileNew();
        // The template hands out base class pointers, so the cast finds the run; m_pDoc stays null
        // when there is none, and the assertion below ends the test's set-up.
        for (CQvDocument* pDocument : m_app.GetMainTemplate()->GetDocuments())
            if (auto* pRun = dynamic_cast<CQvStalanaDoc*>(pDocument))
                m_pDoc = pRun;
        ASSERT_NE(m_pDoc, nullptr);
    }
    void TearDown() override
    {
        // Taken down from the inside out: the form while its document still exists, then the
        // documents, then the main window. The pointer is cleared because m_app outlives this
        // method and must not keep a destroyed window.
        CloseForm();
        m_app.CloseAllDocuments(FALSE);
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        CUiTest::ProcessEvents();
    }
    // The form in a frame of its own, as the document's change view shows it.
    CStalGeometriView* OpenForm()
    {
        // At most one form exists at a time, so a second call destroys the first one, and any view
        // or tree pointer taken from it is invalid afterwards.
        CloseForm();
        m_pFrame = new CFrameWnd;
        m_pFrame->Create("Pelsto", WS_OVERLAPPEDWINDOW, RECT{20, 20, 820, 400}, nullptr, 0);
        // The view is created directly and not by a document template, so the test passes the
        // document in the context and calls OnInitialUpdate itself.
        CCreateContext context;
        context.m_pCurrentDoc = m_pDoc;
        auto* pView = new CStalGeometriView;
        pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 780, 340}, m_pFrame, AFX_IDW_PANE_FIRST, &context);
        pView->OnInitialUpdate();
        m_pFrame->SetActiveView(pView);
        m_pFrame->ShowWindow(SW_SHOW);
        CUiTest::ProcessEvents();
        return pView;
    }
    void CloseForm()
    {
        // Clearing the pointer makes a repeated call harmless, which OpenForm and TearDown rely on
        // when no form is open.
        if (m_pFrame)
            m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
        CUiTest::ProcessEvents();
    }
    // Fetched anew at each use: a change of shape, such as from channel to I-profile, puts another
    // record in the old one's place, so a kept pointer would go stale.
    CStalGeomAnalRec* Geometry() { return m_pDoc->GetRun()->GetGeometry(); }
    // The user opens the branches down to the profile's item and clicks it.
    static HTREEITEM ClickProfil(CStalGeometriView* pForm, const char* pszName, BOOL bDouble = FALSE)
    {
        return ClickProfilItem(pForm->GetProfilTree(), pszName, bDouble);
    }
    // The buttons as the idle pass of the form's frame leaves them.
    BOOL ToolButtonEnabled(CStalGeometriView* pForm, int nIndex)
    {
        // A button's state changes only when the idle message reaches the tool bar; read without
        // it, bEnabled could still show the state before the last click. Needs an open form, since
        // m_pFrame is null otherwise.
        m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        CUiTest::ProcessEvents();
        return CUiTest::GetToolButton(&pForm->GetToolBar(), nIndex).bEnabled;
    }

    // The order matters: members are built from top to bottom and destroyed in reverse, so the
    // folder exists before m_app takes its path and remains until m_app is gone.
    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CPelstoUserApp m_app{m_dir.path()};
    CQvStalanaDoc* m_pDoc = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};

namespace {

// Positions on the form's tool bar, counted from 0. Edit depends on a linked profile, use on a
// picked one.
constexpr int kEditButton = 0;
constexpr int kUseButton = 1;

} // namespace

TEST_F(StalGeometriViewTableTest, APickedProfilIsUsedInOneUndoStep)
{
    EXPECT_EQ(Geometry()->CheckOwnInput(), UINT(IDS_STANAL_NO_PROFILE));
    CStalGeometriView* pForm = OpenForm();
    CGeomValgTreeCtrl* pTree = pForm->GetProfilTree();
    ASSERT_NE(pTree, nullptr);
    EXPECT_EQ(pTree->GetItemText(pTree->GetRootItem()), AfxLoadString(IDS_PROLIB_ROOT_AVAILABLE));
    EXPECT_FALSE(ToolButtonEnabled(pForm, kUseButton)) << "nothing picked yet";
    EXPECT_FALSE(ToolButtonEnabled(pForm, kEditButton)) << "no profile linked";

    const HTREEITEM hHea = ClickProfil(pForm, "HEA 200");
    ASSERT_NE(hHea, nullptr);
    EXPECT_EQ(pTree->GetSelectedItem(), hHea);
    EXPECT_EQ(Geometry()->GetClassKind(), CStalGeomShapes::shapeU) << "picking alone changes nothing";
    // Counted after the pick, so the one extra step expected below belongs to the button alone,
    // although using the profile changes both the shape and the name.
    const int nUndo = m_pDoc->GetUndoList()->GetUndoCount();
    ASSERT_TRUE(ToolButtonEnabled(pForm, kUseButton));
    CUiTest::ClickToolButton(&pForm->GetToolBar(), kUseButton);
    CUiTest::ProcessEvents();

    EXPECT_EQ(Geometry()->GetClassKind(), CStalGeomShapes::shapeI);
    EXPECT_EQ(Geometry()->GetFieldString(CStalGeomQvRec::fldName), "HEA 200");
    EXPECT_EQ(Geometry()->CheckOwnInput(), 0U);
    EXPECT_EQ(pForm->GetDlgItem(IDC_STANAL_GEOM_NAME)->GetWindowText(), "HEA 200");
    EXPECT_EQ(pTree->GetSelectedItem(), hHea);
    EXPECT_TRUE(ToolButtonEnabled(pForm, kEditButton));
    EXPECT_EQ(m_pDoc->GetUndoList()->GetUndoCount(), nUndo + 1);
    CUiTest::SaveScreenshot(m_pFrame, "pelsto_geometry_tree.png");

    m_pDoc->OnEditUndo();
    CUiTest::ProcessEvents();
    EXPECT_EQ(Geometry()->CheckOwnInput(), UINT(IDS_STANAL_NO_PROFILE)) << "one undo takes the profile back";
}

// The second form gets no click, so its selection can only come from the profile linked in the
// geometry.
TEST_F(StalGeometriViewTableTest, TheLinkedProfilIsSelectedOnOpening)
{
    CStalGeometriView* pForm = OpenForm();
    ASSERT_NE(ClickProfil(pForm, "HEA 240"), nullptr);
    CUiTest::ClickToolButton(&pForm->GetToolBar(), kUseButton);
    ASSERT_EQ(Geometry()->GetFieldString(CStalGeomQvRec::fldName), "HEA 240");

    pForm = OpenForm();
    CGeomValgTreeCtrl* pTree = pForm->GetProfilTree();
    ASSERT_NE(pTree->GetSelectedItem(), nullptr);
    EXPECT_EQ(pTree->GetItemText(pTree->GetSelectedItem()), "HEA 240");
}

TEST_F(StalGeometriViewTableTest, AClosingTableLeavesTheTreeAndTheChoice)
{
    CStalGeometriView* pForm = OpenForm();
    ASSERT_NE(ClickProfil(pForm, "HEA 200"), nullptr);
    ASSERT_TRUE(ToolButtonEnabled(pForm, kUseButton));
    CGeomValgTreeCtrl* pTree = pForm->GetProfilTree();
    CQvProLibProfilDoc* pTable = m_app.GetProfilDocs().front();
    // Only announces the closing; the document itself stays alive, which is why pTable can be
    // shown again below. It is the only table, so the root is left without children.
    m_app.OnProfilDocClosing(pTable);
    EXPECT_EQ(pForm->GetSelectedProfil(), nullptr);
    EXPECT_FALSE(ToolButtonEnabled(pForm, kUseButton));
    EXPECT_EQ(pTree->GetChildItem(pTree->GetRootItem()), nullptr);

    m_app.ShowProfilDoc(pTable);
    EXPECT_NE(pTree->GetChildItem(pTree->GetRootItem()), nullptr) << "a table shown comes back";
}

// The first double click has to link HEA 220 in one undo step; the second, on the parent item,
// must leave both the name and the count at that state.
TEST_F(StalGeometriViewTableTest, ADoubleClickOnAProfilUsesItAndOnATableOnlyOpensNothing)
{
    CStalGeometriView* pForm = OpenForm();
    CGeomValgTreeCtrl* pTree = pForm->GetProfilTree();
    const int nUndo = m_pDoc->GetUndoList()->GetUndoCount();
    const HTREEITEM hHea = ClickProfil(pForm, "HEA 220", TRUE);
    ASSERT_NE(hHea, nullptr);
    EXPECT_EQ(Geometry()->GetFieldString(CStalGeomQvRec::fldName), "HEA 220");
    EXPECT_EQ(Geometry()->GetClassKind(), CStalGeomShapes::shapeI);
    EXPECT_EQ(m_pDoc->GetUndoList()->GetUndoCount(), nUndo + 1);

    // A table's item links nothing: the double click neither changes the
    // geometry nor opens or closes the table's branch.
    const HTREEITEM hTable = pTree->GetParentItem(hHea);
    // Collapsed first because a tree control normally toggles a branch on a double click: had that
    // happened here, the branch would be open at the check below.
    pTree->Expand(hTable, TVE_COLLAPSE);
    CUiTest::ProcessEvents();
    RECT rect{};
    // TRUE asks for the rectangle of the text alone, so its middle lies on the label and not on
    // the empty rest of the row.
    ASSERT_TRUE(pTree->GetItemRect(hTable, &rect, TRUE));
    CUiTest::ClickAt(pTree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, TRUE);
    CUiTest::ProcessEvents();
    EXPECT_FALSE(pTree->IsExpanded(hTable));
    EXPECT_EQ(Geometry()->GetFieldString(CStalGeomQvRec::fldName), "HEA 220");
    EXPECT_EQ(m_pDoc->GetUndoList()->GetUndoCount(), nUndo + 1);
}

TEST_F(StalGeometriViewTableTest, TheChoiceMenuNamesThePickedProfilAndItsTable)
{
    CStalGeometriView* pForm = OpenForm();
    ASSERT_NE(ClickProfil(pForm, "HEA 200"), nullptr);
    CQvProLibProfilDoc* pTable = m_app.GetProfilDocs().front();
    // Sent straight to the table's document; the assertion makes sure that the table can be
    // changed before the menu with its new, edit and remove entries is read.
    pTable->OnCmdMsg(ID_PROLIB_ALLOW_EDITING, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(pTable->CanModify());

    std::vector<CString> items;
    // Registered before the right click, because an open menu holds the input until it closes. The
    // callback copies the texts and then presses Escape, so the click can return.
    CUiTest::WhenMenuOpens([&] {
        items = CUiTest::OpenMenuTexts();
        CUiTest::PressMenuKey(VK_ESCAPE);
    });
    CGeomValgTreeCtrl* pTree = pForm->GetProfilTree();
    RECT rect{};
    ASSERT_TRUE(pTree->GetItemRect(pTree->GetSelectedItem(), &rect, TRUE));
    CUiTest::Focus(pTree);
    CUiTest::RightClickAt(pTree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    // The highest index read below is 3, so four entries are needed; if no menu opened, the list
    // is empty and the test stops here instead of reading past its end.
    ASSERT_GE(items.size(), 4U);
    EXPECT_EQ(items[1], "Nytt profil i HEA-profiler");
    EXPECT_EQ(items[2], "Editer profil HEA 200");
    EXPECT_EQ(items[3], "Fjern profil HEA 200");
}
