// The whole design cycle of the steel beam program (program type 11) on
// its largest beam: 24 spans of 6 m with a cantilever of 1.5 m at each
// end, 21 cross-section points a member, 50 ultimate combinations of a
// permanent load case (1.2 and 1.0) and a live load taken span by span
// ("Variabel feltvis", 1.5 and 0). Every member starts on its own geometry
// of the smallest I profile of the table (80 mm, the IPE proportions) and
// takes a larger profile where it fails ("Øke tverrsnitt ved behov").
//
// Prints the passes, the time of each pass (from the progress texts), the
// statics alone on the final profiles and the whole cycle, the best of
// three rounds. Run it on one core (taskset -c N) from a Release build.
#include "bench/BenchBeamRecords.h"
#include "bench/BenchPassClock.h"
#include "bench/BenchProfileTable.h"
#include "bench/DunmarDesignBeam.h"
#include "framework/app/QvAppInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

const CResourceModule& QvKelvraModelResources();
const CResourceModule& QvStaticsResources();

namespace {

using Clock = std::chrono::steady_clock;

using CDesignBeam = CDunmarDesignBeam;
constexpr int kSpans = CDesignBeam::kSpans;

double Seconds(Clock::duration d)
{
    return CPassClock::Seconds(d);
}

} // namespace

int main()
{
    CDunmarIdentity program;
    const CQvAppInfoScope identity(program);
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
            for (int s = 0; s < kSpans + 2; ++s)
                profiles.push_back(table.table->IndexOf(ProfilOf(beam.Geometry(s))));
        }
    }
    // The statics alone on the final profiles.
    double statics = 1e9;
    {
        CDesignBeam beam(table.table);
        for (int s = 0; s < kSpans + 2; ++s) {
            CStalGeomKBInfo info;
            info.SetRecord(beam.Geometry(s));
            info.ApplyProfil(static_cast<CProLibProfil*>(table.table->GetAt(profiles[std::size_t(s)])));
        }
        beam.options->SetSteelCheck(FALSE, FALSE);
        for (int nRound = 0; nRound < 3; ++nRound) {
            const Clock::time_point start = Clock::now();
            beam.options->GetRunFlags(0);
            statics = std::min(statics, Seconds(Clock::now() - start));
        }
    }
    std::printf("profiles (index in the table, 0 = 80 mm):");
    for (const int nIndex : profiles)
        std::printf(" %d", nIndex);
    std::printf("\npasses: %zu\n", passes.size());
    for (std::size_t p = 0; p < passes.size(); ++p)
        std::printf("pass %zu: %.3f s (statics %.3f s)\n", p + 1, passes[p], statics);
    std::printf("whole cycle: %.3f s\n", best);
    return 0;
}
