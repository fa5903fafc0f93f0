#pragma once

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "controls/ButtonLook.h"
#include "controls/CImageButton.h"
#include "editor/GeneratePageModel.h"
#include "editor/ui/CPatternRuler.h"
#include "platform/CDialog.h"

// The page "Generieren": the user picks pattern numbers on the grid of 49
// number buttons or types them, and one of the 124 system buttons turns them
// into the current system. The handlers read the controls, call the page's
// model and show it.
class CGeneratePage : public CDialog
{
    Q_OBJECT
public:
    CGeneratePage();
    ~CGeneratePage() override;

    // The page's shade of the button backgrounds under the pointer.
    static constexpr int kButtonShade = 30;

    // The button of a control id of the page, or nullptr.
    CImageButton* Button(int controlId) const;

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

    // The 177 buttons: control id, member and look.
    std::vector<ButtonBinding> ButtonTable();
    // Shows the model's view: the count and its word, the system buttons, the
    // chosen colours, the sort icon, the ruler and the dark system button.
    void ShowModel();
    // Shows the view and does what the step asks (text, icons, caret, message).
    void ShowStep(const CGeneratePageModel::StepResult& step);
    // The number buttons take the colours of their chosen state; a button
    // whose state did not change since the last call keeps its colours.
    void RecolourNumberButtons();
    // The caret goes behind the last character of the pattern-number text.
    void CaretToEnd();
    void SetNumberIcon(int n, int iconId, int restImage = CImageButton::ImageGreyCopy);

    CGeneratePageModel m_model;
    std::vector<ButtonBinding> m_buttonTable;
    QLabel m_countLabel;
    QLabel m_countWordLabel;
    QLineEdit m_numberEdit;
    CPatternRuler m_ruler;
    std::string m_strNumberText;
    int m_bUnsortiert = 1;
    CImageButton m_btnUnsortiert;
    std::array<CImageButton, 9> m_btnVewSystems;
    std::array<CImageButton, 10> m_btnFullSystems;
    CImageButton m_btnSort;
    CImageButton m_btnRandom;
    CImageButton m_btnSwap;
    std::array<CImageButton, 49> m_btnNumbers;
    std::array<CImageButton, 36> m_btnWheels33;
    std::array<CImageButton, 36> m_btnWheels34;
    std::array<CImageButton, 30> m_btnWheels35;
    std::array<CImageButton, 3> m_btnAllNumbersSystems;
    // Control id of each button.
    std::map<int, CImageButton*> m_buttonsById;
    // What the controls show of the view now.
    std::array<bool, 49> m_shownChosen{};
    int m_nShownSortIcon = 0;
    std::string m_strShownRuler;
    int m_nShownShadedId = 0;
};
