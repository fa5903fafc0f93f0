/*
 * Computes binomial coefficients three ways: closed polynomials whose result is cut to 32 bits, an
 * exact running product, and a table of the exact values filled on first use.
 */
#include "analysis/Binomial.h"

void (*g_pfnBinomialMessage)(const char* text) = nullptr;

int Binomial(int n, int k)
{
    if (k < 0 || k > 7) {
        if (g_pfnBinomialMessage)
            g_pfnBinomialMessage(kTextBinomialBadK);
        return 0;
    }
    const std::int64_t n1 = n;
    // The square is a 32-bit product, widened afterwards.
    const std::int64_t n2 =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(n));
    const std::int64_t n3 = n1 * n2;
    const std::int64_t n4 = n2 * n2;
    const std::int64_t n6 = n4 * n2;
    std::int64_t q = 0;
    switch (k) {
        case 0:
            q = 1;
            break;
        case 1:
            q = n1;
            break;
        case 2:
            // For n = 7: (49 − 7) / 2 = 21.
            q = (n2 - n1) / 2;
            break;
        case 3:
            q = (n2 * (n1 - 3) + 2 * n1) / 6;
            break;
        case 4:
            q = (n2 * (n2 - 6 * n1 + 11) - 6 * n1) / 24;
            break;
        case 5:
            q = ((n4 + 35 * n2) * n1 - 10 * (n4 + 5 * n2) + 24 * n1) / 120;
            break;
        case 6:
            q = (n6 - 15 * (n4 + 15 * n2) * n1 - 120 * n1 + 274 * n2 + 85 * n4) / 720;
            break;
        default:
            q = (((n3 + 175 * n1 - 21 * (n2 + 35)) * n2 - 1764) * n2 + 720 * n1 + 1624 * n3) / 5040;
            break;
    }
    return static_cast<int>(static_cast<std::int32_t>(q));
}

long long BinomialExact(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    long long r = 1;
    for (int i = 0; i < k; ++i)
        r = r * (n - i) / (i + 1);
    return r;
}

const BinomialTable& SmallBinomials()
{
    // A function-local static, so the 65 × 8 table is built once on the first call and every later
    // call returns the same object.
    static const BinomialTable table = [] {
        BinomialTable t{};
        for (int n = 0; n <= 64; ++n)
            for (int k = 0; k <= 7; ++k)
                t.c[n][k] = BinomialExact(n, k);
        return t;
    }();
    return table;
}
