/*
 * Keeps the pattern numbers as program-wide state: a chosen flag for each number 1 to 49, numbers
 * by position and a sort toggle. Callers hold the text of pairs that mirrors the flags.
 * ToggleNumber flips one flag and adds or removes its pair. ParsePatternNumberText cleans typed
 * text and rebuilds both flags and text from it. SortPatternNumbers writes the chosen numbers in
 * order and passes them through the same parse.
 */
#include "editor/PatternNumbers.h"

#include <algorithm>

#include "system/NumberText.h"

int g_numberChosen[49] = {};
// Positions 1 to 49 are indexed directly; index 0 is unused.
std::vector<int> g_patternNumbers(50, 0);
int g_nSortToggle = 0;

namespace {

constexpr int kMaxPairs = 49;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Position of the first digit above 4 at an even position, or npos.
std::size_t FirstBadLeadingDigit(const std::string& t)
{
    // Only the first digit of each pair is checked; any value starting above 4 exceeds 49.
    for (std::size_t i = 0; i < t.size(); i += 2)
        if (t[i] > '4')
            return i;
    return std::string::npos;
}

}  // namespace

std::string PatternPair(int n)
{
    return TwoDigitText(n);
}

int CountChosenNumbers()
{
    return static_cast<int>(
        std::count_if(std::begin(g_numberChosen), std::end(g_numberChosen), [](int v) { return v != 0; }));
}

const char* ChosenCountWord(int chosenCount)
{
    return chosenCount == 1 ? "Zahl" : "Zahlen";
}

bool ToggleNumber(int n, std::string& text)
{
    if (n < 1 || n > 49)
        return false;
    int& chosen = g_numberChosen[n - 1];
    chosen = chosen ? 0 : 1;
    const std::string pair = PatternPair(n);
    if (chosen) {
        text += pair;
        return true;
    }
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // Matching is pair-aligned, so a pair straddling two pairs never matches; a trailing odd
        // digit is kept.
        if (i + 1 < text.size() && text.compare(i, 2, pair) == 0)
            continue;
        kept.append(text, i, 2);
    }
    text = std::move(kept);
    return false;
}

void DeselectAllNumbers(std::string& text)
{
    for (int n = 1; n <= 49; ++n)
        if (g_numberChosen[n - 1])
            ToggleNumber(n, text);
}

PatternParseResult ParsePatternNumberText(std::string_view typed)
{
    std::string t(typed);
    bool cleaned = false;
    if (std::any_of(t.begin(), t.end(), [](char c) { return !IsDigit(c); })) {
        std::erase_if(t, [](char c) { return !IsDigit(c); });
        cleaned = true;
    }
    // One digit goes at a time; each removal shifts the positions behind it.
    for (auto bad = FirstBadLeadingDigit(t); bad != std::string::npos; bad = FirstBadLeadingDigit(t)) {
        t.erase(bad, 1);
        cleaned = true;
    }
    // An empty text deselects every number.
    if (t.empty()) {
        DeselectAllNumbers(t);
        return {std::string(), cleaned};
    }
    // With an odd length the flags are left untouched until the pairs are whole.
    if (t.size() % 2 != 0)
        return {t, cleaned};

    // Deselection runs on a copy so t keeps the typed pairs. A repeated pair toggles twice: "0505"
    // turns 5 on and then off, so the rebuilt text is empty.
    std::string scratch = t;
    DeselectAllNumbers(scratch);
    std::string rebuilt;
    // Pairs beyond the 49th are ignored.
    const std::size_t pairs = std::min<std::size_t>(t.size() / 2, kMaxPairs);
    for (std::size_t k = 1; k <= pairs; ++k) {
        const int v = (t[2 * k - 2] - '0') * 10 + (t[2 * k - 1] - '0');
        if (v < 1 || v > 49)
            continue;  // "00": its position keeps its value
        g_patternNumbers[k] = v;
        ToggleNumber(v, rebuilt);
    }
    return {rebuilt, true};
}

PatternSortResult SortPatternNumbers()
{
    // Each call flips the order; the first call after ResetPatternNumbers gives ascending.
    g_nSortToggle = g_nSortToggle ? 0 : 1;
    std::string text;
    if (g_nSortToggle == 1) {
        for (int n = 1; n <= 49; ++n)
            if (g_numberChosen[n - 1])
                text += PatternPair(n);
    } else {
        for (int n = 49; n >= 1; --n)
            if (g_numberChosen[n - 1])
                text += PatternPair(n);
    }
    // The parse re-derives the positions in g_patternNumbers from the sorted text.
    PatternParseResult parsed = ParsePatternNumberText(text);
    return {std::move(parsed.text), SortButtonIconId()};
}

int SortButtonIconId()
{
    return g_nSortToggle == 1 ? kSortIconAscending : kSortIconDescending;
}

void ResetPatternNumbers()
{
    std::fill(std::begin(g_numberChosen), std::end(g_numberChosen), 0);
    g_patternNumbers.assign(50, 0);
    g_nSortToggle = 0;
}
