/*
 * Holds the one current system in program-wide globals and hands it out as spans over them. A file
 * read goes through WithdrawSystem and StageFileSystem, which leave the accepted rows waiting in
 * g_loadedRows. PublishLoadedSystem then copies those rows into g_systemRows and, for seven
 * numbers a row, builds the six-number expansion in g_expandedRows. TOP 10, generated systems and
 * number exchanges write g_systemRows directly. A generated system that arrives while a file waits
 * records the file's counts and name in g_setAside for Apply to restore.
 */
#include "system/CurrentSystem.h"

#include <algorithm>

#include "config/DecimalInt.h"
#include "system/MainTitle.h"
#include "system/SystemFileParser.h"

std::vector<SystemRow> g_systemRows;
int g_nRows = 0;
int g_nNumbersPerRow = 0;
std::vector<SystemRow> g_expandedRows;
int g_nSystemNumbers = 0;
std::string g_strSystemNumberCount;
std::string g_strSystemNumbers;
std::string g_systemName;
bool g_bSystemLoaded = false;
bool g_bCandidatesBuilt = false;

std::string g_selectedFiles[kMaxSelectedFiles];
int g_nSelectedFiles = 0;
int g_nCurrentFile = 0;
std::vector<SystemRow> g_loadedRows;
int g_nMaxNumbersPerLine = 0;
std::vector<std::uint8_t> g_loadBuffer;
bool g_bFileStaged = false;

namespace {

// What a generated system overwrites of a staged file that waits to be
// applied: its row count, numbers per row and name. Apply takes them back.
struct SetAsideStaging
{
    // Set only by PublishGeneratedSystem while a file is staged; cleared by staging, dropping,
    // applying, withdrawing, TOP 10 and reset.
    bool held = false;
    int nRows = 0;
    int nNumbersPerRow = 0;
    std::string name;
};

SetAsideStaging g_setAside;

// Clamps count to the list's size: with 3 rows, a count of 5 gives 3 and a count of -2 gives none.
// The span points into the vector and goes stale once it reallocates.
std::span<const SystemRow> FirstRows(const std::vector<SystemRow>& rows, long long count)
{
    const auto n =
        static_cast<std::size_t>(std::clamp<long long>(count, 0, static_cast<long long>(rows.size())));
    return {rows.data(), n};
}

// Writes the rows at indices 0 to size - 1 of g_systemRows (room made first)
// with place 6 cleared, and sets the row count.
void WriteSixNumberRows(std::span<const SystemRow> rows)
{
    const int n = static_cast<int>(rows.size());
    EnsureRowCapacity(g_systemRows, n);
    for (int k = 0; k < n; ++k) {
        SystemRow row = rows[static_cast<std::size_t>(k)];
        row.num[6] = 0;
        g_systemRows[static_cast<std::size_t>(k)] = row;
    }
    g_nRows = n;
}

int CountDistinctNumbers(std::span<const SystemRow> rows)
{
    // Indexed by the number's byte value; 0 marks an empty place and is never counted. Rows 1 2 3
    // 4 5 6 and 4 5 6 7 8 9 give 9.
    bool seen[256] = {};
    int count = 0;
    for (const SystemRow& row : rows) {
        for (const std::uint8_t v : row.num) {
            if (v != 0 && !seen[v]) {
                seen[v] = true;
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

CurrentSystemView CurrentSystem()
{
    CurrentSystemView v;
    v.loaded = g_bSystemLoaded;
    v.rows = ValidSystemRows();
    // Seven numbers a row: 3 valid rows take the first 21 expanded rows, or fewer if the expansion
    // holds fewer.
    v.sixNumberRows = g_nNumbersPerRow == 7
                          ? FirstRows(g_expandedRows, 7LL * static_cast<long long>(v.rows.size()))
                          : v.rows;
    v.nNumbersPerRow = g_nNumbersPerRow;
    v.nSystemNumbers = g_nSystemNumbers;
    v.systemNumberCountText = g_strSystemNumberCount;
    v.systemNumbersText = g_strSystemNumbers;
    v.name = g_systemName;
    return v;
}

std::span<const SystemRow> ValidSystemRows()
{
    return FirstRows(g_systemRows, g_nRows);
}

void WithdrawSystem()
{
    g_bSystemLoaded = false;
    g_bFileStaged = false;
    g_setAside = {};
    SetTitleNoSystem();
}

void StageSystemName(const std::string& name)
{
    g_systemName = name;
}

void DropStagedSystem()
{
    g_bFileStaged = false;
    g_setAside = {};
    g_nRows = 0;
    g_nNumbersPerRow = 0;
    g_nSystemNumbers = 0;
}

void StageFileSystem(int nRows, int nNumbersPerRow)
{
    g_nRows = nRows;
    g_nNumbersPerRow = nNumbersPerRow;
    // The distinct count goes to g_nSystemNumbers here, while its decimal text waits for Apply's
    // SetSystemNumberCount.
    g_nSystemNumbers = CollectSystemNumberText(g_loadedRows, g_nRows, g_strSystemNumbers);
    g_bCandidatesBuilt = false;
    g_bFileStaged = true;
    g_setAside = {};
}

bool PublishLoadedSystem()
{
    if (!g_bFileStaged)
        return false;
    if (g_setAside.held) {
        // A generated system came between: the file takes back its own
        // counts and name, and the candidate draws of that system go.
        g_nRows = g_setAside.nRows;
        g_nNumbersPerRow = g_setAside.nNumbersPerRow;
        g_systemName = g_setAside.name;
        g_bCandidatesBuilt = false;
        g_setAside = {};
    }

    // Counted again from the staged rows because a generated system or an exchange of numbers may
    // have replaced g_nSystemNumbers and the numbers text since staging.
    const int nSystemNumbers = CollectSystemNumberText(g_loadedRows, g_nRows, g_strSystemNumbers);
    const bool seven = g_nNumbersPerRow == 7;
    EnsureRowCapacity(g_systemRows, g_nRows);
    EnsureRowCapacity(g_expandedRows, seven ? 7 * g_nRows : g_nRows);
    for (int k = 0; k < g_nRows; ++k) {
        const SystemRow& row = g_loadedRows[k];
        g_systemRows[k] = row;
        if (!seven) {
            g_expandedRows[k] = row;
            continue;
        }
        // Without the seventh number first, without the first number last.
        for (int omit = 6; omit >= 0; --omit) {
            SystemRow six;
            int at = 0;
            for (int p = 0; p < 7; ++p) {
                if (p != omit)
                    six.num[at++] = row.num[p];
            }
            // Row 1 2 3 4 5 6 7 at k = 0: omit 6 writes 1 2 3 4 5 6 to index 0, and omit 0 writes
            // 2 3 4 5 6 7 to index 6.
            g_expandedRows[7 * k + (6 - omit)] = six;
        }
    }
    // Swapping with an empty vector also gives back the staged rows' memory, which clear() would
    // keep.
    std::vector<SystemRow>().swap(g_loadedRows);
    SetSystemNumberCount(nSystemNumbers);
    g_bSystemLoaded = true;
    g_bFileStaged = false;
    SetTitleLoaded(g_systemName);
    return true;
}

void PublishTop10(std::span<const SystemRow> rows, const std::string& name)
{
    g_nNumbersPerRow = 6;
    SetSystemNumberCount(10);
    WriteSixNumberRows(rows);
    // The expansion is a plain copy, since six-number rows need no splitting.
    EnsureRowCapacity(g_expandedRows, g_nRows);
    std::copy_n(g_systemRows.begin(), g_nRows, g_expandedRows.begin());
    g_bCandidatesBuilt = false;
    g_bSystemLoaded = true;
    g_bFileStaged = false;
    g_setAside = {};
    g_systemName = name;
    SetTitleGenerated(g_systemName);
}

// Only the first generated system over a staged file records it, so a second one cannot replace
// the file's values with its own.
void PublishGeneratedSystem(std::span<const SystemRow> rows, int nSystemNumbers, const std::string& name)
{
    // A file waiting to be applied stays applicable with its own counts.
    if (g_bFileStaged && !g_setAside.held)
        g_setAside = {true, g_nRows, g_nNumbersPerRow, g_systemName};
    g_bSystemLoaded = true;
    g_nNumbersPerRow = 6;
    SetSystemNumberCount(nSystemNumbers);
    g_bCandidatesBuilt = false;
    g_systemName = name;
    WriteSixNumberRows(rows);
    SetTitleGenerated(g_systemName);
}

void PublishSwappedNumbers(std::span<const SystemRow> rows, const std::string& numbersText,
                           const std::string& name)
{
    EnsureRowCapacity(g_systemRows, static_cast<int>(rows.size()));
    std::copy(rows.begin(), rows.end(), g_systemRows.begin());
    g_strSystemNumbers = numbersText;
    // The row count is unchanged, so the recount covers the first g_nRows of the new rows,
    // counting each nonzero number once.
    SetSystemNumberCount(CountDistinctNumbers(ValidSystemRows()));
    g_systemName = name;
    SetTitleGenerated(g_systemName);
    g_bCandidatesBuilt = false;
}

void MarkCandidatesBuilt()
{
    g_bCandidatesBuilt = true;
}

void MarkCandidatesOutdated()
{
    g_bCandidatesBuilt = false;
}

void SetSystemNumberCount(int n)
{
    g_nSystemNumbers = n;
    g_strSystemNumberCount = FormatDecimalInt(n);
}

void ResetCurrentSystem()
{
    g_systemRows.clear();
    g_nRows = 0;
    g_nNumbersPerRow = 0;
    g_expandedRows.clear();
    g_nSystemNumbers = 0;
    g_strSystemNumberCount.clear();
    g_strSystemNumbers.clear();
    g_systemName.clear();
    g_bSystemLoaded = false;
    g_bCandidatesBuilt = false;
    for (auto& f : g_selectedFiles)
        f.clear();
    g_nSelectedFiles = 0;
    g_nCurrentFile = 0;
    g_loadedRows.clear();
    g_nMaxNumbersPerLine = 0;
    g_loadBuffer.clear();
    g_bFileStaged = false;
    g_setAside = {};
}
