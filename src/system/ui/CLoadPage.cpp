#include "system/ui/CLoadPage.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "platform/Resources.h"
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
    OnCommand(IDC_LOAD_LOAD, BN_CLICKED, &CLoadPage::OnLoad);
    OnCommand(IDC_LOAD_PREV_FILE, BN_CLICKED, &CLoadPage::OnPrevFile);
    OnCommand(IDC_LOAD_NEXT_FILE, BN_CLICKED, &CLoadPage::OnNextFile);
    OnCommand(IDC_LOAD_APPLY, BN_CLICKED, &CLoadPage::OnApply);
    OnCommand(IDC_LOAD_SAVE, BN_CLICKED, &CLoadPage::OnSave);
    OnCommand(IDC_LOAD_EXPORT, BN_CLICKED, &CLoadPage::OnExport);
    OnCommand(IDC_LOAD_TOP10, BN_CLICKED, &CLoadPage::OnTop10);
}

bool CLoadPage::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (auto* list = Item<QTreeWidget>(IDC_LOAD_FILE_INFO)) {
        list->setColumnCount(2);
        list->setHeaderLabels({Utf8(kColumnParameter), Utf8(kColumnValue)});
        list->setColumnWidth(0, kColumnParameterWidth);
        list->setColumnWidth(1, kColumnValueWidth);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setAllColumnsShowFocus(true);
        list->setSortingEnabled(false);
        list->header()->setStretchLastSection(false);
        list->header()->setSectionsMovable(true);
        list->header()->setSectionsClickable(true);
        list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        connect(list->header(), &QHeaderView::sectionClicked, this,
                [this](int logicalIndex) { OnInfoHeaderClick(logicalIndex); });
    }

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
    if (auto* b = Item<QPushButton>(IDC_LOAD_LOAD)) {
        b->setIcon(Resources::Icon(icon));
        b->setText(Utf8(caption));
    }
}

void CLoadPage::ShowModel(bool bFileInfo)
{
    ShowLoadButton();
    SetDlgItemText(IDC_LOAD_APPLY, Utf8(m_model.m_bApplied ? kAppliedCaption : kApplyCaption));
    EnableDlgItem(IDC_LOAD_APPLY, m_model.m_bApplyEnabled);
    EnableDlgItem(IDC_LOAD_PREV_FILE, m_model.m_bStepEnabled);
    EnableDlgItem(IDC_LOAD_NEXT_FILE, m_model.m_bStepEnabled);
    for (int id : kHintIds)
        EnableDlgItem(id, m_model.m_bHintsEnabled);
    for (int i = 0; i < 10; ++i)
        SetDlgItemText(kTop10NumberIds[i], Utf8(m_model.m_top10Texts[static_cast<std::size_t>(i)]));
    if (bFileInfo)
        ShowFileInfo();
}

void CLoadPage::ShowFileInfo()
{
    auto* list = Item<QTreeWidget>(IDC_LOAD_FILE_INFO);
    if (!list)
        return;
    list->clear();
    for (int k = 0; k < g_nFileInfoRows; ++k) {
        const FileInfoPair& pair = g_fileInfo[static_cast<std::size_t>(k)];
        auto* item = new QTreeWidgetItem({Utf8(pair.label), Utf8(pair.value)});
        item->setData(0, Qt::UserRole, k);
        list->addTopLevelItem(item);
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

void CLoadPage::OnInfoHeaderClick(int column)
{
    auto* list = Item<QTreeWidget>(IDC_LOAD_FILE_INFO);
    if (!list)
        return;
    std::vector<QTreeWidgetItem*> rows;
    while (list->topLevelItemCount() > 0)
        rows.push_back(list->takeTopLevelItem(0));
    auto pairOf = [](QTreeWidgetItem* item) -> const FileInfoPair& {
        return g_fileInfo[static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt())];
    };
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return CompareInfoItems(pairOf(a), pairOf(b), column) < 0;
    });
    for (QTreeWidgetItem* item : rows)
        list->addTopLevelItem(item);
}
