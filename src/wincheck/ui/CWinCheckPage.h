#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "controls/ButtonLook.h"
#include "controls/CBitmapProgressCtrl.h"
#include "controls/CImageButton.h"
#include "controls/CStyledListCtrl.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "wincheck/WinCheckPageModel.h"

class QLineEdit;
class CWinCheckGridOverlay;
class CWinCheckCrossDelegate;

// The page "Zerizuzuzidezav": costs, quotas and winnings of the current
// system for a stored, typed or downloaded draw. The handlers read the
// controls, run a step of the page's model and show what it answers.
class CWinCheckPage : public CDialog
{
    Q_OBJECT
public:
    CWinCheckPage();
    ~CWinCheckPage() override;

    // The texts of one list row: label, six number cells, "Gewinn", one more.
    using RowTexts = std::array<std::string, 9>;

    // The tooltip of the two download buttons.
    static const char* const kDownloadHint;

    // The pause after Reset, in milliseconds.
    static constexpr int kResetPauseMs = 450;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnShowSystem();
    void OnCalculateWinnings();
    void OnGrafisch();
    void OnHeaderItemClick(const NotifyData& notify);
    void OnDrawDateEditChange();
    void OnDrawDateCloseUp();
    void OnSaveOrReset();
    void OnDownloadWednesdayDraw();
    void OnDownloadSaturdayDraw();

    void DownloadLatestDraw(bool bWednesday);
    void DownloadArchivedDraw();

    // Controls into members, and the members into the model. False when a
    // number field held no integer (the exchange stopped there).
    bool ReadFields();
    // The model's fields, totals, captions, mode and date list into the controls.
    void ShowModel();
    void ShowDateList();
    void ShowMode();
    // What the end of a run changes: the total, the counts in the quota
    // fields, their caption and the mode; the other fields stay as they are.
    void ShowRunEnd();
    void EnableActionButtons(bool bEnable);
    // The list anew, with or without its heading row and the cross grid.
    void RecreateList(bool bHeader, bool bCrossGrid);
    static int CompareRowsByColumn(std::uintptr_t left, std::uintptr_t right, std::uintptr_t column);

    CWinCheckPageModel m_model;

    // Members exchanged with the controls.
    std::array<int, 7> m_drawNumbers{};
    std::string m_strDrawDate;
    std::string m_strQuota3;
    std::string m_strQuota3Zz;
    std::string m_strQuota4;
    std::string m_strQuota4Zz;
    std::string m_strQuota5;
    std::string m_strQuota5Zz;
    std::string m_strExpenses;
    std::string m_strWinnings;
    std::string m_strFee;
    std::string m_strStake;
    int m_bGrafisch = 0;

    // The texts of the listed rows, of "Anzeigen" or of the winning rows of
    // "&Gewinn?!"; each list row's item data points at its row's texts.
    std::vector<RowTexts> m_rowTexts;
    std::vector<WinningRow> m_winningRows;
    static_assert(std::is_same_v<decltype(WinningRow::texts), RowTexts>);
    // The entries of the date list as last shown.
    std::vector<std::string> m_shownDateList;
    bool m_bDownloading = false;

    CComboBox m_comboDrawDate;
    CStyledListCtrl m_listResults;
    std::vector<ButtonBinding> m_buttonTable;
    CImageButton m_btnShowSystem;
    CImageButton m_btnCalculate;
    CImageButton m_btnSaveOrReset;
    CImageButton m_btnGrafisch;
    CImageButton m_btnWednesday;
    CImageButton m_btnSaturday;
    CBitmapProgressCtrl m_progress;
    std::unique_ptr<CWinCheckGridOverlay> m_gridOverlay;
    CWinCheckCrossDelegate* m_crossDelegate = nullptr;  // owned by the list
};
