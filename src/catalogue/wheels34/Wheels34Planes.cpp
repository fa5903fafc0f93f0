// The wheels "3 bei 4 richtigen" for 47, 48 and 49 indices: four-sets of the
// planes of a block of sixteen laid over blocks of indices, each joined with a
// pair of the next block.
#include "catalogue/wheels34/Wheels34Planes.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "catalogue/SortedRow.h"

namespace {

using Rows = std::vector<WheelIndexRow>;

// clang-format off
constexpr std::array<SpreadTriples, kSpreadCount> kSpreads = {{
    {{{1, 2, 3}, {5, 11, 14}, {4, 8, 12}, {7, 10, 13}, {6, 9, 15}}},
    {{{3, 5, 6}, {2, 9, 11}, {4, 10, 14}, {7, 8, 15}, {1, 12, 13}}},
    {{{3, 4, 7}, {2, 8, 10}, {5, 9, 12}, {6, 11, 13}, {1, 14, 15}}},
    {{{3, 9, 10}, {2, 13, 15}, {1, 4, 5}, {7, 11, 12}, {6, 8, 14}}},
    {{{3, 8, 11}, {2, 5, 7}, {4, 9, 13}, {6, 10, 12}, {1, 14, 15}}},
    {{{3, 13, 14}, {2, 5, 7}, {4, 11, 15}, {6, 10, 12}, {1, 8, 9}}},
    {{{3, 12, 15}, {2, 4, 6}, {5, 8, 13}, {7, 9, 14}, {1, 10, 11}}},
    {{{3, 8, 11}, {2, 12, 14}, {5, 10, 15}, {4, 9, 13}, {1, 6, 7}}},
}};
// clang-format on

int PositionOfLabel(int label)
{
    return label == 0 ? 16 : label;
}

// The four indices of a four-set placed in the block whose position 1 is
// index 'base' + 1, together with the indices 'pairLow' and 'pairLow' + 1.
WheelIndexRow JoinPair(const BlockFourSet& set, int base, int pairLow)
{
    return SortedRow({base + set[0], base + set[1], base + set[2], base + set[3], pairLow, pairLow + 1});
}

// --- 48 indices: the blocks 1-16, 17-32 and 33-48, each following the one
// before it and the first following the last. Pair g of the next block goes
// with the plane of spread g; the rows stand in lexicographic order.

Rows Build48()
{
    Rows rows;
    for (int block = 0; block < 3; ++block) {
        const int next = (block + 1) % 3;
        for (int g = 1; g <= kSpreadCount; ++g)
            for (const BlockFourSet& set : SpreadPlane(g))
                rows.push_back(JoinPair(set, 16 * block, 16 * next + 2 * g - 1));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// --- 49 indices: the rows of 48, and the index 49 with the lines of a
// projective plane of order 4 on 1-21, with 22 and 23 joined to the triples
// 1-2-3 up to 16-17-18, and with the lines of an affine plane of order 5 on
// 24-48. The rows stand in lexicographic order.

// clang-format off
constexpr int kProjectivePlane21[21][5] = {
    {1, 2, 8, 9, 19},     {1, 3, 4, 5, 15},     {1, 6, 10, 16, 21},  {1, 7, 11, 17, 18},
    {1, 12, 13, 14, 20},  {2, 3, 16, 17, 20},   {2, 4, 10, 12, 18},  {2, 5, 6, 11, 13},
    {2, 7, 14, 15, 21},   {3, 6, 7, 12, 19},    {3, 8, 10, 11, 14},  {3, 9, 13, 18, 21},
    {4, 6, 9, 14, 17},    {4, 7, 8, 13, 16},    {4, 11, 19, 20, 21}, {5, 7, 9, 10, 20},
    {5, 8, 12, 17, 21},   {5, 14, 16, 18, 19},  {6, 8, 15, 18, 20},  {9, 11, 12, 15, 16},
    {10, 13, 15, 17, 19},
};
// clang-format on

Rows Build49()
{
    const WheelIndexTable base = Wheel34PlanesTable(48);
    Rows rows(base.begin(), base.end());
    for (const auto& line : kProjectivePlane21)
        rows.push_back(SortedRow({line[0], line[1], line[2], line[3], line[4], 49}));
    for (int j = 0; j < 6; ++j)
        rows.push_back(SortedRow({3 * j + 1, 3 * j + 2, 3 * j + 3, 22, 23, 49}));
    for (int run = 0; run < 5; ++run) {
        const int first = 24 + 5 * run;
        rows.push_back(SortedRow({first, first + 1, first + 2, first + 3, first + 4, 49}));
    }
    for (int s = 0; s < 5; ++s)
        for (int t = 0; t < 5; ++t)
            rows.push_back(SortedRow(
                {24 + s, 29 + t, 34 + (t + s) % 5, 39 + (t + 2 * s) % 5, 44 + (t + 3 * s) % 5, 49}));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// --- 47 indices: block A = 1-15 (position 16 falls on index 15), and the
// blocks of sixteen B = 16-31 and C = 32-47. The groups use the spreads 1, 2,
// 3, 4, 6, 7, 8 and 1 again, each plane in plane order.

constexpr int kGroupSpreads47[8] = {1, 2, 3, 4, 6, 7, 8, 1};

// Index 15 and five indices of 32-47; every two indices of 32-47 share one.
// clang-format off
constexpr WheelIndexRow kFifteenRows47[15] = {
    {15, 32, 33, 36, 43, 46}, {15, 32, 34, 36, 38, 47}, {15, 32, 35, 39, 41, 45},
    {15, 32, 37, 40, 42, 44}, {15, 33, 34, 44, 45, 47}, {15, 33, 35, 40, 46, 47},
    {15, 33, 36, 38, 39, 44}, {15, 33, 36, 41, 42, 47}, {15, 33, 37, 39, 43, 47},
    {15, 34, 35, 36, 37, 44}, {15, 34, 39, 42, 44, 46}, {15, 34, 40, 41, 43, 44},
    {15, 35, 38, 42, 43, 45}, {15, 36, 38, 39, 40, 45}, {15, 37, 38, 41, 45, 46},
};
// clang-format on

// A four-set placed in the fifteen indices 1-15: position 16 becomes index 15,
// or, where the four-set holds position 15 as well, the largest index below
// 15 that the four-set does not hold.
std::array<int, 4> PlaceInFifteen(const BlockFourSet& set)
{
    std::array<int, 4> placed = set;
    if (placed[3] != 16)
        return placed;
    if (placed[2] != 15) {
        placed[3] = 15;
        return placed;
    }
    int free = 14;
    while (std::find(set.begin(), set.end(), free) != set.end())
        --free;
    placed[3] = free;
    return placed;
}

Rows Build47()
{
    Rows rows;
    // four of A with pair g of B: 14 + 2g and 15 + 2g
    for (int g = 1; g <= 8; ++g)
        for (const BlockFourSet& set : SpreadPlane(kGroupSpreads47[g - 1])) {
            const std::array<int, 4> a = PlaceInFifteen(set);
            rows.push_back(SortedRow({a[0], a[1], a[2], a[3], 14 + 2 * g, 15 + 2 * g}));
        }
    // four of B with pair g of C: 30 + 2g and 31 + 2g
    for (int g = 1; g <= 8; ++g)
        for (const BlockFourSet& set : SpreadPlane(kGroupSpreads47[g - 1]))
            rows.push_back(JoinPair(set, 15, 30 + 2 * g));
    // four of C with the pair 2g - 1 and 2g of A
    for (int g = 1; g <= 7; ++g)
        for (const BlockFourSet& set : SpreadPlane(kGroupSpreads47[g - 1]))
            rows.push_back(JoinPair(set, 31, 2 * g - 1));
    rows.insert(rows.end(), std::begin(kFifteenRows47), std::end(kFifteenRows47));
    return rows;
}

std::array<BlockPlane, kSpreadCount> BuildPlanes()
{
    std::array<BlockPlane, kSpreadCount> planes{};
    for (std::size_t s = 0; s < planes.size(); ++s)
        for (std::size_t c = 0; c < 5; ++c) {
            const auto parallel = ParallelClass(kSpreads[s][c]);
            std::copy(parallel.begin(), parallel.end(),
                      planes[s].begin() + static_cast<std::ptrdiff_t>(4 * c));
        }
    return planes;
}

}  // namespace

const SpreadTriples& SpreadDirections(int spread)
{
    return kSpreads[static_cast<std::size_t>(spread - 1)];
}

std::array<BlockFourSet, 4> ParallelClass(const DirectionTriple& directions)
{
    std::array<BlockFourSet, 4> sets{};
    std::size_t count = 0;
    bool used[17] = {};
    // the four-set through each position not yet used, smallest position first
    for (int p = 1; p <= 16 && count < sets.size(); ++p) {
        if (used[p])
            continue;
        const int t = p == 16 ? 0 : p;
        BlockFourSet set = {PositionOfLabel(t), PositionOfLabel(t ^ directions[0]),
                            PositionOfLabel(t ^ directions[1]), PositionOfLabel(t ^ directions[2])};
        std::sort(set.begin(), set.end());
        for (const int q : set)
            used[q] = true;
        sets[count++] = set;
    }
    return sets;
}

const BlockPlane& SpreadPlane(int spread)
{
    static const std::array<BlockPlane, kSpreadCount> planes = BuildPlanes();
    return planes[static_cast<std::size_t>(spread - 1)];
}

WheelIndexTable Wheel34PlanesTable(int n)
{
    switch (n) {
        case 47: {
            static const Rows rows = Build47();
            return rows;
        }
        case 48: {
            static const Rows rows = Build48();
            return rows;
        }
        case 49: {
            static const Rows rows = Build49();
            return rows;
        }
        default:
            return {};
    }
}
