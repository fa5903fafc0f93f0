#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/ProgramState.h"
#include "catalogue/CatalogueRegistry.h"
#include "editor/PatternNumbers.h"
#include "editor/SystemButtonApply.h"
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

    static void ResetAll() { ResetProgramState(); }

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

// The catalogue entry of the wheel of n numbers of one family; null when there
// is none.
inline const CatalogueEntry* WheelEntry(CatalogueKind kind, int n)
{
    for (const CatalogueEntry& e : CatalogueEntries())
        if (e.kind == kind && e.numberCount == n)
            return &e;
    return nullptr;
}
inline const CatalogueEntry* Wheel33(int n)
{
    return WheelEntry(CatalogueKind::Wheel33, n);
}
inline const CatalogueEntry* Wheel34(int n)
{
    return WheelEntry(CatalogueKind::Wheel34, n);
}
inline const CatalogueEntry* Wheel35(int n)
{
    return WheelEntry(CatalogueKind::Wheel35, n);
}

// Row `row` (from 1) of the current system as "1 2 3 4 5 6".
inline std::string SystemRowText(int row)
{
    const SystemRow& r = g_systemRows[static_cast<std::size_t>(row - 1)];
    std::string text;
    for (int c = 0; c < 6; ++c)
        text += (c ? " " : "") + std::to_string(r.num[c]);
    return text;
}

// Applies the entry, "Unsortiert" ticked, to the text of its n numbers first,
// first + step, ...: it must become the current system with its R rows and n
// numbers, shaded alone, named by its prefix and that text. Answers the text,
// or an empty one when the entry was not applied.
inline std::string ApplyToNumberRun(const CatalogueEntry& entry, int first, int step)
{
    const std::string text = PatternText(first, step, entry.numberCount);
    ParsePatternNumberText(text);
    const CatalogueApplyResult result = ApplyCatalogueSystem(entry, text, true);
    EXPECT_EQ(result.code, kCatalogueApplied) << result.message;
    if (result.code != kCatalogueApplied)
        return {};
    EXPECT_EQ(result.shadedControlId, entry.controlId);
    EXPECT_FALSE(result.textCut);  // exactly 2n characters
    EXPECT_EQ(result.patternText, text);
    EXPECT_EQ(g_nRows, entry.rowCount);
    EXPECT_EQ(g_nSystemNumbers, entry.numberCount);
    EXPECT_EQ(g_systemName, entry.namePrefix + text);
    return text;
}
