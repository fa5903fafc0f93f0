#include <QMessageBox>
#include <QWindow>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "analysis/ui/CLongWork.h"
#include "platform/AbortKeyWatcher.h"

namespace {

// A long computation in the manner of the analysis ones: every second step
// drains the queue, moves the bar to the step, shows an interim table and
// runs the cancel test.
int CountTo(int steps, const AnalysisCallbacks& cb, int& stepsDone)
{
    for (stepsDone = 1; stepsDone <= steps; ++stepsDone) {
        if (stepsDone % 2 != 0)
            continue;
        cb.Pump();
        cb.Progress(stepsDone * 10);
        AnalysisTable t;
        t.parameterWidth = 150;
        t.valueWidth = 90;
        t.rows.push_back({"Schritt", std::to_string(stepsDone)});
        t.rows.push_back({kTextPressSeveralTimes, kTextCtrlToCancel});
        cb.Show(t);
        if (cb.Cancel())
            return kAnalysisCancelled;
    }
    return kAnalysisOk;
}

// The controls page with the abort keys scripted: the key looked at is down
// from the abortFromLook-th look at the keyboard on (0: never).
class LongWorkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_page.page.progress.SetRange(0, 99);
        auto& seams = Platform::Seams();
        seams.drainEvents = [this] { ++m_nDrains; };
        seams.abortKeyDown = [this](AbortKey key) {
            m_looks.push_back(key);
            return static_cast<int>(m_looks.size()) >= m_nAbortFromLook && m_nAbortFromLook > 0;
        };
    }

    CStyledListCtrl& List() { return m_page.page.list; }

    ScriptedPlatform m_platform;
    ShownControlsPage m_page;
    int m_nDrains = 0;
    std::vector<AbortKey> m_looks;  // the keys looked at, in order
    int m_nAbortFromLook = 0;
};

TEST_F(LongWorkTest, ProgressTablesDrainingAndTheCancelTest)
{
    struct Case
    {
        int abortFromLook;
        int result;
        int stepsDone;  // the step at which the computation ended (steps + 1 when it ran through)
        int drains;     // one per pump, one per cancel test that found no key at first
        int barPos;
        const char* lastStep;
    };
    const Case cases[] = {
        {0, kAnalysisOk, 9, 8, 80, "8"},
        {1, kAnalysisCancelled, 2, 1, 20, "2"},  // key down at the first look
        {2, kAnalysisCancelled, 2, 2, 20, "2"},  // key down after the drain
        {5, kAnalysisCancelled, 6, 5, 60, "6"},  // third test, first look
        {6, kAnalysisCancelled, 6, 6, 60, "6"},  // third test, after the drain
        {9, kAnalysisOk, 9, 8, 80, "8"},         // the ninth look never comes
    };
    for (const Case& c : cases) {
        m_nDrains = 0;
        m_looks.clear();
        m_nAbortFromLook = c.abortFromLook;
        CLongWork work(&m_page.page.progress, &List());
        int stepsDone = 0;
        const int result = CountTo(8, work.Callbacks(), stepsDone);
        const std::string label = "abort from look " + std::to_string(c.abortFromLook);
        EXPECT_EQ(result, c.result) << label;
        EXPECT_EQ(stepsDone, c.stepsDone) << label;
        EXPECT_EQ(m_nDrains, c.drains) << label;
        EXPECT_EQ(m_page.page.progress.GetPos(), c.barPos) << label;
        // Each test looks at Escape, and after the drain at Ctrl.
        for (std::size_t look = 0; look < m_looks.size(); ++look)
            EXPECT_EQ(m_looks[look], look % 2 == 0 ? AbortKey::kEscape : AbortKey::kCtrl)
                << label << ", look " << look;
        // The list shows the last interim table, whole and alone.
        ASSERT_EQ(List().GetItemCount(), 2) << label;
        EXPECT_EQ(List().GetItemText(0, 1), QString::fromUtf8(c.lastStep)) << label;
        EXPECT_EQ(List().GetItemText(1, 0), QString::fromUtf8(kTextPressSeveralTimes)) << label;
        EXPECT_EQ(List().GetColumnCount(), 2) << label;
        EXPECT_EQ(List().columnWidth(0), 150) << label;
        EXPECT_EQ(List().columnWidth(1), 90) << label;
    }
}

TEST_F(LongWorkTest, MarkedTableColoursRowZeroAndAShorterTableReplacesALongerOne)
{
    CLongWork work(nullptr, &List());
    struct Case
    {
        AnalysisTable::Mark mark;
        COLORREF color;
    };
    const Case cases[] = {
        {AnalysisTable::kMarkKept, RGB(0, 204, 110)},
        {AnalysisTable::kMarkBroken, RGB(244, 104, 110)},
    };
    for (const Case& c : cases) {
        AnalysisTable t;
        t.markRow0 = c.mark;
        t.rows = {{"Garantie", "ja"}, {"a", "b"}, {"c", "d"}};
        work.Callbacks().Show(t);
        const auto style = List().ResolveCellStyle(0, List().CellStyle(0, 1), nullptr, nullptr, false);
        EXPECT_EQ(style.bkColor, c.color) << c.mark;
        EXPECT_EQ(List().model()->headerData(0, Qt::Horizontal).toString(),
                  QStringLiteral("                         Parameter"));
        EXPECT_EQ(List().model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Wert"));
    }
    AnalysisTable shorter;
    shorter.rows = {{"x", "y"}};
    work.Callbacks().Show(shorter);
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(List().GetItemText(0, 0), QStringLiteral("x"));
    const auto plain = List().ResolveCellStyle(0, List().CellStyle(0, 1), nullptr, nullptr, false);
    EXPECT_EQ(plain.bkColor, CStyledListCtrl::kEvenRowColor) << "no mark: the row's own colour";
}

TEST_F(LongWorkTest, AListOfAnotherTableIsMadeAnewForTheInterimTable)
{
    for (int col = 0; col < 11; ++col)
        List().InsertColumn(col, QString::number(col), LVCFMT_LEFT, 40);
    List().InsertItem(0, QStringLiteral("old"));
    CLongWork work(nullptr, &List());
    AnalysisTable t;
    t.rows = {{"a", "b"}};
    work.Callbacks().Show(t);
    EXPECT_EQ(List().GetColumnCount(), 2);
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(List().GetItemText(0, 0), QStringLiteral("a"));
    EXPECT_EQ(List().model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Wert"));
}

TEST_F(LongWorkTest, WithoutControlsOnlyTheQueueAndTheKeysAreUsed)
{
    CLongWork work(nullptr, nullptr);
    EXPECT_FALSE(work.Callbacks().setProgress);
    EXPECT_FALSE(work.Callbacks().showTable);
    int stepsDone = 0;
    m_nAbortFromLook = 3;
    EXPECT_EQ(CountTo(8, work.Callbacks(), stepsDone), kAnalysisCancelled);
    EXPECT_EQ(stepsDone, 4);
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(m_page.page.progress.GetPos(), 0);
}

// The abort keys are this program's own keyboard input: Escape or Ctrl
// pressed in one of its windows, until released there or until the program
// is left. Ctrl held in another program, which the desktop reports, is not.
TEST_F(LongWorkTest, AbortKeysAreThoseHeldInThisProgram)
{
    Platform::Seams().abortKeyDown = [](AbortKey k) { return AbortKeyWatcher::Instance().IsKeyDown(k); };
    QWidget* control = &List();
    QWindow* window = m_page.host.windowHandle();
    ASSERT_NE(window, nullptr);
    const auto key = [control](QEvent::Type type, int code, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(type, code, mods);
        QCoreApplication::sendEvent(control, &event);
    };
    // The desktop-wide modifiers, as the window system reports them with the
    // pointer moving over the window.
    const auto desktopModifiers = [window](Qt::KeyboardModifiers mods) {
        QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, mods, QPoint(5, 5));
        QCoreApplication::processEvents();
    };
    struct DesktopReset
    {
        std::function<void(Qt::KeyboardModifiers)> report;
        ~DesktopReset() { report(Qt::NoModifier); }
    } desktopReset{desktopModifiers};
    const auto send = [](QEvent&& event) { QCoreApplication::sendEvent(qApp, &event); };

    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool bHeld;
    };
    const Step steps[] = {
        {"nothing pressed", [] {}, false},
        {"Ctrl pressed", [&] { key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier); }, true},
        {"Ctrl released", [&] { key(QEvent::KeyRelease, Qt::Key_Control); }, false},
        {"Escape pressed", [&] { key(QEvent::KeyPress, Qt::Key_Escape); }, true},
        {"Escape released", [&] { key(QEvent::KeyRelease, Qt::Key_Escape); }, false},
        {"Ctrl held in another program",
         [&] {
             desktopModifiers(Qt::ControlModifier);
             EXPECT_TRUE(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)
                 << "seen by the desktop";
         },
         false},
        {"a key with Ctrl pressed before the program had the keyboard",
         [&] { key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier); }, false},
        {"that Ctrl released in the program", [&] { key(QEvent::KeyRelease, Qt::Key_Control); }, false},
        {"Ctrl pressed again", [&] { key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier); }, true},
        {"the program left", [&] { send(QEvent(QEvent::ApplicationDeactivate)); }, false},
        {"Escape pressed again", [&] { key(QEvent::KeyPress, Qt::Key_Escape); }, true},
        {"the program inactive", [&] { send(QApplicationStateChangeEvent(Qt::ApplicationInactive)); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(CLongWork::CancelRequested(), step.bHeld) << step.what;
    }
}

// A modal window blocks the program's other windows, and the toolkit drops
// the key events that the window system sends to a blocked window, a key's
// release among them. A key held when a message box opens counts as
// released from then on, so that a release lost that way cannot leave it
// down; a key pressed and released in the box itself is followed as usual.
TEST_F(LongWorkTest, AKeyReleaseThatAMessageBoxKeepsFromTheProgramCountsAsReleased)
{
    const AbortKeyWatcher& watcher = AbortKeyWatcher::Instance();
    QWindow* window = m_page.host.windowHandle();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        const char* what;
        AbortKey key;
        bool bInTheBox;  // pressed again and released in the box
    };
    const Case cases[] = {
        {"Ctrl, released towards the blocked window", AbortKey::kCtrl, false},
        {"Escape, released towards the blocked window", AbortKey::kEscape, false},
        // (Escape pressed in the box closes it.)
        {"Ctrl, held in the box and released there", AbortKey::kCtrl, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::keyPress(window, QtKeyOf(c.key));
        EXPECT_TRUE(watcher.IsKeyDown(c.key)) << "pressed in the main window";
        {
            QMessageBox box(QMessageBox::Information, QStringLiteral("KAVO"),
                            QStringLiteral("Abbruch durch Benutzer!"), QMessageBox::Ok, &m_page.host);
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QCoreApplication::processEvents();
            ASSERT_NE(box.windowHandle(), nullptr);
            if (c.bInTheBox) {
                QTest::keyPress(box.windowHandle(), QtKeyOf(c.key));
                EXPECT_TRUE(watcher.IsKeyDown(c.key)) << "pressed in the box";
                QTest::keyRelease(box.windowHandle(), QtKeyOf(c.key));
                EXPECT_FALSE(watcher.IsKeyDown(c.key)) << "released in the box";
            } else {
                QTest::keyRelease(window, QtKeyOf(c.key));
            }
            box.done(QMessageBox::Ok);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(watcher.IsKeyDown(c.key)) << "still down after the box closed";
        EXPECT_FALSE(CLongWork::CancelRequested()) << "a key counts as held";
    }
}

}  // namespace
