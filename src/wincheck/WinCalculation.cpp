/*
 * Classifies the six-number rows of a snapshot against a draw and adds up what they win.
 * CalculateWinnings works out the costs and the caption first, then stops on an invalid draw. For
 * a valid draw it maps each row's hits to a WinClass through the two tables, maps that class to a
 * quota index, and adds the quota to the total. It also builds at most kMaxListedWinningRows
 * listed rows.
 */
#include "wincheck/WinCalculation.h"

#include "analysis/ResultListTexts.h"

namespace {

// The class of a row by its number of hits, without and with the bonus number.
constexpr WinClass kPlainClass[7] = {WinClass::None, WinClass::None, WinClass::None, WinClass::Three,
                                     WinClass::Four, WinClass::Five, WinClass::Six};
// Indexed by hits 0 to 6 when the row also has the bonus number; six hits give Six in both tables.
constexpr WinClass kBonusClass[7] = {WinClass::None,   WinClass::None,   WinClass::None, WinClass::ThreeZz,
                                     WinClass::FourZz, WinClass::FiveZz, WinClass::Six};

}  // namespace

std::int64_t TicketCount(std::int64_t sixNumberRows)
{
    // Ceiling division: 12 rows give 11/12+1 = 1 ticket, 13 rows give 12/12+1 = 2; zero or
    // negative rows give none.
    return sixNumberRows <= 0 ? 0 : (sixNumberRows - 1) / kRowsPerTicket + 1;
}

Money SystemCosts(std::int64_t sixNumberRows, Money stake, Money fee)
{
    // Saturating arithmetic holds a huge system at the Money limit instead of wrapping; example:
    // 13 rows, stake 100, fee 50 give 2*50 + 13*100 = 1400.
    return MoneyAddSaturated(MoneyMulSaturated(fee, TicketCount(sixNumberRows)),
                             MoneyMulSaturated(stake, sixNumberRows));
}

int PrizeClassDigit(WinClass winClass)
{
    // Relies on the enum order Six=0 to Three=6: Six gives 2, FiveZz 3, Three 8.
    return winClass == WinClass::None ? 0 : static_cast<int>(winClass) + 2;
}

int QuotaClassOf(WinClass winClass)
{
    // Indexed by the WinClass value, so its order must follow the enum; Six and None map to
    // kQuotaClasses, past the last quota class.
    static constexpr int kQuotaOf[] = {kQuotaClasses, kQuota5Zz, kQuota5, kQuota4Zz,
                                       kQuota4,       kQuota3Zz, kQuota3, kQuotaClasses};
    return kQuotaOf[static_cast<int>(winClass)];
}

WinResult CalculateWinnings(const WinSnapshot& snapshot)
{
    WinResult result;
    const auto count = static_cast<std::int64_t>(snapshot.rows.size());
    result.caption = CaptionFormB(count);
    result.costs = SystemCosts(count, snapshot.values.stake, snapshot.values.fee);
    result.costsText = AmountText(result.costs);
    result.drawCheck = ValidateEnteredDraw(snapshot.numbers);
    if (result.drawCheck != kDrawValid)
        return result;

    for (std::int64_t i = 0; i < count; ++i) {
        const SystemRow& row = snapshot.rows[static_cast<std::size_t>(i)];
        const RowWin win = ClassifyRow(row, snapshot.numbers);
        if (!win.Wins())
            continue;
        // hits is at most 6 here, which keeps it inside the seven-entry tables.
        const WinClass winClass = win.bBonus ? kBonusClass[win.hits] : kPlainClass[win.hits];
        const int quota = QuotaClassOf(winClass);
        std::string sixMessage;
        // Six has no quota: it adds nothing to the total or the counts and only produces its
        // message.
        if (quota < kQuotaClasses) {
            result.total = MoneyAddSaturated(result.total, snapshot.values.quotas[quota]);
            ++result.classCounts[quota];
        } else {
            sixMessage = "Ein Sechser in der Reihe " + std::to_string(i + 1) + "!";
        }
        ++result.winningRows;
        // Rows past the cap still count in winningRows and in the total; of them only a six
        // message is kept.
        if (result.listed.size() >= kMaxListedWinningRows) {
            if (!sixMessage.empty())
                result.unlistedSixMessages.push_back(sixMessage);
            continue;
        }

        WinningRow& listed = result.listed.emplace_back();
        listed.position = i + 1;
        listed.winClass = winClass;
        listed.sixMessage = std::move(sixMessage);
        // Seven-number labels take the zero-based index of the classified row, six-number labels
        // its position from 1.
        listed.texts[0] = snapshot.bSevenNumberSystem ? SevenNumberRowLabel(i) : RowLabel(i + 1);
        for (int p = 0; p < 6; ++p) {
            const int n = row.num[p];
            listed.texts[1 + p] = NumberCellText(n);
            listed.marks[p] = CellMarkOf(n, snapshot.numbers);
        }
        listed.texts[7] = "GK" + std::to_string(PrizeClassDigit(winClass)) + ":  " +
                          (quota < kQuotaClasses ? snapshot.quotaTexts[quota] : std::string());
    }

    for (int q = 0; q < kQuotaClasses; ++q)
        result.countTexts[q] = std::to_string(result.classCounts[q]);
    result.totalText = result.total == 0 ? "0.00" : AmountText(result.total);
    return result;
}
