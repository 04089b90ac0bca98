// Feeds every file of the folders (or files) named on the command line to the
// fuzz entry point once, so the sanitizers check the whole corpus.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Replays inputs without a fuzzing engine: main turns its arguments into file paths, and feed
// reads each file whole and passes the bytes to the linked entry point. A crash or trap there ends
// the process at once, so the exit status only tells of unreadable files or an empty run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int feed(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file is replayed too, with size 0 and a pointer that may be null.
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int files = 0, failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> entries;
            for (const auto& e : std::filesystem::directory_iterator(path))
                if (e.is_regular_file())
                    entries.push_back(e.path());
            // Directory iteration has no fixed order; sorting makes runs repeatable.
            std::sort(entries.begin(), entries.end());
            for (const auto& e : entries) {
                failures += feed(e);
                ++files;
            }
        } else {
            failures += feed(path);
            ++files;
        }
    }
    std::printf("replayed %d files\n", files);
    // Without this, an empty folder would count as success.
    if (files == 0) {
        std::fprintf(stderr, "no corpus files found\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
