#include "system/MainTitle.h"

namespace {

std::string g_strMainTitle = kNoSystemCaption;
std::function<void(const std::string&)> g_titleSink;
// Where the title holds the "*" that marks an unsaved system, or npos.
std::size_t g_unsavedMarkAt = std::string::npos;

// Byte offset of the character with the given index in a UTF-8 text, or
// npos when the text has no more characters.
std::size_t Utf8Offset(const std::string& s, std::size_t nChars)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == nChars)
                return i;
            ++count;
        }
    }
    return std::string::npos;
}

}  // namespace

std::string TitleDisplayName(const std::string& name)
{
    if (Utf8Offset(name, 57) == std::string::npos)
        return name;
    return name.substr(0, Utf8Offset(name, 56)) + "...";
}

void SetMainTitle(const std::string& title)
{
    g_strMainTitle = title;
    g_unsavedMarkAt = std::string::npos;
    if (g_titleSink)
        g_titleSink(g_strMainTitle);
}

const std::string& GetMainTitle()
{
    return g_strMainTitle;
}

void SetMainTitleSink(std::function<void(const std::string&)> sink)
{
    g_titleSink = std::move(sink);
}

void SetTitleNoSystem()
{
    SetMainTitle(kNoSystemCaption);
}

void SetTitleLoaded(const std::string& systemName)
{
    SetMainTitle(TitleDisplayName(systemName) + " - KAVO");
}

void SetTitleGenerated(const std::string& systemName)
{
    const std::string shownName = TitleDisplayName(systemName);
    SetMainTitle(shownName + "* - KAVO");
    g_unsavedMarkAt = shownName.size();
}

void RemoveStarsFromTitle()
{
    // Only the mark goes: a "*" of the name itself stays, since file names
    // may hold one.
    std::string title = GetMainTitle();
    const std::size_t mark = g_unsavedMarkAt;
    // The title is read into a buffer of 255 characters.
    const auto cut = Utf8Offset(title, 254);
    if (cut != std::string::npos)
        title.resize(cut);
    if (mark < title.size() && title[mark] == '*')
        title.erase(mark, 1);
    SetMainTitle(title);
}
