#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>

class QWidget;

// The outside effects of the program, each behind a seam that tests replace:
// a test scripts the answer (the file chosen, the key pressed, the button of a
// message box) and records the effect (the box's text, the address opened,
// the clipboard text) without a display or a browser.

// Message-box buttons and answers.
enum MessageBoxType : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum DialogResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The keys that stop long work.
enum class AbortKey { kEscape, kCtrl };

struct PlatformSeams
{
    // Modal message box; answers IDOK, IDCANCEL, IDYES or IDNO.
    std::function<int(const QString& text, unsigned type)> messageBox;
    // File dialogs: the chosen paths, or an empty list / empty text on cancel.
    // The save dialog does not ask before a file is replaced: the caller asks
    // about the file it finally writes.
    std::function<QStringList(const QString& title, const QString& filter)> openFileNames;
    std::function<QString(const QString& title, const QString& defaultName, const QString& filter)>
        saveFileName;
    // Opens an address in the user's browser or mail program; true when a
    // program took it. The real one waits a few seconds at most for the
    // launcher's word (see UrlLauncher).
    std::function<bool(const QString& url)> shellOpen;
    std::function<void(const QString& text)> setClipboardText;
    // True while the abort key of long work is held in this program.
    std::function<bool(AbortKey key)> abortKeyDown;
    // Lets the event queue run during long work.
    std::function<void()> drainEvents;
    // The current time in seconds.
    std::function<std::time_t()> now;
    // HTTP GET: true when a response was read, whatever its status, with that
    // response's body (an error page is an answer too); false with an empty
    // body when no response came (no connection, unknown host, a failed read,
    // a body over the size limit).
    std::function<bool(const std::string& url, std::string& body)> httpGet;
    // The message beep of a type (MB_OK, MB_ICONWARNING, ..., or
    // kSimpleBeep).
    std::function<void(unsigned type)> messageBeep;
    // Blocks the user-interface thread for a number of milliseconds.
    std::function<void(int milliseconds)> pause;
    // Repeating timers of the user-interface thread: startTimer runs 'tick'
    // every intervalMs milliseconds until stopTimer is called with the id it
    // answered. Ids come from Platform::NewTimerId, so an id never stands for
    // two timers; stopping an unknown id does nothing.
    std::function<int(int intervalMs, std::function<void()> tick)> startTimer;
    std::function<void(int id)> stopTimer;
};

namespace Platform {

// The seams in force; tests replace single members, ResetSeams restores the
// real effects.
PlatformSeams& Seams();
void ResetSeams();

// The application's name: the caption of every message box and the user
// agent of HTTP requests.
inline const QString kAppName = QStringLiteral("KAVO");
// The largest HTTP body read; a longer one counts as no answer.
inline constexpr std::size_t kMaxHttpBody = 4 * 1024 * 1024;
// The system's simple beep.
inline constexpr unsigned kSimpleBeep = 0xFFFFFFFFu;

int MessageBox(const QString& text, unsigned type = MB_OK);
QStringList GetOpenFileNames(const QString& title, const QString& filter);
QString GetSaveFileName(const QString& title, const QString& defaultName, const QString& filter);
bool ShellOpen(const QString& url);
void SetClipboardText(const QString& text);
bool IsAbortKeyDown(AbortKey key);
void DrainEvents();
std::time_t Now();
bool HttpGet(const std::string& url, std::string& body);
void MessageBeep(unsigned type = kSimpleBeep);
void Pause(int milliseconds);
int StartTimer(int intervalMs, std::function<void()> tick);
void StopTimer(int id);
// A timer id never handed out before (ids start at 1).
int NewTimerId();

// The window that owns message boxes and file dialogs (the main window).
void SetDialogOwner(QWidget* owner);

}  // namespace Platform
