#pragma once

#include <string>

// What a replacing save does where the folder refuses a new file beside the
// old one (no permission to write there, a read-only file system).
enum class WhereNoNewFileCanBeMade {
    kFail,            // nothing is written
    kRewriteInPlace,  // the existing file is rewritten in place
};

// Replaces the file at `path` with `bytes` and keeps who may read and write
// it. A link is followed, so the file it points to is replaced and the link
// stays.
//
// The bytes go into a new file in the same folder, which is synced and
// renamed over the old one (the file is replaced as a whole or not at all),
// where the new file can be the old one to everyone: the same owner, group,
// permission bits and ACL (none where the old file has none, whatever default
// ACL the folder hands new files), and the old file has no other name. It has
// all of them from before its first byte, so that it is never open to anyone
// the old file is closed to while it is written. Where any of that cannot be
// had (a user who may not give a file to its owner or group, a second name),
// the file is rewritten in place instead: the new bytes over the old ones, cut
// to their length once all are written, and on a failure partway the old
// bytes are put back. A file that does not exist yet is made with the usual
// mode, 0666 less the umask.
//
// Refused (false, nothing changed): an existing file without write permission
// for its owner or for this process (the mode bits count even for root), a
// path that names something other than a regular file, and a folder in which
// no new file can be made, unless `whereNoNewFile` says to rewrite an existing
// file in place there. Any other failure (no room, a quota, too many open
// files) changes nothing either.
bool ReplaceFile(const std::string& path, const std::string& bytes,
                 WhereNoNewFileCanBeMade whereNoNewFile = WhereNoNewFileCanBeMade::kFail);
