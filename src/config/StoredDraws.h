#pragma once

#include <array>
#include <string>
#include <string_view>

class CCfgStore;

// The ten stored draws of the configuration, as the Analyse and the
// Zerizuzuzidezav page read them: sections "Ziehung #0" (slot 0, the draw
// saved last) to "Ziehung #9".

// The six quota classes, in the order the pages and the stored draws use.
enum QuotaClass { kQuota3, kQuota3Zz, kQuota4, kQuota4Zz, kQuota5, kQuota5Zz, kQuotaClasses };

// Drawn numbers as the pages hold them: Z1 to Z6, then the bonus number.
using DrawNumbers = std::array<int, 7>;
inline constexpr int kBonusIndex = 6;

// One stored draw: its date text, its numbers and its quotas in cents.
struct StoredDraw
{
    std::string date;
    DrawNumbers numbers{};
    std::array<int, kQuotaClasses> quotaCents{};
};

// Slots 0 to 9.
using StoredDraws = std::array<StoredDraw, 10>;

StoredDraw ReadStoredDraw(const CCfgStore& cfg, int slot);
void WriteStoredDraw(CCfgStore& cfg, int slot, const StoredDraw& draw);

// All ten stored draws.
StoredDraws ReadStoredDraws(const CCfgStore& cfg);

// The dates of slots 0 to 9, in slot order.
std::array<std::string, 10> StoredDrawDates(const CCfgStore& cfg);

// The first slot, from 0, whose date equals `date` byte for byte (no
// trimming: 5.1.2011 and 05.01.2011 are different dates); -1 when none does.
// Inline, so that code which only looks draws up needs no configuration store.
inline int FindStoredDraw(const StoredDraws& stored, std::string_view date)
{
    for (int slot = 0; slot < static_cast<int>(stored.size()); ++slot)
        if (stored[slot].date == date)
            return slot;
    return -1;
}
