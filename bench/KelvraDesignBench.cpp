// The whole design cycle of the steel program's benchmark beam: 24 spans
// of 6 m, a normal force on 19 of them, as a steel run in S355, first
// order, 50 ultimate combinations of a permanent load case (its uniform
// load and normal force, factors 1.2 and 1.0) and a live load on every
// span (1.5 and 0): four load-factor alternatives each, 200 a pass. Every
// span starts on its own geometry of the smallest I profile of the table
// (80 mm, the IPE proportions) and may take a larger profile where it
// fails. Then the same beam of 100 spans (the programs' largest), a
// normal force on all but the last five, to show how the cycle grows.
//
// First the result is checked: every span ends on a profile that holds
// while the one below it fails (exit code 1 when not). Then the figures of
// each model (DesignCycleBench.h): per pass its time, the statics alone
// and the checks, and their ratio; the whole cycle and its time per
// alternative; the peak resident memory. Run it on one core (taskset -c N).
#include "bench/BenchBeamRecords.h"
#include "bench/DesignCycleBench.h"
#include "bench/BenchProfileTable.h"
#include "bench/KelvraDesignBeam.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

const CResourceModule& QvKelvraModelResources();
const CResourceModule& QvStaticsResources();

namespace {

using CDesignBeam = CKelvraDesignBeam;
constexpr int kCombinations = CDesignBeam::kCombinations;

// Every span on a profile that holds, the one below it failing with the
// other spans as they are.
bool CheckTheResult(CDesignBeam& beam, CProLibProfilTabell* pTable)
{
    const int nSpans = beam.MemberCount();
    bool bOk = true;
    for (int s = 0; s < nSpans; ++s)
        if (!beam.Holds(s)) {
            std::printf("span %d: its profile fails\n", s + 1);
            bOk = false;
        }
    beam.options->SetFieldInt(FALSE, CVuraDeeBerRec::fldIncrease);
    for (int s = 0; s < nSpans && bOk; ++s) {
        CStalGeomKBRec* pGeometry = beam.Geometry(s);
        CProLibProfil* pProfil = ProfilOf(pGeometry);
        const int nIndex = pTable->IndexOf(pProfil);
        if (nIndex <= 0)
            continue; // the smallest: nothing below it
        CStalGeomKBInfo info;
        info.SetRecord(pGeometry);
        info.ApplyProfil(static_cast<CProLibProfil*>(pTable->GetAt(nIndex - 1)));
        beam.options->GetRunFlags(0);
        if (beam.Holds(s)) {
            std::printf("span %d: the profile below holds\n", s + 1);
            bOk = false;
        }
        info.ApplyProfil(pProfil);
    }
    beam.options->SetFieldInt(TRUE, CVuraDeeBerRec::fldIncrease);
    return bOk;
}

// The cycle of the beam of nSpans; false when it failed or, with bCheck,
// its result is wrong.
bool Measure(CBenchProfileTable& table, int nSpans, bool bCheck)
{
    CDesignCycleBench<CDesignBeam> bench(table.table, [&] { return std::make_unique<CDesignBeam>(table.table, nSpans); });
    const SDesignCycle cycle = bench.Run(kCombinations * 4, "alternative", [&](CDesignBeam& beam) {
        return !bCheck || CheckTheResult(beam, table.table);
    });
    if (!cycle.bDesigned) {
        std::printf("%d spans: the design cycle failed\n", nSpans);
        return false;
    }
    std::printf("%d spans, profiles (index in the table, 0 = 80 mm):", nSpans);
    for (const int nIndex : cycle.final)
        std::printf(" %d", nIndex);
    std::printf("\n");
    cycle.Print((std::to_string(nSpans) + " spans").c_str());
    return true;
}

} // namespace

int main()
{
    // The program's strings with the beam's and the statics' it imports:
    // the progress texts that mark the passes.
    const CResourceModuleScope staticsStrings(QvStaticsResources());
    const CResourceModuleScope strings(QvKelvraModelResources());
    CBenchProfileTable table;
    if (!Measure(table, CDesignBeam::kSpans, true))
        return 1;
    return Measure(table, 100, false) ? 0 : 1;
}
