#pragma once

#include <string>

// Replaces the file at `path` with `bytes` as a whole or not at all: the bytes
// go into a new file in the same folder, which is synced and renamed over the
// old one. A link is followed, so the file it points to is replaced and the
// link stays. The replacement keeps the old file's permissions (and, where
// allowed, its owner), and has them from before its first byte is written, so
// that it is never readable by more than the old file while it is written.
//
// Refused (false, nothing changed): an existing file without write permission
// for its owner or for this process (the mode bits count even for root), a
// path that names something other than a regular file, and a folder in which
// no new file can be made.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// Like ReplaceFileAtomically, but where the folder refuses a new file beside
// it (no permission to write there, a read-only file system), the existing
// file is rewritten in place: the new bytes over the old ones, cut to their
// length once all are written, and on a failure partway the old bytes are put
// back. Any other failure (no room, a quota, too many open files) writes
// nothing in place. The same refusals apply otherwise.
bool ReplaceFileOrWriteInPlace(const std::string& path, const std::string& bytes);
