#pragma once

#include <vector>

#include "controls/ButtonLook.h"
#include "controls/CClockLabel.h"
#include "controls/CImageButton.h"
#include "controls/CLinkLabel.h"
#include "platform/CDialog.h"

// The page "About": banner, version, the maker's links and a running clock.
class CAboutPage : public CDialog
{
    Q_OBJECT
public:
    CAboutPage();
    ~CAboutPage() override;

    CClockLabel& Clock() { return m_clock; }

protected:
    bool OnInitDialog() override;
    // Escape does nothing here; Enter ends the page (hides it) as on any dialog.
    void OnCancel() override {}

private:
    CImageButton m_btnBanner;
    std::vector<ButtonBinding> m_buttonTable;
    CLinkLabel m_linkHomePage;
    CLinkLabel m_linkContactMail;
    CLinkLabel m_linkSupportMail;
    CClockLabel m_clock;
};
