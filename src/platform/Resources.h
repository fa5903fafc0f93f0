#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's icons and bitmaps by their resource numbers. Each is a file
// ":/res/<number>.png" (or .svg) compiled in from resources/. A number without
// a file yields a plain stand-in image of the asked size, so a missing picture
// never stops the program.
namespace Resources {

bool Has(int id);
QPixmap Bitmap(int id);
QIcon Icon(int id);
// The icon's picture at the given size.
QPixmap IconPixmap(int id, int size);

}  // namespace Resources
