// The collection classes: lists with stable positions, arrays with their bounds,
// and the maps that walk their entries in the library's order.
#include "platform/core/Array.h"
#include "platform/core/HashMap.h"
#include "platform/core/List.h"
#include "platform/core/MapWordToPtr.h"
#include "platform/core/Object.h"
#include "platform/core/PtrList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

// ---------------------------------------------------------------- lists

template <class List>
auto Forward(const List& list)
{
    // GetHead() appears only inside decltype and is not run, so an empty list is fine here.
    // decay_t strips the reference and const, which makes the vector hold copies of the elements.
    std::vector<std::decay_t<decltype(list.GetHead())>> out;
    // GetNext returns the element at pos and moves pos on through its reference parameter. Past
    // the tail pos becomes null, which ends the loop.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

// Walks with GetPrev from the tail instead of reversing the result of Forward, so the backward
// steps are tested in their own right.
template <class List>
auto Backward(const List& list)
{
    std::vector<std::decay_t<decltype(list.GetHead())>> out;
    for (POSITION pos = list.GetTailPosition(); pos;)
        out.push_back(list.GetPrev(pos));
    return out;
}

// Checks both walking directions and the count against one expectation.
void ExpectList(const CList<int>& list, std::vector<int> expected)
{
    EXPECT_EQ(Forward(list), expected);
    EXPECT_EQ(list.GetCount(), int(expected.size()));
    EXPECT_EQ(list.IsEmpty(), expected.empty());
    // The parameter is taken by value, so reversing it in place leaves the caller's data alone. It
    // must come after the forward comparison, which needs the original order.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Backward(list), expected);
}

TEST(ListTest, InsertsAtEveryPlace)
{
    CList<int> list;
    ExpectList(list, {});
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);

    // The position of 2 is kept while neighbours are added on both sides. The list is 1, 2, 4 when
    // InsertAfter(p2, 3) runs, so the 3 lands between 2 and 4.
    const POSITION p2 = list.AddTail(2);
    list.AddHead(1);
    list.AddTail(4);
    list.InsertAfter(p2, 3);
    list.InsertBefore(list.GetHeadPosition(), 0);
    list.InsertAfter(list.GetTailPosition(), 5);
    ExpectList(list, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(list.GetHead(), 0);
    EXPECT_EQ(list.GetTail(), 5);

    // No position: before means at the head, after at the tail.
    list.InsertBefore(nullptr, -1);
    list.InsertAfter(nullptr, 6);
    ExpectList(list, {-1, 0, 1, 2, 3, 4, 5, 6});
}

TEST(ListTest, PositionsStayValidWhileOtherElementsChange)
{
    CList<int> list;
    std::vector<POSITION> pos;
    for (int i = 0; i < 6; ++i)
        pos.push_back(list.AddTail(i * 10));

    // Takes out the head (0), the tail (50) and a middle element (20), leaving 10, 30, 40. From
    // here on pos[0], pos[5] and pos[2] are dead and must not be used; pos[1], pos[3] and pos[4]
    // must still work.
    list.RemoveAt(pos[0]);
    list.RemoveAt(pos[5]);
    list.RemoveAt(pos[2]);
    list.InsertBefore(pos[3], 25);
    list.InsertAfter(pos[3], 35);
    // A hundred elements come and go at the head with no net change to the contents. If adding or
    // removing nodes moved the others, the kept positions would fail in the checks below.
    for (int i = 0; i < 100; ++i)
        list.AddHead(-i);
    for (int i = 0; i < 100; ++i)
        list.RemoveHead();
    list.SetAt(pos[4], 44);

    EXPECT_EQ(list.GetAt(pos[1]), 10);
    EXPECT_EQ(list.GetAt(pos[3]), 30);
    EXPECT_EQ(list.GetAt(pos[4]), 44);
    ExpectList(list, {10, 25, 30, 35, 44});

    // Walking from a kept position reaches its neighbours.
    POSITION p = pos[3];
    // The returned 30 is ignored; the call matters because it moves p to the 35 inserted after it.
    list.GetNext(p);
    EXPECT_EQ(list.GetAt(p), 35);
    // p was changed by GetNext, so it has to be set back to 30 before stepping the other way.
    p = pos[3];
    list.GetPrev(p);
    EXPECT_EQ(list.GetAt(p), 25);
}

TEST(ListTest, RemovesAtTheEnds)
{
    CList<int> list;
    for (int i = 1; i <= 4; ++i)
        list.AddTail(i);
    EXPECT_EQ(list.RemoveHead(), 1);
    EXPECT_EQ(list.RemoveTail(), 4);
    ExpectList(list, {2, 3});
    // Two elements are left here. One goes by its tail position, and the last one, which is both
    // head and tail, goes by its head position, after which both ends must be null.
    list.RemoveAt(list.GetTailPosition());
    ExpectList(list, {2});
    list.RemoveAt(list.GetHeadPosition());
    ExpectList(list, {});
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);

    // The list works again after being emptied.
    list.AddTail(7);
    list.AddHead(6);
    ExpectList(list, {6, 7});
    list.RemoveAll();
    ExpectList(list, {});
}

TEST(ListTest, FindIndexAnswersNoneOutsideTheList)
{
    CList<int> list;
    EXPECT_EQ(list.FindIndex(0), nullptr);
    for (int i = 0; i < 5; ++i)
        list.AddTail(i * 100);
    for (int i = 0; i < 5; ++i) {
        const POSITION pos = list.FindIndex(i);
        // An assertion, not an expectation, because the next line would otherwise read through a
        // null position.
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(list.GetAt(pos), i * 100);
    }
    // -1 and 5 lie just outside the valid range 0 to 4, while the INT limits show that the range
    // check holds for extreme values too.
    for (int index : {-1, 5, 6, INT_MIN, INT_MAX})
        EXPECT_EQ(list.FindIndex(index), nullptr) << index;
}

TEST(ListTest, FindStartsAfterAPosition)
{
    CList<int> list;
    const POSITION first = list.AddTail(7);
    list.AddTail(8);
    const POSITION second = list.AddTail(7);
    EXPECT_EQ(list.Find(7), first);
    // The given position itself is not searched. Passing the previous hit therefore steps through
    // duplicates: null gives the first 7, the first gives the second, and the second gives null.
    EXPECT_EQ(list.Find(7, first), second);
    EXPECT_EQ(list.Find(7, second), nullptr);
    EXPECT_EQ(list.Find(9), nullptr);
}

TEST(ListTest, ElementsAreReferencesIntoTheList)
{
    CList<CString> list;
    list.AddTail("a");
    list.AddTail("b");
    POSITION pos = list.GetHeadPosition();
    // GetNext refers to the element being left, not the one reached. The "x" goes to "a", and pos
    // then stands on "b", which gets the "y" on the next line.
    list.GetNext(pos) += "x";
    list.GetAt(pos) += "y";
    list.GetHead() += "1";
    list.GetTail() += "2";
    EXPECT_EQ(Forward(list), (std::vector<CString>{"ax1", "by2"}));

    // Copies of another list, in its order, at either end.
    CList<CString> other;
    other.AddTail("c");
    other.AddTail("d");
    // Both calls take a whole list. AddHead must put the block in front as c, d; adding its
    // elements one at a time at the head would turn it into d, c.
    list.AddTail(&other);
    list.AddHead(&other);
    EXPECT_EQ(Forward(list), (std::vector<CString>{"c", "d", "ax1", "by2", "c", "d"}));
    EXPECT_EQ(other.GetCount(), 2);
}

TEST(ListTest, PtrListHoldsPointers)
{
    int a = 0, b = 0;
    CPtrList list;
    list.AddTail(&a);
    const POSITION pb = list.AddTail(&b);
    list.AddTail(&a);
    EXPECT_EQ(list.Find(&b), pb);
    // The search starts after pb, so it skips the first &a and finds the third entry. Both ints
    // are 0, so only a comparison of addresses can tell a from b.
    EXPECT_EQ(list.GetAt(list.Find(&a, pb)), &a);
    EXPECT_EQ(list.RemoveHead(), &a);
    EXPECT_EQ(list.GetCount(), 2);
}

// ---------------------------------------------------------------- arrays

TEST(ArrayTest, SizesGrowWithZeros)
{
    CDWordArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    // The second argument does not count towards the size: the array has 3 elements, not 16.
    a.SetSize(3, 16);
    EXPECT_EQ(std::vector<DWORD>(a.begin(), a.end()), (std::vector<DWORD>{0, 0, 0}));
    a[1] = 5;
    // Index 5 lies beyond the size of 3, so the array grows to 6 and the gap at 3 and 4 is filled
    // with zeros.
    a.SetAtGrow(5, 9);
    EXPECT_EQ(std::vector<DWORD>(a.begin(), a.end()), (std::vector<DWORD>{0, 5, 0, 0, 0, 9}));
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetCount(), 6);
    EXPECT_EQ(a.GetUpperBound(), 5);
    a.SetSize(2);
    a.SetSize(4);
    // Elements cut away do not come back.
    EXPECT_EQ(std::vector<DWORD>(a.begin(), a.end()), (std::vector<DWORD>{0, 5, 0, 0}));
    EXPECT_EQ(a.GetData()[1], 5u);
}

TEST(ArrayTest, InsertsAndRemovesRanges)
{
    CUIntArray a;
    for (UINT i = 0; i < 5; ++i)
        EXPECT_EQ(a.Add(i), int(i));
    // The arguments are index, value and count: three 9s go in before the 2. RemoveAt(1, 4) below
    // then takes out the 1 together with all three.
    a.InsertAt(2, 9, 3);
    EXPECT_EQ(std::vector<UINT>(a.begin(), a.end()), (std::vector<UINT>{0, 1, 9, 9, 9, 2, 3, 4}));
    a.RemoveAt(1, 4);
    EXPECT_EQ(std::vector<UINT>(a.begin(), a.end()), (std::vector<UINT>{0, 2, 3, 4}));
    a.RemoveAt(3);
    // A count of zero is allowed and removes nothing; only the RemoveAt(3) before it, which drops
    // the 4, changes the array.
    a.RemoveAt(0, 0);
    EXPECT_EQ(std::vector<UINT>(a.begin(), a.end()), (std::vector<UINT>{0, 2, 3}));
    // An insertion past the end pads with zeros.
    a.InsertAt(5, 7);
    // The size was 3, so indexes 3 and 4 are padding and the 7 lands at index 5.
    EXPECT_EQ(std::vector<UINT>(a.begin(), a.end()), (std::vector<UINT>{0, 2, 3, 0, 0, 7}));
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(ArrayTest, ElementsOfTheArrayItselfCanBeAdded)
{
    // Growing moves the storage that the argument refers to.
    CStringArray a;
    a.Add("first element, long enough to live on the heap");
    for (int i = 0; i < 64; ++i)
        a.Add(a[0]);
    // Inserting at the front shifts the elements, including the one the argument refers to, so the
    // value must be secured before anything moves.
    for (int i = 0; i < 8; ++i)
        a.InsertAt(0, a[a.GetUpperBound()]);
    a.SetAtGrow(200, a[0]);
    // 1 + 64 + 8 additions fill indexes 0 to 72. SetAtGrow(200) then makes the size 201 and leaves
    // 73 to 199 as empty strings.
    EXPECT_EQ(a.GetSize(), 201);
    EXPECT_EQ(a[200], a[0]);
    EXPECT_EQ(a[72], a[0]);
    EXPECT_TRUE(a[73].IsEmpty());
    EXPECT_TRUE(a[150].IsEmpty());

    // Appending an array to itself doubles it.
    CWordArray w;
    w.Add(1);
    w.Add(2);
    // Append answers the index where the added part begins, which is the old size, 2.
    EXPECT_EQ(w.Append(w), 2);
    EXPECT_EQ(std::vector<WORD>(w.begin(), w.end()), (std::vector<WORD>{1, 2, 1, 2}));
    // The whole array 1, 2, 1, 2 goes in between its own first and second elements. The source has
    // to be read as it was before the insertion: 1, then 1, 2, 1, 2, then 2, 1, 2.
    w.InsertAt(1, &w);
    EXPECT_EQ(std::vector<WORD>(w.begin(), w.end()), (std::vector<WORD>{1, 1, 2, 1, 2, 2, 1, 2}));
    CWordArray copy;
    copy.Copy(w);
    copy.Copy(copy);
    EXPECT_EQ(copy.GetSize(), 8);
}

TEST(ArrayTest, IndexesOutsideTheArrayThrow)
{
    CByteArray a;
    a.SetSize(3);
    // The operations share one array of size 3, so index 3 is the first bad one. RemoveAt(1, 3)
    // would need 4 elements, and the INT_MAX cases would overflow an int if index and count were
    // simply added. The names identify a failing case.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"GetAt(-1)", [&] { a.GetAt(-1); }},
        {"GetAt(size)", [&] { a.GetAt(3); }},
        {"SetAt(size)", [&] { a.SetAt(3, 1); }},
        {"ElementAt(-1)", [&] { a.ElementAt(-1); }},
        {"operator[](size)", [&] { a[3] = 1; }},
        {"const operator[](INT_MIN)", [&] { std::as_const(a)[INT_MIN]; }},
        {"SetAtGrow(-1)", [&] { a.SetAtGrow(-1, 1); }},
        {"SetSize(-1)", [&] { a.SetSize(-1); }},
        {"InsertAt(-1)", [&] { a.InsertAt(-1, 1); }},
        {"InsertAt count -1", [&] { a.InsertAt(0, 1, -1); }},
        {"InsertAt past INT_MAX", [&] { a.InsertAt(INT_MAX, 1, 2); }},
        {"RemoveAt(-1)", [&] { a.RemoveAt(-1); }},
        {"RemoveAt(size)", [&] { a.RemoveAt(3); }},
        {"RemoveAt past the end", [&] { a.RemoveAt(1, 3); }},
        {"RemoveAt count -1", [&] { a.RemoveAt(1, -1); }},
        {"RemoveAt count INT_MAX", [&] { a.RemoveAt(1, INT_MAX); }},
    };
    for (const auto& [name, op] : cases) {
        EXPECT_THROW(op(), CInvalidArgException) << name;
        // A refused call must leave the size alone, which also gives the next case the same
        // starting point.
        EXPECT_EQ(a.GetSize(), 3) << name;
    }
}

TEST(ArrayTest, NamedArraysHoldTheirTypes)
{
    CPtrArray ptrs;
    int x = 0;
    ptrs.Add(&x);
    ptrs.SetSize(2);
    EXPECT_EQ(ptrs[0], &x);
    // Elements added by growing a pointer array are null, as the zeros are in the number arrays.
    EXPECT_EQ(ptrs[1], nullptr);

    CObArray objects;
    objects.SetSize(1);
    EXPECT_EQ(objects[0], nullptr);

    CByteArray bytes;
    bytes.Add(0xFF);
    bytes.Add(0x01);
    // Holds only if the elements are unsigned; a signed char would be read back as -1.
    EXPECT_EQ(bytes.GetData()[0], 0xFF);

    CStringArray strings;
    strings.Add("ø");
    strings.SetSize(2);
    EXPECT_EQ(strings[0], "ø");
    EXPECT_TRUE(strings[1].IsEmpty());
}

// ---------------------------------------------------------------- word maps

std::vector<WORD> WalkKeys(const CMapWordToPtr& map)
{
    std::vector<WORD> keys;
    // GetNextAssoc fills in key and value and moves pos to the next entry, or to null after the
    // last one.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        WORD key = 0;
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}

// Makes a distinct pointer value out of a number. The tests only compare such pointers and must
// never dereference them.
void* Value(std::uintptr_t n)
{
    return reinterpret_cast<void*>(n);
}

TEST(MapWordToPtrTest, WalksInTheLibrarysOrder)
{
    struct Case {
        std::vector<WORD> inserted;
        std::vector<WORD> walked;
    };
    // A key's bucket is (key >> 4) % 17, and buckets are walked from 0 upwards. 2 falls in bucket
    // 0 and 20 in bucket 1, so their insertion order does not matter; 15, 0 and 1 all share bucket
    // 0 and come out newest first.
    const Case cases[] = {
        {{20, 2}, {2, 20}},              // bucket 1 after bucket 0
        {{3, 5}, {5, 3}},                // same bucket: newest first
        {{2, 20}, {2, 20}},
        {{16, 272, 271, 65535, 0}, {0, 272, 16, 65535, 271}}, // 272 and 0 share bucket 0; 65535 in 15; 271 in 16
        {{15, 0, 1}, {1, 0, 15}},
    };
    for (const Case& c : cases) {
        CMapWordToPtr map;
        for (WORD key : c.inserted)
            map.SetAt(key, Value(key + 1u));
        EXPECT_EQ(WalkKeys(map), c.walked);
    }
}

TEST(MapWordToPtrTest, SettingAgainKeepsThePlaceAndRemovalForgetsIt)
{
    CMapWordToPtr map;
    // The three keys share bucket 0, so their order shows insertion age alone. Entering them
    // through operator[] must order them just as SetAt does.
    for (WORD key : {3, 5, 7})
        map[key] = Value(key);
    EXPECT_EQ(WalkKeys(map), (std::vector<WORD>{7, 5, 3}));

    map.SetAt(5, Value(50));
    map[3] = Value(30);
    EXPECT_EQ(WalkKeys(map), (std::vector<WORD>{7, 5, 3}));
    void* value = nullptr;
    EXPECT_TRUE(map.Lookup(5, value));
    EXPECT_EQ(value, Value(50));

    EXPECT_TRUE(map.RemoveKey(3));
    EXPECT_FALSE(map.RemoveKey(3));
    // Once removed, 3 counts as a new key and goes to the front of its bucket, where before it
    // stood last.
    map.SetAt(3, Value(3));
    EXPECT_EQ(WalkKeys(map), (std::vector<WORD>{3, 7, 5}));
    EXPECT_EQ(map.GetCount(), 3);
}

// A model of the order written from its description: per bucket, the keys
// newest first; a key set again stays where it is.
TEST(MapWordToPtrTest, ManyKeysAcrossAllBucketsFollowTheModel)
{
    std::vector<std::vector<WORD>> model(17);
    std::map<WORD, std::uintptr_t> values;
    CMapWordToPtr map;
    // The fixed seed gives the same sequence of keys and operations on each run, so a failure can
    // be repeated.
    std::mt19937 rng(12345);
    for (int step = 0; step < 5000; ++step) {
        // Small keys often, so that keys repeat; any key sometimes.
        const WORD key = WORD(step % 3 ? rng() % 600 : rng());
        // For example, key 599 gives 599 >> 4 = 37, and 37 % 17 = 3. The model must use the same
        // bucket rule as the map, or the orders cannot match.
        auto& bucket = model[(key >> 4) % 17];
        // About a quarter of the steps remove a key. Many of those keys are absent, so both
        // answers of RemoveKey are checked against what the model held.
        if (rng() % 4 == 0) {
            const bool had = values.erase(key) > 0;
            std::erase(bucket, key);
            EXPECT_EQ(map.RemoveKey(key), had ? TRUE : FALSE);
        } else {
            // Must be tested before values[key] is assigned, since that assignment enters the key
            // and the bucket would then never receive it.
            if (!values.contains(key))
                bucket.insert(bucket.begin(), key);
            values[key] = std::uintptr_t(step);
            map.SetAt(key, Value(std::uintptr_t(step)));
        }
    }
    std::vector<WORD> expected;
    for (const auto& bucket : model)
        expected.insert(expected.end(), bucket.begin(), bucket.end());
    ASSERT_EQ(WalkKeys(map), expected);
    ASSERT_EQ(map.GetCount(), int(values.size()));
    // Guards the test itself: an empty bucket would mean that part of the walking order had not
    // been exercised.
    EXPECT_EQ(std::count_if(model.begin(), model.end(), [](const auto& b) { return !b.empty(); }), 17);
    for (const auto& [key, value] : values) {
        void* found = nullptr;
        ASSERT_TRUE(map.Lookup(key, found));
        EXPECT_EQ(found, Value(value));
    }
}

TEST(MapWordToPtrTest, LooksUpRemovesAndEmpties)
{
    CMapWordToPtr map;
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    void* value = Value(99);
    EXPECT_FALSE(map.Lookup(1, value));

    // operator[] enters a key with a null value.
    EXPECT_EQ(map[1], nullptr);
    EXPECT_EQ(map.GetCount(), 1);
    // A null value is still an entry. Only the return value of Lookup tells it apart from a
    // missing key.
    EXPECT_TRUE(map.Lookup(1, value));
    EXPECT_EQ(value, nullptr);

    for (WORD key = 0; key < 300; ++key)
        map.SetAt(key, Value(key));
    // Key 1 was already entered by operator[] above, so the loop overwrites it and the count is
    // 300, not 301.
    EXPECT_EQ(map.GetCount(), 300);
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_FALSE(map.Lookup(5, value));
}

TEST(MapWordToPtrTest, TheEntryJustWalkedMayBeRemoved)
{
    CMapWordToPtr map;
    for (WORD key = 0; key < 100; ++key)
        map.SetAt(WORD(key * 7), Value(key));
    int walked = 0;
    for (POSITION pos = map.GetStartPosition(); pos; ++walked) {
        WORD key = 0;
        void* value = nullptr;
        // pos has already moved to the following entry when this returns, which is why the current
        // key can be removed next. Removing it before the call would take away the entry that pos
        // stands on.
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(map.RemoveKey(key));
    }
    EXPECT_EQ(walked, 100);
    EXPECT_TRUE(map.IsEmpty());
}

TEST(MapWordToObTest, HoldsObjectsInTheSameOrder)
{
    struct Item : CObject {
    };
    Item a, b;
    CMapWordToOb map;
    map.SetAt(3, &a);
    map.SetAt(5, &b);
    // 3 and 5 share bucket 0, so the later 5 comes first, as in CMapWordToPtr.
    POSITION pos = map.GetStartPosition();
    WORD key = 0;
    CObject* pOb = nullptr;
    map.GetNextAssoc(pos, key, pOb);
    EXPECT_EQ(key, 5);
    EXPECT_EQ(pOb, &b);
    map.GetNextAssoc(pos, key, pOb);
    EXPECT_EQ(key, 3);
    EXPECT_EQ(pOb, &a);
    EXPECT_EQ(pos, nullptr);
}

// ---------------------------------------------------------------- hashed maps

TEST(HashMapTest, StringToStringLooksUpSetsAndWalks)
{
    CMapStringToString map;
    map.SetAt("Navn", "Kari");
    map["Poststed"] = "Bø";
    map.SetAt("Navn", "Ola");
    CString value;
    EXPECT_TRUE(map.Lookup("Navn", value));
    EXPECT_EQ(value, "Ola");
    EXPECT_FALSE(map.Lookup("navn", value)); // keys are exact
    EXPECT_EQ(map.GetCount(), 2);

    // Collected in a sorted std::map so that the comparison does not depend on the order in which
    // the hashed map walks.
    std::map<CString, CString> walked;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString key, val;
        map.GetNextAssoc(pos, key, val);
        walked[key] = val;
    }
    EXPECT_EQ(walked, (std::map<CString, CString>{{"Navn", "Ola"}, {"Poststed", "Bø"}}));

    EXPECT_TRUE(map.RemoveKey("Navn"));
    EXPECT_FALSE(map.RemoveKey("Navn"));
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(HashMapTest, PointerMapsWalkEveryEntryOnceWhileRemoving)
{
    CMapPtrToPtr map;
    // The addresses of these elements are the keys, so the vector must not be resized while the
    // map is in use. The value stored for the last element is the one-past-the-end pointer, which
    // may be formed and compared but not dereferenced.
    std::vector<int> items(500);
    for (int& item : items)
        map.SetAt(&item, &item + 1);
    std::set<void*> seen;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        void* key = nullptr;
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(value, static_cast<int*>(key) + 1);
        // insert reports true only for a key not seen before, so an entry visited twice fails
        // here; the size check after the loop catches entries that were skipped.
        EXPECT_TRUE(seen.insert(key).second);
        map.RemoveKey(key);
    }
    EXPECT_EQ(seen.size(), items.size());
    EXPECT_TRUE(map.IsEmpty());

    CMapStringToPtr names;
    names.SetAt("a", &items[0]);
    void* found = nullptr;
    EXPECT_TRUE(names.Lookup(CString("a"), found));
    EXPECT_EQ(found, &items[0]);
    EXPECT_EQ(names[CString("b")], nullptr);
    // Reading names["b"] through operator[] entered that key with a null value, so the map now
    // holds two entries.
    EXPECT_EQ(names.GetCount(), 2);
}

} // namespace
