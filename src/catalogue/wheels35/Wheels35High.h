#pragma once

#include "catalogue/WheelIndexTable.h"

// The tables of the wheels "3 bei 5 richtigen" for 40 to 49 numbers, built
// once on first use from their block lists (TripleCovers.h). Empty for any
// other n.
WheelIndexTable Wheel35HighTable(int n);
