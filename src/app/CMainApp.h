#pragma once

#include <string>
#include <vector>

// The application: opens the configuration, runs the main window modally and
// ends when it closes.
class CMainApp
{
public:
    // args: the command line after the program name, as given (before the
    // toolkit looks at it).
    explicit CMainApp(std::vector<std::string> args);

    // The start-up sequence; answers false, so the program ends when it returns.
    bool InitInstance();

    // Loads the toolkit's German texts for its standard buttons and dialogs
    // (once; later calls keep them); false when they are not installed.
    static bool LoadToolkitTranslations();

private:
    std::vector<std::string> m_args;
};
