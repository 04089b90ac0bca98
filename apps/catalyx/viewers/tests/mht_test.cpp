/*
 * Feeds small mail-format archives to MhtHtml and checks the page that comes out: its decoded
 * bytes and the charset its headers name. The result is optional, so a test that expects a page
 * asserts it before reading html or charset. Malformed containers must give no result, while a
 * malformed escape inside a good page stays in it as text.
 */
#include "apps/catalyx/viewers/engine/mht.h"

#include <gtest/gtest.h>

using namespace catalyx;

namespace {

// The boundary value itself starts with four dashes, so with the two that mark a delimiter the
// lines between parts start with six. The image stands before the page, so taking the first part
// would be wrong.
const std::string kArchive =
    "From: <Saved by hand>\r\n"
    "Subject: A page\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/related;\r\n"
    "\ttype=\"text/html\";\r\n"
    "\tboundary=\"----=_NextPart_01\"\r\n"
    "\r\n"
    "This is a multi-part message in MIME format.\r\n"
    "\r\n"
    "------=_NextPart_01\r\n"
    "Content-Type: image/gif\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "R0lGODlh\r\n"
    "\r\n"
    "------=_NextPart_01\r\n"
    "Content-Type: text/html; charset=\"Windows-1252\"\r\n"
    "Content-Transfer-Encoding: quoted-printable\r\n"
    "\r\n"
    "<html><body><p class=3D\"x\">caf=E9 and a very long line that the saver =\r\n"
    "broke here</p></body></html>\r\n"
    "\r\n"
    "------=_NextPart_01--\r\n";

} // namespace

TEST(MhtHtml, QuotedPrintablePartOfARelatedArchive)
{
    const auto page = MhtHtml(kArchive);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->charset, "windows-1252");
    // The = at the line's end joins it to the next, so the first CR LF left is the one after the
    // closing html tag. E9 stays one raw byte: the charset is reported, not applied.
    EXPECT_EQ(page->html.substr(0, page->html.find("\r\n")),
              "<html><body><p class=\"x\">caf\xE9 and a very long line that the saver broke here</p></body></html>");
}

TEST(MhtHtml, NestedBase64AndSinglePartPages)
{
    // Bare LF line ends, one boundary unquoted and one quoted. The base64 runs over two lines: the
    // first gives the bold Hi, the second the exclamation mark.
    const std::string nested = "Content-Type: multipart/mixed; boundary=outer\n\n"
                               "--outer\n"
                               "Content-Type: multipart/alternative; boundary=\"inner\"\n\n"
                               "--inner\n"
                               "Content-Type: text/plain\n\nplain words\n"
                               "--inner\n"
                               "Content-Type: TEXT/HTML; charset=utf-8\n"
                               "Content-Transfer-Encoding: BASE64\n\n"
                               "PGI+SGk8L2I+\nIQ==\n"
                               "--inner--\n"
                               "--outer--\n";
    auto page = MhtHtml(nested);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->html, "<b>Hi</b>!");
    EXPECT_EQ(page->charset, "utf-8");

    page = MhtHtml("Content-Type: text/html\r\n\r\n<p>one part</p>");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->html, "<p>one part</p>");
    EXPECT_EQ(page->charset, "");
}

TEST(MhtHtml, AnythingElseGivesNoPage)
{
    std::string deep;
    // Twelve containers inside one another, with boundaries ba to bl, around a real html part: no
    // page, though two levels give one.
    for (int i = 0; i < 12; ++i)
        deep += std::string("Content-Type: multipart/mixed; boundary=b") + char('a' + i) + "\n\n--b" + char('a' + i) + "\n";
    deep += "Content-Type: text/html\n\n<p>too deep</p>\n";
    const std::string kCases[] = {
        "",
        "<html><body>a plain page</body></html>",
        "Content-Type: multipart/related\r\n\r\n--x\r\nContent-Type: text/html\r\n\r\n<p>no boundary</p>",
        "Content-Type: multipart/related; boundary=x\r\n\r\n--x\r\nContent-Type: image/png\r\n\r\n....\r\n--x--\r\n",
        "Content-Type: text/html\r\nno blank line ends these headers",
        "Content-Type: multipart/related; boundary=x\r\n\r\n--x\r\nContent-Type: text/html",
        "not a header line\r\n\r\n<p>x</p>",
        deep,
    };
    for (const auto& c : kCases)
        EXPECT_FALSE(MhtHtml(c)) << c.substr(0, 60);
}

TEST(MhtHtml, BrokenEscapesStayAsTheyStand)
{
    const auto page = MhtHtml("Content-Type: text/html\nContent-Transfer-Encoding: quoted-printable\n\n"
                              "a=ZZb=4");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->html, "a=ZZb=4");
}

TEST(MhtHtml, EscapesTakeExactlyTwoHexDigitsOfEitherCase)
{
    struct Case {
        const char* body;
        const char* html;
    };
    // A parser like strtol accepts a sign, a leading blank or a 0x prefix, so each digit has to be
    // checked by itself.
    const Case kCases[] = {
        {"caf=e9", "caf\xE9"},     // lower-case digits decode too
        {"=3D=3d", "=="},
        {"a=-1b", "a=-1b"},        // a sign is no digit
        {"a=+1b", "a=+1b"},
        {"a= 1b", "a= 1b"},
        {"a=4", "a=4"},            // one digit left at the end
        {"a=0xb", "a=0xb"},
    };
    for (const auto& c : kCases) {
        const auto page = MhtHtml(std::string("Content-Type: text/html\nContent-Transfer-Encoding: quoted-printable\n\n") +
                                  c.body);
        ASSERT_TRUE(page) << c.body;
        EXPECT_EQ(page->html, c.html) << c.body;
    }
}
