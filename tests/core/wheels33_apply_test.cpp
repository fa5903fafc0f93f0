/*
 * Checks that applying a "3 bei 3" catalogue wheel to a text of pattern numbers fills the shared
 * global system state, which includes the rows, counts, name and window title. A table of worked
 * examples drives one loop, and each example ties chosen table rows to the numbers they must
 * become. Further tests cover texts that are too long, texts one number short, and repeated sorted
 * clicks. Every test starts from ResetAll or a fresh fixture, because the g_ globals keep the
 * result of the previous apply.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "generate_test_support.h"

// The wheels "3 bei 3 richtigen" applied to pattern numbers in ascending,
// descending and shifted order: index k of the table stands for the k-th
// number of the text, each row is sorted afterwards while the rows keep the
// table's order, and the name lists the numbers in text order.

namespace {

struct RowExample
{
    int row;  // 1-based, as in the table
    // The row's six numbers after mapping indices to text numbers and sorting.
    std::array<int, 6> numbers;
};

struct WheelExample
{
    int n;
    int first;  // the text holds first, first + step, ... (n numbers)
    // Example: {10, 49, -2} gives 49, 47, ..., 31, so index k stands for 51 − 2k. Row 1 {37, 41,
    // 43, 45, 47, 49} then comes from indices {1, 2, 3, 4, 5, 7}.
    int step;
    // Empty where only the structural checks apply.
    std::vector<RowExample> rows;
    const char* title = nullptr;  // the window title, where checked
};

// Trace label such as "3_3_10 from 49 step -2".
std::string Describe(const WheelExample& e)
{
    return "3_3_" + std::to_string(e.n) + " from " + std::to_string(e.first) + " step " +
           std::to_string(e.step);
}

// clang-format off
const WheelExample kExamples[] = {
    {8, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 3, 4, 7, 8}}, {3, {1, 2, 5, 6, 7, 8}}, {4, {3, 4, 5, 6, 7, 8}}},
     "3_3_8_0102030405060708* - KAVO"},
    {10, 49, -2, {{1, {37, 41, 43, 45, 47, 49}}}},
    {11, 1, 1, {{1, {2, 3, 4, 6, 7, 9}}, {11, {1, 2, 3, 5, 6, 8}}}},
    {24, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {78, {1, 2, 3, 4, 23, 24}}},
     "3_3_24_010203040506070809101112131415161718192021222324* - KAVO"},
    {24, 24, -1, {{1, {19, 20, 21, 22, 23, 24}}}},
    {25, 1, 1, {}, "3_3_25_01020304050607080910111213141516171819202122232425* - KAVO"},
    {27, 1, 1, {}, "3_3_27_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {28, 1, 1, {{1, {10, 13, 16, 20, 21, 26}}, {131, {3, 6, 16, 25, 27, 28}}, {189, {9, 11, 25, 26, 27, 28}}},
     "3_3_28_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {28, 28, -1, {{1, {3, 8, 9, 13, 16, 19}}, {189, {1, 2, 3, 4, 18, 20}}}},
    {29, 1, 1, {{1, {1, 2, 3, 4, 26, 27}}, {226, {22, 23, 26, 27, 28, 29}}}},
    {30, 30, -1, {{1, {25, 26, 27, 28, 29, 30}}}},
    {31, 1, 1, {{1, {1, 2, 3, 19, 24, 29}}, {275, {2, 3, 5, 12, 16, 31}}},
     "3_3_31_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {31, 31, -1, {{1, {3, 8, 13, 29, 30, 31}}}},
    {32, 1, 1, {{1, {1, 8, 15, 22, 27, 28}}, {159, {8, 11, 27, 28, 30, 32}}, {173, {1, 2, 3, 4, 5, 6}},
                {302, {1, 6, 9, 21, 24, 26}}},
     "3_3_32_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {32, 32, -1, {{1, {5, 6, 11, 18, 25, 32}}, {173, {27, 28, 29, 30, 31, 32}}, {302, {7, 9, 12, 24, 27, 32}}}},
    {33, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 3, 6, 32, 33}}, {363, {27, 28, 29, 30, 32, 33}}},
     "3_3_33_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {33, 33, -1, {{1, {28, 29, 30, 31, 32, 33}}, {2, {1, 2, 28, 31, 32, 33}}, {363, {1, 2, 4, 5, 6, 7}}}},
    {34, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {400, {29, 30, 31, 32, 33, 34}}}},
    {34, 34, -1, {{1, {29, 30, 31, 32, 33, 34}}, {400, {1, 2, 3, 4, 5, 6}}}},
    {35, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 3, 4, 34, 35}}, {454, {27, 28, 29, 30, 32, 33}}}},
    {35, 35, -1, {{1, {30, 31, 32, 33, 34, 35}}, {2, {1, 2, 32, 33, 34, 35}}, {454, {3, 4, 6, 7, 8, 9}}}},
    {36, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {494, {29, 30, 31, 32, 35, 36}}},
     "3_3_36_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {36, 36, -1, {{1, {31, 32, 33, 34, 35, 36}}, {494, {1, 2, 5, 6, 7, 8}}}},
    {40, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {686, {31, 34, 35, 38, 39, 40}}}},
    {40, 40, -1, {{1, {35, 36, 37, 38, 39, 40}}, {2, {1, 2, 37, 38, 39, 40}}, {686, {1, 2, 3, 6, 7, 10}}},
     "3_3_40_4039383736353433323130292827262524232221201918171...* - KAVO"},
    {40, 10, 1, {{1, {10, 11, 12, 13, 14, 15}}, {686, {40, 43, 44, 47, 48, 49}}}},
    {41, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {743, {27, 29, 31, 33, 39, 40}}}},
    {41, 41, -1, {{1, {36, 37, 38, 39, 40, 41}}, {2, {1, 36, 38, 39, 40, 41}}, {743, {2, 3, 9, 11, 13, 15}}},
     "3_3_41_4140393837363534333231302928272625242322212019181...* - KAVO"},
    {41, 9, 1, {{1, {9, 10, 11, 12, 13, 14}}, {743, {35, 37, 39, 41, 47, 48}}}},
    {42, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {800, {29, 31, 34, 35, 37, 40}}}},
    {42, 42, -1, {{1, {37, 38, 39, 40, 41, 42}}, {2, {1, 5, 9, 40, 41, 42}}, {800, {3, 6, 8, 9, 12, 14}}},
     "3_3_42_4241403938373635343332313029282726252423222120191...* - KAVO"},
    {42, 8, 1, {{1, {8, 9, 10, 11, 12, 13}}, {800, {36, 38, 41, 42, 44, 47}}}},
    {43, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {855, {32, 34, 36, 38, 39, 41}}}},
    {43, 43, -1, {{1, {38, 39, 40, 41, 42, 43}}, {855, {3, 5, 6, 8, 10, 12}}}},
    {43, 7, 1, {{1, {7, 8, 9, 10, 11, 12}}}},
    {44, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {915, {30, 35, 40, 41, 42, 44}}}},
    {44, 44, -1, {{1, {39, 40, 41, 42, 43, 44}}, {915, {1, 3, 4, 5, 10, 15}}}},
    {44, 6, 1, {{1, {6, 7, 8, 9, 10, 11}}}},
    {45, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {374, {4, 5, 19, 22, 32, 33}}, {375, {4, 5, 19, 23, 27, 44}},
                {376, {4, 5, 20, 21, 31, 34}}, {977, {33, 34, 38, 39, 40, 42}}},
     "3_3_45_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {45, 45, -1, {{1, {40, 41, 42, 43, 44, 45}}, {375, {2, 19, 23, 27, 41, 42}}, {977, {4, 6, 7, 8, 12, 13}}},
     "3_3_45_4544434241403938373635343332313029282726252423222...* - KAVO"},
    {45, 5, 1, {{1, {5, 6, 7, 8, 9, 10}}}},
    {49, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {1075, {13, 28, 41, 47, 48, 49}}, {1259, {35, 37, 41, 43, 44, 48}}},
     "3_3_49_0102030405060708091011121314151617181920212223242...* - KAVO"},
    {49, 49, -1, {{1, {44, 45, 46, 47, 48, 49}}, {2, {2, 36, 44, 45, 48, 49}}},
     "3_3_49_4948474645444342414039383736353433323130292827262...* - KAVO"},
};
// clang-format on

class Wheel33Apply : public GenerateStateTest
{
};

TEST_F(Wheel33Apply, WorkedExamples)
{
    for (const WheelExample& ex : kExamples) {
        SCOPED_TRACE(Describe(ex));
        // Clears the globals left by the previous example.
        ResetAll();
        const CatalogueEntry* entry = Wheel33(ex.n);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->IsAvailable());
        const std::string text = PatternText(ex.first, ex.step, ex.n);
        ParsePatternNumberText(text);

        // true keeps the text order; the sorted-clicks test passes false to have the text sorted
        // first.
        const CatalogueApplyResult result = ApplyCatalogueSystem(*entry, text, true);
        ASSERT_EQ(result.code, kCatalogueApplied) << result.message;
        // The text fits the wheel exactly, so it comes back unchanged and is not cut.
        EXPECT_EQ(result.patternText, text);
        EXPECT_FALSE(result.textCut);
        EXPECT_EQ(result.shadedControlId, entry->controlId);

        EXPECT_EQ(g_nRows, entry->rowCount);
        EXPECT_EQ(g_nNumbersPerRow, 6);
        EXPECT_EQ(g_nSystemNumbers, ex.n);
        EXPECT_EQ(g_strSystemNumberCount, std::to_string(ex.n));
        // The system name is the entry's prefix followed by the text as given.
        EXPECT_EQ(g_systemName, entry->namePrefix + text);
        for (const RowExample& r : ex.rows) {
            const SystemRow& row = g_systemRows[static_cast<std::size_t>(r.row - 1)];
            for (int c = 0; c < 6; ++c)
                EXPECT_EQ(row.num[c], r.numbers[static_cast<std::size_t>(c)])
                    << "row " << r.row << " place " << c;
            // A six-number row leaves its seventh place at zero.
            EXPECT_EQ(row.num[6], 0) << "row " << r.row;
        }
        // Every row must be strictly ascending, even for descending texts, because each row is
        // sorted after mapping.
        for (int k = 0; k < g_nRows; ++k) {
            const auto& num = g_systemRows[static_cast<std::size_t>(k)].num;
            for (int c = 1; c < 6; ++c)
                ASSERT_LT(num[c - 1], num[c]) << "row " << k + 1 << " is not strictly ascending";
        }
        if (ex.title) {
            EXPECT_EQ(GetMainTitle(), ex.title);
        }
    }
}

TEST_F(Wheel33Apply, TextsLongerThanTheWheelAreCutToItsNumbers)
{
    struct Case
    {
        int n;
        int given;  // numbers in the text
        bool extraDigit;
    };
    // extraDigit appends "1" after parsing. The text holds exactly n numbers plus a stray digit,
    // which still counts as cut.
    const Case cases[] = {{15, 17, false}, {30, 32, false}, {41, 41, true}, {44, 44, true}, {43, 49, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("3_3_" + std::to_string(c.n) + " with " + std::to_string(c.given) + " numbers");
        ResetAll();
        const CatalogueEntry* entry = Wheel33(c.n);
        ASSERT_NE(entry, nullptr);
        // Numbers given from the largest down, so the cut keeps the largest.
        std::string text = PatternText(49, -1, c.given);
        ParsePatternNumberText(text);
        if (c.extraDigit)
            text += "1";
        const CatalogueApplyResult result = ApplyCatalogueSystem(*entry, text, true);
        ASSERT_EQ(result.code, kCatalogueApplied) << result.message;
        // The cut keeps the first n numbers of the descending text, 49 down to 50 − n.
        EXPECT_EQ(result.patternText, PatternText(49, -1, c.n));
        EXPECT_TRUE(result.textCut);
        // After the cut exactly n numbers remain chosen.
        EXPECT_EQ(CountChosenNumbers(), c.n);
        EXPECT_EQ(g_systemName, entry->namePrefix + PatternText(49, -1, c.n));
        EXPECT_EQ(g_nRows, entry->rowCount);
    }
}

TEST_F(Wheel33Apply, OneNumberShortIsRefusedAndChangesNothing)
{
    // Refusal is checked for small, middle and largest wheel sizes alike.
    for (const int n : {8, 23, 24, 28, 29, 31, 41, 45, 49}) {
        SCOPED_TRACE(n);
        ResetAll();
        const CatalogueEntry* entry = Wheel33(n);
        ASSERT_NE(entry, nullptr);
        // 2n - 1 characters: n - 1 numbers and one more digit.
        std::string text = PatternText(1, 1, n - 1);
        ParsePatternNumberText(text);
        // The extra digit makes the text one character short of n whole numbers.
        text += "4";
        const CatalogueApplyResult result = ApplyCatalogueSystem(*entry, text, true);
        EXPECT_EQ(result.code, kCatalogueTooFewNumbers);
        EXPECT_EQ(result.message,
                  "Fehler! Sie haben weniger als " + std::to_string(n) + " Musterzahlen ausgewählt!");
        // A refused apply shades no control, loads no system and leaves the title at
        // kNoSystemCaption.
        EXPECT_EQ(result.shadedControlId, 0);
        EXPECT_FALSE(g_bSystemLoaded);
        EXPECT_EQ(GetMainTitle(), kNoSystemCaption);
    }
}

// With "Unsortiert" off each click sorts first, and the direction alternates:
// two clicks build the system of the ascending and then of the descending order.
TEST_F(Wheel33Apply, SortedClicksAlternateTheDirection)
{
    const CatalogueEntry* entry = Wheel33(36);
    ASSERT_NE(entry, nullptr);
    std::string text;
    // Toggling from 49 down builds a descending text of 36 numbers, 49 to 14.
    for (int n = 49; n >= 14; --n)  // 36 numbers, chosen from the largest down
        ToggleNumber(n, text);
    // false sorts the text first, so the first click yields ascending order 14 to 49.
    CatalogueApplyResult result = ApplyCatalogueSystem(*entry, text, false);
    ASSERT_EQ(result.code, kCatalogueApplied);
    EXPECT_EQ(g_systemName, entry->namePrefix + PatternText(14, 1, 36));
    const SystemRow firstAscending = g_systemRows[0];

    // Feeding the returned text back flips the direction, so the second click yields 49 down to
    // 14.
    result = ApplyCatalogueSystem(*entry, result.patternText, false);
    ASSERT_EQ(result.code, kCatalogueApplied);
    EXPECT_EQ(g_systemName, entry->namePrefix + PatternText(49, -1, 36));
    EXPECT_NE(g_systemRows[0], firstAscending);
    // Row 1 takes positions 1 to 6: the six largest numbers now.
    EXPECT_EQ(g_systemRows[0].num[0], 44);
    EXPECT_EQ(g_systemRows[0].num[5], 49);
}

}  // namespace
