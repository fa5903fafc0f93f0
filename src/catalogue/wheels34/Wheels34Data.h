#pragma once

#include "catalogue/WheelIndexTable.h"

// Tables behind Wheel34Table(n) held as fixed rows (n = 14 to 35); an empty
// table for any other n. The tables for 36 and more are in FoundWheels34.h.
WheelIndexTable Wheel34LiteralTable(int n);
