// Fuzz entry point of the text view's way from a file's bytes to what the
// box shows: the decoding (byte-order marks, UTF-8, Windows-1252; the whole
// file or only its start) must give valid UTF-8 that reads back the same
// after a UTF-8 mark, and the shown form must keep every character, with no
// line past the break length and no control character left in it.
#include "apps/viewer/view/engine/text_views.h"
#include "platform/text.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
// Qt's check (outside the instrumented code, so the fuzzer does not pay for
// its loop) gives the same answer as a byte-by-byte walk of those rules for
// every string of up to three bytes and every four-byte form.
bool validUtf8(std::string_view s)
{
    return QByteArrayView(s.data(), qsizetype(s.size())).isValidUtf8();
}

// For every UTF-16 unit, 1 when the box must not get it: neither kept as it
// is nor the mark. A look-up, not a test, for each shown character.
unsigned char notShowable[0x10000];

void fillNotShowable()
{
    for (char32_t c = 0; c < 0x10000; ++c)
        notShowable[c] = !viewer::shownAsIs(char16_t(c)) && char16_t(c) != viewer::kControlMark;
}

// 1 when one of the four UTF-16 units of `word` must not be shown.
unsigned notShowable4(std::uint64_t word)
{
    return notShowable[word & 0xFFFF] | notShowable[(word >> 16) & 0xFFFF] | notShowable[(word >> 32) & 0xFFFF]
         | notShowable[word >> 48];
}

void checkShown(const std::string& decoded)
{
    const QString text = QString::fromStdString(decoded);
    const auto shown = viewer::shownText(text);
    // What the box gets keeps every character but line ends (CR LF is one,
    // and a CR is never kept, so counting the three ends is enough).
    const qsizetype kept = text.size() - text.count(u'\n') - text.count(u'\r') - text.count(QChar(0x2029));
    static const bool filled = (fillNotShowable(), true);
    (void)filled;
    const QChar* const at = shown.text.constData();
    const qsizetype n = shown.text.size();
    qsizetype shownChars = 0;
    bool longerThanBreak = false;
    for (qsizetype start = 0; start <= n;) {
        qsizetype end = shown.text.indexOf(u'\n', start);
        if (end < 0)
            end = n;
        // A surrogate pair is kept whole, so a broken line may take one more.
        const qsizetype line = end - start;
        if (line > viewer::kLongLine + 1)
            __builtin_trap();
        longerThanBreak = longerThanBreak || line > viewer::kLongLine;
        // Sixteen units a step, read as words.
        unsigned any = 0;
        qsizetype k = start;
        for (; k + 16 <= end; k += 16) {
            std::uint64_t w[4];
            std::memcpy(w, at + k, sizeof w);
            any |= notShowable4(w[0]) | notShowable4(w[1]) | notShowable4(w[2]) | notShowable4(w[3]);
        }
        for (; k < end; ++k)
            any |= notShowable[at[k].unicode()];
        if (any != 0)
            __builtin_trap();
        shownChars += line;
        start = end + 1;
    }
    if (shownChars != kept || (longerThanBreak && !shown.broken))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string whole;
    for (const bool cut : {false, true}) {
        const std::string text = platform::decodeUserText(bytes, cut);
        // Most files decode the same whole or cut; the checks below depend on
        // the text alone, so a text already checked is not checked again.
        if (cut && text == whole)
            break;
        if (!validUtf8(text))
            __builtin_trap();
        if (platform::decodeUserText(std::string(platform::kUtf8Bom) + text) != text)
            __builtin_trap();
        checkShown(text);
        if (!cut)
            whole = text;
    }
    return 0;
}
