/*
 * Checks the Load page in two settings: a CLoadPage alone inside a plain host widget (the
 * LoadPageTest fixture), and the real CMainDlg run modally through InMainWindow. Outside effects
 * go through Platform seams backed by a ScriptedPlatform, so each test sets filesToOpen,
 * fileToSave, messageBoxAnswer or now before it clicks a button, then reads back the recorded
 * messages and offered save names. Results are read from the page's controls, its file information
 * list model, the program's title and global program state such as g_bSystemLoaded, g_nRows and
 * g_systemName. Program state is reset before and after each test, and a temporary folder is the
 * current folder, so globals and written files do not carry over from one test to the next.
 */
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "GuiTestSupport.h"
#include "app/CMainDlg.h"
#include "app/ProgramState.h"
#include "config/AppConfig.h"
#include "controls/CImageButton.h"
#include "controls/CStyledListCtrl.h"
#include "editor/ui/CGeneratePage.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "system/CurrentSystem.h"
#include "system/FileInfo.h"
#include "system/MainTitle.h"
#include "system/MersenneTwister.h"
#include "system/SystemFileReader.h"
#include "system/SystemFileWriter.h"
#include "system/Top10.h"
#include "system/ui/CLoadPage.h"
#include "system/ui/LoadPageTemplate.h"

namespace {

// Builds a path into the sysfiles folder of the test data; Fixture("") gives that folder itself,
// with a trailing slash, which serves both as the expected folder row of the file information and
// as a path that names a folder instead of a file.
QString Fixture(const char* name)
{
    return QString::fromUtf8(KAVO_TEST_DATA) + QStringLiteral("/sysfiles/") + QString::fromUtf8(name);
}

// Reads in binary mode so "\r\n" stays two bytes and the exact contents and byte counts written by
// Save and Export can be compared.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Called at both ends of the tests so that a loaded or generated system from one test is not seen
// by the next.
void ResetSystemState()
{
    ResetProgramState();
}

// Runs body(dlg, platform) inside the real main window, with the outside
// effects scripted and a fresh temporary folder as the current folder.
template <class F>
void InMainWindow(F&& body)
{
    // App config and program state are reset before the window is built, so it starts from
    // defaults, and again after it, so nothing it changed leaks out.
    ResetAppConfig();
    ResetSystemState();
    {
        // The inner scope destroys the dialog, then the platform, then the temporary folder, all
        // before the closing resets run.
        InTempDir folder;
        ScriptedPlatform platform;
        CMainDlg dlg;
        // RunModal shows the dialog modally and runs the body while it is up, so clicks reach a
        // live main window.
        RunModal(dlg, [&] { body(dlg, platform); });
    }
    ResetSystemState();
    ResetAppConfig();
}

// A Load page inside a plain host window, with the outside effects scripted
// and the current folder a fresh temporary one.
class LoadPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetSystemState();
        // Installed after the fixture's members are built, this seam replaces the open-files
        // dialog: it counts each opening, records its title and filter, and returns whatever
        // filesToOpen holds; an empty list acts as a cancelled dialog.
        Platform::Seams().openFileNames = [this](const QString& title, const QString& filter) {
            ++m_nOpenDialogs;
            m_openTitle = title;
            m_openFilter = filter;
            return m_platform.filesToOpen;
        };
        m_page = std::make_unique<CLoadPage>();
        // The page is created inside the host, and the host is then sized to the page so every
        // control lies in the visible area that clicks reach.
        m_page->Create(&m_host);
        m_host.resize(m_page->size());
        m_page->show();
        m_host.show();
    }
    void TearDown() override
    {
        // The page is destroyed before program state is reset; the host, platform and temporary
        // folder go later, with the fixture itself.
        m_page.reset();
        ResetSystemState();
    }

    CLoadPage& Page() { return *m_page; }
    QTreeView* List() { return m_page->Item<QTreeView>(IDC_LOAD_FILE_INFO); }
    QString Text(int id) { return m_page->GetDlgItemText(id); }
    bool Enabled(int id) { return m_page->IsDlgItemEnabled(id); }
    // Reads the program's own title string, not a window's title, so it works without a main
    // window.
    QString Title() { return QString::fromStdString(GetMainTitle()); }

    // One Choose is one click on Load and so one opening of the scripted file dialog, which
    // returns exactly these files.
    void Choose(const QStringList& files)
    {
        m_platform.filesToOpen = files;
        ClickButton(Page(), IDC_LOAD_LOAD);
    }

    // Column 'column' of every row, top to bottom.
    QStringList Column(int column)
    {
        QStringList out;
        for (int i = 0; i < List()->model()->rowCount(); ++i)
            out << List()->model()->index(i, column).data().toString();
        return out;
    }
    QString ShownFileName()
    {
        // Row 0 holds the "Dateiname" pair, so its value column is the name of the file shown;
        // with no rows, as after a cancel before any choice, the result is empty.
        return List()->model()->rowCount() > 0 ? List()->model()->index(0, 1).data().toString() : QString();
    }

    void ExpectStepping(bool enabled)
    {
        EXPECT_EQ(Enabled(IDC_LOAD_PREV_FILE), enabled);
        EXPECT_EQ(Enabled(IDC_LOAD_NEXT_FILE), enabled);
    }
    void ExpectHints(bool enabled)
    {
        // The three hint lines are checked together; the tests expect them on while a system is
        // loaded and off when none is.
        for (int id : {IDC_LOAD_HINT_LINE1, IDC_LOAD_HINT_LINE2, IDC_LOAD_HINT_LINE3})
            EXPECT_EQ(Enabled(id), enabled) << id;
    }

    // The temporary folder the save tests write into and check afterwards.
    InTempDir m_dir;
    ScriptedPlatform m_platform;
    // Counts openings of the file dialog, including cancelled ones.
    int m_nOpenDialogs = 0;
    QString m_openTitle;
    QString m_openFilter;
    QWidget m_host;
    std::unique_ptr<CLoadPage> m_page;
};

}  // namespace

TEST_F(LoadPageTest, StartsWithNothingToStepOrApply)
{
    // A fresh page: nothing chosen, so Apply and the stepping buttons are off while Load, Save,
    // Export and TOP 10 are on.
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Load");
    EXPECT_EQ(Text(IDC_LOAD_APPLY), QString::fromUtf8("Übernehmen"));
    EXPECT_FALSE(Enabled(IDC_LOAD_APPLY));
    ExpectStepping(false);
    ExpectHints(false);
    for (int id : {IDC_LOAD_LOAD, IDC_LOAD_SAVE, IDC_LOAD_EXPORT, IDC_LOAD_TOP10})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(Text(IDC_LOAD_TOP10_NUMBER_01), "01");
    EXPECT_EQ(Text(IDC_LOAD_TOP10_NUMBER_10), "10");

    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->model()->rowCount(), 0);
    ASSERT_EQ(List()->model()->columnCount(), 2);
    // Header captions carry leading spaces, 25 before "Parameter" and 23 before "Wert", and must
    // match exactly.
    EXPECT_EQ(List()->model()->headerData(0, Qt::Horizontal).toString(), QString(25, ' ') + "Parameter");
    EXPECT_EQ(List()->model()->headerData(1, Qt::Horizontal).toString(), QString(23, ' ') + "Wert");
    EXPECT_EQ(List()->columnWidth(0), 200);
    EXPECT_EQ(List()->columnWidth(1), 212);
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);

    // Enter and Escape leave the page open.
    PressKey(&Page(), Qt::Key_Escape);
    PressKey(&Page(), Qt::Key_Return);
    EXPECT_TRUE(Page().isVisible());
    // No system is loaded, so the title stays the caption for no system.
    EXPECT_EQ(Title(), kNoSystemCaption);
}

TEST_F(LoadPageTest, ButtonsHaveTheirLooksAndTooltips)
{
    // One expected look per button; with bHoverText false the hover text colour must stay the
    // default of a fresh CImageButton.
    struct Case
    {
        int id;
        bool bHoverText;
        COLORREF hoverText;
        int align;
        const char* hintStart;
    };
    const Case cases[] = {
        {IDC_LOAD_LOAD, false, 0, CImageButton::ImageAbove,
         "System aus Datei laden\n\rBei Auswahl einer Datei"},
        {IDC_LOAD_SAVE, false, 0, CImageButton::ImageAbove, "System in eine Datei abspeichern"},
        {IDC_LOAD_EXPORT, false, 0, CImageButton::ImageAbove,
         "System exportieren\n\rEin Kreuzchen-Abrollschema wird erzeugt"},
        {IDC_LOAD_PREV_FILE, true, RGB(0, 128, 0), CImageButton::ImageLeft,
         "Zum vorherigen System (Bei Mehrauswahl)"},
        {IDC_LOAD_NEXT_FILE, true, RGB(0, 128, 0), CImageButton::ImageRight,
         "Zum nächsten System (Bei Mehrauswahl)"},
        {IDC_LOAD_APPLY, true, RGB(0, 0, 128), CImageButton::ImageAbove,
         "Übernehmen der geladenen Datei \n\rins Rudaruvu zur Analyse und Zerizuzuzidezav"},
        {IDC_LOAD_TOP10, true, RGB(0, 0, 128), CImageButton::ImageAbove,
         "Generieren von 10 Zufallszahlen zur direkten Eingabe\n\rin das System 3_3_10\n\r"},
    };
    // A freshly built button gives the default hover colours every case is compared against.
    const COLORREF defaultHoverText = CImageButton().GetStateColor(CImageButton::ColorFgIn);
    const COLORREF defaultHoverBk = CImageButton().GetStateColor(CImageButton::ColorBkIn);
    for (const auto& c : cases) {
        auto* b = Page().Item<CImageButton>(c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_TRUE(b->HasIcons()) << c.id;
        EXPECT_EQ(b->GetImageAlign(), c.align) << c.id;
        EXPECT_EQ(b->GetStateColor(CImageButton::ColorFgIn), c.bHoverText ? c.hoverText : defaultHoverText)
            << c.id;
        // Every button's hover background is expected to be the default one shaded by 30.
        EXPECT_EQ(b->GetStateColor(CImageButton::ColorBkIn), CImageButton::ShadeRgb(defaultHoverBk, 30))
            << c.id;
        // rfind with position 0 only matches at the start, so this is a prefix check on the
        // tooltip text.
        EXPECT_EQ(b->GetHintText().rfind(c.hintStart, 0), 0u) << c.id;
        EXPECT_TRUE(b->IsHintActive()) << c.id;
    }
    // The TOP 10 tip ends with the address of the ticket service.
    const std::string top10Hint = Page().Item<CImageButton>(IDC_LOAD_TOP10)->GetHintText();
    EXPECT_NE(top10Hint.find("\n\reiner bequemen online Tippabgabe mit https://"), std::string::npos);
    // Back and Next show no image at rest.
    EXPECT_TRUE(Page().Item<CImageButton>(IDC_LOAD_NEXT_FILE)->RestImage().isNull());
    EXPECT_FALSE(Page().Item<CImageButton>(IDC_LOAD_SAVE)->RestImage().isNull());
}

// On a button face that a single shade does not lighten to white, the Load
// button's hover background stays one shade lighter however often its
// caption changes.
TEST(LoadPageLook, LoadButtonHoverShadeDoesNotDrift)
{
    // The old palette is kept to be put back at the end; a button face of grey 120 leaves room to
    // lighten without reaching white.
    const QPalette old = QApplication::palette();
    QPalette dark = old;
    dark.setColor(QPalette::Button, QColor(120, 120, 120));
    QApplication::setPalette(dark);
    // Reset here because this test does not use the fixture that would reset for it.
    ResetSystemState();
    {
        InTempDir folder;
        ScriptedPlatform platform;
        QWidget host;
        CLoadPage page;
        page.Create(&host);
        // full8.iiv turns the Load caption into "Import", so each click below changes or re-sets
        // the caption.
        platform.filesToOpen = {Fixture("full8.iiv")};
        // Three loads in a row; a shade applied again on each caption change would drift further
        // each time.
        for (int i = 0; i < 3; ++i) {
            ClickButton(page, IDC_LOAD_LOAD);
            EXPECT_EQ(page.GetDlgItemText(IDC_LOAD_LOAD), "Import");
        }
        // 120 plus 30 per channel gives 150; a drifting shade would give 180 after the second
        // click and 210 after the third.
        EXPECT_EQ(page.Item<CImageButton>(IDC_LOAD_LOAD)->GetStateColor(CImageButton::ColorBkIn),
                  RGB(150, 150, 150));
    }
    // The palette is application-wide, so it is put back before other tests run.
    QApplication::setPalette(old);
    ResetSystemState();
}

TEST_F(LoadPageTest, OneGoodFileIsAppliedAtOnce)
{
    Choose({Fixture("six_crlf.iiv")});
    // The scripted seam recorded the dialog's title and filter, checked here word for word and by
    // prefix.
    EXPECT_EQ(m_openTitle, "Lottoreihendateien suchen (oder mit 'Shift' bis zu 5 auswaehlen)");
    EXPECT_TRUE(m_openFilter.startsWith("Lottoreihen Dateien (*.iiv *.176)"));

    // A choice of one good file is taken over at once, with no click on Apply.
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(Title(), "six_crlf.iiv - KAVO");
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Load");
    EXPECT_FALSE(Enabled(IDC_LOAD_APPLY));
    EXPECT_EQ(Text(IDC_LOAD_APPLY), QString::fromUtf8("Übernommen!"));
    ExpectStepping(false);
    ExpectHints(true);

    // The file information: 19 rows; the Linux path splits at '/'.
    ASSERT_EQ(List()->model()->rowCount(), kFileInfoPairs);
    // Labels and values are read as two columns so rows can be checked by index.
    const QStringList labels = Column(0);
    const QStringList values = Column(1);
    EXPECT_EQ(labels[0], "Dateiname");
    EXPECT_EQ(values[0], "six_crlf.iiv");
    EXPECT_EQ(values[1], "iiv");
    // The folder row equals the fixture folder with its trailing slash, the same string
    // Fixture("") builds.
    EXPECT_EQ(values[2], Fixture(""));
    EXPECT_EQ(labels[3], QString::fromUtf8("Dateigröße"));
    // The line-ending row reports CRLF, matching the "\r\n" the file is saved with.
    EXPECT_EQ(values[6], "DOS Format: 2 char(13)char(10)");
    EXPECT_EQ(values[8], "12");
    EXPECT_EQ(values[11], "  1     2     3     4     5     6   ");
    EXPECT_EQ(values[13], "Leer");
}

TEST_F(LoadPageTest, BackAndNextStepThroughTheChoiceUntilApplied)
{
    // With several files the first is shown but not taken over: Apply is on, stepping is on, and
    // no system is loaded yet.
    Choose({Fixture("six_crlf.iiv"), Fixture("seven.iiv"), Fixture("three.iiv")});
    EXPECT_EQ(ShownFileName(), "six_crlf.iiv");
    EXPECT_TRUE(Enabled(IDC_LOAD_APPLY));
    ExpectStepping(true);
    EXPECT_FALSE(g_bSystemLoaded);
    EXPECT_EQ(Title(), kNoSystemCaption);

    // Next walks forward and wraps: six_crlf, seven, three, then back to six_crlf at the end.
    for (const char* name : {"seven.iiv", "three.iiv", "six_crlf.iiv"}) {
        ClickButton(Page(), IDC_LOAD_NEXT_FILE);
        EXPECT_EQ(ShownFileName(), name);
    }
    // Prev from the first file wraps to the last, three.iiv, then goes on to seven.iiv.
    ClickButton(Page(), IDC_LOAD_PREV_FILE);
    EXPECT_EQ(ShownFileName(), "three.iiv");
    ClickButton(Page(), IDC_LOAD_PREV_FILE);
    EXPECT_EQ(ShownFileName(), "seven.iiv");
    EXPECT_FALSE(g_bSystemLoaded);
    EXPECT_EQ(Title(), kNoSystemCaption);
    // Stepping leaves the Apply caption at "Übernehmen" as long as nothing has been taken over.
    EXPECT_EQ(Text(IDC_LOAD_APPLY), QString::fromUtf8("Übernehmen"));

    // Apply takes over the file shown, seven.iiv, and stepping turns off.
    ClickButton(Page(), IDC_LOAD_APPLY);
    EXPECT_TRUE(g_bSystemLoaded);
    // seven.iiv has seven numbers per row, which the loaded system now reports.
    EXPECT_EQ(g_nNumbersPerRow, 7);
    EXPECT_EQ(Title(), "seven.iiv - KAVO");
    EXPECT_FALSE(Enabled(IDC_LOAD_APPLY));
    EXPECT_EQ(Text(IDC_LOAD_APPLY), QString::fromUtf8("Übernommen!"));
    ExpectStepping(false);
    ExpectHints(true);
    EXPECT_EQ(List()->model()->rowCount(), kFileInfoPairs);

    // A later choice enables Übernehmen again under its new caption.
    Choose({Fixture("three.iiv"), Fixture("full8.iiv")});
    EXPECT_TRUE(Enabled(IDC_LOAD_APPLY));
    // After a new choice Apply is enabled again, but its caption stays "Übernommen!" from the
    // earlier apply.
    EXPECT_EQ(Text(IDC_LOAD_APPLY), QString::fromUtf8("Übernommen!"));
    ClickButton(Page(), IDC_LOAD_NEXT_FILE);
    EXPECT_EQ(ShownFileName(), "full8.iiv");
}

TEST_F(LoadPageTest, CancelledDialogNeverLetsBackOrNextLeaveTheChoice)
{
    // Cancelled before any choice: nothing to step.
    Choose({});
    // The dialog counts as opened even though the cancel returned no files.
    EXPECT_EQ(m_nOpenDialogs, 1);
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Load");
    ExpectStepping(false);
    EXPECT_EQ(List()->model()->rowCount(), 0);

    // Cancelled after a choice of two: the earlier choice stays steppable.
    Choose({Fixture("six_crlf.iiv"), Fixture("three.iiv")});
    // The second Choose returns no files, a cancel after a choice of two.
    Choose({});
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Load");
    ExpectHints(false);
    // The earlier choice is still shown and steppable, though the hint lines are off.
    EXPECT_EQ(ShownFileName(), "six_crlf.iiv");
    ExpectStepping(true);
    // With two files, Prev from index 0 wraps to index 1, and Next from 1 wraps back to 0, as
    // g_nCurrentFile shows.
    ClickButton(Page(), IDC_LOAD_PREV_FILE);
    EXPECT_EQ(ShownFileName(), "three.iiv");
    EXPECT_EQ(g_nCurrentFile, 1);
    ClickButton(Page(), IDC_LOAD_NEXT_FILE);
    EXPECT_EQ(ShownFileName(), "six_crlf.iiv");
    EXPECT_EQ(g_nCurrentFile, 0);
}

TEST_F(LoadPageTest, RefusedAndUnreadableFilesLeaveNoSystem)
{
    struct Case
    {
        QString path;
        const char* title;
        const char* detail;
    };
    // A file refused for its content, a missing file and a folder; the last two share the
    // cannot-open title and detail.
    const Case cases[] = {
        {Fixture("above50.iiv"), "Fehlerhafte Datei:", "evtl. Systemzahen größer 50 ?!"},
        {Fixture("no_such_file.iiv"), kRefuseTitleCannotOpen, kRefuseCannotOpen},
        {Fixture(""), kRefuseTitleCannotOpen, kRefuseCannotOpen},  // a folder
    };
    for (const auto& c : cases) {
        // Each case first loads a good file, so the refusal is seen to take an existing system
        // away.
        Choose({Fixture("six_crlf.iiv")});
        ASSERT_TRUE(g_bSystemLoaded);
        Choose({c.path});
        EXPECT_FALSE(g_bSystemLoaded) << c.title;
        EXPECT_EQ(Title(), kNoSystemCaption);
        EXPECT_EQ(Text(IDC_LOAD_LOAD), "Load");
        EXPECT_FALSE(Enabled(IDC_LOAD_APPLY));
        ExpectHints(false);
        // A refused file shows a single row: the title in the label column and the detail in the
        // value column.
        ASSERT_EQ(List()->model()->rowCount(), 1);
        EXPECT_EQ(List()->model()->index(0, 0).data().toString(), QString::fromUtf8(c.title));
        EXPECT_EQ(List()->model()->index(0, 1).data().toString(), QString::fromUtf8(c.detail));
        // The refusal is shown in the list only, with no message box.
        EXPECT_TRUE(m_platform.messages.empty());

        // Save with no system loaded complains once and opens no save dialog, so no file is
        // written even though a name is scripted.
        m_platform.fileToSave = "x.iiv";
        ClickButton(Page(), IDC_LOAD_SAVE);
        ASSERT_EQ(m_platform.messages.size(), 1u);
        EXPECT_EQ(m_platform.messages[0], "Kein System vorhanden!");
        EXPECT_TRUE(m_platform.offeredSaveNames.empty());
        EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "x.iiv"));
        // Cleared so the next case starts counting messages from zero.
        m_platform.messages.clear();
    }
}

TEST_F(LoadPageTest, NextFromARefusedFileToAGoodOneMakesApplyUsableAgain)
{
    // A choice of three: first refused for its content, second good, third missing; the refused
    // first file leaves Apply off.
    Choose({Fixture("above50.iiv"), Fixture("six_crlf.iiv"), Fixture("no_such_file.iiv")});
    EXPECT_FALSE(Enabled(IDC_LOAD_APPLY));
    ExpectStepping(true);
    ClickButton(Page(), IDC_LOAD_NEXT_FILE);
    EXPECT_EQ(ShownFileName(), "six_crlf.iiv");
    EXPECT_TRUE(Enabled(IDC_LOAD_APPLY));
    ClickButton(Page(), IDC_LOAD_NEXT_FILE);
    // The missing file shows its one refusal row, and Apply goes off again.
    EXPECT_EQ(List()->model()->rowCount(), 1);
    EXPECT_FALSE(Enabled(IDC_LOAD_APPLY));
    ExpectStepping(true);
    ClickButton(Page(), IDC_LOAD_PREV_FILE);
    // Prev returns to six_crlf.iiv, whose Apply is usable, and applying it loads it.
    ClickButton(Page(), IDC_LOAD_APPLY);
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(Title(), "six_crlf.iiv - KAVO");
}

TEST_F(LoadPageTest, LongLinesTurnLoadIntoImport)
{
    // A file with longer lines changes the Load caption to "Import" and loads 28 rows.
    Choose({Fixture("full8.iiv")});
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Import");
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(g_nRows, 28);
    // The caption follows the file shown: three.iiv gives "Load", mixed_6_8.iiv gives "Import",
    // and wrapping back to three.iiv gives "Load" again.
    Choose({Fixture("three.iiv"), Fixture("mixed_6_8.iiv")});
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Load");
    ClickButton(Page(), IDC_LOAD_NEXT_FILE);
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Import");
    ClickButton(Page(), IDC_LOAD_NEXT_FILE);
    EXPECT_EQ(Text(IDC_LOAD_LOAD), "Load");
}

TEST_F(LoadPageTest, SaveAndExportWriteTheCurrentSystem)
{
    Choose({Fixture("six_crlf.iiv")});
    // The name is typed without an extension, so Save writes mein.iiv.
    m_platform.fileToSave = QString::fromStdString((m_dir.Path() / "mein").string());
    ClickButton(Page(), IDC_LOAD_SAVE);
    ASSERT_EQ(m_platform.offeredSaveNames.size(), 1u);
    // The save dialog is offered the system's name as the default.
    EXPECT_EQ(m_platform.offeredSaveNames[0], "six_crlf.iiv");
    // Two rows of six two-digit numbers separated by spaces, each ending in CRLF: 2 times 19, that
    // is 38 bytes.
    EXPECT_EQ(ReadAll(m_dir.Path() / "mein.iiv"), "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");

    m_platform.fileToSave = QString::fromStdString((m_dir.Path() / "kreuz").string());
    // Export with "kreuz" and no extension writes kreuz.txt.
    ClickButton(Page(), IDC_LOAD_EXPORT);
    const std::string cross = ReadAll(m_dir.Path() / "kreuz.txt");
    // 104 bytes are two rows of 50 characters plus CRLF; number n is marked with an x at column n
    // and column 0 stays blank, so the first row (1 to 6) reads " xxxxxx" and then 43 spaces.
    ASSERT_EQ(cross.size(), 104u);
    EXPECT_EQ(cross.substr(0, 52), " xxxxxx" + std::string(43, ' ') + "\r\n");
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(Title(), "six_crlf.iiv - KAVO");

    // Saving under another name keeps the system's own name.
    EXPECT_EQ(g_systemName, "six_crlf.iiv");

    // A cancelled save dialog writes nothing and says nothing.
    m_platform.fileToSave.clear();
    // A cleared fileToSave makes the save dialog come back as cancelled.
    ClickButton(Page(), IDC_LOAD_SAVE);
    EXPECT_TRUE(m_platform.messages.empty());
}

// Save and Export ask before they replace a file, about the file they
// finally write: the name as typed, or with the extension they add to a name
// without one. "Nein" writes nothing; the question comes once.
TEST_F(LoadPageTest, ReplacingAFileIsAskedFirst)
{
    Choose({Fixture("six_crlf.iiv")});
    const std::string saved = "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n";
    // The second row marks 7 to 12: seven spaces, six x, and 37 spaces fill out 50 columns.
    const std::string crossed = " xxxxxx" + std::string(43, ' ') + "\r\n" + std::string(7, ' ') + "xxxxxx" +
                                std::string(37, ' ') + "\r\n";
    struct Case
    {
        int button;
        const char* typed;
        const char* written;
        // An empty string stands for no file being present before the click.
        const char* present;  // the file that exists before the click; empty: none
        int answer;
    };
    const Case cases[] = {
        {IDC_LOAD_SAVE, "lotto", "lotto.iiv", "lotto.iiv", IDNO},
        {IDC_LOAD_SAVE, "lotto", "lotto.iiv", "lotto.iiv", IDYES},
        {IDC_LOAD_SAVE, "lotto.iiv", "lotto.iiv", "lotto.iiv", IDNO},
        {IDC_LOAD_SAVE, "lotto.iiv", "lotto.iiv", "lotto.iiv", IDYES},
        {IDC_LOAD_SAVE, "lotto", "lotto.iiv", "lotto", IDNO},  // only the bare name exists
        {IDC_LOAD_SAVE, "lotto", "lotto.iiv", "", IDNO},
        {IDC_LOAD_EXPORT, "kreuz", "kreuz.txt", "kreuz.txt", IDNO},
        {IDC_LOAD_EXPORT, "kreuz", "kreuz.txt", "kreuz.txt", IDYES},
        {IDC_LOAD_EXPORT, "kreuz.txt", "kreuz.txt", "kreuz.txt", IDNO},
        {IDC_LOAD_EXPORT, "lotto", "lotto.txt", "lotto.iiv", IDNO},
    };
    for (const Case& c : cases) {
        // A readable name for the case, streamed with each failing expectation.
        const std::string label = std::string(c.button == IDC_LOAD_SAVE ? "Save " : "Export ") + c.typed +
                                  " over " + (*c.present ? c.present : "nothing") +
                                  (c.answer == IDYES ? ", Ja" : ", Nein");
        // The folder is emptied before each case so only the file the case plants exists.
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            std::filesystem::remove_all(entry.path());
        // The planted file holds "alt\r\n", so it can be seen whether it was replaced.
        if (*c.present)
            std::ofstream(m_dir.Path() / c.present, std::ios::binary) << "alt\r\n";
        m_platform.messages.clear();
        m_platform.messageBoxAnswer = c.answer;
        m_platform.fileToSave = QString::fromStdString((m_dir.Path() / c.typed).string());
        ClickButton(Page(), c.button);

        // A question comes only when the file finally written already exists; typing "lotto" with
        // only a bare "lotto" present writes lotto.iiv without asking.
        const bool asked = std::string(c.present) == c.written;
        if (asked) {
            ASSERT_EQ(m_platform.messages.size(), 1u) << label;
            EXPECT_EQ(m_platform.messages[0], QString::fromUtf8("Die Datei \"") + c.written +
                                                  QString::fromUtf8("\" ist bereits vorhanden.\r\nMöchten "
                                                                    "Sie sie ersetzen?"))
                << label;
        } else {
            // GoogleTest evaluates the streamed text only when the expectation fails, and then
            // messages is not empty.
            EXPECT_TRUE(m_platform.messages.empty()) << label << ": " << m_platform.messages[0].toStdString();
        }
        // The old content survives only when the question was asked and answered Nein.
        const bool kept = asked && c.answer == IDNO;
        const std::string written = c.button == IDC_LOAD_SAVE ? saved : crossed;
        EXPECT_EQ(ReadAll(m_dir.Path() / c.written), kept ? "alt\r\n" : written) << label;
        // A present file with a different name is left alone, for example lotto.iiv when Export
        // writes lotto.txt.
        if (*c.present && std::string(c.present) != c.written) {
            EXPECT_EQ(ReadAll(m_dir.Path() / c.present), "alt\r\n") << label;
        }
    }

    // A generated system that is not written stays marked unsaved.
    m_platform.now = 1300000000;
    // TOP 10 makes a generated system that is marked unsaved with a star in the title; the
    // scripted clock is fixed before it.
    ClickButton(Page(), IDC_LOAD_TOP10);
    std::ofstream(m_dir.Path() / "top.iiv", std::ios::binary) << "alt\r\n";
    m_platform.fileToSave = QString::fromStdString((m_dir.Path() / "top").string());
    m_platform.messageBoxAnswer = IDNO;
    // Answering Nein keeps the old top.iiv and leaves the star, because nothing was written.
    ClickButton(Page(), IDC_LOAD_SAVE);
    EXPECT_EQ(ReadAll(m_dir.Path() / "top.iiv"), "alt\r\n");
    EXPECT_TRUE(Title().endsWith("* - KAVO"));
    m_platform.messageBoxAnswer = IDYES;
    ClickButton(Page(), IDC_LOAD_SAVE);
    // 190 bytes are 10 rows of six two-digit numbers: 10 times (17 characters plus CRLF).
    EXPECT_EQ(ReadAll(m_dir.Path() / "top.iiv").size(), 190u);
    EXPECT_FALSE(Title().contains('*'));
}

// The real file dialog and the real message box: the name typed without its
// extension over an existing file brings one question, in German, and "Nein"
// leaves the file as it was.
TEST_F(LoadPageTest, RealSaveDialogAsksOnceBeforeReplacing)
{
    Choose({Fixture("six_crlf.iiv")});
    // The real dialogs; every other effect stays scripted.
    const PlatformSeams scripted = Platform::Seams();
    Platform::ResetSeams();
    const PlatformSeams real = Platform::Seams();
    Platform::Seams() = scripted;
    Platform::Seams().saveFileName = real.saveFileName;
    Platform::Seams().messageBox = real.messageBox;

    for (const int button : {IDC_LOAD_SAVE, IDC_LOAD_EXPORT}) {
        const std::string written = button == IDC_LOAD_SAVE ? "lotto.iiv" : "lotto.txt";
        std::ofstream(m_dir.Path() / written, std::ios::binary) << "alt\r\n";
        bool typed = false;
        int ticks = 0;
        std::vector<QString> questions;
        std::vector<QStringList> questionButtons;
        // The timer runs inside the event loop of each modal dialog and drives whatever dialog is
        // active.
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // After 2000 ticks of 5 ms, about ten seconds, the active modal widget is closed so a
            // failing run ends.
            if (++ticks > 2000 && modal) {  // a failing test never hangs
                modal->close();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions.push_back(box->text());
                if (const QByteArray shots = qgetenv("KAVO_SCREENSHOT_DIR"); !shots.isEmpty())
                    box->grab().save(QString::fromUtf8(shots) +
                                     QStringLiteral("/load_page_replace_question.png"));
                QStringList captions;
                for (QAbstractButton* b : box->buttons())
                    captions << b->text();
                // Sorted so the comparison does not depend on the order in which the platform lays
                // out the buttons.
                captions.sort();
                questionButtons.push_back(captions);
                // Nein is clicked; with no Nein button the box is rejected, which also ends it.
                QAbstractButton* no = box->button(QMessageBox::No);
                if (no)
                    no->click();
                else
                    box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !typed) {
                // The flag makes the file dialog be filled in only once, even if it is still
                // active on later ticks.
                typed = true;
                // The name field and button box are found by their object names inside Qt's own
                // file dialog widget.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                ASSERT_NE(name, nullptr);
                ASSERT_NE(buttons, nullptr);
                name->selectAll();
                // Typed without an extension, so the program adds it and must ask about the
                // completed name.
                TypeText(name, QStringLiteral("lotto"));
                // Only the accepting button is clicked, which closes the dialog with the typed
                // name.
                for (QAbstractButton* b : buttons->buttons())
                    if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                        b->click();
            }
        });
        driver.start();
        // This call returns only after the modal dialogs that the timer drives have closed.
        ClickButton(Page(), button);
        driver.stop();

        EXPECT_TRUE(typed) << written;
        // Exactly one question: more would mean it was asked both before and after the extension
        // was added.
        ASSERT_EQ(questions.size(), 1u) << written;
        EXPECT_EQ(questions[0],
                  QString::fromUtf8("Die Datei \"") + QString::fromStdString(written) +
                      QString::fromUtf8("\" ist bereits vorhanden.\r\nMöchten Sie sie ersetzen?"));
        // The buttons carry German captions with mnemonics, Ja and Nein.
        EXPECT_EQ(questionButtons[0], (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
        EXPECT_EQ(ReadAll(m_dir.Path() / written), "alt\r\n") << written;
    }
}

TEST_F(LoadPageTest, FileThatCannotBeWrittenIsReported)
{
    Choose({Fixture("six_crlf.iiv")});
    // A folder named like a save target, so a write to that name fails.
    std::filesystem::create_directory(m_dir.Path() / "ordner.iiv");
    for (int id : {IDC_LOAD_SAVE, IDC_LOAD_EXPORT}) {
        m_platform.messages.clear();
        // The parent folder "fehlt" does not exist, so this write fails as well.
        m_platform.fileToSave = QString::fromStdString((m_dir.Path() / "fehlt" / "x.iiv").string());
        ClickButton(Page(), id);
        m_platform.fileToSave = QString::fromStdString((m_dir.Path() / "ordner.iiv").string());
        ClickButton(Page(), id);
        // Two failed writes per button, each reported with a message beginning "Fehler".
        ASSERT_EQ(m_platform.messages.size(), 2u) << id;
        for (const QString& message : m_platform.messages)
            EXPECT_TRUE(message.startsWith("Fehler")) << message.toStdString();
    }
    // Failed writes leave the title as it was.
    EXPECT_EQ(Title(), "six_crlf.iiv - KAVO");
}

TEST_F(LoadPageTest, Top10MakesAGeneratedSystemThatSaveMarksSaved)
{
    // A choice of two leaves its file information showing, which TOP 10 must clear.
    Choose({Fixture("six_crlf.iiv"), Fixture("three.iiv")});
    ASSERT_EQ(List()->model()->rowCount(), kFileInfoPairs);
    // The scripted clock is set to a fixed value before TOP 10 runs.
    m_platform.now = 1300000000;
    ClickButton(Page(), IDC_LOAD_TOP10);

    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(g_nRows, 10);
    // 27 characters: the prefix "3_3_10_" (7) and ten two-digit numbers (20).
    ASSERT_EQ(g_systemName.size(), 27u);
    EXPECT_EQ(g_systemName.substr(0, 7), "3_3_10_");
    EXPECT_EQ(Title(), QString::fromStdString(g_systemName) + "* - KAVO");
    const int ids[10] = {IDC_LOAD_TOP10_NUMBER_01, IDC_LOAD_TOP10_NUMBER_02, IDC_LOAD_TOP10_NUMBER_03,
                         IDC_LOAD_TOP10_NUMBER_04, IDC_LOAD_TOP10_NUMBER_05, IDC_LOAD_TOP10_NUMBER_06,
                         IDC_LOAD_TOP10_NUMBER_07, IDC_LOAD_TOP10_NUMBER_08, IDC_LOAD_TOP10_NUMBER_09,
                         IDC_LOAD_TOP10_NUMBER_10};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Text(ids[i]), QString::fromStdString(g_systemName.substr(7 + 2 * i, 2))) << i;
    // TOP 10 empties the file information list and leaves Apply off with its "Übernommen!"
    // caption.
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_FALSE(Enabled(IDC_LOAD_APPLY));
    EXPECT_EQ(Text(IDC_LOAD_APPLY), QString::fromUtf8("Übernommen!"));
    ExpectStepping(false);
    ExpectHints(true);

    // Save offers the name without padding and removes the star.
    m_platform.fileToSave = QString::fromStdString((m_dir.Path() / "top.iiv").string());
    ClickButton(Page(), IDC_LOAD_SAVE);
    ASSERT_EQ(m_platform.offeredSaveNames.size(), 1u);
    // The save dialog is offered the generated name as it stands, and saving removes the star.
    EXPECT_EQ(m_platform.offeredSaveNames[0], QString::fromStdString(g_systemName));
    EXPECT_EQ(ReadAll(m_dir.Path() / "top.iiv").size(), 190u);
    EXPECT_EQ(Title(), QString::fromStdString(g_systemName) + " - KAVO");

    // Apply after TOP 10 brings "01" to "10" back beside the button.
    Choose({Fixture("three.iiv")});
    // Loading a file afterwards puts the labels back to their plain 01 to 10.
    EXPECT_EQ(Text(IDC_LOAD_TOP10_NUMBER_01), "01");
    EXPECT_EQ(Text(IDC_LOAD_TOP10_NUMBER_10), "10");
}

TEST_F(LoadPageTest, HeaderClickSortsRowsByTheirBytes)
{
    Choose({Fixture("three.iiv")});
    ASSERT_EQ(List()->model()->rowCount(), kFileInfoPairs);
    // The list keeps the extended styles of the list control it stands for.
    EXPECT_EQ(m_page->Item<CStyledListCtrl>(IDC_LOAD_FILE_INFO)->GetExtendedStyle(),
              unsigned{LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB});
    QHeaderView* header = List()->header();
    // Clicks the middle of a header section in viewport coordinates, as a user would.
    auto clickHeader = [&](int column) {
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        ClickAt(header->viewport(), QPoint(x, header->height() / 2));
    };

    clickHeader(1);
    QStringList values = Column(1);
    ASSERT_EQ(values.size(), kFileInfoPairs);
    // Values must ascend by their UTF-8 bytes, not by locale order.
    for (int i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i - 1].toUtf8(), values[i].toUtf8()) << i;
    // By bytes '3' comes before 'U', so "3 Zahlen" sorts ahead of "Unbekannt".
    EXPECT_GT(values.indexOf("Unbekannt"), values.indexOf("3 Zahlen"));
    // Rows keep their label beside their value.
    const int nameRow = static_cast<int>(values.indexOf("three.iiv"));
    ASSERT_GE(nameRow, 0);
    EXPECT_EQ(List()->model()->index(nameRow, 0).data().toString(), "Dateiname");

    clickHeader(0);
    const QStringList labels = Column(0);
    for (int i = 1; i < labels.size(); ++i)
        EXPECT_LE(labels[i - 1].toUtf8(), labels[i].toUtf8()) << i;
    EXPECT_EQ(labels.first(), "Anzahl der Elemente in einer Zeile");
    // A second click on the same header keeps the ascending order instead of reversing it.
    clickHeader(0);
    EXPECT_EQ(Column(0), labels);
}

TEST_F(LoadPageTest, TitleShowsLongNamesShortened)
{
    // 53 letters plus ".iiv" make 57 characters; 54 plus ".iiv" make 58.
    const std::string name57 = std::string(53, 'a') + ".iiv";
    const std::string name58 = std::string(54, 'b') + ".iiv";
    for (const std::string& name : {name57, name58}) {
        std::ofstream(m_dir.Path() / name, std::ios::binary) << "1 2 3 4 5 6\r\n";
    }
    Choose({QString::fromStdString((m_dir.Path() / name57).string())});
    EXPECT_EQ(Title(), QString::fromStdString(name57) + " - KAVO");
    Choose({QString::fromStdString((m_dir.Path() / name58).string())});
    // The 58-character name is cut to its first 56 characters and "..." is added; 57 characters
    // still show whole.
    EXPECT_EQ(Title(), QString::fromStdString(name58.substr(0, 56)) + "... - KAVO");
}

// The page inside the real main window: the window's title follows the page.
TEST(LoadPageInMainWindow, WindowTitleFollowsLoadApplyAndTop10)
{
    InMainWindow([](CMainDlg& dlg, ScriptedPlatform& platform) {
        // Tab page 0 of the main window is the Load page.
        CDialog* page = dlg.TabCtrl().Page(0);
        ASSERT_NE(dynamic_cast<CLoadPage*>(page), nullptr);
        EXPECT_EQ(dlg.windowTitle(), "KAVO, oder Rudaruvu zur Zerizuzuzidezav");

        platform.filesToOpen = {Fixture("six_crlf.iiv"), Fixture("three.iiv")};
        ClickButton(*page, IDC_LOAD_LOAD);
        // A choice of several files is not applied yet, so the window keeps its default title.
        EXPECT_EQ(dlg.windowTitle(), "KAVO, oder Rudaruvu zur Zerizuzuzidezav");
        ClickButton(*page, IDC_LOAD_NEXT_FILE);
        ClickButton(*page, IDC_LOAD_APPLY);
        EXPECT_EQ(dlg.windowTitle(), "three.iiv - KAVO");

        // A refused file leaves no system, and the window title goes back to the default.
        platform.filesToOpen = {Fixture("above50.iiv")};
        ClickButton(*page, IDC_LOAD_LOAD);
        EXPECT_EQ(dlg.windowTitle(), "KAVO, oder Rudaruvu zur Zerizuzuzidezav");

        ClickButton(*page, IDC_LOAD_TOP10);
        EXPECT_TRUE(dlg.windowTitle().endsWith("* - KAVO"));
        EXPECT_TRUE(dlg.windowTitle().startsWith("3_3_10_"));
    });
}

// A file name holding "[*]" and "*" stands in the title the window system
// gets as it is, also after Save, which takes away only the mark of an
// unsaved system.
TEST(LoadPageInMainWindow, WindowTitleShowsTheFileNameAsItIs)
{
    InMainWindow([](CMainDlg& dlg, ScriptedPlatform& platform) {
        CDialog* page = dlg.TabCtrl().Page(0);
        ASSERT_NE(dlg.windowHandle(), nullptr);
        // Qt's setWindowTitle treats "[*]" as the place for the modified mark, so the title the
        // window system receives is read from windowHandle.
        const std::string name = "lotto[*]2*.iiv";
        const std::filesystem::path path = std::filesystem::current_path() / name;
        std::ofstream(path, std::ios::binary) << "1 2 3 4 5 6\r\n";
        platform.filesToOpen = {QString::fromStdString(path.string())};
        ClickButton(*page, IDC_LOAD_LOAD);  // one file: taken over at once
        EXPECT_EQ(g_systemName, name);
        EXPECT_EQ(dlg.windowHandle()->title(), QString::fromStdString(name + " - KAVO"));

        platform.fileToSave = QString::fromStdString((std::filesystem::current_path() / "kopie").string());
        ClickButton(*page, IDC_LOAD_SAVE);
        // The relative path works because the temporary folder is the current folder.
        EXPECT_TRUE(std::filesystem::exists("kopie.iiv"));
        EXPECT_EQ(dlg.windowHandle()->title(), QString::fromStdString(name + " - KAVO"));
        EXPECT_TRUE(platform.messages.empty());
    });
}

// A file read but not applied stays applicable on the Load page when a
// generated system comes between: the page still shows the file, and
// "Übernehmen" makes exactly that file the current system.
TEST(LoadPageInMainWindow, FileShownStaysApplicableAfterAGeneratedSystem)
{
    InMainWindow([](CMainDlg& dlg, ScriptedPlatform& platform) {
        CDialog* load = dlg.TabCtrl().Page(0);
        // Tab page 3 is the Generieren page, reached by clicking its tab.
        auto* generate = dynamic_cast<CGeneratePage*>(dlg.TabCtrl().Page(3));
        ASSERT_NE(generate, nullptr);
        platform.filesToOpen = {Fixture("seven.iiv"), Fixture("three.iiv")};
        ClickButton(*load, IDC_LOAD_LOAD);
        ASSERT_TRUE(load->IsDlgItemEnabled(IDC_LOAD_APPLY));

        ClickTab(dlg.TabCtrl().TabBar(), 3);
        // Numbers 1 to 8 are picked, then the 3_3_8 wheel makes a generated system.
        for (int n = 1; n <= 8; ++n)
            ClickButton(*generate, IDC_GEN_NUMBER_FIRST + n - 1);
        ClickButton(*generate, IDC_GEN_WHEEL33_08);
        // The generated name is the prefix plus the eight numbers as two digits each, starred as
        // unsaved.
        ASSERT_EQ(dlg.windowTitle(), "3_3_8_0102030405060708* - KAVO");

        ClickTab(dlg.TabCtrl().TabBar(), 0);
        auto* info = load->Item<QTreeView>(IDC_LOAD_FILE_INFO);
        ASSERT_GT(info->model()->rowCount(), 0);
        // Back on the Load page the file chosen earlier, seven.iiv, is still shown and can be
        // applied.
        EXPECT_EQ(info->model()->index(0, 1).data().toString(), "seven.iiv");
        EXPECT_EQ(load->GetDlgItemText(IDC_LOAD_APPLY), QString::fromUtf8("Übernehmen"));
        ClickButton(*load, IDC_LOAD_APPLY);
        EXPECT_EQ(dlg.windowTitle(), "seven.iiv - KAVO");
        EXPECT_EQ(g_systemName, "seven.iiv");
        EXPECT_EQ(g_nRows, 2);
        EXPECT_EQ(g_nNumbersPerRow, 7);
        // Seven numbers per row over two rows give 14 entries.
        EXPECT_EQ(CurrentSystem().sixNumberRows.size(), static_cast<std::size_t>(7 * g_nRows));
        EXPECT_FALSE(load->IsDlgItemEnabled(IDC_LOAD_APPLY));
        EXPECT_EQ(load->GetDlgItemText(IDC_LOAD_APPLY), QString::fromUtf8("Übernommen!"));
        EXPECT_TRUE(platform.messages.empty());
    });
}

// A picture of the page with a file read, for a look with one's own eyes
// (saved into KAVO_SCREENSHOT_DIR; skipped without it).
TEST(Screenshots, LoadPageWithFileInformation)
{
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    // Without the variable there is nowhere to save pictures, so the test is skipped.
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    InMainWindow([&dir](CMainDlg& dlg, ScriptedPlatform& platform) {
        CDialog* page = dlg.TabCtrl().Page(0);
        platform.filesToOpen = {Fixture("six_crlf.iiv"), Fixture("full8.iiv")};
        ClickButton(*page, IDC_LOAD_LOAD);
        // Pending events are handled so the window has painted its new state before it is grabbed.
        QCoreApplication::processEvents();
        dlg.grab().save(QString::fromUtf8(dir) + QStringLiteral("/load_page_file.png"));
        ClickButton(*page, IDC_LOAD_TOP10);
        QCoreApplication::processEvents();
        dlg.grab().save(QString::fromUtf8(dir) + QStringLiteral("/load_page_top10.png"));
    });
}

// The Load page with a file read, after a wheel on the Generieren page, and
// after "Übernehmen" then applied the file shown.
TEST(Screenshots, LoadPageFileShownAfterAWheel)
{
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    InMainWindow([&dir](CMainDlg& dlg, ScriptedPlatform& platform) {
        CDialog* load = dlg.TabCtrl().Page(0);
        CDialog* generate = dlg.TabCtrl().Page(3);
        platform.filesToOpen = {Fixture("seven.iiv"), Fixture("three.iiv")};
        ClickButton(*load, IDC_LOAD_LOAD);
        ClickTab(dlg.TabCtrl().TabBar(), 3);
        for (int n = 1; n <= 8; ++n)
            ClickButton(*generate, IDC_GEN_NUMBER_FIRST + n - 1);
        ClickButton(*generate, IDC_GEN_WHEEL33_08);
        ClickTab(dlg.TabCtrl().TabBar(), 0);
        // Events are handled after switching back to the Load tab so the picture shows that page.
        QCoreApplication::processEvents();
        dlg.grab().save(QString::fromUtf8(dir) + QStringLiteral("/load_page_file_after_wheel.png"));
        ClickButton(*load, IDC_LOAD_APPLY);
        QCoreApplication::processEvents();
        dlg.grab().save(QString::fromUtf8(dir) + QStringLiteral("/load_page_applied_after_wheel.png"));
    });
}
