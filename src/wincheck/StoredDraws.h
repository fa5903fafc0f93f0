#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "config/Money.h"
#include "config/StoredDraws.h"

class CCfgStore;

// The values that costs and winnings are computed with: the quotas, the stake
// per row and the fee per started twelve rows. Only a valid Save and showing a
// stored draw or the averages change them.
struct WinValues
{
    std::array<Money, kQuotaClasses> quotas{};
    Money stake = 0;
    Money fee = 0;
};

// The quota, stake and fee fields together with the values they stand for.
struct QuotaFields
{
    std::array<std::string, kQuotaClasses> quotaTexts;
    std::string stakeText;
    std::string feeText;
    WinValues values;
};

// The fields of stored draw `slot`: its quotas, and stake and fee from
// "Durchschnitt" (a stored draw has none of its own).
QuotaFields StoredDrawFields(const CCfgStore& cfg, int slot);
// The average quotas, stake and fee of "Durchschnitt".
QuotaFields AverageFields(const CCfgStore& cfg);

// What the page's draw fields hold when Save is clicked.
struct DrawEntry
{
    std::string date;
    DrawNumbers numbers{};
    std::array<std::string, kQuotaClasses> quotaTexts;
    std::string stakeText;
    std::string feeText;
};

// The messages of a refused Save, shown in the date field.
inline constexpr const char* kSaveBadDateText = "Fehler, Falsches Datumformat";
inline constexpr const char* kSaveReservedDateText = "Fehler, Daten sind vorhanden";
inline constexpr const char* kSaveBadNumbersText = "Fehler, Gewinnzahlen < 1 oder > 49";
inline constexpr const char* kSaveBadQuotasText = "Fehler, Gewinnquoten sind fehlerhaft!";
inline constexpr const char* kSaveBadCostsText = "Fehler, Ausgabenangaben sind fehlerhaft!";

enum class SaveResult {
    Refused,      // `message` goes into the date field; nothing changed
    Overwritten,  // the date was stored: its slot was overwritten in place
    Added,        // a new date: the slots moved down by one and it went into slot 0
};

struct SaveOutcome
{
    SaveResult result = SaveResult::Refused;
    std::string message;
    int slot = -1;  // the slot written
    // The configuration file could not be written; the values stay in memory
    // (report kCfgFileErrorText).
    bool bFileWriteFailed = false;
};

// Writes the configuration file; 0 on success.
using ConfigFileWriter = std::function<int()>;

// Save: checks the entry (date of ten characters without '"' or control
// characters, none of the reserved dates, seven numbers 1 to 49, six non-zero
// quotas and a non-zero stake and fee, each fitting an int in cents), then
// stores it under its date and writes the file through `writeFile`. Only a
// stored draw changes `inForce` (to the entry's quotas, stake and fee).
SaveOutcome SaveEnteredDraw(CCfgStore& cfg, const DrawEntry& entry, WinValues& inForce,
                            const ConfigFileWriter& writeFile);

// The length of `text` in characters (UTF-8 sequences count once).
std::size_t CharacterCount(std::string_view text);
