// The member's summary over the combinations keeps the lowest critical
// temperature of its fire combinations; ultimate combinations and those
// without a computed temperature do not lower it.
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

using CriticalTemperatureTest = KelvraRecordsTest;
using R = CStalKapStavResult;

} // namespace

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
        {"one not computed", {{QV_COMB_FIRE, FLT_MAX}, {QV_COMB_FIRE, 600.0f}}, 600.0f},
        {"no fire", {{QV_COMB_ULTIMATE, 300.0f}}, FLT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        auto doc = NewRun();
        CStalStavQvElem* pSpan = dynamic_cast<CStalStavQvElem*>(doc->List(QVL_MEMBERS)->GetAt(0));
        ASSERT_TRUE(pSpan);
        CQvRecordList* pResults = pSpan->GetChildListById(R::kRecordType);
        ASSERT_TRUE(pResults);
        for (const auto& [nType, temperature] : c.results) {
            // The member's result of the combination, linked to its
            // capacity record, as the check leaves it.
            CKombStlBjRec* pCombination = doc->AddCombination("K", nType);
            CQvRecord* pResult = pSpan->ResultRecordOf(pCombination);
            if (!pResult) {
                pResult = pResults->GetRecordAt(pResults->AddTail());
                ASSERT_TRUE(pResult);
                pResult->SetFieldRecord(doc->Capacity(0, pCombination), R::fldCapacity);
            }
            pResult->SetFieldFloat(temperature, R::fldThetaCr);
        }
        CQvRecordList* pStaticsList = pSpan->GetChildListById(QVL_STATICS);
        auto* pStatics = pStaticsList ? dynamic_cast<CStatikkStalStavKB*>(pStaticsList->GetAt(0)) : nullptr;
        ASSERT_TRUE(pStatics);
        ASSERT_TRUE(pStatics->CollectResults());
        ASSERT_TRUE(pStatics->GetSummary());
        EXPECT_EQ(pStatics->GetSummary()->GetFieldFloat(R::fldThetaCr), c.lowest);
    }
}
