/*
 * Draws ten different numbers for the TOP 10 wheel and sorts them. It then builds ten six-number
 * rows from kTop10Positions and publishes them with PublishTop10. The seed counter persists
 * between runs until ResetTop10 sets it back to -1.
 */
#include "system/Top10.h"

#include <string>
#include <utility>

#include "system/CurrentSystem.h"
#include "system/MersenneTwister.h"
#include "system/NumberText.h"

int g_nTop10SeedCounter = -1;

std::array<int, 10> RunTop10(std::uint32_t nowSeconds)
{
    std::uint8_t table[51] = {};
    for (int i = 1; i <= 49; ++i)
        table[i] = static_cast<std::uint8_t>(i);

    // Raised before seeding, so two runs in the same second differ: the first seeds now + 0, the
    // next now + 1.
    ++g_nTop10SeedCounter;
    g_top10Generator.Seed(nowSeconds + static_cast<std::uint32_t>(g_nTop10SeedCounter));
    // Swaps a drawn entry into each place 1 to 10, a partial shuffle of the table.
    for (int i = 1; i <= 10; ++i) {
        const int u = FractionToLottoNumber(g_top10Generator.NextFraction());
        std::swap(table[i], table[u]);
    }
    for (int i = 1; i <= 9; ++i) {
        for (int j = i + 1; j <= 10; ++j) {
            if (table[i] > table[j])
                std::swap(table[i], table[j]);
        }
    }

    std::array<int, 10> numbers{};
    for (int i = 0; i < 10; ++i)
        numbers[i] = table[i + 1];

    SystemRow rows[10];
    for (int r = 0; r < 10; ++r) {
        for (int k = 0; k < 6; ++k)
            rows[r].num[k] = static_cast<std::uint8_t>(numbers[kTop10Positions[r][k] - 1]);
    }
    std::string name = "3_3_10_";
    for (int n : numbers)
        AppendTwoDigits(name, n);
    PublishTop10(rows, name);
    return numbers;
}

void ResetTop10()
{
    g_nTop10SeedCounter = -1;
}
