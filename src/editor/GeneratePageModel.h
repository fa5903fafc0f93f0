#pragma once

#include <array>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

// What the Generieren page shows, and the steps of its handlers. The page
// keeps one instance; a handler reads its controls, calls the step that
// belongs to it with what the user typed, shows View() and then does what the
// step's answer asks of it (rewrite the edit box, move the caret, show a
// message). The pattern numbers, the catalogue and the exchange of system
// numbers keep their program-wide state; the view is what the page shows of it.
class CGeneratePageModel
{
public:
    struct GeneratePageView
    {
        std::string patternText;                          // the pattern-number edit box
        std::string countText;                            // the count of chosen numbers
        std::string countWord;                            // "Zahl" or "Zahlen"
        std::vector<std::pair<int, bool>> systemButtons;  // control id, shown; page order
        std::array<bool, 49> chosen{};                    // number n - 1 is chosen (drawn blue)
        int sortIcon = 0;                                 // the icon of "Sortieren"
        std::string rulerText;                            // the label under the edit box
        std::array<int, 49> numberIcons{};                // the icon on number button n - 1
        int shadedControlId = 0;  // the system button drawn dark (the last applied); 0 none
    };

    // What a step asks of the page beyond showing the view.
    struct StepResult
    {
        bool writeText = false;   // the edit box gets patternText
        bool caretToEnd = false;  // the caret goes behind the last character
        std::string message;      // a message box; empty: none
        // The exchange of system numbers: every number button gets its own
        // icon back (from 49 down to 1), then the marked ones their marked
        // icon, in this order.
        bool numberIconsReset = false;
        std::vector<int> markedNumbers;
    };

    CGeneratePageModel();

    const GeneratePageView& View() const { return m_view; }

    // Dialog initialisation: an empty text, the ruler, every number with its
    // own icon, the descending sort icon, and the count and system buttons
    // of the numbers chosen now.
    void Init();

    // Number button n (1 to 49) clicked, with the text the edit box held.
    StepResult ToggleNumber(int n, const std::string& typed);
    // The edit box's text changed to typed.
    StepResult TextChanged(const std::string& typed);
    // "Sortieren".
    StepResult Sort();
    // The random button, at the current time in seconds.
    StepResult Random(std::time_t nowSeconds);
    // A system button, with the text and the state of "Unsortiert".
    StepResult ApplySystem(int controlId, const std::string& typed, bool unsortiert);
    // The exchange button of system numbers.
    StepResult Swap(const std::string& typed);

private:
    // Count, word, system buttons and chosen states from the pattern numbers.
    void ReadChosen();

    GeneratePageView m_view;
};
