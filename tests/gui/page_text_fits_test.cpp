/*
 * Checks that every visible control of the main window and of each tab page has room for its text,
 * and that image buttons have room for their pictures, at start-up and after a series of actions
 * on the page at index 3. CollectMisfits walks a dialog's child widgets and maps each one to its
 * template id through ControlIds. It then picks the rectangle the text is drawn in according to
 * the widget's kind, measures the text with TextSize and adds one line per misfit to a shared
 * list. The fixture resets the program's shared state around each test, and the test gathers the
 * lines from every stage so that a single failure lists all misfits at once.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../core/loaded_system_support.h"
#include "GuiTestSupport.h"
#include "app/CMainDlg.h"
#include "catalogue/CatalogueApply.h"
#include "controls/CImageButton.h"
#include "editor/PatternNumbers.h"
#include "editor/RandomPatternNumbers.h"
#include "editor/SystemNumberSwap.h"
#include "editor/ui/CGeneratePage.h"
#include "editor/ui/CPatternRuler.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"

namespace {

// Index of the page whose number, wheel, sort and swap buttons the test clicks; both the tab bar
// and TabCtrl().Page() are addressed with it.
constexpr int kGeneratePageIndex = 3;

// Controls whose template rectangle is too small for their text in any
// sans font of the dialog's size and that are drawn so on purpose: none yet.
struct KnownMisfit
{
    int id;
    const char* reason;
};
// An entry excuses a control only when its reason is non-null, so the lone {0, nullptr} entry
// matches no id and every control is checked.
constexpr KnownMisfit kKnownMisfits[] = {
    {0, nullptr},
};

// Linear search of kKnownMisfits; because of the null-reason check, an entry without a reason is
// ignored whatever its id.
bool IsKnownMisfit(int id)
{
    for (const KnownMisfit& k : kKnownMisfits)
        if (k.reason && k.id == id)
            return true;
    return false;
}

// Labels may hold rich text, and measuring the markup would count the tags as letters, so text
// that Qt::mightBeRichText flags is laid out as HTML and measured as plain text.
QString PlainText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// The room a text needs in a font: one line each at its widest, or wrapped
// at 'wrapWidth' when that is positive. A single line needs the height of its
// letters, several lines the height of the lines.
QSize TextSize(const QFontMetrics& fm, const QString& text, int wrapWidth, int flags = 0)
{
    // Wrapped text is laid out in a rectangle of the given width and 0x7FFF px high, so only the
    // width limits it. Unwrapped text uses size() with mnemonics shown, so an '&' shortcut marker
    // takes no width.
    QSize size = wrapWidth > 0
                     ? fm.boundingRect(QRect(0, 0, wrapWidth, 0x7FFF), Qt::TextWordWrap | flags, text).size()
                     : fm.size(Qt::TextShowMnemonic, text);
    // For a single line the full line height includes leading and descent the letters may not use,
    // so the ink height of the text without '&' markers is required instead. For example, if the
    // letters' tight box is 11 px high, 11 is needed, while a two-line wrap 32 px high keeps its
    // 32.
    if (size.height() <= fm.height()) {
        QString letters = text;
        letters.remove(QLatin1Char('&'));
        size.setHeight(fm.tightBoundingRect(letters).height());
    }
    return size;
}

// The control id of each widget of a dialog, as its template gives it.
std::map<const QWidget*, int> ControlIds(const CDialog& dlg)
{
    // Only template items with a real id are mapped, and an item whose GetDlgItem lookup fails is
    // left out; such widgets are later reported as IDC_STATIC.
    std::map<const QWidget*, int> ids;
    for (const DlgItem& item : dlg.Template().items)
        if (item.id != IDC_STATIC)
            if (QWidget* w = dlg.GetDlgItem(item.id))
                ids[w] = item.id;
    return ids;
}

// One line for each visible control of 'dlg' whose text or icon does not fit.
void CollectMisfits(const CDialog& dlg, const QString& where, std::vector<std::string>& out)
{
    const std::map<const QWidget*, int> ids = ControlIds(dlg);
    // findChildren is recursive, so widgets of nested page dialogs come back here too. The OwnerOf
    // test keeps each widget to the dialog it belongs to. isVisibleTo is relative to the dialog,
    // so pages that are not on screen are still checked.
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dlg) || CDialog::OwnerOf(w) != &dlg)
            continue;
        const auto idIt = ids.find(w);
        // Widgets without a template entry report id IDC_STATIC and are never excused as known
        // misfits.
        const int id = idIt == ids.end() ? IDC_STATIC : idIt->second;
        if (id != IDC_STATIC && IsKnownMisfit(id))
            continue;
        QString text;
        QRect room;
        QSize needed;
        const QFontMetrics fm(w->font());
        if (auto* ruler = qobject_cast<CPatternRuler*>(w)) {
            // Drawn from the edit's first character on, on one line.
            text = ruler->text();
            // The room starts where the ruler begins drawing, at TextOrigin(), not at the left
            // edge of its contents, and the text is measured on one line.
            room = ruler->contentsRect();
            room.setLeft(ruler->TextOrigin());
            needed = TextSize(fm, text, 0);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label showing a pixmap has no text to fit.
            if (!label->pixmap().isNull())
                continue;
            text = PlainText(label->text());
            // contentsRect already excludes the frame, and the label's own margin is taken off
            // each side. A word-wrapping label is measured wrapped at that inner width, so for it
            // the height mostly decides.
            room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                  -label->margin());
            needed = TextSize(fm, text, label->wordWrap() ? room.width() : 0);
        } else if (auto* image = qobject_cast<CImageButton*>(w)) {
            // ImageRect returns where the picture is drawn and writes into room the rectangle left
            // for the caption. A picture reaching past the button's own rect is reported as a
            // separate line, but only when the button has icons or bitmaps.
            const QRect picture = image->ImageRect(&room);
            if ((image->HasIcons() || image->HasBitmaps()) && !image->rect().contains(picture))
                out.push_back(QStringLiteral("%1, control %2: image %3x%4 at (%5,%6) outside %7x%8")
                                  .arg(where)
                                  .arg(id)
                                  .arg(picture.width())
                                  .arg(picture.height())
                                  .arg(picture.left())
                                  .arg(picture.top())
                                  .arg(image->width())
                                  .arg(image->height())
                                  .toStdString());
            text = image->text();
            // The caption is measured wrapped and centred at the width of that caption room, with
            // '&' treated as a shortcut marker.
            needed = TextSize(fm, text, room.width(), Qt::AlignHCenter | Qt::TextShowMnemonic);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = text;
            // Check boxes and radio buttons draw their text beside the indicator, so the style's
            // contents sub-element for the matching kind gives the text's room. Every other button
            // uses the push-button contents.
            const QStyle::SubElement contents = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                : qobject_cast<QRadioButton*>(w)
                                                    ? QStyle::SE_RadioButtonContents
                                                    : QStyle::SE_PushButtonContents;
            room = button->style()->subElementRect(contents, &opt, button);
            needed = TextSize(fm, text, 0);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
            // A group box title gets the box width less two space widths, one per side, and one
            // line of height. For example, a 200 px box in a font whose space is 4 px leaves 192
            // px.
            room = QRect(0, 0, group->width() - 2 * fm.horizontalAdvance(QLatin1Char(' ')), fm.height());
            needed = TextSize(fm, text, 0);
        } else {
            // Other widgets, such as line edits, are not checked.
            continue;
        }
        // Blank texts cannot overflow and are skipped.
        if (text.trimmed().isEmpty())
            continue;
        // A control fails if either dimension is short. The line gives the stage, id, text and
        // both sizes, so the report alone locates the misfit.
        if (needed.width() > room.width() || needed.height() > room.height())
            out.push_back(QStringLiteral("%1, control %2 \"%3\": needs %4x%5 px, has %6x%7")
                              .arg(where)
                              .arg(id)
                              .arg(text)
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(room.width())
                              .arg(room.height())
                              .toStdString());
    }
}

// Resets the global state the pages read or write: the current system, pattern numbers, catalogue
// scratch, swap, random numbers and title. Chosen numbers or a loaded system therefore cannot
// carry over between tests. It runs both before and after each test.
void ResetProgramState()
{
    ResetCurrentSystem();
    ResetPatternNumbers();
    ResetCatalogueScratch();
    ResetSystemNumberSwap();
    ResetRandomPatternNumbers();
    SetMainTitleSink(nullptr);
    SetTitleNoSystem();
}

class PageTextFitsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    // Every page and the main window itself.
    std::vector<std::string> Misfits(CMainDlg& dlg, const QString& when)
    {
        std::vector<std::string> out;
        CollectMisfits(dlg, when + QStringLiteral(", main window"), out);
        for (int i = 0; i < CPageTabCtrl::kPageCount; ++i)
            CollectMisfits(*dlg.TabCtrl().Page(i), when + QStringLiteral(", page %1").arg(i), out);
        return out;
    }
    // Number buttons have consecutive ids, number n at IDC_GEN_NUMBER_FIRST + n - 1; for example,
    // ClickNumbers(page, 11, 49) clicks the 39 buttons for 11 to 49.
    static void ClickNumbers(CDialog& page, int first, int last)
    {
        for (int n = first; n <= last; ++n)
            ClickButton(page, IDC_GEN_NUMBER_FIRST + n - 1);
    }

    InTempDir m_dir;
    // While the fixture lives, platform calls go to this scripted platform, which records message
    // boxes.
    ScriptedPlatform m_platform;
};

TEST_F(PageTextFitsTest, EveryTextAndIconFitsAfterStartUpAndTheMainActions)
{
    CMainDlg dlg;
    // All checks run inside the modal loop, so the main window is shown and laid out as in use.
    // Misfits from every stage are collected before the single expectation.
    RunModal(dlg, [&] {
        std::vector<std::string> misfits = Misfits(dlg, QStringLiteral("start-up"));
        CDialog& page = *dlg.TabCtrl().Page(kGeneratePageIndex);
        // The page is reached through its tab, as a user would, before its buttons are clicked.
        ClickTab(dlg.TabCtrl().TabBar(), kGeneratePageIndex);

        // Ten numbers and a wheel.
        ClickNumbers(page, 1, 10);
        ClickButton(page, IDC_GEN_WHEEL33_10);
        for (const std::string& m : Misfits(dlg, QStringLiteral("10 numbers and a wheel")))
            misfits.push_back(m);

        // All 49 numbers, sorted.
        ClickNumbers(page, 11, 49);
        ClickButton(page, IDC_GEN_SORT);
        for (const std::string& m : Misfits(dlg, QStringLiteral("49 numbers, sorted")))
            misfits.push_back(m);

        // A loaded system's numbers shown for the swap, then exchanged.
        SetLoadedSixNumberSystem({SystemRow{{3, 7, 11, 19, 23, 31, 0}}}, 6, "030711192331",
                                 "meinsystem_030711192331");
        ClickButton(page, IDC_GEN_SWAP);
        for (const std::string& m : Misfits(dlg, QStringLiteral("swap shown")))
            misfits.push_back(m);
        // The pattern edit holds two digits per number, so this twelve-digit text gives six
        // numbers for the second swap click to exchange with the loaded system's six.
        page.SetDlgItemText(IDC_GEN_PATTERN_EDIT, QStringLiteral("010204050608"));
        ClickButton(page, IDC_GEN_SWAP);
        for (const std::string& m : Misfits(dlg, QStringLiteral("swap done")))
            misfits.push_back(m);

        std::string all;
        for (const std::string& m : misfits)
            all += m + "\n";
        // One expectation with every misfit joined line by line, so a failure prints all of them.
        EXPECT_TRUE(misfits.empty()) << all;
    });
}

}  // namespace
