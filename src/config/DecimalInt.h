#pragma once

#include <string>
#include <string_view>

// Decimal integers in configuration and command-line text, independent of the
// C locale.

// Reads the integer at the start of `text` the way "%d" does: leading white
// space and one sign are allowed, at least one digit must follow, anything
// after the digits is ignored. Values beyond the range of int saturate at
// INT_MIN or INT_MAX. Returns false (and leaves `value` alone) when no digit
// follows.
bool ParseDecimalInt(std::string_view text, int& value);

// The index of the first character of `text` after its leading white space
// and one optional sign; `negative` tells whether the sign was "-".
std::size_t SkipSpaceAndSign(std::string_view text, bool& negative);

// The decimal text of `value`, with a leading "-" for negative values; the
// same in every locale.
std::string FormatDecimalInt(long long value);

// True for the C white-space characters: blank, tab, LF, VT, FF and CR.
// Bytes above 127 are never white space.
inline bool IsCfgSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
