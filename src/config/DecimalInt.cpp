/*
 * Reads and writes decimal integers without the C library's locale, and parsing saturates at the
 * limits of int.
 */
#include "config/DecimalInt.h"

#include <charconv>
#include <climits>

std::size_t SkipSpaceAndSign(std::string_view text, bool& negative)
{
    std::size_t i = 0;
    while (i < text.size() && IsCfgSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

bool ParseDecimalInt(std::string_view text, int& value)
{
    bool negative = false;
    std::size_t i = SkipSpaceAndSign(text, negative);
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return false;

    // Accumulate as a negative number so that INT_MIN fits exactly.
    long long acc = 0;
    // limit is 2147483648, the magnitude of INT_MIN. Once acc passes it, the remaining digits are
    // still consumed but no longer added, so acc cannot overflow.
    const long long limit = -static_cast<long long>(INT_MIN);
    bool saturated = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (!saturated) {
            acc = acc * 10 + (text[i] - '0');
            if (acc > limit)
                saturated = true;
        }
    }
    // "-2147483648" reaches exactly limit and gives INT_MIN, while "2147483648" passes INT_MAX and
    // gives INT_MAX.
    if (negative)
        value = saturated ? INT_MIN : static_cast<int>(-acc);
    else
        value = (saturated || acc > INT_MAX) ? INT_MAX : static_cast<int>(acc);
    return true;
}

std::string FormatDecimalInt(long long value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
