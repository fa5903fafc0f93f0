#pragma once

#include "system/SystemRow.h"

// Puts places 0 to 5 of a row in ascending order: compare-and-swap over the
// pairs of places (0,1), (0,2), ..., (0,5), (1,2), ..., (4,5) in this order,
// swapping when the first is greater (the bytes compared as signed values).
// Place 6 is left alone.
void SortRowNumbers(SystemRow& row);
