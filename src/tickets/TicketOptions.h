#pragma once

#include <string>
#include <vector>

class CCfgStore;

// Ticket services by the index of their button: tipp24, lottobay, and nine
// further services that are not offered yet.
inline constexpr int kServiceTipp24 = 0;
inline constexpr int kServiceLottobay = 1;
inline constexpr int kServiceCount = 11;

// The order options of the "Tippabgabe" page.
struct TicketOptions
{
    int nService = kServiceTipp24;  // 0 to 10
    bool bSpiel77 = false;
    bool bSuper6 = false;
    bool bGluecksspirale = false;
    bool bKombi = true;  // Wednesday and Saturday
    bool bSamstag = false;
    bool bMittwoch = false;
    bool bDauerschein = false;  // subscription
    int nDurationWeeks = 1;     // 1, 2, 3, 4, 5 or 8; lottobay only 1, 2, 4 or 5

    bool IsTipp24() const { return nService == kServiceTipp24; }
    bool IsLottobay() const { return nService == kServiceLottobay; }
};

// The duration after `weeks` when the duration button is pressed: tipp24
// cycles through 1, 2, 3, 4, 5 and 8 weeks, every other service through 1, 2,
// 4 and 5; a duration outside the cycle goes to 1.
int NextDurationWeeks(int weeks, bool bTipp24);

// A duration that lottobay does not offer, moved to the nearest shorter one it
// does: 3 weeks to 2, 8 weeks to 5. Other durations stay.
int LottobayDurationWeeks(int weeks);

// The duration the page starts with for the stored `weeks`: a value that no
// cycle holds is 1 week, and under lottobay 3 and 8 weeks are mapped as above.
int StartDurationWeeks(int weeks, bool bLottobay);

// The duration button's text: "1 Woche  " (two trailing blanks) or "N Wochen".
// A duration outside the cycles reads "1 Woche  ", as it counts as 1 week.
std::string DurationText(int weeks);

// Reads the options of section "Einstellungen". Every stored value other than 0
// counts as set, and "Annahmestelle:" other than 0 chooses lottobay. The
// duration is StartDurationWeeks of the stored value; the store keeps what it
// holds (the page stores the duration it uses, see CTicketSubmitPageModel).
TicketOptions ReadTicketOptions(const CCfgStore& cfg);

// One value to store, by value row id.
struct CfgNumWrite
{
    int nId;
    int nValue;

    friend bool operator==(const CfgNumWrite&, const CfgNumWrite&) = default;
};

// The option buttons of the page.
enum class TicketOption {
    Spiel77Yes,
    Spiel77No,
    Super6Yes,
    Super6No,
    GluecksspiraleYes,
    GluecksspiraleNo,
    DrawBoth,
    DrawWednesday,
    DrawSaturday,
    SubscriptionYes,
    SubscriptionNo,
    Duration,  // the next duration of the chosen service's cycle
};

// Records an option button's choice in `options` and answers the values to
// store, in the order they are written.
std::vector<CfgNumWrite> ApplyTicketOption(TicketOptions& options, TicketOption option);

// Records the choice of service `nService` (0 to 10) in `options` and answers
// the values to store. Choosing lottobay also moves the duration to one it
// offers and then stores that duration too, so that the file holds the
// duration shown and ordered; the further services store nothing. An index
// outside 0 to 10 changes nothing.
std::vector<CfgNumWrite> ChooseTicketService(TicketOptions& options, int nService);

// Stores `writes` in `cfg` and saves the file when there is anything to store.
// Answers the save's result (0, or -1 when the file cannot be written), 0 when
// nothing was stored. The login keys are never touched, so they are written
// back exactly as they were read.
int StoreTicketOptions(CCfgStore& cfg, const std::vector<CfgNumWrite>& writes);

// The values of the login box: the player name and the password.
struct TicketLogin
{
    std::string name = "Optional";
    std::string password = "Optional";
};

// The password rebuilt from its stored text: one character for each complete
// group of three digits, in order. A group's number less its place (1 for the
// first group) is the character's code, taken round into the printable codes
// 32 to 126, so every group gives a printable character. A group that is not
// three digits gives none.
std::string RebuildPassword(const std::string& stored);

// The login values of the chosen service: its stored name and the password
// rebuilt from its stored text when the name has 4 to 12 characters and is not
// "Optional" and the text has 12 to 30 characters; else "Optional" for both.
// The stored keys are only read.
TicketLogin ReadTicketLogin(const CCfgStore& cfg, bool bLottobay);
