/*
 * Checks the tables of six-index rows that Wheel33Table returns for each supported count n. The
 * checks cover every triple, the fixed row counts, index occurrences, triple and pair
 * multiplicities, row order, rows at given places and rows shared between tables. The counting is
 * done by helpers such as ExpectWheel, TSubsetMultiplicities and SharedIndexCounts, which receive
 * a table and, where needed, n. Frame and Core rebuild row groups by rule, and tests check them
 * against several tables at once. A parameterised suite compares each greedily built table with
 * GreedyTripleCover, but only in optimised builds. Row places named in messages and strings are
 * 1-based, while table subscripts are 0-based.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/wheels33/GreedyTripleCover.h"
#include "catalogue/wheels33/Wheels33.h"
#include "catalogue/wheels33/Wheels33Data.h"
#include "wheel_table_checks.h"

using namespace wheelcheck;

namespace {

// One supported index count with the exact number of rows its table must have. kWheels drives both
// the coverage suite and the stability loop.
struct WheelCase
{
    // Rows of the table for n draw their indices from 1 to n.
    int n;
    // Expected table size, passed to ExpectWheel as the required row count.
    std::size_t rows;
};

// Every wheel "3 bei 3 richtigen" with its row count.
const WheelCase kWheels[] = {
    {8, 4},    {9, 7},    {10, 10},  {11, 11},  {12, 15},  {13, 21},  {14, 25},  {15, 31},  {16, 38},
    {17, 44},  {18, 48},  {20, 72},  {21, 77},  {23, 104}, {24, 116}, {25, 130}, {27, 167}, {28, 189},
    {29, 226}, {30, 237}, {31, 275}, {32, 302}, {33, 363}, {34, 400}, {35, 454}, {36, 494}, {37, 547},
    {38, 591}, {39, 642}, {40, 686}, {41, 743}, {42, 800}, {43, 855}, {44, 915}, {45, 977}, {49, 1259},
};

// Stateless fixture. Each instance receives one WheelCase through GetParam.
class Wheel33 : public ::testing::TestWithParam<WheelCase>
{
};

// Builds names such as "n8" or "n49". gtest accepts only letters, digits and underscores here, and
// the names stay unique because kWheels lists no count twice.
std::string CaseName(const ::testing::TestParamInfo<WheelCase>& info)
{
    return "n" + std::to_string(info.param.n);
}

}  // namespace

TEST_P(Wheel33, CoversEveryTriple)
{
    const auto [n, rows] = GetParam();
    // The trailing 3 and 3 ask that any three of the n indices lie together in at least one row.
    // The row count must also equal the stated one exactly.
    ExpectWheel(n, rows, Wheel33Table(n), 3, 3);
}

// Runs CoversEveryTriple once per entry of kWheels, named by CaseName.
INSTANTIATE_TEST_SUITE_P(AllWheels, Wheel33, ::testing::ValuesIn(kWheels), CaseName);

TEST(Wheel33Tables, NoTableForOtherCounts)
{
    // The list mixes negative and zero counts, counts below 8, gaps inside the range (19, 22, 26,
    // 46 to 48) and counts above 49. For each of them Wheel33Table must give an empty table.
    for (const int n : {-1, 0, 6, 7, 19, 22, 26, 46, 47, 48, 50, 255})
        EXPECT_TRUE(Wheel33Table(n).empty()) << n;
}

// The same table on every call, at the same place: callers may keep it.
TEST(Wheel33Tables, StableAcrossCalls)
{
    // Each supported count is fetched twice and the two results are compared.
    for (const auto& wheel : kWheels) {
        const auto first = Wheel33Table(wheel.n);
        const auto second = Wheel33Table(wheel.n);
        // Equal data() pointers show that both calls refer to the same storage rather than to two
        // equal copies. The size check then makes the two results identical.
        EXPECT_EQ(first.data(), second.data()) << wheel.n;
        EXPECT_EQ(first.size(), second.size()) << wheel.n;
    }
}

// When k of the drawn numbers lie among the pattern numbers, the best row
// holds at least this many, and some k numbers get no more. Three for three
// drawn follows from CoversEveryTriple; for more drawn numbers a guarantee of
// three likewise follows from it, so only the upper limit is checked then.
TEST(Wheel33Tables, HitsGuaranteedForMoreDrawnNumbers)
{
    // The least hit count of the best row when four, five or six drawn numbers lie among the n
    // indices.
    struct Guarantee
    {
        int n, four, five, six;
    };
    // Only counts up to 27 are listed. The larger tables are covered by the witness sets below.
    const Guarantee guarantees[] = {
        {8, 3, 4, 5},  {9, 3, 4, 4},  {10, 3, 4, 4}, {11, 3, 3, 4}, {12, 3, 3, 4}, {13, 3, 3, 4},
        {14, 3, 3, 4}, {15, 3, 3, 4}, {16, 3, 3, 3}, {17, 3, 3, 4}, {18, 3, 3, 4}, {20, 3, 3, 3},
        {21, 3, 3, 3}, {23, 3, 3, 3}, {24, 3, 3, 3}, {25, 3, 3, 3}, {27, 3, 3, 3},
    };
    // Each count is checked for four, five and six drawn numbers against the same table.
    for (const auto& g : guarantees) {
        SCOPED_TRACE("n = " + std::to_string(g.n));
        const auto table = Wheel33Table(g.n);
        // The empty braces pass no witness set. The last flag is true only when the stated value
        // exceeds three, the one case that CoversEveryTriple does not already settle.
        ExpectGuarantee(g.n, table, 4, g.four, {}, g.four > 3);
        ExpectGuarantee(g.n, table, 5, g.five, {}, g.five > 3);
        ExpectGuarantee(g.n, table, 6, g.six, {}, g.six > 3);
    }
    // The first sets of four and of six indices that no row meets in four.
    ExpectGuarantee(28, Wheel33Table(28), 4, 3, {1, 2, 3, 4}, false);
    // A witness set shows that the guarantee stays at three: with these indices drawn, no row
    // holds four of them. Each six-index witness extends its four-index one by two indices.
    ExpectGuarantee(29, Wheel33Table(29), 4, 3, {1, 2, 3, 5}, false);
    ExpectGuarantee(29, Wheel33Table(29), 6, 3, {1, 2, 3, 5, 6, 10}, false);
    ExpectGuarantee(30, Wheel33Table(30), 4, 3, {1, 2, 3, 16}, false);
    ExpectGuarantee(30, Wheel33Table(30), 6, 3, {1, 2, 3, 16, 19, 27}, false);
    // One pair of witnesses serves every count from 37 to 42. Any of these six tables that gained
    // a row holding 1, 2, 3 and 7 would fail here.
    for (const int n : {37, 38, 39, 40, 41, 42}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        ExpectGuarantee(n, Wheel33Table(n), 4, 3, {1, 2, 3, 7}, false);
        ExpectGuarantee(n, Wheel33Table(n), 6, 3, {1, 2, 3, 7, 13, 16}, false);
    }
}

TEST(Wheel33Tables, IndexOccurrences)
{
    // The listed counts can be checked against rows times six. For n = 8, 4 rows give 24 places,
    // which is 8 indices at 3 each. For n = 9, the groups give 1·6 + 4·5 + 4·4 = 42 = 7 rows · 6.
    const std::map<int, Occurrences> expected = {
        {8, {3, 3, {}}},
        {9, {0, 0, {{6, {1}}, {5, {2, 3, 4, 5}}, {4, {6, 7, 8, 9}}}}},
        {10, {6, 6, {}}},
        {11, {6, 6, {}}},
        {12, {7, 7, {{9, {3, 9}}, {8, {1, 2}}}}},
        {13, {0, 0, {{10, {1, 2, 3, 4, 5, 7, 10, 11, 12}}, {9, {6, 8, 9, 13}}}}},
        {14, {10, 10, {{13, {1, 3}}, {11, {2, 4, 13, 14}}}}},
        {15, {12, 12, {{13, {4, 5, 6, 7, 9, 15}}}}},
        {16, {14, 14, {{15, {4, 8, 10, 14}}}}},
        {17, {15, 15, {{17, {10, 16}}, {16, {2, 3, 7, 8, 12}}}}},
        {18, {16, 16, {}}},
        {20, {21, 21, {{26, {2, 3}}, {23, {9}}, {22, {1, 10, 15}}, {20, {7, 12, 19}}}}},
        {21, {21, 21, {{37, {1}}, {25, {2}}, {22, {3}}}}},
        {23, {27, 27, {{28, {1, 2, 3}}}}},
        {24, {28, 28, {{29, {1, 2}}, {39, {23, 24}}}}},
        {25,
         {0,
          0,
          {{30, {2, 3, 7, 8, 9, 14, 21, 24}},
           {31, {4, 5, 11, 12, 13, 16, 19, 23, 25}},
           {32, {1, 6, 17, 20, 22}},
           {33, {10, 18}},
           {35, {15}}}}},
        {27, {37, 37, {{38, {14, 17, 24}}}}},
        {28, {39, 39, {{40, {9, 11}}, {59, {27, 28}}}}},
        {29,
         {0,
          0,
          {{61, {28, 29}},
           {47, {4, 26}},
           {46, {1, 3, 6, 7, 8, 9, 10, 13, 15, 16, 17, 18, 19, 20, 21, 25}},
           {45, {2, 5, 11, 12, 14, 22, 23, 24}},
           {44, {27}}}}},
        {30, {47, 47, {{48, {5, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30}}}}},
        {31, {53, 53, {{50, {4}}, {54, {1, 8, 12, 13, 15, 18, 19, 20, 22, 29}}}}},
        {32, {55, 55, {{56, {8, 11}}, {64, {27, 32}}, {63, {28, 29, 30, 31}}}}},
        {33,
         {65, 65, {{66, {1, 2, 5, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30}}, {58, {31}}, {78, {32, 33}}}}},
        {34,
         {68, 68, {{69, {5, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30}}, {86, {31, 32}}, {88, {33, 34}}}}},
        {35,
         {76,
          76,
          {{77, {1, 2, 4, 5, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30}},
           {69, {31}},
           {89, {32, 33}},
           {91, {34, 35}}}}},
        {36,
         {79,
          79,
          {{80, {5, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30}},
           {97, {31, 32}},
           {100, {33, 34}},
           {94, {35, 36}}}}},
        {37, {86, 96, {{96, {2}}}}},
        {38, {88, 113, {{113, {1}}}}},
        {39, {96, 116, {{116, {1}}}}},
        {40, {96, 117, {{117, {1}}, {108, {2}}, {96, {6}}}}},
        {41, {101, 124, {{124, {1}}, {116, {2}}, {101, {6}}}}},
        {42, {110, 131, {{131, {1}}, {120, {2}}, {110, {27, 29}}}}},
        {43, {115, 122, {{135, {1}}, {129, {2}}, {119, {43}}, {114, {4, 32}}}}},
        {44, {122, 128, {{139, {1}}, {134, {2}}, {130, {7}}, {123, {44}}, {121, {19, 28}}}}},
        {45, {126, 132, {{146, {1}}, {140, {2}}, {134, {45}}, {133, {40}}, {125, {33}}}}},
        {49, {150, 157, {{177, {1}}, {161, {2}}}}},
    };
    // Each entry is checked on its own, with n in the trace.
    for (const auto& [n, occurrences] : expected) {
        SCOPED_TRACE("n = " + std::to_string(n));
        ExpectOccurrences(n, Wheel33Table(n), occurrences);
    }
}

// How many rows hold each triple and each pair.
TEST(Wheel33Tables, TripleAndPairMultiplicities)
{
    // Expected triple multiplicities and the ranges of triple and pair multiplicities for one n.
    struct Multiplicity
    {
        int n;
        std::vector<long long> triples;  // rows per triple: count of triples in exactly m rows
        // The lowest and highest m with a nonzero count, as MultiplicityRange derives them. A
        // lowest of 1 means index 0 holds zero, so no triple is left uncovered.
        std::pair<int, int> tripleRange;
        // The same range taken over the pair multiplicities.
        std::pair<int, int> pairRange;
    };
    // For n = 28 the triple counts sum to 2956 + 294 + 24 + 2 = 3276 = C(28,3), so every triple is
    // counted exactly once. For n = 30 they sum to 4060 = C(30,3).
    const Multiplicity cases[] = {
        {11, {}, {1, 2}, {3, 3}},
        {16, {}, {1, 4}, {4, 6}},
        {17, {}, {1, 5}, {4, 7}},
        {18, {}, {1, 6}, {4, 6}},
        {20, {}, {1, 4}, {5, 8}},
        {21, {}, {1, 4}, {5, 13}},
        {23, {}, {1, 4}, {6, 8}},
        {24, {}, {1, 8}, {6, 39}},
        {25, {}, {1, 4}, {6, 9}},
        {27, {}, {1, 3}, {7, 8}},
        {28, {0, 2956, 294, 0, 0, 0, 0, 0, 0, 24, 2}, {1, 10}, {7, 59}},
        {30, {0, 3810, 122, 0, 52, 6, 50, 16, 0, 4}, {1, 9}, {7, 18}},
        {31, {0, 3859, 527, 5, 30, 11, 56, 1, 0, 6}, {1, 9}, {8, 12}},
        {37, {0, 5178, 2098, 420, 65, 8, 1}, {1, 6}, {9, 17}},
        {38, {0, 5732, 2138, 469, 82, 13, 2}, {1, 6}, {10, 19}},
        {39, {0, 6141, 2403, 509, 67, 17, 1, 1}, {1, 7}, {10, 20}},
        {40, {0, 6743, 2532, 528, 60, 13, 4}, {1, 6}, {10, 18}},
        {41, {0, 7222, 2784, 557, 86, 11}, {1, 5}, {10, 18}},
        {42, {0, 7795, 2966, 613, 97, 8, 1}, {1, 6}, {11, 19}},
        {43, {0, 8418, 3189, 647, 74, 11, 2}, {1, 6}, {11, 20}},
        {44, {0, 9045, 3445, 664, 77, 13}, {1, 5}, {12, 21}},
        {45, {0, 9724, 3692, 675, 89, 9, 1}, {1, 6}, {12, 20}},
        {49, {}, {1, 5}, {13, 22}},
    };
    // One table per case feeds both the triple and the pair counts.
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        const auto table = Wheel33Table(c.n);
        const auto triples = TSubsetMultiplicities(c.n, table, 3);
        // An empty triples vector means only the ranges are checked for that n.
        if (!c.triples.empty()) {
            EXPECT_EQ(triples, c.triples);
        }
        EXPECT_EQ(MultiplicityRange(triples), c.tripleRange);
        EXPECT_EQ(MultiplicityRange(TSubsetMultiplicities(c.n, table, 2)), c.pairRange);
    }
    // Triples that lie in exactly one row.
    EXPECT_EQ(TSubsetMultiplicities(24, Wheel33Table(24), 3)[1], 1844);
    // Index 1 counts the triples held by exactly one row, for tables whose full vectors are not
    // stated above.
    EXPECT_EQ(TSubsetMultiplicities(25, Wheel33Table(25), 3)[1], 2011);
    EXPECT_EQ(TSubsetMultiplicities(27, Wheel33Table(27), 3)[1], 2525);
    EXPECT_EQ(TSubsetMultiplicities(32, Wheel33Table(32), 3)[1], 4447);
}

// No row can be left out: every row holds a triple that no other row holds.
TEST(Wheel33Tables, EveryLargeTableRowIsNeeded)
{
    // The least and most counts, over all rows, of triples that only that row holds.
    struct Own
    {
        int n;
        int least;
        int most;  // 0: not stated
    };
    // A least of at least 1 in every case is what makes each row needed: dropping a row leaves one
    // of its own triples uncovered.
    const Own cases[] = {{36, 3, 0}, {37, 1, 0},  {38, 2, 0},  {39, 2, 0},  {40, 1, 0}, {41, 2, 0},
                         {42, 1, 0}, {43, 2, 18}, {44, 2, 17}, {45, 1, 18}, {49, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        const auto own = OwnTSubsetCounts(c.n, Wheel33Table(c.n), 3);
        // Stops the case before min_element and max_element would dereference the end of an empty
        // result.
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(*std::min_element(own.begin(), own.end()), c.least);
        if (c.most) {
            EXPECT_EQ(*std::max_element(own.begin(), own.end()), c.most);
        }
    }
    // OwnTSubsetCounts is indexed from zero, so index 165 is row 166.
    EXPECT_EQ(OwnTSubsetCounts(36, Wheel33Table(36), 3)[165], 3);  // row 166
    const auto own37 = OwnTSubsetCounts(37, Wheel33Table(37), 3);
    // Index 2 is row 3 of 3_3_37.
    EXPECT_EQ(own37[2], 1);
    // Together with the line before, this shows that row 3 is the only row of 3_3_37 with a single
    // own triple.
    EXPECT_EQ(std::count(own37.begin(), own37.end(), 1), 1);  // row 3 only
    // Index 2 is row 3, index 64 below is row 65, and index 1 is row 2.
    EXPECT_EQ(OwnTSubsetCounts(40, Wheel33Table(40), 3)[2], 1);
    EXPECT_EQ(OwnTSubsetCounts(41, Wheel33Table(41), 3)[64], 2);
    EXPECT_EQ(OwnTSubsetCounts(42, Wheel33Table(42), 3)[1], 1);
    EXPECT_EQ(OwnTSubsetCounts(45, Wheel33Table(45), 3)[1], 1);
}

TEST(Wheel33Tables, RowOrder)
{
    // These tables are sorted as a whole; the next list names tables that must not be.
    for (const int n : {8, 16, 17, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 49})
        EXPECT_TRUE(IsLexicographic(Wheel33Table(n))) << n;
    // A table listed here fails if its rows are ever re-sorted.
    for (const int n : {18, 20, 21, 23, 25, 27, 28, 31, 32})
        EXPECT_FALSE(IsLexicographic(Wheel33Table(n))) << n;
    // 3_3_24: the Steiner rows and the rows with 23 and 24, each sorted.
    const auto t24 = Wheel33Table(24);
    // IsLexicographic with bounds checks the row ranges 1 to 77 and 78 to 116 separately, even
    // though 3_3_24 as a whole is unsorted.
    EXPECT_TRUE(IsLexicographic(t24, 1, 77));
    EXPECT_TRUE(IsLexicographic(t24, 78, 116));
    // 3_3_9 and 3_3_15 ascend when rows are compared from their largest index down.
    for (const int n : {9, 15}) {
        // Copies are reversed, so the table itself is left unchanged.
        std::vector<WheelIndexRow> reversed;
        for (auto row : Wheel33Table(n)) {
            // Rows hold ascending indices, so reversing puts the largest first. Lexicographic
            // order then compares rows from their largest index down.
            std::reverse(row.begin(), row.end());
            reversed.push_back(row);
        }
        EXPECT_TRUE(IsLexicographic(reversed)) << n;
    }
    // 3_3_10 and 3_3_11 are cyclic: row k + 1 is row 1 shifted by k.
    for (const int n : {10, 11}) {
        // Row k + 1 must be row 1 rotated by k, for each k from 0 to n − 1.
        const auto table = Wheel33Table(n);
        for (int k = 0; k < n; ++k) {
            WheelIndexRow shifted{};
            for (int i = 0; i < 6; ++i)
                shifted[i] = static_cast<std::uint8_t>((table[0][i] - 1 + k) % n + 1);
            // Sorting is needed because the rotation wraps large indices to small ones, while
            // stored rows are ascending.
            std::sort(shifted.begin(), shifted.end());
            // Comparing RowText strings makes a failure print both rows readably.
            EXPECT_EQ(RowText(table[k]), RowText(shifted)) << n << " row " << k + 1;
        }
    }
}

// Rows at their stated places.
TEST(Wheel33Tables, TellingRows)
{
    using Placed = std::vector<std::pair<int, std::string>>;
    // Places are 1-based. Row 78 of 3_3_24 begins the second sorted range above, and rows 443 and
    // 444 of 3_3_44 are t44[442] and t44[443] further down.
    const std::map<int, Placed> telling = {
        {16, {{1, "1-2-3-4-7-8"}, {38, "9-10-13-14-15-16"}}},
        {24, {{1, "1-2-3-4-5-6"}, {78, "1-2-3-4-23-24"}}},
        {28, {{1, "10-13-16-20-21-26"}, {131, "3-6-16-25-27-28"}, {189, "9-11-25-26-27-28"}}},
        {29, {{1, "1-2-3-4-26-27"}, {226, "22-23-26-27-28-29"}}},
        {30,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-7-9-12"},
          {3, "1-2-3-8-10-11"},
          {4, "1-2-3-13-14-15"},
          {5, "1-2-15-16-17-30"},
          {6, "1-2-15-18-22-26"},
          {10, "1-3-13-16-18-28"},
          {161, "6-8-9-13-14-15"},
          {207, "16-17-18-19-22-25"},
          {235, "19-20-21-28-29-30"},
          {236, "22-23-24-28-29-30"},
          {237, "25-26-27-28-29-30"}}},
        {31, {{1, "1-2-3-19-24-29"},    {2, "4-17-24-25-27-31"},   {3, "17-18-21-23-24-31"},
              {4, "16-20-23-24-25-30"}, {5, "4-15-18-22-29-30"},   {6, "15-16-24-29-30-31"},
              {7, "14-18-22-23-26-30"}, {8, "14-15-18-28-29-31"},  {9, "1-2-5-13-23-30"},
              {17, "1-2-22-24-26-30"},  {18, "13-17-21-26-30-31"}, {38, "10-15-19-27-29-31"},
              {64, "8-15-18-23-24-27"}, {65, "1-3-5-11-15-30"},    {69, "1-3-4-9-26-27"},
              {71, "1-3-20-21-26-27"},  {72, "4-8-14-19-21-23"},   {113, "6-11-15-21-29-31"},
              {114, "1-5-6-19-21-30"},  {150, "1-4-18-21-25-28"},  {151, "6-11-14-17-18-28"},
              {226, "3-6-7-12-15-21"},  {264, "2-5-14-20-22-28"},  {271, "2-3-4-8-21-31"},
              {272, "2-3-8-10-22-26"},  {273, "2-3-7-14-17-30"},   {274, "2-3-6-9-20-28"},
              {275, "2-3-5-12-16-31"}}},
        {32,
         {{1, "1-8-15-22-27-28"},
          {2, "1-8-15-22-29-30"},
          {3, "1-8-15-22-31-32"},
          {31, "1-7-23-26-27-29"},
          {159, "8-11-27-28-30-32"},
          {160, "8-11-27-29-31-32"},
          {173, "1-2-3-4-5-6"},
          {177, "2-22-23-24-25-26"},
          {178, "1-2-8-12-17-22"},
          {182, "2-6-11-13-17-24"},
          {183, "1-2-7-16-18-24"},
          {202, "2-6-10-12-21-23"},
          {203, "3-9-10-20-21-25"},
          {204, "4-6-15-16-20-21"},
          {222, "4-14-19-20-25-26"},
          {297, "1-4-7-9-22-25"},
          {298, "12-15-17-21-25-26"},
          {302, "1-6-9-21-24-26"}}},
        {33,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-6-32-33"},
          {6, "1-2-4-5-32-33"},
          {7, "1-2-6-26-29-31"},
          {15, "1-3-9-20-30-31"},
          {64, "1-16-20-31-32-33"},
          {327, "15-16-18-22-30-31"},
          {357, "18-22-29-31-32-33"},
          {358, "19-20-21-22-32-33"},
          {361, "23-24-25-26-32-33"},
          {362, "25-26-27-28-29-30"},
          {363, "27-28-29-30-32-33"}}},
        {34,
         {{1, "1-2-3-4-5-6"},
          {4, "1-2-3-13-14-15"},
          {5, "1-2-5-6-33-34"},
          {6, "1-2-5-11-31-32"},
          {14, "1-3-4-32-33-34"},
          {397, "25-26-27-28-29-30"},
          {398, "26-27-28-32-33-34"},
          {399, "27-28-29-30-33-34"},
          {400, "29-30-31-32-33-34"}}},
        {35,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-4-34-35"},
          {3, "1-2-3-6-32-33"},
          {4, "1-2-3-7-9-12"},
          {7, "1-2-4-5-32-33"},
          {8, "1-2-6-26-29-31"},
          {403, "15-16-18-22-30-31"},
          {450, "21-23-25-28-34-35"},
          {451, "22-23-24-28-29-30"},
          {452, "23-24-25-26-32-33"},
          {453, "25-26-27-28-29-30"},
          {454, "27-28-29-30-32-33"}}},
        {36,
         {{1, "1-2-3-4-5-6"},
          {5, "1-2-5-6-33-34"},
          {6, "1-2-5-9-35-36"},
          {7, "1-2-5-11-31-32"},
          {22, "1-3-33-34-35-36"},
          {27, "1-4-8-12-35-36"},
          {97, "2-4-33-34-35-36"},
          {166, "3-6-10-11-12-13"},
          {254, "5-7-33-34-35-36"},
          {303, "6-8-33-34-35-36"},
          {485, "21-22-23-24-35-36"},
          {489, "25-26-27-28-29-30"},
          {490, "25-26-27-28-35-36"},
          {493, "29-30-31-32-33-34"},
          {494, "29-30-31-32-35-36"}}},
        {37,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-4-9-25"},
          {3, "1-2-3-31-36-37"},
          {4, "1-2-7-8-9-10"},
          {5, "1-2-8-35-36-37"},
          {6, "1-2-11-12-13-14"},
          {7, "1-2-15-16-17-18"},
          {8, "1-2-17-22-24-35"},
          {9, "1-2-19-20-21-22"},
          {10, "1-2-23-24-25-26"},
          {11, "1-2-27-28-29-30"},
          {12, "1-2-31-32-33-34"},
          {545, "24-25-27-28-30-34"},
          {546, "24-27-29-31-33-34"},
          {547, "29-33-34-35-36-37"}}},
        {38,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-14-18-28"},
          {3, "1-2-7-8-9-10"},
          {4, "1-2-8-12-35-36"},
          {5, "1-2-11-12-13-14"},
          {6, "1-2-15-16-17-18"},
          {7, "1-2-19-20-21-22"},
          {8, "1-2-23-24-25-26"},
          {9, "1-2-27-28-29-30"},
          {10, "1-2-31-32-33-34"},
          {11, "1-2-35-36-37-38"},
          {12, "1-3-7-11-15-19"},
          {113, "1-25-26-27-32-33"},
          {589, "23-24-25-32-33-34"},
          {590, "23-25-26-36-37-38"},
          {591, "27-28-29-31-32-34"}}},
        {39,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-4-5-39"},
          {3, "1-2-7-8-9-10"},
          {4, "1-2-7-11-31-34"},
          {5, "1-2-11-12-13-14"},
          {6, "1-2-15-16-17-18"},
          {7, "1-2-19-20-21-22"},
          {8, "1-2-23-24-25-26"},
          {9, "1-2-27-28-29-30"},
          {10, "1-2-31-32-33-34"},
          {11, "1-2-35-36-37-38"},
          {12, "1-3-4-5-6-39"},
          {637, "21-24-27-32-34-37"},
          {640, "25-26-31-35-38-39"},
          {641, "27-28-30-31-32-39"},
          {642, "27-29-30-35-36-37"}}},
        {40,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-4-39-40"},
          {3, "1-2-3-27-35-37"},
          {4, "1-2-5-6-39-40"},
          {5, "1-2-7-8-9-10"},
          {6, "1-2-11-12-13-14"},
          {363, "5-6-31-32-35-36"},
          {684, "27-28-29-30-36-39"},
          {685, "27-29-30-31-33-40"},
          {686, "31-34-35-38-39-40"}}},
        {41,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-4-6-41"},
          {3, "1-2-3-4-39-40"},
          {4, "1-2-7-8-9-10"},
          {5, "1-2-11-12-13-14"},
          {6, "1-2-15-16-17-18"},
          {65, "1-8-9-12-21-41"},
          {161, "2-6-9-11-15-21"},
          {741, "24-28-33-34-38-39"},
          {742, "25-35-36-38-39-41"},
          {743, "27-29-31-33-39-40"}}},
        {42,
         {{1, "1-2-3-4-5-6"},
          {2, "1-2-3-34-38-42"},
          {3, "1-2-4-6-39-42"},
          {4, "1-2-6-11-24-40"},
          {5, "1-2-7-8-9-10"},
          {6, "1-2-11-12-13-14"},
          {514, "7-8-31-32-41-42"},
          {798, "27-28-32-34-40-42"},
          {799, "29-30-31-33-40-41"},
          {800, "29-31-34-35-37-40"}}},
        {43,
         {{1, "1 2 3 4 5 6"},
          {2, "1 2 7 8 9 10"},
          {3, "1 2 7 16 25 43"},
          {4, "1 2 11 12 13 14"},
          {5, "1 2 11 22 23 33"},
          {135, "1 21 28 31 33 39"},
          {136, "2 3 4 5 39 42"},
          {853, "27 28 32 34 40 42"},
          {854, "28 30 37 38 40 41"},
          {855, "32 34 36 38 39 41"}}},
        {44,
         {{1, "1 2 3 4 5 6"},
          {2, "1 2 7 8 9 10"},
          {3, "1 2 7 12 24 38"},
          {4, "1 2 11 12 13 14"},
          {5, "1 2 11 12 25 44"},
          {16, "1 3 7 11 15 19"},
          {139, "1 33 36 39 41 43"},
          {278, "3 4 41 42 43 44"},
          {443, "5 6 17 18 21 22"},
          {444, "5 6 18 21 22 26"},
          {914, "30 32 33 38 40 41"},
          {915, "30 35 40 41 42 44"}}},
        {45,
         {{1, "1 2 3 4 5 6"},
          {2, "1 2 3 37 43 44"},
          {3, "1 2 4 6 42 44"},
          {4, "1 2 7 8 9 10"},
          {5, "1 2 7 9 19 28"},
          {20, "1 3 7 11 15 19"},
          {30, "1 3 39 43 44 45"},
          {146, "1 22 27 30 33 34"},
          {147, "2 3 5 6 40 43"},
          {270, "2 21 32 36 39 44"},
          {271, "3 4 5 39 41 42"},
          {367, "3 24 33 34 43 45"},
          {368, "4 5 7 10 28 29"},
          {374, "4 5 19 22 32 33"},
          {375, "4 5 19 23 27 44"},
          {376, "4 5 20 21 31 34"},
          {975, "29 34 35 40 42 44"},
          {976, "32 35 38 39 41 43"},
          {977, "33 34 38 39 40 42"}}},
        {49, {{1, "1 2 3 4 5 6"},          {2, "1 2 5 6 14 48"},        {3, "1 2 7 8 9 10"},
              {4, "1 2 11 12 13 14"},      {5, "1 2 15 16 17 18"},      {6, "1 2 15 21 38 42"},
              {7, "1 2 15 33 44 49"},      {8, "1 2 16 22 27 49"},      {9, "1 2 16 22 35 47"},
              {10, "1 2 19 20 21 22"},     {177, "1 25 29 35 47 49"},   {178, "2 3 5 22 37 44"},
              {629, "5 16 30 35 46 48"},   {630, "5 17 27 37 42 46"},   {631, "5 18 21 29 30 48"},
              {1075, "13 28 41 47 48 49"}, {1255, "31 33 34 38 40 41"}, {1256, "31 35 37 42 44 47"},
              {1257, "31 35 39 42 43 45"}, {1258, "34 37 41 44 45 46"}, {1259, "35 37 41 43 44 48"}}},
    };
    // ExpectRowsAt checks each listed place of the table, with n in the trace.
    for (const auto& [n, rows] : telling) {
        SCOPED_TRACE("n = " + std::to_string(n));
        ExpectRowsAt(Wheel33Table(n), rows);
    }
}

namespace {

// Copies rows first to last, 1-based and inclusive, so Slice(t, 173, 302) yields 130 rows. first
// must be at least 1 and last at most the table's size.
std::vector<WheelIndexRow> Slice(WheelIndexTable table, std::size_t first, std::size_t last)
{
    return {table.begin() + static_cast<std::ptrdiff_t>(first - 1),
            table.begin() + static_cast<std::ptrdiff_t>(last)};
}

// True when Contains finds every row of rows in table. It is also true for an empty rows, since
// all_of holds on an empty range.
bool ContainsAll(WheelIndexTable table, WheelIndexTable rows)
{
    return std::all_of(rows.begin(), rows.end(),
                       [&](const WheelIndexRow& row) { return Contains(table, row); });
}

// Index at place k (0 to 3) of quad Qi (i from 1 to 8): 4i + 3 + k.
int QuadIndex(int i, int k)
{
    // Q1 is indices 7 to 10 and Q8 is 35 to 38, so the eight quads span 7 to 38.
    return 4 * i + 3 + k;
}

// The four rows of the class (h, x; Qi1..Qi4; s1, s2, s3).
std::vector<WheelIndexRow> FourRowClass(int h, int x, std::array<int, 4> quads, std::array<int, 3> shifts)
{
    // Row a takes place a of the first quad and place a XOR s of the others. XOR with a fixed
    // value from 0 to 3 permutes 0 to 3, so over a = 0 to 3 each quad index is used exactly once.
    // For h = 1, x = 3, quads 1 to 4, shifts 0,0,0 and a = 0, the row is 1-3-7-11-15-19, which
    // TellingRows places at row 12 of 3_3_38.
    std::vector<WheelIndexRow> rows;
    for (int a = 0; a < 4; ++a) {
        WheelIndexRow row{static_cast<std::uint8_t>(h),
                          static_cast<std::uint8_t>(x),
                          static_cast<std::uint8_t>(QuadIndex(quads[0], a)),
                          static_cast<std::uint8_t>(QuadIndex(quads[1], a ^ shifts[0])),
                          static_cast<std::uint8_t>(QuadIndex(quads[2], a ^ shifts[1])),
                          static_cast<std::uint8_t>(QuadIndex(quads[3], a ^ shifts[2]))};
        // Sorting makes the built rows compare equal to the tables' ascending rows.
        std::sort(row.begin(), row.end());
        rows.push_back(row);
    }
    return rows;
}

// Puts six indices in ascending order and narrows them to the row's byte entries.
WheelIndexRow Sorted(std::array<int, 6> indices)
{
    std::sort(indices.begin(), indices.end());
    WheelIndexRow row{};
    for (int i = 0; i < 6; ++i)
        row[i] = static_cast<std::uint8_t>(indices[i]);
    return row;
}

// The 125 rows on the indices 1 to 39 that the tables for 38 to 44 and 49
// numbers share (all or in part).
std::vector<WheelIndexRow> Frame()
{
    // After 1-2-3-4-5-6 come eight rows, each holding 1, 2 and one whole quad.
    std::vector<WheelIndexRow> rows{ParseRow("1-2-3-4-5-6")};
    for (int i = 1; i <= 8; ++i)
        rows.push_back(Sorted({1, 2, QuadIndex(i, 0), QuadIndex(i, 1), QuadIndex(i, 2), QuadIndex(i, 3)}));
    // The class for (h, g) takes shifts[h − 1][g − 3].
    const std::array<int, 3> shifts[2][4] = {{{0, 0, 0}, {1, 2, 3}, {2, 3, 1}, {3, 1, 2}},
                                             {{1, 3, 2}, {0, 1, 1}, {3, 0, 3}, {2, 2, 0}}};
    // 2 values of h, 4 of g and 2 quad groups make 16 classes of 4 rows, which is 64 rows.
    for (int h = 1; h <= 2; ++h)
        for (int g = 3; g <= 6; ++g)
            for (const auto& quads : {std::array<int, 4>{1, 2, 3, 4}, std::array<int, 4>{5, 6, 7, 8}}) {
                const auto cls = FourRowClass(h, g, quads, shifts[h - 1][g - 3]);
                rows.insert(rows.end(), cls.begin(), cls.end());
            }
    // q names QuadIndex so that the rows below fit on a line.
    const auto q = QuadIndex;
    // i = 1, 3, 5, 7 pairs neighbouring quads, giving 16 rows. For i = 1 the first row is
    // 3-4-7-8-13-14.
    for (int i = 1; i <= 7; i += 2) {
        rows.push_back(Sorted({3, 4, q(i, 0), q(i, 1), q(i + 1, 2), q(i + 1, 3)}));
        rows.push_back(Sorted({3, 4, q(i, 2), q(i, 3), q(i + 1, 0), q(i + 1, 1)}));
        rows.push_back(Sorted({5, 6, q(i, 0), q(i, 1), q(i + 1, 0), q(i + 1, 1)}));
        rows.push_back(Sorted({5, 6, q(i, 2), q(i, 3), q(i + 1, 2), q(i + 1, 3)}));
    }
    // Quad i meets quad i + 4, and e picks the places e and e + 2. This gives 4 × 2 × 2 = 16 rows.
    for (int i = 1; i <= 4; ++i)
        for (int e = 0; e <= 1; ++e) {
            rows.push_back(Sorted({3, 5, q(i, e), q(i, e + 2), q(i + 4, e), q(i + 4, e + 2)}));
            rows.push_back(Sorted({4, 6, q(i, e), q(i, e + 2), q(i + 4, 1 - e), q(i + 4, 3 - e)}));
        }
    // Quads are paired as 1 with 6, 2 with 5, 3 with 8 and 4 with 7, giving another 16 rows.
    for (const auto& [i, p] : {std::pair{1, 6}, std::pair{2, 5}, std::pair{3, 8}, std::pair{4, 7}}) {
        rows.push_back(Sorted({3, 6, q(i, 0), q(i, 3), q(p, 0), q(p, 3)}));
        rows.push_back(Sorted({3, 6, q(i, 1), q(i, 2), q(p, 1), q(p, 2)}));
        rows.push_back(Sorted({4, 5, q(i, 0), q(i, 3), q(p, 1), q(p, 2)}));
        rows.push_back(Sorted({4, 5, q(i, 1), q(i, 2), q(p, 0), q(p, 3)}));
    }
    // These four rows hold 39. The total is 1 + 8 + 64 + 16 + 16 + 16 + 4 = 125. For a = 0 the
    // class gives 3-7-16-24-31-39, and for a = 2 it gives 3-9-18-26-33-39.
    const auto last = FourRowClass(3, 39, {1, 3, 5, 7}, {1, 1, 0});
    rows.insert(rows.end(), last.begin(), last.end());
    return rows;
}

// The 139 rows that the tables for 42 to 45 and 49 numbers have in common:
// 122 by a rule on the blocks 3..6, 7..10, ..., 39..42 and 17 listed.
std::vector<WheelIndexRow> Core()
{
    // b(block, position) = 3 + 4·block + position. It equals QuadIndex for blocks 1 to 8 and adds
    // block 0 (3 to 6) and block 9 (39 to 42).
    const auto b = [](int block, int position) { return 3 + 4 * block + position; };
    std::vector<WheelIndexRow> rows;
    // Ten rows, each holding 1, 2 and one whole block, 0 to 9.
    for (int i = 0; i <= 9; ++i)
        rows.push_back(Sorted({1, 2, b(i, 0), b(i, 1), b(i, 2), b(i, 3)}));
    // These offsets match Frame's shifts entry for entry. first 1 and 5 select blocks 1 to 4 and 5
    // to 8, Frame's two quad groups, so these 64 rows are Frame's class rows.
    const std::array<int, 3> offsets[2][4] = {{{0, 0, 0}, {1, 2, 3}, {2, 3, 1}, {3, 1, 2}},
                                              {{1, 3, 2}, {0, 1, 1}, {3, 0, 3}, {2, 2, 0}}};
    for (int h = 1; h <= 2; ++h)
        for (int g = 3; g <= 6; ++g)
            for (const int first : {1, 5})
                for (int s = 0; s < 4; ++s) {
                    const auto& c = offsets[h - 1][g - 3];
                    rows.push_back(Sorted({h, g, b(first, s), b(first + 1, s ^ c[0]), b(first + 2, s ^ c[1]),
                                           b(first + 3, s ^ c[2])}));
                }
    // pairs splits the positions 0 to 3 into two pairs, and blocks lists four pairs of blocks.
    struct Split
    {
        std::array<int, 2> pairs[2];
        std::array<int, 2> blocks[4];
    };
    // These are the three ways to split four positions into two pairs. The block pairings are
    // neighbours, i with i + 4, and the mirrored pairs that Frame also uses.
    const Split splits[] = {
        {{{0, 1}, {2, 3}}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {{{0, 2}, {1, 3}}, {{1, 5}, {2, 6}, {3, 7}, {4, 8}}},
        {{{0, 3}, {1, 2}}, {{1, 6}, {2, 5}, {3, 8}, {4, 7}}},
    };
    // 3 splits × 2 heads × 4 block pairs × 2 rows = 48 rows, which brings the rule rows to 122.
    for (const auto& split : splits)
        for (const auto& head : split.pairs) {
            // In each split exactly one pair holds position 1, so every split has one crossed head
            // and one plain head.
            const bool crossed = head[0] == 1 || head[1] == 1;  // the head holds index 4
            for (const auto& [p, qb] : split.blocks)
                for (int u = 0; u < 2; ++u) {
                    const auto& mine = split.pairs[u];
                    // A plain head uses the same pair in both blocks: head 5,6 with blocks 1 and 2
                    // gives 5-6-7-8-11-12. The crossed head 3,4 gives 3-4-7-8-13-14, as Frame
                    // does.
                    const auto& other = split.pairs[crossed ? 1 - u : u];
                    rows.push_back(Sorted({3 + head[0], 3 + head[1], b(p, mine[0]), b(p, mine[1]),
                                           b(qb, other[0]), b(qb, other[1])}));
                }
        }
    // 17 listed rows complete the 139. Three of them, with 39, are rows of Frame's last class.
    for (const char* text :
         {"3-7-16-24-31-39", "3-7-17-26-32-40", "3-7-20-28-35-41", "3-8-15-23-32-39", "3-9-15-24-34-40",
          "3-10-16-23-33-40", "3-10-17-25-34-39", "3-10-19-28-38-42", "3-11-16-25-38-41", "4-7-18-25-32-39",
          "4-8-17-26-31-39", "4-9-16-23-34-39", "4-9-17-25-33-40", "4-9-19-28-37-41", "4-10-15-24-33-39",
          "4-10-18-26-34-40", "4-10-20-27-38-41"})
        rows.push_back(ParseRow(text));
    return rows;
}

}  // namespace

// Checks that Steiner-system blocks sit inside several tables.
TEST(Wheel33Structure, SteinerSystemsInsideTheTables)
{
    // S(3,6,22): every triple of 1..22 in exactly one of the rows 1 to 77.
    for (const int n : {23, 24}) {
        // 77 rows × C(6,3) = 20 triples gives 1540 = C(22,3). A count of 1540 at index 1 therefore
        // means each triple of 1 to 22 appears exactly once.
        const auto steiner = Slice(Wheel33Table(n), 1, 77);
        EXPECT_EQ(TSubsetMultiplicities(22, steiner, 3), (std::vector<long long>{0, 1540})) << n;
    }
    // S(3,6,26) in the rows 1 to 130 of 3_3_28 (the rows 1 to 130 of 3_3_27)
    // and in the rows 173 to 302 of 3_3_32.
    const auto t28 = Slice(Wheel33Table(28), 1, 130);
    // 130 rows × 20 = 2600 = C(26,3).
    EXPECT_EQ(TSubsetMultiplicities(26, t28, 3), (std::vector<long long>{0, 2600}));
    // Rows 1 to 130 of 3_3_28 must match those of 3_3_27 in order as well as in content.
    EXPECT_EQ(t28, Slice(Wheel33Table(27), 1, 130));
    EXPECT_EQ(TSubsetMultiplicities(26, Slice(Wheel33Table(32), 173, 302), 3),
              (std::vector<long long>{0, 2600}));
    // 3_3_21: rows 1 to 56 hold every pair four times and no triple twice.
    const auto t21 = Slice(Wheel33Table(21), 1, 56);
    // 56 rows × C(6,2) = 15 pairs gives 840 = 4 × 210, and C(21,2) = 210. Every pair is therefore
    // held exactly four times.
    EXPECT_EQ(TSubsetMultiplicities(21, t21, 2), (std::vector<long long>{0, 0, 0, 0, 210}));
    // A highest triple multiplicity of 1 means no triple appears in two of these rows.
    EXPECT_EQ(MultiplicityRange(TSubsetMultiplicities(21, t21, 3)).second, 1);
}

TEST(Wheel33Structure, LargerTablesContainSmallerOnes)
{
    // 3_3_30 must lie wholly inside each of the four larger tables.
    const auto t30 = Wheel33Table(30);
    for (const int n : {33, 34, 35, 36})
        EXPECT_TRUE(ContainsAll(Wheel33Table(n), t30)) << n;
    EXPECT_TRUE(ContainsAll(Wheel33Table(35), Wheel33Table(33)));
    EXPECT_TRUE(ContainsAll(Wheel33Table(36), Wheel33Table(34)));
    // Each of the rows that 3_3_36 adds holds both 35 and 36.
    const auto occurrences = IndexOccurrences(36, Wheel33Table(36));
    // Matches the 94 that the IndexOccurrences expectations list for indices 35 and 36 of 3_3_36.
    EXPECT_EQ(occurrences[35], 94);
    // The vector has one entry per count from 0 up to the largest, as {0, 1540} of size 2 shows
    // for a largest of 1. Size 95 therefore puts the highest pair multiplicity at 94.
    EXPECT_EQ(TSubsetMultiplicities(36, Wheel33Table(36), 2).size(), 95u);  // the pair 35-36 in 94 rows
}

TEST(Wheel33Structure, FrameOfTheLargeTables)
{
    // The test checks Frame itself first, then looks for it in the tables.
    const auto frame = Frame();
    ASSERT_EQ(frame.size(), 125u);
    EXPECT_TRUE(RowsAreDistinct(frame));
    // 125 × 20 = 2500, so every frame triple is distinct.
    EXPECT_EQ(TSubsetMultiplicities(39, frame, 3)[1], 2500);
    // This Core row is absent from Frame, so Frame alone does not fix the tables for 40 and up.
    EXPECT_FALSE(Contains(frame, ParseRow("3-7-17-26-32-40")));
    for (const int n : {39, 40, 41, 42, 43, 44})
        EXPECT_TRUE(ContainsAll(Wheel33Table(n), frame)) << n;
    // Rows are ascending, so row[5] is the largest index. Only the last class holds 39, which
    // leaves 125 − 4 = 121 rows.
    std::vector<WheelIndexRow> without39;
    for (const auto& row : frame)
        if (row[5] != 39)
            without39.push_back(row);
    EXPECT_EQ(without39.size(), 121u);
    EXPECT_TRUE(ContainsAll(Wheel33Table(38), without39));
    const auto t49 = Wheel33Table(49);
    for (const auto& row : frame)
        EXPECT_EQ(Contains(t49, row), RowText(row) != "3-9-18-26-33-39") << RowText(row);
}

TEST(Wheel33Structure, RowsByRuleOfTheTablesFor40To42)
{
    // One FourRowClass call: h, x, four quads and three shifts.
    struct Class
    {
        int h, x;
        std::array<int, 4> quads;
        std::array<int, 3> shifts;
    };
    // Checks each class's four rows and each listed row against one table.
    const auto expectClasses = [](int n, const std::vector<Class>& classes,
                                  const std::vector<std::string>& rows) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const auto table = Wheel33Table(n);
        for (const auto& c : classes)
            EXPECT_TRUE(ContainsAll(table, FourRowClass(c.h, c.x, c.quads, c.shifts))) << c.h << "," << c.x;
        for (const auto& row : rows)
            EXPECT_TRUE(Contains(table, ParseRow(row))) << row;
    };
    // Named quad sets shared by the three calls below.
    const std::array<int, 4> odd{1, 3, 5, 7}, even{2, 4, 6, 8}, q1458{1, 4, 5, 8}, q2367{2, 3, 6, 7},
        q1368{1, 3, 6, 8}, q2457{2, 4, 5, 7};
    // For 40 there are 15 classes, 60 rows, plus five single rows.
    expectClasses(
        40,
        {{3, 39, even, {1, 1, 0}},
         {3, 40, odd, {2, 3, 1}},
         {3, 40, even, {2, 3, 1}},
         {4, 39, odd, {3, 2, 1}},
         {4, 39, even, {3, 2, 1}},
         {4, 40, odd, {0, 0, 0}},
         {4, 40, even, {0, 0, 0}},
         {5, 39, q1458, {0, 3, 3}},
         {5, 39, q2367, {0, 3, 3}},
         {5, 40, q1368, {1, 0, 1}},
         {5, 40, q2457, {1, 0, 1}},
         {6, 39, q1368, {0, 1, 1}},
         {6, 39, q2457, {0, 1, 1}},
         {6, 40, q1458, {1, 2, 3}},
         {6, 40, q2367, {1, 2, 3}}},
        {"1-2-3-4-39-40", "1-2-5-6-39-40", "3-4-5-6-39-40", "3-11-20-28-35-39", "5-11-15-30-34-39"});
    // 41 reuses the 3,40 odd class of 40; the 5,40 class takes quads 1,4,5,8 with other shifts.
    expectClasses(41, {{3, 40, odd, {2, 3, 1}}, {3, 41, {1, 4, 6, 8}, {1, 1, 0}}, {5, 40, q1458, {0, 1, 3}}},
                  {"1-2-3-4-6-41", "1-2-3-4-39-40", "1-4-5-6-39-40", "3-5-6-39-40-41", "7-8-19-20-31-32",
                   "9-10-21-22-33-34", "3-7-20-28-35-41", "5-10-22-25-35-40"});
    // 42 shares three of its five classes with 40.
    expectClasses(42,
                  {{3, 40, odd, {2, 3, 1}},
                   {4, 39, odd, {3, 2, 1}},
                   {4, 40, odd, {0, 0, 0}},
                   {5, 41, odd, {1, 3, 2}},
                   {6, 42, odd, {0, 2, 2}}},
                  {"1-2-4-6-39-42", "1-2-39-40-41-42", "1-3-4-5-40-42", "3-4-5-6-39-41", "6-10-18-24-32-42"});
}

TEST(Wheel33Structure, CoreOfTheTablesFor42To49)
{
    // 139 × 20 = 2780, which together with a highest multiplicity of 1 means the core triples are
    // all distinct.
    const auto core = Core();
    ASSERT_EQ(core.size(), 139u);
    EXPECT_TRUE(RowsAreDistinct(core));
    EXPECT_EQ(MultiplicityRange(TSubsetMultiplicities(42, core, 3)).second, 1);  // no triple twice
    EXPECT_EQ(TSubsetMultiplicities(42, core, 3)[1], 2780);
    // The core rows are exactly the rows that all five tables share.
    std::vector<WheelIndexRow> shared;
    // Wheel33Table is called afresh inside the loop. StableAcrossCalls shows that each call
    // returns the same storage.
    for (const auto& row : Wheel33Table(42))
        if (Contains(Wheel33Table(43), row) && Contains(Wheel33Table(44), row) &&
            Contains(Wheel33Table(45), row) && Contains(Wheel33Table(49), row))
            shared.push_back(row);
    auto expected = core;
    std::sort(expected.begin(), expected.end());
    // shared keeps 3_3_42's order, which RowOrder requires to be lexicographic. Sorting the core
    // is what makes the two vectors comparable.
    EXPECT_EQ(shared, expected);
}

// The generated tables are the greedy construction's output. The greedy run
// takes seconds in an optimised build and far longer with sanitizers, so the
// comparison runs in optimised builds only.
class Wheel33Generated : public ::testing::TestWithParam<int>
{
};

TEST_P(Wheel33Generated, MatchesGreedyConstruction)
{
#ifdef NDEBUG
    // Each count comes from kWheel33GreedyNumberCounts.
    const int n = GetParam();
    const auto table = Wheel33Table(n);
    const auto rebuilt = GreedyTripleCover(n);
    // The sizes must agree first, so that the row loop indexes both tables in range.
    ASSERT_EQ(rebuilt.size(), table.size());
    // ASSERT ends the case at the first differing row, and the message names it 1-based.
    for (std::size_t r = 0; r < table.size(); ++r)
        ASSERT_EQ(RowText(rebuilt[r]), RowText(table[r])) << "row " << r + 1;
#else
    GTEST_SKIP() << "the greedy construction is compared in optimised builds only";
#endif
}

// Instantiates one case per count in kWheel33GreedyNumberCounts, named as in CaseName.
INSTANTIATE_TEST_SUITE_P(GreedyTables, Wheel33Generated, ::testing::ValuesIn(kWheel33GreedyNumberCounts),
                         [](const ::testing::TestParamInfo<int>& testInfo) {
                             return "n" + std::to_string(testInfo.param);
                         });

// The construction on its own: a small n where the whole greedy run is quick.
TEST(GreedyTripleCover, SmallCases)
{
    // Counts outside the construction's range, such as 5 here and 50 below, give an empty result.
    EXPECT_TRUE(GreedyTripleCover(5).empty());
    EXPECT_TRUE(GreedyTripleCover(50).empty());
    const auto seven = GreedyTripleCover(7);
    // 1-2-3-4-5-6 first, then sets holding 7 until every triple with 7 is covered.
    ASSERT_FALSE(seven.empty());
    EXPECT_EQ(RowText(seven[0]), "1-2-3-4-5-6");
    // The row count is taken from the result itself, so only the coverage of every triple is
    // checked.
    ExpectWheel(7, seven.size(), seven, 3, 3);
    const auto twelve = GreedyTripleCover(12);
    ExpectWheel(12, twelve.size(), twelve, 3, 3);
    // The greedy output for 12 is also sorted.
    EXPECT_TRUE(IsLexicographic(twelve));
}

// How many indices two rows share at most, and how many pairs of rows share
// that many.
TEST(Wheel33Tables, IndicesSharedByTwoRows)
{
    // The most indices any two rows share, and how many row pairs share that many and share four.
    struct Shared
    {
        int n;
        int most;
        long long pairsSharingMost;  // -1: not stated
        long long pairsSharingFour;  // -1: not stated
    };
    const Shared cases[] = {
        {16, 4, -1, -1}, {17, 4, -1, -1}, {18, 4, -1, -1}, {20, 4, -1, -1}, {21, 3, -1, -1},
        {23, 5, -1, -1}, {37, 4, 67, 67}, {38, 4, 79, 79}, {39, 5, 3, 84},  {40, 4, 69, 69},
        {41, 5, 1, 92},  {42, 4, 99, 99}, {43, 4, -1, -1}, {44, 5, 1, -1},  {45, 4, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        // counts[s] is the number of row pairs sharing exactly s indices, for s from 0 to 6.
        const auto counts = SharedIndexCounts(Wheel33Table(c.n));
        // Scans down from 6 to the largest s with a nonzero count.
        int most = 6;
        while (most > 0 && counts[static_cast<std::size_t>(most)] == 0)
            --most;
        EXPECT_EQ(most, c.most);
        if (c.pairsSharingMost >= 0) {
            EXPECT_EQ(counts[static_cast<std::size_t>(most)], c.pairsSharingMost);
        }
        if (c.pairsSharingFour >= 0) {
            EXPECT_EQ(counts[4], c.pairsSharingFour);
        }
    }
    // 3_3_11: any two rows share exactly three indices.
    const auto eleven = SharedIndexCounts(Wheel33Table(11));
    // 11 rows give C(11,2) = 55 row pairs, and all of them share three indices.
    EXPECT_EQ(eleven[3], 55);
    // The pairs of rows that share five: 1, 2 and 12 of 3_3_39, 1 and 2 of
    // 3_3_41, 443 and 444 of 3_3_44.
    const auto t39 = Wheel33Table(39);
    // Three rows make three row pairs, so [5] == 3 means each pair shares five indices.
    EXPECT_EQ(SharedIndexCounts(std::vector<WheelIndexRow>{t39[0], t39[1], t39[11]})[5], 3);
    const auto t41 = Wheel33Table(41);
    EXPECT_EQ(SharedIndexCounts(std::vector<WheelIndexRow>{t41[0], t41[1]})[5], 1);
    const auto t44 = Wheel33Table(44);
    EXPECT_EQ(SharedIndexCounts(std::vector<WheelIndexRow>{t44[442], t44[443]})[5], 1);
    // Row 363 of 3_3_40 shares at most two indices with every other row.
    const auto t40 = Wheel33Table(40);
    // t40[362] is row 363, and each other row is compared with it on its own.
    for (std::size_t r = 0; r < t40.size(); ++r)
        if (r != 362) {
            // Requires the two-row counts at three and at four to be zero.
            EXPECT_LE(SharedIndexCounts(std::vector<WheelIndexRow>{t40[362], t40[r]})[3] +
                          SharedIndexCounts(std::vector<WheelIndexRow>{t40[362], t40[r]})[4],
                      0)
                << "row " << r + 1;
        }
}

TEST(Wheel33Tables, RowsHoldingGivenIndices)
{
    // 3_3_31: the 50 rows with index 4 hold every pair of the other 30
    // indices: 374 pairs in one such row, 57 in two, 4 in three.
    std::map<std::pair<int, int>, int> pairCounts;
    // Only rows holding 4 count; the pairs are taken among their other five indices.
    int rowsWithFour = 0;
    for (const auto& row : Wheel33Table(31)) {
        if (std::find(row.begin(), row.end(), 4) == row.end())
            continue;
        ++rowsWithFour;
        // Each such row adds C(5,2) = 10 pairs. 50 × 10 = 500 = 374 + 2·57 + 3·4.
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                if (row[a] != 4 && row[b] != 4)
                    ++pairCounts[{row[a], row[b]}];
    }
    EXPECT_EQ(rowsWithFour, 50);
    std::map<int, int> pairsByCount;
    for (const auto& entry : pairCounts)
        ++pairsByCount[entry.second];
    // C(30,2) = 435.
    EXPECT_EQ(pairCounts.size(), 435u);  // every pair of the 30 other indices
    EXPECT_EQ(pairsByCount, (std::map<int, int>{{1, 374}, {2, 57}, {3, 4}}));
    // 3_3_32: rows by their count of outer indices 27 to 32.
    int byOuter[7] = {};
    // byOuter[c] counts the rows with c indices from 27 to 32, where c runs from 0 to 6.
    for (const auto& row : Wheel33Table(32))
        ++byOuter[std::count_if(row.begin(), row.end(), [](int i) { return i >= 27; })];
    // 130 + 138 + 32 + 2 = 302, the table's whole size, so counts 1, 5 and 6 are zero.
    EXPECT_EQ(byOuter[0], 130);
    EXPECT_EQ(byOuter[2], 138);
    EXPECT_EQ(byOuter[3], 32);
    EXPECT_EQ(byOuter[4], 2);
    // RowsHolding counts rows that contain every one of the given indices.
    EXPECT_EQ(RowsHolding(Wheel33Table(33), {31, 32, 33}), 10);
    EXPECT_EQ(RowsHolding(Wheel33Table(33), {32, 33}), 78);
    EXPECT_EQ(RowsHolding(Wheel33Table(34), {33, 34}), 88);
    EXPECT_EQ(RowsHolding(Wheel33Table(35), {34, 35}), 91);
    EXPECT_EQ(RowsHolding(Wheel33Table(35), {32, 33}), 79);
    EXPECT_EQ(RowsHolding(Wheel33Table(36), {35, 36}), 94);
    EXPECT_EQ(RowsHolding(Wheel33Table(28), {27, 28}), 59);
    // No row of 3_3_28 holds all of 1, 2, 3 and 4.
    EXPECT_EQ(RowsHolding(Wheel33Table(28), {1, 2, 3, 4}), 0);
    EXPECT_EQ(RowsHolding(Wheel33Table(29), {28, 29}), 61);
    EXPECT_EQ(RowsHolding(Wheel33Table(44), {43, 44}), 16);
    EXPECT_EQ(RowsHolding(Wheel33Table(45), {43, 44, 45}), 1);
    EXPECT_EQ(RowsHolding(Wheel33Table(14), {1, 3}), 13);
    // Rows that begin with index 1, 2, 3, 4.
    struct FirstIndex
    {
        int n;
        std::vector<int> counts;
    };
    // counts[i] is the number of rows whose first index is i + 1. Lists can stop early, as for 33
    // to 39.
    const FirstIndex firsts[] = {
        {33, {66}},
        {34, {68}},
        {35, {77}},
        {36, {79}},
        {37, {94}},
        {38, {113}},
        {39, {116}},
        {40, {117, 95, 80, 62}},
        {41, {124, 102, 80, 73}},
        {42, {131, 103, 86, 78}},
        {43, {135, 116}},
        {44, {139}},
        {45, {146, 124, 97}},
        {49, {177}},
    };
    for (const auto& f : firsts) {
        const auto table = Wheel33Table(f.n);
        for (std::size_t i = 0; i < f.counts.size(); ++i) {
            // counts[0] belongs to first index 1.
            const int index = static_cast<int>(i) + 1;
            EXPECT_EQ(std::count_if(table.begin(), table.end(),
                                    [&](const WheelIndexRow& r) { return r[0] == index; }),
                      f.counts[i])
                << "n = " << f.n << ", first index " << index;
        }
    }
}
