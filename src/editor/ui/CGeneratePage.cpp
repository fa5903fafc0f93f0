#include "editor/ui/CGeneratePage.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "catalogue/CatalogueApply.h"
#include "catalogue/CatalogueRegistry.h"
#include "editor/NumberIcons.h"
#include "editor/PatternNumbers.h"
#include "editor/RandomPatternNumbers.h"
#include "editor/SystemButtonsState.h"
#include "editor/SystemNumberSwap.h"
#include "editor/ui/CountLabels.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "platform/Resources.h"

namespace {

constexpr const char* kUnsortiertHint =
    "Wenn aktiviert, erlaubt Übernahme\n\reines VEW-Systems in nicht Standardform\n\r(Standard = aufsteigend "
    "sortiert)\n\rStandardmäßig deaktiviert!!!";
constexpr const char* kSortHint = "EXTRA: Manuelles Sortieren von angeklickten Systemzahlen";
constexpr const char* kSwapHint =
    "EXTRA: Lässt eine bequeme Veränderung der Systemzahlen\r\n eines aus einer Datei geladenen Lottosystems "
    "- "
    "\r\n beim ersten Klick werden unter dem Eingabefeld\r\n die aktuellen Systemzahlen angezeigt\r\n und "
    "beim "
    "zweiten Klick werden sie\r\n mit angeklickten Systemzahlen erzetzt";
constexpr const char* kRandomHint = "EXTRA: Erstellt zufällig die gewünschte Anzahl von Systemzahlen";

// Background of a chosen number button.
constexpr COLORREF kChosenColor = RGB(0, 0, 255);

int NumberButtonId(int n)
{
    return IDC_GEN_NUMBER_FIRST + n - 1;
}

// The light edge colour of three-dimensional elements: the background of a
// number button that was chosen and released again.
COLORREF Light3dColor()
{
    return GetSysColor(COLOR_3DLIGHT);
}

}  // namespace

CGeneratePage::CGeneratePage() : CDialog(kDlg189)
{
    BindControl(IDC_GEN_COUNT, &m_countLabel);
    BindControl(IDC_GEN_COUNT_WORD, &m_countWordLabel);
    BindControl(IDC_GEN_PATTERN_EDIT, &m_numberEdit);
    BindControl(IDC_GEN_RULER, &m_ruler);
    auto bind = [this](int id, CImageButton& button) {
        BindControl(id, &button);
        m_buttonsById[id] = &button;
    };
    bind(IDC_GEN_UNSORTIERT, m_btnUnsortiert);
    bind(IDC_GEN_SORT, m_btnSort);
    bind(IDC_GEN_RANDOM, m_btnRandom);
    bind(IDC_GEN_SWAP, m_btnSwap);
    for (int n = 1; n <= 49; ++n)
        bind(NumberButtonId(n), m_btnNumbers[static_cast<std::size_t>(n - 1)]);
    // The system buttons in the catalogue's order, family by family.
    std::size_t next[6] = {};
    for (const CatalogueEntry& e : CatalogueEntries()) {
        auto take = [&](auto& family, std::size_t& index) {
            if (index < family.size())
                bind(e.controlId, family[index++]);
        };
        switch (e.kind) {
            case CatalogueKind::Vew:
                take(m_btnVewSystems, next[0]);
                break;
            case CatalogueKind::Full:
                take(m_btnFullSystems, next[1]);
                break;
            case CatalogueKind::Wheel33:
                take(m_btnWheels33, next[2]);
                break;
            case CatalogueKind::Wheel34:
                take(m_btnWheels34, next[3]);
                break;
            case CatalogueKind::Wheel35:
                take(m_btnWheels35, next[4]);
                break;
            case CatalogueKind::AllNumbers:
                take(m_btnAllNumbersSystems, next[5]);
                break;
        }
    }

    // Message table.
    for (int n = 1; n <= 49; ++n)
        OnCommand(NumberButtonId(n), BN_CLICKED, [this, n] { OnNumberButton(n); });
    OnCommand(IDC_GEN_PATTERN_EDIT, EN_CHANGE, &CGeneratePage::OnSystemNumbersChanged);
    OnCommand(IDC_GEN_SORT, BN_CLICKED, &CGeneratePage::OnSortNumbers);
    OnCommand(IDC_GEN_UNSORTIERT, BN_CLICKED, &CGeneratePage::OnUnsortiert);
    for (const CatalogueEntry& e : CatalogueEntries()) {
        const int id = e.controlId;
        std::function<void()> handler;
        switch (e.kind) {
            case CatalogueKind::Vew:
                handler = [this, id] { OnVewSystem(id); };
                break;
            case CatalogueKind::Full:
                handler = [this, id] { OnFullSystem(id); };
                break;
            case CatalogueKind::Wheel33:
                handler = [this, id] { OnWheel33(id); };
                break;
            case CatalogueKind::Wheel34:
                handler = [this, id] { OnWheel34(id); };
                break;
            case CatalogueKind::Wheel35:
                handler = [this, id] { OnWheel35(id); };
                break;
            case CatalogueKind::AllNumbers:
                handler = [this, id] { OnAllNumbersSystem(id); };
                break;
        }
        OnCommand(id, BN_CLICKED, std::move(handler));
    }
    OnCommand(IDC_GEN_RANDOM, BN_CLICKED, &CGeneratePage::OnRandomNumbers);
    OnCommand(IDC_GEN_SWAP, BN_CLICKED, &CGeneratePage::OnSwapSystemNumbers);
}

CGeneratePage::~CGeneratePage() = default;

void CGeneratePage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GEN_PATTERN_EDIT, m_strNumberText);
    DDX_Check(pDX, IDC_GEN_UNSORTIERT, m_bUnsortiert);
}

bool CGeneratePage::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The count and its word in a font 20 pixels high, or the largest that
    // shows "49 Zahlen" whole in the free row above the Random button.
    QFont countFont = m_countWordLabel.font();
    countFont.setPixelSize(20);
    countFont.setWeight(QFont::Normal);
    countFont.setStyleHint(QFont::TypeWriter, QFont::PreferQuality);
    const QRect countRow = CountLabelsRow(*this, IDC_GEN_COUNT, IDC_GEN_COUNT_WORD, IDC_GEN_RANDOM);
    ApplyCountLabels(FitCountLabels(countFont, countRow, QStringLiteral("49"), QStringLiteral("Zahlen")),
                     m_countLabel, m_countWordLabel);
    // Pattern numbers and the ruler under them share a font with whole-pixel digits.
    m_ruler.Follow(&m_numberEdit);
    m_strNumberText.clear();

    // Every button gets the page's shade under the pointer.
    ForEachButton([](CImageButton& b) { b.ShadeColor(CImageButton::ColorBkIn, kButtonShade, true); });

    m_btnUnsortiert.SetButtonIcons(kIconUnsortiertOn, kIconUnsortiertOff);
    m_btnUnsortiert.SetHintText(kUnsortiertHint, true);

    const std::pair<int, int> allNumbersIcons[] = {
        {IDC_GEN_ALL49_176, kIconAll49In176},
        {IDC_GEN_ALL49_163, kIconAll49In163},
        {IDC_GEN_ALL45_131, kIconAll45In131},
    };
    for (const auto& [id, icon] : allNumbersIcons) {
        if (CImageButton* b = Button(id)) {
            b->SetButtonIcons(icon, CImageButton::ImageNone);
            b->SetImageAlign(CImageButton::ImageAbove, true);
        }
    }
    for (const CatalogueEntry& e : CatalogueEntries())
        if (CImageButton* b = Button(e.controlId))
            b->SetHintText(e.tooltip.c_str(), true);

    m_btnSort.SetButtonIcons(kSortIconDescending, CImageButton::ImageNone);
    m_btnSort.SetHintText(kSortHint, true);
    m_btnSwap.SetButtonIcons(kIconSwap, CImageButton::ImageNone);
    m_btnSwap.SetHintText(kSwapHint, true);
    m_btnRandom.SetButtonIcons(kIconRandom, CImageButton::ImageNone);
    m_btnRandom.SetHintText(kRandomHint, true);

    for (int n = 1; n <= 49; ++n) {
        CImageButton& b = m_btnNumbers[static_cast<std::size_t>(n - 1)];
        b.SetButtonIcons(NumberIconId(n), CImageButton::ImageGreyCopy);
        b.SetImageAlign(CImageButton::ImageAbove, true);
    }
    // Systems whose table is missing stay hidden from the start.
    UpdateSystemButtons();
    return true;
}

CImageButton* CGeneratePage::Button(int controlId) const
{
    const auto it = m_buttonsById.find(controlId);
    return it == m_buttonsById.end() ? nullptr : it->second;
}

template <class F>
void CGeneratePage::ForEachButton(F&& f)
{
    f(m_btnUnsortiert);
    for (auto& b : m_btnVewSystems)
        f(b);
    for (auto& b : m_btnFullSystems)
        f(b);
    f(m_btnSort);
    f(m_btnRandom);
    f(m_btnSwap);
    for (auto& b : m_btnNumbers)
        f(b);
    for (auto& b : m_btnWheels33)
        f(b);
    for (auto& b : m_btnWheels34)
        f(b);
    for (auto& b : m_btnWheels35)
        f(b);
    for (auto& b : m_btnAllNumbersSystems)
        f(b);
}

void CGeneratePage::UpdateSystemButtons()
{
    const SystemButtonsState state = CurrentSystemButtonsState();
    SetDlgItemText(IDC_GEN_COUNT, QString::fromStdString(state.countText));
    SetDlgItemText(IDC_GEN_COUNT_WORD, QString::fromStdString(state.countWord));
    for (const auto& [id, shown] : state.buttons)
        ShowDlgItem(id, shown);
}

// ------------------------------------------------------------ pattern numbers

void CGeneratePage::OnNumberButton(int n)
{
    UpdateData(true);
    ToggleNumber(n, m_strNumberText);
    RecolourNumberButtons();
    UpdateSystemButtons();
    UpdateData(false);
}

void CGeneratePage::OnSystemNumbersChanged()
{
    UpdateData(true);
    const std::string typed = m_strNumberText;
    const PatternParseResult parsed = ParsePatternNumberText(typed);
    RecolourNumberButtons();
    UpdateSystemButtons();
    if (parsed.text != typed) {
        m_strNumberText = parsed.text;
        UpdateData(false);
    }
    if (parsed.caretToEnd)
        CaretToEnd();
}

void CGeneratePage::OnSortNumbers()
{
    UpdateData(true);
    const PatternSortResult sorted = SortPatternNumbers();
    SetSortIcon(sorted.iconId);
    m_strNumberText = sorted.text;
    UpdateData(false);
    RecolourNumberButtons();
    UpdateSystemButtons();
    CaretToEnd();
}

void CGeneratePage::OnUnsortiert()
{
    UpdateData(true);
    UpdateData(false);
}

void CGeneratePage::OnRandomNumbers()
{
    UpdateData(true);
    m_strNumberText = DrawRandomPatternNumbers(Platform::Now());
    UpdateData(false);
    RecolourNumberButtons();
    UpdateSystemButtons();
    CaretToEnd();
}

// ------------------------------------------------------- catalogued systems

void CGeneratePage::OnCatalogueSystem(int controlId)
{
    UpdateData(true);
    const CatalogueApplyResult result = ApplyCatalogueSystem(controlId, m_strNumberText, m_bUnsortiert != 0);
    if (result.sorted)
        SetSortIcon(SortButtonIconId());
    if (result.patternText != m_strNumberText) {
        m_strNumberText = result.patternText;
        UpdateData(false);
    }
    RecolourNumberButtons();
    UpdateSystemButtons();
    if (!result.message.empty())
        Platform::MessageBox(QString::fromStdString(result.message));
    if (result.shadedControlId != 0) {
        for (const CatalogueEntry& e : CatalogueEntries())
            if (CImageButton* b = Button(e.controlId))
                b->SetShadowed(e.controlId == result.shadedControlId);
    }
}

// ------------------------------------------------------------------- swap

void CGeneratePage::OnSwapSystemNumbers()
{
    UpdateData(true);
    const SwapResult result = SwapSystemNumbers(m_strNumberText);
    if (!result.message.empty())
        Platform::MessageBox(QString::fromStdString(result.message));
    if (result.label != SwapLabel::Keep)
        SetDlgItemText(IDC_GEN_RULER, QString::fromStdString(result.labelText));
    if (result.resetIcons)
        ResetNumberIcons();
    // A marked ball keeps its green number at rest: a darkened copy, not a grey one.
    for (const int n : result.markedNumbers)
        SetNumberIcon(n, MarkedNumberIconId(n), CImageButton::ImageDimCopy);
}

// ------------------------------------------------------------ looks

void CGeneratePage::RecolourNumberButtons()
{
    for (int n = 1; n <= 49; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int chosen = g_numberChosen[i] ? 1 : 0;
        if (chosen == m_shownChosen[i])
            continue;
        m_shownChosen[i] = chosen;
        const COLORREF color = chosen ? kChosenColor : Light3dColor();
        for (const int index :
             {CImageButton::ColorBkIn, CImageButton::ColorBkOut, CImageButton::ColorBkFocus})
            m_btnNumbers[i].SetStateColor(index, color, true);
    }
}

void CGeneratePage::CaretToEnd()
{
    m_numberEdit.deselect();
    m_numberEdit.end(false);
}

void CGeneratePage::SetSortIcon(int iconId)
{
    m_btnSort.SetButtonIcons(iconId, CImageButton::ImageNone);
}

void CGeneratePage::SetNumberIcon(int n, int iconId, int restImage)
{
    CImageButton& b = m_btnNumbers[static_cast<std::size_t>(n - 1)];
    b.SetButtonIcons(iconId, restImage);
    b.ShadeColor(CImageButton::ColorBkIn, kButtonShade, true);
}

void CGeneratePage::ResetNumberIcons()
{
    for (int n = 49; n >= 1; --n)
        SetNumberIcon(n, NumberIconId(n));
}
