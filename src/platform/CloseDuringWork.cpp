#include "platform/CloseDuringWork.h"

#include <QEvent>
#include <QWidget>

void WatchWindowClose(QWidget* page)
{
    if (QWidget* top = page->window(); top != nullptr && top != page)
        top->installEventFilter(page);
}

bool FilterCloseDuringWork(const QWidget* page, const QObject* watched, QEvent* event, bool bWorkRunning,
                           const std::function<void()>& requestClose)
{
    if (!bWorkRunning || watched != page->window())
        return false;
    if (event->type() == QEvent::Close) {
        requestClose();
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Hide && !event->spontaneous())
        requestClose();
    return false;
}
