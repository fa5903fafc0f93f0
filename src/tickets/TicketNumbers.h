#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tickets/TicketSplit.h"

// The classic C run-time pseudo-random generator: state = state * 214013 +
// 2531011 (mod 2^32), each draw bits 16 to 30 of the new state, 0 to 32767.
class CRunTimeRandom
{
public:
    explicit CRunTimeRandom(std::uint32_t seed = 1) : m_state(seed) {}

    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_state;
};

// Seventy ticket numbers, entry k - 1 for ticket k, each 0 to 9999999.
using TicketNumberSet = std::array<int, kMaxTickets>;

// The tipp24 ticket numbers for the time `seconds` (seconds since 1970): the
// generator seeded with the time; each number is rand() % 1000, rand() % 1000
// and rand() % 10, in this order, as three, three and one digits. Numbers may
// repeat, and 0 is possible.
TicketNumberSet Tipp24TicketNumbers(std::uint32_t seconds);

// The lottobay ticket numbers for the time `seconds`: seventy distinct numbers,
// none 0. Each digit is rand() * 99 / 327680 (0 to 9, 9 a little rarer), and
// after each of a number's first six digits the generator is seeded anew with
// rand() * rand() + the seed in use. A set that repeats a number or holds 0 is
// made again from the next seed (seconds + 1, + 2, ...), so the call always
// ends; `pSeedUsed` receives the seed of the set returned.
TicketNumberSet LottobayTicketNumbers(std::uint32_t seconds, std::uint32_t* pSeedUsed = nullptr);

// A ticket number as seven digits with leading zeros: "0471239".
std::string TicketNumberText(int number);
