#pragma once

#include <QString>

// Which link targets the controls hand to the shell: web addresses (https:,
// http:) and mail links (mailto:). Anything else (files, programs, other
// schemes) is never opened from a click.
namespace LinkTarget {

bool IsAllowed(const QString& url);
// Opens an allowed target through the platform; false when it is not allowed
// or could not be opened.
bool Open(const QString& url);

}  // namespace LinkTarget
