#pragma once

#include <string>

#include "catalogue/CatalogueApply.h"
#include "catalogue/CatalogueEntry.h"

// What a system button of the Generieren page does with the pattern numbers.

struct CatalogueApplyResult
{
    int code = kCatalogueApplied;
    std::string message;      // text of the message box to show; empty when none
    std::string patternText;  // what the edit box shows afterwards
    bool sorted = false;      // the pattern numbers were sorted: "Sortieren" shows SortButtonIconId()
    bool textCut = false;     // a longer text was cut to 2n characters
    int shadedControlId = 0;  // applied: the one system button to shade, all others unshaded; else 0
};

// The common procedure of every system button. Takes the text of the
// pattern-number edit box and the state of "Unsortiert":
// 1. unless unsorted, the chosen numbers are sorted first (the direction
//    alternates program-wide with every sort);
// 2. fewer than 2n characters: refused with the entry's refusal message;
// 3. the first 2n characters must be n distinct pairs "01" to "49": else
//    refused with an error message, nothing changed;
// 4. a longer text, of even or odd length, is cut to 2n characters and
//    parsed, so that exactly these numbers are chosen and g_patternNumbers
//    holds them at positions 1 to n;
// 5. the entry's table is mapped onto them, each row sorted ascending, and the
//    rows become the current system: 6 numbers a row, n system numbers, the
//    name prefix followed by the pairs, the title with "*", the candidate
//    draws outdated.
// The page afterwards shows patternText, recolours the number buttons from
// g_numberChosen, updates the system buttons, shows the message if any and
// shades shadedControlId if set.
CatalogueApplyResult ApplyCatalogueSystem(const CatalogueEntry& entry, const std::string& patternText,
                                          bool unsortiert);

// The same for the system button with the given control id; an unknown id
// answers kCatalogueNotAvailable and changes nothing.
CatalogueApplyResult ApplyCatalogueSystem(int controlId, const std::string& patternText, bool unsortiert);
