// What the engine tests share: a private folder tree removed when the test
// ends, a scripted Talk, a Progress that stops on a chosen poll, and small
// archive bytes.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/engine/work.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace catalyx::testing {

// Appends a row of these cells (the NAME cell first) to the table.
inline void addCells(FileTable& t, std::vector<std::string> cells, bool selected = false)
{
    FileRow r;
    r.extKey = ExtensionKey(cells[0]);
    r.cells = std::move(cells);
    r.selected = selected;
    t.addRow(std::move(r));
}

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

// Answers questions from a queue (kNo once it is empty) and records
// everything said; Shift is reported held from its own queue.
struct ScriptTalk : Talk {
    std::deque<int> answers;
    std::deque<bool> shift;
    std::vector<std::string> asked, titles, notices;
    int ask(const std::string& text, bool, const std::string& title) override
    {
        asked.push_back(text);
        titles.push_back(title);
        if (answers.empty())
            return kNo;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void notice(const std::string& text) override { notices.push_back(text); }
    bool shiftHeld() override
    {
        if (shift.empty())
            return false;
        const bool s = shift.front();
        shift.pop_front();
        return s;
    }
};

// keepGoing() answers false from its `stopAt`-th poll on (0: never).
struct StopAfter : Progress {
    int stopAt = 0, calls = 0;
    StopAfter() = default;
    explicit StopAfter(int n) : stopAt(n) {}
    bool keepGoing() override { return stopAt == 0 || ++calls < stopAt; }
};

inline std::uint32_t crc32(const std::string& b)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : b) {
        c ^= ch;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline void le(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A stored (uncompressed) ZIP holding one entry.
inline std::string storedZip(const std::string& name, const std::string& data)
{
    std::string z;
    const std::uint32_t crc = crc32(data), n = static_cast<std::uint32_t>(data.size());
    le(z, 0x04034b50, 4); le(z, 20, 2); le(z, 0, 2); le(z, 0, 2); le(z, 0, 2); le(z, 0x21, 2);
    le(z, crc, 4); le(z, n, 4); le(z, n, 4); le(z, static_cast<std::uint32_t>(name.size()), 2); le(z, 0, 2);
    z += name + data;
    const auto central = static_cast<std::uint32_t>(z.size());
    le(z, 0x02014b50, 4); le(z, 20, 2); le(z, 20, 2); le(z, 0, 2); le(z, 0, 2); le(z, 0, 2); le(z, 0x21, 2);
    le(z, crc, 4); le(z, n, 4); le(z, n, 4); le(z, static_cast<std::uint32_t>(name.size()), 2);
    le(z, 0, 2); le(z, 0, 2); le(z, 0, 2); le(z, 0, 2); le(z, 0, 4); le(z, 0, 4);
    z += name;
    const auto size = static_cast<std::uint32_t>(z.size()) - central;
    le(z, 0x06054b50, 4); le(z, 0, 2); le(z, 0, 2); le(z, 1, 2); le(z, 1, 2); le(z, size, 4); le(z, central, 4);
    le(z, 0, 2);
    return z;
}

} // namespace catalyx::testing
