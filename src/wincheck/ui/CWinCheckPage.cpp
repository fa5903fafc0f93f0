#include "wincheck/ui/CWinCheckPage.h"

#include "wincheck/ui/WinCheckPageTemplate.h"

CWinCheckPage::CWinCheckPage() : CDialog(kDlg255) {}
