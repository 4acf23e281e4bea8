// The whole design cycle of the largest beam the steel program allows: the
// beam of the engine benchmark (24 spans of 6 m, a normal force on 19 of
// them) as a steel run in S355, first order, 50 ultimate combinations of a
// permanent load case (its uniform load and normal force, factors 1.2 and
// 1.0) and a live load on every span (1.5 and 0): four load-factor
// alternatives each, 200 a pass. Every span starts on its own geometry of
// the smallest I profile of the table (80 mm, the IPE proportions) and may
// take a larger profile where it fails.
//
// First the result is checked: every span ends on a profile that holds
// while the one below it fails (exit code 1 when not). Then the figures:
// the passes, the alternatives, the time of each pass (from the progress
// texts), the statics of a pass alone (the same calculation with the
// checks off) and the whole cycle. Run it on one core (taskset -c N).
#include "bench/BenchBeamRecords.h"
#include "bench/BenchPassClock.h"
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

using Clock = std::chrono::steady_clock;

using CDesignBeam = CKelvraDesignBeam;
constexpr int kSpans = CDesignBeam::kSpans, kCombinations = CDesignBeam::kCombinations;

double Seconds(Clock::duration d)
{
    return CPassClock::Seconds(d);
}

// Every span on a profile that holds, the one below it failing with the
// other spans as they are.
bool CheckTheResult(CDesignBeam& beam, CProLibProfilTabell* pTable)
{
    bool bOk = true;
    for (int s = 0; s < kSpans; ++s)
        if (!beam.Holds(s)) {
            std::printf("span %d: its profile fails\n", s + 1);
            bOk = false;
        }
    beam.options->SetFieldInt(FALSE, CVuraDeeBerRec::fldIncrease);
    for (int s = 0; s < kSpans && bOk; ++s) {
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

} // namespace

int main()
{
    // The program's strings with the beam's and the statics' it imports:
    // the progress texts that mark the passes.
    const CResourceModuleScope staticsStrings(QvStaticsResources());
    const CResourceModuleScope strings(QvKelvraModelResources());
    CBenchProfileTable table;
    const char* pszStart = "Forbereder";
    double best = 1e9;
    std::vector<double> passes;
    std::vector<int> profiles;
    for (int nRound = 0; nRound < 3; ++nRound) {
        CDesignBeam beam(table.table);
        CPassClock clock(pszStart);
        const Clock::time_point start = Clock::now();
        const DWORD dwFlags = beam.options->GetRunFlags(0);
        const Clock::time_point end = Clock::now();
        if (!(dwFlags & CQmtDocument::kDesignResults)) {
            std::printf("the design cycle failed\n");
            return 1;
        }
        if (Seconds(end - start) < best) {
            best = Seconds(end - start);
            passes = clock.PassSeconds(end);
            profiles.clear();
            for (int s = 0; s < kSpans; ++s)
                profiles.push_back(table.table->IndexOf(ProfilOf(beam.Geometry(s))));
        }
        if (nRound == 0 && !CheckTheResult(beam, table.table))
            return 1;
    }
    // The statics alone on the final profiles, as a pass without checks.
    double statics = 1e9;
    {
        CDesignBeam beam(table.table);
        for (int s = 0; s < kSpans; ++s) {
            CStalGeomKBInfo info;
            info.SetRecord(beam.Geometry(s));
            info.ApplyProfil(static_cast<CProLibProfil*>(table.table->GetAt(profiles[std::size_t(s)])));
        }
        beam.options->SetFieldInt(FALSE, CVuraDeeBerRec::fldSteel);
        for (int nRound = 0; nRound < 3; ++nRound) {
            const Clock::time_point start = Clock::now();
            beam.options->GetRunFlags(0);
            statics = std::min(statics, Seconds(Clock::now() - start));
        }
    }
    std::printf("profiles (index in the table, 0 = 80 mm):");
    for (const int nIndex : profiles)
        std::printf(" %d", nIndex);
    std::printf("\npasses: %zu, alternatives: %d a pass, %zu in all\n", passes.size(), kCombinations * 4,
                std::size_t(kCombinations * 4) * passes.size());
    for (std::size_t p = 0; p < passes.size(); ++p)
        std::printf("pass %zu: %.3f s (statics %.3f s, checks %.3f s)\n", p + 1, passes[p], statics,
                    std::max(0.0, passes[p] - statics));
    std::printf("whole cycle: %.3f s\n", best);
    return 0;
}
