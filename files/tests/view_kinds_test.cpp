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
        ViewKind kind;
    };
    constexpr Case kCases[] = {
        {".DOC", ViewKind::Document}, {".TTF", ViewKind::Font}, {".XLS", ViewKind::Sheets}, {".AVI", ViewKind::Video},
        {".TIF", ViewKind::TifPicture}, {".BSK", ViewKind::BasketFile},
        {".PPT", ViewKind::Ole}, {".MPP", ViewKind::Ole}, {".VSD", ViewKind::Ole}, {".PCX", ViewKind::Ole},
        {".PP", ViewKind::Ole}, {".PC", ViewKind::Ole},
        {".", ViewKind::Ole}, {".TXT", ViewKind::Text}, {".CSV", ViewKind::Text}, {".BMP", ViewKind::Picture},
        {".JPG", ViewKind::Picture}, {".HTM", ViewKind::Web},
        {".HTML", ViewKind::Web}, {".MHT", ViewKind::Web}, {".ZIP", ViewKind::Archive}, {".CAB", ViewKind::Archive},
        {".RAR", ViewKind::Archive}, {".MP3", ViewKind::Sound},
        {".WAV", ViewKind::Sound}, {".MDB", ViewKind::Database}, {".PNG", ViewKind::Picture}, {".SVG", ViewKind::Picture},
        {".XPM", ViewKind::Picture}, {".JPEG", ViewKind::Picture},
        // Unknown: text while the option is on.
        {".XYZ", ViewKind::Text}, {".C", ViewKind::Text}, {" ", ViewKind::Text}, {".SD", ViewKind::Text},
        // Lower case never matches the fixed rules; the tab lists are upper-cased, so it falls through.
        {".doc", ViewKind::Text},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ViewTypeOfExtension(state, c.ext), c.kind) << c.ext;

    state.Options.UnknownAsText = 0;
    EXPECT_EQ(ViewTypeOfExtension(state, ".XYZ"), ViewKind::Unknown);
    EXPECT_EQ(ViewTypeOfExtension(state, " "), ViewKind::Unknown);
    EXPECT_EQ(ViewTypeOfExtension(state, ".C"), ViewKind::Unknown);
    EXPECT_EQ(ViewTypeOfExtension(state, ".TXT"), ViewKind::Text);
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
    EXPECT_EQ(ViewTypeOfExtension(state, ".PNG"), ViewKind::Picture);
    EXPECT_EQ(ViewTypeOfExtension(state, ".XPM"), ViewKind::Picture);
    EXPECT_TRUE(ReadsAsPicture(".PNG"));
    EXPECT_TRUE(ReadsAsPicture(".png"));
    EXPECT_FALSE(ReadsAsPicture(".TXT"));
    EXPECT_FALSE(ReadsAsPicture(" "));
    state.FilterTab[0].Extensions = "txt;png";
    EXPECT_EQ(ViewTypeOfExtension(state, ".PNG"), ViewKind::Text);
}

TEST_F(ViewKinds, FirstTabInPositionOrderWins)
{
    state.FilterTab[1].Extensions = "txt;png";
    EXPECT_EQ(ViewTypeOfExtension(state, ".TXT"), ViewKind::Text);
    EXPECT_EQ(ViewTypeOfExtension(state, ".PNG"), ViewKind::Picture);
    // The Other and ALL lists are never searched for view kinds.
    state.FilterTab[6].Extensions = "xyz";
    state.Options.UnknownAsText = 0;
    EXPECT_EQ(ViewTypeOfExtension(state, ".XYZ"), ViewKind::Unknown);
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
