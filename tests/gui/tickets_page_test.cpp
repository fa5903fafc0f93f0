#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../core/tickets_test_rows.h"
#include "ControlsTestSupport.h"
#include "LocalHttpServer.h"
#include "config/AppConfig.h"
#include "config/CfgSchema.h"
#include "controls/CImageButton.h"
#include "platform/Resources.h"
#include "system/CurrentSystem.h"
#include "tickets/OrderAddress.h"
#include "tickets/TicketNumbers.h"
#include "tickets/TicketSubmitPageModel.h"
#include "tickets/ui/CTicketSubmitPage.h"
#include "tickets/ui/TicketSubmitPageTemplate.h"

namespace {

constexpr std::time_t kNow = 1700000000;

constexpr int kLampLit = 160;
constexpr int kLampDark = 161;

constexpr int kFurtherServiceIds[] = {
    IDC_TICKET_SERVICE_MORE1, IDC_TICKET_SERVICE_MORE2, IDC_TICKET_SERVICE_MORE3,
    IDC_TICKET_SERVICE_MORE4, IDC_TICKET_SERVICE_MORE5, IDC_TICKET_SERVICE_MORE6,
    IDC_TICKET_SERVICE_MORE7, IDC_TICKET_SERVICE_MORE8, IDC_TICKET_SERVICE_MORE9,
};

// Makes `rows` the current system, as applying a system does.
void ApplySystem(const std::vector<SystemRow>& rows, int perRow = 6)
{
    g_systemRows = rows;
    g_nRows = static_cast<int>(rows.size());
    g_nNumbersPerRow = perRow;
    g_bSystemLoaded = true;
}

// Sets how the process takes a signal for the life of the object, then puts
// the old way back.
class ScopedSignal
{
public:
    ScopedSignal(int signal, void (*handler)(int), int flags = 0) : m_signal(signal)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        action.sa_flags = flags;
        sigaction(signal, &action, &m_old);
    }
    ~ScopedSignal() { sigaction(m_signal, &m_old, nullptr); }
    ScopedSignal(const ScopedSignal&) = delete;
    ScopedSignal& operator=(const ScopedSignal&) = delete;

private:
    int m_signal;
    struct sigaction m_old = {};
};

// Blocks the signals for the life of the object (in this thread, the one that
// starts the launcher), then puts the old mask back.
class ScopedBlockedSignals
{
public:
    explicit ScopedBlockedSignals(std::initializer_list<int> which)
    {
        sigset_t set;
        sigemptyset(&set);
        for (int s : which)
            sigaddset(&set, s);
        pthread_sigmask(SIG_BLOCK, &set, &m_old);
    }
    ~ScopedBlockedSignals() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }
    ScopedBlockedSignals(const ScopedBlockedSignals&) = delete;
    ScopedBlockedSignals& operator=(const ScopedBlockedSignals&) = delete;

private:
    sigset_t m_old;
};

// A press, release, double-click and release, as a double click arrives.
void DoubleClickAt(QWidget* w, QPoint pos)
{
    ClickAt(w, pos);
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dbl);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// A button face that one shade of 30 does not lighten to white, for as long
// as it lives.
class DarkButtonFace
{
public:
    static constexpr COLORREF kFace = RGB(120, 120, 120);
    DarkButtonFace() : m_old(QApplication::palette())
    {
        QPalette dark = m_old;
        dark.setColor(QPalette::Button, ToQColor(kFace));
        QApplication::setPalette(dark);
    }
    ~DarkButtonFace() { QApplication::setPalette(m_old); }

private:
    QPalette m_old;
};

// A Tippabgabe page inside a plain host window, with kavo.cfg in a fresh
// folder and the outside effects scripted.
class TicketPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetAppConfig();
        ResetCurrentSystem();
        m_platform.now = kNow;
    }
    void TearDown() override
    {
        m_page.reset();
        ResetAppConfig();
        ResetCurrentSystem();
    }

    // Stores `stored` in kavo.cfg, then opens the page on it.
    void Start(const std::vector<CfgNumWrite>& stored = {},
               const std::vector<std::pair<int, std::string>>& texts = {})
    {
        ASSERT_EQ(g_cfg.OpenAndSave(g_strCfgFileName), 0);
        for (const CfgNumWrite& w : stored)
            g_cfg.SetNum(w.nId, w.nValue);
        for (const auto& [id, text] : texts)
            g_cfg.SetString(id, text);
        ASSERT_EQ(g_cfg.Save(), 0);
        OpenPage();
    }

    // Ends the page and starts the program again on the saved kavo.cfg.
    void Restart()
    {
        m_page.reset();
        ResetAppConfig();
        ASSERT_EQ(g_cfg.OpenAndSave(g_strCfgFileName), 0);
        OpenPage();
    }
    void OpenPage()
    {
        m_page = std::make_unique<CTicketSubmitPage>();
        m_page->Create(&m_host);
        m_host.resize(m_page->size());
        m_page->show();
        m_host.show();
    }

    // Opens addresses for real from here on; the other effects stay scripted.
    static void UseRealShellOpen()
    {
        const PlatformSeams scripted = Platform::Seams();
        Platform::ResetSeams();
        const auto real = Platform::Seams().shellOpen;
        Platform::Seams() = scripted;
        Platform::Seams().shellOpen = real;
    }

    CTicketSubmitPage& Page() { return *m_page; }
    CImageButton* Button(int id) { return m_page->Button(id); }
    CImageButton* Ticket(int t) { return Button(TicketButtonControlId(t)); }
    std::string Text(int id) { return m_page->GetDlgItemText(id).toStdString(); }
    void Click(int id) { ClickButton(Page(), id); }
    void Fill() { Click(IDC_TICKET_FILL_TICKETS); }

    // A click with the mouse on a shown ticket button.
    void ClickTicket(int t)
    {
        ASSERT_TRUE(Page().IsDlgItemVisible(TicketButtonControlId(t))) << "ticket " << t << " is hidden";
        ClickAt(Ticket(t), Ticket(t)->rect().center());
    }

    bool Shows(int id, int icon)
    {
        const CImageButton* b = Button(id);
        return b->HasIcons() &&
               b->HoverImage() == Resources::Bitmap(icon).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    void ExpectLamps(std::initializer_list<int> lit, std::initializer_list<int> dark)
    {
        for (int id : lit)
            EXPECT_TRUE(Shows(id, kLampLit)) << id << " should be lit";
        for (int id : dark)
            EXPECT_TRUE(Shows(id, kLampDark)) << id << " should be dark";
    }

    std::vector<int> VisibleTickets()
    {
        std::vector<int> shown;
        for (int t = 1; t <= kMaxTickets; ++t)
            if (Page().IsDlgItemVisible(TicketButtonControlId(t)))
                shown.push_back(t);
        return shown;
    }
    // Every ticket button is hidden, in normal colours and without an address.
    void ExpectTicketsReset()
    {
        EXPECT_TRUE(VisibleTickets().empty());
        for (int t = 1; t <= kMaxTickets; ++t) {
            EXPECT_TRUE(Ticket(t)->GetLinkUrl().empty()) << t;
            EXPECT_FALSE(IsShadowed(t)) << t;
        }
    }
    bool IsShadowed(int t)
    {
        return Ticket(t)->GetStateColor(CImageButton::ColorBkOut) == GetSysColor(COLOR_BTNSHADOW);
    }

    static int StoredNum(int id)
    {
        CAppConfig reread;
        reread.Load(g_strCfgFileName);
        return reread.GetNum(id);
    }
    static std::string StoredString(int id)
    {
        CAppConfig reread;
        reread.Load(g_strCfgFileName);
        return reread.GetString(id);
    }
    // Ends the page and forgets kavo.cfg, for the next case of a table.
    void StartOver()
    {
        m_page.reset();
        ResetAppConfig();
        std::filesystem::remove(g_strCfgFileName);
    }

    InTempDir m_dir;
    ScriptedPlatform m_platform;
    QWidget m_host;
    std::unique_ptr<CTicketSubmitPage> m_page;
};

TEST_F(TicketPageTest, StartsFromTheDefaults)
{
    Start();
    ExpectLamps({IDC_TICKET_SERVICE_TIPP24, IDC_TICKET_SPIEL77_NO, IDC_TICKET_SUPER6_NO,
                 IDC_TICKET_GLUECKSSPIRALE_NO, IDC_TICKET_DRAW_BOTH, IDC_TICKET_SUBSCRIPTION_NO},
                {IDC_TICKET_SERVICE_LOTTOBAY, IDC_TICKET_SPIEL77_YES, IDC_TICKET_SUPER6_YES,
                 IDC_TICKET_GLUECKSSPIRALE_YES, IDC_TICKET_DRAW_WEDNESDAY, IDC_TICKET_DRAW_SATURDAY,
                 IDC_TICKET_SUBSCRIPTION_YES});
    // Only tipp24 can be chosen on the page.
    EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_TICKET_SERVICE_TIPP24));
    EXPECT_FALSE(Page().IsDlgItemEnabled(IDC_TICKET_SERVICE_LOTTOBAY));
    for (int id : kFurtherServiceIds) {
        EXPECT_FALSE(Page().IsDlgItemEnabled(id)) << id;
        EXPECT_EQ(Button(id)->GetHintText(), "Weitere Lottoannahmeservice-Partner") << id;
    }
    // The first further service lights up under the pointer only.
    EXPECT_TRUE(Shows(IDC_TICKET_SERVICE_MORE1, kLampLit));
    EXPECT_EQ(Button(IDC_TICKET_SERVICE_MORE1)->RestImage(),
              Resources::Bitmap(kLampDark).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(Shows(IDC_TICKET_SERVICE_MORE2, kLampDark));

    EXPECT_EQ(Text(IDC_TICKET_DURATION), "1 Woche  ");
    EXPECT_TRUE(Shows(IDC_TICKET_DURATION, 262));
    EXPECT_EQ(Text(IDC_TICKET_GROUP_DURATION), "Laufzeit");
    EXPECT_TRUE(VisibleTickets().empty());

    auto* stake = Page().Item<QLineEdit>(IDC_TICKET_STAKE);
    EXPECT_EQ(stake->text(), "0.00 EUR");
    EXPECT_TRUE(stake->font().bold());
    EXPECT_EQ(stake->font().pixelSize(), 20);
    EXPECT_FALSE(stake->isEnabled());

    // The login box is empty: no edits and no "Verbinden".
    for (int id : {IDC_TICKET_PLAYER_NAME, IDC_TICKET_PASSWORD, IDC_TICKET_CONNECT})
        EXPECT_FALSE(Page().IsDlgItemVisible(id)) << id;
    EXPECT_TRUE(Button(IDC_TICKET_CONNECT)
                    ->GetHintText()
                    .starts_with("Aufbau der Verbindung zum Lotto-Annahmeservice\n\rAngaben von Spielernamen "
                                 "und Passwort\n\r"));
    EXPECT_EQ(Button(IDC_TICKET_FILL_TICKETS)->GetHintText(),
              "Ausfüllen der Schaltflächen ScheinXX mit den Lottozahlen\n\rdes aktuellen Lottosystems.\n\r"
              "Nach Veränderung der Spielparameter wie Spiel77 usw.\n\rist diese Schaltfläche erneut zu "
              "betätigen!");
    EXPECT_NE(
        Button(IDC_TICKET_SERVICE_TIPP24)->GetHintText().find("\n\ronline übers Internet zu tipp24.com\n\r"),
        std::string::npos);
    EXPECT_TRUE(Button(IDC_TICKET_SERVICE_LOTTOBAY)->IsHintActive());

    // The lamps are lighter under the pointer; the ticket buttons are not.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(Button(IDC_TICKET_SPIEL77_NO)->GetStateColor(CImageButton::ColorBkIn),
              CImageButton::ShadeRgb(face, 30));
    EXPECT_EQ(Ticket(1)->GetStateColor(CImageButton::ColorBkIn), face);
}

TEST_F(TicketPageTest, StartsFromStoredValues)
{
    Start({{kCfgAnnahmestelle, 2},
           {kCfgKombi, 1},
           {kCfgSamstag, 1},
           {kCfgDauerschein, 1},
           {kCfgDauerscheinWochen, 8},
           {kCfgGluecksspirale, 3}},
          {{kCfgSpielernameLottobay, "Lottofan"}, {kCfgPasswortLottobay, "101102103104"}});
    // Any value but 0 chooses lottobay and sets a flag; "Sa" outranks "Mi/Sa".
    ExpectLamps({IDC_TICKET_SERVICE_LOTTOBAY, IDC_TICKET_DRAW_SATURDAY, IDC_TICKET_SUBSCRIPTION_YES,
                 IDC_TICKET_GLUECKSSPIRALE_YES},
                {IDC_TICKET_SERVICE_TIPP24, IDC_TICKET_DRAW_BOTH, IDC_TICKET_DRAW_WEDNESDAY,
                 IDC_TICKET_SUBSCRIPTION_NO, IDC_TICKET_GLUECKSSPIRALE_NO});
    EXPECT_EQ(Text(IDC_TICKET_GROUP_DURATION), "Laufzeit") << "the caption follows clicks only";
    EXPECT_EQ(Text(IDC_TICKET_DURATION), "5 Wochen") << "lottobay offers no 8 weeks";
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 5) << "the duration in use is stored";
    // The login values go into the hidden edits.
    EXPECT_EQ(Text(IDC_TICKET_PLAYER_NAME), "Lottofan");
    EXPECT_EQ(Text(IDC_TICKET_PASSWORD), "dddd");
}

TEST_F(TicketPageTest, DurationOutsideTheCyclesStartsAsOneWeek)
{
    Start({{kCfgDauerscheinWochen, 6}});
    EXPECT_EQ(Text(IDC_TICKET_DURATION), "1 Woche  ");
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 1);
    Click(IDC_TICKET_DURATION);
    EXPECT_EQ(Text(IDC_TICKET_DURATION), "2 Wochen");
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 2);
}

// Each option button lights its lamp, darkens the others of its group, stores
// its keys and hides the filled tickets.
TEST_F(TicketPageTest, OptionButtonsStoreLightAndHideTickets)
{
    struct Case
    {
        int id;
        std::vector<CfgNumWrite> stored;
        std::vector<int> dark;
    };
    const Case cases[] = {
        {IDC_TICKET_SPIEL77_YES, {{kCfgSpiel77, 1}}, {IDC_TICKET_SPIEL77_NO}},
        {IDC_TICKET_SPIEL77_NO, {{kCfgSpiel77, 0}}, {IDC_TICKET_SPIEL77_YES}},
        {IDC_TICKET_SUPER6_YES, {{kCfgSuper6, 1}}, {IDC_TICKET_SUPER6_NO}},
        {IDC_TICKET_SUPER6_NO, {{kCfgSuper6, 0}}, {IDC_TICKET_SUPER6_YES}},
        {IDC_TICKET_GLUECKSSPIRALE_YES, {{kCfgGluecksspirale, 1}}, {IDC_TICKET_GLUECKSSPIRALE_NO}},
        {IDC_TICKET_GLUECKSSPIRALE_NO, {{kCfgGluecksspirale, 0}}, {IDC_TICKET_GLUECKSSPIRALE_YES}},
        {IDC_TICKET_DRAW_WEDNESDAY,
         {{kCfgKombi, 0}, {kCfgMittwoch, 1}, {kCfgSamstag, 0}},
         {IDC_TICKET_DRAW_BOTH, IDC_TICKET_DRAW_SATURDAY}},
        {IDC_TICKET_DRAW_SATURDAY,
         {{kCfgKombi, 0}, {kCfgMittwoch, 0}, {kCfgSamstag, 1}},
         {IDC_TICKET_DRAW_BOTH, IDC_TICKET_DRAW_WEDNESDAY}},
        {IDC_TICKET_DRAW_BOTH,
         {{kCfgKombi, 1}, {kCfgMittwoch, 0}, {kCfgSamstag, 0}},
         {IDC_TICKET_DRAW_WEDNESDAY, IDC_TICKET_DRAW_SATURDAY}},
        {IDC_TICKET_SUBSCRIPTION_YES, {{kCfgDauerschein, 1}}, {IDC_TICKET_SUBSCRIPTION_NO}},
        {IDC_TICKET_SUBSCRIPTION_NO, {{kCfgDauerschein, 0}}, {IDC_TICKET_SUBSCRIPTION_YES}},
    };
    Start();
    ApplySystem(TicketTestRows(13));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.id);
        Fill();
        ASSERT_EQ(VisibleTickets().size(), 2u);
        Click(c.id);
        EXPECT_TRUE(Shows(c.id, kLampLit));
        for (int id : c.dark)
            EXPECT_TRUE(Shows(id, kLampDark)) << id;
        for (const CfgNumWrite& w : c.stored)
            EXPECT_EQ(StoredNum(w.nId), w.nValue) << "row " << w.nId;
        ExpectTicketsReset();
    }
}

TEST_F(TicketPageTest, OptionChangesRecomputeTheStake)
{
    Start();
    ApplySystem(TicketTestRows(13));
    Fill();
    EXPECT_EQ(Text(IDC_TICKET_STAKE), "21.50 EUR");
    Click(IDC_TICKET_DRAW_WEDNESDAY);
    EXPECT_EQ(Text(IDC_TICKET_STAKE), "10.75 EUR");
    // The stake follows the current system at each change, without a fill.
    ResetCurrentSystem();
    Click(IDC_TICKET_SPIEL77_YES);
    EXPECT_EQ(Text(IDC_TICKET_STAKE), "0.00 EUR");
}

TEST_F(TicketPageTest, SubscriptionRenamesTheDurationBox)
{
    Start();
    Click(IDC_TICKET_SUBSCRIPTION_YES);
    EXPECT_EQ(Text(IDC_TICKET_GROUP_DURATION), "Zahlungsintervall");
    EXPECT_EQ(Text(IDC_TICKET_GROUP_STAKE), "Spieleinsatz");
    Click(IDC_TICKET_SUBSCRIPTION_NO);
    EXPECT_EQ(Text(IDC_TICKET_GROUP_DURATION), "Laufzeit");
}

TEST_F(TicketPageTest, DurationCyclesOfBothServices)
{
    struct Case
    {
        int service;
        std::vector<std::string> texts;
        std::vector<int> weeks;
    };
    const Case cases[] = {
        {0, {"2 Wochen", "3 Wochen", "4 Wochen", "5 Wochen", "8 Wochen", "1 Woche  "}, {2, 3, 4, 5, 8, 1}},
        {1, {"2 Wochen", "4 Wochen", "5 Wochen", "1 Woche  "}, {2, 4, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "service " << c.service);
        Start({{kCfgAnnahmestelle, c.service}, {kCfgDauerscheinWochen, 1}});
        ApplySystem(TicketTestRows(12));
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            Fill();
            Click(IDC_TICKET_DURATION);
            EXPECT_EQ(Text(IDC_TICKET_DURATION), c.texts[i]);
            EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), c.weeks[i]);
            EXPECT_TRUE(VisibleTickets().empty());
        }
        m_page.reset();
        ResetAppConfig();
    }
}

TEST_F(TicketPageTest, ChoosingTipp24StoresTheServiceAndHidesTickets)
{
    Start({{kCfgAnnahmestelle, 1}, {kCfgDauerscheinWochen, 3}});
    EXPECT_EQ(Text(IDC_TICKET_DURATION), "2 Wochen") << "lottobay offers no 3 weeks";
    ApplySystem(TicketTestRows(13));
    Fill();
    ASSERT_EQ(VisibleTickets().size(), 2u);

    Click(IDC_TICKET_SERVICE_TIPP24);
    ExpectLamps({IDC_TICKET_SERVICE_TIPP24}, {IDC_TICKET_SERVICE_LOTTOBAY, IDC_TICKET_SERVICE_MORE1});
    EXPECT_EQ(StoredNum(kCfgAnnahmestelle), 0);
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 2) << "the duration in use is stored";
    ExpectTicketsReset();
    // Still 2 weeks: 13 rows x 1.50 x 2 and 2 tickets x (0.70 + 0.70).
    EXPECT_EQ(Text(IDC_TICKET_STAKE), "41.80 EUR");
}

TEST_F(TicketPageTest, FillShowsEachTicketWithItsAddressAndNumber)
{
    Start();
    const auto rows = TicketTestRows(25);
    ApplySystem(rows);
    Fill();
    EXPECT_EQ(VisibleTickets(), (std::vector<int>{1, 2, 3}));
    const TicketNumberSet numbers = Tipp24TicketNumbers(static_cast<std::uint32_t>(kNow));
    const CTicketSubmitPageModel& model = Page().Model();
    for (int t = 1; t <= kMaxTickets; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        // Every button carries its ticket number, shown or not.
        EXPECT_EQ(Ticket(t)->GetHintText(), TicketNumberText(numbers[i])) << t;
        const std::string expected =
            t <= 3 ? Tipp24OrderAddress(model.Options(), RowsOfTicket(rows, t), numbers[i]) : std::string();
        EXPECT_EQ(Ticket(t)->GetLinkUrl(), expected) << t;
    }
    EXPECT_EQ(Text(IDC_TICKET_STAKE), "40.50 EUR");
    EXPECT_TRUE(m_platform.openedUrls.empty()) << "filling opens nothing";
}

// A button opens its address before the page's handler greys it; the second
// click opens nothing and gives the address back.
TEST_F(TicketPageTest, TicketButtonOpensThenToggles)
{
    Start();
    ApplySystem(TicketTestRows(13));
    Fill();
    const std::string address = Ticket(2)->GetLinkUrl();
    ASSERT_TRUE(address.starts_with("https://www.tipp24.com/"));

    ClickTicket(2);
    EXPECT_EQ(m_platform.openedUrls, (std::vector<QString>{QString::fromStdString(address)}));
    EXPECT_TRUE(IsShadowed(2));
    EXPECT_TRUE(Ticket(2)->GetLinkUrl().empty());

    ClickTicket(2);
    EXPECT_EQ(m_platform.openedUrls.size(), 1u) << "a greyed button opens nothing";
    EXPECT_FALSE(IsShadowed(2));
    EXPECT_EQ(Ticket(2)->GetLinkUrl(), address);

    ClickTicket(2);
    EXPECT_EQ(m_platform.openedUrls.size(), 2u);
    EXPECT_FALSE(IsShadowed(1)) << "ticket 1 is untouched";

    // A new fill starts every button armed.
    Fill();
    EXPECT_FALSE(IsShadowed(2));
    ClickTicket(2);
    EXPECT_EQ(m_platform.openedUrls.size(), 3u);
    EXPECT_TRUE(IsShadowed(2));
}

// Enter on a focused ticket button is a click: the address opens first, then
// the button greys.
TEST_F(TicketPageTest, EnterOnAFocusedTicketOpensItAndGreysIt)
{
    Start();
    ApplySystem(TicketTestRows(13));
    Fill();
    const std::string address = Ticket(2)->GetLinkUrl();
    Ticket(2)->setFocus();
    PressKey(Ticket(2), Qt::Key_Return);
    EXPECT_EQ(m_platform.openedUrls, (std::vector<QString>{QString::fromStdString(address)}));
    EXPECT_TRUE(IsShadowed(2));
}

TEST_F(TicketPageTest, DoubleClickIsTwoClicks)
{
    Start();
    ApplySystem(TicketTestRows(13));
    Fill();
    const std::string address = Ticket(1)->GetLinkUrl();
    DoubleClickAt(Ticket(1), Ticket(1)->rect().center());
    EXPECT_EQ(m_platform.openedUrls, (std::vector<QString>{QString::fromStdString(address)}));
    EXPECT_FALSE(IsShadowed(1));
    EXPECT_EQ(Ticket(1)->GetLinkUrl(), address);
}

// The ticket ids do not follow the ticket order: control 1425 is ticket 57.
TEST_F(TicketPageTest, EachButtonOpensItsOwnTicket)
{
    Start();
    const auto rows = TicketTestRows(840);
    ApplySystem(rows);
    Fill();
    ASSERT_EQ(VisibleTickets().size(), 70u);
    const TicketNumberSet numbers = Tipp24TicketNumbers(static_cast<std::uint32_t>(kNow));
    for (int t : {1, 42, 43, 56, 57, 70}) {
        ClickTicket(t);
        const auto expected = Tipp24OrderAddress(Page().Model().Options(), RowsOfTicket(rows, t),
                                                 numbers[static_cast<std::size_t>(t - 1)]);
        ASSERT_FALSE(m_platform.openedUrls.empty());
        EXPECT_EQ(m_platform.openedUrls.back().toStdString(), expected) << "ticket " << t;
        EXPECT_EQ(Ticket(t)->text().toStdString(), (t < 10 ? "Schein 0" : "Schein ") + std::to_string(t));
    }
    EXPECT_EQ(m_platform.openedUrls.size(), 6u);
}

TEST_F(TicketPageTest, LottobayTicketsCarryTheirCosts)
{
    Start({{kCfgAnnahmestelle, 1},
           {kCfgSpiel77, 1},
           {kCfgSuper6, 1},
           {kCfgGluecksspirale, 1},
           {kCfgDauerscheinWochen, 2}});
    ApplySystem(TicketTestRows(25));
    Fill();
    EXPECT_EQ(Text(IDC_TICKET_STAKE), "144.30 EUR");
    ASSERT_EQ(VisibleTickets().size(), 3u);
    EXPECT_TRUE(Ticket(1)->GetLinkUrl().ends_with("&cost_normal=59%2C10"));
    EXPECT_TRUE(Ticket(3)->GetLinkUrl().ends_with("&cost_normal=26%2C10"));
    ClickTicket(3);
    ASSERT_EQ(m_platform.openedUrls.size(), 1u);
    EXPECT_TRUE(m_platform.openedUrls[0].startsWith("https://www.lottobay.de/"));
}

TEST_F(TicketPageTest, NoRowsShowsTheErrorAndKeepsTheTickets)
{
    Start();
    Fill();
    EXPECT_EQ(m_platform.messages, (std::vector<QString>{"Fehler! Keine Lottoreihen vorhanden!"}));
    EXPECT_TRUE(VisibleTickets().empty());

    // A system read but not applied is no rows either; earlier tickets stay.
    ApplySystem(TicketTestRows(13));
    Fill();
    const std::string link = Ticket(2)->GetLinkUrl();
    g_bSystemLoaded = false;
    m_platform.now = kNow + 10;
    Fill();
    EXPECT_EQ(m_platform.messages.size(), 2u);
    EXPECT_EQ(VisibleTickets(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ticket(2)->GetLinkUrl(), link);
}

// Rows past the count are left over from a longer system: they go onto no ticket.
TEST_F(TicketPageTest, OnlyTheCountedRowsMakeTickets)
{
    Start();
    ApplySystem(TicketTestRows(30));
    g_nRows = 13;
    Fill();
    EXPECT_EQ(VisibleTickets(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Text(IDC_TICKET_STAKE), "21.50 EUR");

    // A count above the rows held reads no further than the list.
    g_systemRows.resize(5);
    Fill();
    EXPECT_EQ(VisibleTickets(), (std::vector<int>{1}));
}

TEST_F(TicketPageTest, RowsOfFiveNumbersMakeNoTicketsButNewNumbers)
{
    Start();
    ApplySystem(TicketTestRows(13, 5), 5);
    Fill();
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_TRUE(VisibleTickets().empty());
    EXPECT_EQ(Ticket(70)->GetHintText(),
              TicketNumberText(Tipp24TicketNumbers(static_cast<std::uint32_t>(kNow))[69]));
}

// The hidden login edits hold the login values: the stored name and the
// password rebuilt from its stored digits, or "Optional" in both. The stored
// keys are never written.
TEST_F(TicketPageTest, LoginEditsHoldTheLoginValues)
{
    struct Case
    {
        int service;
        const char* name;
        const char* password;
        const char* shownName;
        const char* shownPassword;
    };
    const Case cases[] = {
        {kServiceTipp24, "Optional", "", "Optional", "Optional"},
        {kServiceTipp24, "Lottofan", "073099111112116055057059", "Lottofan", "Hallo123"},
        {kServiceTipp24, "Abc", "073099111112116055057059", "Optional", "Optional"},
        {kServiceTipp24, "Lottofan", "07309911111", "Optional", "Optional"},
        {kServiceLottobay, "Lottofan", "066068070072", "Lottofan", "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.service << " " << c.name << " " << c.password);
        const bool bLottobay = c.service == kServiceLottobay;
        Start({{kCfgAnnahmestelle, c.service}},
              {{bLottobay ? kCfgSpielernameLottobay : kCfgSpielername, c.name},
               {bLottobay ? kCfgPasswortLottobay : kCfgPasswort, c.password}});
        EXPECT_EQ(Text(IDC_TICKET_PLAYER_NAME), c.shownName);
        EXPECT_EQ(Text(IDC_TICKET_PASSWORD), c.shownPassword);
        for (int id : {IDC_TICKET_PLAYER_NAME, IDC_TICKET_PASSWORD}) {
            EXPECT_FALSE(Page().IsDlgItemVisible(id)) << id;
            EXPECT_TRUE(Page().Item<QLineEdit>(id)->isReadOnly()) << id;
        }
        EXPECT_EQ(Page().Item<QLineEdit>(IDC_TICKET_PASSWORD)->echoMode(), QLineEdit::Password);
        // An option change exchanges the edits both ways and keeps them.
        Click(IDC_TICKET_SPIEL77_YES);
        EXPECT_EQ(Text(IDC_TICKET_PLAYER_NAME), c.shownName);
        EXPECT_EQ(Text(IDC_TICKET_PASSWORD), c.shownPassword);
        EXPECT_EQ(StoredString(kCfgSpielername), bLottobay ? "Optional" : c.name);
        EXPECT_EQ(StoredString(kCfgPasswort), bLottobay ? "" : c.password);
        EXPECT_EQ(StoredString(kCfgSpielernameLottobay), bLottobay ? c.name : "Optional");
        EXPECT_EQ(StoredString(kCfgPasswortLottobay), bLottobay ? c.password : "");
        StartOver();
    }
}

// Something gives a login edit the focus: "Optional" makes room for typing,
// anything else stays.
TEST_F(TicketPageTest, FocusOnALoginEditEmptiesOptional)
{
    Start({}, {{kCfgSpielername, "Lottofan"}, {kCfgPasswort, "07309911111"}});
    ASSERT_EQ(Text(IDC_TICKET_PLAYER_NAME), "Optional") << "the password text is too short";
    auto focus = [this](int id) {
        m_host.activateWindow();
        Page().ShowDlgItem(id, true);
        Page().GetDlgItem(id)->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(Page().GetDlgItem(id)->hasFocus()) << id;
    };
    focus(IDC_TICKET_PLAYER_NAME);
    EXPECT_EQ(Text(IDC_TICKET_PLAYER_NAME), "");
    EXPECT_EQ(Text(IDC_TICKET_PASSWORD), "Optional") << "only the focused edit";
    focus(IDC_TICKET_PASSWORD);
    EXPECT_EQ(Text(IDC_TICKET_PASSWORD), "");
    EXPECT_EQ(Text(IDC_TICKET_PLAYER_NAME), "");

    // A name that is no "Optional" stays when its edit gains the focus again.
    Page().SetDlgItemText(IDC_TICKET_PLAYER_NAME, QStringLiteral("Spieler9"));
    focus(IDC_TICKET_PLAYER_NAME);
    EXPECT_EQ(Text(IDC_TICKET_PLAYER_NAME), "Spieler9");
    EXPECT_EQ(StoredString(kCfgSpielername), "Lottofan") << "nothing is stored";
}

// On a darker button face every icon change at start-up lightens a lamp's
// background under the pointer by one more shade: with "Mi/Sa" stored, "Mi"
// and "Sa" are set twice (dark once for "Mi/Sa" and once for their own
// value), every other lamp once.
TEST_F(TicketPageTest, StartUpShadesEveryIconChange)
{
    const DarkButtonFace dark;
    const COLORREF face = DarkButtonFace::kFace;
    auto shaded = [face](int steps) { return RGB(120 + 30 * steps, 120 + 30 * steps, 120 + 30 * steps); };
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), face);
    struct Case
    {
        int kombi, samstag, mittwoch;
        int both, wednesday, saturday;  // shades of the three draw buttons
    };
    const Case cases[] = {
        {1, 0, 0, 1, 2, 2},
        {0, 0, 0, 1, 1, 1},
        {1, 1, 0, 2, 3, 2},
        {0, 1, 1, 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kombi << c.samstag << c.mittwoch);
        Start({{kCfgKombi, c.kombi}, {kCfgSamstag, c.samstag}, {kCfgMittwoch, c.mittwoch}});
        EXPECT_EQ(Button(IDC_TICKET_DRAW_BOTH)->GetStateColor(CImageButton::ColorBkIn), shaded(c.both));
        EXPECT_EQ(Button(IDC_TICKET_DRAW_WEDNESDAY)->GetStateColor(CImageButton::ColorBkIn),
                  shaded(c.wednesday));
        EXPECT_EQ(Button(IDC_TICKET_DRAW_SATURDAY)->GetStateColor(CImageButton::ColorBkIn),
                  shaded(c.saturday));
        for (int id :
             {IDC_TICKET_SPIEL77_YES, IDC_TICKET_SPIEL77_NO, IDC_TICKET_SUPER6_YES, IDC_TICKET_SUPER6_NO,
              IDC_TICKET_GLUECKSSPIRALE_YES, IDC_TICKET_GLUECKSSPIRALE_NO, IDC_TICKET_SUBSCRIPTION_YES,
              IDC_TICKET_SUBSCRIPTION_NO, IDC_TICKET_DURATION, IDC_TICKET_SERVICE_TIPP24,
              IDC_TICKET_SERVICE_LOTTOBAY, IDC_TICKET_SERVICE_MORE1, IDC_TICKET_SERVICE_MORE9})
            EXPECT_EQ(Button(id)->GetStateColor(CImageButton::ColorBkIn), shaded(1)) << id;
        for (int id : {IDC_TICKET_FILL_TICKETS, IDC_TICKET_CONNECT})
            EXPECT_EQ(Button(id)->GetStateColor(CImageButton::ColorBkIn), face) << id;
        // The background drawn under the pointer, right of the lamp.
        for (const auto& [id, steps] :
             {std::pair{IDC_TICKET_DRAW_BOTH, c.both}, std::pair{IDC_TICKET_DRAW_WEDNESDAY, c.wednesday}}) {
            CImageButton* b = Button(id);
            SendEnter(b);
            const QImage drawn = Grab(b);
            SendLeave(b);
            EXPECT_EQ(PixelAt(drawn, b->width() - 3, b->height() / 2), shaded(steps)) << id;
        }
        StartOver();
    }
}

// Whatever the page makes of the stored duration, the duration shown, the one
// the order addresses carry and the one kavo.cfg holds agree: at start-up,
// after choosing tipp24 and after a restart.
TEST_F(TicketPageTest, DurationShownOrderedAndStoredAgree)
{
    struct Case
    {
        int service;
        int stored;
        int weeks;  // what the page uses
    };
    const Case cases[] = {
        {kServiceTipp24, 3, 3},   {kServiceTipp24, 8, 8},   {kServiceTipp24, 6, 1},
        {kServiceLottobay, 3, 2}, {kServiceLottobay, 8, 5}, {kServiceLottobay, 4, 4},
        {kServiceLottobay, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "service " << c.service << ", stored " << c.stored);
        Start({{kCfgAnnahmestelle, c.service}, {kCfgDauerscheinWochen, c.stored}});
        ApplySystem(TicketTestRows(13));
        auto expectAgree = [&](const char* when) {
            EXPECT_EQ(Text(IDC_TICKET_DURATION), DurationText(c.weeks)) << when;
            EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), c.weeks) << when;
            Fill();
            EXPECT_EQ(AddressWeeks(Ticket(1)->GetLinkUrl()), c.weeks) << when;
        };
        expectAgree("at start-up");
        Click(IDC_TICKET_SERVICE_TIPP24);
        expectAgree("after choosing tipp24");
        Restart();
        expectAgree("after a restart");
        StartOver();
    }
}

// A ticket whose address no browser takes: the user is told, and the ticket
// stays armed with its address, so that the next click tries again.
TEST_F(TicketPageTest, TicketNotOpenedIsReportedAndStaysArmed)
{
    Start();
    ApplySystem(TicketTestRows(13));
    Fill();
    const std::string address = Ticket(2)->GetLinkUrl();
    std::vector<QString> tried;
    Platform::Seams().shellOpen = [&tried](const QString& url) {
        tried.push_back(url);
        return false;
    };
    ClickTicket(2);
    EXPECT_EQ(tried, (std::vector<QString>{QString::fromStdString(address)}));
    EXPECT_EQ(m_platform.messages,
              (std::vector<QString>{QStringLiteral("Fehler! Der Webbrowser konnte nicht gestartet werden, "
                                                   "Schein 02 wurde nicht übertragen!\r\nDie Operation "
                                                   "wurde abgebrochen!")}));
    EXPECT_FALSE(IsShadowed(2));
    EXPECT_EQ(Ticket(2)->GetLinkUrl(), address);

    // The browser starts the next time: opened and greyed as usual.
    Platform::Seams().shellOpen = [&tried](const QString& url) {
        tried.push_back(url);
        return true;
    };
    ClickTicket(2);
    EXPECT_EQ(tried.size(), 2u);
    EXPECT_TRUE(IsShadowed(2));
    EXPECT_TRUE(Ticket(2)->GetLinkUrl().empty());
    EXPECT_EQ(m_platform.messages.size(), 1u);
}

// The real opening of a ticket, through the desktop's launcher in PATH (a
// script here): the launcher's exit status says whether a browser took the
// address, also in a program started with SIGCHLD ignored, where the kernel
// would throw the status away. One still running after the wait counts as
// opened; the window is served while it waits, and the launcher is reaped
// once it ends. The launcher starts with SIGCHLD and SIGXFSZ at their
// defaults, whatever the program has.
TEST_F(TicketPageTest, LauncherSaysWhetherTheTicketWasOpened)
{
    struct Case
    {
        const char* what;
        const char* body;  // the shell script the launcher runs; nullptr: no launcher at all
        bool opened;
        bool foreground;  // still running after the wait, until the test ends it
    };
    const Case cases[] = {
        {"reports failure", "exit 3", false, false},
        {"is killed", "kill -9 $$", false, false},
        {"has opened the address", "exit 0", true, false},
        {"stays in the foreground",
         "i=0\nwhile [ ! -e \"$LAUNCHER_DIR/end\" ] && [ $i -lt 1000 ]; do sleep 0.02; i=$((i+1)); done",
         true, true},
        {"is not installed", nullptr, false, false},
    };
    struct ChildSignal
    {
        const char* what;
        void (*handler)(int);
        int flags;
    };
    const ChildSignal childSignals[] = {
        {"SIGCHLD at its default", SIG_DFL, 0},
        {"SIGCHLD ignored", SIG_IGN, 0},
        {"SIGCHLD with SA_NOCLDWAIT", SIG_DFL, SA_NOCLDWAIT},
    };
    const std::filesystem::path dir = m_dir.Path() / "launcher";
    const std::string path = dir.string() + ":" + qgetenv("PATH").toStdString();
    // Without a launcher no browser named in the environment answers either.
    const ScopedEnv browser("BROWSER", ""), defaultBrowser("DEFAULT_BROWSER", "");
    const ScopedEnv launcherDir("LAUNCHER_DIR", dir.string());
    // As the program runs: a write past a file-size limit fails, not kills.
    const ScopedSignal fileSizeSignal(SIGXFSZ, SIG_IGN);
    // Signals the program (or a library in it) holds back are none of the
    // launcher's business.
    const ScopedBlockedSignals blocked({SIGUSR1, SIGTERM});
    UseRealShellOpen();
    for (const ChildSignal& child : childSignals)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("a launcher that ") + c.what + ", " + child.what);
            // Set anew each time: opening an address puts SIGCHLD's default back.
            const ScopedSignal childSignal(SIGCHLD, child.handler, child.flags);
            std::filesystem::remove_all(dir);
            std::filesystem::create_directory(dir);
            if (c.body) {
                // The probe notes what it inherited, then runs the body.
                std::filesystem::create_symlink(KAVO_LAUNCHER_PROBE, dir / "xdg-open");
                std::ofstream(dir / "body") << c.body << "\n";
            }
            const ScopedEnv searched("PATH", c.body ? path : dir.string());
            Start();
            ApplySystem(TicketTestRows(13));
            Fill();
            const std::string address = Ticket(1)->GetLinkUrl();
            std::string pid, argument, ignored, blockedInLauncher;
            auto readStarted = [&] {
                std::ifstream started(dir / "started");
                started >> pid >> argument >> ignored >> blockedInLauncher;
            };
            auto running = [&] { return !pid.empty() && std::filesystem::exists("/proc/" + pid); };
            // What the window does while the launcher is at work.
            bool bServed = false;
            bool bBusy = false;
            QTimer during;
            during.setSingleShot(true);
            QObject::connect(&during, &QTimer::timeout, [&] {
                bServed = true;
                readStarted();
                if (!pid.empty()) {
                    EXPECT_TRUE(running());
                    EXPECT_FALSE(IsShadowed(1)) << "greyed before the launcher's word";
                    const QCursor* pointer = QGuiApplication::overrideCursor();
                    bBusy = pointer && pointer->shape() == Qt::BusyCursor;
                }
                // On a busy machine the launcher may not have said who it is
                // yet, or the wait may have begun late: look again shortly
                // while the wait goes on.
                if (!bBusy)
                    during.start(10);
            });
            during.start(300);

            ClickTicket(1);
            during.stop();
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer stays after the wait";
            readStarted();
            if (c.body) {
                EXPECT_EQ(argument, address) << "the launcher is given the address as it is";
                EXPECT_FALSE(blockedInLauncher.empty()) << "the launcher did not say what it inherited";
                if (!blockedInLauncher.empty()) {
                    const unsigned long long mask = std::stoull(ignored, nullptr, 16);
                    EXPECT_EQ(mask & (1ULL << (SIGCHLD - 1)), 0u)
                        << "the launcher starts with SIGCHLD ignored";
                    EXPECT_EQ(mask & (1ULL << (SIGXFSZ - 1)), 0u)
                        << "the launcher starts with SIGXFSZ ignored";
                    EXPECT_EQ(std::stoull(blockedInLauncher, nullptr, 16), 0u)
                        << "the launcher starts with signals blocked: " << blockedInLauncher;
                }
            }
            if (c.opened) {
                EXPECT_TRUE(m_platform.messages.empty());
                EXPECT_TRUE(IsShadowed(1));
                EXPECT_TRUE(Ticket(1)->GetLinkUrl().empty());
            } else {
                EXPECT_EQ(m_platform.messages,
                          (std::vector<QString>{QString::fromStdString(TicketNotOpenedMessage(1))}));
                EXPECT_FALSE(IsShadowed(1));
                EXPECT_EQ(Ticket(1)->GetLinkUrl(), address);
            }
            if (c.foreground) {
                EXPECT_TRUE(bServed) << "the event queue was not served during the wait";
                EXPECT_TRUE(bBusy) << "no busy pointer during the wait";
                EXPECT_TRUE(running()) << "the launcher was ended";
                std::ofstream(dir / "end");
                for (int i = 0; i < 250 && running(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            EXPECT_FALSE(running()) << "the launcher has ended but is not reaped";
            m_platform.messages.clear();
            StartOver();
        }
}

TEST_F(TicketPageTest, EnterAndEscapeDoNothing)
{
    Start();
    ApplySystem(TicketTestRows(13));
    Fill();
    const std::string stake = Text(IDC_TICKET_STAKE);
    Page().setFocus();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        PressKey(&Page(), key);
    EXPECT_FALSE(Page().isHidden());
    EXPECT_EQ(VisibleTickets().size(), 2u);
    EXPECT_EQ(Text(IDC_TICKET_STAKE), stake);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_TRUE(m_platform.openedUrls.empty());
}

TEST_F(TicketPageTest, Screenshot)
{
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    Start();
    ApplySystem(TicketTestRows(100));
    Fill();
    ClickTicket(3);
    Page().grab().save(QString::fromUtf8(dir) + QStringLiteral("/tickets_filled.png"));
}

// The page at start-up on a darker button face with each draw button under
// the pointer in turn, and the page after a ticket no browser took.
TEST_F(TicketPageTest, ScreenshotShadesAndTicketNotOpened)
{
    const QByteArray env = qgetenv("KAVO_SCREENSHOT_DIR");
    if (env.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    const QString dir = QString::fromUtf8(env);
    {
        const DarkButtonFace dark;
        Start();
        const std::pair<int, const char*> draws[] = {{IDC_TICKET_DRAW_BOTH, "misa"},
                                                     {IDC_TICKET_DRAW_WEDNESDAY, "mi"},
                                                     {IDC_TICKET_DRAW_SATURDAY, "sa"}};
        for (const auto& [id, name] : draws) {
            SendEnter(Button(id));
            Page().grab().save(dir + QStringLiteral("/tickets_start_hover_%1.png").arg(QLatin1String(name)));
            SendLeave(Button(id));
        }
        StartOver();
    }
    Start();
    ApplySystem(TicketTestRows(100));
    Fill();
    ClickTicket(2);
    Platform::Seams().shellOpen = [](const QString&) { return false; };
    ClickTicket(3);
    Page().grab().save(dir + QStringLiteral("/tickets_not_opened.png"));
}

}  // namespace
