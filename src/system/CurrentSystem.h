#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/SystemRow.h"

// The current system: the one program-wide set of rows through which the
// pages meet. Only the user-interface thread touches it.
//
// Readers take it through CurrentSystem() (or ValidSystemRows()); writers go
// through the publish functions below, each of which sets exactly the fields
// its operation owns and leaves the others as they are. The globals stay
// visible for the tests that set up a system by hand.
extern std::vector<SystemRow> g_systemRows;
extern int g_nRows;
extern int g_nNumbersPerRow;
extern std::vector<SystemRow> g_expandedRows;
extern int g_nSystemNumbers;
extern std::string g_strSystemNumberCount;
extern std::string g_strSystemNumbers;
extern std::string g_systemName;
extern bool g_bSystemLoaded;
extern bool g_bCandidatesBuilt;

// Staging data shared by the Load page and the system-file reader.
inline constexpr int kMaxSelectedFiles = 12;
extern std::string g_selectedFiles[kMaxSelectedFiles];
extern int g_nSelectedFiles;
extern int g_nCurrentFile;
extern std::vector<SystemRow> g_loadedRows;
extern int g_nMaxNumbersPerLine;
extern std::vector<std::uint8_t> g_loadBuffer;
// True while g_loadedRows hold an accepted file that waits to be applied:
// set by a successful read; cleared when a read starts, by Apply and by
// TOP 10. A generated system leaves the file applicable.
extern bool g_bFileStaged;

// ---- Reading ---------------------------------------------------------------

// What a page reads of the current system. The spans and texts point into the
// program-wide data and stay valid until the next writer runs. While `loaded`
// is false the other fields mean nothing.
struct CurrentSystemView
{
    bool loaded = false;
    std::span<const SystemRow> rows;  // the valid rows (g_nRows of them)
    // The six-number form: for a seven-number system the seven six-number
    // rows of each row (g_expandedRows), else `rows` itself.
    std::span<const SystemRow> sixNumberRows;
    int nNumbersPerRow = 0;                  // 6 or 7 (3 to 5 for short rows read from a file)
    int nSystemNumbers = 0;                  // SZ, the count of distinct numbers
    std::string_view systemNumberCountText;  // SZ in decimal
    std::string_view systemNumbersText;      // two digits a number, of the last system read from a file
    std::string_view name;

    int RowCount() const { return static_cast<int>(rows.size()); }
};

CurrentSystemView CurrentSystem();

// The valid rows: the first g_nRows rows of g_systemRows (never more than the
// list holds; none for a negative count).
std::span<const SystemRow> ValidSystemRows();

// ---- Writing ---------------------------------------------------------------
// Each operation that changes the current system has its own function; what
// each one leaves alone is deliberate and part of its contract.

// A file read starts: no current system from here on (no-system title), and
// nothing staged can be applied. Everything else keeps its value.
void WithdrawSystem();

// The name of the file being read (g_systemName only).
void StageSystemName(const std::string& name);

// A refused file: nothing staged remains; g_nRows, g_nNumbersPerRow and
// g_nSystemNumbers are 0, the decimal text of the count keeps its value.
void DropStagedSystem();

// An accepted file waits in g_loadedRows: its row count, numbers per row, the
// count and two-digit text of its distinct numbers; the candidate draws are
// outdated. The decimal text of the count is left for Apply to write; the
// rows, the name and the presence flag are left alone.
void StageFileSystem(int nRows, int nNumbersPerRow);

// Apply: the staged rows become the current system together with their
// six-number expansion, the system numbers and their texts; the presence flag
// and the title (name + " - KAVO"). Empties g_loadedRows; the numbers per row,
// the name and the candidate flag keep the values staged with the file (when
// a generated system came between, the file's own row count, numbers per row
// and name come back, and the candidate draws are outdated).
// Answers false and changes nothing when no file is staged.
bool PublishLoadedSystem();

// TOP 10: ten six-number rows with ten system numbers, copied into the
// expansion as well; present, unsaved title, candidate draws outdated, nothing
// staged. g_strSystemNumbers keeps the numbers of the last file read.
void PublishTop10(std::span<const SystemRow> rows, const std::string& name);

// A catalogued system: six numbers a row (place 6 is cleared), nSystemNumbers
// system numbers; present, unsaved title, candidate draws outdated. The
// expansion and g_strSystemNumbers are left alone, and so is a staged file:
// its row count, numbers per row and name are kept aside for Apply.
void PublishGeneratedSystem(std::span<const SystemRow> rows, int nSystemNumbers, const std::string& name);

// The exchange of system numbers: the rows (as many as before) with their
// numbers replaced, the new two-digit numbers text and name; the system
// numbers are recounted; unsaved title, candidate draws outdated. Numbers per
// row, the expansion, the presence flag and the staging are left alone.
void PublishSwappedNumbers(std::span<const SystemRow> rows, const std::string& numbersText,
                           const std::string& name);

// The analysis page's candidate draws now belong to the present rows, or no
// longer do.
void MarkCandidatesBuilt();
void MarkCandidatesOutdated();

// Sets g_nSystemNumbers together with its decimal text (tests that build a
// system by hand use it too).
void SetSystemNumberCount(int n);

// Back to the state at program start (for tests).
void ResetCurrentSystem();
