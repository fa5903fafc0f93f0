#pragma once

#include <QObject>

#include "platform/Platform.h"

// Knows whether Escape or Ctrl is held down in this program. An
// application-wide event filter follows the presses and releases of the two
// keys that reach any of the program's windows; a key held in another
// program is none of ours.
//
// A key whose release the program may not see counts as released at once:
// when the program is left (the release goes to the program that has the
// keyboard), when the window with the keyboard changes, and when a modal
// window of the program opens or closes (the toolkit drops key events for a
// window that a modal one blocks, before any filter sees them).
class AbortKeyWatcher : public QObject
{
    Q_OBJECT
public:
    static AbortKeyWatcher& Instance();
    bool IsKeyDown(AbortKey key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AbortKeyWatcher();
    void ReleaseBoth();
    bool m_bEscapeDown = false;
    bool m_bCtrlDown = false;
};
