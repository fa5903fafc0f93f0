/*
 * Tests storing an entered draw in the configuration. A save checks date, numbers, quotas and
 * costs in that order and refuses with the message of the first failing step, changing nothing. A
 * new date goes into slot 0 and shifts the others up, dropping the tenth, while a stored date is
 * overwritten in its own slot. After a save, stake and fee are in the configuration, the typed
 * amounts are in the values in force, and the given writer has been called once.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "config/AppConfig.h"
#include "config/CfgSchema.h"
#include "config_test_util.h"
#include "wincheck/StoredDraws.h"

namespace {

// A configuration of its own at the defaults, with a file writer that records
// its calls.
class StoredDrawsTest : public ::testing::Test
{
protected:
    StoredDrawsTest()
    {
        // Small values in force, so a test can tell whether a save replaced them.
        m_inForce.quotas = {1, 2, 3, 4, 5, 6};
        m_inForce.stake = 7;
        m_inForce.fee = 8;
    }

    // A valid entry: numbers 1 to 6, bonus number 7.
    static DrawEntry Entry(const std::string& date)
    {
        // Numbers 1 to 6 with bonus 7, the average quota texts, stake 1.00 and fee 0.50.
        return DrawEntry{date,
                         {1, 2, 3, 4, 5, 6, 7},
                         {"10.00", "24.30", "40.60", "166.40", "2705.20", "43699.40"},
                         "1.00",
                         "0.50"};
    }

    SaveOutcome Save(const DrawEntry& entry)
    {
        // The writer counts its calls and returns m_nWriteResult, which decides whether the
        // outcome reports a failed write.
        return SaveEnteredDraw(m_cfg, entry, m_inForce, [this] {
            ++m_nWrites;
            return m_nWriteResult;
        });
    }

    CAppConfig m_cfg;
    WinValues m_inForce;
    int m_nWrites = 0;
    int m_nWriteResult = 0;
};

TEST_F(StoredDrawsTest, RefusedSavesNameTheirStepAndChangeNothing)
{
    // Builds a valid entry and applies one change to it.
    const auto with = [](auto change) {
        DrawEntry e = Entry("07.01.2026");
        change(e);
        return e;
    };
    // A date must be ten characters, counted as characters rather than bytes, with no quote or
    // control character, and two dates are reserved. Numbers and bonus must lie in 1 to 49.
    // Quotas, stake and fee must read as amounts that fit int cents, and "0,50", "0.00" and "0,75"
    // are refused.
    const struct
    {
        const char* what;
        DrawEntry entry;
        const char* message;
    } cases[] = {
        {"short date", Entry("5.1.2011"), kSaveBadDateText},
        {"long date", Entry("05.01.20111"), kSaveBadDateText},
        {"quote in the date", Entry("05.01\"2011"), kSaveBadDateText},
        {"line feed in the date", Entry("05.01\n2011"), kSaveBadDateText},
        {"C1 control in the date",
         Entry("05.01\xC2\x85"
               "2011"),
         kSaveBadDateText},
        {"date before numbers", with([](DrawEntry& e) {
             // A short date together with a zero number: the date is checked first.
             e.date = "1.1.2011";
             e.numbers[0] = 0;
         }),
         kSaveBadDateText},
        {"reserved date", Entry("06.08.2003"), kSaveReservedDateText},
        {"reserved date", Entry("06.09.2003"), kSaveReservedDateText},
        {"number 0", with([](DrawEntry& e) { e.numbers[3] = 0; }), kSaveBadNumbersText},
        {"number 50", with([](DrawEntry& e) { e.numbers[0] = 50; }), kSaveBadNumbersText},
        {"bonus number 50", with([](DrawEntry& e) { e.numbers[kBonusIndex] = 50; }), kSaveBadNumbersText},
        {"quota 0,50", with([](DrawEntry& e) { e.quotaTexts[kQuota5] = "0,50"; }), kSaveBadQuotasText},
        {"quota without number", with([](DrawEntry& e) { e.quotaTexts[kQuota3] = "x"; }), kSaveBadQuotasText},
        {"quota beyond int cents", with([](DrawEntry& e) { e.quotaTexts[kQuota5Zz] = "21474836.48"; }),
         kSaveBadQuotasText},
        {"quota below int cents", with([](DrawEntry& e) { e.quotaTexts[kQuota4] = "-21474836.50"; }),
         kSaveBadQuotasText},
        {"insane quota", with([](DrawEntry& e) { e.quotaTexts[kQuota4Zz] = "1000000000000"; }),
         kSaveBadQuotasText},
        {"quotas before costs", with([](DrawEntry& e) {
             // An empty quota together with an empty stake: quotas are checked before costs.
             e.quotaTexts[kQuota3] = "";
             e.stakeText = "";
         }),
         kSaveBadQuotasText},
        {"stake 0", with([](DrawEntry& e) { e.stakeText = "0.00"; }), kSaveBadCostsText},
        {"fee 0", with([](DrawEntry& e) { e.feeText = "0,75"; }), kSaveBadCostsText},
        {"fee beyond int cents", with([](DrawEntry& e) { e.feeText = "99999999"; }), kSaveBadCostsText},
    };
    // A snapshot of the dates and of slot 0, compared after all the refused saves.
    const std::array<std::string, 10> datesBefore = StoredDrawDates(m_cfg);
    const StoredDraw slot0Before = ReadStoredDraw(m_cfg, 0);
    for (const auto& c : cases) {
        const SaveOutcome outcome = Save(c.entry);
        EXPECT_EQ(outcome.result, SaveResult::Refused) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
    }
    EXPECT_EQ(StoredDrawDates(m_cfg), datesBefore);
    EXPECT_EQ(ReadStoredDraw(m_cfg, 0).quotaCents, slot0Before.quotaCents);
    EXPECT_EQ(m_cfg.GetNum(kCfgStakePerRow), 75);
    EXPECT_EQ(m_inForce.quotas, (std::array<Money, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m_inForce.stake, 7);
    EXPECT_EQ(m_inForce.fee, 8);
    // No refused save calls the writer.
    EXPECT_EQ(m_nWrites, 0);
}

TEST_F(StoredDrawsTest, NewDateShiftsTheSlotsAndWritesTheFile)
{
    DrawEntry entry = Entry("07.01.2026");
    entry.numbers = {3, 49, 17, 1, 22, 8, 9};
    // Amounts with extra places, a negative one and a comma show how typed texts turn into stored
    // cents.
    entry.quotaTexts = {"12.345", "12.346", "-5.00", "8,50", "0.1251", "1234.5"};
    const std::array<std::string, 10> before = StoredDrawDates(m_cfg);
    const StoredDraw oldSlot4 = ReadStoredDraw(m_cfg, 4);

    const SaveOutcome outcome = Save(entry);

    EXPECT_EQ(outcome.result, SaveResult::Added);
    EXPECT_EQ(outcome.slot, 0);
    EXPECT_FALSE(outcome.bFileWriteFailed);
    EXPECT_EQ(m_nWrites, 1);
    const StoredDraw stored = ReadStoredDraw(m_cfg, 0);
    EXPECT_EQ(stored.date, "07.01.2026");
    EXPECT_EQ(stored.numbers, entry.numbers);
    // "12.345" gives 1234, "12.346" gives 1235, "0.1251" gives 13, "1234.5" gives 123450, and
    // "8,50" gives 800 because the comma ends the number.
    EXPECT_EQ(stored.quotaCents, (std::array<int, 6>{1234, 1235, -499, 800, 13, 123450}));
    const std::array<std::string, 10> after = StoredDrawDates(m_cfg);
    // Each old slot has moved up by one.
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_EQ(after[slot], before[slot - 1]) << slot;
    EXPECT_EQ(ReadStoredDraw(m_cfg, 5).numbers, oldSlot4.numbers);
    EXPECT_EQ(ReadStoredDraw(m_cfg, 5).quotaCents, oldSlot4.quotaCents);
    EXPECT_EQ(m_cfg.GetNum(kCfgStakePerRow), 100);
    EXPECT_EQ(m_cfg.GetNum(kCfgFeePer12Rows), 50);
    // The typed amounts are in force, not their stored cents.
    EXPECT_EQ(m_inForce.quotas, (std::array<Money, 6>{123450, 123460, -50000, 80000, 1251, 12345000}));
    // Stake 1.00 and fee 0.50 in ten-thousandths of a euro; the configuration holds them as 100
    // and 50 cents.
    EXPECT_EQ(m_inForce.stake, 10000);
    EXPECT_EQ(m_inForce.fee, 5000);
}

TEST_F(StoredDrawsTest, ElevenNewDatesKeepTheLastTen)
{
    // Eleven new dates, 01.03 to 11.03, so the first is pushed out past the tenth slot.
    for (int day = 1; day <= 11; ++day) {
        const std::string date = (day < 10 ? "0" : "") + std::to_string(day) + ".03.2026";
        ASSERT_EQ(Save(Entry(date)).result, SaveResult::Added) << date;
    }
    const std::array<std::string, 10> dates = StoredDrawDates(m_cfg);
    EXPECT_EQ(dates.front(), "11.03.2026");
    EXPECT_EQ(dates.back(), "02.03.2026");
    // -1 means the date is in no slot.
    EXPECT_EQ(FindStoredDraw(ReadStoredDraws(m_cfg), "01.03.2026"), -1);
    EXPECT_EQ(m_nWrites, 11);
}

TEST_F(StoredDrawsTest, StoredDateIsOverwrittenInPlaceAndWrittenAtOnce)
{
    const std::array<std::string, 10> before = StoredDrawDates(m_cfg);
    const StoredDraw slot2Before = ReadStoredDraw(m_cfg, 2);
    // The write fails here, so the outcome must report it.
    m_nWriteResult = -1;

    const SaveOutcome outcome = Save(Entry("15.01.2011"));

    EXPECT_EQ(outcome.result, SaveResult::Overwritten);
    // 15.01.2011 is in slot 3 of the fresh configuration, so only that slot is rewritten and no
    // date moves.
    EXPECT_EQ(outcome.slot, 3);
    EXPECT_EQ(m_nWrites, 1);
    EXPECT_TRUE(outcome.bFileWriteFailed);
    EXPECT_EQ(StoredDrawDates(m_cfg), before);
    EXPECT_EQ(ReadStoredDraw(m_cfg, 3).numbers, (DrawNumbers{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ReadStoredDraw(m_cfg, 3).quotaCents,
              (std::array<int, 6>{1000, 2430, 4060, 16640, 270520, 4369940}));
    EXPECT_EQ(ReadStoredDraw(m_cfg, 2).numbers, slot2Before.numbers);
    // The values stay in memory although the file could not be written.
    EXPECT_EQ(m_cfg.GetNum(kCfgStakePerRow), 100);
    EXPECT_EQ(m_inForce.stake, 10000);
}

TEST_F(StoredDrawsTest, AnyTenCharacterDateWithoutQuotesIsStored)
{
    // Any ten characters pass; the second text is ten characters but more bytes, and each new date
    // takes slot 0.
    EXPECT_EQ(Save(Entry("abcdefghij")).result, SaveResult::Added);
    EXPECT_EQ(Save(Entry("ä.ö.ü;,x y")).result, SaveResult::Added);  // ten characters, more bytes
    EXPECT_EQ(FindStoredDraw(ReadStoredDraws(m_cfg), "ä.ö.ü;,x y"), 0);
    EXPECT_EQ(FindStoredDraw(ReadStoredDraws(m_cfg), "abcdefghij"), 1);
}

TEST_F(StoredDrawsTest, ShownDrawsTakeStakeAndFeeFromTheAverages)
{
    // The stake comes from the configuration's own setting, and the quotas come from slot 6 with
    // its 3-er set to -4.99.
    m_cfg.SetNum(kCfgStakePerRow, 120);
    m_cfg.SetNum(DrawValueRowId(6, DrawField::Quota3), -499);
    const QuotaFields stored = StoredDrawFields(m_cfg, 6);
    EXPECT_EQ(stored.quotaTexts,
              (std::array<std::string, 6>{"-4.99", "24.40", "51.70", "208.50", "4480.40", "151213.90"}));
    // Stored cents become ten-thousandths: -499 becomes -49900.
    EXPECT_EQ(stored.values.quotas[kQuota3], -49900);
    EXPECT_EQ(stored.values.quotas[kQuota5Zz], 1512139000);
    // Stake and fee shown with a stored draw come from the configuration's stake and fee settings.
    EXPECT_EQ(stored.stakeText, "1.20");
    EXPECT_EQ(stored.values.stake, 12000);
    EXPECT_EQ(stored.feeText, "0.75");

    const QuotaFields averages = AverageFields(m_cfg);
    EXPECT_EQ(averages.quotaTexts,
              (std::array<std::string, 6>{"10.00", "24.30", "40.60", "166.40", "2705.20", "43699.40"}));
    // The averages come from the fresh configuration: 166.40 is held as 1664000.
    EXPECT_EQ(averages.values.quotas[kQuota4Zz], 1664000);
    EXPECT_EQ(averages.values.fee, 7500);
}

class StoredDrawsFileTest : public ConfigFolderTest
{
};

TEST_F(StoredDrawsFileTest, SavedDrawReachesTheConfigurationFile)
{
    CAppConfig cfg;
    const std::string path = PathOf("kavo.cfg");
    // Opens the configuration on a file in the test folder and saves it there, which must return
    // 0.
    ASSERT_EQ(cfg.OpenAndSave(path), 0);
    WinValues inForce;
    DrawEntry entry{
        "07.01.2026", {3, 49, 17, 1, 22, 8, 9}, {"12.345", "1", "2", "3", "4", "5"}, "1.00", "0.80"};

    // The writer saves the configuration to that file.
    ASSERT_EQ(SaveEnteredDraw(cfg, entry, inForce, [&cfg] { return cfg.Save(); }).result, SaveResult::Added);
    const std::string bytes = ReadBytes(path);
    // The file holds one section per slot with CRLF line ends: the new draw in slot 0, the former
    // slot 0 date in slot 1, and stake and fee in cents.
    EXPECT_NE(bytes.find("[Ziehung #0]\r\nZiehung#0: \"07.01.2026\"\r\n0-Z1: 3\r\n0-Z2: 49\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("0-GQ-3-erOhneZz: 1234\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("[Ziehung #1]\r\nZiehung#1: \"05.01.2011\"\r\n1-Z1: 24\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("SpieleinsatzProReihe: 100\r\nBearbeitungsgebuehrPro12Reihen: 80\r\n"),
              std::string::npos);

    // Saving the same date again overwrites slot 0 in the file.
    entry.numbers[0] = 4;  // the same date again
    ASSERT_EQ(SaveEnteredDraw(cfg, entry, inForce, [&cfg] { return cfg.Save(); }).result,
              SaveResult::Overwritten);
    EXPECT_NE(ReadBytes(path).find("0-Z1: 4\r\n"), std::string::npos);
}

}  // namespace
