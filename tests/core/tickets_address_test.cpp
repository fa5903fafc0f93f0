/*
 * Tests the order addresses built for the two ticket services from TicketOptions, the rows of one
 * ticket and a ticket number. RowsOfTicket picks one ticket's rows from the whole system.
 * Tipp24OrderAddress and LottobayOrderAddress turn options, rows and ticket number, plus a cost in
 * cents for lottobay, into one query string. The worked examples compare whole addresses byte for
 * byte. The other tests look for single pieces: the draw, the duration, the rows, the twelve-row
 * limit and the length bound kMaxLinkBytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tickets/OrderAddress.h"
#include "tickets/TicketSplit.h"

namespace {

// Copies the given numbers into the first places of num, in order; later places keep what
// SystemRow's default construction gives them.
SystemRow Row(std::initializer_list<int> numbers)
{
    SystemRow r;
    int i = 0;
    for (int n : numbers)
        r.num[i++] = static_cast<std::uint8_t>(n);
    return r;
}

// Counts occurrences of piece in text. Each search restarts one byte after the last hit, so
// overlapping hits count too.
std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

TEST(OrderAddress, Tipp24WorkedExampleByteForByte)
{
    // Fourteen rows; ticket 2 holds rows 13 and 14 and ten missing rows.
    std::vector<SystemRow> rows(12, Row({1, 2, 3, 4, 5, 6}));
    rows.push_back(Row({2, 9, 16, 23, 30, 47}));
    rows.push_back(Row({5, 6, 17, 28, 39, 44}));
    TicketOptions o;
    o.bSpiel77 = true;
    o.bGluecksspirale = true;
    o.bKombi = false;
    o.bSamstag = true;
    o.nDurationWeeks = 3;

    const std::string expected =
        "https://www.tipp24.com/webshop/product/lottonormal/htmlticket/submit.htm?command=basket_edit"
        "&Spiel77=tipp24on&Super6=tipp24off&gluecksspirale=tipp24on&Teilnahme=samstag"
        "&Vorausdatierung=-&laufzeitBezeichnung=Wochenlaufzeit%3A&Laufzeit=3&Abo=tipp24off"
        "&Tippreihe1_Zahl1=2&Tippreihe1_Zahl2=9&Tippreihe1_Zahl3=16&Tippreihe1_Zahl4=23"
        "&Tippreihe1_Zahl5=30&Tippreihe1_Zahl6=47&Tippreihe2_Zahl1=5&Tippreihe2_Zahl2=6"
        "&Tippreihe2_Zahl3=17&Tippreihe2_Zahl4=28&Tippreihe2_Zahl5=39&Tippreihe2_Zahl6=44"
        "&Tippreihe3_Zahl1=&Tippreihe3_Zahl2=&Tippreihe3_Zahl3=&Tippreihe3_Zahl4=&Tippreihe3_Zahl5="
        "&Tippreihe3_Zahl6=&Tippreihe4_Zahl1=&Tippreihe4_Zahl2=&Tippreihe4_Zahl3=&Tippreihe4_Zahl4="
        "&Tippreihe4_Zahl5=&Tippreihe4_Zahl6=&Tippreihe5_Zahl1=&Tippreihe5_Zahl2=&Tippreihe5_Zahl3="
        "&Tippreihe5_Zahl4=&Tippreihe5_Zahl5=&Tippreihe5_Zahl6=&Tippreihe6_Zahl1=&Tippreihe6_Zahl2="
        "&Tippreihe6_Zahl3=&Tippreihe6_Zahl4=&Tippreihe6_Zahl5=&Tippreihe6_Zahl6=&Tippreihe7_Zahl1="
        "&Tippreihe7_Zahl2=&Tippreihe7_Zahl3=&Tippreihe7_Zahl4=&Tippreihe7_Zahl5=&Tippreihe7_Zahl6="
        "&Tippreihe8_Zahl1=&Tippreihe8_Zahl2=&Tippreihe8_Zahl3=&Tippreihe8_Zahl4=&Tippreihe8_Zahl5="
        "&Tippreihe8_Zahl6=&Tippreihe9_Zahl1=&Tippreihe9_Zahl2=&Tippreihe9_Zahl3=&Tippreihe9_Zahl4="
        "&Tippreihe9_Zahl5=&Tippreihe9_Zahl6=&Tippreihe10_Zahl1=&Tippreihe10_Zahl2="
        "&Tippreihe10_Zahl3=&Tippreihe10_Zahl4=&Tippreihe10_Zahl5=&Tippreihe10_Zahl6="
        "&Tippreihe11_Zahl1=&Tippreihe11_Zahl2=&Tippreihe11_Zahl3=&Tippreihe11_Zahl4="
        "&Tippreihe11_Zahl5=&Tippreihe11_Zahl6=&Tippreihe12_Zahl1=&Tippreihe12_Zahl2="
        "&Tippreihe12_Zahl3=&Tippreihe12_Zahl4=&Tippreihe12_Zahl5=&Tippreihe12_Zahl6=&ref=70249"
        "&WarenkorbId=0&Quelle=HTML&partnerId=70249&affiliateId=70249&Losnummer=0471239";
    // Ticket number 471239 goes out as seven digits, 0471239, and rows 3 to 12 go out with empty
    // values.
    EXPECT_EQ(Tipp24OrderAddress(o, RowsOfTicket(rows, 2), 471239), expected);
}

TEST(OrderAddress, LottobayWorkedExampleByteForByte)
{
    std::vector<SystemRow> rows(12, Row({1, 2, 3, 4, 5, 6}));
    rows.push_back(Row({3, 11, 19, 27, 35, 43}));
    TicketOptions o;
    o.nService = kServiceLottobay;
    o.bSpiel77 = true;
    o.bKombi = false;
    o.bMittwoch = true;
    o.nDurationWeeks = 4;

    const std::string expected =
        "https://www.lottobay.de/index.php?action=lotto_normal&shop_action=basket_content"
        "&normal_new_row=&spiel77=true&super6=false&spirale=false&spieltag=2&dauerschein=false"
        "&laufzeit=4&ticketType=N&nextAction=abgeben&partner_id=70249"
        "&numbers=03%2C11%2C19%2C27%2C35%2C43%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%"
        "2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%"
        "2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%"
        "2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00%2C00"
        "&ticketNumber=0483917&cost_normal=9%2C70";
    // The cost of 970 cents is sent as 9%2C70, a comma-encoded 9,70. The 72 number fields are two
    // digits each, with 00 where rows are missing.
    EXPECT_EQ(LottobayOrderAddress(o, RowsOfTicket(rows, 2), 483917, 970), expected);
}

// The draw piece takes the first flag that is set: both draws, Wednesday, Saturday.
TEST(OrderAddress, DrawPieceOfBothServices)
{
    struct Case
    {
        bool bKombi, bMittwoch, bSamstag;
        const char* tipp24;  // what follows the Glücksspirale piece
        const char* lottobay;
    };
    // tipp24 sends kombi, mittwoch or samstag and lottobay sends spieltag 3, 2 or 1. With no flag
    // set, neither service sends a draw piece.
    const Case cases[] = {
        {true, false, true, "&Teilnahme=kombi&Vorausdatierung", "&spieltag=3&dauerschein"},
        {true, true, false, "&Teilnahme=kombi&Vorausdatierung", "&spieltag=3&dauerschein"},
        {false, true, true, "&Teilnahme=mittwoch&Vorausdatierung", "&spieltag=2&dauerschein"},
        {false, false, true, "&Teilnahme=samstag&Vorausdatierung", "&spieltag=1&dauerschein"},
        {false, false, false, "&Vorausdatierung", "&dauerschein"},
    };
    for (const Case& c : cases) {
        TicketOptions o;
        o.bKombi = c.bKombi;
        o.bMittwoch = c.bMittwoch;
        o.bSamstag = c.bSamstag;
        SCOPED_TRACE(std::string(c.tipp24));
        // An empty row list and ticket number 1 are enough, since only the text around the draw
        // piece is checked.
        EXPECT_NE(Tipp24OrderAddress(o, {}, 1).find(std::string("&gluecksspirale=tipp24off") + c.tipp24),
                  std::string::npos);
        EXPECT_NE(LottobayOrderAddress(o, {}, 1, 0).find(std::string("&spirale=false") + c.lottobay),
                  std::string::npos);
    }
}

// tipp24 sends every duration it offers; lottobay sends 3, 8 and every value it
// does not offer as 1.
TEST(OrderAddress, DurationPiece)
{
    struct Case
    {
        int weeks;
        const char* tipp24;
        const char* lottobay;
    };
    // 0 and 6 are in neither service's list and go out as 1 for both.
    const Case cases[] = {
        {1, "&Laufzeit=1&", "&laufzeit=1&"}, {2, "&Laufzeit=2&", "&laufzeit=2&"},
        {3, "&Laufzeit=3&", "&laufzeit=1&"}, {4, "&Laufzeit=4&", "&laufzeit=4&"},
        {5, "&Laufzeit=5&", "&laufzeit=5&"}, {6, "&Laufzeit=1&", "&laufzeit=1&"},
        {8, "&Laufzeit=8&", "&laufzeit=1&"}, {0, "&Laufzeit=1&", "&laufzeit=1&"},
    };
    for (const Case& c : cases) {
        TicketOptions o;
        o.nDurationWeeks = c.weeks;
        SCOPED_TRACE(c.weeks);
        EXPECT_NE(Tipp24OrderAddress(o, {}, 1).find(c.tipp24), std::string::npos);
        EXPECT_NE(LottobayOrderAddress(o, {}, 1, 0).find(c.lottobay), std::string::npos);
    }
}

TEST(OrderAddress, OneRowTicketSendsSixNumbersAndEmptyRest)
{
    // Place 6 holds a seventh number, which is never sent.
    const std::vector<SystemRow> rows{Row({7, 12, 20, 31, 40, 49, 33})};
    TicketOptions o;
    const std::string tipp24 = Tipp24OrderAddress(o, rows, 5);
    EXPECT_NE(tipp24.find("&Tippreihe1_Zahl1=7&Tippreihe1_Zahl2=12&"), std::string::npos);
    EXPECT_NE(tipp24.find("&Tippreihe1_Zahl6=49&Tippreihe2_Zahl1=&"), std::string::npos);
    // 12 rows × 6 places give 72 fields; the 11 missing rows give 66 empty values, each matched as
    // =&.
    EXPECT_EQ(Count(tipp24, "_Zahl"), 72u);
    EXPECT_EQ(Count(tipp24, "=&"), 66u);
    EXPECT_EQ(tipp24.find("33"), std::string::npos);
    // Ticket number 5 is padded to 0000005.
    EXPECT_TRUE(tipp24.ends_with("&affiliateId=70249&Losnummer=0000005"));

    const std::string lottobay = LottobayOrderAddress(o, rows, 5, 1900);
    EXPECT_NE(lottobay.find("&numbers=07%2C12%2C20%2C31%2C40%2C49%2C00%2C"), std::string::npos);
    EXPECT_EQ(Count(lottobay, "%2C"), 71u + 1u);    // 71 between the numbers, one in the cost
    EXPECT_EQ(Count(lottobay, "%2C00"), 66u + 1u);  // and the cost's cents
    EXPECT_EQ(lottobay.find("33"), std::string::npos);
    // 1900 cents is sent as 19%2C00.
    EXPECT_TRUE(lottobay.ends_with("&ticketNumber=0000005&cost_normal=19%2C00"));
}

TEST(OrderAddress, OnlyTheFirstTwelveRowsAreSent)
{
    std::vector<SystemRow> rows(12, Row({1, 2, 3, 4, 5, 6}));
    rows.push_back(Row({44, 45, 46, 47, 48, 49}));
    TicketOptions o;
    // The thirteenth row's numbers 44 to 49 appear in neither address.
    EXPECT_EQ(Tipp24OrderAddress(o, rows, 1).find("Tippreihe13"), std::string::npos);
    EXPECT_EQ(Tipp24OrderAddress(o, rows, 1).find("=44"), std::string::npos);
    EXPECT_EQ(LottobayOrderAddress(o, rows, 1, 0).find("44"), std::string::npos);
}

// The longest address either service can get still fits a ticket button's
// link whole: every option at its longest text, twelve rows of two-digit
// numbers, the largest ticket number and a ticket's largest cost.
TEST(OrderAddress, LongestAddressFitsWhole)
{
    const std::vector<SystemRow> rows(12, Row({44, 45, 46, 47, 48, 49}));
    TicketOptions o;
    // Kombi is cleared because it would take the draw piece before Mittwoch.
    o.bKombi = false;
    o.bMittwoch = true;
    o.nDurationWeeks = 8;

    const std::string tipp24 = Tipp24OrderAddress(o, rows, 9999999);
    EXPECT_LE(tipp24.size(), kMaxLinkBytes);
    EXPECT_TRUE(tipp24.starts_with("https://www.tipp24.com/"));
    EXPECT_TRUE(
        tipp24.ends_with("&Tippreihe12_Zahl6=49&ref=70249&WarenkorbId=0&Quelle=HTML&partnerId=70249"
                         "&affiliateId=70249&Losnummer=9999999"));

    // 14460 cents goes out as 144%2C60.
    const std::string lottobay = LottobayOrderAddress(o, rows, 9999999, 14460);
    EXPECT_LE(lottobay.size(), kMaxLinkBytes);
    EXPECT_TRUE(lottobay.starts_with("https://www.lottobay.de/"));
    EXPECT_TRUE(lottobay.ends_with("%2C49&ticketNumber=9999999&cost_normal=144%2C60"));
}

}  // namespace
