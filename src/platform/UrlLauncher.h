#pragma once

#include <QString>

// Opens an address with the desktop's launcher (xdg-open) and waits for its
// word: the launcher answers whether a browser or mail program took the
// address by its exit status. One that reports failure (a non-zero status, or
// ended by a signal) has opened nothing; one that ends with 0 has opened it;
// one still running after the wait (a browser that stays in the foreground)
// counts as opened, and is reaped whenever it ends. The status is the
// launcher's own whatever the program inherited: a SIGCHLD that the program
// was started with ignored, which would let the kernel throw the status away,
// is put back to its default before the first launcher starts.
//
// While it waits the window keeps answering: the event queue is served, with
// the user's input held back until the wait is over, so that no click, key or
// close reaches the program half-way through a click's work; the pointer shows
// that the program is busy while a wait lasts.
namespace UrlLauncher {

// The longest wait for the launcher's word, in milliseconds.
inline constexpr int kWaitMs = 3000;

enum class Result {
    Opened,
    NotOpened,
    // No launcher in PATH: the caller may try another way.
    NoLauncher,
};

Result Open(const QString& url);

}  // namespace UrlLauncher
