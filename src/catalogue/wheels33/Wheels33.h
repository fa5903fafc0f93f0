#pragma once

#include "catalogue/WheelIndexTable.h"

// The tables of the wheels "3 bei 3 richtigen", by their number count n.
// An empty table for an n that has no such wheel (or whose table is not built).
WheelIndexTable Wheel33Table(int n);
