/*
 * Implements the Load page on Qt through a dialog wrapper. The constructor lists the seven buttons
 * with their looks in m_buttonTable, binds them and the file-information list, and routes clicks
 * to the handlers. OnInitDialog applies the looks, sets up the list columns and initialises the
 * model. Each handler calls CLoadPageModel and then ShowModel, which refills the list from
 * g_fileInfo only when asked. Save and Export both go through WriteSystem: refusal check, save
 * dialog, replace question, then writing.
 */
#include "system/ui/CLoadPage.h"

#include <QFile>

#include <algorithm>
#include <vector>

#include "system/FileInfo.h"
#include "system/ui/LoadPageTemplate.h"

const char* const CLoadPage::kOpenTitle = "Lottoreihendateien suchen (oder mit 'Shift' bis zu 5 auswaehlen)";
// Entries are separated by ";;", as Qt file dialogs expect.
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
    kIconNext = 186,
    kIconBack = 187,
    kIconSave = 246,
    kIconExport = 253,
    kIconTop10 = 256,
};

// The background of a button under the pointer is its face lightened by this.
constexpr int kHoverShade = 30;
// Hover text colours: navy for Apply and TOP 10, green for Back and Next.
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// The leading blanks push the titles rightward inside the left-aligned columns.
constexpr const char* kColumnParameter = "                         Parameter";
constexpr const char* kColumnValue = "                       Wert";
// Minimum widths: ShowFileInfo widens a column to its widest text but never below these.
constexpr int kColumnParameterWidth = 200;
constexpr int kColumnValueWidth = 212;

// Enabled and disabled together through bHintsEnabled.
constexpr int kHintIds[] = {IDC_LOAD_HINT_LINE1, IDC_LOAD_HINT_LINE2, IDC_LOAD_HINT_LINE3};
// In the order of view.top10Texts, index 0 to 9.
constexpr int kTop10NumberIds[10] = {
    IDC_LOAD_TOP10_NUMBER_01, IDC_LOAD_TOP10_NUMBER_02, IDC_LOAD_TOP10_NUMBER_03, IDC_LOAD_TOP10_NUMBER_04,
    IDC_LOAD_TOP10_NUMBER_05, IDC_LOAD_TOP10_NUMBER_06, IDC_LOAD_TOP10_NUMBER_07, IDC_LOAD_TOP10_NUMBER_08,
    IDC_LOAD_TOP10_NUMBER_09, IDC_LOAD_TOP10_NUMBER_10,
};

// QString::fromStdString reads the bytes as UTF-8.
QString Utf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// A chosen path as the file layer names it.
std::string LocalPath(const QString& path)
{
    // QFile::encodeName gives the 8-bit form of the name that local file functions take.
    return QFile::encodeName(path).toStdString();
}

}  // namespace

CLoadPage::CLoadPage() : CDialog(kDlg133)
{
    using Image = ButtonLook::Image;
    // Load, Save, Export and TOP 10 rest on a grey copy of their hover icon; Apply has its own
    // rest icon; Back and Next set no rest image.
    constexpr int kGrey = CImageButton::ImageGreyCopy;
    constexpr int kAbove = CImageButton::ImageAbove;
    // Load's icon starts from the model's Load caption; ShowLoadButton replaces it whenever the
    // caption changes.
    m_buttonTable = {
        {IDC_LOAD_LOAD,
         &m_btnLoad,
         {.image = Image::Icons,
          .hover = CLoadPageModel::LoadCaptionIcon(CLoadPageModel::LoadCaption::Load),
          .rest = kGrey,
          .shade = kHoverShade,
          .align = kAbove,
          .hint = "System aus Datei laden\n\rBei Auswahl einer Datei gleichzeitig\n\rein automatisches "
                  "Übernehmen des geladenen Systems\n\rins Rudaruvu zur Analyse und "
                  "Zerizuzuzidezav\n\rGemischte Kombinationen aus Vollsystemen\n\rmit 6-er Kombinationen "
                  "sind erlaubt!"}},
        {IDC_LOAD_SAVE,
         &m_btnSave,
         {.image = Image::Icons,
          .hover = kIconSave,
          .rest = kGrey,
          .shade = kHoverShade,
          .align = kAbove,
          .hint = "System in eine Datei abspeichern"}},
        {IDC_LOAD_EXPORT,
         &m_btnExport,
         {.image = Image::Icons,
          .hover = kIconExport,
          .rest = kGrey,
          .shade = kHoverShade,
          .align = kAbove,
          .hint = "System exportieren\n\rEin Kreuzchen-Abrollschema wird erzeugt"}},
        {IDC_LOAD_PREV_FILE,
         &m_btnBack,
         {.image = Image::Icons,
          .hover = kIconBack,
          .shade = kHoverShade,
          .bHoverText = true,
          .hoverText = kGreen,
          .align = CImageButton::ImageLeft,
          .hint = "Zum vorherigen System (Bei Mehrauswahl)"}},
        {IDC_LOAD_NEXT_FILE,
         &m_btnNext,
         {.image = Image::Icons,
          .hover = kIconNext,
          .shade = kHoverShade,
          .bHoverText = true,
          .hoverText = kGreen,
          .align = CImageButton::ImageRight,
          .hint = "Zum nächsten System (Bei Mehrauswahl)"}},
        {IDC_LOAD_APPLY,
         &m_btnApply,
         {.image = Image::Icons,
          .hover = kIconApplyHover,
          .rest = kIconApplyRest,
          .shade = kHoverShade,
          .bHoverText = true,
          .hoverText = kNavy,
          .align = kAbove,
          .hint = "Übernehmen der geladenen Datei \n\rins Rudaruvu zur Analyse und Zerizuzuzidezav"}},
        {IDC_LOAD_TOP10,
         &m_btnTop10,
         {.image = Image::Icons,
          .hover = kIconTop10,
          .rest = kGrey,
          .shade = kHoverShade,
          .bHoverText = true,
          .hoverText = kNavy,
          .align = kAbove,
          .hint = kTop10Hint}},
    };
    // The list is bound first; the buttons come from the same table that OnInitDialog later
    // styles, so a button added to the table is both bound and styled.
    BindControl(IDC_LOAD_FILE_INFO, &m_listFileInfo);
    for (const ButtonBinding& row : m_buttonTable)
        BindControl(row.controlId, row.button);

    // Every button reacts to a click; the list also sorts on a click on its column header.
    OnCommand(IDC_LOAD_LOAD, BN_CLICKED, &CLoadPage::OnLoad);
    OnCommand(IDC_LOAD_PREV_FILE, BN_CLICKED, &CLoadPage::OnPrevFile);
    OnCommand(IDC_LOAD_NEXT_FILE, BN_CLICKED, &CLoadPage::OnNextFile);
    OnCommand(IDC_LOAD_APPLY, BN_CLICKED, &CLoadPage::OnApply);
    OnCommand(IDC_LOAD_SAVE, BN_CLICKED, &CLoadPage::OnSave);
    OnCommand(IDC_LOAD_EXPORT, BN_CLICKED, &CLoadPage::OnExport);
    OnCommand(IDC_LOAD_TOP10, BN_CLICKED, &CLoadPage::OnTop10);
    OnNotify(IDC_LOAD_FILE_INFO, LVN_COLUMNCLICK, &CLoadPage::OnInfoHeaderClick);
}

CLoadPage::~CLoadPage() = default;

bool CLoadPage::OnInitDialog()
{
    // The base runs first so the bound controls exist before they are styled.
    CDialog::OnInitDialog();

    // The only place the hover shade is applied (see ShowLoadButton).
    ApplyButtonLooks(m_buttonTable);

    m_listFileInfo.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT |
                                    LVS_EX_FLATSB);
    m_listFileInfo.InsertColumn(0, Utf8(kColumnParameter), LVCFMT_LEFT, kColumnParameterWidth);
    m_listFileInfo.InsertColumn(1, Utf8(kColumnValue), LVCFMT_LEFT, kColumnValueWidth);

    // The model is initialised before the first show, so View() and g_fileInfo hold the starting
    // state that ShowModel(true) displays.
    m_model.Init();
    ShowModel(true);
    return true;
}

// ------------------------------------------------------------------ showing

void CLoadPage::ShowLoadButton()
{
    const CLoadPageModel::LoadCaption caption = m_model.View().loadCaption;
    // The hover shade was given once in OnInitDialog: shading again would
    // lighten the hover background further on every change of caption.
    m_btnLoad.SetButtonIcons(CLoadPageModel::LoadCaptionIcon(caption), CImageButton::ImageGreyCopy);
    m_btnLoad.SetImageAlign(CImageButton::ImageAbove, false);
    // The caption text is read as UTF-8.
    m_btnLoad.setText(QString::fromUtf8(CLoadPageModel::LoadCaptionText(caption)));
    m_btnLoad.update();
}

void CLoadPage::ShowModel(bool bFileInfo)
{
    ShowLoadButton();
    const CLoadPageModel::LoadPageView& view = m_model.View();
    // The Apply text is taken from the model each time; Back and Next share one enabled flag.
    m_btnApply.setText(QString::fromUtf8(m_model.ApplyCaptionText()));
    m_btnApply.setEnabled(view.bApplyEnabled);
    m_btnBack.setEnabled(view.bStepEnabled);
    m_btnNext.setEnabled(view.bStepEnabled);
    for (int id : kHintIds)
        EnableDlgItem(id, view.bHintsEnabled);
    for (int i = 0; i < 10; ++i)
        SetDlgItemText(kTop10NumberIds[i], Utf8(view.top10Texts[static_cast<std::size_t>(i)]));
    // Callers pass false when the model step leaves the file information unchanged (BeginChoice, a
    // cancelled choice, Apply), so the list keeps its rows and sort order.
    if (bFileInfo)
        ShowFileInfo();
}

void CLoadPage::ShowFileInfo()
{
    // The list is rebuilt from scratch with rows 0 to g_nFileInfoRows - 1 of g_fileInfo.
    m_listFileInfo.DeleteAllItems();
    for (int k = 0; k < g_nFileInfoRows; ++k) {
        const FileInfoPair& pair = g_fileInfo[static_cast<std::size_t>(k)];
        // The item data is the address of its pair in g_fileInfo; CompareInfoKeys reads it back
        // when sorting, so those entries must stay in place until the list is refilled.
        m_listFileInfo.InsertItem(LVIF_TEXT | LVIF_PARAM, k, Utf8(pair.label), 0, 0, 0,
                                  reinterpret_cast<std::uintptr_t>(&pair));
        m_listFileInfo.SetItemText(k, 1, Utf8(pair.value));
    }
    // Every text is shown whole: a column wider than its texts keeps its
    // width, a narrower one grows to its widest text, and the list scrolls
    // sideways when the columns are wider than the list.
    m_listFileInfo.SetColumnWidth(0, std::max(kColumnParameterWidth, m_listFileInfo.ColumnTextWidth(0)));
    m_listFileInfo.SetColumnWidth(1, std::max(kColumnValueWidth, m_listFileInfo.ColumnTextWidth(1)));
}

// ----------------------------------------------------------------- handlers

void CLoadPage::OnLoad()
{
    // The model and buttons are updated before the modal open dialog, so the page shows the
    // choosing state while it is open.
    m_model.BeginChoice();
    ShowModel(false);
    const QStringList chosen = Platform::GetOpenFileNames(Utf8(kOpenTitle), Utf8(kOpenFilter));
    // An empty list means the dialog was cancelled; the model restores its state and the file list
    // stays as it was.
    if (chosen.isEmpty()) {
        m_model.ChoiceCancelled();
        ShowModel(false);
        return;
    }
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(chosen.size()));
    for (const QString& path : chosen)
        paths.push_back(LocalPath(path));
    // Paths keep the order the dialog returned them in.
    m_model.ChooseFiles(paths);
    ShowModel(true);
}

void CLoadPage::OnPrevFile()
{
    // The model picks the previous chosen file and refills the file information; Back stays
    // disabled unless bStepEnabled is set.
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
    // The file information does not change on applying, so the list is not refilled.
    m_model.Apply();
    ShowModel(false);
}

void CLoadPage::OnTop10()
{
    // The current time in seconds seeds the draw; see RunTop10.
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
    // A non-empty refusal, such as the absence of a system, is shown without opening the save
    // dialog.
    const std::string refusal = CLoadPageModel::WriteRefusal();
    if (!refusal.empty()) {
        Platform::MessageBox(Utf8(refusal));
        return;
    }
    // The dialog offers the model's file name, and its title and filter depend on bExport.
    const QString chosen = Platform::GetSaveFileName(Utf8(bExport ? kExportTitle : kSaveTitle),
                                                     Utf8(CLoadPageModel::OfferedFileName()),
                                                     Utf8(bExport ? kExportFilter : kSaveFilter));
    // An empty name means the dialog was cancelled: nothing is written or shown.
    if (chosen.isEmpty())
        return;
    const std::string path = LocalPath(chosen);
    const std::string question = CLoadPageModel::ReplaceQuestion(path, bExport);
    // The question is asked only when the model returns one; any answer but Yes stops without
    // writing.
    if (!question.empty() && Platform::MessageBox(Utf8(question), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // An empty message means success; otherwise the failure text is shown.
    const std::string message = CLoadPageModel::Write(path, bExport);
    if (!message.empty())
        Platform::MessageBox(Utf8(message));
}

// Static because SortItems takes a plain function; the list passes the item data of two rows and
// the column given to SortItems.
int CLoadPage::CompareInfoKeys(std::uintptr_t left, std::uintptr_t right, std::uintptr_t column)
{
    return CompareInfoItems(*reinterpret_cast<const FileInfoPair*>(left),
                            *reinterpret_cast<const FileInfoPair*>(right), static_cast<int>(column));
}

void CLoadPage::OnInfoHeaderClick(const NotifyData& notify)
{
    // A negative sub-item is no column, so the click is ignored.
    if (notify.iSubItem < 0)
        return;
    // Sorts by the clicked column, 0 for the label and 1 for the value.
    m_listFileInfo.SortItems(&CLoadPage::CompareInfoKeys, static_cast<std::uintptr_t>(notify.iSubItem));
}
