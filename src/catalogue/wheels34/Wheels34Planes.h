#pragma once

#include <array>

#include "catalogue/WheelIndexTable.h"

// The affine planes of order 4 on a block of sixteen positions, and the wheels
// "3 bei 4 richtigen" for 47, 48 and 49 indices built from them.
//
// A position p of the block (1 to 16) has the four-bit label p, position 16
// the label 0. A direction triple {d1, d2, d1 ^ d2} of non-zero labels gives a
// parallel class of four disjoint four-sets {t, t ^ d1, t ^ d2, t ^ d3}; a
// spread is five direction triples holding each label 1 to 15 once, and its
// five classes form a plane: every two positions lie in exactly one of its 20
// four-sets.

// Four positions of a block of sixteen, ascending (position 16 counts as 16).
using BlockFourSet = std::array<int, 4>;
using DirectionTriple = std::array<int, 3>;
using SpreadTriples = std::array<DirectionTriple, 5>;
using BlockPlane = std::array<BlockFourSet, 20>;

inline constexpr int kSpreadCount = 8;

// The five direction triples of spread s (1 to 8) in plane order.
const SpreadTriples& SpreadDirections(int spread);

// The parallel class of one direction triple, its four-sets ordered by their
// smallest position.
std::array<BlockFourSet, 4> ParallelClass(const DirectionTriple& directions);

// The plane of spread s (1 to 8) in plane order: the classes of its direction
// triples in the order of SpreadDirections, each ordered by smallest position.
const BlockPlane& SpreadPlane(int spread);

// The tables of the wheels 3_4_47 (475 rows), 3_4_48 (480 rows) and 3_4_49
// (537 rows), built once on first use; an empty table for any other n.
WheelIndexTable Wheel34PlanesTable(int n);
