/*
 * Parses, rounds, formats and combines money amounts held as integer ten-thousandths of a euro, so
 * no step goes through floating point or the locale.
 */
#include "config/Money.h"

#include <limits>

#include "config/DecimalInt.h"

namespace {

// Saturated results stay symmetric, so that every amount can be negated.
constexpr Money kMoneyLimit = std::numeric_limits<Money>::max();

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

MoneyDigits ReadMoneyDigits(std::string_view text, std::size_t from)
{
    MoneyDigits d;
    std::size_t i = from;
    Money euros = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        d.bAnyDigit = true;
        if (!d.bTooLarge) {
            euros = euros * 10 + (text[i] - '0');
            // Once the euros reach kMaxTypedEuros they stop growing, which keeps euros times
            // kMoneyPerEuro well within int64.
            d.bTooLarge = euros >= kMaxTypedEuros;
        }
    }
    Money fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        Money scale = kMoneyPerEuro;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            d.bAnyDigit = true;
            // scale runs 1000, 100, 10, 1 and then 0, so a fifth decimal and beyond add nothing:
            // "12.345" gives 123450.
            scale /= 10;
            fraction += (text[i] - '0') * scale;
        }
    }
    d.amount = euros * kMoneyPerEuro + fraction;
    return d;
}

std::optional<Money> ParseMoney(std::string_view text)
{
    bool negative = false;
    const MoneyDigits d = ReadMoneyDigits(text, SkipSpaceAndSign(text, negative));
    if (!d.bAnyDigit || d.bTooLarge)
        return std::nullopt;
    // The amount stays below 10^16, so negating it cannot overflow.
    return negative ? -d.amount : d.amount;
}

Money ParseMoneyOrZero(std::string_view text)
{
    return ParseMoney(text).value_or(0);
}

std::int64_t MoneyToEntryCents(Money amount)
{
    // |amount| * 100 = whole cents + a fraction given by the last two digits.
    const Money magnitude = amount < 0 ? -amount : amount;
    const std::int64_t cents = magnitude / kMoneyPerCent;
    const std::int64_t rest = magnitude % kMoneyPerCent;  // hundredths of a cent
    if (amount >= 0)
        return rest >= 51 ? cents + 1 : cents;
    // -(cents + rest/100) + 0.49, truncated toward zero.
    if (cents == 0)
        return 0;
    // -1.2349 has cents 123 and rest 49 and gives -123, which is trunc(-123.49 + 0.49); -0.0040
    // gives 0.
    return rest >= 49 ? -cents : -(cents - 1);
}

std::int64_t MoneyRoundedCents(Money amount)
{
    const Money magnitude = amount < 0 ? -amount : amount;
    // Rounding the magnitude sends halves away from zero: -0.125 gives 12 + 1 cents, so -13.
    const std::int64_t cents = magnitude / kMoneyPerCent + (magnitude % kMoneyPerCent >= 50 ? 1 : 0);
    return amount < 0 ? -cents : cents;
}

std::string AmountText(Money amount)
{
    std::string text = CentsText(MoneyRoundedCents(amount));
    // No leading zero before the point.
    const std::size_t first = text[0] == '-' ? 1 : 0;
    // CentsText always gives a digit, a point and two digits, so the compare stays in range:
    // "-0.75" becomes "-.75".
    if (text.compare(first, 2, "0.") == 0)
        text.erase(first, 1);
    return text;
}

std::string CentsText(std::int64_t cents, std::string_view separator)
{
    // Unsigned, so that the smallest amount has a magnitude too.
    const auto magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += separator;
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

Money MoneyAddSaturated(Money a, Money b)
{
    Money sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // An addition can only overflow when both operands have the same sign, so the sign of b tells
    // which limit to give.
    return b > 0 ? kMoneyLimit : -kMoneyLimit;
}

Money MoneyMulSaturated(Money amount, std::int64_t factor)
{
    Money product = 0;
    if (!__builtin_mul_overflow(amount, factor, &product))
        return product;
    return (amount < 0) != (factor < 0) ? -kMoneyLimit : kMoneyLimit;
}
