/*
 * Watches the top-level window that holds a page so that closing it cannot cut off running work.
 * Watch registers a page's work on one watcher per window, and the watcher's event filter asks
 * every still-running work to close, refusing the close itself while any ran.
 */
#include "platform/CloseDuringWork.h"

#include <QEvent>
#include <QWidget>

#include <utility>

void CloseDuringWork::Watch(QWidget* page, std::function<bool()> workRunning,
                            std::function<void()> requestClose)
{
    QWidget* window = page->window();
    if (window == nullptr || window == page)
        return;
    // A window keeps at most one watcher as a direct child, so later pages join its list.
    auto* watch = window->findChild<CloseDuringWork*>(QString(), Qt::FindDirectChildrenOnly);
    if (watch == nullptr)
        watch = new CloseDuringWork(window);
    // A page that is gone has no work.
    std::erase_if(watch->m_works, [](const Work& work) { return work.page.isNull(); });
    watch->m_works.push_back({page, std::move(workRunning), std::move(requestClose)});
}

CloseDuringWork::CloseDuringWork(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool CloseDuringWork::StopRunningWork()
{
    bool bAnyRan = false;
    for (const Work& work : m_works)
        if (!work.page.isNull() && work.running()) {
            work.requestClose();
            bAnyRan = true;
        }
    return bAnyRan;
}

bool CloseDuringWork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        // The close is refused only when some work was running.
        if (event->type() == QEvent::Close && StopRunningWork()) {
            event->ignore();
            return true;
        }
        // A hide the program caused asks the work to close but still goes ahead.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            StopRunningWork();
    }
    return QObject::eventFilter(watched, event);
}
