#include "catalogue/CatalogueApply.h"

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/SortRowNumbers.h"
#include "editor/PatternNumbers.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"

std::vector<SystemRow> g_wheelRows;

namespace {

constexpr const char* kAborted = "\r\nDie Operation wurde abgebrochen!";

int PairValue(const std::string& text, std::size_t k)
{
    const char a = text[2 * k];
    const char b = text[2 * k + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}

// Checks the first 2n characters of the text; answers an error message or
// an empty text when they give n distinct numbers 1 to 49 in step with the
// chosen numbers.
std::string CheckPatternPairs(const std::string& cut, int n, bool digitPending)
{
    const std::string head = "Fehler! Die ersten " + std::to_string(n) + " Musterzahlen sind nicht " +
                             std::to_string(n) + " verschiedene Zahlen von 01 bis 49:\r\n";
    bool seen[50] = {};
    for (int k = 0; k < n; ++k) {
        const int v = PairValue(cut, static_cast<std::size_t>(k));
        const std::string pair = cut.substr(2 * static_cast<std::size_t>(k), 2);
        if (v < 1 || v > 49)
            return head + "\"" + pair + "\" an Stelle " + std::to_string(k + 1) +
                   " ist keine gültige Musterzahl!" + kAborted;
        if (seen[v])
            return head + "Die Zahl " + pair + " kommt mehrfach vor!" + kAborted;
        seen[v] = true;
    }
    if (digitPending) {
        for (int k = 0; k < n; ++k) {
            const int v = PairValue(cut, static_cast<std::size_t>(k));
            if (!g_numberChosen[v - 1])
                return "Fehler! Die Musterzahlen enthalten eine einzelne Ziffer, so dass \"" +
                       cut.substr(2 * static_cast<std::size_t>(k), 2) + "\" an Stelle " +
                       std::to_string(k + 1) +
                       " keine ausgewählte Zahl ist!\r\nBitte vervollständigen oder löschen Sie die Ziffer." +
                       kAborted;
        }
    }
    return {};
}

}  // namespace

CatalogueApplyResult ApplyCatalogueSystem(const CatalogueEntry& entry, const std::string& patternText,
                                          bool unsortiert)
{
    CatalogueApplyResult result;
    result.patternText = patternText;
    const int n = entry.numberCount;
    const int rowCount = entry.rowCount;
    if (!entry.IsAvailable() || n < 6 || n > 49) {
        result.code = kCatalogueNotAvailable;
        result.message = "Fehler! Das System " + entry.namePrefix.substr(0, entry.namePrefix.size() - 1) +
                         " ist nicht verfügbar!" + kAborted;
        return result;
    }

    // 1. Sort.
    if (!unsortiert) {
        result.patternText = SortPatternNumbers().text;
        result.sorted = true;
    }

    // 2. Length.
    const std::string& text = result.patternText;
    const std::size_t needed = 2 * static_cast<std::size_t>(n);
    if (text.size() < needed) {
        result.code = kCatalogueTooFewNumbers;
        result.message = entry.RefusalMessage();
        return result;
    }

    // 3. The numbers themselves.
    std::string cut = text.substr(0, needed);
    const std::string error = CheckPatternPairs(cut, n, text.size() % 2 != 0);
    if (!error.empty()) {
        result.code = kCatalogueInvalidNumbers;
        result.message = error;
        return result;
    }

    // 4. Cut and parse: exactly these n numbers are chosen, at positions 1 to n.
    result.textCut = text.size() > needed;
    result.patternText = ParsePatternNumberText(cut).text;

    // 5. Fill the scratch rows from the table and sort each row.
    const WheelIndexTable table = entry.Table();
    EnsureRowCapacity(g_wheelRows, rowCount);
    for (int r = 1; r <= rowCount; ++r) {
        SystemRow& row = g_wheelRows[static_cast<std::size_t>(r)];
        const WheelIndexRow& positions = table[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < 6; ++c)
            row.num[c] = static_cast<std::uint8_t>(g_patternNumbers[positions[c]] & 0xFF);
        SortRowNumbers(row);
    }

    // 6. Publish as the current system.
    g_bSystemLoaded = true;
    g_nNumbersPerRow = 6;
    g_nRows = rowCount;
    SetSystemNumberCount(n);
    g_bCandidatesBuilt = false;
    g_systemName = entry.namePrefix;
    for (int j = 1; j <= n; ++j)
        g_systemName += PatternPair(g_patternNumbers[j]);
    EnsureRowCapacity(g_systemRows, rowCount);
    for (int k = 0; k < rowCount; ++k) {
        SystemRow row = g_wheelRows[static_cast<std::size_t>(k + 1)];
        row.num[6] = 0;
        g_systemRows[static_cast<std::size_t>(k)] = row;
    }
    SetTitleGenerated(g_systemName);

    result.code = kCatalogueApplied;
    result.shadedControlId = entry.controlId;
    return result;
}

CatalogueApplyResult ApplyCatalogueSystem(int controlId, const std::string& patternText, bool unsortiert)
{
    if (const CatalogueEntry* entry = FindCatalogueEntry(controlId))
        return ApplyCatalogueSystem(*entry, patternText, unsortiert);
    CatalogueApplyResult result;
    result.code = kCatalogueNotAvailable;
    result.patternText = patternText;
    return result;
}

void ResetCatalogueScratch()
{
    g_wheelRows.clear();
}
