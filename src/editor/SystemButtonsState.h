#pragma once

#include <string>
#include <utility>
#include <vector>

// What the Generieren page shows of its system buttons for the numbers chosen
// at present (g_numberChosen): the count label, its word, and for each of the
// 124 system buttons, in page order, whether it is shown. A button is shown
// when its system is available and the visibility rule lets it through.
struct SystemButtonsState
{
    int chosenCount = 0;
    std::string countText;                      // the count in decimal
    std::string countWord;                      // "Zahl" or "Zahlen"
    std::vector<std::pair<int, bool>> buttons;  // control id, shown
};

SystemButtonsState CurrentSystemButtonsState();
