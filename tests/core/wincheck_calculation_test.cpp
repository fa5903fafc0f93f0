/*
 * Tests the win calculation on prepared snapshots of system rows, draw numbers and quota values.
 * Costs come from the row count, and each started ticket of twelve rows adds the fee. A row with
 * three or more hits gets a win class, a line of texts and per-number marks, and the bonus number
 * splits the classes for three, four and five hits. The result carries the listed rows, counts per
 * quota class and the total, and it refuses a draw whose numbers repeat.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis_reference.h"
#include "sysfile_test_util.h"
#include "wincheck/WinCalculation.h"

namespace {

// Stake and fee 0.75; quotas 10, 20, 40, 160, 2700 and 43000 euros, the
// 3-er typed as "10,50".
WinSnapshot Snapshot(std::vector<SystemRow> rows, DrawNumbers numbers, bool bSeven = false)
{
    WinSnapshot s;
    s.rows = std::move(rows);
    s.bSevenNumberSystem = bSeven;
    s.numbers = numbers;
    s.quotaTexts = {"10,50", "20", "40", "160", "2700.00", "43000"};
    // Amounts are in ten-thousandths of a euro, so 100000 is the 10 euros of the 3-er and 7500 is
    // 0.75. The quota texts are only shown, so "10,50" stands beside a value of 10 euros.
    s.values.quotas = {100000, 200000, 400000, 1600000, 27000000, 430000000};
    s.values.stake = 7500;
    s.values.fee = 7500;
    return s;
}

constexpr DrawNumbers kDraw{1, 2, 3, 4, 5, 6, 7};

TEST(WinCheckCosts, StartedTicketsOfTwelveRows)
{
    const struct
    {
        std::int64_t rows, tickets;
        const char* costs;
    } cases[] = {
        {0, 0, ".00"},    {1, 1, "1.50"},      {12, 1, "9.75"},
        {13, 2, "11.25"}, {14, 2, "12.00"},    {24, 2, "19.50"},
        {25, 3, "21.00"}, {840, 70, "682.50"}, {1200001, 100001, "975001.50"},
    };
    // Costs are rows times stake plus started tickets times fee: 13 rows make 13 times 0.75 =
    // 9.75, plus two fees of 0.75, which gives 11.25. Zero rows give the text ".00".
    for (const auto& c : cases) {
        EXPECT_EQ(TicketCount(c.rows), c.tickets) << c.rows;
        EXPECT_EQ(AmountText(SystemCosts(c.rows, 7500, 7500)), c.costs) << c.rows;
    }
}

TEST(WinCheckCalculation, SevenNumberSystemCountsItsSixNumberRows)
{
    // Each seven-number row expands to seven six-number rows, so two of them give 14 rows and cost
    // 10.50 plus two fees, 12.00. No row hits three drawn numbers.
    const WinResult r = CalculateWinnings(Snapshot(
        ref::Expand({Row({1, 2, 8, 9, 10, 11, 12}), Row({13, 14, 15, 16, 17, 18, 19})}), kDraw, true));
    EXPECT_EQ(r.caption, "Systemeigenschaften: 14 Spielreihen");
    EXPECT_EQ(r.costsText, "12.00");
    EXPECT_TRUE(r.listed.empty());
    EXPECT_EQ(r.totalText, "0.00");
    EXPECT_EQ(r.countTexts, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
}

TEST(WinCheckCalculation, RefusedDrawKeepsCostsAndCaptionOnly)
{
    // The bonus number repeats the 6, so the draw is refused, yet the caption and costs are still
    // filled.
    const WinResult r = CalculateWinnings(Snapshot({Row({1, 2, 3, 4, 5, 6})}, {1, 2, 3, 4, 5, 6, 6}));
    EXPECT_EQ(r.drawCheck, kDrawRepeated);
    EXPECT_EQ(r.caption, "Systemeigenschaften: 1 Spielreihen");
    EXPECT_EQ(r.costsText, "1.50");
    EXPECT_TRUE(r.listed.empty());
    EXPECT_EQ(r.winningRows, 0);
}

TEST(WinCheckCalculation, EveryClassWithItsTextQuotaAndColours)
{
    const std::vector<SystemRow> rows = {
        Row({1, 2, 3, 4, 5, 6}),  Row({7, 1, 2, 3, 4, 5}),  Row({1, 2, 3, 4, 5, 8}),
        Row({1, 2, 3, 4, 7, 8}),  Row({1, 2, 3, 4, 8, 9}),  Row({1, 2, 3, 7, 8, 9}),
        Row({1, 2, 3, 8, 9, 10}), Row({1, 2, 7, 8, 9, 10}), Row({40, 41, 42, 43, 44, 45}),
        Row({10, 9, 8, 3, 2, 1}),  // three hits again: listed and counted again
    };
    const WinResult r = CalculateWinnings(Snapshot(rows, kDraw));
    ASSERT_EQ(r.drawCheck, kDrawValid);

    const struct
    {
        std::int64_t position;
        WinClass winClass;
        const char* gewinn;
    } expected[] = {
        {1, WinClass::Six, "GK2:  "},         {2, WinClass::FiveZz, "GK3:  43000"},
        {3, WinClass::Five, "GK4:  2700.00"}, {4, WinClass::FourZz, "GK5:  160"},
        {5, WinClass::Four, "GK6:  40"},      {6, WinClass::ThreeZz, "GK7:  20"},
        {7, WinClass::Three, "GK8:  10,50"},  {10, WinClass::Three, "GK8:  10,50"},
    };
    ASSERT_EQ(r.listed.size(), std::size(expected));
    EXPECT_EQ(r.winningRows, 8);
    for (std::size_t w = 0; w < r.listed.size(); ++w) {
        EXPECT_EQ(r.listed[w].position, expected[w].position) << w;
        EXPECT_EQ(r.listed[w].winClass, expected[w].winClass) << w;
        // The ninth text stays empty for each listed row, and the six shows "GK2:" with no amount
        // and adds nothing to the total.
        EXPECT_EQ(r.listed[w].texts[7], expected[w].gewinn) << w;
        EXPECT_EQ(r.listed[w].texts[8], "") << w;
    }
    EXPECT_EQ(r.listed[0].sixMessage, "Ein Sechser in der Reihe 1!");
    EXPECT_EQ(r.listed[1].sixMessage, "");
    EXPECT_EQ(r.listed[7].texts[0], "Reihe   10");
    EXPECT_EQ(r.listed[1].texts, (std::array<std::string, 9>{"Reihe     2", "  7", "  1", "  2", "  3", "  4",
                                                             "  5", "GK3:  43000", ""}));

    using M = DrawCellMark;
    // Marks follow the row's own order: a drawn number is a hit, the bonus number gets its own
    // mark, and any other number is plain.
    EXPECT_EQ(r.listed[5].marks,
              (std::array<M, 6>{M::kHit, M::kHit, M::kHit, M::kBonus, M::kPlain, M::kPlain}));
    EXPECT_EQ(r.listed[1].marks, (std::array<M, 6>{M::kBonus, M::kHit, M::kHit, M::kHit, M::kHit, M::kHit}));
    EXPECT_EQ(r.listed[7].marks,
              (std::array<M, 6>{M::kPlain, M::kPlain, M::kPlain, M::kHit, M::kHit, M::kHit}));

    // Counts run from the 3-er up to five plus bonus and leave out the six; the two 3-ers are rows
    // 7 and 10.
    EXPECT_EQ(r.classCounts, (std::array<std::int64_t, 6>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.countTexts, (std::array<std::string, 6>{"2", "1", "1", "1", "1", "1"}));
    // 43000 + 2700 + 160 + 40 + 20 + 10 + 10 = 45940 euros. The 10 rows cost 7.50 plus one fee,
    // 8.25.
    EXPECT_EQ(r.total, 459400000);  // the six adds nothing
    EXPECT_EQ(r.totalText, "45940.00");
    EXPECT_EQ(r.costsText, "8.25");
}

TEST(WinCheckCalculation, SixInASevenNumberSystemNamesItsPosition)
{
    const DrawNumbers draw{5, 12, 19, 26, 33, 40, 45};
    const WinResult r = CalculateWinnings(
        Snapshot(ref::Expand({Row({1, 2, 3, 4, 6, 7, 8}), Row({5, 12, 19, 26, 45, 33, 40})}), draw, true));

    ASSERT_EQ(r.listed.size(), 7u);
    // The second system row expands into rows 8 to 14. Its third sub-row is the six, named row 10
    // overall and "2-3" in the list.
    const WinningRow& six = r.listed[2];
    EXPECT_EQ(six.winClass, WinClass::Six);
    EXPECT_EQ(six.sixMessage, "Ein Sechser in der Reihe 10!");
    EXPECT_EQ(six.texts[0], "Reihe     2-3");
    EXPECT_EQ(six.texts[7], "GK2:  ");
    for (std::size_t w = 0; w < r.listed.size(); ++w)
        EXPECT_EQ(r.listed[w].winClass, w == 2 ? WinClass::Six : WinClass::FiveZz) << w;
    EXPECT_EQ(r.listed[6].texts[0], "Reihe     2-7");
    // The other six sub-rows each hold five drawn numbers and the bonus 45: 6 times 43000 =
    // 258000.
    EXPECT_EQ(r.classCounts[kQuota5Zz], 6);
    EXPECT_EQ(r.totalText, "258000.00");
    EXPECT_TRUE(r.unlistedSixMessages.empty());
}

TEST(WinCheckCalculation, ListsTheFirstTenThousandButCountsEveryWinningRow)
{
    std::vector<SystemRow> rows(10005, Row({1, 2, 3, 8, 9, 10}));
    rows.push_back(Row({1, 2, 3, 4, 5, 6}));
    const WinResult r = CalculateWinnings(Snapshot(rows, kDraw));

    EXPECT_EQ(r.listed.size(), kMaxListedWinningRows);
    EXPECT_EQ(r.listed.back().position, 10000);
    EXPECT_EQ(r.winningRows, 10006);
    EXPECT_EQ(r.classCounts[kQuota3], 10005);
    EXPECT_EQ(r.totalText, "100050.00");
    // Only the first 10000 winning rows are listed, but counts and total take all of them. The six
    // at row 10006, past the cut, still reports its message here. The total is 10005 times 10 =
    // 100050.
    EXPECT_EQ(r.unlistedSixMessages, std::vector<std::string>{"Ein Sechser in der Reihe 10006!"});
}

TEST(WinCheckCalculation, TotalOfNegativeAndZeroQuotas)
{
    WinSnapshot s = Snapshot({Row({1, 2, 3, 8, 9, 10}), Row({1, 2, 3, 7, 9, 10})}, kDraw);
    // Row 1 is a 3-er at -4.99 and row 2 a 3-er with bonus at zero, so the total is -4.99. With
    // the 3-er also at zero, the total is 0.00.
    s.values.quotas[kQuota3] = -49900;
    s.values.quotas[kQuota3Zz] = 0;
    const WinResult r = CalculateWinnings(s);
    EXPECT_EQ(r.totalText, "-4.99");
    s.values.quotas[kQuota3] = 0;
    EXPECT_EQ(CalculateWinnings(s).totalText, "0.00");
}

}  // namespace
