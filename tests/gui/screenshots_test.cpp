#include <QDirIterator>
#include <QPainter>
#include <QPixmap>

#include "GuiTestSupport.h"
#include "app/CMainDlg.h"
#include "platform/Resources.h"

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

// Every picture of the program on one sheet, with its number.
TEST(Screenshots, Artwork)
{
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    std::vector<int> ids;
    for (int id = 1; id < 1000; ++id)
        if (Resources::Has(id))
            ids.push_back(id);
    QImage sheet(1200, 900, QImage::Format_RGB32);
    sheet.fill(QColor(236, 233, 216));
    QPainter p(&sheet);
    int x = 8, y = 8, rowHeight = 0;
    for (int id : ids) {
        const QPixmap pm = Resources::Bitmap(id);
        const int w = std::max(pm.width(), 40);
        if (x + w > sheet.width() - 8) {
            x = 8;
            y += rowHeight + 18;
            rowHeight = 0;
        }
        p.drawPixmap(x, y, pm);
        p.drawText(x, y + pm.height() + 12, QString::number(id));
        x += w + 10;
        rowHeight = std::max(rowHeight, pm.height());
    }
    p.end();
    sheet.save(QString::fromUtf8(dir) + QStringLiteral("/artwork.png"));
}
