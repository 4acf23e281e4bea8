// The sets of section forces as a list: the input check's message, the
// copy with the moment factors, a paste that replaces every set and its
// capacity record in one undo action, and the printed table.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"
#include "tests/drawing/ReportReplay.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/settings/CountrySettingsScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/pelsto/model/StalAnalKapSnittRec.h"
#include "programs/pelsto/model/TKapStalAnalSnittList.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalKapStavRec.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using S = CStaalKapSnittRec;
using K = CStaalKapStavRec;

} // namespace

// The fixture reaches the run's force sets as the list class under test and flattens a document's
// sets into plain numbers, so that one comparison covers the sets and the capacity records tied to
// them. The paste test opens a second document as its target; the other tests stay on the
// fixture's own.
class TKapStalAnalSnittListTest : public PelstoModelTest {
protected:
    CTKapStalAnalSnittList* Sets(CQvStalanaDoc& rDocument)
    {
        // The cast gives null for a list of another class, which the first test asserts against.
        return dynamic_cast<CTKapStalAnalSnittList*>(rDocument.GetRun()->GetForceSets());
    }
    // N and BetaMy of every set, and the count of capacity records.
    static std::vector<float> Values(CQvStalanaDoc& rDocument)
    {
        std::vector<float> values;
        CQvRecordList* pSets = rDocument.GetRun()->GetForceSets();
        for (int i = 0; i < pSets->GetCount(); ++i) {
            auto* pSet = static_cast<CStalAnalKapSnittRec*>(pSets->GetAt(i));
            values.push_back(pSet->GetFieldFloat(S::fldN));
            values.push_back(pSet->GetMemberCapacity()->GetFieldFloat(K::fldBetaMy));
        }
        // The count goes last, so a record left over from a replaced set shows even when the
        // values match: two sets give five numbers, three give seven.
        values.push_back(float(rDocument.GetRun()->GetMemberCapacities()->GetCount()));
        return values;
    }
};

TEST_F(TKapStalAnalSnittListTest, TheListIsOfItsClassAndTellsWhatIsMissing)
{
    CTKapStalAnalSnittList* pSets = Sets(*doc);
    ASSERT_TRUE(pSets);
    // An empty list answers with a message id; 0 means that the input passes.
    EXPECT_EQ(pSets->CheckOwnInput(), UINT(IDS_STANAL_NO_FORCES));
    EXPECT_FALSE(pSets->HasViewData());
    EXPECT_TRUE(pSets->IsCopyable());
    AddSet({10});
    EXPECT_EQ(pSets->CheckOwnInput(), 0u);
    EXPECT_TRUE(pSets->HasViewData());
    EXPECT_FALSE(pSets->UsesPrincipalAxes());
}

TEST_F(TKapStalAnalSnittListTest, APasteReplacesEverySetWithItsMomentFactors)
{
    for (const float n : {-100.0f, 50.0f}) {
        CStalAnalKapSnittRec* pSet = AddSet({n, 1, 2, 3, 4});
        // Both factors differ from each other and from the 1.1 of a newly added set, so a lost or
        // swapped factor shows after the paste.
        pSet->GetMemberCapacity()->SetFieldFloat(n < 0 ? 1.8f : 2.2f, K::fldBetaMy);
    }
    std::unique_ptr<COleDataSource> pData(Sets(*doc)->CopyToClipboard());
    ASSERT_TRUE(pData);

    DocumentPtr<CQvStalanaDoc> pOther = Open(nullptr);
    CQvRecordList* pOtherSets = pOther->GetRun()->GetForceSets();
    // Three sets against two pasted: appending would give five, and overwriting in place would
    // leave the third.
    for (int i = 0; i < 3; ++i)
        pOtherSets->AddTail();
    // Drops the steps recorded so far, so that the count and the undo below concern the paste
    // alone.
    pOther->GetUndoList()->Clear();
    COleDataObject object;
    object.AttachSource(*pData);
    Sets(*pOther)->PasteFromClipboard(&object);
    EXPECT_EQ(Values(*pOther), (std::vector<float>{-100, 1.8f, 50, 2.2f, 2}));
    auto* pSecond = static_cast<CStalAnalKapSnittRec*>(pOtherSets->GetAt(1));
    // Vy is the fifth value given to AddSet, so the paste carries more than N.
    EXPECT_FLOAT_EQ(pSecond->GetFieldFloat(S::fldVy), 4.0f);
    // One undo brings back the three sets and their capacity records.
    EXPECT_EQ(pOther->GetUndoList()->GetUndoCount(), 1);
    pOther->GetUndoList()->Undo();
    EXPECT_EQ(Values(*pOther), (std::vector<float>{0, 1.1f, 0, 1.1f, 0, 1.1f, 3}));
}

TEST_F(TKapStalAnalSnittListTest, ThePrintoutListsTheSetsUnderLastvirkninger)
{
    // Fixes the decimal comma that the expected pieces rely on: -120.5 prints as "-120" and ",5".
    const CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
    AddSet({-120.5f});
    CQmtPrintFile file;
    file.SetRunRecord(Run());
    ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
    Sets(*doc)->PrintForceSets(file);
    const std::vector<std::string> texts = CReportReplay(file).Texts();
    // Numbers stand aligned on their decimal sign, in two pieces.
    for (const char* pszText : {"1.  Lastvirkninger", "Tilf.", "N (kN)", "My (kNm)", "BetaMz", "zg (mm)", "-120", ",5", ",10"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), pszText), texts.end()) << pszText;
}
