#include "config/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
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

bool WriteBytes(std::FILE* f, const std::string& s)
{
    return s.empty() || std::fwrite(s.data(), 1, s.size(), f) == s.size();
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
// read-only file system); nothing was changed.
enum class WriteResult { kDone, kFailed, kFolderRefuses };

// Writes, flushes and syncs the bytes into an open file and closes it.
bool WriteAndClose(std::FILE* f, const std::string& bytes)
{
    bool ok = WriteBytes(f, bytes);
    ok = ok && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    return (std::fclose(f) == 0) && ok;
}

// The whole replacement through a new file beside the old one. Any failure
// leaves the old file as it was.
WriteResult Replace(const std::string& path, const std::string& bytes, fs::path& target)
{
    if (path.empty())
        return WriteResult::kFailed;
    target = FollowLinks(fs::path(path));
    std::error_code ec;
    const fs::file_status st = fs::status(target, ec);
    const bool exists = st.type() != fs::file_type::not_found;
    if (exists) {
        if (ec || !fs::is_regular_file(st))
            return WriteResult::kFailed;
        // The mode bits count even for a process that may write anyway (root).
        if ((st.permissions() & fs::perms::owner_write) == fs::perms::none)
            return WriteResult::kFailed;
        if (::access(target.c_str(), W_OK) != 0)
            return WriteResult::kFailed;
    }

    const fs::path folder = target.parent_path();
    fs::path temp;
    std::FILE* f = nullptr;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && !f && error == EEXIST; ++attempt) {
        temp = folder / TempName(target.filename().string());
        f = std::fopen(temp.c_str(), "wbx");
        error = f ? 0 : errno;
    }
    if (!f)
        return error == EACCES || error == EPERM || error == EROFS ? WriteResult::kFolderRefuses
                                                                   : WriteResult::kFailed;

    bool ok = WriteAndClose(f, bytes);
    if (ok && exists) {
        // Best effort: the replacement keeps the old file's mode and owner.
        fs::permissions(temp, st.permissions() & fs::perms::all, ec);
        struct stat old;
        if (::stat(target.c_str(), &old) == 0) {
            // Fails unless we are root or own the file already; then it stays ours.
            const int rc = ::chown(temp.c_str(), old.st_uid, old.st_gid);
            (void)rc;
        }
    }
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
        // Back to the old bytes: those overwritten, or all of them once the
        // file may have been cut.
        std::size_t restored = 0;
        WriteAt(fd, old.data(), cut ? old.size() : std::min(written, old.size()), 0, restored);
        if (cut || written > old.size()) {
            const int rc = ::ftruncate(fd, static_cast<off_t>(old.size()));
            (void)rc;
        }
        ::fsync(fd);
    }
    return (::close(fd) == 0) && ok;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes)
{
    fs::path target;
    return Replace(path, bytes, target) == WriteResult::kDone;
}

bool ReplaceFileOrWriteInPlace(const std::string& path, const std::string& bytes)
{
    fs::path target;
    const WriteResult result = Replace(path, bytes, target);
    if (result != WriteResult::kFolderRefuses)
        return result == WriteResult::kDone;
    return RewriteInPlace(target, bytes);
}
