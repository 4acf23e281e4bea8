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
#include "bench/BenchDesignCycle.h"
#include "bench/BenchProfileTable.h"
#include "bench/BenchSteelBeam.h"
#include "platform/core/StringTable.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "programs/steelgeom/StalGeomKBInfo.h"
#include "programs/steelgeom/StalGeomKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>

const CResourceModule& QvKelvraModelResources();
const CResourceModule& QvStaticsResources();

namespace {

using R = CStalKapStavResult;

constexpr int kSpans = 24, kCut = 19, kCombinations = 50;
constexpr float kSpan = 6000.0f;

class CDesignBeam : public CBenchSteelBeam {
public:
    explicit CDesignBeam(CProLibProfilTabell* pTable)
    {
        for (int i = 0; i < kSpans; ++i)
            AddMember(kSpan, NewGeometry(static_cast<CProLibProfil*>(pTable->GetAt(0))));
        CLastKBRec* pPermanent = AddLoadCase("G", 6.0f, -20.0f, kCut);
        CLastKBRec* pLive = AddLoadCase("Q", 5.0f);
        for (int c = 0; c < kCombinations; ++c) {
            CKombQvRec* pCombination = AddCombination(QV_COMB_ULTIMATE, "K" + std::to_string(c + 1));
            AddEntry(pCombination, pPermanent, 0, 1.2f, 1.0f);
            AddEntry(pCombination, pLive, 0, 1.5f, 0.0f);
        }
        Options()->SetDisplacements(FALSE);
        Options()->SetSteelCheck(TRUE, TRUE);
    }

    // Whether every check of the span holds over the combinations.
    bool Holds(int nSpan)
    {
        auto* pSpan = static_cast<CStalStavQvElem*>(run->GetChildListById(QVL_MEMBERS)->GetAt(nSpan));
        for (CQvRecord* pResult : RecordsOf(pSpan->GetChildListById(CStalStavQvElem::kResultListId)))
            for (const int nFieldId : {R::fldUtnS, R::fldUtnY, R::fldUtnZ, R::fldUtnLT}) {
                const float value = pResult->GetFieldFloat(nFieldId);
                if (value < FLT_MAX && value > 1.0f)
                    return false;
            }
        return true;
    }
};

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
    beam.Options()->SetSteelCheck(TRUE, FALSE);
    for (int s = 0; s < kSpans && bOk; ++s) {
        CStalGeomKBRec* pGeometry = beam.Geometry(s);
        CProLibProfil* pProfil = BenchProfilOf(pGeometry);
        const int nIndex = pTable->IndexOf(pProfil);
        if (nIndex <= 0)
            continue; // the smallest: nothing below it
        CStalGeomKBInfo info;
        info.SetRecord(pGeometry);
        info.ApplyProfil(static_cast<CProLibProfil*>(pTable->GetAt(nIndex - 1)));
        beam.Options()->GetRunFlags(0);
        if (beam.Holds(s)) {
            std::printf("span %d: the profile below holds\n", s + 1);
            bOk = false;
        }
        info.ApplyProfil(pProfil);
    }
    beam.Options()->SetSteelCheck(TRUE, TRUE);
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
    CBenchDesignCycle cycle(table.table, [&table] { return std::make_unique<CDesignBeam>(table.table); });
    const bool bOk = cycle.Run([&table](CBenchSteelBeam& beam) {
        return CheckTheResult(static_cast<CDesignBeam&>(beam), table.table);
    });
    if (!bOk)
        return 1;
    cycle.PrintProfiles();
    std::printf("\npasses: %zu, alternatives: %d a pass, %zu in all\n", cycle.passes.size(), kCombinations * 4,
                std::size_t(kCombinations * 4) * cycle.passes.size());
    for (std::size_t p = 0; p < cycle.passes.size(); ++p)
        std::printf("pass %zu: %.3f s (statics %.3f s, checks %.3f s)\n", p + 1, cycle.passes[p], cycle.statics,
                    std::max(0.0, cycle.passes[p] - cycle.statics));
    std::printf("whole cycle: %.3f s\n", cycle.best);
    return 0;
}
