#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "system/SystemRow.h"
#include "wincheck/StoredDraws.h"
#include "wincheck/WinCalculation.h"

class CCfgStore;

// What the "Zerizuzuzidezav" page shows, and the steps of its handlers. The
// page hands the fields it read from its controls to SetFields before a step,
// runs the step and then shows what the getters answer.
class CWinCheckPageModel
{
public:
    // The two modes of the Save button, kept in its caption.
    enum class Mode {
        Save,   // the draw fields are editable and can be stored
        Reset,  // a stored draw or a result is shown read-only
    };

    // What a change of the date text asks the page to do.
    enum class DateAction {
        None,
        ShowedStoredDraw,
        FetchArchive,  // download ArchiveAddress(); then ArchiveFetched
    };

    // Outcomes of an archive download.
    enum class ArchiveOutcome {
        NoConnection,  // the address could not be opened
        EmptyAnswer,
        Incomplete,  // an element is missing (an error page, another document)
        Complete,
    };

    CWinCheckPageModel(CCfgStore& cfg, ConfigFileWriter writeFile);

    // Page initialisation: today's date first in the date list, then the
    // stored dates (newest first, as given) without today's; the averages
    // in Save mode; the seven numbers 0.
    void Init(const std::string& todayText, const std::array<std::string, 10>& storedDatesNewestFirst);

    // The page's fields as its controls hold them.
    void SetFields(const DrawEntry& fields);

    // The date list closed: `selected` is the index of the chosen entry, or
    // -1. Shows the stored draw of the date, or numbers 1 to 7 with the averages.
    void DrawDateCloseUp(int selected);
    // The date text changed (typed).
    DateAction DrawDateEditChange(const std::string& text);
    // "Reset" (the page then pauses): the averages in Save mode.
    void Reset();
    // "Save": stores the fields (SaveEnteredDraw). A refusal puts its message
    // into the date field; a new date refills the date list in slot order and
    // selects it.
    SaveOutcome Save();

    // "Anzeigen": caption and costs of a system of `sixNumberRows` rows.
    void ShowSystem(int nSystemNumbers, std::int64_t sixNumberRows);
    // "&Gewinn?!" on the classified rows (see WinSnapshot): the costs, the
    // caption and the result. Of the fields and the mode only the zero-quota
    // rule changes anything here. For a valid draw a run starts: the page
    // lists the result, then ends the run with FinishWinnings.
    const WinResult& CalculateWinnings(std::vector<SystemRow> rows, bool bSevenNumberSystem);
    // The end of a run, after the rows are listed: the total, the counts in
    // the quota fields under "Anzahl", Reset mode. Whatever was done on the
    // page while the rows were listed (a Save, another date), the run ends so.
    void FinishWinnings();
    bool WinningsRunning() const { return m_bRunning; }
    // The main window is closing: the running run lists no further rows and
    // shows no message; the window closes once the run has ended.
    void RequestClose() { m_bCloseRequested = true; }
    bool CloseRequested() const { return m_bCloseRequested; }

    // A downloaded draw ("Mittwoch", "Samstag"): the fields take it, Save mode.
    void LatestDrawFetched(const std::string& date, const DrawNumbers& numbers,
                           const std::array<std::string, kQuotaClasses>& quotaTexts);
    // The archive download is about to connect: the date field shows "Verbinde...".
    void ArchiveConnecting();
    void ArchiveFetched(ArchiveOutcome outcome, const std::string& date = {}, const DrawNumbers& numbers = {},
                        const std::array<std::string, kQuotaClasses>& quotaTexts = {});

    // The archive address of the date being fetched below `base`.
    std::string ArchiveAddress(const std::string& base) const;

    const DrawEntry& Fields() const { return m_fields; }
    Mode GetMode() const { return m_mode; }
    const char* SaveButtonCaption() const;
    const char* SaveButtonTooltip() const;
    const std::string& QuotaCaption() const { return m_quotaCaption; }
    const std::string& SystemCaption() const { return m_systemCaption; }
    const std::string& CostsText() const { return m_costsText; }
    const std::string& WinningsText() const { return m_winningsText; }
    const std::vector<std::string>& DateList() const { return m_dateList; }
    // The entry of the date list to select, or -1 to leave the selection alone.
    int DateListSelection() const { return m_dateSelection; }
    const WinValues& ValuesInForce() const { return m_inForce; }
    const WinResult& LastResult() const { return m_result; }
    // The listed rows of the last run, handed over to whoever shows them; the
    // last result keeps everything else.
    std::vector<WinningRow> TakeListedRows() { return std::exchange(m_result.listed, {}); }
    // A message box to show after the step, or empty.
    const std::string& Message() const { return m_message; }

private:
    void ShowStoredDraw(int slot);
    void LoadAverageQuotas();
    void SetQuotaFields(const QuotaFields& fields);
    void SetQuotaTexts(const std::array<std::string, kQuotaClasses>& quotaTexts);

    CCfgStore& m_cfg;
    ConfigFileWriter m_writeFile;
    std::string m_todayText;
    std::string m_archiveDate;

    DrawEntry m_fields;
    Mode m_mode = Mode::Save;
    std::string m_quotaCaption = "Gewinnquoten";
    std::string m_systemCaption = "Systemeigenschaften";
    std::string m_costsText = "0.00";
    std::string m_winningsText = "0.00";
    std::vector<std::string> m_dateList;
    int m_dateSelection = -1;
    std::string m_message;

    WinValues m_inForce;
    WinResult m_result;
    // While the quota fields show the counts of a run: the quota texts it used.
    bool m_bCountsShown = false;
    std::array<std::string, kQuotaClasses> m_lastQuotaTexts;
    // Between a run's start and its end: the quota texts it uses.
    bool m_bRunning = false;
    bool m_bCloseRequested = false;
    std::array<std::string, kQuotaClasses> m_runQuotaTexts;
};

inline constexpr const char* kSaveModeTooltip =
    "Speichert die angegebenen Gewinnzahlen \n\rund Gewinnquoten ab.\n\rPro ein Datum wird nur eine "
    "Kombination "
    "abgespeichert!";
inline constexpr const char* kResetModeTooltip =
    "Erlaublt es, die angegebenen Gewinnzahlen \n\rund Gewinnquoten zu korrigieren.";
