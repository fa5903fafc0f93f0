#pragma once

#include <string>
#include <vector>

// Exchange of the system numbers of a loaded system (the Swap button of the
// Generieren page), in two clicks: the first shows the numbers of the last
// system read from a file (g_strSystemNumbers) under the edit box and marks
// them on the grid; the second replaces them, pair by pair, by the numbers of
// the pattern-number text.

// 0: the next click that passes the checks shows the numbers; 1: it exchanges.
extern int g_bSwapShowing;

// Positions 1 to L: the new numbers of the last exchange. Always 50 elements.
extern std::vector<int> g_swapNewNumbers;

// The texts of the label under the edit box.
inline constexpr const char* kPatternRulerText =
    "01020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849";
inline constexpr const char* kSwapSuccessText =
    "--- Das geladene Lottosystem wurde erfolgreich verändert! ---";

// Result codes of SwapSystemNumbers.
inline constexpr int kSwapNothing = 0;    // no system: nothing happens
inline constexpr int kSwapShown = 1;      // first click: the old numbers are shown
inline constexpr int kSwapExchanged = 2;  // second click: the numbers were exchanged
inline constexpr int kSwapRefused = 3;    // a message; the current system is unchanged

enum class SwapLabel {
    Keep,     // the label keeps its text
    Ruler,    // kPatternRulerText
    Numbers,  // the old numbers text (labelText)
    Success,  // kSwapSuccessText
};

struct SwapResult
{
    int code = kSwapNothing;
    std::string message;  // text of the message box; empty when none
    SwapLabel label = SwapLabel::Keep;
    std::string labelText;           // the label's new text (empty for Keep)
    bool resetIcons = false;         // every number button gets its own icon back
    std::vector<int> markedNumbers;  // first click: the buttons (1 to 49) that get their marked icon
};

// One click of the Swap button with the present pattern-number text. On the
// second click the new numbers must be as many as the old ones, distinct
// numbers 1 to 49, and none of them may already stand in the rows unless it
// is itself an old number that goes; otherwise the exchange is refused and
// nothing changes. A successful exchange replaces numbers in place (no chains),
// sorts each row, recounts the system numbers, sets g_strSystemNumbers to the
// new text, renames the system from its last "_" on, marks the title as
// unsaved and the candidate draws as outdated.
SwapResult SwapSystemNumbers(const std::string& patternText);

// Back to the state at program start (for tests).
void ResetSystemNumberSwap();
