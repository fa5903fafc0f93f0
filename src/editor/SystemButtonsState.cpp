/*
 * Builds the page's view of its system buttons: it counts g_numberChosen once, writes the count
 * and its word, then asks every catalogue entry, in catalogue order, whether it shows for that
 * count.
 */
#include "editor/SystemButtonsState.h"

#include "catalogue/CatalogueRegistry.h"
#include "editor/PatternNumbers.h"

SystemButtonsState CurrentSystemButtonsState()
{
    SystemButtonsState state;
    state.chosenCount = CountChosenNumbers();
    state.countText = std::to_string(state.chosenCount);
    state.countWord = ChosenCountWord(state.chosenCount);
    const auto& entries = CatalogueEntries();
    state.buttons.reserve(entries.size());
    for (const CatalogueEntry& e : entries)
        state.buttons.emplace_back(e.controlId, e.IsShownForCount(state.chosenCount));
    return state;
}
