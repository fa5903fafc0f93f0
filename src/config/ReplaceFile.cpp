#include "config/ReplaceFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Follows symbolic links so that a linked configuration file is replaced at
// its target and the link itself stays.
fs::path FollowLinks(fs::path target)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec)) || ec)
            break;
        fs::path link = fs::read_symlink(target, ec);
        if (ec)
            break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

std::string TempSuffix()
{
    static std::mt19937 gen{std::random_device{}()};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s;
    for (int i = 0; i < 8; ++i)
        s.push_back(digits[gen() % 36]);
    return s;
}

// The name of a new file beside the file called `name`: "." + name + "." +
// eight random characters + ".tmp", with the name cut (between characters of
// UTF-8 text) so that the whole stays within the 255 bytes of a file name.
std::string TempName(const std::string& name)
{
    constexpr std::size_t kMaxNameBytes = 255;
    const std::string suffix = "." + TempSuffix() + ".tmp";
    std::size_t keep = std::min(name.size(), kMaxNameBytes - 1 - suffix.size());
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + name.substr(0, keep) + suffix;
}

void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

namespace {

// kFolderRefuses: no new file may be made in the folder (no permission, a
// read-only file system); kOnlyInPlace: a new file could not be the old one to
// everyone (see TakeOverAccess), or the old file has another name too. Nothing
// was changed in either case.
enum class WriteResult { kDone, kFailed, kFolderRefuses, kOnlyInPlace };

// Writes all of `size` bytes at `offset`; `done` counts the bytes written,
// also when it fails partway.
bool WriteAt(int fd, const char* data, std::size_t size, off_t offset, std::size_t& done)
{
    done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes and syncs the bytes into a new, empty file and closes it.
bool WriteAndClose(int fd, const std::string& bytes)
{
    std::size_t written = 0;
    const bool ok = WriteAt(fd, bytes.data(), bytes.size(), 0, written) && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

// The extended attribute in which the kernel keeps a file's POSIX ACL.
constexpr const char* kAccessAcl = "system.posix_acl_access";

// Reads a file's ACL through `get` (getxattr or fgetxattr bound to the file):
// empty when it has none beyond its mode bits, or its file system keeps none.
// False when it cannot be read.
template <typename Get>
bool ReadAcl(Get get, std::string& acl)
{
    acl.clear();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP;
        acl.resize(static_cast<std::size_t>(size));
        const ssize_t n = get(acl.data(), acl.size());
        if (n >= 0) {
            acl.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (errno != ERANGE)  // ERANGE: it grew in between; ask again
            return false;
    }
    return false;
}

bool ReadAcl(const fs::path& file, std::string& acl)
{
    return ReadAcl(
        [&](char* data, std::size_t size) { return ::getxattr(file.c_str(), kAccessAcl, data, size); }, acl);
}

bool ReadAcl(int fd, std::string& acl)
{
    return ReadAcl([&](char* data, std::size_t size) { return ::fgetxattr(fd, kAccessAcl, data, size); },
                   acl);
}

// Makes the new file `fd`, made by this process with no more than the old
// file's bits for its owner, the old file to everyone: its owner, then its
// group, its ACL (the old one, or none where the old file has none, whatever
// default ACL the folder gave the new file) and its permission bits. In this
// order the new file is at no step open to anyone the old one is closed to:
// its group and other bits stay clear until the ACL, which they would
// otherwise open, is the old one. False at the first step that fails (a user
// who may not give a file away, a group the user is not in).
bool TakeOverAccess(int fd, const struct stat& old, const std::string& oldAcl)
{
    struct stat now;
    std::string acl;
    return ::fstat(fd, &now) == 0 &&
           (now.st_uid == old.st_uid || ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) == 0) &&
           (now.st_gid == old.st_gid || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) &&
           ReadAcl(fd, acl) &&
           (acl == oldAcl ||
            (oldAcl.empty() ? ::fremovexattr(fd, kAccessAcl)
                            : ::fsetxattr(fd, kAccessAcl, oldAcl.data(), oldAcl.size(), 0)) == 0) &&
           ::fchmod(fd, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
}

// The whole replacement through a new file beside the old one. Any failure
// leaves the old file as it was.
WriteResult Replace(const std::string& path, const std::string& bytes, fs::path& target)
{
    if (path.empty())
        return WriteResult::kFailed;
    target = FollowLinks(fs::path(path));
    struct stat old = {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return WriteResult::kFailed;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return WriteResult::kFailed;
        // The mode bits count even for a process that may write anyway (root).
        if ((old.st_mode & S_IWUSR) == 0)
            return WriteResult::kFailed;
        if (::access(target.c_str(), W_OK) != 0)
            return WriteResult::kFailed;
    }

    // A file of several names keeps its other names only when it is
    // rewritten in place.
    if (exists && old.st_nlink > 1)
        return WriteResult::kOnlyInPlace;
    std::string oldAcl;
    if (exists && !ReadAcl(target, oldAcl))
        return WriteResult::kOnlyInPlace;

    // The new file is never open to more people than the file it replaces:
    // it is made with no more than the old file's bits for its owner (the
    // new file's owner is this process), and takes over the old file's
    // owner, group, ACL and mode before its first byte; where it cannot take
    // them over, it is removed again and the old file is rewritten in place.
    // A file that does not exist yet gets the usual mode, 0666 less the umask.
    const mode_t createMode = exists ? (old.st_mode & S_IRWXU) : 0666;
    const fs::path folder = target.parent_path();
    fs::path temp;
    int fd = -1;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && fd < 0 && error == EEXIST; ++attempt) {
        temp = folder / TempName(target.filename().string());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, createMode);
        error = fd >= 0 ? 0 : errno;
    }
    if (fd < 0)
        return error == EACCES || error == EPERM || error == EROFS ? WriteResult::kFolderRefuses
                                                                   : WriteResult::kFailed;
    std::error_code ec;
    if (exists && !TakeOverAccess(fd, old, oldAcl)) {
        ::close(fd);
        fs::remove(temp, ec);
        return WriteResult::kOnlyInPlace;
    }
    bool ok = WriteAndClose(fd, bytes);
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return WriteResult::kFailed;
    }
    SyncFolder(folder);
    return WriteResult::kDone;
}

bool ReadWhole(int fd, std::string& bytes)
{
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Puts the old bytes back over the first `overwritten` bytes of the file
// (every old byte once the file may have been cut), restores the old length
// and syncs. Each step is tried even when one before it failed; true when
// all of them succeeded.
bool RestoreOldBytes(int fd, const std::string& old, std::size_t overwritten)
{
    std::size_t restored = 0;
    bool ok = WriteAt(fd, old.data(), std::min(overwritten, old.size()), 0, restored);
    struct stat st;
    const bool bLengthChanged = ::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != old.size();
    if (bLengthChanged)
        ok = ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 && ok;
    return ::fsync(fd) == 0 && ok;
}

// Rewrites the existing regular file `target` in its place. Its old bytes are
// read first; the new ones are written over them from the start and the file
// is cut to the new length only when they are all written. When anything
// fails (the disk full, a quota or a file-size limit reached), the old bytes
// are put back over what was overwritten and the old length is restored.
bool RewriteInPlace(const fs::path& target, const std::string& bytes)
{
    const int fd = ::open(target.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    std::string old;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadWhole(fd, old)) {
        ::close(fd);
        return false;
    }
    std::size_t written = 0;
    bool ok = WriteAt(fd, bytes.data(), bytes.size(), 0, written);
    const bool cut = ok && bytes.size() < old.size();
    ok = ok && (!cut || ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0);
    ok = ok && ::fsync(fd) == 0;
    if (!ok) {
        // The save fails whether or not the old bytes can be put back; a
        // restore that fails too leaves nothing else to try.
        const bool bRestored = RestoreOldBytes(fd, old, cut ? old.size() : written);
        (void)bRestored;
    }
    return (::close(fd) == 0) && ok;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, WhereNoNewFileCanBeMade whereNoNewFile)
{
    fs::path target;
    switch (Replace(path, bytes, target)) {
        case WriteResult::kDone:
            return true;
        case WriteResult::kFailed:
            return false;
        case WriteResult::kOnlyInPlace:
            return RewriteInPlace(target, bytes);
        case WriteResult::kFolderRefuses:
            return whereNoNewFile == WhereNoNewFileCanBeMade::kRewriteInPlace &&
                   RewriteInPlace(target, bytes);
    }
    return false;
}
