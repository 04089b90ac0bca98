// The column texts taken from the walk's one stat per file must be the texts
// the file-information reader gives: every column, hidden and read-only
// files, links (whose own times differ from their file's), zero and far
// times, missing files, in a time zone away from UTC. The reader's answers
// are the reference here.
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/tests/fixture.h"
#include "files/paths.h"
#include "files/tree/file_info.h"
#include "files/view_kinds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace catalyx;
using catalyx::testing::TempTree;

namespace {

// Every code a column can show, in tables of the most columns a table has,
// each with DIRECTORY and NAME so its rows are known by their paths.
std::vector<std::vector<int>> codeGroups()
{
    // Each group starts with the two path columns, and they count toward kMaxColumns, so a group
    // has room for kMaxColumns - 2 further codes.
    std::vector<std::vector<int>> groups;
    for (int code = ARCHIVE; code <= ICONINDEX; ++code) {
        // The size is tested before the code goes in, so a full group is closed and no table is
        // given more columns than it can hold.
        if (groups.empty() || groups.back().size() == static_cast<std::size_t>(kMaxColumns))
            groups.push_back({NAME, DIRECTORY});
        groups.back().push_back(code);
    }
    return groups;
}

// Columns keep the order of the codes and are numbered from 1, so the tests can use a code's place
// in the list as its column number.
FileTable tableOf(const std::vector<int>& codes)
{
    std::vector<TableColumn> cols;
    for (int code : codes)
        cols.push_back({CodeName(code), code, 1000});
    FileTable t;
    t.setColumns(cols);
    return t;
}

// The texts as the file-information reader gives them, column by column.
std::vector<std::string> referenceTexts(const FileTable& t, const std::string& path, int sizeUnit)
{
    // This one call supplies the attributes and the dates; size, type and icon are asked for
    // separately below, each from the path.
    const files::FindData d = files::GetFindData(path);
    auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    auto date = [](const files::CalendarTime& c) { return DayText(Day{c.year, c.month, c.day}); };
    // The folder keeps its closing slash: "/t/sub/a.txt" splits into "/t/sub/" and "a.txt", the
    // same split the stat form gets below.
    const auto slash = path.rfind('/');
    // Element 0 stays unused so that out[i] is the text of column i, the indexing FillColumnTexts
    // uses too.
    std::vector<std::string> out(static_cast<std::size_t>(t.columnCount() + 1));
    for (int i = 1; i <= t.columnCount(); ++i) {
        std::string& s = out[static_cast<std::size_t>(i)];
        switch (t.column(i).code) {
        case DIRECTORY: s = path.substr(0, slash + 1); break;
        case NAME: s = path.substr(slash + 1); break;
        case ARCHIVE: case COMPRESS: case NORMAL: case SYSTEM: case TEMPORARY: s = "False"; break;
        case HIDDEN: s = flag(d.hidden); break;
        case READONLY: s = flag(d.readOnly); break;
        case CREATIONTIME: s = date(d.creation); break;
        case LASTACCESSTIME: s = date(d.lastAccess); break;
        case LASTWRITETIME: s = date(d.lastWrite); break;
        case SIZE: s = FormatSizeInUnit(std::to_string(files::SafeFileLen(path)), sizeUnit); break;
        case TYPE: s = files::FileTypeName(path); break;
        // The icon follows from the extension alone, so a missing file still has one to compare.
        case ICONINDEX:
            s = std::to_string(files::IconIndexOfExtension(files::defaultViewerState(),
                                                           files::GetExtension(files::FileNameOf(path))));
            break;
        // A code without a case of its own expects one space, which the comparison tells apart
        // from an empty text.
        default: s = " "; break;
        }
    }
    return out;
}

// With linkItself false the call follows a link and changes the file it leads to. A failed
// assertion returns from this helper only; the calling code goes on.
void setTimes(const std::string& path, std::time_t access, std::time_t write, bool linkItself = false)
{
    const struct timespec ts[2] = {{access, 0}, {write, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), ts, linkItself ? AT_SYMLINK_NOFOLLOW : 0), 0) << path;
}

// New Zealand time (12 or 13 hours ahead of UTC) for one test; the old zone after.
class ZoneAhead {
public:
    ZoneAhead()
    {
        // Copied into a string, because the pointer from getenv need not outlive the setenv that
        // follows.
        if (const char* tz = std::getenv("TZ"))
            old_ = tz;
        // An unset TZ and an empty one both leave old_ empty; had_ tells them apart so that the
        // destructor can put back the right one.
        had_ = std::getenv("TZ") != nullptr;
        ::setenv("TZ", "NZST-12NZDT,M9.5.0,M4.1.0/3", 1);
        ::tzset();
    }
    // TZ belongs to the whole process, so leaving it changed would move the days of later tests.
    // tzset makes the C library take up the restored value.
    ~ZoneAhead()
    {
        if (had_)
            ::setenv("TZ", old_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string old_;
    bool had_ = false;
};

// A fixture folder with the files whose texts are compared.
struct ColumnTextsFixture {
    TempTree tmp;
    // Paths in the order they are made. The second test picks files by index, so a new file
    // belongs at the end.
    std::vector<std::string> files;
    ColumnTextsFixture()
    {
        // Summer time holds there in March, so noon UTC is 01:00 on the next day. A text made from
        // the UTC day would say 1 Mar and be caught.
        constexpr std::time_t kNoonUtc = 1614600000;    // 1 Mar 2021 12:00 UTC: 2 Mar in New Zealand
        constexpr std::time_t k1950 = -631152000;       // 1 Jan 1950 UTC: 1 Jan 1950 13:00 there
        // Past 2147483647, so time_t must be wider than 32 bits to hold it.
        constexpr std::time_t k2100 = 4102444799;       // 31 Dec 2099 23:59:59 UTC: 1 Jan 2100 there
        files.push_back(tmp.file("plain.txt", std::string(2500, 'x')));
        setTimes(files.back(), kNoonUtc, kNoonUtc);
        // Its times are left at the moment of creation, so its dates can be compared with the
        // reader's but not with fixed texts.
        files.push_back(tmp.file(".hidden.doc", "abc"));
        files.push_back(tmp.file("locked.bmp", std::string(5000, 'y')));
        ::chmod(files.back().c_str(), 0444);
        // Giving explicit times needs ownership of the file, not write permission, so this works
        // after the chmod.
        setTimes(files.back(), k1950, k2100);
        files.push_back(tmp.file("zero time", ""));
        // Zero seconds shows as the zero day, 1 Jan 1601, while the single second given to
        // inner.tar.gz below shows as 1 Jan 1970.
        setTimes(files.back(), 0, 0);
        files.push_back(tmp.file("sub/inner.tar.gz", "12345"));
        setTimes(files.back(), k2100, 1);
        // A link whose own times and permissions differ from its file's.
        files.push_back(tmp.path("sub/link.txt"));
        std::filesystem::create_symlink(tmp.path("locked.bmp"), files.back());
        // Without the last argument this would follow the link and overwrite the 1950 and 2100
        // times of locked.bmp.
        setTimes(files.back(), kNoonUtc, kNoonUtc, true);
    }
};

} // namespace

TEST(ColumnTexts, OneStatGivesTheReadersTextsForEveryColumn)
{
    // Must come before any text is made, since the days depend on the zone in force at that
    // moment.
    ZoneAhead zone;
    ColumnTextsFixture fx;
    ASSERT_EQ(referenceTexts(tableOf({LASTWRITETIME}), fx.files[0], 0)[1], "2 Mar 2021")
        << "the reference reads local days in the zone set here";
    for (const auto& codes : codeGroups()) {
        FileTable t = tableOf(codes);
        // Unit 0 gives plain bytes and unit 1 gives Kb.
        for (int unit : {0, 1}) {
            ListerOptions o;
            // The filter is filled in before the masks are derived, and both before the walk; the
            // count below expects the hidden and read-only files among the rows.
            o.AttributeFilter = {1, 1, 1, 1};
            DeriveAttributeMasks(o);
            o.SizeUnit = unit;
            ASSERT_EQ(AddFolderToTable(t, fx.tmp.root(), o, {}, quietProgress()).added,
                      static_cast<int>(fx.files.size()));
            // The table serves both units in turn. Should a path have several rows, the later one
            // replaces the earlier here, so the newest row is compared.
            std::map<std::string, int> rowOf;
            for (int r = 1; r <= t.rowCount(); ++r)
                rowOf[t.pathOf(r)] = r;
            for (const std::string& path : fx.files) {
                const auto want = referenceTexts(t, path, unit);
                // Asserted first because rowOf[path] further down would quietly insert row 0 for a
                // path that is not there.
                ASSERT_TRUE(rowOf.count(path)) << path;
                // The path form, the stat form and the added row agree with the reader.
                std::vector<std::string> byPath(want.size()), byStat(want.size());
                FillColumnTexts(t, path, 1, t.columnCount(), unit, byPath);
                struct stat st{};
                // stat follows the link, so the link is described by its file's times and
                // permissions; lstat would give the link's own.
                ASSERT_EQ(::stat(path.c_str(), &st), 0);
                const auto slash = path.rfind('/');
                FillColumnTexts(t, path.substr(0, slash + 1), path.substr(slash + 1), &st, 1, t.columnCount(), unit,
                                byStat);
                for (int i = 1; i <= t.columnCount(); ++i) {
                    const int code = t.column(i).code;
                    const auto& w = want[static_cast<std::size_t>(i)];
                    SCOPED_TRACE(path + " " + CodeName(code) + " unit " + std::to_string(unit));
                    // Codes below zero are compared in the added row alone, not in the two direct
                    // answers.
                    if (code >= 0) {
                        EXPECT_EQ(byPath[static_cast<std::size_t>(i)], w);
                        EXPECT_EQ(byStat[static_cast<std::size_t>(i)], w);
                    }
                    EXPECT_EQ(t.cell(rowOf[path], i), w);
                }
            }
        }
    }
}

// The test above compares computed texts with computed texts, which would still agree if both went
// wrong alike. These fixed texts tie the fixture to known days, flags and sizes.
TEST(ColumnTexts, TheFixtureShowsWhatItMeansTo)
{
    ZoneAhead zone;
    ColumnTextsFixture fx;
    const FileTable t = tableOf({HIDDEN, READONLY, LASTACCESSTIME, LASTWRITETIME, SIZE});
    struct Case {
        std::size_t file;
        std::vector<std::string> texts; // HIDDEN, READONLY, LASTACCESSTIME, LASTWRITETIME, SIZE
    };
    const Case cases[] = {
        {0, {"False", "False", "2 Mar 2021", "2 Mar 2021", "2500"}},
        {1, {"True", "False", "", "", "3"}},
        {2, {"False", "True", "1 Jan 1950", "1 Jan 2100", "5000"}},
        {3, {"False", "False", "1 Jan 1601", "1 Jan 1601", "0"}}, // no time: the zero day
        {4, {"False", "False", "1 Jan 2100", "1 Jan 1970", "5"}},
        {5, {"False", "True", "1 Jan 1950", "1 Jan 2100", "5000"}}, // the link shows its file
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        FillColumnTexts(t, fx.files[c.file], 1, t.columnCount(), 0, got);
        // An empty text in a case means "not compared". The case texts count from 0 and the filled
        // ones from 1, hence i + 1.
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            if (!c.texts[i].empty()) {
                EXPECT_EQ(got[i + 1], c.texts[i]) << fx.files[c.file] << " column " << i + 1;
            }
    }
}

TEST(ColumnTexts, AFileThatCannotBeReadHasTheZeroDayAndNoSize)
{
    TempTree tmp;
    const FileTable t = tableOf({HIDDEN, READONLY, CREATIONTIME, LASTWRITETIME, SIZE, ICONINDEX});
    const std::string gone = tmp.path(".gone.txt");
    const auto want = referenceTexts(t, gone, 0);
    std::vector<std::string> byPath, byStat;
    FillColumnTexts(t, gone, 1, t.columnCount(), 0, byPath);
    // The null stat stands for a file that could not be read; this form has to give the same texts
    // as the path form, which finds that out itself.
    FillColumnTexts(t, tmp.root(), ".gone.txt", nullptr, 1, t.columnCount(), 0, byStat);
    for (int i = 1; i <= t.columnCount(); ++i) {
        EXPECT_EQ(byPath[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(byStat[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)]) << i;
    }
    // The leading dot alone does not make it hidden: the flag needs a file that exists.
    EXPECT_EQ(byStat[1], "False") << "a missing file is not hidden";
    EXPECT_EQ(byStat[4], "1 Jan 1601");
    EXPECT_EQ(byStat[5], "0");
}

TEST(ColumnTexts, TheWalkMeetsTheFilesAStandardListingFinds)
{
    TempTree tmp;
    // Sizes run 0, 7, 14 up to 77, so an empty file is included and each size points to one file.
    for (int i = 0; i < 12; ++i)
        tmp.file("f" + std::to_string(i) + ".txt", std::string(static_cast<std::size_t>(i * 7), 'z'));
    tmp.file("b/deep/x.dat", "1");
    tmp.file("a/y.dat", "22");
    tmp.file(".h/z", "333");
    std::filesystem::create_symlink(tmp.path("f3.txt"), tmp.path("to-file"));
    std::filesystem::create_symlink(tmp.path("nowhere"), tmp.path("broken"));
    std::filesystem::create_directory_symlink(tmp.path("a"), tmp.path("to-folder"));
    // A pipe is neither a regular file nor a folder, so it must not be reported, and neither must
    // the broken link.
    ASSERT_EQ(::mkfifo(tmp.path("pipe").c_str(), 0600), 0);

    // Files of each folder in listing order, then its folders, never a link to a folder.
    std::vector<std::string> want;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(const std::string&)> list = [&](const std::string& folder) {
        std::vector<std::string> subs;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            // is_directory follows links, so the symlink test is what keeps to-folder out. That
            // link then fails is_regular_file as well and is dropped.
            if (e.is_directory() && !e.is_symlink())
                subs.push_back(folder + name + "/");
            else if (e.is_regular_file()) // a link counts when it leads to a file
                want.push_back(folder + name + " " + std::to_string(e.file_size()));
        }
        // Subfolders wait until the folder's own files are all listed, which is the order the walk
        // is held to.
        for (const auto& s : subs)
            list(s);
    };
    list(tmp.root());

    std::vector<std::string> got;
    EXPECT_TRUE(WalkFolder(tmp.root(), true, [&](const WalkedFile& f) {
        EXPECT_NE(f.info, nullptr);
        // The pointer is tested again because a failed EXPECT_NE does not stop the callback.
        EXPECT_TRUE(f.info && S_ISREG(f.info->st_mode) && f.info->st_size == f.size);
        got.push_back(f.folder + f.name + " " + std::to_string(f.size));
        return true;
    }));
    // Compares order as well as content, so the walk must neither sort nor regroup what the
    // listing gives. The link to f3.txt appears with its file's 21 bytes.
    EXPECT_EQ(got, want);
    EXPECT_EQ(got.size(), 16u) << "12 files, three in folders, the link to a file";
}
