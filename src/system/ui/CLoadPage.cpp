#include "system/ui/CLoadPage.h"

#include "system/ui/LoadPageTemplate.h"

CLoadPage::CLoadPage() : CDialog(kDlg133) {}
