// The calculation of the largest beam the steel program allows, with the
// member checks in its combination loop: 24 spans of 6 m cut for second
// order into elements of a twentieth (481 of the 500 calculation nodes),
// 21 points a span (504 in all), 10 ultimate combinations of a permanent
// and a variable load (4 load-factor alternatives each) and 2 fire
// combinations: every span checked after each of the 42 alternatives.
// Beside it the same calculation with the checks off.
#include "bench/BenchBeamRecords.h"
#include "bench/BenchProfileTable.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "statics/model/BeamColumnProgram.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kSpans = 24;
constexpr float kSpan = 6000.0f;
constexpr int kUltimate = 10, kFire = 2;
constexpr int kIpe300 = 10; // in the bench table

// A document whose root record is the beam's run. The constructor builds the model once, in the
// order its parts refer to each other: material, geometry, spans, load cases, combinations.
// Calculate can then be called again and again on the same model.
class CBenchBeam : public CQmtDocument {
public:
    explicit CBenchBeam(CProLibProfil* pProfil)
    {
        // Static, so that it outlives every run it is handed to.
        static const CBeamColumnProgram program;
        run = new CStaalBjelkeQvRec;
        run->SetProgram(program);
        SetRootRecord(run);
        run->OnInitNew();
        SetWarningsOn(FALSE);
        run->SetProgramKind(EProgramKind::steel);
        CQvRecord* pSteel = run->GetMaterial();
        pSteel->PutFieldInt(3, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, CStaalMatQvRec::fldGrade);
        auto* pGeometries = static_cast<CStaalGeomKBList*>(run->GetChildListById(QVL_GEOMETRIES));
        // The list must have its new geometry before GetAt(0) can fetch it, both for applying the
        // profile and for the spans.
        pGeometries->NewGeometry();
        CStalGeomKBInfo info;
        info.SetRecord(static_cast<CStalGeomKBRec*>(pGeometries->GetAt(0)));
        info.ApplyProfil(pProfil);
        // All 24 spans share this one geometry, so the profile is applied once and a change to it
        // would reach every span.
        auto* pGeometry = static_cast<CTGeomQvRec*>(pGeometries->GetAt(0));
        CQvRecordList* pSpans = run->GetChildListById(QVL_MEMBERS);
        for (int i = 0; i < kSpans; ++i) {
            // AddTail gives the place of the new record in the list, and GetRecordAt turns it into
            // the record itself.
            auto* pSpan = static_cast<CStavQvElem*>(pSpans->GetRecordAt(pSpans->AddTail()));
            pSpan->PutFieldFloat(kSpan, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, CStavQvElem::fldLength);
            pSpan->SetAvsnittGeometri(pGeometry, FALSE);
        }
        CLastKBRec* pPermanent = AddUniformLoadCase(run, "G", 10.0f);
        CLastKBRec* pVariable = AddUniformLoadCase(run, "Q", 8.0f);
        // The permanent factor rises by 0.02 each time, from 1.20 to 1.38, so no two combinations
        // are equal. Each load has two different factors, such as 1.2 and 1.0 with 1.5 and 0,
        // which makes 2 * 2 = 4 alternatives.
        for (int c = 0; c < kUltimate; ++c) {
            CKombQvRec* pCombination = AddCombination(QV_COMB_ULTIMATE, "K" + std::to_string(c + 1));
            AddCombinationEntry(pCombination, pPermanent, 0, 1.2f + 0.02f * float(c), 1.0f);
            AddCombinationEntry(pCombination, pVariable, 1, 1.5f, 0.0f);
        }
        // Both factors of a load are equal here, so a fire combination has a single alternative:
        // 10 * 4 + 2 * 1 = 42 in all.
        for (int c = 0; c < kFire; ++c) {
            CKombQvRec* pCombination = AddCombination(QV_COMB_FIRE, "B" + std::to_string(c + 1));
            // Gives 450 for the first fire combination and 550 for the second.
            pCombination->SetFieldFloat(450.0f + 100.0f * float(c), CKombStlBjRec::fldTemperature);
            AddCombinationEntry(pCombination, pPermanent, 0, 1.0f, 1.0f);
            AddCombinationEntry(pCombination, pVariable, 0, 0.5f, 0.5f);
        }
    }

    // Sets the check mode and method anew before each run, so the result does not depend on what
    // an earlier call chose. The caller takes 1 as success and anything else as failure.
    int Calculate(BOOL bChecks)
    {
        run->SetCheckMode(bChecks, TRUE, 0);
        run->SetCheckMethod(CStaalBjelkeQvRec::methodElastic, FALSE);
        return run->RunCalculation(TRUE, FALSE, FALSE);
    }

    // Set in the constructor and public because the benchmark reads the spans' results through it.
    CStaalBjelkeQvRec* run = nullptr;

private:
    // Appends a combination to the run's list and returns it still without loads; the caller adds
    // the entries.
    CKombQvRec* AddCombination(int nType, const std::string& name)
    {
        CQvRecordList* pList = run->GetChildListById(QVL_COMBINATIONS);
        auto* pCombination = static_cast<CKombQvRec*>(pList->GetRecordAt(pList->AddTail()));
        pCombination->SetFieldInt(nType, CKombQvRec::fldType);
        pCombination->SetFieldString(name.c_str(), CKombQvRec::fldName);
        return pCombination;
    }
};

void BM_Calculation(benchmark::State& state)
{
    CBenchProfileTable table;
    // Table and beam are built before the timed loop, so only the calculation is measured. The
    // table is declared first and therefore outlives the beam, whose geometry took its profile
    // from it.
    CBenchBeam beam(static_cast<CProLibProfil*>(table.table->GetAt(kIpe300)));
    // The benchmark's argument chooses the variant: 1 runs the checks, 0 leaves them out.
    const BOOL bChecks = state.range(0) != 0;
    for (auto _ : state) {
        if (beam.Calculate(bChecks) != 1) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the calculation failed");
            break;
        }
    }
    state.SetLabel(bChecks ? "checks on" : "checks off");
    // The largest utilisation of a span's stresses over the ultimate
    // combinations: the checks ran.
    double largest = 0;
    // Read after the loop, so the results are those of the last calculation and the walk costs no
    // measured time. The maximum starts at 0 and stays there if the spans have no results.
    for (CQvRecord* pSpan : RecordsOf(beam.run->GetChildListById(QVL_MEMBERS)))
        for (CQvRecord* pResult : RecordsOf(pSpan->GetChildListById(CStalStavQvElem::kResultListId)))
            largest = std::max(largest, double(pResult->GetFieldFloat(CStalKapStavResult::fldUtnS)));
    state.counters["largest utilisation"] = largest;
}
// Registers the run with checks first and the one without second; the difference between their
// times is the cost of the checks.
BENCHMARK(BM_Calculation)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
