/*
 * Checks the static dialog templates of six pages against page-wide layout rules and fixed
 * per-control values. The parameterised EveryTemplate suite applies the same checks to each entry
 * of kTemplates: size, ids, bounds and button overlap. The kItemCases table spot-checks single
 * controls. The remaining tests check the grids and groups of the Generate, Load and TicketSubmit
 * pages. Small helpers find controls by id or by group box caption and compare rectangles in
 * dialog units. Inside counts edges as included and Overlap counts them as excluded. Every test
 * only reads the templates, so the tests share no state and need no particular order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analysis/ui/AnalysePageTemplate.h"
#include "app/ui/AboutPageTemplate.h"
#include "app/ui/MakerInfo.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "system/ui/LoadPageTemplate.h"
#include "tickets/ui/TicketSubmitPageTemplate.h"
#include "wincheck/ui/WinCheckPageTemplate.h"

namespace {

// Scans the items in order and returns the first one with this id, or nullptr. With duplicate ids
// the later ones would never be found, which ControlIdsAreUniqueAndPositive rules out.
const DlgItem* FindItem(const DlgTemplate& dlg, int id)
{
    for (const DlgItem& item : dlg.items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

std::string Text(const DlgItem& item)
{
    return item.text ? item.text : "<none>";
}

// Edges count as inside. An item at x 10 with cx 20 fits a frame at x 0 with cx 30, because 10 +
// 20 = 30 <= 0 + 30.
bool Inside(const DlgItem& inner, const DlgItem& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// Strict comparisons make rectangles that only share an edge count as apart. With a at x 0, cx 10
// and b at x 10, the test 10 < 10 is false, so there is no overlap.
bool Overlap(const DlgItem& a, const DlgItem& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// Check boxes count as buttons here, so NoTwoButtonsOverlap covers them too. ButtonsInside, by
// contrast, only collects plain push buttons.
bool IsButton(const DlgItem& item)
{
    return item.kind == CtlKind::PushButton || item.kind == CtlKind::DefPushButton ||
           item.kind == CtlKind::CheckBox;
}

// The group box of dlg captioned `caption`; fails the test when there is not exactly one.
const DlgItem& GroupBox(const DlgTemplate& dlg, const std::string& caption)
{
    const DlgItem* found = nullptr;
    int count = 0;
    for (const DlgItem& item : dlg.items) {
        // Group boxes with a null caption are skipped before the string comparison.
        if (item.kind == CtlKind::GroupBox && item.text && caption == item.text) {
            found = &item;
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << caption;
    // When there is no match, a zero-sized frame at the origin is returned. Later Inside checks
    // against it then fail instead of dereferencing null. When there are several matches, the last
    // one is returned after the count check has failed.
    static const DlgItem kNone{IDC_STATIC, CtlKind::GroupBox, nullptr, 0, 0, 0, 0};
    return found ? *found : kNone;
}

// Push buttons lying wholly inside `frame`.
std::vector<const DlgItem*> ButtonsInside(const DlgTemplate& dlg, const DlgItem& frame)
{
    std::vector<const DlgItem*> result;
    for (const DlgItem& item : dlg.items) {
        // Results keep dlg.items order, so callers that check ascending captions depend on the
        // order in the template.
        if (item.kind == CtlKind::PushButton && Inside(item, frame)) {
            result.push_back(&item);
        }
    }
    return result;
}

// One page under test. name becomes the test-name suffix, and id is the dialog id the template
// must carry.
struct TemplateCase
{
    const char* name;
    const DlgTemplate* dlg;
    int id;
};

const TemplateCase kTemplates[] = {
    {"About", &kDlg139, 139},   {"Load", &kDlg133, 133},     {"Generate", &kDlg189, 189},
    {"Analyse", &kDlg188, 188}, {"WinCheck", &kDlg255, 255}, {"TicketSubmit", &kDlg256, 256},
};

class EveryTemplate : public testing::TestWithParam<TemplateCase>
{
};

TEST_P(EveryTemplate, IsAChildPageOfTheCommonSize)
{
    const DlgTemplate& dlg = *GetParam().dlg;
    // The template's own id must match the number listed beside it in kTemplates.
    EXPECT_EQ(dlg.id, GetParam().id);
    // Every page is a captionless child of the same 400 by 210 size, with only the child style
    // set.
    EXPECT_EQ(dlg.caption, nullptr);
    EXPECT_EQ(dlg.cx, 400);
    EXPECT_EQ(dlg.cy, 210);
    EXPECT_EQ(dlg.style, unsigned{kDlgChild});
    EXPECT_FALSE(dlg.items.empty());
}

TEST_P(EveryTemplate, ControlIdsAreUniqueAndPositive)
{
    std::set<int> seen;
    for (const DlgItem& item : GetParam().dlg->items) {
        // IDC_STATIC may repeat, but only on static texts and group boxes. Every other control
        // needs its own positive id; a repeat makes the set insert return false.
        if (item.id == IDC_STATIC) {
            EXPECT_TRUE(item.kind == CtlKind::Static || item.kind == CtlKind::GroupBox) << Text(item);
            continue;
        }
        EXPECT_GT(item.id, 0) << Text(item);
        EXPECT_TRUE(seen.insert(item.id).second) << "duplicate id " << item.id;
    }
}

TEST_P(EveryTemplate, EveryControlLiesInsideTheDialog)
{
    const DlgTemplate& dlg = *GetParam().dlg;
    for (const DlgItem& item : dlg.items) {
        SCOPED_TRACE(testing::Message() << "id " << item.id << " " << Text(item));
        // The far edge may equal the dialog size. For example, x 345 plus cx 47 gives 392, which
        // stays within 400.
        EXPECT_GE(item.x, 0);
        EXPECT_GE(item.y, 0);
        EXPECT_GT(item.cx, 0);
        EXPECT_GT(item.cy, 0);
        EXPECT_LE(item.x + item.cx, dlg.cx);
        EXPECT_LE(item.y + item.cy, dlg.cy);
    }
}

TEST_P(EveryTemplate, NoTwoButtonsOverlap)
{
    // Each unordered pair is compared once, because j starts after i.
    const auto items = GetParam().dlg->items;
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (IsButton(items[i]) && IsButton(items[j])) {
                EXPECT_FALSE(Overlap(items[i], items[j])) << items[i].id << " and " << items[j].id;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DialogTemplates, EveryTemplate, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<TemplateCase>& testInfo) {
                             // The name field becomes the instance suffix, as in
                             // DialogTemplates/EveryTemplate.NoTwoButtonsOverlap/About.
                             return testInfo.param.name;
                         });

// Spot checks of single controls against their pages: kind, caption, rectangle and styles.
struct ItemCase
{
    const DlgTemplate* dlg;
    int id;
    CtlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;  // styles that must be set
};

// Ids are symbolic constants or raw numbers, like the ticket buttons 1439 and 1425. Two rows share
// one rectangle, 269, 11, 25, 14: the Analyse page's hidden clipboard edit and its Save button.
// NoTwoButtonsOverlap allows this because the edit is not a button.
const ItemCase kItemCases[] = {
    // About
    {&kDlg139, IDC_ABOUT_BANNER, CtlKind::PushButton, nullptr, 4, 3, 395, 70, kDisabled},
    {&kDlg139, IDC_ABOUT_CLOCK, CtlKind::Static, "Meine Uhr.", 20, 142, 83, 30, kNoWrap | kSunken},
    {&kDlg139, IDC_ABOUT_HOMEPAGE, CtlKind::Static, kMakerHomePage, 129, 153, 94, 8, 0},
    {&kDlg139, IDC_ABOUT_SUPPORT_MAIL, CtlKind::Static, kMakerSupportMail, 254, 198, 145, 8, 0},
    // Load des Systems
    {&kDlg133, IDC_LOAD_APPLY, CtlKind::PushButton, "Übernehmen", 345, 10, 47, 40, kTabStop},
    {&kDlg133, IDC_LOAD_TOP10, CtlKind::PushButton, "\n\r\n\rTOP 10\n\r\n\rSystem 3_3_10", 345, 60, 37, 80,
     kTabStop},
    {&kDlg133, IDC_LOAD_FILE_INFO, CtlKind::ListView, "List1", 60, 14, 277, 190,
     kSingleSel | kBorder | kTabStop},
    {&kDlg133, IDC_LOAD_HINT_LINE3, CtlKind::Static, "\"Analyse\" aus!", 343, 168, 54, 8, kGroup},
    {&kDlg133, IDC_LOAD_GROUP_SAVE, CtlKind::GroupBox, "Speichern", 0, 50, 59, 54, kCenterH},
    {&kDlg133, IDC_LOAD_TOP10_NUMBER_10, CtlKind::Static, "10", 386, 132, 9, 8, 0},
    {&kDlg133, IDC_LOAD_PREV_FILE, CtlKind::PushButton, "Back", 1, 181, 56, 24, kTabStop},
    // Generieren
    {&kDlg189, IDC_GEN_PATTERN_EDIT, CtlKind::Edit, "", 1, 8, 398, 12, kBorder | kTabStop | kNumber},
    {&kDlg189, IDC_GEN_NUMBER_FIRST + 35, CtlKind::PushButton, nullptr, 10, 156, 20, 20, 0},
    {&kDlg189, IDC_GEN_NUMBER_LAST, CtlKind::PushButton, nullptr, 148, 179, 20, 20, 0},
    {&kDlg189, IDC_GEN_SWAP, CtlKind::PushButton, "Swap     ", 176, 74, 50, 11, 0},
    {&kDlg189, IDC_GEN_UNSORTIERT, CtlKind::CheckBox, "Unsortiert", 176, 87, 50, 10, 0},
    {&kDlg189, IDC_GEN_VEW712, CtlKind::PushButton, "VEW 712", 234, 105, 50, 7, 0},
    {&kDlg189, IDC_GEN_VOLL07, CtlKind::PushButton, "Vollsystem   7", 234, 123, 50, 7, 0},
    {&kDlg189, IDC_GEN_VOLL16, CtlKind::PushButton, "Vollsystem 16", 234, 195, 50, 7, 0},
    {&kDlg189, IDC_GEN_WHEEL33_08, CtlKind::PushButton, " 8", 293, 49, 15, 7, 0},
    {&kDlg189, IDC_GEN_WHEEL33_49, CtlKind::PushButton, "49", 378, 89, 15, 7, 0},
    {&kDlg189, IDC_GEN_WHEEL34_20, CtlKind::PushButton, "20", 293, 113, 15, 7, 0},
    {&kDlg189, IDC_GEN_WHEEL35_49, CtlKind::PushButton, "49", 378, 194, 15, 7, 0},
    {&kDlg189, IDC_GEN_ALL49_176, CtlKind::PushButton, nullptr, 178, 176, 47, 25, 0},
    // Analyse
    {&kDlg188, IDC_ANALYSE_NUMBER_COUNT, CtlKind::Static, "xx", 42, 94, 8, 8, 0},
    {&kDlg188, IDC_ANALYSE_DRAW_DATE, CtlKind::ComboBox, nullptr, 97, 11, 54, 190, kComboEdit | kVScroll},
    {&kDlg188, IDC_ANALYSE_DRAW_BONUS, CtlKind::Edit, "", 249, 9, 18, 17, kDialogFrame},
    {&kDlg188, IDC_ANALYSE_CLIPBOARD, CtlKind::Edit, "", 269, 11, 25, 14, kHidden},
    {&kDlg188, IDC_ANALYSE_SAVE_DRAW, CtlKind::PushButton, "&Save", 269, 11, 25, 14, 0},
    {&kDlg188, IDC_ANALYSE_RESULTS, CtlKind::ListView, "List1", 59, 35, 280, 169, kShowSelAlways | kBorder},
    {&kDlg188, IDC_ANALYSE_COUNT_6ER, CtlKind::PushButton, "6 - er", 346, 107, 47, 14, 0},
    {&kDlg188, IDC_ANALYSE_PROGRESS, CtlKind::Progress, "Progress1", 343, 161, 54, 44, kVertical},
    // Zerizuzuzidezav
    {&kDlg255, IDC_WINCHECK_FEE, CtlKind::Edit, "", 5, 120, 50, 13, kRight},
    {&kDlg255, IDC_WINCHECK_WINNINGS, CtlKind::Edit, "", 1, 187, 55, 16, kRight | kReadOnly},
    {&kDlg255, IDC_WINCHECK_DRAW_DATE, CtlKind::ComboBox, nullptr, 97, 11, 54, 190,
     kComboEdit | kAutoHScroll | kVScroll},
    {&kDlg255, IDC_WINCHECK_DRAW_NUMBER6, CtlKind::Edit, "", 231, 11, 16, 13, 0},
    {&kDlg255, IDC_WINCHECK_QUOTA5_ZZ, CtlKind::Edit, "", 345, 137, 50, 13, kRight},
    {&kDlg255, IDC_WINCHECK_GROUP_QUOTAS, CtlKind::GroupBox, "Gewinnquoten", 340, 0, 60, 209, kCenterH},
    {&kDlg255, IDC_WINCHECK_DOWNLOAD_SATURDAY, CtlKind::PushButton, "Samstag", 61, 19, 32, 9, 0},
    // Tippabgabe
    {&kDlg256, IDC_TICKET_CONNECT, CtlKind::DefPushButton, "Verbinden", 5, 12, 50, 14, 0},
    {&kDlg256, IDC_TICKET_PASSWORD, CtlKind::Edit, "", 5, 63, 50, 13,
     kBorder | kRight | kAutoHScroll | kPassword},
    {&kDlg256, IDC_TICKET_SERVICE_MORE1, CtlKind::PushButton, "...", 5, 120, 50, 10, kDisabled},
    {&kDlg256, IDC_TICKET_SERVICE_LOTTOBAY, CtlKind::PushButton, "lottobay", 5, 98, 50, 10, 0},
    {&kDlg256, IDC_TICKET_STAKE, CtlKind::Edit, "", 63, 12, 89, 13, kReadOnly | kRight},
    {&kDlg256, IDC_TICKET_FILL_TICKETS, CtlKind::PushButton, "Lottoscheine ausfüllen", 63, 31, 89, 31, 0},
    {&kDlg256, IDC_TICKET_DRAW_SATURDAY, CtlKind::PushButton, "Sa", 127, 143, 25, 10, 0},
    {&kDlg256, IDC_TICKET_DURATION, CtlKind::PushButton, "1 Woche  ", 63, 190, 89, 14, kLeft},
    {&kDlg256, 1439, CtlKind::PushButton, "Schein 43", 302, 5, 47, 14, 0},
    {&kDlg256, 1425, CtlKind::PushButton, "Schein 57", 350, 5, 47, 14, 0},
    {&kDlg256, 1390, CtlKind::PushButton, "Schein 08", 158, 109, 47, 14, 0},
    {&kDlg256, 1438, CtlKind::PushButton, "Schein 70", 350, 193, 47, 14, 0},
};

TEST(DialogTemplateItems, MatchTheirPages)
{
    for (const ItemCase& c : kItemCases) {
        // Every failure in this loop carries the dialog and control id, because all rows run
        // inside one test.
        SCOPED_TRACE(testing::Message() << "dialog " << c.dlg->id << ", id " << c.id);
        const DlgItem* item = FindItem(*c.dlg, c.id);
        // ASSERT ends the whole test at the first missing id, so later rows go unchecked.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, c.kind);
        // A null expected text demands a null caption. An empty string "" is a different
        // expectation and must match exactly.
        if (c.text == nullptr) {
            EXPECT_EQ(item->text, nullptr);
        } else {
            ASSERT_NE(item->text, nullptr);
            EXPECT_EQ(std::string(item->text), c.text);
        }
        EXPECT_EQ(item->x, c.x);
        EXPECT_EQ(item->y, c.y);
        EXPECT_EQ(item->cx, c.cx);
        EXPECT_EQ(item->cy, c.cy);
        // Only the bits listed in the case must be set. Extra bits are allowed, and a style of 0
        // checks nothing.
        EXPECT_EQ(item->style & c.style, c.style);
    }
}

TEST(DialogTemplateItems, ControlsNotAtRestAreMarked)
{
    // The clipboard carrier of the Analyse page is the one hidden control; on the Tippabgabe page the nine
    // further service buttons are created disabled.
    for (const TemplateCase& t : kTemplates) {
        for (const DlgItem& item : t.dlg->items) {
            // Any hidden control outside the Analyse clipboard edit fails, and the page/id pair is
            // printed.
            if (item.style & kHidden) {
                EXPECT_TRUE(t.id == 188 && item.id == IDC_ANALYSE_CLIPBOARD) << t.id << "/" << item.id;
            }
        }
    }
    int disabledTicketButtons = 0;
    for (const DlgItem& item : kDlg256.items) {
        // Every disabled control on the ticket page must be captioned "...". The row with
        // kDisabled in kItemCases is one of the nine counted here.
        if (item.style & kDisabled) {
            EXPECT_EQ(std::string(item.text), "...");
            ++disabledTicketButtons;
        }
    }
    EXPECT_EQ(disabledTicketButtons, 9);
}

TEST(GeneratePageTemplate, HasFortyNineNumberButtonsInAGridOfSeven)
{
    // Relies on the grid's group box being the third item of the Generate template.
    const DlgItem& grid = kDlg189.items[2];
    ASSERT_EQ(grid.kind, CtlKind::GroupBox);
    int count = 0;
    for (int n = 1; n <= 49; ++n) {
        const DlgItem* item = FindItem(kDlg189, IDC_GEN_NUMBER_FIRST + n - 1);
        ASSERT_NE(item, nullptr) << n;
        ++count;
        EXPECT_EQ(item->kind, CtlKind::PushButton);
        EXPECT_TRUE(Inside(*item, grid)) << n;
        // The buttons are laid out row by row with a 23-unit step. For n 36: 35 % 7 = 0 gives x
        // 10, and 35 / 7 = 5 gives y 41 + 115 = 156. For n 49: x 148, y 179. Both match the
        // kItemCases rows.
        EXPECT_EQ(item->x, 10 + 23 * ((n - 1) % 7)) << n;
        EXPECT_EQ(item->y, 41 + 23 * ((n - 1) / 7)) << n;
    }
    EXPECT_EQ(count, 49);
    EXPECT_EQ(IDC_GEN_NUMBER_LAST, IDC_GEN_NUMBER_FIRST + 48);
    // Exactly 49 push buttons lie in the frame, so no other push button falls inside the grid.
    EXPECT_EQ(ButtonsInside(kDlg189, grid).size(), 49u);
}

TEST(GeneratePageTemplate, HasOneHundredTwentyFourSystemButtonsInTheirGroups)
{
    // Every push button that is neither a number button nor one of the three tools is a system button.
    int systemButtons = 0;
    // Counts by exclusion: number buttons by id range and three tool ids, whatever their captions.
    for (const DlgItem& item : kDlg189.items) {
        const bool number = item.id >= IDC_GEN_NUMBER_FIRST && item.id <= IDC_GEN_NUMBER_LAST;
        const bool tool = item.id == IDC_GEN_SORT || item.id == IDC_GEN_RANDOM || item.id == IDC_GEN_SWAP;
        if (item.kind == CtlKind::PushButton && !number && !tool) {
            ++systemButtons;
        }
    }
    // 124 equals the sums checked below: 36 + 36 + 30 wheel buttons, 19 in the VEW frame (Voll's
    // 10 included) and 3 all-numbers buttons.
    EXPECT_EQ(systemButtons, 124);

    // The wheel groups hold their wheels six a row in ascending number count, captioned with the count.
    struct WheelGroup
    {
        const char* caption;
        size_t count;
        int firstN, lastN;
    };
    const WheelGroup groups[] = {
        {"3 bei 3 richtigen, Systemzahlen:", 36, 8, 49},
        {"3 bei 4 richtigen, Systemzahlen:", 36, 14, 49},
        {"3 bei 5 richtigen, Systemzahlen:", 30, 20, 49},
    };
    // All three wheel frames must lie within this outer frame.
    const DlgItem& guarantee = GroupBox(kDlg189, "3-er Garantie");
    for (const WheelGroup& g : groups) {
        SCOPED_TRACE(g.caption);
        const DlgItem& frame = GroupBox(kDlg189, g.caption);
        EXPECT_TRUE(Inside(frame, guarantee));
        const auto buttons = ButtonsInside(kDlg189, frame);
        ASSERT_EQ(buttons.size(), g.count);
        // Starting at 0 forces the first caption to be at least 1 and each later caption to be
        // strictly greater, in item order.
        int previous = 0;
        for (const DlgItem* b : buttons) {
            ASSERT_NE(b->text, nullptr);
            ASSERT_EQ(std::string(b->text).size(), 2u) << b->text;
            const int n = std::stoi(b->text);
            EXPECT_GT(n, previous);
            previous = n;
            EXPECT_EQ(std::string(b->text), (n < 10 ? " " : "") + std::to_string(n));
        }
        EXPECT_EQ(std::stoi(buttons.front()->text), g.firstN);
        EXPECT_EQ(previous, g.lastN);
    }
    // 3 bei 3 has no wheel for 19, 22, 26, 46, 47 and 48 numbers: 20 follows 18.
    EXPECT_EQ(FindItem(kDlg189, IDC_GEN_WHEEL33_20)->x, FindItem(kDlg189, IDC_GEN_WHEEL33_18)->x + 17);

    const DlgItem& vew = GroupBox(kDlg189, "VEW");
    const DlgItem& voll = GroupBox(kDlg189, "Voll");
    EXPECT_EQ(ButtonsInside(kDlg189, voll).size(), 10u);
    EXPECT_EQ(ButtonsInside(kDlg189, vew).size(), 19u);  // the VEW frame reaches around "Voll"
    for (const DlgItem* b : ButtonsInside(kDlg189, voll)) {
        // rfind with position 0 returns 0 only when the caption starts with "Vollsystem ".
        EXPECT_EQ(std::string(b->text).rfind("Vollsystem ", 0), 0u) << b->id;
    }

    const std::pair<const char*, int> allNumbers[] = {
        {"Alle 45 in 131", IDC_GEN_ALL45_131},
        {"Alle 49 in 163", IDC_GEN_ALL49_163},
        {"Alle 49 in 176", IDC_GEN_ALL49_176},
    };
    for (const auto& [caption, id] : allNumbers) {
        // Each all-numbers frame must enclose exactly one push button, and that button must have
        // the listed id.
        const auto buttons = ButtonsInside(kDlg189, GroupBox(kDlg189, caption));
        ASSERT_EQ(buttons.size(), 1u) << caption;
        EXPECT_EQ(buttons.front()->id, id) << caption;
        // These buttons carry no caption, as the kItemCases row for IDC_GEN_ALL49_176 also
        // expects.
        EXPECT_EQ(buttons.front()->text, nullptr);
    }
}

TEST(LoadPageTemplate, TopTenNumbersStandBesideTheButtonEightUnitsApart)
{
    const int ids[] = {IDC_LOAD_TOP10_NUMBER_01, IDC_LOAD_TOP10_NUMBER_02, IDC_LOAD_TOP10_NUMBER_03,
                       IDC_LOAD_TOP10_NUMBER_04, IDC_LOAD_TOP10_NUMBER_05, IDC_LOAD_TOP10_NUMBER_06,
                       IDC_LOAD_TOP10_NUMBER_07, IDC_LOAD_TOP10_NUMBER_08, IDC_LOAD_TOP10_NUMBER_09,
                       IDC_LOAD_TOP10_NUMBER_10};
    const DlgItem& generate = *FindItem(kDlg133, IDC_LOAD_GROUP_GENERATE);
    for (int k = 0; k < 10; ++k) {
        const DlgItem* item = FindItem(kDlg133, ids[k]);
        ASSERT_NE(item, nullptr);
        // Rows are 8 units apart from y 60. For k 9 this gives 60 + 72 = 132, the row of "10" in
        // kItemCases.
        EXPECT_EQ(item->y, 60 + 8 * k);
        // Each number's caption must read as its rank, from 1 to 10.
        EXPECT_EQ(std::stoi(item->text), k + 1);
        EXPECT_TRUE(Inside(*item, generate));
    }
}

TEST(TicketSubmitPageTemplate, SeventyTicketButtonsInTicketOrder)
{
    // Index 40 is taken to be the ticket frame. The ASSERT on x 156 stops the test if that index
    // now hits another control.
    const DlgItem& frame = kDlg256.items[40];
    ASSERT_EQ(frame.kind, CtlKind::GroupBox);
    ASSERT_EQ(frame.x, 156);
    EXPECT_EQ(ButtonsInside(kDlg256, frame).size(), 70u);
    // A set size of 70 means kTicketButtonIds holds no repeated ids.
    std::set<int> ids(std::begin(kTicketButtonIds), std::end(kTicketButtonIds));
    EXPECT_EQ(ids.size(), 70u);
    for (int t = 1; t <= 70; ++t) {
        const DlgItem* item = FindItem(kDlg256, kTicketButtonIds[t - 1]);
        ASSERT_NE(item, nullptr) << t;
        // Ticket numbers are zero-padded to two digits, so t 8 expects "Schein 08".
        EXPECT_EQ(std::string(item->text), "Schein " + std::string(t < 10 ? "0" : "") + std::to_string(t));
        EXPECT_TRUE(Inside(*item, frame)) << t;
        // The pointer comparison ties ticket t to items[40 + t]. The 70 tickets therefore follow
        // their frame at index 40 directly and in ticket order, which fixes their tab order.
        EXPECT_EQ(&kDlg256.items[41 + t - 1], item) << "tab order of ticket " << t;
    }
    // Tab order starts with the login box and its default button.
    EXPECT_EQ(kDlg256.items[0].id, IDC_TICKET_GROUP_LOGIN);
    // The login group box comes first and the connect button second.
    EXPECT_EQ(kDlg256.items[1].id, IDC_TICKET_CONNECT);
}

}  // namespace
