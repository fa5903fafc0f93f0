/*
 * Checks that NumberIconId and MarkedNumberIconId give each number from 1 to 49 its own icon id,
 * spot-checking known pairs, and return 0 for the out-of-range inputs 0 and 50.
 */
#include <gtest/gtest.h>

#include <set>

#include "editor/NumberIcons.h"

TEST(NumberIcons, EachNumberHasItsOwnBallAndMarkedBall)
{
    struct Case
    {
        int n, icon, marked;
    };
    const Case cases[] = {
        {1, 222, 267},  {2, 204, 269},  {3, 215, 270},  {4, 228, 271},  {5, 224, 272},
        {8, 227, 275},  {9, 193, 276},  {19, 203, 286}, {20, 205, 287}, {26, 211, 293},
        {27, 212, 295}, {29, 214, 297}, {30, 216, 298}, {35, 221, 303}, {36, 242, 304},
        {37, 230, 305}, {47, 240, 315}, {48, 241, 294}, {49, 229, 268},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberIconId(c.n), c.icon) << c.n;
        EXPECT_EQ(MarkedNumberIconId(c.n), c.marked) << c.n;
    }
    // Gathering all ids into sets proves there are no duplicates: 49 entries mean no two numbers
    // share an icon. The smallest and largest entries bound each range.
    std::set<int> icons, marked;
    for (int n = 1; n <= 49; ++n) {
        icons.insert(NumberIconId(n));
        marked.insert(MarkedNumberIconId(n));
    }
    // 49 distinct balls from 193 to 242 without 223; 49 distinct marked ones from 267 to 315.
    EXPECT_EQ(icons.size(), 49u);
    EXPECT_EQ(icons.count(223), 0u);
    EXPECT_EQ(*icons.begin(), 193);
    EXPECT_EQ(*icons.rbegin(), 242);
    EXPECT_EQ(marked.size(), 49u);
    EXPECT_EQ(*marked.begin(), 267);
    EXPECT_EQ(*marked.rbegin(), 315);
    EXPECT_EQ(NumberIconId(0), 0);
    EXPECT_EQ(MarkedNumberIconId(50), 0);
}
