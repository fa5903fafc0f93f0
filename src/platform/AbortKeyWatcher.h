#pragma once

#include <QObject>

// Knows whether Escape or Ctrl is held down in this program. An
// application-wide event filter follows the presses and releases of the two
// keys that reach any of the program's windows; a key held in another
// program is none of ours. When the program is left, its keys count as
// released, since their releases go to the program that has the keyboard.
class AbortKeyWatcher : public QObject
{
    Q_OBJECT
public:
    static AbortKeyWatcher& Instance();
    bool IsAbortKeyDown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AbortKeyWatcher();
    bool m_bEscapeDown = false;
    bool m_bCtrlDown = false;
};
