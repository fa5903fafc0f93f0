#include "analysis/CoverageCounts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "analysis/Binomial.h"
#include "system/CurrentSystem.h"
#include "system/NextCombination.h"

CoverageResult g_coverageResults[5];

namespace {

const char* const kTooFew[] = {
    "Fehler: In der Reihe weniger als 2 Zahlen!", "Fehler: In der Reihe weniger als 3 Zahlen!",
    "Fehler: In der Reihe weniger als 4 Zahlen!", "Fehler: In der Reihe weniger als 5 Zahlen!",
    "Fehler: In der Reihe weniger als 6 Zahlen!"};
const char* const kUnknown[] = {
    "Unbekannter Fehler in der Funktion Analyse 2-er!", "Unbekannter Fehler in der Funktion Analyse 3-er!",
    "Unbekannter Fehler in der Funktion Analyse 4-er!", "Unbekannter Fehler in der Funktion Analyse 5-er!",
    "Unbekannter Fehler in der Funktion Analyse 6-er!"};

// The combinations of k of the first n places in lexicographic order of the
// places.
int PlaceCombinations(int n, int k, std::array<std::array<int, 6>, 35>& out)
{
    int count = 0;
    int idx[6];
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    while (true) {
        for (int i = 0; i < k; ++i)
            out[count][i] = idx[i];
        ++count;
        if (!NextCombination(std::span<int>(idx, k), n - 1))
            break;
    }
    return count;
}

}  // namespace

const char* CoverageTooFewNumbersText(int k)
{
    return (k >= 2 && k <= 6) ? kTooFew[k - 2] : "";
}

const char* CoverageUnknownErrorText(int k)
{
    return (k >= 2 && k <= 6) ? kUnknown[k - 2] : "";
}

int CountCoverage(std::span<const SystemRow> rows, int nNumbersPerRow, int k, int nSystemNumbers,
                  const AnalysisCallbacks& cb, CoverageResult& out)
{
    if (k < 2 || k > 6)
        return kAnalysisUnknownRowSize;
    const int n = nNumbersPerRow;
    if (n < k)
        return kAnalysisTooFewNumbers;
    out.nCovered = 0;
    out.nTotal = Binomial(nSystemNumbers, k);
    const int nRows = static_cast<int>(rows.size());
    if (nRows > 0 && (n < 3 || n > 7))
        return kAnalysisUnknownRowSize;

    // term[j][byte]: C(51 - a, k - j) for the signed byte value a at place j
    // of a combination.
    long long term[6][256];
    for (int j = 0; j < k; ++j)
        for (int b = 0; b < 256; ++b)
            term[j][b] = BinomialGeneral(51 - static_cast<std::int8_t>(b), k - j);
    const long long base = BinomialGeneral(51, k);
    std::array<std::array<int, 6>, 35> combos;
    const int m = nRows > 0 ? PlaceCombinations(n, k, combos) : 0;

    std::vector<std::int32_t> numbers;
    try {
        numbers.resize(static_cast<std::size_t>(nRows) * m);
    } catch (const std::bad_alloc&) {
        return kAnalysisNoMemory;
    }
    std::int32_t* w = numbers.data();
    for (int r = 0; r < nRows; ++r) {
        const int p = static_cast<int>(100LL * r / nRows);
        if (p % 5 == 4) {
            cb.Pump();
            if (nRows > 233) {
                cb.Progress(p);
                if (cb.Cancel())
                    return kAnalysisCancelled;
            }
        }
        const std::uint8_t* v = rows[r].num;
        for (int c = 0; c < m; ++c) {
            long long s = base;
            for (int j = 0; j < k; ++j)
                s -= term[j][v[combos[c][j]]];
            *w++ = static_cast<std::int32_t>(s);
        }
    }
    cb.Pump();

    long long covered = 0;
    if (!numbers.empty()) {
        const auto [lo, hi] = std::minmax_element(numbers.begin(), numbers.end());
        const std::int64_t lowest = *lo;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(*hi) - lowest) + 1;
        if (span <= (std::uint64_t{1} << 28)) {
            // Subset numbers of ordinary rows lie in a range of a few million:
            // one bit each.
            std::vector<std::uint64_t> bits((span + 63) / 64, 0);
            for (std::int32_t x : numbers) {
                const std::uint64_t i = static_cast<std::uint64_t>(x - lowest);
                bits[i >> 6] |= std::uint64_t{1} << (i & 63);
            }
            for (std::uint64_t word : bits)
                covered += __builtin_popcountll(word);
        } else {
            std::sort(numbers.begin(), numbers.end());
            covered = std::unique(numbers.begin(), numbers.end()) - numbers.begin();
        }
    }
    out.nCovered = covered;
    return kAnalysisOk;
}

int RunCoverageCount(int k, const AnalysisCallbacks& cb, CoverageResult& out)
{
    const CurrentSystemView system = CurrentSystem();
    if (!system.loaded || system.nNumbersPerRow == 0)
        return kAnalysisNoSystem;
    if (k < 2 || k > 6)
        return kAnalysisUnknownRowSize;
    if (system.nNumbersPerRow < k)
        return kAnalysisTooFewNumbers;
    // A snapshot: another page may replace the system while the queue drains.
    const std::vector<SystemRow> rows(system.rows.begin(), system.rows.end());
    const int n = system.nNumbersPerRow;
    const int sz = system.nSystemNumbers;
    g_coverageResults[k - 2].nCovered = 0;
    CoverageResult r;
    const int rc = CountCoverage(rows, n, k, sz, cb, r);
    if (rc == kAnalysisOk) {
        g_coverageResults[k - 2] = r;
        out = r;
    }
    return rc;
}

std::string FormatCoverageShare(long long covered, long long total)
{
    if (total == 0)
        return "-";
    const double share = static_cast<double>(covered) / static_cast<double>(total) * 100.0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, share, std::chars_format::fixed, 7);
    std::string s(buf, r.ptr);
    if (s.size() < 9)
        s.insert(0, 9 - s.size(), ' ');
    return s;
}

std::array<std::array<std::string, 2>, 2> CoverageTableRows(int k, int nSystemNumbers,
                                                            const CoverageResult& r)
{
    const std::string kk = FormatDecimalInt(k);
    std::array<std::array<std::string, 2>, 2> rows;
    rows[0][0] = "Bei " + FormatDecimalInt(nSystemNumbers) + " Systemzahlen gibt es insgesamt ";
    rows[0][1] = FormatDecimalInt(r.nTotal) + " " + kk + "-er";
    rows[1][0] = "Und dieses System beinhaltet ";
    rows[1][1] = FormatDecimalInt(r.nCovered) + " " + kk + "-er oder " +
                 FormatCoverageShare(r.nCovered, r.nTotal) + " %";
    return rows;
}

void ResetCoverageResults()
{
    for (auto& r : g_coverageResults)
        r = CoverageResult{};
}
