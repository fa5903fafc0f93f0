#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "catalogue/CatalogueApply.h"
#include "editor/PatternNumbers.h"
#include "editor/SystemNumberSwap.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"

// Program-wide state of the Generieren page and the current system back to
// program start, before and after each test.
class GenerateStateTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll()
    {
        ResetCurrentSystem();
        ResetPatternNumbers();
        ResetCatalogueScratch();
        ResetSystemNumberSwap();
        SetMainTitleSink(nullptr);
        SetTitleNoSystem();
    }

    // Clicks the number buttons in this order; answers the edit box's text.
    static std::string Choose(std::initializer_list<int> numbers, std::string text = {})
    {
        for (const int n : numbers)
            ToggleNumber(n, text);
        return text;
    }

    static std::string Pairs(std::initializer_list<int> numbers)
    {
        std::string text;
        for (const int n : numbers)
            text += PatternPair(n);
        return text;
    }
};

// The pattern-number text of count numbers first, first + step, ...
inline std::string PatternText(int first, int step, int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += PatternPair(first + k * step);
    return text;
}
