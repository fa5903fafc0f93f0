/*
 * Tests splitting a system into ticket rows. CheckTicketRows gives the status, CountTicketRows the
 * row count, TicketRows the six-number rows and RowsOfTicket each ticket's slice. Seven-number
 * rows expand seven-fold, and the total is capped at 840 rows, twelve to a ticket.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tickets/TicketSplit.h"

namespace {

// Fills count consecutive numbers from first; slots past count keep SystemRow's default.
SystemRow Row(int first, int count)
{
    SystemRow r;
    for (int i = 0; i < count; ++i)
        r.num[i] = static_cast<std::uint8_t>(first + i);
    return r;
}

// Start values cycle through 1 to 40, so a seven-number row ends at 46 at most and never holds 49.
std::vector<SystemRow> Rows(int n, int perRow)
{
    std::vector<SystemRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(Row(1 + i % 40, perRow));
    return rows;
}

TEST(TicketSplit, RowCountAndStatus)
{
    const auto six1000 = Rows(1000, 6);
    const auto seven121 = Rows(121, 7);
    const auto five = Rows(3, 5);
    struct Case
    {
        const char* name;
        TicketSystem system;
        TicketRowsStatus status;
        int rows;
    };
    // The cap shows twice: 1000 six-number rows count 840, and 121 seven-number rows (847
    // expanded) also count 840. Ten seven-number rows make 70.
    const Case cases[] = {
        {"nothing applied", {false, std::span(six1000).first(13), 6}, TicketRowsStatus::NoRows, 0},
        {"applied without rows", {true, {}, 6}, TicketRowsStatus::NoRows, 0},
        {"13 rows", {true, std::span(six1000).first(13), 6}, TicketRowsStatus::Ready, 13},
        {"840 rows", {true, std::span(six1000).first(840), 6}, TicketRowsStatus::Ready, 840},
        {"1000 rows", {true, six1000, 6}, TicketRowsStatus::Ready, 840},
        {"ten seven-number rows", {true, std::span(seven121).first(10), 7}, TicketRowsStatus::Ready, 70},
        {"121 seven-number rows", {true, seven121, 7}, TicketRowsStatus::Ready, 840},
        {"five numbers per row", {true, five, 5}, TicketRowsStatus::TooFewNumbers, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckTicketRows(c.system), c.status);
        EXPECT_EQ(CountTicketRows(c.system), c.rows);
        const auto rows = TicketRows(c.system);
        // TicketRows returns rows only when the status is Ready. Five-number rows are counted (3)
        // yet produce none.
        EXPECT_EQ(static_cast<int>(rows.size()), c.status == TicketRowsStatus::Ready ? c.rows : 0);
    }
}

// A seven-number row becomes seven rows, without its seventh, sixth, ... and
// first number in turn; 120 rows fill 70 tickets and a 121st is on none.
TEST(TicketSplit, SevenNumberRowsExpandInOrder)
{
    std::vector<SystemRow> rows = Rows(120, 7);
    // Since Rows never reaches 49, this 121st row is the only source of a 49; as the slot check
    // below shows, a six-number row holds it last.
    rows.push_back(Row(43, 7));  // 43 to 49: on no ticket
    rows[0] = Row(1, 7);         // 1 to 7
    const auto six = TicketRows({true, rows, 7});
    // 120 seven-number rows give exactly 840 rows, so the expansion of the 121st falls past the
    // cap.
    ASSERT_EQ(six.size(), 840u);
    const SystemRow expected[7] = {
        {{1, 2, 3, 4, 5, 6, 0}}, {{1, 2, 3, 4, 5, 7, 0}}, {{1, 2, 3, 4, 6, 7, 0}}, {{1, 2, 3, 5, 6, 7, 0}},
        {{1, 2, 4, 5, 6, 7, 0}}, {{1, 3, 4, 5, 6, 7, 0}}, {{2, 3, 4, 5, 6, 7, 0}},
    };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(six[static_cast<std::size_t>(i)], expected[i]) << i;
    for (const SystemRow& r : six)
        ASSERT_NE(r.num[5], 49);
}

TEST(TicketSplit, TicketsHoldTwelveRowsInOrder)
{
    const auto rows = Rows(25, 6);
    struct Case
    {
        int ticket;
        std::size_t count;
        int firstRow;  // position of the ticket's first row
    };
    const Case cases[] = {{1, 12, 0}, {2, 12, 12}, {3, 1, 24}, {4, 0, 0}, {0, 0, 0}, {71, 0, 0}};
    for (const Case& c : cases) {
        const auto t = RowsOfTicket(rows, c.ticket);
        ASSERT_EQ(t.size(), c.count) << c.ticket;
        if (c.count != 0) {
            // The result points into the input vector at the ticket's first row, so it is a view
            // and not a copy.
            EXPECT_EQ(t.data(), rows.data() + c.firstRow) << c.ticket;
        }
    }
    const auto full = Rows(840, 6);
    // The last of 70 tickets is full only when all 840 rows are there.
    EXPECT_EQ(RowsOfTicket(full, 70).size(), 12u);
}

}  // namespace
