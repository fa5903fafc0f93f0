// Rows whose texts their owner keeps: the list asks for them and keeps no copy.

#include <QAbstractItemModel>
#include <QFontMetrics>

#include <array>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"

namespace {

using OwnerRow = std::array<std::string, 3>;

// An owner's texts, and a list of three columns showing them by pointer.
struct OwnerFixture
{
    // The callback turns a row's item data back into the address of an OwnerRow and returns the
    // text at the asked column, so only rows added by Add, whose data is such an address, may be
    // shown in columns 0 to 2.
    explicit OwnerFixture(CStyledListCtrl& l) : list(l)
    {
        list.InsertColumn(0, QStringLiteral("Reihe"), LVCFMT_LEFT, 80);
        list.InsertColumn(1, QStringLiteral("Zahlen"), LVCFMT_LEFT, 120);
        list.InsertColumn(2, QStringLiteral("Gewinn"), LVCFMT_LEFT, 80);
        list.SetOwnerTexts([](std::uintptr_t data, int column) {
            return QString::fromStdString(
                (*reinterpret_cast<const OwnerRow*>(data))[static_cast<std::size_t>(column)]);
        });
    }
    void Add(int n)
    {
        // Reserving first keeps every address handed to the list valid: push_back within the
        // reserved capacity does not reallocate, so &rows.back() stays the row's address for as
        // long as the fixture lives and Add is called once.
        rows.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Row i gets "Reihe i+1", the count n-i and i%3 x's; with n = 4, row 3's number is "1"
            // and row 1's third text is "x".
            rows.push_back(
                {"Reihe " + std::to_string(i + 1), std::to_string(n - i), std::string(i % 3, 'x')});
            // The list gets only the row's address as item data; its texts stay in rows.
            list.InsertOwnerItem(i, reinterpret_cast<std::uintptr_t>(&rows.back()));
        }
    }
    // Sort comparison: a and b are the rows' item data, that is OwnerRow addresses, and their
    // column 1 texts are compared as integers, so "10" comes after "9"; the third argument is
    // ignored.
    static int ByNumber(std::uintptr_t a, std::uintptr_t b, std::uintptr_t /*column*/)
    {
        const int x = std::stoi((*reinterpret_cast<const OwnerRow*>(a))[1]);
        const int y = std::stoi((*reinterpret_cast<const OwnerRow*>(b))[1]);
        return x < y ? -1 : x > y ? 1 : 0;
    }

    CStyledListCtrl& list;
    std::vector<OwnerRow> rows;
};

}  // namespace

TEST(StyledListOwnerTexts, RowsShowTheOwnersTextsAsTheyAreNow)
{
    CStyledListCtrl list;
    OwnerFixture owner(list);
    owner.Add(4);
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(0, 0), "Reihe 1");
    EXPECT_EQ(list.GetItemText(3, 1), "1");
    EXPECT_EQ(list.model()->index(1, 2).data().toString(), "x");
    EXPECT_EQ(list.GetItemText(0, 3), "") << "no such column";
    // The list keeps no copy: what the owner changes shows at once.
    owner.rows[2][0] = "geändert";
    EXPECT_EQ(list.GetItemText(2, 0), QString::fromUtf8("geändert"));
    // The item data is the owner's row address itself, so GetItemData leads the owner back to its
    // record.
    EXPECT_EQ(list.GetItemData(2), reinterpret_cast<std::uintptr_t>(&owner.rows[2]));
}

TEST(StyledListOwnerTexts, ASetTextGivesTheRowTextsOfItsOwn)
{
    CStyledListCtrl list;
    OwnerFixture owner(list);
    owner.Add(2);
    // A SetItemText on an owner row makes the list copy that row's texts as they stand then, so
    // the owner's later change to row 1 no longer shows while row 0 still reads from its owner.
    EXPECT_TRUE(list.SetItemText(1, 2, QStringLiteral("neu")));
    owner.rows[1][0] = "später";
    EXPECT_EQ(list.GetItemText(1, 2), "neu");
    EXPECT_EQ(list.GetItemText(1, 0), "Reihe 2")
        << "the other cells as they were when the row took its texts";
    EXPECT_EQ(list.GetItemText(1, 1), "1");
    owner.rows[0][0] = "später";
    EXPECT_EQ(list.GetItemText(0, 0), QString::fromUtf8("später")) << "the other rows still ask their owner";
}

TEST(StyledListOwnerTexts, SortingMovesRowsWithTheirTextsAndStyles)
{
    CStyledListCtrl list;
    OwnerFixture owner(list);
    owner.Add(5);  // numbers 5 4 3 2 1
    // Row 0 holds number 5, so after an upward sort its style must be found on row 4.
    list.SetCellBkColor(0, 1, 0x123456, false);
    list.SetCellStyleFlags(0, 1, ListCellStyle::kBkColor, false);
    ASSERT_TRUE(list.SortItems(&OwnerFixture::ByNumber, 1));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.GetItemText(i, 1), QString::number(i + 1)) << i;
    EXPECT_EQ(list.GetItemText(4, 0), "Reihe 1");
    EXPECT_EQ(list.DrawnCellStyle(4, 1, false).bkColor, 0x123456u) << "the style went with its row";
    EXPECT_NE(list.DrawnCellStyle(0, 1, false).bkColor, 0x123456u);
}

TEST(StyledListOwnerTexts, PaintedFromTheOwnersTexts)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    list.resize(400, 200);
    OwnerFixture owner(list);
    // The rows go in with redraw off and are shown only once it is on again.
    list.SetRedraw(false);
    owner.Add(3);
    list.SetRedraw(true);
    // A long text in the middle column: dark pixels where it is drawn, none in
    // the same cell of a row whose text is empty.
    owner.rows[1][2] = "xxxxxxxxxx";
    owner.rows[0][2] = "";
    // A change in the owner's strings tells the list nothing, so the viewport is asked to repaint
    // and the event loop is run before the grab.
    list.viewport()->update();
    QCoreApplication::processEvents();
    const QImage img = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Counts pixels darker than mid grey inside the text area of column 2 of the given row.
    auto darkIn = [&](int row) {
        const QRect text = list.CellTextRect(row, 2);
        int dark = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                dark += qGray(img.pixel(x, y)) < 128;
        return dark;
    };
    // Ten x's leave more than 20 dark pixels; the emptied text leaves none, so the cell is painted
    // from the owner's current strings.
    EXPECT_GT(darkIn(1), 20);
    EXPECT_EQ(darkIn(0), 0);
}
