#pragma once

#include "catalogue/WheelIndexTable.h"

// Tables behind Wheel34Table(n) held as fixed rows (n = 14 to 35); an empty
// table for any other n. The other tables: FoundWheels34.h (36 to 42),
// Wheels34Labels.h (43 to 46) and Wheels34Planes.h (47 to 49).
WheelIndexTable Wheel34LiteralTable(int n);
