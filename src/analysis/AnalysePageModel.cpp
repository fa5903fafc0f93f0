/*
 * Tracks the Analyse page's actions as a nesting depth plus a batch flag, so a second start is
 * refused and a batch keeps the buttons disabled between its counts; TestCancel reads the close
 * flag around the queue drain, and CompareRows orders list texts by per-column flags that
 * ColumnSorted flips after each sort.
 */
#include "analysis/AnalysePageModel.h"

#include "analysis/AnalysisCommon.h"

namespace {

bool IsListColumn(int column)
{
    // The range 0 to 10 matches the eleven entries of m_sortFlags, so every index guarded by this
    // test stays inside the array.
    return column >= 0 && column <= 10;
}

}  // namespace

int CAnalysePageModel::SortFlag(int column) const
{
    return IsListColumn(column) ? m_sortFlags[column] : -1;
}

bool CAnalysePageModel::HasSystem(bool bSystemLoaded, int nSystemNumbers, int nRows)
{
    return bSystemLoaded && nSystemNumbers != 0 && nRows != 0;
}

bool CAnalysePageModel::BeginAction()
{
    // Inside "Alle" one count at a time runs within the batch.
    if (m_nDepth != 0 && !(m_bBatch && m_nDepth == 1))
        return false;
    // Depth 0 becomes 1; inside a batch the depth 1 that BeginBatch set becomes 2, and a second
    // count arriving at depth 2 is refused above.
    ++m_nDepth;
    return true;
}

void CAnalysePageModel::EndAction()
{
    // Inside a batch the depth stops at 1, so the buttons stay disabled until EndBatch sets it to
    // 0; an End without a matching Begin changes nothing.
    if (m_nDepth > (m_bBatch ? 1 : 0))
        --m_nDepth;
}

bool CAnalysePageModel::BeginBatch()
{
    if (m_nDepth != 0)
        return false;
    m_nDepth = 1;
    m_bBatch = true;
    return true;
}

void CAnalysePageModel::EndBatch()
{
    if (!m_bBatch)
        return;
    m_bBatch = false;
    m_nDepth = 0;
}

void CAnalysePageModel::SetCaptions(CaptionForm form, int nSystemNumbers, int nRows, int nNumbersPerRow)
{
    m_systemNumberText = FormatDecimalInt(nSystemNumbers);
    switch (form) {
        case CaptionForm::kA:
            m_groupCaption = CaptionFormA(nSystemNumbers, CountedRows(nRows, nNumbersPerRow));
            break;
        case CaptionForm::kB:
            m_groupCaption = CaptionFormB(CountedRows(nRows, nNumbersPerRow));
            break;
        case CaptionForm::kC:
            m_groupCaption = CaptionFormC(nSystemNumbers, nRows);
            break;
    }
}

void CAnalysePageModel::RequestClose()
{
    m_bCloseRequested = true;
}

CAnalysePageModel::Cancel CAnalysePageModel::TestCancel(const CancelSeams& seams, bool bEscapeOnly) const
{
    if (m_bCloseRequested)
        return Cancel::kClosing;
    if (seams.escapeDown && seams.escapeDown())
        return Cancel::kByUser;
    if (bEscapeOnly)
        return Cancel::kNone;
    if (seams.drain)
        seams.drain();
    // Checked again because the drain can run the handler that calls RequestClose.
    if (m_bCloseRequested)
        return Cancel::kClosing;
    return seams.ctrlDown && seams.ctrlDown() ? Cancel::kByUser : Cancel::kNone;
}

void CAnalysePageModel::ColumnSorted(int column)
{
    if (IsListColumn(column))
        m_sortFlags[column] ^= 1;
}

int CAnalysePageModel::CompareRows(const ListRowTexts& a, const ListRowTexts& b, int column) const
{
    if (!IsListColumn(column))
        return 0;
    const int sign = CompareCellTexts(a[column], b[column]);
    // The flag and column 10 each reverse the direction: column 3 with flag 0 sorts ascending,
    // column 10 with flag 0 descending, and both turn around once their flag is 1.
    const bool descending = (m_sortFlags[column] == 1) != (column == 10);
    return descending ? -sign : sign;
}
