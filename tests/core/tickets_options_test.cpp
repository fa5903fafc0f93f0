/*
 * Tests the ticket option logic: the duration cycles of both services, how stored values map to
 * start durations, what each option button changes, and how choosing a service adjusts the
 * duration. ApplyTicketOption and ChooseTicketService take only the TicketOptions and return the
 * CfgNumWrite pairs for the change. StoreTicketOptions then writes those pairs to a CAppConfig.
 * The file tests use TicketOptionsFileTest to write a configuration at its defaults with chosen
 * lines replaced, then read it back with ReadTicketOptions and ReadTicketLogin or compare the
 * bytes after storing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "config/CfgSchema.h"
#include "config_test_util.h"
#include "tickets/TicketOptions.h"

namespace {

TEST(TicketDurations, CyclesOfBothServices)
{
    struct Case
    {
        bool bTipp24;
        std::vector<std::string> texts;  // after each press, starting from 1 week
    };
    // The tipp24 cycle runs 1, 2, 3, 4, 5, 8 and back to 1, and the lottobay cycle skips 3 and 8.
    // DurationText gives 1 Woche with two trailing spaces, and the expectations match that
    // exactly.
    const Case cases[] = {
        {true, {"2 Wochen", "3 Wochen", "4 Wochen", "5 Wochen", "8 Wochen", "1 Woche  "}},
        {false, {"2 Wochen", "4 Wochen", "5 Wochen", "1 Woche  "}},
    };
    for (const Case& c : cases) {
        int weeks = 1;
        std::vector<std::string> texts;
        // Each result is fed into the next call, so the loop walks the cycle press by press from 1
        // week.
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            weeks = NextDurationWeeks(weeks, c.bTipp24);
            texts.push_back(DurationText(weeks));
        }
        EXPECT_EQ(texts, c.texts) << c.bTipp24;
    }
    // Outside the cycle, and lottobay's step from the tipp24-only 3 weeks.
    for (int weeks : {0, 6, 7, 9, -1})
        EXPECT_EQ(NextDurationWeeks(weeks, true), 1) << weeks;
    // From 3, which lottobay does not offer, the next step is 4. From 8 it wraps to 1.
    EXPECT_EQ(NextDurationWeeks(3, false), 4);
    EXPECT_EQ(NextDurationWeeks(8, false), 1);
}

TEST(TicketDurations, StartValues)
{
    struct Case
    {
        int stored;
        bool bLottobay;
        int weeks;
        const char* text;
    };
    // Without lottobay a stored 1, 3 or 8 is kept, while 6 and 0 start as 1. With lottobay 3
    // starts as 2, 8 as 5 and 4 as 4, while 7 and -4 start as 1.
    const Case cases[] = {
        {1, false, 1, "1 Woche  "}, {3, false, 3, "3 Wochen"},  {8, false, 8, "8 Wochen"},
        {6, false, 1, "1 Woche  "}, {0, false, 1, "1 Woche  "}, {-4, true, 1, "1 Woche  "},
        {3, true, 2, "2 Wochen"},   {8, true, 5, "5 Wochen"},   {4, true, 4, "4 Wochen"},
        {7, true, 1, "1 Woche  "},
    };
    for (const Case& c : cases) {
        const int weeks = StartDurationWeeks(c.stored, c.bLottobay);
        EXPECT_EQ(weeks, c.weeks) << c.stored << " " << c.bLottobay;
        EXPECT_EQ(DurationText(weeks), c.text) << c.stored;
    }
}

TEST(TicketOptionChoice, EachButtonRecordsAndStoresItsChoice)
{
    struct Case
    {
        TicketOption option;
        std::vector<CfgNumWrite> writes;
    };
    const Case cases[] = {
        {TicketOption::Spiel77Yes, {{kCfgSpiel77, 1}}},
        {TicketOption::Spiel77No, {{kCfgSpiel77, 0}}},
        {TicketOption::Super6Yes, {{kCfgSuper6, 1}}},
        {TicketOption::Super6No, {{kCfgSuper6, 0}}},
        {TicketOption::GluecksspiraleYes, {{kCfgGluecksspirale, 1}}},
        {TicketOption::GluecksspiraleNo, {{kCfgGluecksspirale, 0}}},
        {TicketOption::DrawBoth, {{kCfgKombi, 1}, {kCfgMittwoch, 0}, {kCfgSamstag, 0}}},
        {TicketOption::DrawWednesday, {{kCfgKombi, 0}, {kCfgMittwoch, 1}, {kCfgSamstag, 0}}},
        {TicketOption::DrawSaturday, {{kCfgKombi, 0}, {kCfgMittwoch, 0}, {kCfgSamstag, 1}}},
        {TicketOption::SubscriptionYes, {{kCfgDauerschein, 1}}},
        {TicketOption::SubscriptionNo, {{kCfgDauerschein, 0}}},
        {TicketOption::Duration, {{kCfgDauerscheinWochen, 4}}},
    };
    for (const Case& c : cases) {
        // Start from the opposite of every choice, with lottobay at 2 weeks.
        TicketOptions o;
        o.nService = kServiceLottobay;
        o.nDurationWeeks = 2;
        // A flag starts true only for its No button, and all three draw flags start true, so every
        // button changes each value it writes.
        o.bSpiel77 = c.option == TicketOption::Spiel77No;
        o.bSuper6 = c.option == TicketOption::Super6No;
        o.bGluecksspirale = c.option == TicketOption::GluecksspiraleNo;
        o.bDauerschein = c.option == TicketOption::SubscriptionNo;
        o.bKombi = o.bMittwoch = o.bSamstag = true;
        const TicketOptions before = o;
        // Duration steps from 2 to 4 along the lottobay cycle, because nService is lottobay.
        const auto writes = ApplyTicketOption(o, c.option);
        EXPECT_EQ(writes, c.writes) << static_cast<int>(c.option);
        // What is stored is what is now recorded.
        const auto recorded = [&o](int id) {
            switch (id) {
                case kCfgSpiel77:
                    return o.bSpiel77 ? 1 : 0;
                case kCfgSuper6:
                    return o.bSuper6 ? 1 : 0;
                case kCfgGluecksspirale:
                    return o.bGluecksspirale ? 1 : 0;
                case kCfgKombi:
                    return o.bKombi ? 1 : 0;
                case kCfgMittwoch:
                    return o.bMittwoch ? 1 : 0;
                case kCfgSamstag:
                    return o.bSamstag ? 1 : 0;
                case kCfgDauerschein:
                    return o.bDauerschein ? 1 : 0;
                case kCfgDauerscheinWochen:
                    return o.nDurationWeeks;
                default:
                    return -1;
            }
        };
        for (const CfgNumWrite& w : writes)
            EXPECT_EQ(recorded(w.nId), w.nValue) << static_cast<int>(c.option) << " " << w.nId;
        // No option button changes the service.
        EXPECT_EQ(o.nService, before.nService);
    }
}

TEST(TicketOptionChoice, Services)
{
    TicketOptions o;
    o.nDurationWeeks = 8;
    // lottobay offers no 8 weeks: the duration it moves to is stored with it.
    EXPECT_EQ(ChooseTicketService(o, kServiceLottobay),
              (std::vector<CfgNumWrite>{{kCfgAnnahmestelle, 1}, {kCfgDauerscheinWochen, 5}}));
    EXPECT_EQ(o.nService, kServiceLottobay);
    EXPECT_EQ(o.nDurationWeeks, 5);

    o.nDurationWeeks = 3;
    // From 3 weeks the lottobay duration becomes 2, the same value StartDurationWeeks gives for a
    // stored 3.
    EXPECT_EQ(ChooseTicketService(o, kServiceLottobay),
              (std::vector<CfgNumWrite>{{kCfgAnnahmestelle, 1}, {kCfgDauerscheinWochen, 2}}));
    EXPECT_EQ(o.nDurationWeeks, 2);
    // A duration lottobay offers stays and is not written again.
    EXPECT_EQ(ChooseTicketService(o, kServiceLottobay), (std::vector<CfgNumWrite>{{kCfgAnnahmestelle, 1}}));

    EXPECT_TRUE(ChooseTicketService(o, 4).empty()) << "a further service stores nothing";
    // Service 4 is still recorded in nService, though nothing is written for it.
    EXPECT_EQ(o.nService, 4);
    // With a further service chosen the duration follows lottobay's cycle.
    ApplyTicketOption(o, TicketOption::Duration);
    // From 2 weeks the step gives 4, lottobay's next value, where the tipp24 cycle would give 3.
    EXPECT_EQ(o.nDurationWeeks, 4);

    EXPECT_EQ(ChooseTicketService(o, kServiceTipp24), (std::vector<CfgNumWrite>{{kCfgAnnahmestelle, 0}}));
    EXPECT_EQ(o.nService, kServiceTipp24);
    // 11 and -1 are refused: nothing is written and nService stays at tipp24.
    EXPECT_TRUE(ChooseTicketService(o, 11).empty());
    EXPECT_TRUE(ChooseTicketService(o, -1).empty());
    EXPECT_EQ(o.nService, kServiceTipp24);
}

class TicketOptionsFileTest : public ConfigFolderTest
{
protected:
    // A configuration file at its defaults with `replace` applied line by line
    // (key -> whole new line).
    std::string WriteConfig(const std::vector<std::pair<std::string, std::string>>& replace)
    {
        const std::string path = PathOf("kavo.cfg");
        // Removing the file lets OpenAndSave write a fresh one at the defaults. The inner block
        // ends first's life before the file is read and rewritten.
        std::filesystem::remove(path);
        {
            CAppConfig first;
            EXPECT_EQ(first.OpenAndSave(path), 0);
        }
        std::istringstream in(ReadBytes(path));
        std::string out, line;
        // getline splits at \n only, so each line read keeps any \r before it. A replaced line
        // gets \r added so its ending matches the others.
        while (std::getline(in, line)) {
            for (const auto& [key, text] : replace) {
                // A line matches when it starts with the key followed by a space; each key passed
                // in already ends in its colon.
                if (line.rfind(key + " ", 0) == 0)
                    line = text + "\r";
            }
            out += line + "\n";
        }
        WriteBytes(path, out);
        return path;
    }
};

TEST_F(TicketOptionsFileTest, ReadsTheStoredOptions)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> lines;
        TicketOptions expected;
    };
    TicketOptions defaults;
    TicketOptions lottobay = defaults;
    lottobay.nService = kServiceLottobay;
    lottobay.nDurationWeeks = 2;
    TicketOptions mixed = defaults;
    // Case three expects these five flags set, from the stored values 5, -1 and 1.
    mixed.bSpiel77 = mixed.bSuper6 = mixed.bGluecksspirale = mixed.bSamstag = mixed.bDauerschein = true;
    // Annahmestelle 2 reads as lottobay here, while ChooseTicketService stores 1 for lottobay; the
    // later file test reads a stored 1 with lottobay's duration mapping as well.
    const Case cases[] = {
        {"defaults", {}, defaults},
        {"Annahmestelle 2 is lottobay, 3 weeks start as 2",
         {{"Annahmestelle:", "Annahmestelle: 2"}, {"DauerscheinWochen:", "DauerscheinWochen: 3"}},
         lottobay},
        {"values other than 0 count as set, 6 weeks start as 1",
         {{"Spiel77:", "Spiel77: 5"},
          {"Super6:", "Super6: -1"},
          {"Gluecksspirale:", "Gluecksspirale: 1"},
          {"Samstag:", "Samstag: 1"},
          {"Dauerschein:", "Dauerschein: 1"},
          {"DauerscheinWochen:", "DauerscheinWochen: 6"}},
         mixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAppConfig cfg;
        cfg.OpenAndSave(WriteConfig(c.lines));
        const TicketOptions o = ReadTicketOptions(cfg);
        EXPECT_EQ(o.nService, c.expected.nService);
        EXPECT_EQ(o.bSpiel77, c.expected.bSpiel77);
        EXPECT_EQ(o.bSuper6, c.expected.bSuper6);
        EXPECT_EQ(o.bGluecksspirale, c.expected.bGluecksspirale);
        EXPECT_EQ(o.bKombi, c.expected.bKombi);
        EXPECT_EQ(o.bSamstag, c.expected.bSamstag);
        EXPECT_EQ(o.bMittwoch, c.expected.bMittwoch);
        EXPECT_EQ(o.bDauerschein, c.expected.bDauerschein);
        EXPECT_EQ(o.nDurationWeeks, c.expected.nDurationWeeks);
    }
}

// A choice rewrites only its own lines: the login keys come back exactly as
// they were, and so does every key the choice does not name (the duration
// here: reading the options maps it without storing it).
TEST_F(TicketOptionsFileTest, StoringAChoiceKeepsEveryOtherLine)
{
    // The login keys get values the stored choices must leave alone. The service is 1, so the read
    // applies lottobay's duration mapping.
    const std::string path = WriteConfig({
        {"Passwort:", "Passwort: \"072101108108111049050051\""},
        {"Spielername:", "Spielername: \"Spieler1\""},
        {"PasswortLottobay:", "PasswortLottobay: \"104097108108111\""},
        {"DauerscheinWochen:", "DauerscheinWochen: 8"},
        {"Annahmestelle:", "Annahmestelle: 1"},
    });
    CAppConfig cfg;
    ASSERT_EQ(cfg.OpenAndSave(path), 0);
    const std::string before = ReadBytes(path);

    TicketOptions o = ReadTicketOptions(cfg);
    // The stored 8 weeks start as 5, lottobay's start value for 8.
    EXPECT_EQ(o.nDurationWeeks, 5);
    // DrawSaturday also writes Mittwoch 0, but that line already held 0, so it is not among the
    // expected changes below.
    EXPECT_EQ(StoreTicketOptions(cfg, ApplyTicketOption(o, TicketOption::DrawSaturday)), 0);
    // Switching to tipp24 writes Annahmestelle 0 and nothing for the duration.
    EXPECT_EQ(StoreTicketOptions(cfg, ChooseTicketService(o, kServiceTipp24)), 0);

    std::string expected = before;
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"Annahmestelle: 1", "Annahmestelle: 0"},
                                                          {"Samstag: 0", "Samstag: 1"},
                                                          {"Kombi: 1", "Kombi: 0"}}) {
        const auto at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        // Each change replaces its first match in the old bytes; everything else must come back
        // byte for byte.
        expected.replace(at, from.size(), to);
    }
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(TicketOptionsFileTest, StoringNothingDoesNotSave)
{
    const std::string path = WriteConfig({});
    CAppConfig cfg;
    ASSERT_EQ(cfg.OpenAndSave(path), 0);
    // The file is changed behind cfg's back. An empty write list must return 0 without saving, or
    // the file would go back to cfg's text.
    WriteBytes(path, "changed elsewhere");
    EXPECT_EQ(StoreTicketOptions(cfg, {}), 0);
    EXPECT_EQ(ReadBytes(path), "changed elsewhere");
}

// The login box's values: the stored name and the password rebuilt from its
// digits, three to a character, or "Optional" for both.
TEST_F(TicketOptionsFileTest, LoginValues)
{
    struct Case
    {
        const char* name;
        const char* password;
        const char* shownName;
        const char* shownPassword;
    };
    // Names of 4 to 12 characters are shown, while 3 and 13 characters and the name Optional are
    // refused. Password texts of 12, 14 and 30 digits pass, while 11 and 31 digits and an empty
    // text are refused. Any refusal shows Optional in both fields.
    const Case cases[] = {
        // Each group is the character's code plus its position (1 for the first).
        {"Spieler1", "073099111112116055057059", "Spieler1", "Hallo123"},
        {"Abcd", "066068070072", "Abcd", "ABCD"},  // shortest name and password text
        // The same group at three places gives three characters; every group,
        // 000 and 999 too, gives a printable one.
        {"Abcdefghijkl", "066066066000999126127128129130", "Abcdefghijkl", "A@?[,xxxxx"},
        // An incomplete last group gives no character.
        {"Spieler1", "06606807007207", "Spieler1", "ABCD"},
        {"Abc", "073099111112116", "Optional", "Optional"},            // name too short
        {"Abcdefghijklm", "073099111112116", "Optional", "Optional"},  // name too long
        {"Optional", "073099111112116", "Optional", "Optional"},
        {"Spieler1", "07309911111", "Optional", "Optional"},  // password text too short
        {"Spieler1", "1234567890123456789012345678901", "Optional", "Optional"},
        {"Spieler1", "", "Optional", "Optional"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string("/") + c.password);
        CAppConfig cfg;
        cfg.SetString(kCfgSpielername, c.name);
        cfg.SetString(kCfgPasswort, c.password);
        const TicketLogin tipp24 = ReadTicketLogin(cfg, false);
        EXPECT_EQ(tipp24.name, c.shownName);
        EXPECT_EQ(tipp24.password, c.shownPassword);
        const TicketLogin unset = ReadTicketLogin(cfg, true);
        EXPECT_EQ(unset.name, "Optional") << "lottobay keeps its own keys";
        EXPECT_EQ(unset.password, "Optional");
        // Once the same values are copied into the lottobay keys, the lottobay read must show what
        // the tipp24 read showed.
        cfg.SetString(kCfgSpielernameLottobay, c.name);
        cfg.SetString(kCfgPasswortLottobay, c.password);
        const TicketLogin lottobay = ReadTicketLogin(cfg, true);
        EXPECT_EQ(lottobay.name, c.shownName);
        EXPECT_EQ(lottobay.password, c.shownPassword);
    }
}

}  // namespace
