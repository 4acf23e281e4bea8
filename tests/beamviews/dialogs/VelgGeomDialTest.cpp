// The choice of a new cross-section's type: the types each program kind
// allows, the type the dialog starts on, and when the geometry list asks
// at all; a cancelled choice inserts nothing.

#include "tests/beamviews/dialogs/BeamDialogsTestSupport.h"

#include "beamviews/dialogs/VelgGeomDial.h"
#include "framework/undo/QvUndoList.h"
#include "resources/beamdialogs_resourcesIds.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"

namespace {

const std::initializer_list<int> kRadios = {IDC_VELGGEOM_DEKKE, IDC_VELGGEOM_RECTANGULAR, IDC_VELGGEOM_T,
                                            IDC_VELGGEOM_ARBITRARY, IDC_VELGGEOM_GENERAL};

} // namespace

class VelgGeomDialTest : public BeamDialogsFixture {
protected:
    CTverrGeomKBList* List() { return dynamic_cast<CTverrGeomKBList*>(pDocument->GetRun()->List(QVL_GEOMETRIES)); }
    void SetProgramKind(int nKind) { pDocument->GetRun()->SetFieldInt(nKind, CStatBjelkQvRec::fldProgramKind); }
};

// The radio buttons and the geometry types map both ways; a type without a
// button opens on "Generelt tverrsnitt", a button index without a type
// gives type 0.
TEST_F(VelgGeomDialTest, TypesAndRadioButtons)
{
    const std::pair<int, int> typeToRadio[] = {{3, 0}, {5, 1}, {6, 2}, {7, 3}, {0, 4}, {12, 4}, {-1, 4}};
    for (const auto& [nType, nRadio] : typeToRadio)
        EXPECT_EQ(CVelgGeomDial::RadioOfType(nType), nRadio) << nType;
    for (int nRadio = 0; nRadio < CVelgGeomDial::kRadioCount; ++nRadio)
        EXPECT_EQ(CVelgGeomDial::RadioOfType(CVelgGeomDial::TypeOfRadio(nRadio)), nRadio);
    EXPECT_EQ(CVelgGeomDial::TypeOfRadio(5), 0);
    EXPECT_EQ(CVelgGeomDial::TypeOfRadio(-1), 0);
}

// Each program kind enables its own types; the dialog opens on the type it
// was given, and OK tells the list the type of the chosen button.
TEST_F(VelgGeomDialTest, EnablingByProgramKind)
{
    struct SCase {
        int nProgramKind;
        std::vector<bool> enabled;
    };
    const SCase cases[] = {
        {0, {false, false, false, false, true}},
        {1, {false, true, true, true, false}},
        {2, {true, false, false, false, false}},
        {3, {true, true, true, true, true}},
        {4, {true, true, true, true, true}},
    };
    for (const SCase& c : cases) {
        SetProgramKind(c.nProgramKind);
        std::vector<bool> enabled;
        std::vector<bool> checked;
        dialogs.Script([&](CDialog& dialog) {
            enabled = Enabled(dialog, kRadios);
            checked = Checked(dialog, kRadios);
            CUiTest::Click(dialog.GetDlgItem(IDC_VELGGEOM_T));
            return IDOK;
        });
        CVelgGeomDial dialog(6, List());
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(enabled, c.enabled) << "program kind " << c.nProgramKind;
        EXPECT_EQ(checked, (std::vector<bool>{false, false, true, false, false}));
        EXPECT_EQ(List()->GetNewGeomType(), 6) << "the list takes the chosen type";
        List()->SetNewGeomType(-1);
    }
}

// OK reads the group even where the chosen button is disabled; without a
// list nothing is told.
TEST_F(VelgGeomDialTest, OkReadsTheGroupWithDisabledButtons)
{
    SetProgramKind(0);
    dialogs.Script(IDOK);
    CVelgGeomDial dialog(3, List());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetGeomType(), 3) << "the disabled button stays the choice";
    EXPECT_EQ(List()->GetNewGeomType(), 3);

    List()->SetNewGeomType(-1);
    dialogs.Script(IDOK);
    CVelgGeomDial alone(7, nullptr);
    alone.SetRunRecord(pDocument->GetRun());
    EXPECT_EQ(alone.DoModal(), IDOK);
    EXPECT_EQ(alone.GetGeomType(), 7);
    EXPECT_EQ(List()->GetNewGeomType(), -1);
}

// The list asks only in the program kinds that do not settle the type:
// never in the statics (0), the slab (2) or the steel model (4). It starts
// on "Rektangulær bjelke"; OK answers the chosen type, Cancel none; the
// list's next type is unset afterwards either way.
TEST_F(VelgGeomDialTest, ChooseGeometryKindPerProgramKind)
{
    struct SCase {
        int nProgramKind;
        int nAnswer;
        bool bAsked;
        int nChosen;
    };
    const SCase cases[] = {
        {0, IDOK, false, -1}, {2, IDOK, false, -1}, {4, IDOK, false, -1},
        {1, IDOK, true, 7},   {3, IDOK, true, 7},   {1, IDCANCEL, true, -1},
    };
    for (const SCase& c : cases) {
        SetProgramKind(c.nProgramKind);
        CScriptedDialogResponder answers;
        std::vector<bool> checked;
        answers.Script([&](CDialog& dialog) {
            checked = Checked(dialog, kRadios);
            CUiTest::Click(dialog.GetDlgItem(IDC_VELGGEOM_ARBITRARY));
            return c.nAnswer;
        });
        EXPECT_EQ(List()->ChooseGeometryKind(), c.nChosen) << "program kind " << c.nProgramKind;
        EXPECT_EQ(!answers.GetDialogs().empty(), c.bAsked) << "program kind " << c.nProgramKind;
        if (c.bAsked) {
            EXPECT_EQ(checked, (std::vector<bool>{false, true, false, false, false}));
        }
        EXPECT_EQ(List()->GetNewGeomType(), -1);
    }
}

// A cancelled choice inserts no geometry and leaves no undo step.
TEST_F(VelgGeomDialTest, CancelInsertsNothing)
{
    SetProgramKind(1);
    const int nCount = List()->GetCount();
    pDocument->GetUndoList()->Clear();
    dialogs.Script(IDCANCEL);
    EXPECT_EQ(List()->NewGeometry(), nullptr);
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{IDD_VELG_GEOM});
    EXPECT_EQ(List()->GetCount(), nCount);
    EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 0);
}
