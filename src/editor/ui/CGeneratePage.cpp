/*
 * The Generieren dialog page binds its controls, routes every click and edit change to m_model and
 * shows what the model answers. Each handler first reads the controls into the members with
 * UpdateData(true) and passes them to one model step. It then hands the StepResult to ShowStep,
 * which writes the text back, refreshes the page from the model's view and applies icon resets,
 * marks, caret and message. ShowModel remembers what it last showed, so it touches the sort icon,
 * ruler, shading and button colours only when they change.
 */
#include "editor/ui/CGeneratePage.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "catalogue/CatalogueRegistry.h"
#include "editor/NumberIcons.h"
#include "editor/PatternNumbers.h"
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

// Number buttons have consecutive ids: n = 1 gives IDC_GEN_NUMBER_FIRST, n = 49 gives
// IDC_GEN_NUMBER_FIRST + 48.
int NumberButtonId(int n)
{
    return IDC_GEN_NUMBER_FIRST + n - 1;
}

// The picture of an all-numbers system button.
int AllNumbersIcon(int controlId)
{
    // Any control id other than the three all-numbers buttons answers 0.
    switch (controlId) {
        case IDC_GEN_ALL49_176:
            return kIconAll49In176;
        case IDC_GEN_ALL49_163:
            return kIconAll49In163;
        case IDC_GEN_ALL45_131:
            return kIconAll45In131;
        default:
            return 0;
    }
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
    // The table is built first because the binding loop and m_buttonsById both come from it;
    // Button() looks ids up in that map.
    m_buttonTable = ButtonTable();
    for (const ButtonBinding& row : m_buttonTable) {
        BindControl(row.controlId, row.button);
        m_buttonsById[row.controlId] = row.button;
    }

    // Message table.
    for (int n = 1; n <= 49; ++n)
        OnCommand(NumberButtonId(n), BN_CLICKED, [this, n] { OnNumberButton(n); });
    OnCommand(IDC_GEN_PATTERN_EDIT, EN_CHANGE, &CGeneratePage::OnSystemNumbersChanged);
    OnCommand(IDC_GEN_SORT, BN_CLICKED, &CGeneratePage::OnSortNumbers);
    OnCommand(IDC_GEN_UNSORTIERT, BN_CLICKED, &CGeneratePage::OnUnsortiert);
    // Each catalogue entry gets the handler of its family, which receives the entry's control id.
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
    ApplyButtonLooks(m_buttonTable);
    // Matches the hover icon the sort button gets in ButtonTable, so ShowModel replaces it only
    // when the model's icon differs.
    m_nShownSortIcon = kSortIconDescending;
    // Taken from the control as it stands, so the first ShowModel writes the ruler only if the
    // model's text differs.
    m_strShownRuler = GetDlgItemText(IDC_GEN_RULER).toStdString();
    // Systems whose table is missing stay hidden from the start.
    m_model.Init();
    // The member takes the model's starting text; it reaches the edit box with the next
    // UpdateData(false).
    m_strNumberText = m_model.View().patternText;
    ShowModel();
    return true;
}

std::vector<ButtonBinding> CGeneratePage::ButtonTable()
{
    using Image = ButtonLook::Image;
    constexpr int kNone = CImageButton::ImageNone;
    constexpr int kAbove = CImageButton::ImageAbove;
    std::vector<ButtonBinding> table;
    auto add = [&table](int id, CImageButton& button, ButtonLook look) {
        // Overrides any shade the look carried, so every button of the page shares kButtonShade.
        look.shade = kButtonShade;  // every button of the page
        table.push_back({id, &button, look});
    };
    add(IDC_GEN_UNSORTIERT, m_btnUnsortiert,
        {.image = Image::Icons,
         .hover = kIconUnsortiertOn,
         .rest = kIconUnsortiertOff,
         .hint = kUnsortiertHint});
    add(IDC_GEN_SORT, m_btnSort, {.image = Image::Icons, .hover = kSortIconDescending, .hint = kSortHint});
    add(IDC_GEN_RANDOM, m_btnRandom, {.image = Image::Icons, .hover = kIconRandom, .hint = kRandomHint});
    add(IDC_GEN_SWAP, m_btnSwap, {.image = Image::Icons, .hover = kIconSwap, .hint = kSwapHint});
    // Number buttons show their number icon on hover and a grey copy of it at rest, above the
    // caption.
    for (int n = 1; n <= 49; ++n)
        add(NumberButtonId(n), m_btnNumbers[static_cast<std::size_t>(n - 1)],
            {.image = Image::Icons,
             .hover = NumberIconId(n),
             .rest = CImageButton::ImageGreyCopy,
             .align = kAbove});
    // The system buttons in the catalogue's order, family by family; the
    // all-numbers systems show their picture above the caption.
    std::size_t next[6] = {};
    // next holds one running index per family; an entry beyond its family's buttons is left out of
    // the table, so it gets no binding and Button() answers nullptr for it.
    for (const CatalogueEntry& e : CatalogueEntries()) {
        // The hint points at the entry's tooltip text, so that string must stay alive and
        // unchanged while the hint is used.
        ButtonLook look{.hint = e.tooltip.c_str()};
        auto take = [&](auto& family, std::size_t& index) {
            if (index < family.size())
                add(e.controlId, family[index++], look);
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
                // Only the all-numbers family gets a picture: its icon above the caption and
                // nothing at rest.
                look.image = Image::Icons;
                look.hover = AllNumbersIcon(e.controlId);
                look.rest = kNone;
                look.align = kAbove;
                take(m_btnAllNumbersSystems, next[5]);
                break;
        }
    }
    return table;
}

CImageButton* CGeneratePage::Button(int controlId) const
{
    const auto it = m_buttonsById.find(controlId);
    return it == m_buttonsById.end() ? nullptr : it->second;
}

void CGeneratePage::ShowModel()
{
    // The count, its word and the visibility of every system button are written each time; the
    // rest only when it differs from what was last shown.
    const CGeneratePageModel::GeneratePageView& view = m_model.View();
    SetDlgItemText(IDC_GEN_COUNT, QString::fromStdString(view.countText));
    SetDlgItemText(IDC_GEN_COUNT_WORD, QString::fromStdString(view.countWord));
    for (const auto& [id, shown] : view.systemButtons)
        ShowDlgItem(id, shown);
    RecolourNumberButtons();
    if (view.sortIcon != m_nShownSortIcon) {
        m_nShownSortIcon = view.sortIcon;
        m_btnSort.SetButtonIcons(view.sortIcon, CImageButton::ImageNone);
    }
    if (view.rulerText != m_strShownRuler) {
        m_strShownRuler = view.rulerText;
        SetDlgItemText(IDC_GEN_RULER, QString::fromStdString(view.rulerText));
    }
    // The first applied system darkens its button and gives every other
    // system button its plain colours; from then on one button is dark.
    if (view.shadedControlId != m_nShownShadedId) {
        m_nShownShadedId = view.shadedControlId;
        // Example: when the view shades id A after id B was shaded, every catalogue button is set
        // again, A darkened and all others, B included, plain.
        for (const CatalogueEntry& e : CatalogueEntries())
            if (CImageButton* b = Button(e.controlId))
                b->SetShadowed(e.controlId == view.shadedControlId);
    }
}

void CGeneratePage::ShowStep(const CGeneratePageModel::StepResult& step)
{
    // Only steps that change the text write it back; the member is refreshed from the model first,
    // then pushed into the controls.
    if (step.writeText) {
        m_strNumberText = m_model.View().patternText;
        UpdateData(false);
    }
    ShowModel();
    // The icon reset comes after ShowModel and before the marks, so a step that resets and marks
    // at once keeps its marks.
    if (step.numberIconsReset)
        for (int n = 49; n >= 1; --n)
            SetNumberIcon(n, NumberIconId(n));
    // A marked ball keeps its green number at rest: a darkened copy, not a grey one.
    for (const int n : step.markedNumbers)
        SetNumberIcon(n, MarkedNumberIconId(n), CImageButton::ImageDimCopy);
    // The caret moves only after the text of this step has been written.
    if (step.caretToEnd)
        CaretToEnd();
    // The message box comes last, over a page that already shows the step's outcome.
    if (!step.message.empty())
        Platform::MessageBox(QString::fromStdString(step.message));
}

// ------------------------------------------------------------ pattern numbers

void CGeneratePage::OnNumberButton(int n)
{
    // Reads the edit box first, so the model toggles against the text as the user left it.
    UpdateData(true);
    ShowStep(m_model.ToggleNumber(n, m_strNumberText));
}

void CGeneratePage::OnSystemNumbersChanged()
{
    UpdateData(true);
    ShowStep(m_model.TextChanged(m_strNumberText));
}

void CGeneratePage::OnSortNumbers()
{
    UpdateData(true);
    ShowStep(m_model.Sort());
}

void CGeneratePage::OnUnsortiert()
{
    // Only reads the check state into m_bUnsortiert and writes the members back to the controls;
    // the model is not involved.
    UpdateData(true);
    UpdateData(false);
}

void CGeneratePage::OnRandomNumbers()
{
    UpdateData(true);
    // Passes the current time for seeding; the edit box text read here is not passed to the model.
    ShowStep(m_model.Random(Platform::Now()));
}

void CGeneratePage::OnCatalogueSystem(int controlId)
{
    UpdateData(true);
    ShowStep(m_model.ApplySystem(controlId, m_strNumberText, m_bUnsortiert != 0));
}

void CGeneratePage::OnSwapSystemNumbers()
{
    UpdateData(true);
    ShowStep(m_model.Swap(m_strNumberText));
}

// ------------------------------------------------------------ looks

void CGeneratePage::RecolourNumberButtons()
{
    const CGeneratePageModel::GeneratePageView& view = m_model.View();
    // m_shownChosen holds the state last drawn, so only buttons whose chosen state changed are
    // recoloured.
    for (std::size_t i = 0; i < 49; ++i) {
        if (view.chosen[i] == m_shownChosen[i])
            continue;
        m_shownChosen[i] = view.chosen[i];
        // A released button takes the light 3D edge colour rather than its first look; all three
        // background states get the same colour.
        const COLORREF color = view.chosen[i] ? kChosenColor : Light3dColor();
        for (const int index :
             {CImageButton::ColorBkIn, CImageButton::ColorBkOut, CImageButton::ColorBkFocus})
            m_btnNumbers[i].SetStateColor(index, color, true);
    }
}

void CGeneratePage::CaretToEnd()
{
    // Drops any selection, then moves the cursor to the end without selecting.
    m_numberEdit.deselect();
    m_numberEdit.end(false);
}

void CGeneratePage::SetNumberIcon(int n, int iconId, int restImage)
{
    CImageButton& b = m_btnNumbers[static_cast<std::size_t>(n - 1)];
    b.SetButtonIcons(iconId, restImage);
    // After the icons change, the pressed background is shaded again with kButtonShade.
    b.ShadeColor(CImageButton::ColorBkIn, kButtonShade, true);
}
