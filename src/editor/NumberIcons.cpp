/*
 * Maps a number 1 to 49 to its button icon id, plain or marked, by fixed ranges; any other number
 * gives 0.
 */
#include "editor/NumberIcons.h"

int NumberIconId(int n)
{
    static constexpr int kFirstFour[] = {222, 204, 215, 228};
    if (n >= 1 && n <= 4)
        return kFirstFour[n - 1];
    if (n >= 5 && n <= 8)
        return 224 + (n - 5);
    // Consecutive ids within a range: n = 10 gives 193 + 1 = 194.
    if (n >= 9 && n <= 19)
        return 193 + (n - 9);
    if (n >= 20 && n <= 29)
        return 205 + (n - 20);
    if (n >= 30 && n <= 35)
        return 216 + (n - 30);
    if (n == 36)
        return 242;
    if (n >= 37 && n <= 48)
        return 230 + (n - 37);
    if (n == 49)
        return 229;
    return 0;
}

int MarkedNumberIconId(int n)
{
    if (n == 1)
        return 267;
    // Here n = 2 gives 269.
    if (n >= 2 && n <= 26)
        return n + 267;
    if (n >= 27 && n <= 47)
        return n + 268;
    if (n == 48)
        return 294;
    if (n == 49)
        return 268;
    return 0;
}
