// The member's summary over the combinations keeps the lowest critical
// temperature of its fire combinations, and the summary of a combination
// the lowest of its load alternatives, as long as each of them has one:
// one that has none ("not computed") leaves the summary none.
// Ultimate combinations do not count.
#include "tests/programs/kelvra/model/KelvraRecordsTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/model/StatikkStalStavKB.h"
#include "statics/model/StatikkIds.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"

#include <cfloat>
#include <utility>
#include <vector>

namespace {

using R = CStalKapStavResult;

} // namespace

class CriticalTemperatureTest : public KelvraRecordsTest {
protected:
    // The first span's statics object.
    static CStatikkStalStavKB* StaticsOf(CStalStavQvElem* pSpan)
    {
        CQvRecordList* pStaticsList = pSpan->GetChildListById(QVL_STATICS);
        return pStaticsList ? dynamic_cast<CStatikkStalStavKB*>(pStaticsList->GetAt(0)) : nullptr;
    }
    // The span's result of the combination, linked to its capacity record,
    // as the check leaves it.
    static CQvRecord* ResultOf(CKelvraRecordsDocument& rDoc, CStalStavQvElem* pSpan, CKombQvRec* pCombination)
    {
        if (CQvRecord* pResult = pSpan->ResultRecordOf(pCombination))
            return pResult;
        CQvRecordList* pResults = pSpan->GetChildListById(R::kRecordType);
        CQvRecord* pResult = pResults ? pResults->GetRecordAt(pResults->AddTail()) : nullptr;
        if (pResult)
            pResult->SetFieldRecord(rDoc.Capacity(0, pCombination), R::fldCapacity);
        return pResult;
    }
};

TEST_F(CriticalTemperatureTest, TheSummaryKeepsTheLowestOfTheFireCombinations)
{
    // Each case: the combinations (type, critical temperature of the
    // member's result), and the summary's temperature.
    const struct {
        const char* pszWhat;
        std::vector<std::pair<int, float>> results;
        float lowest;
    } cases[] = {
        {"two fires and an ultimate", {{QV_COMB_FIRE, 540.0f}, {QV_COMB_ULTIMATE, 400.0f}, {QV_COMB_FIRE, 510.0f}}, 510.0f},
        {"the lowest first", {{QV_COMB_FIRE, 480.0f}, {QV_COMB_FIRE, 620.0f}}, 480.0f},
        {"one not computed", {{QV_COMB_FIRE, FLT_MAX}, {QV_COMB_FIRE, 600.0f}}, FLT_MAX},
        {"the last not computed", {{QV_COMB_FIRE, 600.0f}, {QV_COMB_FIRE, FLT_MAX}}, FLT_MAX},
        {"not computed between", {{QV_COMB_FIRE, 500.0f}, {QV_COMB_FIRE, FLT_MAX}, {QV_COMB_FIRE, 450.0f}}, FLT_MAX},
        {"an ultimate not computed", {{QV_COMB_FIRE, 550.0f}, {QV_COMB_ULTIMATE, FLT_MAX}}, 550.0f},
        {"no fire", {{QV_COMB_ULTIMATE, 300.0f}}, FLT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        auto doc = NewRun();
        CStalStavQvElem* pSpan = dynamic_cast<CStalStavQvElem*>(doc->List(QVL_MEMBERS)->GetAt(0));
        ASSERT_TRUE(pSpan);
        for (const auto& [nType, temperature] : c.results) {
            CQvRecord* pResult = ResultOf(*doc, pSpan, doc->AddCombination("K", nType));
            ASSERT_TRUE(pResult);
            pResult->SetFieldFloat(temperature, R::fldThetaCr);
        }
        CStatikkStalStavKB* pStatics = StaticsOf(pSpan);
        ASSERT_TRUE(pStatics);
        ASSERT_TRUE(pStatics->CollectResults());
        ASSERT_TRUE(pStatics->GetSummary());
        EXPECT_EQ(pStatics->GetSummary()->GetFieldFloat(R::fldThetaCr), c.lowest);
    }
}

// A fire combination's load alternatives, each checked into the span's
// result of the combination and folded into the summary after its check.
TEST_F(CriticalTemperatureTest, TheLoadAlternativesKeepTheLowestUnlessOneIsNotComputed)
{
    const struct {
        const char* pszWhat;
        std::vector<float> alternatives;
        float folded;
    } cases[] = {
        {"all computed", {1200.0f, 560.0f, 610.0f}, 560.0f},
        {"the loaded one not computed", {1200.0f, FLT_MAX}, FLT_MAX},
        {"the first not computed", {FLT_MAX, 1200.0f, 500.0f}, FLT_MAX},
        {"one alternative", {700.0f}, 700.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        auto doc = NewRun();
        CStalStavQvElem* pSpan = dynamic_cast<CStalStavQvElem*>(doc->List(QVL_MEMBERS)->GetAt(0));
        ASSERT_TRUE(pSpan);
        CKombStlBjRec* pFire = doc->AddCombination("Brann", QV_COMB_FIRE);
        CQvRecord* pResult = ResultOf(*doc, pSpan, pFire);
        ASSERT_TRUE(pResult);
        CStatikkStalStavKB* pStatics = StaticsOf(pSpan);
        ASSERT_TRUE(pStatics);
        ASSERT_TRUE(pStatics->ResetSummary());
        const CStatikkStalStavKB::SPrepared* pPrepared = pStatics->PrepareCombination(pFire);
        ASSERT_TRUE(pPrepared);
        ASSERT_EQ(pPrepared->pRecords->pResult, pResult);
        for (const float temperature : c.alternatives) {
            pResult->SetFieldFloat(temperature, R::fldThetaCr);
            pStatics->FoldResults(*pPrepared);
        }
        pStatics->ForgetCombination();
        ASSERT_TRUE(pStatics->GetSummary());
        EXPECT_EQ(pStatics->GetSummary()->GetFieldFloat(R::fldThetaCr), c.folded);
    }
}
