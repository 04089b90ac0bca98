/*
 * Keeps named values under case-folded keys and turns them into lines of key=type:value text and
 * back. write() drops a value that equals its default, using sameValue() to compare across number
 * and picture types, so read() must be given the same default. toText() passes each entry through
 * encode() and escape(); fromText() splits with keyEnd() and reverses them with unescape() and
 * decode(). A value that cannot be encoded or a line that cannot be decoded is left out without
 * stopping the rest.
 */
#include "platform/property_bag.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFont>
#include <QImage>
#include <QPixmap>

#include <optional>

namespace platform {

namespace {

// Only the map key is folded; each entry keeps the spelling it was first written with.
QString foldKey(const QString& key) { return key.toCaseFolded(); }

enum class NumberKind { None, Bool, Signed, Unsigned, Float, Double };

NumberKind numberKind(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return NumberKind::Bool;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return NumberKind::Signed;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return NumberKind::Unsigned;
    case QMetaType::Float:
        return NumberKind::Float;
    case QMetaType::Double:
        return NumberKind::Double;
    default:
        return NumberKind::None;
    }
}

// A missing value, a null image and a null pixmap count as the same, so an empty picture equals an
// absent default.
bool isNoPicture(const QVariant& v)
{
    if (!v.isValid())
        return true;
    if (v.typeId() == QMetaType::QImage)
        return v.value<QImage>().isNull();
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>().isNull();
    return false;
}

// Colours are 32-bit values that one caller may hold as a negative int and
// another as an unsigned int; a pair of 32-bit integers therefore compares by
// its bits. Other integers compare by value.
bool integersEqual(const QVariant& a, const QVariant& b)
{
    const bool aSigned = numberKind(a) == NumberKind::Signed;
    const bool bSigned = numberKind(b) == NumberKind::Signed;
    const bool a32 = a.metaType().sizeOf() <= 4;
    const bool b32 = b.metaType().sizeOf() <= 4;
    // int -1 and uint 4294967295 share the bits 0xFFFFFFFF and are equal. Shorter types are
    // widened first, so short -1 and ushort 65535 differ.
    if (a32 && b32 && aSigned != bSigned) {
        const auto bits = [](const QVariant& v, bool isSigned) {
            return isSigned ? static_cast<quint32>(v.toInt()) : v.toUInt();
        };
        return bits(a, aSigned) == bits(b, bSigned);
    }
    if (aSigned && bSigned)
        return a.toLongLong() == b.toLongLong();
    if (!aSigned && !bSigned)
        return a.toULongLong() == b.toULongLong();
    const QVariant& s = aSigned ? a : b;
    const QVariant& u = aSigned ? b : a;
    const qlonglong sv = s.toLongLong();
    // The sign is tested first because -1 cast to unsigned would equal 18446744073709551615.
    return sv >= 0 && static_cast<qulonglong>(sv) == u.toULongLong();
}

// Whether a value equals a default, for leaving defaults out of the bag.
bool sameValue(const QVariant& value, const QVariant& defaultValue)
{
    const NumberKind a = numberKind(value);
    const NumberKind b = numberKind(defaultValue);
    if (a != NumberKind::None && b != NumberKind::None) {
        // Any non-zero number counts as true, so true equals a default of 1 or -1.
        if (a == NumberKind::Bool || b == NumberKind::Bool)
            return value.toBool() == defaultValue.toBool();
        const bool aInt = a == NumberKind::Signed || a == NumberKind::Unsigned;
        const bool bInt = b == NumberKind::Signed || b == NumberKind::Unsigned;
        if (aInt && bInt)
            return integersEqual(value, defaultValue);
        // A single-precision value equals a default written as the nearest
        // single: FontSize 8.25f against 8.25, 0.1f against 0.1.
        if (a == NumberKind::Float || b == NumberKind::Float)
            return value.toFloat() == defaultValue.toFloat();
        // Reached by a double against a double or an integer.
        return value.toDouble() == defaultValue.toDouble();
    }
    // Tested before the picture branch, which would call a null image and an invalid default
    // different.
    if (isNoPicture(value) && isNoPicture(defaultValue))
        return true;
    const auto isPicture = [](const QVariant& v) {
        return v.typeId() == QMetaType::QImage || v.typeId() == QMetaType::QPixmap;
    };
    if (isPicture(value) || isPicture(defaultValue)) {
        if (!isPicture(value) || !isPicture(defaultValue))
            return false;
        const auto image = [](const QVariant& v) {
            const QImage i = v.typeId() == QMetaType::QPixmap ? v.value<QPixmap>().toImage()
                                                              : v.value<QImage>();
            // One common pixel format lets the same picture match whether held as an image, a
            // pixmap or in another depth.
            return i.convertToFormat(QImage::Format_ARGB32);
        };
        return image(value) == image(defaultValue);
    }
    // Outside numbers and pictures the types must match: the text "5" does not equal a default
    // number 5, so it is stored.
    if (value.typeId() != defaultValue.typeId())
        return false;
    return value == defaultValue;
}

// A line feed would end the entry, a bare "=" could end the key, and a final carriage return would
// be cut as part of the line ending, so these are written with a backslash, as is the backslash
// itself: "a=b" becomes "a\=b".
QString escape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '=': out += QLatin1String("\\="); break;
        default: out += c;
        }
    }
    return out;
}

// Undoes escape(); nullopt for a dangling or unknown escape.
std::optional<QString> unescape(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i == s.size())
            return std::nullopt;
        switch (s[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case '=': out += u'='; break;
        default: return std::nullopt;
        }
    }
    return out;
}

QString pngBase64(const QImage& image)
{
    // A null image becomes empty text, which imageFromBase64() turns back into a null image rather
    // than an error.
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QImage> imageFromBase64(const QString& text)
{
    if (text.isEmpty())
        return QImage();
    // Stray characters make the decoding fail instead of being skipped, so damaged text is not
    // taken for a picture.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(*decoded, "PNG"))
        return std::nullopt;
    return image;
}

// The "type:value" text of a value; nullopt for a type the bag cannot write.
std::optional<QString> encode(const QVariant& v)
{
    if (!v.isValid())
        return QStringLiteral("empty:");
    switch (v.typeId()) {
    case QMetaType::Bool:
        return QStringLiteral("bool:") + (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    case QMetaType::Short:
        return QStringLiteral("short:") + QString::number(v.toInt());
    case QMetaType::UShort:
        return QStringLiteral("ushort:") + QString::number(v.toUInt());
    case QMetaType::Int:
        return QStringLiteral("int:") + QString::number(v.toInt());
    case QMetaType::UInt:
        return QStringLiteral("uint:") + QString::number(v.toUInt());
    // Both widths share one tag, so a long comes back from decode() as a long long.
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QStringLiteral("long:") + QString::number(v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QStringLiteral("ulong:") + QString::number(v.toULongLong());
    case QMetaType::Float:
        // Nine significant digits bring back the same float and 17 the same double; 0.1f is
        // written as 0.100000001.
        return QStringLiteral("float:") + QString::number(static_cast<double>(v.toFloat()), 'g', 9);
    case QMetaType::Double:
        return QStringLiteral("double:") + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QString:
        return QStringLiteral("string:") + escape(v.toString());
    case QMetaType::QFont:
        return QStringLiteral("font:") + escape(v.value<QFont>().toString());
    case QMetaType::QImage:
        return QStringLiteral("image:") + pngBase64(v.value<QImage>());
    case QMetaType::QPixmap:
        return QStringLiteral("pixmap:") + pngBase64(v.value<QPixmap>().toImage());
    default: {
        // Any other streamable type (a colour object, a list of texts) keeps
        // its value through Qt's own serialisation rather than being lost.
        // An object reference has no such form and is left out.
        if (!v.metaType().hasRegisteredDataStreamOperators())
            return std::nullopt;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Fixed, and the same in decode(), so the byte layout does not follow the Qt version in
        // use.
        out.setVersion(QDataStream::Qt_6_0);
        out << v;
        if (out.status() != QDataStream::Ok)
            return std::nullopt;
        return QStringLiteral("data:") + QString::fromLatin1(bytes.toBase64());
    }
    }
}

// Strict counterpart of encode(): an unknown type, malformed text or a number out of range gives
// nullopt, which makes fromText() drop the entry. "short:40000" is refused because a short ends at
// 32767.
std::optional<QVariant> decode(const QString& type, const QString& text)
{
    bool ok = false;
    if (type == u"empty")
        return text.isEmpty() ? std::optional<QVariant>(QVariant()) : std::nullopt;
    if (type == u"bool") {
        if (text == u"true")
            return QVariant(true);
        if (text == u"false")
            return QVariant(false);
        return std::nullopt;
    }
    if (type == u"short") {
        const short n = text.toShort(&ok);
        // fromValue() keeps the short type; the plain constructor would promote it to int.
        return ok ? std::optional<QVariant>(QVariant::fromValue(n)) : std::nullopt;
    }
    if (type == u"ushort") {
        const ushort n = text.toUShort(&ok);
        return ok ? std::optional<QVariant>(QVariant::fromValue(n)) : std::nullopt;
    }
    if (type == u"int") {
        const int n = text.toInt(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (type == u"uint") {
        const uint n = text.toUInt(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (type == u"long") {
        const qlonglong n = text.toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (type == u"ulong") {
        const qulonglong n = text.toULongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (type == u"float") {
        const float n = text.toFloat(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (type == u"double") {
        const double n = text.toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (type == u"string") {
        const auto s = unescape(text);
        return s ? std::optional<QVariant>(QVariant(*s)) : std::nullopt;
    }
    if (type == u"font") {
        const auto s = unescape(text);
        QFont font;
        if (!s || s->isEmpty() || !font.fromString(*s))
            return std::nullopt;
        return QVariant(font);
    }
    if (type == u"image" || type == u"pixmap") {
        const auto image = imageFromBase64(text);
        if (!image)
            return std::nullopt;
        if (type == u"image")
            return QVariant(*image);
        return QVariant(image->isNull() ? QPixmap() : QPixmap::fromImage(*image));
    }
    if (type == u"data") {
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        QDataStream in(*decoded);
        in.setVersion(QDataStream::Qt_6_0);
        QVariant v;
        in >> v;
        // Left-over bytes count as damage, and an invalid value is refused since encode() writes
        // that as "empty:".
        if (in.status() != QDataStream::Ok || !in.atEnd() || !v.isValid())
            return std::nullopt;
        return v;
    }
    return std::nullopt;
}

// Index of the first "=" that is not escaped, or -1.
qsizetype keyEnd(const QString& line)
{
    // A backslash skips the character after it: in "a\=b=int:1" the "=" at 2 is passed over and 4
    // is returned.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == u'=')
            return i;
    }
    return -1;
}

} // namespace

// The stored value comes back in its own type, not converted to the default's; a stored invalid
// value is returned too, not the default.
QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const
{
    const auto it = values_.find(foldKey(key));
    return it == values_.end() ? defaultValue : it->second.value;
}

Colour PropertyBag::readColour(const QString& key, Colour defaultValue) const
{
    // A 64-bit step holds both a negative int and an unsigned int above 2147483647 before the cast
    // to Colour.
    return static_cast<Colour>(read(key, static_cast<qint32>(defaultValue)).toLongLong());
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    // Removing, rather than just not writing, also clears a different value stored earlier under
    // this key.
    if (sameValue(value, defaultValue))
        remove(key);
    else
        writeAlways(key, value);
}

// Stores even a value equal to a default. After writes to "Left" and then "LEFT" there is one
// entry, still spelled "Left", with the second value.
void PropertyBag::writeAlways(const QString& key, const QVariant& value)
{
    const QString folded = foldKey(key);
    const auto it = values_.find(folded);
    if (it == values_.end())
        values_.emplace(folded, Entry{key, value});
    else
        it->second.value = value;
}

bool PropertyBag::contains(const QString& key) const
{
    return values_.count(foldKey(key)) != 0;
}

void PropertyBag::remove(const QString& key)
{
    values_.erase(foldKey(key));
}

QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const auto& [folded, entry] : values_)
        out << entry.key;
    return out;
}

QString PropertyBag::toText() const
{
    QString out;
    for (const auto& [folded, entry] : values_) {
        const auto value = encode(entry.value);
        if (!value)
            continue; // a type Qt cannot serialise either
        // The text "a=b" under Caption gives the line Caption=string:a\=b.
        out += escape(entry.key) + u'=' + *value + u'\n';
    }
    return out;
}

PropertyBag PropertyBag::fromText(const QString& text)
{
    PropertyBag bag;
    for (QString line : text.split(u'\n')) {
        // Accepts lines ending in CR LF; a carriage return in the data was escaped, so this one is
        // no part of it.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype eq = keyEnd(line);
        // Skips a line without a bare "=" and one whose key is empty.
        if (eq <= 0)
            continue;
        const auto key = unescape(QStringView(line).left(eq));
        if (!key || key->isEmpty())
            continue;
        const QString rest = line.mid(eq + 1);
        // The first colon ends the type, so "string:a:b" keeps "a:b" as its text.
        const qsizetype colon = rest.indexOf(u':');
        if (colon < 0)
            continue;
        const auto value = decode(rest.left(colon), rest.mid(colon + 1));
        // Stored with writeAlways() because no defaults are known here; when a key is repeated the
        // last readable line wins.
        if (value)
            bag.writeAlways(*key, *value);
    }
    return bag;
}

} // namespace platform
