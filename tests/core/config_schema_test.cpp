/*
 * Checks g_cfgSchema, a flat table of config sections, items and their value rows that ends with a
 * row of kind kCfgKindEnd. A section row stands alone, and each item row is followed by as many
 * value rows as its nMin gives. RowById therefore scans the table linearly, and KeyOf reads the
 * item row just before a single value row. The tests check the table's shape, named rows with
 * their keys and defaults, and the rows of the stored draws, whose ids come from DrawSectionRowId,
 * DrawValueRowId and DrawNumberRowId.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/CfgSchema.h"
#include "config_test_util.h"

namespace {

// Scans up to the end row and answers nullptr when no row has the id.
const CfgSchemaRow* RowById(int id)
{
    for (const CfgSchemaRow* r = g_cfgSchema; r->nKind != kCfgKindEnd; ++r) {
        if (r->nId == id)
            return r;
    }
    return nullptr;
}

// The key of the item whose value row is `valueId` (single-value items).
std::string KeyOf(int valueId)
{
    // For a single-value item the item row sits one id before its value row. Anything that is not
    // an item row with text gives "?".
    const CfgSchemaRow* item = RowById(valueId - 1);
    return item && item->nKind == kCfgKindItem && item->pszText ? item->pszText : "?";
}

}  // namespace

// Walks the rows the way the table is laid out. An item's nMin counts the value rows after it.
// Each value row must be a string, number or bool and has text exactly when it is a string. Ids
// must be unique across all rows.
TEST(CfgSchema, RowsAreWellFormed)
{
    std::set<int> ids;
    int sections = 0;
    const CfgSchemaRow* r = g_cfgSchema;
    // The table must open with a section.
    ASSERT_EQ(r->nKind, kCfgKindSection);
    while (r->nKind != kCfgKindEnd) {
        EXPECT_TRUE(ids.insert(r->nId).second) << "duplicate id " << r->nId;
        if (r->nKind == kCfgKindSection) {
            ++sections;
            ASSERT_NE(r->pszText, nullptr);
            ++r;
            continue;
        }
        ASSERT_EQ(r->nKind, kCfgKindItem) << "row " << r->nId << " must be an item";
        ASSERT_NE(r->pszText, nullptr);
        const int count = r->nMin;
        ASSERT_GE(count, 1);
        ++r;
        for (int v = 0; v < count; ++v, ++r) {
            EXPECT_TRUE(ids.insert(r->nId).second) << "duplicate id " << r->nId;
            ASSERT_TRUE(r->nKind == kCfgKindString || r->nKind == kCfgKindNum || r->nKind == kCfgKindBool)
                << "value row " << r->nId;
            EXPECT_EQ(r->pszText != nullptr, r->nKind == kCfgKindString);
        }
    }
    // These counts pin the table's size, so adding or removing any row shows up here.
    EXPECT_EQ(sections, 13);
    EXPECT_EQ(ids.size(), 348u);
    EXPECT_EQ(*ids.rbegin(), 352);
}

TEST(CfgSchema, NamedRows)
{
    struct Case
    {
        int id;
        const char* key;
        int kind;
        int def;
        const char* defText;
    };
    // Each case names a value row; its key comes from the item row before it, and its default from
    // nDefault, or from pszText for strings.
    const Case cases[] = {
        {kCfgAvgQuota6, "D-GQ-6-erOhneZz:", kCfgKindNum, 46612720, nullptr},
        {kCfgAvgQuota5Zz, "D-GQ-5-er_MitZz:", kCfgKindNum, 4369940, nullptr},
        {kCfgAvgQuota5, "D-GQ-5-erOhneZz:", kCfgKindNum, 270520, nullptr},
        {kCfgAvgQuota4Zz, "D-GQ-4-er_MitZz:", kCfgKindNum, 16640, nullptr},
        {kCfgAvgQuota4, "D-GQ-4-erOhneZz:", kCfgKindNum, 4060, nullptr},
        {kCfgAvgQuota3Zz, "D-GQ-3-er_MitZz:", kCfgKindNum, 2430, nullptr},
        {kCfgAvgQuota3, "D-GQ-3-erOhneZz:", kCfgKindNum, 1000, nullptr},
        {kCfgFeePer12Rows, "BearbeitungsgebuehrPro12Reihen:", kCfgKindNum, 75, nullptr},
        {kCfgStakePerRow, "SpieleinsatzProReihe:", kCfgKindNum, 75, nullptr},
        {kCfgSpiel77, "Spiel77:", kCfgKindNum, 0, nullptr},
        {kCfgSuper6, "Super6:", kCfgKindNum, 0, nullptr},
        {kCfgGluecksspirale, "Gluecksspirale:", kCfgKindNum, 0, nullptr},
        {kCfgKombi, "Kombi:", kCfgKindNum, 1, nullptr},
        {kCfgSamstag, "Samstag:", kCfgKindNum, 0, nullptr},
        {kCfgMittwoch, "Mittwoch:", kCfgKindNum, 0, nullptr},
        {kCfgDauerscheinWochen, "DauerscheinWochen:", kCfgKindNum, 1, nullptr},
        {kCfgDauerschein, "Dauerschein:", kCfgKindNum, 0, nullptr},
        {kCfgPasswort, "Passwort:", kCfgKindString, 0, ""},
        {kCfgSpielername, "Spielername:", kCfgKindString, 0, "Optional"},
        {kCfgPasswortLottobay, "PasswortLottobay:", kCfgKindString, 0, ""},
        {kCfgSpielernameLottobay, "SpielernameLottobay:", kCfgKindString, 0, "Optional"},
        {kCfgAnnahmestelle, "Annahmestelle:", kCfgKindNum, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(KeyOf(c.id), c.key);
        const CfgSchemaRow* r = RowById(c.id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->nKind, c.kind);
        if (c.defText) {
            EXPECT_STREQ(r->pszText, c.defText);
        } else {
            EXPECT_EQ(r->nDefault, c.def);
        }
    }

    // The five values of MainWindowPos follow its item row in this order.
    const CfgSchemaRow* item = RowById(1);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->pszText, "MainWindowPos");
    EXPECT_EQ(item->nMin, 5);
    const int ids[] = {kCfgWindowX, kCfgWindowY, kCfgWindowWidth, kCfgWindowHeight, kCfgWindowMaximized};
    const int defaults[] = {197, 142, 630, 460, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(item[1 + i].nId, ids[i]);
        EXPECT_EQ(item[1 + i].nDefault, defaults[i]);
    }
}

// For each draw k, the section "Ziehung #k" holds a date row and 13 number rows. The number keys
// are "k-" or QuotaKeyPrefix(k) plus "-", followed by the tail below. Defaults come from
// kDrawDefaults[k], and nMin and nMax are 0.
TEST(CfgSchema, StoredDrawRows)
{
    struct Field
    {
        DrawField field;
        const char* keyTail;  // after "<k>-", or the date key
        bool quota;
    };
    const Field fields[] = {
        {DrawField::Z1, "Z1:", false},
        {DrawField::Z2, "Z2:", false},
        {DrawField::Z3, "Z3:", false},
        {DrawField::Z4, "Z4:", false},
        {DrawField::Z5, "Z5:", false},
        {DrawField::Z6, "Z6:", false},
        {DrawField::ZZ, "ZZ:", false},
        {DrawField::Quota3, "GQ-3-erOhneZz:", true},
        {DrawField::Quota3Zz, "GQ-3-er_MitZz:", true},
        {DrawField::Quota4, "GQ-4-erOhneZz:", true},
        {DrawField::Quota4Zz, "GQ-4-er_MitZz:", true},
        {DrawField::Quota5, "GQ-5-erOhneZz:", true},
        {DrawField::Quota5Zz, "GQ-5-er_MitZz:", true},
    };
    std::set<int> seen;
    for (int k = 0; k < kCfgStoredDraws; ++k) {
        SCOPED_TRACE(k);
        const DrawDefaults& d = kDrawDefaults[k];
        const CfgSchemaRow* section = RowById(DrawSectionRowId(k));
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->nKind, kCfgKindSection);
        EXPECT_EQ(std::string(section->pszText), "Ziehung #" + std::to_string(k));

        const int dateId = DrawValueRowId(k, DrawField::Date);
        EXPECT_EQ(KeyOf(dateId), "Ziehung#" + std::to_string(k) + ":");
        ASSERT_NE(RowById(dateId), nullptr);
        EXPECT_EQ(RowById(dateId)->nKind, kCfgKindString);
        EXPECT_STREQ(RowById(dateId)->pszText, d.date);
        seen.insert(dateId);

        const int values[] = {d.z[0], d.z[1], d.z[2], d.z[3], d.z[4], d.z[5], d.zz,
                              d.q3,   d.q3zz, d.q4,   d.q4zz, d.q5,   d.q5zz};
        for (int f = 0; f < 13; ++f) {
            const int id = DrawValueRowId(k, fields[f].field);
            SCOPED_TRACE(fields[f].keyTail);
            const std::string prefix = fields[f].quota ? QuotaKeyPrefix(k) : std::to_string(k);
            EXPECT_EQ(KeyOf(id), prefix + "-" + fields[f].keyTail);
            const CfgSchemaRow* r = RowById(id);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->nKind, kCfgKindNum);
            EXPECT_EQ(r->nDefault, values[f]);
            EXPECT_EQ(r->nMin, 0);
            EXPECT_EQ(r->nMax, 0);
            EXPECT_TRUE(seen.insert(id).second);
        }
        // DrawNumberRowId(k, i) must equal the row of field Z1 + i.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(DrawNumberRowId(k, i),
                      DrawValueRowId(k, static_cast<DrawField>(static_cast<int>(DrawField::Z1) + i)));
    }
    // 14 rows per draw, the date and 13 numbers, over 10 draws give 140 distinct ids.
    EXPECT_EQ(seen.size(), 140u);
    EXPECT_EQ(DrawValueRowId(0, DrawField::Quota5Zz), 19);
    EXPECT_EQ(DrawValueRowId(9, DrawField::Date), 306);
    // A draw index outside 0 to 9, or a number index outside 0 to 5, gives -1 instead of a row id.
    EXPECT_EQ(DrawValueRowId(-1, DrawField::Z1), -1);
    EXPECT_EQ(DrawValueRowId(10, DrawField::Z1), -1);
    EXPECT_EQ(DrawNumberRowId(0, 6), -1);
    EXPECT_EQ(DrawNumberRowId(0, -1), -1);
    EXPECT_EQ(DrawSectionRowId(10), -1);
}
