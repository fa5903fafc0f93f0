#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The win patterns of a stage and the stores that gather them while the draws
// are scored.

// Rows per class for one draw, and how many draws of the stage gave them.
struct WinPattern
{
    int n6 = 0;   // 6 hits
    int n5z = 0;  // 5 hits with the bonus number
    int n5 = 0;   // 5 hits
    int n4z = 0;  // 4 hits with the bonus number
    int n4 = 0;   // 4 hits
    int n3z = 0;  // 3 hits with the bonus number
    int n3 = 0;   // 3 hits
    long long frequency = 0;

    bool SameCounts(const WinPattern& o) const
    {
        return n6 == o.n6 && n5z == o.n5z && n5 == o.n5 && n4z == o.n4z && n4 == o.n4 && n3z == o.n3z &&
               n3 == o.n3;
    }
    friend bool operator==(const WinPattern&, const WinPattern&) = default;
};

// The bonus key of a draw: the rows with 3, 4 and 5 hits that hold the bonus
// number, 21 bits each (3 hits in the low bits). A system may therefore have
// at most kMaxWinRowsPerCount rows.
inline constexpr int kWinKeyShift4 = 21;
inline constexpr int kWinKeyShift5 = 42;
inline constexpr std::uint64_t kWinKeyField = (std::uint64_t{1} << 21) - 1;
inline constexpr int kMaxWinRowsPerCount = static_cast<int>(kWinKeyField);

// Patterns of one range of draws, in order of first appearance. A pattern is
// known by the class counts of its candidate (rows with 3 to 6 hits, a
// "base") and its bonus key (0 without bonus number); both are found again
// through hash tables on plain integers.
class WinPatternStore
{
public:
    // The id of the base cnt[3..6], given on its first appearance.
    std::uint32_t BaseId(const int* cnt);
    // Adds count draws of the pattern (base, key); base = BaseId(cnt).
    void Add(std::uint32_t base, const int* cnt, std::uint64_t key, long long count);
    std::vector<WinPattern>& List() { return m_patterns; }
    const std::vector<WinPattern>& List() const { return m_patterns; }

private:
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t base = 0;
        int index = -1;
    };
    struct BaseSlot
    {
        int c[4] = {};
        int id = -1;
    };
    static std::size_t Hash(std::uint32_t base, std::uint64_t key)
    {
        const std::uint64_t h = (key ^ (std::uint64_t{base} << 40) ^ base) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
    static std::size_t BaseHash(const int* c)
    {
        std::uint64_t h = 0;
        for (int j = 0; j < 4; ++j)
            h = (h ^ static_cast<std::uint32_t>(c[j])) * 0xBF58476D1CE4E5B9ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    void Grow();
    void GrowBases();

    std::vector<WinPattern> m_patterns;
    std::vector<Slot> m_slots;
    std::vector<BaseSlot> m_baseSlots;
    std::size_t m_nBases = 0;
};

// Merges the stores of consecutive ranges, taken in range order, into one list
// in order of first appearance: the list one store would hold had it scored
// all the ranges itself.
void MergeWinPatterns(std::span<const WinPatternStore> stores, std::vector<WinPattern>& out);

// The scorer calls these once per draw: kept in the header so that they inline.

inline std::uint32_t WinPatternStore::BaseId(const int* cnt)
{
    if ((m_nBases + 1) * 2 > m_baseSlots.size())
        GrowBases();
    const std::size_t mask = m_baseSlots.size() - 1;
    for (std::size_t i = BaseHash(cnt + 3) & mask;; i = (i + 1) & mask) {
        BaseSlot& b = m_baseSlots[i];
        if (b.id < 0) {
            b = BaseSlot{{cnt[3], cnt[4], cnt[5], cnt[6]}, static_cast<int>(m_nBases++)};
            return static_cast<std::uint32_t>(b.id);
        }
        if (b.c[0] == cnt[3] && b.c[1] == cnt[4] && b.c[2] == cnt[5] && b.c[3] == cnt[6])
            return static_cast<std::uint32_t>(b.id);
    }
}

inline void WinPatternStore::Add(std::uint32_t base, const int* cnt, std::uint64_t key, long long count)
{
    if ((m_patterns.size() + 1) * 2 > m_slots.size())
        Grow();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = Hash(base, key) & mask;; i = (i + 1) & mask) {
        Slot& sl = m_slots[i];
        if (sl.index < 0) {
            sl = Slot{key, base, static_cast<int>(m_patterns.size())};
            const int z3 = static_cast<int>(key & kWinKeyField);
            const int z4 = static_cast<int>((key >> kWinKeyShift4) & kWinKeyField);
            const int z5 = static_cast<int>((key >> kWinKeyShift5) & kWinKeyField);
            WinPattern p;
            p.n6 = cnt[6];
            p.n5z = z5;
            p.n5 = cnt[5] - z5;
            p.n4z = z4;
            p.n4 = cnt[4] - z4;
            p.n3z = z3;
            p.n3 = cnt[3] - z3;
            p.frequency = count;
            m_patterns.push_back(p);
            return;
        }
        if (sl.key == key && sl.base == base) {
            m_patterns[sl.index].frequency += count;
            return;
        }
    }
}
