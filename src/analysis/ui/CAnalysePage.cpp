/*
 * Runs the Analyse page on the UI thread: the system listing, the coverage counts, the system
 * test, the guarantee checks, the win table and the win check. Every action follows one protocol.
 * It checks for a system, calls BeginAction (the model refuses while another action runs), sets
 * the captions, recreates the list, and computes with callbacks that pace interim tables and
 * abort-key tests. Then it lists the result and calls EndAction. The list draws its texts from
 * m_rowTexts through each item's key, and the same texts serve header sorting and the win table's
 * HTML page. A window close during an action is handed to the model, and EndAction closes the
 * window once the model allows.
 */
#include "analysis/ui/CAnalysePage.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "analysis/AnalysisCommon.h"
#include "analysis/Binomial.h"
#include "analysis/CoverageCounts.h"
#include "analysis/DrawResultDocument.h"
#include "analysis/GuaranteeCheck.h"
#include "analysis/SystemTest.h"
#include "analysis/WinTable.h"
#include "analysis/WinTableHtml.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "analysis/ui/CLongWork.h"
#include "analysis/ui/DrawCellMarks.h"
#include "config/AppConfig.h"
#include "config/MakerServers.h"
#include "platform/CloseDuringWork.h"
#include "platform/Platform.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"

namespace {

// Icons of the buttons.
enum AnalysePageIcon : int {
    kIconSystemTest = 142,
    kIconShowSystem = 147,
    kIconGrafischOn = 160,
    kIconGrafischOff = 161,
    kIconCountAll = 166,
    kIconGuarantee3 = 191,
    kIconGuarantee4 = 244,
    kIconGuarantee5 = 245,
    // The fill bitmap of the vertical progress bar, set in OnInitDialog.
    kIconProgressFill = 254,
    kIconWinTable = 264,
};

// While rows are written, the event queue is drained this often.
constexpr std::chrono::milliseconds kDrainInterval{50};

// The background of a button under the pointer is its face lightened by this.
constexpr int kHoverShade = 30;

// Shared by both download buttons. Like the other hints it breaks lines with "\n\r".
constexpr const char* kDownloadHint =
    "Lädt die aktuellen Gewinnzahlen\n\raus dem Internet herunter\n\rInternetverbindung ist erforderlich";

// Six drawn numbers, then the bonus number, in the order of m_drawNumbers' indexes 0 to 6, which
// DoDataExchange and ShowDrawNumbers both use.
constexpr int kDrawNumberIds[7] = {
    IDC_ANALYSE_DRAW_NUMBER1, IDC_ANALYSE_DRAW_NUMBER2, IDC_ANALYSE_DRAW_NUMBER3, IDC_ANALYSE_DRAW_NUMBER4,
    IDC_ANALYSE_DRAW_NUMBER5, IDC_ANALYSE_DRAW_NUMBER6, IDC_ANALYSE_DRAW_BONUS};

// Used for lists of rows. RecreateList gives table-style lists grid lines only.
constexpr unsigned kRowListStyle =
    LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB;

// The ten stored draws as the configuration holds them now: the page's one
// reader of them.
StoredDraws CurrentStoredDraws()
{
    return ReadStoredDraws(g_cfg);
}

QString Utf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// What a header click sorts by.
struct SortContext
{
    // Passed to SortItems as an address. It lives on OnHeaderItemClick's stack, so it is valid
    // only during that call.
    const CAnalysePageModel* model;
    const std::vector<ListRowTexts>* rows;
    int column;
};

// Most action buttons: an icon above the caption, greyed while the pointer is
// elsewhere, and the page's shade.
ButtonLook GreyIconAbove(int icon, const char* hint)
{
    // No caption alignment other than above, and the resting image is a grey copy of the hover
    // icon.
    return {.image = ButtonLook::Image::Icons,
            .hover = icon,
            .rest = CImageButton::ImageGreyCopy,
            .shade = kHoverShade,
            .align = CImageButton::ImageAbove,
            .hint = hint};
}

// Binomial's internal error: a message box of this page.
void ShowBinomialMessage(const char* text)
{
    // Installed as the Binomial hook in OnInitDialog and removed by the destructor.
    Platform::MessageBox(QString::fromUtf8(text));
}

}  // namespace

CAnalysePage::CAnalysePage() : CDialog(kDlg188)
{
    using Image = ButtonLook::Image;
    constexpr int kGrey = CImageButton::ImageGreyCopy;
    constexpr int kAbove = CImageButton::ImageAbove;
    // In the order the buttons are set up.
    m_buttonTable = {
        {IDC_ANALYSE_COPY_LIST,
         &m_btnCopy,
         {.shade = kHoverShade,
          .align = kAbove,
          .hint = "Kopiert die Ergebnisse der aktuellen Untersuchung\n\rin die Windows-Zwischenablage"}},
        {IDC_ANALYSE_WIN_TABLE,
         &m_btnWinTable,
         {.image = Image::Icons,
          .hover = kIconWinTable,
          .rest = kGrey,
          .shade = kHoverShade,
          .hint =
              "Die Gewinntabelle des Lottosystems wird erstellt\n\rDie Prozedur nimmt bei großen Systemen "
              "enorm Zeit in Anspruch!!"}},
        {IDC_ANALYSE_DOWNLOAD_WEDNESDAY,
         &m_btnWednesday,
         {.shade = kHoverShade, .align = kAbove, .hint = kDownloadHint}},
        {IDC_ANALYSE_DOWNLOAD_SATURDAY,
         &m_btnSaturday,
         {.shade = kHoverShade, .align = kAbove, .hint = kDownloadHint}},
        {IDC_ANALYSE_SHOW_SYSTEM, &m_btnShowSystem,
         GreyIconAbove(kIconShowSystem, "Zeigt das System vollständig an")},
        {IDC_ANALYSE_SYSTEM_TEST, &m_btnSystemTest,
         GreyIconAbove(
             kIconSystemTest,
             "Läuft mit allen in Formel 6 aus XX möglichen Kombinationen\n\rüber das gesamte System "
             "durch.\n\rKann also zur Systemanalyse verwendet werden!\n\rDie Prozedur nimmt bei großen "
             "Systemen enorm Zeit in Anspruch!!")},
        {IDC_ANALYSE_GUARANTEE3, &m_btnGuarantee3,
         GreyIconAbove(
             kIconGuarantee3,
             "Überprüft das System auf MINDEST einen 3-er Garantie:\n\rOb bei allen in Formel 6 aus XX "
             "möglichen Kombinationen\n\rdieses System immer gewinnt?!!")},
        {IDC_ANALYSE_GUARANTEE4, &m_btnGuarantee4,
         GreyIconAbove(
             kIconGuarantee4,
             "Überprüft das System auf MINDEST einen 4-er Garantie:\n\rOb bei allen in Formel 6 aus XX "
             "möglichen Kombinationen\n\rdieses System immer gewinnt?!!")},
        {IDC_ANALYSE_GUARANTEE5, &m_btnGuarantee5,
         GreyIconAbove(
             kIconGuarantee5,
             "Überprüft das System auf MINDEST einen 5-er Garantie:\n\rOb bei allen in Formel 6 aus XX "
             "möglichen Kombinationen\n\rdieses System immer gewinnt?!!")},
        {IDC_ANALYSE_GRAFISCH,
         &m_btnGrafisch,
         {.image = Image::Icons,
          .hover = kIconGrafischOn,
          .rest = kIconGrafischOff,
          .shade = kHoverShade,
          .hint =
              "Zeigt das System in Form eines Kreuzchen-Abrollschemas an\n\rIm Fall eines Systems aus 7-er "
              "zeigt die \n\rnormalen Kombinationen"}},
        {IDC_ANALYSE_COUNT_ALL,
         &m_btnCountAll,
         {.image = Image::Icons,
          .hover = kIconCountAll,
          .shade = kHoverShade,
          .align = kAbove,
          .hint = "Der Clou des Programms:\n\rEs wird gerechnet,\n\rwie viele Kombinationen dieses "
                  "System\n\rtatsächlich beinhaltet\n\rDie Prozedur nimmt bei großen Systemen enorm Zeit in "
                  "Anspruch!!"}},
        {IDC_ANALYSE_SAVE_DRAW,
         &m_btnSaveDraw,
         {.hint = "Speichert die angegebenen Gewinnzahlen ab.\n\rPro ein Datum wird nur eine Kombination "
                  "abgespeichert!"}},
        {IDC_ANALYSE_CHECK_WIN, &m_btnCheckWin, {.hint = "Führt eine Zerizuzuzidezav durch"}},
        // The count buttons keep the button's own look.
        {IDC_ANALYSE_COUNT_2ER, &m_btnCount2, {}},
        {IDC_ANALYSE_COUNT_3ER, &m_btnCount3, {}},
        {IDC_ANALYSE_COUNT_4ER, &m_btnCount4, {}},
        {IDC_ANALYSE_COUNT_5ER, &m_btnCount5, {}},
        {IDC_ANALYSE_COUNT_6ER, &m_btnCount6, {}},
    };
    // The list, the progress bar and the combo are bound by hand, and the buttons from the table.
    BindControl(IDC_ANALYSE_DRAW_DATE, &m_comboDrawDate);
    BindControl(IDC_ANALYSE_RESULTS, &m_listResults);
    BindControl(IDC_ANALYSE_PROGRESS, &m_progress);
    for (const ButtonBinding& row : m_buttonTable)
        BindControl(row.controlId, row.button);

    // Each handler runs on the UI thread. The action handlers all go through BeginAction, so a
    // second click during a run is refused.
    OnCommand(IDC_ANALYSE_SHOW_SYSTEM, BN_CLICKED, &CAnalysePage::OnShowSystem);
    OnCommand(IDC_ANALYSE_COUNT_2ER, BN_CLICKED, &CAnalysePage::OnAnalyse2er);
    OnCommand(IDC_ANALYSE_COUNT_3ER, BN_CLICKED, &CAnalysePage::OnAnalyse3er);
    OnCommand(IDC_ANALYSE_COUNT_4ER, BN_CLICKED, &CAnalysePage::OnAnalyse4er);
    OnCommand(IDC_ANALYSE_COUNT_5ER, BN_CLICKED, &CAnalysePage::OnAnalyse5er);
    OnCommand(IDC_ANALYSE_COUNT_6ER, BN_CLICKED, &CAnalysePage::OnAnalyse6er);
    OnCommand(IDC_ANALYSE_COUNT_ALL, BN_CLICKED, &CAnalysePage::OnAnalyseAll);
    OnNotify(IDC_ANALYSE_RESULTS, LVN_COLUMNCLICK, &CAnalysePage::OnHeaderItemClick);
    OnCommand(IDC_ANALYSE_GRAFISCH, BN_CLICKED, &CAnalysePage::OnGrafisch);
    OnCommand(IDC_ANALYSE_SYSTEM_TEST, BN_CLICKED, &CAnalysePage::OnSystemTest);
    OnCommand(IDC_ANALYSE_CHECK_WIN, BN_CLICKED, &CAnalysePage::OnCheckWin);
    OnCommand(IDC_ANALYSE_DRAW_DATE, CBN_EDITCHANGE, &CAnalysePage::OnDrawDateEditChange);
    OnCommand(IDC_ANALYSE_DRAW_DATE, CBN_CLOSEUP, &CAnalysePage::OnDrawDateCloseUp);
    OnCommand(IDC_ANALYSE_GUARANTEE3, BN_CLICKED, &CAnalysePage::OnCheckGuarantee3);
    OnCommand(IDC_ANALYSE_GUARANTEE4, BN_CLICKED, &CAnalysePage::OnCheckGuarantee4);
    OnCommand(IDC_ANALYSE_GUARANTEE5, BN_CLICKED, &CAnalysePage::OnCheckGuarantee5);
    OnCommand(IDC_ANALYSE_DOWNLOAD_WEDNESDAY, BN_CLICKED, &CAnalysePage::OnDownloadWednesdayDraw);
    OnCommand(IDC_ANALYSE_DOWNLOAD_SATURDAY, BN_CLICKED, &CAnalysePage::OnDownloadSaturdayDraw);
    OnCommand(IDC_ANALYSE_WIN_TABLE, BN_CLICKED, &CAnalysePage::OnWinTable);
    OnCommand(IDC_ANALYSE_COPY_LIST, BN_CLICKED, &CAnalysePage::OnCopyList);
}

CAnalysePage::~CAnalysePage()
{
    // Clears the hook only while it still points at this page's function, so a hook set by another
    // owner since then stays.
    if (g_pfnBinomialMessage == &ShowBinomialMessage)
        g_pfnBinomialMessage = nullptr;
}

void CAnalysePage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The seven number fields go by index into m_drawNumbers, which forms the EnteredDraw that
    // OnCheckWin validates.
    for (int k = 0; k < 7; ++k)
        DDX_Text(pDX, kDrawNumberIds[k], m_drawNumbers[static_cast<std::size_t>(k)]);
    DDX_CBString(pDX, IDC_ANALYSE_DRAW_DATE, m_strDrawDate);
    DDX_Text(pDX, IDC_ANALYSE_CLIPBOARD, m_strClipboardText);
    // m_bGrafisch chooses the listing form in OnShowSystem and the summary win table in
    // OnWinTable.
    DDX_Check(pDX, IDC_ANALYSE_GRAFISCH, m_bGrafisch);
}

bool CAnalysePage::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_pfnBinomialMessage = &ShowBinomialMessage;

    m_listResults.SetExtendedStyle(kRowListStyle);
    // The list shows the texts the page keeps for sorting and the win table's page.
    m_listResults.SetOwnerTexts([this](std::uintptr_t key, int column) {
        return key < m_rowTexts.size() && column >= 0 &&
                       static_cast<std::size_t>(column) < ListRowTexts{}.size()
                   ? Utf8(m_rowTexts[key][static_cast<std::size_t>(column)])
                   : QString();
    });
    m_progress.SetBitmap(kIconProgressFill, true);
    // The actions set 99 as full and 0 as empty.
    m_progress.SetRange(0, 99);
    m_progress.SetStep(2);

    ApplyButtonLooks(m_buttonTable);
    // The page never saves a draw: the Zerizuzuzidezav page keeps them.
    m_btnSaveDraw.setEnabled(false);

    // The date list: today first, then the stored dates newest first.
    const std::string today = TodayDrawDateText(Platform::Now());
    m_dateEntries = DrawDateComboEntries(today, CurrentStoredDraws());
    UpdateData(true);
    m_comboDrawDate.ResetContent();
    for (const std::string& date : m_dateEntries)
        m_comboDrawDate.AddStringBytes(date);
    // Entry 0 is today's date. The edit-change handler then fills the number fields when a stored
    // draw has that date.
    m_comboDrawDate.SetCurSel(0);
    OnDrawDateEditChange();

    // Closing the window while an action runs waits for the action's end.
    CloseDuringWork::Watch(
        this, [this] { return m_model.ActionRunning(); }, [this] { m_model.RequestClose(); });
    return true;
}

// ------------------------------------------------------------ action protocol

void CAnalysePage::RefuseWithoutSystem()
{
    // No message: the list is emptied and the action does nothing more.
    m_listResults.DeleteAllItems();
    m_rowTexts.clear();
}

bool CAnalysePage::BeginAction()
{
    // A refusal leaves the buttons as they are.
    if (!m_model.BeginAction())
        return false;
    ShowActionButtons();
    return true;
}

void CAnalysePage::EndAction()
{
    m_model.EndAction();
    ShowActionButtons();
    // A close requested during the action is carried out here, once the model allows it.
    if (m_model.MayCloseNow() && window()->isVisible())
        window()->close();
}

void CAnalysePage::ShowActionButtons()
{
    const bool bEnabled = m_model.ActionButtonsEnabled();
    for (int id : CAnalysePageModel::kActionButtonIds)
        EnableDlgItem(id, bEnabled);
}

void CAnalysePage::ShowCaptions(CAnalysePageModel::CaptionForm form, int nSystemNumbers, int nRows,
                                int nNumbersPerRow)
{
    // The model builds both texts, so this page only copies them into the frame caption and the
    // count field.
    m_model.SetCaptions(form, nSystemNumbers, nRows, nNumbersPerRow);
    SetDlgItemText(IDC_ANALYSE_GROUP_RESULTS, Utf8(m_model.GroupCaption()));
    SetDlgItemText(IDC_ANALYSE_NUMBER_COUNT, Utf8(m_model.SystemNumberText()));
}

AnalysisCallbacks CAnalysePage::ActionCallbacks(CLongWork& work, bool bEscapeOnly)
{
    // The computations show interim tables and test the abort keys at their
    // own cadence, which for a fast run is far more often than a person can
    // see or press a key. The page shows the newest interim table and tests
    // the keys at most once per drain interval; before a test the newest
    // table is shown, so that a cancelled run leaves the table it stopped at.
    struct Pace
    {
        std::chrono::steady_clock::time_point lastTest{};
        bool bTested = false;
        std::optional<AnalysisTable> pending;
    };
    // Shared by both lambdas through the pointer, so the state outlives this call. `work` is
    // captured by reference, so every caller keeps its CLongWork alive while the computation runs.
    auto pace = std::make_shared<Pace>();
    AnalysisCallbacks cb = work.Callbacks();
    // Reset so that ReportCancel judges only the run these callbacks serve.
    m_lastCancel = CAnalysePageModel::Cancel::kNone;
    // showTable is replaced only when the work supplied one, so a run without interim tables keeps
    // a null one.
    const bool bTables = static_cast<bool>(cb.showTable);
    cb.cancelRequested = [this, &work, bEscapeOnly, pace] {
        // A close of the window stops the action at its next test, however
        // soon after the last one.
        if (m_model.CloseRequested()) {
            m_lastCancel = CAnalysePageModel::Cancel::kClosing;
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        // The first test always runs. Example: tests at 0, 20 and 60 ms: the one at 20 ms returns
        // false without reading a key, and the one at 60 ms tests.
        if (pace->bTested && now - pace->lastTest < kDrainInterval)
            return false;
        pace->bTested = true;
        pace->lastTest = now;
        if (pace->pending) {
            ShowTable(work, *pace->pending);
            pace->pending.reset();
        }
        const CAnalysePageModel::CancelSeams seams{
            [] { return Platform::IsAbortKeyDown(AbortKey::kEscape); },
            [] { return Platform::IsAbortKeyDown(AbortKey::kCtrl); },
            [] { Platform::DrainEvents(); },
        };
        // bEscapeOnly is true only for the win table, and the model decides which keys then count.
        m_lastCancel = m_model.TestCancel(seams, bEscapeOnly);
        return m_lastCancel != CAnalysePageModel::Cancel::kNone;
    };
    if (bTables)
        cb.showTable = [pace](const AnalysisTable& table) { pace->pending = table; };
    return cb;
}

void CAnalysePage::ReportCancel()
{
    // A cancel caused by closing the window shows no message.
    if (m_lastCancel == CAnalysePageModel::Cancel::kByUser)
        Platform::MessageBox(QString::fromUtf8(kTextCancelledByUser));
}

// ------------------------------------------------------------------- the list

void CAnalysePage::RecreateList(const ListColumns& columns)
{
    // Cleared first, so the keys of the new list start again at 0.
    m_rowTexts.clear();
    m_listResults.Recreate(columns.bHeader);
    m_listResults.SetExtendedStyle(columns.style == ListStyle::kTable ? LVS_EX_GRIDLINES : kRowListStyle);
    int c = 0;
    for (const ListColumn& column : columns.columns)
        m_listResults.InsertColumn(c++, Utf8(column.heading),
                                   column.align == ListColumn::kCentre ? LVCFMT_CENTER : LVCFMT_LEFT,
                                   column.width);
}

int CAnalysePage::AppendRow(ListRowTexts texts)
{
    // The key is the row's index in m_rowTexts, and it stays with the item through sorting. The
    // row index that comes back is where the item went in.
    const std::size_t key = m_rowTexts.size();
    m_rowTexts.push_back(std::move(texts));
    return m_listResults.InsertOwnerItem(m_listResults.GetItemCount(), key);
}

// Only the first two texts of each row are copied: the coverage tables fill two columns.
void CAnalysePage::AppendTableRows(const AnalysisTable& table)
{
    for (const auto& texts : table.rows) {
        ListRowTexts row;
        row[0] = texts[0];
        row[1] = texts[1];
        AppendRow(std::move(row));
    }
}

void CAnalysePage::ShowTable(CLongWork& work, const AnalysisTable& table)
{
    work.ShowTable(table);
    // Interim and final tables take the table style with grid lines.
    m_listResults.SetExtendedStyle(LVS_EX_GRIDLINES);
    // The adapter gave row r the item data r: its texts for sorting.
    m_rowTexts.clear();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        ListRowTexts row;
        row[0] = table.rows[r][0];
        row[1] = table.rows[r][1];
        m_rowTexts.push_back(std::move(row));
    }
}

int CAnalysePage::CompareRowKeys(std::uintptr_t left, std::uintptr_t right, std::uintptr_t sortData)
{
    const auto* ctx = reinterpret_cast<const SortContext*>(sortData);
    // Keys beyond the texts compare as equal and are left where they are.
    if (left >= ctx->rows->size() || right >= ctx->rows->size())
        return 0;
    return ctx->model->CompareRows((*ctx->rows)[left], (*ctx->rows)[right], ctx->column);
}

void CAnalysePage::OnHeaderItemClick(const NotifyData& notify)
{
    // SortItems compares through CompareRowKeys while ctx is still in scope. The model is told the
    // sorted column only after the sort.
    const SortContext ctx{&m_model, &m_rowTexts, notify.iSubItem};
    m_listResults.SortItems(&CAnalysePage::CompareRowKeys, reinterpret_cast<std::uintptr_t>(&ctx));
    m_model.ColumnSorted(notify.iSubItem);
}

void CAnalysePage::OnCopyList()
{
    const int nColumns = m_listResults.GetColumnCount();
    const std::string text = ListClipboardText(m_listResults.GetItemCount(), [&](int row, int column) {
        // A column the list lacks gives an empty text.
        return column < nColumns ? m_listResults.GetItemText(row, column).toStdString() : std::string();
    });
    // The fields are read first, so the write-back keeps what was typed into them while the hidden
    // edit takes the copied text.
    UpdateData(true);
    m_strClipboardText = text;
    UpdateData(false);
    Platform::SetClipboardText(Utf8(text));
}

void CAnalysePage::OnGrafisch()
{
    // Reads the check box into m_bGrafisch and writes the fields back. The list is left as it is
    // until the next listing or win table.
    UpdateData(true);
    UpdateData(false);
}

// ------------------------------------------------------------------ "Anzeigen"

void CAnalysePage::OnShowSystem()
{
    const CurrentSystemView system = CurrentSystem();
    if (!CAnalysePageModel::HasSystem(system.loaded, system.nSystemNumbers, system.RowCount())) {
        RefuseWithoutSystem();
        return;
    }
    if (!BeginAction())
        return;
    ShowCaptions(CAnalysePageModel::CaptionForm::kA, system.nSystemNumbers, system.RowCount(),
                 system.nNumbersPerRow);
    // The listing is made in the memory of the rows shown before (the list
    // finds no texts for them meanwhile); the page keeps its texts, and the
    // list shows them from there.
    SystemListing listing;
    // The listing grows in the memory of the old texts. Until the move back, the list finds no
    // texts for its old items.
    listing.rows = std::exchange(m_rowTexts, {});
    BuildSystemListing(listing, ResultPage::kAnalyse, m_bGrafisch, system.rows, system.sixNumberRows,
                       system.nNumbersPerRow);
    RecreateList(listing.columns);
    m_listResults.SetRedraw(false);
    m_rowTexts = std::move(listing.rows);
    for (std::size_t key = 0; key < m_rowTexts.size(); ++key) {
        const int row = m_listResults.InsertOwnerItem(static_cast<int>(key), key);
        // The listing's cross-cell flags apply to column 1 of every row.
        if (listing.crossCellFlags != 0)
            m_listResults.SetCellStyleFlags(row, 1, static_cast<unsigned>(listing.crossCellFlags), false);
    }
    m_listResults.SetRedraw(true);
    EndAction();
}

// ------------------------------------------------------------ coverage counts

bool CAnalysePage::TakeCountInput(CountInput& input)
{
    const CurrentSystemView system = CurrentSystem();
    if (!CAnalysePageModel::HasSystem(system.loaded, system.nSystemNumbers, system.RowCount())) {
        RefuseWithoutSystem();
        return false;
    }
    // The rows are copied, so the count works on this copy whatever happens to the system
    // meanwhile.
    input.rows.assign(system.rows.begin(), system.rows.end());
    input.nNumbersPerRow = system.nNumbersPerRow;
    input.nSystemNumbers = system.nSystemNumbers;
    return true;
}

void CAnalysePage::RunSingleCount(int k)
{
    CountInput input;
    if (TakeCountInput(input))
        RunCount(k, input, nullptr);
}

bool CAnalysePage::RunCount(int k, const CountInput& input, CoverageResult* pResult)
{
    // Refused before BeginAction, so the action buttons never change. Example: counting 6-er in
    // rows of five numbers.
    if (input.nNumbersPerRow < k) {
        Platform::MessageBox(QString::fromUtf8(CoverageTooFewNumbersText(k)));
        return false;
    }
    if (!BeginAction())
        return false;
    ShowCaptions(CAnalysePageModel::CaptionForm::kA, input.nSystemNumbers,
                 static_cast<int>(input.rows.size()), input.nNumbersPerRow);
    const bool bBatch = m_model.BatchRunning();
    // During a batch, OnAnalyseAll has recreated the list once and appends each count's rows
    // itself.
    if (!bBatch)
        RecreateList(TwoColumnTableColumns(kCoverageParameterWidth, kCoverageValueWidth));
    CLongWork work(&m_progress, nullptr);
    const AnalysisCallbacks cb = ActionCallbacks(work);
    CoverageResult result;
    // Zeroed first, so a cancelled or failed count leaves 0 for this k. The results go to indexes
    // 0 to 4 for k 2 to 6.
    g_coverageResults[k - 2].nCovered = 0;
    const int rc = CountCoverage(input.rows, input.nNumbersPerRow, k, input.nSystemNumbers, cb, result);
    bool bDone = false;
    switch (rc) {
        case kAnalysisOk: {
            bDone = true;
            g_coverageResults[k - 2] = result;
            Platform::DrainEvents();
            m_progress.SetPos(0);
            if (pResult != nullptr)
                *pResult = result;
            if (!bBatch) {
                AnalysisTable table;
                for (const auto& row : CoverageTableRows(k, input.nSystemNumbers, result))
                    table.rows.push_back(row);
                AppendTableRows(table);
            }
            break;
        }
        case kAnalysisCancelled:
            ReportCancel();
            break;
        // Only this error code gets its own message. Other failures end silently.
        case kAnalysisUnknownRowSize:
            Platform::MessageBox(QString::fromUtf8(CoverageUnknownErrorText(k)));
            break;
        default:
            break;
    }
    EndAction();
    return bDone;
}

void CAnalysePage::OnAnalyseAll()
{
    // One system for all five counts, whatever happens meanwhile.
    CountInput input;
    // One snapshot of the system serves all five counts.
    if (!TakeCountInput(input))
        return;
    // A refused batch changes nothing, not even the list.
    if (!m_model.BeginBatch())
        return;
    RecreateList(TwoColumnTableColumns(kCoverageParameterWidth, kCoverageValueWidth));
    ShowActionButtons();
    for (int k = 2; k <= 6; ++k) {
        CoverageResult result;
        // Rows are added only for a count that finished and covered something.
        if (RunCount(k, input, &result) && result.nCovered != 0) {
            AnalysisTable table;
            for (const auto& row : CoverageTableRows(k, input.nSystemNumbers, result))
                table.rows.push_back(row);
            AppendTableRows(table);
        }
        Platform::DrainEvents();
        // After the last count there is nothing left to cancel, so the test is skipped.
        if (k == 6)
            break;
        Platform::DrainEvents();
        CLongWork work(nullptr, nullptr);
        // A fresh callback set means a fresh pace, so this test is never skipped by the drain
        // interval. It also resets the last cancel kind before ReportCancel reads it.
        if (ActionCallbacks(work).Cancel()) {
            ReportCancel();
            break;
        }
    }
    m_model.EndBatch();
    ShowActionButtons();
    // As in EndAction: a close asked for during the batch is carried out now.
    if (m_model.MayCloseNow() && window()->isVisible())
        window()->close();
}

// --------------------------------------------- system test and guarantee checks

void CAnalysePage::OnSystemTest()
{
    const CurrentSystemView system = CurrentSystem();
    // The test needs rows of at least six numbers and refuses others like a missing system.
    if (!CAnalysePageModel::HasSystem(system.loaded, system.nSystemNumbers, system.RowCount()) ||
        system.nNumbersPerRow < 6) {
        RefuseWithoutSystem();
        return;
    }
    if (!BeginAction())
        return;
    ShowCaptions(CAnalysePageModel::CaptionForm::kB, system.nSystemNumbers, system.RowCount(),
                 system.nNumbersPerRow);
    m_progress.SetPos(0);
    CLongWork work(&m_progress, &m_listResults);
    const AnalysisCallbacks cb = ActionCallbacks(work);
    SystemTestTallies tallies;
    const int rc = RunSystemTestOnCurrentSystem(cb, tallies);
    if (rc == kAnalysisOk) {
        ShowTable(work, SystemTestTable(tallies, -1));
        // The bar is left full once the test has ended.
        m_progress.SetPos(99);
    } else if (rc == kAnalysisCancelled) {
        ReportCancel();
    } else if (rc == kAnalysisTooManyNumbers) {
        Platform::MessageBox(QString::fromUtf8(kTextTooManySystemNumbers));
    }
    EndAction();
}

void CAnalysePage::RunGuarantee(int k)
{
    const CurrentSystemView system = CurrentSystem();
    if (!CAnalysePageModel::HasSystem(system.loaded, system.nSystemNumbers, system.RowCount()) ||
        system.nNumbersPerRow < 6) {
        RefuseWithoutSystem();
        return;
    }
    if (!BeginAction())
        return;
    ShowCaptions(CAnalysePageModel::CaptionForm::kB, system.nSystemNumbers, system.RowCount(),
                 system.nNumbersPerRow);
    // Copied before the run, so the final table uses the counts the check ran with.
    const int nNumbersPerRow = system.nNumbersPerRow;
    const int nSystemNumbers = system.nSystemNumbers;
    CLongWork work(&m_progress, &m_listResults);
    const AnalysisCallbacks cb = ActionCallbacks(work);
    GuaranteeResult result;
    const int rc = RunGuaranteeCheckOnCurrentSystem(k, cb, result);
    if (rc == kAnalysisOk) {
        ShowTable(work, GuaranteeFinalTable(k, nSystemNumbers, result, nNumbersPerRow));
        Platform::DrainEvents();
        m_progress.SetPos(GuaranteeFinalProgress(result));
    } else if (rc == kAnalysisCancelled) {
        ReportCancel();
    } else if (rc == kAnalysisTooManyNumbers) {
        Platform::MessageBox(QString::fromUtf8(kTextTooManySystemNumbers));
    }
    EndAction();
}

// ------------------------------------------------------------- the win table

void CAnalysePage::OnWinTable()
{
    // The system, the layout and the title as they are now: what changes
    // while the queue drains belongs to the next table.
    WinTableInput input;
    // Every refusal returns before BeginAction. The default case covers kAnalysisTooManySystemRows
    // and any other code.
    switch (TakeWinTableSnapshot(input)) {
        case kAnalysisOk:
            break;
        case kAnalysisNoSystem:
            RefuseWithoutSystem();
            return;
        case kAnalysisNotSixNumbers:
            Platform::MessageBox(QString::fromUtf8(kTextWinTableSixOnly));
            return;
        case kAnalysisTooFewSystemNumbers:
            Platform::MessageBox(QString::fromUtf8(kTextWinTableTooFewNumbers));
            return;
        case kAnalysisTooManyNumbers:
            Platform::MessageBox(QString::fromUtf8(kTextTooManySystemNumbers));
            return;
        default:
            Platform::MessageBox(QString::fromUtf8(kTextTooManySystemRows));
            return;
    }
    if (!BeginAction())
        return;
    const bool bSummary = m_bGrafisch == 1;
    // Read once, so a title change during the run does not reach the page.
    const std::string title = GetMainTitle();
    const int nSystemNumbers = input.SystemNumberCount();
    const ListColumns columns = WinTableColumns(bSummary);
    // The summary's counts fill columns 2 to 5, the detail's columns 2 to 8, as WinTableRowTexts
    // places them.
    const int lastCountColumn = bSummary ? 5 : 8;
    RecreateList(columns);
    ShowCaptions(CAnalysePageModel::CaptionForm::kC, nSystemNumbers, input.nRows, 6);

    CLongWork work(&m_progress, nullptr);
    AnalysisCallbacks cb = ActionCallbacks(work, true);
    // When the computation last let the queue run: a stage's rows go in
    // counting from there, so that the window never waits for both.
    auto lastDrain = std::chrono::steady_clock::now();
    // Each drain by the computation restarts the row-insert clock, so inserting rows right after a
    // drain does not drain again.
    cb.pumpMessages = [pump = cb.pumpMessages, &lastDrain] {
        if (pump)
            pump();
        lastDrain = std::chrono::steady_clock::now();
    };
    const auto onStage = [&](const WinStage& stage, int firstRow, double total) {
        const int count = static_cast<int>(g_winPatterns.size());
        // The stage's rows are drawn once, when they are all in; the queue is
        // drained by time meanwhile, so that the window stays alive.
        m_listResults.SetRedraw(false);
        for (int i = 0; i < count; ++i) {
            const int r = firstRow + i;
            // While a large stage's rows go in, the queue is drained every 50 ms with redraw off.
            if (const auto now = std::chrono::steady_clock::now(); now - lastDrain >= kDrainInterval) {
                Platform::DrainEvents();
                lastDrain = now;
            }
            const WinPattern& pattern = g_winPatterns[static_cast<std::size_t>(i)];
            const int row = AppendRow(WinTableRowTexts(bSummary, r, stage.label, i, count, pattern, total));
            // A pattern whose counts equal a default WinPattern's has its count cells struck out.
            if (pattern.SameCounts(WinPattern{}))
                for (int c = 2; c <= lastCountColumn; ++c)
                    m_listResults.SetCellStyleFlags(row, c, ListCellStyle::kStrikeOut, false);
        }
        m_listResults.SetRedraw(true);
        // The stage's rows are shown now; the next stage's computation
        // counts its wait from here.
        Platform::DrainEvents();
        lastDrain = std::chrono::steady_clock::now();
        // A close of the window while the rows went in stops the table here,
        // so that it writes no page.
        return m_model.CloseRequested();
    };
    // Zero threads lets RunWinTable choose, and maxRows stays the default.
    const int rc = RunWinTable(input, bSummary, 0, cb, onStage);
    if (rc == kAnalysisOk) {
        m_progress.SetPos(99);
        if (!bSummary) {
            // Only the detail table writes the page. It is built from every row appended through
            // the stages, in list order.
            const std::string page =
                BuildWinTableHtml(title, MakerServers::kHomeServer, nSystemNumbers, input.nRows, m_rowTexts);
            // The page is written to the fixed file name, relative to the current directory.
            if (WriteWinTableHtmlFile(kWinTableHtmlFileName, page) != 0)
                Platform::MessageBox(QString::fromUtf8(kTextWinTableHtmlNotWritten));
        }
    } else if (rc == kAnalysisCancelled) {
        ReportCancel();
    } else if (rc == kAnalysisTooManyRows) {
        // The stages before the refused one stay in the list.
        Platform::MessageBox(QString::fromUtf8(kTextTooManyResultRows));
    } else if (rc == kAnalysisNoMemory) {
        Platform::MessageBox(QString::fromUtf8(kTextNoMemory));
    } else if (rc == kAnalysisThreadFailed) {
        Platform::MessageBox(Utf8(WorkerStartFailedText(LastUnstartedWorker())));
    }
    EndAction();
}

// ------------------------------------------------------------- the win check

void CAnalysePage::OnCheckWin()
{
    const CurrentSystemView system = CurrentSystem();
    if (!CAnalysePageModel::HasSystem(system.loaded, system.nSystemNumbers, system.RowCount()) ||
        system.nNumbersPerRow < 6) {
        RefuseWithoutSystem();
        return;
    }
    if (!BeginAction())
        return;
    // The rows and the draw as they are now: a system replaced or a draw
    // downloaded while the queue drains changes nothing of this check.
    const std::vector<SystemRow> rows(system.sixNumberRows.begin(), system.sixNumberRows.end());
    const int nNumbersPerRow = system.nNumbersPerRow;
    // Reads the fields into m_drawNumbers and writes them back, so the fields show what the check
    // reads.
    UpdateData(true);
    UpdateData(false);
    ShowCaptions(CAnalysePageModel::CaptionForm::kB, system.nSystemNumbers, system.RowCount(),
                 nNumbersPerRow);
    const EnteredDraw draw = m_drawNumbers;
    const int validation = ValidateEnteredDraw(draw);
    if (validation != kDrawValid) {
        // Repeated numbers clear all seven fields. Other invalid input leaves them for correction.
        if (validation == kDrawRepeated) {
            m_drawNumbers = {};
            UpdateData(false);
        }
        Platform::MessageBox(QString::fromUtf8(DrawValidationText(validation)));
        // BeginAction has already run, so a refusal must also end the action.
        EndAction();
        return;
    }
    Platform::MessageBeep();
    const ListColumns columns = WinCheckColumns();
    RecreateList(columns);
    // All rows go in with redraw off, and redraw comes back on whatever the result.
    m_listResults.SetRedraw(false);
    CLongWork work(&m_progress, nullptr);
    AnalysisCallbacks cb = work.Callbacks();
    cb.cancelRequested = nullptr;  // the win check cannot be cancelled
    WinCheckResult result;
    const int rc = RunWinCheck(rows, nNumbersPerRow == 7, draw, cb, result);
    if (rc == kAnalysisOk) {
        for (WinCheckRow& listed : result.listed) {
            // Each listed row is marked cell by cell with the draw's marks.
            const int row = AppendRow(std::move(listed.texts));
            MarkDrawCells(m_listResults, row, listed.marks, false);
        }
    }
    m_listResults.SetRedraw(true);
    m_progress.SetPos(99);
    // The rows are listed only when the check succeeds, so a check with too many rows shows only
    // the message with the number of winning rows.
    if (rc == kAnalysisTooManyRows)
        Platform::MessageBox(Utf8(WinCheckTooManyText(result.nWinning)));
    EndAction();
}

// ----------------------------------------------------------------- draw entry

void CAnalysePage::ShowDrawNumbers()
{
    for (int k = 0; k < 7; ++k)
        SetDlgItemText(kDrawNumberIds[k], QString::number(m_drawNumbers[static_cast<std::size_t>(k)]));
}

void CAnalysePage::OnDrawDateEditChange()
{
    // Only the date is read: the number fields are read when an action
    // needs them, so a field without a number prompts once, not per key.
    m_strDrawDate = m_comboDrawDate.GetWindowText().toStdString();
    // The fields change only when the typed date matches a stored draw.
    if (const auto draw = DrawEntryTextChanged(m_strDrawDate, CurrentStoredDraws())) {
        m_drawNumbers = *draw;
        ShowDrawNumbers();
    }
}

void CAnalysePage::OnDrawDateCloseUp()
{
    // Read before UpdateData, which leaves the combo's selection as it is.
    const int selected = m_comboDrawDate.GetCurSel();
    UpdateData(true);
    const DrawEntryUpdate update = DrawEntryCloseUp(
        selected, m_dateEntries, m_comboDrawDate.GetWindowText().toStdString(), CurrentStoredDraws());
    m_strDrawDate = update.dateText;
    m_drawNumbers = update.numbers;
    UpdateData(false);
    // The combo shows the date itself; an entry is chosen only when it is that date.
    if (m_comboDrawDate.FindStringBytes(-1, m_strDrawDate) < 0)
        m_comboDrawDate.SetCurSel(-1);
    m_comboDrawDate.SetWindowText(Utf8(m_strDrawDate));
}

// ------------------------------------------------------------------ downloads

void CAnalysePage::OnDownloadWednesdayDraw()
{
    // false asks for the Wednesday draw, and true in the Saturday handler for the Saturday one.
    DownloadLatestDraw(false);
}

void CAnalysePage::OnDownloadSaturdayDraw()
{
    DownloadLatestDraw(true);
}

void CAnalysePage::DownloadLatestDraw(bool bSaturday)
{
    // BaseAddress gets the environment variable's value (null when it is unset) and the default
    // draw server.
    const std::string base =
        MakerServers::BaseAddress(std::getenv(MakerServers::kDrawServerVar), MakerServers::kDrawServer);
    const std::string url =
        LatestDrawAddress(base, bSaturday ? LatestDraw::kSaturday : LatestDraw::kWednesday);
    std::string body;
    // A failed request returns at once and leaves the fields untouched.
    if (!Platform::HttpGet(url, body))
        return;
    // The server has answered: the fields are read and shown again whatever
    // the answer holds, so a field without a number gets its prompt also
    // when the answer is no complete draw.
    UpdateData(true);
    UpdateData(false);
    const DrawResultDocument doc = ReadDrawResultDocument(body);
    // An answer without a complete draw leaves the date and numbers as they were.
    if (!doc.bDrawComplete)
        return;
    // Writing the date back chooses the entry of that date; a date the list
    // does not hold leaves the entry chosen before as it is.
    UpdateData(true);
    m_strDrawDate = doc.date;
    m_drawNumbers = doc.numbers;
    UpdateData(false);
}
