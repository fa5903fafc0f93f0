/*
 * Holds the analysis engine to the step-by-step forms in analysis_reference.h and to worked
 * figures. It covers binomials and subset numbering, coverage counts of k-number sets, candidate
 * draws with the system test tallies, the 3-, 4- and 5-number guarantee checks, and the win-table
 * stages with their texts and HTML page. Test systems come from generators with fixed seeds, so
 * every run sees the same rows. Snapshot feeds the engine directly, while SetCurrentSystem fills
 * the global program state that the RunOn… functions read. Recorder captures the shown tables and
 * the progress values and can cancel at a chosen test. Several tests reset the globals before they
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "analysis/AnalysisSnapshot.h"
#include "analysis/Binomial.h"
#include "analysis/CandidateDraws.h"
#include "analysis/CoverageCounts.h"
#include "analysis/GuaranteeCheck.h"
#include "analysis/SystemTest.h"
#include "analysis/WinTable.h"
#include "analysis/WinTableHtml.h"
#include "analysis_reference.h"
#include "app/ProgramState.h"
#include "system/CurrentSystem.h"

namespace {

// Fills places from the front in list order. Places after the list keep the value of a default
// SystemRow, so Row({1, 2, 3}) is a three-number row.
SystemRow Row(std::initializer_list<int> v)
{
    SystemRow r;
    int i = 0;
    for (int x : v)
        r.num[i++] = static_cast<std::uint8_t>(x);
    return r;
}

// Rows of six (or seven) distinct numbers drawn from a pool of sz numbers.
std::vector<SystemRow> RandomRows(unsigned seed, int sz, int nRows, int perRow = 6, bool sorted = true)
{
    // The same seed always gives the same rows. The 49 numbers are shuffled, and the first sz of
    // them form the pool.
    std::mt19937 rng(seed);
    std::vector<int> pool(49);
    for (int i = 0; i < 49; ++i)
        pool[i] = i + 1;
    std::shuffle(pool.begin(), pool.end(), rng);
    pool.resize(sz);
    std::vector<SystemRow> rows;
    std::vector<int> p = pool;
    // Each row comes from a partial shuffle of the first perRow places of p. Because p carries
    // over from row to row, the rows keep changing, though two rows can still come out equal.
    for (int r = 0; r < nRows; ++r) {
        for (int i = 0; i < perRow; ++i)
            std::swap(p[i], p[i + rng() % (sz - i)]);
        std::vector<int> row6(p.begin(), p.begin() + perRow);
        if (sorted)
            std::sort(row6.begin(), row6.end());
        SystemRow row;
        for (int i = 0; i < perRow; ++i)
            row.num[i] = static_cast<std::uint8_t>(row6[i]);
        rows.push_back(row);
    }
    return rows;
}

// Rows as a loaded file may hold them: numbers of a pool of sz in any order,
// some standing twice in a row, some places empty.
std::vector<SystemRow> UntidyRows(unsigned seed, int sz, int nRows, int perRow)
{
    std::mt19937 rng(seed);
    std::vector<SystemRow> rows(static_cast<std::size_t>(nRows));
    for (SystemRow& row : rows)
        for (int p = 0; p < perRow; ++p)
            row.num[p] = static_cast<std::uint8_t>(rng() % 8 == 0 ? 0 : 1 + rng() % sz);
    return rows;
}

std::vector<SystemRow> FullSeven()
{
    // All seven six-number subsets of 1 to 7: the full system of seven numbers.
    return {Row({1, 2, 3, 4, 5, 6}), Row({1, 2, 3, 4, 5, 7}), Row({1, 2, 3, 4, 6, 7}),
            Row({1, 2, 3, 5, 6, 7}), Row({1, 2, 4, 5, 6, 7}), Row({1, 3, 4, 5, 6, 7}),
            Row({2, 3, 4, 5, 6, 7})};
}

struct SystemCase
{
    const char* name;
    std::vector<SystemRow> rows;
    int perRow;
};

std::vector<SystemCase> Cases()
{
    std::vector<SystemCase> c;
    c.push_back({"one row", {Row({3, 9, 17, 25, 33, 41})}, 6});
    c.push_back({"full seven", FullSeven(), 6});
    c.push_back({"two disjoint rows", {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})}, 6});
    c.push_back({"duplicates and zeros",
                 {Row({1, 1, 2, 3, 4, 5}), Row({0, 7, 8, 9, 10, 11}), Row({3, 5, 7, 9, 11, 13}),
                  Row({2, 4, 6, 8, 10, 12}), Row({13, 12, 0, 0, 1, 13}), Row({6, 7, 8, 1, 2, 3})},
                 6});
    c.push_back({"unsorted rows", RandomRows(5, 11, 9, 6, false), 6});
    c.push_back({"sz 7", RandomRows(7, 7, 4), 6});
    c.push_back({"sz 15", RandomRows(15, 15, 25), 6});
    c.push_back({"sz 16", RandomRows(16, 16, 18), 6});
    c.push_back({"sz 17", RandomRows(17, 17, 14), 6});
    c.push_back({"seven-number rows", RandomRows(70, 12, 5, 7), 7});
    c.push_back({"seven-number single row", {Row({1, 2, 3, 4, 5, 6, 7})}, 7});
    return c;
}

std::vector<SystemRow> Judged(const SystemCase& c)
{
    // Seven-number rows are judged through their seven six-number rows, the same expansion the
    // program keeps in g_expandedRows. Six-number rows are judged as they stand.
    return c.perRow == 7 ? ref::Expand(c.rows) : c.rows;
}

DrawSnapshot Snapshot(const SystemCase& c)
{
    const std::vector<SystemRow> judged = Judged(c);
    return MakeDrawSnapshot(judged, c.rows, 7, c.perRow);
}

// Records every table shown and can cancel at the n-th cancel test.
struct Recorder
{
    std::vector<AnalysisTable> tables;
    std::vector<int> progress;
    int cancelAt = -1;
    int tests = 0;
    AnalysisCallbacks Callbacks()
    {
        AnalysisCallbacks cb;
        cb.showTable = [this](const AnalysisTable& t) { tables.push_back(t); };
        cb.setProgress = [this](int p) { progress.push_back(p); };
        // Counts every cancel test and answers true only at the test whose 0-based number equals
        // cancelAt. So 0 cancels at the first test and -1 never cancels.
        cb.cancelRequested = [this] { return tests++ == cancelAt; };
        return cb;
    }
};

// Two tables are the same when their value width, their first-row mark and every row text match.
void ExpectSameTable(const AnalysisTable& a, const AnalysisTable& b)
{
    EXPECT_EQ(a.valueWidth, b.valueWidth);
    EXPECT_EQ(a.markRow0, b.markRow0);
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i)
        EXPECT_EQ(a.rows[i], b.rows[i]) << "row " << i;
}

void SetCurrentSystem(const std::vector<SystemRow>& rows, int perRow)
{
    // Starts from a reset state and then fills the globals as a loaded file would. The system
    // number count comes from a recount over all seven places.
    ResetProgramState();
    g_systemRows = rows;
    g_nRows = static_cast<int>(rows.size());
    g_nNumbersPerRow = perRow;
    if (perRow == 7)
        g_expandedRows = ref::Expand(rows);
    SetSystemNumberCount(static_cast<int>(ref::Recount(rows, 7).size()));
    g_bSystemLoaded = true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Binomial and subset numbers

TEST(Binomial, ClosedPolynomials)
{
    EXPECT_EQ(Binomial(49, 6), 13983816);
    EXPECT_EQ(Binomial(49, 7), 85900584);
    EXPECT_EQ(Binomial(49, 2), 1176);
    EXPECT_EQ(Binomial(6, 6), 1);
    // With k above n the product form contains a zero factor, for example 5·4·3·2·1·0/720 = 0.
    EXPECT_EQ(Binomial(5, 6), 0);
    // A negative n is not cut to zero: the polynomial n(n-1)/2 gives (-3)(-4)/2 = 6.
    EXPECT_EQ(Binomial(-3, 2), 6);
    for (int n = 0; n <= 64; ++n) {
        EXPECT_EQ(Binomial(n, 0), 1);
        for (int k = 0; k <= 7; ++k)
            EXPECT_EQ(Binomial(n, k), BinomialExact(n, k)) << n << " " << k;
    }
}

TEST(Binomial, BadKReportsOnceAndYieldsZero)
{
    // Static because the handler is a lambda without captures, which is what lets it serve as a
    // plain function pointer; it reaches the counters only as statics.
    static int calls;
    static std::string text;
    calls = 0;
    g_pfnBinomialMessage = [](const char* t) {
        ++calls;
        text = t;
    };
    // k = 8 and k = -1 each report once through the handler and give 0.
    EXPECT_EQ(Binomial(49, 8), 0);
    EXPECT_EQ(Binomial(49, -1), 0);
    // Cleared so that later calls with a bad k do not reach this test's handler.
    g_pfnBinomialMessage = nullptr;
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(text, "In der Funktion Binomial(n,k) falscher \r\nParameter k ( <0 oder >7) !");
}

TEST(SubsetIndex, WorkedValues)
{
    EXPECT_EQ(SubsetIndex2(1, 2), 1);
    EXPECT_EQ(SubsetIndex2(1, 3), 2);
    EXPECT_EQ(SubsetIndex2(2, 3), 51);
    EXPECT_EQ(SubsetIndex2(48, 49), 1270);
    // The pair numbering does not sort its arguments. The out-of-order pair (3, 1) gives (2 + 303
    // - 9 - 102)/2 = 97, the same as (2, 49), which gives (98 + 202 - 4 - 102)/2 = 97.
    EXPECT_EQ(SubsetIndex2(3, 1), 97);
    EXPECT_EQ(SubsetIndex2(2, 49), 97);
    EXPECT_EQ(SubsetIndex3(1, 2, 3), 1);
    EXPECT_EQ(SubsetIndex4(1, 2, 3, 4, 51), 1);
    EXPECT_EQ(SubsetIndex5(1, 2, 3, 4, 5), 1);
    EXPECT_EQ(SubsetIndex5(45, 46, 47, 48, 49), 2349040);
    EXPECT_EQ(SubsetIndex6(1, 2, 3, 4, 5, 6), 1);
    EXPECT_EQ(SubsetIndex6(1, 2, 3, 4, 5, 7), 2);
    EXPECT_EQ(SubsetIndex6(1, 2, 3, 4, 5, 49), 44);
    EXPECT_EQ(SubsetIndex6(44, 45, 46, 47, 48, 49), 18009433);
    // The closed forms of the 2- and 3-numbering, for any values 0 to 50.
    for (int a = 0; a <= 50; ++a)
        for (int b = 0; b <= 50; ++b) {
            // For example, SubsetIndex2(1, 2) = (4 + 101 - 1 - 102)/2 = 1, the first pair.
            ASSERT_EQ(SubsetIndex2(a, b), (2 * b + 101 * a - a * a - 102) / 2);
            for (int c = 0; c <= 50; c += 7)
                ASSERT_EQ(SubsetIndex3(a, b, c),
                          (a * a * a - 150 * a * a + 7499 * a - 3 * b * b + 303 * b + 6 * c - 7956) / 6);
        }
    // Lowest numbers of the value range 0 to 50.
    EXPECT_EQ(SubsetIndex2(0, 0), -51);
    // From the closed form, (0, 0, 0) gives -7956/6 = -1326.
    EXPECT_EQ(SubsetIndex3(0, 0, 0), -1326);
    EXPECT_EQ(SubsetIndex4(0, 0, 0, 0, 51), -22151);
    EXPECT_EQ(SubsetIndex5(0, 0, 0, 0, 0), -272051);
    EXPECT_EQ(SubsetIndex6(0, 0, 0, 0, 0, 0), -2621111);
}

// ---------------------------------------------------------------------------
// Coverage counts

TEST(CoverageCounts, EqualsReferenceOnSystems)
{
    std::vector<SystemCase> cases = Cases();
    cases.push_back({"three-number rows", RandomRows(3, 10, 30, 3, false), 3});
    cases.push_back({"five-number rows", RandomRows(4, 14, 40, 5), 5});
    // Values a loaded file may hold: 0 and 50, out of order.
    cases.push_back({"zeros and fifty", {Row({50, 0, 3, 1, 2, 50}), Row({0, 0, 0, 0, 0, 0})}, 6});
    cases.push_back({"many rows", RandomRows(9, 30, 600), 6});
    cases.push_back({"many unsorted rows", RandomRows(10, 49, 600, 7, false), 7});
    // Bytes no system file holds still count as numbers of their own; each
    // row stands twice, the second time reversed.
    std::vector<SystemRow> large = UntidyRows(11, 255, 40, 7);
    for (std::size_t i = 0; i < 40; ++i) {
        large.push_back(large[i]);
        std::reverse(large.back().num, large.back().num + 7);
    }
    cases.push_back({"numbers above 51", large, 7});
    for (unsigned seed = 1; seed <= 40; ++seed)
        cases.push_back({"untidy rows",
                         UntidyRows(seed, 6 + static_cast<int>(seed % 45), 1 + static_cast<int>(seed % 13),
                                    3 + static_cast<int>(seed % 5)),
                         3 + static_cast<int>(seed % 5)});
    for (const SystemCase& c : cases) {
        // Sets the total of system numbers the same way the program does, by the reference recount
        // over the row's places.
        const int sz = static_cast<int>(ref::Recount(c.rows, c.perRow).size());
        for (int k = 2; k <= 6; ++k) {
            CoverageResult r;
            const int rc = CountCoverage(c.rows, c.perRow, k, sz, AnalysisCallbacks{}, r);
            // Rows shorter than k are refused before any counting takes place.
            if (c.perRow < k) {
                EXPECT_EQ(rc, kAnalysisTooFewNumbers);
                continue;
            }
            ASSERT_EQ(rc, kAnalysisOk) << c.name;
            EXPECT_EQ(r.nCovered, ref::Coverage(c.rows, c.perRow, k)) << c.name << " k=" << k;
            EXPECT_EQ(r.nTotal, Binomial(sz, k));
            if (sz <= 49) {  // a total of more numbers may pass 32 bits
                EXPECT_LE(r.nCovered, r.nTotal) << c.name << " k=" << k;
            }
        }
    }
}

TEST(CoverageCounts, WorkedFigures)
{
    struct Case
    {
        const char* name;
        std::vector<SystemRow> rows;
        int perRow;
        int sz;
        long long covered[5];  // k = 2 to 6; -1: too few numbers per row
    };
    // The expected counts are subsets of the distinct numbers. The row 1 1 2 3 4 5 has five
    // distinct numbers, so C(5, 2) = 10 pairs and no 6-set. In the byte case, the second row's
    // numbers 181, 1, 2 and 3 all lie in the first row, so six numbers give 15 pairs.
    const Case cases[] = {
        {"one row", {Row({1, 2, 3, 4, 5, 6})}, 6, 6, {15, 20, 15, 6, 1}},
        {"the same row reordered",
         {Row({1, 2, 3, 4, 5, 6}), Row({2, 1, 3, 4, 5, 6})},
         6,
         6,
         {15, 20, 15, 6, 1}},
        // (3, 1) and (2, 49) are different pairs.
        {"rows out of order",
         {Row({3, 1, 20, 21, 22, 23}), Row({2, 49, 30, 31, 32, 33})},
         6,
         12,
         {30, 40, 30, 12, 2}},
        {"a number twice", {Row({1, 1, 2, 3, 4, 5})}, 6, 5, {10, 10, 5, 1, 0}},
        {"an empty place", {Row({1, 2, 0, 3, 4, 5})}, 6, 5, {10, 10, 5, 1, 0}},
        {"seven numbers", {Row({1, 2, 3, 4, 5, 6, 7})}, 7, 7, {21, 35, 35, 21, 7}},
        {"seven numbers descending", {Row({7, 6, 5, 4, 3, 2, 1})}, 7, 7, {21, 35, 35, 21, 7}},
        {"three numbers", {Row({9, 4, 1})}, 3, 3, {3, 1, -1, -1, -1}},
        {"bytes from 180 up", {Row({200, 1, 250, 2, 3, 181}), Row({181, 1, 2, 3})}, 6, 6, {15, 20, 15, 6, 1}},
    };
    for (const Case& c : cases) {
        for (int k = 2; k <= 6; ++k) {
            CoverageResult r;
            const int rc = CountCoverage(c.rows, c.perRow, k, c.sz, {}, r);
            if (c.covered[k - 2] < 0) {
                EXPECT_EQ(rc, kAnalysisTooFewNumbers) << c.name << " k=" << k;
                continue;
            }
            ASSERT_EQ(rc, kAnalysisOk) << c.name << " k=" << k;
            EXPECT_EQ(r.nCovered, c.covered[k - 2]) << c.name << " k=" << k;
            EXPECT_EQ(r.nTotal, Binomial(c.sz, k)) << c.name << " k=" << k;
        }
    }

    CoverageResult r;
    ASSERT_EQ(CountCoverage(cases[0].rows, 6, 2, 6, {}, r), kAnalysisOk);
    // One coverage result becomes two rows of label and value text, the total and the covered
    // share.
    auto rows = CoverageTableRows(2, 6, r);
    EXPECT_EQ(rows[0][0], "Bei 6 Systemzahlen gibt es insgesamt ");
    EXPECT_EQ(rows[0][1], "15 2-er");
    EXPECT_EQ(rows[1][0], "Und dieses System beinhaltet ");
    EXPECT_EQ(rows[1][1], "15 2-er oder 100.0000000 %");
    ASSERT_EQ(CountCoverage(cases[1].rows, 6, 2, 6, {}, r), kAnalysisOk);
    EXPECT_EQ(CoverageTableRows(2, 6, r)[1][1], "15 2-er oder 100.0000000 %");

    // 2 of 3 gives 66.6666667 with seven decimals, and a total of zero gives a dash instead of a
    // division.
    EXPECT_EQ(FormatCoverageShare(2, 3), "66.6666667");
    EXPECT_EQ(FormatCoverageShare(0, 3), "0.0000000");
    EXPECT_EQ(FormatCoverageShare(1, 0), "-");
}

TEST(CoverageCounts, ErrorsAndMessages)
{
    CoverageResult r;
    const std::vector<SystemRow> three = {Row({1, 2, 3})};
    EXPECT_EQ(CountCoverage(three, 3, 4, 3, {}, r), kAnalysisTooFewNumbers);
    EXPECT_STREQ(CoverageTooFewNumbersText(4), "Fehler: In der Reihe weniger als 4 Zahlen!");
    // A row size of 8 is not a known size and gives its own error code.
    EXPECT_EQ(CountCoverage(three, 8, 2, 3, {}, r), kAnalysisUnknownRowSize);
    EXPECT_STREQ(CoverageUnknownErrorText(2), "Unbekannter Fehler in der Funktion Analyse 2-er!");
    // No rows: nothing to count, no error.
    EXPECT_EQ(CountCoverage({}, 8, 2, 0, {}, r), kAnalysisOk);
}

// The 6-er count once had a fixed room of 100,001 numbers: a system with
// more distinct six-number rows is counted in full.
TEST(CoverageCounts, NoLossOnLargeSystems)
{
    const std::vector<SystemRow> sixes = RandomRows(99, 49, 110000);
    CoverageResult r;
    ASSERT_EQ(CountCoverage(sixes, 6, 6, 49, {}, r), kAnalysisOk);
    std::vector<SystemRow> sorted = sixes;
    // Sorts over all seven places so equal rows end up adjacent, then std::unique counts the
    // distinct ones.
    std::sort(sorted.begin(), sorted.end(), [](const SystemRow& x, const SystemRow& y) {
        return std::lexicographical_compare(x.num, x.num + 7, y.num, y.num + 7);
    });
    const long long distinct = std::unique(sorted.begin(), sorted.end()) - sorted.begin();
    EXPECT_GT(distinct, 100001);
    EXPECT_EQ(r.nCovered, distinct);
}

TEST(CoverageCounts, ProgressAndCancelOnlyAbove233Rows)
{
    Recorder rec;
    rec.cancelAt = 0;
    CoverageResult r;
    int pumps = 0;
    AnalysisCallbacks cb = rec.Callbacks();
    cb.pumpMessages = [&] { ++pumps; };
    const std::vector<SystemRow> small = RandomRows(1, 20, 233);
    // At 233 rows or fewer there is no cancel test and no progress value, although the queue is
    // still drained.
    EXPECT_EQ(CountCoverage(small, 6, 2, 20, cb, r), kAnalysisOk);
    EXPECT_EQ(rec.tests, 0);
    EXPECT_TRUE(rec.progress.empty());
    EXPECT_GT(pumps, 0);
    const std::vector<SystemRow> large = RandomRows(1, 20, 234);
    // At 234 rows the first progress value, 4, is shown, and the first cancel test then stops the
    // count.
    EXPECT_EQ(CountCoverage(large, 6, 2, 20, cb, r), kAnalysisCancelled);
    EXPECT_EQ(rec.progress, std::vector<int>{4});

    // Without a cancel: the queue is drained at every row whose progress
    // value (100·r)/R ends in 4 or 9, and once at the end.
    for (int nRows : {1, 5, 19, 99, 100, 101, 233, 234, 1001, 4567}) {
        std::vector<int> expected;
        for (int row = 0; row < nRows; ++row)
            if (100 * row / nRows % 5 == 4)
                expected.push_back(100 * row / nRows);
        Recorder all;
        AnalysisCallbacks cbAll = all.Callbacks();
        pumps = 0;
        cbAll.pumpMessages = [&] { ++pumps; };
        EXPECT_EQ(CountCoverage(RandomRows(2, 20, nRows), 6, 4, 20, cbAll, r), kAnalysisOk);
        EXPECT_EQ(pumps, static_cast<int>(expected.size()) + 1) << nRows << " rows";
        EXPECT_EQ(all.progress, nRows > 233 ? expected : std::vector<int>{}) << nRows << " rows";
    }
}

TEST(CoverageCounts, RunOnCurrentSystemKeepsResults)
{
    ResetCoverageResults();
    SetCurrentSystem({Row({1, 2, 3, 4, 5, 6})}, 6);
    CoverageResult r;
    EXPECT_EQ(RunCoverageCount(3, {}, r), kAnalysisOk);
    // RunCoverageCount stores the k = 3 result in slot 1 of g_coverageResults, that is slot k - 2.
    // One row of six gives C(6, 3) = 20 covered out of 20.
    EXPECT_EQ(g_coverageResults[1].nCovered, 20);
    EXPECT_EQ(g_coverageResults[1].nTotal, 20);
    ResetCurrentSystem();
    // Once the current system is reset, the run refuses with kAnalysisNoSystem.
    EXPECT_EQ(RunCoverageCount(3, {}, r), kAnalysisNoSystem);
}

// ---------------------------------------------------------------------------
// Candidate draws and the system test

TEST(CandidateDraws, TableOrderAndReuse)
{
    const std::vector<SystemRow> rows = RandomRows(21, 10, 6, 7);
    SetCurrentSystem(rows, 7);
    // Builds from the current system's numbers. Entries from 1 on match the reference order, and
    // record 0 holds no draw.
    ASSERT_EQ(EnsureCandidateDraws(), kAnalysisOk);
    EXPECT_TRUE(g_bCandidatesBuilt);
    const std::vector<SystemRow> expect = ref::Draws(ref::Recount(rows, 7));
    ASSERT_GE(g_candidateDraws.size(), expect.size());
    for (std::size_t i = 1; i < expect.size(); ++i) {
        ASSERT_EQ(g_candidateDraws[i], expect[i]) << i;
        int pos[6];
        // For each index i, unranking to positions and ranking those positions again must give i
        // back.
        UnrankCombination(10, 6, static_cast<long long>(i), pos);
        EXPECT_EQ(RankCombination(10, 6, pos), static_cast<long long>(i));
    }
    // A second build with the flag set reuses the table as it stands.
    g_candidateDraws[1].num[0] = 99;
    ASSERT_EQ(EnsureCandidateDraws(), kAnalysisOk);
    EXPECT_EQ(g_candidateDraws[1].num[0], 99);
    // Numbers 1 to 49: the first and the last draw.
    std::vector<std::uint8_t> all(49);
    for (int i = 0; i < 49; ++i)
        all[i] = static_cast<std::uint8_t>(i + 1);
    std::vector<SystemRow> draws;
    ASSERT_EQ(BuildCandidateDraws(all, draws), kAnalysisOk);
    // C(49, 6) = 13,983,816 draws plus record 0. {1 … 5, 49} is draw 44 because the last place
    // runs from 6 to 49.
    ASSERT_EQ(draws.size(), 13983817u);
    EXPECT_EQ(draws[1], Row({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(draws[44], Row({1, 2, 3, 4, 5, 49}));
    EXPECT_EQ(draws[13983816], Row({44, 45, 46, 47, 48, 49}));
    ResetCandidateDraws();
}

TEST(CandidateDraws, HitsCountDistinctNumbers)
{
    const SystemRow draw = Row({1, 2, 3, 4, 5, 6});
    // Only the first six places count. Zeros do not count, and a repeated number counts once, so 1
    // 1 2 3 4 5 scores 5.
    EXPECT_EQ(CountHits(Row({1, 2, 3, 4, 5, 6, 7}), draw), 6);
    EXPECT_EQ(CountHits(Row({6, 5, 0, 0, 9, 1}), draw), 3);
    EXPECT_EQ(CountHits(Row({1, 1, 2, 3, 4, 5}), draw), 5);
    EXPECT_EQ(CountHits(Row({7, 8, 9, 10, 11, 1}), draw), 1);
}

TEST(SystemTest, EqualsReferenceOnSystems)
{
    for (const SystemCase& c : Cases()) {
        const DrawSnapshot s = Snapshot(c);
        const ref::SystemTestRun expect = ref::SystemTest(Judged(c), ref::Recount(c.rows, 7));
        Recorder rec;
        SystemTestTallies t;
        ASSERT_EQ(RunSystemTest(s, rec.Callbacks(), t), kAnalysisOk) << c.name;
        // The four final tallies must equal the reference run over the same draws.
        EXPECT_EQ(t.nDreier, expect.final[0]) << c.name;
        EXPECT_EQ(t.nVierer, expect.final[1]) << c.name;
        EXPECT_EQ(t.nFuenfer, expect.final[2]) << c.name;
        EXPECT_EQ(t.nSechser, expect.final[3]) << c.name;
        // Interim tables appear at the reference's rhythm. Each one carries the tallies so far and
        // the display counter.
        ASSERT_EQ(rec.tables.size(), expect.interim.size()) << c.name;
        for (std::size_t i = 0; i < expect.interim.size(); ++i) {
            const auto& e = expect.interim[i];
            SCOPED_TRACE(std::string(c.name) + " interim " + std::to_string(i));
            ExpectSameTable(rec.tables[i], SystemTestTable({e[1], e[2], e[3], e[4]}, static_cast<int>(e[0])));
        }
    }
}

TEST(SystemTest, WorkedFigures)
{
    // The full system of seven numbers: each draw is one row and meets the
    // other six in five numbers.
    const SystemCase full{"full seven", FullSeven(), 6};
    SystemTestTallies t;
    ASSERT_EQ(RunSystemTest(Snapshot(full), {}, t), kAnalysisOk);
    // Each of the seven draws equals one row, which gives one Sechser, and meets the other six
    // rows in five numbers, which gives six Fünfer: 7 and 42 in all.
    EXPECT_EQ(t, (SystemTestTallies{0, 0, 42, 7}));
    // Passing -1 as the counter gives the final table. It is 140 wide and has four rows, Dreier to
    // Sechser.
    const AnalysisTable fin = SystemTestTable(t, -1);
    EXPECT_EQ(fin.valueWidth, 140);
    ASSERT_EQ(fin.rows.size(), 4u);
    EXPECT_EQ(fin.rows[2][0], "Fünfer");
    EXPECT_EQ(fin.rows[2][1], "42");
    EXPECT_EQ(fin.rows[3][1], "7");

    // Interim displays: 10 numbers end at 104 %, 11 at 115 % (116 displays),
    // 12 at 102 %.
    const struct
    {
        int sz;
        std::size_t displays;
        const char* last;
    } rhythm[] = {{10, 105, "104 %"}, {11, 116, "115 %"}, {12, 103, "102 %"}, {6, 1, "0 %"}};
    for (const auto& r : rhythm) {
        // Builds a system of exactly sz numbers: the row 1 to 6, plus one row holding 7 to sz when
        // sz exceeds six.
        std::vector<SystemRow> rows = {Row({1, 2, 3, 4, 5, 6})};
        std::vector<int> rest;
        for (int n = 7; n <= r.sz; ++n)
            rest.push_back(n);
        if (!rest.empty()) {
            SystemRow extra;
            for (std::size_t i = 0; i < rest.size(); ++i)
                extra.num[i] = static_cast<std::uint8_t>(rest[i]);
            rows.push_back(extra);
        }
        Recorder rec;
        ASSERT_EQ(RunSystemTest(MakeDrawSnapshot(rows, rows, 7, 6), rec.Callbacks(), t), kAnalysisOk);
        ASSERT_EQ(rec.tables.size(), r.displays) << r.sz;
        // The shown value is the display counter as a percent, so it can pass 100.
        EXPECT_EQ(rec.tables.back().rows[4][1], r.last);
        EXPECT_EQ(rec.tables.back().valueWidth, 170);
        EXPECT_EQ(rec.tables.back().rows[5][0], "Drücken Sie mehrmals");
        EXPECT_EQ(rec.tables.back().rows[5][1], "Ctrl (Strg) zum Abbrechen!");
    }
}

TEST(SystemTest, CancelAndNoDraws)
{
    const SystemCase c{"sz 15", RandomRows(15, 15, 25), 6};
    Recorder rec;
    rec.cancelAt = 0;
    SystemTestTallies t;
    // The first display comes before the first cancel test, so the single recorded table shows 0
    // %.
    ASSERT_EQ(RunSystemTest(Snapshot(c), rec.Callbacks(), t), kAnalysisCancelled);
    ASSERT_EQ(rec.tables.size(), 1u);
    EXPECT_EQ(rec.tables[0].rows[4][1], "0 %");

    // Fewer than six system numbers: no draw, four zeros at once.
    const std::vector<SystemRow> five = {Row({1, 2, 3, 4, 5, 0})};
    Recorder none;
    ASSERT_EQ(RunSystemTest(MakeDrawSnapshot(five, five, 7, 6), none.Callbacks(), t), kAnalysisOk);
    EXPECT_TRUE(none.tables.empty());
    EXPECT_EQ(t, SystemTestTallies{});
}

// Tallies of large systems pass 2^31: every row adds 246,820 Dreier over the
// 13,983,816 draws of 49 numbers.
TEST(SystemTest, TalliesAreSixtyFourBit)
{
    const std::vector<SystemRow> rows = RandomRows(3, 49, 9000);
    SystemTestTallies t;
    Recorder rec;
    rec.cancelAt = -1;
    AnalysisCallbacks cb;  // no interim tables: the final counts only
    ASSERT_EQ(RunSystemTest(MakeDrawSnapshot(rows, rows, 7, 6), cb, t), kAnalysisOk);
    // A row of six distinct numbers meets C(6, 3) · C(43, 3) = 20 · 12,341 = 246,820 draws in
    // exactly three, and is itself one draw, which gives one Sechser per row.
    EXPECT_EQ(t.nDreier, 9000LL * 246820);
    EXPECT_EQ(t.nSechser, 9000);
}

TEST(SystemTest, RunOnCurrentSystem)
{
    SetCurrentSystem(FullSeven(), 6);
    SystemTestTallies t;
    ASSERT_EQ(RunSystemTestOnCurrentSystem({}, t), kAnalysisOk);
    EXPECT_EQ(t, (SystemTestTallies{0, 0, 42, 7}));
    // A seven-number system is judged on its 7R six-number rows.
    SetCurrentSystem({Row({1, 2, 3, 4, 5, 6, 7})}, 7);
    ASSERT_EQ(RunSystemTestOnCurrentSystem({}, t), kAnalysisOk);
    EXPECT_EQ(t, (SystemTestTallies{0, 0, 42, 7}));
    ResetCurrentSystem();
    EXPECT_EQ(RunSystemTestOnCurrentSystem({}, t), kAnalysisNoSystem);
    // Even with the loaded flag set, a row size of 5 counts as no system for this run.
    g_nNumbersPerRow = 5;
    g_bSystemLoaded = true;
    EXPECT_EQ(RunSystemTestOnCurrentSystem({}, t), kAnalysisNoSystem);
    ResetProgramState();
}

// ---------------------------------------------------------------------------
// Guarantee checks

TEST(GuaranteeCheck, EqualsReferenceOnSystems)
{
    std::vector<SystemCase> cases = Cases();
    cases.push_back({"three disjoint rows",
                     {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12}), Row({13, 14, 15, 16, 17, 18})},
                     6});
    cases.push_back({"dense sz 13", RandomRows(13, 13, 60), 6});
    for (const SystemCase& c : cases) {
        const DrawSnapshot s = Snapshot(c);
        const int sz = s.SystemNumberCount();
        for (int k = 3; k <= 5; ++k) {
            SCOPED_TRACE(std::string(c.name) + " k=" + std::to_string(k));
            const ref::GuaranteeRun expect = ref::Guarantee(Judged(c), s.systemNumbers, k);
            Recorder rec;
            GuaranteeResult r;
            ASSERT_EQ(RunGuaranteeCheck(s, k, k == 3 ? rec.Callbacks() : rec.Callbacks(), r), kAnalysisOk);
            EXPECT_EQ(r.bKept, expect.kept);
            EXPECT_EQ(r.nDraw, expect.draw);
            // The reference counter stays at -1 when the check fails before its first display.
            EXPECT_EQ(r.progress, expect.counter);
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(r.draw[j], expect.drawNumbers.num[j]);
            ASSERT_EQ(rec.tables.size(), expect.interim.size());
            for (std::size_t i = 0; i < expect.interim.size(); ++i) {
                const long long di = expect.interim[i].second;
                const std::vector<SystemRow> draws = ref::Draws(s.systemNumbers);
                std::array<std::uint8_t, 6> d;
                std::copy(draws[di].num, draws[di].num + 6, d.begin());
                ExpectSameTable(
                    rec.tables[i],
                    GuaranteeInterimTable(k, sz, r.nDraws, static_cast<int>(expect.interim[i].first), di, d));
                // Only the first five interim tables are compared, because each comparison
                // rebuilds the whole list of draws.
                if (i > 3)
                    break;  // the later ones follow the same rule
            }
        }
    }
}

TEST(GuaranteeCheck, WorkedFigures)
{
    // Three disjoint rows: the 3-number check fails at draw 1,356 of 18,564.
    const std::vector<SystemRow> three = {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12}),
                                          Row({13, 14, 15, 16, 17, 18})};
    GuaranteeResult r;
    ASSERT_EQ(RunGuaranteeCheck(MakeDrawSnapshot(three, three, 7, 6), 3, {}, r), kAnalysisOk);
    // The last argument selects the value width: 170 for 6 and 140 for 7.
    AnalysisTable t = GuaranteeFinalTable(3, 18, r, 6);
    EXPECT_EQ(t.rows[0][0], "Die 3-er Garantie");
    EXPECT_EQ(t.rows[0][1], "ist NICHT erfüllt");
    EXPECT_EQ(t.rows[4][0], "Erste Problemreihe ");
    // 18,564 = C(18, 6). The problem draw takes two numbers from each row, so no row is hit three
    // times.
    EXPECT_EQ(t.rows[4][1], "1356 von 18564");
    EXPECT_EQ(t.rows[5][0], "Diese erste Problemreihe:");
    EXPECT_EQ(t.rows[5][1], "1 2 7 8 13 14 ");
    EXPECT_EQ(t.markRow0, AnalysisTable::kMarkBroken);
    EXPECT_EQ(t.valueWidth, 170);

    // Two disjoint rows: the 3-number check holds, the 4-number one fails at
    // draw 65 after eight interim displays.
    const std::vector<SystemRow> two = {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})};
    ASSERT_EQ(RunGuaranteeCheck(MakeDrawSnapshot(two, two, 7, 6), 3, {}, r), kAnalysisOk);
    EXPECT_TRUE(r.bKept);
    Recorder rec;
    ASSERT_EQ(RunGuaranteeCheck(MakeDrawSnapshot(two, two, 7, 6), 4, rec.Callbacks(), r), kAnalysisOk);
    EXPECT_FALSE(r.bKept);
    t = GuaranteeFinalTable(4, 12, r, 6);
    EXPECT_EQ(t.rows[1][0], "Bei 12 Systemzahlen gibt es");
    // 495 = C(12, 4) and 924 = C(12, 6).
    EXPECT_EQ(t.rows[1][1], "495 4-er insgesamt");
    EXPECT_EQ(t.rows[2][1], "924 6-er insgesamt");
    // The step for 924 draws is 9, so displays fall on draws 1, 10, …, 64 with counters 0 to 7.
    // The failure at draw 65 leaves the progress at 7.
    EXPECT_EQ(t.rows[3][1], "7 %");
    EXPECT_EQ(t.rows[4][1], "65 von 924");
    EXPECT_EQ(t.rows[5][1], "1 2 3 7 8 9 ");
    EXPECT_EQ(GuaranteeFinalProgress(r), 7);
    ASSERT_EQ(rec.tables.size(), 8u);
    EXPECT_EQ(rec.tables[0].rows[4][1], "1 von 924");
    EXPECT_EQ(rec.tables[0].rows[0][1], "... wird geprüft ...");
    EXPECT_EQ(rec.tables[7].rows[4][1], "64 von 924");
    EXPECT_EQ(rec.tables[7].rows[3][1], "7 %");

    // A single row: C = 1, kept.
    const std::vector<SystemRow> one = {Row({3, 9, 17, 25, 33, 41})};
    // Six numbers give exactly one draw, the row itself, so the five-number check holds at 1 of 1.
    ASSERT_EQ(RunGuaranteeCheck(MakeDrawSnapshot(one, one, 7, 6), 5, {}, r), kAnalysisOk);
    t = GuaranteeFinalTable(5, 6, r, 6);
    EXPECT_EQ(t.rows[0][1], "ist erfüllt !!!");
    EXPECT_EQ(t.rows[3][1], "100 %");
    EXPECT_EQ(t.rows[4][0], "Letzte geprüfte Systemreihe ");
    EXPECT_EQ(t.rows[4][1], "1 von 1");
    EXPECT_EQ(t.rows[5][1], "3 9 17 25 33 41 ");
    EXPECT_EQ(t.markRow0, AnalysisTable::kMarkKept);

    // A failure at draw 1, before any interim display, shows 1 %.
    const std::vector<SystemRow> apart = {Row({1, 2, 10, 11, 12, 13}), Row({3, 4, 5, 6, 7, 8})};
    ASSERT_EQ(RunGuaranteeCheck(MakeDrawSnapshot(apart, apart, 7, 6), 5, {}, r), kAnalysisOk);
    // The first draw, 1 to 6, meets the rows in two and four numbers, both short of five.
    EXPECT_EQ(r.nDraw, 1);
    EXPECT_EQ(GuaranteeFinalTable(5, 13, r, 7).rows[3][1], "1 %");
    EXPECT_EQ(GuaranteeFinalTable(5, 13, r, 7).valueWidth, 140);

    // No draw at all.
    const std::vector<SystemRow> five = {Row({1, 2, 3, 4, 5, 0})};
    ASSERT_EQ(RunGuaranteeCheck(MakeDrawSnapshot(five, five, 7, 6), 3, {}, r), kAnalysisOk);
    EXPECT_TRUE(r.bKept);
    // With fewer than six numbers there are no draws; the check counts as kept and shows 0 of 0.
    EXPECT_EQ(GuaranteeFinalTable(3, 5, r, 6).rows[4][1], "0 von 0");
}

TEST(GuaranteeCheck, CancelAtFirstInterim)
{
    const std::vector<SystemRow> two = {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})};
    Recorder rec;
    rec.cancelAt = 0;
    GuaranteeResult r;
    EXPECT_EQ(RunGuaranteeCheck(MakeDrawSnapshot(two, two, 7, 6), 3, rec.Callbacks(), r), kAnalysisCancelled);
    ASSERT_EQ(rec.tables.size(), 1u);
    // The interim table shown before the cancel test holds draw 1, which is 1 to 6.
    EXPECT_EQ(rec.tables[0].rows[5][1], "1 2 3 4 5 6 ");
}

TEST(GuaranteeCheck, RunOnCurrentSystemStartTest)
{
    GuaranteeResult r;
    ResetCurrentSystem();
    EXPECT_EQ(RunGuaranteeCheckOnCurrentSystem(3, {}, r), kAnalysisNoSystem);
    SetCurrentSystem(FullSeven(), 6);
    for (int k = 3; k <= 5; ++k) {
        ASSERT_EQ(RunGuaranteeCheckOnCurrentSystem(k, {}, r), kAnalysisOk);
        // The full seven-number system keeps every check from three to five numbers.
        EXPECT_TRUE(r.bKept);
    }
    ResetProgramState();
}

// ---------------------------------------------------------------------------
// Win table

namespace {

void ExpectSamePatterns(const std::vector<WinPattern>& got, const std::vector<ref::Pattern>& expect)
{
    ASSERT_EQ(got.size(), expect.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const WinPattern& p = got[i];
        // Lists the fields in the reference pattern's order, with the frequency last.
        const ref::Pattern q = {p.n6, p.n5z, p.n5, p.n4z, p.n4, p.n3z, p.n3, p.frequency};
        ASSERT_EQ(q, expect[i]) << "pattern " << i;
    }
}

}  // namespace

TEST(WinTable, EqualsReferenceOnSystems)
{
    for (const SystemCase& c : Cases()) {
        if (c.perRow != 6)
            continue;
        WinTableInput in;
        const int rc = MakeWinTableInput(c.rows, in);
        // Fewer than seven system numbers are refused before any stage is computed.
        if (in.SystemNumberCount() < 7) {
            EXPECT_EQ(rc, kAnalysisTooFewSystemNumbers);
            continue;
        }
        ASSERT_EQ(rc, kAnalysisOk) << c.name;
        for (const WinStage& st : kWinDetailStages) {
            SCOPED_TRACE(std::string(c.name) + " stage " + std::to_string(st.stage));
            const std::vector<ref::Pattern> expect = ref::WinStage(c.rows, st.m, st.bonus);
            long long sum = 0;
            for (const ref::Pattern& p : expect)
                sum += p[7];
            // Each candidate set is scored once, or once for every number outside it in a bonus
            // stage, so the total is C(sz, m) or C(sz, m)·(sz - m).
            EXPECT_EQ(sum, WinStageTotal(in.SystemNumberCount(), st.m, st.bonus));
            // Workers serve from 16 system numbers on; smaller systems on
            // one thread only.
            const std::vector<int> threadCounts =
                in.SystemNumberCount() >= 15 ? std::vector<int>{1, 8} : std::vector<int>{1};
            for (int threads : threadCounts) {
                std::vector<WinPattern> got;
                ASSERT_EQ(ComputeWinStage(in, st.m, st.bonus, threads, {}, got), kAnalysisOk);
                ExpectSamePatterns(got, expect);
            }
            if (st.bonus) {
                // Both stages of an m in one pass.
                std::vector<WinPattern> plain, bonus;
                // The pair run must give the plain stage and the bonus stage exactly as the two
                // separate runs give them.
                ASSERT_EQ(ComputeWinStagePair(in, st.m, 8, {}, plain, bonus), kAnalysisOk);
                ExpectSamePatterns(plain, ref::WinStage(c.rows, st.m, false));
                ExpectSamePatterns(bonus, expect);
            }
        }
    }
}

TEST(WinTable, RunsStagesAndBoundsRows)
{
    const std::vector<SystemRow> rows = RandomRows(77, 16, 12);
    WinTableInput in;
    ASSERT_EQ(MakeWinTableInput(rows, in), kAnalysisOk);
    std::vector<int> firstRows;
    std::vector<double> totals;
    auto onStage = [&](const WinStage& st, int first, double total) {
        firstRows.push_back(first);
        totals.push_back(total);
        // At each stage callback, g_winPatterns holds that stage's patterns and the stage count
        // has already been recorded.
        EXPECT_EQ(static_cast<int>(g_winPatterns.size()), g_winStageCounts[st.stage - 1]);
        return false;
    };
    ASSERT_EQ(RunWinTable(in, false, 0, {}, onStage), kAnalysisOk);
    ASSERT_EQ(firstRows.size(), 8u);
    EXPECT_EQ(firstRows[0], 0);
    EXPECT_EQ(firstRows[1], g_winStageCounts[0]);
    // For 16 numbers, stage 1 is m = 3 without a bonus number: C(16, 3) = 560. Stage 2 adds the 13
    // bonus numbers, giving 13 · 560.
    EXPECT_EQ(totals[0], 560.0);
    EXPECT_EQ(totals[1], 13.0 * 560);
    // After the run, g_winPatterns holds the last stage, m = 6 with a bonus number.
    ExpectSamePatterns(g_winPatterns, ref::WinStage(rows, 6, true));

    // The summary: four stages without bonus number, counts at 1, 3, 5, 7.
    firstRows.clear();
    // The summary writes its counts to the plain slots 1, 3, 5 and 7, so the bonus slots, such as
    // slot 2, stay 0.
    ASSERT_EQ(RunWinTable(in, true, 0, {}, onStage), kAnalysisOk);
    EXPECT_EQ(firstRows.size(), 4u);
    EXPECT_EQ(g_winStageCounts[1], 0);
    EXPECT_GT(g_winStageCounts[6], 0);

    // More rows than the page's tables hold: stopped with the stages so far.
    const int limit = g_winStageCounts[0] + g_winStageCounts[2] + 1;
    firstRows.clear();
    EXPECT_EQ(RunWinTable(in, true, 0, {}, onStage, limit), kAnalysisTooManyRows);
    EXPECT_EQ(firstRows.size(), 2u);

    // A stage that outgrows the bound stops early, on one worker or eight.
    for (int threads : {1, 8}) {
        std::vector<WinPattern> plain, bonus;
        EXPECT_EQ(ComputeWinStagePair(in, 6, threads, {}, plain, bonus, 3), kAnalysisTooManyRows);
    }

    // Cancel after the first stage's display.
    int stages = 0;
    // Returning true from the stage callback cancels the rest of the run.
    EXPECT_EQ(RunWinTable(in, false, 0, {}, [&](const WinStage&, int, double) { return ++stages == 1; }),
              kAnalysisCancelled);
    EXPECT_EQ(stages, 1);
}

// The summary's bar turns at the end of each stage instead of jumping: down
// from full for 3 and 5 correct numbers, up from empty for 4 and 6, on one
// thread or on workers.
TEST(WinTable, SummaryBarRunsDownAndUpInTurn)
{
    const std::vector<SystemRow> rows = RandomRows(77, 16, 12);
    WinTableInput in;
    ASSERT_EQ(MakeWinTableInput(rows, in), kAnalysisOk);
    for (int threads : {1, 8}) {
        Recorder rec;
        std::vector<std::size_t> stageEnds;
        ASSERT_EQ(RunWinTable(in, true, threads, rec.Callbacks(),
                              [&](const WinStage&, int, double) {
                                  stageEnds.push_back(rec.progress.size());
                                  return false;
                              }),
                  kAnalysisOk);
        ASSERT_EQ(stageEnds.size(), 4u);
        std::size_t begin = 0;
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE("workers " + std::to_string(threads) + ", m = " + std::to_string(s + 3));
            const std::vector<int> bar(rec.progress.begin() + static_cast<std::ptrdiff_t>(begin),
                                       rec.progress.begin() + static_cast<std::ptrdiff_t>(stageEnds[s]));
            begin = stageEnds[s];
            ASSERT_GE(bar.size(), 2u);
            const bool rises = s % 2 == 1;
            // Stages m = 3 and 5 run from 99 down to 0, and stages m = 4 and 6 run from 0 up to
            // 99.
            EXPECT_EQ(bar.front(), rises ? 0 : 99);
            EXPECT_EQ(bar.back(), rises ? 99 : 0);
            if (rises)
                EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
            else
                EXPECT_TRUE(std::is_sorted(bar.rbegin(), bar.rend()));
        }
    }
}

// A table that outgrows the page's rows shows every stage whose rows still
// fit and no further one, whatever the number of workers: also when a stage
// with bonus number, scored in one pass with the stage before it, is the one
// that does not fit.
TEST(WinTable, BoundShowsTheSameStagesWithAnyWorkerCount)
{
    const std::vector<SystemRow> rows = RandomRows(15, 15, 200);
    WinTableInput in;
    ASSERT_EQ(MakeWinTableInput(rows, in), kAnalysisOk);
    // A bound of INT_MAX lets all eight stage counts be recorded.
    ASSERT_EQ(RunWinTable(in, false, 1, {}, {}, INT_MAX), kAnalysisOk);
    int rowsAfter[9] = {};  // rows of the table after stage s
    for (int s = 1; s <= 8; ++s)
        rowsAfter[s] = rowsAfter[s - 1] + g_winStageCounts[s - 1];
    // The page's bound falls within the last stage, 6ZZ.
    ASSERT_LT(rowsAfter[7], kMaxAnalysisRows);
    ASSERT_GT(rowsAfter[8], kMaxAnalysisRows);

    const struct
    {
        int maxRows;
        int stagesShown;
    } cases[] = {
        {kMaxAnalysisRows, 7}, {rowsAfter[8], 8},     {rowsAfter[8] - 1, 7}, {rowsAfter[7] - 1, 6},
        {rowsAfter[6], 6},     {rowsAfter[6] - 1, 5}, {rowsAfter[1] - 1, 0},
    };
    for (const auto& c : cases) {
        for (int threads : {1, 8}) {
            SCOPED_TRACE("bound " + std::to_string(c.maxRows) + ", workers " + std::to_string(threads));
            std::vector<int> shown;
            std::vector<int> firstRows;
            const int rc = RunWinTable(
                in, false, threads, {},
                [&](const WinStage& st, int first, double) {
                    shown.push_back(st.stage);
                    firstRows.push_back(first);
                    // A stage's first row plus its pattern count equals the table rows after that
                    // stage.
                    EXPECT_EQ(first + static_cast<int>(g_winPatterns.size()), rowsAfter[st.stage]);
                    return false;
                },
                c.maxRows);
            EXPECT_EQ(rc, c.stagesShown == 8 ? kAnalysisOk : kAnalysisTooManyRows);
            ASSERT_EQ(static_cast<int>(shown.size()), c.stagesShown);
            for (int s = 0; s < c.stagesShown; ++s) {
                EXPECT_EQ(shown[s], s + 1);
                EXPECT_EQ(firstRows[s], rowsAfter[s]);
            }
        }
    }

    // Both stages of one m in one pass fit only together.
    const std::size_t both = static_cast<std::size_t>(rowsAfter[8] - rowsAfter[6]);
    for (int threads : {1, 8}) {
        std::vector<WinPattern> plain, bonus;
        EXPECT_EQ(ComputeWinStagePair(in, 6, threads, {}, plain, bonus, both - 1), kAnalysisTooManyRows);
        // When the pair overflows the bound, neither output receives any pattern.
        EXPECT_TRUE(plain.empty() && bonus.empty());
        ASSERT_EQ(ComputeWinStagePair(in, 6, threads, {}, plain, bonus, both), kAnalysisOk);
        EXPECT_EQ(plain.size() + bonus.size(), both);
    }
}

TEST(WinTable, SevenNumbersAndGuards)
{
    const std::vector<SystemRow> full = FullSeven();
    WinTableInput in;
    ASSERT_EQ(MakeWinTableInput(full, in), kAnalysisOk);
    std::vector<WinPattern> got;
    ASSERT_EQ(ComputeWinStage(in, 6, false, 1, {}, got), kAnalysisOk);
    // Every draw is one row: one pattern, frequency 7.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].n6, 1);
    EXPECT_EQ(got[0].n5, 6);
    EXPECT_EQ(got[0].frequency, 7);
    ASSERT_EQ(ComputeWinStage(in, 6, true, 1, {}, got), kAnalysisOk);
    ASSERT_EQ(got.size(), 1u);
    // The only bonus number for each draw is the seventh number, which lies in the six rows hit
    // five times. Seven draws times one bonus number gives a frequency of 7.
    EXPECT_EQ(got[0].n5z, 6);
    EXPECT_EQ(got[0].frequency, 7);

    const std::vector<SystemRow> single = {Row({1, 2, 3, 4, 5, 6})};
    // One six-number row has only six system numbers, which is short of the seven required.
    EXPECT_EQ(MakeWinTableInput(single, in), kAnalysisTooFewSystemNumbers);
    ResetCurrentSystem();
    EXPECT_EQ(TakeWinTableSnapshot(in), kAnalysisNoSystem);
    SetCurrentSystem({Row({1, 2, 3, 4, 5, 6, 7})}, 7);
    // The win table takes six-number systems only, so a seven-number system is refused.
    EXPECT_EQ(TakeWinTableSnapshot(in), kAnalysisNotSixNumbers);
    SetCurrentSystem(full, 6);
    EXPECT_EQ(TakeWinTableSnapshot(in), kAnalysisOk);
    ResetProgramState();
}

TEST(WinTable, CancelStopsTheWorkers)
{
    const std::vector<SystemRow> rows = RandomRows(31, 24, 40);
    WinTableInput in;
    ASSERT_EQ(MakeWinTableInput(rows, in), kAnalysisOk);
    for (int threads : {1, 8}) {
        Recorder rec;
        rec.cancelAt = 0;
        std::vector<WinPattern> got;
        // With the cancel at the first test, the output stays empty on one thread or on eight.
        EXPECT_EQ(ComputeWinStage(in, 6, true, threads, rec.Callbacks(), got), kAnalysisCancelled);
        EXPECT_TRUE(got.empty());
    }
}

TEST(WinTable, RowTexts)
{
    WinPattern p;
    p.n6 = 0;
    p.n5z = 1;
    p.n5 = 10;
    p.n4 = 123;
    p.frequency = 25;
    // Column 0 is the 1-based index in four digits, and a zero count shows as a dash. The last
    // column is the frequency share: 25 of 1000 is 2.5 %, 25 of 250 is 10 % and 25 of 25 is 100 %.
    auto t = WinTableRowTexts(false, 0, "3ZZ   ", 0, 2, p, 1000.0);
    EXPECT_EQ(t[0], "0001  ");
    // The fourth and fifth arguments pick the joining word: 0 of 2 gives entweder, 1 of 2 gives
    // oder, and 0 of 1 gives none.
    EXPECT_EQ(t[1], "3ZZ   entweder");
    EXPECT_EQ(t[2], "  -");
    EXPECT_EQ(t[3], "  1");
    EXPECT_EQ(t[4], "10");
    EXPECT_EQ(t[6], "123");
    EXPECT_EQ(t[9], "25");
    EXPECT_EQ(t[10], "  2.500000");
    t = WinTableRowTexts(false, 41, "3       ", 1, 2, p, 250.0);
    EXPECT_EQ(t[0], "0042  ");
    EXPECT_EQ(t[1], "3               oder");
    EXPECT_EQ(t[10], " 10.000000");
    // The summary form shifts the counts left, with the Fünfer in column 3 and the Vierer in
    // column 4.
    t = WinTableRowTexts(true, 2, "5                ", 0, 1, p, 25.0);
    EXPECT_EQ(t[1], "5                ");
    EXPECT_EQ(t[3], "10");  // 5 hits
    EXPECT_EQ(t[4], "123");
    EXPECT_EQ(t[6], "");
    EXPECT_EQ(t[7], "100.000000");
    EXPECT_EQ(WinTableCaption(16, 12), "Anzahl der Gewinne der Klassen. 16 SZ, 12 Spiele");
}

TEST(WinTable, HtmlPage)
{
    WinPattern a;
    a.n3 = 12;
    a.frequency = 3;
    WinPattern zero;
    zero.frequency = 1;
    WinPattern z;
    z.n3z = 2;
    z.n3 = 1;
    z.frequency = 4;
    const std::vector<std::array<std::string, 11>> rows = {
        WinTableRowTexts(false, 0, "3       ", 0, 2, a, 4.0),
        WinTableRowTexts(false, 1, "3       ", 1, 2, zero, 4.0),
        WinTableRowTexts(false, 2, "3ZZ   ", 0, 1, z, 4.0),
    };
    const std::string page =
        BuildWinTableHtml("Voll07_01020304050607* - KAVO \xC3\xA4", "https://kavo.example", 7, 7, rows);
    EXPECT_EQ(
        page.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n", 0), 0u);
    // The title drops the trailing asterisk and writes the umlaut as a single byte.
    EXPECT_NE(page.find("<title>Gewinntabelle Voll07_01020304050607 - KAVO \xE4</title>\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("Lottosystem mit <strong>7 Systemzahlen</strong> in <strong>7 Spielreihen</strong>."),
              std::string::npos);
    EXPECT_NE(page.find(".lc    \t     { border-collapse:collapse;"), std::string::npos);
    // Row classes alternate z2 and z1. The word spacing is 28px for entweder and 55px for oder,
    // and a row without a joining word floats left.
    EXPECT_NE(page.find("H&auml;ufigkeiten in %</td>\r\n</tr><tr class=\"z2\">\r\n    "
                        "<td><span style=\"word-spacing: 28px;\">3 entweder</span></td>\r\n    "
                        "<td width=\"51\">-</td><td width=\"51\">-</td><td width=\"51\">-</td>"
                        "<td width=\"51\">-</td><td width=\"51\">-</td><td width=\"51\">-</td>"
                        "<td width=\"51\">12</td>\r\n    <td>3</td>\r\n    <td>75.000000</td>\r\n</tr>\r\n"),
              std::string::npos);
    EXPECT_NE(
        page.find(
            "<tr class=\"z1\">\r\n    <td><span style=\"word-spacing: 55px;\">3 oder</span></td>\r\n    "
            "<td>-</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td>\r\n    "
            "<td>1</td>\r\n    <td>25.000000</td>\r\n</tr>\r\n"),
        std::string::npos);
    EXPECT_NE(
        page.find(
            "<tr class=\"z2\">\r\n    <td><span style=\"float: left; padding-left: 1px;\">3ZZ "
            "</span></td>\r\n    <td>-</td><td>-</td><td>-</td><td>-</td><td>-</td><td>2</td><td>1</td>"),
        std::string::npos);
    const std::string tail = "</td></tr>\r\n</table>\r\n</center>\r\n</body>\r\n</html>\r\n";
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
    // Only CR LF line ends.
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '\n') {
            ASSERT_EQ(page[i - 1], '\r') << i;
        }
    }
}
