// A generated tree of files in a new temporary folder, removed when the
// tree is destroyed: `top` folders named "Folder <t>", each holding `sub`
// subfolders "sub<s>", and every one of these folders `perFolder` files
// "file<i><extension>". The bench chooses each file's extension and size
// from a serial number counted over the whole tree.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace benchsupport {

struct FileShape {
    const char* extension;
    std::size_t bytes;
};

class TreeOnDisk {
public:
    TreeOnDisk(const char* bench, int top, int sub, int perFolder, const std::function<FileShape(int serial)>& shape)
    {
        std::string name = (std::filesystem::temp_directory_path() / (std::string(bench) + "_XXXXXX")).string();
        if (!mkdtemp(name.data())) {
            std::fprintf(stderr, "%s: cannot make a temporary folder\n", bench);
            std::exit(2);
        }
        root_ = name;
        int serial = 0;
        for (int t = 0; t < top; ++t) {
            const std::filesystem::path folder = root_ / ("Folder " + std::to_string(t));
            fill(folder, perFolder, shape, serial);
            for (int s = 0; s < sub; ++s)
                fill(folder / ("sub" + std::to_string(s)), perFolder, shape, serial);
        }
    }
    ~TreeOnDisk()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TreeOnDisk(const TreeOnDisk&) = delete;
    TreeOnDisk& operator=(const TreeOnDisk&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    static void fill(const std::filesystem::path& folder, int perFolder,
                     const std::function<FileShape(int serial)>& shape, int& serial)
    {
        std::filesystem::create_directories(folder);
        for (int i = 0; i < perFolder; ++i, ++serial) {
            const FileShape f = shape(serial);
            std::ofstream(folder / ("file" + std::to_string(i) + f.extension), std::ios::binary)
                << std::string(f.bytes, 'x');
        }
    }

    std::filesystem::path root_;
};

} // namespace benchsupport
