// The form of one column geometry as the user works it: the kinds that the
// run offers, the controls and the sketch of the chosen kind, and a
// rectangular column entered through it.
#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "beamviews/columns/SoylOpplQvView.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "resources/beamsegments_resourcesIds.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "tests/beamviews/columns/DesignTestDocument.h"

#include <filesystem>

namespace {

using Column = CSoylOpplQvElem;

enum class ESketch { plain, rectangular, circular };

// What the form shows of a kind.
struct SKindControls {
    bool bInertia;   // Is can be typed
    bool bHeight;    // h with its label
    bool bHeightUnit;
    bool bWidth;     // b with its label
    bool bWidthUnit;
    bool bDiameters; // dy and di with their labels
    ESketch sketch;
    bool operator==(const SKindControls&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SKindControls& c)
{
    return os << "Is " << c.bInertia << ", h " << c.bHeight << c.bHeightUnit << ", b " << c.bWidth << c.bWidthUnit
              << ", d " << c.bDiameters << ", sketch " << int(c.sketch);
}

class SoylOpplQvViewTest : public BeamListsFixture {
protected:
    const CRuntimeClass* DocumentClass() const override { return RUNTIME_CLASS(CDesignTestDocument); }

    CStatBjelkQvRec* Run() const { return Document()->GetRun(); }
    CQvRecordList* Columns() const { return Run()->List(QVL_COLUMNS); }
    CSoylOpplQvView* View() const { return FormAs<CSoylOpplQvView>(); }
    CWnd* Control(int nID) const { return View()->GetDlgItem(nID); }
    // A new column through the menu: its form shows.
    void NewColumn()
    {
        Choose('r', "Ny &søyle");
        ASSERT_TRUE(View());
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        auto* pCombo = dynamic_cast<CComboBox*>(Control(IDC_SOYLOPPL_KIND));
        for (int i = 0; pCombo && i < pCombo->GetCount(); ++i) {
            CString text;
            pCombo->GetLBText(i, text);
            kinds.emplace_back(static_cast<const char*>(text));
        }
        return kinds;
    }
    // The item n of the kind list chosen with the keys.
    void ChooseKind(int n)
    {
        CWnd* pCombo = Control(IDC_SOYLOPPL_KIND);
        CUiTest::Focus(pCombo);
        CUiTest::PressKey(pCombo, VK_HOME);
        for (int i = 0; i < n; ++i)
            CUiTest::PressKey(pCombo, VK_DOWN);
        CUiTest::ProcessEvents();
    }
    bool Visible(int nID) const { return Control(nID)->IsWindowVisible() != FALSE; }
    SKindControls Controls() const
    {
        CTegneInfo* pSketch = View()->GetHelpSketch();
        const ESketch sketch = dynamic_cast<CBetbjTegneInfoRSGeom*>(pSketch)   ? ESketch::rectangular
                               : dynamic_cast<CBetbjTegneInfoSSGeom*>(pSketch) ? ESketch::circular
                                                                               : ESketch::plain;
        const bool bDiameters = Visible(IDC_KB_COLUMN_OUTER) && Visible(IDC_KB_COLUMN_INNER)
                                && Visible(IDC_SOYLOPPL_OUTER_LABEL) && Visible(IDC_SOYLOPPL_INNER_LABEL);
        return {Control(IDC_SOYLOPPL_INERTIA)->IsWindowEnabled() != FALSE,
                Visible(IDC_KB_COLUMN_HEIGHT) && Visible(IDC_SOYLOPPL_HEIGHT_LABEL),
                Visible(IDC_SOYLOPPL_HEIGHT_UNIT),
                Visible(IDC_KB_COLUMN_WIDTH) && Visible(IDC_SOYLOPPL_WIDTH_LABEL),
                Visible(IDC_SOYLOPPL_WIDTH_UNIT),
                bDiameters,
                sketch};
    }
    // The text typed into the field, which is then left with Tab.
    void TypeInto(int nID, const char* pszText)
    {
        auto* pEdit = dynamic_cast<CEdit*>(Control(nID));
        ASSERT_TRUE(pEdit) << nID;
        CUiTest::Focus(pEdit);
        pEdit->SetSel(0, -1);
        CUiTest::TypeText(pEdit, pszText);
        CUiTest::PressKey(pEdit, VK_TAB);
        CUiTest::ProcessEvents();
    }
};

constexpr SKindControls kGeneral{true, false, false, false, false, false, ESketch::plain};

// The kinds a run offers, and each chosen in turn.
TEST_F(SoylOpplQvViewTest, TheControlsFollowTheKind)
{
    struct SKind {
        const char* pszText;
        int nType;
        SKindControls controls;
    };
    struct SCase {
        int nProgramKind;
        std::vector<SKind> kinds;
    };
    const SCase cases[] = {
        {int(EProgramKind::statics), {{"Generell", Column::typeGeneral, kGeneral}}},
        {int(EProgramKind::columns),
         {{"Rektangulær", Column::typeRectangular, {false, true, true, true, true, false, ESketch::rectangular}},
          {"Sirkulær", Column::typeCircular, {false, false, true, false, true, true, ESketch::circular}},
          {"Generell", Column::typeGeneral, kGeneral}}},
        {int(EProgramKind::walls),
         {{"Vegg", Column::typeWall, {false, true, true, false, false, false, ESketch::plain}},
          {"Generell", Column::typeGeneral, kGeneral}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program kind " << c.nProgramKind);
        Run()->SetFieldInt(c.nProgramKind, CStatBjelkQvRec::fldProgramKind);
        // Through the list of the columns, so that the form is made anew
        // for the run.
        Choose('d', "&Søyledata");
        NewColumn();
        std::vector<std::string> texts;
        for (const SKind& kind : c.kinds)
            texts.emplace_back(kind.pszText);
        EXPECT_EQ(Kinds(), texts);
        Column* pColumn = dynamic_cast<Column*>(Columns()->GetAt(Columns()->GetCount() - 1));
        for (std::size_t n = c.kinds.size(); n-- > 0;) {
            const SKind& kind = c.kinds[n];
            SCOPED_TRACE(kind.pszText);
            ChooseKind(int(n));
            EXPECT_EQ(pColumn->GetFieldInt(Column::fldType), kind.nType);
            EXPECT_EQ(Controls(), kind.controls);
            // b, where shown, can be typed.
            if (kind.controls.bWidth) {
                EXPECT_TRUE(Control(IDC_KB_COLUMN_WIDTH)->IsWindowEnabled());
            }
        }
    }
}

// A kind that the list does not offer shows as a general column; undo
// shows the kind before.
TEST_F(SoylOpplQvViewTest, AKindNotOfferedCountsAsGeneralAndUndoFollows)
{
    Run()->SetFieldInt(int(EProgramKind::columns), CStatBjelkQvRec::fldProgramKind);
    NewColumn();
    ChooseKind(1);
    ASSERT_EQ(Controls().sketch, ESketch::circular);
    ChooseKind(0);
    ASSERT_EQ(Controls().sketch, ESketch::rectangular);
    Document()->GetUndoList()->Undo();
    CUiTest::ProcessEvents();
    EXPECT_EQ(Controls().sketch, ESketch::circular);

    // A wall, which this run does not offer, written by a file; the form
    // pages back to it from the next column.
    Columns()->GetAt(0)->SetFieldInt(Column::typeWall, Column::fldType);
    NewColumn();
    ClickNav(navPrevious);
    ASSERT_TRUE(View());
    ASSERT_EQ(View()->GetSpreadInfo()->GetMainSource(), Columns()->GetAt(0));
    EXPECT_EQ(Shown(IDC_SOYLOPPL_KIND), "");
    EXPECT_EQ(Controls(), kGeneral);
}

// A new column named, made rectangular and given its dimensions through
// the form: the second moment follows them and cannot be typed.
TEST_F(SoylOpplQvViewTest, ARectangularColumnIsEnteredThroughTheForm)
{
    Run()->SetFieldInt(int(EProgramKind::columns), CStatBjelkQvRec::fldProgramKind);
    NewColumn();
    // The new column's name is to be given first.
    EXPECT_EQ(Focused(), Control(IDC_SOYLOPPL_NAME));
    TypeInto(IDC_SOYLOPPL_NAME, "S1");
    ChooseKind(0);
    TypeInto(IDC_SOYLOPPL_LENGTH, "3500");
    TypeInto(IDC_SOYLOPPL_FIXITY, "1");
    TypeInto(IDC_SOYLOPPL_MODULUS, "30000");
    TypeInto(IDC_KB_COLUMN_HEIGHT, "400");
    TypeInto(IDC_KB_COLUMN_WIDTH, "250");
    auto* pColumn = dynamic_cast<Column*>(Columns()->GetAt(0));
    ASSERT_TRUE(pColumn);
    EXPECT_EQ(pColumn->GetName(), "S1");
    EXPECT_EQ(pColumn->GetFieldInt(Column::fldType), Column::typeRectangular);
    EXPECT_EQ(pColumn->GetFieldFloat(Column::fldLength), 3500.0f);
    EXPECT_EQ(pColumn->GetFieldFloat(Column::fldFixity), 1.0f);
    EXPECT_EQ(pColumn->GetFieldFloat(Column::fldModulus), 30000.0f);
    EXPECT_EQ(pColumn->GetFieldFloat(Column::fldHeight), 400.0f);
    EXPECT_EQ(pColumn->GetFieldFloat(Column::fldWidth), 250.0f);
    // b h³ / 12
    EXPECT_FLOAT_EQ(pColumn->GetFieldFloat(Column::fldInertia), 250.0f * 400.0f * 400.0f * 400.0f / 12.0f);
    EXPECT_EQ(Shown(IDC_SOYLOPPL_INERTIA), "1,33e+09");
    EXPECT_FALSE(Control(IDC_SOYLOPPL_INERTIA)->IsWindowEnabled());
    EXPECT_EQ(Controls().sketch, ESketch::rectangular);
    EXPECT_EQ(Form()->GetHelpId(), 0x20007);
    EXPECT_TRUE(CUiTest::TextsThatDoNotFit(View()).empty());
    std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
    EXPECT_TRUE(CUiTest::SaveScreenshot(app->Main(), QV_TEST_OUTPUT_DIR "/beamviews_column_form.png"));
    // 12 / (4 - ks) Es Is / Ls
    EXPECT_NEAR(pColumn->GetColumnStiffness(), 4.0 * 30000.0 * (250.0 * 400.0 * 400.0 * 400.0 / 12.0) / 3500.0, 1e6);
}

} // namespace
