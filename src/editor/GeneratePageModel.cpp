/*
 * Turns each handler of the Generieren page into a step: the step changes the program-wide pattern
 * numbers through the pattern, catalogue or swap functions, then refreshes the view from them.
 * Every step except Swap ends with ReadChosen, so the count, its word, the system buttons and the
 * chosen states follow the global chosen flags. Swap changes only the text, ruler and icons. The
 * StepResult tells the page whether to rewrite the edit box, move the caret or show a message.
 */
#include "editor/GeneratePageModel.h"

#include "editor/NumberIcons.h"
#include "editor/PatternNumbers.h"
#include "editor/RandomPatternNumbers.h"
#include "editor/SystemButtonApply.h"
#include "editor/SystemButtonsState.h"
#include "editor/SystemNumberSwap.h"

CGeneratePageModel::CGeneratePageModel()
{
    Init();
}

void CGeneratePageModel::Init()
{
    m_view.patternText.clear();
    m_view.sortIcon = kSortIconDescending;
    m_view.rulerText = kPatternRulerText;
    // Button n - 1 gets the icon of number n, so index 0 holds number 1.
    for (int n = 1; n <= 49; ++n)
        m_view.numberIcons[static_cast<std::size_t>(n - 1)] = NumberIconId(n);
    m_view.shadedControlId = 0;
    // Chosen flags may already be set program-wide, so the view reads them rather than assuming
    // none.
    ReadChosen();
}

void CGeneratePageModel::ReadChosen()
{
    SystemButtonsState state = CurrentSystemButtonsState();
    m_view.countText = std::move(state.countText);
    m_view.countWord = std::move(state.countWord);
    m_view.systemButtons = std::move(state.buttons);
    for (std::size_t i = 0; i < 49; ++i)
        m_view.chosen[i] = g_numberChosen[i] != 0;
}

CGeneratePageModel::StepResult CGeneratePageModel::ToggleNumber(int n, const std::string& typed)
{
    m_view.patternText = typed;
    ::ToggleNumber(n, m_view.patternText);
    ReadChosen();
    StepResult step;
    step.writeText = true;
    return step;
}

CGeneratePageModel::StepResult CGeneratePageModel::TextChanged(const std::string& typed)
{
    PatternParseResult parsed = ParsePatternNumberText(typed);
    ReadChosen();
    StepResult step;
    // Only a text the parse changed is written back; the view takes the parsed text either way.
    step.writeText = parsed.text != typed;
    step.caretToEnd = parsed.caretToEnd;
    m_view.patternText = std::move(parsed.text);
    return step;
}

CGeneratePageModel::StepResult CGeneratePageModel::Sort()
{
    PatternSortResult sorted = SortPatternNumbers();
    m_view.sortIcon = sorted.iconId;
    m_view.patternText = std::move(sorted.text);
    ReadChosen();
    StepResult step;
    step.writeText = true;
    step.caretToEnd = true;
    return step;
}

CGeneratePageModel::StepResult CGeneratePageModel::Random(std::time_t nowSeconds)
{
    m_view.patternText = DrawRandomPatternNumbers(nowSeconds);
    ReadChosen();
    StepResult step;
    step.writeText = true;
    step.caretToEnd = true;
    return step;
}

CGeneratePageModel::StepResult CGeneratePageModel::ApplySystem(int controlId, const std::string& typed,
                                                               bool unsortiert)
{
    CatalogueApplyResult result = ApplyCatalogueSystem(controlId, typed, unsortiert);
    // The sort icon follows the global sort toggle only when the catalogue step sorted; otherwise
    // it keeps its current icon.
    if (result.sorted)
        m_view.sortIcon = SortButtonIconId();
    StepResult step;
    step.writeText = result.patternText != typed;
    m_view.patternText = std::move(result.patternText);
    ReadChosen();
    step.message = std::move(result.message);
    // A result of 0 leaves the last shaded button shaded.
    if (result.shadedControlId != 0)
        m_view.shadedControlId = result.shadedControlId;
    return step;
}

CGeneratePageModel::StepResult CGeneratePageModel::Swap(const std::string& typed)
{
    SwapResult result = SwapSystemNumbers(typed);
    // The text stays as typed, and no rewrite is asked for.
    m_view.patternText = typed;
    if (result.label != SwapLabel::Keep)
        m_view.rulerText = std::move(result.labelText);
    StepResult step;
    step.message = std::move(result.message);
    step.numberIconsReset = result.resetIcons;
    // Icons are reset before the marks, so a marked number ends with its marked icon.
    if (result.resetIcons)
        for (int n = 1; n <= 49; ++n)
            m_view.numberIcons[static_cast<std::size_t>(n - 1)] = NumberIconId(n);
    for (const int n : result.markedNumbers)
        m_view.numberIcons[static_cast<std::size_t>(n - 1)] = MarkedNumberIconId(n);
    step.markedNumbers = std::move(result.markedNumbers);
    return step;
}
