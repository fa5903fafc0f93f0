#include <QApplication>

#include <string>
#include <vector>

#include "app/CMainApp.h"

int main(int argc, char* argv[])
{
    // The command line as given: the toolkit removes the options it knows.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    QApplication app(argc, argv);
    CMainApp theApp(std::move(args));
    theApp.InitInstance();
    return 0;
}
