#include "system/ui/CLoadPage.h"

#include <QFile>
#include <QHeaderView>

#include <vector>

#include "system/CurrentSystem.h"
#include "system/FileInfo.h"
#include "system/SystemFileWriter.h"
#include "system/ui/LoadPageTemplate.h"

const char* const CLoadPage::kOpenTitle = "Lottoreihendateien suchen (oder mit 'Shift' bis zu 5 auswaehlen)";
const char* const CLoadPage::kOpenFilter = "Lottoreihen Dateien (*.iiv *.176);;Alle Dateien (*)";
const char* const CLoadPage::kSaveTitle = "Lottosystem abspeichern";
const char* const CLoadPage::kSaveFilter = "Lottoreihen - Rudaruvu Dateien (*.iiv);;Alle Dateien (*)";
const char* const CLoadPage::kExportTitle = "Lottosystem exportieren";
const char* const CLoadPage::kExportFilter = "Textdatei (*.txt);;Alle Dateien (*)";
const char* const CLoadPage::kTop10Hint =
    "Generieren von 10 Zufallszahlen zur direkten Eingabe\n\rin das System 3_3_10\n\r10 Lottozahlen in 10 "
    "Spielreihen\n\rgarantiert mindestens einen 3-er bei nur 3 richtigen\n\rund automatisches Übernehmen des "
    "generierten Systems \n\rins Rudaruvu zur Analyse und Zerizuzuzidezav\n\r- nun auch mit "
    "Möglichkeit\n\reiner "
    "bequemen online Tippabgabe mit https://www.tipp24.com";

namespace {

// Icons of the buttons.
enum LoadPageIcon : int {
    kIconApplyRest = 137,
    kIconApplyHover = 138,
    kIconSearch = 149,
    kIconLoad = 154,
    kIconNext = 186,
    kIconBack = 187,
    kIconSave = 246,
    kIconExport = 253,
    kIconTop10 = 256,
    kIconImport = 266,
};

// The background of a button under the pointer is its face lightened by this.
constexpr int kHoverShade = 30;
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kGreen = RGB(0, 128, 0);

constexpr const char* kColumnParameter = "                         Parameter";
constexpr const char* kColumnValue = "                       Wert";
constexpr int kColumnParameterWidth = 200;
constexpr int kColumnValueWidth = 212;

constexpr const char* kApplyCaption = "Übernehmen";
constexpr const char* kAppliedCaption = "Übernommen!";

constexpr int kHintIds[] = {IDC_LOAD_HINT_LINE1, IDC_LOAD_HINT_LINE2, IDC_LOAD_HINT_LINE3};
constexpr int kTop10NumberIds[10] = {
    IDC_LOAD_TOP10_NUMBER_01, IDC_LOAD_TOP10_NUMBER_02, IDC_LOAD_TOP10_NUMBER_03, IDC_LOAD_TOP10_NUMBER_04,
    IDC_LOAD_TOP10_NUMBER_05, IDC_LOAD_TOP10_NUMBER_06, IDC_LOAD_TOP10_NUMBER_07, IDC_LOAD_TOP10_NUMBER_08,
    IDC_LOAD_TOP10_NUMBER_09, IDC_LOAD_TOP10_NUMBER_10,
};

// How a button looks; the hover text colour stays the default where
// bHoverText is false.
struct ButtonLook
{
    CImageButton CLoadPage::*button;
    int iconHover;
    int iconRest;
    bool bHoverText;
    COLORREF hoverText;
    int align;
    const char* hint;
};

QString Utf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// A chosen path as the file layer names it.
std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace

CLoadPage::CLoadPage() : CDialog(kDlg133)
{
    BindControl(IDC_LOAD_FILE_INFO, &m_listFileInfo);
    BindControl(IDC_LOAD_LOAD, &m_btnLoad);
    BindControl(IDC_LOAD_SAVE, &m_btnSave);
    BindControl(IDC_LOAD_EXPORT, &m_btnExport);
    BindControl(IDC_LOAD_PREV_FILE, &m_btnBack);
    BindControl(IDC_LOAD_NEXT_FILE, &m_btnNext);
    BindControl(IDC_LOAD_APPLY, &m_btnApply);
    BindControl(IDC_LOAD_TOP10, &m_btnTop10);

    OnCommand(IDC_LOAD_LOAD, BN_CLICKED, &CLoadPage::OnLoad);
    OnCommand(IDC_LOAD_PREV_FILE, BN_CLICKED, &CLoadPage::OnPrevFile);
    OnCommand(IDC_LOAD_NEXT_FILE, BN_CLICKED, &CLoadPage::OnNextFile);
    OnCommand(IDC_LOAD_APPLY, BN_CLICKED, &CLoadPage::OnApply);
    OnCommand(IDC_LOAD_SAVE, BN_CLICKED, &CLoadPage::OnSave);
    OnCommand(IDC_LOAD_EXPORT, BN_CLICKED, &CLoadPage::OnExport);
    OnCommand(IDC_LOAD_TOP10, BN_CLICKED, &CLoadPage::OnTop10);
}

CLoadPage::~CLoadPage() = default;

bool CLoadPage::OnInitDialog()
{
    CDialog::OnInitDialog();

    const ButtonLook looks[] = {
        {&CLoadPage::m_btnLoad, kIconLoad, CImageButton::ImageGreyCopy, false, 0, CImageButton::ImageAbove,
         "System aus Datei laden\n\rBei Auswahl einer Datei gleichzeitig\n\rein automatisches Übernehmen des "
         "geladenen Systems\n\rins Rudaruvu zur Analyse und Zerizuzuzidezav\n\rGemischte Kombinationen aus "
         "Vollsystemen\n\rmit 6-er Kombinationen sind erlaubt!"},
        {&CLoadPage::m_btnSave, kIconSave, CImageButton::ImageGreyCopy, false, 0, CImageButton::ImageAbove,
         "System in eine Datei abspeichern"},
        {&CLoadPage::m_btnExport, kIconExport, CImageButton::ImageGreyCopy, false, 0,
         CImageButton::ImageAbove, "System exportieren\n\rEin Kreuzchen-Abrollschema wird erzeugt"},
        {&CLoadPage::m_btnBack, kIconBack, CImageButton::ImageNone, true, kGreen, CImageButton::ImageLeft,
         "Zum vorherigen System (Bei Mehrauswahl)"},
        {&CLoadPage::m_btnNext, kIconNext, CImageButton::ImageNone, true, kGreen, CImageButton::ImageRight,
         "Zum nächsten System (Bei Mehrauswahl)"},
        {&CLoadPage::m_btnApply, kIconApplyHover, kIconApplyRest, true, kNavy, CImageButton::ImageAbove,
         "Übernehmen der geladenen Datei \n\rins Rudaruvu zur Analyse und Zerizuzuzidezav"},
        {&CLoadPage::m_btnTop10, kIconTop10, CImageButton::ImageGreyCopy, true, kNavy,
         CImageButton::ImageAbove, kTop10Hint},
    };
    for (const ButtonLook& look : looks) {
        CImageButton& button = this->*look.button;
        button.SetButtonIcons(look.iconHover, look.iconRest);
        button.ShadeColor(CImageButton::ColorBkIn, kHoverShade, false);
        if (look.bHoverText)
            button.SetStateColor(CImageButton::ColorFgIn, look.hoverText, false);
        button.SetImageAlign(look.align, false);
        button.SetHintText(look.hint, true);
    }

    m_listFileInfo.InsertColumn(0, Utf8(kColumnParameter), LVCFMT_LEFT, kColumnParameterWidth);
    m_listFileInfo.InsertColumn(1, Utf8(kColumnValue), LVCFMT_LEFT, kColumnValueWidth);
    QHeaderView* header = m_listFileInfo.header();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { OnInfoHeaderClick(column); });

    m_model.Init();
    ShowModel(true);
    return true;
}

// ------------------------------------------------------------------ showing

void CLoadPage::ShowLoadButton()
{
    int icon = kIconLoad;
    const char* caption = "Load";
    switch (m_model.m_loadCaption) {
        case CLoadPageModel::LoadCaption::Load:
            break;
        case CLoadPageModel::LoadCaption::Import:
            icon = kIconImport;
            caption = "Import";
            break;
        case CLoadPageModel::LoadCaption::Search:
            icon = kIconSearch;
            caption = "Suchen";
            break;
    }
    // The hover shade was given once in OnInitDialog: shading again would
    // lighten the hover background further on every change of caption.
    m_btnLoad.SetButtonIcons(icon, CImageButton::ImageGreyCopy);
    m_btnLoad.SetImageAlign(CImageButton::ImageAbove, false);
    m_btnLoad.setText(Utf8(caption));
    m_btnLoad.update();
}

void CLoadPage::ShowModel(bool bFileInfo)
{
    ShowLoadButton();
    m_btnApply.setText(Utf8(m_model.m_bApplied ? kAppliedCaption : kApplyCaption));
    m_btnApply.setEnabled(m_model.m_bApplyEnabled);
    m_btnBack.setEnabled(m_model.m_bStepEnabled);
    m_btnNext.setEnabled(m_model.m_bStepEnabled);
    for (int id : kHintIds)
        EnableDlgItem(id, m_model.m_bHintsEnabled);
    for (int i = 0; i < 10; ++i)
        SetDlgItemText(kTop10NumberIds[i], Utf8(m_model.m_top10Texts[static_cast<std::size_t>(i)]));
    if (bFileInfo)
        ShowFileInfo();
}

void CLoadPage::ShowFileInfo()
{
    m_listFileInfo.DeleteAllItems();
    for (int k = 0; k < g_nFileInfoRows; ++k) {
        const FileInfoPair& pair = g_fileInfo[static_cast<std::size_t>(k)];
        m_listFileInfo.InsertItem(LVIF_TEXT | LVIF_PARAM, k, Utf8(pair.label), 0, 0, 0,
                                  reinterpret_cast<std::uintptr_t>(&pair));
        m_listFileInfo.SetItemText(k, 1, Utf8(pair.value));
    }
}

// ----------------------------------------------------------------- handlers

void CLoadPage::OnLoad()
{
    m_model.BeginChoice();
    ShowModel(false);
    const QStringList chosen = Platform::GetOpenFileNames(Utf8(kOpenTitle), Utf8(kOpenFilter));
    if (chosen.isEmpty()) {
        m_model.ChoiceCancelled();
        ShowModel(false);
        return;
    }
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(chosen.size()));
    for (const QString& path : chosen)
        paths.push_back(LocalPath(path));
    m_model.ChooseFiles(paths);
    ShowModel(true);
}

void CLoadPage::OnPrevFile()
{
    m_model.StepBack();
    ShowModel(true);
}

void CLoadPage::OnNextFile()
{
    m_model.StepNext();
    ShowModel(true);
}

void CLoadPage::OnApply()
{
    m_model.Apply();
    ShowModel(false);
}

void CLoadPage::OnTop10()
{
    m_model.Top10(static_cast<std::uint32_t>(Platform::Now()));
    ShowModel(true);
}

void CLoadPage::OnSave()
{
    WriteSystem(false);
}

void CLoadPage::OnExport()
{
    WriteSystem(true);
}

void CLoadPage::WriteSystem(bool bExport)
{
    if (!g_bSystemLoaded) {
        Platform::MessageBox(Utf8(kNoSystemMessage));
        return;
    }
    const QString chosen = Platform::GetSaveFileName(Utf8(bExport ? kExportTitle : kSaveTitle),
                                                     Utf8(DefaultSystemFileName(g_systemName)),
                                                     Utf8(bExport ? kExportFilter : kSaveFilter));
    if (chosen.isEmpty())
        return;
    const std::string path = WithDefaultExtension(LocalPath(chosen), bExport ? "txt" : "iiv");
    std::string message;
    if (bExport)
        ExportCurrentSystem(path, message);
    else
        SaveCurrentSystem(path, message);
    if (!message.empty())
        Platform::MessageBox(Utf8(message));
}

int CLoadPage::CompareInfoKeys(std::uintptr_t left, std::uintptr_t right, std::uintptr_t column)
{
    return CompareInfoItems(*reinterpret_cast<const FileInfoPair*>(left),
                            *reinterpret_cast<const FileInfoPair*>(right), static_cast<int>(column));
}

void CLoadPage::OnInfoHeaderClick(int column)
{
    m_listFileInfo.SortItems(&CLoadPage::CompareInfoKeys, static_cast<std::uintptr_t>(column));
}
