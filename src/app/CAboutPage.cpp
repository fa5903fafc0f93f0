#include "app/CAboutPage.h"

#include "app/ui/AboutPageTemplate.h"

CAboutPage::CAboutPage() : CDialog(kDlg139) {}
