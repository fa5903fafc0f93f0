// The wheels "3 bei 5 richtigen" for 20 to 39 numbers.
//
// Each table splits its indices into two classes and fills each class with
// rows that hold every triple of the class; of five drawn numbers three lie in
// one class and so in one row. (3_5_28 to 3_5_30 add one joining row that
// takes a triple from each class in place of a row within the class.) Many
// classes repeat the rows of another table or a stretch of
// Wheel35Stretches.h, shifted to their own indices; the tables are therefore
// assembled from these pieces, once, in the order of n.
#include "catalogue/wheels35/Wheels35Low.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "catalogue/SortedRow.h"
#include "catalogue/wheels35/Wheel35Stretches.h"
#include "system/NextCombination.h"

namespace {

using Rows = std::vector<WheelIndexRow>;

constexpr int kFirstN = 20;
constexpr int kLastN = 39;

// --- Pieces held as fixed rows ---------------------------------------------

// clang-format off

// 3_5_20. Class A: the odd indices 1..19 and 20 (rows 1-5, 8-10, 13-15, every
// two of them in three rows); class B: the even indices 2..18.
constexpr WheelIndexRow kWheel20[] = {
    {1,3,5,7,9,11}, {1,3,5,13,15,17}, {1,7,9,15,17,19}, {3,7,11,13,15,19}, {5,9,11,13,17,19}, {2,4,6,8,14,18},
    {2,4,6,8,14,16}, {1,9,11,13,15,20}, {3,7,9,13,17,20}, {5,7,11,15,17,20}, {2,6,8,10,12,14}, {2,4,8,10,12,14},
    {1,5,7,13,19,20}, {3,5,9,15,19,20}, {1,3,11,17,19,20}, {2,8,12,14,16,18}, {2,8,10,14,16,18}, {4,6,10,12,16,18},
};
static_assert(std::size(kWheel20) == 18);

// 3_5_23, the rows of class A = 1 3 5 7 | 8 10 12 14 | 15 17 19 21 in their
// order. First each group with the second and fourth index of the next group;
// then three sets of four rows, each set splitting every group into two pairs
// (1 3/5 7, 8 14/10 12, 15 17/19 21; then 1 5/3 7, 8 12/10 14, 15 19/17 21;
// then 1 7/3 5, 8 10/12 14, 15 21/17 19) and taking one pair of each group so
// that every two pairs of different groups share exactly one row of the set.
constexpr WheelIndexRow kWheel23ClassA[] = {
    {1,3,5,7,10,14}, {8,10,12,14,17,21}, {3,7,15,17,19,21},
    {1,3,10,12,15,17}, {1,3,8,14,19,21}, {5,7,8,14,15,17}, {5,7,10,12,19,21},
    {1,5,8,12,17,21}, {1,5,10,14,15,19}, {3,7,8,12,15,19}, {3,7,10,14,17,21},
    {1,7,8,10,15,21}, {1,7,12,14,17,19}, {3,5,8,10,17,19}, {3,5,12,14,15,21},
};
static_assert(std::size(kWheel23ClassA) == 15);

// 3_5_24 rows 1-15 on 1..12, the groups 1 2 11 12 | 3 4 9 10 | 5 6 7 8.
// Rows 5, 8 and 15 join a group with a pair of another group; rows 1-4, rows
// 6, 7, 13, 14 and rows 9-12 are sets of four built like those of 3_5_23 on
// the splits 1 2/11 12, 3 4/9 10, 5 6/7 8; then 1 11/2 12, 3 9/4 10, 5 7/6 8;
// then 1 12/2 11, 3 10/4 9, 5 8/6 7.
constexpr WheelIndexRow kWheel24Class[] = {
    {1,2,3,4,5,6}, {1,2,7,8,9,10}, {3,4,7,8,11,12}, {5,6,9,10,11,12}, {1,2,3,9,11,12}, {1,4,5,7,10,11},
    {1,3,6,8,9,11}, {3,5,6,7,8,9}, {1,3,6,7,10,12}, {1,4,5,8,9,12}, {2,3,5,8,10,11}, {2,4,6,7,9,11},
    {2,3,5,7,9,12}, {2,4,6,8,10,12}, {3,4,5,6,9,10},
};
static_assert(std::size(kWheel24Class) == 15);

// 3_5_25 rows 1-25 on 1..14: 1 2 3 4 and 1 2 5 6 with pairs of 7..14, then
// eight pairs of rows that join a pair of 1..6 with the two halves of a split
// of 7..14; the fourteen halves form a Steiner system S(3,4,8).
constexpr WheelIndexRow kWheel25Class[] = {
    {1,2,3,4,5,6}, {1,2,3,4,7,13}, {1,2,3,4,8,14}, {1,2,3,4,9,11}, {1,2,3,4,10,12}, {1,2,5,6,7,11},
    {1,2,5,6,8,12}, {1,2,5,6,9,13}, {1,2,5,6,10,14}, {1,2,7,8,9,10}, {1,2,11,12,13,14}, {1,2,7,9,12,14},
    {1,2,8,10,11,13}, {3,4,7,10,11,14}, {3,4,8,9,12,13}, {3,5,7,8,11,12}, {3,5,9,10,13,14}, {3,6,7,9,11,13},
    {3,6,8,10,12,14}, {4,5,11,12,13,14}, {4,5,7,8,9,10}, {4,6,7,10,12,13}, {4,6,8,9,11,14}, {5,6,7,8,13,14},
    {5,6,9,10,11,12},
};
static_assert(std::size(kWheel25Class) == 25);

// 3_5_27 rows 1-31 on 1..15: the groups 1 2 3, 4 5 6, 7 8 9, 10 11 12,
// 13 14 15 and the columns 7 10 13, 8 11 14, 9 12 15 of the last three.
// Rows 1-13 join groups with groups and columns; rows 14-22 hold 1, rows
// 23-31 hold 2 and 3 with one index of 4 5 6 and one of each column.
constexpr WheelIndexRow kWheel27Class[] = {
    {1,2,3,4,5,6}, {1,2,3,7,10,13}, {1,2,3,8,11,14}, {1,2,3,9,12,15}, {4,5,6,7,8,9}, {4,5,6,10,11,12},
    {4,5,6,13,14,15}, {4,7,8,9,11,14}, {4,7,8,9,12,15}, {5,8,10,11,12,14}, {5,9,10,11,12,15}, {6,8,11,13,14,15},
    {6,9,12,13,14,15}, {1,4,7,10,12,14}, {1,4,7,11,13,15}, {1,4,8,9,10,13}, {1,5,7,8,10,15}, {1,5,7,9,13,14},
    {1,5,10,11,12,13}, {1,6,7,8,12,13}, {1,6,7,9,10,11}, {1,6,10,13,14,15}, {2,3,4,7,8,9}, {2,3,4,10,11,15},
    {2,3,4,12,13,14}, {2,3,5,7,11,12}, {2,3,5,8,13,15}, {2,3,5,9,10,14}, {2,3,6,7,14,15}, {2,3,6,8,10,12},
    {2,3,6,9,11,13},
};
static_assert(std::size(kWheel27Class) == 31);

// clang-format on

// --- Assembling ------------------------------------------------------------

// The row with k added to every index (k may be negative).
WheelIndexRow ShiftRow(WheelIndexRow row, int k)
{
    for (auto& index : row)
        index = static_cast<std::uint8_t>(index + k);
    return row;
}

Rows Shift(WheelIndexTable rows, int k)
{
    Rows out;
    out.reserve(rows.size());
    for (const WheelIndexRow& row : rows)
        out.push_back(ShiftRow(row, k));
    return out;
}

// Rows first to last, counted from 1.
Rows Slice(WheelIndexTable rows, std::size_t first, std::size_t last)
{
    return Rows(rows.begin() + static_cast<std::ptrdiff_t>(first - 1),
                rows.begin() + static_cast<std::ptrdiff_t>(last));
}

Rows Concat(std::initializer_list<WheelIndexTable> parts)
{
    Rows out;
    for (const WheelIndexTable part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// 3_5_22: the eleven rows of class A of 3_5_20 with 20 replaced by 21 (its
// largest index, so the rows stay ascending) take the odd places, and each
// even place repeats the row before it plus 1.
Rows Build22()
{
    Rows rows;
    for (const std::size_t place : {1u, 2u, 3u, 4u, 5u, 8u, 9u, 10u, 13u, 14u, 15u}) {
        WheelIndexRow row = kWheel20[place - 1];
        if (row[5] == 20)
            row[5] = 21;
        rows.push_back(row);
        rows.push_back(ShiftRow(row, 1));
    }
    return rows;
}

// 3_5_23: class B = 2 4 6 9 11 13 16 18 20 22 23 takes the odd rows of 3_5_22
// with its odd indices 1 3 ... 21 replaced in turn by the indices of B; the
// rows of A and of B interleave as below.
Rows Build23(const Rows& wheel22)
{
    constexpr int kClassB[] = {2, 4, 6, 9, 11, 13, 16, 18, 20, 22, 23};
    constexpr bool kInClassA[26] = {true, false, true,  false, true,  true, false, true, false,
                                    true, false, true,  true,  false, true, false, true, false,
                                    true, true,  false, true,  false, true, false, true};
    Rows rows;
    std::size_t nextA = 0;
    std::size_t nextOdd = 0;
    for (const bool inA : kInClassA) {
        if (inA) {
            rows.push_back(kWheel23ClassA[nextA++]);
        } else {
            WheelIndexRow row = wheel22[2 * nextOdd++];
            for (auto& index : row)
                index = static_cast<std::uint8_t>(kClassB[(index - 1) / 2]);
            rows.push_back(row);
        }
    }
    return rows;
}

// The rows of six groups of three indices, each group listing its indices by
// level 0, 1 and 2: first the 15 unions of two groups (AB, AC, ..., EF), then,
// in ascending order, the 33 rows that take one index from each group: the
// three that take the same level from every group, and for each pairing of
// the groups below and each way to give its three pairs the levels 0, 1 and 2,
// the row that takes each pair's level from both its groups. Together they
// hold every triple of the eighteen indices.
Rows SixGroupRows(const std::array<std::array<int, 3>, 6>& groups)
{
    using Pairing = std::array<std::pair<int, int>, 3>;
    constexpr Pairing kPairings[] = {
        {{{0, 1}, {2, 3}, {4, 5}}},  // AB|CD|EF
        {{{0, 2}, {1, 4}, {3, 5}}},  // AC|BE|DF
        {{{0, 5}, {1, 2}, {3, 4}}},  // AF|BC|DE
        {{{0, 3}, {1, 5}, {2, 4}}},  // AD|BF|CE
        {{{0, 4}, {1, 3}, {2, 5}}},  // AE|BD|CF
    };
    Rows rows;
    for (std::size_t a = 0; a < 6; ++a)
        for (std::size_t b = a + 1; b < 6; ++b) {
            const auto& g = groups[a];
            const auto& h = groups[b];
            rows.push_back(SortedRow({g[0], g[1], g[2], h[0], h[1], h[2]}));
        }
    Rows across;
    for (std::size_t level = 0; level < 3; ++level) {
        std::array<int, 6> indices{};
        for (std::size_t g = 0; g < 6; ++g)
            indices[g] = groups[g][level];
        across.push_back(SortedRow(indices));
    }
    for (const Pairing& pairing : kPairings) {
        std::array<std::size_t, 3> levels = {0, 1, 2};
        do {
            std::array<int, 6> indices{};
            std::size_t i = 0;
            for (std::size_t p = 0; p < 3; ++p) {
                const auto [g, h] = pairing[p];
                indices[i++] = groups[static_cast<std::size_t>(g)][levels[p]];
                indices[i++] = groups[static_cast<std::size_t>(h)][levels[p]];
            }
            across.push_back(SortedRow(indices));
        } while (std::next_permutation(levels.begin(), levels.end()));
    }
    std::sort(across.begin(), across.end());
    rows.insert(rows.end(), across.begin(), across.end());
    return rows;
}

// The six groups 15 16 17, 18 19 20, ..., 30 31 32 of 3_5_32 rows 26-73.
Rows SixConsecutiveGroupRows()
{
    std::array<std::array<int, 3>, 6> groups{};
    for (int g = 0; g < 6; ++g)
        groups[static_cast<std::size_t>(g)] = {15 + 3 * g, 16 + 3 * g, 17 + 3 * g};
    return SixGroupRows(groups);
}

// Multiplication in the field with four elements 0, 1, 2, 3 (2 standing for
// a root x of x^2 = x + 1, 3 for x + 1); addition is exclusive or.
int Times(int a, int b)
{
    constexpr int kProduct[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}};
    return kProduct[a][b];
}

// The Steiner system S(3,6,22) of 3_5_37 rows 1-77, in ascending order. The
// indices 3..22 form five fours 3-6, 7-10, 11-14, 15-18, 19-22 whose indices
// have the levels 0..3. Rows 1-5: 1 2 and one four. Rows 6-21 hold 1 and,
// for levels a, b in the first two fours, a+b, 2a+b, 3a+b in the last three;
// rows 22-37 hold 2 and a, b, a+b+1, 2a+b+3, 3a+b+2. Rows 38-77 are the sets
// of six of 3..22 that share at most two indices with each of rows 1-37.
Rows SteinerRows()
{
    Rows rows;
    for (int four = 0; four < 5; ++four) {
        const int first = 3 + 4 * four;
        rows.push_back(SortedRow({1, 2, first, first + 1, first + 2, first + 3}));
    }
    constexpr std::array<int, 3> kNoOffset = {0, 0, 0};
    constexpr std::array<int, 3> kOffset = {1, 3, 2};
    for (const auto& [lead, offset] : {std::pair{1, kNoOffset}, std::pair{2, kOffset}})
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                rows.push_back(
                    SortedRow({lead, 3 + a, 7 + b, 11 + (a ^ b ^ offset[0]),
                               15 + (Times(2, a) ^ b ^ offset[1]), 19 + (Times(3, a) ^ b ^ offset[2])}));

    std::vector<std::uint32_t> masks;
    for (const WheelIndexRow& row : rows) {
        std::uint32_t mask = 0;
        for (const auto index : row)
            mask |= 1u << index;
        masks.push_back(mask);
    }
    const auto sharesAtMostTwo = [&](std::uint32_t candidate) {
        return std::all_of(masks.begin(), masks.end(),
                           [&](std::uint32_t m) { return std::popcount(m & candidate) <= 2; });
    };
    // Every set of six of 3..22, in ascending order.
    std::array<int, 6> c = {3, 4, 5, 6, 7, 8};
    for (;;) {
        std::uint32_t mask = 0;
        for (const int index : c)
            mask |= 1u << index;
        if (sharesAtMostTwo(mask))
            rows.push_back(SortedRow(c));
        if (!NextCombination(std::span<int>(c), 22))
            break;
    }
    return rows;
}

using Tables = std::array<Rows, kLastN - kFirstN + 1>;

Tables BuildTables()
{
    Tables t;
    const auto at = [&](int n) -> Rows& { return t[static_cast<std::size_t>(n - kFirstN)]; };
    const Rows six = SixConsecutiveGroupRows();
    const Rows steiner = SteinerRows();
    const WheelIndexTable s14 = kWheel35Stretch14;
    const Rows low15 = Shift(kWheel35Stretch15, -14);

    at(20) = Concat({kWheel20});
    at(21) = Concat({kWheel35Stretch10, kWheel35Stretch11});
    at(22) = Build22();
    at(23) = Build23(at(22));
    at(24) = Concat({kWheel24Class, Shift(kWheel24Class, 12)});
    at(25) = Concat({kWheel25Class, Shift(kWheel35Stretch11, 4)});
    at(26) = Concat({kWheel25Class, Shift(kWheel24Class, 14)});
    at(27) = Concat({kWheel27Class, Shift(kWheel24Class, 15)});

    // Joining rows: a triple of each class, each missing from its class's rows.
    constexpr WheelIndexRow kJoin28 = {1, 5, 9, 15, 19, 23};
    constexpr WheelIndexRow kJoin29 = {1, 5, 9, 20, 22, 28};
    constexpr WheelIndexRow kJoin30 = {6, 8, 14, 21, 23, 29};
    at(28) = Concat({Slice(s14, 1, 7), std::span(&kJoin28, 1), Slice(s14, 8, 24), Shift(s14, 14)});
    at(29) = Concat({Slice(s14, 1, 7), std::span(&kJoin29, 1), Slice(s14, 8, 24), kWheel35Stretch15});
    at(30) = Concat({Slice(low15, 1, 29), std::span(&kJoin30, 1), Slice(low15, 30, 30), Shift(low15, 15)});
    at(31) = Concat({kWheel27Class, kWheel35Stretch16});

    at(32) = Concat({kWheel25Class, six});
    at(33) = Concat({kWheel27Class, Shift(six, 1)});
    at(34) = Concat({Shift(kWheel35Stretch16, -15), Shift(six, 2)});
    Rows sixOther =
        SixGroupRows({{{1, 4, 3}, {2, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}}});
    std::sort(sixOther.begin(), sixOther.end());
    at(35) = Concat({sixOther, kWheel35Stretch17});
    at(36) = Concat({Shift(six, -14), Shift(six, 4)});
    at(37) = Concat({steiner, Shift(kWheel27Class, 22)});
    at(38) = Concat({steiner, Shift(kWheel35Stretch16, 7)});
    at(39) = Concat({steiner, Shift(kWheel35Stretch17, 4)});
    return t;
}

}  // namespace

WheelIndexTable Wheel35LowTable(int n)
{
    if (n < kFirstN || n > kLastN)
        return {};
    static const Tables tables = BuildTables();
    return tables[static_cast<std::size_t>(n - kFirstN)];
}
