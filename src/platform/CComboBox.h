#pragma once

#include <QComboBox>
#include <QPointer>

#include <functional>
#include <string>

#include "platform/CDialog.h"

class QLineEdit;

// The combo box of the pages: a drop-down list, with an edit field when its
// template control asks for one (kComboEdit).
//
// The selected entry is kept apart from the shown text: choosing an entry
// (with the mouse or the arrow keys) or SetCurSel sets it, typing into the
// edit field clears it, and text the program sets leaves it alone. Only edits
// the user makes raise editTextEdited (CBN_EDITCHANGE); text the program sets
// never does. Closing the list raises listClosedUp (CBN_CLOSEUP), after the
// entry chosen with it has become the selected one. Typed texts are never
// completed and never inserted into the list, and Enter in the edit field is
// the dialog's Enter.
class CComboBox : public QComboBox, public CBoundControl
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
    ~CComboBox() override;

    // The list. Indexes run from 0; -1 stands for none (and for failure).
    int AddString(const QString& text);
    int InsertString(int nIndex, const QString& text);
    // An entry made from bytes shows them as UTF-8 and keeps them: entries
    // whose bytes are no valid UTF-8 can show alike and still differ.
    int AddStringBytes(const std::string& bytes);
    // Answers the number of entries left, or -1 for an index out of range.
    int DeleteString(int nIndex);
    // Empties the list; with an edit field its text goes too.
    void ResetContent();
    int GetCount() const { return count(); }
    QString GetLBText(int nIndex) const;
    // The first entry after nStartAfter (-1: from the top, round the end)
    // that begins with 'prefix', or matches 'text' exactly; case is ignored.
    int FindString(int nStartAfter, const QString& prefix) const;
    int FindStringExact(int nStartAfter, const QString& text) const;
    // An entry's bytes (those it was made from, else its text as UTF-8), and
    // the first entry after nStartAfter (-1: from the top, round the end)
    // that holds exactly these bytes.
    std::string GetLBBytes(int nIndex) const;
    int FindStringBytes(int nStartAfter, const std::string& bytes) const;

    // The selected entry: -1 for none.
    int GetCurSel() const;
    // Selects an entry and shows its text; -1 (or an index out of range)
    // selects none and empties the edit field. Answers the index or -1.
    int SetCurSel(int nIndex);
    // Selects the first entry that begins with 'prefix' and shows its text;
    // answers its index, or -1 with nothing changed.
    int SelectString(int nStartAfter, const QString& prefix);

    // The shown text. Setting it changes neither the selected entry nor
    // raises editTextEdited.
    QString GetWindowText() const;
    void SetWindowText(const QString& text);

    bool GetDroppedState() const { return m_bDropped; }
    void ShowDropDown(bool bShow);

    void PreSubclassWindow(const DlgItem& item) override;
    void showPopup() override;

signals:
    void selectionChosen();  // the user chose an entry (CBN_SELCHANGE)
    void editTextEdited();   // the user changed the edit field's text (CBN_EDITCHANGE)
    void listDroppedDown();  // the list is about to open (CBN_DROPDOWN)
    void listClosedUp();     // the list has closed (CBN_CLOSEUP)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetEditField(bool bEditable);
    void OnActivated(int nIndex);
    void OnListHidden();
    void FinishCloseUp();
    int SortedPosition(const QString& text) const;
    // The first entry after nStartAfter (-1: from the top), round the end,
    // that `matches`; -1 when none does.
    int FindEntry(int nStartAfter, const std::function<bool(int)>& matches) const;
    int Find(int nStartAfter, const QString& text, bool bExact) const;

    int m_nCurSel = -1;
    bool m_bSort = false;
    bool m_bDropped = false;
    bool m_bCloseUpPending = false;
    QPointer<QLineEdit> m_edit;            // the edit field set up so far
    QPointer<QWidget> m_watchedContainer;  // the list's pop-up window
};
