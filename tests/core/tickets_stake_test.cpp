/*
 * Tests the pricing of an order. ComputeTicketStake turns a row count and the options into a
 * total, a ticket count and, for lottobay, per-ticket costs. TicketFee gives the fee for a
 * service, duration and games. StakeText and TicketCostText format cents for the page and for an
 * order address.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tickets/TicketSplit.h"
#include "tickets/TicketStake.h"

namespace {

struct StakeCase
{
    const char* name;
    int rows;  // six-number rows
    TicketOptions options;
    const char* text;
    int tickets;
    // Empty for tipp24 cases: only lottobay expects a cost per ticket.
    std::vector<std::string> costs;  // lottobay's cost texts, ticket 1 first
};

TicketOptions Opts(int service, int weeks, bool bKombi, bool bSpiel77, bool bSuper6, bool bGluecksspirale)
{
    TicketOptions o;
    o.nService = service;
    o.nDurationWeeks = weeks;
    o.bKombi = bKombi;
    // Samstag is the inverse of Kombi, so each case is either both draws or Saturday only, never
    // Wednesday.
    o.bSamstag = !bKombi;
    o.bSpiel77 = bSpiel77;
    o.bSuper6 = bSuper6;
    o.bGluecksspirale = bGluecksspirale;
    return o;
}

TEST(TicketStake, PricesAndSplitsPerService)
{
    constexpr int T = kServiceTipp24;
    constexpr int L = kServiceLottobay;
    // The 840-row cap applies here too: 1000 rows cost 1330.00 EUR over 70 tickets. Six weeks
    // under tipp24 and three under lottobay carry no fee, matching the fee table below.
    const StakeCase cases[] = {
        {"no rows", 0, Opts(T, 1, true, true, true, true), "0.00 EUR", 0, {}},
        {"no rows lottobay", 0, Opts(L, 2, true, true, true, true), "0.00 EUR", 0, {}},
        {"12 rows", 12, Opts(T, 1, true, false, false, false), "19.00 EUR", 1, {}},
        {"13 rows", 13, Opts(T, 1, true, false, false, false), "21.50 EUR", 2, {}},
        {"13 rows lottobay",
         13,
         Opts(L, 1, true, false, false, false),
         "21.50 EUR",
         2,
         {"19%2C00", "2%2C50"}},
        {"one lottobay ticket", 5, Opts(L, 1, false, true, false, false), "5.75 EUR", 1, {"5%2C75"}},
        {"25 rows, all games, lottobay",
         25,
         Opts(L, 2, true, true, true, true),
         "144.30 EUR",
         3,
         {"59%2C10", "59%2C10", "26%2C10"}},
        {"24 full rows lottobay",
         24,
         Opts(L, 5, false, true, true, true),
         "170.30 EUR",
         2,
         {"85%2C15", "85%2C15"}},
        {"ten seven-number rows", 70, Opts(T, 1, true, false, false, false), "111.00 EUR", 6, {}},
        {"8 weeks", 24, Opts(T, 8, true, true, false, true), "420.40 EUR", 2, {}},
        {"6 weeks carry no fee", 24, Opts(T, 6, true, true, false, true), "312.00 EUR", 2, {}},
        {"lottobay 3 weeks carry no fee",
         12,
         Opts(L, 3, false, false, false, false),
         "27.00 EUR",
         1,
         {"27%2C00"}},
        {"one draw, tipp24 8 weeks with Glücksspirale",
         1,
         Opts(T, 8, false, false, false, true),
         "47.50 EUR",
         1,
         {}},
        {"1000 rows", 1000, Opts(T, 1, true, false, false, false), "1330.00 EUR", 70, {}},
    };
    for (const StakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TicketStake s = ComputeTicketStake(c.rows, c.options);
        // Both services are priced even with no rows; only their total is then zero.
        EXPECT_TRUE(s.bPriced);
        EXPECT_EQ(StakeText(s.nTotal), c.text);
        EXPECT_EQ(s.nTickets, c.tickets);
        std::vector<std::string> costs;
        Cents sum = 0;
        for (Cents cost : s.ticketCosts) {
            costs.push_back(TicketCostText(cost));
            sum += cost;
        }
        EXPECT_EQ(costs, c.costs);
        // Where costs exist they must add up to the total, e.g. 59.10 + 59.10 + 26.10 = 144.30.
        if (!costs.empty()) {
            EXPECT_EQ(sum, s.nTotal);
        }
    }
}

TEST(TicketStake, FurtherServiceIsNotPriced)
{
    TicketOptions o;
    o.nService = 5;
    const TicketStake s = ComputeTicketStake(24, o);
    // An unpriced service yields a zero total and no ticket costs.
    EXPECT_FALSE(s.bPriced);
    EXPECT_EQ(s.nTotal, 0);
    EXPECT_TRUE(s.ticketCosts.empty());
}

// Every row count from 0 to 840 makes ceil(rows / 12) tickets, more rows
// make 70, and the lottobay costs of a split always add up to the total.
TEST(TicketStake, TicketsAndCostsOverAllRowCounts)
{
    TicketOptions o = Opts(kServiceLottobay, 4, true, true, false, true);
    for (int rows = 0; rows <= 1000; ++rows) {
        const TicketStake s = ComputeTicketStake(rows, o);
        // E.g. 13 rows give (13 + 11) / 12 = 2 tickets, and 840 rows or more give 70.
        const int expected = rows >= 840 ? 70 : (rows + 11) / 12;
        ASSERT_EQ(s.nTickets, expected) << rows;
        // The counted rows stop at 840, the same cap as in the split tests.
        ASSERT_EQ(s.nRows, std::min(rows, 840)) << rows;
        Cents sum = 0;
        for (Cents c : s.ticketCosts)
            sum += c;
        ASSERT_EQ(sum, s.nTotal) << rows;
        ASSERT_EQ(s.ticketCosts.size(), static_cast<std::size_t>(expected)) << rows;
    }
}

TEST(TicketStake, FeeTable)
{
    struct Case
    {
        int service, weeks;
        bool bKombi, bGluecksspirale;
        Cents fee;
    };
    // Lottobay durations of 3 and 8 weeks, tipp24's 6 weeks and an unknown service 7 all cost no
    // fee.
    const Case cases[] = {
        {kServiceTipp24, 1, false, false, 50},   {kServiceTipp24, 1, true, true, 140},
        {kServiceTipp24, 3, true, false, 140},   {kServiceTipp24, 8, false, true, 150},
        {kServiceTipp24, 8, true, true, 220},    {kServiceTipp24, 6, true, true, 0},
        {kServiceLottobay, 1, true, false, 100}, {kServiceLottobay, 2, false, true, 140},
        {kServiceLottobay, 3, true, true, 0},    {kServiceLottobay, 8, true, true, 0},
        {kServiceLottobay, 5, true, true, 210},  {7, 1, true, true, 0},
    };
    for (const Case& c : cases) {
        TicketOptions o;
        o.nService = c.service;
        o.bKombi = c.bKombi;
        o.bGluecksspirale = c.bGluecksspirale;
        EXPECT_EQ(TicketFee(o, c.weeks), c.fee) << c.service << " " << c.weeks;
    }
}

TEST(TicketStake, CentsTexts)
{
    // Cents are shown as euros with a point and two decimals, e.g. 5 as "0.05 EUR".
    EXPECT_EQ(StakeText(0), "0.00 EUR");
    EXPECT_EQ(StakeText(5), "0.05 EUR");
    EXPECT_EQ(StakeText(160980), "1609.80 EUR");
    // The address form uses a percent-encoded comma and no currency: 970 cents become "9%2C70".
    EXPECT_EQ(TicketCostText(970), "9%2C70");
}

}  // namespace
