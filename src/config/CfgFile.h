#pragma once

#include <array>
#include <list>
#include <string>

// The configuration file as a list of text lines, with the line-level
// operations on it: read and write the whole file, find a section, find an
// item line inside the current section, replace or insert an item line,
// append a new section and split a line into tokens. It knows nothing of the
// program's keys; lines nobody touches are written back unchanged.
//
// The file is 8-bit text with CR LF line ends. Strings are kept as bytes.
class CCfgFile
{
public:
    // Result codes.
    static constexpr int kOk = 0;
    static constexpr int kErrFile = -1;       // path, open for reading, create for writing
    static constexpr int kErrMissing = -2;    // section or item missing
    static constexpr int kErrNoSection = -3;  // no current section
    static constexpr int kErrTooFewTokens = -7;

    static constexpr int kMaxTokens = 20;
    static constexpr std::size_t kMaxChunkLength = 511;  // longer lines are split into chunks
    static constexpr int kMaxChunks = 5000;              // the rest of a longer file is not read

    using TokenArray = std::array<std::string, kMaxTokens>;
    using LineList = std::list<std::string>;
    using LinePos = LineList::iterator;

    CCfgFile();
    CCfgFile(const CCfgFile&) = delete;
    CCfgFile& operator=(const CCfgFile&) = delete;
    // Writes the file when anything changed since the last successful save.
    virtual ~CCfgFile();

    // Writes all lines to the file found by Load; 0, or -1 when the file is
    // read-only or cannot be written. The file keeps its owner, group, mode
    // and ACL: it is replaced as a whole through a new file beside it, so a
    // failed save leaves the old file intact; where a new file cannot be the
    // old one to everyone, or the folder refuses a new file, it is rewritten
    // in place, and a failure there puts the old bytes back (ReplaceFile).
    virtual int Save();
    // Resolves `path` against the current directory, remembers it for every
    // later Save and reads the file; 0, or -1 when the path cannot be resolved
    // or the file cannot be read. Only a regular file (or a link to one) is
    // opened: anything else (a folder, a FIFO, a device) gives -1 at once.
    // The lines are emptied in any case.
    virtual int Load(const std::string& path);

    int FindSection(const std::string& section);
    int FindItem(const std::string& key);
    int Find(const std::string& section, const std::string& key);
    int SetItemLine(const std::string& line, int bInsert);
    int WriteItem(const std::string& section, const std::string& line, int bInsert);

    static bool IsSectionHeader(const std::string& line, std::string* pName = nullptr);
    static int Tokenize(const std::string& line, TokenArray& tokens, int* pCount = nullptr);

    // Read access for callers and tests.
    const LineList& GetLines() const { return m_lines; }
    const std::string& GetPath() const { return m_strPath; }
    const std::string& GetSectionName() const { return m_strSection; }
    bool IsDirty() const { return m_bDirty != 0; }
    int GetTokenCount() const { return m_nTokens; }
    const std::string& GetToken(int i) const { return m_tokens[static_cast<std::size_t>(i)]; }
    // The current item line, or nullptr when there is none.
    const std::string* GetCurrentItem() const;

protected:
    // Back to the state of a newly created object: no lines, no path.
    void Clear();

    int m_bDirty = 0;
    int m_nTokens = 0;
    LinePos m_posItem;     // m_lines.end() when there is none
    LinePos m_posSection;  // m_lines.end() when there is none
    TokenArray m_tokens;
    std::string m_strSection;
    std::string m_strPath;
    LineList m_lines;
};
