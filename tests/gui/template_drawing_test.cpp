#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include <cmath>
#include <vector>

#include "GuiTestSupport.h"
#include "controls/CImageButton.h"
#include "controls/CStyledListCtrl.h"
#include "platform/Resources.h"

namespace {

enum : int {
    IDC_FRAMED = 100,
    IDC_BARE = 101,
    IDC_DLGFRAME = 102,
    IDC_LIST = 103,
    IDC_STYLED_LIST = 104,
    IDC_FREE_TEXT = 105,
    IDC_BOXED_TEXT = 106,
    IDC_NEIGHBOUR = 107,
    IDC_CHECK = 108,
};

constexpr const char* kText = "Kombinationen";

// The widest dialog-unit width whose pixels are below the text's width by at
// most a thirtieth: the template's font would fit it, ours just not.
int SlightlyNarrowUnits(const DialogUnits& du, const QFont& font)
{
    const int needed = QFontMetrics(font).size(Qt::TextSingleLine, QString::fromUtf8(kText)).width();
    int cx = 1;
    while (du.ToPixelsX(cx + 1) < needed)
        ++cx;
    EXPECT_LE((needed - du.ToPixelsX(cx)) * 30, needed) << "no width close enough below the text";
    return cx;
}

// A dialog with one control of each kind that the templates draw differently.
class DrawingDialog : public CDialog
{
public:
    explicit DrawingDialog(const DlgTemplate& tpl) : CDialog(tpl)
    {
        BindControl(IDC_STYLED_LIST, &styledList);
        BindControl(IDC_CHECK, &check);
    }
    CStyledListCtrl styledList;
    CImageButton check;
};

class TemplateDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const DialogUnits du;
        const int cx = SlightlyNarrowUnits(du, DialogUnits::DialogFont());
        m_items = {
            {IDC_FRAMED, CtlKind::Edit, "", 2, 2, 40, 12, kBorder | kTabStop},
            {IDC_BARE, CtlKind::Edit, "", 2, 16, 40, 12, kReadOnly | kRight},
            {IDC_DLGFRAME, CtlKind::Edit, "", 2, 30, 18, 17, kDialogFrame | kTabStop},
            {IDC_LIST, CtlKind::ListView, "List1", 50, 2, 100, 60, kBorder},
            {IDC_STYLED_LIST, CtlKind::ListView, "List1", 50, 70, 100, 60, kBorder},
            // Free room on the right.
            {IDC_FREE_TEXT, CtlKind::Static, kText, 160, 2, cx, 8},
            // A neighbour right behind it.
            {IDC_BOXED_TEXT, CtlKind::Static, kText, 160, 20, cx, 8},
            {IDC_NEIGHBOUR, CtlKind::Static, "6", 160 + cx, 20, 8, 8},
            {IDC_CHECK, CtlKind::CheckBox, "Unsortiert", 160, 40, 50, 10, kTabStop},
        };
        m_tpl = DlgTemplate{900, nullptr, 260, 140, kDlgChild, m_items};
        m_dlg = std::make_unique<DrawingDialog>(m_tpl);
        m_dlg->Create(&m_parent);
    }

    template <class T>
    T* Item(int id)
    {
        return m_dlg->Item<T>(id);
    }

    QWidget m_parent;
    std::vector<DlgItem> m_items;
    DlgTemplate m_tpl{};
    std::unique_ptr<DrawingDialog> m_dlg;
};

TEST_F(TemplateDrawingTest, EditsHaveAFrameOnlyWhenTheirStyleGivesAnEdge)
{
    EXPECT_TRUE(Item<QLineEdit>(IDC_FRAMED)->hasFrame());
    EXPECT_FALSE(Item<QLineEdit>(IDC_BARE)->hasFrame());
    // The dialog frame: a raised edge of its own, wider than the thin border.
    QLineEdit* dlgFrame = Item<QLineEdit>(IDC_DLGFRAME);
    EXPECT_TRUE(dlgFrame->hasFrame());
    EXPECT_TRUE(dlgFrame->styleSheet().contains(QStringLiteral("outset")));
}

TEST_F(TemplateDrawingTest, ListsWithoutColumnsShowNoHeaderSection)
{
    for (const int id : {IDC_LIST, IDC_STYLED_LIST}) {
        auto* list = Item<QTreeView>(id);
        ASSERT_NE(list, nullptr) << id;
        EXPECT_EQ(list->model()->columnCount(), 0) << id;
        EXPECT_EQ(list->header()->count(), 0) << id;
    }
    // The first column brings the first section.
    m_dlg->styledList.InsertColumn(0, QStringLiteral("Reihe"), LVCFMT_LEFT, 60);
    EXPECT_EQ(m_dlg->styledList.header()->count(), 1);
    EXPECT_EQ(m_dlg->styledList.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Reihe"));
}

TEST_F(TemplateDrawingTest, AStaticALittleTooNarrowForOurFontStaysWholeOnOneLine)
{
    for (const int id : {IDC_FREE_TEXT, IDC_BOXED_TEXT}) {
        QLabel* label = Item<QLabel>(id);
        const QFontMetrics fm(label->font());
        EXPECT_FALSE(label->wordWrap()) << id;
        EXPECT_LE(fm.size(Qt::TextSingleLine, label->text()).width(), label->width()) << id;
    }
    // With room on its right it grows and keeps its letters; against a
    // neighbour it keeps its place and sets them closer.
    EXPECT_EQ(Item<QLabel>(IDC_FREE_TEXT)->font(), m_dlg->font());
    QLabel* boxed = Item<QLabel>(IDC_BOXED_TEXT);
    EXPECT_LE(boxed->geometry().right(), Item<QLabel>(IDC_NEIGHBOUR)->geometry().left());
    EXPECT_LT(boxed->font().letterSpacing(), 0);
}

TEST_F(TemplateDrawingTest, LampIconsAreSixteenPixelsAndLargerIconsShrinkIntoTheirButton)
{
    // The lamps and the sort arrows are 16 x 16.
    for (const int id : {160, 161, 259, 262})
        EXPECT_EQ(Resources::Bitmap(id).size(), QSize(16, 16)) << id;
    CImageButton& check = m_dlg->check;
    check.SetButtonIcons(160, 161);
    EXPECT_EQ(check.ImageRect().size(), QSize(16, 16));
    // A 32 x 32 picture on a button 16 pixels high is drawn 16 x 16 inside it,
    // and the caption starts after it.
    check.SetButtonIcons(261, CImageButton::ImageNone);
    QRect caption;
    const QRect image = check.ImageRect(&caption);
    EXPECT_EQ(image.size(), QSize(check.height(), check.height()));
    EXPECT_TRUE(check.rect().contains(image));
    EXPECT_GT(caption.left(), image.right());
}

}  // namespace
