#include "tickets/ui/CTicketSubmitPage.h"

#include "tickets/ui/TicketSubmitPageTemplate.h"

CTicketSubmitPage::CTicketSubmitPage() : CDialog(kDlg256) {}
