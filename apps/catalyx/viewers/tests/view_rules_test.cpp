#include "apps/catalyx/viewers/engine/view_rules.h"

#include <gtest/gtest.h>

using namespace catalyx;

namespace {

FileTable tableOf(const std::vector<std::pair<std::string, std::string>>& files) // name, folder
{
    FileTable t;
    t.setColumns({{"NAME", NAME, 1404}, {"DIRECTORY", DIRECTORY, 3912}});
    for (const auto& [name, folder] : files) {
        FileRow r;
        r.extKey = ExtensionKey(name);
        r.cells = {name, folder};
        t.addRow(std::move(r));
    }
    return t;
}

} // namespace

TEST(ViewRule, DefaultListsByWholeEntries)
{
    const ListerOptions o;
    struct Case { const char* key; ViewKind kind; };
    const Case kCases[] = {
        {"zip  ", ViewKind::Archive}, {"ACE", ViewKind::Archive}, {"hlp  ", ViewKind::Help},
        {"wav  ", ViewKind::Sound},   {"mp3", ViewKind::Sound},   {"txt  ", ViewKind::Text},
        {"rtf", ViewKind::Text},      {"jpg  ", ViewKind::Picture}, {"ico", ViewKind::Picture},
        {"htm  ", ViewKind::Page},    {"html", ViewKind::Page},   {"html  ", ViewKind::Page},
        {"exe  ", ViewKind::Nothing}, {"xyz  ", ViewKind::Nothing},
        {"   ", ViewKind::Nothing},   {"", ViewKind::Nothing},
        // Parts of an entry are no entry: no archive listing for ".a", no picture for ".gi".
        {"a  ", ViewKind::Nothing},   {"gi", ViewKind::Nothing},  {"r", ViewKind::Nothing},
        {"c", ViewKind::Nothing},     {"tm", ViewKind::Nothing},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ViewRule(c.key, o), c.kind) << '"' << c.key << '"';
}

TEST(ViewRule, ListsAreAskedInTheirOrder)
{
    ListerOptions o;
    o.FileTypeLists[1] = "WAV;TXT";       // sound before text
    o.FileTypeLists[3] = "TXT;JPG;HLP";   // text before picture; HLP before any list
    o.FileTypeLists[2] = "ZIP;HLP;TXT";   // archives first of all
    EXPECT_EQ(ViewRule("txt", o), ViewKind::Archive);
    EXPECT_EQ(ViewRule("hlp", o), ViewKind::Archive);
    o.FileTypeLists[2] = "ZIP";
    EXPECT_EQ(ViewRule("hlp", o), ViewKind::Help);
    EXPECT_EQ(ViewRule("txt", o), ViewKind::Sound);
    EXPECT_EQ(ViewRule("jpg", o), ViewKind::Text);
}

TEST(ViewRule, ListEntriesIgnoreCaseAndBlanks)
{
    EXPECT_TRUE(ListHasEntry("bmp; Jpg ;GIF", "JPG"));
    EXPECT_TRUE(ListHasEntry("BMP;JPG;", "bmp"));
    EXPECT_FALSE(ListHasEntry("BMP;JPG;", ""));
    EXPECT_FALSE(ListHasEntry("BMP;JPGX", "JPG"));
    EXPECT_FALSE(ListHasEntry("", "JPG"));
}

TEST(QuickViewKind, SearchesEachListsText)
{
    const ListerOptions o;
    struct Case { const char* path; bool hasDot; const char* ext; QuickKind::Kind kind; };
    const Case kCases[] = {
        {"/d/notes.txt", true, "TXT", QuickKind::Text},
        {"/d/Letter.Rtf", true, "RTF", QuickKind::Text},
        {"/d/page.htm", true, "HTM", QuickKind::Page},
        {"/d/a.jpg", true, "JPG", QuickKind::Picture},
        {"/d/x.R", true, "R", QuickKind::Picture},   // in "RTF" and in "CUR": the picture list is asked later
        {"/d/x.c", true, "C", QuickKind::Page},      // in "CSV", "ICO" and "CSS"
        {"/d/run.exe", true, "EXE", QuickKind::None},
        {"/my.dir/readme", true, "DIR/README", QuickKind::None},
        {"/d/readme", false, "", QuickKind::None},
    };
    for (const auto& c : kCases) {
        const QuickKind q = QuickViewKind(c.path, o);
        EXPECT_EQ(q.hasDot, c.hasDot) << c.path;
        EXPECT_EQ(q.ext, c.ext) << c.path;
        EXPECT_EQ(q.kind, c.kind) << c.path;
    }
}

TEST(PictureThumbPaths, EveryRowWhosePathEndsInAGraphicEntry)
{
    const ListerOptions o;
    const FileTable t = tableOf({{"photo.jpg", "/p/"},
                                 {"x.gi", "/p/"},        // a part of "GIF" only
                                 {"readme", "/my.pics/"}, // the last dot is in the folder
                                 {"Icon.ICO", "/p/q/"},
                                 {"notes.txt", "/p/"},
                                 {"it's & co.bmp", "/p/"}});
    EXPECT_EQ(PictureThumbPaths(t, o),
              (std::vector<std::string>{"/p/photo.jpg", "/p/q/Icon.ICO", "/p/it's & co.bmp"}));
    EXPECT_TRUE(PictureThumbPaths(tableOf({{"a.txt", "/p/"}}), o).empty());
    EXPECT_TRUE(PictureThumbPaths(tableOf({}), o).empty());
}

TEST(FitThumb, LongerSideBecomesTheFrameOthersKeepTheirSize)
{
    struct Case { Size2 in; Size2 out; };
    const Case kCases[] = {
        {{80, 60}, {80, 60}},     // within: unchanged
        {{100, 100}, {100, 100}}, // exactly the size: unchanged
        {{400, 50}, {100, 13}},   // wide: width to 100, height in proportion
        {{50, 400}, {13, 100}},   // tall
        {{300, 200}, {100, 67}},  // both over, width larger
        {{200, 300}, {67, 100}},  // both over, height larger
        {{250, 250}, {100, 100}}, // equal sides
        {{5000, 1}, {100, 1}},    // never thinner than a pixel
        {{0, 0}, {0, 0}},         // did not load
    };
    for (const auto& c : kCases)
        EXPECT_EQ(FitThumb(c.in, 100), c.out) << c.in.w << "x" << c.in.h;
}

TEST(FullPicGeometry, ScrollRangesAndLayout)
{
    EXPECT_EQ(ScrollMaximum(1000, 400), 600); // at the maximum the far edges meet
    EXPECT_EQ(ScrollMaximum(150, 400), -250); // smaller: runs below 0
    const FullPicLayout l = LayoutFullPic(412, 410, 17, 17);
    EXPECT_EQ(l.viewW, 395);
    EXPECT_EQ(l.viewH, 393);
    EXPECT_EQ(l.vBarX, 395);
    EXPECT_EQ(l.vBarH, 376);
    EXPECT_EQ(l.hBarY, 393);
    EXPECT_EQ(l.hBarW, 395);
    const FullPicLayout tiny = LayoutFullPic(10, 10, 17, 17);
    EXPECT_EQ(tiny.viewW, 0);
    EXPECT_EQ(tiny.vBarH, 0);
}
