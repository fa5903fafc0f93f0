#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/DecimalInt.h"

// Shared vocabulary of the analysis computations: result codes, the callbacks
// through which the Analyse page drives a long computation, and the two-column
// result tables that the page shows.

// Result codes of the analysis operations.
enum AnalysisResult : int {
    kAnalysisOk = 0,
    kAnalysisCancelled = 1,            // the cancel test asked to stop
    kAnalysisNoSystem = 2,             // no current system, or rows too short for the operation
    kAnalysisTooFewNumbers = 3,        // fewer numbers per row than the combination size
    kAnalysisUnknownRowSize = 4,       // numbers per row outside the handled range
    kAnalysisNoMemory = 5,             // storage could not be obtained
    kAnalysisTooManyNumbers = 6,       // more system numbers than the computation handles (64)
    kAnalysisTooManyRows = 7,          // more result rows than the page's tables hold
    kAnalysisNotSixNumbers = 8,        // the win table handles six numbers per row only
    kAnalysisTooFewSystemNumbers = 9,  // the win table needs at least 7 system numbers
    kAnalysisTooManySystemRows = 10,   // more rows than a win-table count field holds (2^21 - 1)
    kAnalysisThreadFailed = 11,        // a worker thread could not be started
};

// The rows of the page's result tables and item records are limited to this.
inline constexpr int kMaxAnalysisRows = 50000;

// Texts shown by the Analyse page around its computations.
inline constexpr const char* kTextCancelledByUser = "Abbruch durch Benutzer!";
inline constexpr const char* kTextPressSeveralTimes = "Drücken Sie mehrmals";
inline constexpr const char* kTextCtrlToCancel = "Ctrl (Strg) zum Abbrechen!";
inline constexpr const char* kTextTooManyResultRows =
    "Fehler: Das Ergebnis hat mehr als 50000 Zeilen!\r\nDie Operation wurde abgebrochen!";
inline constexpr const char* kTextNoMemory =
    "Fehler: Nicht genügend Speicher!\r\nDie Operation wurde abgebrochen!";
inline constexpr const char* kTextTooManySystemNumbers =
    "Fehler: Das System hat mehr als 64 Systemzahlen!\r\nDie Operation wurde abgebrochen!";

inline constexpr const char* kTextTooManySystemRows =
    "Fehler: Das System hat zu viele Spielreihen!\r\nDie Operation wurde abgebrochen!";

// A two-column result table ("Parameter" / "Wert") as the page shows it.
struct AnalysisTable
{
    enum Mark { kNoMark = 0, kMarkKept = 1, kMarkBroken = 2 };
    int parameterWidth = 210;  // pixel width of the column "Parameter"
    int valueWidth = 140;      // pixel width of the column "Wert"
    Mark markRow0 = kNoMark;   // background of row 0, column 1 (kept: green, broken: red)
    std::vector<std::array<std::string, 2>> rows;
};

// How a long computation talks to the page while it runs. Every member may be
// empty. All are called on the thread that started the computation.
struct AnalysisCallbacks
{
    std::function<void()> pumpMessages;                   // drain the event queue
    std::function<bool()> cancelRequested;                // the cancel test: true = stop
    std::function<void(int)> setProgress;                 // position of the progress bar
    std::function<void(const AnalysisTable&)> showTable;  // an interim table (re-created list)

    void Pump() const
    {
        if (pumpMessages)
            pumpMessages();
    }
    bool Cancel() const { return cancelRequested && cancelRequested(); }
    void Progress(int pos) const
    {
        if (setProgress)
            setProgress(pos);
    }
    void Show(const AnalysisTable& t) const
    {
        if (showTable)
            showTable(t);
    }
};
