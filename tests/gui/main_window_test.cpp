#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <fstream>
#include <sstream>

#include "GuiTestSupport.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "app/CMainApp.h"
#include "app/CMainDlg.h"
#include "app/MainDlgTemplate.h"
#include "config/AppConfig.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "system/MainTitle.h"
#include "system/ui/LoadPageTemplate.h"

namespace {

// Each test starts in an empty folder with the configuration at its defaults.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetAppConfig(); }
    void TearDown() override
    {
        ResetAppConfig();
        // The start-up's translations go with the test that started up.
        for (auto* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete t;
    }

    std::string ReadFile(const std::string& name)
    {
        std::ifstream in(m_dir.Path() / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    InTempDir m_dir;
    ScriptedPlatform m_platform;
};

QRect FrameOf(CMainDlg& dlg)
{
    return dlg.frameGeometry();
}

}  // namespace

TEST_F(MainWindowTest, FirstStartUsesDefaultsAndCreatesTheFile)
{
    g_cfg.OpenAndSave(g_strCfgFileName);
    CMainDlg dlg;
    QRect frame;
    RunModal(dlg, [&] { frame = FrameOf(dlg); });
    EXPECT_EQ(frame, QRect(197, 142, 630, 460));
    EXPECT_NE(ReadFile("kavo.cfg").find("MainWindowPos 197,142,630,460,0\r\n"), std::string::npos);
    EXPECT_TRUE(m_platform.messages.empty());
}

TEST_F(MainWindowTest, PlacementFromExactlyFourArguments)
{
    struct Case
    {
        std::vector<std::string> args;
        QRect expected;
    };
    const Case cases[] = {
        {{"10", "20", "800", "600"}, QRect(10, 20, 800, 600)},
        {{" +10", "20px", "800", "600"}, QRect(10, 20, 800, 600)},
        {{"10", "20", "800"}, QRect(197, 142, 630, 460)},
        {{"10", "20", "800", "600", "5"}, QRect(197, 142, 630, 460)},
    };
    for (const auto& c : cases) {
        CMainDlg dlg(c.args);
        QRect frame;
        RunModal(dlg, [&] { frame = FrameOf(dlg); });
        EXPECT_EQ(frame, c.expected) << c.args.size() << " arguments";
    }
}

TEST_F(MainWindowTest, NonNumericArgumentsGiveZero)
{
    EXPECT_EQ(CMainDlg::AtoiArg("abc"), 0);
    EXPECT_EQ(CMainDlg::AtoiArg("  -42x"), -42);
    EXPECT_EQ(CMainDlg::AtoiArg("99999999999"), 2147483647);
    EXPECT_EQ(CMainDlg::AtoiArg("-99999999999"), -2147483647 - 1);
    CMainDlg dlg({"a", "b", "c", "d"});
    QPoint pos;
    RunModal(dlg, [&] { pos = dlg.frameGeometry().topLeft(); });
    EXPECT_EQ(pos, QPoint(0, 0));
}

TEST_F(MainWindowTest, CloseButtonStoresThePositionEscapeAndCloseBoxDoNot)
{
    g_cfg.OpenAndSave(g_strCfgFileName);
    {
        CMainDlg dlg;
        RunModal(dlg, [&] {
            dlg.move(50, 60);
            PressKey(dlg.GetDlgItem(IDOK), Qt::Key_Escape);
        });
        EXPECT_EQ(g_cfg.GetNum(kCfgWindowX), 197);
    }
    {
        CMainDlg dlg;
        RunModal(dlg, [&] {
            dlg.move(50, 60);
            dlg.close();
        });
        EXPECT_EQ(g_cfg.GetNum(kCfgWindowX), 197);
    }
    {
        CMainDlg dlg;
        const int result = RunModal(dlg, [&] {
            dlg.move(50, 60);
            ClickButton(dlg, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(g_cfg.GetNum(kCfgWindowX), 50);
        EXPECT_EQ(g_cfg.GetNum(kCfgWindowY), 60);
        EXPECT_EQ(g_cfg.GetNum(kCfgWindowMaximized), 0);
        EXPECT_NE(ReadFile("kavo.cfg").find("MainWindowPos 50,60,630,460,0\r\n"), std::string::npos);
    }
}

TEST_F(MainWindowTest, MaximisedWindowStoresItsRestoredRectangle)
{
    g_cfg.OpenAndSave(g_strCfgFileName);
    CMainDlg dlg({"30", "40", "700", "500"});
    RunModal(dlg, [&] {
        dlg.showMaximized();
        QCoreApplication::processEvents();
        ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(g_cfg.GetNum(kCfgWindowX), 30);
    EXPECT_EQ(g_cfg.GetNum(kCfgWindowY), 40);
    EXPECT_EQ(g_cfg.GetNum(kCfgWindowWidth), 700);
    EXPECT_EQ(g_cfg.GetNum(kCfgWindowHeight), 500);
    EXPECT_EQ(g_cfg.GetNum(kCfgWindowMaximized), 1);
}

TEST_F(MainWindowTest, SixTabsAndTheirPages)
{
    CMainDlg dlg;
    RunModal(dlg, [&] {
        CPageTabCtrl& tabs = dlg.TabCtrl();
        QTabBar* bar = tabs.TabBar();
        ASSERT_EQ(bar->count(), 6);
        const char* texts[] = {"Load des Systems", "Analyse",    "Zerizuzuzidezav",
                               "Generieren",       "Tippabgabe", "About"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(bar->tabText(i), QString::fromUtf8(texts[i]));
        EXPECT_EQ(g_hMainWnd, &dlg);
        EXPECT_EQ(dlg.windowTitle(), "KAVO, oder Rudaruvu zur Zerizuzuzidezav");

        // Page 0 shown, the others hidden, all at one rectangle below the tabs.
        EXPECT_EQ(tabs.CurrentPage(), 0);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(tabs.Page(i)->isHidden(), i != 0) << i;
            EXPECT_EQ(tabs.Page(i)->geometry(), tabs.PageRect()) << i;
        }
        EXPECT_GT(tabs.PageRect().top(), bar->geometry().top());

        ClickTab(bar, 1);
        EXPECT_EQ(tabs.CurrentPage(), 1);
        EXPECT_TRUE(tabs.Page(0)->isHidden());
        EXPECT_FALSE(tabs.Page(1)->isHidden());
        ClickTab(bar, 3);
        EXPECT_TRUE(tabs.Page(1)->isHidden());
        EXPECT_FALSE(tabs.Page(3)->isHidden());

        // Clicking the tab already shown changes nothing, not even the focus.
        dlg.GetDlgItem(IDOK)->setFocus();
        QWidget* focus = QApplication::focusWidget();
        ClickTab(bar, 3);
        EXPECT_EQ(tabs.CurrentPage(), 3);
        EXPECT_EQ(QApplication::focusWidget(), focus);

        // The keyboard cannot reach the tabs.
        EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    });
}

// Only a left click on a tab switches pages; the tab row shows the selected
// tab before its page is shown.
TEST_F(MainWindowTest, OnlyALeftClickOnATabSwitchesThePage)
{
    CMainDlg dlg;
    RunModal(dlg, [&] {
        CPageTabCtrl& tabs = dlg.TabCtrl();
        QTabBar* bar = tabs.TabBar();
        std::vector<int> selectedWhenShown;
        for (int i = 0; i < CPageTabCtrl::kPageCount; ++i)
            QObject::connect(tabs.Page(i), &CDialog::pageActivated, &dlg,
                             [&] { selectedWhenShown.push_back(bar->currentIndex()); });
        struct Case
        {
            int tab;
            Qt::MouseButton button;
            int page;  // the page shown afterwards
        };
        const Case cases[] = {
            {2, Qt::RightButton, 0}, {2, Qt::MiddleButton, 0}, {2, Qt::LeftButton, 2},
            {4, Qt::RightButton, 2}, {4, Qt::LeftButton, 4},   {0, Qt::MiddleButton, 4},
        };
        for (const Case& c : cases) {
            ClickTab(bar, c.tab, c.button);
            EXPECT_EQ(tabs.CurrentPage(), c.page) << "tab " << c.tab << ", button " << c.button;
            EXPECT_EQ(bar->currentIndex(), c.page) << "the tab row shows the page's tab";
            for (int i = 0; i < CPageTabCtrl::kPageCount; ++i)
                EXPECT_EQ(tabs.Page(i)->isHidden(), i != c.page) << "page " << i;
        }
        EXPECT_EQ(selectedWhenShown, std::vector<int>({2, 4})) << "each page was shown with its tab selected";
    });
}

namespace {

// A left click as the window system delivers it: the widget under the
// pointer and the focus rules of the toolkit see it.
void RealClick(QWidget* w, QPoint pos)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pos);
}

void RealClickTab(QTabBar* bar, int index)
{
    RealClick(bar, bar->tabRect(index).center());
}

// A key typed where the keyboard focus is (in a window without focus: to
// the window).
void TypeKey(Qt::Key key)
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (w)
        QTest::keyClick(w, key);
}

}  // namespace

// A click on something that takes no focus (a tab, the tab row beside the
// tabs, a page's background, a static, a group box, the progress bar, the
// main window's notice) leaves the focus on the page's control that had it.
// Escape and Enter then reach that control's page as before, and the window
// stays open.
TEST_F(MainWindowTest, AClickWhereNothingTakesTheFocusLeavesIt)
{
    // The widget clicked and the point in it.
    using Spot = std::pair<QWidget*, QPoint>;
    // A point of a page in dialog units: the topmost widget there.
    const auto onPage = [](CDialog& page, int x, int y) {
        const QPoint p = page.Units().ToPixels(x, y, 0, 0).topLeft();
        if (!page.rect().contains(p))
            return Spot{nullptr, p};
        QWidget* w = page.childAt(p);
        return w ? Spot{w, w->mapFrom(&page, p)} : Spot{&page, p};
    };
    struct Case
    {
        const char* spot;
        int page;           // the page shown
        int focusId;        // the control of that page that has the focus
        const char* klass;  // what the click hits
        std::function<Spot(CMainDlg&, CDialog&)> where;
    };
    const Case cases[] = {
        {"the tab already shown", 0, IDC_LOAD_LOAD, "QTabBar",
         [](CMainDlg& dlg, CDialog&) {
             QTabBar* bar = dlg.TabCtrl().TabBar();
             return Spot{bar, bar->tabRect(0).center()};
         }},
        {"the tab row beside the last tab", 0, IDC_LOAD_LOAD, "CPageTabCtrl",
         [](CMainDlg& dlg, CDialog&) {
             CPageTabCtrl& tabs = dlg.TabCtrl();
             const QRect bar = tabs.TabBar()->geometry();
             return Spot{&tabs, QPoint((bar.right() + tabs.width()) / 2, bar.center().y())};
         }},
        {"a blank spot of the page", 0, IDC_LOAD_LOAD, "CLoadPage",
         [&](CMainDlg&, CDialog& page) { return onPage(page, 200, 207); }},
        {"a static", 0, IDC_LOAD_LOAD, "QLabel",
         [&](CMainDlg&, CDialog& page) { return onPage(page, 370, 152); }},
        {"a group box", 0, IDC_LOAD_LOAD, "QGroupBox",
         [&](CMainDlg&, CDialog& page) { return onPage(page, 3, 30); }},
        {"the Analyse progress bar", 1, IDC_ANALYSE_DRAW_NUMBER1, "CBitmapProgressCtrl",
         [&](CMainDlg&, CDialog& page) { return onPage(page, 370, 180); }},
        {"the main window's notice", 3, IDC_GEN_PATTERN_EDIT, "QLabel",
         [](CMainDlg& dlg, CDialog&) {
             const QPoint p = dlg.Units().ToPixels(236, 249, 0, 0).topLeft();
             QWidget* w = dlg.childAt(p);
             return Spot{w, w->mapFrom(&dlg, p)};
         }},
    };
    for (const Case& c : cases) {
        CMainDlg dlg;
        RunModal(dlg, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
            CPageTabCtrl& tabs = dlg.TabCtrl();
            if (c.page != tabs.CurrentPage())
                RealClickTab(tabs.TabBar(), c.page);
            CDialog& page = *tabs.Page(c.page);
            QWidget* control = page.GetDlgItem(c.focusId);
            control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control) << c.spot;

            const auto [w, pos] = c.where(dlg, page);
            ASSERT_TRUE(w && w->inherits(c.klass))
                << c.spot << ": the click hits " << (w ? w->metaObject()->className() : "nothing");
            RealClick(w, pos);
            EXPECT_EQ(QApplication::focusWidget(), control) << c.spot;

            TypeKey(Qt::Key_Escape);
            EXPECT_TRUE(dlg.isVisible()) << c.spot << ", then Escape";
            TypeKey(Qt::Key_Return);
            EXPECT_TRUE(dlg.isVisible()) << c.spot << ", then Enter";
            EXPECT_EQ(tabs.CurrentPage(), c.page) << c.spot;
            EXPECT_FALSE(page.isHidden()) << c.spot;
        });
    }
    EXPECT_TRUE(m_platform.messages.empty());
}

// A page shown by its tab takes the keyboard where the user left it: the
// control that had the focus, else its first tab stop; a page without one
// keeps the focus itself. Typing reaches that control.
TEST_F(MainWindowTest, APageShownByItsTabHandsTheFocusOn)
{
    CMainDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        CPageTabCtrl& tabs = dlg.TabCtrl();
        struct Step
        {
            int tab;
            int focusId;            // the control that gets the focus; 0: the page itself
            const char* typed;      // then typed there, and the control shows it
            int clickedAfterwards;  // then the user clicks this control of the page
        };
        const Step steps[] = {
            {3, IDC_GEN_PATTERN_EDIT, nullptr, 0},
            {1, IDC_ANALYSE_SHOW_SYSTEM, nullptr, IDC_ANALYSE_DRAW_NUMBER1},
            {3, IDC_GEN_PATTERN_EDIT, "07", 0},
            {1, IDC_ANALYSE_DRAW_NUMBER1, nullptr, 0},
            {5, 0, nullptr, 0},
            {0, IDC_LOAD_LOAD, nullptr, 0},
            {5, 0, nullptr, 0},
            {1, IDC_ANALYSE_DRAW_NUMBER1, nullptr, 0},
        };
        for (const Step& s : steps) {
            RealClickTab(tabs.TabBar(), s.tab);
            ASSERT_EQ(tabs.CurrentPage(), s.tab);
            CDialog& page = *tabs.Page(s.tab);
            QWidget* expected = s.focusId ? page.GetDlgItem(s.focusId) : &page;
            EXPECT_EQ(QApplication::focusWidget(), expected) << "tab " << s.tab;
            if (s.typed) {
                for (const char key : std::string(s.typed))
                    TypeKey(Qt::Key(key));
                EXPECT_EQ(page.GetDlgItemText(s.focusId), QString::fromUtf8(s.typed)) << "tab " << s.tab;
            }
            if (s.clickedAfterwards) {
                QWidget* w = page.GetDlgItem(s.clickedAfterwards);
                RealClick(w, w->rect().center());
                ASSERT_EQ(QApplication::focusWidget(), w);
            }
        }
        // Escape on the page that keeps the focus itself changes nothing.
        RealClickTab(tabs.TabBar(), 5);
        TypeKey(Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(tabs.Page(5)->isHidden());
    });
}

TEST_F(MainWindowTest, WindowShowsNoticeAndCloseButtonAtTheirPlaces)
{
    CMainDlg dlg;
    RunModal(dlg, [&] {
        EXPECT_EQ(dlg.GetDlgItemText(IDOK), "Close");
        EXPECT_EQ(dlg.GetDlgItem(IDOK)->geometry(), dlg.Units().ToPixels(331, 237, 80, 24));
        bool noticeFound = false;
        for (auto* label : dlg.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8("Alle Angaben sind ohne Gewähr")) {
                noticeFound = true;
                EXPECT_EQ(label->geometry(), dlg.Units().ToPixels(150, 237, 173, 24));
            }
        EXPECT_TRUE(noticeFound);
        EXPECT_EQ(dlg.GetDlgItem(IDC_MAIN_TABS)->geometry(), dlg.Units().ToPixels(5, 8, 406, 225));
    });
}

TEST_F(MainWindowTest, TitleFollowsTheCurrentSystem)
{
    // The title the window system gets shows the name as it is; "[*]" is no
    // mark of unsaved changes there.
    struct Case
    {
        const char* name;
        bool bGenerated;
        const char* shown;
    };
    const Case cases[] = {
        {"3_3_10_01020304050607080910", true, "3_3_10_01020304050607080910* - KAVO"},
        {"lotto[*]2.iiv", false, "lotto[*]2.iiv - KAVO"},
        {"lotto[*]2.iiv", true, "lotto[*]2.iiv* - KAVO"},
        {"[*][*]x[*].iiv", false, "[*][*]x[*].iiv - KAVO"},
        {"[[*]]*[*", true, "[[*]]*[** - KAVO"},
    };
    CMainDlg dlg;
    RunModal(dlg, [&] {
        ASSERT_NE(dlg.windowHandle(), nullptr);
        for (const Case& c : cases) {
            if (c.bGenerated)
                SetTitleGenerated(c.name);
            else
                SetTitleLoaded(c.name);
            EXPECT_EQ(dlg.windowHandle()->title(), c.shown) << c.name;
        }
        SetTitleNoSystem();
        EXPECT_EQ(dlg.windowHandle()->title(), "KAVO, oder Rudaruvu zur Zerizuzuzidezav");
    });
}

namespace {

// Runs the whole start-up; 'whileOpen' runs once the main window is up, and
// the window is then closed with the close box.
template <class F>
void RunApp(std::vector<std::string> args, F&& whileOpen)
{
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CMainDlg*>(g_hMainWnd);
        ASSERT_NE(dlg, nullptr);
        whileOpen(*dlg);
        if (g_hMainWnd)
            g_hMainWnd->close();
    });
    CMainApp app(std::move(args));
    EXPECT_FALSE(app.InitInstance());
}

}  // namespace

TEST_F(MainWindowTest, StartUpCreatesAMissingFileSilently)
{
    RunApp({}, [](CMainDlg&) {});
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(ReadFile("kavo.cfg").rfind("[Settings]\r\n", 0), 0u);
}

TEST_F(MainWindowTest, ReadOnlyFileIsReportedAndItsValuesAreUsed)
{
    {
        std::ofstream out(m_dir.Path() / "kavo.cfg", std::ios::binary);
        out << "[Settings]\r\nMainWindowPos 11,22,640,480,0\r\n";
    }
    std::filesystem::permissions(m_dir.Path() / "kavo.cfg", std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::group_read |
                                                                std::filesystem::perms::others_read);
    QRect frame;
    RunApp({}, [&](CMainDlg& dlg) { frame = dlg.frameGeometry(); });
    ASSERT_EQ(m_platform.messages.size(), 1u);
    EXPECT_EQ(m_platform.messages[0],
              QString::fromUtf8("Die Konfigurationsdatei kavo.cfg kann nich geöffnet oder angelegt werden!"));
    EXPECT_EQ(frame, QRect(11, 22, 640, 480));
    EXPECT_EQ(ReadFile("kavo.cfg"), "[Settings]\r\nMainWindowPos 11,22,640,480,0\r\n");
}

// The toolkit's own dialogs (file dialogs, their messages, standard buttons)
// speak German once the program has started.
TEST_F(MainWindowTest, StandardDialogsAreGermanAfterStartUp)
{
    RunApp({}, [](CMainDlg&) {});

    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QString::fromUtf8("Öffnen"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("Abbrechen"));

    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("Lottosysteme (*.iiv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto labelText = [&](const char* name) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
    };
    EXPECT_EQ(labelText("lookInLabel"), QString::fromUtf8("Suchen in:"));
    EXPECT_EQ(labelText("fileNameLabel"), QString::fromUtf8("Datei&name:"));
    EXPECT_EQ(labelText("fileTypeLabel"), QString::fromUtf8("Dateien des Typs:"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog",
                                          "%1\nFile not found.\nPlease verify the "
                                          "correct file name was given."),
              QString::fromUtf8("%1\nDie Datei konnte nicht gefunden werden.\nStellen Sie sicher, dass der "
                                "Dateiname richtig ist."));
}
