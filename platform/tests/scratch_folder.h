// A private scratch folder per test, with small helpers to put and get bytes.
#pragma once

#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

namespace platform {

// Derive a test fixture from this to get an empty folder in `dir`, removed again after the test
// whether it passed or failed.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "files_test.XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so tmpl holds the real folder name only after
        // this call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override
    {
        // Ends any write failure a test has armed, so it can't carry over into the next test.
        failAtomicWritesAfter(std::nullopt);
        std::error_code ec;
        // A test may have taken rights from the folder, and without them its entries can't be
        // listed or deleted. Errors land in ec instead of throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static std::string get(const fs::path& p) { return readBytes(p).value_or("<missing>"); }
    // Makes `p` look last written `minutes` ago.
    static void makeOld(const fs::path& p, int minutes)
    {
        struct timespec times[2] = {};
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= minutes * 60;
        times[1] = times[0];
        // With AT_SYMLINK_NOFOLLOW a link gets the old time itself, not its target.
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        // Directory iteration has no set order, so sorting lets tests compare against a fixed
        // list.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

} // namespace platform
