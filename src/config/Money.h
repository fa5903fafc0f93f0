#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Amounts of money, exact: int64 ten-thousandths of a euro. Texts are read and
// written by hand, never through the C library's locale.
using Money = std::int64_t;

inline constexpr Money kMoneyPerEuro = 10000;
inline constexpr Money kMoneyPerCent = 100;

// Typed amounts from this many euros on are no sane amount and count as no
// number.
inline constexpr Money kMaxTypedEuros = 1000000000000;  // 10^12

// The unsigned amount written from text[from] on: digits, optionally "." and
// more digits, up to the first character that cannot continue it. Digits
// beyond the fourth decimal are dropped (toward zero); the euros stop growing
// once they reach kMaxTypedEuros (bTooLarge).
struct MoneyDigits
{
    Money amount = 0;
    bool bAnyDigit = false;
    bool bTooLarge = false;
};
MoneyDigits ReadMoneyDigits(std::string_view text, std::size_t from);

// Reads an amount at the start of `text`: leading white space, one optional
// sign, digits, optionally "." and more digits (at least one digit in all);
// the number ends at the first character that cannot continue it, so "10,50"
// reads as 10. Digits beyond the fourth decimal are dropped (toward zero).
// Answers nothing for a text without a number and for a text of kMaxTypedEuros
// or more.
std::optional<Money> ParseMoney(std::string_view text);

// ParseMoney, with 0 for a text without a number (as the amount fields read).
Money ParseMoneyOrZero(std::string_view text);

// Cents of a typed amount: trunc(euros * 100 + 0.49), computed exactly, so
// 12.345 gives 1234, 12.346 gives 1235, -5.00 gives -499 and 0.1251 gives 13.
std::int64_t MoneyToEntryCents(Money amount);

// The amount of a whole number of cents.
constexpr Money MoneyFromCents(std::int64_t cents)
{
    return cents * kMoneyPerCent;
}

// Rounded to whole cents, half away from zero: 1.005 gives 101.
std::int64_t MoneyRoundedCents(Money amount);

// The amount text of costs and winnings: rounded to cents (half up), no
// leading zero before the point, so 12.3 is "12.30", 0.75 is ".75", 0 is
// ".00", 0.05 is ".05"; a negative amount starts with "-" ("-.75", "-12.30").
std::string AmountText(Money amount);

// Cents as a field shows a stored amount, two decimals with a leading digit:
// 1000 is "10.00", 75 is "0.75", -499 is "-4.99". `separator` stands between
// euros and cents ("%2C" gives "59%2C10").
std::string CentsText(std::int64_t cents, std::string_view separator = ".");

// Sums and products that stop at +-INT64_MAX instead of overflowing.
Money MoneyAddSaturated(Money a, Money b);
Money MoneyMulSaturated(Money amount, std::int64_t factor);
