#include "system/Top10.h"

#include <string>
#include <utility>

#include "system/CurrentSystem.h"
#include "system/MainTitle.h"
#include "system/MersenneTwister.h"

int g_nTop10SeedCounter = -1;

std::array<int, 10> RunTop10(std::uint32_t nowSeconds)
{
    std::uint8_t table[51] = {};
    for (int i = 1; i <= 49; ++i)
        table[i] = static_cast<std::uint8_t>(i);

    ++g_nTop10SeedCounter;
    g_top10Generator.Seed(nowSeconds + static_cast<std::uint32_t>(g_nTop10SeedCounter));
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

    g_nRows = 10;
    g_nNumbersPerRow = 6;
    SetSystemNumberCount(10);
    EnsureRowCapacity(g_systemRows, 10);
    EnsureRowCapacity(g_expandedRows, 10);
    for (int r = 0; r < 10; ++r) {
        SystemRow row;
        for (int k = 0; k < 6; ++k)
            row.num[k] = static_cast<std::uint8_t>(numbers[kTop10Positions[r][k] - 1]);
        g_systemRows[r] = row;
        g_expandedRows[r] = row;
    }
    g_bCandidatesBuilt = false;
    g_bSystemLoaded = true;
    g_bFileStaged = false;

    std::string name = "3_3_10_";
    for (int n : numbers) {
        name.push_back(static_cast<char>('0' + n / 10));
        name.push_back(static_cast<char>('0' + n % 10));
    }
    g_systemName = name;
    SetTitleGenerated(g_systemName);
    return numbers;
}

void ResetTop10()
{
    g_nTop10SeedCounter = -1;
}
