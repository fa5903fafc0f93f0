/*
 * Keeps the win-check page's state between handlers: the draw fields, the mode of the Save button,
 * the quota, stake and fee values in force, and the last win result. Each step reads m_fields as
 * the page set them, changes them, and the page redraws from the getters. A win run has two
 * halves: CalculateWinnings starts it and FinishWinnings ends it. After a run the quota fields
 * hold counts, so m_bCountsShown and m_lastQuotaTexts let the next run still read the quotas.
 */
#include "wincheck/WinCheckPageModel.h"

#include <utility>

#include "analysis/ResultListTexts.h"
#include "config/AppConfig.h"
#include "config/CfgStore.h"
#include "wincheck/ArchiveAddress.h"

namespace {

constexpr const char* kQuotaCaption = "Gewinnquoten";
constexpr const char* kCountCaption = "Anzahl";

}  // namespace

CWinCheckPageModel::CWinCheckPageModel(CCfgStore& cfg, ConfigFileWriter writeFile)
    : m_cfg(cfg), m_writeFile(std::move(writeFile))
{
}

void CWinCheckPageModel::Init(const std::string& todayText,
                              const std::array<std::string, 10>& storedDatesNewestFirst)
{
    m_todayText = todayText;
    m_dateList = {todayText};
    m_dateSelection = 0;
    // Its effect on numbers and quotas is overwritten by the next two steps; what remains is the
    // date and any archive date it recorded.
    DrawDateEditChange(todayText);
    LoadAverageQuotas();
    m_fields.numbers = {};
    // Today's date is skipped here so it appears only once, at the top.
    for (const std::string& date : storedDatesNewestFirst)
        if (date != todayText)
            m_dateList.push_back(date);
}

void CWinCheckPageModel::SetFields(const DrawEntry& fields)
{
    m_fields = fields;
}

void CWinCheckPageModel::DrawDateCloseUp(int selected)
{
    // Any index outside the list, -1 included, falls back to today's date.
    m_fields.date =
        selected >= 0 && selected < static_cast<int>(m_dateList.size()) ? m_dateList[selected] : m_todayText;
    const int slot = FindStoredDraw(ReadStoredDraws(m_cfg), m_fields.date);
    if (slot >= 0) {
        ShowStoredDraw(slot);
        return;
    }
    // A date that is not stored shows the numbers 1 to 7 with the averages, in Save mode.
    m_fields.numbers = {1, 2, 3, 4, 5, 6, 7};
    LoadAverageQuotas();
}

CWinCheckPageModel::DateAction CWinCheckPageModel::DrawDateEditChange(const std::string& text)
{
    m_fields.date = text;
    const int slot = FindStoredDraw(ReadStoredDraws(m_cfg), text);
    if (slot >= 0) {
        ShowStoredDraw(slot);
        return DateAction::ShowedStoredDraw;
    }
    // The date is kept in m_archiveDate so that ArchiveAddress can build the address when the page
    // starts the download.
    if (!IsArchiveDate(text, m_todayText))
        return DateAction::None;
    m_archiveDate = text;
    return DateAction::FetchArchive;
}

void CWinCheckPageModel::Reset()
{
    // Only the quotas, stake, fee and mode change; the date and the numbers stay.
    LoadAverageQuotas();
}

SaveOutcome CWinCheckPageModel::Save()
{
    m_message.clear();
    const SaveOutcome outcome = SaveEnteredDraw(m_cfg, m_fields, m_inForce, m_writeFile);
    if (outcome.result == SaveResult::Refused) {
        m_fields.date = outcome.message;
        return outcome;
    }
    if (outcome.result == SaveResult::Added) {
        const std::array<std::string, 10> dates = StoredDrawDates(m_cfg);
        // A new date shifted the slots, so the list is rebuilt in slot order with the new date
        // (slot 0) first; today's date is not put on top again.
        m_dateList.assign(dates.begin(), dates.end());
        m_dateSelection = 0;
        m_fields.date = m_dateList.front();
    }
    if (outcome.bFileWriteFailed)
        m_message = kCfgFileErrorText;
    return outcome;
}

void CWinCheckPageModel::ShowSystem(int nSystemNumbers, std::int64_t sixNumberRows)
{
    m_systemCaption = CaptionFormA(nSystemNumbers, sixNumberRows);
    // Uses the stake and fee in force, not the field texts, so an unsaved edit does not change the
    // costs shown.
    m_costsText = AmountText(SystemCosts(sixNumberRows, m_inForce.stake, m_inForce.fee));
}

const WinResult& CWinCheckPageModel::CalculateWinnings(std::vector<SystemRow> rows, bool bSevenNumberSystem)
{
    m_message.clear();
    m_bCloseRequested = false;
    // While the quota fields show counts, the quotas are those of the last run.
    std::array<std::string, kQuotaClasses> quotaTexts =
        m_bCountsShown ? m_lastQuotaTexts : m_fields.quotaTexts;
    bool anyZero = false;
    for (int q = 0; q < kQuotaClasses; ++q) {
        // A quota text that does not parse counts as 0, so it takes the zero-quota path like a
        // typed zero.
        m_inForce.quotas[q] = ParseMoneyOrZero(quotaTexts[q]);
        anyZero = anyZero || m_inForce.quotas[q] == 0;
    }
    if (anyZero) {
        const int slot = FindStoredDraw(ReadStoredDraws(m_cfg), m_fields.date);
        if (slot >= 0) {
            // A stored date brings back its stored numbers and quotas together with Reset mode,
            // and the run uses them.
            ShowStoredDraw(slot);
        } else {
            LoadAverageQuotas();
            m_inForce.quotas = {};  // no row wins money in this run
        }
        // The GK texts of the listed rows then show what the quota fields now hold.
        quotaTexts = m_fields.quotaTexts;
    }

    WinSnapshot snapshot{std::move(rows), bSevenNumberSystem, m_fields.numbers, quotaTexts, m_inForce};
    m_result = ::CalculateWinnings(snapshot);
    m_systemCaption = m_result.caption;
    m_costsText = m_result.costsText;
    if (m_result.drawCheck != kDrawValid) {
        m_message = DrawValidationText(m_result.drawCheck);
        if (m_result.drawCheck == kDrawRepeated)
            m_fields.numbers = {};
        return m_result;
    }
    // Only a valid draw starts a run, so FinishWinnings does nothing after an invalid one.
    m_bRunning = true;
    m_runQuotaTexts = quotaTexts;
    return m_result;
}

void CWinCheckPageModel::FinishWinnings()
{
    // FinishWinnings without a started run, or called a second time, leaves the page untouched.
    if (!m_bRunning)
        return;
    m_bRunning = false;
    m_winningsText = m_result.totalText;
    m_quotaCaption = kCountCaption;
    m_mode = Mode::Reset;
    // The quota fields are about to show counts, so the quota texts of the run are kept for the
    // next CalculateWinnings.
    m_lastQuotaTexts = m_runQuotaTexts;
    m_fields.quotaTexts = m_result.countTexts;
    m_bCountsShown = true;
}

void CWinCheckPageModel::LatestDrawFetched(const std::string& date, const DrawNumbers& numbers,
                                           const std::array<std::string, kQuotaClasses>& quotaTexts)
{
    m_fields.date = date;
    m_fields.numbers = numbers;
    // Only the quota texts change; the stake, the fee and the values in force stay until the next
    // run parses the texts.
    SetQuotaTexts(quotaTexts);
    m_mode = Mode::Save;
    m_quotaCaption = kQuotaCaption;
}

void CWinCheckPageModel::ArchiveConnecting()
{
    m_fields.date = "Verbinde...";
}

void CWinCheckPageModel::ArchiveFetched(ArchiveOutcome outcome, const std::string& date,
                                        const DrawNumbers& numbers,
                                        const std::array<std::string, kQuotaClasses>& quotaTexts)
{
    switch (outcome) {
        case ArchiveOutcome::NoConnection:
            // Only the caption changes; the fields keep what the page read back.
            break;
        case ArchiveOutcome::EmptyAnswer:
            m_fields.date = "No data";
            m_fields.numbers = {};
            break;
        case ArchiveOutcome::Incomplete:
            LoadAverageQuotas();
            m_fields.numbers = {};
            break;
        case ArchiveOutcome::Complete:
            m_fields.date = date;
            m_fields.numbers = numbers;
            SetQuotaTexts(quotaTexts);
            m_mode = Mode::Save;
            // A complete answer without numbers falls back to the averages and zero numbers, still
            // in Save mode.
            if (IsEmptyDraw(numbers)) {
                LoadAverageQuotas();
                m_fields.numbers = {};
            }
            break;
    }
    m_quotaCaption = kQuotaCaption;
}

std::string CWinCheckPageModel::ArchiveAddress(const std::string& base) const
{
    // Empty when no address can be built for the date; the page then downloads nothing.
    return ArchiveDrawAddress(base, m_archiveDate).value_or(std::string());
}

const char* CWinCheckPageModel::SaveButtonCaption() const
{
    return m_mode == Mode::Save ? "Save" : "Reset";
}

const char* CWinCheckPageModel::SaveButtonTooltip() const
{
    return m_mode == Mode::Save ? kSaveModeTooltip : kResetModeTooltip;
}

void CWinCheckPageModel::ShowStoredDraw(int slot)
{
    m_fields.numbers = ReadStoredDraw(m_cfg, slot).numbers;
    // The stored quotas with the average stake and fee; Reset mode shows them read-only.
    SetQuotaFields(StoredDrawFields(m_cfg, slot));
    m_quotaCaption = kQuotaCaption;
    m_mode = Mode::Reset;
}

void CWinCheckPageModel::LoadAverageQuotas()
{
    SetQuotaFields(AverageFields(m_cfg));
    m_quotaCaption = kQuotaCaption;
    m_mode = Mode::Save;
}

void CWinCheckPageModel::SetQuotaFields(const QuotaFields& fields)
{
    SetQuotaTexts(fields.quotaTexts);
    m_fields.stakeText = fields.stakeText;
    m_fields.feeText = fields.feeText;
    // Replaces the quotas, the stake and the fee in force in one step.
    m_inForce = fields.values;
}

void CWinCheckPageModel::SetQuotaTexts(const std::array<std::string, kQuotaClasses>& quotaTexts)
{
    m_fields.quotaTexts = quotaTexts;
    // Any new set of quota texts ends the counts display, so the next run reads the fields again.
    m_bCountsShown = false;
}
