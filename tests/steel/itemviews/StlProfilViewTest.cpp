// The item views of the profiles in a window: what the table lets the user
// change (by its origin, the editing switch and the rolled flag of the
// table), the commands of the navigation bar, and a dimension typed into
// the form.
#include "tests/steel/ProfilWindowsTestSupport.h"

#include "framework/forms/ListComboBox.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/itemviews/StlProfilForm.h"
#include "steel/itemviews/StlProfilView.h"
#include "steel/profiles/StlProfil_GEN.h"
#include "steel/profiles/StlProfil_HATT.h"
#include "steel/profiles/StlProfil_I.h"
#include "steel/profiles/StlUsymm_I_Profil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StalProfilTabellHolder.h"
#include "steel/tables/StalProfilKoder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using K = CStalProfilKoder;
using Root = CProLibProfilKjoringRec;

// HEA 200 in metres.
const std::initializer_list<std::pair<int, double>> kHea200{{CStlProfil_I::fldHeight, 0.19},
                                                            {CStlProfil_I::fldWidth, 0.2},
                                                            {CStlProfil_I::fldFlange, 0.01},
                                                            {CStlProfil_I::fldWeb, 0.0065},
                                                            {CStlProfil_I::fldRadius, 0.018}};

// A profile's item view in a frame of its own, made as the table frame
// makes it.
class CShownProfil {
public:
    // The windows are built by hand in the order a table frame needs: the frame, the view as its
    // child with the document in the context, the first update, and then the change view that
    // tells the form which profile to show.
    CShownProfil(CProfilTableDocument& rDocument, CProLibProfil* pProfil)
        : m_pProfil(pProfil), m_pView(CreateProfilItemView(pProfil))
    {
        m_pFrame->Create("Profil", WS_OVERLAPPEDWINDOW, RECT{10, 10, 610, 410}, nullptr, 0);
        CCreateContext context;
        context.m_pCurrentDoc = &rDocument;
        m_pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 580, 380}, m_pFrame, AFX_IDW_PANE_FIRST,
                        &context);
        // No document template makes this window, so the first update has to be called here. It
        // comes before OnChangeView, which fills the controls.
        m_pView->OnInitialUpdate();
        // As the tree node that selects the profile.
        m_pChange = pProfil->GetChangeView(0);
        m_pView->OnChangeView(m_pChange);
        m_pFrame->SetActiveView(m_pView);
        m_pFrame->ShowWindow(SW_SHOW);
        // The messages from showing the window are handled now, so that the tests meet a finished
        // form.
        CUiTest::ProcessEvents();
    }
    // The view goes before its frame, and the change view last, when no window uses it any more. A
    // test declares its document before this object, so the profile's document is still there
    // while this runs.
    ~CShownProfil()
    {
        m_pView->DestroyWindow(); // the view deletes itself
        m_pFrame->DestroyWindow();
        // A removed profile took its change view with it.
        if (m_pProfil->GetChangeViewIndex(m_pChange) >= 0)
            m_pProfil->RemoveChangeView(m_pChange, true);
    }
    // A copy would destroy the same windows a second time.
    CShownProfil(const CShownProfil&) = delete;
    CShownProfil& operator=(const CShownProfil&) = delete;

    CProLibProfilView& View() const { return *m_pView; }
    CQvChangeView& ChangeView() const { return *m_pChange; }
    CWnd* Field(UINT nId) const { return m_pView->GetDlgItem(int(nId)); }
    // Whether the user can type into the field (or choose in the list).
    bool IsFree(UINT nId) const
    {
        // A locked edit field is read-only but still enabled, so the two kinds of control need
        // different questions. A field the form does not have counts as not free.
        CWnd* pField = Field(nId);
        if (auto* pEdit = dynamic_cast<CEdit*>(pField))
            return !pEdit->IsReadOnly();
        return pField && pField->IsWindowEnabled();
    }
    // The idle time of the message loop: the bars ask for their commands'
    // states.
    void Idle() const { m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0); }
    // Asks the view itself through a recording command interface. The answer therefore does not
    // depend on whether the toolbar has had its idle update.
    BOOL CommandEnabled(UINT nId) const
    {
        CRecordingCmdUI ui(nId);
        m_pView->OnUpdateObjectCommand(&ui);
        return ui.enabled;
    }

private:
    CProLibProfil* m_pProfil;
    // Frame and view are both made with new and never deleted here; the destructor only destroys
    // their windows. The order of the members matters as well, since the initializers run in it.
    CFrameWnd* m_pFrame = new CFrameWnd;
    CProLibProfilView* m_pView;
    CQvChangeView* m_pChange = nullptr;
};

class StlProfilViewTest : public testing::Test {
protected:
    // Stands in the fixture so that it is there before a test opens its document and until the
    // test has ended.
    ProfilWindowsTestProgram test;
};

// The fields fall into four sets that open independently: the name, the dimensions, the radius and
// the section constants. The New and Delete commands are checked along with them.
TEST_F(StlProfilViewTest, TheTableDecidesWhichFieldsOfAnIProfileAreFree)
{
    struct SCase {
        const char* pszWhat;
        int nOrigin;
        BOOL bEditing;
        BOOL bRolled; // the table's "Valset?" flag
        bool bName, bHeight, bRadius, bConstants, bNewAndDelete;
    };
    // Between the second and third case only the rolled flag differs, and only the radius opens.
    // In the last case the table is not rolled, but editing is switched on, and that opens the
    // radius and the constants too.
    const SCase cases[] = {
        {"standard table", Root::originStandard, FALSE, TRUE, false, false, false, false, false},
        {"welded own table", Root::originWelded, FALSE, FALSE, true, true, false, false, true},
        {"own rolled table", Root::originWelded, FALSE, TRUE, true, true, true, false, true},
        {"edited table, editing on", Root::originEdited, TRUE, FALSE, true, true, true, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CProfilTableDocument document(c.nOrigin);
        document.Root()->SetEditingAllowed(c.bEditing);
        CProLibProfilTabell* pTable = document.Table(K::groupI, K::kOwnTableKind);
        ASSERT_TRUE(pTable);
        // The flag belongs to the table's holder and is set before the form is made, so the form
        // meets it when it first decides about its fields.
        pTable->GetHolder()->SetFieldInt(c.bRolled, CStalProfilTabellHolder::fldRolled);
        CProLibProfil* pProfil = document.AddProfil(pTable, "HEA 200", kHea200);
        ASSERT_TRUE(pProfil);
        CShownProfil shown(document, pProfil);
        // The height of 0.19 m is shown with three decimals and a decimal comma. It also proves
        // that the form shows the profile before its fields are tested.
        EXPECT_EQ(shown.Field(IDS_PROFIL_HEIGHT_LONG)->GetWindowText(), "0,190");
        EXPECT_EQ(shown.IsFree(IDS_PROFIL_NAME_LONG), c.bName);
        for (const UINT nId : {IDS_PROFIL_HEIGHT_LONG, IDS_PROFIL_WIDTH_LONG, IDS_PROFIL_FLANGE_LONG,
                               IDS_PROFIL_WEB_LONG})
            EXPECT_EQ(shown.IsFree(nId), c.bHeight) << nId;
        EXPECT_EQ(shown.IsFree(IDS_PROFIL_RADIUS_LONG), c.bRadius);
        for (const UINT nId : {IDS_PROFIL_SURFACE_LONG, IDS_PROFIL_AREA_LONG, IDS_PROFIL_SHEARAREA_LONG,
                               IDS_PROFIL_MASS_LONG, IDS_PROFIL_IY_LONG, IDS_PROFIL_IW_LONG})
            EXPECT_EQ(shown.IsFree(nId), c.bConstants) << nId;
        EXPECT_EQ(shown.CommandEnabled(ID_QV_OBJECT_NEW), c.bNewAndDelete);
        EXPECT_EQ(shown.CommandEnabled(ID_QV_OBJECT_DELETE), c.bNewAndDelete);
    }
}

// The same open form is followed through both directions of the switch. It must not need to be
// made again for its fields to open or close.
TEST_F(StlProfilViewTest, SwitchingEditingOnOpensTheSectionConstantsAtOnce)
{
    CProfilTableDocument document(Root::originEdited);
    CProLibProfil* pProfil = document.AddProfil(document.Table(K::groupI, K::tableHEA), "HEA 200", kHea200);
    CShownProfil shown(document, pProfil);
    EXPECT_FALSE(shown.IsFree(IDS_PROFIL_IY_LONG));

    document.Root()->SetEditingAllowed(TRUE);
    // Changing the record alone does nothing to the form; it looks at the switch when the document
    // sends the hint. Code that sets the flag has to send the update afterwards.
    EXPECT_FALSE(shown.IsFree(IDS_PROFIL_IY_LONG)) << "until the document tells its views";
    document.UpdateAllViews(nullptr, ID_PROFIL_ALLOW_EDITING, nullptr);
    EXPECT_TRUE(shown.IsFree(IDS_PROFIL_IY_LONG));
    EXPECT_TRUE(shown.IsFree(IDS_PROFIL_RADIUS_LONG));

    document.Root()->SetEditingAllowed(FALSE);
    document.UpdateAllViews(nullptr, ID_PROFIL_ALLOW_EDITING, nullptr);
    EXPECT_FALSE(shown.IsFree(IDS_PROFIL_IY_LONG));
}

// Editing is allowed in this table, so the other constants are open, and a locked shear centre can
// only come from the form's own rule for that field.
TEST_F(StlProfilViewTest, TheShearCentreOfHatAndMonosymmetricIIsNeverFree)
{
    CProfilTableDocument document(Root::originEdited);
    document.Root()->SetEditingAllowed(TRUE);
    CProLibProfil* pHat = document.AddProfil(document.Table(K::groupHat, K::kOwnTableKind), "Hatt",
                                             {{CStlProfil_HATT::fldH, 0.3},
                                              {CStlProfil_HATT::fldBo, 0.2},
                                              {CStlProfil_HATT::fldBu, 0.3},
                                              {CStlProfil_HATT::fldTfo, 0.01},
                                              {CStlProfil_HATT::fldTfu, 0.012},
                                              {CStlProfil_HATT::fldTw, 0.008}});
    CProLibProfil* pMono = document.AddProfil(document.Table(K::groupI, K::tableMonoI), "USI",
                                              {{CStlProfil_I::fldHeight, 0.4},
                                               {CStlProfil_I::fldWidth, 0.2},
                                               {CStlUsymm_I_Profil::fldLowerWidth, 0.3},
                                               {CStlProfil_I::fldFlange, 0.012},
                                               {CStlUsymm_I_Profil::fldLowerFlange, 0.015},
                                               {CStlProfil_I::fldWeb, 0.008}});
    for (CProLibProfil* pProfil : {pHat, pMono}) {
        ASSERT_TRUE(pProfil);
        SCOPED_TRACE(pProfil->GetRuntimeClass()->m_lpszClassName);
        CShownProfil shown(document, pProfil);
        EXPECT_FALSE(shown.IsFree(IDS_PROFIL_CS_LONG));
        // These fields exist in both forms, which lets one loop serve the two shapes. Finding them
        // open shows that the table is not what locks the shear centre.
        for (const UINT nId : {IDS_PROFIL_CY_LONG, IDS_PROFIL_BU_LONG, IDS_PROFIL_TFO_LONG, IDS_PROFIL_WY2_LONG})
            EXPECT_TRUE(shown.IsFree(nId)) << nId;
    }
}

// The curve is chosen from a list instead of typed, so its lock shows in whether the control is
// enabled. It must follow the origin of the table in the same way as the area field beside it.
TEST_F(StlProfilViewTest, TheBucklingCurveOfAGeneralProfileFollowsTheTable)
{
    for (const int nOrigin : {Root::originStandard, Root::originWelded}) {
        CProfilTableDocument document(nOrigin);
        CProLibProfil* pGen = document.AddProfil(document.Table(K::groupGeneral, K::kOwnTableKind), "Generell",
                                                 {{CStlProfil_GEN::fldArea, 0.01}, {CStlProfil_GEN::fldCurve, 2}});
        ASSERT_TRUE(pGen);
        CShownProfil shown(document, pGen);
        auto* pCurve = dynamic_cast<CListComboBox*>(shown.Field(IDS_PROFIL_CURVE_LONG));
        ASSERT_TRUE(pCurve);
        // The stored key 2 is shown as the text \"b\".
        EXPECT_EQ(pCurve->GetWindowText(), "b");
        const bool bOwn = nOrigin == Root::originWelded;
        EXPECT_EQ(shown.IsFree(IDS_PROFIL_CURVE_LONG), bOwn);
        EXPECT_EQ(shown.IsFree(IDS_PROFIL_AREA_LONG), bOwn);
        // In the standard table the list is locked, so there is no key press to try.
        if (!bOwn)
            continue;
        ASSERT_EQ(pCurve->GetCount(), 5);
        CUiTest::Focus(pCurve);
        // One step down goes from key 2 to key 3. The value is in the profile at once, without the
        // focus leaving the list.
        CUiTest::PressKey(pCurve, VK_DOWN);
        EXPECT_EQ(pGen->GetFieldInt(CStlProfil_GEN::fldCurve), 3) << "the key of \"c\"";
    }
}

// Covers the whole way of a typed value: from the field to the profile, on to the computed area,
// and back again through undo to both the profile and the form.
TEST_F(StlProfilViewTest, ATypedHeightIsStoredWithUndoAndRecomputesTheSection)
{
    CProfilTableDocument document(Root::originWelded);
    CProLibProfil* pProfil = document.AddProfil(document.Table(K::groupI, K::kOwnTableKind), "I 190", kHea200);
    // The area is read before the form exists, as the value the new one is compared with. The
    // profile was added with dimensions only, so the area is the computed one.
    const float fArea = pProfil->GetFieldFloat(CStlProfil_I::fldArea);
    CShownProfil shown(document, pProfil);
    CUiTest::SaveScreenshot(&shown.View(), "StlProfil_IView.png");

    CWnd* pHeight = shown.Field(IDS_PROFIL_HEIGHT_LONG);
    CUiTest::Focus(pHeight);
    // Selecting the whole text makes the typed value replace \"0,190\" instead of being added to
    // it.
    dynamic_cast<CEdit*>(pHeight)->SetSel(0, -1);
    CUiTest::TypeText(pHeight, "0,3");
    // The value is stored when the field loses the focus. Without this step the profile would
    // still have its old height.
    CUiTest::Focus(shown.Field(IDS_PROFIL_WIDTH_LONG));
    EXPECT_FLOAT_EQ(pProfil->GetFieldFloat(CStlProfil_I::fldHeight), 0.3f);
    // The web between the flanges grows from 0.19 - 0.02 = 0.17 m to 0.3 - 0.02 = 0.28 m. With a
    // thickness of 0.0065 m that adds about 0.0007 square metres.
    EXPECT_GT(pProfil->GetFieldFloat(CStlProfil_I::fldArea), fArea) << "a longer web";
    EXPECT_NE(shown.Field(IDS_PROFIL_AREA_LONG)->GetWindowText(), CString()) << "shown again";

    document.GetUndoList()->Undo();
    EXPECT_FLOAT_EQ(pProfil->GetFieldFloat(CStlProfil_I::fldHeight), 0.19f);
    // The field was filled by typing, so the old text shows that undo also reaches the open form
    // and not only the record.
    EXPECT_EQ(pHeight->GetWindowText(), "0,190");
}

// The tree node and the frame get the view class by separate ways: the node names it, while the
// form is made by CreateProfilItemView. Both must give the class in the table of cases.
TEST_F(StlProfilViewTest, AProfilesTreeNodeNamesItsItemViewFormatAndImage)
{
    struct SCase {
        int nGroup, nKind;
        const CRuntimeClass* pView;
        const char* pszFormat;
        int nImage;
    };
    const SCase cases[] = {
        {K::groupI, K::kOwnTableKind, RUNTIME_CLASS(CProfil_IView), "QMTW RizoRiv I-profil", 11},
        {K::groupI, K::tableMonoI, RUNTIME_CLASS(CProfil_Usymm_IView), "QMTW RizoRiv Usymm. I-profil", 11},
        {K::groupTube, K::kOwnTableKind, RUNTIME_CLASS(CProfil_RorView), "QMTW RizoRiv ROR-profil", 20},
        {K::groupHollow, K::kOwnTableKind, RUNTIME_CLASS(CProfil_HUPView), "QMTW RizoRiv HUP-profil", 29},
        {K::groupChannel, K::kOwnTableKind, RUNTIME_CLASS(CProfil_UView), "QMTW RizoRiv U-profil", 38},
        {K::groupAngle, K::kOwnTableKind, RUNTIME_CLASS(CProfil_LView), "QMTW RizoRiv L-profil", 47},
        {K::groupTee, K::kOwnTableKind, RUNTIME_CLASS(CProfil_TView), "QMTW RizoRiv T-profil", 56},
        {K::groupHat, K::kOwnTableKind, RUNTIME_CLASS(CProfil_HATTView), "QMTW RizoRiv HATTE-profil", 65},
        {K::groupGeneral, K::kOwnTableKind, RUNTIME_CLASS(CProfil_GENView), "QMTW RizoRiv GENERELL-profil", 74},
    };
    CProfilTableDocument document(Root::originWelded);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszFormat);
        CProLibProfil* pProfil = document.AddProfil(document.Table(c.nGroup, c.nKind), "P", {});
        ASSERT_TRUE(pProfil);
        CShownProfil shown(document, pProfil);
        const CQvChangeView& node = shown.ChangeView();
        EXPECT_EQ(node.GetAlfaView(), c.pView);
        // Must hold before the format at index 0 is read.
        ASSERT_EQ(node.GetClipboardFormatCount(), 1);
        // Registering a name that is already registered gives the same number again, so the
        // comparison is one of names. Other programs find the format by that text, and every
        // letter of it counts.
        EXPECT_EQ(node.GetClipboardFormat(0), RegisterClipboardFormat(c.pszFormat));
        EXPECT_EQ(node.GetImage(), c.nImage);
        EXPECT_EQ(shown.View().GetRuntimeClass(), c.pView) << "the frame makes the same view";
        CUiTest::SaveScreenshot(&shown.View(), (std::string(c.pView->m_lpszClassName) + ".png").c_str());
    }
}

// The commands are tried in two ways: through the buttons, which follow the command states, and by
// a direct call, which goes past them. The standard table has to keep its two profiles in both.
TEST_F(StlProfilViewTest, TheNavigationBarAddsAndDeletesOnlyWhereTheTableMayChange)
{
    // Positions of the two buttons in the navigation bar. They have to follow when buttons are
    // added or moved there.
    constexpr int kNew = 2, kDelete = 4;
    for (const int nOrigin : {Root::originStandard, Root::originWelded}) {
        SCOPED_TRACE(nOrigin);
        const bool bOwn = nOrigin == Root::originWelded;
        CProfilTableDocument document(nOrigin);
        CProLibProfilTabell* pTable = document.Table(K::groupI, bOwn ? K::kOwnTableKind : K::tableHEA);
        CProLibProfil* pProfil = document.AddProfil(pTable, "I 1", kHea200);
        document.AddProfil(pTable, "I 2", kHea200);
        CShownProfil shown(document, pProfil);
        CToolBar& bar = shown.View().GetNavBar();
        // The buttons get their states only in idle time, so this has to come before they are
        // read.
        shown.Idle();
        EXPECT_EQ(CUiTest::GetToolButton(&bar, kNew).bEnabled, bOwn);
        EXPECT_EQ(CUiTest::GetToolButton(&bar, kDelete).bEnabled, bOwn);

        CUiTest::ClickToolButton(&bar, kNew);
        // The own table grows from 2 to 3 profiles. In the standard table the button is off, and
        // the click leaves the 2.
        EXPECT_EQ(pTable->GetCount(), bOwn ? 3 : 2);
        // Called on the view directly, so the command itself has to check the table's rights and
        // may not rely on the disabled button.
        shown.View().OnObjectDelete(); // the command, even where its button is off
        EXPECT_EQ(pTable->GetCount(), 2) << (bOwn ? "the shown profile deleted" : "nothing deleted");
        if (bOwn) {
            EXPECT_EQ(pTable->IndexOf(pProfil), -1) << "the shown profile went";
            // Takes back only the deletion, the last step. The added profile stays, which gives 3
            // and not the 2 the table began with.
            document.GetUndoList()->Undo();
            EXPECT_EQ(pTable->GetCount(), 3);
        }
    }
}

} // namespace
