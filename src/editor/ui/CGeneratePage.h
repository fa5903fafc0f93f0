#pragma once

#include "platform/CDialog.h"

// The page "Generieren": pattern numbers and the catalogued systems.
class CGeneratePage : public CDialog {
    Q_OBJECT
public:
    CGeneratePage();

protected:
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}
};
