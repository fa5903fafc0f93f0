#pragma once

#include <cstdint>
#include <random>

// The MT19937 generator of Matsumoto and Nishimura: reference seeding, state
// renewal and tempering (std::mt19937 is specified to be exactly that), plus
// the reference 53-bit fraction built from two outputs.
class CMersenneTwister
{
public:
    // Reference seeding (init_genrand). An instance that is used before it
    // was ever seeded behaves as if seeded with 5489.
    void Seed(std::uint32_t seed);

    // The next tempered 32-bit output.
    std::uint32_t Next();

    // ((a >> 5) * 67108864 + (b >> 6)) / 2^53 of the next two outputs a and b:
    // a double from 0 up to but excluding 1 with 53 random bits.
    double NextFraction();

private:
    std::mt19937 m_engine;  // default state: seeded with 5489
};

// A lottery number from a fraction: the integer part of x * 50, with 0 taken
// as 1 and anything above 49 as 49. Shared by TOP 10 and random pattern numbers.
int FractionToLottoNumber(double x);

// The two program-wide instances: TOP 10 and the Random button of the
// Generieren page.
extern CMersenneTwister g_top10Generator;
extern CMersenneTwister g_randomGenerator;

// Both instances back to their state at program start (for tests).
void ResetRandomGenerators();
