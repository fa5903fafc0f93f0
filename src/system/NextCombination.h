#pragma once

#include <span>

// Steps an ascending combination to the next one in lexicographic order.
// Element i of a k-element combination runs up to maxValue - (k - 1 - i), so
// maxValue is n - 1 for the positions 0 to n - 1 and n for the numbers 1 to n.
// Answers the first position that changed (the ones after it changed too), or
// -1, leaving the combination as it is, after the last one.
template <class T>
int NextCombinationFrom(std::span<T> c, int maxValue)
{
    const int k = static_cast<int>(c.size());
    int i = k - 1;
    while (i >= 0 && c[static_cast<std::size_t>(i)] == static_cast<T>(maxValue - (k - 1 - i)))
        --i;
    if (i < 0)
        return -1;
    ++c[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j)
        c[static_cast<std::size_t>(j)] = static_cast<T>(c[static_cast<std::size_t>(j - 1)] + 1);
    return i;
}

// The same step; false after the last combination.
template <class T>
bool NextCombination(std::span<T> c, int maxValue)
{
    return NextCombinationFrom(c, maxValue) >= 0;
}
