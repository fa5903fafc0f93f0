#pragma once

#include "catalogue/WheelIndexTable.h"

// The tables of the wheels "3 bei 5 richtigen" for 20 to 39 numbers, built
// once on first use; an empty table for any other n.
WheelIndexTable Wheel35LowTable(int n);
