// The spreads and planes of a block of sixteen, and the wheels "3 bei 4
// richtigen" for 47, 48 and 49 numbers built from them: the planes' order and
// design properties, each table's guarantee, shape and stated rows, and the
// systems that the tables give on pattern numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/wheels34/Wheels34.h"
#include "catalogue/wheels34/Wheels34Planes.h"
#include "generate_test_support.h"
#include "wheel_table_checks.h"

namespace {

using wheelcheck::ExpectRowsAt;
using wheelcheck::ExpectWheel;
using wheelcheck::ParseRow;
using wheelcheck::RowsHolding;
using wheelcheck::RowText;

// Writes a four-set as its positions joined by dashes, e.g. 1-2-3-16, the form the expected
// strings use.
std::string FourSetText(const BlockFourSet& set)
{
    return std::to_string(set[0]) + "-" + std::to_string(set[1]) + "-" + std::to_string(set[2]) + "-" +
           std::to_string(set[3]);
}

// Positions run from 1 to 16 and labels from 0 to 15. Position 16 stands for label 0 and every
// other position keeps its value, so the exclusive-or checks can work on positions.
int Label(int position)
{
    return position == 16 ? 0 : position;
}

// --- spreads and planes -------------------------------------------------

TEST(BlockPlanes, SpreadsSplitTheFifteenLabels)
{
    // Each spread must split labels 1 to 15 into triples {a, b, a ^ b}, five per spread, and never
    // use label 0.
    std::set<DirectionTriple> seen;
    std::map<DirectionTriple, std::vector<int>> spreadsOf;
    for (int s = 1; s <= kSpreadCount; ++s) {
        std::array<int, 16> uses{};
        // d is taken by value, so sorting it for the map key leaves the spread's own order
        // untouched.
        for (DirectionTriple d : SpreadDirections(s)) {
            EXPECT_EQ(d[0] ^ d[1], d[2]) << "spread " << s;
            for (const int label : d)
                ++uses[static_cast<std::size_t>(label)];
            // Sorting makes a triple found in two spreads map to one key.
            std::sort(d.begin(), d.end());
            spreadsOf[d].push_back(s);
        }
        EXPECT_EQ(uses[0], 0) << "spread " << s;
        for (int label = 1; label < 16; ++label)
            EXPECT_EQ(uses[static_cast<std::size_t>(label)], 1) << "spread " << s << " label " << label;
    }
    // all 35 direction triples, each in one spread other than 5; spread 5's
    // triples stand in spreads 3, 6 and 8
    EXPECT_EQ(spreadsOf.size(), 35u);
    // The five triples that spread 5 shares, each with the spreads holding it. Spreads are visited
    // in ascending order, so the collected lists come out ascending as well.
    const std::map<DirectionTriple, std::vector<int>> sharedWithFive = {
        {{1, 14, 15}, {3, 5}}, {{2, 5, 7}, {5, 6}},  {{6, 10, 12}, {5, 6}},
        {{3, 8, 11}, {5, 8}},  {{4, 9, 13}, {5, 8}},
    };
    for (const auto& [triple, spreads] : spreadsOf) {
        const auto shared = sharedWithFive.find(triple);
        if (shared != sharedWithFive.end()) {
            EXPECT_EQ(spreads, shared->second);
        } else {
            EXPECT_EQ(spreads.size(), 1u);
        }
    }
}

// The plane of spread 1 holds 20 four-sets in five classes of four, and each class covers all 16
// positions, like the first four sets here. Each set xors to zero once 16 reads as label 0, e.g. 1
// ^ 2 ^ 3 ^ 0 = 0.
TEST(BlockPlanes, PlaneOfSpreadOneInPlaneOrder)
{
    const char* expected[20] = {"1-2-3-16",   "4-5-6-7",   "8-9-10-11",  "12-13-14-15", "1-4-10-15",
                                "2-7-9-12",   "3-6-8-13",  "5-11-14-16", "1-5-9-13",    "2-6-10-14",
                                "3-7-11-15",  "4-8-12-16", "1-6-11-12",  "2-5-8-15",    "3-4-9-14",
                                "7-10-13-16", "1-7-8-14",  "2-4-11-13",  "3-5-10-12",   "6-9-15-16"};
    const BlockPlane& plane = SpreadPlane(1);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(FourSetText(plane[i]), expected[i]) << "four-set " << i + 1;
}

// Entry 4 × c of a plane is the first set of class c, the one holding position 1.
TEST(BlockPlanes, ClassesThroughPositionOne)
{
    // per spread, the four-set through position 1 of each class in plane order
    const char* expected[kSpreadCount][5] = {
        {"1-2-3-16", "1-4-10-15", "1-5-9-13", "1-6-11-12", "1-7-8-14"},
        {"1-2-4-7", "1-3-8-10", "1-5-11-15", "1-6-9-14", "1-12-13-16"},
        {"1-2-5-6", "1-3-9-11", "1-4-8-13", "1-7-10-12", "1-14-15-16"},
        {"1-2-8-11", "1-3-12-14", "1-4-5-16", "1-6-10-13", "1-7-9-15"},
        {"1-2-9-10", "1-3-4-6", "1-5-8-12", "1-7-11-13", "1-14-15-16"},
        {"1-2-12-15", "1-3-4-6", "1-5-10-14", "1-7-11-13", "1-8-9-16"},
        {"1-2-13-14", "1-3-5-7", "1-4-9-12", "1-6-8-15", "1-10-11-16"},
        {"1-2-9-10", "1-3-13-15", "1-4-11-14", "1-5-8-12", "1-6-7-16"},
    };
    // Spreads 3 and 5 both end with 1-14-15-16, the shared triple {1, 14, 15} joined by label 0.
    // Likewise 1-3-4-6 has 1 ^ 3 = 2, 1 ^ 4 = 5 and 1 ^ 6 = 7, giving the triple {2, 5, 7} that
    // spreads 5 and 6 share.
    for (int s = 1; s <= kSpreadCount; ++s)
        for (std::size_t c = 0; c < 5; ++c)
            EXPECT_EQ(FourSetText(SpreadPlane(s)[4 * c]), expected[s - 1][c])
                << "spread " << s << " class " << c + 1;
}

// Checks every plane on four points. Each set is ascending within 1 to 16 and xors to zero. Each
// class partitions the 16 positions, with sets ordered by first position, and classes are ordered
// by the second position of their set through 1. Each of the C(16, 2) = 120 pairs lies in exactly
// one set, which 20 sets × 6 pairs fill exactly.
TEST(BlockPlanes, EveryPlaneIsAnAffinePlaneListedInPlaneOrder)
{
    for (int s = 1; s <= kSpreadCount; ++s) {
        SCOPED_TRACE("spread " + std::to_string(s));
        const BlockPlane& plane = SpreadPlane(s);
        // Sized 17 so positions can index from 1; row and column 0 stay unused.
        int pairUses[17][17] = {};
        for (std::size_t c = 0; c < 5; ++c) {
            std::array<int, 17> covered{};
            for (std::size_t k = 0; k < 4; ++k) {
                const BlockFourSet& set = plane[4 * c + k];
                // The strict comparisons also reject a repeated position, which is_sorted alone
                // would let through.
                EXPECT_TRUE(std::is_sorted(set.begin(), set.end()) && set[0] < set[1] && set[1] < set[2] &&
                            set[2] < set[3] && set[0] >= 1 && set[3] <= 16)
                    << FourSetText(set);
                EXPECT_EQ(Label(set[0]) ^ Label(set[1]) ^ Label(set[2]) ^ Label(set[3]), 0)
                    << FourSetText(set);
                if (k > 0) {
                    // Within a class, the first positions rise from set to set.
                    EXPECT_LT(plane[4 * c + k - 1][0], set[0]) << "class " << c + 1;
                }
                for (const int p : set)
                    ++covered[static_cast<std::size_t>(p)];
                for (std::size_t i = 0; i < 4; ++i)
                    for (std::size_t j = i + 1; j < 4; ++j)
                        ++pairUses[set[i]][set[j]];
            }
            for (int p = 1; p <= 16; ++p)
                EXPECT_EQ(covered[static_cast<std::size_t>(p)], 1) << "class " << c + 1 << " position " << p;
            // classes ordered by the second position of their four-set through 1
            EXPECT_EQ(plane[4 * c][0], 1);
            if (c > 0) {
                EXPECT_LT(plane[4 * (c - 1)][1], plane[4 * c][1]) << "class " << c + 1;
            }
        }
        for (int a = 1; a <= 16; ++a)
            for (int b = a + 1; b <= 16; ++b)
                EXPECT_EQ(pairUses[a][b], 1) << a << "-" << b;
    }
}

// 140 of the C(16, 4) = 1820 four-sets of positions xor to zero. All eight planes together must
// hold exactly these. The seven planes other than spread 5's must hold each of them once (7 × 20 =
// 140), and spread 5 adds none of its own.
TEST(BlockPlanes, SevenPlanesFormTheSteinerQuadrupleSystem)
{
    std::set<BlockFourSet> xorZero;
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            for (int c = b + 1; c <= 16; ++c)
                for (int d = c + 1; d <= 16; ++d)
                    if ((Label(a) ^ Label(b) ^ Label(c) ^ Label(d)) == 0)
                        xorZero.insert({a, b, c, d});
    ASSERT_EQ(xorZero.size(), 140u);

    std::map<BlockFourSet, int> seven;
    std::set<BlockFourSet> all;
    for (int s = 1; s <= kSpreadCount; ++s)
        for (const BlockFourSet& set : SpreadPlane(s)) {
            all.insert(set);
            // Spread 5 is left out because all of its sets also stand in other planes.
            if (s != 5)
                ++seven[set];
        }
    EXPECT_EQ(all, xorZero);
    EXPECT_EQ(seven.size(), 140u);
    for (const auto& [set, count] : seven)
        EXPECT_EQ(count, 1) << FourSetText(set);
    for (const BlockFourSet& set : SpreadPlane(5))
        EXPECT_EQ(seven.count(set), 1u) << FourSetText(set);
    // so each triple lies in exactly one four-set of the seven planes
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            for (int c = b + 1; c <= 16; ++c) {
                // Each of the C(16, 3) = 560 triples must lie in exactly one of the 140 sets,
                // which 140 sets × 4 triples each fill exactly.
                int holding = 0;
                for (const auto& entry : seven) {
                    const BlockFourSet& set = entry.first;
                    const auto holds = [&](int p) {
                        return std::find(set.begin(), set.end(), p) != set.end();
                    };
                    // The bools add as 0 or 1.
                    holding += holds(a) && holds(b) && holds(c);
                }
                EXPECT_EQ(holding, 1) << a << "-" << b << "-" << c;
            }
}

// --- helpers for the tables -------------------------------------------------

long long Binomial(int n, int k)
{
    // Returns 0 for k < 0 or n < k, which FourRank relies on: a first index of 1 gives Binomial(0,
    // 1) = 0.
    if (k < 0 || n < k)
        return 0;
    long long result = 1;
    // Each division is exact because after step i the result equals C(n − k + i, i). For
    // Binomial(5, 2): 1 × 4 / 1 = 4, then 4 × 5 / 2 = 10.
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// Rank of the four ascending indices a < b < c < d (from 1) among all four-sets.
std::size_t FourRank(std::array<int, 4> set)
{
    // Sorting lets callers pass the indices in any order; the indices must be distinct, or two
    // sets could share a rank.
    std::sort(set.begin(), set.end());
    // Ranks run from 0 to C(n, 4) − 1 for sets within 1..n. For example, 1 2 3 4 ranks 0; 1 2 3 5
    // ranks C(4, 4) = 1; and 1 2 4 5 ranks C(3, 3) + C(4, 4) = 2.
    return static_cast<std::size_t>(Binomial(set[0] - 1, 1) + Binomial(set[1] - 1, 2) +
                                    Binomial(set[2] - 1, 3) + Binomial(set[3] - 1, 4));
}

// For every four-set of 1..n: how many rows hold three or four of it, and the
// sum of those rows' numbers (1-based), which is the row itself when only one
// does.
struct FourSetCover
{
    // rows[rank] is how many rows hold at least three indices of the four-set with that rank.
    std::vector<int> rows;
    // Sums 1-based row numbers, so when rows[rank] is 1 the sum names that one row.
    std::vector<long long> rowSum;
};

// A row meets a four-set in three or more indices in one of two ways. Either all four are in the
// row, reached once through its 15 four-subsets, or exactly three are, reached once through that
// triple with the missing index x outside the row. Each row is thus added once per such four-set:
// 15 + 20 × (n − 6) additions, or 875 for 49.
FourSetCover CoverOfFourSets(int n, WheelIndexTable table)
{
    FourSetCover cover;
    // One slot per four-set, C(n, 4) slots, e.g. 211876 for 49.
    const auto total = static_cast<std::size_t>(Binomial(n, 4));
    cover.rows.assign(total, 0);
    cover.rowSum.assign(total, 0);
    for (std::size_t r = 0; r < table.size(); ++r) {
        const WheelIndexRow& row = table[r];
        auto add = [&](std::array<int, 4> set) {
            const std::size_t rank = FourRank(set);
            ++cover.rows[rank];
            cover.rowSum[rank] += static_cast<long long>(r + 1);
        };
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k) {
                    for (int l = k + 1; l < 6; ++l)
                        add({row[i], row[j], row[k], row[l]});
                    // x runs only over indices outside the row, so each set has four distinct
                    // indices.
                    for (int x = 1; x <= n; ++x)
                        if (std::find(row.begin(), row.end(), x) == row.end())
                            add({row[i], row[j], row[k], x});
                }
    }
    return cover;
}

// Whether the triple a < b < c lies in a row, at a * 4096 + b * 64 + c.
std::vector<bool> CoveredTriples(WheelIndexTable table)
{
    // 64³ = 262144 flags. The key a × 4096 + b × 64 + c is unique while every index is below 64;
    // the triple 1 2 3 sits at 4096 + 128 + 3 = 4227. Rows are ascending, so a < b < c as the
    // lookups expect.
    std::vector<bool> covered(static_cast<std::size_t>(64 * 64 * 64), false);
    for (const WheelIndexRow& row : table)
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k)
                    covered[static_cast<std::size_t>(row[i] * 4096 + row[j] * 64 + row[k])] = true;
    return covered;
}

// The uncovered triples of 1..n counted by how many of their indices fall in
// each block ("AAC" = two of block 0 and one of block 2), blockOf(i) from 0.
template <class BlockOf>
std::map<std::string, int> UncoveredTripleKinds(int n, WheelIndexTable table, BlockOf blockOf)
{
    // With a blockOf that never decreases, like both used in this file, the letters come out in
    // block order, so only forms like AAC arise, never ACA.
    const std::vector<bool> covered = CoveredTriples(table);
    std::map<std::string, int> kinds;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int c = b + 1; c <= n; ++c)
                if (!covered[static_cast<std::size_t>(a * 4096 + b * 64 + c)]) {
                    std::string kind = {static_cast<char>('A' + blockOf(a)),
                                        static_cast<char>('A' + blockOf(b)),
                                        static_cast<char>('A' + blockOf(c))};
                    ++kinds[kind];
                }
    return kinds;
}

std::vector<long long> PairHistogram(int n, WheelIndexTable table)
{
    // Entry k counts the pairs of 1..n that lie in exactly k rows; for 48 the expected entries add
    // up to C(48, 2) = 1128.
    return TSubsetMultiplicities(n, table, 2);
}

// --- 3_4_48 ---------------------------------------------------------------

int Block48(int index)
{
    // Indices 1 to 16 give block 0, 17 to 32 block 1, and 33 to 48 block 2.
    return (index - 1) / 16;
}

// 'A' + block of the four, 'A' + block of the pair, for a row of four indices
// of one block and two of another.
std::string Kind48(const WheelIndexRow& row)
{
    // Three counters, so only indices 1 to 48 fit. Only a row of four and two gives a two-letter
    // result: row 1, 1 2 3 16 17 18, gives AB and row 9, 1 2 33 34 35 48, gives CA. Any other
    // shape gives a different string.
    std::array<int, 3> inBlock{};
    for (const auto index : row)
        ++inBlock[static_cast<std::size_t>(Block48(index))];
    std::string kind;
    for (int count : {4, 2})
        for (std::size_t b = 0; b < 3; ++b)
            if (inBlock[b] == count)
                kind += static_cast<char>('A' + b);
    return kind;
}

// The wheel for 48 numbers has 480 rows; stated rows use 1-based positions.
TEST(Wheel3_4_48, GuaranteeAndStatedRows)
{
    const WheelIndexTable table = Wheel34Table(48);
    ExpectWheel(48, 480, table, 4, 3);
    ASSERT_EQ(table.size(), 480u);
    EXPECT_TRUE(RowsStrictlyAscending(table));
    ExpectRowsAt(table, {{1, "1 2 3 16 17 18"},
                         {2, "1 2 4 7 19 20"},
                         {3, "1 2 5 6 21 22"},
                         {4, "1 2 8 11 23 24"},
                         {5, "1 2 9 10 25 26"},
                         {9, "1 2 33 34 35 48"},
                         {153, "4 8 12 16 17 18"},
                         {321, "17 18 19 32 33 34"},
                         {478, "26 27 28 29 47 48"},
                         {479, "26 27 30 31 39 40"},
                         {480, "28 29 30 31 33 34"}});
}

TEST(Wheel3_4_48, BlocksJoinedWithPairsOfTheNextBlock)
{
    const WheelIndexTable table = Wheel34Table(48);
    ASSERT_EQ(table.size(), 480u);
    // where each kind of row stands
    std::map<std::string, std::vector<int>> at;
    // Positions are added in order, so each list is ascending, and front and back are the first
    // and last rows of that kind.
    for (std::size_t r = 0; r < table.size(); ++r)
        at[Kind48(table[r])].push_back(static_cast<int>(r + 1));
    // Three kinds of 160 rows each account for all 480 rows, so no row has another shape.
    ASSERT_EQ(at.size(), 3u);
    ASSERT_EQ(at["AB"].size(), 160u);
    ASSERT_EQ(at["BC"].size(), 160u);
    ASSERT_EQ(at["CA"].size(), 160u);
    // A-B rows run from 1 to 280 and C-A rows from 9 to 320, so those two kinds interleave. The
    // 160 B-C rows alone fill positions 321 to 480.
    EXPECT_EQ(at["AB"].front(), 1);
    EXPECT_EQ(at["AB"].back(), 280);
    EXPECT_EQ(at["CA"].front(), 9);
    EXPECT_EQ(at["CA"].back(), 320);
    EXPECT_EQ(at["BC"].front(), 321);
    EXPECT_EQ(at["BC"].back(), 480);

    // adding 16 turns the rows of A-B into those of B-C and those into C-A
    std::map<std::string, std::set<WheelIndexRow>> byKind;
    for (const WheelIndexRow& row : table)
        byKind[Kind48(row)].insert(row);
    // Adding 16 wraps past 48 back to 1 (40 becomes 8), and the row is re-sorted because wrapping
    // breaks its order. Row 9, 1 2 33 34 35 48, becomes 17 18 1 2 3 16, which sorts to row 1.
    auto shifted = [](const std::set<WheelIndexRow>& rows) {
        std::set<WheelIndexRow> result;
        for (WheelIndexRow row : rows) {
            for (auto& index : row)
                index = static_cast<std::uint8_t>(index + 16 > 48 ? index + 16 - 48 : index + 16);
            std::sort(row.begin(), row.end());
            result.insert(row);
        }
        return result;
    };
    EXPECT_EQ(shifted(byKind["AB"]), byKind["BC"]);
    EXPECT_EQ(shifted(byKind["BC"]), byKind["CA"]);

    // with each pair of the next block, the four-sets of a block form an
    // affine plane, a different one for each pair
    for (int block = 0; block < 3; ++block) {
        // The next block wraps, so block 2 takes its pairs from block 0.
        const int next = (block + 1) % 3;
        std::set<std::vector<BlockFourSet>> planes;
        for (int g = 1; g <= 8; ++g) {
            SCOPED_TRACE("block " + std::to_string(block) + " pair " + std::to_string(g));
            // low is the lower index of pair g in the next block: 17 for block 0 with g = 1, and
            // 32 + 15 = 47 for block 1 with g = 8.
            const int low = 16 * next + 2 * g - 1;
            std::vector<BlockFourSet> sets;
            int pairUses[17][17] = {};
            for (const WheelIndexRow& row : table) {
                std::vector<int> four;
                bool hasPair = false;
                for (const auto index : row) {
                    if (Block48(index) == block)
                        four.push_back(index - 16 * block);
                    hasPair |= index == low;
                }
                // A row is taken when it holds low and exactly four indices of the block.
                if (!hasPair || four.size() != 4)
                    continue;
                sets.push_back({four[0], four[1], four[2], four[3]});
                for (std::size_t i = 0; i < 4; ++i)
                    for (std::size_t j = i + 1; j < 4; ++j)
                        ++pairUses[four[i]][four[j]];
            }
            // Twenty sets that cover each of the 120 pairs once, as the planes of the spreads do.
            EXPECT_EQ(sets.size(), 20u);
            for (int a = 1; a <= 16; ++a)
                for (int b = a + 1; b <= 16; ++b)
                    EXPECT_EQ(pairUses[a][b], 1) << a << "-" << b;
            // Sorting makes the plane independent of row order before it is compared with the
            // others.
            std::sort(sets.begin(), sets.end());
            planes.insert(sets);
        }
        // The eight pairs of the next block must give eight different planes.
        EXPECT_EQ(planes.size(), 8u) << "block " << block;
    }
}

TEST(Wheel3_4_48, PairsTriplesAndFourSets)
{
    const WheelIndexTable table = Wheel34Table(48);
    ASSERT_EQ(table.size(), 480u);
    // 480 rows of six give 2880 index uses, 60 for each of the 48 indices, matching the 60 given
    // here.
    wheelcheck::ExpectOccurrences(48, table, {60, 60, {}});

    // The largest multiplicity is 28, hence 29 entries. The counts add to 768 + 336 + 24 = 1128 =
    // C(48, 2), and 768 × 5 + 336 × 8 + 24 × 28 = 7200 = 480 rows × 15 pairs.
    std::vector<long long> pairs(29, 0);
    pairs[5] = 768;
    pairs[8] = 336;
    pairs[28] = 24;
    EXPECT_EQ(PairHistogram(48, table), pairs);
    // The 24 pairs 1/2, 3/4, … 47/48 each lie in 28 rows, which are all 24 pairs of multiplicity
    // 28.
    for (int low = 1; low < 48; low += 2)
        EXPECT_EQ(RowsHolding(table, {low, low + 1}), 28) << low;

    // the triples in no row: one in each block, or one of a block and two
    // of the next block that are not one of its pairs
    auto blockOf = [](int index) { return Block48(index); };
    // Kinds come from the letters of a < b < c. ABB, BCC and AAC each have one index of a block
    // and two of the block after it, with A following C.
    const std::map<std::string, int> kinds = UncoveredTripleKinds(48, table, blockOf);
    int oneEach = 0;
    int twoOfNext = 0;
    int other = 0;
    for (const auto& [kind, count] : kinds) {
        if (kind == "ABC")
            oneEach += count;
        else if (kind == "ABB" || kind == "BCC" || kind == "AAC")
            twoOfNext += count;
        else
            other += count;
    }
    // 4096 = 16³, every triple with one index in each block. 5376 = 3 × 16 × 112, where 112 =
    // C(16, 2) − 8 leaves out a block's 8 pairs.
    EXPECT_EQ(oneEach, 4096);
    EXPECT_EQ(twoOfNext, 5376);
    EXPECT_EQ(other, 0);

    // whole counts the four-sets in at least one row: 7140, against 480 × 15 = 7200 four-sets held
    // by the rows when repeats count.
    const auto fours = TSubsetMultiplicities(48, table, 4);
    long long whole = 0;
    for (std::size_t m = 1; m < fours.size(); ++m)
        whole += fours[m];
    EXPECT_EQ(whole, 7140);
}

// --- 3_4_49 ---------------------------------------------------------------

TEST(Wheel3_4_49, GuaranteeAndStatedRows)
{
    const WheelIndexTable table = Wheel34Table(49);
    ExpectWheel(49, 537, table, 4, 3);
    ASSERT_EQ(table.size(), 537u);
    EXPECT_TRUE(RowsStrictlyAscending(table));
    ExpectRowsAt(table, {{1, "1 2 3 16 17 18"},
                         {2, "1 2 3 22 23 49"},
                         {3, "1 2 4 7 19 20"},
                         {4, "1 2 5 6 21 22"},
                         {5, "1 2 8 9 19 49"},
                         {11, "1 2 33 34 35 48"},
                         {348, "17 18 19 32 33 34"},
                         {492, "24 25 26 27 28 49"},
                         {501, "24 29 34 39 44 49"},
                         {535, "34 35 36 37 38 49"},
                         {536, "39 40 41 42 43 49"},
                         {537, "44 45 46 47 48 49"}});

    // the rows without 49 are the 3_4_48 table in its order
    const WheelIndexTable table48 = Wheel34Table(48);
    // Rows are ascending, so a row holds 49 exactly when row[5] is 49.
    std::vector<WheelIndexRow> without49;
    for (const WheelIndexRow& row : table)
        if (row[5] != 49)
            without49.push_back(row);
    // The four-iterator std::equal also fails on differing lengths, so the rows without 49 must be
    // exactly the 480 rows of the 48 table, in the same order.
    EXPECT_TRUE(std::equal(without49.begin(), without49.end(), table48.begin(), table48.end()));
    // 57 rows hold 49: 21 from the five-sets of 1 to 21, 6 with 22 and 23, and 30 on 24 to 48.
    EXPECT_EQ(table.size() - without49.size(), 57u);
}

// Rows with 49 come in three families, checked in turn. First, 21 five-sets of 1 to 21, any two
// sharing one index. Second, six rows joining 22 and 23 to the triples 1 2 3 through 16 17 18.
// Third, the 30 lines of a five-by-five arrangement of 24 to 48.
TEST(Wheel3_4_49, FiveSetsWithFortyNine)
{
    const WheelIndexTable table = Wheel34Table(49);
    ASSERT_EQ(table.size(), 537u);
    // the projective plane on 1..21, each with its row
    const std::vector<std::pair<int, std::string>> plane = {
        {5, "1 2 8 9 19 49"},     {31, "1 3 4 5 15 49"},     {53, "1 6 10 16 21 49"},
        {60, "1 7 11 17 18 49"},  {63, "1 12 13 14 20 49"},  {74, "2 3 16 17 20 49"},
        {79, "2 4 10 12 18 49"},  {82, "2 5 6 11 13 49"},    {98, "2 7 14 15 21 49"},
        {134, "3 6 7 12 19 49"},  {144, "3 8 10 11 14 49"},  {148, "3 9 13 18 21 49"},
        {160, "4 6 9 14 17 49"},  {164, "4 7 8 13 16 49"},   {174, "4 11 19 20 21 49"},
        {201, "5 7 9 10 20 49"},  {205, "5 8 12 17 21 49"},  {210, "5 14 16 18 19 49"},
        {217, "6 8 15 18 20 49"}, {279, "9 11 12 15 16 49"}, {284, "10 13 15 17 19 49"},
    };
    ExpectRowsAt(table, plane);
    for (std::size_t i = 0; i < plane.size(); ++i)
        for (std::size_t j = i + 1; j < plane.size(); ++j) {
            const WheelIndexRow a = ParseRow(plane[i].second);
            const WheelIndexRow b = ParseRow(plane[j].second);
            // 49 is not counted, since every row here holds it; the other five indices must meet
            // in exactly one.
            int shared = 0;
            for (const auto x : a)
                shared += x != 49 && std::count(b.begin(), b.end(), x) > 0;
            EXPECT_EQ(shared, 1) << plane[i].second << " / " << plane[j].second;
        }
    // The six triples partition 1 to 18, so each of those indices meets 22 and 23 in exactly one
    // of these rows.
    ExpectRowsAt(table, {{2, "1 2 3 22 23 49"},
                         {152, "4 5 6 22 23 49"},
                         {222, "7 8 9 22 23 49"},
                         {282, "10 11 12 22 23 49"},
                         {306, "13 14 15 22 23 49"},
                         {347, "16 17 18 22 23 49"}});
    // the affine plane of order 5 on 24..48: the runs, then the rows by s and t
    ExpectRowsAt(table, {{492, "24 25 26 27 28 49"},
                         {534, "29 30 31 32 33 49"},
                         {535, "34 35 36 37 38 49"},
                         {536, "39 40 41 42 43 49"},
                         {537, "44 45 46 47 48 49"}});
    // The five rows for each s sit at five consecutive positions starting here. They are compared
    // as a set, so their order within those positions does not count.
    const int firstRowOfS[5] = {501, 511, 518, 523, 529};
    for (int s = 0; s < 5; ++s) {
        std::set<WheelIndexRow> expected;
        for (int t = 0; t < 5; ++t) {
            // Each index falls in its own run of five (24–28, 29–33, 34–38, 39–43, 44–48), so the
            // row is already ascending. s = 0, t = 0 gives 24 29 34 39 44 49, row 501; s = 1, t =
            // 0 gives 25 29 35 41 47 49.
            WheelIndexRow row = {static_cast<std::uint8_t>(24 + s),
                                 static_cast<std::uint8_t>(29 + t),
                                 static_cast<std::uint8_t>(34 + (t + s) % 5),
                                 static_cast<std::uint8_t>(39 + (t + 2 * s) % 5),
                                 static_cast<std::uint8_t>(44 + (t + 3 * s) % 5),
                                 49};
            expected.insert(row);
        }
        // begin + first − 1 is the 0-based start and begin + first + 4 the end, so five rows are
        // taken.
        const std::set<WheelIndexRow> got(table.begin() + firstRowOfS[s] - 1,
                                          table.begin() + firstRowOfS[s] + 4);
        EXPECT_EQ(got, expected) << "s = " << s;
    }

    // every pair of 1..23 but 19/20/21 with 22/23, and every pair of 24..48,
    // lies in a row with 49
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 48; ++b) {
            // Some row with 49 must hold the pair when both indices are at most 23, apart from the
            // six pairs of 19–21 with 22–23. The same holds when both are 24 or more. Those six
            // pairs, and every pair with one index on each side of 23/24, must lie in no row with
            // 49.
            const bool low = b <= 23;
            const bool high = a >= 24;
            const bool left = a >= 19 && a <= 21 && b >= 22 && b <= 23;
            const int holding = RowsHolding(table, {a, b, 49});
            if ((low && !left) || high) {
                EXPECT_GE(holding, 1) << a << "-" << b;
            } else {
                EXPECT_EQ(holding, 0) << a << "-" << b;
            }
        }
    // the triples those leave out lie in rows of four of B and two of C
    const WheelIndexTable table48 = Wheel34Table(48);
    // 3 × 2 × 25 = 150 triples, checked in the 48 table, whose rows all stand in the 49 table as
    // well.
    for (int a = 19; a <= 21; ++a)
        for (int b = 22; b <= 23; ++b)
            for (int c = 24; c <= 48; ++c)
                EXPECT_GE(RowsHolding(table48, {a, b, c}), 1) << a << "-" << b << "-" << c;
}

TEST(Wheel3_4_49, PairsTriplesAndNeededRows)
{
    const WheelIndexTable table = Wheel34Table(49);
    ASSERT_EQ(table.size(), 537u);
    // {57, {49}} matches the 57 rows with 49 counted above.
    wheelcheck::ExpectOccurrences(49, table, {66, 66, {{57, {49}}, {65, {19, 20, 21}}}});

    const std::vector<long long> pairs = PairHistogram(49, table);
    EXPECT_EQ(wheelcheck::MultiplicityRange(pairs), std::make_pair(5, 30));
    // The pairs 1/2, 5/6, 7/8, 11/12, 13/14 and 17/18 each lie in 30 rows, and pairs[30] = 6
    // leaves no other pair at 30.
    for (const int low : {1, 5, 7, 11, 13, 17})
        EXPECT_EQ(RowsHolding(table, {low, low + 1}), 30) << low;
    EXPECT_EQ(pairs[30], 6);
    EXPECT_EQ(CountUncoveredPSubsets(49, table, 3, 3), 9864);

    // each row with 49 is the only row with three of some four indices
    const FourSetCover cover = CoverOfFourSets(49, table);
    std::set<long long> soleRows;
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 48; ++b)
            for (int c = b + 1; c <= 48; ++c) {
                const std::size_t rank = FourRank({a, b, c, 49});
                ASSERT_GE(cover.rows[rank], 1) << a << "-" << b << "-" << c << "-49";
                if (cover.rows[rank] == 1)
                    soleRows.insert(cover.rowSum[rank]);
            }
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Every row with 49 must be the only such row for some four-set, so removing it would
        // leave that four-set with no row holding three of its indices.
        if (table[r][5] == 49) {
            EXPECT_EQ(soleRows.count(static_cast<long long>(r + 1)), 1u)
                << "row " << r + 1 << " is not needed";
        }
    }
}

// --- 3_4_47 ---------------------------------------------------------------

int Block47(int index)
{
    // Blocks of 15, 16 and 16: A is 1 to 15, B is 16 to 31 and C is 32 to 47.
    return index <= 15 ? 0 : index <= 31 ? 1 : 2;
}

TEST(Wheel3_4_47, GuaranteeAndStatedRows)
{
    const WheelIndexTable table = Wheel34Table(47);
    ExpectWheel(47, 475, table, 4, 3);
    ASSERT_EQ(table.size(), 475u);
    // 475 rows; rows 461 to 475 all begin with 15.
    ExpectRowsAt(table, {{1, "1 2 3 15 16 17"},      {2, "4 5 6 7 16 17"},       {3, "8 9 10 11 16 17"},
                         {4, "12 13 14 15 16 17"},   {5, "1 4 10 15 16 17"},     {20, "6 9 14 15 16 17"},
                         {57, "1 13 14 15 20 21"},   {141, "1 2 3 15 30 31"},    {161, "16 17 18 31 32 33"},
                         {301, "16 17 18 31 46 47"}, {321, "1 2 32 33 34 47"},   {460, "13 14 41 42 43 44"},
                         {461, "15 32 33 36 43 46"}, {462, "15 32 34 36 38 47"}, {463, "15 32 35 39 41 45"},
                         {464, "15 32 37 40 42 44"}, {465, "15 33 34 44 45 47"}, {466, "15 33 35 40 46 47"},
                         {467, "15 33 36 38 39 44"}, {468, "15 33 36 41 42 47"}, {469, "15 33 37 39 43 47"},
                         {470, "15 34 35 36 37 44"}, {471, "15 34 39 42 44 46"}, {472, "15 34 40 41 43 44"},
                         {473, "15 35 38 42 43 45"}, {474, "15 36 38 39 40 45"}, {475, "15 37 38 41 45 46"}});
    // the four-sets through positions 15 and 16, with the index that stands
    // for position 16, in the group of their spread with its pair of B
    const std::pair<int, const char*> changed[] = {
        {1, "6 9 14 15 16 17"},  {2, "7 8 14 15 18 19"},  {3, "1 13 14 15 20 21"}, {4, "2 13 14 15 22 23"},
        {5, "4 11 14 15 24 25"}, {6, "3 12 14 15 26 27"}, {7, "5 10 14 15 28 29"}, {8, "6 9 14 15 30 31"},
    };
    // Group g takes rows 20(g − 1) + 1 to 20g. Group 3's row 1 13 14 15 20 21 must therefore lie
    // in rows 41 to 60, and it is stated above at 57.
    for (const auto& [group, text] : changed)
        EXPECT_TRUE(wheelcheck::Contains(table.subspan(static_cast<std::size_t>(20 * (group - 1)), 20),
                                         ParseRow(text)))
            << "group " << group << ": " << text;
}

TEST(Wheel3_4_47, ClassesOfRows)
{
    const WheelIndexTable table = Wheel34Table(47);
    ASSERT_EQ(table.size(), 475u);
    // rows 1..160: four of A with pair g of B; 161..320: four of B with pair g
    // of C; 321..460: four of C with the pair 2g-1, 2g of A; 461..475: 15 and
    // five of C
    for (std::size_t r = 0; r < table.size(); ++r) {
        const WheelIndexRow& row = table[r];
        // g repeats every 160 rows: rows 1 to 20 and 161 to 180 both have g = 1, and rows 141 to
        // 160 have g = 8.
        const int g = static_cast<int>(r % 160) / 20 + 1;
        std::array<int, 3> inBlock{};
        for (const auto index : row)
            ++inBlock[static_cast<std::size_t>(Block47(index))];
        if (r < 160) {
            EXPECT_EQ(inBlock, (std::array<int, 3>{4, 2, 0})) << "row " << r + 1;
            // Four of A come first, so row[4] is the pair's lower index: 16 for g = 1 up to 30 for
            // g = 8.
            EXPECT_EQ(row[4], 14 + 2 * g) << "row " << r + 1;
        } else if (r < 320) {
            EXPECT_EQ(inBlock, (std::array<int, 3>{0, 4, 2})) << "row " << r + 1;
            // The same layout with C: 32 for g = 1 up to 46 for g = 8.
            EXPECT_EQ(row[4], 30 + 2 * g) << "row " << r + 1;
        } else if (r < 460) {
            // Seven pairs of A (1/2 to 13/14) with 20 rows each fill the 140 rows 321 to 460.
            const int pairOfA = static_cast<int>(r - 320) / 20 + 1;
            EXPECT_EQ(inBlock, (std::array<int, 3>{2, 0, 4})) << "row " << r + 1;
            // A's indices are the smallest, so the pair leads the row, as in row 321, 1 2 32 33 34
            // 47.
            EXPECT_EQ(row[0], 2 * pairOfA - 1) << "row " << r + 1;
            EXPECT_EQ(row[1], 2 * pairOfA) << "row " << r + 1;
        } else {
            EXPECT_EQ(row[0], 15) << "row " << r + 1;
            EXPECT_EQ(inBlock, (std::array<int, 3>{1, 0, 5})) << "row " << r + 1;
        }
    }
    // the last fifteen stand in lexicographic order and pair every two of C
    const WheelIndexTable last(table.begin() + 460, table.end());
    EXPECT_TRUE(RowsStrictlyAscending(last));
    // C has 16 indices and 120 pairs; fifteen rows with five C indices each offer 15 × 10 = 150
    // places for them.
    for (int a = 32; a <= 47; ++a)
        for (int b = a + 1; b <= 47; ++b)
            EXPECT_GE(RowsHolding(last, {15, a, b}), 1) << a << "-" << b;
    // every triple of a block lies in a row of its own class
    const std::vector<bool> inA = CoveredTriples(table.subspan(0, 160));
    const std::vector<bool> inB = CoveredTriples(table.subspan(160, 160));
    const std::vector<bool> inC = CoveredTriples(table.subspan(320, 140));
    for (int a = 1; a <= 47; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 47; ++c) {
                // Blocks never decrease with the index, so when a and c share a block, b lies
                // there too.
                if (Block47(a) != Block47(c))
                    continue;
                const std::vector<bool>& own = Block47(a) == 0 ? inA : Block47(a) == 1 ? inB : inC;
                EXPECT_TRUE(own[static_cast<std::size_t>(a * 4096 + b * 64 + c)])
                    << a << "-" << b << "-" << c;
            }
}

TEST(Wheel3_4_47, PairsTriplesAndFourSets)
{
    const WheelIndexTable table = Wheel34Table(47);
    ASSERT_EQ(table.size(), 475u);
    wheelcheck::ExpectOccurrences(
        47, table,
        {60, 60, {{61, {13, 33, 36, 44}}, {59, {32, 35, 37, 40, 41, 42, 43, 46}}, {67, {14}}, {87, {15}}}});

    const std::vector<long long> pairs = PairHistogram(47, table);
    // pairs[0] = 0 means every pair lies in a row; size 31 makes 30 the top multiplicity, held by
    // one pair, 13/14.
    EXPECT_EQ(pairs[0], 0);
    EXPECT_EQ(pairs.size(), 31u);
    EXPECT_EQ(pairs[30], 1);
    EXPECT_EQ(RowsHolding(table, {13, 14}), 30);

    auto blockOf = [](int index) { return Block47(index); };
    const std::map<std::string, int> kinds = UncoveredTripleKinds(47, table, blockOf);
    // 3840 = 15 × 16 × 16, one index per block. 1680 = 15 × 112 and 1792 = 16 × 112, where 112 =
    // C(16, 2) − 8. 1568 = 16 × 98, where 98 = C(15, 2) − 7. This fits the 8 pairs used from B and
    // from C and the 7 from A.
    const std::map<std::string, int> expected = {{"AAC", 1568}, {"ABB", 1680}, {"ABC", 3840}, {"BCC", 1792}};
    EXPECT_EQ(kinds, expected);

    const FourSetCover cover = CoverOfFourSets(47, table);
    // A minimum of 1 means every four-set of 1 to 47 has a row holding at least three of it; none
    // has more than 13 such rows.
    EXPECT_EQ(*std::min_element(cover.rows.begin(), cover.rows.end()), 1);
    EXPECT_EQ(*std::max_element(cover.rows.begin(), cover.rows.end()), 13);
    const auto fours = TSubsetMultiplicities(47, table, 4);
    ASSERT_FALSE(fours.empty());
    // C(47, 4) = 178365, so 6957 four-sets lie whole in some row, against 475 × 15 = 7125
    // four-sets held when repeats count.
    EXPECT_EQ(Binomial(47, 4) - fours[0], 6957);
}

// --- the systems on pattern numbers -------------------------------------------

std::set<std::string> SystemRowSet()
{
    // Texts go into a set, so repeated rows collapse; a size of 537 below shows all rows differ.
    std::set<std::string> rows;
    for (int r = 1; r <= g_nRows; ++r)
        rows.insert(SystemRowText(r));
    return rows;
}

class Wheel34PlanesApply : public GenerateStateTest
{
};

TEST_F(Wheel34PlanesApply, RowsNameAndTitle)
{
    struct Example
    {
        int controlId;
        int n;
        int first;  // the text holds first, first + step, ... (count numbers)
        int step;
        int count;
        std::vector<std::pair<int, std::string>> rows;  // system row (from 1): numbers
        std::string title;
    };
    // Two digits per number: the first 24 numbers whole, then one digit of the 25th.
    const std::string ascendingTitle = "0102030405060708091011121314151617181920212223242...* - KAVO";
    const std::string descendingTitle = "4948474645444342414039383736353433323130292827262...* - KAVO";
    // In descending examples index i stands for first + 1 − i. For 47 from 49, row 1, 1 2 3 15 16
    // 17, becomes 33 34 35 47 48 49, and row 475, 15 37 38 41 45 46, becomes 4 5 9 12 13 35. The
    // 48 example starts at 48, so its title is spelled out.
    const Example examples[] = {
        {1239, 47, 1, 1, 47, {{1, "1 2 3 15 16 17"}, {475, "15 37 38 41 45 46"}}, "3_4_47_" + ascendingTitle},
        {1239,
         47,
         49,
         -1,
         49,
         {{1, "33 34 35 47 48 49"}, {475, "4 5 9 12 13 35"}},
         "3_4_47_" + descendingTitle},
        {1240, 48, 1, 1, 48, {{1, "1 2 3 16 17 18"}, {480, "28 29 30 31 33 34"}}, "3_4_48_" + ascendingTitle},
        {1240,
         48,
         48,
         -1,
         48,
         {{1, "31 32 33 46 47 48"},
          {2, "29 30 42 45 47 48"},
          {3, "27 28 43 44 47 48"},
          {480, "15 16 18 19 20 21"}},
         "3_4_48_4847464544434241403938373635343332313029282726252...* - KAVO"},
        {1241,
         49,
         1,
         1,
         49,
         {{1, "1 2 3 16 17 18"}, {2, "1 2 3 22 23 49"}, {3, "1 2 4 7 19 20"}, {537, "44 45 46 47 48 49"}},
         "3_4_49_" + ascendingTitle},
        {1241, 49, 49, -1, 49, {{1, "32 33 34 47 48 49"}, {537, "1 2 3 4 5 6"}}, "3_4_49_" + descendingTitle},
    };
    for (const Example& ex : examples) {
        SCOPED_TRACE("3_4_" + std::to_string(ex.n) + " from " + std::to_string(ex.first));
        ResetAll();
        const std::string text = PatternText(ex.first, ex.step, ex.count);
        // Two characters per number, so the first 2n characters are the n numbers the system
        // takes; for 47 from 49 that drops 2 and 1.
        const std::string used = text.substr(0, static_cast<std::size_t>(2 * ex.n));
        ParsePatternNumberText(text);
        const CatalogueApplyResult result = ApplyCatalogueSystem(ex.controlId, text, true);
        ASSERT_EQ(result.code, kCatalogueApplied) << result.message;
        // The text counts as cut only when it holds more numbers than the wheel takes, as with 49
        // numbers given to the 47 wheel.
        EXPECT_EQ(result.textCut, ex.count > ex.n);
        EXPECT_EQ(result.patternText, used);
        EXPECT_EQ(result.shadedControlId, ex.controlId);
        EXPECT_EQ(g_nRows, static_cast<int>(Wheel34Table(ex.n).size()));
        EXPECT_EQ(g_nSystemNumbers, ex.n);
        // The system name joins the table's name with the numbers actually used.
        EXPECT_EQ(g_systemName, "3_4_" + std::to_string(ex.n) + "_" + used);
        for (const auto& [row, numbers] : ex.rows)
            EXPECT_EQ(SystemRowText(row), numbers) << "row " << row;
        EXPECT_EQ(GetMainTitle(), ex.title);
    }
}

TEST_F(Wheel34PlanesApply, SortingClicksOnFortyNineShareNoRow)
{
    const std::string text = PatternText(1, 1, 49);
    ParsePatternNumberText(text);
    ASSERT_EQ(ApplyCatalogueSystem(1241, text, false).code, kCatalogueApplied);
    EXPECT_EQ(SystemRowText(1), "1 2 3 16 17 18");
    const std::set<std::string> ascending = SystemRowSet();
    // The same call on the same text now yields the pattern 49 down to 1, so index i becomes
    // number 50 − i instead of i.
    const CatalogueApplyResult second = ApplyCatalogueSystem(1241, text, false);
    ASSERT_EQ(second.code, kCatalogueApplied) << second.message;
    EXPECT_EQ(second.patternText, PatternText(49, -1, 49));
    EXPECT_EQ(SystemRowText(1), "32 33 34 47 48 49");
    const std::set<std::string> descending = SystemRowSet();
    ASSERT_EQ(ascending.size(), 537u);
    ASSERT_EQ(descending.size(), 537u);
    std::vector<std::string> common;
    // std::set_intersection needs sorted ranges, which iterating a std::set gives.
    std::set_intersection(ascending.begin(), ascending.end(), descending.begin(), descending.end(),
                          std::back_inserter(common));
    // gtest evaluates the streamed message only on failure, so common.front() is reached only when
    // common is non-empty.
    EXPECT_TRUE(common.empty()) << common.size() << " rows in common, first " << common.front();
}

}  // namespace
