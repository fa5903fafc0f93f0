#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

// A page whose long work drains the event queue meets the closing of its
// top-level window half-way through the work. The page watches its window
// (WatchWindowClose, once the page sits in it) and passes the window's events
// to FilterCloseDuringWork from its event filter.

// Installs `page` as an event filter on its top-level window.
void WatchWindowClose(QWidget* page);

// While the work runs: the window's close box is refused (the page closes the
// window once the work has ended), and the window ended by the program
// (hidden, not minimised) is let go; either way `requestClose` asks the work
// to stop. Answers true for a refused event, which the filter then swallows.
bool FilterCloseDuringWork(const QWidget* page, const QObject* watched, QEvent* event, bool bWorkRunning,
                           const std::function<void()>& requestClose);
