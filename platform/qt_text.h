// The one bridge between the programs' std::string texts and Qt's QString.
// A text is UTF-8, but a file name is bytes, and a name from an old disk may
// hold bytes that are not UTF-8: such a byte crosses into Qt as a lone
// surrogate U+DC80..U+DCFF (which Qt draws as the replacement mark, and which
// no valid UTF-8 gives), and comes back from it as the same byte. So a name
// that went through a widget, a grid cell or a tree item's key reaches the
// file it names. Both directions are lossless for every byte string.
#pragma once

#include "platform/text.h"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace platform {

namespace detail {
// Valid UTF-8 appended. Qt's decoder drops a byte-order mark at the start of
// what it is given, which here is a character of a name like any other.
inline void appendUtf8Run(QString& out, std::string_view utf8)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    while (utf8.starts_with(kMark)) {
        out += QChar(0xFEFF);
        utf8.remove_prefix(kMark.size());
    }
    out += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
} // namespace detail

inline QString qs(std::string_view bytes)
{
    std::size_t valid = validUtf8Length(bytes);
    if (valid == bytes.size() && !bytes.starts_with("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (;;) {
        detail::appendUtf8Run(out, bytes.substr(0, valid));
        if (valid == bytes.size())
            return out;
        out += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[valid])));
        bytes.remove_prefix(valid + 1);
        valid = validUtf8Length(bytes);
    }
}

namespace detail {
// A lone U+DC80..U+DCFF at `i`: a byte qs() could not take as UTF-8.
inline bool isEscapedByte(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    return c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
}
} // namespace detail

inline std::string ss(const QString& text)
{
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size() && !detail::isEscapedByte(view, i))
        ++i;
    if (i == view.size())
        return text.toStdString();
    std::string out;
    out.reserve(static_cast<std::size_t>(view.size()));
    qsizetype start = 0;
    for (; i <= view.size(); ++i) {
        if (i < view.size() && !detail::isEscapedByte(view, i))
            continue;
        const QByteArray run = view.sliced(start, i - start).toUtf8();
        out.append(run.constData(), static_cast<std::size_t>(run.size()));
        if (i < view.size())
            out += static_cast<char>(view[i].unicode() - 0xDC00);
        start = i + 1;
    }
    return out;
}

} // namespace platform
