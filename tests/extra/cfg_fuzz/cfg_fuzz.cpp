// Feeds arbitrary bytes as a configuration file: reading must never fail
// badly, and a file written by Save must read back to the same lines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "config/AppConfig.h"
#include "config/CfgFile.h"

namespace fs = std::filesystem;

namespace {

// A memory file system keeps the synchronous writes of Save cheap.
fs::path WorkFolder()
{
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("kavo_cfg_fuzz_" + std::to_string(::getpid()));
}

void WriteBytes(const fs::path& p, const uint8_t* data, size_t size)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path dir = WorkFolder();
    fs::create_directories(dir);
    const fs::path file = dir / "kavo.cfg";
    WriteBytes(file, data, size);

    std::vector<std::string> first;
    {
        CCfgFile f;
        if (f.Load(file.string()) != 0)
            std::abort();
        first.assign(f.GetLines().begin(), f.GetLines().end());
        CCfgFile::TokenArray tokens;
        for (const auto& line : first) {
            int n = 0;
            CCfgFile::Tokenize(line, tokens, &n);
            std::string name;
            CCfgFile::IsSectionHeader(line, &name);
        }
        f.FindSection("Settings");
        f.FindItem("MainWindowPos");
        f.WriteItem("Settings", "Fuzz 1", 0);
        first.assign(f.GetLines().begin(), f.GetLines().end());
        if (first.size() > static_cast<std::size_t>(CCfgFile::kMaxChunks))
            first.resize(CCfgFile::kMaxChunks);  // a longer file is read only this far
        if (f.Save() != 0)
            std::abort();
    }
    {
        CCfgFile f;
        if (f.Load(file.string()) != 0)
            std::abort();
        if (std::vector<std::string>(f.GetLines().begin(), f.GetLines().end()) != first)
            std::abort();
    }

    WriteBytes(file, data, size);
    {
        CAppConfig cfg;
        cfg.OpenAndSave(file.string());
        cfg.SetNum(kCfgWindowX, cfg.GetNum(kCfgWindowY));
        cfg.SetString(kCfgSpielername, cfg.GetString(DrawValueRowId(3, DrawField::Date)));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
