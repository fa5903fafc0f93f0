/*
 * Tests the two-digit text helpers and NextCombination. TwoDigitText and AppendTwoDigits write
 * zero-padded pairs. PairValue reads the k-th pair of a string, or -1 when it cannot. Walk steps
 * NextCombination from the smallest combination until it returns false, and the sequence it
 * collects is compared with known lexicographic lists and counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "system/NextCombination.h"
#include "system/NumberText.h"

TEST(NumberText, TwoDigitPairs)
{
    EXPECT_EQ(TwoDigitText(1), "01");
    EXPECT_EQ(TwoDigitText(10), "10");
    EXPECT_EQ(TwoDigitText(49), "49");
    std::string text = "x";
    AppendTwoDigits(text, 7);
    AppendTwoDigits(text, 123);  // only the last two digits
    EXPECT_EQ(text, "x0723");
}

TEST(NumberText, PairValueReadsOnlyWholeDigitPairs)
{
    struct Case
    {
        const char* text;
        std::size_t k;
        int value;
    };
    // Pair k covers characters 2k and 2k+1, so in "0149" pair 1 is "49". A pair that runs past the
    // end, holds a non-digit or lies in an empty string reads as -1.
    const Case cases[] = {
        {"0149", 0, 1},  {"0149", 1, 49}, {"0149", 2, -1},  // past the end
        {"014", 1, -1},                                     // a single digit pending
        {"0a49", 0, -1}, {"a1", 0, -1},   {"", 0, -1},     {"99", 0, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PairValue(c.text, c.k), c.value) << c.text << " pair " << c.k;
}

namespace {

// Every combination NextCombination steps through from the first one.
std::vector<std::vector<int>> Walk(int k, int first, int maxValue)
{
    // Starts at first, first+1, ..., first+k-1, the smallest combination. NextCombination then
    // advances it in place, no value exceeding maxValue, until it reports that none is left.
    std::vector<int> c(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        c[static_cast<std::size_t>(i)] = first + i;
    std::vector<std::vector<int>> all{c};
    while (NextCombination(std::span<int>(c), maxValue))
        all.push_back(c);
    EXPECT_EQ(all.back(), c) << "the last combination stays as it was";
    return all;
}

}  // namespace

TEST(NextCombination, StepsInLexicographicOrder)
{
    const std::vector<std::vector<int>> positions = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    EXPECT_EQ(Walk(3, 0, 3), positions);  // positions 0..3
    const std::vector<std::vector<int>> numbers = {{1, 2}, {1, 3}, {2, 3}};
    EXPECT_EQ(Walk(2, 1, 3), numbers);  // numbers 1..3
    // When k equals the size of the range, as with 6 from 1..6, the first combination is also the
    // last.
    EXPECT_EQ(Walk(6, 1, 6).size(), 1u);
    EXPECT_EQ(Walk(0, 0, 4).size(), 1u);  // the empty combination is the only one
    // C(22,6) = 74613, so the walk over 6 of 1..22 meets each combination exactly once.
    EXPECT_EQ(Walk(6, 1, 22).size(), 74613u);
}

TEST(NextCombination, WorksOnByteElements)
{
    // With maxValue 49, {47,48} first raises its last slot to {47,49}. Then the first slot moves
    // up to give {48,49}, after which no step is left.
    std::array<unsigned char, 2> c = {47, 48};
    ASSERT_TRUE(NextCombination(std::span<unsigned char>(c), 49));
    EXPECT_EQ(c, (std::array<unsigned char, 2>{47, 49}));
    ASSERT_TRUE(NextCombination(std::span<unsigned char>(c), 49));
    EXPECT_EQ(c, (std::array<unsigned char, 2>{48, 49}));
    EXPECT_FALSE(NextCombination(std::span<unsigned char>(c), 49));
}
