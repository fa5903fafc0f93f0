#pragma once

#include <cstdint>

// C(n, k) for k from 0 to 7 by closed polynomials with 64-bit intermediates
// (n·n formed as a 32-bit product); the low 32 bits of the quotient are the
// result. Any other k reports kTextBinomialBadK through the message hook and
// yields 0.
int Binomial(int n, int k);

// Exact C(n, k) for 0 <= n <= 64 and 0 <= k <= 7 (0 when k > n); used where a
// count must not be cut to 32 bits.
long long BinomialExact(int n, int k);

// C(n, k) for 0 <= n <= 64 and 0 <= k <= 7 (0 when k > n), computed once;
// the inner loops of the analysis read it directly.
struct BinomialTable
{
    long long c[65][8];
    long long operator()(int n, int k) const { return (n < 0 || n > 64 || k < 0 || k > 7) ? 0 : c[n][k]; }
};
const BinomialTable& SmallBinomials();

inline constexpr const char* kTextBinomialBadK =
    "In der Funktion Binomial(n,k) falscher \r\nParameter k ( <0 oder >7) !";

// Receives the internal-error message of Binomial (the page shows it in a
// message box). nullptr: the message is dropped.
extern void (*g_pfnBinomialMessage)(const char* text);

// Generalised binomial coefficient x·(x−1)·…·(x−m+1) / m! for 0 <= m <= 6 and
// any |x| < 2^10; exact, since the product of m consecutive integers is a
// multiple of m!.
constexpr long long BinomialGeneral(long long x, int m)
{
    long long num = 1;
    long long den = 1;
    for (int i = 0; i < m; ++i) {
        num *= x - i;
        den *= i + 1;
    }
    return num / den;
}

// Subset numbers: the k numbers (signed 8-bit values of a row's places, in the
// order given) in a number space of size N turn into
//   C(N, k) − C(N − a1, k) − C(N − a2, k − 1) − … − C(N − ak, 1),
// which for ascending numbers 1..N is the lexicographic position of the
// combination counted from 1. Stored as a 32-bit signed integer.
inline int SubsetIndexN(const int* a, int k, int N)
{
    long long v = BinomialGeneral(N, k);
    for (int j = 0; j < k; ++j)
        v -= BinomialGeneral(static_cast<long long>(N) - a[j], k - j);
    return static_cast<int>(static_cast<std::int32_t>(v));
}

inline int SubsetIndex2(int a, int b)
{
    const int v[] = {a, b};
    return SubsetIndexN(v, 2, 51);
}
inline int SubsetIndex3(int a, int b, int c)
{
    const int v[] = {a, b, c};
    return SubsetIndexN(v, 3, 51);
}
inline int SubsetIndex4(int a, int b, int c, int d, int N)
{
    const int v[] = {a, b, c, d};
    return SubsetIndexN(v, 4, N);
}
inline int SubsetIndex5(int a, int b, int c, int d, int e)
{
    const int v[] = {a, b, c, d, e};
    return SubsetIndexN(v, 5, 51);
}
inline int SubsetIndex6(int a, int b, int c, int d, int e, int f)
{
    const int v[] = {a, b, c, d, e, f};
    return SubsetIndexN(v, 6, 51);
}
