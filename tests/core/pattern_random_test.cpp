#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "editor/RandomPatternNumbers.h"
#include "generate_test_support.h"
#include "system/MersenneTwister.h"

namespace {

// The pattern-number text that a drawing click of all 49 numbers writes, for
// the seeds below: permutation positions 49 down to 1 of the shuffle with
// MT19937 seeded by init_genrand (computed with an independent implementation
// of the generator).
constexpr std::time_t kNow = 1300000000;
const std::string kAll49Seed0 =
    "14320815374249112320412903213904094428313545400710224746301601264838133405271925122443173302361806";
const std::string kAll49Seed1 =
    "01151704082945221334070925393726033624381911104346473242121644182128274814234941402030330506310235";
const std::string kAll49Seed2 =
    "46342422373601052344203921254317160835331045144029490342180212133804304819063115472741280926113207";
const std::string kAll49SeedMax =
    "16442437490447070314063828352517012340203443052210423230261127153341460212210919312908481813394536";

const std::string kAll49SeedOne =
    "22300748162843214935104142234437474018251704062414120346321909271133023826340113082905154531203639";

// The last c pairs of a 49-number text: permutation positions c down to 1.
std::string Tail(const std::string& all, int c)
{
    return all.substr(all.size() - 2 * static_cast<std::size_t>(c));
}

class RandomPatternTest : public GenerateStateTest
{
protected:
    void SetUp() override
    {
        GenerateStateTest::SetUp();
        ResetRandomPatternNumbers();
        ResetRandomGenerators();
    }
    void TearDown() override
    {
        ResetRandomPatternNumbers();
        ResetRandomGenerators();
        GenerateStateTest::TearDown();
    }

    // One click of the button at the given time.
    std::string Click(std::time_t now = kNow) { return DrawRandomPatternNumbers(now); }

    static std::vector<int> ChosenNumbers()
    {
        std::vector<int> chosen;
        for (int n = 1; n <= 49; ++n)
            if (g_numberChosen[n - 1])
                chosen.push_back(n);
        return chosen;
    }

    // The text's numbers are chosen and nothing else; g_patternNumbers holds
    // them in text order.
    static void ExpectChosenAsText(const std::string& text)
    {
        std::vector<int> fromText;
        for (std::size_t k = 0; k + 1 < text.size(); k += 2)
            fromText.push_back((text[k] - '0') * 10 + (text[k + 1] - '0'));
        for (std::size_t k = 0; k < fromText.size(); ++k)
            EXPECT_EQ(g_patternNumbers[k + 1], fromText[k]) << "position " << k + 1;
        std::sort(fromText.begin(), fromText.end());
        EXPECT_EQ(ChosenNumbers(), fromText);
    }
};

TEST_F(RandomPatternTest, FirstClickWithNothingChosenDrawsAll49ThenClearsThenDrawsAgain)
{
    const std::string first = Click();
    EXPECT_EQ(first, kAll49Seed0);
    ExpectChosenAsText(first);
    EXPECT_EQ(CountChosenNumbers(), 49);
    EXPECT_EQ(g_randomPermutation[0], 0);
    EXPECT_EQ(g_randomPermutation[50], 0);

    // The second click clears, but it still uses up a seed.
    EXPECT_EQ(Click(), "");
    EXPECT_EQ(CountChosenNumbers(), 0);
    EXPECT_EQ(g_nRandomSeedCounter, 1);

    const std::string third = Click();
    EXPECT_EQ(third, kAll49Seed2);
    ExpectChosenAsText(third);
}

TEST_F(RandomPatternTest, ClicksInTheSameSecondDrawFromDifferentSeeds)
{
    Choose({6});
    const std::string first = Click();
    const std::string second = Click();
    EXPECT_EQ(first, Tail(kAll49Seed0, 6));
    EXPECT_EQ(second, Tail(kAll49Seed1, 6));
    EXPECT_NE(first, second);
}

TEST_F(RandomPatternTest, CountFollowsTheChosenNumbers)
{
    struct Case
    {
        const char* what;
        std::initializer_list<int> chosen;
        std::vector<std::string> texts;  // what the clicks write, one after the other
    };
    const Case cases[] = {
        // One number m chosen: m numbers, and every further click draws m again.
        {"only 6", {6}, {Tail(kAll49Seed0, 6), Tail(kAll49Seed1, 6), Tail(kAll49Seed2, 6)}},
        // One number 1: one number x (here 6), then x numbers.
        {"only 1", {1}, {Tail(kAll49Seed0, 1), Tail(kAll49Seed1, 6), Tail(kAll49Seed2, 6)}},
        // 49 never stops the alternation: all, all again, then cleared.
        {"only 49", {49}, {kAll49Seed0, kAll49Seed1, ""}},
        // Several chosen: as many numbers, then cleared.
        {"3, 8, 20", {3, 8, 20}, {Tail(kAll49Seed0, 3), ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAll();
        ResetRandomPatternNumbers();
        Choose(c.chosen);
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const std::string text = Click();
            EXPECT_EQ(text, c.texts[i]) << "click " << i + 1;
            ExpectChosenAsText(text);
        }
    }
}

TEST_F(RandomPatternTest, ClickAfterADrawClearsNumbersChosenByHand)
{
    Choose({3, 8, 20});
    EXPECT_EQ(Click(), Tail(kAll49Seed0, 3));
    // The user adds numbers by hand; the next click still clears.
    std::string text = Tail(kAll49Seed0, 3);
    ToggleNumber(44, text);
    ToggleNumber(45, text);
    EXPECT_EQ(Click(), "");
    EXPECT_TRUE(ChosenNumbers().empty());
}

TEST_F(RandomPatternTest, SeedIsTheTimePlusTheCounterIn32Bits)
{
    // A time beyond 32 bits counts with its low 32 bits.
    const std::time_t wide = static_cast<std::time_t>((std::int64_t{1} << 32) + 0xFFFFFFFF);
    EXPECT_EQ(Click(wide), kAll49SeedMax);
    EXPECT_EQ(Click(wide), "");
    // 0xFFFFFFFF + 2 wraps round to the seed 1.
    EXPECT_EQ(Click(wide), kAll49SeedOne);
}

}  // namespace
