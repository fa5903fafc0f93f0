#pragma once

#include "catalogue/WheelIndexTable.h"

// The tables of the three all-numbers systems, by their row count (131 rows
// of 45 numbers, 163 and 176 rows of 49 numbers); every six of their indices
// have three in one row. An empty table for any other row count.
WheelIndexTable AllNumbersTable(int rowCount);
