#pragma once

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

    // What the page shows (read by tests).
    const CLoadPageModel& Model() const { return m_model; }

    // The texts of the file dialogs.
    static const char* const kOpenTitle;
    static const char* const kOpenFilter;
    static const char* const kSaveTitle;
    static const char* const kSaveFilter;
    static const char* const kExportTitle;
    static const char* const kExportFilter;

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
    void OnInfoHeaderClick(int column);

    // Save and Export: asks for the file name and writes the current system.
    void WriteSystem(bool bExport);

    // Shows the model's state on the buttons, the hints and the TOP 10
    // numbers; bFileInfo also refills the file-information list.
    void ShowModel(bool bFileInfo);
    void ShowLoadButton();
    void ShowFileInfo();

    CLoadPageModel m_model;
};
