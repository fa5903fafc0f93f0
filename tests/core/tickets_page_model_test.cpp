/*
 * Tests the ticket page model against a real kavo.cfg in a test folder. Each fixture test writes
 * stored numbers through CAppConfig and lets Init read them. It then drives the page with
 * FillTickets, ChooseOption, ChooseService and TicketClicked. It checks the page's lamps, texts
 * and ticket buttons, and rereads the file to see what the page saved. A last test checks the
 * mapping between ticket numbers and button control ids in both directions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "config/CfgSchema.h"
#include "config_test_util.h"
#include "tickets/OrderAddress.h"
#include "tickets/TicketSubmitPageModel.h"
#include "tickets_test_rows.h"

namespace {

// Fixed time passed to FillTickets; Tipp24TicketNumbers and LottobayTicketNumbers are called with
// the same value, so the hints and addresses the tests expect match what the page made.
constexpr std::uint32_t kNow = 1700000000u;

class TicketPageModelTest : public ConfigFolderTest
{
protected:
    void SetUp() override
    {
        ConfigFolderTest::SetUp();
        // The file must be created and saved (result 0) before any test writes numbers, because
        // StoredNum later rereads this same path.
        ASSERT_EQ(m_cfg.OpenAndSave(PathOf("kavo.cfg")), 0);
    }

    // The values go into the shared config before Init, so the page starts from them; with the
    // empty default list it starts from its defaults.
    void Start(const std::vector<CfgNumWrite>& stored = {})
    {
        for (const CfgNumWrite& w : stored)
            m_cfg.SetNum(w.nId, w.nValue);
        m_page.Init();
    }

    // Builds an applied system (first field true) over the caller's rows, with perRow numbers in
    // each row; the default of 6 matches TicketTestRows.
    TicketSystem System(const std::vector<SystemRow>& rows, int perRow = 6) const
    {
        return {true, rows, perRow};
    }

    // A separate CAppConfig loaded from disk sees only what was saved to kavo.cfg, not values
    // still held in m_cfg's memory, so a passing check proves the page stored the value.
    int StoredNum(int nId) const
    {
        CAppConfig reread;
        reread.Load(PathOf("kavo.cfg"));
        return reread.GetNum(nId);
    }

    CAppConfig m_cfg;
    // Declared after m_cfg so that the config already exists when the page is built with it, since
    // members are initialised in declaration order.
    CTicketSubmitPageModel m_page{m_cfg};
};

TEST_F(TicketPageModelTest, StartsFromTheDefaults)
{
    Start();
    EXPECT_TRUE(m_page.IsServiceLit(kServiceTipp24));
    EXPECT_FALSE(m_page.IsServiceLit(kServiceLottobay));
    const TicketOption lit[] = {TicketOption::Spiel77No, TicketOption::Super6No,
                                TicketOption::GluecksspiraleNo, TicketOption::DrawBoth,
                                TicketOption::SubscriptionNo};
    const TicketOption dark[] = {TicketOption::Spiel77Yes,        TicketOption::Super6Yes,
                                 TicketOption::GluecksspiraleYes, TicketOption::DrawWednesday,
                                 TicketOption::DrawSaturday,      TicketOption::SubscriptionYes};
    for (TicketOption l : lit)
        EXPECT_TRUE(m_page.IsLit(l)) << static_cast<int>(l);
    for (TicketOption l : dark)
        EXPECT_FALSE(m_page.IsLit(l)) << static_cast<int>(l);
    // One week is shown with two trailing spaces, so the expected string keeps them.
    EXPECT_EQ(m_page.DurationText(), "1 Woche  ");
    EXPECT_EQ(m_page.DurationCaption(), "Laufzeit");
    EXPECT_EQ(m_page.StakeText(), "0.00 EUR");
    EXPECT_EQ(m_page.Login().name, "Optional");
    EXPECT_EQ(m_page.Login().password, "Optional");
    EXPECT_EQ(m_page.VisibleTickets(), 0);
}

TEST_F(TicketPageModelTest, StartsFromStoredValues)
{
    Start({{kCfgAnnahmestelle, 2},
           {kCfgKombi, 1},
           {kCfgSamstag, 1},
           {kCfgDauerschein, 1},
           {kCfgDauerscheinWochen, 8},
           {kCfgSpiel77, 1}});
    // Stored service 2 lights the lottobay lamp, so the expected values here differ from those in
    // the defaults test.
    EXPECT_TRUE(m_page.IsServiceLit(kServiceLottobay));
    EXPECT_FALSE(m_page.IsServiceLit(kServiceTipp24));
    // Kombi and Samstag both set: "Sa" is lit alone, both flags stay.
    EXPECT_TRUE(m_page.IsLit(TicketOption::DrawSaturday));
    EXPECT_FALSE(m_page.IsLit(TicketOption::DrawBoth));
    EXPECT_FALSE(m_page.IsLit(TicketOption::DrawWednesday));
    EXPECT_TRUE(m_page.Options().bKombi);
    EXPECT_TRUE(m_page.Options().bSamstag);
    EXPECT_TRUE(m_page.IsLit(TicketOption::SubscriptionYes));
    EXPECT_EQ(m_page.DurationCaption(), "Laufzeit");
    EXPECT_TRUE(m_page.IsLit(TicketOption::Spiel77Yes));
    // Lottobay turns the stored 8 weeks into 5; the case table in
    // DurationShownOrderedAndStoredAgree has the same pair.
    EXPECT_EQ(m_page.DurationText(), "5 Wochen") << "lottobay offers no 8 weeks";
}

TEST_F(TicketPageModelTest, OptionChangeStoresRecomputesAndHidesTickets)
{
    Start();
    const auto rows = TicketTestRows(13);
    // Thirteen six-number rows make two tickets, since a ticket holds twelve rows (12 + 1), priced
    // at 21.50 for tipp24, one week, both draws.
    ASSERT_EQ(m_page.FillTickets(System(rows), kNow), CTicketSubmitPageModel::kFillDone);
    EXPECT_EQ(m_page.StakeText(), "21.50 EUR");
    EXPECT_EQ(m_page.VisibleTickets(), 2);

    // Wednesday alone halves the stake to 10.75. The Kombi and Samstag flags are cleared in the
    // file, and the filled tickets are hidden: each button loses its address and its shading, so a
    // new fill is needed before anything can be ordered.
    m_page.ChooseOption(TicketOption::DrawWednesday, System(rows));
    EXPECT_EQ(m_page.StakeText(), "10.75 EUR");
    EXPECT_EQ(m_page.VisibleTickets(), 0);
    for (int t = 1; t <= 2; ++t) {
        EXPECT_TRUE(m_page.TicketButton(t).link.empty());
        EXPECT_FALSE(m_page.TicketButton(t).bShadowed);
    }
    EXPECT_TRUE(m_page.IsLit(TicketOption::DrawWednesday));
    EXPECT_FALSE(m_page.IsLit(TicketOption::DrawBoth));
    // The three draw flags are stored as one exclusive choice: only Mittwoch is left set.
    EXPECT_EQ(StoredNum(kCfgKombi), 0);
    EXPECT_EQ(StoredNum(kCfgMittwoch), 1);
    EXPECT_EQ(StoredNum(kCfgSamstag), 0);

    m_page.ChooseOption(TicketOption::SubscriptionYes, System(rows));
    // The subscription option changes only the caption of the duration field; switching back
    // restores "Laufzeit".
    EXPECT_EQ(m_page.DurationCaption(), "Zahlungsintervall");
    m_page.ChooseOption(TicketOption::SubscriptionNo, System(rows));
    EXPECT_EQ(m_page.DurationCaption(), "Laufzeit");

    // Without a system every change prices nothing.
    m_page.ChooseOption(TicketOption::Duration, TicketSystem{});
    EXPECT_EQ(m_page.StakeText(), "0.00 EUR");
    EXPECT_EQ(m_page.DurationText(), "2 Wochen");
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 2);
}

// Whatever the page makes of a stored duration, the duration it shows, the one
// its order addresses carry and the one kavo.cfg holds are the same: at
// start-up, after choosing tipp24 and after a restart.
TEST_F(TicketPageModelTest, DurationShownOrderedAndStoredAgree)
{
    struct Case
    {
        int service;
        int stored;
        // weeks is what the page settles on for the stored value under that service, and it is
        // checked in three places below.
        int weeks;  // what the page uses
    };
    // Tipp24 keeps 1, 3, 5 and 8 weeks but turns 6 and 0 into 1. Lottobay keeps 1, 2 and 4 but
    // turns 3 into 2, 8 into 5 and 7 into 1.
    const Case cases[] = {
        {kServiceTipp24, 1, 1},   {kServiceTipp24, 3, 3},   {kServiceTipp24, 5, 5},
        {kServiceTipp24, 8, 8},   {kServiceTipp24, 6, 1},   {kServiceTipp24, 0, 1},
        {kServiceLottobay, 1, 1}, {kServiceLottobay, 2, 2}, {kServiceLottobay, 3, 2},
        {kServiceLottobay, 4, 4}, {kServiceLottobay, 8, 5}, {kServiceLottobay, 7, 1},
    };
    const auto rows = TicketTestRows(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "service " << c.service << ", stored " << c.stored);
        // Deleting the file makes each case start from a fresh config instead of the previous
        // case's saves.
        std::filesystem::remove(PathOf("kavo.cfg"));
        CAppConfig cfg;
        ASSERT_EQ(cfg.OpenAndSave(PathOf("kavo.cfg")), 0);
        cfg.SetNum(kCfgAnnahmestelle, c.service);
        cfg.SetNum(kCfgDauerscheinWochen, c.stored);
        ASSERT_EQ(cfg.Save(), 0);

        // A page of its own, bound to the local cfg rather than the fixture's m_cfg; StoredNum
        // still reads the same file.
        CTicketSubmitPageModel page(cfg);
        page.Init();
        // Compares the shown text, the stored number and the weeks in ticket 1's order address
        // (read by AddressWeeks). An ASSERT failing in here leaves only the lambda, so the
        // remaining checks of the case still run.
        auto expectAgree = [&](const char* when) {
            EXPECT_EQ(page.DurationText(), DurationText(c.weeks)) << when;
            EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), c.weeks) << when;
            ASSERT_EQ(page.FillTickets(System(rows), kNow), CTicketSubmitPageModel::kFillDone);
            EXPECT_EQ(AddressWeeks(page.TicketButton(1).link), c.weeks) << when;
        };
        expectAgree("at start-up");
        // Switching to tipp24 keeps the duration the page already uses. For example, lottobay's 5
        // from a stored 8 stays 5, since tipp24 offers 5 too.
        page.ChooseService(kServiceTipp24, System(rows));
        expectAgree("after choosing tipp24");

        CAppConfig reread;
        // Simulates a restart: a new config and page read only what the earlier page left on disk.
        ASSERT_EQ(reread.OpenAndSave(PathOf("kavo.cfg")), 0);
        CTicketSubmitPageModel restarted(reread);
        restarted.Init();
        EXPECT_EQ(restarted.DurationText(), DurationText(c.weeks)) << "after a restart";
    }
}

// Choosing lottobay on a duration it does not offer stores the one it moves to.
TEST_F(TicketPageModelTest, ChoosingLottobayStoresTheDurationItUses)
{
    // Stored 3 weeks is valid for the default tipp24, so it shows unchanged.
    Start({{kCfgDauerscheinWochen, 3}});
    EXPECT_EQ(m_page.DurationText(), "3 Wochen");
    // Lottobay has no 3 weeks, so the page moves to 2. Both the service (1) and the new duration
    // are saved, not only the service.
    m_page.ChooseService(kServiceLottobay, TicketSystem{});
    EXPECT_EQ(m_page.DurationText(), "2 Wochen");
    EXPECT_EQ(StoredNum(kCfgAnnahmestelle), 1);
    EXPECT_EQ(StoredNum(kCfgDauerscheinWochen), 2);
    // The next duration step under lottobay after 2 is 4, skipping the 3 it does not offer.
    m_page.ChooseOption(TicketOption::Duration, TicketSystem{});
    EXPECT_EQ(m_page.DurationText(), "4 Wochen");
}

// At start-up each option lamp gets its icon, and every icon change its shade,
// in the page's order. The draw lamps are set once for each of "Kombi:",
// "Samstag:" and "Mittwoch:": a set flag lights its own lamp and darkens the
// two others, a clear one darkens its own, so the last set flag wins.
TEST_F(TicketPageModelTest, StartLampStepsGiveEveryIconChangeItsShade)
{
    using O = TicketOption;
    struct Case
    {
        int kombi, samstag, mittwoch;
        // Expected counts of icon changes, traced from the rule above. For Kombi=1, Samstag=1,
        // Mittwoch=0: Kombi lights Both and darkens Wednesday and Saturday, Samstag lights
        // Saturday and darkens Both and Wednesday, and the clear Mittwoch darkens Wednesday,
        // giving 2, 3 and 2.
        int both, wednesday, saturday;  // icon changes of each draw lamp
        O lit;                          // the lit draw lamp, or Duration for none
    };
    // With all flags clear each draw lamp changes once and none is lit; Duration, which never gets
    // a lamp step, marks that case.
    const Case cases[] = {
        {1, 0, 0, 1, 2, 2, O::DrawBoth},      {0, 0, 0, 1, 1, 1, O::Duration},
        {1, 1, 0, 2, 3, 2, O::DrawSaturday},  {0, 1, 1, 3, 2, 2, O::DrawWednesday},
        {0, 0, 1, 2, 1, 2, O::DrawWednesday}, {1, 1, 1, 3, 3, 3, O::DrawWednesday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kombi << c.samstag << c.mittwoch);
        // Super 6 is stored as set so that one non-draw lamp is expected to end lit.
        Start({{kCfgKombi, c.kombi}, {kCfgSamstag, c.samstag}, {kCfgMittwoch, c.mittwoch}, {kCfgSuper6, 1}});
        std::map<O, int> changes;
        std::map<O, bool> lastLit;
        std::vector<O> order;
        // Counts the steps for each lamp, keeps each lamp's last state, and records the lamp
        // sequence with repeated neighbours folded into one entry, so the order check sees lamps,
        // not steps.
        for (const LampStep& step : m_page.StartLampSteps()) {
            ++changes[step.lamp];
            lastLit[step.lamp] = step.bLit;
            if (order.empty() || order.back() != step.lamp)
                order.push_back(step.lamp);
        }
        EXPECT_EQ(changes[O::DrawBoth], c.both);
        EXPECT_EQ(changes[O::DrawWednesday], c.wednesday);
        EXPECT_EQ(changes[O::DrawSaturday], c.saturday);
        for (O lamp : {O::Spiel77Yes, O::Spiel77No, O::Super6Yes, O::Super6No, O::GluecksspiraleYes,
                       O::GluecksspiraleNo, O::SubscriptionYes, O::SubscriptionNo})
            EXPECT_EQ(changes[lamp], 1) << static_cast<int>(lamp);
        EXPECT_EQ(changes.count(O::Duration), 0u);
        // Each lamp ends as the page shows it.
        for (const auto& [lamp, bLit] : lastLit)
            EXPECT_EQ(bLit, m_page.IsLit(lamp)) << static_cast<int>(lamp);
        for (O lamp : {O::DrawBoth, O::DrawWednesday, O::DrawSaturday})
            EXPECT_EQ(m_page.IsLit(lamp), lamp == c.lit) << static_cast<int>(lamp);
        EXPECT_TRUE(lastLit[O::Super6Yes]);
        // Spiel 77, Super 6 and Glücksspirale first, the draws, the subscription last.
        ASSERT_GE(order.size(), 8u);
        EXPECT_EQ(std::vector<O>(order.begin(), order.begin() + 6),
                  (std::vector<O>{O::Spiel77Yes, O::Spiel77No, O::Super6Yes, O::Super6No,
                                  O::GluecksspiraleYes, O::GluecksspiraleNo}));
        EXPECT_EQ(std::vector<O>(order.end() - 2, order.end()),
                  (std::vector<O>{O::SubscriptionYes, O::SubscriptionNo}));
    }
}

// Twelve rows fill exactly one ticket at 19.00 EUR.
TEST_F(TicketPageModelTest, FurtherServiceKeepsTheStakeTextButHidesTickets)
{
    Start();
    const auto rows = TicketTestRows(12);
    m_page.FillTickets(System(rows), kNow);
    ASSERT_EQ(m_page.StakeText(), "19.00 EUR");
    // Service 3 lights its own lamp but is not stored; the stored service stays 0.
    m_page.ChooseService(3, System(rows));
    EXPECT_TRUE(m_page.IsServiceLit(3));
    EXPECT_FALSE(m_page.IsServiceLit(kServiceTipp24));
    EXPECT_EQ(StoredNum(kCfgAnnahmestelle), 0) << "a further service is not stored";
    // For this service an option change does not reprice, so the stake text from the last tipp24
    // fill remains.
    m_page.ChooseOption(TicketOption::Spiel77Yes, System(rows));
    EXPECT_EQ(m_page.StakeText(), "19.00 EUR");
    // Filling with a service the page cannot order for is refused, and the tickets from the
    // earlier fill are hidden.
    EXPECT_EQ(m_page.FillTickets(System(rows), kNow), CTicketSubmitPageModel::kFillNoService);
    EXPECT_EQ(m_page.VisibleTickets(), 0);
}

TEST_F(TicketPageModelTest, Tipp24FillGivesEachTicketItsAddress)
{
    Start();
    const auto rows = TicketTestRows(25);
    // Twenty-five rows make three tickets: 12, 12 and 1 rows.
    ASSERT_EQ(m_page.FillTickets(System(rows), kNow), CTicketSubmitPageModel::kFillDone);
    const TicketNumberSet numbers = Tipp24TicketNumbers(kNow);
    EXPECT_EQ(m_page.VisibleTickets(), 3);
    // Every one of the kMaxTickets buttons gets a hint from the number set, hidden ones too. Only
    // the three visible buttons are expected to carry an address.
    for (int t = 1; t <= kMaxTickets; ++t) {
        const TicketButtonView& b = m_page.TicketButton(t);
        EXPECT_EQ(b.hint, TicketNumberText(numbers[static_cast<std::size_t>(t - 1)])) << t;
        EXPECT_EQ(b.bVisible, t <= 3) << t;
        if (t <= 3) {
            EXPECT_EQ(b.link, Tipp24OrderAddress(m_page.Options(), RowsOfTicket(rows, t),
                                                 numbers[static_cast<std::size_t>(t - 1)]));
        }
    }
}

// One set of numbers for the whole order, each ticket with its own cost.
TEST_F(TicketPageModelTest, LottobayFillUsesOneNumberSetAndTheTicketCosts)
{
    // Lottobay with every game and a stored two-week duration; these options give the total and
    // the three ticket costs below.
    Start({{kCfgAnnahmestelle, 1},
           {kCfgSpiel77, 1},
           {kCfgSuper6, 1},
           {kCfgGluecksspirale, 1},
           {kCfgDauerscheinWochen, 2}});
    const auto rows = TicketTestRows(25);
    ASSERT_EQ(m_page.FillTickets(System(rows), kNow), CTicketSubmitPageModel::kFillDone);
    EXPECT_EQ(m_page.StakeText(), "144.30 EUR");
    const TicketNumberSet numbers = LottobayTicketNumbers(kNow);
    // Per-ticket costs in cents for 12, 12 and 1 rows: 5910 + 5910 + 2610 = 14430, the 144.30 EUR
    // total above.
    const Cents costs[] = {5910, 5910, 2610};
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        EXPECT_EQ(m_page.TicketButton(t).link,
                  LottobayOrderAddress(m_page.Options(), RowsOfTicket(rows, t), numbers[i], costs[i]));
    }
    // The cost of the last ticket ends its address, with the decimal comma percent-encoded.
    EXPECT_TRUE(m_page.TicketButton(3).link.ends_with("&cost_normal=26%2C10"));
}

TEST_F(TicketPageModelTest, TicketButtonOpensThenToggles)
{
    Start();
    const auto rows = TicketTestRows(13);
    m_page.FillTickets(System(rows), kNow);
    const std::string address = m_page.TicketButton(2).link;
    ASSERT_FALSE(address.empty());

    // Each click: the button opens what it holds, then the page toggles it.
    std::vector<std::string> opened;
    // Mimics the dialog: a button with an address opens it first, then TicketClicked is told the
    // open did not fail (false) and toggles the button.
    auto click = [&](int t) {
        if (!m_page.TicketButton(t).link.empty())
            opened.push_back(m_page.TicketButton(t).link);
        EXPECT_EQ(m_page.TicketClicked(t, false), CTicketSubmitPageModel::kTicketToggled);
    };
    // After one click ticket 2 is shaded and its address is cleared.
    click(2);
    EXPECT_TRUE(m_page.TicketButton(2).bShadowed);
    EXPECT_TRUE(m_page.TicketButton(2).link.empty());
    // The second click finds no address, so nothing opens, and it restores both the shading and
    // the address; opened therefore holds one entry.
    click(2);  // a double click is two clicks
    EXPECT_FALSE(m_page.TicketButton(2).bShadowed);
    EXPECT_EQ(m_page.TicketButton(2).link, address);
    EXPECT_EQ(opened, std::vector<std::string>{address});
    click(2);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(m_page.TicketButton(1).bShadowed) << "ticket 1 is untouched";

    // A new fill starts every button armed again.
    m_page.FillTickets(System(rows), kNow);
    EXPECT_FALSE(m_page.TicketButton(2).bShadowed);
    EXPECT_TRUE(m_page.TicketButton(2).bArmed);
    EXPECT_EQ(m_page.TicketButton(2).link, address);
}

// A button whose address the browser could not take stays armed with its
// address, and the page is told to say so.
TEST_F(TicketPageModelTest, TicketNotOpenedStaysArmed)
{
    Start();
    m_page.FillTickets(System(TicketTestRows(13)), kNow);
    const std::string address = m_page.TicketButton(2).link;

    // The second argument reports a failed open: the page answers kTicketNotOpened and leaves the
    // button armed, unshaded and still holding its address, so it can be tried again.
    EXPECT_EQ(m_page.TicketClicked(2, true), CTicketSubmitPageModel::kTicketNotOpened);
    EXPECT_TRUE(m_page.TicketButton(2).bArmed);
    EXPECT_FALSE(m_page.TicketButton(2).bShadowed);
    EXPECT_EQ(m_page.TicketButton(2).link, address);

    // Opened the next time: greyed as usual; a greyed button opens nothing and
    // so cannot fail.
    EXPECT_EQ(m_page.TicketClicked(2, false), CTicketSubmitPageModel::kTicketToggled);
    EXPECT_TRUE(m_page.TicketButton(2).bShadowed);
    // A shaded button has no address to open, so a reported failure is ignored and the click only
    // toggles it back.
    EXPECT_EQ(m_page.TicketClicked(2, true), CTicketSubmitPageModel::kTicketToggled);
    EXPECT_FALSE(m_page.TicketButton(2).bShadowed);
    EXPECT_EQ(m_page.TicketButton(2).link, address);

    // The ticket number is written with two digits, 2 as "02"; 57 already has two.
    EXPECT_EQ(TicketNotOpenedMessage(2),
              "Fehler! Der Webbrowser konnte nicht gestartet werden, Schein 02 "
              "wurde nicht übertragen!\r\nDie Operation wurde abgebrochen!");
    EXPECT_NE(TicketNotOpenedMessage(57).find(", Schein 57 wurde"), std::string::npos);
}

TEST_F(TicketPageModelTest, NoRowsChangesNothing)
{
    Start();
    const auto rows = TicketTestRows(13);
    m_page.FillTickets(System(rows), kNow);
    const std::string link = m_page.TicketButton(1).link;

    // An unapplied system and an applied one without rows are both refused as kFillNoRows.
    const TicketSystem notApplied{false, rows, 6};
    EXPECT_EQ(m_page.FillTickets(notApplied, kNow + 5), CTicketSubmitPageModel::kFillNoRows);
    EXPECT_EQ(m_page.FillTickets(TicketSystem{true, {}, 6}, kNow + 5), CTicketSubmitPageModel::kFillNoRows);
    // A refused fill leaves the earlier buttons as they were: count, address and the hint made
    // from kNow, not kNow + 5.
    EXPECT_EQ(m_page.VisibleTickets(), 2);
    EXPECT_EQ(m_page.TicketButton(1).link, link);
    EXPECT_EQ(m_page.TicketButton(1).hint, TicketNumberText(Tipp24TicketNumbers(kNow)[0]));
}

TEST_F(TicketPageModelTest, RowsOfFiveNumbersMakeNoTickets)
{
    Start();
    const auto six = TicketTestRows(13);
    m_page.FillTickets(System(six), kNow);
    const auto five = TicketTestRows(13, 5);
    // Five numbers per row are refused. The tickets are hidden and the stake is kept, yet the
    // hints are renewed from the new time, as button 70 shows with kNow + 1.
    EXPECT_EQ(m_page.FillTickets(System(five, 5), kNow + 1), CTicketSubmitPageModel::kFillTooFewNumbers);
    EXPECT_EQ(m_page.VisibleTickets(), 0);
    EXPECT_EQ(m_page.StakeText(), "21.50 EUR") << "not recomputed";
    EXPECT_EQ(m_page.TicketButton(70).hint, TicketNumberText(Tipp24TicketNumbers(kNow + 1)[69]));
}

TEST_F(TicketPageModelTest, MostRowsFillSeventyTickets)
{
    Start();
    // 121 seven-number rows expand past the 840-row cap, so all 70 tickets fill. Every address
    // must fit kMaxLinkBytes, including the longest ones.
    const auto rows = TicketTestRows(121, 7);
    ASSERT_EQ(m_page.FillTickets(System(rows, 7), kNow), CTicketSubmitPageModel::kFillDone);
    EXPECT_EQ(m_page.VisibleTickets(), 70);
    for (int t = 1; t <= kMaxTickets; ++t)
        ASSERT_LE(m_page.TicketButton(t).link.size(), kMaxLinkBytes) << t;
}

// The three id ranges of the ticket buttons do not follow the ticket order.
TEST(TicketButtonIds, BothDirections)
{
    // Tickets 1 to 42 map to 1383–1424, tickets 43 to 56 to 1439–1452, and tickets 57 to 70 to
    // 1425–1438. Tickets 0 and 71 have no id (0).
    const std::pair<int, int> cases[] = {{1, 1383},  {42, 1424}, {43, 1439}, {56, 1452},
                                         {57, 1425}, {70, 1438}, {0, 0},     {71, 0}};
    for (const auto& [ticket, id] : cases) {
        EXPECT_EQ(TicketButtonControlId(ticket), id) << ticket;
        if (id != 0) {
            EXPECT_EQ(TicketOfControlId(id), ticket) << id;
        }
    }
    // Ids just outside the three ranges, and 0 itself, give ticket 0.
    for (int id : {1382, 1453, 1381, 0})
        EXPECT_EQ(TicketOfControlId(id), 0) << id;
}

}  // namespace
