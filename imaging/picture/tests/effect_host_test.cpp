/*
 * Checks the progress bar and preview that HeadlessHost keeps in place of a window, and that
 * cImgProcess workers drive it properly. A run opens with StartProgress and closes with
 * EndProgress, which resets value and caption and leaves a record in runs() for the test to read.
 */
#include <gtest/gtest.h>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/img_process.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

TEST(HeadlessHost, ProgressBarAsTheMainWindowKeepsIt)
{
    HeadlessHost host;
    host.SetProgressValue(7);
    host.StartProgress(40, "Melt");
    // 40 steps count from 0 to 39.
    EXPECT_EQ(host.max(), 39);
    EXPECT_EQ(host.caption(), "Melt...");
    EXPECT_EQ(host.value(), 7) << "starting leaves the value alone";
    host.SetProgressValue(39);
    host.EndProgress();
    EXPECT_EQ(host.value(), 0);
    EXPECT_EQ(host.caption(), "");
    ASSERT_EQ(host.runs().size(), 1u);
    // The 7 was set before the start and does not count; only the 39 belongs to the run.
    EXPECT_EQ(host.runs()[0].valueCount, 1);
}

TEST(HeadlessHost, EndProgressRefreshesAVisiblePreview)
{
    HeadlessHost host;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    host.Pic1().setPicture(image);
    host.EndProgress();
    // The picture is set but the preview is hidden, so ending must not refresh it.
    EXPECT_EQ(host.calls().previewRefreshes, 0) << "no preview frame shown";
    host.setPreviewVisible(true);
    host.EndProgress();
    EXPECT_EQ(host.calls().previewRefreshes, 1);
    EXPECT_EQ(host.calls().preview.pixel(1, 1), qRgb(1, 2, 3));
}

TEST(HeadlessHost, WorkersReportTheirPasses)
{
    struct Case { const char* caption; void (*run)(cImgProcess&, PixelBuffer&); };
    const Case kCases[] = {
        {"Gray Scale...", [](cImgProcess& ip, PixelBuffer& p) { ip.GrayScale(p); }},
        {"Negative...", [](cImgProcess& ip, PixelBuffer& p) { ip.Negative(p); }},
        {"Melt...", [](cImgProcess& ip, PixelBuffer& p) { ip.Melt(p); }},
        {"Relief...", [](cImgProcess& ip, PixelBuffer& p) { ip.Relief(p); }},
        {"Swirl...", [](cImgProcess& ip, PixelBuffer& p) { ip.Swirle(p, 0, 0, 0); }},
    };
    for (const auto& c : kCases) {
        // A new host for each case, so runs() holds the passes of one worker alone.
        HeadlessHost host;
        cImgProcess ip(&host);
        PixelBuffer p = test::flat(5, 4, 1, 2, 3);
        c.run(ip, p);
        ASSERT_EQ(host.runs().size(), 1u) << c.caption;
        EXPECT_EQ(host.runs()[0].caption, c.caption);
        EXPECT_GE(host.runs()[0].valueCount, 1) << c.caption;
        EXPECT_EQ(host.caption(), "") << "ended: " << c.caption;
    }
}

} // namespace
} // namespace picture
