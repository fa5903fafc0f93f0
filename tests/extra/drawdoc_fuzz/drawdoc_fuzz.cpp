// Feeds arbitrary bytes as a downloaded draw-result document: reading must
// never fail badly, and what it reports must agree with the elements found.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/DrawResultDocument.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The C library's reading of a number, held at the int range.
int ReferenceNumber(std::string_view element)
{
    const std::string s(element);
    errno = 0;
    const long v = std::strtol(s.c_str(), nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

bool Within(std::string_view part, const std::string& whole)
{
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

constexpr const char* kNumbers[7] = {"zahl1", "zahl2", "zahl3", "zahl4", "zahl5", "zahl6", "zusatzzahl"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::string joined = JoinResponseLines(body);
    std::size_t lineEnds = 0;
    for (char c : body)
        lineEnds += c == '\r' || c == '\n' ? 1 : 0;
    Check(joined.size() + lineEnds == body.size());
    Check(joined.find_first_of("\r\n") == std::string::npos);

    const DrawResultDocument doc = ReadDrawResultDocument(body);
    if (doc.bDrawComplete) {
        const auto datum = FindDocumentElement(joined, "datum");
        Check(datum.has_value() && Within(*datum, joined));
        Check(doc.date == DocumentDateText(*datum));
        Check(doc.date.size() == (datum->size() == 8 ? 10 : datum->size()));
        for (int k = 0; k < 7; ++k) {
            const auto e = FindDocumentElement(joined, kNumbers[k]);
            Check(e.has_value() && Within(*e, joined));
            Check(doc.numbers[k] == ReferenceNumber(*e));
        }
    } else {
        Check(doc.date.empty());
        for (int n : doc.numbers)
            Check(n == 0);
    }

    for (const std::string& q : doc.quotaTexts) {
        Check(q.find_first_not_of(".0123456789-") == std::string::npos);
        Check(doc.bQuotasComplete || q.empty());
        const int cents = QuotaTextCents(q);
        // Against the reading in floating point, away from the limits.
        const double amount = std::strtod(q.c_str(), nullptr);
        if (std::fabs(amount) < 1e7)
            Check(std::fabs(cents - std::trunc(amount * 100 + 0.49)) <= 1.0);
    }

    // Any name: an element found lies inside the text.
    const std::string name(body.substr(0, std::min<std::size_t>(size, 12)));
    const auto any = FindDocumentElement(joined, name);
    Check(!any || Within(*any, joined));
    return 0;
}
