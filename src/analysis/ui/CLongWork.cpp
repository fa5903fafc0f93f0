#include "analysis/ui/CLongWork.h"

#include "controls/CBitmapProgressCtrl.h"
#include "controls/CStyledListCtrl.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kColumnParameter = "                         Parameter";
constexpr const char* kColumnValue = "Wert";

}  // namespace

CLongWork::CLongWork(CBitmapProgressCtrl* progress, CStyledListCtrl* list)
    : m_pProgress(progress), m_pList(list)
{
    m_callbacks.pumpMessages = [] { Platform::DrainEvents(); };
    m_callbacks.cancelRequested = [] { return CancelRequested(); };
    if (m_pProgress != nullptr)
        m_callbacks.setProgress = [this](int pos) { m_pProgress->SetPos(pos); };
    if (m_pList != nullptr)
        m_callbacks.showTable = [this](const AnalysisTable& table) { ShowTable(table); };
}

bool CLongWork::CancelRequested()
{
    if (Platform::IsAbortKeyDown(AbortKey::kEscape))
        return true;
    Platform::DrainEvents();
    return Platform::IsAbortKeyDown(AbortKey::kCtrl);
}

void CLongWork::ShowTable(const AnalysisTable& table)
{
    if (m_pList == nullptr)
        return;
    CStyledListCtrl& list = *m_pList;
    list.DeleteAllItems();
    if (list.GetColumnCount() != 2) {
        // A list that showed another table is made anew for this one.
        list.Recreate(true);
        list.InsertColumn(0, QString::fromUtf8(kColumnParameter), LVCFMT_LEFT, table.parameterWidth);
        list.InsertColumn(1, QString::fromUtf8(kColumnValue), LVCFMT_LEFT, table.valueWidth);
    } else {
        list.SetColumnWidth(0, table.parameterWidth);
        list.SetColumnWidth(1, table.valueWidth);
    }
    // Each row carries its index as item data, so that its owner can sort
    // the rows by the texts it keeps.
    int row = 0;
    for (const auto& texts : table.rows) {
        list.InsertItem(LVIF_TEXT | LVIF_PARAM, row, QString::fromStdString(texts[0]), 0, 0, 0,
                        static_cast<std::uintptr_t>(row));
        list.SetItemText(row, 1, QString::fromStdString(texts[1]));
        ++row;
    }
    // The mark: its own background, taken from neither the column nor the row.
    if (table.markRow0 != AnalysisTable::kNoMark && !table.rows.empty()) {
        list.SetCellBkColor(0, 1, table.markRow0 == AnalysisTable::kMarkKept ? kKeptColor : kBrokenColor,
                            false);
        list.SetCellStyleFlags(
            0, 1, ListCellStyle::kBkColor | ListCellStyle::kNoColumnStyle | ListCellStyle::kNoRowStyle, true);
    }
}
