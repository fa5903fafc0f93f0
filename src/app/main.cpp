#include <QApplication>

#include <csignal>
#include <string>
#include <vector>

#include "app/CMainApp.h"

int main(int argc, char* argv[])
{
    // A write past a file-size limit (RLIMIT_FSIZE) fails like a write to a
    // full disk, with EFBIG, so that the save that made it keeps the old file
    // and reports the failure; at its default the signal would end the
    // program halfway through the write. Set before anything is written.
    std::signal(SIGXFSZ, SIG_IGN);
    // The command line as given: the toolkit removes the options it knows.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    QApplication app(argc, argv);
    CMainApp theApp(std::move(args));
    theApp.InitInstance();
    return 0;
}
