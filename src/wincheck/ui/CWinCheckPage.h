#pragma once

#include "platform/CDialog.h"

// The page "Zerizuzuzidezav": costs, quotas and winnings of the current system.
class CWinCheckPage : public CDialog {
    Q_OBJECT
public:
    CWinCheckPage();

protected:
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}
};
