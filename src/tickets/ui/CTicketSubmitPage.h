#pragma once

#include "platform/CDialog.h"

// The page "Tippabgabe": the rows as tickets of twelve rows and their order addresses. Enter and Escape end the page (which hides it), as on any dialog.
class CTicketSubmitPage : public CDialog {
    Q_OBJECT
public:
    CTicketSubmitPage();

};
