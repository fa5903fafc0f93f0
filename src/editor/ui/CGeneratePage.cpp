#include "editor/ui/CGeneratePage.h"

#include "editor/ui/GeneratePageTemplate.h"

CGeneratePage::CGeneratePage() : CDialog(kDlg189) {}
