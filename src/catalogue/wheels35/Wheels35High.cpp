// The wheels "3 bei 5 richtigen" for 40 to 49 numbers. Except for 43, each
// table is two block lists on disjoint index ranges: any five indices put three
// into one range, and that range's block holds those three in a row.
#include "catalogue/wheels35/Wheels35High.h"

#include <cstdint>
#include <vector>

#include "catalogue/wheels35/TripleCovers.h"

namespace {

using Rows = std::vector<WheelIndexRow>;

// The rows of the first block, then those of the second with every index
// raised by the first block's index count.
Rows Join(const BlockList& first, const BlockList& second)
{
    Rows rows = first.rows;
    for (WheelIndexRow row : second.rows) {
        for (auto& index : row)
            index = static_cast<std::uint8_t>(index + first.indexCount);
        rows.push_back(row);
    }
    return rows;
}

// The table for 44 numbers where index 44 becomes index 1: 44 stands last in
// its rows, so the first pattern number goes in front of the other five.
Rows Build43()
{
    Rows rows = Join(TripleCover22(), TripleCover22());
    for (WheelIndexRow& row : rows)
        if (row[5] == 44) {
            for (std::size_t c = 5; c > 0; --c)
                row[c] = row[c - 1];
            row[0] = 1;
        }
    return rows;
}

Rows Build(int n)
{
    switch (n) {
        case 40:
            return Join(TripleCover18(), TripleCover22());
        case 41:
            return Join(TripleCover22(), TripleCover19());
        case 42:
            return Join(TripleCover22(), TripleCover20());
        case 43:
            return Build43();
        case 44:
            return Join(TripleCover22(), TripleCover22());
        case 45:
            return Join(TripleCover22(), TripleCover23());
        case 46:
            return Join(TripleCover22(), TripleCover24());
        case 47:
            return Join(TripleCover21(), TripleCover26());
        case 48:
            return Join(TripleCover22(), TripleCover26());
        case 49:
            return Join(TripleCover23(), TripleCover26());
        default:
            return {};
    }
}

template <int N>
WheelIndexTable Cached()
{
    static const Rows rows = Build(N);
    return rows;
}

}  // namespace

WheelIndexTable Wheel35HighTable(int n)
{
    switch (n) {
        case 40:
            return Cached<40>();
        case 41:
            return Cached<41>();
        case 42:
            return Cached<42>();
        case 43:
            return Cached<43>();
        case 44:
            return Cached<44>();
        case 45:
            return Cached<45>();
        case 46:
            return Cached<46>();
        case 47:
            return Cached<47>();
        case 48:
            return Cached<48>();
        case 49:
            return Cached<49>();
        default:
            return {};
    }
}
