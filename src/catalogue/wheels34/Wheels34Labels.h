#pragma once

#include "catalogue/WheelIndexTable.h"

// The wheels "3 bei 4 richtigen" for 43, 44, 45 and 46 numbers, built from
// the label designs (LabelDesigns.h) and the rows that stand outside that
// construction. Each table holds its rows in strictly ascending lexicographic
// order and is built once, on first use. Empty for any other n.
WheelIndexTable Wheel34LabelTable(int n);
