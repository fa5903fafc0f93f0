#include "editor/SystemButtonApply.h"

#include "catalogue/CatalogueRegistry.h"
#include "editor/PatternNumbers.h"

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

    // 3. The numbers themselves. A text of odd length (pasted in one go, or
    // with a digit typed into it) is read as it stands: its first 2n
    // characters count, whatever the number buttons show.
    const std::string cut = text.substr(0, needed);
    std::string error = CheckCataloguePairs(cut, n);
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
