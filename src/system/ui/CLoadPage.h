#pragma once

#include "platform/CDialog.h"

// The page "Load des Systems": choose, read, apply, save and export system files.
class CLoadPage : public CDialog {
    Q_OBJECT
public:
    CLoadPage();

protected:
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}
};
