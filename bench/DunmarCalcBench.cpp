// The whole design cycle of the steel beam program (program type 11) on
// its largest beam: 24 spans of 6 m with a cantilever of 1.5 m at each
// end, 21 cross-section points a member, 50 ultimate combinations of a
// permanent load case (1.2 and 1.0) and a live load taken span by span
// ("Variabel feltvis", 1.5 and 0). Every member starts on its own geometry
// of the smallest I profile of the table (80 mm, the IPE proportions) and
// takes a larger profile where it fails ("Øke tverrsnitt ved behov").
//
// Prints the figures of the cycle (DesignCycleBench.h): per pass its time,
// the statics alone and the checks, and their ratio; the whole cycle and
// its time per alternative; the peak resident memory. Run it on one core
// (taskset -c N) from a Release build.
#include "bench/BenchBeamRecords.h"
#include "bench/DesignCycleBench.h"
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

int main()
{
    CDunmarIdentity program;
    const CQvAppInfoScope identity(program);
    const CResourceModuleScope staticsStrings(QvStaticsResources());
    const CResourceModuleScope strings(QvKelvraModelResources());
    CBenchProfileTable table;
    CDesignCycleBench<CDunmarDesignBeam> bench(table.table,
                                               [&] { return std::make_unique<CDunmarDesignBeam>(table.table); });
    // The live load taken span by span: the planar run solves the
    // combinations.
    const SDesignCycle cycle = bench.Run(CDunmarDesignBeam::kCombinations, "combination");
    if (!cycle.bDesigned) {
        std::printf("the design cycle failed\n");
        return 1;
    }
    std::printf("profiles (index in the table, 0 = 80 mm):");
    for (const int nIndex : cycle.final)
        std::printf(" %d", nIndex);
    std::printf("\n");
    cycle.Print("24 spans and two cantilevers");
    return 0;
}
