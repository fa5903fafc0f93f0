/*
 * Checks CSortedRecordArray, an array of fixed-size records copied in by Add and ordered by a
 * compare function. Init sets the capacity, record size, compare function and the grow and shrink
 * percentages; until it succeeds, Add refuses every record. Below the sort threshold records are
 * appended in arrival order; reaching it sorts the array, after which Add places each record by
 * binary lookup. Add reports the new record's index or a negative code, with full checked before
 * duplicate. RemoveAt and SortUnique shrink by the same percentage rule, while Resize sets the
 * capacity directly. The helpers treat each record as one int32 code compared by CompareFirstInt.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "controls/CSortedRecordArray.h"

namespace {

// Records of one 32-bit code, as the coverage counts store them.
std::vector<int> Codes(const CSortedRecordArray& a)
{
    // Reads the first int32 of each record in index order, which is sorted order only once the
    // array is sorted.
    std::vector<int> out;
    for (int i = 0; i < a.GetCount(); ++i)
        out.push_back(*static_cast<const std::int32_t*>(a.GetAt(i)));
    return out;
}

int AddCode(CSortedRecordArray& a, std::int32_t code)
{
    // The second argument is passed as 0; the tests rely only on the returned index or the
    // negative codes.
    return a.Add(&code, 0);
}

// An array as the analysis creates it: grow at 90 % by 50 %, shrink at 10 % by 50 %.
void InitCodes(CSortedRecordArray& a, int capacity, bool set)
{
    // Init returns 1 on success; each record is one int32.
    ASSERT_EQ(a.Init(capacity, sizeof(std::int32_t), CSortedRecordArray::CompareFirstInt, 90, 50, 10, 50), 1);
    // set means no duplicates: m_bAllowDuplicates 0 refuses equal records, while 1 keeps them as a
    // bag.
    a.m_bAllowDuplicates = set ? 0 : 1;
}

}  // namespace

TEST(SortedRecordArray, NewArrayDefaults)
{
    CSortedRecordArray a;
    // A new array has a sort threshold of 10, resizes itself and allows duplicates, but holds no
    // storage.
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetSortThreshold(), 10);
    EXPECT_EQ(a.m_bAutoResize, 1);
    EXPECT_EQ(a.m_bAllowDuplicates, 1);
    EXPECT_FALSE(a.IsInitialised());
    std::int32_t code = 1;
    EXPECT_EQ(a.Add(&code), CSortedRecordArray::kAddFull) << "an array without Init takes nothing";
}

TEST(SortedRecordArray, SetBelowThresholdKeepsInsertionOrderThenSortsAtThreshold)
{
    CSortedRecordArray a;
    InitCodes(a, 100, true);
    // Below the threshold each record is appended, so the answer is simply i.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(AddCode(a, 90 - 10 * i), i);
    EXPECT_FALSE(a.IsSorted());
    EXPECT_EQ(Codes(a), (std::vector<int>{90, 80, 70, 60, 50, 40, 30, 20, 10}));
    // The tenth record reaches the threshold: the array is sorted and the
    // answer is the new record's place after the sort.
    EXPECT_EQ(AddCode(a, 55), 5);
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(Codes(a), (std::vector<int>{10, 20, 30, 40, 50, 55, 60, 70, 80, 90}));
    // Above the threshold the lookup is binary and the array stays sorted.
    EXPECT_EQ(AddCode(a, 5), 0);
    // 5 goes to the front, and 95 goes after the eleven records, at index 11.
    EXPECT_EQ(AddCode(a, 95), 11);
}

TEST(SortedRecordArray, EqualRecordRefusedBelowAndAboveThresholdFullComesFirst)
{
    CSortedRecordArray a;
    InitCodes(a, 100, true);
    AddCode(a, 7);
    // Equal codes are refused while the array is still unsorted, and again after 21 records have
    // sorted it.
    EXPECT_EQ(AddCode(a, 7), CSortedRecordArray::kAddDuplicate);
    for (int i = 0; i < 20; ++i)
        AddCode(a, 100 + i);
    EXPECT_EQ(a.GetCount(), 21);
    EXPECT_EQ(AddCode(a, 7), CSortedRecordArray::kAddDuplicate);
    EXPECT_EQ(AddCode(a, 110), CSortedRecordArray::kAddDuplicate);

    CSortedRecordArray full;
    InitCodes(full, 2, true);
    full.m_bAutoResize = 0;
    AddCode(full, 1);
    AddCode(full, 2);
    // The array is full and 1 is also a duplicate: full is reported first.
    EXPECT_EQ(AddCode(full, 1), CSortedRecordArray::kAddFull);
}

TEST(SortedRecordArray, GrowthAndRefusal)
{
    struct Case
    {
        const char* name;
        int capacity;
        bool autoResize;
        int adds;
        int lastResult;
        int capacityAfter;
    };
    // Growth adds the percentage of the current capacity, truncated: 10 + 5 = 15, 15 + 7 = 22, 22
    // + 11 = 33, 33 + 16 = 49; 40 records stay below 90 % of 49.
    const Case cases[] = {
        // The tenth Add sees 9 of 10 (90 %) and first grows to 15.
        {"grows at 90 percent", 10, true, 10, 9, 15},
        {"without auto-resize the eleventh is refused", 10, false, 11, CSortedRecordArray::kAddFull, 10},
        // 50 % of one slot is no slot: the array cannot grow.
        {"growth amount of zero", 1, true, 2, CSortedRecordArray::kAddFull, 1},
        {"grows repeatedly: 10, 15, 22, 33, 49", 10, true, 40, 39, 49},
    };
    for (const auto& c : cases) {
        CSortedRecordArray a;
        // false makes a bag; the codes are distinct, so only capacity decides.
        InitCodes(a, c.capacity, false);
        a.m_bAutoResize = c.autoResize ? 1 : 0;
        int last = 0;
        // Codes arrive ascending, so each accepted record lands at index i and the last answer is
        // adds - 1 unless it is refused.
        for (int i = 0; i < c.adds; ++i)
            last = AddCode(a, i);
        EXPECT_EQ(last, c.lastResult) << c.name;
        EXPECT_EQ(a.GetCapacity(), c.capacityAfter) << c.name;
    }
}

TEST(SortedRecordArray, BagAllowsDuplicatesAndSortUniqueCompacts)
{
    CSortedRecordArray a;
    InitCodes(a, 10, false);
    a.m_bAutoResize = 0;
    for (int code : {5, 3, 5, 5, 1})
        EXPECT_GE(AddCode(a, code), 0);
    EXPECT_EQ(a.GetCount(), 5);
    // SortUnique sorts and keeps one record per code; 3 of 10 is above the 10 % shrink point, so
    // the capacity stays.
    a.SortUnique();
    EXPECT_EQ(Codes(a), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(a.GetCapacity(), 10);

    CSortedRecordArray empty;
    InitCodes(empty, 4, false);
    // An empty array goes through SortUnique unchanged.
    empty.SortUnique();
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(SortedRecordArray, SortUniqueShrinksAsSingleRemovalsWould)
{
    // 100 slots, 40 records of only 4 distinct codes: each removal that leaves
    // the array at 10 % or less shrinks it by half.
    CSortedRecordArray bulk, single;
    InitCodes(bulk, 100, false);
    InitCodes(single, 100, false);
    for (int i = 0; i < 40; ++i) {
        AddCode(bulk, i % 4);
        AddCode(single, i % 4);
    }
    bulk.SortUnique();
    // The same by hand: sort, then remove each record equal to its predecessor.
    single.SetSortThreshold(1);
    for (int i = 1; i < single.GetCount();) {
        if (*static_cast<const int*>(single.GetAt(i - 1)) == *static_cast<const int*>(single.GetAt(i)))
            single.RemoveAt(i);
        else
            ++i;
    }
    EXPECT_EQ(Codes(bulk), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Codes(single), Codes(bulk));
    // SortUnique must end at the capacity that single removals reach by shrinking step by step.
    EXPECT_EQ(bulk.GetCapacity(), single.GetCapacity());
    EXPECT_LT(bulk.GetCapacity(), 100);
}

TEST(SortedRecordArray, RemoveAtRangeOrderAndShrink)
{
    CSortedRecordArray a;
    InitCodes(a, 100, false);
    for (int i = 0; i < 11; ++i)
        AddCode(a, i);
    // Indexes outside 0 to count - 1 return 0 and change nothing.
    EXPECT_EQ(a.RemoveAt(a.GetCount()), 0);
    EXPECT_EQ(a.RemoveAt(-1), 0);
    EXPECT_EQ(a.GetCount(), 11);
    EXPECT_EQ(a.GetCapacity(), 100);
    // Leaving 10 of 100 (10 %) shrinks by half; order is kept.
    EXPECT_EQ(a.RemoveAt(3), 1);
    EXPECT_EQ(a.GetCapacity(), 50);
    EXPECT_EQ(Codes(a), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(a.RemoveAt(0), 1);
    // 9 of 50 is 18 %, above the shrink point.
    EXPECT_EQ(a.GetCapacity(), 50);

    // A shrink never drops records or the last slot, whatever the percentages.
    CSortedRecordArray b;
    // Shrinking at 100 % by 100 % makes every removal a shrink of the whole capacity, the extreme
    // case for the floor.
    ASSERT_EQ(b.Init(4, sizeof(std::int32_t), CSortedRecordArray::CompareFirstInt, 90, 50, 100, 100), 1);
    AddCode(b, 1);
    AddCode(b, 2);
    b.RemoveAt(0);
    b.RemoveAt(0);
    EXPECT_EQ(b.GetCapacity(), 1);
}

TEST(SortedRecordArray, ResizeTruncatesAndFreesRecords)
{
    CSortedRecordArray a;
    InitCodes(a, 10, false);
    for (int i = 0; i < 6; ++i)
        AddCode(a, i);
    // Resizing to the current capacity or below zero returns 0; a size below the count drops the
    // records past it.
    EXPECT_EQ(a.Resize(10), 0);
    EXPECT_EQ(a.Resize(-1), 0);
    EXPECT_EQ(a.Resize(4), 1);
    EXPECT_EQ(a.GetCount(), 4);
    EXPECT_EQ(Codes(a), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(a.Resize(20), 1);
    EXPECT_EQ(a.GetCapacity(), 20);
    EXPECT_EQ(Codes(a), (std::vector<int>{0, 1, 2, 3}));
}

TEST(SortedRecordArray, InitAgainEmptiesAndKeepsFlags)
{
    CSortedRecordArray a;
    InitCodes(a, 10, true);
    a.m_bAutoResize = 0;
    a.SetSortThreshold(3);
    AddCode(a, 1);
    AddCode(a, 2);
    // A second Init drops all records and takes the new capacity, but keeps the flags and the
    // threshold; m_bAllowDuplicates stays 0 from InitCodes.
    ASSERT_EQ(a.Init(5, 4, CSortedRecordArray::CompareFirstInt, 90, 50, 10, 50), 1);
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetCapacity(), 5);
    EXPECT_EQ(a.m_bAutoResize, 0);
    EXPECT_EQ(a.m_bAllowDuplicates, 0);
    EXPECT_EQ(a.GetSortThreshold(), 3);
    // A negative capacity or a zero record size is refused with 0.
    EXPECT_EQ(a.Init(-1, 4, CSortedRecordArray::CompareFirstInt, 90, 50, 10, 50), 0);
    EXPECT_EQ(a.Init(5, 0, CSortedRecordArray::CompareFirstInt, 90, 50, 10, 50), 0);
    EXPECT_EQ(a.GetCapacity(), 5) << "a refused Init changes nothing";
}

TEST(SortedRecordArray, SortThreshold)
{
    CSortedRecordArray a;
    InitCodes(a, 20, false);
    for (int code : {9, 4, 7, 1, 8})
        AddCode(a, code);
    // Thresholds of zero or below are ignored.
    a.SetSortThreshold(0);
    a.SetSortThreshold(-3);
    EXPECT_EQ(a.GetSortThreshold(), 10);
    EXPECT_FALSE(a.IsSorted());
    a.SetSortThreshold(12);  // raising sorts nothing
    EXPECT_FALSE(a.IsSorted());
    a.SetSortThreshold(3);  // lowering below the count sorts at once
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(Codes(a), (std::vector<int>{1, 4, 7, 8, 9}));
}

TEST(SortedRecordArray, FindSortsAnUnsortedBagOnMiss)
{
    CSortedRecordArray a;
    InitCodes(a, 20, false);
    for (int code : {9, 4, 7, 1, 8})
        AddCode(a, code);
    std::int32_t key = 1;
    // Find has sorted the unsorted bag, so the index is 0, the place of 1 in sorted order; a
    // missing code gives -1.
    const int index = a.Find(&key);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(a.IsSorted());
    key = 5;
    EXPECT_EQ(a.Find(&key), -1);
}

TEST(SortedRecordArray, CompareFirstIntCannotOverflow)
{
    struct Case
    {
        std::int32_t left, right;
        int sign;
    };
    const Case cases[] = {
        {7, 3, 1}, {3, 7, -1}, {5, 5, 0}, {INT32_MIN, 1, -1}, {INT32_MAX, -1, 1}, {INT32_MIN, INT32_MAX, -1},
    };
    for (const auto& c : cases) {
        const void* l = &c.left;
        const void* r = &c.right;
        // CompareFirstInt takes pointers to the record pointers and returns only -1, 0 or 1, even
        // for pairs whose difference does not fit in int32.
        EXPECT_EQ(CSortedRecordArray::CompareFirstInt(&l, &r), c.sign) << c.left << " vs " << c.right;
    }
    // Extreme codes sort correctly.
    CSortedRecordArray a;
    InitCodes(a, 10, false);
    for (std::int32_t code : {INT32_MAX, -1, INT32_MIN, 0})
        AddCode(a, code);
    a.SortUnique();
    EXPECT_EQ(Codes(a), (std::vector<int>{INT32_MIN, -1, 0, INT32_MAX}));
}

TEST(SortedRecordArray, RecordsAreCopies)
{
    CSortedRecordArray a;
    ASSERT_EQ(a.Init(4, 8, CSortedRecordArray::CompareFirstInt, 90, 50, 10, 50), 1);
    std::int32_t rec[2] = {3, 44};
    a.Add(rec);
    rec[1] = 0;
    // Add copies all 8 bytes of the record, so changing rec afterwards leaves the stored second
    // int at 44.
    EXPECT_EQ(static_cast<const std::int32_t*>(a.GetAt(0))[1], 44);
}
