/*
 * Checks the catalogue registry: the 124 entries in page order, their captions, prefixes, counts
 * and tooltips, the stake text, which buttons show for a given count of chosen numbers, and when
 * an entry counts as available. CatalogueEntries gives the list and FindCatalogueEntry looks an
 * entry up by control id. An entry gets its table either by kind and number count or through a
 * table source and key; an entry whose table breaks the rules is neither available nor shown.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/wheels33/Wheels33.h"
#include "catalogue/wheels34/Wheels34.h"
#include "catalogue/wheels35/Wheels35.h"

namespace {

TEST(CatalogueRegistry, HoldsAll124ButtonsInPageOrder)
{
    const auto& entries = CatalogueEntries();
    ASSERT_EQ(entries.size(), 124u);
    std::set<int> ids;
    std::set<std::string> prefixes;
    for (const auto& e : entries) {
        ids.insert(e.controlId);
        prefixes.insert(e.namePrefix);
        EXPECT_GE(e.numberCount, 7);
        EXPECT_LE(e.numberCount, 49);
        // Lookup by id must return the entry inside the list itself, not a copy.
        EXPECT_EQ(FindCatalogueEntry(e.controlId), &e);
    }
    EXPECT_EQ(ids.size(), 124u);
    EXPECT_EQ(prefixes.size(), 124u);

    // The first nine ids are not in numeric order, so this pins the page order of the VEW group.
    const int vewIds[] = {1130, 1134, 1133, 1146, 1147, 1148, 1132, 1135, 1136};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(entries[i].controlId, vewIds[i]);
    // The groups follow one another in this order, and their sizes add up to 124.
    const CatalogueKind kinds[] = {CatalogueKind::Vew,     CatalogueKind::Full,    CatalogueKind::Wheel33,
                                   CatalogueKind::Wheel34, CatalogueKind::Wheel35, CatalogueKind::AllNumbers};
    const int sizes[] = {9, 10, 36, 36, 30, 3};
    std::size_t at = 0;
    for (int g = 0; g < 6; ++g) {
        int previousN = 0;
        for (int i = 0; i < sizes[g]; ++i, ++at) {
            EXPECT_EQ(entries[at].kind, kinds[g]) << at;
            // Picks the full-system group and the three wheel groups; previousN restarts at 0 for
            // each group, so the number count only has to rise within a group.
            if (kinds[g] >= CatalogueKind::Full && kinds[g] <= CatalogueKind::Wheel35) {
                EXPECT_GT(entries[at].numberCount, previousN) << "ascending number count at " << at;
                previousN = entries[at].numberCount;
            }
        }
    }
    // 1080 is not an entry, so the lookup gives null.
    EXPECT_EQ(FindCatalogueEntry(1080), nullptr);
}

struct EntryCase
{
    int id;
    const char* caption;
    const char* group;
    const char* prefix;
    int n;
    int r;
};

TEST(CatalogueRegistry, EntryData)
{
    // Captions are padded: full systems below 10 carry extra spaces, as in Vollsystem   7, and
    // wheel captions below 10 a leading space.
    const EntryCase cases[] = {
        {1130, "VEW 609", "VEW", "VEW609_", 9, 12},
        {1148, "VEW 626", "VEW", "VEW626_", 26, 130},
        {1136, "VEW 712", "VEW", "VEW712_", 12, 132},
        {1156, "Vollsystem   7", "Voll", "Voll07_", 7, 7},
        {1138, "Vollsystem   9", "Voll", "Voll09_", 9, 84},
        {1139, "Vollsystem 10", "Voll", "Voll10_", 10, 210},
        {1145, "Vollsystem 16", "Voll", "Voll16_", 16, 8008},
        {1152, " 8", "3 bei 3 richtigen, Systemzahlen:", "3_3_8_", 8, 4},
        {1183, "36", "3 bei 3 richtigen, Systemzahlen:", "3_3_36_", 36, 494},
        {1198, "49", "3 bei 3 richtigen, Systemzahlen:", "3_3_49_", 49, 1259},
        {1206, "14", "3 bei 4 richtigen, Systemzahlen:", "3_4_14_", 14, 11},
        {1241, "49", "3 bei 4 richtigen, Systemzahlen:", "3_4_49_", 49, 537},
        {1248, "20", "3 bei 5 richtigen, Systemzahlen:", "3_5_20_", 20, 18},
        {1277, "49", "3 bei 5 richtigen, Systemzahlen:", "3_5_49_", 49, 234},
        {1200, "", "Alle 45 in 131", "131_", 45, 131},
        {1173, "", "Alle 49 in 163", "163_", 49, 163},
        {1199, "", "Alle 49 in 176", "176_", 49, 176},
    };
    for (const auto& c : cases) {
        const CatalogueEntry* e = FindCatalogueEntry(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->caption, c.caption) << c.id;
        EXPECT_EQ(e->group, c.group) << c.id;
        EXPECT_EQ(e->namePrefix, c.prefix) << c.id;
        EXPECT_EQ(e->numberCount, c.n) << c.id;
        EXPECT_EQ(e->rowCount, c.r) << c.id;
    }
    // The refusal message is built from the entry's number count, 9 or 49 here.
    EXPECT_EQ(FindCatalogueEntry(1130)->RefusalMessage(),
              "Fehler! Sie haben weniger als 9 Musterzahlen ausgewählt!");
    EXPECT_EQ(FindCatalogueEntry(1199)->RefusalMessage(),
              "Fehler! Sie haben weniger als 49 Musterzahlen ausgewählt!");
}

TEST(CatalogueRegistry, StakeText)
{
    // The stake is 0.75 per row with a comma as the decimal mark: 7 rows give 5,25 and 10 give
    // 7,50, while whole sums such as 4 rows = 3 or 8008 rows = 6006 have no decimals.
    EXPECT_EQ(StakeText(4), "3");
    EXPECT_EQ(StakeText(7), "5,25");
    EXPECT_EQ(StakeText(10), "7,50");
    EXPECT_EQ(StakeText(131), "98,25");
    EXPECT_EQ(StakeText(3003), "2252,25");
    EXPECT_EQ(StakeText(8008), "6006");
}

TEST(CatalogueRegistry, TooltipsOfTheFourPatterns)
{
    // Tooltip lines are separated by LF CR in that order; the stake in them matches StakeText for
    // the row count, e.g. 494 rows give 370,50 and 234 give 175,50.
    EXPECT_EQ(FindCatalogueEntry(1152)->tooltip,
              "System 3_3_8, garantiert mindestens einen 3-er bei 3 richtigen\n\r8 Systemzahlen in 4 "
              "Spielreihen\n\rEinsatz für DE-Lotto = 3 EUR zzgl. Scheingebühren");
    EXPECT_EQ(FindCatalogueEntry(1183)->tooltip,
              "System 3_3_36, garantiert mindestens einen 3-er bei 3 richtigen\n\r36 Systemzahlen in 494 "
              "Spielreihen\n\rEinsatz für DE-Lotto = 370,50 EUR zzgl. Scheingebühren");
    EXPECT_EQ(FindCatalogueEntry(1277)->tooltip,
              "System 3_5_49, garantiert mindestens einen 3-er bei 5 richtigen\n\r49 Systemzahlen in 234 "
              "Spielreihen\n\rEinsatz für DE-Lotto = 175,50 EUR zzgl. Scheingebühren");
    EXPECT_EQ(FindCatalogueEntry(1130)->tooltip,
              "System VEW 609\n\r9 Systemzahlen in 12 Spielreihen\n\rEinsatz für DE-Lotto = 9 EUR zzgl. "
              "Scheingebühren");
    // Full-system tooltips word the row count differently from VEW ones, and the all-numbers
    // entries use a two-line layout.
    EXPECT_EQ(
        FindCatalogueEntry(1156)->tooltip,
        "Vollsystem   7\n\r7 Systemzahlen in allmöglichen 7 Spielreihen\n\rEinsatz für DE-Lotto = 5,25 EUR "
        "zzgl. Scheingebühren");
    EXPECT_EQ(FindCatalogueEntry(1145)->tooltip,
              "Vollsystem 16\n\r16 Systemzahlen in allmöglichen 8008 Spielreihen\n\rEinsatz für DE-Lotto = "
              "6006 EUR "
              "zzgl. Scheingebühren");
    EXPECT_EQ(
        FindCatalogueEntry(1143)->tooltip,
        "Vollsystem 14\n\r14 Systemzahlen in allmöglichen 3003 Spielreihen\n\rEinsatz für DE-Lotto = 2252,25 "
        "EUR zzgl. Scheingebühren");
    EXPECT_EQ(
        FindCatalogueEntry(1200)->tooltip,
        "Alle 45 Zahlen in nur 131 Spielreihen!\n\rEinsatz für DE-Lotto = 98,25 EUR zzgl. Scheingebühren");
}

TEST(CatalogueRegistry, VisibleButtonsByChosenCount)
{
    // Pairs of chosen count and visible buttons: 0 shows all 124, 1 to 6 show none, and from 7 on
    // the count rises until 49 shows all again.
    const std::pair<int, int> counts[] = {{0, 124}, {1, 0},   {6, 0},   {7, 1},    {8, 3},    {9, 6},
                                          {10, 10}, {11, 13}, {12, 17}, {13, 19},  {14, 22},  {15, 25},
                                          {16, 29}, {20, 37}, {30, 67}, {45, 113}, {48, 119}, {49, 124}};
    for (const auto& [chosen, visible] : counts)
        EXPECT_EQ(CountVisibleSystemButtons(chosen), visible) << chosen << " chosen";

    // A 7-number entry shows at 7 chosen; at 45 the 45-number entry shows, but neither 49-number
    // entry does.
    EXPECT_TRUE(FindCatalogueEntry(1156)->IsVisibleForCount(7));
    EXPECT_FALSE(FindCatalogueEntry(1137)->IsVisibleForCount(7));
    EXPECT_TRUE(FindCatalogueEntry(1200)->IsVisibleForCount(45));
    EXPECT_FALSE(FindCatalogueEntry(1173)->IsVisibleForCount(45));
    EXPECT_FALSE(FindCatalogueEntry(1199)->IsVisibleForCount(45));
}

TEST(CatalogueRegistry, AvailabilityFollowsTheTables)
{
    // Vew, Full and AllNumbers entries must always be available with exactly rowCount rows; a
    // wheel entry is available exactly when its table for its number count is not empty.
    for (const auto& e : CatalogueEntries()) {
        switch (e.kind) {
            case CatalogueKind::Vew:
            case CatalogueKind::Full:
                EXPECT_TRUE(e.IsAvailable()) << e.namePrefix;
                EXPECT_EQ(e.Table().size(), static_cast<std::size_t>(e.rowCount)) << e.namePrefix;
                break;
            case CatalogueKind::Wheel33:
                EXPECT_EQ(e.IsAvailable(), !Wheel33Table(e.numberCount).empty()) << e.namePrefix;
                break;
            case CatalogueKind::Wheel34:
                EXPECT_EQ(e.IsAvailable(), !Wheel34Table(e.numberCount).empty()) << e.namePrefix;
                break;
            case CatalogueKind::Wheel35:
                EXPECT_EQ(e.IsAvailable(), !Wheel35Table(e.numberCount).empty()) << e.namePrefix;
                break;
            case CatalogueKind::AllNumbers:
                EXPECT_TRUE(e.IsAvailable()) << e.namePrefix;
                EXPECT_EQ(e.Table().size(), static_cast<std::size_t>(e.rowCount)) << e.namePrefix;
                // All-numbers entries are shown even when nothing is chosen.
                EXPECT_TRUE(e.IsShownForCount(0));
                break;
        }
    }
}

// Tables for an entry of n = 7, R = 2 that break the rules in one way each.
constexpr WheelIndexRow kGood[] = {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}};
// Row 2 uses position 8, past n = 7.
constexpr WheelIndexRow kPositionPastN[] = {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 8}};
// Position 0 is below the first position, 1.
constexpr WheelIndexRow kPositionZero[] = {{0, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}};
// Position 7 appears twice in one row.
constexpr WheelIndexRow kDoubledPosition[] = {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 7, 7}};

// Table source keyed by tableKey: 0 is sound, 1 to 3 each break one rule, 4 has one row where R =
// 2, and any other key gives an empty table.
WheelIndexTable TestTable(int key)
{
    switch (key) {
        case 0:
            return kGood;
        case 1:
            return kPositionPastN;
        case 2:
            return kPositionZero;
        case 3:
            return kDoubledPosition;
        case 4:
            return WheelIndexTable(kGood).first(1);  // fewer rows than R
        default:
            return {};
    }
}

TEST(CatalogueRegistry, UnsoundTableMakesEntryUnavailable)
{
    // Key 5 reaches the empty default; only key 0 may make the entry available and shown.
    for (int key = 0; key <= 5; ++key) {
        CatalogueEntry e;
        e.namePrefix = "T_";
        e.numberCount = 7;
        e.rowCount = 2;
        // The entry reads its table through this function with tableKey, so each key tests one
        // table.
        e.tableSource = &TestTable;
        e.tableKey = key;
        EXPECT_EQ(e.IsAvailable(), key == 0) << key;
        EXPECT_EQ(e.IsShownForCount(7), key == 0) << key;
    }
}

}  // namespace
