#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/AnalysePageModel.h"
#include "analysis/DrawEntry.h"
#include "analysis/EnteredDrawCheck.h"
#include "analysis/ResultListTexts.h"
#include "controls/ButtonLook.h"
#include "controls/CBitmapProgressCtrl.h"
#include "controls/CImageButton.h"
#include "controls/CStyledListCtrl.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"

class CLongWork;
struct AnalysisCallbacks;
struct AnalysisTable;
struct CoverageResult;

// The page "Analyse": the current system listed, its coverage counts, the
// system test, the guarantee checks and the win check of an entered draw.
// The rules live in CAnalysePageModel and the analysis computations; the
// handlers run them and show what they report.
class CAnalysePage : public CDialog
{
    Q_OBJECT
public:
    CAnalysePage();
    ~CAnalysePage() override;

    // Width of the two columns of a coverage count's table.
    static constexpr int kCoverageParameterWidth = 195;
    static constexpr int kCoverageValueWidth = 172;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Escape do nothing on this page: Escape stays free for the
    // cancel test of a running action.
    void OnOK() override {}
    void OnCancel() override {}

private:
    // --- handlers ---
    void OnShowSystem();
    void OnAnalyse2er() { RunSingleCount(2); }
    void OnAnalyse3er() { RunSingleCount(3); }
    void OnAnalyse4er() { RunSingleCount(4); }
    void OnAnalyse5er() { RunSingleCount(5); }
    void OnAnalyse6er() { RunSingleCount(6); }
    void OnAnalyseAll();
    void OnSystemTest();
    void OnCheckGuarantee3() { RunGuarantee(3); }
    void OnCheckGuarantee4() { RunGuarantee(4); }
    void OnCheckGuarantee5() { RunGuarantee(5); }
    void OnCheckWin();
    void OnDrawDateEditChange();
    void OnDrawDateCloseUp();
    void OnDownloadWednesdayDraw();
    void OnDownloadSaturdayDraw();
    void OnWinTable();
    void OnCopyList();
    void OnGrafisch();
    void OnHeaderItemClick(const NotifyData& notify);

    // --- the action protocol ---
    // The guard's refusal: the list loses its rows, its columns stay.
    void RefuseWithoutSystem();
    bool BeginAction();
    void EndAction();
    void ShowActionButtons();
    void ShowCaptions(CAnalysePageModel::CaptionForm form, int nSystemNumbers, int nRows, int nNumbersPerRow);
    // The callbacks of a long computation: the long-work adapter's, with the
    // page's cancel test and interim tables that keep their texts for sorting.
    AnalysisCallbacks ActionCallbacks(CLongWork& work, bool bEscapeOnly = false);
    // After a cancel: the message, unless the window is closing.
    void ReportCancel();

    // --- the list ---
    void RecreateList(const ListColumns& columns);
    // Appends a row: its texts are kept, the row refers to them.
    int AppendRow(ListRowTexts texts);
    void AppendTableRows(const AnalysisTable& table);
    // A two-column table in place of what the list shows.
    void ShowTable(CLongWork& work, const AnalysisTable& table);
    static int CompareRowKeys(std::uintptr_t left, std::uintptr_t right, std::uintptr_t sortData);

    // --- the actions ---
    // What a count reads of the current system, taken once at the start of
    // a count or of "Alle".
    struct CountInput
    {
        std::vector<SystemRow> rows;
        int nNumbersPerRow = 0;
        int nSystemNumbers = 0;
    };
    // The current system for a count, or false (the list emptied) without one.
    bool TakeCountInput(CountInput& input);
    void RunSingleCount(int k);
    // The k-er count; within "Alle" it writes no rows and reports its result.
    // True when the count ran to its end.
    bool RunCount(int k, const CountInput& input, CoverageResult* pResult);
    void RunGuarantee(int k);
    void DownloadLatestDraw(bool bSaturday);
    void ShowDrawNumbers();

    CAnalysePageModel m_model;
    CAnalysePageModel::Cancel m_lastCancel = CAnalysePageModel::Cancel::kNone;
    // The texts of the list's rows; a row's item data is its index here.
    std::vector<ListRowTexts> m_rowTexts;
    // The entries of the date combo box, as filled at start.
    std::vector<std::string> m_dateEntries;

    std::vector<ButtonBinding> m_buttonTable;
    CComboBox m_comboDrawDate;
    CStyledListCtrl m_listResults;
    CBitmapProgressCtrl m_progress;
    CImageButton m_btnShowSystem;
    CImageButton m_btnSystemTest;
    CImageButton m_btnGuarantee3;
    CImageButton m_btnGuarantee4;
    CImageButton m_btnGuarantee5;
    CImageButton m_btnCountAll;
    CImageButton m_btnCount2;
    CImageButton m_btnCount3;
    CImageButton m_btnCount4;
    CImageButton m_btnCount5;
    CImageButton m_btnCount6;
    CImageButton m_btnCheckWin;
    CImageButton m_btnSaveDraw;
    CImageButton m_btnGrafisch;
    CImageButton m_btnWednesday;
    CImageButton m_btnSaturday;
    CImageButton m_btnCopy;
    CImageButton m_btnWinTable;

    EnteredDraw m_drawNumbers{};
    std::string m_strDrawDate;
    std::string m_strClipboardText;
    int m_bGrafisch = 0;
};
