#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "../core/tickets_test_rows.h"
#include "GuiTestSupport.h"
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
        m_page = std::make_unique<CTicketSubmitPage>();
        m_page->Create(&m_host);
        m_host.resize(m_page->size());
        m_page->show();
        m_host.show();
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
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 8);
    // The name goes into the hidden edit; the password is never read out.
    EXPECT_EQ(Text(IDC_TICKET_PLAYER_NAME), "Lottofan");
    EXPECT_EQ(Text(IDC_TICKET_PASSWORD), "");
}

TEST_F(TicketPageTest, DurationOutsideTheCyclesStartsAsOneWeek)
{
    Start({{kCfgDauerscheinWochen, 6}});
    EXPECT_EQ(Text(IDC_TICKET_DURATION), "1 Woche  ");
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 6);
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
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 3) << "the mapping at start-up is not stored";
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

}  // namespace
