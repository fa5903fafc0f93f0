#include "platform/AbortKeyWatcher.h"

#include <QGuiApplication>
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
    return m_bEscapeDown || (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

bool AbortKeyWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
            m_bEscapeDown = event->type() == QEvent::KeyPress;
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        m_bEscapeDown = false;
    }
    return QObject::eventFilter(watched, event);
}
