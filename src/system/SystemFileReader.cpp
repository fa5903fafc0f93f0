/*
 * Reads the chosen file at an index into g_loadBuffer, from a registered source or else from disk.
 * It then parses the buffer into g_loadedRows and stages the result, filling the file information
 * as it goes. Each refusal shows its texts and drops whatever was staged, and the buffer is
 * released on every path after the read.
 */
#include "system/SystemFileReader.h"

#include <filesystem>
#include <fstream>

#include "system/CurrentSystem.h"
#include "system/FileInfo.h"
#include "system/SystemFileParser.h"

namespace {

SystemFileSource g_systemFileSource;

int Refuse(const std::string& title, const std::string& detail)
{
    FileInfoShowRefusal(title, detail);
    // Nothing of the refused file may be applied, nor rows of an earlier one.
    DropStagedSystem();
    return kSystemFileRefused;
}

void ReleaseLoadBuffer()
{
    // Swapping with an empty vector gives back the memory, which clear() would keep.
    std::vector<std::uint8_t>().swap(g_loadBuffer);
}

}  // namespace

int ReadWholeSystemFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::uint64_t& length)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    if (!fs::is_regular_file(p, ec) || ec)
        return kFileReadCannotOpen;
    const auto size = fs::file_size(p, ec);
    if (ec)
        return kFileReadCannotOpen;
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return kFileReadCannotOpen;
    length = size;
    // The size limit is checked before the buffer is sized, so a file that is too large is never
    // allocated.
    if (length >= kMaxSystemFileBytes)
        return kFileReadTooLarge;
    bytes.resize(static_cast<std::size_t>(length));
    if (length > 0)
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    // An empty file reads nothing, and a gcount of 0 matches a length of 0.
    if (static_cast<std::uint64_t>(in.gcount()) != length)
        return kFileReadShort;
    return kFileReadOk;
}

void SetSystemFileSource(SystemFileSource source)
{
    g_systemFileSource = std::move(source);
}

int ReadSystemFile(int index, bool& bImport)
{
    // These are reset first so that every refusal before parsing leaves them false and 0.
    bImport = false;
    WithdrawSystem();
    FileInfoBeginReading();
    g_nMaxNumbersPerLine = 0;

    // The index must lie within both the current choice and the list.
    if (index < 0 || index >= g_nSelectedFiles || index >= kMaxSelectedFiles)
        return Refuse(kRefuseTitleNoFile, "");
    const std::string& path = g_selectedFiles[index];
    const SystemFilePathParts parts = SplitSystemFilePath(path);
    FileInfoSetFileFacts(parts);

    std::uint64_t length = 0;
    g_loadBuffer.clear();
    const int readCode = g_systemFileSource ? g_systemFileSource(path, g_loadBuffer, length)
                                            : ReadWholeSystemFile(path, g_loadBuffer, length);
    if (readCode == kFileReadCannotOpen) {
        ReleaseLoadBuffer();
        return Refuse(kRefuseTitleCannotOpen, kRefuseCannotOpen);
    }
    FileInfoSetLength(length);
    // The length is checked again because a registered source may answer kFileReadOk with a length
    // at or above the limit.
    if (readCode == kFileReadTooLarge || length >= kMaxSystemFileBytes) {
        ReleaseLoadBuffer();
        return Refuse(kRefuseTitleTooLarge, kRefuseTooLarge);
    }
    StageSystemName(parts.fileName);
    if (readCode != kFileReadOk || g_loadBuffer.size() != length) {
        ReleaseLoadBuffer();
        return Refuse(kRefuseTitleShortRead, kRefuseShortRead);
    }

    SystemFileParse parse;
    const int parseCode = ParseSystemBytes(g_loadBuffer.data(), g_loadBuffer.size(), g_loadedRows, parse);
    ReleaseLoadBuffer();
    // This is set even on refusal, holding the largest count among the lines accepted before the
    // refused one.
    g_nMaxNumbersPerLine = parse.facts.nLargestCount;
    if (parseCode != kParseAccepted)
        return Refuse(parse.refusalTitle, parse.refusalDetail);

    StageFileSystem(parse.nRows, parse.nNumbersPerRow);
    FileInfoShowAccepted(parse.facts, g_loadedRows, g_nRows, g_nNumbersPerRow, g_nSystemNumbers,
                         parts.extension);
    bImport = parse.bMixedImport;
    return kSystemFileAccepted;
}
