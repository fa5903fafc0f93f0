/*
 * Decides whether every 6-number draw from the system numbers has at least k of its numbers inside
 * one system row, for k from 3 to 5, and builds the German tables that report the check.
 * RunGuaranteeCheck turns each row into a bitmask of positions. It fills ext with, for each
 * (k-1)-subset of positions, the union of the rows holding it, and hands both to GuaranteeSearch.
 * The search walks the draws depth first in lexicographic order of positions and skips whole
 * subtrees already met, calling the callbacks for progress, interim tables and cancelling at every
 * step-th met draw. Its rank and counter then fill GuaranteeResult for the final table.
 */
#include "analysis/GuaranteeCheck.h"

#include <algorithm>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "analysis/Binomial.h"
#include "analysis/CandidateDraws.h"
#include "analysis/SystemTest.h"
#include "system/CurrentSystem.h"
#include "system/NextCombination.h"

namespace {

std::string DrawText(const std::array<std::uint8_t, 6>& draw)
{
    // A leading 0 marks the all-zero array of a result without a draw, which shows as empty text.
    if (draw[0] == 0)
        return std::string();
    std::string s;
    for (std::uint8_t v : draw)
        s += FormatDecimalInt(v) + " ";
    return s;
}

std::string Title(int k)
{
    return "Die " + FormatDecimalInt(k) + "-er Garantie";
}

// The three heading rows shared by the interim and final tables: the title with the state text,
// the count C(sz, k) of k-number sets, and the count of draws.
void HeadRows(AnalysisTable& t, int k, int sz, long long nDraws, const char* state)
{
    const std::string bei = "Bei " + FormatDecimalInt(sz) + " Systemzahlen gibt es";
    t.rows.push_back({Title(k), state});
    t.rows.push_back({bei, FormatDecimalInt(Binomial(sz, k)) + " " + FormatDecimalInt(k) + "-er insgesamt"});
    t.rows.push_back({bei, FormatDecimalInt(nDraws) + " 6-er insgesamt"});
}

// Colex rank of a set of positions given as a mask (bits ascending).
struct Ranker
{
    const long long (&c)[65][8] = SmallBinomials().c;
    // Sums C(pos[i], i + 1) over ascending positions; e.g. {1, 3} with k = 2 gives C(1,1) + C(3,2)
    // = 1 + 3 = 4, the place of {1,3} after {0,1}, {0,2}, {1,2}, {0,3}.
    long long Rank(const int* pos, int k) const
    {
        long long r = 0;
        for (int i = 0; i < k; ++i)
            r += c[pos[i]][i + 1];
        return r;
    }
};
const Ranker& TheRanker()
{
    static const Ranker r;
    return r;
}

// Depth-first search over the draws in candidate order. pass[d] holds the
// positions x for which prefix + {x} already holds k numbers of one row;
// every draw below such a node is met, so the whole subtree is skipped.
class GuaranteeSearch
{
public:
    GuaranteeSearch(int sz, int k, const std::vector<std::uint64_t>& ext, const AnalysisCallbacks& cb,
                    const std::vector<std::uint8_t>& numbers, long long nDraws)
        : m_sz(sz),
          m_k(k),
          m_ext(ext),
          m_cb(cb),
          m_numbers(numbers),
          m_nDraws(nDraws),
          m_step(InterimStep(nDraws))
    {
    }

    // Returns kAnalysisOk with m_failing = 0 (all met) or the first problem
    // draw, or kAnalysisCancelled.
    int Run()
    {
        m_pass[0] = 0;
        const int rc = Visit(0, 0);
        if (rc != kAnalysisOk || m_failing != 0)
            return rc;
        return Emit(m_nDraws + 1);  // interim displays after the last skipped draws
    }

    long long m_failing = 0;
    int m_counter = -1;

private:
    // Interim displays for every draw below rank 'upTo' (those are all met).
    int Emit(long long upTo)
    {
        // Shows every interim draw whose rank is below upTo and at most nDraws, stepping
        // m_nextCheck by m_step. Each display raises m_counter, which starts at -1, so the first
        // display reports 0. With C(49, 6) = 13983816 draws the step is 139838, giving displays at
        // draws 1, 139839, and so on.
        while (m_nextCheck < upTo && m_nextCheck <= m_nDraws) {
            int pos[6];
            UnrankCombination(m_sz, 6, m_nextCheck, pos);
            std::array<std::uint8_t, 6> draw;
            for (int j = 0; j < 6; ++j)
                draw[j] = m_numbers[pos[j]];
            ++m_counter;
            m_cb.Progress(m_counter);
            m_cb.Show(GuaranteeInterimTable(m_k, m_sz, m_nDraws, m_counter, m_nextCheck, draw));
            // A cancel travels back up through Visit and Run as the return code and stops the
            // search at once.
            if (m_cb.Cancel())
                return kAnalysisCancelled;
            m_nextCheck += m_step;
        }
        return kAnalysisOk;
    }

    int Visit(int depth, int from)
    {
        const Ranker& R = TheRanker();
        // e stops at sz - 6 + depth so that the 5 - depth later places still find positions above
        // e.
        for (int e = from; e <= m_sz - 6 + depth; ++e) {
            // Draws under prefix + {e}: the 5 - depth remaining places chosen from the sz - 1 - e
            // positions above e; e.g. sz = 10, depth 0, e = 0 gives C(9, 5) = 126.
            const long long size = R.c[m_sz - 1 - e][5 - depth];
            // A set bit means every draw under prefix + {e} is met, so they are counted into
            // m_rank unvisited, and any interim draws among them are shown now.
            if ((m_pass[depth] >> e) & 1) {
                m_rank += size;
                if (m_nextCheck <= m_rank) {
                    const int rc = Emit(m_rank + 1);
                    if (rc != kAnalysisOk)
                        return rc;
                }
                continue;
            }
            // m_rank counts the draws before this leaf, so its 1-based rank is m_rank + 1; the
            // interim draws before it are still shown first.
            if (depth == 5) {
                // No row meets this draw in k numbers.
                m_failing = m_rank + 1;
                return Emit(m_failing);
            }
            m_prefix[depth] = e;
            // New (k-1)-subsets of the prefix are those holding e.
            std::uint64_t pass = m_pass[depth];
            // Subsets of older prefix members are already in m_pass[depth]; each new one is e plus
            // k - 2 earlier members, so they exist only once depth reaches k - 2.
            const int need = m_k - 2;  // other members besides e
            if (depth >= need) {
                int idx[6];
                for (int i = 0; i < need; ++i)
                    idx[i] = i;
                while (true) {
                    int pos[6];
                    for (int i = 0; i < need; ++i)
                        pos[i] = m_prefix[idx[i]];
                    pos[need] = e;
                    // ext of the (k-1)-set marks each x that completes it to k numbers of one row;
                    // ORing keeps the bits inherited from the older prefix.
                    pass |= m_ext[R.Rank(pos, need + 1)];
                    if (!NextCombination(std::span<int>(idx, need), depth - 1))
                        break;
                }
            }
            m_pass[depth + 1] = pass;
            const int rc = Visit(depth + 1, e + 1);
            // Only the first problem draw is reported, so a found one ends every loop above.
            if (rc != kAnalysisOk || m_failing != 0)
                return rc;
        }
        return kAnalysisOk;
    }

    int m_sz;
    int m_k;
    const std::vector<std::uint64_t>& m_ext;
    const AnalysisCallbacks& m_cb;
    const std::vector<std::uint8_t>& m_numbers;
    long long m_nDraws;
    long long m_step;
    long long m_rank = 0;  // draws passed so far
    long long m_nextCheck = 1;
    int m_prefix[6] = {};
    std::uint64_t m_pass[7] = {};
};

}  // namespace

AnalysisTable GuaranteeInterimTable(int k, int nSystemNumbers, long long nDraws, int progress, long long i,
                                    const std::array<std::uint8_t, 6>& draw)
{
    AnalysisTable t;
    t.valueWidth = 140;
    HeadRows(t, k, nSystemNumbers, nDraws, "... wird geprüft ...");
    t.rows.push_back({"Progress", FormatDecimalInt(progress) + " %"});
    t.rows.push_back(
        {"Gerade geprüfte Systemreihe ", FormatDecimalInt(i) + " von " + FormatDecimalInt(nDraws)});
    t.rows.push_back({"Diese geprüfte Systemreihe:", DrawText(draw)});
    t.rows.push_back({kTextPressSeveralTimes, kTextCtrlToCancel});
    return t;
}

int GuaranteeFinalProgress(const GuaranteeResult& r)
{
    return r.bKept ? 99 : std::max(r.progress, 1);
}

AnalysisTable GuaranteeFinalTable(int k, int nSystemNumbers, const GuaranteeResult& r, int nNumbersPerRow)
{
    AnalysisTable t;
    const std::string of = FormatDecimalInt(r.nDraw) + " von " + FormatDecimalInt(r.nDraws);
    if (r.bKept) {
        t.valueWidth = 140;
        t.markRow0 = AnalysisTable::kMarkKept;
        HeadRows(t, k, nSystemNumbers, r.nDraws, "ist erfüllt !!!");
        t.rows.push_back({"Progress", "100 %"});
        t.rows.push_back({"Letzte geprüfte Systemreihe ", of});
        t.rows.push_back({"Diese geprüfte Systemreihe:", DrawText(r.draw)});
    } else {
        t.valueWidth = nNumbersPerRow == 6 ? 170 : 140;
        t.markRow0 = AnalysisTable::kMarkBroken;
        HeadRows(t, k, nSystemNumbers, r.nDraws, "ist NICHT erfüllt");
        t.rows.push_back({"Progress", FormatDecimalInt(std::max(r.progress, 1)) + " %"});
        t.rows.push_back({"Erste Problemreihe ", of});
        t.rows.push_back({"Diese erste Problemreihe:", DrawText(r.draw)});
    }
    return t;
}

int RunGuaranteeCheck(const DrawSnapshot& s, int k, const AnalysisCallbacks& cb, GuaranteeResult& r)
{
    r = GuaranteeResult{};
    // ext and the search size their subsets by k, so only thresholds 3 to 5 are accepted.
    if (k < 3 || k > 5)
        return kAnalysisUnknownRowSize;
    const int sz = s.SystemNumberCount();
    // Positions must fit the 64-bit row masks and m_pass.
    if (sz > 64)
        return kAnalysisTooManyNumbers;
    const std::vector<std::uint64_t> masks = RowIndexMasks(s.rows, s.systemNumbers);
    r.nDraws = BinomialExact(sz, 6);
    // Fewer than six system numbers give no draw at all, which counts as kept; r.draw stays all
    // zero, so the tables show no numbers.
    if (r.nDraws == 0) {
        r.bKept = true;
        return kAnalysisOk;
    }

    // ext[S] for every (k-1)-subset S of the positions: the union of the rows
    // that hold S. S + {x} lies in a row exactly when x is in ext[S].
    const Ranker& R = TheRanker();
    std::vector<std::uint64_t> ext;
    try {
        // One entry per (k-1)-subset, C(sz, k - 1) of them, e.g. C(64, 4) = 635376 for k = 5; a
        // failed allocation becomes an error code.
        ext.assign(static_cast<std::size_t>(R.c[sz][k - 1]), 0);
    } catch (const std::bad_alloc&) {
        return kAnalysisNoMemory;
    }
    for (std::uint64_t m : masks) {
        int pos[6];
        int n = 0;
        // Clearing the lowest set bit each pass lists the positions in ascending order, as Rank
        // needs.
        for (std::uint64_t b = m; b != 0; b &= b - 1)
            pos[n++] = __builtin_ctzll(b);
        // A row with fewer than k system numbers can never hold k numbers of a draw.
        if (n < k)
            continue;
        const int t = k - 1;
        int idx[6];
        for (int i = 0; i < t; ++i)
            idx[i] = i;
        while (true) {
            int sub[6];
            for (int i = 0; i < t; ++i)
                sub[i] = pos[idx[i]];
            // Each (k-1)-subset of the row receives the whole row mask.
            ext[R.Rank(sub, t)] |= m;
            if (!NextCombination(std::span<int>(idx, t), n - 1))
                break;
        }
    }

    GuaranteeSearch search(sz, k, ext, cb, s.systemNumbers, r.nDraws);
    const int rc = search.Run();
    // The counter is kept even after a cancel or error.
    r.progress = search.m_counter;
    if (rc != kAnalysisOk)
        return rc;
    r.bKept = search.m_failing == 0;
    // A kept system reports the last draw, rank C(sz, 6); a broken one its first problem draw.
    r.nDraw = r.bKept ? r.nDraws : search.m_failing;
    int pos[6];
    UnrankCombination(sz, 6, r.nDraw, pos);
    for (int j = 0; j < 6; ++j)
        r.draw[j] = s.systemNumbers[pos[j]];
    return kAnalysisOk;
}

int RunGuaranteeCheckOnCurrentSystem(int k, const AnalysisCallbacks& cb, GuaranteeResult& r)
{
    const CurrentSystemView system = CurrentSystem();
    if (system.nSystemNumbers == 0 || system.RowCount() == 0)
        return kAnalysisNoSystem;
    DrawSnapshot s;
    const int rc = TakeDrawSnapshot(s);
    if (rc != kAnalysisOk)
        return rc;
    return RunGuaranteeCheck(s, k, cb, r);
}
