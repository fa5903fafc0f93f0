#pragma once

#include <array>

#include "catalogue/WheelIndexTable.h"

// Stretches of rows of the "3 bei 5 richtigen" wheels that follow no simple
// rule. They were found by tools/designsearch; each stretch is stored with the
// indices of the first wheel that holds it, and the wheels that repeat it shift
// its indices.

// 3_5_21 rows 1 to 10: every triple of 1..10, each index in six rows.
extern const std::array<WheelIndexRow, 10> kWheel35Stretch10;

// 3_5_21 rows 11 to 21 (and 3_5_25 rows 26 to 36 plus 4): indices 11..21,
// every two of them in exactly three rows, every triple in some row.
extern const std::array<WheelIndexRow, 11> kWheel35Stretch11;

// 3_5_28 rows 1 to 7 and 9 to 25 (3_5_28 rows 26 to 49 plus 14; 3_5_29 rows 1
// to 7 and 9 to 25): indices 1..14, ascending; rows 1 to 7 here go before the
// joining row, rows 8 to 24 after it. With the triple 1 5 9 of the joining row
// they hold every triple of 1..14.
extern const std::array<WheelIndexRow, 24> kWheel35Stretch14;

// 3_5_29 rows 26 to 55 (3_5_30 rows 1 to 29 and 31 less 14, rows 32 to 61
// plus 1): indices 15..29, ascending; with the triple 20 22 28 of the joining
// row they hold every triple of 15..29.
extern const std::array<WheelIndexRow, 30> kWheel35Stretch15;

// 3_5_31 rows 32 to 69 (3_5_34 rows 1 to 38 less 15; 3_5_38 rows 78 to 115 plus
// 7): indices 16..31, ascending; they hold every triple of 16..31.
extern const std::array<WheelIndexRow, 38> kWheel35Stretch16;

// 3_5_35 rows 49 to 92 (3_5_39 rows 78 to 121 plus 4): indices 19..35 in
// colexicographic order (by the largest index, then the next largest, ...);
// they hold every triple of 19..35.
extern const std::array<WheelIndexRow, 44> kWheel35Stretch17;
