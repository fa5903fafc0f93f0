// The block lists of the wheels "3 bei 5 richtigen" for 40 to 49 numbers:
// each holds every triple of its indices, and its rows stand where their
// rules put them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/wheels33/Wheels33.h"
#include "catalogue/wheels35/TripleCovers.h"
#include "wheel_table_checks.h"

namespace {

using wheelcheck::ExpectOccurrences;
using wheelcheck::ExpectRowsAt;
using wheelcheck::IsLexicographic;
using wheelcheck::ParseRow;
using wheelcheck::RowsHolding;
using wheelcheck::SharedIndexCounts;

using Rows = std::vector<WheelIndexRow>;
using Histogram = std::vector<long long>;

// One expected-value record per block list, read by the loop below; the histograms are compared
// whole, so a wrong count anywhere fails the case.
struct BlockCase
{
    const char* name;
    // Accessor returning the block list by reference; each case calls it once and keeps the
    // reference.
    const BlockList& (*block)();
    // Number of indices; checked against indexCount and used as the index range for every
    // multiplicity count.
    int m;
    std::size_t rows;
    // Example: TripleCover22 {0, 1540} puts all C(22,3) = 1540 triples in exactly one row,
    // matching 77 rows times the 20 triples of a six-index row.
    Histogram triples;  // element k: triples in exactly k rows; empty: only the range below
    // Compared with the top position of the computed histogram. For TripleCover18, {0, 690, 120,
    // 0, 0, 6} has size 6, so 5. Its counts add up to C(18,3) = 816 triples and 690 + 2·120 + 5·6
    // = 960 = 48 rows times 20.
    int mostRowsPerTriple;
    // Example: TripleCover18 {0, 0, 0, 0, 45, 108} sums to C(18,2) = 153 pairs, and 4·45 + 5·108 =
    // 720 = 48 rows times 15 pairs.
    Histogram pairs;  // the same for pairs; empty where not checked
};

// clang-format off
const BlockCase kBlocks[] = {
    {"TripleCover18", &TripleCover18, 18, 48, {0, 690, 120, 0, 0, 6}, 5, {0, 0, 0, 0, 45, 108}},
    {"TripleCover19", &TripleCover19, 19, 66, {0, 636, 327, 0, 0, 6}, 5, {0, 0, 0, 0, 0, 36, 135}},
    {"TripleCover20", &TripleCover20, 20, 74, {0, 874, 201, 57, 7, 1}, 5, {}},
    {"TripleCover21", &TripleCover21, 21, 77, {0, 1126, 198, 6}, 3, {0, 0, 0, 0, 0, 111, 93, 6}},
    {"TripleCover22", &TripleCover22, 22, 77, {0, 1540}, 1, {0, 0, 0, 0, 0, 231}},
    {"TripleCover23", &TripleCover23, 23, 104, {0, 1474, 285, 12}, 3, {0, 0, 0, 0, 0, 0, 211, 42}},
    {"TripleCover24", &TripleCover24, 24, 116, {}, 8, {}},
    {"TripleCover26", &TripleCover26, 26, 130, {0, 2600}, 1, {0, 0, 0, 0, 0, 0, 325}},
};
// clang-format on

TEST(TripleCovers, EveryBlockHoldsEveryTripleOfItsIndices)
{
    // An ASSERT failure returns from the test body, so any failing ASSERT also skips every later
    // case in kBlocks.
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.name);
        const BlockList& block = c.block();
        EXPECT_EQ(block.indexCount, c.m);
        // ASSERT here because the multiplicity checks below only mean something over the stated
        // number of rows.
        ASSERT_EQ(block.rows.size(), c.rows);
        std::string why;
        // The multiplicity counts assume ascending, in-range rows, so malformed rows stop the
        // test; why receives the reason.
        ASSERT_TRUE(RowsAreWellFormed(c.m, block.rows, &why)) << why;
        EXPECT_TRUE(RowsAreDistinct(block.rows, &why)) << why;
        // Element k counts the triples of 1..m that lie in exactly k rows.
        const Histogram triples = TSubsetMultiplicities(c.m, block.rows, 3);
        // An empty histogram (as for rows out of range) would make the next line read past the
        // end.
        ASSERT_FALSE(triples.empty());
        // Zero triples in no row is the covering property itself.
        EXPECT_EQ(triples[0], 0) << "triples in no row";
        // The histogram's last position is the largest number of rows any triple lies in.
        EXPECT_EQ(static_cast<int>(triples.size()) - 1, c.mostRowsPerTriple);
        // An empty expected histogram, as for TripleCover24, leaves only the two checks above.
        if (!c.triples.empty()) {
            EXPECT_EQ(triples, c.triples);
        }
        if (!c.pairs.empty()) {
            EXPECT_EQ(TSubsetMultiplicities(c.m, block.rows, 2), c.pairs);
        }
    }
}

// How many rows begin with each index.
std::vector<int> FirstIndexCounts(const Rows& rows, int m)
{
    // Sized m + 1 so an index addresses its own slot; slot 0 stays 0. row[0] is the smallest index
    // of an ascending row.
    std::vector<int> counts(static_cast<std::size_t>(m) + 1, 0);
    for (const WheelIndexRow& row : rows)
        ++counts[row[0]];
    return counts;
}

// The copy covers positions first to last, both included. Example: Slice(rows, 49, 66) gives 18
// rows. first must be at least 1 and last at most rows.size().
Rows Slice(const Rows& rows, std::size_t first, std::size_t last)  // 1-based, inclusive
{
    return Rows(rows.begin() + static_cast<std::ptrdiff_t>(first - 1),
                rows.begin() + static_cast<std::ptrdiff_t>(last));
}

// Counts rows of a that also appear anywhere in b by linear search; a row repeated in a counts
// once per repeat.
int CommonRows(const Rows& a, const Rows& b)
{
    return static_cast<int>(std::count_if(
        a.begin(), a.end(), [&](const WheelIndexRow& row) { return wheelcheck::Contains(b, row); }));
}

// 77 rows in strict lexicographic order, with the anchors below, pin this list down row by row.
TEST(TripleCovers, TwentyTwoIsTheSteinerSystemOfTheLexicographicPass)
{
    const Rows& rows = TripleCover22().rows;
    ASSERT_EQ(rows.size(), 77u);
    EXPECT_TRUE(IsLexicographic(rows));
    // the first and last row of each run of one first index
    ExpectRowsAt(rows, {{1, "1 2 3 4 5 6"},        {2, "1 2 7 8 9 10"},       {3, "1 2 11 12 13 14"},
                        {4, "1 2 15 16 17 18"},    {5, "1 2 19 20 21 22"},    {6, "1 3 7 11 15 19"},
                        {21, "1 6 10 11 17 20"},   {22, "2 3 7 12 18 21"},    {37, "2 6 10 12 16 22"},
                        {38, "3 4 7 8 13 14"},     {49, "3 6 12 14 15 17"},   {50, "4 5 7 9 19 21"},
                        {57, "4 6 12 13 20 21"},   {58, "5 6 7 8 11 12"},     {61, "5 6 17 18 21 22"},
                        {62, "7 8 15 17 20 21"},   {67, "7 10 12 14 19 20"},  {68, "8 9 11 13 19 20"},
                        {71, "8 10 12 13 17 18"},  {72, "9 10 15 17 19 22"},  {73, "9 10 16 18 20 21"},
                        {74, "11 12 15 18 20 22"}, {75, "11 12 16 17 19 21"}, {76, "13 14 15 18 19 21"},
                        {77, "13 14 16 17 20 22"}});
    // 77 rows times 6 places over 22 indices gives exactly 21 rows per index.
    ExpectOccurrences(22, rows, {21, 21, {}});
    // C(77,2) = 2926 = 616 + 2310 pairs of rows. Rows meet in 0 or 2 indices only, so no triple
    // lies in two rows.
    EXPECT_EQ(SharedIndexCounts(rows), (Histogram{616, 0, 2310, 0, 0, 0, 0}));
}

TEST(TripleCovers, EighteenIsTheSortedSixGroupRows)
{
    const Rows& rows = TripleCover18().rows;
    ASSERT_EQ(rows.size(), 48u);
    EXPECT_TRUE(IsLexicographic(rows));
    ExpectRowsAt(rows, {{1, "1 2 3 4 5 6"},
                        {2, "1 2 7 10 13 16"},
                        {3, "1 2 8 11 15 18"},
                        {4, "1 2 9 12 14 17"},
                        {5, "1 3 4 7 8 9"},
                        {16, "1 6 9 11 14 16"},
                        {17, "2 3 7 11 14 18"},
                        {28, "2 5 6 16 17 18"},
                        {29, "3 5 7 11 15 16"},
                        {35, "3 6 9 12 15 18"},
                        {36, "4 5 7 10 15 18"},
                        {37, "4 5 8 11 14 17"},
                        {42, "4 6 9 10 13 17"},
                        {43, "7 8 9 10 11 12"},
                        {45, "7 8 9 16 17 18"},
                        {46, "10 11 12 13 14 15"},
                        {47, "10 11 12 16 17 18"},
                        {48, "13 14 15 16 17 18"}});
    // A union row holds two whole groups, a transversal row no whole group.
    const std::vector<std::vector<int>> groups = {{1, 3, 4},    {2, 5, 6},    {7, 8, 9},
                                                  {10, 11, 12}, {13, 14, 15}, {16, 17, 18}};
    // Collects the 1-based positions of rows holding two whole groups.
    std::vector<int> unionRows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A one-row table makes RowsHolding answer 0 or 1 for this row alone.
        const Rows one = {rows[r]};
        int whole = 0;
        for (const auto& g : groups)
            whole += RowsHolding(one, g);
        // Six indices split 3 + 3 into two groups or hit no group whole. A row holding exactly one
        // group fails here.
        EXPECT_TRUE(whole == 0 || whole == 2) << "row " << r + 1;
        if (whole == 2)
            unionRows.push_back(static_cast<int>(r) + 1);
    }
    // 15 union rows, one for each of the C(6,2) = 15 pairs of groups.
    EXPECT_EQ(unionRows, (std::vector<int>{1, 5, 6, 7, 8, 25, 26, 27, 28, 43, 44, 45, 46, 47, 48}));
    // Each group pairs with the five others, so it lies whole in five union rows.
    for (const auto& g : groups)
        EXPECT_EQ(RowsHolding(rows, g), 5);
    // 3 and 6 are both third members, 1 and 4 in one group
    EXPECT_EQ(RowsHolding(rows, {3, 6}), 4);
    // 1 and 4 share a group, so they meet exactly in that group's five union rows.
    EXPECT_EQ(RowsHolding(rows, {1, 4}), 5);
    // 48 rows times 6 places over 18 indices gives exactly 16 rows per index.
    ExpectOccurrences(18, rows, {16, 16, {}});
    // Counts over C(48,2) = 1128 pairs of rows: 138 + 810 + 180.
    EXPECT_EQ(SharedIndexCounts(rows), (Histogram{138, 0, 810, 180, 0, 0, 0}));
    // Both lists begin with "1 2 3 4 5 6", and that row is the only one they share.
    EXPECT_EQ(CommonRows(rows, TripleCover22().rows), 1);
}

TEST(TripleCovers, NineteenAddsItsIndexByShiftsOfADifferenceSet)
{
    const Rows& rows = TripleCover19().rows;
    ASSERT_EQ(rows.size(), 66u);
    ExpectRowsAt(rows, {{1, "1 2 3 4 5 6"},
                        {5, "1 2 3 16 17 18"},
                        {15, "13 14 15 16 17 18"},
                        {16, "1 4 7 10 13 16"},
                        {17, "1 4 8 11 15 18"},
                        {26, "1 6 9 11 14 16"},
                        {27, "2 4 7 12 15 17"},
                        {37, "2 6 9 10 13 17"},
                        {38, "3 4 7 11 14 18"},
                        {48, "3 6 9 12 15 18"},
                        {49, "1 2 4 7 11 19"},
                        {50, "2 3 5 8 12 19"},
                        {57, "1 9 10 12 15 19"},
                        {66, "1 3 6 10 18 19"}});
    // The two runs are each ascending, but row 15 "13 14 15 16 17 18" precedes row 16 "1 4 7 10 13
    // 16", which breaks the order at the seam.
    EXPECT_TRUE(IsLexicographic(rows, 1, 15));
    EXPECT_TRUE(IsLexicographic(rows, 16, 48));
    EXPECT_FALSE(IsLexicographic(rows, 15, 16));
    // 19 lies only in rows 49 to 66, hence 18. Check: 18·21 + 18 = 396 = 66·6.
    ExpectOccurrences(19, rows, {21, 21, {{18, {19}}}});
    // With 19: a pair of 1..18 lies in two rows when its indices differ by 3,
    // 9 or 15, else in one.
    const Rows withNineteen = Slice(rows, 49, 66);
    // Check of the rule: the 18 rows with 19 hold 18·10 = 180 pairs of 1..18. The 153 pairs plus
    // the 15 + 9 + 3 = 27 pairs with difference 3, 9 or 15 also give 180. (b − a) % 6 == 3 selects
    // exactly those differences.
    for (int a = 1; a <= 18; ++a)
        for (int b = a + 1; b <= 18; ++b)
            EXPECT_EQ(RowsHolding(withNineteen, {a, b}), (b - a) % 6 == 3 ? 2 : 1) << a << " " << b;
    // the first 48 rows are TripleCover18 with 2 and 4 exchanged
    Rows exchanged;
    // The row is taken by value, so the exchange leaves TripleCover18 itself untouched.
    for (WheelIndexRow row : TripleCover18().rows) {
        for (auto& index : row)
            index = index == 2 ? 4 : index == 4 ? 2 : index;
        // The exchange can break ascending order, so each row is sorted again. "1 2 7 10 13 16"
        // becomes "1 4 7 10 13 16", row 16 here.
        std::sort(row.begin(), row.end());
        exchanged.push_back(row);
    }
    Rows first48 = Slice(rows, 1, 48);
    // Both sides are sorted, so the comparison ignores row order and checks only the set of rows.
    std::sort(first48.begin(), first48.end());
    std::sort(exchanged.begin(), exchanged.end());
    EXPECT_EQ(first48, exchanged);
    // g runs 1, 4, ..., 16: the six runs {1,2,3} to {16,17,18}, each whole in five rows.
    for (int g = 1; g <= 16; g += 3)
        EXPECT_EQ(RowsHolding(rows, {g, g + 1, g + 2}), 5) << g;
    EXPECT_EQ(CommonRows(rows, TripleCover22().rows), 1);
}

TEST(TripleCovers, TwentyIsDerivedFromTwentyTwoAndSetOutInColumns)
{
    const Rows& rows = TripleCover20().rows;
    ASSERT_EQ(rows.size(), 74u);
    ExpectRowsAt(rows, {{1, "1 2 3 11 13 19"},
                        {2, "2 3 5 10 11 17"},
                        {3, "3 4 7 13 15 17"},
                        {4, "1 2 4 6 12 18"},
                        {10, "1 2 5 15 16 20"},
                        {16, "1 2 7 8 10 20"},
                        {30, "4 5 8 10 12 15"},
                        {45, "5 7 9 10 17 20"},
                        {54, "6 7 10 11 12 13"},
                        {66, "7 8 12 16 17 18"},
                        {67, "1 11 12 15 16 18"},
                        {68, "2 11 13 16 17 20"},
                        {69, "7 9 11 17 18 20"},
                        {70, "2 3 4 7 12 20"},
                        {71, "3 4 5 6 13 20"},
                        {72, "8 9 10 11 16 19"},
                        {73, "2 3 5 7 12 14"},
                        {74, "3 4 7 10 18 19"}});
    // Rows 1 to 69 read down the three columns are in lexicographic order.
    Rows columns;
    // Row 3k + c (0-based) is the k-th entry of column c. Reading column 0, then 1, then 2 gathers
    // rows 1 to 69, 23 per column, in that order.
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t k = 0; k < 23; ++k)
            columns.push_back(rows[3 * k + c]);
    EXPECT_TRUE(IsLexicographic(columns));
    // Slot i counts the rows starting with i. The counts add up to 74, and no row starts above 8.
    EXPECT_EQ(FirstIndexCounts(rows, 20),
              (std::vector<int>{0, 23, 25, 11, 5, 3, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Listed indices take 69 + 32 + 20 + 110 + 24 = 255 places. The nine unlisted ones take 21
    // each, 189, which makes 444 = 74·6.
    ExpectOccurrences(
        20, rows, {21, 21, {{23, {1, 3, 20}}, {32, {2}}, {20, {4}}, {22, {14, 15, 16, 17, 19}}, {24, {18}}}});
    const Histogram pairs = TSubsetMultiplicities(20, rows, 2);
    // Every pair of 1..20 lies in 5 to 12 rows.
    EXPECT_EQ(wheelcheck::MultiplicityRange(pairs), std::make_pair(5, 12));
    EXPECT_EQ(pairs[5], 99);
    // {2, 5} reaches the top of that range.
    EXPECT_EQ(RowsHolding(rows, {2, 5}), 12);
    EXPECT_EQ(RowsHolding(rows, {2, 5, 16}), 5);
    // no row can be left out; the last five hold what rows 1 to 69 miss
    const std::vector<int> own = OwnTSubsetCounts(20, rows, 3);
    ASSERT_EQ(own.size(), 74u);
    // Every row holds a triple of its own, so leaving out any row would leave that triple
    // uncovered.
    EXPECT_GT(*std::min_element(own.begin(), own.end()), 0);
    // Rows 1 to 69 alone miss 69 triples, all of which rows 70 to 74 cover.
    EXPECT_EQ(TSubsetMultiplicities(20, Slice(rows, 1, 69), 3)[0], 69);
    const Histogram shared = SharedIndexCounts(rows);
    // Ten pairs of rows share four indices.
    EXPECT_EQ(shared[4], 10);
    // No two rows share five or six indices.
    EXPECT_EQ(shared[5] + shared[6], 0);
    // Unlike TripleCover18 and TripleCover19, not even "1 2 3 4 5 6" is shared.
    EXPECT_EQ(CommonRows(rows, TripleCover22().rows), 0);
}

TEST(TripleCovers, TwentyOneReplacesTwentyTwoByAFixedList)
{
    const Rows& rows = TripleCover21().rows;
    ASSERT_EQ(rows.size(), 77u);
    ExpectRowsAt(rows, {{1, "1 2 3 4 5 6"},
                        {2, "1 2 7 8 9 10"},
                        {3, "1 2 11 12 13 14"},
                        {56, "13 14 15 18 19 21"},
                        {57, "1 2 11 19 20 21"},
                        {61, "1 6 8 13 15 21"},
                        {67, "3 5 12 13 19 20"},
                        {68, "1 3 6 7 9 20"},
                        {75, "8 9 10 15 17 19"},
                        {76, "9 11 12 15 18 20"},
                        {77, "10 13 14 16 17 20"}});
    // Only rows 1 to 56 are ascending; rows 57 to 77 follow their own order.
    EXPECT_TRUE(IsLexicographic(rows, 1, 56));
    // 77·6 / 21 = 22 rows per index.
    ExpectOccurrences(21, rows, {22, 22, {}});
    // The block's histogram {0, 1126, 198, 6} has six triples in three rows. These six are
    // therefore all of them.
    for (const std::vector<int>& triple : std::vector<std::vector<int>>{
             {2, 15, 17}, {2, 16, 18}, {3, 4, 19}, {6, 13, 21}, {8, 15, 17}, {10, 12, 18}})
        EXPECT_EQ(RowsHolding(rows, triple), 3) << triple[0] << " " << triple[1] << " " << triple[2];
    // Rows 4, 62 and 64 are exactly the three rows holding {2, 15, 17}.
    for (const int r : {4, 62, 64})
        EXPECT_EQ(RowsHolding(Rows{rows[static_cast<std::size_t>(r - 1)]}, {2, 15, 17}), 1) << "row " << r;
    // The pair histogram ends in six pairs at seven rows. These six are therefore all of them.
    for (const std::vector<int>& pair :
         std::vector<std::vector<int>>{{3, 19}, {6, 21}, {8, 15}, {12, 18}, {15, 17}, {16, 18}})
        EXPECT_EQ(RowsHolding(rows, pair), 7) << pair[0] << " " << pair[1];
    // 490 + 237 + 1983 + 216 = 2926 = C(77,2). No two rows share five or six indices.
    EXPECT_EQ(SharedIndexCounts(rows), (Histogram{490, 237, 1983, 216, 0, 0, 0}));
}

TEST(TripleCovers, TwentyThreeAddsThePlaneOfOrderFour)
{
    const Rows& rows = TripleCover23().rows;
    ASSERT_EQ(rows.size(), 104u);
    ExpectRowsAt(rows, {{1, "1 2 3 4 5 6"},         {2, "1 2 3 4 5 23"},        {3, "1 2 3 4 22 23"},
                        {27, "1 18 19 20 21 23"},   {28, "2 3 7 12 18 21"},     {41, "2 6 9 11 15 21"},
                        {42, "2 6 8 14 18 20"},     {47, "2 9 13 17 21 23"},    {48, "3 4 7 8 13 14"},
                        {63, "3 9 12 15 18 23"},    {64, "4 5 7 9 19 21"},      {75, "4 9 11 14 20 23"},
                        {76, "5 6 7 8 11 12"},      {84, "5 9 10 16 19 23"},    {85, "7 8 15 17 20 21"},
                        {90, "7 10 12 14 19 20"},   {91, "8 9 11 13 19 20"},    {94, "8 10 12 13 17 18"},
                        {95, "9 10 11 12 22 23"},   {98, "9 13 17 21 22 23"},   {99, "11 12 15 18 20 22"},
                        {100, "11 12 16 17 19 21"}, {101, "13 14 15 16 22 23"}, {102, "13 14 15 18 19 21"},
                        {103, "13 14 16 17 20 22"}, {104, "17 18 19 20 22 23"}});
    // lexicographic but for rows 41 and 42
    EXPECT_TRUE(IsLexicographic(rows, 1, 41));
    // Row 42 precedes row 41, yet row 41 still precedes row 43. Only that adjacent pair is out of
    // order.
    EXPECT_TRUE(IsLexicographic(rows, 42, 104));
    EXPECT_TRUE(rows[41] < rows[40]);
    EXPECT_TRUE(rows[40] < rows[42]);
    // 23 lies in 27 rows and 9, 13, 17 in 28: 20·27 + 3·28 = 624 = 104·6.
    ExpectOccurrences(23, rows, {27, 27, {{28, {9, 13, 17}}}});
    // The histogram {0, 1474, 285, 12} has twelve triples in three rows. This list names all
    // twelve.
    for (const std::vector<int>& triple : std::vector<std::vector<int>>{{1, 2, 3},
                                                                        {1, 2, 4},
                                                                        {1, 3, 4},
                                                                        {2, 3, 4},
                                                                        {6, 7, 8},
                                                                        {9, 13, 17},
                                                                        {9, 13, 21},
                                                                        {9, 17, 21},
                                                                        {10, 11, 12},
                                                                        {13, 17, 21},
                                                                        {14, 15, 16},
                                                                        {18, 19, 20}})
        EXPECT_EQ(RowsHolding(rows, triple), 3) << triple[0] << " " << triple[1] << " " << triple[2];
    // The rows without 23 are those of TripleCover22; those with 23 but not 22
    // hold every pair of 1..21 exactly once.
    Rows without;
    Rows lines;
    // Rows ascend, so row[5] is the largest index and row[4] the next. row[5] != 23 means 23 is
    // absent. row[5] == 23 with row[4] != 22 means 23 without 22.
    for (const WheelIndexRow& row : rows) {
        if (row[5] != 23)
            without.push_back(row);
        else if (row[4] != 22)
            lines.push_back(row);
    }
    // TripleCover22 is lexicographic, so the filtered rows are sorted before the comparison.
    std::sort(without.begin(), without.end());
    EXPECT_EQ(without, TripleCover22().rows);
    // 21 rows times C(5,2) = 10 pairs of 1..21 makes 210 = C(21,2), so each pair can appear only
    // once.
    ASSERT_EQ(lines.size(), 21u);
    for (int a = 1; a <= 21; ++a)
        for (int b = a + 1; b <= 21; ++b)
            EXPECT_EQ(RowsHolding(lines, {a, b}), 1) << a << " " << b;
    // The 104 rows split into 77 without 23, 21 lines and 6 with both 22 and 23.
    EXPECT_EQ(RowsHolding(rows, {22, 23}), 6);
    // Three pairs of rows share five indices, among them rows 1 and 2 and rows 2 and 3.
    EXPECT_EQ(SharedIndexCounts(rows)[5], 3);
}

TEST(TripleCovers, TwentyFourIsTheWheelForTwentyFourWithThree)
{
    const Rows& rows = TripleCover24().rows;
    ASSERT_EQ(rows.size(), 116u);
    // The first 77 rows are TripleCover22 in the same order.
    EXPECT_EQ(Slice(rows, 1, 77), TripleCover22().rows);
    EXPECT_TRUE(IsLexicographic(rows, 78, 116));
    ExpectRowsAt(rows, {{78, "1 2 3 4 23 24"}, {85, "1 20 21 22 23 24"}, {116, "13 14 19 20 23 24"}});
    // Every one of rows 78 to 116 holds both 23 and 24.
    EXPECT_EQ(RowsHolding(rows, {23, 24}), 39);
    // the four-index parts hold every pair of 1..22 once, 1 2 four times
    const Rows parts = Slice(rows, 78, 116);
    // 39 rows times 6 pairs of the four others is 234 = C(22,2) + 3. The three extra come from {1,
    // 2} appearing four times.
    for (int a = 1; a <= 22; ++a)
        for (int b = a + 1; b <= 22; ++b)
            EXPECT_EQ(RowsHolding(parts, {a, b}), a == 1 && b == 2 ? 4 : 1) << a << " " << b;
    // 2·39 + 2·29 + 20·28 = 696 = 116·6.
    ExpectOccurrences(24, rows, {28, 28, {{29, {1, 2}}, {39, {23, 24}}}});
    // Equal length and equal rows in order: this list is exactly the "3 bei 3" table for 24
    // numbers.
    const WheelIndexTable wheel = Wheel33Table(24);
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), wheel.begin(), wheel.end()));
}

TEST(TripleCovers, TwentySixIsTheInversivePlaneOfOrderFive)
{
    const Rows& rows = TripleCover26().rows;
    ASSERT_EQ(rows.size(), 130u);
    EXPECT_TRUE(IsLexicographic(rows));
    // the telling rows, and the four circles about the point (0, 0)
    ExpectRowsAt(rows, {{1, "1 2 3 4 5 6"},         {2, "1 2 7 12 17 22"},      {3, "1 2 8 14 20 26"},
                        {27, "1 7 8 9 10 11"},      {30, "1 22 23 24 25 26"},   {31, "2 3 7 8 15 25"},
                        {55, "3 4 7 10 13 14"},     {67, "3 6 9 10 24 25"},     {74, "4 5 7 17 24 25"},
                        {77, "4 5 13 16 18 21"},    {88, "5 6 7 9 15 16"},      {97, "6 7 10 17 20 26"},
                        {101, "7 8 14 16 17 18"},   {109, "7 14 15 19 20 22"},  {110, "8 9 12 15 18 19"},
                        {114, "8 11 12 17 23 26"},  {117, "9 10 13 16 19 20"},  {122, "10 11 12 14 20 21"},
                        {125, "11 13 14 18 19 26"}, {126, "12 13 19 21 22 23"}, {128, "13 14 17 20 23 24"},
                        {129, "14 15 18 21 24 25"}, {130, "15 16 17 19 25 26"}});
    // Every row holding 1 begins with it, so slot 1 equals 1's 30 occurrences. The counts add up
    // to 130.
    EXPECT_EQ(FirstIndexCounts(rows, 26), (std::vector<int>{0, 30, 24, 19, 14, 9, 4, 9, 7, 5, 3, 1, 2, 1,
                                                            1, 1,  0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0}));
    // 130·6 / 26 = 30 rows per index.
    ExpectOccurrences(26, rows, {30, 30, {}});
    const Histogram shared = SharedIndexCounts(rows);
    // No two rows share three indices, so each of the 130·20 = 2600 = C(26,3) triples lies in
    // exactly one row.
    EXPECT_EQ(shared[3] + shared[4] + shared[5] + shared[6], 0);
}

}  // namespace
