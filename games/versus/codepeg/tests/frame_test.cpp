/*
 * Checks Frame in two ways: its outlines through rectangle arithmetic and sampled pixels, and its
 * stored properties through defaults, change signals, an unchanged picture and a save and load
 * round trip. Each test builds its frames as children of a host widget on the stack, which deletes
 * them when the test ends. The second test runs as one sequence, so later checks rely on values
 * set earlier.
 */
#include "games/versus/codepeg/Frame.h"

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/property_bag.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(FrameTest, OutlinesFollowTheControlsSize)
{
    // The sizes derive from the control's: 1545 - 8 = 1537 for the shadow, 1545 - 10 = 1535 for
    // the highlight, which also starts 16 twips in.
    EXPECT_EQ(Frame::shadowRectTwips(1545, 3945), QRect(0, 0, 1537, 3937));
    EXPECT_EQ(Frame::highlightRectTwips(1545, 3945), QRect(16, 16, 1535, 3935));

    QWidget host;
    host.resize(200, 200);
    auto* frame = new Frame(&host);
    frame->setGeometry(platform::twipsRect(30, 1710, 1545, 3945));
    const QImage shot = frame->grab().toImage();
    const QColor shadow = platform::toQColor(platform::sys::ButtonShadow, frame->palette());
    const QColor light = platform::toQColor(platform::sys::ButtonHighlight, frame->palette());
    // With equal colours the samples below could not tell the two outlines apart.
    ASSERT_NE(shadow, light);
    EXPECT_EQ(shot.pixelColor(0, 0), shadow);
    EXPECT_EQ(shot.pixelColor(0, 50), shadow);
    EXPECT_EQ(shot.pixelColor(1, 1), light);
    EXPECT_EQ(shot.pixelColor(50, 1), light);
    // The shadow outline's far sides stand a pixel in from the control's
    // edge; the highlight's fall on the edge.
    EXPECT_EQ(shot.pixelColor(101, 50), shadow);
    EXPECT_EQ(shot.pixelColor(102, 50), light);
}

// Stored properties never change the drawing but are reported and saved
// when they differ from their defaults.
TEST(FrameTest, StoredPropertiesAreReportedAndSavedOnlyWhenNotDefault)
{
    QWidget host;
    QFont hostFont = host.font();
    // Set before the frame exists, so the Font check compares against a font given to the host.
    hostFont.setPointSizeF(11);
    host.setFont(hostFont);
    host.resize(200, 200);
    auto* frame = new Frame(&host);
    frame->resize(100, 60);
    EXPECT_EQ(frame->Font(), host.font());
    EXPECT_EQ(frame->BackColor(), 0u);
    EXPECT_FALSE(frame->Enabled());
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));

    platform::PropertyBag empty;
    frame->SaveProperties(empty);
    EXPECT_TRUE(empty.isEmpty());

    // Taken before any setter runs, as the reference for the comparison after all five changes.
    const QImage before = frame->grab().toImage();
    QSignalSpy spy(frame, &Frame::PropertyChanged);
    frame->SetBackColor(0x0000FF);
    frame->SetForeColor(0x00FF00);
    frame->SetEnabled(true);
    frame->SetBackStyle(1);
    QFont other = host.font();
    other.setBold(true);
    frame->SetFont(other);
    // Must stop the test on a wrong count, since the loop below indexes the spy up to 4.
    ASSERT_EQ(spy.count(), 5);
    const QStringList names = {"BackColor", "ForeColor", "Enabled", "BackStyle", "Font"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(spy.at(i).at(0).toString(), names.at(i));
    EXPECT_EQ(frame->grab().toImage(), before);

    platform::PropertyBag bag;
    frame->SaveProperties(bag);
    EXPECT_EQ(bag.keys().size(), 5);

    auto* copy = new Frame(&host);
    copy->LoadProperties(platform::PropertyBag::fromText(bag.toText()));
    EXPECT_EQ(copy->BackColor(), 0x0000FFu);
    EXPECT_EQ(copy->ForeColor(), 0x00FF00u);
    EXPECT_TRUE(copy->Enabled());
    EXPECT_EQ(copy->BackStyle(), 1);
    EXPECT_TRUE(copy->Font().bold());

    // Missing keys read as the defaults.
    copy->LoadProperties(platform::PropertyBag{});
    // The copy held loaded values until now, so these checks show that loading resets a property
    // whose key is absent.
    EXPECT_EQ(copy->BackColor(), 0u);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(copy->Font(), host.font());
}

} // namespace
