#pragma once

#include <array>
#include <functional>
#include <string>

#include "analysis/ResultListTexts.h"

// The rules of the Analyse page's actions, without its controls: which
// action may start, when the 13 action buttons are enabled, the texts above
// the list, the cancel test and the sort order of a header click. The page
// keeps one instance, calls a step when a handler runs and shows what the
// view reports.
class CAnalysePageModel
{
public:
    // The 13 action buttons, disabled and enabled as a group, in this order:
    // "Anzeigen", the system test, the 3-, 4- and 5-er guarantee checks,
    // "Alle", "&Gewinn?!", the win table, "2 - er" to "6 - er".
    static constexpr std::array<int, 13> kActionButtonIds = {1052, 1062, 1074, 1077, 1079, 1055, 1071,
                                                             1080, 1056, 1058, 1059, 1060, 1061};

    // How a cancel test ended.
    enum class Cancel {
        kNone,     // go on
        kByUser,   // Escape or Ctrl: "Abbruch durch Benutzer!", then end the action
        kClosing,  // the main window is closing: end the action without a message
    };

    // The keyboard and the event queue as the cancel test sees them.
    struct CancelSeams
    {
        std::function<bool()> escapeDown;
        std::function<bool()> ctrlDown;
        std::function<void()> drain;
    };

    // --- what the page shows ---
    bool ActionButtonsEnabled() const { return m_nDepth == 0; }
    bool ActionRunning() const { return m_nDepth > 0; }
    // "Alle" runs its five counts as one action.
    bool BatchRunning() const { return m_bBatch; }
    // Group box 1150 and static 1151.
    const std::string& GroupCaption() const { return m_groupCaption; }
    const std::string& SystemNumberText() const { return m_systemNumberText; }
    // The main window asked to close while an action ran; it closes once the
    // action has ended.
    bool CloseRequested() const { return m_bCloseRequested; }
    bool MayCloseNow() const { return m_bCloseRequested && m_nDepth == 0; }
    // The sort flag of a list column (0 or 1); -1 for a column outside 0 to 10.
    int SortFlag(int column) const;

    // --- the steps ---

    // The guard of every action: a current system with rows and system numbers.
    static bool HasSystem(bool bSystemLoaded, int nSystemNumbers, int nRows);

    // An action starts: false when another one runs (a click that reached
    // the page while the queue was drained), which then does nothing.
    // Otherwise the action buttons are disabled until the matching End.
    bool BeginAction();
    void EndAction();

    // "Alle": one action around its five counts, so the buttons stay disabled
    // between the counts; each count's Begin/End nests inside it.
    bool BeginBatch();
    void EndBatch();

    // The captions of an action: static 1151 gets SZ, the group box the form
    // A ("Systemeigenschaften: " SZ " SZ, " R " Spielreihen"), B
    // ("Systemeigenschaften: " R " Spielreihen") or C ("Anzahl der Gewinne
    // der Klassen. " SZ " SZ, " R " Spiele"). R counts seven-number rows
    // seven times in forms A and B.
    enum class CaptionForm { kA, kB, kC };
    void SetCaptions(CaptionForm form, int nSystemNumbers, int nRows, int nNumbersPerRow);

    // The main window wants to close: a running action stops at its next
    // cancel test, silently.
    void RequestClose();

    // The cancel test: Escape; else drain the queue and test Ctrl (not for the
    // win table, bEscapeOnly). A close request ends the action silently.
    Cancel TestCancel(const CancelSeams& seams, bool bEscapeOnly = false) const;

    // Sorting by a header click: the page sorts the rows by CompareRows on
    // the clicked column, then reports it here, which flips the column's
    // flag. Columns 0 to 9 sort ascending while their flag is 0, column 10
    // descending; the flags outlive every table.
    void ColumnSorted(int column);
    // Compares the texts of `column` of two rows byte by byte as unsigned
    // characters in the column's current direction: -1, 0 or 1; 0 for a
    // column outside 0 to 10.
    int CompareRows(const ListRowTexts& a, const ListRowTexts& b, int column) const;

private:
    int m_nDepth = 0;
    bool m_bBatch = false;
    bool m_bCloseRequested = false;
    std::string m_groupCaption = "Systemeigenschaften";
    std::string m_systemNumberText = "xx";
    std::array<int, 11> m_sortFlags{};
};
