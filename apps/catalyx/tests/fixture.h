// A private folder tree for the engine tests, removed when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace catalyx::testing {

class TempTree {
public:
    TempTree()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "catalyx-test-XXXXXX").string();
        root_ = ::mkdtemp(tmpl.data());
    }
    ~TempTree()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The root with a trailing "/".
    std::string root() const { return root_.string() + "/"; }
    std::string path(const std::string& relative) const { return root() + relative; }
    std::string file(const std::string& relative, const std::string& bytes = "") const
    {
        const auto p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::string folder(const std::string& relative) const
    {
        std::filesystem::create_directories(root_ / relative);
        return (root_ / relative).string() + "/";
    }

private:
    std::filesystem::path root_;
};

} // namespace catalyx::testing
