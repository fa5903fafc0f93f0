/*
 * Tests the reading of a draw-result document. ReadDrawResultDocument takes the body text and
 * fills in the date, the seven numbers and six quota texts. Its flags bDrawComplete and
 * bQuotasComplete say which parts were found. Element lookup, value conversions, quota cents and
 * the latest-draw address are each checked on their own. Most tests run a table of inputs and
 * expected outputs through one call in a loop.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "analysis/DrawResultDocument.h"

namespace {

// A latest-draw document with the given date element and quota elements.
std::string Document(const std::string& datum, bool withQuotas = true)
{
    // The XML declaration in front keeps every element past position 0, where FindDocumentElement
    // does not find a tag.
    std::string d = "<?xml version=\"1.0\"?>\n<ziehung>\n<datum>" + datum +
                    "</datum>\n<tag>Samstag</tag>\n"
                    "<zahl1>4</zahl1><zahl2>11</zahl2><zahl3>19</zahl3>\n"
                    "<zahl4>23</zahl4><zahl5>38</zahl5><zahl6>45</zahl6>\n<zusatzzahl>7</zusatzzahl>\n";
    // Without quotas the six klasseNhoehe elements are left out, which gives a draw that is
    // complete while its quotas are not.
    if (withQuotas) {
        // Amounts use thousands points and a decimal comma, which the reader turns into the plain
        // point texts expected below.
        d += "<klasse3hoehe>1.234.567,80</klasse3hoehe><klasse4hoehe>45.678,90</klasse4hoehe>\n"
             "<klasse5hoehe>3.210,00</klasse5hoehe><klasse6hoehe>45,60</klasse6hoehe>\n"
             "<klasse7hoehe>21,50</klasse7hoehe><klasse8hoehe>10,00</klasse8hoehe>\n";
    }
    return d + "</ziehung>\n";
}

TEST(DrawResultDocument, ReadsACompleteDocument)
{
    const DrawResultDocument doc = ReadDrawResultDocument(Document("05.01.2011"));
    EXPECT_TRUE(doc.bDrawComplete);
    EXPECT_TRUE(doc.CompleteWithQuotas());
    EXPECT_EQ(doc.date, "05.01.2011");
    EXPECT_EQ(doc.numbers, (EnteredDraw{4, 11, 19, 23, 38, 45, 7}));
    // quotaTexts runs from class 8 at index 0 up to class 3 at index 5, the reverse of the
    // document order, with the points dropped and the comma made a point.
    EXPECT_EQ(doc.quotaTexts,
              (std::array<std::string, 6>{"10.00", "21.50", "45.60", "3210.00", "45678.90", "1234567.80"}));

    // With CR LF line ends, and a value split over two lines.
    std::string crlf;
    for (char c : Document("05.01.2011")) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    // Replaces the nine characters "<zahl2>11" so the value reads 1, CR LF, 1; the expected 11
    // shows the line-end characters are removed before the number is read.
    crlf.replace(crlf.find("<zahl2>11"), 9, "<zahl2>1\r\n1");
    const DrawResultDocument again = ReadDrawResultDocument(crlf);
    EXPECT_TRUE(again.CompleteWithQuotas());
    EXPECT_EQ(again.numbers, doc.numbers);

    // Without quota elements the draw is still complete.
    const DrawResultDocument noQuotas = ReadDrawResultDocument(Document("05.01.2011", false));
    EXPECT_TRUE(noQuotas.bDrawComplete);
    EXPECT_FALSE(noQuotas.bQuotasComplete);
    // With no quota elements the texts stay empty.
    EXPECT_EQ(noQuotas.quotaTexts[0], "");
}

TEST(DrawResultDocument, IncompleteDocumentsFillNothing)
{
    // Cuts an element with both its tags: the end is the closing tag's position plus element size
    // plus 3 for "</" and ">", so 6 characters for "tag".
    auto without = [](const std::string& element) {
        std::string d = Document("05.01.2011");
        const std::size_t o = d.find("<" + element + ">");
        d.erase(o, d.find("</" + element + ">") + element.size() + 3 - o);
        return d;
    };
    // Each body fails the draw in some way: no text, an unrelated page, a missing day or bonus
    // element, a complete set whose first tag sits at position 0, and a binary start before a
    // date.
    const std::vector<std::string> bodies = {
        "",
        "<html><body>404 Not Found</body></html>",
        without("tag"),
        without("zusatzzahl"),
        "<datum>05.01.2011</datum><tag>Mittwoch</tag><zahl1>1</zahl1><zahl2>2</zahl2><zahl3>3</zahl3>"
        "<zahl4>4</zahl4><zahl5>5</zahl5><zahl6>6</zahl6><zusatzzahl>7</zusatzzahl>",
        std::string("\0\xff<datum>", 9),
    };
    for (const std::string& body : bodies) {
        const DrawResultDocument doc = ReadDrawResultDocument(body);
        // An incomplete draw leaves the date and numbers empty rather than partly filled.
        EXPECT_FALSE(doc.bDrawComplete) << body;
        EXPECT_EQ(doc.date, "") << body;
        EXPECT_EQ(doc.numbers, EnteredDraw{}) << body;
    }
    // A missing quota element clears only bQuotasComplete; the draw stays complete.
    EXPECT_FALSE(ReadDrawResultDocument(without("klasse5hoehe")).bQuotasComplete);
    EXPECT_TRUE(ReadDrawResultDocument(without("klasse5hoehe")).bDrawComplete);
}

TEST(DrawResultDocument, ElementsByFirstTags)
{
    struct Case
    {
        const char* text;
        bool present;
        const char* value;
    };
    // The value runs from just after the first opening tag to the first closing tag searched from
    // the start. A repeated or nested element therefore gives its first part, and a closing tag
    // ahead of the opening one gives an empty value. Tags match case-sensitively and take no
    // spaces or attributes.
    const std::vector<Case> cases = {
        {"x<zahl1>5</zahl1>", true, "5"},
        {"<zahl1>5</zahl1>", false, ""},          // the opening tag at position 0
        {"x<zahl1>5", false, ""},                 // no closing tag
        {"x</zahl1><zahl1>5</zahl1>", true, ""},  // the first closing tag comes first
        {"x<zahl1>5</zahl1><zahl1>6</zahl1>", true, "5"},
        {"x<zahl1>1<zahl1>2</zahl1></zahl1>", true, "1<zahl1>2"},
        {"x<zahl1></zahl1>", true, ""},
        {"x<ZAHL1>5</ZAHL1>", false, ""},
        {"x<zahl1 >5</zahl1>", false, ""},
    };
    for (const Case& c : cases) {
        const auto e = FindDocumentElement(c.text, "zahl1");
        EXPECT_EQ(e.has_value(), c.present) << c.text;
        if (e) {
            EXPECT_EQ(*e, c.value) << c.text;
        }
    }
}

TEST(DrawResultDocument, DateAndNumberConversions)
{
    struct DateCase
    {
        const char* in;
        const char* out;
    };
    // An eight-character date gets "20" inserted after its sixth character, so "05.01.11" becomes
    // "05.01.2011" and "5.1.2011", also eight long, becomes "5.1.202011". Other lengths pass
    // unchanged.
    for (const DateCase& c :
         {DateCase{"05.01.11", "05.01.2011"}, DateCase{"05.01.2011", "05.01.2011"},
          DateCase{"5.1.2011", "5.1.202011"}, DateCase{"05.01.201", "05.01.201"}, DateCase{"", ""}}) {
        EXPECT_EQ(DocumentDateText(c.in), c.out) << c.in;
    }

    struct NumberCase
    {
        const char* in;
        int out;
    };
    // DocumentNumber skips leading whitespace, takes one sign, reads digits up to the first other
    // character and clamps to the int range. A space after the sign gives 0, and leading zeros do
    // not cause an overflow.
    for (const NumberCase& c :
         {NumberCase{" 7", 7}, NumberCase{"abc", 0}, NumberCase{"12a", 12}, NumberCase{"", 0},
          NumberCase{"\t\v\f 42", 42}, NumberCase{"+5", 5}, NumberCase{"-5", -5}, NumberCase{"- 5", 0},
          NumberCase{"2147483647", INT_MAX}, NumberCase{"2147483648", INT_MAX},
          NumberCase{"99999999999999999999999", INT_MAX}, NumberCase{"-2147483648", INT_MIN},
          NumberCase{"-2147483649", INT_MIN}, NumberCase{"-99999999999999999999999", INT_MIN},
          NumberCase{"0000000000000000000049", 49}}) {
        EXPECT_EQ(DocumentNumber(c.in), c.out) << c.in;
    }
}

TEST(DrawResultDocument, QuotaTextsAndCents)
{
    struct TextCase
    {
        const char* in;
        const char* out;
    };
    // Points are dropped and a comma becomes a point, so "10.00" becomes "1000". Reading ends at a
    // space: trailing text is cut off, and a leading space gives an empty text.
    for (const TextCase& c :
         {TextCase{"1.234,50", "1234.50"}, TextCase{"8,50", "8.50"}, TextCase{"1.234,50 EUR", "1234.50"},
          TextCase{" 8,50", ""}, TextCase{"10.00", "1000"}, TextCase{"-5,00", "-5.00"}, TextCase{"", ""},
          TextCase{"1,2,3", "1.2.3"}}) {
        EXPECT_EQ(DocumentQuotaText(c.in), c.out) << c.in;
    }

    struct CentsCase
    {
        const char* in;
        int cents;
    };
    // The text is read as a decimal amount, 0.49 of a cent is added and the result is truncated
    // toward zero. "12.345" gives 1234.5 + 0.49 = 1234.99, so 1234; "-5.00" gives -500 + 0.49 =
    // -499.51, so -499. Reading stops at a second sign or point ("12-3" is 12, "1.2.3" is 1.2),
    // and results past the int range clamp to INT_MAX or INT_MIN.
    for (const CentsCase& c : {CentsCase{"1234.50", 123450},
                               CentsCase{"8.50", 850},
                               CentsCase{"8", 800},
                               CentsCase{".5", 50},
                               CentsCase{"12.345", 1234},
                               CentsCase{"12.346", 1235},
                               CentsCase{"0.0051", 1},
                               CentsCase{"0.0050", 0},
                               CentsCase{"0.00509999", 0},
                               CentsCase{"-5.00", -499},
                               CentsCase{"-0.01", 0},
                               CentsCase{"-0.0149", -1},
                               CentsCase{"-12.3451", -1234},
                               CentsCase{"-12.3448", -1233},
                               CentsCase{"", 0},
                               CentsCase{"-", 0},
                               CentsCase{".", 0},
                               CentsCase{"--5", 0},
                               CentsCase{"12-3", 1200},
                               CentsCase{"1.2.3", 120},
                               CentsCase{"21474836.47", INT_MAX},
                               CentsCase{"99999999999999999999", INT_MAX},
                               CentsCase{"-99999999999999999999", INT_MIN}}) {
        EXPECT_EQ(QuotaTextCents(c.in), c.cents) << c.in;
    }
}

TEST(DrawResultDocument, LatestDrawAddresses)
{
    // The base and the Wednesday or Saturday file name are joined by one slash, whether or not the
    // base already ends in one.
    EXPECT_EQ(LatestDrawAddress("http://127.0.0.1:8080", LatestDraw::kWednesday),
              "http://127.0.0.1:8080/acache_wed.xml");
    EXPECT_EQ(LatestDrawAddress("http://lotto.example/", LatestDraw::kSaturday),
              "http://lotto.example/acache_sat.xml");
}

}  // namespace
