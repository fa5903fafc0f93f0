#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "system/SystemRow.h"
#include "config/Money.h"
#include "wincheck/StoredDraws.h"

// Started tickets of twelve six-number rows: 1 for 1 to 12 rows, 2 for 13 to 24.
std::int64_t TicketCount(std::int64_t sixNumberRows);

// What playing `sixNumberRows` rows costs: tickets times the fee plus rows
// times the stake.
Money SystemCosts(std::int64_t sixNumberRows, Money stake, Money fee);

// The check of a draw before the win calculation. The range 1 to 49 is not
// tested: a number above 49 never matches.
enum class DrawCheck {
    Ok,
    Missing,  // a drawn number or the bonus number is 0
    Equal,    // two of the seven numbers are equal
};
DrawCheck CheckDraw(const DrawNumbers& numbers);

inline constexpr const char* kDrawMissingText = "Keine Gewinnzahlen eingegeben?!";
inline constexpr const char* kDrawEqualText = "Die Gewinnzahlen gleich oder falsch eingegeben.";

// The class of a six-number row against a draw, highest first.
enum class WinClass { Six, FiveZz, Five, FourZz, Four, ThreeZz, Three, None };

// The prize class digit of the "GK" text: 2 for six hits to 8 for three hits;
// 0 for WinClass::None.
int PrizeClassDigit(WinClass winClass);
// The quota class of a winning class; kQuotaClasses for six hits and for none.
int QuotaClassOf(WinClass winClass);

// Cell backgrounds of a listed row, as 0x00BBGGRR: drawn numbers and the
// bonus number; both cells get black text.
inline constexpr std::uint32_t kHitCellColor = 0x6ECC00;    // red 0, green 204, blue 110
inline constexpr std::uint32_t kBonusCellColor = 0xFF7C21;  // red 33, green 124, blue 255
inline constexpr std::uint32_t kMarkedCellTextColor = 0x000000;

enum class CellMark : std::uint8_t { None, Hit, Bonus };

// Everything a win calculation reads, copied when it starts, so that nothing
// done on the page while the result is listed can change it.
struct WinSnapshot
{
    // The six-number rows to classify, places 0 to 5: the rows of a system of
    // six numbers, or the seven six-number rows of each row of a seven-number
    // system in their order.
    std::vector<SystemRow> rows;
    bool bSevenNumberSystem = false;
    DrawNumbers numbers{};
    // The quota fields as typed: the "GK" texts show them.
    std::array<std::string, kQuotaClasses> quotaTexts;
    WinValues values;
};

// The result list keeps this many winning rows; the counts and the total cover
// every row.
inline constexpr std::size_t kMaxListedWinningRows = 10000;

// The columns of the result list: label, six numbers, "Gewinn", and an empty one.
inline constexpr int kWinColumns = 9;

struct WinningRow
{
    std::int64_t position = 0;  // in the classified rows, from 1
    WinClass winClass = WinClass::None;
    std::array<std::string, kWinColumns> texts;
    std::array<CellMark, 6> marks{};
    std::string sixMessage;  // "Ein Sechser in der Reihe n!" for six hits, else empty
};

struct WinResult
{
    DrawCheck drawCheck = DrawCheck::Ok;  // anything else: nothing below the costs was computed
    std::string caption;                  // group box "Systemeigenschaften"
    std::string costsText;                // "Ausgaben"
    Money costs = 0;
    std::vector<WinningRow> listed;  // the first kMaxListedWinningRows winning rows, in row order
    std::int64_t winningRows = 0;    // all of them
    // The six messages of the sixes that are not listed.
    std::vector<std::string> unlistedSixMessages;
    std::array<std::int64_t, kQuotaClasses> classCounts{};
    std::array<std::string, kQuotaClasses> countTexts;  // the quota fields afterwards
    Money total = 0;
    std::string totalText;  // "Gewinn": "0.00" for exactly 0
};

// The row label of position `index` (from 0) of the classified rows:
// "Reihe    7", "Reihe  12", "Reihe 123"; of a seven-number system
// "Reihe    2-3" (row 2, its third six-number row).
std::string WinRowLabel(std::int64_t index, bool bSevenNumberSystem);

// The costs and the caption, then the draw check, then, for a valid draw,
// the class of every row, the listed rows, the counts and the total.
WinResult CalculateWinnings(const WinSnapshot& snapshot);
