/*
 * A Qt dialog page where the user enters or downloads a draw with its quotas, stores it, lists the
 * current system and checks its rows for winnings. Its controls exchange values with member
 * strings through DoDataExchange. ReadFields hands those strings to CWinCheckPageModel before a
 * model step, and ShowModel writes the model's answer back. The results list draws owner texts
 * through pointers kept as item data, which point into m_rowTexts for a system listing or into
 * m_winningRows for a win run, so neither vector may change size while the list shows their items.
 * A win run drains events while it lists, and the model refuses a second run and records a close
 * request.
 */
#include "wincheck/ui/CWinCheckPage.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWidget>

#include <utility>

#include "analysis/DrawEntry.h"
#include "analysis/DrawResultDocument.h"
#include "analysis/ResultListTexts.h"
#include "analysis/ui/DrawCellMarks.h"
#include "config/AppConfig.h"
#include "config/MakerServers.h"
#include "platform/CloseDuringWork.h"
#include "platform/FontFit.h"
#include "system/CurrentSystem.h"
#include "wincheck/ui/WinCheckPageTemplate.h"

const char* const CWinCheckPage::kDownloadHint =
    "Lädt die aktuellen Gewinnzahlen und Gewinnquoten\n\raus dem Internet herunter\n\rInternetverbindung ist "
    "erforderlich";

namespace {

enum WinCheckPageIcon : int {
    kIconShowSystem = 147,
    kIconCrossSet = 160,
    kIconCrossClear = 161,
    kFillBitmap = 254,
};

constexpr int kHoverShade = 30;

// Set again after every RecreateList, because a recreated list starts without them.
constexpr unsigned kRowListStyles =
    LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB;

// Index 6 is the bonus number's field; DoDataExchange pairs each id with m_drawNumbers at the same
// index.
constexpr int kNumberIds[7] = {
    IDC_WINCHECK_DRAW_NUMBER1, IDC_WINCHECK_DRAW_NUMBER2, IDC_WINCHECK_DRAW_NUMBER3,
    IDC_WINCHECK_DRAW_NUMBER4, IDC_WINCHECK_DRAW_NUMBER5, IDC_WINCHECK_DRAW_NUMBER6,
    IDC_WINCHECK_DRAW_BONUS,
};
// The quota edits in the quota order: 3, 3 with ZZ, 4, 4 with ZZ, 5, 5 with ZZ.
constexpr int kQuotaIds[kQuotaClasses] = {
    IDC_WINCHECK_QUOTA3,    IDC_WINCHECK_QUOTA3_ZZ, IDC_WINCHECK_QUOTA4,
    IDC_WINCHECK_QUOTA4_ZZ, IDC_WINCHECK_QUOTA5,    IDC_WINCHECK_QUOTA5_ZZ,
};

// The columns of the listed winning rows.
constexpr int kLabelWidth = 70;
constexpr int kNumberWidth = 24;
// Width of the "Gewinn" column for a six-number system; a seven-number system gets
// kGewinnWidthSeven.
constexpr int kGewinnWidthSix = 190;
constexpr int kGewinnWidthSeven = 175;

QString Utf8(const std::string& s)
{
    // Takes the bytes as UTF-8; bytes that are not valid UTF-8 become replacement characters,
    // which ReadFields has to allow for.
    return QString::fromStdString(s);
}

}  // namespace

// The grey grid over the list while it shows the cross scheme: a line at every
// cross position and a few at the column bounds, drawn over the list's own
// painting. It takes no input.
class CWinCheckGridOverlay : public QWidget
{
public:
    static constexpr COLORREF kColor = RGB(212, 208, 200);

    explicit CWinCheckGridOverlay(QWidget* parent) : QWidget(parent)
    {
        // Mouse input passes to the list beneath and no background is painted, so the list shows
        // between the lines.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // Stays hidden until RecreateList shows it for a cross scheme.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(ToQColor(kColor), 1));
        const int bottom = height() - 1;
        auto vertical = [&](int x) { p.drawLine(x, 0, x, bottom); };
        vertical(0);
        vertical(1);
        p.drawLine(0, 0, width() - 1, 0);
        // A solid band from x 72 to 79, just before the first cross line.
        for (int x = 72; x <= 79; ++x)
            vertical(x);
        // 50 lines at 80, 86, ..., 374 bound the slots that CWinCheckCrossDelegate fills: slot k
        // runs from 80+6k to 86+6k.
        for (int k = 0; k < 50; ++k)
            vertical(80 + 6 * k);
        // The closing band from 375 to 380, right after the last cross line.
        for (int x = 375; x <= 380; ++x)
            vertical(x);
    }
};

// The cross cells of the cross scheme: each part of the cross text (an "x" or
// two blanks) takes one 6-pixel slot between two lines of the grey grid,
// whatever the widths of the font's letters.
class CWinCheckCrossDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kPitch = 6;
    // The first slot's left edge, from the list's outer left edge: the grid's
    // first cross line.
    static constexpr int kFirstSlot = 80;

    explicit CWinCheckCrossDelegate(CStyledListCtrl* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const bool selected = option.state & QStyle::State_Selected;
        // Background and text colours come from the list's own cell style, so selection and marks
        // match the other columns.
        const auto style = m_list->DrawnCellStyle(row, index.column(), selected);
        p->save();
        p->fillRect(option.rect, ToQColor(style.bkColor));
        p->setPen(ToQColor(style.textColor));
        // The slots stand where the grid's lines are: from the list's outer
        // edge, moved with the horizontal scrolling as the cell is.
        const int viewportLeft = m_list->viewport()->geometry().left();
        // The left edge of the row's first column in viewport coordinates; it turns negative as
        // the list scrolls right.
        const int scrolled = m_list->visualRect(m_list->model()->index(row, 0)).left();
        // Example: with the viewport at 2 inside the list and no scrolling, x is 78 in viewport
        // coordinates, which is the overlay's line at 80, because the overlay sits at the list's
        // outer geometry.
        int x = kFirstSlot - viewportLeft + scrolled;
        const QString text = m_list->CellText(row, index.column());
        // Every part, drawn or blank, moves x on by one pitch, so "x  x" fills slots 0 and 2.
        for (qsizetype i = 0; i < text.size(); x += kPitch) {
            if (text[i] == QLatin1Char('x')) {
                // One pixel wider than the pitch, so the rectangle reaches from one grid line to
                // the next.
                p->drawText(QRect(x, option.rect.top(), kPitch + 1, option.rect.height()), Qt::AlignCenter,
                            QStringLiteral("x"));
                ++i;
            } else {
                // Anything other than an "x" is taken as a two-character blank.
                i += 2;
            }
        }
        p->restore();
    }

private:
    CStyledListCtrl* m_list;
};

// Configuration writes go through g_cfg.Save; the model takes its result of 0 as success.
CWinCheckPage::CWinCheckPage() : CDialog(kDlg255), m_model(g_cfg, [] { return g_cfg.Save(); })
{
    using Image = ButtonLook::Image;
    constexpr int kAbove = CImageButton::ImageAbove;
    // Each entry ties a control id to its button and to the look that ApplyButtonLooks gives it in
    // OnInitDialog.
    m_buttonTable = {
        {IDC_WINCHECK_DOWNLOAD_WEDNESDAY,
         &m_btnWednesday,
         {.shade = kHoverShade, .align = kAbove, .hint = kDownloadHint}},
        {IDC_WINCHECK_DOWNLOAD_SATURDAY,
         &m_btnSaturday,
         {.shade = kHoverShade, .align = kAbove, .hint = kDownloadHint}},
        {IDC_WINCHECK_SHOW_SYSTEM,
         &m_btnShowSystem,
         {.image = Image::Icons,
          .hover = kIconShowSystem,
          .rest = CImageButton::ImageGreyCopy,
          .shade = kHoverShade,
          .align = kAbove,
          .hint = "Zeigt das System vollständig an"}},
        {IDC_WINCHECK_GRAFISCH,
         &m_btnGrafisch,
         {.image = Image::Icons,
          .hover = kIconCrossSet,
          .rest = kIconCrossClear,
          .shade = kHoverShade,
          .hint =
              "Zeigt das System in Form eines Kreuzchen-Abrollschemas an\n\rIm Fall eines Systems aus 7-er "
              "zeigt die \n\rnormalen Kombinationen"}},
        {IDC_WINCHECK_SAVE_OR_RESET, &m_btnSaveOrReset, {.hint = kSaveModeTooltip}},
        {IDC_WINCHECK_CALCULATE, &m_btnCalculate, {.hint = "Führt eine Gewinnberechnung durch"}},
    };
    BindControl(IDC_WINCHECK_DRAW_DATE, &m_comboDrawDate);
    BindControl(IDC_WINCHECK_RESULTS, &m_listResults);
    BindControl(IDC_WINCHECK_PROGRESS, &m_progress);
    for (const ButtonBinding& row : m_buttonTable)
        BindControl(row.controlId, row.button);

    OnCommand(IDC_WINCHECK_SHOW_SYSTEM, BN_CLICKED, &CWinCheckPage::OnShowSystem);
    OnNotify(IDC_WINCHECK_RESULTS, LVN_COLUMNCLICK, &CWinCheckPage::OnHeaderItemClick);
    OnCommand(IDC_WINCHECK_GRAFISCH, BN_CLICKED, &CWinCheckPage::OnGrafisch);
    OnCommand(IDC_WINCHECK_CALCULATE, BN_CLICKED, &CWinCheckPage::OnCalculateWinnings);
    OnCommand(IDC_WINCHECK_DRAW_DATE, CBN_EDITCHANGE, &CWinCheckPage::OnDrawDateEditChange);
    OnCommand(IDC_WINCHECK_SAVE_OR_RESET, BN_CLICKED, &CWinCheckPage::OnSaveOrReset);
    OnCommand(IDC_WINCHECK_DRAW_DATE, CBN_CLOSEUP, &CWinCheckPage::OnDrawDateCloseUp);
    OnCommand(IDC_WINCHECK_DOWNLOAD_WEDNESDAY, BN_CLICKED, &CWinCheckPage::OnDownloadWednesdayDraw);
    OnCommand(IDC_WINCHECK_DOWNLOAD_SATURDAY, BN_CLICKED, &CWinCheckPage::OnDownloadSaturdayDraw);
}

CWinCheckPage::~CWinCheckPage() = default;

void CWinCheckPage::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < 7; ++i)
        DDX_Text(pDX, kNumberIds[i], m_drawNumbers[static_cast<std::size_t>(i)]);
    DDX_CBString(pDX, IDC_WINCHECK_DRAW_DATE, m_strDrawDate);
    DDX_Text(pDX, IDC_WINCHECK_QUOTA3, m_strQuota3);
    DDX_Text(pDX, IDC_WINCHECK_QUOTA3_ZZ, m_strQuota3Zz);
    DDX_Text(pDX, IDC_WINCHECK_QUOTA4, m_strQuota4);
    DDX_Text(pDX, IDC_WINCHECK_QUOTA4_ZZ, m_strQuota4Zz);
    DDX_Text(pDX, IDC_WINCHECK_QUOTA5, m_strQuota5);
    DDX_Text(pDX, IDC_WINCHECK_QUOTA5_ZZ, m_strQuota5Zz);
    DDX_Text(pDX, IDC_WINCHECK_EXPENSES, m_strExpenses);
    DDX_Text(pDX, IDC_WINCHECK_WINNINGS, m_strWinnings);
    DDX_Text(pDX, IDC_WINCHECK_FEE, m_strFee);
    DDX_Text(pDX, IDC_WINCHECK_STAKE, m_strStake);
    // The check box chooses the cross scheme for the next "Anzeigen" listing.
    DDX_Check(pDX, IDC_WINCHECK_GRAFISCH, m_bGrafisch);
}

bool CWinCheckPage::OnInitDialog()
{
    CDialog::OnInitDialog();

    m_listResults.SetExtendedStyle(kRowListStyles);
    // The list shows the texts the page keeps for sorting: each row's item
    // data points at its entry.
    m_listResults.SetOwnerTexts([](std::uintptr_t texts, int column) {
        // The item data is the address of a RowTexts entry; a column outside it shows empty text.
        return column >= 0 && static_cast<std::size_t>(column) < std::tuple_size_v<RowTexts>
                   ? Utf8((*reinterpret_cast<const RowTexts*>(texts))[static_cast<std::size_t>(column)])
                   : QString();
    });
    // The totals in bold 20-pixel letters, smaller where an amount needs it.
    for (int id : {IDC_WINCHECK_WINNINGS, IDC_WINCHECK_EXPENSES}) {
        auto* edit = Item<QLineEdit>(id);
        QFont bold = edit->font();
        bold.setPixelSize(20);
        bold.setWeight(QFont::Bold);
        KeepEditTextWhole(edit, bold);
    }
    m_progress.SetBitmap(kFillBitmap, true);
    // With a range of 0 to 99, a run moves the bar only at percents 4, 9, ..., 99.
    m_progress.SetRange(0, 99);
    m_progress.SetStep(2);
    ApplyButtonLooks(m_buttonTable);

    // The overlay is a child of the page, placed over the list, so it survives the list's
    // recreation.
    m_gridOverlay = std::make_unique<CWinCheckGridOverlay>(this);
    // Created once; RecreateList hands it to column 1 of each recreated list that shows a cross
    // scheme.
    m_crossDelegate = new CWinCheckCrossDelegate(&m_listResults);
    m_gridOverlay->setGeometry(m_listResults.geometry());

    // Today's date first, then the stored dates newest first; the averages.
    m_model.Init(TodayDrawDateText(Platform::Now()), NewestFirstDates(ReadStoredDraws(g_cfg)));
    // Pushes the model's first fields, date list and mode into the controls.
    ShowModel();

    // Closing the main window while "&Gewinn?!" lists its rows ends the run
    // silently; the window closes after it.
    CloseDuringWork::Watch(
        this, [this] { return m_model.WinningsRunning(); }, [this] { m_model.RequestClose(); });
    return true;
}

// ------------------------------------------------------------------ showing

bool CWinCheckPage::ReadFields()
{
    // False when a number field holds no integer; the fields go to the model anyway, and callers
    // that must not act on stale values check the returned value.
    const bool bRead = UpdateData(true);
    // A date the page put into the field is that date's bytes, also where
    // they are no valid UTF-8 and the field shows a stand-in for them: a
    // stored date is saved back under its own bytes.
    const std::string& shownDate = m_model.Fields().date;
    // Example: a stored date whose bytes are not UTF-8 reads back from the control as other bytes
    // that decode to the same text; keeping the model's bytes lets Save store it under its own
    // date and not under a new one.
    if (m_strDrawDate != shownDate && Utf8(m_strDrawDate) == Utf8(shownDate))
        m_strDrawDate = shownDate;
    DrawEntry fields;
    fields.date = m_strDrawDate;
    fields.numbers = m_drawNumbers;
    fields.quotaTexts = {m_strQuota3, m_strQuota3Zz, m_strQuota4, m_strQuota4Zz, m_strQuota5, m_strQuota5Zz};
    fields.stakeText = m_strStake;
    fields.feeText = m_strFee;
    m_model.SetFields(fields);
    return bRead;
}

void CWinCheckPage::ShowModel()
{
    const DrawEntry& fields = m_model.Fields();
    m_drawNumbers = fields.numbers;
    m_strQuota3 = fields.quotaTexts[kQuota3];
    m_strQuota3Zz = fields.quotaTexts[kQuota3Zz];
    m_strQuota4 = fields.quotaTexts[kQuota4];
    m_strQuota4Zz = fields.quotaTexts[kQuota4Zz];
    m_strQuota5 = fields.quotaTexts[kQuota5];
    m_strQuota5Zz = fields.quotaTexts[kQuota5Zz];
    m_strStake = fields.stakeText;
    m_strFee = fields.feeText;
    m_strExpenses = m_model.CostsText();
    m_strWinnings = m_model.WinningsText();
    // The date list is refilled before the date text is written, so the date set below is the text
    // the combo box ends with.
    ShowDateList();
    m_strDrawDate = fields.date;
    // Writes every DDX member to its control in one pass.
    UpdateData(false);
    // The combo box shows the date itself, whichever entry it selected.
    m_comboDrawDate.SetWindowText(Utf8(fields.date));
    SetDlgItemText(IDC_WINCHECK_GROUP_QUOTAS, Utf8(m_model.QuotaCaption()));
    SetDlgItemText(IDC_WINCHECK_GROUP_RESULTS, Utf8(m_model.SystemCaption()));
    ShowMode();
}

void CWinCheckPage::ShowDateList()
{
    if (m_model.DateList() == m_shownDateList)
        return;
    m_shownDateList = m_model.DateList();
    m_comboDrawDate.ResetContent();
    for (const std::string& date : m_shownDateList)
        m_comboDrawDate.AddStringBytes(date);
    // -1 leaves the selection as the refill left it.
    if (m_model.DateListSelection() >= 0)
        m_comboDrawDate.SetCurSel(m_model.DateListSelection());
}

void CWinCheckPage::ShowMode()
{
    // Reset mode makes the numbers, quotas, stake and fee read-only.
    const bool bReadOnly = m_model.GetMode() == CWinCheckPageModel::Mode::Reset;
    for (int id : kQuotaIds)
        Item<QLineEdit>(id)->setReadOnly(bReadOnly);
    Item<QLineEdit>(IDC_WINCHECK_STAKE)->setReadOnly(bReadOnly);
    Item<QLineEdit>(IDC_WINCHECK_FEE)->setReadOnly(bReadOnly);
    m_btnSaveOrReset.setText(QString::fromUtf8(m_model.SaveButtonCaption()));
    for (int id : kNumberIds)
        Item<QLineEdit>(id)->setReadOnly(bReadOnly);
    m_btnSaveOrReset.SetHintText(m_model.SaveButtonTooltip(), true);
}

void CWinCheckPage::ShowRunEnd()
{
    const DrawEntry& fields = m_model.Fields();
    // Writes only the winnings, the caption, the mode and the quota fields, directly rather than
    // through UpdateData, so the date, numbers, stake and fee keep whatever the controls hold
    // after the run.
    m_strWinnings = m_model.WinningsText();
    SetDlgItemText(IDC_WINCHECK_WINNINGS, Utf8(m_strWinnings));
    SetDlgItemText(IDC_WINCHECK_GROUP_QUOTAS, Utf8(m_model.QuotaCaption()));
    ShowMode();
    // The members follow the controls, so a later UpdateData(false) does not put the old quota
    // texts back.
    std::string* quotaMembers[kQuotaClasses] = {&m_strQuota3,   &m_strQuota3Zz, &m_strQuota4,
                                                &m_strQuota4Zz, &m_strQuota5,   &m_strQuota5Zz};
    for (int q = 0; q < kQuotaClasses; ++q) {
        *quotaMembers[q] = fields.quotaTexts[static_cast<std::size_t>(q)];
        SetDlgItemText(kQuotaIds[q], Utf8(*quotaMembers[q]));
    }
}

void CWinCheckPage::EnableActionButtons(bool bEnable)
{
    // Disabled while a listing or a run is under way, so their handlers cannot start a second one.
    EnableDlgItem(IDC_WINCHECK_SHOW_SYSTEM, bEnable);
    EnableDlgItem(IDC_WINCHECK_CALCULATE, bEnable);
}

void CWinCheckPage::RecreateList(bool bHeader, bool bCrossGrid)
{
    // The styles, the overlay's place and the delegate of column 1 are set again for the new list.
    m_listResults.Recreate(bHeader);
    m_listResults.SetExtendedStyle(kRowListStyles);
    m_gridOverlay->setGeometry(m_listResults.geometry());
    m_gridOverlay->setVisible(bCrossGrid);
    // The cross delegate draws column 1 only for the cross scheme; otherwise column 1 has no own
    // delegate.
    m_listResults.setItemDelegateForColumn(1, bCrossGrid ? m_crossDelegate : nullptr);
    // Keeps the overlay above the recreated list so its lines stay visible.
    m_gridOverlay->raise();
}

// ----------------------------------------------------------------- handlers

void CWinCheckPage::OnShowSystem()
{
    const CurrentSystemView system = CurrentSystem();
    // No system loaded, or an empty one: the buttons are enabled again and the list keeps what it
    // showed.
    if (!system.loaded || system.RowCount() == 0 || system.nSystemNumbers == 0) {
        EnableActionButtons(true);
        return;
    }
    EnableActionButtons(false);
    // The costs and the caption use the row count that CountedRows gives for this system's row
    // width.
    m_model.ShowSystem(system.nSystemNumbers, CountedRows(system.RowCount(), system.nNumbersPerRow));
    SetDlgItemText(IDC_WINCHECK_GROUP_RESULTS, Utf8(m_model.SystemCaption()));
    m_strExpenses = m_model.CostsText();
    SetDlgItemText(IDC_WINCHECK_EXPENSES, Utf8(m_strExpenses));

    // m_bGrafisch, as last read, chooses between the plain listing and the cross scheme.
    SystemListing listing = BuildSystemListing(ResultPage::kWinCheck, m_bGrafisch, system.rows,
                                               system.sixNumberRows, system.nNumbersPerRow);
    RecreateList(listing.columns.bHeader, listing.layout == SystemLayout::kCrossScheme);
    // Redraw is off while the columns and items go in, and is turned on once at the end.
    m_listResults.SetRedraw(false);
    const int nColumns = static_cast<int>(listing.columns.columns.size());
    for (int c = 0; c < nColumns; ++c) {
        const ListColumn& column = listing.columns.columns[static_cast<std::size_t>(c)];
        m_listResults.InsertColumn(c, Utf8(column.heading), column.align, column.width);
    }
    // The winning rows of an earlier run are no longer listed, so their texts can go.
    m_winningRows.clear();
    // Sized before any item goes in: the items keep addresses of its entries, which a later resize
    // would move.
    m_rowTexts.assign(listing.rows.size(), RowTexts{});
    for (std::size_t r = 0; r < listing.rows.size(); ++r)
        for (std::size_t c = 0; c < m_rowTexts[r].size(); ++c)
            m_rowTexts[r][c] = std::move(listing.rows[r][c]);
    for (int r = 0; r < static_cast<int>(m_rowTexts.size()); ++r)
        m_listResults.InsertOwnerItem(
            r, reinterpret_cast<std::uintptr_t>(&m_rowTexts[static_cast<std::size_t>(r)]));
    m_listResults.SetRedraw(true);
    EnableActionButtons(true);
}

void CWinCheckPage::OnCalculateWinnings()
{
    const CurrentSystemView system = CurrentSystem();
    // Besides a loaded, non-empty system, the rows must have at least six numbers.
    if (!system.loaded || system.RowCount() == 0 || system.nSystemNumbers == 0 || system.nNumbersPerRow < 6)
        return;
    // One run at a time: its end needs its own result.
    if (m_model.WinningsRunning())
        return;
    EnableActionButtons(false);
    // A number field without an integer: its prompt was shown; nothing runs on stale values.
    if (!ReadFields()) {
        EnableActionButtons(true);
        return;
    }
    // A seven-number system changes the row labels and the width of the "Gewinn" column.
    const bool bSeven = system.nNumbersPerRow == 7;
    // Everything the run reads is copied here: a click while the list fills changes none of it.
    // The result stays the model's; no other run starts before this one ends.
    const WinResult& result = m_model.CalculateWinnings(
        std::vector<SystemRow>(system.sixNumberRows.begin(), system.sixNumberRows.end()), bSeven);
    // The costs and the caption, and a draw that the zero-quota rule loaded.
    ShowModel();
    // The costs and the caption are already shown; an invalid draw adds only the message box and
    // enables the buttons again.
    if (result.drawCheck != kDrawValid) {
        Platform::MessageBox(Utf8(m_model.Message()));
        EnableActionButtons(true);
        return;
    }
    Platform::MessageBeep(Platform::kSimpleBeep);

    // A plain list with a header and no cross grid: the label column, six number columns and
    // "Gewinn".
    RecreateList(true, false);
    m_listResults.InsertColumn(0, QStringLiteral("Reihe"), LVCFMT_LEFT, kLabelWidth);
    for (int k = 1; k <= 6; ++k)
        m_listResults.InsertColumn(k, Utf8(NumberColumnHeading(k)), LVCFMT_LEFT, kNumberWidth);
    m_listResults.InsertColumn(7, QStringLiteral("Gewinn"), LVCFMT_LEFT,
                               bSeven ? kGewinnWidthSeven : kGewinnWidthSix);
    m_listResults.SetRedraw(false);

    // The page keeps the listed rows as the run made them; the list shows their texts.
    m_rowTexts.clear();
    // The rows move out of the model into m_winningRows, whose elements the items point at; it is
    // not resized until the next listing clears or replaces it.
    m_winningRows = m_model.TakeListedRows();
    const std::int64_t nRows = static_cast<std::int64_t>(system.sixNumberRows.size());
    for (std::size_t w = 0; w < m_winningRows.size(); ++w) {
        const WinningRow& row = m_winningRows[w];
        // The row's percent among all classified rows: position 10 of 200 gives 9*100/200 = 4.
        const int p = static_cast<int>((row.position - 1) * 100 / nRows);
        // Events are drained and the bar moved only for rows whose percent ends in 4 or 9; each
        // such row drains again.
        if (p % 5 == 4) {
            Platform::DrainEvents();
            // A close asked for during DrainEvents stops the listing; the remaining rows are not
            // listed.
            if (m_model.CloseRequested())
                break;
            m_progress.SetPos(p);
        }
        const int item =
            m_listResults.InsertOwnerItem(static_cast<int>(w), reinterpret_cast<std::uintptr_t>(&row.texts));
        MarkDrawCells(m_listResults, item, row.marks, true);
        // Each six shows its message box as soon as its row is listed.
        if (!row.sixMessage.empty())
            Platform::MessageBox(Utf8(row.sixMessage));
    }
    // Sixes past the listing cap still get their messages, unless the window is closing.
    if (!m_model.CloseRequested())
        for (const std::string& message : result.unlistedSixMessages)
            Platform::MessageBox(Utf8(message));
    m_listResults.SetRedraw(true);

    // Called after an early stop as well, so the run always ends before the window is closed
    // below.
    m_model.FinishWinnings();
    ShowRunEnd();
    m_progress.SetPos(99);
    EnableActionButtons(true);
    // The window is closed only when a close was asked for during the run and it is still shown.
    if (m_model.CloseRequested() && window()->isVisible())
        window()->close();
}

void CWinCheckPage::OnGrafisch()
{
    // Reads the check box into m_bGrafisch and writes all members back; the new layout appears at
    // the next "Anzeigen".
    UpdateData(true);
    UpdateData(false);
}

int CWinCheckPage::CompareRowsByColumn(std::uintptr_t left, std::uintptr_t right, std::uintptr_t column)
{
    // A column past the texts compares as equal.
    if (column >= std::tuple_size_v<RowTexts>)
        return 0;
    // Both item data values are taken as RowTexts addresses, as the text callback in OnInitDialog
    // also takes them.
    return CompareCellTexts((*reinterpret_cast<const RowTexts*>(left))[column],
                            (*reinterpret_cast<const RowTexts*>(right))[column]);
}

void CWinCheckPage::OnHeaderItemClick(const NotifyData& notify)
{
    // A negative sub-item names no column to sort by.
    if (notify.iSubItem < 0)
        return;
    m_listResults.SortItems(&CWinCheckPage::CompareRowsByColumn,
                            static_cast<std::uintptr_t>(notify.iSubItem));
}

void CWinCheckPage::OnDrawDateCloseUp()
{
    // Read first, so that whatever the model does not replace is written back as typed by
    // ShowModel.
    ReadFields();
    // -1 when nothing is selected, which the model turns into today's date.
    m_model.DrawDateCloseUp(m_comboDrawDate.GetCurSel());
    ShowModel();
}

void CWinCheckPage::OnDrawDateEditChange()
{
    ReadFields();
    // The text as the field shows it now, converted to UTF-8.
    const std::string text = m_comboDrawDate.GetWindowText().toStdString();
    switch (m_model.DrawDateEditChange(text)) {
        case CWinCheckPageModel::DateAction::None:
            // The fields keep what they show, the typed text included.
            return;
        case CWinCheckPageModel::DateAction::ShowedStoredDraw:
            ShowModel();
            return;
        case CWinCheckPageModel::DateAction::FetchArchive:
            // The download replaces the fields afterwards and shows them itself.
            DownloadArchivedDraw();
            return;
    }
}

void CWinCheckPage::OnSaveOrReset()
{
    // Reset mode brings the averages back, then the page pauses for kResetPauseMs.
    if (m_model.GetMode() == CWinCheckPageModel::Mode::Reset) {
        // Its result is not checked: Reset replaces the quota fields anyway.
        ReadFields();
        m_model.Reset();
        ShowModel();
        Platform::Pause(kResetPauseMs);
        return;
    }
    // A number field without an integer: its prompt was shown; nothing is stored.
    if (!ReadFields())
        return;
    m_model.Save();
    ShowModel();
    // Set only when the configuration file could not be written; a refusal shows in the date field
    // instead.
    if (!m_model.Message().empty())
        Platform::MessageBox(Utf8(m_model.Message()), MB_ICONERROR);
}

// ---------------------------------------------------------------- downloads

void CWinCheckPage::OnDownloadWednesdayDraw()
{
    DownloadLatestDraw(true);
}

void CWinCheckPage::OnDownloadSaturdayDraw()
{
    DownloadLatestDraw(false);
}

void CWinCheckPage::DownloadLatestDraw(bool bWednesday)
{
    // One download at a time: a second click while one is under way does nothing.
    if (m_bDownloading)
        return;
    m_bDownloading = true;
    std::string body;
    const std::string address = LatestDrawAddress(
        MakerServers::DrawServerAddress(""), bWednesday ? LatestDraw::kWednesday : LatestDraw::kSaturday);
    const bool bAnswered = Platform::HttpGet(address, body);
    m_bDownloading = false;
    // No answer: the page stays as it is.
    if (!bAnswered)
        return;
    // The server has answered: the fields are read and shown again whatever
    // the answer holds, so a field without a number gets its prompt also
    // when the answer is no complete draw.
    ReadFields();
    ShowModel();
    const DrawResultDocument document = ReadDrawResultDocument(body);
    // Anything short of a complete draw with quotas leaves the fields as just shown.
    if (!document.CompleteWithQuotas())
        return;
    // Read again right before the model takes the draw, so it starts from what the controls hold
    // now.
    ReadFields();
    m_model.LatestDrawFetched(document.date, document.numbers, document.quotaTexts);
    if (bWednesday)
        m_comboDrawDate.SetCurSel(-1);
    ShowModel();
}

void CWinCheckPage::DownloadArchivedDraw()
{
    if (m_bDownloading)
        return;
    const std::string address = m_model.ArchiveAddress(MakerServers::HomeServerAddress(""));
    // An empty address means the date cannot be fetched; nothing changes.
    if (address.empty())
        return;
    m_bDownloading = true;
    m_model.ArchiveConnecting();
    // The field shows the connecting text at once, before the request.
    m_comboDrawDate.SetWindowText(Utf8(m_model.Fields().date));
    // Shows "Verbinde..." now, without running any input that waits.
    m_comboDrawDate.repaint();

    std::string body;
    const bool bAnswered = Platform::HttpGet(address, body);
    m_bDownloading = false;
    // The date field still shows "Verbinde..."; ReadFields hands that to the model, and outcomes
    // that set no date (no connection, incomplete answer) keep it.
    ReadFields();
    using Outcome = CWinCheckPageModel::ArchiveOutcome;
    // A failed request, an empty body and a body without a complete draw give the three failing
    // outcomes.
    if (!bAnswered) {
        m_model.ArchiveFetched(Outcome::NoConnection);
    } else if (body.empty()) {
        m_model.ArchiveFetched(Outcome::EmptyAnswer);
    } else {
        const DrawResultDocument document = ReadDrawResultDocument(body);
        if (document.CompleteWithQuotas())
            m_model.ArchiveFetched(Outcome::Complete, document.date, document.numbers, document.quotaTexts);
        else
            m_model.ArchiveFetched(Outcome::Incomplete);
    }
    ShowModel();
}
