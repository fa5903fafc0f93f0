#pragma once

#include "platform/CDialog.h"

// The page "Analyse": coverage, system test, guarantees and the win table.
class CAnalysePage : public CDialog {
    Q_OBJECT
public:
    CAnalysePage();

protected:
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}
};
