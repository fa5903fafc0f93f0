/*
 * Checks the Mersenne Twister generator against reference outputs and its mapping from fractions
 * to numbers, then drives RunTop10 through the SysFileTest fixture. RunTop10 returns ten ascending
 * numbers in 1..49. It also publishes a ten-row wheel into the shared system globals:
 * g_systemRows, the row and number counts, g_systemName and the main title. The wheel test first
 * sets state as a file load would leave it, to show which of those globals publishing clears and
 * which it keeps.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "sysfile_test_util.h"
#include "system/MersenneTwister.h"
#include "system/Top10.h"

namespace {

TEST(MersenneTwister, ReferenceOutputs)
{
    CMersenneTwister fresh;  // never seeded: behaves as seeded with 5489
    EXPECT_EQ(fresh.Next(), 3499211612u);
    EXPECT_EQ(fresh.Next(), 581869302u);
    EXPECT_EQ(fresh.Next(), 3890346734u);

    CMersenneTwister seeded;
    seeded.Seed(5489);
    // The loop draws 9999 values, so the checked call is the 10000th output after seeding.
    for (int i = 1; i < 10000; ++i)
        seeded.Next();
    EXPECT_EQ(seeded.Next(), 4123659995u);

    // Re-seeding starts the sequence over.
    seeded.Seed(5489);
    EXPECT_EQ(seeded.Next(), 3499211612u);
}

TEST(MersenneTwister, FractionsOfTheReferenceGenerator)
{
    // 53-bit fractions of the reference generator (genrand_res53) after
    // init_genrand(5489) and init_genrand(42).
    CMersenneTwister g;
    g.Seed(5489);
    EXPECT_DOUBLE_EQ(g.NextFraction(), 0.8147236863931789);
    g.Seed(42);
    EXPECT_DOUBLE_EQ(g.NextFraction(), 0.3745401188473625);
    EXPECT_DOUBLE_EQ(g.NextFraction(), 0.9507143064099162);
    EXPECT_DOUBLE_EQ(g.NextFraction(), 0.7319939418114051);
}

TEST(MersenneTwister, FractionToNumber)
{
    // The cases pin the mapping at its edges. 0.0 and values just under 0.02 give 1, and both 0.98
    // and the largest double below 1 give 49, so no fraction leaves 1..49.
    const struct
    {
        double x;
        int n;
    } cases[] = {
        {0.0, 1}, {0.0199999, 1}, {0.02, 1}, {0.04, 2}, {0.5, 25}, {0.98, 49}, {0.9999999999999999, 49},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FractionToLottoNumber(c.x), c.n) << c.x;
}

using Top10Test = SysFileTest;

TEST_F(Top10Test, NumbersOfFixedSeedsAndGrowingCounter)
{
    // Reference numbers for the seeds 1700000000 and 1700000001.
    const std::array<int, 10> first = RunTop10(1700000000);
    EXPECT_EQ(first, (std::array<int, 10>{10, 11, 13, 18, 25, 31, 33, 35, 41, 44}));
    // The name is 3_3_10_ followed by the ten numbers as two-digit pairs: 7 + 20 = 27 bytes, the
    // size the many-seeds test checks.
    EXPECT_EQ(g_systemName, "3_3_10_10111318253133354144");
    // The same seed argument gives other numbers on the second call, so the result depends on more
    // than that argument.
    const std::array<int, 10> second = RunTop10(1700000000);  // same second, counter 1
    EXPECT_EQ(second, (std::array<int, 10>{4, 7, 8, 14, 22, 26, 30, 35, 40, 43}));
}

TEST_F(Top10Test, PublishesTheWheel)
{
    g_strSystemNumbers = "0102030405";  // numbers of a file read before
    g_bCandidatesBuilt = true;
    g_bFileStaged = true;
    std::string shown;
    SetMainTitleSink([&](const std::string& t) { shown = t; });
    const std::array<int, 10> n = RunTop10(0);
    // The sink holds shown by reference, so it is cleared right after the run and no later title
    // change writes into this finished test's local.
    SetMainTitleSink(nullptr);

    EXPECT_EQ(n, (std::array<int, 10>{1, 5, 19, 21, 27, 30, 32, 35, 44, 48}));
    EXPECT_EQ(g_nRows, 10);
    EXPECT_EQ(g_nNumbersPerRow, 6);
    EXPECT_EQ(g_nSystemNumbers, 10);
    EXPECT_EQ(g_strSystemNumberCount, "10");
    EXPECT_EQ(g_strSystemNumbers, "0102030405");
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_FALSE(g_bCandidatesBuilt);
    EXPECT_FALSE(g_bFileStaged);
    // The sink receives the generated name with the numbers as two-digit pairs, a star and the
    // program suffix.
    EXPECT_EQ(shown, "3_3_10_01051921273032354448* - KAVO");
    // RowText prints all seven places; place 6 stays 0 because the wheel has six numbers per row.
    EXPECT_EQ(RowText(g_systemRows[0]), "1 5 19 21 27 32 0");
    EXPECT_EQ(RowText(g_systemRows[4]), "1 27 30 32 35 44 0");

    // Every three of the ten numbers stand together in some row.
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            for (int c = b + 1; c < 10; ++c) {
                // The loops check all C(10,3) = 120 triples against the ten rows, so the wheel
                // must cover every triple of its ten numbers.
                bool found = false;
                for (int r = 0; r < 10 && !found; ++r) {
                    // Only the first six places go into the set, the places a six-number row
                    // fills.
                    const std::set<int> row(g_systemRows[r].num, g_systemRows[r].num + 6);
                    found = row.count(n[a]) && row.count(n[b]) && row.count(n[c]);
                }
                EXPECT_TRUE(found) << n[a] << " " << n[b] << " " << n[c];
            }
    // Expanded rows must equal the system rows, and each row's six numbers must rise strictly, so
    // no row repeats a number.
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(g_expandedRows[r], g_systemRows[r]);
        for (int k = 0; k < 5; ++k)
            EXPECT_LT(g_systemRows[r].num[k], g_systemRows[r].num[k + 1]);
    }
}

TEST_F(Top10Test, ManySeedsGiveTenDifferentAscendingNumbers)
{
    // Seeds step by 7919 over 300 runs. ASSERT_LT stops at the first break in order instead of
    // reporting every later pair.
    for (std::uint32_t s = 0; s < 300; ++s) {
        const std::array<int, 10> n = RunTop10(s * 7919u);
        EXPECT_GE(n[0], 1);
        EXPECT_LE(n[9], 49);
        for (int i = 0; i < 9; ++i)
            ASSERT_LT(n[i], n[i + 1]) << "seed step " << s;
        EXPECT_EQ(g_systemName.size(), 27u);
    }
}

}  // namespace
