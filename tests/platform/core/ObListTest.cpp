// CObList: order, both walks, stable positions and no ownership.
#include "platform/core/ObList.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Carries no data, because the tests tell elements apart by address alone.
class CObListTestItem : public CObject {
};

using Items = std::vector<const CObject*>;

// GetNext returns the element at pos and moves pos on. The loop ends on a null position, not a
// null element, so stored nulls are collected too.
Items Forward(const CObList& list)
{
    Items items;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        items.push_back(list.GetNext(pos));
    return items;
}

Items Backward(const CObList& list)
{
    Items items;
    for (POSITION pos = list.GetTailPosition(); pos;)
        items.push_back(list.GetPrev(pos));
    return items;
}

// Checks both walks and the count against the expected order.
void ExpectOrder(const CObList& list, const Items& expected)
{
    EXPECT_EQ(Forward(list), expected);
    // The backward walk is compared with the reversed expectation, so a link broken in one
    // direction only is still found.
    EXPECT_EQ(Backward(list), Items(expected.rbegin(), expected.rend()));
    EXPECT_EQ(list.GetCount(), int(expected.size()));
    EXPECT_EQ(list.IsEmpty(), expected.empty());
}

class ObListTest : public testing::Test {
protected:
    // Declared before the list, so the elements are destroyed after it.
    std::array<CObListTestItem, 6> o;
    CObList list;
};

TEST_F(ObListTest, EmptyListHasNoPositions)
{
    ExpectOrder(list, {});
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    EXPECT_EQ(list.FindIndex(0), nullptr);
    EXPECT_EQ(list.Find(nullptr), nullptr);
}

TEST_F(ObListTest, AddsAndInsertsKeepOrder)
{
    const POSITION p1 = list.AddTail(&o[1]);
    list.AddHead(&o[0]);
    const POSITION p3 = list.AddTail(&o[3]);
    // From 0 1 3 this gives 0 1 2 3, and the insert before p3 then gives 0 1 2 5 3.
    list.InsertAfter(p1, &o[2]);
    list.InsertBefore(p3, &o[5]);
    list.InsertBefore(nullptr, &o[4]); // null: at the head
    list.InsertAfter(nullptr, nullptr); // null: at the tail; null elements are kept
    ExpectOrder(list, {&o[4], &o[0], &o[1], &o[2], &o[5], &o[3], nullptr});
    EXPECT_EQ(list.GetHead(), &o[4]);
    // Here null is the stored last element, not a sign of an empty list.
    EXPECT_EQ(list.GetTail(), nullptr);
}

TEST_F(ObListTest, PositionsSurviveOtherChanges)
{
    const POSITION p0 = list.AddTail(&o[0]);
    const POSITION p1 = list.AddTail(&o[1]);
    const POSITION p2 = list.AddTail(&o[2]);
    list.AddHead(&o[3]);
    list.InsertAfter(p1, &o[4]);
    // The order is 3 0 1 4 2 at this point. Removing p0 and then the head leaves 1 4 2, and p0
    // must not be used any more.
    list.RemoveAt(p0);
    list.RemoveHead();
    EXPECT_EQ(list.GetAt(p1), &o[1]);
    EXPECT_EQ(list.GetAt(p2), &o[2]);
    ExpectOrder(list, {&o[1], &o[4], &o[2]});

    // Walking from a kept position goes on through the new neighbours.
    POSITION pos = p1;
    list.GetNext(pos);
    EXPECT_EQ(list.GetAt(pos), &o[4]);
    pos = p1;
    // p1 is now the head, so stepping back from it ends the walk with null.
    list.GetPrev(pos);
    EXPECT_EQ(pos, nullptr);
}

TEST_F(ObListTest, RemovesFromBothEndsAndInside)
{
    for (auto& item : o)
        list.AddTail(&item);
    EXPECT_EQ(list.RemoveHead(), &o[0]);
    EXPECT_EQ(list.RemoveTail(), &o[5]);
    list.RemoveAt(list.Find(&o[3]));
    ExpectOrder(list, {&o[1], &o[2], &o[4]});
    list.RemoveAt(list.GetTailPosition());
    list.RemoveAt(list.GetHeadPosition());
    ExpectOrder(list, {&o[2]});
    // Taking out the last element has to clear both ends; the AddTail that follows would otherwise
    // link to a removed one.
    list.RemoveAt(list.GetHeadPosition());
    ExpectOrder(list, {});
    list.AddTail(&o[0]);
    ExpectOrder(list, {&o[0]});
    list.RemoveAll();
    ExpectOrder(list, {});
}

TEST_F(ObListTest, FindAndFindIndex)
{
    list.AddTail(&o[0]);
    const POSITION first1 = list.AddTail(&o[1]);
    list.AddTail(&o[2]);
    const POSITION second1 = list.AddTail(&o[1]);

    EXPECT_EQ(list.Find(&o[1]), first1);
    // The search begins after the given position, so passing the last hit finds the next one and
    // not the same again.
    EXPECT_EQ(list.Find(&o[1], first1), second1);
    EXPECT_EQ(list.Find(&o[1], second1), nullptr);
    EXPECT_EQ(list.Find(&o[5]), nullptr);

    EXPECT_EQ(list.FindIndex(1), first1);
    EXPECT_EQ(list.FindIndex(3), second1);
    EXPECT_EQ(list.GetAt(list.FindIndex(0)), &o[0]);
    // Four elements make 0 to 3 the valid indexes; 4 is the first one past the end.
    for (int bad : {-1, -1000, 4, 1000})
        EXPECT_EQ(list.FindIndex(bad), nullptr) << bad;
}

TEST_F(ObListTest, ElementsChangeThroughPositionsAndReferences)
{
    const POSITION pos = list.AddTail(&o[0]);
    list.AddTail(&o[1]);
    list.SetAt(pos, &o[2]);
    list.GetTail() = &o[3];
    POSITION walk = list.GetHeadPosition();
    // GetNext returns a reference to the element it leaves while walk moves on, so this replaces
    // the head: 2 3 becomes 4 3.
    list.GetNext(walk) = &o[4];
    ExpectOrder(list, {&o[4], &o[3]});
}

TEST_F(ObListTest, AddsWholeListsAlsoItself)
{
    CObList other;
    other.AddTail(&o[2]);
    other.AddTail(&o[3]);
    list.AddTail(&o[0]);
    list.AddTail(&other);
    // The added list keeps its own order at the front, 2 3 and not 3 2, as it would if its
    // elements went to the head one by one.
    list.AddHead(&other);
    ExpectOrder(list, {&o[2], &o[3], &o[0], &o[2], &o[3]});
    ExpectOrder(other, {&o[2], &o[3]});

    CObList self;
    self.AddTail(&o[0]);
    self.AddTail(&o[1]);
    // Only the elements present at the start may be added. A walk that ran on to the growing tail
    // would never end; here 2 elements become 4, and AddHead makes them 8.
    self.AddTail(&self);
    ExpectOrder(self, {&o[0], &o[1], &o[0], &o[1]});
    self.AddHead(&self);
    ExpectOrder(self, {&o[0], &o[1], &o[0], &o[1], &o[0], &o[1], &o[0], &o[1]});
}

TEST_F(ObListTest, DoesNotOwnItsObjects)
{
    // Elements on the stack: a list that deleted them would fail under ASan.
    {
        CObList local;
        for (auto& item : o)
            local.AddTail(&item);
        // Five elements remain, so both a single removal and the list's destruction are tried on
        // objects it does not own.
        local.RemoveHead();
    }
    list.AddTail(&o[0]);
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
