#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/AnalysisCommon.h"
#include "analysis/ResultListTexts.h"
#include "config/StoredDraws.h"
#include "system/SystemRow.h"

// The win check of an entered draw ("&Gewinn?!" on the Analyse page): the
// draw is validated, every six-number row is classified by its hits and the
// bonus number, and the winning rows (three hits or more) are listed with
// their hits and the bonus number marked.

// The seven draw fields as the page reads them: Z1 to Z6, then the bonus
// number ZZ. 0 means "not entered". Values are compared as whole ints, so a
// value outside 1 to 49 is a number that no row holds.
using EnteredDraw = DrawNumbers;

inline constexpr const char* kTextNoDrawEntered = "Keine Gewinnzahlen eingegeben?!";
inline constexpr const char* kTextDrawRepeated = "Die Gewinnzahlen gleich oder falsch eingegeben.";

enum DrawValidation : int {
    kDrawValid = 0,
    kDrawNotEntered = 1,  // kTextNoDrawEntered; the fields stay as entered
    kDrawRepeated = 2,    // kTextDrawRepeated; the page sets all seven fields to 0
};

// Walks i = 1 to 5: Z_i or ZZ being 0 is kDrawNotEntered, else any later Z_j
// equal to Z_i or to ZZ is kDrawRepeated; then Z6 being 0 is
// kDrawNotEntered and ZZ equal to Z1 kDrawRepeated. The first finding counts.
int ValidateEnteredDraw(const EnteredDraw& draw);

// The message of a refusal, or nullptr for kDrawValid.
const char* DrawValidationText(int validation);

// How a number cell of a listed row is marked.
enum class DrawCellMark : std::uint8_t {
    kPlain,  // the list's own colours
    kHit,    // one of Z1 to Z6: background RGB(0, 204, 110), black text
    kBonus,  // the bonus number: background RGB(33, 124, 255), black text
};

// The mark of a cell holding `n` in a row listed for a validated draw.
DrawCellMark CellMarkOf(int n, const EnteredDraw& draw);

// A colour as red, green and blue.
struct RgbColour
{
    int r, g, b;
};
inline constexpr RgbColour kHitCellBackground{0, 204, 110};
inline constexpr RgbColour kBonusCellBackground{33, 124, 255};
inline constexpr RgbColour kMarkedCellText{0, 0, 0};
// Style flags of a marked cell: its own text and background colour, nothing
// inherited from column or row, normal font.
inline constexpr int kMarkedCellStyleFlags = 0xF0;

// Hits of a row's places 0 to 5 against Z1 to Z6: the number of Z_k that
// stand in the row. bBonus: the row holds ZZ (counts only for 3 to 5 hits).
struct RowWin
{
    int hits = 0;
    bool bBonus = false;

    bool Wins() const { return hits >= 3; }
};
RowWin ClassifyRow(const SystemRow& row, const EnteredDraw& draw);

// "6:  ", "5:  ", "4:  " or "3:  ", then the number cell of every Z_k the row
// holds, in the order Z1 to Z6, each followed by two blanks; for 3 to 5 hits
// with the bonus number "+ZZ: " and the bonus number's cell. Empty for a row
// that does not win.
std::string WinText(const SystemRow& row, const EnteredDraw& draw);

// One listed row: the six-number row's index, its texts (label, six number
// cells, the win text in column 7) and the marks of number columns 1 to 6.
struct WinCheckRow
{
    long long index = 0;
    RowWin win;
    ListRowTexts texts;
    std::array<DrawCellMark, 6> marks{};
};

struct WinCheckResult
{
    long long nRows = 0;     // six-number rows classified
    long long nWinning = 0;  // of them with three hits or more
    std::vector<WinCheckRow> listed;
};

// The message when more rows win than the list can hold.
std::string WinCheckTooManyText(long long nWinning);

// Classifies the six-number rows (for a seven-number system, bSevenNumber,
// its 7 x R six-number rows, labelled in the seven-number form) against a
// validated draw and lists the winning ones in row order. While it builds the
// list it drains the queue and sets the bar to p = 100 i / E at every row i
// whose p ends in 4 or 9. More winning rows than maxListed: kAnalysisTooManyRows,
// nothing listed (nWinning tells how many won); else kAnalysisOk.
int RunWinCheck(std::span<const SystemRow> sixRows, bool bSevenNumber, const EnteredDraw& draw,
                const AnalysisCallbacks& cb, WinCheckResult& out, long long maxListed = kMaxAnalysisRows);
