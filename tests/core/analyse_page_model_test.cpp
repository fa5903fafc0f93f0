/*
 * Tests of CAnalysePageModel, the state behind the analysis page, each on a fresh model. The
 * action buttons act as one gate: BeginAction admits one action at a time, and an outer batch
 * keeps the buttons disabled from one action to the next. Static guards and caption texts come
 * next. The cancel test runs through injected key and queue-drain functions, which also let a
 * close request arrive in the middle of an action. Sort direction flags are kept per column and
 * turn over each time a column is sorted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/AnalysePageModel.h"

namespace {

using Cancel = CAnalysePageModel::Cancel;

TEST(AnalysePageModel, ActionButtonsAsAGroup)
{
    CAnalysePageModel m;
    EXPECT_TRUE(m.ActionButtonsEnabled());
    // BeginAction reports whether the action may start, and it disables the buttons until the
    // matching EndAction.
    ASSERT_TRUE(m.BeginAction());
    EXPECT_FALSE(m.ActionButtonsEnabled());
    // A second action that reaches the page while the first drains the queue does nothing.
    EXPECT_FALSE(m.BeginAction());
    // BeginBatch is refused in the same way while a single action runs.
    EXPECT_FALSE(m.BeginBatch());
    m.EndAction();
    EXPECT_TRUE(m.ActionButtonsEnabled());
    // An EndAction with no action running leaves the buttons enabled, so the next BeginAction
    // still succeeds.
    m.EndAction();  // an extra end changes nothing
    EXPECT_TRUE(m.BeginAction());
}

TEST(AnalysePageModel, AlleKeepsTheButtonsDisabledBetweenItsCounts)
{
    CAnalysePageModel m;
    ASSERT_TRUE(m.BeginBatch());
    EXPECT_TRUE(m.BatchRunning());
    // The counts for k = 2 to 6 run as separate actions inside one batch. After each EndAction the
    // buttons stay disabled because the batch is still running, and only EndBatch enables them
    // again.
    for (int k = 2; k <= 6; ++k) {
        ASSERT_TRUE(m.BeginAction()) << k;
        EXPECT_FALSE(m.BeginAction()) << k;  // nothing else while a count runs
        m.EndAction();
        EXPECT_FALSE(m.ActionButtonsEnabled()) << k;
    }
    m.EndBatch();
    EXPECT_FALSE(m.BatchRunning());
    EXPECT_TRUE(m.ActionButtonsEnabled());
}

TEST(AnalysePageModel, GuardAndCaptions)
{
    // HasSystem needs the loaded flag and both counts non-zero; a false flag or a zero in either
    // count gives false.
    EXPECT_TRUE(CAnalysePageModel::HasSystem(true, 7, 7));
    EXPECT_FALSE(CAnalysePageModel::HasSystem(false, 7, 7));
    EXPECT_FALSE(CAnalysePageModel::HasSystem(true, 0, 7));
    EXPECT_FALSE(CAnalysePageModel::HasSystem(true, 7, 0));

    CAnalysePageModel m;
    EXPECT_EQ(m.GroupCaption(), "Systemeigenschaften");
    // Before any SetCaptions call, the number text is the placeholder xx.
    EXPECT_EQ(m.SystemNumberText(), "xx");
    using F = CAnalysePageModel::CaptionForm;
    struct Case
    {
        F form;
        int nPerRow;
        const char* caption;
    };
    // With form kA and seven numbers per row, 20 rows are shown as 140 = 20 × 7 play rows, while
    // six per row shows 20. Form kB leaves out the SZ count, and form kC gives the win-table
    // wording with Spiele.
    for (const Case& c : {Case{F::kA, 6, "Systemeigenschaften: 9 SZ, 20 Spielreihen"},
                          Case{F::kA, 7, "Systemeigenschaften: 9 SZ, 140 Spielreihen"},
                          Case{F::kB, 7, "Systemeigenschaften: 140 Spielreihen"},
                          Case{F::kC, 6, "Anzahl der Gewinne der Klassen. 9 SZ, 20 Spiele"}}) {
        m.SetCaptions(c.form, 9, 20, c.nPerRow);
        EXPECT_EQ(m.GroupCaption(), c.caption);
        EXPECT_EQ(m.SystemNumberText(), "9");
    }
}

TEST(AnalysePageModel, CancelTest)
{
    struct Case
    {
        bool escape;
        bool ctrl;
        bool escapeOnly;
        Cancel expected;
        int drains;
    };
    // Escape cancels at once without a drain. Ctrl alone cancels after one drain. With escapeOnly
    // set, Ctrl is ignored and there is no drain. With no key pressed there is one drain and the
    // result is kNone.
    const std::vector<Case> cases = {
        {false, false, false, Cancel::kNone, 1},  {true, false, false, Cancel::kByUser, 0},
        {false, true, false, Cancel::kByUser, 1}, {false, true, true, Cancel::kNone, 0},
        {true, true, true, Cancel::kByUser, 0},
    };
    CAnalysePageModel m;
    for (const Case& c : cases) {
        int drains = 0;
        // The seams are the escape test, the ctrl test and the queue drain, and the drain counts
        // its calls so the test can check how often TestCancel drains.
        const CAnalysePageModel::CancelSeams seams{[&] { return c.escape; }, [&] { return c.ctrl; },
                                                   [&] { ++drains; }};
        EXPECT_EQ(m.TestCancel(seams, c.escapeOnly), c.expected) << c.escape << c.ctrl << c.escapeOnly;
        EXPECT_EQ(drains, c.drains) << c.escape << c.ctrl << c.escapeOnly;
    }
}

TEST(AnalysePageModel, ClosingTheWindowCancelsSilently)
{
    CAnalysePageModel m;
    ASSERT_TRUE(m.BeginAction());
    // The close request arrives while the cancel test drains the queue.
    const CAnalysePageModel::CancelSeams seams{[] { return false; }, [] { return false; },
                                               [&] { m.RequestClose(); }};
    // The drain itself requests the close, so TestCancel sees the request made during its own
    // drain and reports kClosing rather than a user cancel.
    EXPECT_EQ(m.TestCancel(seams), Cancel::kClosing);
    EXPECT_TRUE(m.CloseRequested());
    // Closing has to wait while an action is still running; only after EndAction does MayCloseNow
    // allow it.
    EXPECT_FALSE(m.MayCloseNow());
    // Later tests end at once, whatever the keys.
    EXPECT_EQ(m.TestCancel({[] { return true; }, nullptr, nullptr}), Cancel::kClosing);
    m.EndAction();
    EXPECT_TRUE(m.MayCloseNow());
}

TEST(AnalysePageModel, HeaderSortDirections)
{
    CAnalysePageModel m;
    auto row = [](int column, const std::string& text) {
        ListRowTexts r;
        r[column] = text;
        return r;
    };
    // Sorts stably with CompareRows under the column's current flag, then calls ColumnSorted as a
    // header click would. That turns the flag over for the next sort of the same column.
    auto sorted = [&](int column, std::vector<std::string> texts) {
        std::vector<ListRowTexts> rows;
        for (const std::string& t : texts)
            rows.push_back(row(column, t));
        std::stable_sort(rows.begin(), rows.end(), [&](const ListRowTexts& a, const ListRowTexts& b) {
            return m.CompareRows(a, b, column) < 0;
        });
        m.ColumnSorted(column);
        std::vector<std::string> out;
        for (const ListRowTexts& r : rows)
            out.push_back(r[column]);
        return out;
    };
    // Text order: a blank before a digit, "10" before "9", an umlaut after every ASCII letter.
    const std::vector<std::string> texts = {"9", "10", " 9", "z", "\xC3\xA4"};
    const std::vector<std::string> up = {" 9", "10", "9", "z", "\xC3\xA4"};
    const std::vector<std::string> down(up.rbegin(), up.rend());
    // Column 0 starts ascending. After this sort its flag is 1, so the next sort of column 0 runs
    // descending and flips the flag back to 0.
    EXPECT_EQ(sorted(0, texts), up);
    // The flags belong to the column, not to a table: the next table's first
    // click on column 0 sorts descending.
    EXPECT_EQ(sorted(0, {"b", "a", "c"}), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(m.SortFlag(0), 0);
    // Column 10 starts from the opposite flag: its first sort is descending and its second
    // ascending. Column 3 behaves like column 0 and has flag 1 after one sort.
    EXPECT_EQ(sorted(10, texts), down);  // column 10 starts descending
    EXPECT_EQ(sorted(10, texts), up);
    EXPECT_EQ(sorted(3, texts), up);
    EXPECT_EQ(m.SortFlag(3), 1);

    // Column 11 has no flag (-1). The comparison gives 0, so a sort keeps the input order, and
    // ColumnSorted ignores both 11 and -1.
    EXPECT_EQ(m.CompareRows(row(0, "a"), row(0, "b"), 11), 0);
    EXPECT_EQ(m.SortFlag(11), -1);
    m.ColumnSorted(11);  // ignored
    m.ColumnSorted(-1);
}

}  // namespace
