#include "app/CMainApp.h"

#include <QString>

#include <clocale>

#include "app/CMainDlg.h"
#include "config/AppConfig.h"
#include "platform/AbortKeyWatcher.h"
#include "platform/Platform.h"

CMainApp::CMainApp(std::vector<std::string> args) : m_args(std::move(args))
{
    // The toolkit takes the C library's locale from the environment; numbers
    // in files and texts are always written and read the same way.
    std::setlocale(LC_NUMERIC, "C");
}

bool CMainApp::InitInstance()
{
    AbortKeyWatcher::Instance();
    if (g_cfg.OpenAndSave(g_strCfgFileName) != 0)
        Platform::MessageBox(
            QStringLiteral("Die Konfigurationsdatei kavo.cfg kann nich geöffnet oder angelegt werden!"));

    CMainDlg dlg(m_args);
    dlg.DoModal();
    return false;
}
