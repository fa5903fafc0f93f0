/*
 * Moves stored draws between StoredDraw values and configuration rows, whose ids all come from the
 * schema. Numbers 0 to 5 go to the draw's number rows, the bonus number goes to its ZZ value row,
 * and the quotas go to the rows of kQuotaFields in QuotaClass order. ReadStoredDraw and
 * WriteStoredDraw visit the same rows.
 */
#include "config/StoredDraws.h"

#include "config/CfgSchema.h"
#include "config/CfgStore.h"

namespace {

// Indexed by QuotaClass, so its order must follow the enum: entry kQuota4 is Quota4.
constexpr DrawField kQuotaFields[kQuotaClasses] = {DrawField::Quota3, DrawField::Quota3Zz,
                                                   DrawField::Quota4, DrawField::Quota4Zz,
                                                   DrawField::Quota5, DrawField::Quota5Zz};

int NumberRow(int slot, int index)
{
    return index == kBonusIndex ? DrawValueRowId(slot, DrawField::ZZ) : DrawNumberRowId(slot, index);
}

}  // namespace

StoredDraw ReadStoredDraw(const CCfgStore& cfg, int slot)
{
    StoredDraw draw;
    draw.date = cfg.GetString(DrawValueRowId(slot, DrawField::Date));
    for (int i = 0; i < 7; ++i)
        draw.numbers[i] = cfg.GetNum(NumberRow(slot, i));
    for (int q = 0; q < kQuotaClasses; ++q)
        draw.quotaCents[q] = cfg.GetNum(DrawValueRowId(slot, kQuotaFields[q]));
    return draw;
}

void WriteStoredDraw(CCfgStore& cfg, int slot, const StoredDraw& draw)
{
    cfg.SetString(DrawValueRowId(slot, DrawField::Date), draw.date);
    for (int i = 0; i < 7; ++i)
        cfg.SetNum(NumberRow(slot, i), draw.numbers[i]);
    for (int q = 0; q < kQuotaClasses; ++q)
        cfg.SetNum(DrawValueRowId(slot, kQuotaFields[q]), draw.quotaCents[q]);
}

StoredDraws ReadStoredDraws(const CCfgStore& cfg)
{
    StoredDraws stored;
    for (int slot = 0; slot < kCfgStoredDraws; ++slot)
        stored[slot] = ReadStoredDraw(cfg, slot);
    return stored;
}

std::array<std::string, 10> StoredDrawDates(const CCfgStore& cfg)
{
    std::array<std::string, 10> dates;
    // Only the date row of each slot is read, not its numbers or quotas.
    for (int slot = 0; slot < kCfgStoredDraws; ++slot)
        dates[slot] = cfg.GetString(DrawValueRowId(slot, DrawField::Date));
    return dates;
}
