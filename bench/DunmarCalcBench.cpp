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
#include "bench/BenchDesignCycle.h"
#include "bench/BenchProfileTable.h"
#include "bench/BenchSteelBeam.h"
#include "framework/app/QvAppInfo.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/ResultLists.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <cstdio>
#include <memory>
#include <string>

const CResourceModule& QvKelvraModelResources();
const CResourceModule& QvStaticsResources();

namespace {

constexpr int kSpans = 24, kCombinations = 50;
constexpr float kSpan = 6000.0f, kCantilever = 1500.0f;

// The steel beam program's identity: its records take their layouts.
class CBeamProgram : public CQvAppInfo {
public:
    int GetProgramType() const override { return 11; }
};

class CDesignBeam : public CBenchSteelBeam {
public:
    explicit CDesignBeam(CProLibProfilTabell* pTable)
    {
        for (int i = 0; i < kSpans + 2; ++i) {
            const bool bCantilever = i == 0 || i == kSpans + 1;
            AddMember(bCantilever ? kCantilever : kSpan, NewGeometry(static_cast<CProLibProfil*>(pTable->GetAt(0))));
        }
        const auto nodes = RecordsOfClass<CKnuteOpplKBElem>(run->GetChildListById(QVL_NODES));
        nodes.front()->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
        nodes.back()->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
        CLastKBRec* pPermanent = AddLoadCase("G", 6.0f);
        CLastKBRec* pLive = AddLoadCase("Q", 5.0f);
        for (int c = 0; c < kCombinations; ++c) {
            CKombQvRec* pCombination = AddCombination(QV_COMB_ULTIMATE, "K" + std::to_string(c + 1));
            AddEntry(pCombination, pPermanent, CEnkKombQvRec::kindPermanent, 1.2f, 1.0f);
            AddEntry(pCombination, pLive, CEnkKombQvRec::kindVariableSpanwise, 1.5f, 0.0f);
        }
        Options()->SetDisplacements(FALSE);
        Options()->SetSteelCheck(TRUE, TRUE);
    }
};

} // namespace

int main()
{
    CBeamProgram program;
    const CQvAppInfoScope identity(program);
    const CResourceModuleScope staticsStrings(QvStaticsResources());
    const CResourceModuleScope strings(QvKelvraModelResources());
    CBenchProfileTable table;
    CBenchDesignCycle cycle(table.table, [&table] { return std::make_unique<CDesignBeam>(table.table); });
    if (!cycle.Run())
        return 1;
    cycle.PrintProfiles();
    std::printf("\npasses: %zu\n", cycle.passes.size());
    for (std::size_t p = 0; p < cycle.passes.size(); ++p)
        std::printf("pass %zu: %.3f s (statics %.3f s)\n", p + 1, cycle.passes[p], cycle.statics);
    std::printf("whole cycle: %.3f s\n", cycle.best);
    return 0;
}
