#pragma once

#include <QFont>

// 'base' with kerning off and the letter spacing that makes a digit exactly as
// wide as the base font's digit rounded down, so that every digit takes a
// whole number of pixels: columns of numbers line up pixel for pixel, and a
// text of n digits is n times one digit wide. Applied to its own result it
// gives that result again.
QFont WholePixelDigitFont(const QFont& base);
