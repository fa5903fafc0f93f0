#include <QPixmap>

#include "GuiTestSupport.h"
#include "app/CMainDlg.h"

// Saves pictures of the main window and of each page into the folder named by
// KAVO_SCREENSHOT_DIR, for a look with one's own eyes. Skipped without it.
TEST(Screenshots, MainWindowAndPages)
{
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    ScriptedPlatform platform;
    CMainDlg dlg;
    RunModal(dlg, [&] {
        for (int i = 0; i < CPageTabCtrl::kPageCount; ++i) {
            ClickTab(dlg.TabCtrl().TabBar(), i);
            QCoreApplication::processEvents();
            dlg.grab().save(QString::fromUtf8(dir) + QStringLiteral("/page%1.png").arg(i));
        }
    });
}
