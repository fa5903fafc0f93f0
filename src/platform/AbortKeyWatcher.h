#pragma once

#include <QObject>

// Knows whether Escape or Ctrl is held. The platform the program was designed
// on asks the keyboard directly; here an application-wide event filter
// follows the key presses and releases that reach the program.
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
};
