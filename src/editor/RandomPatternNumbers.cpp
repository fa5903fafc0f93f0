/*
 * Draws random pattern numbers for the Random button. RandomPatternCount decides from the chosen
 * numbers and its own flip state how many numbers a click takes. ShuffleRandomPermutation reseeds
 * the shared generator and permutes 1 to 49. DrawRandomPatternNumbers joins the first positions
 * into a text and parses it, which replaces the chosen numbers. The four globals below carry this
 * state from click to click until ResetRandomPatternNumbers.
 */
#include "editor/RandomPatternNumbers.h"

#include <cstdint>

#include "editor/PatternNumbers.h"
#include "system/MersenneTwister.h"

int g_bRandomClearNext = 0;
int g_nRandomLastCount = 0;
int g_nRandomSeedCounter = -1;
std::vector<int> g_randomPermutation(51, 0);

int RandomPatternCount()
{
    g_bRandomClearNext = g_bRandomClearNext ? 0 : 1;
    if (g_bRandomClearNext == 0)
        return 0;
    int count = CountChosenNumbers();
    // Example: with only 6 chosen the count becomes 6 and is remembered; the flag drops back to 0,
    // so the next click flips it to 1 and draws again.
    if (count == 1) {
        for (int m = 1; m <= 49; ++m)
            if (g_numberChosen[m - 1])
                count = m;
        g_nRandomLastCount = count;
        g_bRandomClearNext = 0;
    }
    if (count == 0)
        count = 49;
    if (count == g_nRandomLastCount && count != 49)
        g_bRandomClearNext = 0;
    return count;
}

void ShuffleRandomPermutation(std::time_t nowSeconds)
{
    ++g_nRandomSeedCounter;
    for (int i = 49; i >= 1; --i)
        g_randomPermutation[static_cast<std::size_t>(i)] = i;
    const auto seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowSeconds) +
                                                 static_cast<std::uint32_t>(g_nRandomSeedCounter));
    g_randomGenerator.Seed(seed);
    for (std::size_t i = 1; i <= 49; ++i) {
        const auto d = static_cast<std::size_t>(FractionToLottoNumber(g_randomGenerator.NextFraction()));
        std::swap(g_randomPermutation[i], g_randomPermutation[d]);
    }
}

std::string DrawRandomPatternNumbers(std::time_t nowSeconds)
{
    const int count = RandomPatternCount();
    ShuffleRandomPermutation(nowSeconds);
    std::string text;
    for (int k = count; k >= 1; --k)
        text += PatternPair(g_randomPermutation[static_cast<std::size_t>(k)]);
    return ParsePatternNumberText(text).text;
}

void ResetRandomPatternNumbers()
{
    g_bRandomClearNext = 0;
    g_nRandomLastCount = 0;
    g_nRandomSeedCounter = -1;
    g_randomPermutation.assign(51, 0);
}
