// The behaviours a host may set: the DrawFrame switch, the greyed caption of
// a disabled box and the "backcolor" key.
#include "controls/cellpane/tests/cellpane_support.h"

#include "platform/property_bag.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace cellpane_test;
using platform::PropertyBag;
using Behaviour = Cellpane::Behaviour;

// With no switch set, DrawFrame is stored without effect, disabling leaves ForeColor alone and the
// background is saved as "PicBack".
const Behaviour kPlain{};
const Behaviour kFramed{.frameSwitch = true, .greyCaptionWhenDisabled = true};
// Differs from kFramed only in the key under which the background is saved and reported as
// changed.
const Behaviour kFramedBackcolor{.frameSwitch = true, .greyCaptionWhenDisabled = true, .backcolorKey = true};
namespace sys = platform::sys;

bool allLinesVisible(const Cellpane& box, bool visible)
{
    for (int n = 1; n <= 7; ++n)
        if (box.line(n).visible != visible)
            return false;
    return true;
}

TEST(CellpaneBehaviour, NewBoxShowsItsFrameFromTheNextRedraw)
{
    Cellpane box(nullptr, kFramed);
    EXPECT_EQ(box.DrawFrame(), 1);
    // The property is 1 from construction, but the lines keep their own visible flag, which
    // changes only when a redraw applies the property.
    EXPECT_TRUE(allLinesVisible(box, false));
    box.resize(40, 30);
    box.show(); // the pending resize redraws
    EXPECT_TRUE(allLinesVisible(box, true));
}

// The value is compared with 1, not tested for being nonzero, so 2 and -1 hide the frame just as 0
// does.
TEST(CellpaneBehaviour, DrawFrameOtherThanOneHidesAllSevenLines)
{
    Cellpane box(nullptr, kFramed);
    box.resize(40, 30);
    // An empty caption keeps text away from the pixels sampled below.
    box.SetCaption("");
    paintLinesApart(box);
    // Drops the keys reported during the setup, so the first pass sees just the one from
    // SetDrawFrame.
    box.takeChangedKeys();

    for (short value : {0, 2, -1}) {
        SCOPED_TRACE(value);
        box.SetDrawFrame(value);
        EXPECT_TRUE(allLinesVisible(box, false));
        const QImage img = shot(box);
        EXPECT_EQ(at(img, 20, 0), kWhite);
        EXPECT_EQ(at(img, 38, 15), kWhite);
        EXPECT_EQ(at(img, 20, 29), kWhite);
        EXPECT_EQ(box.takeChangedKeys(), QStringList{"DrawFrame"});

        // Brings the frame back so that the next value again has visible lines to hide; the key
        // this reports is then taken away too.
        box.SetDrawFrame(1);
        EXPECT_TRUE(allLinesVisible(box, true));
        EXPECT_EQ(at(shot(box), 20, 0), kRed);
        box.takeChangedKeys();
    }
}

// Pressing hides the lines. A redraw with the frame switch applies DrawFrame, still 1, and shows
// them again although the box stays pressed; without the switch a redraw leaves them hidden.
TEST(CellpaneBehaviour, OnlyAFrameSwitchsRedrawBringsPressedLinesBack)
{
    struct Case {
        const char* name;
        Behaviour behaviour;
        bool linesAfterRedraw;
    };
    for (const Case& c : {Case{"plain", kPlain, false}, Case{"framed", kFramed, true},
                          Case{"framed, backcolor", kFramedBackcolor, true}}) {
        SCOPED_TRACE(c.name);
        Cellpane box(nullptr, c.behaviour);
        box.resize(40, 30);
        // A visible widget gets its resize event at once, while a hidden one gets it when shown,
        // so the box must be on screen before the resize below.
        box.show();
        box.KeepDown();
        // The width has to change, as Qt sends no resize event for an unchanged size and there
        // would be no redraw.
        box.resize(44, 30);
        EXPECT_EQ(box.line(1).visible, c.linesAfterRedraw);
        EXPECT_EQ(box.line(5).visible, c.linesAfterRedraw);
        EXPECT_TRUE(box.isPressed()); // the single border stays either way
    }
}

// Reads the Disabled group, the one Qt paints a disabled label with. It also serves for an enabled
// box, since the caption colours are set alike in every group.
QColor captionColour(const Cellpane& box)
{
    return box.captionLabel()->palette().color(QPalette::Disabled, QPalette::WindowText);
}

// Greying overwrites ForeColor with BorderRight's colour and keeps no copy of the old value.
// Enabling therefore sets ButtonText, and the red is lost.
TEST(CellpaneBehaviour, DisabledBoxGreysItsCaptionWithTheRightLineColour)
{
    Cellpane box(nullptr, kFramed);
    box.SetForeColor(kRed);
    box.SetBorderRight(kGrey);
    box.setEnabled(false);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.ForeColor(), kGrey);
    EXPECT_EQ(platform::fromQColor(captionColour(box)), kGrey);

    box.setEnabled(true);
    EXPECT_EQ(box.ForeColor(), sys::ButtonText); // ForeColor does not come back
    EXPECT_EQ(platform::fromQColor(captionColour(box)), resolved(box, sys::ButtonText));
}

// The caption shows ForeColor on the background colour in every colour
// group, as the values name them at the box's last redraw: a system colour
// follows the box's palette, while the host window's palette never reaches
// the caption.
TEST(CellpaneBehaviour, CaptionColoursFollowTheBoxsValuesAtEachRedraw)
{
    QWidget host;
    // The host owns the box and deletes it, so the test must not.
    auto* box = new Cellpane(&host);
    // Compares three colour groups because Qt chooses one by the state of the widget and its
    // window; a colour set in one group alone would change with focus or disabling.
    auto captionShows = [&](Colour text, Colour back) {
        const QPalette& pal = box->captionLabel()->palette();
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_EQ(platform::fromQColor(pal.color(g, QPalette::WindowText)), text) << g;
            EXPECT_EQ(platform::fromQColor(pal.color(g, QPalette::Window)), back) << g;
        }
    };
    box->SetForeColor(kRed);
    captionShows(kRed, resolved(*box, box->PicBack()));
    box->SetPicBack(kBlue);
    captionShows(kRed, kBlue);
    box->DrawCellpane(); // the same colours again
    captionShows(kRed, kBlue);
    box->SetForeColor(sys::ButtonText);
    box->SetPicBack(sys::ButtonFace);
    // ButtonText becomes green and Button yellow in the box's own palette, so the two system
    // colours set above must resolve to these at the next redraw.
    QPalette own = box->palette();
    own.setColor(QPalette::ButtonText, QColor(0, 255, 0));
    own.setColor(QPalette::Button, QColor(255, 255, 0));
    box->setPalette(own);
    box->DrawCellpane();
    captionShows(kGreen, kYellow);
    // White on grey would appear in the caption if it inherited from the host. It is checked
    // before and after a redraw, as either could let the host's palette in.
    QPalette other = host.palette();
    other.setColor(QPalette::WindowText, QColor(255, 255, 255));
    other.setColor(QPalette::Window, QColor(128, 128, 128));
    host.setPalette(other);
    captionShows(kGreen, kYellow);
    box->DrawCellpane();
    captionShows(kGreen, kYellow);
    // A plain colour replaces the system one for the text alone; the ground still resolves to the
    // box's yellow.
    box->SetForeColor(kWhite);
    captionShows(kWhite, kYellow);
}

// Checking the label's Disabled group as well shows that Qt's own greying does not reach the
// caption either.
TEST(CellpaneBehaviour, PlainBoxKeepsItsCaptionColourWhenDisabled)
{
    Cellpane box;
    box.SetForeColor(kRed);
    box.SetBorderRight(kGrey);
    box.setEnabled(false);
    EXPECT_EQ(box.ForeColor(), kRed);
    EXPECT_EQ(platform::fromQColor(captionColour(box)), kRed);
}

// A load assigns the enabled state without the action that setEnabled triggers. If it greyed the
// caption, the ForeColor held in the bag would be replaced by BorderRight.
TEST(CellpaneBehaviour, LoadingDisabledDoesNotGreyTheCaption)
{
    PropertyBag bag;
    bag.write("Enabled", false);
    bag.write("ForeColor", QVariant(uint(kRed)));
    bag.write("BorderRight", QVariant(uint(kGrey)));
    Cellpane box(nullptr, kFramed);
    ASSERT_TRUE(box.LoadProperties(bag));
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.ForeColor(), kRed);
}

TEST(CellpaneBehaviour, BackgroundKeyAndDrawFrameInTheBag)
{
    struct Case {
        Behaviour behaviour;
        const char* backKey;
        bool savesDrawFrame;
    };
    const Case cases[] = {
        {kPlain, "PicBack", false},
        {kFramed, "PicBack", true},
        {kFramedBackcolor, "backcolor", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backKey);
        Cellpane saved(nullptr, c.behaviour);
        saved.SetPicBack(kBlue);
        // The changed key carries the same name as the bag key, so it follows the behaviour too.
        EXPECT_EQ(saved.takeChangedKeys().last(), c.backKey);
        saved.SetDrawFrame(0);
        PropertyBag bag;
        saved.SaveProperties(bag);
        EXPECT_TRUE(bag.contains(c.backKey));
        // Exactly one of the two names may be present. The std::string makes this compare text;
        // two const char* would compare addresses.
        EXPECT_EQ(bag.contains("PicBack"), std::string(c.backKey) == "PicBack");
        EXPECT_EQ(bag.contains("backcolor"), std::string(c.backKey) == "backcolor");
        EXPECT_EQ(bag.contains("DrawFrame"), c.savesDrawFrame);

        Cellpane box(nullptr, c.behaviour);
        box.resize(40, 30);
        ASSERT_TRUE(box.LoadProperties(PropertyBag::fromText(bag.toText())));
        EXPECT_EQ(box.PicBack(), kBlue);
        // A plain box saves no DrawFrame, so there is nothing to read back for it.
        if (c.savesDrawFrame) {
            EXPECT_EQ(box.DrawFrame(), 0);
            EXPECT_TRUE(allLinesVisible(box, false));
        }
    }

    // Absent keys: background button face, frame shown.
    Cellpane box(nullptr, kFramedBackcolor);
    box.resize(40, 30);
    // Moves the value off its default, so the 1 seen after the load proves that a missing key
    // resets it.
    box.SetDrawFrame(0);
    ASSERT_TRUE(box.LoadProperties(PropertyBag()));
    EXPECT_EQ(box.PicBack(), sys::ButtonFace);
    EXPECT_EQ(box.DrawFrame(), 1);
    EXPECT_TRUE(allLinesVisible(box, true));
}

TEST(CellpaneBehaviour, SetOnAPlainBoxItTakesEffectAtOnce)
{
    Cellpane box;
    box.resize(40, 30);
    box.SetForeColor(kRed);
    box.SetBorderRight(kGrey);
    // Hides the lines first, so that only the redraw made by setBehaviour can account for their
    // being visible.
    box.KeepDown();
    box.setBehaviour(kFramed);
    EXPECT_EQ(box.DrawFrame(), 1);
    EXPECT_TRUE(allLinesVisible(box, true)); // the redraw shows the frame
    box.setEnabled(false);
    EXPECT_EQ(box.ForeColor(), kGrey);

    box.SetDrawFrame(0);
    box.setBehaviour(kPlain);
    EXPECT_EQ(box.DrawFrame(), 0); // only stored now
    PropertyBag bag;
    box.SaveProperties(bag);
    // DrawFrame is 0 here, not the default, and is still left out, as saving it depends on the
    // frame switch.
    EXPECT_FALSE(bag.contains("DrawFrame"));
}

// Only the box's own flag counts: a disabled parent neither greys the caption
// nor marks Enabled changed.
TEST(CellpaneBehaviour, ADisabledParentDoesNotGreyTheCaption)
{
    QWidget host;
    Cellpane box(&host, kFramed);
    box.SetForeColor(kRed);
    box.SetBorderRight(kGrey);
    box.takeChangedKeys();
    host.setEnabled(false);
    // QWidget::isEnabled() also counts disabled ancestors, so it is false here though the box's
    // own flag was never cleared. Greying must not be decided from it alone.
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.ForeColor(), kRed);
    host.setEnabled(true);
    EXPECT_TRUE(box.takeChangedKeys().isEmpty());
    box.setEnabled(false);
    EXPECT_EQ(box.ForeColor(), kGrey);
    EXPECT_EQ(box.takeChangedKeys(), QStringList{"Enabled"});
}

} // namespace
