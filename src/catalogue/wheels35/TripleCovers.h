#pragma once

#include <vector>

#include "catalogue/WheelIndexTable.h"

// The block lists of which the wheels "3 bei 5 richtigen" for 40 to 49
// numbers are made. Each is built once, on first use, by its own rule.

// An ordered list of rows of six ascending indices from 1 to indexCount that
// holds every triple of 1 to indexCount in at least one row. A wheel joins two
// of them: the rows of the first as they stand, then those of the second with
// every index raised by the first's index count.
struct BlockList
{
    int indexCount = 0;
    std::vector<WheelIndexRow> rows;
};

// 48 rows: the six-group rows over the groups (1 4 3) (2 5 6) (7 8 9)
// (10 11 12) (13 14 15) (16 17 18), each row ascending, the rows sorted.
const BlockList& TripleCover18();

// 66 rows: the 15 union rows and the 33 sorted transversal rows over the
// groups (1 2 3) ... (16 17 18), then 18 rows of 19 with the cyclic shifts of
// 1 2 4 7 11 modulo 18.
const BlockList& TripleCover19();

// 74 rows derived from TripleCover22 by dropping its indices 21 and 22,
// relabelling the others and completing the shortened rows.
const BlockList& TripleCover20();

// 77 rows: the rows of TripleCover22 without 22, then those with 22 where 22
// is replaced by an index of a fixed list.
const BlockList& TripleCover21();

// 77 rows: the Steiner system S(3,6,22) that a lexicographic pass over the
// six-subsets of 1..22 keeps (a subset is kept when none of its triples is
// covered yet).
const BlockList& TripleCover22();

// 104 rows: TripleCover22, the 21 rows of 23 with the lines of the projective
// plane of order four, and six rows of 22 and 23; sorted except that rows 41
// and 42 stand the other way round.
const BlockList& TripleCover23();

// 116 rows: TripleCover22, then 39 rows of 23 and 24 with four-index parts.
const BlockList& TripleCover24();

// 130 rows: the circles of the inversive plane of order five, a Steiner system
// S(3,6,26), sorted.
const BlockList& TripleCover26();
