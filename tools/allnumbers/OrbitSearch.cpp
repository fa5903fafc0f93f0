// orbitsearch: finds the free "three of every four" parts of the all-numbers
// systems (23 indices in 54 rows, 27 indices in 86 rows).
//
//   orbitsearch V R GROUP SEED SECONDS [TEMP] [ORBITROWS]
//
// GROUP names a group acting on the indices 0..V-1:
//   c:L1,L2,...   one permutation made of cycles of lengths L1, L2, ... on
//                 consecutive indices; the remaining indices stay fixed
//   aff3          the translations of AG(3,3) (V = 27)
//   z9z3          Z9 x Z3 acting regularly (V = 27)
// Stage one chooses whole orbits of rows (at most ORBITROWS rows, default
// R minus the number of fixed rows) by annealing so that few 4-sets stay
// uncovered. Stage two adds the remaining rows: the fixed rows under a
// relabelling chosen by the search, and free rows, until every 4-set is
// covered. The result is relabelled so that the fixed rows read exactly as
// given, checked with the shared property checker and printed as C++ rows.

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalogue/WheelProperties.h"

namespace {

using Mask = std::uint32_t;
using Perm = std::vector<int>;

int g_v = 0;
// Pascal-triangle table with g_binom[m][k] = C(m,k) for m up to 32 and k up to 7, which is enough
// to rank 4-sets and 6-sets; InitBinom must run before Rank or ComputeOrbits.
long long g_binom[33][8];

void InitBinom()
{
    // Row m is built from row m-1, so m must rise; C(m,0) is 1 and C(0,k) is 0 for k > 0.
    for (int m = 0; m <= 32; ++m)
        for (int k = 0; k <= 7; ++k)
            g_binom[m][k] = (k == 0) ? 1 : (m == 0 ? 0 : g_binom[m - 1][k - 1] + g_binom[m - 1][k]);
}

// Adds C(p,i) for the i-th lowest set bit p, which gives a dense index 0..C(v,k)-1 for k-sets of
// 0..v-1; e.g. {0,2} gives C(0,1)+C(2,2) = 1, between {0,1} at 0 and {1,2} at 2.
long long Rank(Mask m)  // colex rank among sets of the same size
{
    long long r = 0;
    int i = 1;
    while (m) {
        int p = std::countr_zero(m);
        r += g_binom[p][i++];
        m &= m - 1;
    }
    return r;
}

// Image of the set m under permutation g, mapped bit by bit; each g[p] must be below 32 for the
// shift.
Mask Apply(const Perm& g, Mask m)
{
    Mask out = 0;
    while (m) {
        int p = std::countr_zero(m);
        out |= Mask(1) << g[static_cast<std::size_t>(p)];
        m &= m - 1;
    }
    return out;
}

// Returns generators only, and ComputeOrbits closes sets under them; an unknown spec yields an
// empty list, which main rejects with exit code 2.
std::vector<Perm> MakeGroup(const std::string& spec, int v)
{
    std::vector<Perm> gens;
    // For "c:3,5" with V=23, indices 0..2 form the cycle 0→1→2→0, indices 3..7 form 3→4→…→7→3, and
    // 8..22 stay fixed; `at` is where the next cycle starts.
    if (spec.rfind("c:", 0) == 0) {
        Perm g(static_cast<std::size_t>(v));
        for (int i = 0; i < v; ++i)
            g[static_cast<std::size_t>(i)] = i;
        int at = 0;
        std::size_t pos = 2;
        while (pos < spec.size()) {
            std::size_t end = spec.find(',', pos);
            if (end == std::string::npos)
                end = spec.size();
            int len = std::stoi(spec.substr(pos, end - pos));
            for (int i = 0; i < len; ++i)
                g[static_cast<std::size_t>(at + i)] = at + (i + 1) % len;
            at += len;
            pos = end + 1;
        }
        gens.push_back(g);
    } else if (spec == "aff3" || spec == "z9z3") {
        // aff3 gives three generators, each adding 1 mod 3 to one base-3 digit of x = c0 + 3c1 +
        // 9c2; both named groups build 27-point permutations whatever V is.
        if (spec == "aff3") {
            for (int d = 0; d < 3; ++d) {
                Perm g(27);
                for (int x = 0; x < 27; ++x) {
                    int c[3] = {x % 3, x / 3 % 3, x / 9};
                    c[d] = (c[d] + 1) % 3;
                    g[static_cast<std::size_t>(x)] = c[0] + 3 * c[1] + 9 * c[2];
                }
                gens.push_back(g);
            }
        } else {
            // z9z3 writes x = i + 9j with i in 0..8 and j in 0..2; a steps i mod 9 and b steps j
            // mod 3.
            Perm a(27), b(27);
            for (int x = 0; x < 27; ++x) {
                int i = x % 9, j = x / 9;
                a[static_cast<std::size_t>(x)] = (i + 1) % 9 + 9 * j;
                b[static_cast<std::size_t>(x)] = i + 9 * ((j + 1) % 3);
            }
            gens.push_back(a);
            gens.push_back(b);
        }
    }
    return gens;
}

// Orbits of k-sets; members[id][0] is the smallest mask of its orbit because ComputeOrbits visits
// sets in increasing mask order.
struct Orbits
{
    std::vector<int> idOfRank;  // orbit id of each k-set (by colex rank)
    std::vector<std::vector<Mask>> members;
};

// For each k-set not yet labelled, grows its orbit by applying every generator to each member
// found so far until no new set appears; the orbit list doubles as the work queue, and closure
// under the generators is closure under the finite group they make.
Orbits ComputeOrbits(int v, int k, const std::vector<Perm>& gens)
{
    Orbits o;
    // One slot per rank below C(v,k); -1 marks a set not yet placed in an orbit.
    o.idOfRank.assign(static_cast<std::size_t>(g_binom[v][k]), -1);
    Mask m = (Mask(1) << k) - 1;
    const Mask limit = Mask(1) << v;
    while (m < limit) {
        long long r = Rank(m);
        if (o.idOfRank[static_cast<std::size_t>(r)] < 0) {
            int id = static_cast<int>(o.members.size());
            std::vector<Mask> orbit{m};
            o.idOfRank[static_cast<std::size_t>(r)] = id;
            for (std::size_t i = 0; i < orbit.size(); ++i)
                for (const Perm& g : gens) {
                    Mask x = Apply(g, orbit[i]);
                    long long rx = Rank(x);
                    if (o.idOfRank[static_cast<std::size_t>(rx)] < 0) {
                        o.idOfRank[static_cast<std::size_t>(rx)] = id;
                        orbit.push_back(x);
                    }
                }
            o.members.push_back(std::move(orbit));
        }
        // Gosper's step to the next larger mask with the same popcount; e.g. m = 0b0111 gives c =
        // 1 and rr = 0b1000, then ((0b1111 >> 2) / 1) | rr = 0b1011, the set {0,1,3}.
        Mask c = m & (~m + 1), rr = m + c;  // next set of the same size
        m = (((rr ^ m) >> 2) / c) | rr;
    }
    return o;
}

// The fixed rows of each part (local indices 1..V) and their places.
struct FixedRow
{
    // 1-based position of this row in the printed list.
    int place;
    std::array<int, 6> idx;
};

std::vector<FixedRow> FixedRows(int v)
{
    // V=23 has four fixed rows and V=27 three; any other V has none, so stage two then has nothing
    // to relabel.
    if (v == 23)
        return {{1, {1, 2, 3, 11, 13, 16}},
                {2, {1, 4, 7, 12, 13, 16}},
                {3, {1, 6, 9, 16, 17, 23}},
                {54, {10, 11, 12, 15, 22, 23}}};
    if (v == 27)
        return {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 7, 25, 26, 27}}, {3, {1, 3, 5, 7, 13, 23}}};
    return {};
}

// A 6-index row covers a 4-set when the two share at least three indices.
bool Covers(Mask row, Mask four)
{
    return std::popcount(row & four) >= 3;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means bad usage or an unknown group, 1 means time ran out, and 0 means a row set
    // passed the checks and was printed.
    if (argc < 6) {
        std::fprintf(stderr, "usage: orbitsearch V R GROUP SEED SECONDS [TEMP] [ORBITROWS] [ITERS]\n");
        return 2;
    }
    InitBinom();
    const int v = std::atoi(argv[1]);
    const int R = std::atoi(argv[2]);
    const std::string spec = argv[3];
    const unsigned seed = static_cast<unsigned>(std::atoi(argv[4]));
    const double seconds = std::atof(argv[5]);
    g_v = v;
    const std::vector<FixedRow> fixedRows = FixedRows(v);
    const int nFixed = static_cast<int>(fixedRows.size());
    // The default keeps back exactly one row for each fixed row.
    const int orbitBudget = argc > 7 ? std::atoi(argv[7]) : R - nFixed;
    std::vector<Perm> gens = MakeGroup(spec, v);
    if (gens.empty()) {
        std::fprintf(stderr, "unknown group\n");
        return 2;
    }
    std::mt19937_64 rng(seed);
    auto uni = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    auto real = [&]() { return std::uniform_real_distribution<double>(0, 1)(rng); };

    Orbits o4 = ComputeOrbits(v, 4, gens);
    Orbits o6 = ComputeOrbits(v, 6, gens);
    // w4 and w6 are orbit sizes, so costs and budgets count actual 4-sets and rows rather than
    // orbits.
    const std::size_t n4 = o4.members.size(), n6 = o6.members.size();
    std::vector<int> w4(n4), w6(n6);
    for (std::size_t i = 0; i < n4; ++i)
        w4[i] = static_cast<int>(o4.members[i].size());
    for (std::size_t i = 0; i < n6; ++i)
        w6[i] = static_cast<int>(o6.members[i].size());
    // Largest row-orbit size; stage one seeds only with orbits of this size, and the default
    // temperature is half of it.
    int groupOrder = 0;
    for (int w : w6)
        groupOrder = std::max(groupOrder, w);
    // Which 4-set orbits each row orbit covers, and the reverse.
    std::vector<std::vector<int>> cov(n6), rev(n4);
    {
        // Only each row orbit's representative is scanned: a permutation keeps the number of
        // shared indices, so if the representative covers one 4-set of an orbit, the whole row
        // orbit covers the whole 4-set orbit.
        std::vector<int> stamp(n4, -1);
        for (std::size_t i = 0; i < n6; ++i) {
            Mask r = o6.members[i][0];
            std::vector<int> pts;
            for (int x = 0; x < v; ++x)
                if ((r >> x) & 1)
                    pts.push_back(x);
            auto note = [&](Mask f) {
                int id = o4.idOfRank[static_cast<std::size_t>(Rank(f))];
                // stamp holds the last row orbit that noted each 4-set orbit, so each pair is
                // listed once without clearing between rows.
                if (stamp[static_cast<std::size_t>(id)] != static_cast<int>(i)) {
                    stamp[static_cast<std::size_t>(id)] = static_cast<int>(i);
                    cov[i].push_back(id);
                    rev[static_cast<std::size_t>(id)].push_back(static_cast<int>(i));
                }
            };
            // 4-sets inside the row, found by dropping two of its six points: 15 sets.
            for (int drop = 0; drop < 6; ++drop)
                for (int drop2 = drop + 1; drop2 < 6; ++drop2)
                    note(r & ~(Mask(1) << pts[static_cast<std::size_t>(drop)]) &
                         ~(Mask(1) << pts[static_cast<std::size_t>(drop2)]));
            // 4-sets with exactly three points in the row: 20 triples times each of the v-6
            // outside points, e.g. 340 for V=23.
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    for (int c = b + 1; c < 6; ++c) {
                        Mask t = (Mask(1) << pts[static_cast<std::size_t>(a)]) |
                                 (Mask(1) << pts[static_cast<std::size_t>(b)]) |
                                 (Mask(1) << pts[static_cast<std::size_t>(c)]);
                        for (int x = 0; x < v; ++x)
                            if (!((r >> x) & 1))
                                note(t | (Mask(1) << x));
                    }
        }
    }
    std::fprintf(stderr, "v=%d R=%d group %s: %zu row orbits, %zu 4-set orbits, order %d, orbit rows <= %d\n",
                 v, R, spec.c_str(), n6, n4, groupOrder, orbitBudget);
    const double temp = argc > 6 ? std::atof(argv[6]) : 0.5 * groupOrder;

    // Fixed-row configuration (0-based local indices).
    std::vector<Mask> cfg;
    // cfgUnion is every index used by some fixed row; the relabelling moves in stage two draw from
    // it.
    Mask cfgUnion = 0;
    for (const FixedRow& f : fixedRows) {
        Mask m = 0;
        for (int x : f.idx)
            m |= Mask(1) << (x - 1);
        cfg.push_back(m);
        cfgUnion |= m;
    }

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&]() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Smallest stage-two count over all attempts, reported if nothing is found.
    long long bestOverall = 1LL << 60;
    // The clock is read only between attempts, so the last attempt can run past SECONDS.
    for (int attempt = 0; elapsed() < seconds; ++attempt) {
        // ---- stage one: whole orbits
        std::vector<char> in(n6, 0);
        // cnt[id] counts chosen row orbits covering 4-set orbit id; uncov lists the ids whose
        // count is 0 and upos gives each one's slot there (-1 once covered), so removal is a swap
        // with the last entry.
        std::vector<int> chosen, cnt(n4, 0), uncov, upos(n4, -1);
        int used = 0;
        // cost is the number of uncovered 4-sets (the sum of their orbit sizes); used is the
        // number of rows in the chosen orbits.
        long long cost = 0;
        for (std::size_t i = 0; i < n4; ++i) {
            upos[i] = static_cast<int>(uncov.size());
            uncov.push_back(static_cast<int>(i));
            cost += w4[i];
        }
        auto inc = [&](int id) {
            if (cnt[static_cast<std::size_t>(id)]++ == 0) {
                cost -= w4[static_cast<std::size_t>(id)];
                int p = upos[static_cast<std::size_t>(id)];
                // upos[last] is written before upos[id] = -1 so that the case id == last still
                // ends at -1.
                int last = uncov.back();
                uncov[static_cast<std::size_t>(p)] = last;
                upos[static_cast<std::size_t>(last)] = p;
                uncov.pop_back();
                upos[static_cast<std::size_t>(id)] = -1;
            }
        };
        auto dec = [&](int id) {
            if (--cnt[static_cast<std::size_t>(id)] == 0) {
                cost += w4[static_cast<std::size_t>(id)];
                upos[static_cast<std::size_t>(id)] = static_cast<int>(uncov.size());
                uncov.push_back(id);
            }
        };
        auto add = [&](int r) {
            in[static_cast<std::size_t>(r)] = 1;
            chosen.push_back(r);
            used += w6[static_cast<std::size_t>(r)];
            for (int id : cov[static_cast<std::size_t>(r)])
                inc(id);
        };
        // Moves the last chosen orbit into slot k, so the order of chosen changes.
        auto removeAt = [&](std::size_t k) {
            int r = chosen[k];
            chosen[k] = chosen.back();
            chosen.pop_back();
            in[static_cast<std::size_t>(r)] = 0;
            used -= w6[static_cast<std::size_t>(r)];
            for (int id : cov[static_cast<std::size_t>(r)])
                dec(id);
        };
        // Random start using full-size orbits only, until the budget is reached or 100000 draws
        // are spent.
        for (int tries = 0; tries < 100000 && used < orbitBudget; ++tries) {
            int r = static_cast<int>(uni(n6));
            if (!in[static_cast<std::size_t>(r)] && used + w6[static_cast<std::size_t>(r)] <= orbitBudget &&
                w6[static_cast<std::size_t>(r)] == groupOrder)
                add(r);
        }
        std::vector<int> best = chosen;
        long long bestCost = cost;
        const long long iters = argc > 8 ? std::atoll(argv[8]) : 3000000;
        // Each step aims at a random uncovered 4-set orbit, and the loop ends once cost reaches
        // zero.
        for (long long it = 0; it < iters && bestCost > 0; ++it) {
            if (uncov.empty())
                break;
            int target = uncov[uni(uncov.size())];
            // Move one index of one row of a chosen orbit towards a 4-set of
            // an uncovered orbit; the row's new orbit replaces the old one.
            const auto& tm = o4.members[static_cast<std::size_t>(target)];
            const Mask f = tm[uni(tm.size())];
            const std::size_t k = uni(chosen.size());
            const int a = chosen[k];
            const auto& am = o6.members[static_cast<std::size_t>(a)];
            const Mask r = am[uni(am.size())];
            // want holds f's indices outside r and keep holds r's indices outside f; swapping one
            // of each gives r2 one more index shared with f, so an r sharing two indices with f
            // turns into an r2 that covers it.
            const Mask want = f & ~r, keep = r & ~f;
            if (!want || !keep)
                continue;
            // Picks a uniformly random set bit by clearing the c lowest ones and taking the next;
            // e.g. m = 0b10110 with c = 1 becomes 0b10100 and returns 2.
            auto pick = [&](Mask m) {
                int c = static_cast<int>(uni(static_cast<std::size_t>(std::popcount(m))));
                while (c--)
                    m &= m - 1;
                return std::countr_zero(m);
            };
            const Mask r2 = (r & ~(Mask(1) << pick(keep))) | (Mask(1) << pick(want));
            const int b = o6.idOfRank[static_cast<std::size_t>(Rank(r2))];
            if (in[static_cast<std::size_t>(b)])
                continue;
            // Adding an orbit can only lower cost, so it is taken whenever it fits the budget.
            if (used + w6[static_cast<std::size_t>(b)] <= orbitBudget) {
                add(b);
            } else {
                // Otherwise b replaces a under the Metropolis rule: always kept when delta is 0 or
                // less, else kept with probability exp(-delta/temp).
                if (used - w6[static_cast<std::size_t>(a)] + w6[static_cast<std::size_t>(b)] > orbitBudget)
                    continue;
                long long before = cost;
                removeAt(k);
                add(b);
                long long delta = cost - before;
                if (delta > 0 && real() >= std::exp(-static_cast<double>(delta) / temp)) {
                    // add(b) put b last, so that slot undoes it; a returns at the end of chosen
                    // rather than at slot k.
                    removeAt(chosen.size() - 1);
                    add(a);
                }
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = chosen;
            }
        }
        std::fprintf(stderr, "attempt %d: best %lld uncovered 4-sets by orbits (%.0fs)\n", attempt, bestCost,
                     elapsed());
        // ---- stage two on the best orbit choice
        std::vector<Mask> orbitRows;
        for (int r : best)
            for (Mask m : o6.members[static_cast<std::size_t>(r)])
                orbitRows.push_back(m);
        // extra is the rows left after the orbit rows; nFree is those not taken by fixed rows.
        const int extra = R - static_cast<int>(orbitRows.size());
        const int nFree = extra - nFixed;
        if (nFree < 0)
            continue;
        std::vector<Mask> left;
        // Gathers every 4-set in an orbit that best leaves uncovered; the orbit rows cover all
        // other 4-sets, so stage two works on these alone.
        for (std::size_t i = 0; i < n4; ++i) {
            bool c = false;
            for (int r : best)
                for (int id : cov[static_cast<std::size_t>(r)])
                    if (id == static_cast<int>(i))
                        c = true;
            if (!c)
                for (Mask m : o4.members[i])
                    left.push_back(m);
        }
        // Skips attempts with more than 60 leftover 4-sets per extra row, e.g. over 300 when extra
        // is 5.
        if (static_cast<int>(left.size()) > 60 * std::max(1, extra))
            continue;
        // sigma relabels the fixed rows: fixed row c is placed as Apply(sigma, c).
        Perm sigma(static_cast<std::size_t>(v));
        for (int i = 0; i < v; ++i)
            sigma[static_cast<std::size_t>(i)] = i;
        std::shuffle(sigma.begin(), sigma.end(), rng);
        std::vector<Mask> freeRows(static_cast<std::size_t>(nFree));
        // Each free row starts as the first six entries of a shuffled index list.
        for (Mask& f : freeRows) {
            std::vector<int> pts(static_cast<std::size_t>(v));
            for (int i = 0; i < v; ++i)
                pts[static_cast<std::size_t>(i)] = i;
            std::shuffle(pts.begin(), pts.end(), rng);
            f = 0;
            for (int i = 0; i < 6; ++i)
                f |= Mask(1) << pts[static_cast<std::size_t>(i)];
        }
        // Counts leftover 4-sets that no free row or relabelled fixed row covers; zero means every
        // 4-set is covered once the orbit rows are included.
        auto evalCost = [&]() {
            std::vector<Mask> ex = freeRows;
            for (Mask c : cfg)
                ex.push_back(Apply(sigma, c));
            int u = 0;
            for (Mask l : left) {
                bool ok = false;
                for (Mask e : ex)
                    if (Covers(e, l)) {
                        ok = true;
                        break;
                    }
                u += !ok;
            }
            return u;
        };
        int c2 = evalCost(), best2 = c2;
        for (long long it = 0; it < 400000 && c2 > 0; ++it) {
            Perm oldSigma;
            std::size_t fi = 0;
            Mask oldRow = 0;
            // With no free rows, only sigma can move.
            bool moveSigma = nFree == 0 || (rng() & 1);
            if (moveSigma) {
                int a, b;
                // a is drawn from indices used by fixed rows, so the swap moves at least one
                // fixed-row image; b can be any index.
                do {
                    a = static_cast<int>(uni(static_cast<std::size_t>(v)));
                } while (!((cfgUnion >> a) & 1));
                b = static_cast<int>(uni(static_cast<std::size_t>(v)));
                oldSigma = sigma;
                std::swap(sigma[static_cast<std::size_t>(a)], sigma[static_cast<std::size_t>(b)]);
            } else {
                fi = uni(freeRows.size());
                oldRow = freeRows[fi];
                int out, inn;
                // Trades one index in the row for one outside it, so the row keeps six indices.
                do {
                    out = static_cast<int>(uni(static_cast<std::size_t>(v)));
                } while (!((oldRow >> out) & 1));
                do {
                    inn = static_cast<int>(uni(static_cast<std::size_t>(v)));
                } while ((oldRow >> inn) & 1);
                freeRows[fi] = (oldRow & ~(Mask(1) << out)) | (Mask(1) << inn);
            }
            int nc = evalCost();
            // Metropolis rule with a fixed temperature of 0.4: a rise of 1 is kept with
            // probability exp(-2.5), about 0.08; refused moves are undone from the saved copy.
            if (nc <= c2 || real() < std::exp(-(nc - c2) / 0.4)) {
                c2 = nc;
                best2 = std::min(best2, c2);
            } else if (moveSigma) {
                sigma = oldSigma;
            } else {
                freeRows[fi] = oldRow;
            }
        }
        std::fprintf(stderr, "  stage two: %zu left, %d extra rows, best %d\n", left.size(), extra, best2);
        bestOverall = std::min<long long>(bestOverall, best2);
        // The loop stops as soon as c2 reaches zero, so a nonzero c2 here means this attempt
        // failed.
        if (c2 != 0)
            continue;
        // ---- assemble, relabel, check, print
        Perm inv(static_cast<std::size_t>(v));
        // inv undoes sigma; applying it to every row turns each placed image Apply(sigma, c) back
        // into c, so fixed rows read exactly as given and coverage is unchanged; e.g. sigma[0] = 5
        // gives inv[5] = 0.
        for (int i = 0; i < v; ++i)
            inv[static_cast<std::size_t>(sigma[static_cast<std::size_t>(i)])] = i;
        std::vector<Mask> rest;
        // seen starts with the fixed rows, so their relabelled copies and any repeated orbit or
        // free row are dropped.
        std::set<Mask> seen;
        for (Mask c : cfg)
            seen.insert(c);
        std::vector<Mask> pool = orbitRows;
        pool.insert(pool.end(), freeRows.begin(), freeRows.end());
        for (Mask m : pool) {
            Mask x = Apply(inv, m);
            if (seen.insert(x).second)
                rest.push_back(x);
        }
        // Orbit rows plus free rows number exactly R - nFixed, so only dropped duplicates leave a
        // shortfall; random distinct 6-sets fill it, and adding rows never uncovers a 4-set.
        while (static_cast<int>(rest.size()) < R - nFixed) {  // pad duplicates away
            Mask x = 0;
            while (std::popcount(x) < 6)
                x |= Mask(1) << uni(static_cast<std::size_t>(v));
            if (seen.insert(x).second)
                rest.push_back(x);
        }
        // Lists the set bits as 1-based indices in ascending order.
        auto toRow = [](Mask m) {
            WheelIndexRow r{};
            int k = 0;
            for (int i = 0; i < 32; ++i)
                if ((m >> i) & 1)
                    r[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(i + 1);
            return r;
        };
        std::vector<WheelIndexRow> restRows;
        for (Mask m : rest)
            restRows.push_back(toRow(m));
        std::sort(restRows.begin(), restRows.end());
        // Fixed rows go to their given places (place - 1), and the sorted remaining rows fill the
        // other slots in order.
        std::vector<WheelIndexRow> rows(static_cast<std::size_t>(R));
        std::vector<char> taken(static_cast<std::size_t>(R), 0);
        for (std::size_t i = 0; i < fixedRows.size(); ++i) {
            rows[static_cast<std::size_t>(fixedRows[i].place - 1)] = toRow(cfg[i]);
            taken[static_cast<std::size_t>(fixedRows[i].place - 1)] = 1;
        }
        std::size_t k = 0;
        for (int i = 0; i < R; ++i)
            if (!taken[static_cast<std::size_t>(i)])
                rows[static_cast<std::size_t>(i)] = restRows[k++];
        std::string why;
        // The arguments 4 and 3 are the same set size and shared-index threshold that Covers uses.
        bool ok = RowsAreWellFormed(v, rows, &why) && CoversAllPSubsets(v, rows, 4, 3);
        std::fprintf(stderr, "  assembled %d rows, check %s %s\n", R, ok ? "passed" : "FAILED", why.c_str());
        if (!ok)
            continue;
        // freq is read at 1..v, matching the 1-based indices.
        std::vector<int> freq = IndexOccurrences(v, rows);
        std::printf("// v=%d R=%d group %s seed %u; index use:", v, R, spec.c_str(), seed);
        for (int i = 1; i <= v; ++i)
            std::printf(" %d", freq[static_cast<std::size_t>(i)]);
        std::printf("\n");
        for (const WheelIndexRow& r : rows)
            std::printf("    {%d, %d, %d, %d, %d, %d},\n", r[0], r[1], r[2], r[3], r[4], r[5]);
        std::fflush(stdout);
        return 0;
    }
    std::fprintf(stderr, "not found; best stage-two count %lld\n", bestOverall);
    return 1;
}
