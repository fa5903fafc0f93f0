#include "analysis/ui/CAnalysePage.h"

#include "analysis/ui/AnalysePageTemplate.h"

CAnalysePage::CAnalysePage() : CDialog(kDlg188) {}
