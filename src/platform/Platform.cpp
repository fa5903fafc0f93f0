/*
 * Routes each outside effect through one process-wide PlatformSeams table whose members start as
 * the real Qt, curl and system code; tests overwrite single members, and ResetSeams rebuilds the
 * real set. Each Platform function forwards to the member in force, so a replaced member acts from
 * the next call on. Message boxes and file dialogs are parented to g_dialogOwner. Real timers are
 * kept in a static id map, which StopTimer uses to find them.
 */
#include "platform/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include <curl/curl.h>

#include "platform/AbortKeyWatcher.h"
#include "platform/UrlLauncher.h"

namespace {

// A guarded pointer: once the owner widget is deleted it reads null, and boxes open without a
// parent.
QPointer<QWidget> g_dialogOwner;

int RealMessageBox(const QString& text, unsigned type)
{
    QMessageBox box(g_dialogOwner);
    box.setWindowTitle(Platform::kAppName);
    box.setText(text);
    // The high nibble picks the icon and the low nibble the buttons, so MB_YESNO | MB_ICONQUESTION
    // (0x24) gives Yes/No with a question icon.
    switch (type & 0xF0) {
        case MB_ICONERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONWARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    switch (type & 0x0F) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
            box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    // Any answer other than Cancel, Yes or No is reported as IDOK.
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return IDOK;
    }
}

// The desktop's launcher tells whether a program took the address; without
// one, Qt's own search for a browser or mail program is the way left.
bool RealShellOpen(const QString& url)
{
    switch (UrlLauncher::Open(url)) {
        case UrlLauncher::Result::Opened:
            return true;
        case UrlLauncher::Result::NotOpened:
            return false;
        case UrlLauncher::Result::NoLauncher:
            break;
    }
    return QDesktopServices::openUrl(QUrl(url));
}

std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<std::string*>(user);
    // The check comes before the append, so the body never grows past kMaxHttpBody bytes.
    if (body->size() + size * count > Platform::kMaxHttpBody)
        return 0;  // ends the transfer with a write error
    body->append(data, size * count);
    return size * count;
}

// Any status is an answer; only a transfer that read no whole response fails.
bool RealHttpGet(const std::string& url, std::string& body)
{
    // Cleared first, so a failed curl_easy_init also leaves an empty body.
    body.clear();
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    const std::string agent = Platform::kAppName.toStdString();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Refuses early when the server announces a larger length; CollectBody still guards bodies
    // sent without one.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Platform::kMaxHttpBody));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Only http and https, for the first address and for every redirect target alike, at most five
    // hops.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Any curl error, the write error of an oversized body included, drops what was read; since
    // FAILONERROR is not set, an HTTP error status still ends with CURLE_OK.
    if (rc != CURLE_OK) {
        body.clear();
        return false;
    }
    return true;
}

// The running real timers by id. A timer is deleted later, so a tick may
// stop its own timer.
std::map<int, QPointer<QTimer>>& RealTimers()
{
    static std::map<int, QPointer<QTimer>> timers;
    return timers;
}

int RealStartTimer(int intervalMs, std::function<void()> tick)
{
    const int id = Platform::NewTimerId();
    // The timer has no parent; RealStopTimer is what deletes it.
    auto* timer = new QTimer;
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    // With the timer as context, the connection ends with the timer, so no tick runs after it is
    // deleted.
    QObject::connect(timer, &QTimer::timeout, timer, std::move(tick));
    // Held as a QPointer, so an entry whose timer was deleted elsewhere reads null and is only
    // erased.
    RealTimers()[id] = timer;
    timer->start();
    return id;
}

void RealStopTimer(int id)
{
    auto it = RealTimers().find(id);
    if (it == RealTimers().end())
        return;
    if (QTimer* timer = it->second) {
        timer->stop();
        // The deferred deletion keeps the timer alive until control returns to the event loop.
        timer->deleteLater();
    }
    // Erasing the id makes a second stop with it do nothing.
    RealTimers().erase(it);
}

PlatformSeams RealSeams()
{
    PlatformSeams s;
    s.messageBox = RealMessageBox;
    s.openFileNames = [](const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileNames(g_dialogOwner, title, QString(), filter);
    };
    s.saveFileName = [](const QString& title, const QString& defaultName, const QString& filter) {
        // The caller asks before it replaces a file: it knows the name it
        // finally writes, extension and all.
        return QFileDialog::getSaveFileName(g_dialogOwner, title, defaultName, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    s.shellOpen = RealShellOpen;
    s.setClipboardText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    s.abortKeyDown = [](AbortKey key) { return AbortKeyWatcher::Instance().IsKeyDown(key); };
    s.drainEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    s.now = [] { return std::time(nullptr); };
    s.httpGet = RealHttpGet;
    // Every beep type sounds the same application beep.
    s.messageBeep = [](unsigned) { QApplication::beep(); };
    // Negative durations become zero.
    s.pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ms, 0))); };
    s.startTimer = RealStartTimer;
    s.stopTimer = RealStopTimer;
    return s;
}

PlatformSeams& TheSeams()
{
    // Built on first use; ResetSeams later assigns to this same object, so references taken from
    // Seams() stay valid.
    static PlatformSeams seams = RealSeams();
    return seams;
}

}  // namespace

namespace Platform {

PlatformSeams& Seams()
{
    return TheSeams();
}

void ResetSeams()
{
    // A fresh real set drops every test replacement at once.
    TheSeams() = RealSeams();
}

int MessageBox(const QString& text, unsigned type)
{
    return Seams().messageBox(text, type);
}

QStringList GetOpenFileNames(const QString& title, const QString& filter)
{
    return Seams().openFileNames(title, filter);
}

QString GetSaveFileName(const QString& title, const QString& defaultName, const QString& filter)
{
    return Seams().saveFileName(title, defaultName, filter);
}

bool ShellOpen(const QString& url)
{
    return Seams().shellOpen(url);
}

void SetClipboardText(const QString& text)
{
    Seams().setClipboardText(text);
}

bool IsAbortKeyDown(AbortKey key)
{
    return Seams().abortKeyDown(key);
}

void DrainEvents()
{
    Seams().drainEvents();
}

std::time_t Now()
{
    return Seams().now();
}

bool HttpGet(const std::string& url, std::string& body)
{
    return Seams().httpGet(url, body);
}

void MessageBeep(unsigned type)
{
    Seams().messageBeep(type);
}

void Pause(int milliseconds)
{
    Seams().pause(milliseconds);
}

int StartTimer(int intervalMs, std::function<void()> tick)
{
    return Seams().startTimer(intervalMs, std::move(tick));
}

void StopTimer(int id)
{
    Seams().stopTimer(id);
}

int NewTimerId()
{
    // Counts up from 1 for real and replaced timer seams alike.
    static int lastId = 0;
    return ++lastId;
}

void SetDialogOwner(QWidget* owner)
{
    g_dialogOwner = owner;
}

}  // namespace Platform
