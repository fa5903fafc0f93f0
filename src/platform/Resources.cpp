/*
 * Maps resource numbers to compiled-in files under :/res, trying png before svg. When neither file
 * exists, it falls back to a light grey square with a dark grey outline.
 */
#include "platform/Resources.h"

#include <QFile>
#include <QPainter>

// The compiled-in resources live in this static library; their initialiser
// must be referenced, or the linker leaves it out.
static void InitResourcesOnce()
{
    // The lambda runs once, on the first lookup, through the static's one-time initialisation.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {

QString PathOf(int id)
{
    InitResourcesOnce();
    // When both files exist, the png wins.
    for (const char* ext : {"png", "svg"}) {
        const QString path = QStringLiteral(":/res/%1.%2").arg(id).arg(QLatin1String(ext));
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QPixmap StandIn(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::lightGray);
    QPainter p(&pm);
    p.setPen(Qt::darkGray);
    // The outline is drawn at size - 1 so that its right and bottom edges stay inside the pixmap.
    p.drawRect(0, 0, size - 1, size - 1);
    return pm;
}

}  // namespace

namespace Resources {

bool Has(int id)
{
    return !PathOf(id).isEmpty();
}

QPixmap Bitmap(int id)
{
    const QString path = PathOf(id);
    return path.isEmpty() ? StandIn(32) : QPixmap(path);
}

QIcon Icon(int id)
{
    const QString path = PathOf(id);
    return path.isEmpty() ? QIcon(StandIn(32)) : QIcon(path);
}

QPixmap IconPixmap(int id, int size)
{
    const QString path = PathOf(id);
    return path.isEmpty() ? StandIn(size) : QIcon(path).pixmap(size, size);
}

}  // namespace Resources
