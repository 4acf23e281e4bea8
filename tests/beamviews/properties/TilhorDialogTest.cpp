// The displays of the forces that belong to an extreme, on a calculated
// beam: each shows the fields of the forces record, and the prompt of the
// chosen extreme replaces the label of its quantity, as tables.

#include "tests/beamviews/properties/PropertiesTestSupport.h"

#include "beamviews/properties/TilhorDialog.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/results/OpplKreftKBRec.h"
#include "statics/beam/results/TExtrKBSnittRec.h"

#include <map>

namespace {

// Opens each display modally under a script that reads labels and edits while the dialog is up,
// then compares them with texts from the string resources and from the forces record itself, so no
// figures are fixed here. Both tests take a value record of an extreme and hand it to
// CheckRelabelling with a table of cases. The first case must be a prompt that changes no label,
// because its labels serve as the originals for the later cases.
struct SRelabelCase {
    int nPromptId;
    int nLabelId; // -1: no label changes
};

class TilhorDialogTest : public PropertiesFixture {
protected:
    void SetUp() override
    {
        PropertiesFixture::SetUp();
        // An ASSERT in the base SetUp returns from that function only, so without this check
        // Calculate would run on a fixture that was not fully set up.
        ASSERT_FALSE(HasFatalFailure());
        Calculate();
    }
    // Runs the display for each prompt: the labels that differ from the
    // template's, by id, and the edits' texts.
    template <class TDialog>
    void CheckRelabelling(CQvRecord* pForces, std::initializer_list<int> labels,
                          std::initializer_list<std::pair<int, int>> edits, std::initializer_list<SRelabelCase> cases)
    {
        std::map<int, std::string> original;
        for (const SRelabelCase& c : cases) {
            SCOPED_TRACE(c.nPromptId);
            std::map<int, std::string> shown;
            std::map<int, std::string> values;
            // The script has to be in place before DoModal, which does not return until the dialog
            // closes; it fills the two maps by reference.
            dialogs.Script([&](CDialog& dialog) {
                for (const int nID : labels)
                    shown[nID] = Shown(dialog, nID);
                for (const auto& [nEdit, nField] : edits)
                    values[nEdit] = Shown(dialog, nEdit);
                return IDOK;
            });
            EXPECT_EQ(TDialog(pForces, c.nPromptId, app->Main()).DoModal(), IDOK);
            if (original.empty()) {
                // The first case changes no label.
                ASSERT_EQ(c.nLabelId, -1);
                original = shown;
            }
            // At most one label may differ: for IDS_TILHOR_MIN_SHEAR the shear label must read
            // that prompt's text and the other four their originals. With -1 no id matches, so the
            // originals are expected throughout.
            for (const int nID : labels)
                EXPECT_EQ(shown[nID], nID == c.nLabelId ? Text(UINT(c.nPromptId)) : original[nID]) << "label " << nID;
            for (const auto& [nEdit, nField] : edits) {
                // The record formats the expected text, so this checks which field an edit shows,
                // not how numbers are written.
                CString expected;
                pForces->FormatField(expected, nField, 0, 0);
                EXPECT_EQ(values[nEdit], std::string(expected)) << "edit " << nEdit;
            }
        }
    }
};

TEST_F(TilhorDialogTest, SectionForcesRelabelByPrompt)
{
    CQvRecordList* pSections = Member(1)->GetChildListById(QVL_SECTIONS);
    // Integer division picks the middle section: 11 sections would give index 5. A record of
    // another type gives null, which the assert below catches.
    auto* pExtreme = dynamic_cast<CTExtrKBSnittRec*>(
        pSections->GetAt(pSections->GetCount() / 2)->GetChildListById(QVL_SECTIONEXTREMES)->GetAt(0));
    ASSERT_NE(pExtreme, nullptr);
    EXPECT_NE(pExtreme->GetValueRecord(1)->GetFieldFloat(1), 0.0f) << "a moment to show";
    // The first prompt comes from the support display's table, so no label here answers to it.
    // Each of the five labels then gets its largest and its smallest prompt.
    CheckRelabelling<CTilhorSnittDialog>(
        pExtreme->GetValueRecord(1),
        {IDC_TILHOR_SNITT_MOMENT_LABEL, IDC_TILHOR_SNITT_SHEAR_LABEL, IDC_TILHOR_SNITT_AXIAL_LABEL,
         IDC_TILHOR_SNITT_HMOMENT_LABEL, IDC_TILHOR_SNITT_HSHEAR_LABEL},
        {{IDC_TILHOR_SNITT_MOMENT, 1}, {IDC_TILHOR_SNITT_SHEAR, 2}, {IDC_TILHOR_SNITT_AXIAL, 4},
         {IDC_TILHOR_SNITT_HMOMENT, 5}, {IDC_TILHOR_SNITT_HSHEAR, 6}},
        {
            {IDS_SUPPORT_MAX_VERTICAL, -1},
            {IDS_TILHOR_MAX_MOMENT, IDC_TILHOR_SNITT_MOMENT_LABEL},
            {IDS_TILHOR_MIN_MOMENT, IDC_TILHOR_SNITT_MOMENT_LABEL},
            {IDS_TILHOR_MAX_SHEAR, IDC_TILHOR_SNITT_SHEAR_LABEL},
            {IDS_TILHOR_MIN_SHEAR, IDC_TILHOR_SNITT_SHEAR_LABEL},
            {IDS_TILHOR_MAX_AXIAL, IDC_TILHOR_SNITT_AXIAL_LABEL},
            {IDS_TILHOR_MIN_AXIAL, IDC_TILHOR_SNITT_AXIAL_LABEL},
            {IDS_TILHOR_MAX_HMOMENT, IDC_TILHOR_SNITT_HMOMENT_LABEL},
            {IDS_TILHOR_MIN_HMOMENT, IDC_TILHOR_SNITT_HMOMENT_LABEL},
            {IDS_TILHOR_MAX_HSHEAR, IDC_TILHOR_SNITT_HSHEAR_LABEL},
            {IDS_TILHOR_MIN_HSHEAR, IDC_TILHOR_SNITT_HSHEAR_LABEL},
        });
}

TEST_F(TilhorDialogTest, SupportForcesRelabelByPrompt)
{
    auto* pExtreme = dynamic_cast<COpplExtKreftKBRec*>(Node(1)->GetChildListById(QVL_SUPPORTEXTREMES)->GetAt(0));
    ASSERT_NE(pExtreme, nullptr);
    EXPECT_NE(pExtreme->GetValueRecord(3)->GetFieldFloat(2), 0.0f) << "a reaction to show";
    // The labels below and above have no prompt of their own but stay in the list, so a change to
    // either fails. The edits do not follow the field order: vertical is field 2, below 4 and
    // above 5.
    CheckRelabelling<CTilhorOpplDialog>(
        pExtreme->GetValueRecord(3),
        {IDC_TILHOR_OPPL_MOMENT_LABEL, IDC_TILHOR_OPPL_BELOW_LABEL, IDC_TILHOR_OPPL_ABOVE_LABEL,
         IDC_TILHOR_OPPL_VERTICAL_LABEL, IDC_TILHOR_OPPL_HMOMENT_LABEL, IDC_TILHOR_OPPL_AXIAL_LABEL,
         IDC_TILHOR_OPPL_HORIZONTAL_LABEL},
        {{IDC_TILHOR_OPPL_MOMENT, 1}, {IDC_TILHOR_OPPL_BELOW, 4}, {IDC_TILHOR_OPPL_ABOVE, 5},
         {IDC_TILHOR_OPPL_VERTICAL, 2}, {IDC_TILHOR_OPPL_HMOMENT, 6}, {IDC_TILHOR_OPPL_AXIAL, 7},
         {IDC_TILHOR_OPPL_HORIZONTAL, 8}},
        {
            {IDS_TILHOR_MAX_MOMENT, -1},
            {IDS_SUPPORT_MAX_VERTICAL, IDC_TILHOR_OPPL_VERTICAL_LABEL},
            {IDS_SUPPORT_MIN_VERTICAL, IDC_TILHOR_OPPL_VERTICAL_LABEL},
            {IDS_SUPPORT_MAX_MOMENT, IDC_TILHOR_OPPL_MOMENT_LABEL},
            {IDS_SUPPORT_MIN_MOMENT, IDC_TILHOR_OPPL_MOMENT_LABEL},
            {IDS_SUPPORT_MAX_AXIAL, IDC_TILHOR_OPPL_AXIAL_LABEL},
            {IDS_SUPPORT_MIN_AXIAL, IDC_TILHOR_OPPL_AXIAL_LABEL},
            {IDS_SUPPORT_MAX_HORIZONTAL, IDC_TILHOR_OPPL_HORIZONTAL_LABEL},
            {IDS_SUPPORT_MIN_HORIZONTAL, IDC_TILHOR_OPPL_HORIZONTAL_LABEL},
            {IDS_SUPPORT_MAX_HMOMENT, IDC_TILHOR_OPPL_HMOMENT_LABEL},
            {IDS_SUPPORT_MIN_HMOMENT, IDC_TILHOR_OPPL_HMOMENT_LABEL},
        });
}

} // namespace
