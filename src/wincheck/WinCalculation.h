#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/EnteredDrawCheck.h"
#include "config/Money.h"
#include "system/SystemRow.h"
#include "wincheck/StoredDraws.h"

// A ticket holds twelve six-number rows.
inline constexpr int kRowsPerTicket = 12;

// Started tickets of twelve six-number rows: 1 for 1 to 12 rows, 2 for 13 to 24.
std::int64_t TicketCount(std::int64_t sixNumberRows);

// What playing `sixNumberRows` rows costs: tickets times the fee plus rows
// times the stake.
Money SystemCosts(std::int64_t sixNumberRows, Money stake, Money fee);

// The class of a six-number row against a draw, highest first.
enum class WinClass { Six, FiveZz, Five, FourZz, Four, ThreeZz, Three, None };

// The prize class digit of the "GK" text: 2 for six hits to 8 for three hits;
// 0 for WinClass::None.
int PrizeClassDigit(WinClass winClass);
// The quota class of a winning class; kQuotaClasses for six hits and for none.
int QuotaClassOf(WinClass winClass);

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
inline constexpr std::size_t kMaxListedWinningRows = kWinCheckListRows;

// The columns of the result list: label, six numbers, "Gewinn", and an empty one.
inline constexpr int kWinColumns = 9;

struct WinningRow
{
    std::int64_t position = 0;  // in the classified rows, from 1
    WinClass winClass = WinClass::None;
    std::array<std::string, kWinColumns> texts;
    std::array<DrawCellMark, 6> marks{};  // the cells of the drawn and the bonus number
    std::string sixMessage;               // "Ein Sechser in der Reihe n!" for six hits, else empty
};

struct WinResult
{
    // ValidateEnteredDraw: anything but kDrawValid leaves everything below the
    // costs uncomputed (DrawValidationText gives the message).
    int drawCheck = kDrawValid;
    std::string caption;    // group box "Systemeigenschaften"
    std::string costsText;  // "Ausgaben"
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

// The costs and the caption, then the draw check, then, for a valid draw,
// the class of every row, the listed rows, the counts and the total.
WinResult CalculateWinnings(const WinSnapshot& snapshot);
