/*
 * Grows the two open-addressing tables of WinPatternStore and merges the pattern lists of several
 * stores into one. Both tables use linear probing over a power-of-two slot count, so masking the
 * hash gives the first slot to try. Grow and GrowBases double a table and re-insert every occupied
 * slot, leaving pattern indices and base ids as they were. MergeWinPatterns feeds each store's
 * patterns, in store order and list order, into a PatternList that sums the frequencies of
 * patterns with equal counts.
 */
#include "analysis/WinPatternStore.h"

#include <utility>

// Add calls this before the table is half full, so each probe loop below reaches an empty slot;
// sizes run 256, 512, 1024, staying powers of two for the mask.
void WinPatternStore::Grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 256 : old.size() * 2, Slot{});
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& sl : old) {
        if (sl.index < 0)
            continue;
        std::size_t i = Hash(sl.base, sl.key) & mask;
        while (m_slots[i].index >= 0)
            i = (i + 1) & mask;
        m_slots[i] = sl;
    }
}

void WinPatternStore::GrowBases()
{
    std::vector<BaseSlot> old = std::move(m_baseSlots);
    m_baseSlots.assign(old.empty() ? 64 : old.size() * 2, BaseSlot{});
    // Recounted from the live slots copied below, so m_nBases again equals the number of ids
    // handed out and the next new base gets the next free id.
    m_nBases = 0;
    // Ids stay as they were: re-insert with their old ids.
    const std::size_t mask = m_baseSlots.size() - 1;
    for (const BaseSlot& b : old) {
        if (b.id < 0)
            continue;
        std::size_t i = BaseHash(b.c) & mask;
        while (m_baseSlots[i].id >= 0)
            i = (i + 1) & mask;
        m_baseSlots[i] = b;
        ++m_nBases;
    }
}

namespace {

// Patterns in order of first appearance, found again through a hash table on
// their seven counts.
class PatternList
{
public:
    void Add(const WinPattern& p, long long count)
    {
        // Keeps the table at most half full: with 64 slots, list size 31 gives 64, which is not
        // above 64, while list size 32 gives 66 and doubles the table to 128.
        if (m_slots.empty() || (m_list.size() + 1) * 2 > m_slots.size())
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(p) & mask;; i = (i + 1) & mask) {
            const int idx = m_slots[i];
            if (idx < 0) {
                m_slots[i] = static_cast<int>(m_list.size());
                m_list.push_back(p);
                m_list.back().frequency = count;
                return;
            }
            // Frequency is not compared, so equal counts from different stores become one entry
            // and their draws add up.
            if (m_list[idx].SameCounts(p)) {
                m_list[idx].frequency += count;
                return;
            }
        }
    }
    std::vector<WinPattern>& List() { return m_list; }

private:
    static std::size_t Hash(const WinPattern& p)
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int v : {p.n6, p.n5z, p.n5, p.n4z, p.n4, p.n3z, p.n3}) {
            h ^= static_cast<std::uint32_t>(v);
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
    void Grow()
    {
        // Re-inserts by list index in list order; the list itself is untouched, so the order of
        // first appearance survives growth.
        const std::size_t n = m_slots.empty() ? 64 : m_slots.size() * 2;
        m_slots.assign(n, -1);
        const std::size_t mask = n - 1;
        for (std::size_t idx = 0; idx < m_list.size(); ++idx) {
            std::size_t i = Hash(m_list[idx]) & mask;
            while (m_slots[i] >= 0)
                i = (i + 1) & mask;
            m_slots[i] = static_cast<int>(idx);
        }
    }

    std::vector<WinPattern> m_list;
    std::vector<int> m_slots;
};

}  // namespace

void MergeWinPatterns(std::span<const WinPatternStore> stores, std::vector<WinPattern>& out)
{
    PatternList merged;
    for (const WinPatternStore& s : stores)
        for (const WinPattern& p : s.List())
            merged.Add(p, p.frequency);
    out = std::move(merged.List());
}
