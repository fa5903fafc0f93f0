/*
 * Maps the stored "Einstellungen" values to TicketOptions and back. ReadTicketOptions builds the
 * options, ApplyTicketOption and ChooseTicketService change them and answer a CfgNumWrite list,
 * and StoreTicketOptions writes that list and saves. Durations pass through the chosen service's
 * cycle and are mapped for lottobay before use. The login values are read separately, with the
 * password rebuilt from its stored digit groups.
 */
#include "tickets/TicketOptions.h"

#include "config/CfgSchema.h"
#include "config/CfgStore.h"

namespace {

bool IsTipp24Duration(int weeks)
{
    return (weeks >= 1 && weeks <= 5) || weeks == 8;
}

}  // namespace

// Case 3 answers 4 and case 5 answers 1 outside tipp24, so a 3 left over under another service
// joins the short cycle at 4; an 8 outside tipp24 falls to default and restarts at 1.
int NextDurationWeeks(int weeks, bool bTipp24)
{
    switch (weeks) {
        case 1:
            return 2;
        case 2:
            return bTipp24 ? 3 : 4;
        case 3:
            return 4;
        case 4:
            return 5;
        case 5:
            return bTipp24 ? 8 : 1;
        default:
            return 1;
    }
}

int LottobayDurationWeeks(int weeks)
{
    if (weeks == 3)
        return 2;
    if (weeks == 8)
        return 5;
    return weeks;
}

int StartDurationWeeks(int weeks, bool bLottobay)
{
    if (!IsTipp24Duration(weeks))
        return 1;
    return bLottobay ? LottobayDurationWeeks(weeks) : weeks;
}

std::string DurationText(int weeks)
{
    if (weeks == 1 || !IsTipp24Duration(weeks))
        return "1 Woche  ";
    return std::to_string(weeks) + " Wochen";
}

TicketOptions ReadTicketOptions(const CCfgStore& cfg)
{
    TicketOptions o;
    o.nService = cfg.GetNum(kCfgAnnahmestelle) != 0 ? kServiceLottobay : kServiceTipp24;
    o.bSpiel77 = cfg.GetNum(kCfgSpiel77) != 0;
    o.bSuper6 = cfg.GetNum(kCfgSuper6) != 0;
    o.bGluecksspirale = cfg.GetNum(kCfgGluecksspirale) != 0;
    o.bKombi = cfg.GetNum(kCfgKombi) != 0;
    o.bSamstag = cfg.GetNum(kCfgSamstag) != 0;
    o.bMittwoch = cfg.GetNum(kCfgMittwoch) != 0;
    o.bDauerschein = cfg.GetNum(kCfgDauerschein) != 0;
    // Set after nService, since IsLottobay must already reflect the stored service to map 3 or 8
    // weeks; a stored 8 under lottobay starts at 5, a stored 6 at 1.
    o.nDurationWeeks = StartDurationWeeks(cfg.GetNum(kCfgDauerscheinWochen), o.IsLottobay());
    return o;
}

std::vector<CfgNumWrite> ApplyTicketOption(TicketOptions& o, TicketOption option)
{
    // The three draw choices exclude each other: each button sets one flag and clears the other
    // two, writing all three in the order Kombi, Mittwoch, Samstag.
    auto draw = [&o](bool bKombi, bool bMittwoch, bool bSamstag) {
        o.bKombi = bKombi;
        o.bMittwoch = bMittwoch;
        o.bSamstag = bSamstag;
        return std::vector<CfgNumWrite>{
            {kCfgKombi, bKombi ? 1 : 0}, {kCfgMittwoch, bMittwoch ? 1 : 0}, {kCfgSamstag, bSamstag ? 1 : 0}};
    };
    auto flag = [](bool& member, int nId, bool bValue) {
        member = bValue;
        return std::vector<CfgNumWrite>{{nId, bValue ? 1 : 0}};
    };
    switch (option) {
        case TicketOption::Spiel77Yes:
        case TicketOption::Spiel77No:
            return flag(o.bSpiel77, kCfgSpiel77, option == TicketOption::Spiel77Yes);
        case TicketOption::Super6Yes:
        case TicketOption::Super6No:
            return flag(o.bSuper6, kCfgSuper6, option == TicketOption::Super6Yes);
        case TicketOption::GluecksspiraleYes:
        case TicketOption::GluecksspiraleNo:
            return flag(o.bGluecksspirale, kCfgGluecksspirale, option == TicketOption::GluecksspiraleYes);
        case TicketOption::DrawBoth:
            return draw(true, false, false);
        case TicketOption::DrawWednesday:
            return draw(false, true, false);
        case TicketOption::DrawSaturday:
            return draw(false, false, true);
        case TicketOption::SubscriptionYes:
        case TicketOption::SubscriptionNo:
            return flag(o.bDauerschein, kCfgDauerschein, option == TicketOption::SubscriptionYes);
        case TicketOption::Duration:
            // IsTipp24 chooses the long cycle, so lottobay and the further services step through
            // 1, 2, 4 and 5.
            o.nDurationWeeks = NextDurationWeeks(o.nDurationWeeks, o.IsTipp24());
            return {{kCfgDauerscheinWochen, o.nDurationWeeks}};
    }
    return {};
}

std::vector<CfgNumWrite> ChooseTicketService(TicketOptions& o, int nService)
{
    if (nService < 0 || nService >= kServiceCount)
        return {};
    o.nService = nService;
    if (nService == kServiceTipp24)
        return {{kCfgAnnahmestelle, 0}};
    if (nService == kServiceLottobay) {
        // Example: 8 weeks chosen under tipp24, then lottobay: weeks becomes 5 and both the
        // service and the duration are written; at 4 weeks only the service is written.
        const int weeks = LottobayDurationWeeks(o.nDurationWeeks);
        if (weeks == o.nDurationWeeks)
            return {{kCfgAnnahmestelle, 1}};
        o.nDurationWeeks = weeks;
        return {{kCfgAnnahmestelle, 1}, {kCfgDauerscheinWochen, weeks}};
    }
    // Services 2 to 10 are recorded in memory but store nothing, and their duration stays as it
    // was.
    return {};
}

int StoreTicketOptions(CCfgStore& cfg, const std::vector<CfgNumWrite>& writes)
{
    // No save for an empty list, so a choice that changes nothing in the store leaves the file
    // untouched.
    if (writes.empty())
        return 0;
    for (const CfgNumWrite& w : writes)
        cfg.SetNum(w.nId, w.nValue);
    return cfg.Save();
}

std::string RebuildPassword(const std::string& stored)
{
    constexpr int kFirstPrintable = 32;
    constexpr int kPrintableCount = 95;
    std::string password;
    // The condition at + 3 <= size drops a trailing group of one or two characters; place comes
    // from the position, so a skipped group still advances the place of later groups.
    for (std::size_t at = 0; at + 3 <= stored.size(); at += 3) {
        int value = 0;
        bool bDigits = true;
        for (std::size_t k = at; k < at + 3; ++k) {
            const char c = stored[k];
            bDigits = bDigits && c >= '0' && c <= '9';
            value = value * 10 + (c - '0');
        }
        if (!bDigits)
            continue;
        const int place = static_cast<int>(at / 3) + 1;
        // The double modulo keeps the code in 0 to 94 even when the difference is negative.
        // Example: group "066" at place 1 gives 66 - 32 - 1 = 33, character code 65; "000" gives
        // -33, then 62, character code 94.
        const int code =
            ((value - kFirstPrintable - place) % kPrintableCount + kPrintableCount) % kPrintableCount;
        password += static_cast<char>(kFirstPrintable + code);
    }
    return password;
}

TicketLogin ReadTicketLogin(const CCfgStore& cfg, bool bLottobay)
{
    const std::string name = cfg.GetString(bLottobay ? kCfgSpielernameLottobay : kCfgSpielername);
    const std::string stored = cfg.GetString(bLottobay ? kCfgPasswortLottobay : kCfgPasswort);
    const bool bNameOk = name.size() >= 4 && name.size() <= 12 && name != "Optional";
    const bool bPasswordOk = stored.size() >= 12 && stored.size() <= 30;
    if (!bNameOk || !bPasswordOk)
        return {};
    return {name, RebuildPassword(stored)};
}
