// The build compiled into the word games: DrawFrame, the greyed caption of a
// disabled box and the "backcolor" key.
#include "controls/cellpane/tests/cellpane_support.h"

#include "platform/property_bag.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace cellpane_test;
using platform::PropertyBag;
using Build = Cellpane::Build;
namespace sys = platform::sys;

// Lines are numbered from 1. One line in the other state is enough for false, so callers ask for
// the state they expect instead of negating the result.
bool allLinesVisible(const Cellpane& box, bool visible)
{
    for (int n = 1; n <= 7; ++n)
        if (box.line(n).visible != visible)
            return false;
    return true;
}

// DrawFrame starts at 1, yet the lines stay hidden until a redraw applies it, so the value alone
// does not tell what is on screen.
TEST(CellpaneCompiled, NewBoxShowsItsFrameFromTheNextRedraw)
{
    Cellpane box(nullptr, Build::Compiled);
    EXPECT_EQ(box.DrawFrame(), 1);
    EXPECT_TRUE(allLinesVisible(box, false));
    box.resize(40, 30);
    box.show(); // the pending resize redraws
    EXPECT_TRUE(allLinesVisible(box, true));
}

// Any value but 1 counts as off. Each pass first hides the lines and then restores them with 1, so
// every value is tried on a box whose frame is showing.
TEST(CellpaneCompiled, DrawFrameOtherThanOneHidesAllSevenLines)
{
    Cellpane box(nullptr, Build::Compiled);
    box.resize(40, 30);
    // Without text, the sampled pixels show a line or the white ground and nothing else.
    box.SetCaption("");
    paintLinesApart(box);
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

        box.SetDrawFrame(1);
        EXPECT_TRUE(allLinesVisible(box, true));
        EXPECT_EQ(at(shot(box), 20, 0), kRed);
        // Takes the key reported by SetDrawFrame(1); left in the list, it would make the next pass
        // find more than one.
        box.takeChangedKeys();
    }
}

// KeepDown hides the lines and the resize redraws. Both compiled builds then show them again
// because DrawFrame is 1, while the library build leaves them hidden.
TEST(CellpaneCompiled, OnlyTheCompiledBuildsRedrawBringsPressedLinesBack)
{
    struct Case {
        Build build;
        bool linesAfterRedraw;
    };
    for (const Case c : {Case{Build::Library, false}, Case{Build::Compiled, true},
                         Case{Build::CompiledBackcolor, true}}) {
        SCOPED_TRACE(static_cast<int>(c.build));
        Cellpane box(nullptr, c.build);
        box.resize(40, 30);
        box.show();
        box.KeepDown();
        // Going from 40 to 44 makes a real size change on a visible box, which is what triggers
        // the redraw.
        box.resize(44, 30);
        EXPECT_EQ(box.line(1).visible, c.linesAfterRedraw);
        EXPECT_EQ(box.line(5).visible, c.linesAfterRedraw);
        EXPECT_TRUE(box.isPressed()); // the single border stays either way
    }
}

// The Disabled group is what a disabled label is painted with, so a caption coloured only in the
// active group would be caught here.
QColor captionColour(const Cellpane& box)
{
    return box.captionLabel()->palette().color(QPalette::Disabled, QPalette::WindowText);
}

// Disabling copies BorderRight into ForeColor, so the host's red is gone. Enabling then falls back
// to ButtonText, and a host that wants its own colour must set it again.
TEST(CellpaneCompiled, DisabledBoxGreysItsCaptionWithTheRightLineColour)
{
    Cellpane box(nullptr, Build::Compiled);
    box.SetForeColor(kRed);
    box.SetBorderRight(kGrey);
    box.SetEnabled(false);
    EXPECT_FALSE(box.Enabled());
    EXPECT_EQ(box.ForeColor(), kGrey);
    EXPECT_EQ(platform::fromQColor(captionColour(box)), kGrey);

    box.SetEnabled(true);
    EXPECT_EQ(box.ForeColor(), sys::ButtonText); // ForeColor does not come back
    EXPECT_EQ(platform::fromQColor(captionColour(box)), resolved(box, sys::ButtonText));
}

// A box constructed without a build argument behaves as the library build: BorderRight is not
// copied and ForeColor survives disabling.
TEST(CellpaneCompiled, LibraryBuildKeepsItsCaptionColourWhenDisabled)
{
    Cellpane box;
    box.SetForeColor(kRed);
    box.SetBorderRight(kGrey);
    box.SetEnabled(false);
    EXPECT_EQ(box.ForeColor(), kRed);
    EXPECT_EQ(platform::fromQColor(captionColour(box)), kRed);
}

// SetEnabled(false) would turn ForeColor grey in this build; a load must not, or the red read from
// the bag would be lost.
TEST(CellpaneCompiled, LoadingDisabledDoesNotGreyTheCaption)
{
    PropertyBag bag;
    bag.write("Enabled", false);
    bag.write("ForeColor", QVariant(uint(kRed)));
    bag.write("BorderRight", QVariant(uint(kGrey)));
    Cellpane box(nullptr, Build::Compiled);
    ASSERT_TRUE(box.LoadProperties(bag));
    EXPECT_FALSE(box.Enabled());
    EXPECT_EQ(box.ForeColor(), kRed);
}

TEST(CellpaneCompiled, BackgroundKeyAndDrawFrameInTheBag)
{
    struct Case {
        Build build;
        const char* backKey;
        bool savesDrawFrame;
    };
    const Case cases[] = {
        {Build::Library, "PicBack", false},
        {Build::Compiled, "PicBack", true},
        {Build::CompiledBackcolor, "backcolor", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backKey);
        Cellpane saved(nullptr, c.build);
        // Setbackcolor and SetPicBack act on one value, so the colour set here is read through
        // PicBack next, whichever key the build saves it under.
        saved.Setbackcolor(kBlue);
        EXPECT_EQ(saved.PicBack(), kBlue);
        saved.SetDrawFrame(0);
        PropertyBag bag;
        saved.SaveProperties(bag);
        EXPECT_TRUE(bag.contains(c.backKey));
        // The colour may be stored under one name only. Comparing through std::string tests the
        // characters, not the pointers.
        EXPECT_EQ(bag.contains("PicBack"), std::string(c.backKey) == "PicBack");
        EXPECT_EQ(bag.contains("backcolor"), std::string(c.backKey) == "backcolor");
        EXPECT_EQ(bag.contains("DrawFrame"), c.savesDrawFrame);

        Cellpane box(nullptr, c.build);
        box.resize(40, 30);
        ASSERT_TRUE(box.LoadProperties(PropertyBag::fromText(bag.toText())));
        EXPECT_EQ(box.backcolor(), kBlue);
        // The library build writes no DrawFrame, so its loaded box has no saved value to compare.
        if (c.savesDrawFrame) {
            EXPECT_EQ(box.DrawFrame(), 0);
            EXPECT_TRUE(allLinesVisible(box, false));
        }
    }

    // Absent keys: background button face, frame shown.
    Cellpane box(nullptr, Build::CompiledBackcolor);
    box.resize(40, 30);
    // Starts from a hidden frame, so the load has to put DrawFrame back to 1 and redraw for the
    // last check to hold.
    box.SetDrawFrame(0);
    ASSERT_TRUE(box.LoadProperties(PropertyBag()));
    EXPECT_EQ(box.backcolor(), sys::ButtonFace);
    EXPECT_EQ(box.DrawFrame(), 1);
    EXPECT_TRUE(allLinesVisible(box, true));
}

} // namespace
