/*
 * Checks the HTML thumbnail page as it is built up: the fixed template, the fragment for one path,
 * the whole page and the file written from it. Page tests read attributes back with a regular
 * expression and resolve their references as a browser would, so a path counts as kept only if it
 * returns byte for byte. The expected numbers are those of a default ThumbSizes, and a change
 * there has to be carried into the literals here.
 */
#include "apps/catalyx/viewers/engine/thumb_page.h"

#include "platform/files.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <regex>

using namespace catalyx;

namespace {

// Text after the last CR LF is not returned but fails the check on start, since start then stops
// short of the size. Empty text gives no lines and passes.
std::vector<std::string> crlfLines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return out;
}

// What a browser gives back for an attribute: the references resolved.
std::string unescape(const std::string& s)
{
    // Each & must open a reference that a semicolon closes. Numeric references are read as decimal
    // only: &#39; gives the name #39, then 39, the apostrophe. An unknown name adds nothing, so
    // the comparison with the path fails. Working on a QString keeps non-ASCII characters whole.
    const QString html = QString::fromStdString(s);
    QString out;
    for (int i = 0; i < html.size();) {
        if (html[i] != '&') {
            out += html[i++];
            continue;
        }
        const int semi = html.indexOf(';', i);
        const QString name = html.mid(i + 1, semi - i - 1);
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name.startsWith('#')) out += QString::fromUcs4(std::u32string(1, char32_t(name.mid(1).toUInt())).data(), 1);
        i = semi + 1;
    }
    return out.toStdString();
}

std::vector<std::string> attributes(const std::string& page, const std::string& name)
{
    std::vector<std::string> out;
    // The value ends at the next apostrophe, so a path whose own apostrophe was left unescaped
    // comes back cut short and fails the comparison.
    const std::regex re(name + "='([^']*)'");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

} // namespace

TEST(ThumbPage, TemplateHasItsLinesAndRules)
{
    const auto lines = crlfLines(ThumbTemplate());
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines[0], "<HTML><HEAD>");
    EXPECT_EQ(lines[2],
              "\t.spanborder{margin-left:##DIFF_2_IMAGES##;margin-top:##DIFF_2_IMAGES##; BORDER-LEFT:1px solid "
              "#AAAAAA;BORDER-TOP:1px solid #AAAAAA;BORDER-RIGHT:1px solid #AAAAAA;BORDER-BOTTOM:1px solid "
              "#AAAAAA;cursor:hand;width:##OUTER_SPAN_SIZE##;height:##OUTER_SPAN_SIZE##}");
    EXPECT_EQ(lines[4], "\t.noborder{BORDER-LEFT:0px;BORDER-TOP:0px;BORDER-RIGHT:0px;BORDER-BOTTOM:0px;cursor:hand}");
    EXPECT_EQ(lines[7], "<script language=\"javascript\">");
    EXPECT_EQ(lines[47], "</script>");
    EXPECT_EQ(lines[49], "<body bgcolor=\"##BODY_BGCOLOR##\" >");
    EXPECT_EQ(lines[50], "##IMAGE_DETAILS##\t\t\t");
    EXPECT_EQ(lines[52], "</HTML>");
    for (const char* f : {"function setSize(img)", "function mOut(obj)", "function mOver(obj)"})
        EXPECT_NE(ThumbTemplate().find(f), std::string::npos) << f;
}

TEST(ThumbPage, FragmentOfAPlainPath)
{
    EXPECT_EQ(ThumbFragment("/p/a.jpg", ThumbSizes{}),
              "<span readonly class='borderspan' style='width:130;height:150'>"
              "<span id='/p/a.jpg' readonly onmouseout='mOut(this)' onmouseover='mOver(this)' class='border' "
              "style='cursor:hand;width:110;height:110'>"
              "<img src='file:///p/a.jpg' onload='setSize(this)' id='/p/a.jpg' style='cursor:hand;'></span>"
              "<input id='/p/a.jpg' type='text' class='noborder' style='width:110;cursor:hand;text-align:center;"
              "color:#ffffff;background-color:#666666' readonly value='/p/a.jpg' align='right'></span>\r\n");
}

TEST(ThumbPage, EveryPlaceholderIsReplacedWithTheSizes)
{
    const std::string page = ThumbnailPage({"/p/a.jpg", "/p/b.gif"}, ThumbSizes{});
    EXPECT_EQ(page.find("##"), std::string::npos);
    for (const char* want : {"mSizeHeightWidthCont = 110;", "mSizeHeightWidth = 100;", "bgcolor=\"#FFFFFF\"",
                             "margin-left:20;margin-top:20;", "width:130;height:130}",
                             ".border{BORDER-LEFT:1px solid #AAAAAA;",
                             "background-color:#999999;cursor:hand}", ".highlight{BORDER-LEFT:1px solid #333333;"})
        EXPECT_NE(page.find(want), std::string::npos) << want;
    // The fragments stand in list order on the details line, before its tabs.
    const auto a = page.find("id='/p/a.jpg'"), b = page.find("id='/p/b.gif'");
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(a, b);
    // A fragment ends in CR LF, so the three tabs that follow the placeholder in the template end
    // up on a line of their own.
    EXPECT_NE(page.find("</span>\r\n\t\t\t\r\n</BODY>"), std::string::npos);
    EXPECT_EQ(crlfLines(ThumbnailPage({}, ThumbSizes{})).size(), 53u);
}

TEST(ThumbPage, AwkwardPathsComeBackWhole)
{
    // Each path breaks a different step: quotes, & and angle brackets the HTML attribute, %, # and
    // ? the file URL, and the third holds a template placeholder that must survive as part of a
    // name.
    const std::vector<std::string> paths = {"/home/it's/Tom & Jerry.jpg", "/p/<b>\"q\".bmp",
                                            "/p/##BODY_BGCOLOR##.gif", "/p/50% #1?.jpg", "/p/caf\xC3\xA9.jpg"};
    const std::string page = ThumbnailPage(paths, ThumbSizes{});
    const auto ids = attributes(page, "id");
    const auto values = attributes(page, "value");
    const auto srcs = attributes(page, "src");
    // Each fragment carries its path as id three times, on the inner span, the image and the text
    // box, but has only one src. Hence ids[i * 3 + k] below.
    ASSERT_EQ(ids.size(), paths.size() * 3);
    ASSERT_EQ(srcs.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(unescape(ids[i * 3 + k]), paths[i]);
        EXPECT_EQ(unescape(values[i]), paths[i]);
        // The src is encoded twice, as a URL and then as an attribute, so it is undone in reverse.
        // Strict mode rejects a URL with characters left unencoded instead of repairing it.
        const QUrl url(QString::fromStdString(unescape(srcs[i])), QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << srcs[i];
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile().toStdString(), paths[i]) << srcs[i];
    }
    EXPECT_NE(page.find("bgcolor=\"#FFFFFF\""), std::string::npos);
    for (char c : page)
        EXPECT_GE(static_cast<unsigned char>(c), 9) << "plain ASCII page";
    EXPECT_EQ(page.find('\x80'), std::string::npos);
}

TEST(ThumbPage, WrittenWholeIntoTheGivenFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<std::string> paths = {"/p/a.jpg"};
    const std::string file = WriteThumbnailPage(dir.path().toStdString(), paths, ThumbSizes{});
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file, dir.path().toStdString() + "/" + kThumbPageName);
    // The file holds one CR LF more than the string ThumbnailPage returns.
    EXPECT_EQ(platform::readBytes(file).value_or(""), ThumbnailPage(paths, ThumbSizes{}) + "\r\n");
    EXPECT_EQ(WriteThumbnailPage(dir.path().toStdString() + "/missing", paths, ThumbSizes{}), "");
}
