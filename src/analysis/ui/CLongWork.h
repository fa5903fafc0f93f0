#pragma once

#include "analysis/AnalysisCommon.h"
#include "controls/ColorRef.h"

class CBitmapProgressCtrl;
class CStyledListCtrl;

// The bridge between a page and a long computation on the user-interface
// thread: hands out the callbacks the analysis computations take, with the
// event queue drained through the platform, the abort keys as the cancel
// test, progress into the page's progress bar and interim tables into the
// page's list. Either control may be null; its callback then does nothing.
class CLongWork
{
public:
    // Background of the cell beside row 0 of a table that marks it.
    static constexpr COLORREF kKeptColor = RGB(0, 204, 110);
    static constexpr COLORREF kBrokenColor = RGB(244, 104, 110);

    CLongWork(CBitmapProgressCtrl* progress, CStyledListCtrl* list);

    // Valid while this object lives.
    const AnalysisCallbacks& Callbacks() const { return m_callbacks; }

    // The cancel test: Escape held now, or, once the queue has been drained,
    // Ctrl held then.
    static bool CancelRequested();
    // Shows a two-column table in the list in place of what it showed; row
    // r has r as its item data.
    void ShowTable(const AnalysisTable& table);

private:
    CBitmapProgressCtrl* m_pProgress;
    CStyledListCtrl* m_pList;
    AnalysisCallbacks m_callbacks;
};
