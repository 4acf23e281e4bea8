// The list views of the profile tables: a table chosen in the tree shows
// its list with the shape's columns, what may be typed follows where the
// table comes from, and a double click on a row shows its profile.
#include "tests/steel/ProLibTestSupport.h"

#include "framework/forms/QvButton.h"
#include "framework/grid/SpreadControl.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiTest.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvStalProfilDoc.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/tables/StalProfilTabellHolder.h"
#include "steel/views/ProLibGrafView.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/ProLibProfil_ListView.h"
#include "steel/views/QvStalProfilTreeCView.h"

namespace {

// Opens profile-table documents in their window, selects nodes in the tree and checks the view
// that appears beside it: its class, column captions, cell texts and locked fields. ListOf reaches
// the list through the document's frame, and Grid and Captions read the spreadsheet inside it. A
// list is looked up only after a click on a table, because the same pane shows a profile's form
// once a profile is selected. Own tables are created through the document's root and given a
// profile before their node is clicked.
class ProLibProfil_ListViewTest : public ProLibWindowTest {
protected:
    CStlProfilListView* ListOf(CQvStalProfilDoc* pDocument)
    {
        // Null both when the document has no frame and when the pane holds another kind of view,
        // so the tests assert the result before using it.
        CProLibProfil3WaySplitter* pFrame = FrameOf(pDocument);
        return pFrame ? dynamic_cast<CStlProfilListView*>(pFrame->GetAlfaView()) : nullptr;
    }
    static CSpreadControl* Grid(CStlProfilListView* pList)
    {
        return dynamic_cast<CSpreadControl*>(pList->GetSpreadControl());
    }
    static std::vector<CString> Captions(CStlProfilListView* pList)
    {
        std::vector<CString> captions;
        CSpreadControl* pGrid = Grid(pList);
        // Row 0 holds the captions, and columns are read from 1. If the list's control is not a
        // CSpreadControl the vector stays empty, and the comparison fails instead of a null
        // pointer being used.
        for (long nCol = 1; pGrid && nCol <= pGrid->GetColCount(); ++nCol)
            captions.push_back(pGrid->GetCellText(nCol, 0));
        return captions;
    }
};

// Takes one document through three steps that build on each other: the table's list, a profile
// reached from it by double click, and the context menu on the profile which that double click
// selected.
TEST_F(ProLibProfil_ListViewTest, StandardTableIsBrowsedThroughItsTreeAndList)
{
    CQvStalProfilDoc* pDocument = OpenStandardTable();
    ASSERT_NE(pDocument, nullptr);
    ASSERT_NE(FrameOf(pDocument), nullptr);
    EXPECT_FALSE(Item(pDocument, "Stålprofiler etter Norsk Standard").IsNull());
    EXPECT_FALSE(Item(pDocument, "Profiler med I-tverrsnitt").IsNull());

    Click(pDocument, "HEA-profiler");
    CStlProfilListView* pList = ListOf(pDocument);
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->IsKindOf(RUNTIME_CLASS(CProfil_I_ListView)));
    EXPECT_EQ(Captions(pList), (std::vector<CString>{"Navn", "h", "b", "tf", "Rd", "tw"}));
    CSpreadControl* pGrid = Grid(pList);
    EXPECT_EQ(pGrid->GetCellText(1, 1), CString("HEA 100"));
    // The dimensions in millimetres: h, b, tf, Rd, tw of an HEA 100.
    std::vector<CString> sizes;
    // Row 1 is the first profile; its name is in column 1, so the five sizes fill columns 2 to 6.
    // h and b are expected as whole numbers, tf, Rd and tw with one decimal after a comma.
    for (long nCol = 2; nCol <= 6; ++nCol)
        sizes.push_back(pGrid->GetCellText(nCol, 1));
    EXPECT_EQ(sizes, (std::vector<CString>{"96", "100", "8,0", "12,0", "5,0"}));
    CString name;
    pList->GetDlgItemText(IDC_PROLIB_TABLE_NAME, name);
    EXPECT_EQ(name, CString("HEA-profiler"));
    CUiTest::SaveScreenshot(FrameOf(pDocument), QV_TEST_OUTPUT_DIR "/profile-table-list.png");

    // A double click on a row shows its profile in the tree.
    CGridTest::DoubleClickCell(pGrid, 1, 2);
    CUiTest::ProcessEvents();
    EXPECT_EQ(TreeOf(pDocument)->GetSelectedItem().GetText(), CString("HEA 120"));
    CString shown;
    // The pane is asked for its view again: it now shows the profile's form, so pList from before
    // the double click is no longer used.
    FrameOf(pDocument)->GetAlfaView()->GetDlgItemText(IDS_PROFIL_NAME_LONG, shown);
    EXPECT_EQ(shown, CString("HEA 120")) << "the profile's form shows it";
    auto* pDrawing = dynamic_cast<CProLibGrafView*>(FrameOf(pDocument)->GetGraphicView());
    ASSERT_NE(pDrawing, nullptr);
    // Grid rows count from 1 and profiles from 0, so the double-clicked row 2 is GetProfil(1).
    // Pointers are compared: the drawing must hold the document's own object, not one that merely
    // looks the same.
    EXPECT_EQ(pDrawing->GetProfil(), pDocument->GetStalRoot()->FindTable(0)->GetProfil(1));
    CUiTest::SaveScreenshot(FrameOf(pDocument), QV_TEST_OUTPUT_DIR "/profile-table-item.png");

    // The tree's context menu offers the table commands.
    std::vector<CString> items;
    CUiTest::WhenMenuOpens([&] {
        items = CUiTest::OpenMenuTexts();
        CUiTest::PressMenuKey(VK_ESCAPE);
    });
    CTreeCtrl& tree = TreeOf(pDocument)->GetTreeCtrl();
    RECT rect{};
    // The double click left HEA 120 selected, so the menu is opened on a profile node.
    ASSERT_TRUE(tree.GetItemRect(tree.GetSelectedItem(), &rect, TRUE));
    CUiTest::Focus(&tree);
    CUiTest::RightClickAt(&tree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    EXPECT_EQ(items, (std::vector<CString>{"Klipp &ut", "&Kopier", "&Lim inn", "", "Ny &profilliste",
                                           "Nytt &oppsveist profil", "", "Tillat e&ditering"}));
}

// Every shape's list shows its columns under their captions.
TEST_F(ProLibProfil_ListViewTest, EachShapeListsItsColumns)
{
    using K = CStalProfilKoder;
    struct SCase {
        int nGroup;
        int nKind;
        const CRuntimeClass* pView;
        std::vector<CString> captions;
    };
    // The kind can override the view that goes with a group: groupAngle gives CProfil_L_ListView
    // for an own table but CProfil_DobbL_ListView for tableDoubleAngle.
    const SCase cases[] = {
        {K::groupI, K::kOwnTableKind, RUNTIME_CLASS(CProfil_I_ListView), {"Navn", "h", "b", "tf", "Rd", "tw"}},
        {K::groupI, K::tableMonoI, RUNTIME_CLASS(CProfil_Usymm_I_ListView),
         {"Navn", "h", "bo", "bu", "tfo", "tfu", "Rd", "tw"}},
        {K::groupHat, K::kOwnTableKind, RUNTIME_CLASS(CProfil_HATT_ListView),
         {"Navn", "h", "bo", "bu", "tfo", "tfu", "Rd", "tw"}},
        {K::groupGeneral, K::kOwnTableKind, RUNTIME_CLASS(CProfil_GEN_ListView), {"Navn"}},
        {K::groupAngle, K::tableDoubleAngle, RUNTIME_CLASS(CProfil_DobbL_ListView), {"Navn"}},
        {K::groupAngle, K::kOwnTableKind, RUNTIME_CLASS(CProfil_L_ListView), {"Navn", "h", "b", "t"}},
        {K::groupHollow, K::kOwnTableKind, RUNTIME_CLASS(CProfil_HUP_ListView), {"Navn", "h", "b", "t"}},
        {K::groupTube, K::kOwnTableKind, RUNTIME_CLASS(CProfil_Ror_ListView), {"Navn", "d", "t"}},
        {K::groupTee, K::kOwnTableKind, RUNTIME_CLASS(CProfil_T_ListView), {"Navn", "h", "b", "tf", "tw"}},
        {K::groupChannel, K::kOwnTableKind, RUNTIME_CLASS(CProfil_U_ListView), {"Navn", "h", "b", "tf", "tw"}},
    };
    for (const SCase& c : cases) {
        // A new document for each case keeps the click by name unambiguous, since own tables of
        // different groups can share a name: the tests below find both a groupI and a groupHollow
        // table as "Oppsveiste profiler".
        CQvStalProfilDoc* pDocument = NewTable();
        ASSERT_NE(pDocument, nullptr);
        CProLibProfilTabell* pTable = pDocument->GetStalRoot()->CreateTable(c.nGroup, c.nKind, 1);
        ASSERT_NE(pTable, nullptr);
        pTable->AddTail();
        // The name is read from the holder record, so the click follows whatever name CreateTable
        // gave the table.
        Click(pDocument, pTable->GetHolder()->GetFieldString(CProLibProfilTabellHolder::fldName));
        CStlProfilListView* pList = ListOf(pDocument);
        ASSERT_NE(pList, nullptr) << c.pView->m_lpszClassName;
        // The class is checked besides the captions because several shapes share theirs: tee and
        // channel both list Navn, h, b, tf and tw.
        EXPECT_TRUE(pList->IsKindOf(c.pView)) << c.pView->m_lpszClassName;
        EXPECT_EQ(Captions(pList), c.captions) << c.pView->m_lpszClassName;
        EXPECT_EQ(Grid(pList)->GetSpreadInfo(), pList->GetSpreadInfo());
        pDocument->OnCloseDocument();
    }
}

// What may be typed above the list follows where the table comes from:
// a standard table locks all, an own table or an edited one open for
// editing lets the name and the rolled flag change, never the code.
TEST_F(ProLibProfil_ListViewTest, TableFieldsAreLockedByTheTablesOrigin)
{
    // The flags say what is open, not what is locked: true means that the control takes input, and
    // for bNew that the ID_QV_OBJECT_NEW command is enabled.
    struct SState {
        const char* pszWhat;
        bool bName;
        bool bCode;
        bool bRolled;
        bool bNew;
    };
    // A failed ASSERT returns from this lambda only, so the test goes on with the next state;
    // pszWhat tells in the message which state failed. The list is looked up on each call, so the
    // view examined is the one shown at that moment.
    const auto expectState = [&](CQvStalProfilDoc* pDocument, const SState& state) {
        CStlProfilListView* pList = ListOf(pDocument);
        ASSERT_NE(pList, nullptr) << state.pszWhat;
        // A control of another class casts to null and is caught by the assertion below before its
        // lock is read.
        const auto* pName = dynamic_cast<CEdit*>(pList->GetFormData().FindControl(IDC_PROLIB_TABLE_NAME));
        const auto* pCode = dynamic_cast<CEdit*>(pList->GetFormData().FindControl(IDC_PROLIB_TABLE_CODE));
        const auto* pRolled = dynamic_cast<CQvButton*>(pList->GetFormData().FindControl(IDC_PROLIB_ROLLED));
        ASSERT_TRUE(pName && pCode && pRolled) << state.pszWhat;
        EXPECT_EQ(!pName->IsReadOnly(), state.bName) << state.pszWhat;
        EXPECT_EQ(!pCode->IsReadOnly(), state.bCode) << state.pszWhat;
        EXPECT_EQ(!pRolled->IsReadOnly(), state.bRolled) << state.pszWhat;
        EXPECT_EQ(IsCommandEnabled(FrameOf(pDocument), ID_QV_OBJECT_NEW), state.bNew) << state.pszWhat;
    };
    CQvStalProfilDoc* pStandard = OpenStandardTable();
    ASSERT_NE(pStandard, nullptr);
    Click(pStandard, "HEA-profiler");
    expectState(pStandard, {"standard", false, false, false, false});

    // IDOK is scripted before the command is sent, so that the answer is ready if the command
    // raises a message box.
    m_boxes.Script({IDOK});
    pStandard->OnCmdMsg(ID_PROLIB_ALLOW_EDITING, CN_COMMAND, nullptr, nullptr);
    // No new click is needed, as the table is still selected. Name, rolled flag and the new
    // command have opened; the code stays locked.
    expectState(pStandard, {"edited, editing on", true, false, true, true});

    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_NE(pOwn, nullptr);
    pOwn->GetStalRoot()->CreateTable(CStalProfilKoder::groupI, CStalProfilKoder::kOwnTableKind, 1)->AddTail();
    Click(pOwn, "Oppsveiste profiler");
    expectState(pOwn, {"own", true, false, true, true});
}

// The hot-rolled flag of a hollow table can be set only while the table
// is rolled; "Valset?" unlocks it at the next refresh, and clearing it
// locks it again.
TEST_F(ProLibProfil_ListViewTest, HotRolledFollowsRolled)
{
    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_NE(pOwn, nullptr);
    CProLibProfilTabell* pTable =
        pOwn->GetStalRoot()->CreateTable(CStalProfilKoder::groupHollow, CStalProfilKoder::kOwnTableKind, 1);
    ASSERT_NE(pTable, nullptr);
    pTable->AddTail();
    Click(pOwn, "Oppsveiste profiler");
    CStlProfilListView* pList = ListOf(pOwn);
    ASSERT_NE(pList, nullptr);
    auto* pRolled = dynamic_cast<CQvButton*>(pList->GetFormData().FindControl(IDC_PROLIB_ROLLED));
    auto* pHot = dynamic_cast<CQvButton*>(pList->GetFormData().FindControl(IDC_PROLIB_HOT_ROLLED));
    ASSERT_TRUE(pRolled && pHot);
    // The starting point for the loop below: the rolled field is 0, and the hot-rolled button is
    // therefore locked.
    EXPECT_FALSE(pTable->GetHolder()->GetFieldInt(CStalProfilTabellHolder::fldRolled)) << "an own table is welded";
    EXPECT_TRUE(pHot->IsReadOnly());

    // Each click toggles the flag left by the round before, so the order matters: the first click
    // sets it and must unlock the hot-rolled button, the second clears it and must lock the button
    // again.
    for (const bool bRolled : {true, false}) {
        CUiTest::Click(pRolled);
        CUiTest::ProcessEvents();
        // Read from the holder record and not from the button, which shows that the click reached
        // the table's data.
        EXPECT_EQ(pTable->GetHolder()->GetFieldInt(CStalProfilTabellHolder::fldRolled) != 0, bRolled);
        // The lock is checked only after this update. With nullptr as the sender no view is left
        // out, so the list that was clicked is refreshed too.
        pOwn->UpdateAllViews(nullptr, ID_PROLIB_ALLOW_EDITING, nullptr);
        EXPECT_EQ(pHot->IsReadOnly(), !bRolled) << bRolled;
    }
}

} // namespace
