/*
 * Tracks whether Escape or Ctrl is held in the program. The constructor installs eventFilter on
 * the application, which sets the two flags on presses and releases and clears both when a release
 * might be missed. IsKeyDown reads the flags. Instance creates the one watcher on its first call,
 * so the filter is installed only if the application already exists then.
 */
#include "platform/AbortKeyWatcher.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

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
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this, &AbortKeyWatcher::ReleaseBoth);
}

bool AbortKeyWatcher::IsKeyDown(AbortKey key) const
{
    return key == AbortKey::kEscape ? m_bEscapeDown : m_bCtrlDown;
}

void AbortKeyWatcher::ReleaseBoth()
{
    m_bEscapeDown = m_bCtrlDown = false;
}

bool AbortKeyWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Auto-repeat events are skipped, so a held key stays down between its repeats.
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
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            ReleaseBoth();
            break;
        case QEvent::ApplicationStateChange:
            // Clears both keys for any state other than active, such as inactive or hidden.
            if (static_cast<const QApplicationStateChangeEvent*>(event)->applicationState() !=
                Qt::ApplicationActive)
                ReleaseBoth();
            break;
        default:
            break;
    }
    // The filter never consumes an event; every event goes on to its target.
    return QObject::eventFilter(watched, event);
}
