// A double angle made of an angle of the open tables: in its item view by a
// double click on the angle in the tree of the open tables, and in its
// input dialog, which stores the pair only on OK. Both run with a standard
// table and the user's own table open, as a user would use them.
#include "tests/steel/ProLibTestSupport.h"

#include "framework/undo/QvUndoList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiTest.h"
#include "resources/profilform_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvStalProfilDoc.h"
#include "steel/dialogs/Stal_DobbL_InputDialog.h"
#include "steel/itemviews/ProfilValgTreeCtrl.h"
#include "steel/itemviews/Profil_DobbLView.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/tables/ProLibOpenTables.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/QvStalProfilTreeCView.h"
#include "tests/support/TreeTestFrame.h"

namespace {

using K = CStalProfilKoder;
using L = CStlProfil_L;

// Each test starts from two open tables: the standard table supplies the source angle, and the
// user's own table holds the pair that receives it. The pair begins with a name and no sizes, and
// the undo list begins empty, so whatever a test finds in the pair or the list afterwards comes
// from its own actions.
class Profil_DobbLViewTest : public ProLibWindowTest {
protected:
    void SetUp() override
    {
        ProLibWindowTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked here before the tables are opened.
        if (HasFatalFailure())
            return;
        m_pStandard = OpenStandardTable();
        m_pOwn = NewTable();
        ASSERT_TRUE(m_pStandard && m_pOwn);
        CProLibProfilTabell* pAngles = m_pStandard->GetStalRoot()->FindTable(K::tableEqualAngle);
        // At least two angles are required because the next step takes the one at index 1.
        ASSERT_TRUE(pAngles && pAngles->GetCount() > 1);
        m_pAngle = dynamic_cast<L*>(pAngles->GetProfil(1));
        ASSERT_TRUE(m_pAngle);
        // The user's own table of double angles, with one pair.
        CProLibProfilTabell* pPairs = m_pOwn->GetStalRoot()->CreateTable(K::groupAngle, K::tableDoubleAngle, 1);
        ASSERT_TRUE(pPairs);
        // AddTail gives the place of the new row, and GetRecordAt turns it into the record. The
        // cast also proves that a table of this kind makes double angles and not single ones.
        m_pPair = dynamic_cast<CStlDobbel_L_Profil*>(pPairs->GetRecordAt(pPairs->AddTail()));
        ASSERT_TRUE(m_pPair);
        m_pPair->SetFieldString("Par", L::fldName);
        // Creating the table, the row and the name may leave undo steps behind. Clearing them lets
        // the tests expect exact counts, such as 1 after a double click.
        m_pOwn->GetUndoList()->Clear();
    }

    // The pair chosen in its table's tree (made after the tree, it is
    // found by its record).
    CProfil_DobbLView* ShowPair()
    {
        // The selection has to be processed before the frame is asked for its view, since the view
        // belongs to the item that is selected. The result is null when the frame is missing or
        // shows another kind of view, so callers check it first.
        EXPECT_TRUE(TreeOf(m_pOwn)->SelectSourceItem(m_pPair, 0));
        CUiTest::ProcessEvents();
        CProLibProfil3WaySplitter* pFrame = FrameOf(m_pOwn);
        return pFrame ? dynamic_cast<CProfil_DobbLView*>(pFrame->GetAlfaView()) : nullptr;
    }
    // The angle chosen in the tree, then double clicked as the user does.
    static void DoubleClick(CProfilValgTreeCtrl& tree, CProLibProfil* pProfil)
    {
        // A failed assertion leaves only this helper and not the calling test, which then goes on
        // to its own expectations. The selection must come first because the click below lands on
        // whichever item is selected.
        ASSERT_TRUE(tree.SelectProfil(pProfil));
        CUiTest::ProcessEvents();
        CTreeTestFrame::ClickLabel(tree, tree.GetSelectedItem(), TRUE);
        CUiTest::ProcessEvents();
    }
    // The image the pair's item shows in its table's tree: with data
    // 9g + 9, without 9g + 10 (the angles' group g = 4).
    int PairImage() const
    {
        // With g = 4 the two images are 9 * 4 + 9 = 45 for a pair with sizes and 9 * 4 + 10 = 46
        // for one without. The -1 set before the call cannot be mistaken for either of them.
        CTreeCtrl& tree = TreeOf(m_pOwn)->GetTreeCtrl();
        const CTreeItemRef item = TreeOf(m_pOwn)->FindChangeViewItem(m_pPair->GetChangeView(0, TRUE));
        int nImage = -1;
        int nSelected = -1;
        tree.GetItemImage(item.GetHandle(), nImage, nSelected);
        return nImage;
    }
    // The texts of the items right below the root of the tree.
    static std::vector<CString> Tables(CProfilValgTreeCtrl& tree)
    {
        std::vector<CString> texts;
        // Only the first level is walked, one sibling after the other, so the texts come in the
        // order in which the tables stand in the tree. The tests compare that order too.
        for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); h; h = tree.GetNextSiblingItem(h))
            texts.push_back(tree.GetItemText(h));
        return texts;
    }

    // These are plain pointers that the fixture does not delete. The angle is a record of the
    // standard table and the pair a record of the own table, so both are usable only while their
    // documents are open.
    CQvStalProfilDoc* m_pStandard = nullptr;
    CQvStalProfilDoc* m_pOwn = nullptr;
    L* m_pAngle = nullptr;
    CStlDobbel_L_Profil* m_pPair = nullptr;
};

// One double click has to change the name, the sizes, the rolled flag, the form, the tree text and
// the tree image together, and a single undo has to take the pair back.
TEST_F(Profil_DobbLViewTest, ADoubleClickOnAnAngleMakesThePairOfItAsOneUndoStep)
{
    CProfil_DobbLView* pView = ShowPair();
    ASSERT_NE(pView, nullptr);
    CProfilValgTreeCtrl* pTree = pView->GetAngleTree();
    ASSERT_NE(pTree, nullptr);
    EXPECT_EQ(pTree->GetItemText(pTree->GetRootItem()), "Tilgjenglige stålprofiler");
    EXPECT_EQ(Tables(*pTree), (std::vector<CString>{"Stålprofiler etter Norsk Standard", "Oppsveiste stålprofiler"}));

    // The image is read before and after the click, so the change from 46 to 45 is tied to the
    // double click itself.
    EXPECT_EQ(PairImage(), 46) << "no sizes yet";
    DoubleClick(*pTree, m_pAngle);
    EXPECT_EQ(PairImage(), 45) << "the pair has its sizes now";
    const CString strAngle = m_pAngle->GetFieldString(L::fldName);
    EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "2 * " + strAngle);
    // The dimensions are copied one to one, since they describe a single leg pair. Only the
    // section values are doubled, which the next test checks.
    for (const int nFieldId : {L::fldHeight, L::fldWidth, L::fldThickness, L::fldRadius})
        EXPECT_FLOAT_EQ(m_pPair->GetFieldFloat(nFieldId), m_pAngle->GetFieldFloat(nFieldId)) << nFieldId;
    EXPECT_EQ(m_pPair->IsRolled(), m_pAngle->IsRolled());
    EXPECT_EQ(pView->GetDlgItem(IDS_PROFIL_NAME_LONG)->GetWindowText(), "2 * " + strAngle);
    EXPECT_EQ(pTree->GetProfil(), m_pAngle) << "the angle stays chosen";
    EXPECT_FALSE(Item(m_pOwn, ("2 * " + strAngle).c_str()).IsNull()) << "the table's tree shows the new name";
    CUiTest::SaveScreenshot(FrameOf(m_pOwn), QV_TEST_OUTPUT_DIR "/Profil_DobbLView.png");

    CQvUndoList& undo = *m_pOwn->GetUndoList();
    // A count of 1 shows that the name and the sizes were stored as one step. The single Undo then
    // has to bring back both the name \"Par\" and the height 0.
    EXPECT_EQ(undo.GetUndoCount(), 1);
    undo.Undo();
    EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "Par");
    EXPECT_FLOAT_EQ(m_pPair->GetFieldFloat(L::fldHeight), 0.0f);
}

// The pair's values cannot be typed: after the double click it has the
// values of two angles, whether its table computes section values (an own
// table) or not (one switched to editing, as the user does before adding
// lists to a new table).
TEST_F(Profil_DobbLViewTest, ThePairTakesTwiceTheAngleValuesAlsoInATableOpenForEditing)
{
    CProfil_DobbLView* pView = ShowPair();
    ASSERT_NE(pView, nullptr);
    CProfilValgTreeCtrl* pTree = pView->GetAngleTree();
    ASSERT_NE(pTree, nullptr);
    // Both passes use the same pair. The Undo at the end of the first pass empties it again, so
    // the second pass cannot succeed on values left over from the first.
    for (const bool bEditing : {false, true}) {
        SCOPED_TRACE(bEditing ? "editing allowed" : "own table");
        if (bEditing) {
            // The command asks the user in a message box, so the answer has to be ready before the
            // command is sent.
            m_boxes.Script({IDOK});
            m_pOwn->OnCmdMsg(ID_PROLIB_ALLOW_EDITING, CN_COMMAND, nullptr, nullptr);
            ASSERT_TRUE(m_pOwn->GetStalRoot()->IsEditingAllowed());
        }
        DoubleClick(*pTree, m_pAngle);
        for (const int nFieldId : {L::fldArea, L::fldWeight, L::fldIy, L::fldIz}) {
            const float fAngle = m_pAngle->GetFieldFloat(nFieldId);
            // The tolerance is one per cent of the single angle's value. An angle area of 0.0010
            // thus allows the pair 0.00199 to 0.00201.
            EXPECT_NEAR(m_pPair->GetFieldFloat(nFieldId), 2 * fAngle, 0.01 * fAngle) << nFieldId;
        }
        // The torsion constant and the shear area are only required to be present; no factor
        // between angle and pair is assumed for them.
        EXPECT_GT(m_pPair->GetFieldFloat(L::fldIt), 0.0f);
        EXPECT_GT(m_pPair->GetFieldFloat(L::fldShearArea), 0.0f);
        m_pOwn->GetUndoList()->Undo();
        EXPECT_FLOAT_EQ(m_pPair->GetFieldFloat(L::fldArea), 0.0f) << "one step takes the pair back";
    }
}

// Two conditions are tested apart: what is chosen must be a single angle, and the table that owns
// the pair must allow changes. Failing either leaves the pair as it was.
TEST_F(Profil_DobbLViewTest, OnlyASingleAngleIsTakenAndOnlyWhereTheTableMayChange)
{
    CProfil_DobbLView* pView = ShowPair();
    ASSERT_NE(pView, nullptr);
    CProfilValgTreeCtrl* pTree = pView->GetAngleTree();
    ASSERT_NE(pTree, nullptr);
    // A pair is no angle to take.
    DoubleClick(*pTree, m_pPair);
    // The pair can be selected in the tree, or the helper would have failed, but GetAngle does not
    // offer it as an angle.
    EXPECT_EQ(pTree->GetAngle(), nullptr);
    EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "Par");
    // A table: only the table is remembered.
    ASSERT_TRUE(pTree->SelectProfil(m_pAngle));
    // The parent of the angle's item is the item of its table. Moving there clears the chosen
    // profile but keeps the table, so TakeChosenAngle has nothing to take and returns false.
    pTree->SelectItem(pTree->GetParentItem(pTree->GetSelectedItem()));
    EXPECT_EQ(pTree->GetProfil(), nullptr);
    EXPECT_EQ(pTree->GetTable(), m_pAngle->GetList());
    EXPECT_FALSE(pView->TakeChosenAngle());

    // The values are only shown; the name follows the table.
    for (const UINT nId : {IDS_PROFIL_HEIGHT_LONG, IDS_PROFIL_RADIUS_LONG, IDS_PROFIL_AREA_LONG, IDS_PROFIL_IY_LONG})
        EXPECT_TRUE(dynamic_cast<CEdit*>(pView->GetDlgItem(int(nId)))->IsReadOnly()) << nId;
    EXPECT_FALSE(dynamic_cast<CEdit*>(pView->GetDlgItem(IDS_PROFIL_NAME_LONG))->IsReadOnly());
    // The origin is changed directly in the record, which does not reach the open view by itself.
    // The update below carries the hint on which the form reads the table's rights again, and only
    // then is the name field expected to be read-only.
    m_pOwn->GetStalRoot()->SetFieldInt(CProLibProfilKjoringRec::originStandard, CProLibProfilKjoringRec::fldOrigin);
    m_pOwn->UpdateAllViews(nullptr, ID_PROFIL_ALLOW_EDITING, nullptr);
    EXPECT_TRUE(dynamic_cast<CEdit*>(pView->GetDlgItem(IDS_PROFIL_NAME_LONG))->IsReadOnly());
    DoubleClick(*pTree, m_pAngle);
    EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "Par") << "a standard table takes nothing";
}

TEST_F(Profil_DobbLViewTest, TheTreeFollowsTheTablesThatAreShownAndClosed)
{
    CProfil_DobbLView* pView = ShowPair();
    ASSERT_NE(pView, nullptr);
    CProfilValgTreeCtrl* pTree = pView->GetAngleTree();
    ASSERT_NE(pTree, nullptr);
    ASSERT_TRUE(pTree->SelectProfil(m_pAngle));
    // Only the hint is sent; the standard document itself stays open. That is why m_pAngle can
    // still be selected further down, once the table is shown again.
    m_pOwn->UpdateAllViews(nullptr, CProLibOpenTables::kHintTableClosing, m_pStandard);
    EXPECT_EQ(Tables(*pTree), (std::vector<CString>{"Oppsveiste stålprofiler"}));
    EXPECT_EQ(pTree->GetProfil(), nullptr) << "the choice went with its table";
    m_pOwn->UpdateAllViews(nullptr, CProLibOpenTables::kHintTableShown, m_pStandard);
    // A table that is shown again goes to the end, so the two names now stand in the opposite
    // order to the one the tree had at first.
    EXPECT_EQ(Tables(*pTree), (std::vector<CString>{"Oppsveiste stålprofiler", "Stålprofiler etter Norsk Standard"}));
    EXPECT_TRUE(pTree->SelectProfil(m_pAngle));
}

TEST_F(Profil_DobbLViewTest, TheInputDialogStoresThePairOfTheChosenAngleOnlyOnOk)
{
    m_app.bHidden = TRUE; // the table document edits through the dialog
    const CString strAngle = m_pAngle->GetFieldString(L::fldName);
    // Cancel runs first because it must leave the pair untouched. The second pass again expects
    // \"Par\" and an empty undo list at its start, which would not hold after an OK.
    for (const bool bOk : {false, true}) {
        SCOPED_TRACE(bOk ? "OK" : "Avbryt");
        // The script runs while EditProfil has the dialog open, so it is set before that call. It
        // captures by reference, and everything it uses outlives the call.
        m_dialogs.Script([&](CDialog& dialog) {
            auto& input = dynamic_cast<CStal_DobbL_InputDialog&>(dialog);
            CWnd* pUse = dialog.GetDlgItem(IDC_PROFIL_USE_ANGLE);
            CProfilValgTreeCtrl* pTree = input.GetAngleTree();
            EXPECT_TRUE(pUse && pTree);
            // The fatal assertion macros cannot be used in a function that returns a value. The
            // script therefore tests the pointers itself and returns IDCANCEL, as no button has
            // been clicked on this path.
            if (!pUse || !pTree)
                return IDCANCEL;
            EXPECT_EQ(dialog.GetDlgItem(IDS_PROFIL_NAME_LONG)->GetWindowText(), "Par");
            EXPECT_FALSE(pUse->IsWindowEnabled());
            EXPECT_TRUE(pTree->SelectProfil(m_pAngle));
            EXPECT_TRUE(pUse->IsWindowEnabled()) << "an angle is chosen";
            pTree->SelectItem(pTree->GetParentItem(pTree->GetSelectedItem()));
            EXPECT_FALSE(pUse->IsWindowEnabled()) << "a table is no angle";
            EXPECT_TRUE(pTree->SelectProfil(m_pAngle));
            CUiTest::Click(pUse);
            EXPECT_TRUE(input.WasAngleTaken());
            EXPECT_EQ(dialog.GetDlgItem(IDS_PROFIL_NAME_LONG)->GetWindowText(), "2 * " + strAngle);
            // The button fills the dialog's working pair. The record in the table still has its
            // old name here, which is what makes Cancel possible without an undo step.
            EXPECT_FLOAT_EQ(input.GetWorkingPair().GetFieldFloat(L::fldHeight), m_pAngle->GetFieldFloat(L::fldHeight));
            EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "Par") << "the pair waits for OK";
            if (bOk)
                CUiTest::SaveScreenshot(&dialog, QV_TEST_OUTPUT_DIR "/Stal_DobbL_InputDialog.png");
            CUiTest::Click(dialog.GetDlgItem(bOk ? IDOK : IDCANCEL));
            return 0;
        });
        // The return value, the name, the thickness, the undo count and the tree image must all
        // agree on whether the pair was stored: all new after OK, all old after Cancel.
        EXPECT_EQ(m_pOwn->EditProfil(m_pPair), bOk ? TRUE : FALSE);
        EXPECT_EQ(m_pPair->GetFieldString(L::fldName), bOk ? "2 * " + strAngle : CString("Par"));
        EXPECT_FLOAT_EQ(m_pPair->GetFieldFloat(L::fldThickness), bOk ? m_pAngle->GetFieldFloat(L::fldThickness) : 0.0f);
        EXPECT_EQ(m_pOwn->GetUndoList()->GetUndoCount(), bOk ? 1 : 0);
        EXPECT_EQ(PairImage(), bOk ? 45 : 46);
    }
}

// The first dialog is closed with no angle chosen and the name untouched: EditProfil still returns
// TRUE, but it adds no undo step. The second has an angle chosen and the name emptied, and there
// OK takes the angle.
TEST_F(Profil_DobbLViewTest, OkWithoutATypedNameTakesTheChosenAngleAndWithoutAnAngleChangesNothing)
{
    m_app.bHidden = TRUE;
    m_dialogs.Script([&](CDialog& dialog) {
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_TRUE(m_pOwn->EditProfil(m_pPair));
    EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "Par");
    EXPECT_EQ(m_pOwn->GetUndoList()->GetUndoCount(), 0);

    m_dialogs.Script([&](CDialog& dialog) {
        auto& input = dynamic_cast<CStal_DobbL_InputDialog&>(dialog);
        EXPECT_TRUE(input.GetAngleTree()->SelectProfil(m_pAngle));
        CWnd* pName = dialog.GetDlgItem(IDS_PROFIL_NAME_LONG);
        CUiTest::Focus(pName);
        // The range 0 to -1 selects the whole text, so one Delete empties the name. The button
        // that takes the angle is not clicked here; OK alone has to do it.
        dynamic_cast<CEdit*>(pName)->SetSel(0, -1);
        CUiTest::PressKey(pName, VK_DELETE);
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_TRUE(m_pOwn->EditProfil(m_pPair));
    EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "2 * " + m_pAngle->GetFieldString(L::fldName));
}

// The angle is already in the working pair when the name is refused, so the test also shows that
// no size reaches the table without an accepted name.
TEST_F(Profil_DobbLViewTest, ANameThePairRefusesKeepsTheDialogOpenWithNothingStored)
{
    m_app.bHidden = TRUE;
    m_dialogs.Script([&](CDialog& dialog) {
        auto& input = dynamic_cast<CStal_DobbL_InputDialog&>(dialog);
        EXPECT_TRUE(input.GetAngleTree()->SelectProfil(m_pAngle));
        CUiTest::Click(dialog.GetDlgItem(IDC_PROFIL_USE_ANGLE));
        CWnd* pName = dialog.GetDlgItem(IDS_PROFIL_NAME_LONG);
        pName->SetWindowText("Par;1");
        // OK cannot store the name and leaves the dialog open: only
        // Cancel ends it.
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        CUiTest::Click(dialog.GetDlgItem(IDCANCEL));
        return 0;
    });
    // EditProfil would report success if the OK click had stored the pair. FALSE, the old name,
    // the height 0 and the empty undo list together show that nothing went through.
    EXPECT_FALSE(m_pOwn->EditProfil(m_pPair));
    EXPECT_EQ(m_pPair->GetFieldString(L::fldName), "Par");
    EXPECT_FLOAT_EQ(m_pPair->GetFieldFloat(L::fldHeight), 0.0f);
    EXPECT_EQ(m_pOwn->GetUndoList()->GetUndoCount(), 0);
}

} // namespace
