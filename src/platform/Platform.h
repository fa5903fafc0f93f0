#pragma once

#include <QString>
#include <QStringList>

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

struct PlatformSeams {
    // Modal message box; answers IDOK, IDCANCEL, IDYES or IDNO.
    std::function<int(const QString& text, unsigned type)> messageBox;
    // File dialogs: the chosen paths, or an empty list / empty text on cancel.
    std::function<QStringList(const QString& title, const QString& filter)> openFileNames;
    std::function<QString(const QString& title, const QString& defaultName, const QString& filter)> saveFileName;
    // Opens an address in the user's browser or mail program; true on success.
    std::function<bool(const QString& url)> shellOpen;
    std::function<void(const QString& text)> setClipboardText;
    // True while the Escape or the Ctrl key is held: the abort keys of long work.
    std::function<bool()> abortKeyDown;
    // Lets the event queue run during long work.
    std::function<void()> drainEvents;
    // The current time in seconds.
    std::function<std::time_t()> now;
    // HTTP GET: true with the body on success (status 200).
    std::function<bool(const std::string& url, std::string& body)> httpGet;
};

namespace Platform {

// The seams in force; tests replace single members, ResetSeams restores the
// real effects.
PlatformSeams& Seams();
void ResetSeams();

// The application's name: the caption of every message box.
inline const QString kAppName = QStringLiteral("KAVO");

int MessageBox(const QString& text, unsigned type = MB_OK);
QStringList GetOpenFileNames(const QString& title, const QString& filter);
QString GetSaveFileName(const QString& title, const QString& defaultName, const QString& filter);
bool ShellOpen(const QString& url);
void SetClipboardText(const QString& text);
bool IsAbortKeyDown();
void DrainEvents();
std::time_t Now();
bool HttpGet(const std::string& url, std::string& body);

// The window that owns message boxes and file dialogs (the main window).
void SetDialogOwner(QWidget* owner);

}  // namespace Platform
