/*
 * Derives the sorted distinct system numbers from the current rows and lists every six-number
 * combination of them in g_candidateDraws, built lazily behind g_bCandidatesBuilt. CountHits
 * compares a row with a draw; RankCombination and UnrankCombination map between a lexicographic
 * rank and subset positions.
 */
#include "analysis/CandidateDraws.h"

#include <algorithm>
#include <new>

#include "analysis/AnalysisCommon.h"
#include "analysis/Binomial.h"
#include "system/CurrentSystem.h"

std::vector<std::uint8_t> g_sortedSystemNumbers(50, 0);
std::vector<SystemRow> g_candidateDraws;

std::vector<std::uint8_t> CollectSystemNumbers(std::span<const SystemRow> rows, int nPlaces)
{
    // Indexed by the uint8_t place values, so 256 entries cover every value and a number is pushed
    // once however often it stands.
    bool seen[256] = {};
    std::vector<std::uint8_t> numbers;
    nPlaces = std::clamp(nPlaces, 0, 7);
    for (const SystemRow& row : rows) {
        for (int p = 0; p < nPlaces; ++p) {
            const std::uint8_t v = row.num[p];
            if (v != 0 && !seen[v]) {
                seen[v] = true;
                numbers.push_back(v);
            }
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void RecountSystemNumbers()
{
    g_sortedSystemNumbers = CollectSystemNumbers(ValidSystemRows(), 7);
}

int BuildCandidateDraws(std::span<const std::uint8_t> numbers, std::vector<SystemRow>& draws)
{
    const int n = static_cast<int>(numbers.size());
    if (n > 64)
        return kAnalysisTooManyNumbers;
    const long long c = BinomialExact(n, 6);
    try {
        // The table only grows; record 0 is left unused so that draw i sits at index i.
        if (draws.size() < static_cast<std::size_t>(c + 1))
            draws.resize(static_cast<std::size_t>(c + 1));
    } catch (const std::bad_alloc&) {
        return kAnalysisNoMemory;
    }
    // With fewer than six numbers only record 0 exists and no draw is written.
    if (c == 0)
        return kAnalysisOk;
    SystemRow* out = draws.data() + 1;
    SystemRow r;
    // Each bound leaves room for the places after it; with n = 7 the seven draws run from
    // numbers[0..5] to numbers[1..6].
    for (int a = 0; a < n - 5; ++a) {
        r.num[0] = numbers[a];
        for (int b = a + 1; b < n - 4; ++b) {
            r.num[1] = numbers[b];
            for (int c3 = b + 1; c3 < n - 3; ++c3) {
                r.num[2] = numbers[c3];
                for (int d = c3 + 1; d < n - 2; ++d) {
                    r.num[3] = numbers[d];
                    for (int e = d + 1; e < n - 1; ++e) {
                        r.num[4] = numbers[e];
                        for (int f = e + 1; f < n; ++f) {
                            r.num[5] = numbers[f];
                            *out++ = r;
                        }
                    }
                }
            }
        }
    }
    return kAnalysisOk;
}

int EnsureCandidateDraws()
{
    if (g_bCandidatesBuilt)
        return kAnalysisOk;
    RecountSystemNumbers();
    const int rc = BuildCandidateDraws(g_sortedSystemNumbers, g_candidateDraws);
    // On failure the built flag stays clear, so the next call tries again.
    if (rc != kAnalysisOk)
        return rc;
    MarkCandidatesBuilt();
    return kAnalysisOk;
}

int CountHits(const SystemRow& row, const SystemRow& draw)
{
    int hits = 0;
    for (int p = 0; p < 6; ++p) {
        const std::uint8_t v = row.num[p];
        if (v == 0)
            continue;
        // A row 5, 5, 9 against a draw holding 5 and 9 counts 2, since the second 5 is skipped
        // here.
        bool repeated = false;
        for (int q = 0; q < p; ++q)
            repeated = repeated || row.num[q] == v;
        if (repeated)
            continue;
        for (int d = 0; d < 6; ++d) {
            if (draw.num[d] == v) {
                ++hits;
                break;
            }
        }
    }
    return hits;
}

void UnrankCombination(int n, int k, long long rank, int* positions)
{
    long long r = rank - 1;  // 0-based
    int next = 0;
    for (int j = 0; j < k; ++j) {
        for (int v = next; v < n; ++v) {
            // The number of combinations whose slot j holds v. E.g. n = 4, k = 2, rank 4: r = 3
            // skips v = 0 (block 3), then v = 1 (block 2) holds r = 0, and slot 1 takes 2, giving
            // {1, 2}.
            const long long block = BinomialExact(n - 1 - v, k - 1 - j);
            if (r < block) {
                positions[j] = v;
                next = v + 1;
                break;
            }
            r -= block;
        }
    }
}

long long RankCombination(int n, int k, const int* positions)
{
    long long r = 0;
    int next = 0;
    for (int j = 0; j < k; ++j) {
        for (int v = next; v < positions[j]; ++v)
            r += BinomialExact(n - 1 - v, k - 1 - j);
        next = positions[j] + 1;
    }
    return r + 1;
}

void ResetCandidateDraws()
{
    g_sortedSystemNumbers.assign(50, 0);
    g_candidateDraws.clear();
    // shrink_to_fit asks to release the storage that BuildCandidateDraws never shrinks.
    g_candidateDraws.shrink_to_fit();
    MarkCandidatesOutdated();
}
