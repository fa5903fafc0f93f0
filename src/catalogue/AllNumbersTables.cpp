#include "catalogue/AllNumbersTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/AllNumbersDesigns.h"
#include "catalogue/SortedRow.h"
#include "catalogue/VewTables.h"

// Each table joins a Steiner system S(3,6,22), every three of its indices in
// exactly one row, with a part in which every four indices have three in one
// row (for the 176 table: a second Steiner system and the rows of the last
// five indices with one more). Six drawn indices put three into the first
// group or four into the second, so some row holds three of them.

namespace {

using Rows = std::vector<WheelIndexRow>;

// The Steiner system S(3,6,22) on 1..22: the rows of VEW 622, every triple of
// its 22 numbers in exactly one row.
WheelIndexTable Steiner22()
{
    return VewTable(622);
}

// One row of a relabelled table: the source row `source` is to read `target`.
struct Placement
{
    std::size_t source;
    WheelIndexRow target;
};

// Renames the indices 1..22 of the Steiner system so that the given source
// rows read as their targets, and puts them first in the given order, the
// other rows following in their own order. Indices in the same chosen rows
// map onto target indices in the same target rows, each class in ascending
// order, so the targets must meet each other as the source rows do.
Rows RelabelledSteiner(std::span<const Placement> placements)
{
    const WheelIndexTable steiner = Steiner22();
    // which placements contain an index, as a bit set per side
    auto classOf = [&](int index, bool target) {
        unsigned bits = 0;
        for (std::size_t k = 0; k < placements.size(); ++k) {
            const WheelIndexRow& row = target ? placements[k].target : steiner[placements[k].source];
            if (std::find(row.begin(), row.end(), index) != row.end())
                bits |= 1u << k;
        }
        return bits;
    };
    std::array<std::uint8_t, 23> map{};
    std::array<bool, 23> taken{};
    for (int from = 1; from <= 22; ++from) {
        const unsigned cls = classOf(from, false);
        for (int to = 1; to <= 22; ++to)
            if (!taken[static_cast<std::size_t>(to)] && classOf(to, true) == cls) {
                map[static_cast<std::size_t>(from)] = static_cast<std::uint8_t>(to);
                taken[static_cast<std::size_t>(to)] = true;
                break;
            }
    }
    auto relabel = [&](const WheelIndexRow& row) {
        WheelIndexRow out{};
        for (std::size_t i = 0; i < 6; ++i)
            out[i] = map[row[i]];
        return SortedRow(out);
    };
    Rows rows;
    for (const Placement& p : placements)
        rows.push_back(relabel(steiner[p.source]));
    for (std::size_t r = 0; r < steiner.size(); ++r)
        if (std::none_of(placements.begin(), placements.end(),
                         [r](const Placement& p) { return p.source == r; }))
            rows.push_back(relabel(steiner[r]));
    return rows;
}

// The table of n indices in which the design fills the group's table rows
// (design index k standing for group[k - 1]) and the Steiner rows, on the
// other 22 indices in ascending order, fill the remaining table rows in order.
Rows JoinGroups(int n, int rowCount, std::span<const std::uint8_t> group,
                std::span<const AllNumbersRowRange> groupRows, WheelIndexTable design, const Rows& steiner)
{
    std::vector<std::uint8_t> others;
    for (int i = 1; i <= n; ++i)
        if (std::find(group.begin(), group.end(), i) == group.end())
            others.push_back(static_cast<std::uint8_t>(i));
    auto mapped = [](const WheelIndexRow& row, auto indices) {
        WheelIndexRow out{};
        for (std::size_t i = 0; i < 6; ++i)
            out[i] = indices[row[i] - 1u];
        return SortedRow(out);
    };
    Rows rows;
    std::size_t nextDesign = 0, nextSteiner = 0;
    for (int r = 1; r <= rowCount; ++r) {
        const bool inGroup =
            std::any_of(groupRows.begin(), groupRows.end(),
                        [r](const AllNumbersRowRange& g) { return r >= g.first && r <= g.last; });
        if (inGroup)
            rows.push_back(mapped(design[nextDesign++], group));
        else
            rows.push_back(mapped(steiner[nextSteiner++], std::span<const std::uint8_t>(others)));
    }
    return rows;
}

// "Alle 45 in 131": the group rows carry the 54-row design, the other 22
// indices the Steiner system as it stands.
Rows Build131()
{
    const WheelIndexTable steiner = Steiner22();
    return JoinGroups(45, 131, kAllNumbers131Group, kAllNumbers131GroupRows, kAllNumbersDesign23,
                      Rows(steiner.begin(), steiner.end()));
}

// "Alle 49 in 163": the last table row, 35 37 39 40 44 45, lies in the
// Steiner group (local indices 11 13 15 16 20 21), so the Steiner system is
// relabelled to end with it.
Rows Build163()
{
    const Placement last{0, {11, 13, 15, 16, 20, 21}};
    Rows steiner = RelabelledSteiner(std::span(&last, 1));
    std::rotate(steiner.begin(), steiner.begin() + 1, steiner.end());
    return JoinGroups(49, 163, kAllNumbers163Group, kAllNumbers163GroupRows, kAllNumbersDesign27, steiner);
}

// "Alle 49 in 176": rows 1 to 77 a Steiner system on 1..22 beginning with
// 1 2 3 4 5 6, 1 2 7 8 9 10 and 1 2 11 12 13 14 (three of the five rows
// through one pair), rows 78 to 154 the same system on 23..44, rows 155 to
// 176 the indices 45 to 49 with one of 23, 24, ..., 44 each.
Rows Build176()
{
    const WheelIndexTable steiner = Steiner22();
    const int a = steiner[0][0], b = steiner[0][1];
    std::vector<std::size_t> throughPair;
    for (std::size_t r = 0; r < steiner.size() && throughPair.size() < 3; ++r)
        if (std::count(steiner[r].begin(), steiner[r].end(), a) &&
            std::count(steiner[r].begin(), steiner[r].end(), b))
            throughPair.push_back(r);
    const std::array<Placement, 3> firstRows = {{{throughPair[0], {1, 2, 3, 4, 5, 6}},
                                                 {throughPair[1], {1, 2, 7, 8, 9, 10}},
                                                 {throughPair[2], {1, 2, 11, 12, 13, 14}}}};
    Rows rows = RelabelledSteiner(firstRows);
    const std::size_t steinerRows = rows.size();
    for (std::size_t r = 0; r < steinerRows; ++r) {
        WheelIndexRow shifted = rows[r];
        for (auto& i : shifted)
            i = static_cast<std::uint8_t>(i + 22);
        rows.push_back(shifted);
    }
    for (int k = 23; k <= 44; ++k)
        rows.push_back({static_cast<std::uint8_t>(k), 45, 46, 47, 48, 49});
    return rows;
}

}  // namespace

WheelIndexTable AllNumbersTable(int rowCount)
{
    static const Rows t131 = Build131();
    static const Rows t163 = Build163();
    static const Rows t176 = Build176();
    switch (rowCount) {
        case 131:
            return t131;
        case 163:
            return t163;
        case 176:
            return t176;
        default:
            return {};
    }
}
