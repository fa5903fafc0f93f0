#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/CDialog.h"
#include "platform/Platform.h"

// Replaces every outside effect with a scripted answer and records what the
// program did. Restores the real effects when it goes.
class ScriptedPlatform {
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
        s.abortKeyDown = [this] { return abortKey; };
        s.drainEvents = [] { QCoreApplication::processEvents(); };
        s.now = [this] { return now; };
        s.httpGet = [this](const std::string& url, std::string& body) {
            requestedUrls.push_back(url);
            body = httpBody;
            return httpOk;
        };
    }
    ~ScriptedPlatform() { Platform::ResetSeams(); }

    // Answers
    int messageBoxAnswer = IDOK;
    QStringList filesToOpen;
    QString fileToSave;
    bool abortKey = false;
    std::time_t now = 1300000000;
    std::string httpBody;
    bool httpOk = false;
    // Records
    std::vector<QString> messages;
    std::vector<QString> offeredSaveNames;
    std::vector<QString> openedUrls;
    std::vector<std::string> requestedUrls;
    QString clipboard;
};

// Runs the test body inside a fresh temporary folder as the current folder.
class InTempDir {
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

// A left mouse press and release, as the user clicks.
inline void ClickAt(QWidget* w, QPoint pos)
{
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

inline void ClickTab(QTabBar* bar, int index)
{
    ClickAt(bar, bar->tabRect(index).center());
}

// Clicks a dialog's button by its id as the user would.
inline void ClickButton(CDialog& dlg, int id)
{
    auto* b = dlg.Item<QAbstractButton>(id);
    ASSERT_NE(b, nullptr) << "no button " << id;
    ASSERT_TRUE(b->isEnabled()) << "button " << id << " is disabled";
    b->click();
}

// Sends a key press to a widget.
inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(w, &release);
}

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
