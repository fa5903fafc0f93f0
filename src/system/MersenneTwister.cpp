/*
 * Defines the two program-wide std::mt19937 wrappers and builds 53-bit fractions and lottery
 * numbers from their outputs.
 */
#include "system/MersenneTwister.h"

CMersenneTwister g_top10Generator;
CMersenneTwister g_randomGenerator;

void CMersenneTwister::Seed(std::uint32_t seed)
{
    m_engine.seed(seed);
}

std::uint32_t CMersenneTwister::Next()
{
    return static_cast<std::uint32_t>(m_engine());
}

double CMersenneTwister::NextFraction()
{
    const std::uint32_t a = Next() >> 5;
    const std::uint32_t b = Next() >> 6;
    // a keeps 27 bits and b keeps 26; a * 2^26 + b fills 53 bits, and the sum is divided by 2^53.
    return (static_cast<double>(a) * 67108864.0 + static_cast<double>(b)) * (1.0 / 9007199254740992.0);
}

int FractionToLottoNumber(double x)
{
    // Example: 0.5 gives 25, while 0.01 gives 0.5 and is taken as 1.
    const double scaled = x * 50.0;
    if (!(scaled >= 1.0))  // also catches NaN
        return 1;
    if (scaled >= 50.0)
        return 49;
    return static_cast<int>(scaled);
}

void ResetRandomGenerators()
{
    g_top10Generator = CMersenneTwister();
    g_randomGenerator = CMersenneTwister();
}
