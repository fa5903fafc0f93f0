#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/ReplaceFile.h"
#include "config_test_util.h"

namespace fs = std::filesystem;

namespace {

// Who may read and write a file: its owner, group, permission bits, its ACL
// ("" when it has none beyond the mode bits) and how many names it has.
struct Access
{
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
    std::string acl;
    nlink_t links = 1;

    // The same people may read and write it (whatever its count of names).
    bool SameFor(const Access& other) const
    {
        return uid == other.uid && gid == other.gid && mode == other.mode && acl == other.acl;
    }
};

std::ostream& operator<<(std::ostream& out, const Access& a)
{
    return out << a.uid << ':' << a.gid << " 0" << std::oct << a.mode << std::dec << " acl {" << a.acl << "} "
               << a.links << (a.links == 1 ? " name" : " names");
}

// The ACL of `path` in its short form with numeric ids, "u::rw-,u:1001:r--,
// g::r--,m::r--,o::---"; "" when it has none beyond the mode bits.
std::string AclText(const std::string& path)
{
    if (::acl_extended_file(path.c_str()) != 1)
        return "";
    const acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr)
        return "(unreadable)";
    char* text = ::acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string s = text ? text : "(unreadable)";
    ::acl_free(text);
    ::acl_free(acl);
    return s;
}

Access AccessOf(const struct stat& st, const std::string& path)
{
    return {st.st_uid, st.st_gid, st.st_mode & 07777, AclText(path), st.st_nlink};
}

Access AccessOf(const std::string& path)
{
    struct stat st = {};
    ::stat(path.c_str(), &st);
    return AccessOf(st, path);
}

// Sets the access ACL of a file, or the default ACL of a folder, from its
// text; errno tells why it failed.
bool SetAcl(const std::string& path, acl_type_t type, const std::string& text)
{
    const acl_t acl = ::acl_from_text(text.c_str());
    if (acl == nullptr)
        return false;
    const bool ok = ::acl_set_file(path.c_str(), type, acl) == 0;
    const int error = errno;
    ::acl_free(acl);
    errno = error;
    return ok;
}

// The user a save runs as: the first group is the primary one.
struct User
{
    const char* who;
    uid_t uid;
    std::vector<gid_t> groups;
};

constexpr uid_t kAnna = 1000;
constexpr uid_t kNobody = 65534;
constexpr gid_t kUsers = 100;
constexpr gid_t kFamily = 4242;

const User kRoot{"root", 0, {0}};
const User kAnnaAlone{"Anna", kAnna, {kAnna}};
const User kNobodyInFamily{"nobody, in the family group", kNobody, {kUsers, kFamily}};
const User kNobodyAlone{"nobody, in the users group only", kNobody, {kUsers}};

struct Folder
{
    uid_t uid;
    gid_t gid;
    mode_t mode;
    const char* defaultAcl;  // "" for none
};

// The two ways the program replaces a file: kavo.cfg, and the system files
// and the win table page.
struct Saver
{
    const char* what;
    std::function<bool(const std::string&, const std::string&)> save;
};

const Saver kSavers[] = {
    {"kavo.cfg",
     [](const std::string& p, const std::string& b) {
         return ReplaceFile(p, b, WhereNoNewFileCanBeMade::kRewriteInPlace);
     }},
    {"a system file or the win table page",
     [](const std::string& p, const std::string& b) { return ReplaceFile(p, b); }},
};

// Runs `work` in a child process as `user` under umask 022, and hands back
// what it wrote to `word`.
int RunAs(const User& user, const std::function<int(std::string& word)>& work, std::string& word)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const int code = RunInChildProcess([&] {
        ::umask(022);
        if (!BecomeUser(user.uid, user.groups))
            return 100;
        std::string out;
        const int rc = work(out);
        return ::write(channel[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? rc : 101;
    });
    ::close(channel[1]);
    word.clear();
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        word.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    return code;
}

}  // namespace

using ReplaceFileTest = ConfigFolderTest;

// A replacing save keeps who may read and write the file. It goes through a
// new file beside the old one only where the new file can be the old one to
// everyone: the same owner, group, mode and ACL (none where the old file has
// none, whatever default ACL the folder hands new files), and the file has no
// other name. Anywhere else the file is rewritten in place. The new file is
// never open to anyone else while its bytes are written: what it is then is
// taken at a write that fails at a file-size limit; a second save without the
// limit goes through.
TEST_F(ReplaceFileTest, KeepsWhoMayReadAndWriteTheFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can set up files of other users";
    struct Case
    {
        const char* what;
        const User& user;
        Folder folder;
        Access old;
        bool bInPlace;
    };
    const Case cases[] = {
        {"an own file of one name", kAnnaAlone, {kAnna, kAnna, 0755, ""}, {kAnna, kAnna, 0600, "", 1}, false},
        {"an own file of a group the owner is in",
         kNobodyInFamily,
         {kNobody, kUsers, 0755, ""},
         {kNobody, kFamily, 0640, "", 1},
         false},
        {"an own file of a group the owner is not in",
         kNobodyAlone,
         {kNobody, kUsers, 0755, ""},
         {kNobody, kFamily, 0640, "", 1},
         true},
        {"Anna's file in the family's shared folder, saved by another member",
         kNobodyInFamily,
         {0, kFamily, 0775, ""},
         {kAnna, kFamily, 0660, "", 1},
         true},
        {"Anna's file in a sticky folder that everyone may write",
         kNobodyAlone,
         {0, 0, 01777, ""},
         {kAnna, kAnna, 0666, "", 1},
         true},
        {"Anna's file saved by root", kRoot, {kAnna, kAnna, 0755, ""}, {kAnna, kFamily, 0640, "", 1}, false},
        {"Anna's file with an ACL saved by root",
         kRoot,
         {kAnna, kAnna, 0755, ""},
         {kAnna, kFamily, 0640, "u::rw-,u:1001:r--,g::---,m::r--,o::---", 1},
         false},
        {"an own file with an ACL",
         kAnnaAlone,
         {kAnna, kAnna, 0755, ""},
         {kAnna, kAnna, 0640, "u::rw-,u:1001:r--,g::---,m::r--,o::---", 1},
         false},
        {"an own file without an ACL in a folder with a default ACL",
         kAnnaAlone,
         {kAnna, kAnna, 0755, "u::rwx,u:1001:rw-,g::r-x,m::rwx,o::r-x"},
         {kAnna, kAnna, 0640, "", 1},
         false},
        {"Anna's file with an ACL in the family's folder, saved by another member",
         kNobodyInFamily,
         {0, kFamily, 0775, ""},
         {kAnna, kFamily, 0660, "u::rw-,u:1001:r--,g::rw-,m::rw-,o::---", 1},
         true},
        {"an own file with a second name",
         kAnnaAlone,
         {kAnna, kAnna, 0755, ""},
         {kAnna, kAnna, 0644, "", 2},
         true},
    };
    const std::string oldBytes = "[S]\r\nA: 1\r\n";
    std::string bytes;
    for (int i = 0; i < 120; ++i)
        bytes += "K" + std::to_string(i) + ": \"05.01.2011\",24,29,36\r\n";
    ASSERT_GT(bytes.size(), 2048u);

    // The users save into folders below this one, whatever the umask was.
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
    // Whether the test folder's file system keeps ACLs.
    const std::string probe = PathOf("acl probe");
    WriteBytes(probe, "");
    const bool bAcls = SetAcl(probe, ACL_TYPE_ACCESS, "u::rw-,u:1001:r--,g::---,m::r--,o::---");
    const std::string noAcls = std::string("the file system of ") + m_dir.string() +
                               " keeps no ACLs (setting one failed: " + std::strerror(errno) + ")";
    fs::remove(probe);
    std::vector<std::string> skipped;

    int row = 0;
    for (const Case& c : cases) {
        if (!bAcls && (!c.old.acl.empty() || *c.folder.defaultAcl)) {
            skipped.push_back(c.what);
            continue;
        }
        for (const Saver& saver : kSavers) {
            SCOPED_TRACE(std::string(c.what) + ", " + c.user.who + ", " + saver.what);
            const fs::path folder = m_dir / std::to_string(row++);
            const fs::path elsewhere = folder.string() + "-elsewhere";
            const std::string path = (folder / "kavo.cfg").string();
            const std::string secondName = (elsewhere / "second name").string();
            fs::create_directory(folder);
            fs::create_directory(elsewhere);
            WriteBytes(path, oldBytes);
            ASSERT_EQ(::chown(path.c_str(), c.old.uid, c.old.gid), 0);
            ASSERT_EQ(::chmod(path.c_str(), c.old.mode), 0);
            if (!c.old.acl.empty()) {
                ASSERT_TRUE(SetAcl(path, ACL_TYPE_ACCESS, c.old.acl));
            }
            if (c.old.links == 2)
                fs::create_hard_link(path, secondName);
            ASSERT_EQ(::chown(folder.c_str(), c.folder.uid, c.folder.gid), 0);
            ASSERT_EQ(::chmod(folder.c_str(), c.folder.mode), 0);
            if (*c.folder.defaultAcl) {
                ASSERT_TRUE(SetAcl(folder.string(), ACL_TYPE_DEFAULT, c.folder.defaultAcl));
            }
            const Access before = AccessOf(path);
            ASSERT_TRUE(before.SameFor(c.old) && before.links == c.old.links) << before;
            const ino_t inode = InodeOf(path);

            std::string during;
            const int code = RunAs(
                c.user,
                [&](std::string& word) {
                    hidden_file_watch::Watch(folder.c_str());
                    rlimit limit{1024, RLIM_INFINITY};
                    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                        return 1;
                    if (saver.save(path, bytes))
                        return 2;
                    if (hidden_file_watch::g_count > 0) {
                        const auto& seen = hidden_file_watch::g_seen[0];
                        const Access a = AccessOf(seen.st, "/proc/self/fd/" + std::to_string(seen.fd));
                        word = std::to_string(a.uid) + ' ' + std::to_string(a.gid) + ' ' +
                               std::to_string(a.mode) + ' ' + (a.acl.empty() ? "-" : a.acl);
                    }
                    limit.rlim_cur = RLIM_INFINITY;
                    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                        return 1;
                    return saver.save(path, bytes) ? 0 : 3;
                },
                during);
            EXPECT_EQ(code, 0) << (code == 2   ? "the save past the file-size limit was reported as done"
                                   : code == 3 ? "the save failed"
                                               : "set-up failed");

            const Access after = AccessOf(path);
            EXPECT_TRUE(after.SameFor(before) && after.links == before.links)
                << "before: " << before << "\nafter:  " << after;
            EXPECT_EQ(ReadBytes(path), code == 0 ? bytes : oldBytes);
            EXPECT_EQ(InodeOf(path) == inode, c.bInPlace)
                << (c.bInPlace ? "replaced through a new file" : "rewritten in place");
            if (c.old.links == 2) {
                EXPECT_TRUE(ReadBytes(secondName) == ReadBytes(path))
                    << "the second name reads the old bytes";
            }
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
                << "the new file was left";

            // What the child saw of the new file while it was written.
            std::optional<Access> whileWritten;
            if (!during.empty()) {
                std::istringstream seen(during);
                whileWritten.emplace();
                seen >> whileWritten->uid >> whileWritten->gid >> whileWritten->mode >> whileWritten->acl;
                if (whileWritten->acl == "-")
                    whileWritten->acl.clear();
            }
            if (c.bInPlace) {
                EXPECT_FALSE(whileWritten) << "a new file was written beside the old one: " << *whileWritten;
            } else {
                EXPECT_TRUE(whileWritten) << "the new file was not seen while written";
                EXPECT_TRUE(!whileWritten || whileWritten->SameFor(before))
                    << "the old file: " << before << "\nwhile the new one was written: " << *whileWritten;
            }
        }
    }
    if (!skipped.empty())
        GTEST_SKIP() << noAcls << "; skipped: " << skipped.front() << " and " << skipped.size() - 1
                     << " more";
}
