#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pattern numbers of the Generieren page in their program-wide forms. The
// page keeps the pattern-number text in its edit box; these functions take the
// text it holds and answer the text it must show. The chosen state of the 49
// number buttons and the positional list live here.

// Element n - 1 is 1 while number n is chosen, else 0.
extern int g_numberChosen[49];

// Positions 1 to 49: the number of the k-th pair of the text at the last
// parse. Element 0 stays 0; positions behind the last pair keep older values.
// Always 50 elements.
extern std::vector<int> g_patternNumbers;

// Direction of the last sort: 1 ascending, 0 descending (or none yet).
extern int g_nSortToggle;

inline constexpr int kSortIconAscending = 259;   // shown after an ascending sort
inline constexpr int kSortIconDescending = 262;  // shown at start and after a descending sort

// Number n as its two-digit pair, "01" to "49".
std::string PatternPair(int n);

// How many numbers are chosen (0 to 49).
int CountChosenNumbers();

// "Zahl" for one chosen number, "Zahlen" otherwise.
const char* ChosenCountWord(int chosenCount);

// A click on number button n (1 to 49): flips its chosen state; a number now
// chosen appends its pair to the text, a number released loses every
// occurrence of its pair that begins at an even position. Answers the new
// state (true = chosen). Does not parse the text.
bool ToggleNumber(int n, std::string& text);

// Releases every chosen number, from 1 up to 49, each as a click would.
void DeselectAllNumbers(std::string& text);

struct PatternParseResult
{
    std::string text;         // what the edit box must hold afterwards
    bool caretToEnd = false;  // the caret goes behind the last character
};

// Reads the pattern-number text after a change of the edit box:
// - characters other than digits go, then, one after the other, every digit
//   above 4 that stands at an even position (first digit of a pair);
// - an empty text releases every number;
// - a text of odd length waits for its next digit: nothing changes;
// - a text of even length is rebuilt: every number is released, then each
//   pair "01" to "49" in turn is stored at its position in g_patternNumbers
//   and clicks its number (so a number given twice ends released), pairs "00"
//   vanish. Pairs past the 49th are dropped: nothing is stored past
//   position 49.
PatternParseResult ParsePatternNumberText(std::string_view typed);

struct PatternSortResult
{
    std::string text;  // the new pattern-number text
    int iconId = 0;    // the icon the "Sortieren" button shows now
};

// "Sortieren": flips the direction (the first sort is ascending), writes the
// chosen numbers in that direction and parses the new text. A pending digit
// is dropped; with nothing chosen the text becomes empty.
PatternSortResult SortPatternNumbers();

// Icon of the "Sortieren" button for the present direction.
int SortButtonIconId();

// Back to the state at program start (for tests).
void ResetPatternNumbers();
