#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../core/loaded_system_support.h"
#include "GuiTestSupport.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "analysis/ui/CAnalysePage.h"
#include "app/ProgramState.h"
#include "config/AppConfig.h"
#include "platform/CComboBox.h"
#include "platform/SysColors.h"
#include "system/CurrentSystem.h"
#include "system/SystemFileParser.h"
#include "tickets/ui/CTicketSubmitPage.h"
#include "tickets/ui/TicketSubmitPageTemplate.h"
#include "wincheck/ui/CWinCheckPage.h"
#include "wincheck/ui/WinCheckPageTemplate.h"

namespace {

// 13.03.2011, a Sunday.
constexpr std::time_t kSunday13March2011 = 1300000000;

constexpr int kNumberIds[7] = {
    IDC_WINCHECK_DRAW_NUMBER1, IDC_WINCHECK_DRAW_NUMBER2, IDC_WINCHECK_DRAW_NUMBER3,
    IDC_WINCHECK_DRAW_NUMBER4, IDC_WINCHECK_DRAW_NUMBER5, IDC_WINCHECK_DRAW_NUMBER6,
    IDC_WINCHECK_DRAW_BONUS,
};
constexpr int kQuotaIds[6] = {
    IDC_WINCHECK_QUOTA3,    IDC_WINCHECK_QUOTA3_ZZ, IDC_WINCHECK_QUOTA4,
    IDC_WINCHECK_QUOTA4_ZZ, IDC_WINCHECK_QUOTA5,    IDC_WINCHECK_QUOTA5_ZZ,
};

// The largest amount a stored quota, stake or fee can hold: the most cents
// an int holds, and the most negative typed amount that still fits.
const QString kLargestStoredAmount = QStringLiteral("21474836.47");
const QString kMostNegativeStoredAmount = QStringLiteral("-21474836.49");
// The largest amount a quota field reads (anything from 10^12 on is no number).
const QString kLargestTypedAmount = QStringLiteral("999999999999.9999");

void SetSixNumberSystem(std::vector<SystemRow> rows)
{
    SetLoadedSixNumberSystem(std::move(rows), 49, "", "system");
}

// --------------------------------------------------------------- measuring

// Where a one-line edit draws its text, as the edit lays it out: inside its
// frame, less the text margins and its own margin of two pixels a side.
QRect EditTextRoom(const QLineEdit& edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(&edit);
    opt.rect = edit.contentsRect();
    opt.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (edit.isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    opt.features = QStyleOptionFrame::None;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit);
    constexpr int kEditMargin = 2;
    return contents.marginsRemoved(edit.textMargins()).adjusted(kEditMargin, 0, -kEditMargin, 0);
}

// What is wrong with the text an edit shows, or nothing: it must fit the room
// in the font it is drawn with (a line edit needs one pixel more, for its
// caret), its letters must not lose their top or foot, and it must be drawn
// from its first character on, not scrolled.
std::string EditMisfit(QLineEdit& edit, const QString& where, bool bMustFit = true)
{
    edit.grab();  // lays the text out as it is drawn
    const QString text = edit.displayText();
    if (text.isEmpty())
        return {};
    const QRect room = EditTextRoom(edit);
    const QFontMetricsF fm(edit.font());
    QTextLayout layout(text, edit.font());
    layout.beginLayout();
    const qreal natural = layout.createLine().naturalTextWidth();
    layout.endLayout();
    const int needed = static_cast<int>(std::lround(natural)) + 1;

    std::string out;
    const QString head = QStringLiteral("%1 \"%2\" (%3 px %4%5): ")
                             .arg(where, text)
                             .arg(edit.font().pixelSize())
                             .arg(edit.font().family())
                             .arg(edit.font().bold() ? QStringLiteral(" bold") : QString());
    if (bMustFit && needed > room.width())
        out +=
            (head + QStringLiteral("needs %1 px, has %2 px; ").arg(needed).arg(room.width())).toStdString();

    // The line is centred in the room; the letters' ink must stay inside it.
    const int lineTop = room.top() + (room.height() - static_cast<int>(std::ceil(fm.height())) + 1) / 2;
    const QRectF ink = fm.tightBoundingRect(text);
    const qreal inkTop = lineTop + fm.ascent() + ink.top();
    if (bMustFit && (inkTop < room.top() || inkTop + ink.height() > room.bottom() + 1))
        out += (head + QStringLiteral("letters %1 to %2 px high, room %3 to %4; ")
                           .arg(inkTop)
                           .arg(inkTop + ink.height())
                           .arg(room.top())
                           .arg(room.bottom() + 1))
                   .toStdString();

    // The caret's rectangle tells where the text starts: it stands 5 pixels
    // left of the caret, the caret as far right of the first character as
    // the characters before it are wide.
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int before = static_cast<int>(std::lround(fm.horizontalAdvance(text.left(edit.cursorPosition()))));
    const int firstX = caret.left() + 5 - before;
    if (firstX < room.left())
        out +=
            (head + QStringLiteral("scrolled: the first character starts at x %1, left of the room at %2; ")
                        .arg(firstX)
                        .arg(room.left()))
                .toStdString();
    return out;
}

void ExpectAllFit(const std::vector<std::string>& misfits)
{
    std::string all;
    for (const std::string& m : misfits)
        if (!m.empty())
            all += m + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

// ---------------------------------------------------------------- contrast

double Channel(int c)
{
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

// The contrast ratio of two colours (1 to 21).
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of a widget's inside have (its background), three
// pixels in from its edges.
QColor BackgroundOf(QWidget& w)
{
    const QImage image = w.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    QRgb best = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            best = rgb;
            most = n;
        }
    return QColor(best);
}

// The pixel of a widget's inside that differs most in contrast from its
// background: the full colour of its text.
QColor TextColourOf(QWidget& w)
{
    const QColor background = BackgroundOf(w);
    const QImage image = w.grab().toImage();
    QColor best = background;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c(image.pixel(x, y));
            if (Contrast(c, background) > Contrast(best, background))
                best = c;
        }
    return best;
}

// ------------------------------------------------------------------ fixture

class ValueFieldsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        ResetAppConfig();
        m_platform.now = kSunday13March2011;
        g_cfg.Load(g_strCfgFileName);
    }
    void TearDown() override
    {
        m_winCheck.reset();
        m_analyse.reset();
        m_tickets.reset();
        ResetAppConfig();
        ResetProgramState();
    }

    CWinCheckPage& WinCheck()
    {
        if (!m_winCheck)
            m_winCheck = std::make_unique<ShownPage<CWinCheckPage>>();
        return m_winCheck->page;
    }
    CAnalysePage& Analyse()
    {
        if (!m_analyse)
            m_analyse = std::make_unique<ShownPage<CAnalysePage>>();
        return m_analyse->page;
    }
    CTicketSubmitPage& Tickets()
    {
        if (!m_tickets)
            m_tickets = std::make_unique<ShownPage<CTicketSubmitPage>>();
        return m_tickets->page;
    }
    QLineEdit& Edit(CDialog& page, int id) { return *page.Item<QLineEdit>(id); }

    // The win check page's draw: six numbers and the bonus number.
    void SetDraw(const std::array<int, 7>& numbers)
    {
        for (int i = 0; i < 7; ++i)
            WinCheck().SetDlgItemText(kNumberIds[i], QString::number(numbers[static_cast<std::size_t>(i)]));
    }
    void SetQuotas(const QString& amount)
    {
        for (int id : kQuotaIds)
            WinCheck().SetDlgItemText(id, amount);
    }
    // Ausgaben and Gewinn.
    void CollectTotals(const QString& when, std::vector<std::string>& out)
    {
        for (const auto& [id, name] :
             {std::pair{IDC_WINCHECK_EXPENSES, "Ausgaben"}, std::pair{IDC_WINCHECK_WINNINGS, "Gewinn"}}) {
            const std::string misfit =
                EditMisfit(Edit(WinCheck(), id), when + QStringLiteral(", ") + QLatin1String(name));
            if (!misfit.empty())
                out.push_back(misfit);
        }
    }
    void CollectCombo(CDialog& page, int id, const QString& when, std::vector<std::string>& out,
                      bool bMustFit = true)
    {
        auto* combo = page.Item<CComboBox>(id);
        const std::string misfit = EditMisfit(*combo->lineEdit(), when, bMustFit);
        if (!misfit.empty())
            out.push_back(misfit);
    }

    InTempDir m_dir;
    ScriptedPlatform m_platform;
    std::unique_ptr<ShownPage<CWinCheckPage>> m_winCheck;
    std::unique_ptr<ShownPage<CAnalysePage>> m_analyse;
    std::unique_ptr<ShownPage<CTicketSubmitPage>> m_tickets;
};

// ------------------------------------------------------------- value fields

// A win of 43709.40: a five with the bonus number at the average quota and
// a three.
TEST_F(ValueFieldsTest, WinOfTenThousandOrMoreIsShownWhole)
{
    SetSixNumberSystem({SystemRow{{3, 7, 12, 19, 25, 33, 0}}, SystemRow{{3, 7, 12, 40, 42, 44, 0}}});
    WinCheck();
    ClickButton(WinCheck(), IDC_WINCHECK_SAVE_OR_RESET);
    SetDraw({3, 7, 12, 19, 25, 41, 33});
    ClickButton(WinCheck(), IDC_WINCHECK_CALCULATE);
    ASSERT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_WINNINGS), "43709.40");
    std::vector<std::string> misfits;
    CollectTotals(QStringLiteral("43709.40"), misfits);
    ExpectAllFit(misfits);
    // An amount that fits keeps the bold 20-pixel font; a wider one is bold
    // too, only smaller.
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_EXPENSES), "2.25");
    EXPECT_EQ(Edit(WinCheck(), IDC_WINCHECK_EXPENSES).font().pixelSize(), 20);
    EXPECT_LT(Edit(WinCheck(), IDC_WINCHECK_WINNINGS).font().pixelSize(), 20);
    EXPECT_TRUE(Edit(WinCheck(), IDC_WINCHECK_WINNINGS).font().bold());
}

// The widest totals the page can produce: the largest system a file gives,
// every row winning the top class, with the largest quotas a Save stores and
// with the largest a quota field reads; and the costs of that system at the
// most negative stake and fee a Save stores.
TEST_F(ValueFieldsTest, LargestTotalsAreShownWhole)
{
    SetSixNumberSystem(
        std::vector<SystemRow>(static_cast<std::size_t>(kMaxLoadedRows), SystemRow{{1, 2, 3, 4, 5, 7, 0}}));
    std::vector<std::string> misfits;

    // Stored: the largest quotas, the most negative stake and fee.
    WinCheck();
    SetDraw({1, 2, 3, 4, 5, 6, 7});
    SetQuotas(kLargestStoredAmount);
    WinCheck().SetDlgItemText(IDC_WINCHECK_STAKE, kMostNegativeStoredAmount);
    WinCheck().SetDlgItemText(IDC_WINCHECK_FEE, kMostNegativeStoredAmount);
    ClickButton(WinCheck(), IDC_WINCHECK_SAVE_OR_RESET);
    ASSERT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_DRAW_DATE), "13.03.2011") << "saved";
    ClickButton(WinCheck(), IDC_WINCHECK_CALCULATE);
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_WINNINGS), "21474836470000.00");
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_EXPENSES), "-23264420514057.66");
    CollectTotals(QStringLiteral("stored extremes"), misfits);
    ClickButton(WinCheck(), IDC_WINCHECK_SHOW_SYSTEM);
    CollectTotals(QStringLiteral("stored extremes, Anzeigen"), misfits);

    // Typed: the largest quotas a field reads; from 923 rows on the total
    // stops at the largest amount the page counts.
    ClickButton(WinCheck(), IDC_WINCHECK_SAVE_OR_RESET);
    SetSixNumberSystem(std::vector<SystemRow>(1000, SystemRow{{1, 2, 3, 4, 5, 7, 0}}));
    SetQuotas(kLargestTypedAmount);
    ClickButton(WinCheck(), IDC_WINCHECK_CALCULATE);
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_WINNINGS), "922337203685477.58");
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_EXPENSES), "-23278722744.32");
    CollectTotals(QStringLiteral("typed quotas"), misfits);

    // Back to small amounts: the fields take the full font again.
    ClickButton(WinCheck(), IDC_WINCHECK_SAVE_OR_RESET);
    SetSixNumberSystem({SystemRow{{1, 2, 3, 4, 5, 7, 0}}});
    SetQuotas(QStringLiteral("10.00"));
    ClickButton(WinCheck(), IDC_WINCHECK_CALCULATE);
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_WINNINGS), "10.00");
    CollectTotals(QStringLiteral("small amounts"), misfits);
    EXPECT_EQ(Edit(WinCheck(), IDC_WINCHECK_WINNINGS).font().pixelSize(), 20);
    ExpectAllFit(misfits);
}

// The largest stake: 70 full tickets, every option on, both draws, 8 weeks.
TEST_F(ValueFieldsTest, LargestStakeIsShownWhole)
{
    SetSixNumberSystem(std::vector<SystemRow>(840, SystemRow{{1, 2, 3, 4, 5, 6, 0}}));
    CTicketSubmitPage& page = Tickets();
    for (int id :
         {IDC_TICKET_SPIEL77_YES, IDC_TICKET_SUPER6_YES, IDC_TICKET_GLUECKSSPIRALE_YES, IDC_TICKET_DRAW_BOTH})
        ClickButton(page, id);
    for (int i = 0; i < 6 && page.GetDlgItemText(IDC_TICKET_DURATION) != "8 Wochen"; ++i)
        ClickButton(page, IDC_TICKET_DURATION);
    ASSERT_EQ(page.GetDlgItemText(IDC_TICKET_DURATION), "8 Wochen");
    ASSERT_EQ(page.GetDlgItemText(IDC_TICKET_STAKE), "16114.00 EUR");
    ExpectAllFit({EditMisfit(Edit(page, IDC_TICKET_STAKE), QStringLiteral("stake"))});

    // A small stake keeps the bold 20-pixel font.
    SetSixNumberSystem({SystemRow{{1, 2, 3, 4, 5, 6, 0}}});
    ClickButton(page, IDC_TICKET_SPIEL77_NO);
    ASSERT_EQ(page.GetDlgItemText(IDC_TICKET_STAKE), "74.20 EUR");
    EXPECT_EQ(Edit(page, IDC_TICKET_STAKE).font().pixelSize(), 20);
    EXPECT_TRUE(Edit(page, IDC_TICKET_STAKE).font().bold());
}

// ------------------------------------------------------------------- combos

TEST_F(ValueFieldsTest, DateCombosShowTheirDatesWholeFromTheFirstCharacter)
{
    std::vector<std::string> misfits;
    struct DatePage
    {
        CDialog* page;
        int comboId;
        const char* name;
    };
    const DatePage pages[] = {
        {&WinCheck(), IDC_WINCHECK_DRAW_DATE, "Zerizuzuzidezav"},
        {&Analyse(), IDC_ANALYSE_DRAW_DATE, "Analyse"},
    };
    for (const DatePage& p : pages) {
        auto* combo = p.page->Item<CComboBox>(p.comboId);
        const QString name = QString::fromUtf8(p.name);
        CollectCombo(*p.page, p.comboId, name + QStringLiteral(", at start"), misfits);
        for (int i = 0; i < combo->GetCount(); ++i) {
            OpenComboList(combo);
            ChooseComboEntry(combo, i);
            CollectCombo(*p.page, p.comboId, name + QStringLiteral(", entry %1 chosen").arg(i), misfits);
        }
        combo->lineEdit()->clear();
        TypeText(combo, QStringLiteral("05.01.2011"));
        CollectCombo(*p.page, p.comboId, name + QStringLiteral(", typed"), misfits);
        // The list opened and closed without a choice.
        OpenComboList(combo);
        CloseComboList(combo);
        CollectCombo(*p.page, p.comboId, name + QStringLiteral(", closed without a choice"), misfits);
    }

    // A refused Save leaves its message in the date field: too long for the
    // field, but shown from its first word on.
    OpenComboList(WinCheck().Item<CComboBox>(IDC_WINCHECK_DRAW_DATE));
    ChooseComboEntry(WinCheck().Item<CComboBox>(IDC_WINCHECK_DRAW_DATE), 0);  // today: a new draw
    WinCheck().SetDlgItemText(IDC_WINCHECK_DRAW_DATE, QStringLiteral("5.1.2011"));
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    ClickButton(WinCheck(), IDC_WINCHECK_SAVE_OR_RESET);
    EXPECT_EQ(WinCheck().GetDlgItemText(IDC_WINCHECK_DRAW_DATE), "Fehler, Falsches Datumformat");
    CollectCombo(WinCheck(), IDC_WINCHECK_DRAW_DATE, QStringLiteral("Save refused"), misfits, false);
    ExpectAllFit(misfits);
}

// ----------------------------------------------- disabled and read-only look

TEST_F(ValueFieldsTest, DisabledTextIsReadableOnTheFace)
{
    const QColor face = ToQColor(GetSysColor(COLOR_3DFACE));
    const QColor grey = ToQColor(GetSysColor(COLOR_GRAYTEXT));
    EXPECT_GE(Contrast(grey, face), 3.0) << grey.name().toStdString() << " on " << face.name().toStdString();

    // The stake display, disabled: its text as drawn, on the background it
    // is drawn on.
    QLineEdit& stake = Edit(Tickets(), IDC_TICKET_STAKE);
    ASSERT_FALSE(stake.isEnabled());
    const QColor background = BackgroundOf(stake);
    const QColor text = TextColourOf(stake);
    EXPECT_EQ(background, face);
    EXPECT_EQ(text, grey);
    EXPECT_GE(Contrast(text, background), 3.0)
        << text.name().toStdString() << " on " << background.name().toStdString();

    // Every control of the pages greys its text so.
    for (CDialog* page : std::initializer_list<CDialog*>{&Tickets(), &WinCheck(), &Analyse()})
        for (QWidget* w : page->findChildren<QWidget*>())
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                EXPECT_EQ(w->palette().color(QPalette::Disabled, role), grey)
                    << w->metaObject()->className() << " role " << role;
}

// A new palette brings its own grey, and read-only edits take its face.
TEST_F(ValueFieldsTest, DisabledTextAndReadOnlyFacesFollowANewPalette)
{
    QLineEdit& stake = Edit(Tickets(), IDC_TICKET_STAKE);
    QLineEdit& winnings = Edit(WinCheck(), IDC_WINCHECK_WINNINGS);
    const QPalette old = QApplication::palette();
    QPalette dark = old;
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window})
        dark.setColor(role, QColor(90, 90, 100));
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        dark.setColor(role, QColor(250, 250, 250));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();

    const QColor face(90, 90, 100);
    const QColor grey = stake.palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(grey, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_GE(Contrast(grey, face), 3.0) << grey.name().toStdString();
    EXPECT_EQ(BackgroundOf(winnings), face);
    EXPECT_GE(Contrast(TextColourOf(stake), BackgroundOf(stake)), 3.0);

    QApplication::setPalette(old);
    QCoreApplication::processEvents();
    EXPECT_EQ(BackgroundOf(winnings), ToQColor(GetSysColor(COLOR_3DFACE)));
}

// Read-only edits are drawn on the face colour, editable ones on the window
// colour.
TEST_F(ValueFieldsTest, ReadOnlyEditsAreDrawnOnTheFace)
{
    CWinCheckPage& page = WinCheck();
    const QColor face = ToQColor(GetSysColor(COLOR_3DFACE));
    const QColor window = ToQColor(GetSysColor(COLOR_WINDOW));
    ASSERT_NE(face, window);
    std::vector<int> fields(std::begin(kNumberIds), std::end(kNumberIds));
    fields.insert(fields.end(), std::begin(kQuotaIds), std::end(kQuotaIds));
    fields.push_back(IDC_WINCHECK_STAKE);
    fields.push_back(IDC_WINCHECK_FEE);

    for (int id : {IDC_WINCHECK_EXPENSES, IDC_WINCHECK_WINNINGS})
        EXPECT_EQ(BackgroundOf(Edit(page, id)), face) << id;
    for (int id : fields)
        EXPECT_EQ(BackgroundOf(Edit(page, id)), window) << "Save mode, " << id;

    // A stored draw: Reset mode.
    auto* combo = page.Item<CComboBox>(IDC_WINCHECK_DRAW_DATE);
    OpenComboList(combo);
    ChooseComboEntry(combo, 1);
    ASSERT_EQ(page.GetDlgItemText(IDC_WINCHECK_SAVE_OR_RESET), "Reset");
    for (int id : fields) {
        ASSERT_TRUE(Edit(page, id).isReadOnly()) << id;
        EXPECT_EQ(BackgroundOf(Edit(page, id)), face) << "Reset mode, " << id;
    }

    ClickButton(page, IDC_WINCHECK_SAVE_OR_RESET);
    for (int id : fields)
        EXPECT_EQ(BackgroundOf(Edit(page, id)), window) << "Save mode again, " << id;
}

}  // namespace
