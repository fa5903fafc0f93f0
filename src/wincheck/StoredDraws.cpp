/*
 * Reads stored draws and average quotas into QuotaFields, each quota as both text and Money, with
 * stake and fee taken from the configuration. SaveEnteredDraw checks a typed draw in order: a
 * storable date, not a reserved date, six numbers from 1 to 49, non-zero quotas, then stake and
 * fee. Nothing is written until every check passes. A draw whose date is already stored overwrites
 * its slot; a new one shifts every slot down by one, drops the last, and goes into slot 0. Only
 * then are inForce replaced and writeFile called.
 */
#include "wincheck/StoredDraws.h"

#include <climits>
#include <optional>

#include "config/CfgSchema.h"
#include "config/CfgStore.h"

namespace {

// Indexed as the quota classes, the same order used by quotaTexts and values.quotas.
constexpr int kAverageQuotaRows[kQuotaClasses] = {kCfgAvgQuota3,   kCfgAvgQuota3Zz, kCfgAvgQuota4,
                                                  kCfgAvgQuota4Zz, kCfgAvgQuota5,   kCfgAvgQuota5Zz};

// The draw dates of August and early September 2003 count as stored whatever
// the slots hold.
constexpr const char* kReservedDates[] = {"06.08.2003", "09.08.2003", "13.08.2003", "16.08.2003",
                                          "20.08.2003", "23.08.2003", "27.08.2003", "30.08.2003",
                                          "03.09.2003", "06.09.2003"};

// Stake and fee from "Durchschnitt", into both the texts and the values.
void SetCostFields(const CCfgStore& cfg, QuotaFields& fields)
{
    // Stake and fee are kept in the configuration as whole cents.
    const int stake = cfg.GetNum(kCfgStakePerRow);
    const int fee = cfg.GetNum(kCfgFeePer12Rows);
    fields.stakeText = CentsText(stake);
    fields.feeText = CentsText(fee);
    fields.values.stake = MoneyFromCents(stake);
    fields.values.fee = MoneyFromCents(fee);
}

void SetQuota(QuotaFields& fields, int quota, int cents)
{
    fields.quotaTexts[quota] = CentsText(cents);
    fields.values.quotas[quota] = MoneyFromCents(cents);
}

// A date that the configuration file can hold in its quoted form: ten
// characters, no double quote and no control character.
bool IsStorableDate(std::string_view date)
{
    for (std::size_t i = 0; i < date.size(); ++i) {
        const auto c = static_cast<unsigned char>(date[i]);
        if (c == '"' || c < 0x20 || c == 0x7F)
            return false;
        // U+0080 to U+009F, the second block of control characters.
        if (c == 0xC2 && i + 1 < date.size() && static_cast<unsigned char>(date[i + 1]) <= 0x9F)
            return false;
    }
    // Counts characters rather than bytes, so a date containing a two-byte letter can still pass
    // as ten characters.
    return CharacterCount(date) == 10;
}

// Cents of a typed amount that is non-zero and fits an int in cents.
std::optional<int> NonZeroEntryCents(std::string_view text, Money& amount)
{
    // `amount` is set even on failure. Unparsable text reads as 0 and is therefore rejected like a
    // typed zero.
    amount = ParseMoneyOrZero(text);
    const std::int64_t cents = MoneyToEntryCents(amount);
    if (amount == 0 || cents < INT_MIN || cents > INT_MAX)
        return std::nullopt;
    return static_cast<int>(cents);
}

}  // namespace

std::size_t CharacterCount(std::string_view text)
{
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted; "é" in two bytes
    // counts once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

QuotaFields StoredDrawFields(const CCfgStore& cfg, int slot)
{
    QuotaFields fields;
    const StoredDraw draw = ReadStoredDraw(cfg, slot);
    for (int q = 0; q < kQuotaClasses; ++q)
        SetQuota(fields, q, draw.quotaCents[q]);
    SetCostFields(cfg, fields);
    return fields;
}

QuotaFields AverageFields(const CCfgStore& cfg)
{
    QuotaFields fields;
    for (int q = 0; q < kQuotaClasses; ++q)
        SetQuota(fields, q, cfg.GetNum(kAverageQuotaRows[q]));
    SetCostFields(cfg, fields);
    return fields;
}

SaveOutcome SaveEnteredDraw(CCfgStore& cfg, const DrawEntry& entry, WinValues& inForce,
                            const ConfigFileWriter& writeFile)
{
    SaveOutcome outcome;
    if (!IsStorableDate(entry.date)) {
        outcome.message = kSaveBadDateText;
        return outcome;
    }
    for (const char* reserved : kReservedDates) {
        if (entry.date == reserved) {
            outcome.message = kSaveReservedDateText;
            return outcome;
        }
    }
    for (int n : entry.numbers) {
        if (n < 1 || n > 49) {
            outcome.message = kSaveBadNumbersText;
            return outcome;
        }
    }

    // The values are collected locally, so a rejected entry leaves inForce untouched.
    StoredDraw draw{entry.date, entry.numbers, {}};
    WinValues values;
    for (int q = 0; q < kQuotaClasses; ++q) {
        const std::optional<int> cents = NonZeroEntryCents(entry.quotaTexts[q], values.quotas[q]);
        if (!cents) {
            outcome.message = kSaveBadQuotasText;
            return outcome;
        }
        draw.quotaCents[q] = *cents;
    }
    const std::optional<int> stakeCents = NonZeroEntryCents(entry.stakeText, values.stake);
    const std::optional<int> feeCents = NonZeroEntryCents(entry.feeText, values.fee);
    if (!stakeCents || !feeCents) {
        outcome.message = kSaveBadCostsText;
        return outcome;
    }

    outcome.slot = FindStoredDraw(ReadStoredDraws(cfg), entry.date);
    if (outcome.slot >= 0) {
        outcome.result = SaveResult::Overwritten;
    } else {
        outcome.result = SaveResult::Added;
        outcome.slot = 0;
        // Copies from the end toward slot 1, so each source slot is read before it is overwritten.
        // The last slot's draw is lost.
        for (int slot = kCfgStoredDraws - 1; slot > 0; --slot)
            WriteStoredDraw(cfg, slot, ReadStoredDraw(cfg, slot - 1));
    }
    WriteStoredDraw(cfg, outcome.slot, draw);
    cfg.SetNum(kCfgStakePerRow, *stakeCents);
    cfg.SetNum(kCfgFeePer12Rows, *feeCents);
    inForce = values;
    // A non-zero answer from the writer marks failure. The configuration in memory and inForce
    // have already changed by then.
    outcome.bFileWriteFailed = writeFile() != 0;
    return outcome;
}
