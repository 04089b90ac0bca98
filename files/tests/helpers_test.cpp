// Path, name and size helpers.
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/file_nodes.h"
#include "files/tests/fixtures.h"
#include "files/tests/recording_talk.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace files;

TEST(FormatSize, TableOfValues)
{
    // The "C" locale fixes the decimal point, so the table doesn't depend on the user's settings.
    testsupport::UserLocale english("C");
    struct Case {
        double value;
        const char* text;
    };
    // Values below 1024 are cut to whole bytes, so 1023.9 gives 1023. Above that, three decimals
    // are kept and closing zeros dropped: 1100 / 1024 = 1.0742 gives 1.074. One byte short of 1 Gb
    // is 1023.999999 Mb, which rounds to 1024 Mb and stays in that unit. Gb is the largest unit,
    // so big values just grow.
    constexpr Case kCases[] = {
        {0, "0 bytes"},        {1023, "1023 bytes"},      {1024, "1 Kb"},  {1100, "1.074 Kb"},
        {1280, "1.25 Kb"},     {1536, "1.5 Kb"},          {1048575, "1023.999 Kb"}, {1048576, "1 Mb"},
        {1073741823, "1024 Mb"}, {1073741824, "1 Gb"},    {-5, "-5 bytes"}, {1023.9, "1023 bytes"},
        {5497558138880.0, "5120 Gb"}, {3221225472.0, "3 Gb"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(FormatSize(c.value), c.text) << c.value;
}

// Under a decimal comma the decimals take the user's separator, and no zeros
// are cut, since the text holds no ".".
TEST(FormatSize, TheUserSeparatorKeepsItsZeros)
{
    testsupport::UserLocale user("tr_TR.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    EXPECT_EQ(FormatSize(1100), "1,074 Kb");
    // The same value is "1 Kb" under a decimal point. Here the three zeros stay.
    EXPECT_EQ(FormatSize(1024), "1,000 Kb");
    EXPECT_EQ(FormatSize(3221225472.0), "3,000 Gb");
    EXPECT_EQ(FormatSize(1023), "1023 bytes");
}

TEST(FormatDuration, HoursMinutesSeconds)
{
    EXPECT_EQ(FormatDuration(0), "00:00:00");
    EXPECT_EQ(FormatDuration(59), "00:00:59");
    EXPECT_EQ(FormatDuration(3661), "01:01:01");
    // 32767 is 9 × 3600 + 6 × 60 + 7.
    EXPECT_EQ(FormatDuration(32767), "09:06:07");
    // Hours don't wrap at a day and may take more than two digits: 111 × 3600 + 400 seconds.
    EXPECT_EQ(FormatDuration(400000), "111:06:40");
}

TEST(PathHelpers, ExtensionAndName)
{
    EXPECT_EQ(GetExtension("photo.jpg"), ".JPG");
    EXPECT_EQ(GetExtension("archive.tar.gz"), ".GZ");
    // No dot gives a single blank, not an empty string, which keeps it apart from the lone dot of
    // the next case.
    EXPECT_EQ(GetExtension("README"), " ");
    EXPECT_EQ(GetExtension("notes."), ".");
    EXPECT_EQ(GetExtension("/a.b/file"), ".B/FILE"); // the whole text is searched
    EXPECT_EQ(FileNameOf("/home/u/a.txt"), "a.txt");
    EXPECT_EQ(FileNameOf("a.txt"), "a.txt");
    EXPECT_EQ(FileNameOf("/home/u/"), "");
}

TEST(PathHelpers, CurrentFolderPath)
{
    // With true, the path comes from the second argument: the line break before it is removed and
    // a closing slash added. With false, the third argument counts.
    EXPECT_EQ(CurrentFolderPath(true, "\r\n/home/u", "ignored"), "/home/u/");
    EXPECT_EQ(CurrentFolderPath(true, "", "/x"), "");
    EXPECT_EQ(CurrentFolderPath(false, "", "/data/pics"), "/data/pics/");
    EXPECT_EQ(CurrentFolderPath(false, "", "/data/pics/"), "/data/pics/");
    platform::NodeTree basket;
    AddBasketRoot(basket, "27");
    EXPECT_EQ(CurrentFolderPath(false, "", ListedFolderRoot(basket)), "") << "the basket lists no folder";
    EXPECT_EQ(CurrentFolderPath(false, "", ""), "");
    EXPECT_EQ(CurrentFolderPath(false, "", "/"), "/") << "the root's files are read at the root";
}

TEST(SafeFileLen, TrueSizeBeyondTwoGibibytes)
{
    fx::TempDir d;
    const auto big = d.path / "big.bin";
    fx::writeFile(big, "x");
    // 3,000,000,000 is more than a signed 32-bit number can hold (2,147,483,647), so a narrow
    // result would show.
    fs::resize_file(big, 3'000'000'000ULL); // sparse: no real space used
    EXPECT_EQ(SafeFileLen(big.string()), 3'000'000'000LL);
    // Missing files, folders and empty files all give 0, so a caller can't tell them apart by this
    // result.
    EXPECT_EQ(SafeFileLen((d.path / "none").string()), 0);
    EXPECT_EQ(SafeFileLen(d.path.string()), 0); // a folder
    fx::writeFile(d.path / "empty", "");
    EXPECT_EQ(SafeFileLen((d.path / "empty").string()), 0);
}

TEST(FileExists, FoldersCountMissingPathsDoNot)
{
    fx::TempDir d;
    fx::writeFile(d.path / "a.txt", "a");
    EXPECT_EQ(FileExists((d.path / "a.txt").string()), 1);
    EXPECT_EQ(FileExists(d.path.string()), 1);
    EXPECT_EQ(FileExists((d.path / "b.txt").string()), 0);
    EXPECT_EQ(FileExists((d.path / "no/where.txt").string()), 0);
    // A path that runs through a regular file makes the system report "not a directory" instead of
    // "not found". Both count as missing.
    EXPECT_EQ(FileExists((d.path / "a.txt/under").string()), 0); // a file as folder
}

TEST(ForceDeleteFile, DeletesReadOnlyFilesNeverFolders)
{
    fx::TempDir d;
    const auto f = d.path / "ro.txt";
    fx::writeFile(f, "x");
    // Leaves the owner nothing but read permission, so the file itself can't be written.
    fs::permissions(f, fs::perms::owner_read);
    ForceDeleteFile(f.string());
    EXPECT_FALSE(fs::exists(f));
    // An empty folder is the telling case, because a general remove call would delete it.
    fs::create_directory(d.path / "empty");
    ForceDeleteFile((d.path / "empty").string());
    EXPECT_TRUE(fs::is_directory(d.path / "empty"));
    ForceDeleteFile((d.path / "missing").string()); // no failure
}

TEST(EnsureFolderExists, AddsSlashAndMakesEveryFolder)
{
    fx::TempDir d;
    // Not const, since the function adds the closing slash to the caller's string.
    std::string p = (d.path / "a/b/c").string();
    EXPECT_EQ(EnsureFolderExists(p), 1);
    EXPECT_EQ(p, (d.path / "a/b/c").string() + "/");
    EXPECT_TRUE(fs::is_directory(p));
    fx::writeFile(d.path / "file", "x");
    // A file stands where a folder is needed, so the path can't be made and the result is 0.
    std::string blocked = (d.path / "file/sub").string();
    EXPECT_EQ(EnsureFolderExists(blocked), 0);
}

TEST(TempFolder, DeletesOnlyFoldersItMade)
{
    fx::TempDir d;
    OwnedFolders owned;
    // A folder of the user's is never deleted, even when named as the temporary folder.
    const auto users = d.path / "mine";
    fx::writeFile(users / "precious.txt", "keep");
    EXPECT_FALSE(owned.remove(users.string()));
    EXPECT_TRUE(fs::exists(users / "precious.txt"));

    // Wanting that folder gives a private one inside it, which may go.
    const std::string inside = owned.create(users.string());
    ASSERT_FALSE(inside.empty());
    // The returned path ends in a slash, so the first parent_path() strips only that and the
    // second goes up one folder.
    EXPECT_EQ(fs::path(inside).parent_path().parent_path(), users);
    EXPECT_TRUE(owned.remove(inside));
    EXPECT_FALSE(fs::exists(inside));
    EXPECT_TRUE(fs::exists(users / "precious.txt"));

    // A missing folder is made, owned, and deleted with its contents.
    const std::string fresh = owned.create((d.path / "new/tmp").string());
    ASSERT_EQ(fresh, (d.path / "new/tmp").string() + "/");
    // Content in a nested folder shows that the removal is recursive.
    fx::writeFile(fs::path(fresh) / "x/y.txt", "y");
    EXPECT_TRUE(owned.remove(fresh));
    EXPECT_FALSE(fs::exists(d.path / "new/tmp"));

    // A folder an earlier run made (its marker inside) is adopted.
    const std::string again = owned.create((d.path / "again").string());
    ASSERT_FALSE(again.empty());
    const std::string adopted = owned.create((d.path / "again").string());
    // The second call returns the folder itself. For "mine", which existed without a marker,
    // create() gave a private folder inside.
    EXPECT_EQ(adopted, again);
    EXPECT_TRUE(owned.remove(adopted));

    // The root and the home folder are never taken.
    EXPECT_FALSE(owned.remove("/"));
    EXPECT_FALSE(owned.remove(""));

    // An empty wish makes a private folder under the system's temporary folder.
    const std::string sys = owned.create("");
    ASSERT_FALSE(sys.empty());
    EXPECT_TRUE(fs::is_directory(sys));
    EXPECT_TRUE(owned.remove(sys));
}

// Ownership belongs to the object that made the folder, not to the program: two owners side by
// side don't share what they may delete.
TEST(TempFolder, AnOwnerDeletesNoFolderAnotherMade)
{
    OwnedFolders mine, theirs;
    const std::string made = theirs.create("");
    ASSERT_FALSE(made.empty());
    EXPECT_FALSE(mine.remove(made));
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(theirs.remove(made));
    EXPECT_FALSE(fs::exists(made));
    // A successful removal also ends the ownership, so repeating it is refused.
    EXPECT_FALSE(theirs.remove(made)) << "a folder goes once";
}

TEST(FindAssociatedProgram, FromTheDesktopDefaultApplication)
{
    fx::TempDir d;
    RecordingTalk talk;
    ScopedTalk scope(talk);
    // A desktop entry in a private data folder, naming a program by path.
    const auto apps = d.path / "data/applications";
    // The %f in Exec is a placeholder for the file's name. The result below must be the program
    // without it.
    fx::writeFile(apps / "viewer-test.desktop",
                  "[Desktop Entry]\nType=Application\nName=T\nExec=/usr/bin/env %f\n");
    ::setenv("XDG_DATA_HOME", (d.path / "data").c_str(), 1);
    std::string askedMime;
    // Replaces the question to the desktop with a fixed answer and notes the type asked for. The
    // lambda refers to a local variable, so it must not stay installed after the test.
    setDefaultApplicationQuery([&](const std::string& mime) {
        askedMime = mime;
        return std::string("viewer-test.desktop");
    });
    fx::writeFile(d.path / "note.txt", "hello");
    EXPECT_EQ(FindAssociatedProgram((d.path / "note.txt").string()), "/usr/bin/env");
    EXPECT_EQ(askedMime, "text/plain");
    // A program that was found is returned without a message.
    EXPECT_TRUE(talk.asked.empty());

    // No association: empty, no message.
    setDefaultApplicationQuery([](const std::string&) { return std::string(); });
    EXPECT_EQ(FindAssociatedProgram((d.path / "note.txt").string()), "");
    EXPECT_TRUE(talk.asked.empty());

    // Missing file and missing folder say so.
    EXPECT_EQ(FindAssociatedProgram((d.path / "gone.txt").string()), "");
    EXPECT_EQ(FindAssociatedProgram((d.path / "nofolder/gone.txt").string()), "");
    // Exactly two messages: the two lookups without an association before these added none. ASSERT
    // stops here if there are fewer, since the next lines index into the list.
    ASSERT_EQ(talk.asked.size(), 2u);
    EXPECT_EQ(talk.asked[0].text, "file missing");
    EXPECT_EQ(talk.asked[1].text, "incorrect path");
    EXPECT_EQ(FindAssociatedProgram("no-slash.txt"), "");
    // The query and the environment variable outlast a single test, so both are reset for the
    // tests that follow.
    setDefaultApplicationQuery(nullptr);
    ::unsetenv("XDG_DATA_HOME");
}

TEST(FolderPicker, OptionsFlagsAndResult)
{
    SetBrowseDefaults();
    EXPECT_EQ(BrowseOptionFlags(), 0x1Bu);
    browseOptions().IncludeFiles = 1;
    browseOptions().EditBox = 0;
    // Clearing the edit box takes 0x10 away and including files adds 0x4000: 0x1B becomes 0x400B.
    EXPECT_EQ(BrowseOptionFlags(), 0x1Bu - 0x10 + 0x4000);
    // browseOptions() returns shared settings, so the changes must be undone before anything else
    // reads them.
    SetBrowseDefaults();

    RecordingTalk talk;
    ScopedTalk scope(talk);
    // The first answer is a chosen folder. The empty second one stands for a cancel and must
    // become nullopt, not an empty path.
    talk.folders = {"/srv/data/", ""};
    EXPECT_EQ(BrowseForFolderPath("Select folder"), std::optional<std::string>("/srv/data/"));
    EXPECT_EQ(BrowseForFolderPath("Select folder"), std::nullopt) << "a cancel gives no folder";
    EXPECT_EQ(talk.folderTitles, (std::vector<std::string>{"Select folder", "Select folder"}));
}

TEST(DriveSpaceTexts, UsedAndTotalOfTheFileSystem)
{
    fx::TempDir d;
    std::string used, total;
    // Real disk figures change while tests run, so only a non-zero total and its unit are checked.
    // The letter "b" occurs in "bytes", "Kb", "Mb" and "Gb" alike.
    DriveSpaceTexts(d.path.string(), used, total);
    EXPECT_NE(total, "0 bytes");
    EXPECT_NE(total.find("b"), std::string::npos);
    // Both texts still hold the earlier figures here, so the call must overwrite them with zero
    // sizes.
    DriveSpaceTexts("/no/such/root/at/all", used, total);
    EXPECT_EQ(used, "0 bytes");
    EXPECT_EQ(total, "0 bytes");
}
