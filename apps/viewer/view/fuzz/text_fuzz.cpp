// Fuzz entry point of the text view's way from a file's bytes to what the
// box shows: the decoding (byte-order marks, UTF-8, Windows-1252; the whole
// file or only its start) must give valid UTF-8 that reads back the same
// after a UTF-8 mark, and the shown form must keep every character, with no
// line past the break length and no control character left in it.
#include "apps/viewer/view/engine/text_views.h"
#include "platform/text.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size())
            return false;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (c & 0x3F);
        }
        constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

void checkShown(const std::string& decoded)
{
    const QString text = QString::fromStdString(decoded);
    const auto shown = viewer::shownText(text);
    // What the box gets keeps every character but line ends (CR LF is one).
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (c != u'\n' && c != u'\r' && c != 0x2029)
            ++kept;
    }
    qsizetype shownChars = 0, line = 0;
    bool longerThanBreak = false;
    for (const QChar ch : shown.text) {
        const char16_t c = ch.unicode();
        if (c == u'\n') {
            line = 0;
            continue;
        }
        if (!viewer::shownAsIs(c) && c != viewer::kControlMark)
            __builtin_trap();
        ++shownChars;
        // A surrogate pair is kept whole, so a broken line may take one more.
        if (++line > viewer::kLongLine + 1)
            __builtin_trap();
        longerThanBreak = longerThanBreak || line > viewer::kLongLine;
    }
    if (shownChars != kept || (longerThanBreak && !shown.broken))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool cut : {false, true}) {
        const std::string text = platform::decodeUserText(bytes, cut);
        if (!validUtf8(text))
            __builtin_trap();
        if (platform::decodeUserText(std::string(platform::kUtf8Bom) + text) != text)
            __builtin_trap();
        checkShown(text);
    }
    return 0;
}
