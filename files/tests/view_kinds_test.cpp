// View kinds by extension, file node icons and tab patterns.
#include "files/ViewerState.h"
#include "files/view_kinds.h"

#include <QImageReader>
#include <gtest/gtest.h>

using namespace files;

class ViewKinds : public ::testing::Test {
protected:
    ViewerState state = defaultViewerState();
};

TEST_F(ViewKinds, TableOfExtensions)
{
    struct Case {
        const char* ext;
        int kind;
    };
    constexpr Case kCases[] = {
        {".DOC", -1}, {".TTF", -2}, {".XLS", -3}, {".AVI", -4}, {".TIF", -5}, {".BSK", -6},
        {".PPT", -8}, {".MPP", -8}, {".VSD", -8}, {".PCX", -8}, {".PP", -8},  {".PC", -8},
        {".", -8},    {".TXT", 0},  {".CSV", 0},  {".BMP", 1},  {".JPG", 1},  {".HTM", 2},
        {".HTML", 2}, {".MHT", 2},  {".ZIP", 3},  {".CAB", 3},  {".RAR", 3},  {".MP3", 4},
        {".WAV", 4},  {".MDB", 5},  {".PNG", 1},  {".SVG", 1},  {".XPM", 1},  {".JPEG", 1},
        // Unknown: text while the option is on.
        {".XYZ", 0}, {".C", 0},    {" ", 0},     {".SD", 0},
        // Lower case never matches the fixed rules; the tab lists are upper-cased, so it falls through.
        {".doc", 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ViewTypeOfExtension(state, c.ext), c.kind) << c.ext;

    state.Options.UnknownAsText = 0;
    EXPECT_EQ(ViewTypeOfExtension(state, ".XYZ"), -9);
    EXPECT_EQ(ViewTypeOfExtension(state, " "), -9);
    EXPECT_EQ(ViewTypeOfExtension(state, ".C"), -9);
    EXPECT_EQ(ViewTypeOfExtension(state, ".TXT"), 0);
}

TEST_F(ViewKinds, PicturesTheReaderReadsAreShownAsPictures)
{
    // The default Picture tab: the original kinds first, then PNG, SVG, XPM
    // and every other kind the picture reader has here.
    const std::string list = state.FilterTab[1].Extensions;
    EXPECT_EQ(list, PictureExtensions());
    EXPECT_EQ(list.rfind("bmp;dib;gif;jpg;emf;ico;cur;wmf;png;svg;xpm", 0), 0u) << list;
    for (const QByteArray& kind : QImageReader::supportedImageFormats())
        EXPECT_NE((";" + list + ";").find(";" + kind.toLower().toStdString() + ";"), std::string::npos) << kind.data();
    EXPECT_EQ(defaultTabExtensions(1), list);

    // A profile that kept the old list still shows what the reader reads as
    // a picture, and a kind the user gave another tab stays there.
    state.FilterTab[1].Extensions = "bmp;dib;gif;jpg;emf;ico;cur;wmf";
    EXPECT_EQ(ViewTypeOfExtension(state, ".PNG"), 1);
    EXPECT_EQ(ViewTypeOfExtension(state, ".XPM"), 1);
    EXPECT_TRUE(ReadsAsPicture(".PNG"));
    EXPECT_TRUE(ReadsAsPicture(".png"));
    EXPECT_FALSE(ReadsAsPicture(".TXT"));
    EXPECT_FALSE(ReadsAsPicture(" "));
    state.FilterTab[0].Extensions = "txt;png";
    EXPECT_EQ(ViewTypeOfExtension(state, ".PNG"), 0);
}

TEST_F(ViewKinds, FirstTabInPositionOrderWins)
{
    state.FilterTab[1].Extensions = "txt;png";
    EXPECT_EQ(ViewTypeOfExtension(state, ".TXT"), 0);
    EXPECT_EQ(ViewTypeOfExtension(state, ".PNG"), 1);
    // The Other and ALL lists are never searched for view kinds.
    state.FilterTab[6].Extensions = "xyz";
    state.Options.UnknownAsText = 0;
    EXPECT_EQ(ViewTypeOfExtension(state, ".XYZ"), -9);
}

TEST_F(ViewKinds, IconIndexes)
{
    EXPECT_EQ(IconIndexOfExtension(state, ".BSK"), 3); // coloured tabs off: plain picture for all
    EXPECT_EQ(IconIndexOfExtension(state, ".TXT"), 3);
    state.Options.ColouredTabs = 1;
    EXPECT_EQ(IconIndexOfExtension(state, ".BSK"), 27);
    EXPECT_EQ(IconIndexOfExtension(state, ".TXT"), 14);
    EXPECT_EQ(IconIndexOfExtension(state, ".GIF"), 15);
    EXPECT_EQ(IconIndexOfExtension(state, ".MDB"), 19);
    EXPECT_EQ(IconIndexOfExtension(state, ".QQQ"), 21);
    state.FilterTab[6].Extensions = "qqq";
    EXPECT_EQ(IconIndexOfExtension(state, ".QQQ"), 20); // Other counts for icons
}

TEST_F(ViewKinds, TabPatterns)
{
    EXPECT_EQ(ExtListToPattern("mdb", 5), "*.mdb");
    EXPECT_EQ(ExtListToPattern("*", 7), "*.*");
    EXPECT_EQ(ExtListToPattern("htm;html;mht", 2), "*.htm;*.html;*.mht");
    EXPECT_EQ(ExtListToPattern("*", 6), "*.*");
    EXPECT_EQ(ExtListToPattern("", 6), "*.*");
    EXPECT_EQ(ExtListToPattern("a*.txt;b?.doc", 6), "a*.txt;b?.doc");
    EXPECT_EQ(ExtListToPattern("", 0), "*.*");
}
