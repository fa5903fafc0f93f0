#include "editor/SystemButtonApply.h"

#include "catalogue/CatalogueRegistry.h"
#include "editor/PatternNumbers.h"
#include "system/NumberText.h"

namespace {

// While a digit is pending in the text, each of the first n pairs must be a
// chosen number; answers an error message or an empty text.
std::string CheckPairsChosen(const std::string& cut, int n)
{
    for (int k = 0; k < n; ++k) {
        const int v = PairValue(cut, static_cast<std::size_t>(k));
        if (!g_numberChosen[v - 1])
            return "Fehler! Die Musterzahlen enthalten eine einzelne Ziffer, so dass \"" +
                   cut.substr(2 * static_cast<std::size_t>(k), 2) + "\" an Stelle " + std::to_string(k + 1) +
                   " keine ausgewählte Zahl ist!\r\nBitte vervollständigen oder löschen Sie die Ziffer." +
                   kCatalogueAborted;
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
    if (!IsCatalogueEntryUsable(entry)) {
        result.code = kCatalogueNotAvailable;
        result.message = CatalogueNotAvailableMessage(entry);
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
    std::string error = CheckCataloguePairs(cut, n);
    if (error.empty() && text.size() % 2 != 0)
        error = CheckPairsChosen(cut, n);
    if (!error.empty()) {
        result.code = kCatalogueInvalidNumbers;
        result.message = error;
        return result;
    }

    // 4. Cut and parse: exactly these n numbers are chosen, at positions 1 to n.
    result.textCut = text.size() > needed;
    result.patternText = ParsePatternNumberText(cut).text;

    // 5. Map the table onto them and publish the rows.
    PublishCatalogueSystem(entry, g_patternNumbers);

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
