// Test fixtures of the file and archive services: private folders, running
// our own fixture makers (Python's zipfile, the system's zip and gcab when
// present), and byte-exact writers of stored RAR 4, ACE and cabinet files.
#pragma once

#include "files/archive/archive_entry.h"
#include "files/archive/archive_query.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fx {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path path;
    std::string str() const { return path.string() + "/"; }
};

bool haveTool(const std::string& name);
// Runs a command line of our own; its standard output goes to *out.
int run(const std::string& command, std::string* out = nullptr);
// Runs a Python script with arguments; the exit code, output in *out.
int python(const std::string& script, const std::vector<std::string>& args, std::string* out = nullptr);

void writeFile(const fs::path& p, const std::string& bytes);
std::string readFile(const fs::path& p);
// Every file and link below `root`, relative, sorted.
std::vector<std::string> treeOf(const fs::path& root);

struct RarItem {
    std::string name;
    std::string data;
    bool folder = false;
    bool encrypted = false;  // header flag only (the data stays as given)
    std::uint16_t dosDate = (45 << 9) | (3 << 5) | 14; // 2025-03-14
    std::uint16_t dosTime = (9 << 11) | (26 << 5) | 26; // 09:26:52
};
// A RAR 4 archive of stored entries.
std::string makeRar4(const std::vector<RarItem>& items);
// An ACE archive of stored entries: its main header, then a file header and
// the data of each item (the encryption flag is not written).
std::string makeAce(const std::vector<RarItem>& items);

struct CabItem {
    std::string name;
    std::uint32_t size = 0;
    std::uint16_t folder = 0;
    std::uint16_t attr = 0x20;
    std::uint16_t dosDate = (44 << 9) | (7 << 5) | 1;
    std::uint16_t dosTime = (12 << 11);
};
// A cabinet directory (header, folders of the given types, file entries);
// data blocks are not needed by the lister and are left out.
std::string makeCab(const std::vector<std::uint16_t>& folderTypes, const std::vector<CabItem>& items,
                    std::uint16_t flags = 0, std::uint16_t headerReserve = 0, std::uint8_t folderReserve = 0);

// Everything the lister gives for a file: its entries in order, its count and its problem.
struct Listing {
    std::vector<files::ArchiveEntry> entries;
    std::int64_t count = 0;
    std::string problem;
};
// `ext` names the kind ("zip", "cab", "rar", "ace"; any other lists nothing);
// `query`: the viewer's archive query (listForQuery), every entry when null.
Listing listArchive(const std::string& path, const std::string& ext, files::ArchiveQuery* query = nullptr);

} // namespace fx
