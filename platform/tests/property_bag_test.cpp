/*
 * Checks PropertyBag, a store of named QVariant values, and the text form it can be turned into.
 * Names match without regard to case. write compares a value with its default and keeps it only if
 * they differ, while writeAlways keeps it regardless, and read hands back the caller's default for
 * a missing name. toText and fromText are tested as a pair that must bring back the same names,
 * types and values, and fromText also on damaged text, where a bad line is dropped and the others
 * still count.
 */
#include "platform/property_bag.h"

#include "platform/colour.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

using platform::PropertyBag;

TEST(PropertyBag, MissingKeyReadsAsDefault)
{
    PropertyBag bag;
    EXPECT_EQ(bag.read("Caption", "Label1").toString(), "Label1");
    // With no default given, a missing key reads as an invalid QVariant, which tells it apart from
    // an empty string.
    EXPECT_FALSE(bag.read("Caption").isValid());
    EXPECT_FALSE(bag.contains("Caption"));
    EXPECT_TRUE(bag.isEmpty());
}

TEST(PropertyBag, KeysMatchWithoutCaseAndKeepFirstSpelling)
{
    PropertyBag bag;
    bag.writeAlways("PicBack", 5);
    // The second write replaces the value but not the spelling of the name.
    bag.writeAlways("PICBACK", 7);
    EXPECT_EQ(bag.read("picback").toInt(), 7);
    EXPECT_TRUE(bag.contains("pIcBaCk"));
    EXPECT_EQ(bag.keys(), QStringList{"PicBack"});
    bag.remove("PICBACK");
    EXPECT_TRUE(bag.isEmpty());
}

TEST(PropertyBag, KeysListedInKeyOrder)
{
    PropertyBag bag;
    bag.writeAlways("TABWIDE", 1);
    bag.writeAlways("Caption", 2);
    bag.writeAlways("borderWidth", 3);
    // Case is ignored in the order too; a plain character sort would put borderWidth last, after
    // the capitals.
    EXPECT_EQ(bag.keys(), (QStringList{"borderWidth", "Caption", "TABWIDE"}));
}

TEST(PropertyBag, ValueEqualToDefaultIsLeftOutWhateverItsNumericType)
{
    struct Case {
        const char* what;
        QVariant value;
        QVariant defaultValue;
        bool stored;
    };
    // Numbers are compared by value across types. 0x8000000F is 2147483663 unsigned and
    // -2147483633 as a signed int, and the two count as the same colour. The same bits are not
    // enough at 64 bits, where -1 and the largest quint64 differ. A float 0.1 is not exactly the
    // double 0.1, yet the two must match. A bool does not equal the int 0 when true, and a number
    // never equals its text here.
    const Case kCases[] = {
        {"int and double", QVariant(1), QVariant(1.0), false},
        {"double and qint64", QVariant(1.0), QVariant(qint64(1)), false},
        {"int and qint64", QVariant(1), QVariant(qint64(1)), false},
        {"short and int", QVariant::fromValue<short>(5), QVariant(5), false},
        {"float and double", QVariant(8.0f), QVariant(8.0), false},
        {"single 0.1 and double 0.1", QVariant(0.1f), QVariant(0.1), false},
        {"system colour uint and uint", QVariant(uint(0x8000000F)), QVariant(uint(platform::sys::ButtonFace)), false},
        {"system colour uint and negative int", QVariant(uint(0x8000000F)), QVariant(int(-2147483633)), false},
        {"system colour uint and qint64", QVariant(uint(0x8000000F)), QVariant(qint64(0x8000000F)), false},
        {"bool and bool", QVariant(false), QVariant(false), false},
        {"bool and int", QVariant(true), QVariant(0), true},
        {"string", QVariant("Label1"), QVariant("Label1"), false},
        {"string differs by case", QVariant("label1"), QVariant("Label1"), true},
        {"empty string against no default", QVariant(""), QVariant(), true},
        {"nothing against nothing", QVariant(), QVariant(), false},
        {"null picture against no picture", QVariant(QImage()), QVariant(), false},
        {"int 2 and double 2.5", QVariant(2), QVariant(2.5), true},
        {"negative int and uint", QVariant(-1), QVariant(uint(1)), true},
        {"qint64 -1 and quint64 max", QVariant(qint64(-1)), QVariant(~quint64(0)), true},
        {"number and numeric text", QVariant(5), QVariant("5"), true},
        {"font", QVariant(QFont("Liberation Sans", 9)), QVariant(QFont("Liberation Sans", 9)), false},
        {"font differs", QVariant(QFont("Liberation Sans", 10)), QVariant(QFont("Liberation Sans", 9)), true},
    };
    for (const auto& c : kCases) {
        // A new bag for each case, since they all use the same key.
        PropertyBag bag;
        bag.write("Key", c.value, c.defaultValue);
        EXPECT_EQ(bag.contains("Key"), c.stored) << c.what;
    }
}

TEST(PropertyBag, WritingTheDefaultRemovesAnEarlierValue)
{
    PropertyBag bag;
    bag.write("DrawStyle", 0, 5);
    EXPECT_EQ(bag.read("DrawStyle", 5).toInt(), 0);
    // Leaving out the default has to delete the 0 stored before, or a later read would still find
    // it. The other spelling shows that the removal ignores case.
    bag.write("drawstyle", 5, 5);
    EXPECT_FALSE(bag.contains("DrawStyle"));
    EXPECT_EQ(bag.read("DrawStyle", 5).toInt(), 5);
}

TEST(PropertyBag, WriteAlwaysKeepsValuesEqualToDefault)
{
    PropertyBag bag;
    bag.writeAlways("FontSize", 8.0f);
    EXPECT_TRUE(bag.contains("FontSize"));
    EXPECT_FLOAT_EQ(bag.read("FontSize", 8.0f).toFloat(), 8.0f);
}

// One opaque pixel, one half transparent and the rest clear, so a loss of the alpha channel on the
// way through text would show.
QImage smallPicture()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(2, 1, qRgba(0, 0, 255, 128));
    return image;
}

TEST(PropertyBag, TextFormRoundTripsEveryStoredType)
{
    QFont font("Liberation Serif", 13);
    font.setBold(true);
    font.setItalic(true);

    PropertyBag bag;
    bag.writeAlways("Enabled", false);
    bag.writeAlways("Visible", true);
    bag.writeAlways("BorderWidth", -3);
    bag.writeAlways("DrawStyle", QVariant::fromValue<short>(-2));
    bag.writeAlways("PicBack", uint(platform::sys::WindowText));
    // This is -1099511627776, which does not fit in 32 bits; the next value does not fit in a
    // signed 64-bit number either.
    bag.writeAlways("Big", qint64(-1) << 40);
    bag.writeAlways("Bigger", ~quint64(0));
    bag.writeAlways("FontSize", 8.25f);
    bag.writeAlways("Ratio", 0.1);
    // Holds a backslash followed by the letter n as well as a true line break, and ends in a
    // backslash. The text form must keep these apart.
    bag.writeAlways("Caption", "a=b\\n\nline two\r\n=end \\");
    bag.writeAlways("Blank", "");
    bag.writeAlways("Font", font);
    bag.writeAlways("Picture", smallPicture());
    bag.writeAlways("Icon", QPixmap::fromImage(smallPicture()));
    bag.writeAlways("NoPicture", QImage());
    bag.writeAlways("PictureList", QVariant());
    // The name itself holds an equals sign and a backslash, so names need escaping too; otherwise
    // the line would be split at the wrong equals sign.
    bag.writeAlways("Key=With\\Equals", 1);
    bag.writeAlways("Extensions", QStringList{"txt", "mdb;html"});
    bag.writeAlways("Tint", QColor(1, 2, 3));

    const QString text = bag.toText();
    const PropertyBag back = PropertyBag::fromText(text);
    EXPECT_EQ(back.keys(), bag.keys()) << text.toStdString();

    for (const QString& key : bag.keys()) {
        const QVariant a = bag.read(key);
        const QVariant b = back.read(key);
        // The type is checked by itself, because QVariant can call an int and a double of equal
        // value equal.
        EXPECT_EQ(b.typeId(), a.typeId()) << key.toStdString();
        // Pictures are brought to one pixel format before comparing, as a decoded picture may use
        // another format than the one stored.
        if (a.typeId() == QMetaType::QPixmap)
            EXPECT_EQ(b.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32), smallPicture());
        else if (a.typeId() == QMetaType::QImage)
            EXPECT_EQ(b.value<QImage>().convertToFormat(QImage::Format_ARGB32),
                      a.value<QImage>().isNull() ? QImage() : smallPicture()) << key.toStdString();
        else
            EXPECT_EQ(b, a) << key.toStdString();
    }
    EXPECT_EQ(back.read("PicBack").toUInt(), 0x80000008u);
    EXPECT_EQ(back.read("Caption").toString(), "a=b\\n\nline two\r\n=end \\");
    EXPECT_EQ(back.read("Font").value<QFont>(), font);
    EXPECT_TRUE(back.read("NoPicture").value<QImage>().isNull());
}

TEST(PropertyBag, TextFormIsOneLinePerKey)
{
    PropertyBag bag;
    bag.writeAlways("Caption", "two\nlines");
    bag.writeAlways("Max", 100);
    // The line break in the value is written as a backslash and an n, which keeps the entry on one
    // line.
    EXPECT_EQ(bag.toText(), "Caption=string:two\\nlines\nMax=int:100\n");
}

TEST(PropertyBag, DamagedLinesAreIgnored)
{
    // Each bad line fails in its own way: no equals sign, no name, no type, an unknown type, or a
    // value that does not fit its type. 12abc is refused whole instead of being read as 12, and
    // 70000 is above 32767, the most a short holds. The good lines stand at the start and the end,
    // so reading must go on past the bad ones. The last one has no line end, and the one before it
    // ends in a carriage return that must not join the value.
    const QString text = "Good=int:7\n"
                         "\n"
                         "no equals sign\n"
                         "=int:5\n"
                         "NoType=12\n"
                         "Unknown=widget:12\n"
                         "BadInt=int:12abc\n"
                         "BadBool=bool:yes\n"
                         "BadEscape=string:ends with \\\n"
                         "BadEscape2=string:\\q\n"
                         "BadPicture=image:!!notbase64!!\n"
                         "NotPng=image:aGVsbG8=\n"
                         "BadFont=font:\n"
                         "BadData=data:AAAA\n"
                         "BadData2=data:%%\n"
                         "Overflow=short:70000\n"
                         "Empty=empty:junk\n"
                         "Caption=string:still read\r\n"
                         "AlsoGood=bool:true";
    const PropertyBag bag = PropertyBag::fromText(text);
    EXPECT_EQ(bag.keys(), (QStringList{"AlsoGood", "Caption", "Good"}));
    EXPECT_EQ(bag.read("good").toInt(), 7);
    EXPECT_EQ(bag.read("caption").toString(), "still read");
    EXPECT_TRUE(bag.read("alsogood").toBool());
}

TEST(PropertyBag, LaterLineForSameKeyWinsAndKeepsFirstSpelling)
{
    const PropertyBag bag = PropertyBag::fromText("TabCount=int:2\nTABCOUNT=int:5\n");
    EXPECT_EQ(bag.keys(), QStringList{"TabCount"});
    EXPECT_EQ(bag.read("tabcount").toInt(), 5);
}

TEST(PropertyBag, TextFormLeavesOutObjectReferences)
{
    // Declared before the bag, which holds a pointer to it.
    QObject imageList;
    PropertyBag bag;
    bag.writeAlways("PictureList", QVariant::fromValue(&imageList));
    bag.writeAlways("Mode", 1);
    EXPECT_EQ(bag.read("PictureList").value<QObject*>(), &imageList);
    // The pointer can be read back in memory but gets no line in the text, where an address would
    // mean nothing to a later run.
    EXPECT_EQ(bag.toText(), "Mode=int:1\n");
}

TEST(PropertyBag, EmptyTextGivesEmptyBag)
{
    EXPECT_TRUE(PropertyBag::fromText("").isEmpty());
    EXPECT_TRUE(PropertyBag().toText().isEmpty());
}

} // namespace
