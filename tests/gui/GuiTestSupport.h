#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/CDialog.h"
#include "platform/Platform.h"

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Replaces every outside effect with a scripted answer and records what the
// program did. Restores the real effects when it goes.
class ScriptedPlatform
{
public:
    ScriptedPlatform()
    {
        auto& s = Platform::Seams();
        s.messageBox = [this](const QString& text, unsigned) {
            messages.push_back(text);
            return messageBoxAnswer;
        };
        s.openFileNames = [this](const QString&, const QString&) { return filesToOpen; };
        s.saveFileName = [this](const QString&, const QString& def, const QString&) {
            offeredSaveNames.push_back(def);
            return fileToSave;
        };
        s.shellOpen = [this](const QString& url) {
            openedUrls.push_back(url);
            return true;
        };
        s.setClipboardText = [this](const QString& text) { clipboard = text; };
        s.abortKeyDown = [this](AbortKey key) { return key == AbortKey::kEscape ? escapeKey : ctrlKey; };
        s.drainEvents = [] { QCoreApplication::processEvents(); };
        s.now = [this] { return now; };
        s.httpGet = [this](const std::string& url, std::string& body) {
            requestedUrls.push_back(url);
            body = httpBody;
            return httpOk;
        };
        s.messageBeep = [this](unsigned type) { beeps.push_back(type); };
        s.pause = [this](int ms) { pauses.push_back(ms); };
        s.startTimer = [this](int intervalMs, std::function<void()> tick) {
            const int id = Platform::NewTimerId();
            timers[id] = {std::max(intervalMs, 1), std::move(tick), 0};
            return id;
        };
        s.stopTimer = [this](int id) { timers.erase(id); };
    }
    ~ScriptedPlatform() { Platform::ResetSeams(); }

    // Lets 'ms' milliseconds pass for the running timers, at once: each fires
    // once for every full interval, the one due first first.
    void AdvanceTimers(int ms)
    {
        while (!timers.empty()) {
            auto due = timers.begin();
            for (auto it = timers.begin(); it != timers.end(); ++it)
                if (it->second.intervalMs - it->second.elapsedMs <
                    due->second.intervalMs - due->second.elapsedMs)
                    due = it;
            const int wait = due->second.intervalMs - due->second.elapsedMs;
            if (wait > ms)
                break;
            for (auto& [id, timer] : timers)
                timer.elapsedMs += wait;
            ms -= wait;
            due->second.elapsedMs = 0;
            // A copy: the tick may stop its own timer.
            auto tick = due->second.tick;
            tick();
        }
        for (auto& [id, timer] : timers)
            timer.elapsedMs += ms;
    }

    struct ScriptedTimer
    {
        int intervalMs;
        std::function<void()> tick;
        int elapsedMs;
    };

    // Answers
    int messageBoxAnswer = IDOK;
    QStringList filesToOpen;
    QString fileToSave;
    // The abort keys held.
    bool escapeKey = false;
    bool ctrlKey = false;
    std::time_t now = 1300000000;
    std::string httpBody;
    bool httpOk = false;
    // Records
    std::vector<QString> messages;
    std::vector<QString> offeredSaveNames;
    std::vector<QString> openedUrls;
    std::vector<std::string> requestedUrls;
    QString clipboard;
    std::vector<unsigned> beeps;
    std::vector<int> pauses;
    std::map<int, ScriptedTimer> timers;  // the running timers by id
};

// Runs the test body inside a fresh temporary folder as the current folder.
class InTempDir
{
public:
    InTempDir() : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_dir.path().toStdString());
    }
    ~InTempDir() { std::filesystem::current_path(m_old); }
    std::filesystem::path Path() const { return m_dir.path().toStdString(); }

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_old;
};

// A mouse press and release (the left button unless told), as the user clicks.
inline void ClickAt(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

inline void ClickTab(QTabBar* bar, int index, Qt::MouseButton button = Qt::LeftButton)
{
    ClickAt(bar, bar->tabRect(index).center(), button);
}

// Clicks a dialog's button by its id as the user would.
inline void ClickButton(CDialog& dlg, int id)
{
    auto* b = dlg.Item<QAbstractButton>(id);
    ASSERT_NE(b, nullptr) << "no button " << id;
    ASSERT_TRUE(b->isEnabled()) << "button " << id << " is disabled";
    b->click();
}

// The key on the keyboard of an abort key.
inline Qt::Key QtKeyOf(AbortKey key)
{
    return key == AbortKey::kEscape ? Qt::Key_Escape : Qt::Key_Control;
}

// Sends a key press to a widget.
inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(w, &release);
}

// Types 'text' into an edit, or into a combo box's edit field, as the user
// does: a key press and release with its text for every character ('\b' is
// the backspace key).
inline void TypeText(QWidget* w, const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        w = combo->lineEdit();
    w->setFocus();
    for (const QChar c : text) {
        const bool back = c == QLatin1Char('\b');
        const int key = back ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
        const QString typed = back ? QString() : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(w, &release);
    }
}

// A combo box's list, as the user opens it, chooses from it and closes it.
// Choosing or closing ends with the close-up delivered.
inline void OpenComboList(QComboBox* combo)
{
    combo->showPopup();
}

inline bool IsComboListOpen(QComboBox* combo)
{
    return combo->view() && combo->view()->isVisible();
}

// Moves to entry 'index' of the open list and presses Enter.
inline void ChooseComboEntry(QComboBox* combo, int index)
{
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    PressKey(view, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Closes the open list without choosing (the F4 key).
inline void CloseComboList(QComboBox* combo)
{
    PressKey(combo->view(), Qt::Key_F4);
    QCoreApplication::processEvents();
}

// A page inside a shown, active window.
template <class Page>
struct ShownPage
{
    ShownPage()
    {
        host.resize(700, 500);
        page.Create(&host);
        page.show();
        host.show();
        host.activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget host;
    Page page;
};

// Runs a modal dialog; 'body' runs once the modal loop is up. Whatever the
// body leaves open is closed afterwards, so a failing test never hangs.
template <class Dlg, class F>
int RunModal(Dlg& dlg, F&& body)
{
    QTimer::singleShot(0, &dlg, [&] {
        body();
        if (dlg.isVisible())
            dlg.done(IDCANCEL);
    });
    return dlg.DoModal();
}
