/*
 * Parses typed money into Money units, which are finer than a cent, rounds amounts back to whole
 * cents for storing and showing, and adds and multiplies with saturation. The parser stops adding
 * euros once kMaxTypedEuros is reached and then rejects the text. Arithmetic that overflows clamps
 * to plus or minus the limit, so the result can always be negated.
 */
#include "wincheck/Money.h"

#include <limits>

#include "config/DecimalInt.h"

namespace {

// Saturated results stay symmetric, so that every amount can be negated.
constexpr Money kMoneyLimit = std::numeric_limits<Money>::max();

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of a non-negative value, at least `minDigits` of them.
std::string Digits(std::int64_t value, int minDigits)
{
    std::string s;
    // Adds leading zeros up to minDigits: 5 with 2 gives "05", and 0 with 1 gives "0".
    while (value > 0 || static_cast<int>(s.size()) < minDigits) {
        s.insert(s.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
    }
    return s;
}

}  // namespace

std::optional<Money> ParseMoney(std::string_view text)
{
    bool negative = false;
    std::size_t i = SkipSpaceAndSign(text, negative);
    Money euros = 0;
    bool anyDigit = false;
    bool tooLarge = false;
    // Accumulation stops at kMaxTypedEuros so the multiply cannot overflow; tooLarge then rejects
    // the text.
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        anyDigit = true;
        if (!tooLarge) {
            euros = euros * 10 + (text[i] - '0');
            tooLarge = euros >= kMaxTypedEuros;
        }
    }
    Money fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        // Each fraction digit is worth a tenth of the one before it. Once scale falls to 0,
        // further digits add nothing.
        Money scale = kMoneyPerEuro;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            anyDigit = true;
            scale /= 10;
            fraction += (text[i] - '0') * scale;
        }
    }
    // A lone sign or "." has no digit and answers nothing.
    if (!anyDigit || tooLarge)
        return std::nullopt;
    const Money amount = euros * kMoneyPerEuro + fraction;
    return negative ? -amount : amount;
}

Money ParseMoneyOrZero(std::string_view text)
{
    return ParseMoney(text).value_or(0);
}

// Worked examples: a positive amount with cents 1234 and rest 50 gives 1234, and rest 51 gives
// 1235. A negative amount with rest 49 gives -1234, and rest 48 gives -1233.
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
    return rest >= 49 ? -cents : -(cents - 1);
}

std::int64_t MoneyRoundedCents(Money amount)
{
    const Money magnitude = amount < 0 ? -amount : amount;
    // Rounds half away from zero: a rest of 50 rounds up in magnitude.
    const std::int64_t cents = magnitude / kMoneyPerCent + (magnitude % kMoneyPerCent >= 50 ? 1 : 0);
    return amount < 0 ? -cents : cents;
}

std::string AmountText(Money amount)
{
    const std::int64_t cents = MoneyRoundedCents(amount);
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    std::string text = cents < 0 ? "-" : "";
    // No euro digit is written under one euro, so 5 cents gives ".05" and 123 cents gives "1.23".
    if (magnitude >= 100)
        text += Digits(magnitude / 100, 1);
    return text + "." + Digits(magnitude % 100, 2);
}

std::string CentsText(std::int64_t cents)
{
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    // Unlike AmountText, this always writes a euro digit: 5 gives "0.05", -5 gives "-0.05".
    return (cents < 0 ? "-" : "") + Digits(magnitude / 100, 1) + "." + Digits(magnitude % 100, 2);
}

Money MoneyAddSaturated(Money a, Money b)
{
    Money sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Overflow can only happen when both operands have the same sign, so the sign of b gives the
    // direction.
    return b > 0 ? kMoneyLimit : -kMoneyLimit;
}

Money MoneyMulSaturated(Money amount, std::int64_t factor)
{
    Money product = 0;
    if (!__builtin_mul_overflow(amount, factor, &product))
        return product;
    return (amount < 0) != (factor < 0) ? -kMoneyLimit : kMoneyLimit;
}
