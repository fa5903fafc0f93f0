/*
 * Opens a trimmed link through the platform only when it starts with https:, http: or mailto:, in
 * any letter case.
 */
#include "controls/LinkTarget.h"

#include "platform/Platform.h"

namespace LinkTarget {

bool IsAllowed(const QString& url)
{
    const QString t = url.trimmed();
    for (const char* scheme : {"https://", "http://", "mailto:"}) {
        const QLatin1String s(scheme);
        if (t.startsWith(s, Qt::CaseInsensitive) && t.size() > s.size())
            return true;
    }
    return false;
}

bool Open(const QString& url)
{
    if (!IsAllowed(url))
        return false;
    return Platform::ShellOpen(url.trimmed());
}

}  // namespace LinkTarget
