/*
 * Builds the wheel tables for 43 to 46 indices out of the label designs. A design's 20 blocks are
 * placed on sixteen indices through a map from label to index, and each placed block joins a pair
 * of indices in a row of six; one design serves one pair, and single blocks are left out, swapped
 * or added where the construction needs it. Fixed rows complete each table, Finish sorts it, and
 * Wheel34LabelTable builds each table once, on the first request for its n, and keeps it in a
 * static.
 */
#include "catalogue/wheels34/Wheels34Labels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "catalogue/SortedRow.h"
#include "catalogue/wheels34/LabelDesigns.h"

namespace {

using Rows = std::vector<WheelIndexRow>;

// Labels 0..15 of a group of sixteen indices: element l is the index that
// carries the label l.
using LabelIndices = std::array<std::uint8_t, 16>;

// Four indices of a group and a pair of indices, in ascending order.
WheelIndexRow JoinRow(const std::array<int, 4>& four, int p, int q)
{
    // The pair need not be larger than the four or in order, which the swaps in Build43 rely on
    // when 23 or 3 replaces one member of a pair.
    return SortedRow({four[0], four[1], four[2], four[3], p, q});
}

// Keeps label order, not index order, so a placed four can be unsorted: labels {0, 1, 2, 3} on
// kFirst43 give {34, 3, 5, 36}.
std::array<int, 4> PlaceBlock(const LabelBlock& block, const LabelIndices& indices)
{
    return {indices[block[0]], indices[block[1]], indices[block[2]], indices[block[3]]};
}

// Compares two fours as sets: both by-value copies are sorted first, so {36, 3, 5, 34} equals {3,
// 5, 34, 36} and the callers' arrays stay untouched.
bool SameIndices(std::array<int, 4> four, std::array<int, 4> other)
{
    std::sort(four.begin(), four.end());
    std::sort(other.begin(), other.end());
    return four == other;
}

// True when any four in the list has the same indices as four, in any order; an empty list gives
// false.
bool HoldsIndices(const std::initializer_list<std::array<int, 4>>& list, const std::array<int, 4>& four)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::array<int, 4>& f) { return SameIndices(f, four); });
}

// Sorts with the rows' own ordering, so each table comes out in one order whatever order the
// builders appended in.
Rows Finish(Rows rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A group of sixteen indices whose label l is the index base + l, and whose
// label 0 is the index zero.
LabelIndices RunOfLabels(int base, int zero)
{
    // RunOfLabels(16, 32) maps label 1 to 17, label 15 to 31 and label 0 to 32. Indices are stored
    // as uint8_t, so base + 15 and zero must stay below 256.
    LabelIndices indices{};
    indices[0] = static_cast<std::uint8_t>(zero);
    for (int l = 1; l < 16; ++l)
        indices[static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(base + l);
    return indices;
}

// The block {0, 1, 14, 15}, which two pairs of the 43 and 44 wheels leave out.
constexpr LabelBlock kLeftOutBlock = {0, 1, 14, 15};

// --- 43 numbers: 406 rows ------------------------------------------------

// The labels of the first and of the second group of sixteen indices.
constexpr LabelIndices kFirst43 = {34, 3, 5, 36, 11, 35, 12, 21, 8, 24, 17, 29, 31, 7, 20, 30};
// These sixteen indices are exactly the members of the eight first-group pairs in kPairs43, so the
// second loop of Build43 joins blocks placed on those pair indices.
constexpr LabelIndices kSecond43 = {41, 13, 33, 14, 16, 43, 4, 9, 6, 28, 26, 10, 38, 42, 32, 40};

// One line of the construction: design, 1 to 8, is handed to LabelDesignBlocks, and its blocks
// join p, q on the first group and, when p2 is not 0, p2, q2 on the second.
struct PairDesign
{
    int p, q;  // pair that joins blocks of the first group
    int design;
    int p2, q2;        // pair that joins blocks of the second group; 0 0 for none
    bool leavesBlock;  // leaves the block {0, 1, 14, 15} out
};

// The first group gives 8 * 20 rows less two left-out blocks, 158; the six entries with a second
// pair give 6 * 20 = 120 more. Both leaving entries use designs 3 and 8, whose pair (1, 14) makes
// {0, 1, 14, 15} the block through label 0.
constexpr PairDesign kPairs43[] = {
    {13, 33, 1, 22, 27, false}, {14, 16, 2, 25, 37, false}, {4, 43, 3, 18, 19, true},
    {6, 9, 4, 1, 2, false},     {26, 28, 8, 3, 39, true},   {10, 38, 5, 15, 23, false},
    {32, 42, 6, 0, 0, false},   {40, 41, 7, 0, 0, false},
};

// The rows of indices of the first and third group, of the second group
// alone, and the few others, as they stand beside the construction.
// clang-format off
constexpr WheelIndexRow kOther43[] = {
    {1, 2, 5, 15, 23, 27}, {1, 2, 7, 18, 20, 25}, {1, 2, 8, 19, 21, 23}, {1, 2, 12, 18, 35, 39},
    {1, 2, 15, 29, 31, 37}, {1, 2, 17, 18, 24, 39}, {1, 2, 18, 19, 29, 31}, {1, 2, 22, 25, 30, 34},
    {1, 3, 5, 19, 22, 25}, {1, 3, 5, 30, 34, 39}, {1, 3, 7, 15, 19, 20}, {1, 3, 7, 18, 20, 27},
    {1, 3, 8, 15, 21, 39}, {1, 3, 12, 19, 35, 37}, {1, 3, 12, 22, 23, 35}, {1, 3, 15, 30, 34, 37},
    {1, 3, 17, 22, 24, 25}, {1, 3, 19, 27, 30, 34}, {1, 3, 22, 25, 29, 31}, {1, 3, 27, 29, 31, 39},
    {1, 5, 8, 18, 21, 37}, {1, 5, 23, 29, 31, 37}, {1, 7, 17, 20, 23, 24}, {1, 7, 20, 22, 37, 39},
    {1, 8, 21, 22, 25, 27}, {1, 11, 15, 18, 22, 36}, {1, 11, 19, 25, 36, 39}, {1, 11, 23, 27, 36, 37},
    {1, 12, 15, 25, 27, 35}, {1, 15, 17, 19, 24, 27}, {1, 17, 19, 24, 37, 39}, {1, 18, 23, 25, 30, 34},
    {2, 3, 7, 15, 20, 39}, {2, 3, 7, 20, 22, 23}, {2, 3, 8, 15, 21, 25}, {2, 3, 8, 21, 27, 39},
    {2, 3, 11, 22, 36, 37}, {2, 3, 12, 15, 22, 35}, {2, 3, 12, 25, 35, 37}, {2, 3, 17, 19, 22, 24},
    {2, 3, 17, 23, 24, 37}, {2, 3, 18, 27, 30, 34}, {2, 3, 19, 22, 29, 31}, {2, 5, 11, 18, 19, 25},
    {2, 5, 15, 19, 36, 37}, {2, 5, 17, 24, 25, 27}, {2, 5, 18, 22, 23, 39}, {2, 7, 19, 20, 27, 37},
    {2, 8, 18, 21, 22, 37}, {2, 11, 15, 18, 23, 36}, {2, 11, 22, 25, 27, 36}, {2, 11, 23, 36, 37, 39},
    {2, 12, 15, 19, 35, 39}, {2, 12, 15, 23, 27, 35}, {2, 15, 17, 24, 25, 39}, {2, 15, 19, 30, 34, 39},
    {2, 15, 27, 29, 31, 39}, {2, 23, 25, 29, 31, 39}, {2, 23, 27, 30, 34, 37}, {3, 4, 5, 6, 13, 40},
    {3, 4, 5, 10, 14, 32}, {3, 5, 13, 16, 28, 38}, {3, 5, 14, 16, 26, 42}, {3, 5, 14, 38, 40, 41},
    {3, 5, 15, 19, 27, 39}, {3, 5, 15, 22, 23, 25}, {3, 5, 16, 32, 40, 43}, {3, 5, 19, 23, 30, 34},
    {3, 5, 20, 26, 30, 34}, {3, 5, 22, 27, 36, 37}, {3, 5, 25, 36, 37, 39}, {3, 7, 15, 18, 20, 37},
    {3, 7, 18, 20, 22, 25}, {3, 8, 9, 26, 33, 40}, {3, 8, 19, 21, 22, 39}, {3, 11, 15, 19, 27, 36},
    {3, 11, 15, 22, 36, 39}, {3, 11, 18, 19, 36, 37}, {3, 11, 18, 27, 36, 39}, {3, 11, 19, 22, 23, 36},
    {3, 12, 18, 23, 35, 37}, {3, 15, 17, 18, 22, 24}, {3, 15, 18, 22, 30, 34}, {3, 15, 18, 23, 29, 31},
    {3, 15, 19, 25, 29, 31}, {3, 15, 25, 27, 30, 34}, {3, 19, 23, 27, 29, 31}, {3, 19, 29, 31, 37, 39},
    {4, 6, 16, 26, 32, 38}, {4, 9, 13, 28, 32, 41}, {4, 9, 14, 28, 38, 42}, {4, 16, 32, 33, 38, 41},
    {4, 20, 28, 30, 34, 43}, {5, 12, 15, 18, 27, 35}, {6, 9, 10, 13, 16, 32}, {6, 9, 33, 41, 42, 43},
    {6, 14, 28, 32, 33, 40}, {7, 15, 19, 20, 22, 23}, {7, 15, 20, 25, 27, 39}, {7, 18, 19, 20, 23, 39},
    {7, 18, 19, 20, 25, 36}, {7, 20, 23, 25, 27, 37}, {8, 15, 18, 21, 23, 27}, {8, 15, 18, 21, 25, 39},
    {8, 15, 19, 21, 23, 37}, {8, 15, 21, 22, 23, 25}, {8, 18, 19, 21, 25, 27}, {8, 21, 23, 27, 37, 39},
    {9, 10, 28, 33, 38, 43}, {9, 13, 14, 16, 33, 43}, {10, 13, 14, 28, 40, 42}, {10, 13, 26, 33, 38, 42},
    {10, 13, 26, 40, 41, 43}, {11, 15, 23, 25, 36, 37}, {12, 15, 27, 35, 37, 39}, {12, 18, 19, 22, 27, 35},
    {12, 18, 19, 23, 25, 35}, {12, 22, 25, 35, 37, 39}, {15, 17, 22, 23, 24, 37}, {15, 22, 23, 29, 31, 37},
    {17, 18, 19, 23, 24, 25}, {17, 18, 24, 25, 27, 37}, {17, 22, 23, 24, 27, 39}, {18, 22, 27, 29, 31, 39},
    {18, 25, 27, 29, 31, 37}, {18, 25, 30, 34, 37, 39}, {19, 22, 25, 30, 34, 37}, {22, 23, 27, 30, 34, 39},
};
// clang-format on

Rows Build43()
{
    Rows rows;
    // Capacity only; 278 rows come from the designs and the rest from kOther43.
    rows.reserve(406);
    for (const PairDesign& pd : kPairs43)
        for (const LabelBlock& block : LabelDesignBlocks(pd.design)) {
            // Only the first group drops this block; the second loop below keeps all 20 blocks of
            // every design, even for entries marked leavesBlock.
            if (pd.leavesBlock && block == kLeftOutBlock)
                continue;
            rows.push_back(JoinRow(PlaceBlock(block, kFirst43), pd.p, pd.q));
        }
    for (const PairDesign& pd : kPairs43) {
        // The entries of designs 6 and 7 have no second pair and add nothing here.
        if (pd.p2 == 0)
            continue;
        for (const LabelBlock& block : LabelDesignBlocks(pd.design)) {
            // Placed in label order, so the checks below compare as sets through HoldsIndices.
            const std::array<int, 4> four = PlaceBlock(block, kSecond43);
            int p = pd.p2;
            int q = pd.q2;
            // Eight blocks with {3, 39} take 23 in place of 3; two blocks
            // with {15, 23} take 3 in place of 23.
            if (p == 3 && q == 39 &&
                HoldsIndices({{13, 32, 40, 41},
                              {4, 10, 33, 40},
                              {6, 10, 14, 41},
                              {16, 28, 41, 42},
                              {4, 32, 42, 43},
                              {4, 6, 9, 28},
                              {6, 26, 40, 42},
                              {10, 28, 32, 38}},
                             four))
                p = 23;
            // p can still be 15 here only for the entry with pair {15, 23}; its matching rows end
            // up with the pair {3, 15}.
            if (p == 15 && q == 23 && HoldsIndices({{6, 26, 40, 42}, {10, 28, 32, 38}}, four))
                q = 3;
            rows.push_back(JoinRow(four, p, q));
        }
    }
    // Appended after the built rows; Finish sorts everything together.
    rows.insert(rows.end(), std::begin(kOther43), std::end(kOther43));
    return Finish(std::move(rows));
}

// --- 44 numbers: 424 rows ------------------------------------------------

constexpr PairDesign kPairs44[] = {
    {17, 18, 1, 33, 34, false}, {19, 20, 2, 35, 36, false}, {21, 22, 3, 37, 38, true},
    {23, 24, 4, 39, 40, false}, {25, 26, 8, 41, 42, true},  {27, 28, 5, 43, 44, false},
    {29, 30, 6, 0, 0, false},   {31, 32, 7, 0, 0, false},
};

// clang-format off
constexpr WheelIndexRow kOther44[] = {
    {1, 2, 3, 4, 40, 43}, {1, 2, 3, 33, 34, 35}, {1, 2, 3, 33, 36, 42}, {1, 2, 3, 35, 36, 41},
    {1, 2, 14, 15, 16, 26}, {1, 2, 15, 16, 37, 42}, {1, 2, 15, 16, 40, 41}, {1, 2, 17, 20, 25, 28},
    {1, 2, 17, 22, 24, 31}, {1, 2, 19, 20, 26, 29}, {1, 2, 19, 22, 27, 30}, {1, 2, 19, 28, 31, 32},
    {1, 2, 20, 21, 30, 31}, {1, 2, 33, 37, 41, 44}, {1, 2, 34, 36, 37, 40}, {1, 2, 34, 36, 43, 44},
    {1, 2, 35, 38, 40, 44}, {1, 2, 40, 41, 42, 43}, {1, 3, 4, 33, 37, 43}, {1, 3, 4, 33, 38, 41},
    {1, 3, 4, 34, 41, 43}, {1, 3, 4, 35, 37, 38}, {1, 4, 34, 35, 36, 42}, {1, 5, 6, 34, 36, 41},
    {1, 5, 6, 34, 39, 43}, {1, 5, 6, 35, 36, 39}, {1, 5, 6, 35, 37, 40}, {1, 5, 6, 35, 38, 42},
    {1, 5, 6, 36, 38, 44}, {1, 7, 8, 33, 36, 37}, {1, 7, 8, 33, 39, 41}, {1, 7, 8, 34, 37, 41},
    {1, 7, 8, 35, 36, 40}, {1, 7, 8, 40, 41, 44}, {1, 8, 18, 23, 26, 31}, {1, 9, 10, 34, 36, 40},
    {1, 9, 10, 34, 37, 39}, {1, 9, 10, 34, 38, 43}, {1, 9, 10, 35, 37, 41}, {1, 9, 10, 35, 39, 42},
    {1, 9, 10, 35, 40, 43}, {1, 11, 12, 33, 34, 44}, {1, 11, 12, 33, 37, 42}, {1, 11, 12, 33, 40, 41},
    {1, 11, 12, 34, 36, 40}, {1, 11, 12, 34, 37, 39}, {1, 11, 12, 35, 37, 41}, {1, 11, 12, 36, 37, 44},
    {1, 11, 12, 38, 42, 44}, {1, 13, 14, 33, 38, 40}, {1, 13, 14, 33, 42, 43}, {1, 13, 14, 34, 36, 38},
    {1, 13, 14, 34, 39, 42}, {1, 13, 14, 35, 38, 43}, {1, 13, 14, 37, 40, 44}, {1, 13, 14, 38, 39, 44},
    {1, 13, 14, 39, 41, 43}, {1, 15, 16, 33, 35, 44}, {1, 15, 16, 33, 36, 43}, {1, 15, 16, 33, 37, 40},
    {1, 15, 16, 33, 38, 39}, {1, 15, 16, 34, 38, 43}, {1, 15, 16, 35, 40, 43}, {1, 15, 16, 36, 39, 44},
    {1, 15, 16, 37, 38, 44}, {2, 3, 35, 37, 39, 43}, {2, 4, 36, 37, 38, 39}, {2, 5, 6, 33, 38, 43},
    {2, 11, 12, 35, 40, 42}, {2, 33, 39, 40, 42, 44}, {2, 34, 38, 39, 41, 42}, {3, 4, 33, 34, 36, 39},
    {3, 4, 33, 35, 40, 42}, {3, 4, 33, 41, 42, 44}, {3, 4, 34, 37, 42, 44}, {3, 4, 34, 38, 40, 44},
    {3, 4, 35, 36, 43, 44}, {3, 4, 35, 39, 41, 44}, {3, 4, 36, 37, 40, 41}, {3, 4, 38, 39, 42, 43},
    {3, 13, 14, 36, 37, 38}, {5, 6, 33, 34, 37, 38}, {5, 6, 33, 35, 41, 43}, {5, 6, 33, 36, 40, 44},
    {5, 6, 33, 39, 42, 44}, {5, 6, 34, 35, 43, 44}, {5, 6, 34, 40, 42, 43}, {5, 6, 36, 37, 42, 43},
    {5, 6, 37, 39, 41, 44}, {5, 6, 38, 39, 40, 41}, {7, 8, 33, 34, 40, 43}, {7, 8, 33, 35, 41, 42},
    {7, 8, 33, 38, 42, 44}, {7, 8, 34, 35, 38, 39}, {7, 8, 34, 36, 42, 44}, {7, 8, 35, 37, 43, 44},
    {7, 8, 36, 38, 41, 43}, {7, 8, 36, 39, 43, 44}, {7, 8, 37, 39, 40, 42}, {7, 8, 38, 40, 42, 43},
    {9, 10, 13, 14, 40, 42}, {9, 10, 33, 34, 41, 42}, {9, 10, 33, 35, 36, 38}, {9, 10, 33, 37, 40, 44},
    {9, 10, 33, 39, 41, 43}, {9, 10, 34, 35, 43, 44}, {9, 10, 36, 37, 42, 43}, {9, 10, 36, 39, 41, 44},
    {9, 10, 37, 38, 42, 44}, {9, 10, 38, 39, 40, 41}, {11, 12, 33, 35, 36, 38}, {11, 12, 33, 39, 41, 43},
    {11, 12, 34, 35, 42, 43}, {11, 12, 34, 38, 41, 44}, {11, 12, 35, 39, 40, 44}, {11, 12, 36, 38, 39, 43},
    {11, 12, 36, 39, 41, 42}, {11, 12, 37, 38, 40, 43}, {13, 14, 33, 35, 37, 39}, {13, 14, 33, 36, 41, 44},
    {13, 14, 34, 35, 40, 41}, {13, 14, 34, 37, 43, 44}, {13, 14, 35, 36, 42, 44}, {13, 14, 36, 39, 40, 43},
    {13, 14, 37, 38, 41, 42}, {14, 15, 16, 21, 22, 25}, {15, 16, 33, 34, 41, 42}, {15, 16, 34, 35, 36, 37},
    {15, 16, 34, 39, 40, 44}, {15, 16, 35, 36, 38, 41}, {15, 16, 35, 37, 39, 42}, {15, 16, 36, 38, 40, 42},
    {15, 16, 37, 39, 41, 43}, {15, 16, 41, 42, 43, 44}, {17, 18, 19, 20, 21, 23}, {17, 18, 26, 27, 28, 29},
    {17, 19, 25, 27, 29, 31}, {17, 20, 23, 24, 27, 30}, {17, 21, 26, 27, 31, 32}, {17, 22, 23, 25, 30, 32},
    {18, 19, 24, 25, 30, 31}, {18, 20, 22, 28, 30, 32}, {18, 21, 23, 24, 29, 32}, {18, 21, 23, 25, 27, 28},
    {19, 22, 23, 25, 28, 29}, {20, 22, 24, 26, 28, 30},
};
// clang-format on

Rows Build44()
{
    const LabelIndices low = RunOfLabels(0, 16);   // 1..15, label 0 on 16
    const LabelIndices mid = RunOfLabels(16, 32);  // 17..31, label 0 on 32
    Rows rows;
    rows.reserve(424);
    // The first group is 1 to 16; its eight pairs (17, 18) to (31, 32) are exactly the indices of
    // mid, which in turn takes the six pairs (33, 34) to (43, 44).
    for (const PairDesign& pd : kPairs44)
        for (const LabelBlock& block : LabelDesignBlocks(pd.design)) {
            // As in Build43, designs 3 and 8 each lose {0, 1, 14, 15}, here placed as {1, 14, 15,
            // 16}.
            if (pd.leavesBlock && block == kLeftOutBlock)
                continue;
            rows.push_back(JoinRow(PlaceBlock(block, low), pd.p, pd.q));
        }
    for (const PairDesign& pd : kPairs44) {
        if (pd.p2 == 0)
            continue;
        // No swaps here: each of the six second pairs joins all 20 blocks of its design unchanged,
        // 120 rows.
        for (const LabelBlock& block : LabelDesignBlocks(pd.design))
            rows.push_back(JoinRow(PlaceBlock(block, mid), pd.p2, pd.q2));
    }
    // After 158 + 120 built rows, the fixed rows of kOther44 complete the table.
    rows.insert(rows.end(), std::begin(kOther44), std::end(kOther44));
    return Finish(std::move(rows));
}

// --- 45 and 46 numbers ---------------------------------------------------

// Places a block on the indices 1..14 (label l on index l); each of the
// labels 0 and 15 it holds goes to the largest index from 14 downwards that
// the row does not hold yet.
std::array<int, 4> PlaceOnLowest(const LabelBlock& block)
{
    std::array<int, 4> four{};
    std::size_t count = 0;
    for (const std::uint8_t label : block)
        if (label != 0 && label != 15)
            four[count++] = label;
    // Fills the places of labels 0 and 15, searching only the indices placed so far. For {0, 1,
    // 14, 15}: 1 and 14 go first, then label 0 skips 14 to 13 and label 15 skips 14 and 13 to 12,
    // giving {1, 14, 13, 12}; {0, 3, 12, 15} gives {3, 12, 14, 13}.
    while (count < four.size()) {
        const auto held = four.begin() + static_cast<std::ptrdiff_t>(count);
        int index = 14;
        while (std::find(four.begin(), held, index) != held)
            --index;
        four[count++] = index;
    }
    return four;
}

// A row of four indices from 1 to 14 with the pair (p, p + 1).
struct LowRow
{
    // The smaller index of the pair, matched against 13 + 2j in AddLowRows; an entry whose p is
    // not of that form for j up to pairCount is never used.
    int p;
    std::array<int, 4> four;
};

// Four indices from 1 to 14 with the pairs (13 + 2j, 14 + 2j), j = 1 to
// pairCount, design designs[j - 1] on them; the rows listed in leftOut are
// left out and those of added are added.
void AddLowRows(Rows& rows, int pairCount, const int* designs, std::initializer_list<LowRow> leftOut,
                std::initializer_list<LowRow> added)
{
    // j = 1 gives the pair (15, 16) and j = 8 the pair (29, 30); designs must hold at least
    // pairCount numbers.
    for (int j = 1; j <= pairCount; ++j) {
        const int p = 13 + 2 * j;
        for (const LabelBlock& block : LabelDesignBlocks(designs[j - 1])) {
            const std::array<int, 4> four = PlaceOnLowest(block);
            // A left-out entry matches by pair and by the set of four, since PlaceOnLowest returns
            // its indices unsorted.
            const bool left = std::any_of(leftOut.begin(), leftOut.end(), [&](const LowRow& r) {
                return r.p == p && SameIndices(r.four, four);
            });
            if (!left)
                rows.push_back(JoinRow(four, p, p + 1));
        }
        // The added rows of pair p follow that pair's design rows; the final sort fixes their
        // place.
        for (const LowRow& r : added)
            if (r.p == p)
                rows.push_back(JoinRow(r.four, p, p + 1));
    }
}

Rows Build45()
{
    const LabelIndices top = RunOfLabels(29, 45);  // 30..44, label 0 on 45
    Rows rows;
    // 445 = 140 rows on the top group + 160 on 15 to 29 + (140 - 13 + 6) low rows + 12 rows with
    // 29.
    rows.reserve(445);
    // Four indices from 30 to 45 with the pairs {1, 2} ... {13, 14}.
    for (int k = 1; k <= 7; ++k)
        for (const LabelBlock& block : LabelDesignBlocks(k))
            rows.push_back(JoinRow(PlaceBlock(block, top), 2 * k - 1, 2 * k));
    // Indices from 15 to 29 with the pairs {30, 31} ... {44, 45}; label l on
    // 14 + l, label 0 on the largest index from 29 downwards still free.
    for (int k = 1; k <= 8; ++k)
        for (const LabelBlock& block : LabelDesignBlocks(k == 8 ? 1 : k)) {
            std::array<int, 4> four{};
            for (std::size_t i = 0; i < 4; ++i)
                four[i] = block[i] == 0 ? 0 : 14 + block[i];
            // A sorted block holds label 0 only in its first place. Label 15 sits on 29, so {0, 1,
            // 14, 15} gives 15, 28, 29 and label 0 on 27, while {0, 1, 2, 3} puts label 0 on 29.
            if (block[0] == 0) {
                int index = 29;
                while (std::find(four.begin(), four.end(), index) != four.end())
                    --index;
                four[0] = index;
            }
            // k = 1 gives the pair (30, 31) and k = 8 the pair (44, 45), the last joined with
            // design 1 a second time.
            rows.push_back(JoinRow(four, 28 + 2 * k, 29 + 2 * k));
        }
    // Pairs (15, 16) to (27, 28) take designs 1 to 7; the lists below drop 13 design rows and add
    // 6, 133 rows in all.
    static constexpr int kDesigns[] = {1, 2, 3, 4, 5, 6, 7};
    AddLowRows(rows, 7, kDesigns,
               {{15, {3, 7, 11, 14}},
                {15, {5, 11, 13, 14}},
                {17, {2, 3, 13, 14}},
                {17, {4, 10, 13, 14}},
                {17, {7, 8, 13, 14}},
                {21, {2, 12, 13, 14}},
                {21, {6, 8, 13, 14}},
                {23, {3, 12, 13, 14}},
                {23, {6, 7, 13, 14}},
                {25, {3, 12, 13, 14}},
                {25, {7, 9, 13, 14}},
                {27, {2, 12, 13, 14}},
                {27, {5, 10, 13, 14}}},
               {{15, {3, 5, 7, 11}},
                {17, {2, 3, 4, 10}},
                {21, {2, 6, 8, 13}},
                {23, {3, 6, 7, 13}},
                {25, {3, 7, 9, 12}},
                {27, {2, 5, 10, 12}}});
    // Five indices from 1 to 14 with the index 29.
    static constexpr WheelIndexRow kWith29[] = {
        {1, 2, 3, 4, 5, 29},     {1, 2, 7, 8, 10, 29},  {1, 6, 7, 8, 9, 29},   {1, 7, 9, 13, 14, 29},
        {1, 10, 11, 12, 13, 29}, {2, 3, 6, 10, 14, 29}, {2, 3, 7, 8, 12, 29},  {2, 3, 9, 11, 13, 29},
        {4, 5, 6, 8, 13, 29},    {4, 5, 7, 11, 14, 29}, {4, 5, 9, 10, 12, 29}, {6, 8, 11, 12, 14, 29},
    };
    // The twelve rows with 29 bring the table to 445 rows before the sort.
    rows.insert(rows.end(), std::begin(kWith29), std::end(kWith29));
    return Finish(std::move(rows));
}

Rows Build46()
{
    const LabelIndices top = RunOfLabels(30, 46);  // 31..45, label 0 on 46
    const LabelIndices mid = RunOfLabels(14, 30);  // 15..29, label 0 on 30
    Rows rows;
    // 451 = 140 + 160 + (160 - 18 + 7) from AddLowRows + the 2 rows pushed last.
    rows.reserve(451);
    // Four indices from 31 to 46 with the pairs {1, 2} ... {13, 14}.
    for (int k = 1; k <= 7; ++k)
        for (const LabelBlock& block : LabelDesignBlocks(k))
            rows.push_back(JoinRow(PlaceBlock(block, top), 2 * k - 1, 2 * k));
    // Four indices from 15 to 30 with the pairs {31, 32} ... {45, 46}.
    for (int k = 1; k <= 8; ++k)
        for (const LabelBlock& block : LabelDesignBlocks(k == 8 ? 7 : k))
            rows.push_back(JoinRow(PlaceBlock(block, mid), 29 + 2 * k, 30 + 2 * k));
    // The pair (29, 30) takes design 1 again, just as the pair (45, 46) takes design 7 again on
    // the mid group above.
    static constexpr int kDesigns[] = {1, 2, 3, 4, 5, 6, 7, 1};
    AddLowRows(rows, 8, kDesigns,
               {{15, {5, 11, 13, 14}},
                {15, {6, 9, 13, 14}},
                {17, {2, 3, 13, 14}},
                {17, {4, 10, 13, 14}},
                {17, {7, 8, 13, 14}},
                {21, {2, 12, 13, 14}},
                {21, {6, 8, 13, 14}},
                {23, {3, 12, 13, 14}},
                {23, {6, 7, 13, 14}},
                {25, {3, 12, 13, 14}},
                {25, {4, 5, 13, 14}},
                {27, {5, 6, 13, 14}},
                {27, {8, 9, 13, 14}},
                {29, {1, 7, 8, 14}},
                {29, {5, 11, 13, 14}},
                {29, {6, 9, 13, 14}},
                {29, {7, 10, 13, 14}},
                {29, {11, 12, 13, 14}}},
               {{17, {2, 3, 4, 10}},
                {21, {2, 6, 8, 13}},
                {23, {3, 6, 7, 13}},
                {25, {3, 4, 5, 12}},
                {27, {6, 8, 9, 13}},
                {29, {1, 2, 7, 8}},
                {29, {7, 10, 12, 13}}});
    // These two rows join {5, 11} and {6, 9} with both pairs (15, 16) and (29, 30), whose design
    // rows {5, 11, 13, 14} and {6, 9, 13, 14} were left out for each of those pairs.
    rows.push_back({5, 11, 15, 16, 29, 30});
    rows.push_back({6, 9, 15, 16, 29, 30});
    return Finish(std::move(rows));
}

}  // namespace

// Each case builds its rows once, on the first call for that n, and later calls reuse them; n
// outside 43 to 46 gets an empty table.
WheelIndexTable Wheel34LabelTable(int n)
{
    switch (n) {
        case 43: {
            static const Rows rows = Build43();
            return rows;
        }
        case 44: {
            static const Rows rows = Build44();
            return rows;
        }
        case 45: {
            static const Rows rows = Build45();
            return rows;
        }
        case 46: {
            static const Rows rows = Build46();
            return rows;
        }
        default:
            return {};
    }
}
