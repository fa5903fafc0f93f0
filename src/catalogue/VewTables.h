#pragma once

#include "catalogue/WheelIndexTable.h"

// The tables of the nine reduced systems, by the three digits of their
// caption (609, 610, 612, 616, 622, 626, 710, 711, 712); an empty table for
// any other code.
WheelIndexTable VewTable(int code);
