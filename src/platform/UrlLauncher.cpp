#include "platform/UrlLauncher.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// The kernel keeps a child's exit status for the parent to collect only while
// SIGCHLD is neither ignored nor flagged SA_NOCLDWAIT; otherwise the
// launcher's answer would be thrown away. A program may be started with
// SIGCHLD ignored (an ignored signal stays ignored across exec, while exec
// clears SA_NOCLDWAIT), and a library in the program may set either. Every
// process this program starts is collected by it, so nothing relies on the
// kernel doing that, and the default is put back for good; the launcher then
// inherits it too.
void KeepChildExitStatus()
{
    struct sigaction action = {};
    if (sigaction(SIGCHLD, nullptr, &action) != 0)
        return;
    const bool bIgnored = (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
    if (!bIgnored && (action.sa_flags & SA_NOCLDWAIT) == 0)
        return;
    if (bIgnored)
        action.sa_handler = SIG_DFL;
    action.sa_flags &= ~SA_NOCLDWAIT;
    sigaction(SIGCHLD, &action, nullptr);
}

// Starts the launcher on `address` in a session of its own, so that it and
// the browser it starts outlive the program and its terminal. It starts with
// no signal blocked, and with SIGXFSZ, which this program ignores, at its
// default (SIGCHLD is at its default already, see KeepChildExitStatus). 0
// when it could not be started.
pid_t StartLauncher(const QString& launcher, const QByteArray& address)
{
    const QByteArray path = QFile::encodeName(launcher);
    QByteArray name = QByteArrayLiteral("xdg-open");
    QByteArray arg = address;
    char* argv[] = {name.data(), arg.data(), nullptr};
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0)
        return 0;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    sigset_t none;
    sigemptyset(&none);
    const bool bSet = posix_spawnattr_setsigdefault(&attr, &defaults) == 0 &&
                      posix_spawnattr_setsigmask(&attr, &none) == 0 &&
                      posix_spawnattr_setflags(
                          &attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;
    pid_t pid = 0;
    const bool bStarted = bSet && posix_spawn(&pid, path.constData(), nullptr, &attr, argv, environ) == 0;
    posix_spawnattr_destroy(&attr);
    return bStarted ? pid : 0;
}

// True once the launcher has ended, with its status (-1 when there is none
// to collect); false while it runs, which only a look without `bBlock` sees.
bool Collect(pid_t pid, int& status, bool bBlock)
{
    for (;;) {
        const pid_t r = waitpid(pid, &status, bBlock ? 0 : WNOHANG);
        if (r == pid)
            return true;
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            status = -1;
        return r < 0;
    }
}

// The busy pointer over the program's windows while a wait lasts long enough
// to be seen, so that clicks held back meanwhile do not look lost.
class BusyPointer
{
public:
    BusyPointer() = default;
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer()
    {
        if (m_bShown)
            QGuiApplication::restoreOverrideCursor();
    }
    void Show()
    {
        if (m_bShown || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            return;
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        m_bShown = true;
    }

private:
    bool m_bShown = false;
};

// Waits at most `waitMs` for the launcher to end, serving the event queue but
// holding back the user's input. True with its status when it ended.
bool WaitForLauncher(pid_t pid, int waitMs, int& status)
{
    constexpr int kBusyPointerAfterMs = 150;
    QElapsedTimer clock;
    clock.start();
    BusyPointer busy;
    // Wakes the queue's wait, so that the launcher is looked at every few
    // milliseconds also when nothing else happens.
    QTimer wake;
    wake.start(10);
    for (;;) {
        if (Collect(pid, status, false))
            return true;
        if (clock.elapsed() >= waitMs)
            return false;
        if (clock.elapsed() >= kBusyPointerAfterMs)
            busy.Show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

// A launcher still running is reaped whenever it ends, without holding up
// anything (and without ending it when the program ends).
void ReapWhenEnded(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        Collect(pid, status, true);
    }).detach();
}

}  // namespace

namespace UrlLauncher {

Result Open(const QString& url)
{
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty())
        return Result::NoLauncher;
    KeepChildExitStatus();
    const pid_t pid = StartLauncher(launcher, QUrl(url).toEncoded());
    if (pid == 0)
        return Result::NotOpened;
    int status = 0;
    if (!WaitForLauncher(pid, kWaitMs, status)) {
        ReapWhenEnded(pid);
        return Result::Opened;
    }
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Result::Opened : Result::NotOpened;
}

}  // namespace UrlLauncher
