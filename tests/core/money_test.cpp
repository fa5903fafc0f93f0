/*
 * Tests the Money fixed-point type, which keeps amounts in ten-thousandths. Typed text is read
 * into it, turned into stored entry cents, and shown with two decimals. Sums and products saturate
 * at plus or minus the largest value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "config/Money.h"

namespace {

struct ParseCase
{
    const char* text;
    std::optional<Money> amount;
};

TEST(WinCheckMoney, ReadsTypedAmountsExactly)
{
    // ParseMoney skips leading whitespace, takes a sign, digits and at most four decimals after a
    // point, and stops at any other character. So a comma ends the number and a thousands point
    // reads as the decimal point. nullopt means no digit was read or the amount is 1000000000000
    // or more.
    const ParseCase cases[] = {
        {"12.345", 123450},
        {"10,50", 100000},  // the comma ends the number
        {"8,50", 80000},
        {"  -5.00", -50000},
        {"\t+3", 30000},
        {".5", 5000},
        {"5.", 50000},
        {"0.12345678", 1234},  // beyond the fourth decimal: dropped
        {"-0.12349", -1234},
        {"1e3", 10000},  // no exponents
        {"12 Euro", 120000},
        {"999999999999.9999", 9999999999999999},
        {"0000000000000000007", 70000},
        {"1000000000000", std::nullopt},  // beyond any sane amount
        {"123456789012345678901234567890", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"-.x", std::nullopt},
        {" 1.234,50", 12340},  // the German thousands point reads as the decimal point
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseMoney(c.text), c.amount) << '"' << c.text << '"';
        // ParseMoneyOrZero gives 0 wherever ParseMoney gives nullopt.
        EXPECT_EQ(ParseMoneyOrZero(c.text), c.amount.value_or(0)) << '"' << c.text << '"';
    }
}

TEST(WinCheckMoney, EntryCentsAreTruncatedAfterAddingFortyNineHundredths)
{
    const struct
    {
        const char* text;
        std::int64_t cents;
    } cases[] = {
        {"12.345", 1234},
        {"12.346", 1235},
        {"12.3451", 1235},
        {"12.3450999", 1234},
        {"0.1251", 13},
        {"0.125", 12},
        {"0.0051", 1},
        {"0.0050", 0},
        {"8,50", 800},
        {"10.00", 1000},
        {"-5.00", -499},
        {"-5", -499},
        {"-1.0049", -100},
        {"-1.0048", -99},
        {"-0.0049", 0},
        {"-0.9999", -99},
        {"-0.01", 0},
        {"-0.02", -1},
        {"0", 0},
        {"21474836.47", 2147483647},
        {"21474836.4751", 2147483648},
    };
    // Cents add 49 ten-thousandths and truncate toward zero. 12.345 is 123450 + 49 = 123499, so
    // 1234 cents; -5.00 is -50000 + 49 = -49951, so -499. The result is 64-bit, so 21474836.4751
    // can pass the int range.
    for (const auto& c : cases)
        EXPECT_EQ(MoneyToEntryCents(ParseMoneyOrZero(c.text)), c.cents) << c.text;
}

TEST(WinCheckMoney, AmountTextRoundsHalfUpAndKeepsTwoDecimals)
{
    const struct
    {
        Money amount;
        const char* text;
    } cases[] = {
        {0, ".00"},
        {7500, ".75"},
        {500, ".05"},  // not ".5"
        {49, ".00"},
        {50, ".01"},
        {10050, "1.01"},  // 1.005
        {10049, "1.00"},
        {123000, "12.30"},
        {12345000, "1234.50"},
        {97500, "9.75"},
        {-7500, "-.75"},
        {-500, "-.05"},
        {-123000, "-12.30"},
        {-10050, "-1.01"},
        {-49, ".00"},
        {std::numeric_limits<Money>::max(), "922337203685477.58"},
        {-std::numeric_limits<Money>::max(), "-922337203685477.58"},
    };
    // AmountText rounds half away from zero to cents: 10050 is 1.005 and shows 1.01, and -10050
    // shows -1.01. A zero whole part writes no digit, and -49 rounds to .00 with no sign.
    for (const auto& c : cases)
        EXPECT_EQ(AmountText(c.amount), c.text) << c.amount;
}

TEST(WinCheckMoney, StoredCentsShowWithALeadingDigit)
{
    // CentsText writes a digit before the point, as 0.75 shows, and prints the smallest int64
    // without overflow.
    EXPECT_EQ(CentsText(1000), "10.00");
    EXPECT_EQ(CentsText(75), "0.75");
    EXPECT_EQ(CentsText(0), "0.00");
    EXPECT_EQ(CentsText(-499), "-4.99");
    EXPECT_EQ(CentsText(-5), "-0.05");
    EXPECT_EQ(CentsText(4369940), "43699.40");
    EXPECT_EQ(CentsText(-2147483648LL), "-21474836.48");
    EXPECT_EQ(CentsText(-1234, "."), "-12.34");
    EXPECT_EQ(CentsText(INT64_MIN, "."), "-92233720368547758.08");
}

TEST(WinCheckMoney, SumsAndProductsSaturateSymmetrically)
{
    constexpr Money kMax = std::numeric_limits<Money>::max();
    // Sums and products clamp to plus or minus the largest Money, never to the lowest int64, so
    // negative results have the same limit as positive ones.
    EXPECT_EQ(MoneyAddSaturated(kMax, 1), kMax);
    EXPECT_EQ(MoneyAddSaturated(-kMax, -2), -kMax);
    EXPECT_EQ(MoneyAddSaturated(kMax, -1), kMax - 1);
    EXPECT_EQ(MoneyMulSaturated(kMax / 2, 3), kMax);
    EXPECT_EQ(MoneyMulSaturated(-kMax / 2, 3), -kMax);
    EXPECT_EQ(MoneyMulSaturated(7500, 14), 105000);
    // A saturated amount still has a text.
    EXPECT_EQ(AmountText(MoneyMulSaturated(-kMax, 2)).front(), '-');
}

}  // namespace
