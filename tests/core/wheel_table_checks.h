#pragma once

// Checks shared by the tests of every wheel table ("3 bei 3", "3 bei 4" and
// "3 bei 5"): the table's shape, its guarantee, and its rows as stated.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/WheelProperties.h"

namespace wheelcheck {

// A row written as its indices joined by "-" or blanks: "1-2-3-4-5-6".
inline WheelIndexRow ParseRow(const std::string& text)
{
    WheelIndexRow row{};
    int place = 0;
    int value = 0;
    bool inNumber = false;
    for (const char ch : text + " ") {
        if (ch >= '0' && ch <= '9') {
            value = value * 10 + (ch - '0');
            inNumber = true;
        } else if (inNumber) {
            if (place < 6)
                row[place] = static_cast<std::uint8_t>(value);
            ++place;
            value = 0;
            inNumber = false;
        }
    }
    EXPECT_EQ(place, 6) << "bad row text " << text;
    return row;
}

inline std::string RowText(const WheelIndexRow& row)
{
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += (i ? "-" : "") + std::to_string(row[i]);
    return text;
}

inline std::string SubsetText(const std::vector<int>& subset)
{
    std::string text;
    for (std::size_t i = 0; i < subset.size(); ++i)
        text += (i ? "-" : "") + std::to_string(subset[i]);
    return text;
}

// R rows of six distinct ascending indices in 1..n, no row twice, every index
// used, and every p of the n indices meet some row in t indices.
inline void ExpectWheel(int n, std::size_t rowCount, WheelIndexTable table, int p, int t)
{
    std::string why;
    ASSERT_EQ(table.size(), rowCount);
    ASSERT_TRUE(RowsAreWellFormed(n, table, &why)) << why;
    EXPECT_TRUE(RowsAreDistinct(table, &why)) << why;
    EXPECT_TRUE(UsesEveryIndex(n, table));
    std::vector<int> first;
    EXPECT_TRUE(CoversAllPSubsets(n, table, p, t, &first)) << "not covered: " << SubsetText(first);
}

// The best row for any k of the n indices holds at least 'hits' of them, and
// some k indices get no more. firstWithoutMore, when given, is the first
// k-set in lexicographic order that no row meets in hits + 1 indices.
// checkLeast = false skips the first half where the wheel's own guarantee
// already implies it (a "3 bei 3" wheel gives three hits for any k >= 3).
inline void ExpectGuarantee(int n, WheelIndexTable table, int k, int hits,
                            const std::vector<int>& firstWithoutMore = {}, bool checkLeast = true)
{
    if (checkLeast) {
        EXPECT_TRUE(CoversAllPSubsets(n, table, k, hits)) << k << " drawn, " << hits << " hits";
    }
    if (hits < k) {
        std::vector<int> first;
        EXPECT_FALSE(CoversAllPSubsets(n, table, k, hits + 1, &first))
            << k << " drawn, " << hits + 1 << " hits";
        if (!firstWithoutMore.empty()) {
            EXPECT_EQ(first, firstWithoutMore);
        }
    }
}

// Rows given by their 1-based positions.
inline void ExpectRowsAt(WheelIndexTable table, const std::vector<std::pair<int, std::string>>& rows)
{
    for (const auto& [position, text] : rows) {
        ASSERT_GE(position, 1);
        ASSERT_LE(static_cast<std::size_t>(position), table.size());
        EXPECT_EQ(RowText(table[position - 1]), RowText(ParseRow(text))) << "row " << position;
    }
}

// The rows in positions first..last (1-based) stand in strictly ascending
// lexicographic order.
inline bool IsLexicographic(WheelIndexTable table, std::size_t first = 1, std::size_t last = 0)
{
    if (last == 0)
        last = table.size();
    for (std::size_t r = first; r < last; ++r)
        if (!(table[r - 1] < table[r]))
            return false;
    return true;
}

inline bool Contains(WheelIndexTable table, const WheelIndexRow& row)
{
    return std::find(table.begin(), table.end(), row) != table.end();
}

// How many rows each index occurs in: every index in 'others' unless listed
// in 'exact' as (count, indices). others is a range lo..hi.
struct Occurrences
{
    int lo;
    int hi;
    std::vector<std::pair<int, std::vector<int>>> exact;
};

inline void ExpectOccurrences(int n, WheelIndexTable table, const Occurrences& expected)
{
    const auto occurrences = IndexOccurrences(n, table);
    std::vector<bool> listed(static_cast<std::size_t>(n) + 1, false);
    for (const auto& [count, indices] : expected.exact)
        for (const int index : indices) {
            listed[static_cast<std::size_t>(index)] = true;
            EXPECT_EQ(occurrences[static_cast<std::size_t>(index)], count) << "index " << index;
        }
    for (int index = 1; index <= n; ++index)
        if (!listed[static_cast<std::size_t>(index)]) {
            EXPECT_GE(occurrences[static_cast<std::size_t>(index)], expected.lo) << "index " << index;
            EXPECT_LE(occurrences[static_cast<std::size_t>(index)], expected.hi) << "index " << index;
        }
}

// Least and most rows in which a t-subset lies.
inline std::pair<int, int> MultiplicityRange(const std::vector<long long>& histogram)
{
    int least = -1;
    int most = -1;
    for (std::size_t m = 0; m < histogram.size(); ++m)
        if (histogram[m] > 0) {
            if (least < 0)
                least = static_cast<int>(m);
            most = static_cast<int>(m);
        }
    return {least, most};
}

// Over all pairs of rows: element k is the number of pairs that share
// exactly k indices.
inline std::vector<long long> SharedIndexCounts(WheelIndexTable table)
{
    std::vector<long long> counts(7, 0);
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            int shared = 0;
            for (const auto a : table[i])
                shared += static_cast<int>(std::count(table[j].begin(), table[j].end(), a));
            ++counts[static_cast<std::size_t>(shared)];
        }
    return counts;
}

// How many rows hold all of the given indices.
inline int RowsHolding(WheelIndexTable table, const std::vector<int>& indices)
{
    return static_cast<int>(std::count_if(table.begin(), table.end(), [&](const WheelIndexRow& row) {
        return std::all_of(indices.begin(), indices.end(),
                           [&](int index) { return std::find(row.begin(), row.end(), index) != row.end(); });
    }));
}

inline std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

}  // namespace wheelcheck
