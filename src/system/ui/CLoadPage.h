#pragma once

#include <cstdint>
#include <vector>

#include "controls/ButtonLook.h"
#include "controls/CImageButton.h"
#include "controls/CStyledListCtrl.h"
#include "platform/CDialog.h"
#include "system/LoadPageModel.h"

// The page "Load des Systems": choose, read, apply, save and export system
// files, and the TOP 10 quick system. The handlers call the page's model and
// then show it.
class CLoadPage : public CDialog
{
    Q_OBJECT
public:
    CLoadPage();
    ~CLoadPage() override;

    // The texts of the file dialogs.
    static const char* const kOpenTitle;
    static const char* const kOpenFilter;
    static const char* const kSaveTitle;
    static const char* const kSaveFilter;
    static const char* const kExportTitle;
    static const char* const kExportFilter;
    // The tooltip of the TOP 10 button.
    static const char* const kTop10Hint;

protected:
    bool OnInitDialog() override;
    // Enter and Escape do nothing on this page.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnLoad();
    void OnPrevFile();
    void OnNextFile();
    void OnApply();
    void OnSave();
    void OnExport();
    void OnTop10();
    void OnInfoHeaderClick(const NotifyData& notify);

    // Save and Export: asks for the file name and writes the current system.
    void WriteSystem(bool bExport);

    // Shows the model's state on the buttons, the hints and the TOP 10
    // numbers; bFileInfo also refills the file-information list.
    void ShowModel(bool bFileInfo);
    void ShowLoadButton();
    void ShowFileInfo();
    static int CompareInfoKeys(std::uintptr_t left, std::uintptr_t right, std::uintptr_t column);

    CLoadPageModel m_model;
    // The seven buttons: control id, member and look.
    std::vector<ButtonBinding> m_buttonTable;
    CStyledListCtrl m_listFileInfo;
    CImageButton m_btnLoad;
    CImageButton m_btnSave;
    CImageButton m_btnExport;
    CImageButton m_btnBack;
    CImageButton m_btnNext;
    CImageButton m_btnApply;
    CImageButton m_btnTop10;
};
