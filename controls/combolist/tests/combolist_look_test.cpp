// The list's look as its own part: each change announces the key the saved
// settings use, redoes what the list shows, and the look's settings file
// text stays as saved files have it.
#include "combolist_fixture.h"

#include "platform/property_bag.h"

#include <QSignalSpy>
#include <functional>

using namespace combotest;
using controls::ComboListLook;

using ComboLookTest = ComboFixture;

// The cases run one after another on the same empty list, so each change meets the look that the
// earlier ones left. With no items in it, DrawStyle 1 can be set without a picture list.
TEST_F(ComboLookTest, EachChangeAnnouncesItsSavedKeyOnce)
{
    struct Case {
        const char* key;
        std::function<void(ComboListLook&)> change;
    };
    const Case cases[] = {
        {"Fontname", [](ComboListLook& l) { l.setFontname("Courier New"); }},
        {"FontSize", [](ComboListLook& l) { l.setFontSize(11); }},
        {"FontSize", [](ComboListLook& l) { l.setFontSize(0); }}, // size kept, still announced
        {"ForeColor", [](ComboListLook& l) { l.setForecolor(platform::rgb(1, 2, 3)); }},
        {"BackColor", [](ComboListLook& l) { l.setBackColor(platform::rgb(1, 2, 3)); }},
        {"GridColor", [](ComboListLook& l) { l.setGridColor(platform::rgb(1, 2, 3)); }},
        {"GridLines", [](ComboListLook& l) { l.setGridLines(true); }},
        {"BorderStyle", [](ComboListLook& l) { l.setBorderStyle(1); }},
        {"DrawStyle", [](ComboListLook& l) { l.setDrawStyle(1); }},
        {"RowHeight", [](ComboListLook& l) { l.setRowHeight(300); }},
        {"DropDownHeight", [](ComboListLook& l) { l.setDropDownHeight(2000); }},
        {"ToolTip", [](ComboListLook& l) { l.setToolTipFlag(true); }},
    };
    make(0);
    for (const Case& c : cases) {
        // A new spy for each case starts counting at 0, so signals from make() or an earlier case
        // are not included.
        QSignalSpy spy(combo, &ComboList::propertyChanged);
        c.change(combo->look());
        // This has to be an ASSERT, because the next line reads the first recorded signal and
        // there would be none after a count of 0.
        ASSERT_EQ(spy.count(), 1) << c.key;
        EXPECT_EQ(spy.at(0).at(0).toString(), QString::fromLatin1(c.key));
    }
}

TEST_F(ComboLookTest, RejectedRowHeightIsKeptButNotAnnounced)
{
    make(0);
    // One value is not a number and the other is a number out of range; both take the same path.
    for (const QVariant& bad : {QVariant(QString("tall")), QVariant(0)}) {
        QSignalSpy spy(combo, &ComboList::propertyChanged);
        EXPECT_THROW(combo->look().setRowHeight(bad), controls::ComboListError);
        EXPECT_EQ(spy.count(), 0) << bad.toString().toStdString();
        // The setter throws, yet the getter returns the refused value with its original type. Code
        // that catches the error cannot take RowHeight() for the height in use.
        EXPECT_EQ(combo->look().RowHeight(), bad);
    }
}

TEST_F(ComboLookTest, BorderPlacesTheConstituentsInsideIt)
{
    make(1);
    combo->look().setBorderStyle(0);
    const QPoint flush = combo->parts().editBox()->pos();
    combo->look().setBorderStyle(1);
    // The border moves the edit box by 2 pixels on both axes. Measuring against the flush position
    // keeps the check independent of where the box stands without a border.
    EXPECT_EQ(combo->parts().editBox()->pos(), flush + QPoint(2, 2));
    // The list area has to move along with the edit box, so its offset from the box stays the
    // height of the box.
    EXPECT_EQ(combo->parts().listArea()->pos() - combo->parts().editBox()->pos(),
              QPoint(0, combo->parts().editBox()->height()));
}

TEST_F(ComboLookTest, BackColourRecoloursTheEditBoxAndTheControl)
{
    make(1);
    const platform::Colour sand = platform::rgb(250, 240, 230);
    combo->look().setBackColor(sand);
    EXPECT_EQ(combo->parts().editBox()->palette().color(QPalette::Base), QColor(250, 240, 230));
    EXPECT_EQ(combo->palette().color(QPalette::Window), QColor(250, 240, 230));
    // The palette alone does not prove that anything was drawn, so the bottom right pixel of a
    // rendered image is read as well.
    EXPECT_EQ(combo->grab().toImage().pixelColor(combo->width() - 1, combo->height() - 1), QColor(250, 240, 230));
}

// A settings file a list wrote: every look key with a value off its default.
constexpr const char* kSavedLook = "BackColor=int:15134970\n"
                                   "BorderStyle=int:0\n"
                                   "DrawStyle=int:1\n"
                                   "DropDownHeight=int:4300\n"
                                   "Fontname=string:Liberation Mono\n"
                                   "FontSize=double:9\n"
                                   "ForeColor=int:460809\n"
                                   "GridColor=int:197121\n"
                                   "GridLines=bool:true\n"
                                   "Mode=int:1\n"
                                   "RowHeight=string:310\n"
                                   "ToolTip=bool:true\n";

TEST_F(ComboLookTest, SavedLookLoadsAndSavesTheSameText)
{
    // Built directly and not through make(), so the settings are read into a list that the fixture
    // has not set up.
    combo = new ComboList(&host);
    combo->ReadProperties(platform::PropertyBag::fromText(QString::fromLatin1(kSavedLook)));
    const ComboListLook& look = combo->look();
    // Colours are saved as one number with red in the lowest byte: 250 + 240 * 256 + 230 * 65536 =
    // 15134970.
    EXPECT_EQ(look.BackColor(), platform::rgb(250, 240, 230));
    EXPECT_EQ(look.BorderStyle(), 0);
    EXPECT_EQ(look.DrawStyle(), 1);
    EXPECT_EQ(look.DropDownHeight(), 4300);
    EXPECT_EQ(look.Fontname(), "Liberation Mono");
    EXPECT_DOUBLE_EQ(look.FontSize(), 9);
    EXPECT_EQ(look.forecolor(), platform::rgb(9, 8, 7));
    EXPECT_EQ(look.GridColor(), platform::rgb(1, 2, 3));
    EXPECT_TRUE(look.GridLines());
    // The height keeps the string type it has in the file. Turned into a number, it would be saved
    // under another type tag and the text comparison at the end would fail.
    EXPECT_EQ(look.RowHeight(), QVariant(QString("310")));
    EXPECT_TRUE(look.ToolTip());
    EXPECT_EQ(combo->parts().viewState().gridOn, 1);
    EXPECT_EQ(combo->parts().viewState().dropHeight, 0); // stored only until the host assigns it

    platform::PropertyBag saved;
    combo->WriteProperties(saved);
    // Comparing the whole text also pins the order of the keys and their type tags, not just the
    // values.
    EXPECT_EQ(saved.toText().toStdString(), kSavedLook);
}

TEST_F(ComboLookTest, NewListSavesOnlyItsBorderAndFont)
{
    // A local object with a parent: it is destroyed when the test body ends, before the fixture's
    // host, so the host does not delete it a second time.
    ComboList fresh(&host);
    platform::PropertyBag saved;
    fresh.WriteProperties(saved);
    // Values such as the colours, the row height and the grid are left out for an untouched list,
    // while the border and the font are written even though nobody set them.
    EXPECT_EQ(saved.toText().toStdString(), "BorderStyle=int:0\n"
                                            "Fontname=string:Liberation Sans\n"
                                            "FontSize=double:8.25\n");
}
