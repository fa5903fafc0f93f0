#include "config/CfgFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/DecimalInt.h"
#include "config/ReplaceFile.h"

namespace fs = std::filesystem;

namespace {

// Characters of a file read as text: CR LF comes out as a single LF, any other
// CR stays. One character of look-ahead.
class CTextReader
{
public:
    explicit CTextReader(std::FILE* f) : m_f(f) {}

    int Get()
    {
        if (m_nPending != kNone) {
            const int c = m_nPending;
            m_nPending = kNone;
            return c;
        }
        const int c = std::getc(m_f);
        if (c == '\r') {
            const int d = std::getc(m_f);
            if (d == '\n')
                return '\n';
            if (d != EOF)
                std::ungetc(d, m_f);
        }
        return c;
    }

    int Peek()
    {
        if (m_nPending == kNone)
            m_nPending = Get();
        return m_nPending;
    }

private:
    static constexpr int kNone = -2;
    std::FILE* m_f;
    int m_nPending = kNone;
};

void TrimRight(std::string& s)
{
    std::size_t n = s.size();
    while (n > 0 && IsCfgSpace(s[n - 1]))
        --n;
    s.resize(n);
}

// Opens the file for reading when it is a regular file (or a link to one);
// nothing else is opened, so a FIFO or a device of that name can neither block
// nor be read. Non-blocking, in case another kind of file took its place in
// between.
std::FILE* OpenRegularFile(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec)) || ec)
        return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    std::FILE* f = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        f = ::fdopen(fd, "rb");
    if (!f)
        ::close(fd);
    return f;
}

// Writes the lines, each ending in CR LF, as the whole new file, which keeps
// who may read and write it: replaced through a new file beside it, or
// rewritten in place where that cannot keep them or the folder refuses a new
// file (kavo.cfg may be writable in a folder that is not).
int WriteLines(const fs::path& path, const CCfgFile::LineList& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return ReplaceFile(path.string(), bytes, WhereNoNewFileCanBeMade::kRewriteInPlace) ? CCfgFile::kOk
                                                                                       : CCfgFile::kErrFile;
}

}  // namespace

CCfgFile::CCfgFile()
{
    // m_lines is constructed after the positions; point them at its end here.
    m_posItem = m_lines.end();
    m_posSection = m_lines.end();
}

CCfgFile::~CCfgFile()
{
    if (m_bDirty)
        CCfgFile::Save();
}

void CCfgFile::Clear()
{
    m_lines.clear();
    m_posItem = m_lines.end();
    m_posSection = m_lines.end();
    m_strSection.clear();
    m_strPath.clear();
    m_bDirty = 0;
    m_nTokens = 0;
    for (auto& t : m_tokens)
        t.clear();
}

const std::string* CCfgFile::GetCurrentItem() const
{
    return m_posItem == m_lines.end() ? nullptr : &*m_posItem;
}

int CCfgFile::Load(const std::string& path)
{
    m_lines.clear();
    m_posItem = m_lines.end();
    m_posSection = m_lines.end();
    m_strSection.clear();
    m_bDirty = 0;

    if (path.empty())
        return kErrFile;
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(path), ec);
    if (ec || full.empty())
        return kErrFile;
    m_strPath = full.string();

    std::FILE* f = OpenRegularFile(m_strPath);
    if (!f)
        return kErrFile;

    CTextReader reader(f);
    int nChunks = 0;
    while (nChunks < kMaxChunks) {
        std::string chunk;
        bool bAny = false;
        bool bEnded = false;
        while (chunk.size() < kMaxChunkLength) {
            const int c = reader.Get();
            if (c == EOF)
                break;
            bAny = true;
            if (c == '\n') {
                bEnded = true;
                break;
            }
            chunk.push_back(static_cast<char>(c));
        }
        if (!bAny)
            break;
        // A line of exactly the chunk length ends with that chunk; its line end
        // must not come out as an extra empty line.
        if (!bEnded && chunk.size() == kMaxChunkLength && reader.Peek() == '\n')
            reader.Get();
        TrimRight(chunk);
        m_lines.push_back(std::move(chunk));
        ++nChunks;
    }
    const bool bFailed = std::ferror(f) != 0;
    std::fclose(f);
    if (bFailed) {
        m_lines.clear();
        m_posItem = m_lines.end();
        m_posSection = m_lines.end();
        return kErrFile;
    }
    return kOk;
}

int CCfgFile::Save()
{
    if (m_strPath.empty()) {
        m_bDirty = 0;
        return kOk;
    }
    if (WriteLines(fs::path(m_strPath), m_lines) != kOk)
        return kErrFile;
    m_bDirty = 0;
    return kOk;
}

bool CCfgFile::IsSectionHeader(const std::string& line, std::string* pName)
{
    std::size_t i = 0;
    while (i < line.size() && IsCfgSpace(line[i]))
        ++i;
    if (i >= line.size() || line[i] != '[')
        return false;
    for (std::size_t j = i + 1; j < line.size(); ++j) {
        if (line[j] == ';')
            return false;
        if (line[j] == ']') {
            if (pName)
                pName->assign(line, i + 1, j - i - 1);
            return true;
        }
    }
    return false;
}

int CCfgFile::FindSection(const std::string& section)
{
    // No section line has an empty cached name to match: treat it as missing.
    if (section.empty())
        return kErrMissing;
    if (m_posSection != m_lines.end() && section == m_strSection) {
        m_posItem = std::next(m_posSection);
        return kOk;
    }
    std::string name;
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
        if (IsSectionHeader(*it, &name) && name == section) {
            m_posSection = it;
            m_posItem = std::next(it);
            m_strSection = section;
            return kOk;
        }
    }
    return kErrMissing;
}

int CCfgFile::FindItem(const std::string& key)
{
    if (m_posSection == m_lines.end())
        return kErrNoSection;
    for (auto it = std::next(m_posSection); it != m_lines.end(); ++it) {
        if (IsSectionHeader(*it))
            return kErrMissing;
        Tokenize(*it, m_tokens, &m_nTokens);
        if (m_nTokens >= 1 && m_tokens[0] == key) {
            m_posItem = it;
            return kOk;
        }
    }
    return kErrMissing;
}

int CCfgFile::Find(const std::string& section, const std::string& key)
{
    if (FindSection(section) != kOk)
        return kErrMissing;
    return FindItem(key);
}

int CCfgFile::SetItemLine(const std::string& line, int bInsert)
{
    TokenArray tokens;
    if (Tokenize(line, tokens) < 2)
        return kErrTooFewTokens;
    if (m_posSection == m_lines.end())
        return kErrNoSection;
    if (!bInsert) {
        const int r = FindItem(tokens[0]);
        if (r == kOk) {
            *m_posItem = line;
            m_bDirty = 1;
            return kOk;
        }
        if (r != kErrMissing)
            return r;
    }
    m_posItem = m_lines.insert(std::next(m_posSection), line);
    m_bDirty = 1;
    return kOk;
}

int CCfgFile::WriteItem(const std::string& section, const std::string& line, int bInsert)
{
    TokenArray tokens;
    if (Tokenize(line, tokens) < 2)
        return kErrTooFewTokens;
    if (FindSection(section) == kOk)
        return SetItemLine(line, bInsert);

    if (!m_lines.empty() && !m_lines.back().empty())
        m_lines.emplace_back();
    m_lines.push_back("[" + section + "]");
    m_strSection = section;
    m_posSection = std::prev(m_lines.end());
    m_lines.push_back(line);
    m_posItem = std::prev(m_lines.end());
    m_bDirty = 1;
    return kOk;
}

int CCfgFile::Tokenize(const std::string& line, TokenArray& tokens, int* pCount)
{
    const std::size_t len = line.size();
    std::size_t i = 0;
    int n = 0;
    for (;;) {
        std::string& token = tokens[static_cast<std::size_t>(n)];
        token.clear();
        while (i < len && IsCfgSpace(line[i]))
            ++i;
        if (i >= len)
            break;

        bool bSkipAfter = false;  // skip white space and one comma after the token
        if (line[i] == '"') {
            const std::size_t start = i + 1;
            const std::size_t end = line.find('"', start);
            if (end == std::string::npos) {
                token.assign(line, start, std::string::npos);
                i = len;
            } else {
                token.assign(line, start, end - start);
                i = end + 1;
            }
            bSkipAfter = true;
        } else if (line[i] == ',') {
            ++i;  // an empty token, ended by this comma
        } else {
            const std::size_t start = i;
            while (i < len && !IsCfgSpace(line[i]) && line[i] != ',')
                ++i;
            token.assign(line, start, i - start);
            if (i < len) {
                bSkipAfter = IsCfgSpace(line[i]);
                ++i;
            }
        }
        if (++n == kMaxTokens)
            break;
        if (bSkipAfter) {
            while (i < len && IsCfgSpace(line[i]))
                ++i;
            if (i < len && line[i] == ',')
                ++i;
        }
    }
    if (pCount)
        *pCount = n;
    return n;
}
