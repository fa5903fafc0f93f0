#include "editor/ui/CGeneratePage.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include "catalogue/CatalogueApply.h"
#include "catalogue/CatalogueRegistry.h"
#include "editor/NumberIcons.h"
#include "editor/PatternNumbers.h"
#include "editor/RandomPatternNumbers.h"
#include "editor/SystemButtonsState.h"
#include "editor/SystemNumberSwap.h"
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

int NumberButtonId(int n)
{
    return IDC_GEN_NUMBER_FIRST + n - 1;
}

// The shown tip: the stored line breaks become new lines.
QString TipText(const char* hint)
{
    QString text = QString::fromUtf8(hint);
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace

CGeneratePage::CGeneratePage() : CDialog(kDlg189)
{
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

    // The count and its word in a font 20 pixels high.
    if (auto* word = Item<QLabel>(IDC_GEN_COUNT_WORD)) {
        QFont countFont = word->font();
        countFont.setPixelSize(20);
        countFont.setWeight(QFont::Normal);
        countFont.setStyleHint(QFont::TypeWriter, QFont::PreferQuality);
        word->setFont(countFont);
        if (auto* count = Item<QLabel>(IDC_GEN_COUNT))
            count->setFont(countFont);
    }
    m_strNumberText.clear();

    if (auto* b = Item<QAbstractButton>(IDC_GEN_UNSORTIERT)) {
        b->setIcon(Resources::Icon(kIconUnsortiertOn));
        b->setToolTip(TipText(kUnsortiertHint));
    }
    const std::pair<int, int> allNumbersIcons[] = {
        {IDC_GEN_ALL49_176, kIconAll49In176},
        {IDC_GEN_ALL49_163, kIconAll49In163},
        {IDC_GEN_ALL45_131, kIconAll45In131},
    };
    for (const auto& [id, icon] : allNumbersIcons)
        if (auto* b = Item<QAbstractButton>(id))
            b->setIcon(Resources::Icon(icon));
    for (const CatalogueEntry& e : CatalogueEntries())
        if (auto* b = Item<QAbstractButton>(e.controlId))
            b->setToolTip(TipText(e.tooltip.c_str()));
    SetSortIcon(kSortIconDescending);
    if (auto* b = Item<QAbstractButton>(IDC_GEN_SORT))
        b->setToolTip(TipText(kSortHint));
    if (auto* b = Item<QAbstractButton>(IDC_GEN_SWAP)) {
        b->setIcon(Resources::Icon(kIconSwap));
        b->setToolTip(TipText(kSwapHint));
    }
    if (auto* b = Item<QAbstractButton>(IDC_GEN_RANDOM)) {
        b->setIcon(Resources::Icon(kIconRandom));
        b->setToolTip(TipText(kRandomHint));
    }
    ResetNumberIcons();
    // Systems whose table is missing stay hidden from the start.
    UpdateSystemButtons();
    return true;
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
            SetSystemButtonShaded(e.controlId, e.controlId == result.shadedControlId);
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
    for (const int n : result.markedNumbers)
        SetNumberIcon(n, MarkedNumberIconId(n));
}

// ------------------------------------------------------------ looks

void CGeneratePage::RecolourNumberButtons()
{
    for (int n = 1; n <= 49; ++n) {
        const int chosen = g_numberChosen[n - 1] ? 1 : 0;
        if (chosen == m_shownChosen[static_cast<std::size_t>(n - 1)])
            continue;
        m_shownChosen[static_cast<std::size_t>(n - 1)] = chosen;
        if (auto* b = Item<QAbstractButton>(NumberButtonId(n)))
            b->setStyleSheet(chosen ? QStringLiteral("background-color: rgb(0, 0, 255);") : QString());
    }
}

void CGeneratePage::CaretToEnd()
{
    if (auto* edit = Item<QLineEdit>(IDC_GEN_PATTERN_EDIT)) {
        edit->deselect();
        edit->end(false);
    }
}

void CGeneratePage::SetSortIcon(int iconId)
{
    if (auto* b = Item<QAbstractButton>(IDC_GEN_SORT))
        b->setIcon(Resources::Icon(iconId));
}

void CGeneratePage::SetNumberIcon(int n, int iconId)
{
    if (auto* b = Item<QAbstractButton>(NumberButtonId(n)))
        b->setIcon(Resources::Icon(iconId));
}

void CGeneratePage::ResetNumberIcons()
{
    for (int n = 49; n >= 1; --n)
        SetNumberIcon(n, NumberIconId(n));
}

void CGeneratePage::SetSystemButtonShaded(int controlId, bool shaded)
{
    if (auto* b = Item<QAbstractButton>(controlId))
        b->setProperty("shadowed", shaded);
}
