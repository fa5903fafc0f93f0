#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tickets/TicketNumbers.h"

namespace {

std::vector<std::string> Texts(const TicketNumberSet& set, std::size_t n)
{
    std::vector<std::string> t;
    for (std::size_t i = 0; i < n; ++i)
        t.push_back(TicketNumberText(set[i]));
    return t;
}

bool Usable(TicketNumberSet set)
{
    std::sort(set.begin(), set.end());
    return set.front() > 0 && std::adjacent_find(set.begin(), set.end()) == set.end();
}

// The well-known first draws of the classic run-time generator after seed 1.
TEST(TicketNumbers, GeneratorMatchesTheClassicSequence)
{
    CRunTimeRandom rng(1);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(rng.Next());
    EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
    rng.Seed(1);
    EXPECT_EQ(rng.Next(), 41);
}

TEST(TicketNumbers, Tipp24NumbersForFixedTimes)
{
    // Seed 1: 041 from 41, 467 from 18467, 4 from 6334.
    EXPECT_EQ(Texts(Tipp24TicketNumbers(1), 3), (std::vector<std::string>{"0414674", "5001694", "4783582"}));
    EXPECT_EQ(Texts(Tipp24TicketNumbers(1700000000u), 3),
              (std::vector<std::string>{"4620273", "4445336", "7899451"}));
}

TEST(TicketNumbers, LottobayNumbersForAFixedTime)
{
    std::uint32_t seed = 0;
    const TicketNumberSet set = LottobayTicketNumbers(1700000000u, &seed);
    EXPECT_EQ(seed, 1700000000u);
    EXPECT_EQ(Texts(set, 4), (std::vector<std::string>{"8359140", "1393509", "0063659", "3073327"}));
}

// The set of this second repeats a number or holds 0: the next second's set is
// taken instead of waiting for the clock.
TEST(TicketNumbers, LottobayMovesOnFromAFailingSeed)
{
    std::uint32_t seed = 0;
    const TicketNumberSet set = LottobayTicketNumbers(1700000516u, &seed);
    EXPECT_EQ(seed, 1700000517u);
    EXPECT_TRUE(Usable(set));
    EXPECT_EQ(set, LottobayTicketNumbers(1700000517u));
}

TEST(TicketNumbers, LottobaySetsAreAlwaysUsable)
{
    for (std::uint32_t t = 1700000000u; t < 1700000600u; ++t) {
        const TicketNumberSet set = LottobayTicketNumbers(t);
        ASSERT_TRUE(Usable(set)) << t;
        for (int n : set)
            ASSERT_TRUE(n >= 1 && n <= 9999999) << t;
    }
    // Seeds near the end of the range wrap instead of stopping.
    EXPECT_TRUE(Usable(LottobayTicketNumbers(0xFFFFFFFFu)));
}

TEST(TicketNumbers, TextsHaveSevenDigits)
{
    EXPECT_EQ(TicketNumberText(0), "0000000");
    EXPECT_EQ(TicketNumberText(7), "0000007");
    EXPECT_EQ(TicketNumberText(471239), "0471239");
    EXPECT_EQ(TicketNumberText(9999999), "9999999");
}

}  // namespace
