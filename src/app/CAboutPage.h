#pragma once

#include "platform/CDialog.h"

// The page "About": banner, version, the maker's links and a running clock.
class CAboutPage : public CDialog {
    Q_OBJECT
public:
    CAboutPage();

protected:
    // Escape does nothing here; Enter ends the page (hides it) as on any dialog.
    void OnCancel() override {}
};
