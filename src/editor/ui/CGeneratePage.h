#pragma once

#include <array>
#include <string>

#include "platform/CDialog.h"

// The page "Generieren": the user picks pattern numbers on the grid of 49
// number buttons or types them, and one of the 124 system buttons turns them
// into the current system. The handlers read the controls, call the pattern
// number, catalogue and swap logic and write the results back.
class CGeneratePage : public CDialog
{
    Q_OBJECT
public:
    CGeneratePage();
    ~CGeneratePage() override;

    // Shows the count of chosen numbers with its word and leaves only the
    // system buttons visible whose system the chosen numbers can fill.
    void UpdateSystemButtons();

    // The page's shade of the button backgrounds under the pointer.
    static constexpr int kButtonShade = 30;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}

private:
    // Message table handlers.
    void OnNumberButton(int n);
    void OnSystemNumbersChanged();
    void OnSortNumbers();
    void OnUnsortiert();
    void OnVewSystem(int controlId) { OnCatalogueSystem(controlId); }
    void OnFullSystem(int controlId) { OnCatalogueSystem(controlId); }
    void OnWheel33(int controlId) { OnCatalogueSystem(controlId); }
    void OnWheel34(int controlId) { OnCatalogueSystem(controlId); }
    void OnWheel35(int controlId) { OnCatalogueSystem(controlId); }
    void OnAllNumbersSystem(int controlId) { OnCatalogueSystem(controlId); }
    void OnCatalogueSystem(int controlId);
    void OnRandomNumbers();
    void OnSwapSystemNumbers();

    // The number buttons take the colours of their chosen state; a button
    // whose state did not change since the last call keeps its colours.
    void RecolourNumberButtons();
    // The caret goes behind the last character of the pattern-number text.
    void CaretToEnd();
    void SetSortIcon(int iconId);
    void SetNumberIcon(int n, int iconId);
    void ResetNumberIcons();
    void SetSystemButtonShaded(int controlId, bool shaded);

    std::string m_strNumberText;
    int m_bUnsortiert = 1;
    // The chosen state each number button shows (1 chosen).
    std::array<int, 49> m_shownChosen{};
};
