/*
 * Sorts places 0 to 5 by pairwise exchange; bytes above 127 compare as negative and so sort first.
 */
#include "system/SortRowNumbers.h"

#include <cstdint>
#include <utility>

void SortRowNumbers(SystemRow& row)
{
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            if (static_cast<std::int8_t>(row.num[i]) > static_cast<std::int8_t>(row.num[j]))
                std::swap(row.num[i], row.num[j]);
        }
    }
}
