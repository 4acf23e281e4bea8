// The owned lists of a statics record: each list's id, also once an undo
// has put another list into its slot.
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/QvOwnedLists.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(QvOwnedListsTest, EachListAnswersItsIdAndASlotItsListOfTheMoment)
{
    CQvRecord owner;
    CQvOwnedLists lists;
    // Ids out of order, the lists made one after the other.
    std::vector<std::pair<int, CQvRecordList*>> added;
    for (const int nId : {782, 135, 1314, 7, 146})
        added.emplace_back(nId, lists.Add(&owner, nId, new CQvRecordList));
    for (const auto& [nId, pList] : added)
        EXPECT_EQ(lists.IdOf(pList), nId) << "list " << nId;
    CQvRecordList stranger;
    EXPECT_EQ(lists.IdOf(&stranger), 0) << "a list of no slot";
    EXPECT_EQ(lists.IdOf(nullptr), 0);

    // An undo puts another list into the slot of 782: that list has the
    // id now, the one it replaced none; then the first one comes back.
    CQvRecordList* pReplaced = added.front().second;
    CQvRecordList** ppSlot = lists.Slot(782);
    ASSERT_NE(ppSlot, nullptr);
    *ppSlot = &stranger;
    EXPECT_EQ(lists.IdOf(&stranger), 782);
    EXPECT_EQ(lists.IdOf(pReplaced), 0);
    *ppSlot = pReplaced;
    EXPECT_EQ(lists.IdOf(pReplaced), 782);
    EXPECT_EQ(lists.IdOf(&stranger), 0);
}
