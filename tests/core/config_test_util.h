#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A fresh folder per test, removed afterwards.
class ConfigFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        m_dir = std::filesystem::temp_directory_path() /
                ("kavo_cfg_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }

    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_dir, ec);
    }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Lines joined with CR LF, each line ended.
    static std::string CrLf(const std::vector<std::string>& lines)
    {
        std::string s;
        for (const auto& l : lines)
            s += l + "\r\n";
        return s;
    }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        return names;
    }

    std::filesystem::path m_dir;
};

// Runs a block with the current directory changed, and changes it back.
class CurrentDirGuard
{
public:
    explicit CurrentDirGuard(const std::filesystem::path& dir) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~CurrentDirGuard() { std::filesystem::current_path(m_old); }

private:
    std::filesystem::path m_old;
};

// The inode number of the file at `path`: a file replaced through a new one
// gets another, one rewritten in place keeps its own.
inline ino_t InodeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Makes this process (a child of a test run as root) the user `uid` with the
// groups `groups`, the first of them its primary group, and no others.
inline bool BecomeUser(uid_t uid, const std::vector<gid_t>& groups)
{
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(groups.front()) == 0 &&
           ::setuid(uid) == 0;
}

// Runs `work` in a child process and answers its exit code, which is what
// `work` answered; -1 when the child died of a signal or did not end within
// `timeout` (it is then killed), so that work that blocks cannot hang the
// tests.
inline int RunInChildProcess(const std::function<int()>& work,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0)
        ::_exit(work());
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Looks at the hidden files of a folder (the new file a save writes beside
// the old one) at the moment a write fails at the file-size limit, while the
// file written exists. For a child process with a small RLIMIT_FSIZE: Watch()
// sets the handler of SIGXFSZ. Each hidden file is noted once, with its status
// as it is then and a handle on it (O_PATH), through which its ACL can still be
// read after it is gone (/proc/self/fd/N).
namespace hidden_file_watch {

struct Seen
{
    int fd;
    struct stat st;
};

inline const char* g_folder = nullptr;
inline Seen g_seen[8];
inline volatile sig_atomic_t g_count = 0;

// Runs as the write fails: the failed write has just returned from the kernel,
// not from inside an allocation, so the directory functions are safe here.
inline void OnFileSizeLimit(int)
{
    DIR* dir = ::opendir(g_folder);
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        struct stat st;
        if (name.front() != '.' || name == "." || name == ".." ||
            g_count == static_cast<int>(std::size(g_seen)) ||
            ::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0)
            continue;
        bool bKnown = false;
        for (int i = 0; i < g_count; ++i)
            bKnown = bKnown || g_seen[i].st.st_ino == st.st_ino;
        if (!bKnown) {
            g_seen[g_count] = {::openat(::dirfd(dir), entry->d_name, O_PATH | O_CLOEXEC), st};
            g_count = g_count + 1;
        }
    }
    ::closedir(dir);
}

inline void Watch(const char* folder)
{
    g_folder = folder;
    g_count = 0;
    std::signal(SIGXFSZ, OnFileSizeLimit);
}

}  // namespace hidden_file_watch

// The ten stored draws as a new configuration holds them: date, Z1..Z6, ZZ,
// then the quotas in cents for 3, 3 with ZZ, 4, 4 with ZZ, 5, 5 with ZZ.
struct DrawDefaults
{
    const char* date;
    int z[6];
    int zz;
    int q3, q3zz, q4, q4zz, q5, q5zz;
};

inline constexpr DrawDefaults kDrawDefaults[10] = {
    {"05.01.2011", {24, 29, 36, 42, 46, 49}, 39, 1300, 2920, 5690, 17850, 455860, 5522930},
    {"08.01.2011", {23, 26, 27, 32, 33, 41}, 36, 890, 2880, 3810, 20110, 316500, 7268130},
    {"12.01.2011", {2, 8, 12, 22, 23, 28}, 4, 900, 1530, 3080, 8030, 156330, 1206420},
    {"15.01.2011", {12, 13, 21, 26, 33, 38}, 29, 880, 2880, 3900, 20480, 303430, 7091660},
    {"19.01.2011", {5, 6, 8, 29, 34, 35}, 23, 1150, 2700, 5270, 19840, 399480, 5838570},
    {"22.01.2011", {3, 7, 14, 19, 23, 35}, 11, 800, 1380, 2760, 7730, 146480, 1353450},
    {"26.01.2011", {6, 22, 23, 28, 34, 37}, 25, 1130, 2440, 5170, 20850, 448040, 15121390},
    {"29.01.2011", {8, 11, 21, 30, 35, 45}, 22, 1130, 3030, 4850, 24710, 294890, 5130050},
    {"02.02.2011", {6, 15, 17, 22, 34, 46}, 35, 1130, 3150, 4890, 23140, 321350, 7786620},
    {"05.02.2011", {9, 11, 24, 34, 35, 41}, 19, 950, 1620, 3860, 10610, 248360, 3393820},
};

// The prefix of the quota keys of a slot: its digit, except "1" in slot 6.
inline std::string QuotaKeyPrefix(int slot)
{
    return slot == 6 ? "1" : std::to_string(slot);
}
