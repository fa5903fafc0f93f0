/*
 * Exchanges the numbers of the loaded system in two clicks. Once the system qualifies,
 * SwapSystemNumbers flips g_bSwapShowing; on the show click it only reports the old pairs. On the
 * exchange click it checks the pattern text with CheckNewNumbers, records old and new numbers,
 * maps every row entry through the old-to-new pairing, sorts each row and publishes rows, text and
 * name together.
 */
#include "editor/SystemNumberSwap.h"

#include <algorithm>

#include "editor/PatternNumbers.h"
#include "system/CurrentSystem.h"
#include "system/NumberText.h"
#include "system/SortRowNumbers.h"

// Flips only after the loaded, six-per-row and non-empty checks pass; a refusal on the exchange
// click leaves it at 0, so the following click shows the numbers again.
int g_bSwapShowing = 0;
std::vector<int> g_swapNewNumbers(50, 0);

namespace {

constexpr const char* kAborted = "\r\nDie Operation wurde abgebrochen!";

// After this refusal the label returns to the ruler and every number button gets its own icon
// back.
SwapResult Refused(std::string message)
{
    SwapResult r;
    r.code = kSwapRefused;
    r.message = std::move(message);
    r.label = SwapLabel::Ruler;
    r.labelText = kPatternRulerText;
    r.resetIcons = true;
    return r;
}

// Checks the new numbers against the old ones and the rows; answers an error
// message or an empty text.
std::string CheckNewNumbers(const std::vector<int>& oldNumbers, const std::vector<int>& newNumbers,
                            const std::string& newText)
{
    bool seen[50] = {};
    for (std::size_t k = 0; k < newNumbers.size(); ++k) {
        const int v = newNumbers[k];
        if (v < 1 || v > 49)
            return "Fehler! \"" + newText.substr(2 * k, 2) + "\" an Stelle " + std::to_string(k + 1) +
                   " ist keine gültige Musterzahl (01 bis 49)!" + kAborted;
        if (seen[v])
            return "Fehler! Die neue Zahl " + PatternPair(v) + " ist mehrfach ausgewählt!" + kAborted;
        seen[v] = true;
    }
    // Numbers that stay in the rows: present, but no old number.
    bool inRows[256] = {};
    for (const SystemRow& row : ValidSystemRows())
        for (int c = 0; c < 6; ++c)
            inRows[row.num[c]] = true;
    for (const int v : newNumbers) {
        // Example: old 01 02, new 02 03; 02 stands in the rows but is old and goes, so it passes,
        // while 03 standing in the rows would be refused.
        const bool isOld = std::find(oldNumbers.begin(), oldNumbers.end(), v) != oldNumbers.end();
        if (inRows[v] && !isOld)
            return "Fehler! Die neue Zahl " + PatternPair(v) +
                   " steht bereits im System und wird nicht ausgetauscht:\r\n"
                   "die Spielreihen würden Zahlen doppelt enthalten!" +
                   kAborted;
    }
    return {};
}

}  // namespace

SwapResult SwapSystemNumbers(const std::string& patternText)
{
    const CurrentSystemView system = CurrentSystem();
    const std::string_view oldText = system.systemNumbersText;
    // No row width or no loaded system answers the default kSwapNothing and leaves the click state
    // alone.
    if (system.nNumbersPerRow == 0 || !system.loaded)
        return {};
    if (system.nNumbersPerRow != 6) {
        SwapResult r;
        r.code = kSwapRefused;
        r.message =
            "Fehler: Derzeit werden nur 6 Zahlen pro Spielreihe unterstützt!\r\nDie Operation wurde "
            "abgebrochen!";
        r.resetIcons = true;
        return r;
    }
    if (oldText.empty())
        return Refused("Fehler: Kein _geladenes_ Lottosystem vorhanden!\r\nDie Operation wurde abgebrochen!");

    g_bSwapShowing = g_bSwapShowing ? 0 : 1;
    const std::size_t pairs = oldText.size() / 2;

    if (g_bSwapShowing == 1) {
        SwapResult r;
        r.code = kSwapShown;
        r.label = SwapLabel::Numbers;
        r.labelText = oldText;
        for (std::size_t k = 0; k < pairs; ++k) {
            const int v = PairValue(oldText, k);
            if (v >= 1 && v <= 49)
                r.markedNumbers.push_back(v);
        }
        return r;
    }

    // Compared in characters, so a pending odd digit in the pattern text already refuses.
    if (patternText.size() != oldText.size())
        return Refused(
            "Die Anzahl der ausgewählten Musterzahlen \r\nentspricht nicht der Anzahl der Systemzahlen! "
            "\r\nDie Operation wurde abgebrochen!");

    std::vector<int> oldNumbers(pairs);
    std::vector<int> newNumbers(pairs);
    for (std::size_t k = 0; k < pairs; ++k) {
        oldNumbers[k] = PairValue(oldText, k);
        newNumbers[k] = PairValue(patternText, k);
    }
    const std::string error = CheckNewNumbers(oldNumbers, newNumbers, patternText);
    if (!error.empty())
        return Refused(error);

    // The new numbers are distinct numbers 1 to 49, so there are at most 49.
    for (std::size_t k = 0; k < pairs; ++k) {
        // Old numbers go to g_patternNumbers and new ones to g_swapNewNumbers, both at positions 1
        // to pairs; entries beyond keep older values.
        g_patternNumbers[k + 1] = oldNumbers[k];
        g_swapNewNumbers[k + 1] = newNumbers[k];
    }

    std::vector<SystemRow> rows(system.rows.begin(), system.rows.end());
    for (SystemRow& row : rows) {
        for (int c = 0; c < 6; ++c) {
            // Zero marks an empty slot and is left as it is.
            if (row.num[c] == 0)
                continue;
            // Each entry is looked up once among the old numbers, so with old 01 02 and new 02 03
            // an entry 01 becomes 02 and is not carried on to 03.
            const auto it = std::find(oldNumbers.begin(), oldNumbers.end(), row.num[c]);
            if (it != oldNumbers.end())
                row.num[c] =
                    static_cast<std::uint8_t>(newNumbers[static_cast<std::size_t>(it - oldNumbers.begin())]);
        }
        row.num[6] = 0;
        SortRowNumbers(row);
    }
    const auto lastUnderscore = system.name.rfind('_');
    // Keeps the name up to and including its last underscore and appends the new text: "X_0102"
    // with new text "0203" becomes "X_0203"; a name without an underscore becomes just the text.
    const std::string name =
        (lastUnderscore == std::string::npos ? std::string()
                                             : std::string(system.name.substr(0, lastUnderscore + 1))) +
        patternText;
    PublishSwappedNumbers(rows, patternText, name);

    SwapResult r;
    r.code = kSwapExchanged;
    r.label = SwapLabel::Success;
    r.labelText = kSwapSuccessText;
    r.resetIcons = true;
    return r;
}

void ResetSystemNumberSwap()
{
    g_bSwapShowing = 0;
    g_swapNewNumbers.assign(50, 0);
}
