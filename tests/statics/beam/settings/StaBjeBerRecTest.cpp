// The calculation settings of a beam run: the run flags they answer and
// the calculation status the document keeps, through the calculation
// command as the user gives it, for a sequence of settings against the
// combinations that exist.

#include "tests/statics/app/BeamAppTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/beam/settings/StaBjeBerInfo.h"
#include "statics/beam/settings/StaBjeBerRec.h"

namespace {

// Second-order statics in both planes, without and with displacements.
constexpr DWORD kSecondOrderStatics = kStatics | CQmtDocument::kHorizontalPlane | CQmtDocument::kSecondOrder;
// Steps compare the whole status word with EXPECT_EQ, so this mask and the one above must differ
// in the displacement bit alone.
constexpr DWORD kSecondOrderWithDisplacements = kSecondOrderStatics | CQmtDocument::kDisplacementResults;

// Command id that only the handler installed in SetUp acts on. A test posts it to the main window
// to ask for a cancel, so it must stay distinct from the ids of real commands.
constexpr UINT ID_PROBE_CANCEL = 0x7F10;

// The settings of dialog 220.
struct SSettings {
    // The tests fill this struct by position, for example {TRUE, TRUE, FALSE, 1}. The members are
    // all integers, so a changed order would still compile and silently test other settings.
    BOOL bStatics = TRUE;
    BOOL bSecondOrder = FALSE;
    BOOL bDisplacements = TRUE;
    int nPlanes = CStaBjeBerRec::planesVertical;
};

} // namespace

// Every test starts from a document with two spans and a load case "Q" but adds the combinations
// it needs itself, since their types decide which results a run can give.
class StaBjeBerRecTest : public BeamDocumentFixture {
protected:
    void SetUp() override
    {
        BeamDocumentFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it is checked
        // here before pDocument is used.
        ASSERT_FALSE(HasFatalFailure());
        // Two spans give three nodes; the failure test relies on this when it takes nodes 0 and 2
        // as the ends of the beam.
        CBeamBuilder(*pDocument).Spans({4000.0f, 4000.0f}).LoadCase("Q", 10.0f);
        app().Main()->onCommand = [](UINT nID) {
            if (nID == ID_PROBE_CANCEL)
                CQvRecord::RequestCalcCancel();
        };
    }
    // Replaces the combinations. An empty list only clears them, which the step loop uses before
    // it adds its own.
    void Combinations(std::initializer_list<int> types)
    {
        pDocument->GetRun()->List(QVL_COMBINATIONS)->RemoveAll();
        for (const int nType : types)
            AddCombination(nType);
    }
    // A combination of the type with an entry of every load case, under a
    // name of its own.
    void AddCombination(int nType)
    {
        CString name;
        // The counter is not reset when combinations are removed, so names go on from K3 after K1
        // and K2 within one test.
        name.Format("K%d", ++m_nCombinations);
        CBeamBuilder(*pDocument).Combination(name, nType, 1.0f);
    }
    // Writes all four fields, so nothing of earlier settings remains. The setters take the value
    // first and the field id second; both are integers in SetFieldInt, so swapped arguments would
    // compile.
    void Apply(const SSettings& settings)
    {
        CStaBjeBerRec* pSettings = pDocument->GetCalcSettings();
        pSettings->SetFieldBool(settings.bStatics, CStaBjeBerRec::fldStatics);
        pSettings->SetFieldBool(settings.bSecondOrder, CStaBjeBerRec::fldSecondOrder);
        pSettings->SetFieldBool(settings.bDisplacements, CStaBjeBerRec::fldDisplacements);
        pSettings->SetFieldInt(settings.nPlanes, CStaBjeBerRec::fldPlanes);
    }
    // The calculation command of the document window.
    void Calculate()
    {
        // Cleared first, so that the list holds only the commands of this run when a test reads it
        // after the events have been processed.
        app().Main()->commands.clear();
        pDocument->RunCalculation();
        CUiTest::ProcessEvents();
    }

    int m_nCombinations = 0;
};

// Each step runs on the document as the previous one left it.
TEST_F(StaBjeBerRecTest, RunFlagsAndStatusOverASequenceOfSettings)
{
    const SSettings defaults;
    const SSettings secondOrderBothPlanes{TRUE, TRUE, TRUE, CStaBjeBerRec::planesBoth};
    const SSettings noStatics{FALSE, FALSE, TRUE, CStaBjeBerRec::planesVertical};
    const SSettings nothing{FALSE, FALSE, FALSE, CStaBjeBerRec::planesVertical};
    const SSettings staticsOnly{TRUE, FALSE, FALSE, CStaBjeBerRec::planesVertical};
    const std::string failed = Text(IDS_CALCULATION_NOT_DONE);
    struct SStep {
        const char* pszName;
        std::vector<int> combinations; // empty: those of the step before
        SSettings settings;
        DWORD dwStatusBefore;          // ~0: as the step before left it
        DWORD dwStatus;
        // The full list in order: an extra message fails the step as much as a missing one.
        std::vector<std::string> messages;
    };
    // Zero cannot mean "as left", because it is a status a step sets on purpose: the one for an
    // input change starts from 0.
    const DWORD kAsLeft = ~DWORD(0);
    // The order matters. Second-order statics alone leave kSecondOrderStatics; the next step, with
    // statics off, adds only the displacement bit and keeps the plane and theory bits, although
    // its own settings say first order and vertical. The step after that calculates nothing and
    // still expects the same status.
    const SStep steps[] = {
        {"both kinds, defaults", {QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY}, defaults, kAsLeft,
         kStaticsAndDisplacements, {}},
        {"second order in both planes", {}, secondOrderBothPlanes, kAsLeft, kSecondOrderWithDisplacements, {}},
        {"first order again: the plane and theory bits go", {}, defaults, kAsLeft, kStaticsAndDisplacements, {}},
        {"second order, statics only: old displacements go", {}, {TRUE, TRUE, FALSE, 1}, kAsLeft, kSecondOrderStatics,
         {}},
        {"displacements from the statics in force", {}, noStatics, kAsLeft, kSecondOrderWithDisplacements, {}},
        {"nothing to calculate keeps what exists", {}, nothing, kAsLeft, kSecondOrderWithDisplacements, {}},
        {"statics off after an input change", {}, noStatics, 0, 0, {Text(IDS_STATICS_NOT_CALCULATED), failed}},
        {"ultimate only: no displacements", {QV_COMB_ULTIMATE}, defaults, kAsLeft, kStatics,
         {Text(IDS_NO_SERVICEABILITY_COMBINATIONS)}},
        {"ultimate only, a stale displacement bit goes", {}, defaults, kStaticsAndDisplacements, kStatics,
         {Text(IDS_NO_SERVICEABILITY_COMBINATIONS)}},
        {"serviceability only: the statics warn", {QV_COMB_SERVICEABILITY}, staticsOnly, kAsLeft, kStatics,
         {Text(IDS_NO_ULTIMATE_COMBINATIONS)}},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.pszName);
        if (!step.combinations.empty())
            Combinations({});
        for (const int nType : step.combinations)
            AddCombination(nType);
        Apply(step.settings);
        // Set after the combinations and settings, so that the run starts from exactly this status
        // whatever those changes did to it.
        if (step.dwStatusBefore != kAsLeft)
            pDocument->SetCalcStatus(step.dwStatusBefore);
        Calculate();
        EXPECT_EQ(pDocument->GetCalcStatus(), step.dwStatus);
        EXPECT_EQ(TakeMessages(), step.messages);
        // A status other than 0 means there are results to show, so the summary command is
        // expected exactly once, even in the step that calculates nothing new.
        const bool bDone = step.dwStatus != 0;
        EXPECT_EQ(app().Main()->commands, bDone ? std::vector<UINT>{ID_SUMMARY_SECTION_FORCES} : std::vector<UINT>{});
        EXPECT_EQ(pDocument->GetUndoList()->GetUndoCount(), 0) << "a calculation empties the undo list";
    }
}

// A run that fails or is cancelled leaves no result marked valid, and only
// the failure is told.
TEST_F(StaBjeBerRecTest, FailedOrCancelledRunLeavesNoResults)
{
    // With both kinds present no message about missing combinations gets in the way of the checks
    // below.
    Combinations({QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY});
    Calculate();
    ASSERT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements);
    TakeMessages();

    // Posted before the run starts, so it waits in the queue and is handled while the run
    // processes messages. Calculate returns only after the run, which would be too late.
    app().Main()->PostMessage(WM_COMMAND, ID_PROBE_CANCEL);
    Calculate();
    EXPECT_EQ(pDocument->GetCalcOutcome(), CQmtDocument::calcCancelled);
    EXPECT_EQ(pDocument->GetCalcStatus(), 0u);
    EXPECT_TRUE(TakeMessages().empty());

    // Full results again show that the earlier cancel request does not carry over to the next run.
    Calculate();
    ASSERT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements);
    auto* pStart = dynamic_cast<CKnuteOpplKBElem*>(pDocument->GetRun()->List(QVL_NODES)->GetAt(0));
    auto* pEnd = dynamic_cast<CKnuteOpplKBElem*>(pDocument->GetRun()->List(QVL_NODES)->GetAt(2));
    pStart->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
    pEnd->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
    // The status is put back after the support change, so that the 0 expected below comes from the
    // failed run and not from the edit.
    pDocument->SetCalcStatus(kStaticsAndDisplacements);
    Calculate();
    EXPECT_EQ(pDocument->GetCalcOutcome(), CQmtDocument::calcFailed);
    EXPECT_EQ(pDocument->GetCalcStatus(), 0u);
    const std::vector<std::string> messages = TakeMessages();
    // Must be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), Text(IDS_CALCULATION_NOT_DONE));
    EXPECT_TRUE(app().Main()->commands.empty());
}

// The dialog's binding shows and stores the five settings of the run.
TEST_F(StaBjeBerRecTest, BindingOfTheFiveSettings)
{
    CStaBjeBerInfo info;
    info.SetRootSource(pDocument->GetRun());
    ASSERT_EQ(info.GetMainSource(), pDocument->GetCalcSettings());
    // The values of a new document by column; column 4 is the planes field, as the write below
    // shows.
    const int expected[CStaBjeBerInfo::kColumnCount] = {TRUE, FALSE, TRUE, FALSE, 0};
    for (int nColumn = 0; nColumn < CStaBjeBerInfo::kColumnCount; ++nColumn) {
        // No column expects -1, so a getter that reports success without writing a value still
        // fails.
        int value = -1;
        EXPECT_TRUE(info.GetCellInt(value, nColumn, 0)) << nColumn;
        EXPECT_EQ(value, expected[nColumn]) << nColumn;
    }
    EXPECT_TRUE(info.PutCellInt(1, 0, nullptr, 4, 0));
    EXPECT_EQ(pDocument->GetCalcSettings()->GetFieldInt(CStaBjeBerRec::fldPlanes), 1);
}

// Horizontal loads count only when both planes are calculated; a
// vertical-only run says that it left them out.
TEST_F(StaBjeBerRecTest, VerticalRunTellsOfHorizontalLoadsLeftOut)
{
    CLastKBRec* pCase = CBeamBuilder(*pDocument).LoadCase("Vind", 1.0f);
    for (CQvRecord* pLoad : RecordsOf(pCase->GetChildListById(QVL_SINGLELOADS)))
        pLoad->SetFieldInt(3, CEnkLastQvRec::fldDirection); // horizontal
    // Added after the load case, so that each combination gets an entry for it.
    Combinations({QV_COMB_ULTIMATE, QV_COMB_SERVICEABILITY});
    Calculate();
    EXPECT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{Text(IDS_HORIZONTAL_LOADS_LEFT_OUT)});
    // Both planes in first order: the horizontal bit joins the status without the second-order
    // bit, and no load is left out to tell of.
    Apply({TRUE, FALSE, TRUE, CStaBjeBerRec::planesBoth});
    Calculate();
    EXPECT_EQ(pDocument->GetCalcStatus(), kStaticsAndDisplacements | CQmtDocument::kHorizontalPlane);
    EXPECT_TRUE(TakeMessages().empty());
}

// While the calculation options are open nothing they change is an action
// of its own; Cancel there calculates nothing.
TEST_F(StaBjeBerRecTest, OptionsDialogLocksTheUndoListAndCancelCalculatesNothing)
{
    Combinations({QV_COMB_ULTIMATE});
    // The test document answers the options dialog with nDialogAnswer and notes the undo locks it
    // sees meanwhile.
    auto* pTestDocument = dynamic_cast<CBeamTestDocument*>(pDocument);
    ASSERT_NE(pTestDocument, nullptr);
    pTestDocument->nDialogAnswer = IDCANCEL;
    Calculate();
    EXPECT_EQ(pTestDocument->nItemLockSeen, 1);
    EXPECT_EQ(pTestDocument->nActionLockSeen, 1);
    // The locks are counts: 1 while the dialog is open and back to 0 afterwards, also when it is
    // cancelled.
    EXPECT_EQ(pDocument->GetUndoList()->GetItemLock(), 0);
    EXPECT_EQ(pDocument->GetUndoList()->GetActionLock(), 0);
    EXPECT_EQ(pDocument->GetCalcStatus(), 0u);
    EXPECT_TRUE(app().Main()->commands.empty());
    pTestDocument->nDialogAnswer = IDOK;
    Calculate();
    // The default settings ask for displacements too, but with only an ultimate combination the
    // run gives statics alone.
    EXPECT_EQ(pDocument->GetCalcStatus(), kStatics);
}
