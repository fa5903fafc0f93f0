#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Lottery numbers as text: every number 1 to 49 is written with two decimal
// digits, a leading zero below 10 ("01" to "49"), and texts of numbers are
// these pairs without separators.

// Appends the last two decimal digits of n (0 to 99; larger numbers lose
// their hundreds, never a byte of the text).
inline void AppendTwoDigits(std::string& text, int n)
{
    text.push_back(static_cast<char>('0' + n / 10 % 10));
    text.push_back(static_cast<char>('0' + n % 10));
}

// Number n as its two-digit pair.
inline std::string TwoDigitText(int n)
{
    std::string text;
    AppendTwoDigits(text, n);
    return text;
}

// Value of the k-th pair (counted from 0) of a numbers text: 0 to 99, or -1
// when the text ends before it or the pair is not two digits.
inline int PairValue(std::string_view text, std::size_t k)
{
    if (2 * k + 1 >= text.size())
        return -1;
    const char a = text[2 * k];
    const char b = text[2 * k + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}
