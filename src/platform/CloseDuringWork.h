#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QEvent;
class QWidget;

// Long work of a page drains the event queue, so the page's top-level window
// can be closed half-way through the work, also while the work of another
// page runs inside one of its drains, or it inside theirs. One watch per
// window keeps every page with such work. While any of it runs, the window's
// close box is refused, and the window ended by the program (hidden, not
// minimised) is let go; either way every work that runs is asked to stop,
// silently. A page closes the window once its work has ended; that close
// goes through when no work runs any more, at the end of the outermost work.
class CloseDuringWork : public QObject
{
    Q_OBJECT
public:
    // Watches the top-level window of `page` (once the page sits in one) for
    // the work that `workRunning` reports; `requestClose` asks it to stop.
    static void Watch(QWidget* page, std::function<bool()> workRunning, std::function<void()> requestClose);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CloseDuringWork(QWidget* window);
    // Asks every work that runs to stop; false when none runs.
    bool StopRunningWork();

    struct Work
    {
        QPointer<QWidget> page;
        std::function<bool()> running;
        std::function<void()> requestClose;
    };
    std::vector<Work> m_works;
};
