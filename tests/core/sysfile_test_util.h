/*
 * Shared setup for the system-file tests: each test starts from a reset program state in its own
 * empty scratch folder under the temp directory, which teardown removes again. Helpers locate
 * fixture files, write scratch files byte for byte, print a row as its seven numbers, list the
 * staged rows, and stage a choice the way the Load button does. ReadFirst fills the program's list
 * of selected files and reads the first, so the reader and page tests share one way to stage a
 * file.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramState.h"
#include "loaded_system_support.h"
#include "system/CurrentSystem.h"
#include "system/FileInfo.h"
#include "system/MainTitle.h"
#include "system/MersenneTwister.h"
#include "system/SystemFileReader.h"
#include "system/SystemRow.h"
#include "system/Top10.h"

// Shared by the system-file tests: a clean program state before each test,
// a scratch folder, and short ways to write rows and files.

inline std::string SysFixture(const std::string& name)
{
    // KAVO_TEST_DATA is a macro naming the folder that holds the fixture files.
    return std::string(KAVO_TEST_DATA) + "/sysfiles/" + name;
}

// All seven places are written, so unused places show as 0.
inline std::string RowText(const SystemRow& row)
{
    std::string s;
    for (int k = 0; k < 7; ++k) {
        if (k > 0)
            s += ' ';
        s += std::to_string(row.num[k]);
    }
    return s;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SysFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears the program-wide state left by an earlier test before anything is read.
        ResetProgramState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id too: two builds may run the same test at once.
        std::string leaf = "kavo_sysfile_" + std::to_string(::getpid()) + "_" +
                           std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised test and suite names contain '/', which would otherwise split the leaf
        // into nested folders.
        for (char& c : leaf) {
            if (c == '/')
                c = '_';
        }
        m_dir = std::filesystem::temp_directory_path() / leaf;
        // Removes a folder left by an earlier run of the same test so each test starts empty.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        // Passing nullptr here keeps a source that a test set from carrying into the next test.
        SetSystemFileSource(nullptr);
        std::error_code ec;
        // Owner rights are added back so a test that removed them does not block the removal; the
        // error_code overloads keep teardown from throwing.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_dir, ec);
    }

    std::string Scratch(const std::string& name) const { return (m_dir / name).string(); }

    std::string WriteScratch(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Scratch(name);
        WriteBytes(path, bytes);
        return path;
    }

    // Chooses the paths and reads the first, as the Load button does.
    int ReadFirst(const std::vector<std::string>& paths, bool* pbImport = nullptr)
    {
        // Fills the program's selected-file list from the start and resets the current index to 0,
        // so any earlier choice is replaced.
        int n = 0;
        for (const auto& p : paths)
            g_selectedFiles[n++] = p;
        g_nSelectedFiles = n;
        g_nCurrentFile = 0;
        bool bImport = false;
        // bImport is set by the reader when the file is staged as an import; callers that pass no
        // pointer ignore it.
        const int code = ReadSystemFile(0, bImport);
        if (pbImport)
            *pbImport = bImport;
        return code;
    }

    std::vector<std::string> StagedRowTexts() const
    {
        std::vector<std::string> out;
        // Only the first g_nRows entries of the staged rows are listed.
        for (int r = 0; r < g_nRows; ++r)
            out.push_back(RowText(g_loadedRows[r]));
        return out;
    }

    std::filesystem::path m_dir;
};
