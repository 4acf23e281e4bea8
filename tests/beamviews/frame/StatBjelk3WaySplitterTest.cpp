// The document frame of the beam as the user works it through the menus:
// File New shows the material form in both panes and the input branch;
// the workflow commands of "Data" and "Resultater" are enabled and checked
// by what the beam holds and which node is shown; the calculation through
// "B&eregning..." builds the result branch by the combinations there are,
// and an input change takes it away again.
#include "tests/beamviews/BeamViewsTestSupport.h"

#include "beamviews/graphics/KnuteOpplKBGrafFrame.h"
#include "beamviews/material/GenMatKBAlfaView.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoList.h"
#include "tests/support/TreeItemTexts.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "resources/beamviews_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/settings/StaBjeBerRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <algorithm>
#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

class StatBjelk3WaySplitterTest : public BeamViewsFixture {
protected:
    // The update of a command as the frame answers it.
    std::pair<bool, bool> Update(UINT nID)
    {
        CCmdUI state(nID);
        Frame()->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return {bool(state.m_bEnabled), state.m_nCheck != 0};
    }
};

TEST_F(StatBjelk3WaySplitterTest, FileNewShowsTheMaterialInBothPanesAndTheInputBranch)
{
    EXPECT_TRUE(dynamic_cast<CGenMatKBAlfaView*>(Frame()->GetAlfaView()));
    EXPECT_TRUE(dynamic_cast<CKnuteOpplKBGrafFrame*>(Frame()->GetGraphicsFrame())) << "the beam under the form";
    const Texts input = {
        Text(IDS_MODEL_TITLE_STATICS),
        "  Materialdata",
        "  Geometri",
        "    Hovedgeometri",
        "    Tverrsnittsgeometrier",
        "    Søylegeometrier",
        "  Laster",
        "    Lasttilfelle",
        "    Lastkombinasjon",
    };
    EXPECT_EQ(TreeTexts(), input);
    // Nothing to save and nothing to undo yet.
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(Document()->GetUndoList()->GetUndoCount(), 0);
    // The spans are numbered, and numbered anew when one goes.
    Spans({4000.0f, 5000.0f, 6000.0f, 3000.0f, 2000.0f});
    const auto spans = [this] {
        return TreeItemTexts(Tree()->FindItemByText("Hovedgeometri").GetChild());
    };
    EXPECT_EQ(spans(), (Texts{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 3", "Feltnummer: 4", "Feltnummer: 5"}));
    Document()->GetRun()->List(QVL_MEMBERS)->RemoveRangeAtIndex(1, 2);
    EXPECT_EQ(spans(), (Texts{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 3"}));
    Document()->GetRun()->List(QVL_MEMBERS)->InsertBeforeIndex(0);
    EXPECT_EQ(spans(), (Texts{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 3", "Feltnummer: 4"}));
}

TEST_F(StatBjelk3WaySplitterTest, TheDataAndResultMenusFollowTheBeam)
{
    struct SState {
        const char* pszName;
        Texts data;
        Texts results;
    };
    // The tree shows the material first, as the panes do; the calculation
    // waits for complete input.
    const Texts results = {"-Sammendrag s&nittkrefter", "", "-&Forskyvninger", "-&Oppleggskrefter",
                           "-&Moment/skjær", "", "-&Dimensjonering"};
    const SState states[] = {
        {"empty beam",
         {"&Materialdata*", "&Tverrsnittsgeometri", "&Søyledata", "&Hovedgeometri", "", "-&Lasttilfeller",
          "-Last&kombinasjoner", "", "-Snittinn&deling...", "", "-B&eregning..."},
         results},
        {"one member",
         {"&Materialdata*", "&Tverrsnittsgeometri", "&Søyledata", "&Hovedgeometri", "", "&Lasttilfeller",
          "-Last&kombinasjoner", "", "Snittinn&deling...", "", "-B&eregning..."},
         {"-Sammendrag s&nittkrefter", "", "-&Forskyvninger", "-&Oppleggskrefter", "&Moment/skjær", "",
          "-&Dimensjonering"}},
        {"one load case",
         {"&Materialdata*", "&Tverrsnittsgeometri", "&Søyledata", "&Hovedgeometri", "", "&Lasttilfeller",
          "Last&kombinasjoner", "", "Snittinn&deling...", "", "-B&eregning..."},
         {"-Sammendrag s&nittkrefter", "", "-&Forskyvninger", "-&Oppleggskrefter", "&Moment/skjær", "",
          "-&Dimensjonering"}},
    };
    for (const SState& state : states) {
        SCOPED_TRACE(state.pszName);
        if (state.pszName == std::string("one member"))
            Spans({4000.0f});
        if (state.pszName == std::string("one load case"))
            LoadCase("Egenlast", 2.0f);
        EXPECT_EQ(CUiTest::MenuBarTexts(app->Main()),
                  (std::vector<CString>{"&Fil", "&Rediger", "&Data", "R&esultater"}));
        EXPECT_EQ(MenuStates('d'), state.data);
        EXPECT_EQ(MenuStates('e'), state.results);
    }
    // The command of the node shown carries the check mark.
    Choose('d', "Last&kombinasjoner");
    EXPECT_EQ(SelectedText(), "Lastkombinasjon");
    EXPECT_EQ(MenuStates('d')[6], "Last&kombinasjoner*");
    EXPECT_EQ(MenuStates('d')[0], "&Materialdata");
    Choose('e', "&Moment/skjær");
    EXPECT_EQ(SelectedText(), "Feltnummer: 1");
    EXPECT_EQ(MenuStates('e')[4], "&Moment/skjær*");
    Choose('d', "&Materialdata");
    EXPECT_EQ(SelectedText(), "Materialdata");
    EXPECT_EQ(MenuStates('d')[0], "&Materialdata*");
}

// "Hovedgeometri" selects the supports' node "Geometri"; as a heading
// that shows the members' form it hands the selection on to the first
// node below it with that form, the members' "Hovedgeometri".
TEST_F(StatBjelk3WaySplitterTest, MainGeometrySelectsTheGeometryHeading)
{
    Spans({4000.0f, 5000.0f});
    Choose('d', "&Hovedgeometri");
    CUiTest::ProcessEvents();
    CQvChangeView* pSelected = Tree()->GetSelectedChangeView();
    ASSERT_TRUE(pSelected);
    EXPECT_EQ(pSelected->GetDataSource(), Document()->GetRun()->List(QVL_MEMBERS));
    EXPECT_EQ(SelectedText(), "Hovedgeometri");
    EXPECT_EQ(std::string(Tree()->GetSelectedItem().GetParent().GetText()), "Geometri");
}

// The material's editor edits nothing: its edit modes are disabled, as
// are the segment editor's, and its status panes are enabled; the commands
// without menu items do nothing.
TEST_F(StatBjelk3WaySplitterTest, EditModesAndPanesNeedTheirGraphicsFrame)
{
    Spans({4000.0f});
    for (const UINT nID : {ID_BEAM_MODE_SELECT, ID_BEAM_MODE_SIMPLE, ID_BEAM_MODE_SEGMENT, ID_BEAM_MODE_HINGE,
                           ID_BEAM_MODE_POINT_LOAD, ID_BEAM_MODE_NORMAL_FORCE, ID_BEAM_MODE_USER_SUPPORT,
                           ID_BEAM_SHOW_OPENINGS})
        EXPECT_EQ(Update(nID), std::make_pair(false, false)) << nID;
    for (const UINT nID : {ID_BEAM_PANE_SPAN_LABEL, ID_BEAM_PANE_EXTENT})
        EXPECT_EQ(Update(nID), std::make_pair(true, false)) << nID;
    // The tool bar carries the workflow commands and the edit modes.
    CUiTest::ProcessEvents();
    const CUiTest::ToolButton first = CUiTest::GetToolButton(&app->Main()->GetToolBar(), 0);
    EXPECT_EQ(first.nID, UINT(ID_BEAM_SHOW_MATERIAL));
    EXPECT_EQ(first.tip, "Materialdata");
}

// The section division needs a member and runs its dialog when the
// program has it.
TEST_F(StatBjelk3WaySplitterTest, SectionDivisionWithThreeMembers)
{
    EXPECT_EQ(Update(ID_BEAM_SECTION_DIVISION), std::make_pair(false, false));
    Spans({4000.0f, 5000.0f, 6000.0f});
    EXPECT_EQ(Update(ID_BEAM_SECTION_DIVISION), std::make_pair(true, false));
    CScriptedDialogResponder dialogs;
    dialogs.Script(IDCANCEL);
    Choose('d', "Snittinn&deling...");
    EXPECT_EQ(Document()->GetRun()->List(QVL_MEMBERS)->GetCount(), 3);
    EXPECT_LE(dialogs.GetDialogs().size(), 1u);
}

// The combinations decide the result branch of a calculation; an input
// change takes it away.
TEST_F(StatBjelk3WaySplitterTest, TheCalculationBuildsTheResultBranchByTheCombinations)
{
    struct SCase {
        const char* pszName;
        std::vector<int> types;
        bool bDisplacements;
        Texts results;
    };
    const Texts ultimateForces = {"  Statikkresultater", "    Ekstremverdier", "      Snittkrefter vertikalt",
                                  "        Feltnummer: 1", "        Feltnummer: 2", "      Snittkrefter horisontalt"};
    const auto with = [](Texts texts, std::initializer_list<const char*> more) {
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    };
    // A combination's own results: the section forces by span, for
    // serviceability the displacements, the support forces.
    const std::vector<const char*> ultimateResults = {
        "        Snittkrefter vertikalt", "          Feltnummer: 1", "          Feltnummer: 2",
        "        Snittkrefter horisontalt", "        Oppleggskrefter"};
    const std::vector<const char*> serviceabilityResults = {
        "        Snittkrefter vertikalt",   "          Feltnummer: 1", "          Feltnummer: 2",
        "        Snittkrefter horisontalt", "        Forskyvning",      "        Oppleggskrefter"};
    const auto withAll = [&](Texts texts, std::initializer_list<const char*> more,
                             std::initializer_list<std::pair<const char*, const std::vector<const char*>*>> combs) {
        texts = with(texts, more);
        for (const auto& [pszName, pResults] : combs) {
            texts.emplace_back(pszName);
            texts.insert(texts.end(), pResults->begin(), pResults->end());
        }
        return texts;
    };
    const SCase cases[] = {
        {"ultimate only", {0}, true,
         withAll(ultimateForces, {"      Oppleggskrefter Bruddkombinasjoner", "    Enkeltkombinasjoner"},
                 {{"      K1", &ultimateResults}})},
        {"serviceability only", {1}, true,
         withAll(ultimateForces,
                 {"      Forskyvning", "      Oppleggskrefter Brukskombinasjoner", "    Enkeltkombinasjoner"},
                 {{"      K1", &serviceabilityResults}})},
        {"both", {0, 1}, true,
         withAll(ultimateForces,
                 {"      Forskyvning", "      Oppleggskrefter Bruddkombinasjoner",
                  "      Oppleggskrefter Brukskombinasjoner", "    Enkeltkombinasjoner"},
                 {{"      K1", &ultimateResults}, {"      K2", &serviceabilityResults}})},
        {"displacements off", {0, 1}, false,
         withAll(ultimateForces,
                 {"      Oppleggskrefter Bruddkombinasjoner", "      Oppleggskrefter Brukskombinasjoner",
                  "    Enkeltkombinasjoner"},
                 {{"      K1", &ultimateResults}, {"      K2", &serviceabilityResults}})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetUp();
        Spans({4000.0f, 5000.0f});
        LoadCase("Egenlast", 2.0f);
        int n = 0;
        for (const int nType : c.types)
            Combination(("K" + std::to_string(++n)).c_str(), nType, 1.2f);
        Document()->GetCalcSettings()->SetFieldBool(c.bDisplacements, CStaBjeBerRec::fldDisplacements);
        CScriptedDialogResponder dialogs;
        dialogs.Script(IDOK);
        Choose('d', "B&eregning...");
        ASSERT_NE(Document()->GetCalcStatus() & CQmtDocument::kStaticsResults, 0u);
        Texts texts = TreeTexts();
        const auto first = std::find(texts.begin(), texts.end(), "  Statikkresultater");
        ASSERT_NE(first, texts.end());
        EXPECT_EQ(Texts(first, texts.end()), c.results);
        EXPECT_NE(Tree()->GetResultState(), 0u);
        // The summary of section forces is shown after the run.
        EXPECT_EQ(SelectedText(), "Snittkrefter vertikalt");
        if (c.bDisplacements && c.types.size() == 2) {
            std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
            CUiTest::SaveScreenshot(app->Main(), QV_TEST_OUTPUT_DIR "/beamviews_frame_after_calculation.png");
        }
        // A changed span length makes the results invalid: the branch goes.
        Document()->GetRun()->List(QVL_MEMBERS)->GetAt(0)->PutFieldFloat(
            4500.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, CStavQvElem::fldLength);
        CUiTest::ProcessEvents();
        texts = TreeTexts();
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "  Statikkresultater"), texts.end());
        EXPECT_EQ(Tree()->GetResultState(), 0u);
        TearDown();
    }
}

} // namespace
