// The steel beam program's result tables: the section forces of a span
// ("V1" to "M4"), the deflections ("fg", "fmax", "fmin") and the support
// forces ("N1" to "M4O"), each with its headers, status prompts and widths,
// and the title in the field of its own id; which extremes the support
// table shows by the combinations the run has.
#include "beamviews/figures/BeamColours.h"
#include "beamviews/results/OpplKrefterTegneInfo.h"
#include "drawing/ClientDCDrawing.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvFormView.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/gfx/RecordingDC.h"
#include "platform/ui/UiTest.h"
#include "resources/beamresults_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/kelvra_resourcesIds.h"
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"
#include "tests/support/TestBeamProgram.h"
#include "tests/support/TreeItemClick.h"

#include <string>

namespace {

using Texts = std::vector<std::string>;
// The titles expected over the extremes of the support table. The serviceability one is also
// expected for a run with only limit state 8.
const std::string kUltimateTitle = "Ekstremverdier fra alle bruddkombinasjoner";
const std::string kServiceTitle = "Ekstremverdier fra alle brukskombinasjoner";

} // namespace

// The helpers go from the frame to the view it shows at the moment, and find it anew on each call.
// The tests choose a node first and then ask for the grid or the title, because the form can
// change with the node.
class DunmarResultViewsTest : public DunmarAppTest {
protected:
    // Null when there is no frame or when its view is not a form; Grid and Title both allow for
    // that.
    CQvFormView* Form() const { return Frame() ? dynamic_cast<CQvFormView*>(Frame()->GetAlfaView()) : nullptr; }
    CSpreadControl* Grid() const
    {
        // Each kind of result table has a grid id of its own, so the first id found on the form is
        // the table shown. A control of another class under the id is passed over by the cast.
        for (const int nId : {IDC_KB_SECTION_FORCE_GRID, IDC_KB_DISPLACEMENT_GRID, IDC_KB_SUPPORT_FORCE_GRID})
            if (auto* pGrid = Form() ? dynamic_cast<CSpreadControl*>(Form()->GetDlgItem(nId)) : nullptr)
                return pGrid;
        return nullptr;
    }
    std::string Title() const
    {
        CWnd* pTitle = Form() ? Form()->GetDlgItem(IDC_KB_ENVELOPE_TITLE) : nullptr;
        // A missing field gives a text that no title equals, so a failed comparison tells a
        // missing field from an empty one.
        return pTitle ? std::string(static_cast<const char*>(pTitle->GetWindowText())) : "(no field 1141)";
    }
};

TEST_F(DunmarResultViewsTest, TheTablesCarryTheirHeadersPromptsAndWidths)
{
    ASSERT_TRUE(Start());
    // Both limit states are needed for all the nodes below to exist: the deflections call for a
    // serviceability combination, the "Bruddkombinasjoner" node for an ultimate one.
    CalculatedRun({QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY});
    const struct {
        // An initializer_list does not own its elements. They live as long as cases because they
        // are written in its own initializer; a case copied out to live longer would point at
        // nothing.
        std::initializer_list<const char*> path;
        Texts headers;
        // Runs parallel to headers: the entry at an index belongs to the same column in both, so a
        // new column needs both.
        std::vector<UINT> prompts;
        double width;
    } cases[] = {
        {{"Statikkresultater", "Ekstremverdier", "Snittkrefter", "Feltnummer: 1"},
         {"x(mm)", "V1(kN)", "M1(kNm)", "V2(kN)", "M2(kNm)", "V3(kN)", "M3(kNm)", "V4(kN)", "M4(kNm)"},
         {IDS_ENV_SECTION_X, IDS_ENV_SECTION_V1, IDS_ENV_SECTION_M1, IDS_ENV_SECTION_V2, IDS_ENV_SECTION_M2,
          IDS_ENV_SECTION_V3, IDS_ENV_SECTION_M3, IDS_ENV_SECTION_V4, IDS_ENV_SECTION_M4},
         6.54},
        {{"Statikkresultater", "Ekstremverdier", "Forskyvning"},
         {"fg(mm)", "fmax(mm)", "fmin(mm)"},
         {IDS_ENV_DISPL_G, IDS_ENV_DISPL_MAX, IDS_ENV_DISPL_MIN},
         6.54},
        {{"Statikkresultater", "Ekstremverdier", "Oppleggskrefter Bruddkombinasjoner"},
         {"N1", "M1U", "M1O", "N2", "M2U", "M2O", "N3", "M3U", "M3O", "N4", "M4U", "M4O"},
         {IDS_ENV_SUPPORT_N1, IDS_ENV_SUPPORT_M1U, IDS_ENV_SUPPORT_M1O, IDS_ENV_SUPPORT_N2, IDS_ENV_SUPPORT_M2U,
          IDS_ENV_SUPPORT_M2O, IDS_ENV_SUPPORT_N3, IDS_ENV_SUPPORT_M3U, IDS_ENV_SUPPORT_M3O, IDS_ENV_SUPPORT_N4,
          IDS_ENV_SUPPORT_M4U, IDS_ENV_SUPPORT_M4O},
         5.52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers.front());
        ClickNode(c.path);
        CSpreadControl* pGrid = Grid();
        ASSERT_NE(pGrid, nullptr);
        // Must stop the test on a mismatch, as the loop indexes headers and prompts by the grid's
        // own column count and would read past their ends if the grid had more.
        ASSERT_EQ(pGrid->GetColCount(), long(c.headers.size()));
        for (long nCol = 1; nCol <= pGrid->GetColCount(); ++nCol) {
            // Grid columns count from 1 and row 0 holds the headers, while the vectors count from
            // 0: column 1 of the section forces reads headers[0], "x(mm)", and column 9 reads
            // headers[8], "M4(kNm)".
            EXPECT_EQ(std::string(pGrid->GetCellText(nCol, 0)), c.headers[std::size_t(nCol - 1)]);
            EXPECT_EQ(pGrid->GetColumnPromptId(int(nCol)), int(c.prompts[std::size_t(nCol - 1)]));
            // The width is a lower limit, so a wider column passes.
            EXPECT_GE(pGrid->GetColWidth(nCol), c.width) << nCol;
        }
        EXPECT_EQ(Form()->GetDlgItem(IDC_KB_RESULT_TITLE), nullptr) << "the title has the program's own id";
    }
    // The prompts read as the program's.
    EXPECT_STREQ(AfxLoadString(IDS_ENV_SUPPORT_M3O), "Moment fra søyle over, basert på maksimalt oppleggsmoment (kNm)");
}

// The support table of a node: the extremes of the limit state the run has,
// titled so; a combination's own by its name.
TEST_F(DunmarResultViewsTest, TheSupportTableShowsTheExtremesTheRunHas)
{
    ASSERT_TRUE(Start());
    const struct {
        const char* pszCase;
        std::initializer_list<int> types;
        // The first two cases have the same combinations and differ only in the node, so the title
        // must follow the node chosen and not just what the run holds.
        const char* pszNode;
        std::string title;
    } cases[] = {
        {"both, ultimate node", {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY}, "Oppleggskrefter Bruddkombinasjoner",
         kUltimateTitle},
        {"both, serviceability node", {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY}, "Oppleggskrefter Brukskombinasjoner",
         kServiceTitle},
        {"serviceability only", {QV_COMB_SERVICEABILITY}, "Oppleggskrefter Brukskombinasjoner", kServiceTitle},
        {"deflections only (limit state 8)", {QV_COMB_STEELDISPL}, "Oppleggskrefter Brukskombinasjoner",
         kServiceTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Calculates a run for each case, since the nodes that can be clicked depend on its
        // combinations.
        CalculatedRun(c.types);
        ClickNode({"Statikkresultater", "Ekstremverdier", c.pszNode});
        EXPECT_EQ(Title(), c.title);
    }
    CalculatedRun({QV_COMB_ULTIMATE});
    // Below a single combination the same kind of table is titled with that combination's name
    // instead of an extremes title.
    ClickNode({"Statikkresultater", "Enkeltkombinasjoner", "K1", "Oppleggskrefter"});
    EXPECT_EQ(Title(), "K1");
}

// The support table's sketch: a force column ("N1" to "N4") highlights the
// support force, a moment from a column ("M1U" to "M4O") the support
// moment; a column of Kelvra's table highlights nothing here.
TEST_F(DunmarResultViewsTest, TheSupportSketchHighlightsThePartOfTheFocusedColumn)
{
    ASSERT_TRUE(Start());
    // The highlight is recognised by its colour alone, so the colour is taken from the program's
    // own set and not written as a number here.
    const COLORREF crHighlight = m_app.GetColours().at(colourSelectedObject);
    const struct {
        UINT nPrompt;
        // The texts expected in the highlight colour, in drawing order. The sketch has one "N" and
        // one "M" for all the columns: neither the number nor the U or O changes what is lit. An
        // empty list means that nothing is.
        Texts highlighted;
    } cases[] = {
        {IDS_ENV_SUPPORT_N1, {"N"}},   {IDS_ENV_SUPPORT_N2, {"N"}},   {IDS_ENV_SUPPORT_N3, {"N"}},
        {IDS_ENV_SUPPORT_N4, {"N"}},   {IDS_ENV_SUPPORT_M1U, {"M"}},  {IDS_ENV_SUPPORT_M1O, {"M"}},
        {IDS_ENV_SUPPORT_M2U, {"M"}},  {IDS_ENV_SUPPORT_M2O, {"M"}},  {IDS_ENV_SUPPORT_M3U, {"M"}},
        {IDS_ENV_SUPPORT_M3O, {"M"}},  {IDS_ENV_SUPPORT_M4U, {"M"}},  {IDS_ENV_SUPPORT_M4O, {"M"}},
        {IDS_SUPPORT_MAX_MOMENT, {}},  {IDS_SUPPORT_MAX_VERTICAL, {}},
    };
    // One sketch serves all the cases, so each SetHelp must replace the focus before it. The two
    // cases that expect nothing come right after "M4O" and would still find "M" if the old
    // highlight stayed.
    COpplKrefterTegneInfo sketch(TestBeamProgram().ShowsEnvelopes());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPrompt);
        // The focused column is given by its prompt id together with the id of the support grid,
        // the same ids that the header test reads from the grid's columns.
        sketch.SetHelp(nullptr, 0, IDC_KB_SUPPORT_FORCE_GRID, int(c.nPrompt));
        // A new recording for each case, or the texts of earlier drawings would be counted again.
        CRecordingDC dc;
        CClientDCDrawing drawing(&dc, FALSE, 500, 500);
        sketch.Draw(nullptr, drawing);
        Texts highlighted;
        // Only texts are looked at; lines drawn in the highlight colour do not count. A label
        // drawn twice in that colour would give two entries and fail the comparison.
        for (const QvRecordedCall& call : dc.Calls())
            if (call.op == "TextOut" && call.crText == crHighlight)
                highlighted.push_back(call.text);
        EXPECT_EQ(highlighted, c.highlighted);
    }
}
