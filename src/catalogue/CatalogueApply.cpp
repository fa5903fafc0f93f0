/*
 * Checks a catalogue entry and the user's pattern numbers, then maps the entry's index table onto
 * those numbers in the shared scratch rows and publishes the result as the current system. Callers
 * check IsCatalogueEntryUsable and CheckCataloguePairs first, because PublishCatalogueSystem
 * relies on both. ResetCatalogueScratch empties the scratch rows.
 */
#include "catalogue/CatalogueApply.h"

#include "system/CurrentSystem.h"
#include "system/NumberText.h"
#include "system/SortRowNumbers.h"

std::vector<SystemRow> g_wheelRows;

bool IsCatalogueEntryUsable(const CatalogueEntry& entry)
{
    return entry.IsAvailable() && entry.numberCount >= 6 && entry.numberCount <= 49;
}

std::string CatalogueNotAvailableMessage(const CatalogueEntry& entry)
{
    // The prefix ends in "_", so "VEW609_" is shown as "VEW609".
    return "Fehler! Das System " + entry.namePrefix.substr(0, entry.namePrefix.size() - 1) +
           " ist nicht verfügbar!" + kCatalogueAborted;
}

std::string CheckCataloguePairs(std::string_view text, int n)
{
    const std::string head = "Fehler! Die ersten " + std::to_string(n) + " Musterzahlen sind nicht " +
                             std::to_string(n) + " verschiedene Zahlen von 01 bis 49:\r\n";
    // Slot 0 is unused, and the first number met a second time is the one reported.
    bool seen[50] = {};
    for (int k = 0; k < n; ++k) {
        const int v = PairValue(text, static_cast<std::size_t>(k));
        const std::string pair(text.substr(2 * static_cast<std::size_t>(k), 2));
        if (v < 1 || v > 49)
            return head + "\"" + pair + "\" an Stelle " + std::to_string(k + 1) +
                   " ist keine gültige Musterzahl!" + kCatalogueAborted;
        if (seen[v])
            return head + "Die Zahl " + pair + " kommt mehrfach vor!" + kCatalogueAborted;
        seen[v] = true;
    }
    return {};
}

void PublishCatalogueSystem(const CatalogueEntry& entry, std::span<const int> numbers)
{
    const int n = entry.numberCount;
    const int rowCount = entry.rowCount;
    const WheelIndexTable table = entry.Table();
    EnsureRowCapacity(g_wheelRows, rowCount);
    for (int r = 1; r <= rowCount; ++r) {
        SystemRow& row = g_wheelRows[static_cast<std::size_t>(r)];
        // Table row r - 1 fills system row r. Positions are 1-based like numbers, so position 7
        // picks numbers[7].
        const WheelIndexRow& positions = table[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < 6; ++c)
            row.num[c] = static_cast<std::uint8_t>(numbers[positions[c]] & 0xFF);
        // Each row is sorted again because the numbers come in the user's order, not in ascending
        // order.
        SortRowNumbers(row);
    }

    std::string name = entry.namePrefix;
    for (int j = 1; j <= n; ++j)
        AppendTwoDigits(name, numbers[static_cast<std::size_t>(j)]);
    // Row 0 is skipped, so exactly R rows are published.
    PublishGeneratedSystem(
        std::span<const SystemRow>(g_wheelRows).subspan(1, static_cast<std::size_t>(rowCount)), n, name);
}

void ResetCatalogueScratch()
{
    g_wheelRows.clear();
}
