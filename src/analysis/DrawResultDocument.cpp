/*
 * Turns a draw-result response into a DrawResultDocument. The body's line breaks are removed, and
 * each element is cut out between its literal open and close tags. The date, numbers and quota
 * texts are converted only when their whole group is found. QuotaTextCents then turns a quota text
 * into cents, and LatestDrawAddress builds the address the response is fetched from.
 */
#include "analysis/DrawResultDocument.h"

#include <climits>

#include "config/DecimalInt.h"
#include "config/Money.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int ClampToInt(long long v)
{
    // Keeps a cents value within the int range: 3,000,000,000 gives INT_MAX.
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

constexpr const char* kNumberElements[7] = {"zahl1", "zahl2", "zahl3",     "zahl4",
                                            "zahl5", "zahl6", "zusatzzahl"};
// In the order of DrawResultDocument::quotaTexts.
constexpr const char* kQuotaElements[6] = {"klasse8hoehe", "klasse7hoehe", "klasse6hoehe",
                                           "klasse5hoehe", "klasse4hoehe", "klasse3hoehe"};

}  // namespace

std::string JoinResponseLines(std::string_view body)
{
    std::string out;
    out.reserve(body.size());
    for (char c : body) {
        if (c != '\n' && c != '\r')
            out += c;
    }
    return out;
}

std::optional<std::string_view> FindDocumentElement(std::string_view text, std::string_view name)
{
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    const std::size_t o = text.find(open);
    const std::size_t c = text.find(close);
    if (o == std::string_view::npos || c == std::string_view::npos || o == 0 || c == 0)
        return std::nullopt;
    const std::size_t start = o + open.size();
    // A close tag that comes before the end of the open tag gives an empty text, not an
    // out-of-range length.
    return text.substr(start, c > start ? c - start : 0);
}

std::string DocumentDateText(std::string_view element)
{
    std::string d(element);
    // "19.10.02" becomes "19.10.2002".
    if (d.size() == 8)
        d.insert(6, "20");
    return d;
}

int DocumentNumber(std::string_view element)
{
    int v = 0;
    ParseDecimalInt(element, v);
    return v;
}

std::string DocumentQuotaText(std::string_view element)
{
    std::string t;
    for (char c : element) {
        if (c == '.')
            continue;
        t += c == ',' ? '.' : c;
    }
    std::size_t n = 0;
    // "1.234,50 EUR" is "1234.50 EUR" at this point, and becomes "1234.50" after the cut at the
    // blank.
    while (n < t.size() && (IsDigit(t[n]) || t[n] == '.' || t[n] == '-'))
        ++n;
    t.resize(n);
    return t;
}

int QuotaTextCents(std::string_view quotaText)
{
    const bool negative = !quotaText.empty() && quotaText[0] == '-';
    // The digits are read from after the sign. The sign is then applied to the amount before
    // MoneyToEntryCents rounds it.
    const MoneyDigits d = ReadMoneyDigits(quotaText, negative ? 1 : 0);
    if (!d.bAnyDigit)
        return 0;
    if (d.bTooLarge)
        return negative ? INT_MIN : INT_MAX;
    return ClampToInt(MoneyToEntryCents(negative ? -d.amount : d.amount));
}

DrawResultDocument ReadDrawResultDocument(std::string_view body)
{
    // Once the line breaks are gone, a tag split over two lines is still found.
    const std::string text = JoinResponseLines(body);
    DrawResultDocument doc;

    const auto datum = FindDocumentElement(text, "datum");
    const auto tag = FindDocumentElement(text, "tag");
    std::optional<std::string_view> numbers[7];
    bool allNumbers = true;
    for (int k = 0; k < 7; ++k) {
        numbers[k] = FindDocumentElement(text, kNumberElements[k]);
        allNumbers = allNumbers && numbers[k].has_value();
    }
    // The tag element only has to be present; its text is never used.
    doc.bDrawComplete = datum && tag && allNumbers;
    if (doc.bDrawComplete) {
        doc.date = DocumentDateText(*datum);
        for (int k = 0; k < 7; ++k)
            doc.numbers[k] = DocumentNumber(*numbers[k]);
    }

    std::optional<std::string_view> quotas[6];
    // The quotas are checked separately from the draw, so a document can fill one group and not
    // the other.
    doc.bQuotasComplete = true;
    for (int q = 0; q < 6; ++q) {
        quotas[q] = FindDocumentElement(text, kQuotaElements[q]);
        doc.bQuotasComplete = doc.bQuotasComplete && quotas[q].has_value();
    }
    if (doc.bQuotasComplete) {
        for (int q = 0; q < 6; ++q)
            doc.quotaTexts[q] = DocumentQuotaText(*quotas[q]);
    }
    return doc;
}

std::string LatestDrawAddress(std::string_view serverBase, LatestDraw draw)
{
    while (!serverBase.empty() && serverBase.back() == '/')
        serverBase.remove_suffix(1);
    return std::string(serverBase) + (draw == LatestDraw::kWednesday ? "/acache_wed.xml" : "/acache_sat.xml");
}
