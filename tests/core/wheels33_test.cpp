#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/wheels33/GreedyTripleCover.h"
#include "catalogue/wheels33/Wheels33.h"
#include "wheel_table_checks.h"

using namespace wheelcheck;

namespace {

struct WheelCase
{
    int n;
    std::size_t rows;
};

// Every wheel "3 bei 3 richtigen" with its row count.
const WheelCase kWheels[] = {
    {8, 4},    {9, 7},    {10, 10},  {11, 11},  {12, 15},  {13, 21},  {14, 25},  {15, 31},  {16, 38},
    {17, 44},  {18, 48},  {20, 72},  {21, 77},  {23, 104}, {24, 116}, {25, 130}, {27, 167}, {28, 189},
    {29, 226}, {30, 237}, {31, 275}, {32, 302}, {33, 363}, {34, 400}, {35, 454}, {36, 494}, {37, 547},
    {38, 591}, {39, 642}, {40, 686}, {41, 743}, {42, 800}, {43, 855}, {44, 915}, {45, 977}, {49, 1259},
};

class Wheel33 : public ::testing::TestWithParam<WheelCase>
{
};

std::string CaseName(const ::testing::TestParamInfo<WheelCase>& info)
{
    return "n" + std::to_string(info.param.n);
}

}  // namespace

TEST_P(Wheel33, CoversEveryTriple)
{
    const auto [n, rows] = GetParam();
    ExpectWheel(n, rows, Wheel33Table(n), 3, 3);
}

INSTANTIATE_TEST_SUITE_P(AllWheels, Wheel33, ::testing::ValuesIn(kWheels), CaseName);

TEST(Wheel33Tables, NoTableForOtherCounts)
{
    for (const int n : {-1, 0, 6, 7, 19, 22, 26, 46, 47, 48, 50, 255})
        EXPECT_TRUE(Wheel33Table(n).empty()) << n;
}

// The same table on every call, at the same place: callers may keep it.
TEST(Wheel33Tables, StableAcrossCalls)
{
    for (const auto& wheel : kWheels) {
        const auto first = Wheel33Table(wheel.n);
        const auto second = Wheel33Table(wheel.n);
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
    struct Guarantee
    {
        int n, four, five, six;
    };
    const Guarantee guarantees[] = {
        {8, 3, 4, 5},  {9, 3, 4, 4},  {10, 3, 4, 4}, {11, 3, 3, 4}, {12, 3, 3, 4}, {13, 3, 3, 4},
        {14, 3, 3, 4}, {15, 3, 3, 4}, {16, 3, 3, 3}, {17, 3, 3, 4}, {18, 3, 3, 4}, {20, 3, 3, 3},
        {21, 3, 3, 3}, {23, 3, 3, 3}, {24, 3, 3, 3}, {25, 3, 3, 3}, {27, 3, 3, 3},
    };
    for (const auto& g : guarantees) {
        SCOPED_TRACE("n = " + std::to_string(g.n));
        const auto table = Wheel33Table(g.n);
        ExpectGuarantee(g.n, table, 4, g.four);
        ExpectGuarantee(g.n, table, 5, g.five);
        ExpectGuarantee(g.n, table, 6, g.six);
    }
    // The first sets of four and of six indices that no row meets in four.
    ExpectGuarantee(28, Wheel33Table(28), 4, 3, {1, 2, 3, 4});
    ExpectGuarantee(29, Wheel33Table(29), 4, 3, {1, 2, 3, 5});
    ExpectGuarantee(29, Wheel33Table(29), 6, 3, {1, 2, 3, 5, 6, 10});
    for (const int n : {37, 38, 39, 40, 41, 42}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        ExpectGuarantee(n, Wheel33Table(n), 4, 3, {1, 2, 3, 7});
        ExpectGuarantee(n, Wheel33Table(n), 6, 3, {1, 2, 3, 7, 13, 16});
    }
}

TEST(Wheel33Tables, IndexOccurrences)
{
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
    for (const auto& [n, occurrences] : expected) {
        SCOPED_TRACE("n = " + std::to_string(n));
        ExpectOccurrences(n, Wheel33Table(n), occurrences);
    }
}

// How many rows hold each triple and each pair.
TEST(Wheel33Tables, TripleAndPairMultiplicities)
{
    struct Multiplicity
    {
        int n;
        std::vector<long long> triples;  // rows per triple: count of triples in exactly m rows
        std::pair<int, int> tripleRange;
        std::pair<int, int> pairRange;
    };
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
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        const auto table = Wheel33Table(c.n);
        const auto triples = TSubsetMultiplicities(c.n, table, 3);
        if (!c.triples.empty()) {
            EXPECT_EQ(triples, c.triples);
        }
        EXPECT_EQ(MultiplicityRange(triples), c.tripleRange);
        EXPECT_EQ(MultiplicityRange(TSubsetMultiplicities(c.n, table, 2)), c.pairRange);
    }
    // Triples that lie in exactly one row.
    EXPECT_EQ(TSubsetMultiplicities(24, Wheel33Table(24), 3)[1], 1844);
    EXPECT_EQ(TSubsetMultiplicities(25, Wheel33Table(25), 3)[1], 2011);
    EXPECT_EQ(TSubsetMultiplicities(27, Wheel33Table(27), 3)[1], 2525);
    EXPECT_EQ(TSubsetMultiplicities(32, Wheel33Table(32), 3)[1], 4447);
}

// No row can be left out: every row holds a triple that no other row holds.
TEST(Wheel33Tables, EveryLargeTableRowIsNeeded)
{
    struct Own
    {
        int n;
        int least;
        int most;  // 0: not stated
    };
    const Own cases[] = {{36, 3, 0}, {37, 1, 0},  {38, 2, 0},  {39, 2, 0},  {40, 1, 0}, {41, 2, 0},
                         {42, 1, 0}, {43, 2, 18}, {44, 2, 17}, {45, 1, 18}, {49, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        const auto own = OwnTSubsetCounts(c.n, Wheel33Table(c.n), 3);
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(*std::min_element(own.begin(), own.end()), c.least);
        if (c.most) {
            EXPECT_EQ(*std::max_element(own.begin(), own.end()), c.most);
        }
    }
    EXPECT_EQ(OwnTSubsetCounts(36, Wheel33Table(36), 3)[165], 3);  // row 166
    const auto own37 = OwnTSubsetCounts(37, Wheel33Table(37), 3);
    EXPECT_EQ(own37[2], 1);
    EXPECT_EQ(std::count(own37.begin(), own37.end(), 1), 1);  // row 3 only
    EXPECT_EQ(OwnTSubsetCounts(40, Wheel33Table(40), 3)[2], 1);
    EXPECT_EQ(OwnTSubsetCounts(41, Wheel33Table(41), 3)[64], 2);
    EXPECT_EQ(OwnTSubsetCounts(42, Wheel33Table(42), 3)[1], 1);
    EXPECT_EQ(OwnTSubsetCounts(45, Wheel33Table(45), 3)[1], 1);
}

TEST(Wheel33Tables, RowOrder)
{
    for (const int n : {8, 16, 17, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 49})
        EXPECT_TRUE(IsLexicographic(Wheel33Table(n))) << n;
    for (const int n : {18, 20, 21, 23, 25, 27, 28, 31, 32})
        EXPECT_FALSE(IsLexicographic(Wheel33Table(n))) << n;
    // 3_3_24: the Steiner rows and the rows with 23 and 24, each sorted.
    const auto t24 = Wheel33Table(24);
    EXPECT_TRUE(IsLexicographic(t24, 1, 77));
    EXPECT_TRUE(IsLexicographic(t24, 78, 116));
    // 3_3_9 and 3_3_15 ascend when rows are compared from their largest index down.
    for (const int n : {9, 15}) {
        std::vector<WheelIndexRow> reversed;
        for (auto row : Wheel33Table(n)) {
            std::reverse(row.begin(), row.end());
            reversed.push_back(row);
        }
        EXPECT_TRUE(IsLexicographic(reversed)) << n;
    }
    // 3_3_10 and 3_3_11 are cyclic: row k + 1 is row 1 shifted by k.
    for (const int n : {10, 11}) {
        const auto table = Wheel33Table(n);
        for (int k = 0; k < n; ++k) {
            WheelIndexRow shifted{};
            for (int i = 0; i < 6; ++i)
                shifted[i] = static_cast<std::uint8_t>((table[0][i] - 1 + k) % n + 1);
            std::sort(shifted.begin(), shifted.end());
            EXPECT_EQ(RowText(table[k]), RowText(shifted)) << n << " row " << k + 1;
        }
    }
}
