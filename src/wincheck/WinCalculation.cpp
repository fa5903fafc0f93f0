#include "wincheck/WinCalculation.h"

namespace {

// The class of a row by its number of hits, without and with the bonus number.
constexpr WinClass kPlainClass[7] = {WinClass::None, WinClass::None, WinClass::None, WinClass::Three,
                                     WinClass::Four, WinClass::Five, WinClass::Six};
constexpr WinClass kBonusClass[7] = {WinClass::None,   WinClass::None,   WinClass::None, WinClass::ThreeZz,
                                     WinClass::FourZz, WinClass::FiveZz, WinClass::Six};

std::string NumberCellText(int n)
{
    return n < 10 ? "  " + std::to_string(n) : std::to_string(n);
}

bool RowHolds(const SystemRow& row, int number)
{
    for (int p = 0; p < 6; ++p)
        if (row.num[p] == number)
            return true;
    return false;
}

}  // namespace

std::int64_t TicketCount(std::int64_t sixNumberRows)
{
    return sixNumberRows <= 0 ? 0 : (sixNumberRows - 1) / 12 + 1;
}

Money SystemCosts(std::int64_t sixNumberRows, Money stake, Money fee)
{
    return MoneyAddSaturated(MoneyMulSaturated(fee, TicketCount(sixNumberRows)),
                             MoneyMulSaturated(stake, sixNumberRows));
}

DrawCheck CheckDraw(const DrawNumbers& z)
{
    const int zz = z[kBonusIndex];
    for (int i = 0; i < 5; ++i) {
        if (z[i] == 0 || zz == 0)
            return DrawCheck::Missing;
        for (int j = i + 1; j < 6; ++j)
            if (z[j] == z[i] || z[j] == zz)
                return DrawCheck::Equal;
    }
    if (z[5] == 0)
        return DrawCheck::Missing;
    if (z[0] == zz)
        return DrawCheck::Equal;
    return DrawCheck::Ok;
}

int PrizeClassDigit(WinClass winClass)
{
    return winClass == WinClass::None ? 0 : static_cast<int>(winClass) + 2;
}

int QuotaClassOf(WinClass winClass)
{
    static constexpr int kQuotaOf[] = {kQuotaClasses, kQuota5Zz, kQuota5, kQuota4Zz,
                                       kQuota4,       kQuota3Zz, kQuota3, kQuotaClasses};
    return kQuotaOf[static_cast<int>(winClass)];
}

std::string WinRowLabel(std::int64_t index, bool bSevenNumberSystem)
{
    const std::int64_t number = bSevenNumberSystem ? index / 7 + 1 : index + 1;
    std::string fill;
    if (number < 10)
        fill = "    ";
    else if (number < 100)
        fill = "  ";
    else if (bSevenNumberSystem && number < 1000)
        fill = " ";
    std::string label = "Reihe " + fill + std::to_string(number);
    if (bSevenNumberSystem)
        label += "-" + std::to_string(index % 7 + 1);
    return label;
}

WinResult CalculateWinnings(const WinSnapshot& snapshot)
{
    WinResult result;
    const auto count = static_cast<std::int64_t>(snapshot.rows.size());
    result.caption = "Systemeigenschaften: " + std::to_string(count) + " Spielreihen";
    result.costs = SystemCosts(count, snapshot.values.stake, snapshot.values.fee);
    result.costsText = AmountText(result.costs);
    result.drawCheck = CheckDraw(snapshot.numbers);
    if (result.drawCheck != DrawCheck::Ok)
        return result;

    const int bonus = snapshot.numbers[kBonusIndex];
    for (std::int64_t i = 0; i < count; ++i) {
        const SystemRow& row = snapshot.rows[static_cast<std::size_t>(i)];
        int hits = 0;
        for (int z = 0; z < 6; ++z)
            hits += RowHolds(row, snapshot.numbers[z]) ? 1 : 0;
        if (hits < 3)
            continue;
        const WinClass winClass = RowHolds(row, bonus) ? kBonusClass[hits] : kPlainClass[hits];
        const int quota = QuotaClassOf(winClass);
        std::string sixMessage;
        if (quota < kQuotaClasses) {
            result.total = MoneyAddSaturated(result.total, snapshot.values.quotas[quota]);
            ++result.classCounts[quota];
        } else {
            sixMessage = "Ein Sechser in der Reihe " + std::to_string(i + 1) + "!";
        }
        ++result.winningRows;
        if (result.listed.size() >= kMaxListedWinningRows) {
            if (!sixMessage.empty())
                result.unlistedSixMessages.push_back(sixMessage);
            continue;
        }

        WinningRow& listed = result.listed.emplace_back();
        listed.position = i + 1;
        listed.winClass = winClass;
        listed.sixMessage = std::move(sixMessage);
        listed.texts[0] = WinRowLabel(i, snapshot.bSevenNumberSystem);
        for (int p = 0; p < 6; ++p) {
            const int n = row.num[p];
            listed.texts[1 + p] = NumberCellText(n);
            bool hit = false;
            for (int z = 0; z < 6; ++z)
                hit = hit || snapshot.numbers[z] == n;
            listed.marks[p] = hit ? CellMark::Hit : n == bonus ? CellMark::Bonus : CellMark::None;
        }
        listed.texts[7] = "GK" + std::to_string(PrizeClassDigit(winClass)) + ":  " +
                          (quota < kQuotaClasses ? snapshot.quotaTexts[quota] : std::string());
    }

    for (int q = 0; q < kQuotaClasses; ++q)
        result.countTexts[q] = std::to_string(result.classCounts[q]);
    result.totalText = result.total == 0 ? "0.00" : AmountText(result.total);
    return result;
}
