#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/Platform.h"

class CDialog;

// A control class that stands for a template's control (BindControl) learns
// the template's entry once the dialog has placed it, before OnInitDialog:
// its kind and styles decide how the control behaves.
class CBoundControl
{
public:
    virtual ~CBoundControl() = default;
    virtual void PreSubclassWindow(const DlgItem& item) = 0;
};

// Notification codes of the controls, as the message tables name them.
enum NotifyCode : int {
    BN_CLICKED = 0,
    CBN_SELCHANGE = 1,
    CBN_EDITCHANGE = 5,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    EN_SETFOCUS = 0x100,
    EN_KILLFOCUS = 0x200,
    EN_CHANGE = 0x300,
    NM_CLICK = -2,
    NM_DBLCLK = -3,
    NM_RCLICK = -5,
    LVN_ITEMCHANGED = -101,
    LVN_COLUMNCLICK = -108,
};

// What a notification carries beside its code: the row and the column it
// concerns (a header click: the column), -1 where none.
struct NotifyData
{
    int iItem = -1;
    int iSubItem = -1;
};

// Check states of buttons.
enum CheckState : int { BST_UNCHECKED = 0, BST_CHECKED = 1 };

// One run of data exchange between a dialog's members and its controls. A
// control whose text does not fit its member stops the run there: the
// routines after it do nothing, so the members bound later keep their
// values, and UpdateData answers false.
class CDataExchange
{
public:
    CDataExchange(CDialog* dlg, bool bSaveAndValidate) : m_pDlgWnd(dlg), m_bSaveAndValidate(bSaveAndValidate)
    {
    }
    // Stops the run at control 'id', which gets the focus.
    void Fail(int id);
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to members; false: members to controls
    bool m_bFailed = false;
};

// The exchange routines for the member kinds the pages use. An int takes a
// decimal integer (blanks around it and a sign allowed); any other text shows
// "Bitte geben Sie eine ganze Zahl ein." and stops the run.
void DDX_Text(CDataExchange* pDX, int id, QString& value);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// The text of a combo box. Written back, the entry that shows exactly the
// text becomes the selected one, and a text that no entry shows leaves the
// selection as it is; the combo box shows the text itself.
void DDX_CBString(CDataExchange* pDX, int id, QString& value);
// Bytes go by the entries' bytes (CComboBox::GetLBBytes): the selected entry
// stays when it holds them, else the first entry that holds them is selected.
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);

// A dialog made from its template: the main window (modal) or a page (a child
// inside another window). Controls are reachable by their ids; events reach
// the member functions registered in the dialog's message table; Enter and
// Escape end in OnOK and OnCancel, the default and cancel keys of every
// dialog.
class CDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CDialog(const DlgTemplate& tpl);
    ~CDialog() override;

    // A child page: builds the controls inside the parent and runs
    // OnInitDialog. The page stays hidden until shown.
    bool Create(QWidget* parent);
    // A top-level dialog: builds the controls, runs OnInitDialog and the modal
    // loop; answers the value passed to EndDialog.
    int DoModal();
    void EndDialog(int result);

    const DlgTemplate& Template() const { return m_template; }
    const DialogUnits& Units() const { return m_units; }
    bool IsCreated() const { return m_bCreated; }

    // The window's title, shown as it is: "[*]" in it stays, where Qt would
    // otherwise take it for the place of a mark of unsaved changes.
    void SetWindowText(const QString& text);

    QWidget* GetDlgItem(int id) const;
    template <class T>
    T* Item(int id) const
    {
        return qobject_cast<T*>(GetDlgItem(id));
    }
    void SetDlgItemText(int id, const QString& text);
    QString GetDlgItemText(int id) const;
    void ShowDlgItem(int id, bool show);
    bool IsDlgItemVisible(int id) const;
    void EnableDlgItem(int id, bool enable);
    bool IsDlgItemEnabled(int id) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;

    // Moves values between members and controls; the controls' notifications
    // are not delivered meanwhile.
    bool UpdateData(bool bSaveAndValidate = true);
    bool IsExchangingData() const { return m_nExchangeDepth > 0; }

    // Delivers a control's notification to the message table, unless data
    // exchange is running. Own controls call it for their events.
    void Notify(int id, int code, const NotifyData& info = {});
    // Finds the dialog that owns a control.
    static CDialog* OwnerOf(QWidget* control);

    // The command of a button, as a click or the keyboard gives it.
    void SendCommand(int id) { Notify(id, BN_CLICKED); }

    // A page inside a tab control has just been shown: OnPageActivated runs,
    // then pageActivated is emitted.
    void ActivatePage()
    {
        OnPageActivated();
        emit pageActivated();
    }

signals:
    void pageActivated();

protected:
    virtual bool OnInitDialog();
    // The page was shown by its tab control; a page that shows program-wide
    // state refreshes it here. Does nothing by default.
    virtual void OnPageActivated() {}
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    // Before creation: 'control' stands for the template's control 'id'.
    void BindControl(int id, QWidget* control);
    // An entry of the message table.
    void OnCommand(int id, int code, std::function<void()> handler);
    template <class T>
    void OnCommand(int id, int code, void (T::*handler)())
    {
        OnCommand(id, code, [this, handler] { (static_cast<T*>(this)->*handler)(); });
    }
    // An entry that reads what the notification carries (a header click's
    // column, say).
    void OnNotify(int id, int code, std::function<void(const NotifyData&)> handler);
    template <class T>
    void OnNotify(int id, int code, void (T::*handler)(const NotifyData&))
    {
        OnNotify(id, code,
                 [this, handler](const NotifyData& info) { (static_cast<T*>(this)->*handler)(info); });
    }

    void keyPressEvent(QKeyEvent* event) override;
    // A page that gets the keyboard focus hands it to the control that had it
    // last, else to its first tab stop; without either it keeps the focus.
    void focusInEvent(QFocusEvent* event) override;
    void reject() override;
    void accept() override;

private:
    void BuildControls();
    QWidget* MakeControl(const DlgItem& item);
    void ApplyItem(const DlgItem& item, QWidget* w);
    void FitStaticText(const DlgItem& item, class QLabel* label);
    void ConnectNotifications(int id, QWidget* w);
    int DefaultButtonId() const;
    // The first control of the template in the tab order that is enabled and
    // shown; null when there is none.
    QWidget* FirstTabStop() const;

    const DlgTemplate& m_template;
    DialogUnits m_units;
    std::map<int, QWidget*> m_controls;
    std::map<int, QWidget*> m_bound;
    std::map<std::pair<int, int>, std::function<void(const NotifyData&)>> m_handlers;
    int m_nExchangeDepth = 0;
    bool m_bCreated = false;
    bool m_bModal = false;
    QPointer<QWidget> m_pLastFocus;  // a page's control that had the focus last
    QMetaObject::Connection m_focusTracking;
};
