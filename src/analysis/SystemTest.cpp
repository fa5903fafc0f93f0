#include "analysis/SystemTest.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Binomial.h"
#include "analysis/CandidateDraws.h"

namespace {

// Row-draw pairs with h hits over the draws up to and including the draw at
// the given positions (lexicographic order of the positions). The draws before
// it fall into blocks: the first j positions fixed as in the draw, the next
// one v below the draw's, the rest free above v. Within a block a row's hits
// split into those among the fixed positions (f) and those among the free
// ones, whose count is hypergeometric in a = the row's positions above v.
void TalliesUpTo(const std::vector<std::uint64_t>& masks, int sz, const int* d, long long* t)
{
    const BinomialTable& C = SmallBinomials();
    const std::uint64_t all = sz >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << sz) - 1;
    std::uint64_t prefix = 0;
    int lowV = 0;
    for (int j = 0; j < 6; ++j) {
        const int free = 5 - j;
        for (int v = lowV; v < d[j]; ++v) {
            const std::uint64_t fixedMask = prefix | (std::uint64_t{1} << v);
            const std::uint64_t above = all & ~((std::uint64_t{2} << v) - 1);
            const int s = sz - 1 - v;
            long long hist[8][8] = {};
            for (std::uint64_t m : masks)
                ++hist[__builtin_popcountll(m & fixedMask)][__builtin_popcountll(m & above)];
            for (int f = 0; f <= j + 1; ++f) {
                for (int a = 0; a <= 6; ++a) {
                    const long long rows = hist[f][a];
                    if (rows == 0)
                        continue;
                    for (int x = 0; x <= free && x <= a; ++x) {
                        const int h = f + x;
                        if (h >= 3)
                            t[h] += rows * C(a, x) * C(s - a, free - x);
                    }
                }
            }
        }
        prefix |= std::uint64_t{1} << d[j];
        lowV = d[j] + 1;
    }
    for (std::uint64_t m : masks)
        ++t[__builtin_popcountll(m & prefix)];
}

}  // namespace

long long InterimStep(long long nDraws)
{
    return nDraws > 200 ? nDraws / 100 : 2;
}

AnalysisTable SystemTestTable(const SystemTestTallies& t, int progress)
{
    AnalysisTable tab;
    tab.parameterWidth = 210;
    tab.valueWidth = progress < 0 ? 140 : 170;
    tab.rows.push_back({"Dreier", FormatDecimalInt(t.nDreier)});
    tab.rows.push_back({"Vierer", FormatDecimalInt(t.nVierer)});
    tab.rows.push_back({"Fünfer", FormatDecimalInt(t.nFuenfer)});
    tab.rows.push_back({"Sechser", FormatDecimalInt(t.nSechser)});
    if (progress >= 0) {
        tab.rows.push_back({"Progress", FormatDecimalInt(progress) + " %"});
        tab.rows.push_back({kTextPressSeveralTimes, kTextCtrlToCancel});
    }
    return tab;
}

int RunSystemTest(const DrawSnapshot& s, const AnalysisCallbacks& cb, SystemTestTallies& tallies)
{
    tallies = SystemTestTallies{};
    const int sz = s.SystemNumberCount();
    if (sz > 64)
        return kAnalysisTooManyNumbers;
    const std::vector<std::uint64_t> masks = RowIndexMasks(s.rows, s.systemNumbers);
    const long long nDraws = BinomialExact(sz, 6);
    const long long step = InterimStep(nDraws);
    int counter = -1;
    cb.Progress(0);
    for (long long i = 1; i <= nDraws; i += step) {
        int d[6];
        UnrankCombination(sz, 6, i, d);
        long long t[7] = {};
        TalliesUpTo(masks, sz, d, t);
        tallies = SystemTestTallies{t[3], t[4], t[5], t[6]};
        ++counter;
        cb.Progress(counter);
        cb.Show(SystemTestTable(tallies, counter));
        if (cb.Cancel())
            return kAnalysisCancelled;
    }
    // The totals: a row with r of the system numbers meets
    // C(r, h) · C(SZ - r, 6 - h) draws in exactly h numbers.
    const BinomialTable& C = SmallBinomials();
    long long t[7] = {};
    for (std::uint64_t m : masks) {
        const int r = __builtin_popcountll(m);
        for (int h = 3; h <= 6; ++h)
            t[h] += C(r, h) * C(sz - r, 6 - h);
    }
    tallies = SystemTestTallies{t[3], t[4], t[5], t[6]};
    return kAnalysisOk;
}

int RunSystemTestOnCurrentSystem(const AnalysisCallbacks& cb, SystemTestTallies& tallies)
{
    DrawSnapshot s;
    const int rc = TakeDrawSnapshot(s);
    if (rc != kAnalysisOk)
        return rc;
    return RunSystemTest(s, cb, tallies);
}
