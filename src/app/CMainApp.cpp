#include "app/CMainApp.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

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

namespace {

constexpr const char* kToolkitTranslator = "kavo-toolkit-de";

}  // namespace

bool CMainApp::LoadToolkitTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (app->findChild<QTranslator*>(QLatin1String(kToolkitTranslator), Qt::FindDirectChildrenOnly))
        return true;
    // Owned by the application object, so it goes before the toolkit does.
    auto* translator = new QTranslator(app);
    translator->setObjectName(QLatin1String(kToolkitTranslator));
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

bool CMainApp::InitInstance()
{
    // The toolkit's own texts (standard buttons, file dialogs and their
    // messages) in German, like the rest of the program; English when the
    // translations are not installed.
    LoadToolkitTranslations();
    AbortKeyWatcher::Instance();
    if (g_cfg.OpenAndSave(g_strCfgFileName) != 0)
        Platform::MessageBox(
            QStringLiteral("Die Konfigurationsdatei kavo.cfg kann nich geöffnet oder angelegt werden!"));

    CMainDlg dlg(m_args);
    dlg.DoModal();
    return false;
}
