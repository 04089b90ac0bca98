/*
 * Runs moveToTrash on real files and reads back what lands in the wastebasket: the thing itself
 * under files, and its .trashinfo record under info. The fixture points XDG_DATA_HOME at a data
 * folder inside the scratch folder, so the expected place is data/Trash. The last test instead
 * works on /dev/shm and has to clear up after itself there. Records are checked by expectRecord,
 * usually against a path that encoded works out separately from the code under test.
 */
#include "platform/files.h"
#include "platform/tests/scratch_folder.h"
#include "tests/support/byte_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// The wastebasket of these tests lives in the scratch folder: XDG_DATA_HOME
// points there for the test's length.
class TrashTest : public ScratchFolderTest {
protected:
    fs::path data, trash, folder;
    // Empty when the variable was not set at all, which TearDown must tell apart from a variable
    // set to an empty string.
    std::optional<std::string> keptDataHome;

    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // The base SetUp has to run first, since dir is used here. Only folder is created below;
        // data and trash are just paths, so the first move has to make the wastebasket itself.
        data = dir / "data";
        trash = data / "Trash";
        folder = dir / "folder";
        fs::create_directories(folder);
        // The value is copied into a string because the pointer from getenv may no longer hold it
        // once setenv has run.
        if (const char* d = std::getenv("XDG_DATA_HOME"))
            keptDataHome = d;
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so without this, later tests would look
        // for their wastebasket in this test's scratch folder.
        if (keptDataHome)
            ::setenv("XDG_DATA_HOME", keptDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ScratchFolderTest::TearDown();
    }
    // What a .trashinfo holds, its date matched as a pattern.
    static void expectRecord(const std::string& record, const std::string& encodedPath)
    {
        // regex_match must cover the whole record, so an extra line or a missing last newline
        // fails too. The one group captures the path, still percent-encoded.
        static const std::regex kShape(
            R"(\[Trash Info\]\nPath=([^\n]*)\nDeletionDate=\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\n)");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(record, m, kShape)) << record;
        EXPECT_EQ(m[1].str(), encodedPath);
    }
    // Percent-encodes byte by byte, leaving ASCII letters, digits and / - . _ ~ as they are. The
    // byte E9 becomes %E9 and a space %20; the slash stays so that the path keeps its parts.
    static std::string encoded(std::string_view bytes)
    {
        std::string out;
        char hex[4];
        for (const char c : bytes) {
            // A plain char may be signed: E9 would then be negative, which isalnum does not accept
            // and which %02X would print as FFFFFFE9.
            const auto b = static_cast<unsigned char>(c);
            if (std::isalnum(b) && b < 0x80)
                out += c;
            else if (b == '/' || b == '-' || b == '.' || b == '_' || b == '~')
                out += c;
            else {
                std::snprintf(hex, sizeof hex, "%%%02X", b);
                out += hex;
            }
        }
        return out;
    }
};

// A name in any bytes leaves its folder whole and is found in the
// wastebasket under the same bytes, its record naming where it came from.
TEST_F(TrashTest, ANameInAnyBytesGoesWholeAndItsRecordNamesItsPlace)
{
    std::vector<std::string> kNames = {"plain.txt", "a b&c%d#e?.txt", "caf\xC3\xA9.txt"};
    // The check of lat1_caf\xE9.txt after the loop relies on this list supplying that name, as the
    // three fixed ones do not include it.
    for (const std::string& n : testsupport::namesInAnyBytes())
        if (n.starts_with("x") || n.starts_with("bad") || n.starts_with("lat1") || n.starts_with("caf"))
            kNames.push_back(n);
    for (const std::string& name : kNames) {
        SCOPED_TRACE(testing::PrintToString(name));
        put(folder / name, "contents of " + name);
        std::string why;
        ASSERT_TRUE(moveToTrash(folder / name, &why)) << why;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name)));
        EXPECT_EQ(get(trash / "files" / name), "contents of " + name);
        expectRecord(get(trash / "info" / (name + ".trashinfo")), encoded((folder / name).string()));
    }
    // These two paths are spelled out by hand, so a mistake shared by encoded and moveToTrash
    // would still show.
    expectRecord(get(trash / "info" / "a b&c%d#e?.txt.trashinfo"), folder.string() + "/a%20b%26c%25d%23e%3F.txt");
    expectRecord(get(trash / "info" / "lat1_caf\xE9.txt.trashinfo"), folder.string() + "/lat1_caf%E9.txt");
    struct stat st {};
    ASSERT_EQ(::stat((trash / "info").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the wastebasket is the user's alone";
}

// A second thing of the same name takes a numbered one; what is already in
// the wastebasket, even a leftover with no record, is never replaced.
TEST_F(TrashTest, ANameAlreadyThereIsNeverReplaced)
{
    // The number goes before the extension, and a leading dot does not start one: .hidden becomes
    // .hidden.2, while notes.txt becomes notes.2.txt.
    struct Case {
        std::string name, second;
    };
    const Case kCases[] = {
        {"notes.txt", "notes.2.txt"},
        {"noextension", "noextension.2"},
        {".hidden", ".hidden.2"},
        {"lat1_caf\xE9.txt", "lat1_caf\xE9.2.txt"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        put(folder / c.name, "first");
        ASSERT_TRUE(moveToTrash(folder / c.name));
        put(folder / c.name, "second");
        ASSERT_TRUE(moveToTrash(folder / c.name));
        EXPECT_EQ(get(trash / "files" / c.name), "first");
        EXPECT_EQ(get(trash / "files" / c.second), "second");
        // Only the record's own file name carries the number; the path inside is still the
        // original one, so both records of a pair name the same place.
        expectRecord(get(trash / "info" / (c.second + ".trashinfo")), encoded((folder / c.name).string()));
    }

    // A file under files with no record beside it: looking for a free name in info alone would
    // miss it and overwrite the leftover.
    put(trash / "files" / "orphan.txt", "left over");
    put(folder / "orphan.txt", "new");
    ASSERT_TRUE(moveToTrash(folder / "orphan.txt"));
    EXPECT_EQ(get(trash / "files" / "orphan.txt"), "left over");
    EXPECT_FALSE(fs::exists(trash / "info" / "orphan.txt.trashinfo")) << "no record claims the leftover";
    EXPECT_EQ(get(trash / "files" / "orphan.2.txt"), "new");
    EXPECT_TRUE(fs::exists(trash / "info" / "orphan.2.txt.trashinfo"));

    // A name as long as a name may be still gets a record beside it.
    const std::string longName = std::string(250, 'n') + ".txt";
    // The name has 254 bytes, and .trashinfo adds 10 more, past the 255 that Linux file systems
    // commonly allow. The name in the wastebasket must therefore be shortened. How is left open,
    // so the loop below finds the record by its first letters.
    put(folder / longName, "long");
    std::string why;
    ASSERT_TRUE(moveToTrash(folder / longName, &why)) << why;
    EXPECT_FALSE(fs::exists(folder / longName));
    int records = 0;
    for (const auto& e : fs::directory_iterator(trash / "info")) {
        const std::string n = e.path().filename().string();
        if (n.starts_with("nnnn")) {
            ++records;
            // Cutting the 10 characters of .trashinfo gives the name the file must have under
            // files, so record and file have to be shortened alike.
            EXPECT_EQ(get(trash / "files" / n.substr(0, n.size() - 10)), "long");
        }
    }
    EXPECT_EQ(records, 1);
}

TEST_F(TrashTest, AFolderAndALinkGoAsThemselves)
{
    fs::create_directories(folder / "sub\xFF" / "deeper");
    put(folder / "sub\xFF" / "deeper" / "f.txt", "inside");
    put(folder / "target.txt", "target");
    // The link holds the full path of its target, so it would still resolve from inside the
    // wastebasket; is_symlink looks at the link itself without following it.
    fs::create_symlink(folder / "target.txt", folder / "link");
    ASSERT_TRUE(moveToTrash(folder / "sub\xFF"));
    ASSERT_TRUE(moveToTrash(folder / "link"));
    EXPECT_EQ(get(trash / "files" / "sub\xFF" / "deeper" / "f.txt"), "inside");
    EXPECT_TRUE(fs::is_symlink(trash / "files" / "link"));
    EXPECT_EQ(get(folder / "target.txt"), "target") << "the link went, not what it points at";
    EXPECT_TRUE(fs::exists(trash / "info" / "sub\xFF.trashinfo"));
}

TEST_F(TrashTest, WhatCannotGoSaysWhyAndStays)
{
    std::string why;
    EXPECT_FALSE(moveToTrash(folder / "missing.txt", &why));
    EXPECT_EQ(why, std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists(trash / "info" / "missing.txt.trashinfo"));

    // A wastebasket that cannot be made: the file stays, no record is left.
    put(folder / "kept.txt", "kept");
    // SetUp left data unmade, so a plain file can take its place, and no Trash folder can be
    // created beneath a plain file.
    put(data, "a file where the data folder would be");
    why.clear();
    EXPECT_FALSE(moveToTrash(folder / "kept.txt", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(get(folder / "kept.txt"), "kept");
}

// What lies on another disk than the user's wastebasket goes to that disk's
// own, named from the disk's top; nothing is copied across.
TEST_F(TrashTest, AFileOnAnotherDiskGoesToThatDisksWastebasket)
{
    const fs::path shm = "/dev/shm";
    struct stat a {}, b {};
    // Differing st_dev values mean two file systems, where a plain rename from one to the other
    // fails. If both folders share one, there is nothing to test here.
    if (::stat(shm.c_str(), &a) != 0 || ::stat(dir.c_str(), &b) != 0 || a.st_dev == b.st_dev ||
        ::access(shm.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second disk to write on";
    // mkdtemp writes the chosen name over the X's, so it needs a string it may change.
    std::string tmpl = (shm / "trash_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path other = tmpl;
    const fs::path top = shm / (".Trash-" + std::to_string(::getuid()));
    // This folder lies outside the scratch folder and may already be in use, so whether it was
    // there decides below if it may be removed.
    const bool topWasThere = fs::exists(top);
    const std::string name = "far\xE9.txt";
    put(other / name, "far away");
    std::string why;
    // Results are only gathered until the cleaning is done; an ASSERT here would return early and
    // leave files behind in /dev/shm.
    const bool moved = moveToTrash(other / name, &why);
    const std::string inTrash = get(top / "files" / name);
    const std::string record = get(top / "info" / (name + ".trashinfo"));
    std::error_code ec;
    fs::remove(top / "files" / name, ec);
    fs::remove(top / "info" / (name + ".trashinfo"), ec);
    if (!topWasThere) {
        // remove takes away a folder only when it is empty, so files and info go before top, and
        // the error code keeps a refusal from throwing.
        fs::remove(top / "files", ec);
        fs::remove(top / "info", ec);
        fs::remove(top, ec);
    }
    // Has to be read before remove_all, which would make the file seem moved in any case.
    const bool stayed = fs::exists(other / name);
    fs::remove_all(other, ec);

    ASSERT_TRUE(moved) << why;
    EXPECT_FALSE(stayed);
    EXPECT_EQ(inTrash, "far away");
    // The path is relative to /dev/shm: the temporary folder's name, a slash, then far%E9.txt.
    expectRecord(record, encoded(other.filename().string() + "/" + name));
    EXPECT_FALSE(fs::exists(trash / "files" / name)) << "not copied to the user's own";
}

} // namespace
