#include "platform/AbortKeyWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>

AbortKeyWatcher& AbortKeyWatcher::Instance()
{
    static AbortKeyWatcher* watcher = new AbortKeyWatcher;  // lives as long as the application
    return *watcher;
}

AbortKeyWatcher::AbortKeyWatcher()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        setParent(app);
        app->installEventFilter(this);
    }
}

bool AbortKeyWatcher::IsAbortKeyDown() const
{
    return m_bEscapeDown || m_bCtrlDown;
}

bool AbortKeyWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->isAutoRepeat())
                break;
            const bool bDown = event->type() == QEvent::KeyPress;
            if (key->key() == Qt::Key_Escape)
                m_bEscapeDown = bDown;
            else if (key->key() == Qt::Key_Control)
                m_bCtrlDown = bDown;
            break;
        }
        case QEvent::ApplicationDeactivate:
            m_bEscapeDown = m_bCtrlDown = false;
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<const QApplicationStateChangeEvent*>(event)->applicationState() !=
                Qt::ApplicationActive)
                m_bEscapeDown = m_bCtrlDown = false;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
