/*
 * Splits the sixteen labels into four blocks for each label pair, and gathers each design's five
 * pairs into its 20 blocks, which LabelDesignBlocks builds once and hands out by design number.
 */
#include "catalogue/wheels34/LabelDesigns.h"

#include <algorithm>

std::array<LabelBlock, 4> LabelPairBlocks(LabelPair pair)
{
    std::array<LabelBlock, 4> blocks{};
    std::size_t count = 0;
    bool placed[16] = {};
    // Taking x upward and skipping placed labels starts each block at its smallest free label; the
    // pair (1, 2) gives {0,1,2,3}, {4,5,6,7}, {8,9,10,11} and {12,13,14,15}.
    for (unsigned x = 0; x < 16 && count < blocks.size(); ++x) {
        if (placed[x])
            continue;
        LabelBlock block = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x ^ pair.a),
                            static_cast<std::uint8_t>(x ^ pair.b),
                            static_cast<std::uint8_t>(x ^ pair.a ^ pair.b)};
        std::sort(block.begin(), block.end());
        for (const std::uint8_t label : block)
            placed[label & 15u] = true;
        blocks[count++] = block;
    }
    return blocks;
}

namespace {

std::array<LabelDesign, kLabelDesignCount> BuildDesigns()
{
    std::array<LabelDesign, kLabelDesignCount> designs{};
    for (std::size_t d = 0; d < designs.size(); ++d) {
        std::size_t count = 0;
        for (const LabelPair pair : kLabelDesignPairs[d])
            for (const LabelBlock& block : LabelPairBlocks(pair))
                designs[d][count++] = block;
    }
    return designs;
}

}  // namespace

const LabelDesign& LabelDesignBlocks(int design)
{
    // Built on the first call only; later calls return references into it.
    static const std::array<LabelDesign, kLabelDesignCount> designs = BuildDesigns();
    static const LabelDesign none{};
    if (design < 1 || design > kLabelDesignCount)
        return none;
    return designs[static_cast<std::size_t>(design - 1)];
}
