// "Opplegg egenskaper" as the graphic editor opens it, on one support and
// on a selection of three: the controls that each type enables, the check
// boxes of a user-defined support, the columns chosen by name, the type
// given to the other selected supports in the same undo step, and Cancel
// after a refused OK changing nothing. Also "Egendefinert opplegg " on its
// own, and the support setter that opens no dialog.

#include "tests/beamviews/properties/PropertiesTestSupport.h"

#include "beamviews/properties/BeamProperties.h"
#include "beamviews/properties/FriheterDlg.h"
#include "framework/records/QvFieldFlags.h"
#include "resources/framework_resourcesIds.h"

namespace {

using E = CKnuteOpplKBElem;

// The items of the type list, in order.
enum : int {
    itemCantilever, itemSimple, itemColumnBelow, itemColumnAbove, itemColumns, itemFixed, itemRoller, itemLateral,
    itemUser,
};
// The check boxes in the order of the release fields 1 to 6.
const std::initializer_list<int> kBoxes = {IDC_FRIHET_ALONG,   IDC_FRIHET_VERTICAL,       IDC_FRIHET_HORIZONTAL,
                                           IDC_FRIHET_TORSION, IDC_FRIHET_ROT_HORIZONTAL, IDC_FRIHET_ROT_VERTICAL};

class KnuteOpplKBPropTest : public PropertiesFixture {
protected:
    int Show(std::initializer_list<int> supports)
    {
        std::vector<CKnuteOpplKBElem*> nodes;
        for (const int i : supports)
            nodes.push_back(Node(i));
        return ShowSupportProperties(nodes, app->Main());
    }
    // Enabled: column below, column above, width, deviation; then whether
    // the six boxes show.
    static std::vector<bool> States(CDialog& dialog)
    {
        std::vector<bool> states;
        for (const int nID : {IDC_OPPLPROP_BELOW, IDC_OPPLPROP_ABOVE, IDC_OPPLPROP_WIDTH, IDC_OPPLPROP_DEVIATION})
            states.push_back(dialog.GetDlgItem(nID)->IsWindowEnabled());
        bool bAllShown = true, bAnyShown = false;
        for (const int nID : kBoxes) {
            bAllShown = bAllShown && dialog.GetDlgItem(nID)->IsWindowVisible();
            bAnyShown = bAnyShown || dialog.GetDlgItem(nID)->IsWindowVisible();
        }
        EXPECT_EQ(bAllShown, bAnyShown) << "the six boxes show together";
        states.push_back(bAllShown);
        return states;
    }
    static std::vector<int> Ticked(CDialog& dialog)
    {
        std::vector<int> ticked;
        for (const int nID : kBoxes)
            ticked.push_back(dialog.IsDlgButtonChecked(nID) == BST_CHECKED);
        return ticked;
    }
};

// Each type chosen in turn, at an end support, a middle one and for three
// supports: what the controls allow. Cancel stores nothing.
TEST_F(KnuteOpplKBPropTest, ControlsFollowTheTypeAndTheMultiFlag)
{
    using S = std::vector<bool>;
    const S kNone = {false, false, false, false, false};
    struct SCase {
        int nItem;
        S atEnd, inMiddle;
    };
    const SCase cases[] = {
        {itemCantilever, kNone, kNone},
        {itemSimple, {false, false, true, true, false}, {false, false, true, false, false}},
        {itemColumnBelow, {true, false, true, true, false}, {true, false, true, false, false}},
        {itemColumnAbove, {false, true, true, true, false}, {false, true, true, false, false}},
        {itemColumns, {true, true, true, true, false}, {true, true, true, false, false}},
        {itemFixed, {false, false, true, true, false}, {false, false, true, false, false}},
        {itemRoller, {false, false, true, true, false}, {false, false, true, false, false}},
        {itemLateral, {false, false, true, true, false}, {false, false, true, false, false}},
        {itemUser, {false, false, true, true, true}, {false, false, true, false, true}},
    };
    struct SOpening {
        std::initializer_list<int> supports;
        const char* pszWhat;
    };
    for (const SOpening& opening : {SOpening{{3}, "end"}, SOpening{{1}, "middle"}, SOpening{{1, 2, 3}, "three"}}) {
        SCOPED_TRACE(opening.pszWhat);
        const std::string what = opening.pszWhat;
        dialogs.Script([&](CDialog& dialog) {
            for (const SCase& c : cases) {
                ChooseItem(dialog, IDC_OPPLPROP_TYPE, c.nItem);
                const S expected = what == "three" ? kNone : what == "end" ? c.atEnd : c.inMiddle;
                EXPECT_EQ(States(dialog), expected) << "item " << c.nItem;
            }
            return IDCANCEL;
        });
        EXPECT_EQ(Show(opening.supports), IDCANCEL);
        EXPECT_EQ(Node(1)->GetSupportKind(), E::kindSimple);
        EXPECT_EQ(Undo()->GetUndoCount(), 0);
        ExpectUndoBalanced();
    }
}

// "Egendefinert" shows the boxes with the support's flags, and OK keeps
// what they hold; back to "Fri" hides them and the flags follow the type.
TEST_F(KnuteOpplKBPropTest, UserDefinedTakesTheCheckBoxes)
{
    std::vector<int> shownFlags;
    dialogs.Script([&](CDialog& dialog) {
        ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemUser);
        shownFlags = Ticked(dialog);
        CUiTest::Click(dialog.GetDlgItem(IDC_FRIHET_ALONG));
        CUiTest::Click(dialog.GetDlgItem(IDC_FRIHET_ROT_VERTICAL));
        return IDOK;
    });
    EXPECT_EQ(Show({3}), IDOK);
    EXPECT_EQ(shownFlags, (std::vector<int>{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(Node(3)->GetSupportKind(), E::kindUser);
    EXPECT_EQ(Flags(3), (std::vector<int>{0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_PROPERTIES));
    ExpectUndoBalanced();

    dialogs.Script([&](CDialog& dialog) {
        shownFlags = Ticked(dialog);
        ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemSimple);
        return IDOK;
    });
    EXPECT_EQ(Show({3}), IDOK);
    EXPECT_EQ(shownFlags, (std::vector<int>{0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(Node(3)->GetSupportKind(), E::kindSimple);
    EXPECT_EQ(Flags(3), (std::vector<int>{1, 1, 1, 1, 0, 0}));

    // Undo brings the user's own flags back with the type.
    Undo()->Undo();
    EXPECT_EQ(Node(3)->GetSupportKind(), E::kindUser);
    EXPECT_EQ(Flags(3), (std::vector<int>{0, 1, 1, 1, 0, 1}));
}

// The setter takes type 9 without asking: the flags stay as they were.
TEST_F(KnuteOpplKBPropTest, TheSupportSetterOpensNoDialog)
{
    ASSERT_TRUE(Node(2)->PutFieldInt(E::kindUser, QVP_GRID | QVP_USERENTRY | QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER,
                                     nullptr, E::fldKind));
    EXPECT_TRUE(dialogs.GetDialogs().empty());
    EXPECT_EQ(Node(2)->GetSupportKind(), E::kindUser);
    EXPECT_EQ(Flags(2), (std::vector<int>{1, 1, 1, 1, 0, 0}));
}

// The columns are chosen by name; a type without columns clears them.
TEST_F(KnuteOpplKBPropTest, ColumnsAreChosenByName)
{
    std::vector<std::string> columns;
    dialogs.Script([&](CDialog& dialog) {
        columns = Items(dialog, IDC_OPPLPROP_BELOW);
        ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemColumns);
        ChooseItem(dialog, IDC_OPPLPROP_BELOW, 1);
        ChooseItem(dialog, IDC_OPPLPROP_ABOVE, 0);
        Type(dialog, IDC_OPPLPROP_WIDTH, "400");
        Type(dialog, IDC_OPPLPROP_DEVIATION, "20");
        return IDOK;
    });
    EXPECT_EQ(Show({0}), IDOK);
    EXPECT_EQ(columns, (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(Node(0)->GetSupportKind(), E::kindColumns);
    EXPECT_EQ(Node(0)->GetFieldRecord(E::fldColumnBelow), List(QVL_COLUMNS)->GetAt(1));
    EXPECT_EQ(Node(0)->GetFieldRecord(E::fldColumnAbove), List(QVL_COLUMNS)->GetAt(0));
    EXPECT_EQ(Node(0)->GetFieldFloat(E::fldWidth), 400.0f);
    EXPECT_EQ(Node(0)->GetFieldFloat(E::fldOffset), 20.0f);

    std::vector<std::string> shown;
    dialogs.Script([&](CDialog& dialog) {
        for (const int nID : {IDC_OPPLPROP_TYPE, IDC_OPPLPROP_BELOW, IDC_OPPLPROP_ABOVE})
            shown.push_back(Shown(dialog, nID));
        ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemColumnBelow);
        return IDOK;
    });
    EXPECT_EQ(Show({0}), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"Søyle under/over", "S2", "S1"}));
    EXPECT_EQ(Node(0)->GetFieldRecord(E::fldColumnBelow), List(QVL_COLUMNS)->GetAt(1));
    EXPECT_EQ(Node(0)->GetFieldRecord(E::fldColumnAbove), nullptr);
    EXPECT_EQ(Undo()->GetUndoCount(), 2);
    ExpectUndoBalanced();
}

// Three supports: only the type can be chosen; the other two take it as
// the editor gives it, in the same undo step.
TEST_F(KnuteOpplKBPropTest, ThreeSupportsTakeTheTypeInOneStep)
{
    dialogs.Script([&](CDialog& dialog) {
        ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemRoller);
        return IDOK;
    });
    EXPECT_EQ(Show({1, 2, 3}), IDOK);
    for (const int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Node(i)->GetSupportKind(), E::kindRoller);
        EXPECT_EQ(Flags(i), (std::vector<int>{0, 1, 1, 1, 0, 0}));
    }
    EXPECT_EQ(Node(0)->GetSupportKind(), E::kindSimple);
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_PROPERTIES));
    ExpectUndoBalanced();
    Undo()->Undo();
    for (const int i : {1, 2, 3}) {
        EXPECT_EQ(Node(i)->GetSupportKind(), E::kindSimple);
        EXPECT_EQ(Flags(i), (std::vector<int>{1, 1, 1, 1, 0, 0}));
    }
}

// Three supports made user-defined: each is then asked for its degrees of
// freedom, all in the one undo step.
TEST_F(KnuteOpplKBPropTest, ThreeSupportsMadeUserDefinedAskForTheirFlags)
{
    dialogs.Script([&](CDialog& dialog) {
        ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemUser);
        return IDOK;
    });
    for (const int nBox : {IDC_FRIHET_ALONG, IDC_FRIHET_VERTICAL, IDC_FRIHET_ROT_HORIZONTAL})
        dialogs.Script([nBox](CDialog& dialog) {
            CUiTest::Click(dialog.GetDlgItem(nBox));
            return IDOK;
        });
    EXPECT_EQ(Show({1, 2, 3}), IDOK);
    EXPECT_EQ(dialogs.GetDialogs(), (std::vector<UINT>{IDD_KNUTE_OPPL_PROP, IDD_FRIHETER, IDD_FRIHETER, IDD_FRIHETER}));
    EXPECT_EQ(Flags(1), (std::vector<int>{0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(Flags(2), (std::vector<int>{1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(Flags(3), (std::vector<int>{1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(Undo()->GetUndoCount(), 1);
    ExpectUndoBalanced();
    Undo()->Undo();
    for (const int i : {1, 2, 3}) {
        EXPECT_EQ(Node(i)->GetSupportKind(), E::kindSimple);
        EXPECT_EQ(Flags(i), (std::vector<int>{1, 1, 1, 1, 0, 0}));
    }
}

// A middle support made a cantilever is refused and the dialog stays
// open; Cancel then leaves the support as it was and the undo list
// balanced, and a second OK makes one undo step.
TEST_F(KnuteOpplKBPropTest, ARefusedOkThenCancelOrOk)
{
    for (const int nSecond : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(nSecond);
        Undo()->Clear();
        responder.ClearRecords();
        dialogs.Script([&](CDialog& dialog) {
            Type(dialog, IDC_OPPLPROP_WIDTH, "450");
            ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemCantilever);
            return IDOK;
        });
        dialogs.Script([&](CDialog& dialog) {
            EXPECT_EQ(responder.GetCount(), 1);
            ChooseItem(dialog, IDC_OPPLPROP_TYPE, itemLateral);
            return nSecond;
        });
        EXPECT_EQ(Show({1}), nSecond);
        EXPECT_EQ(dialogs.GetPendingSteps(), 0);
        ASSERT_EQ(responder.GetCount(), 1);
        EXPECT_EQ(std::string(responder.GetTexts().front()), "Kan ikke ha utkrager eller fast innspent her.");
        ExpectUndoBalanced();
        if (nSecond == IDCANCEL) {
            EXPECT_EQ(Node(1)->GetSupportKind(), E::kindSimple);
            EXPECT_EQ(Node(1)->GetFieldFloat(E::fldWidth), E::kDefaultWidth);
            EXPECT_EQ(Undo()->GetUndoCount(), 0);
        } else {
            EXPECT_EQ(Node(1)->GetSupportKind(), E::kindLateral);
            EXPECT_EQ(Node(1)->GetFieldFloat(E::fldWidth), 450.0f);
            EXPECT_EQ(Undo()->GetUndoCount(), 1);
            Undo()->Undo();
            EXPECT_EQ(Node(1)->GetSupportKind(), E::kindSimple);
            EXPECT_EQ(Node(1)->GetFieldFloat(E::fldWidth), E::kDefaultWidth);
        }
    }
}

// On its own the releases dialog is one undo step; Cancel stores nothing.
TEST_F(KnuteOpplKBPropTest, ReleasesDialogWithItsOwnAction)
{
    for (const int nAnswer : {IDCANCEL, IDOK}) {
        dialogs.Script([nAnswer](CDialog& dialog) {
            CUiTest::Click(dialog.GetDlgItem(IDC_FRIHET_TORSION));
            return nAnswer;
        });
        EXPECT_EQ(CFriheterDlg(Node(0)->GetReleases(), TRUE, app->Main()).DoModal(), nAnswer);
        EXPECT_EQ(Flags(0)[3], nAnswer == IDOK ? 0 : 1);
        EXPECT_EQ(Undo()->GetUndoCount(), nAnswer == IDOK ? 1 : 0);
        ExpectUndoBalanced();
    }
    EXPECT_EQ(Undo()->GetUndoName(), UINT(IDS_ACTION_PROPERTIES));
}

} // namespace
