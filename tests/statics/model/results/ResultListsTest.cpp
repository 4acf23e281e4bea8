// The search of a result list by the record its results refer to: whatever
// happens to the list between two searches, the first result of each
// combination is found as a walk of the list finds it.
#include "tests/statics/StaticsTestSupport.h"

#include "framework/undo/QvUndoList.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/results/ResultLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A member with one point per combination result list, and a dozen
// combinations: enough for the list to be searched through its index.
class ResultListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CKnuteQvElem* pA = doc.AddNode(0.0f);
        CKnuteQvElem* pB = doc.AddNode(4000.0f);
        doc.AddMember(pA, pB)->BuildSnitt(2000.0f);
        for (int i = 0; i < 12; ++i)
            Add(QV_COMB_ULTIMATE);
    }
    CKombQvRec* Add(int nType)
    {
        combinations.push_back(doc.AddCombination(nType, ("K" + std::to_string(combinations.size())).c_str()));
        return combinations.back();
    }
    CQvRecordList* Results()
    {
        CQvRecord* pMember = doc.List(QVL_MEMBERS)->GetAt(0);
        return pMember->GetChildListById(QVL_SECTIONS)->GetAt(1)->GetChildListById(QVL_SECTIONCOMBRESULTS);
    }
    // The first record whose field 0 holds pRef, by a plain walk.
    static CQvRecord* Walk(CQvRecordList* pList, const CQvRecord* pRef)
    {
        for (CQvRecord* pRecord : RecordsOf(pList))
            if (pRecord->GetFieldRecord(0) == pRef)
                return pRecord;
        return nullptr;
    }
    // Every combination and none, searched twice: the second search reads
    // an index built by the first. The first result of no combination too.
    void ExpectFoundAsWalked(const char* pszStep)
    {
        for (int nRound = 0; nRound < 2; ++nRound) {
            for (CKombQvRec* pCombination : combinations)
                EXPECT_EQ(FindResultFor(Results(), pCombination), Walk(Results(), pCombination))
                    << pszStep << ", " << pCombination->GetFieldString(CKombQvRec::fldName);
            EXPECT_EQ(Results()->FindFirstReferringToNone(), Walk(Results(), nullptr)) << pszStep;
        }
        EXPECT_EQ(FindResultFor(Results(), nullptr), nullptr);
    }
    CQvRecord* ResultAt(int nIndex) { return Results()->GetAt(nIndex); }

    CStaticsDocument doc;
    std::vector<CKombQvRec*> combinations;
};

TEST_F(ResultListsTest, EveryChangeOfTheListIsSeenByTheNextSearch)
{
    struct Step {
        const char* pszName;
        std::function<void()> change;
    };
    CQvRecordList* pCombinations = doc.List(QVL_COMBINATIONS);
    const Step steps[] = {
        {"appended", [&] { Add(QV_COMB_ULTIMATE); }},
        {"inserted before the others",
         [&] {
             auto* pFirst =
                 static_cast<CKombQvRec*>(pCombinations->GetRecordAt(pCombinations->InsertBeforeIndex(0)));
             combinations.push_back(pFirst);
         }},
        {"a result removed", [&] { pCombinations->RemoveAtIndex(3); }},
        {"a result taken out by a type change",
         [&] {
             combinations[5]->PutFieldInt(QV_COMB_SKIPPED, QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                                          CKombQvRec::fldType);
         }},
        {"the tail turned to an earlier combination",
         [&] { ResultAt(Results()->GetCount() - 1)->SetFieldRecord(combinations[7], 0); }},
        {"the tail, a second of its combination, removed", [&] { Results()->RemoveAtIndex(Results()->GetCount() - 1); }},
        {"the tail, the only one of its combination, removed",
         [&] { Results()->RemoveAtIndex(Results()->GetCount() - 1); }},
        {"an inner one turned to an earlier one's combination",
         [&] { ResultAt(6)->SetFieldRecord(ResultAt(2)->GetFieldRecord(0), 0); }},
        {"the first of a combination with a second removed", [&] { Results()->RemoveAtIndex(2); }},
        {"an inner one turned to a later combination", [&] { ResultAt(2)->SetFieldRecord(combinations[9], 0); }},
        {"the first of a combination turned to none", [&] { ResultAt(4)->SetFieldRecord(nullptr, 0); }},
        {"a later one turned to none", [&] { ResultAt(8)->SetFieldRecord(nullptr, 0); }},
        {"the tail turned to none", [&] { ResultAt(Results()->GetCount() - 1)->SetFieldRecord(nullptr, 0); }},
        {"the tail, the last of none, removed", [&] { Results()->RemoveAtIndex(Results()->GetCount() - 1); }},
        {"one of none turned to a combination without a result",
         [&] { ResultAt(4)->SetFieldRecord(combinations[5], 0); }},
        {"the list sorted by the combinations", [&] { Results()->Sort(0); }},
        {"the head removed", [&] { Results()->RemoveAtIndex(0); }},
    };
    ExpectFoundAsWalked("the start");
    for (const Step& step : steps) {
        step.change();
        ExpectFoundAsWalked(step.pszName);
    }
}

TEST_F(ResultListsTest, UndoAndRedoPutTheResultsBackWhereTheSearchFindsThem)
{
    ExpectFoundAsWalked("the start");
    CQvUndoList* pUndo = doc.GetUndoList();
    ASSERT_TRUE(pUndo->BeginAction(IDS_ACTION_DELETE));
    doc.List(QVL_COMBINATIONS)->RemoveAtIndex(4);
    pUndo->EndAction();
    ExpectFoundAsWalked("removed");
    pUndo->Undo();
    ExpectFoundAsWalked("undone");
    pUndo->Redo();
    ExpectFoundAsWalked("redone");
}

// A new result goes to the tail when its combination is the last or the
// last result's combination is an earlier one, else before the first
// result of a later combination: for every pair of the combination of the
// last result and the new one (before, after, the same, neighbours or far
// apart, near either end of the combination list, of an even and an odd
// count), with one result in the list and after every other.
TEST_F(ResultListsTest, ANewResultGoesToTheTailOrBeforeTheFirstOfALaterCombination)
{
    const auto index = [this](CQvRecord* pResult) {
        const CQvRecord* pRef = pResult->GetFieldRecord(0);
        for (std::size_t i = 0; i < combinations.size(); ++i)
            if (combinations[i] == pRef)
                return int(i);
        return -1;
    };
    for (const int nCount : {12, 13}) {
        while (int(combinations.size()) < nCount)
            Add(QV_COMB_ULTIMATE);
        const int n = nCount;
        for (int nFirst = -1; nFirst < n; ++nFirst)
            for (int nLast = 0; nLast < n; ++nLast)
                for (int nNew = 0; nNew < n; ++nNew) {
                    CQvRecordList* pResults = Results();
                    pResults->RemoveAll();
                    if (nFirst >= 0)
                        AddResultFor(pResults, combinations[nFirst]);
                    AddResultFor(pResults, combinations[nLast]);
                    std::vector<int> before;
                    for (CQvRecord* pResult : RecordsOf(pResults))
                        before.push_back(index(pResult));
                    CQvRecord* pNew = AddResultFor(pResults, combinations[nNew]);
                    ASSERT_NE(pNew, nullptr);
                    std::size_t nAt = 0;
                    if (nNew == n - 1 || before.back() < nNew)
                        nAt = before.size();
                    while (nAt < before.size() && before[nAt] <= nNew)
                        ++nAt;
                    before.insert(before.begin() + std::ptrdiff_t(nAt), nNew);
                    std::vector<int> after;
                    for (CQvRecord* pResult : RecordsOf(pResults))
                        after.push_back(index(pResult));
                    EXPECT_EQ(after, before) << n << " combinations, results of " << nFirst << " and " << nLast
                                             << ", new " << nNew;
                    EXPECT_EQ(pResults->GetAt(int(nAt)), pNew);
                }
    }
    ExpectFoundAsWalked("the last placing");
}

} // namespace
