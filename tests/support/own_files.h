// Test helpers for a program's own files: a file or folder made read-only as
// a user would (chmod 444 / 555), the folder given back its write bits when
// the guard goes so the test's temporary folder can be removed.
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <string>

namespace testsupport {

inline void makeReadOnly(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Whether a message shows only printable text: every line of it is as
// platform::printableText leaves it (no control bytes, valid UTF-8).
inline bool printableMessage(const std::string& text)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        if (platform::printableText(line, line.size() + 1) != line)
            return false;
        start = end + 1;
    }
    return true;
}

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder))
    {
        namespace fs = std::filesystem;
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                     | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    ~ReadOnlyFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
};

} // namespace testsupport
