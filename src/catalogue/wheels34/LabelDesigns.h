#pragma once

#include <array>
#include <cstdint>

// Labels 0 to 15 taken as four bits, and the eight fixed designs of blocks of
// four labels on which the wheels "3 bei 4 richtigen" for 43 to 46 numbers
// are built.
//
// The block of a label pair (a, b) through the label x is
// {x, x ^ a, x ^ b, x ^ a ^ b}; as x runs through 0..15 a pair gives four
// disjoint blocks that together hold all sixteen labels. A design is the 20
// blocks of its five label pairs. In every design each two labels lie together
// in exactly one block; designs 1 to 7 together hold each set of four labels
// whose exclusive or is 0 exactly once; design 8 is made of label pairs of the
// designs 3, 5 and 7.

inline constexpr int kLabelDesignCount = 8;
inline constexpr int kBlocksPerLabelDesign = 20;

// A block: its four labels in ascending order.
using LabelBlock = std::array<std::uint8_t, 4>;
using LabelDesign = std::array<LabelBlock, kBlocksPerLabelDesign>;

struct LabelPair
{
    std::uint8_t a;
    std::uint8_t b;
};

// The five label pairs of each design, design 1 first.
inline constexpr std::array<std::array<LabelPair, 5>, kLabelDesignCount> kLabelDesignPairs = {{
    {{{1, 2}, {4, 8}, {5, 11}, {6, 9}, {7, 10}}},
    {{{1, 12}, {2, 9}, {3, 5}, {4, 10}, {7, 8}}},
    {{{1, 14}, {2, 8}, {3, 4}, {5, 9}, {6, 11}}},
    {{{1, 4}, {2, 13}, {3, 9}, {6, 8}, {7, 11}}},
    {{{1, 8}, {2, 5}, {3, 13}, {4, 11}, {6, 10}}},
    {{{1, 10}, {2, 4}, {3, 12}, {5, 8}, {7, 9}}},
    {{{1, 6}, {2, 12}, {3, 8}, {4, 9}, {5, 10}}},
    {{{1, 14}, {2, 5}, {3, 8}, {4, 9}, {6, 10}}},
}};

// The four blocks of one label pair, in the order of their smallest label.
std::array<LabelBlock, 4> LabelPairBlocks(LabelPair pair);

// The 20 blocks of design 1 to 8: the blocks of its label pairs in the order
// of the pairs. An empty (all-zero) design for any other number.
const LabelDesign& LabelDesignBlocks(int design);
