#include "analysis/CoverageCounts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// The combinations of k of n places in lexicographic order of the places.
int PlaceCombinations(int n, int k, std::array<std::array<std::uint8_t, 6>, 35>& out)
{
    int count = 0;
    int idx[6];
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    while (true) {
        for (int i = 0; i < k; ++i)
            out[count][i] = static_cast<std::uint8_t>(idx[i]);
        ++count;
        if (!NextCombination(std::span<int>(idx, k), n - 1))
            break;
    }
    return count;
}

// The numbers of a row's first n places ascending, each once, empty places
// left out; returns how many there are.
int RowNumbers(const std::uint8_t* place, int n, std::uint8_t* out)
{
    int d = 0;
    for (int p = 0; p < n; ++p) {
        const std::uint8_t x = place[p];
        if (x == 0)
            continue;
        int i = d;
        while (i > 0 && out[i - 1] > x)
            --i;
        if (i > 0 && out[i - 1] == x)
            continue;
        for (int j = d; j > i; --j)
            out[j] = out[j - 1];
        out[i] = x;
        ++d;
    }
    return d;
}

// The largest byte of the rows, or 51 when none is larger.
int LargestNumber(std::span<const SystemRow> rows)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(rows.data());
    const std::size_t count = rows.size() * sizeof(SystemRow);
    // Eight bytes at a time: a byte b below 128 gets its top bit from b + 76
    // exactly when b is above 51; one from 128 up has it already.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    std::uint64_t tops = 0;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        tops |= (w + kOnes * 76) | w;
    }
    bool above = (tops & kOnes * 0x80) != 0;
    for (; i < count; ++i)
        above |= bytes[i] > 51;
    if (!above)
        return 51;
    return *std::max_element(bytes, bytes + count);
}

// The k-sets of rows, each as its rank: the lexicographic position, counted
// from 1, among all k-sets of the numbers 1 to N, found as
//   C(N, k) − C(N − a1, k) − C(N − a2, k − 1) − … − C(N − ak, 1)
// for its numbers a1 < a2 < … < ak.
template <int K>
struct SetWalk
{
    int n = 0;  // places per row, 3 to 7
    long long base = 0;
    long long term[K][256] = {};  // term[j][a]: C(N − a, K − j)
    // combos[d]: the combinations of K of a row's d different numbers.
    std::array<std::array<std::array<std::uint8_t, 6>, 35>, 8> combos = {};
    int nCombos[8] = {};

    SetWalk(int places, int N) : n(places), base(BinomialGeneral(N, K))
    {
        for (int j = 0; j < K; ++j)
            for (int a = 0; a < 256; ++a)
                term[j][a] = BinomialGeneral(N - a, K - j);
        for (int d = K; d <= n; ++d)
            nCombos[d] = PlaceCombinations(d, K, combos[d]);
    }

    // Hands the ranks of every K-set of every row to flush(ranks, count), a
    // few thousand at a time. Drains the queue at every row whose progress
    // value (100·r)/R ends in 4 or 9 and, above 233 rows, shows the progress
    // and runs the cancel test there.
    template <typename Flush>
    int Run(std::span<const SystemRow> rows, const AnalysisCallbacks& cb, Flush flush) const
    {
        constexpr int kChunk = 4096;
        long long chunk[kChunk + 35];
        int filled = 0;
        const int nRows = static_cast<int>(rows.size());
        // The rows go in blocks of one progress value each.
        for (int r = 0; r < nRows;) {
            const int p = static_cast<int>(100LL * r / nRows);
            const int blockEnd = static_cast<int>(((p + 1) * static_cast<long long>(nRows) + 99) / 100);
            for (; r < blockEnd; ++r) {
                if (p % 5 == 4) {
                    cb.Pump();
                    if (nRows > 233) {
                        cb.Progress(p);
                        if (cb.Cancel())
                            return kAnalysisCancelled;
                    }
                }
                // The order of a row's places, a number standing twice and an
                // empty place make no set of their own. Rows of ascending
                // numbers, as most systems hold them, are taken as they stand.
                const std::uint8_t* place = rows[r].num;
                bool ascending = (place[0] != 0) & (place[0] < place[1]) & (place[1] < place[2]);
                for (int i = 3; i < n; ++i)
                    ascending &= place[i - 1] < place[i];
                std::uint8_t sorted[7];
                const std::uint8_t* v = place;
                int d = n;
                if (!ascending) {
                    d = RowNumbers(place, n, sorted);
                    v = sorted;
                }
                const auto& dc = combos[d];
                for (int c = 0; c < nCombos[d]; ++c) {
                    long long rank = base;
                    for (int j = 0; j < K; ++j)
                        rank -= term[j][v[dc[c][j]]];
                    chunk[filled++] = rank;
                }
                if (filled >= kChunk) {
                    flush(chunk, filled);
                    filled = 0;
                }
            }
        }
        flush(chunk, filled);
        return kAnalysisOk;
    }
};

// The number of different K-sets of rows of n places (n from 3 to 7).
template <int K>
int CountSets(std::span<const SystemRow> rows, int n, const AnalysisCallbacks& cb, long long& covered)
{
    covered = 0;
    // The numbers are 1 to 50 in every system the program makes or reads, so
    // the sets are ranked among those of 1 to 51: at most C(51, 6) =
    // 18,009,460 ranks, one bit each. A larger number widens the range.
    const SetWalk<K> walk(n, LargestNumber(rows));
    const long long nRanks = walk.base + 1;
    const std::size_t nSets = rows.size() * static_cast<std::size_t>(walk.nCombos[n]);
    if (nRanks > (1LL << 28)) {
        std::vector<long long> ranks;
        try {
            ranks.reserve(nSets);
        } catch (const std::bad_alloc&) {
            return kAnalysisNoMemory;
        }
        const int rc = walk.Run(rows, cb, [&ranks](const long long* chunk, int count) {
            ranks.insert(ranks.end(), chunk, chunk + count);
        });
        if (rc != kAnalysisOk)
            return rc;
        cb.Pump();
        std::sort(ranks.begin(), ranks.end());
        covered = std::unique(ranks.begin(), ranks.end()) - ranks.begin();
        return kAnalysisOk;
    }

    std::vector<std::uint64_t> bits;
    try {
        bits.resize(static_cast<std::size_t>((nRanks + 63) / 64));
    } catch (const std::bad_alloc&) {
        return kAnalysisNoMemory;
    }
    std::uint64_t* b = bits.data();
    if (nSets < bits.size()) {
        // Few sets against many words: each new bit is counted as it is set.
        const int rc = walk.Run(rows, cb, [b, &covered](const long long* ranks, int count) {
            for (int i = 0; i < count; ++i) {
                const auto x = static_cast<std::uint64_t>(ranks[i]);
                const std::uint64_t bit = std::uint64_t{1} << (x & 63);
                covered += (b[x >> 6] & bit) == 0;
                b[x >> 6] |= bit;
            }
        });
        if (rc != kAnalysisOk)
            return rc;
        cb.Pump();
        return kAnalysisOk;
    }
    const int rc = walk.Run(rows, cb, [b](const long long* ranks, int count) {
        for (int i = 0; i < count; ++i) {
            const auto x = static_cast<std::uint64_t>(ranks[i]);
            b[x >> 6] |= std::uint64_t{1} << (x & 63);
        }
    });
    if (rc != kAnalysisOk)
        return rc;
    cb.Pump();
    for (std::uint64_t word : bits)
        covered += __builtin_popcountll(word);
    return kAnalysisOk;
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

    if (nRows == 0) {
        cb.Pump();
        return kAnalysisOk;
    }
    long long covered = 0;
    int rc = kAnalysisOk;
    switch (k) {
        case 2:
            rc = CountSets<2>(rows, n, cb, covered);
            break;
        case 3:
            rc = CountSets<3>(rows, n, cb, covered);
            break;
        case 4:
            rc = CountSets<4>(rows, n, cb, covered);
            break;
        case 5:
            rc = CountSets<5>(rows, n, cb, covered);
            break;
        default:
            rc = CountSets<6>(rows, n, cb, covered);
            break;
    }
    if (rc != kAnalysisOk)
        return rc;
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
