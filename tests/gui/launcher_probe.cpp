// Stands in for the desktop's launcher (xdg-open) in the page tests, as a
// program of its own, so that nothing resets what it inherited before it is
// read (a shell puts SIGCHLD back to its default by itself). It writes one
// line, "PID ADDRESS IGNORED BLOCKED", to $LAUNCHER_DIR/started: its process
// id, its argument, and its masks of ignored and blocked signals as
// /proc/self/status shows them (hexadecimal). Then it becomes /bin/sh running
// $LAUNCHER_DIR/body with the address, under the same process id, so that the
// test's script decides how the launcher ends.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// The value of the line "Key:\tvalue" of /proc/self/status.
std::string StatusValue(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0)
            return line.substr(line.find_first_not_of(" \t", key.size() + 1));
    }
    return "unknown";
}

}  // namespace

int main(int argc, char** argv)
{
    const char* dir = std::getenv("LAUNCHER_DIR");
    if (dir == nullptr || argc != 2)
        return 120;
    const std::string folder(dir);
    // Written whole under another name first: the test may look at any time.
    {
        std::ofstream started(folder + "/started.new");
        started << ::getpid() << ' ' << argv[1] << ' ' << StatusValue("SigIgn") << ' '
                << StatusValue("SigBlk") << '\n';
        if (!started.flush())
            return 121;
    }
    if (std::rename((folder + "/started.new").c_str(), (folder + "/started").c_str()) != 0)
        return 122;
    const std::string body = folder + "/body";
    ::execl("/bin/sh", "sh", body.c_str(), argv[1], static_cast<char*>(nullptr));
    return 123;
}
