/*
 * Derives the two services' seventy ticket numbers from a time in seconds with the C run-time
 * generator and formats them as seven digits. Tipp24 draws three parts per number from one seeded
 * generator; lottobay builds each number digit by digit with reseeding and tries later seeds until
 * its set passes IsUsableSet.
 */
#include "tickets/TicketNumbers.h"

#include <algorithm>

namespace {

TicketNumberSet LottobaySetFor(std::uint32_t seed)
{
    CRunTimeRandom rng(seed);
    TicketNumberSet set{};
    for (int& number : set) {
        number = 0;
        for (int d = 0; d < 7; ++d) {
            // Next is at most 32767, and 32767 * 99 / 327680 is 9, so each step appends one digit
            // from 0 to 9.
            number = number * 10 + rng.Next() * 99 / 327680;
            if (d < 6) {
                const auto a = static_cast<std::uint32_t>(rng.Next());
                const auto b = static_cast<std::uint32_t>(rng.Next());
                rng.Seed(a * b + seed);
            }
        }
    }
    return set;
}

// Takes the set by value, so sorting leaves the caller's order alone; after sorting, a 0 can only
// sit at the front and any duplicate sits next to its twin.
bool IsUsableSet(TicketNumberSet set)
{
    std::sort(set.begin(), set.end());
    return set.front() != 0 && std::adjacent_find(set.begin(), set.end()) == set.end();
}

}  // namespace

TicketNumberSet Tipp24TicketNumbers(std::uint32_t seconds)
{
    CRunTimeRandom rng(seconds);
    TicketNumberSet set{};
    for (int& number : set) {
        const int high = rng.Next() % 1000;
        const int middle = rng.Next() % 1000;
        const int low = rng.Next() % 10;
        // Example: parts 471, 123 and 9 give 4711239; the largest possible is 9999999.
        number = high * 10000 + middle * 10 + low;
    }
    return set;
}

TicketNumberSet LottobayTicketNumbers(std::uint32_t seconds, std::uint32_t* pSeedUsed)
{
    std::uint32_t seed = seconds;
    TicketNumberSet set = LottobaySetFor(seed);
    while (!IsUsableSet(set))
        set = LottobaySetFor(++seed);
    if (pSeedUsed)
        *pSeedUsed = seed;
    return set;
}

std::string TicketNumberText(int number)
{
    std::string text(7, '0');
    auto n = static_cast<unsigned>(std::clamp(number, 0, 9999999));
    for (int i = 6; i >= 0 && n != 0; --i, n /= 10)
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
    return text;
}
