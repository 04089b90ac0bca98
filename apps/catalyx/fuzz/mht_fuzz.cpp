// Fuzz entry point of the saved web archive's page (.mht), read from memory
// as the quick viewer reads the file's bytes: any bytes give the page or
// none, without harm. The page found is packed again into an archive of
// each transfer encoding (base64, quoted-printable, and as it is inside a
// multipart body), and each must give back the same page and charset.
#include "apps/catalyx/viewers/engine/mht.h"
#include "imaging/picture/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string toBase64(std::string_view s)
{
    static const char* const kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < s.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(s[i]) << 16 | static_cast<unsigned char>(s[i + 1]) << 8
                           | static_cast<unsigned char>(s[i + 2]);
        for (int k = 18; k >= 0; k -= 6)
            out += kDigits[(v >> k) & 63];
        if (out.size() % 78 == 76)
            out += "\r\n";
    }
    if (i + 1 == s.size()) {
        const unsigned v = static_cast<unsigned char>(s[i]) << 16;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == s.size()) {
        const unsigned v = static_cast<unsigned char>(s[i]) << 16 | static_cast<unsigned char>(s[i + 1]) << 8;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += kDigits[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string toQuotedPrintable(std::string_view s)
{
    std::string out;
    int column = 0;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (column > 70) {
            out += "=\r\n";
            column = 0;
        }
        if (b == '=' || b < 0x20 || b >= 0x7F) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "=%02X", b);
            out += hex;
            column += 3;
        } else {
            out += c;
            ++column;
        }
    }
    return out;
}

std::string htmlPart(const catalyx::MhtPage& page, const char* encoding, const std::string& body)
{
    std::string part = "Content-Type: text/html";
    if (!page.charset.empty())
        part += "; charset=\"" + page.charset + "\"";
    return part + "\r\nContent-Transfer-Encoding: " + encoding + "\r\n\r\n" + body;
}

void expectSame(const std::string& archive, const catalyx::MhtPage& page)
{
    const auto back = catalyx::MhtHtml(archive);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->html == page.html);
    FUZZ_CHECK(back->charset == page.charset);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto page = catalyx::MhtHtml(bytes);
    if (!page)
        return 0;
    // A charset the header line could not carry in quotes is left out.
    if (page->charset.find_first_of("\"\r\n") != std::string::npos)
        return 0;
    for (const char c : page->charset)
        FUZZ_CHECK(!(c >= 'A' && c <= 'Z'));
    expectSame(htmlPart(*page, "base64", toBase64(page->html)), *page);
    expectSame(htmlPart(*page, "quoted-printable", toQuotedPrintable(page->html)), *page);
    // As it is inside a multipart body, with a boundary the page does not hold.
    std::string boundary = "----=_Part_0";
    while (page->html.find(boundary) != std::string::npos)
        boundary += "x";
    if (boundary.size() < 64) {
        const std::string archive = "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"" + boundary
                                    + "\"\r\n\r\n--" + boundary + "\r\n" + htmlPart(*page, "8bit", page->html)
                                    + "\r\n--" + boundary + "--\r\n";
        const auto back = catalyx::MhtHtml(archive);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(back->html == page->html + "\r\n");
        FUZZ_CHECK(back->charset == page->charset);
    }
    return 0;
}
