// Fuzz entry point of the RAR listing (through libarchive, as the lister
// reads it, from memory: no file is written unless there is an entry to
// extract) and the extraction of its entries as the viewer asks for one:
// any bytes list whole entries in order, numbered from 1, as many as the
// count pass found unless the listing says why it stopped. An
// entry's extraction writes nothing outside its private folder and never
// more than the entry declares.
#include "files/archive/list_archive.h"
#include "files/archive/unzip.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "imaging/picture/fuzz/scratch_folder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

std::vector<files::ArchiveEntry> listed(std::string_view bytes, std::string& problem)
{
    files::ListRequest request(files::ArchiveKind::Rar);
    request.bytes = bytes;
    const files::ArchiveContents listed = files::listArchive("fuzz.rar", request);
    problem = listed.reason();
    FUZZ_CHECK(static_cast<std::int64_t>(listed.entries().size()) <= listed.count());
    FUZZ_CHECK(listed.whole() == problem.empty());
    return listed.entries();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::vector<files::ArchiveEntry> entries = listed(bytes, problem);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const files::ArchiveEntry& e = entries[i];
        FUZZ_CHECK(e.index == static_cast<std::int64_t>(i + 1));
        FUZZ_CHECK(e.total >= static_cast<std::int64_t>(entries.size()));
        FUZZ_CHECK(e.size >= 0);
        FUZZ_CHECK(e.folder.empty() || e.folder.back() == '/' || e.folder.back() == '\\');
    }
    FUZZ_CHECK(entries.empty() || entries.back().total == static_cast<std::int64_t>(entries.size()) || !problem.empty());

    // The first entries as the viewer extracts one to show it.
    if (entries.empty())
        return 0;
    const std::string path = fuzzing::scratchFile("fuzz.rar", bytes).string();
    const std::filesystem::path temp = fuzzing::scratchFolder() / "temp";
    std::error_code ec;
    std::filesystem::create_directories(temp, ec);
    const std::string folder = files::UnzipFolderFor(path, temp.string() + "/");
    for (std::size_t i = 0; i < entries.size() && i < 4; ++i) {
        const files::ArchiveEntry& e = entries[i];
        const files::Unzipped got = files::UnzipEntry(path, temp.string() + "/", e.folder + e.name, 1, 1 << 16);
        if (got.path.empty())
            continue;
        const std::filesystem::path written = std::filesystem::weakly_canonical(got.path, ec);
        const std::filesystem::path inside = std::filesystem::weakly_canonical(folder, ec);
        FUZZ_CHECK(written.string().starts_with(inside.string() + "/"));
        FUZZ_CHECK(std::filesystem::file_size(written, ec) <= got.entryBytes);
    }
    std::filesystem::remove_all(temp, ec);
    return 0;
}
