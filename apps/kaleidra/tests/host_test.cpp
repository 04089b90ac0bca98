// The host interface's shared dispatch and the in-memory host that tool
// window tests use: triggers, the Action Options opener, the action frame.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/kaleidra/host/headless_main_host.h"

using kaleidra::HeadlessMainHost;
using kaleidra::Trigger;

namespace {

// Runs the host's shared dispatch against an in-memory host and checks the picture, captions and
// recorded calls it leaves behind. Where a host is needed, the test makes a temporary directory
// first and passes its path in, so the directory outlives the host. Most then load a small
// gradient whose neighbouring pixels differ, which lets a filter's effect be seen. Work starts
// through a trigger press, a typed request or the options opener, and the opener reaches a
// scripted window through the host's Tools(). Nothing is shared between tests.
QImage gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 40) % 256, (y * 60) % 256, 100));
    return img;
}

// Takes the options window's place without blocking: Prepare keeps what the opener handed over,
// and ShowModal returns at once with the scripted answer as the result.
class ScriptedOptions : public kaleidra::ActionOptionsWindow {
public:
    void Prepare(const kaleidra::ActionOptionsSetup& s) override
    {
        setup = s;
        // Clears the result of an earlier opening, so Result() reports an answer only after
        // ShowModal has run again.
        result = kaleidra::ToolResult::None;
    }
    void ShowModal() override
    {
        ++shows;
        result = answer;
    }
    kaleidra::ToolResult Result() const override { return result; }
    int StrengthValue() const override { return strength; }

    // Holds the latest Prepare only; a second opening through the same object replaces it.
    kaleidra::ActionOptionsSetup setup;
    kaleidra::ToolResult result = kaleidra::ToolResult::None, answer = kaleidra::ToolResult::Applied;
    int strength = 0, shows = 0;
};

} // namespace

TEST(HostDispatch, TriggerNumbers)
{
    // The number is read from the front of the text: leading blanks are skipped, trailing letters
    // are ignored, and text without a leading number gives 0.
    EXPECT_EQ(kaleidra::triggerNumber("13"), 13);
    EXPECT_EQ(kaleidra::triggerNumber(" 13"), 13);
    EXPECT_EQ(kaleidra::triggerNumber("TriggerAG"), 0);
    EXPECT_EQ(kaleidra::triggerNumber(""), 0);
    EXPECT_EQ(kaleidra::triggerNumber("27abc"), 27);
}

TEST(HostDispatch, FilterTableRows)
{
    using effects::NamedFilter;
    struct Case {
        int operation, slider;
        NamedFilter filter;
        std::int32_t strength;
    };
    // Most rows leave the slider at 0 and expect a fixed strength. Operation 13 is given slider 30
    // and expects 70, which is 100 - 30. Operation 25 expects 180 in each of the three low bytes,
    // 11842740 in decimal.
    const Case cases[] = {
        {2, 0, NamedFilter::Dilate, 0},
        {5, 0, NamedFilter::Stretch, 0},
        {8, 0, NamedFilter::Gamma, 90},
        {9, 0, NamedFilter::Sharpen, 2},
        {13, 30, NamedFilter::EdgeEnhance, 70},
        {19, 0, NamedFilter::Brightness, -10},
        {24, 0, NamedFilter::Contrast, -10},
        {25, 0, NamedFilter::NearestColorBW, 180 | 180 << 8 | 180 << 16},
        {31, 0, NamedFilter::WaterColor, 0},
        {33, 0, NamedFilter::FadeRightDown, 0},
        {40, 0, NamedFilter::SpotlightCircle, 0},
        {41, 0, NamedFilter::ReduceNoise, 0},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a call that wrote nothing could not pass on the values of the row
        // before.
        NamedFilter filter{};
        std::int32_t strength = 0;
        ASSERT_TRUE(kaleidra::namedFilterFor(static_cast<kaleidra::FilterAction>(c.operation), c.slider, filter, strength)) << c.operation;
        EXPECT_EQ(filter, c.filter) << c.operation;
        EXPECT_EQ(strength, c.strength) << c.operation;
    }
    effects::NamedFilter filter{};
    std::int32_t strength = 0;
    // Numbers from the gaps between the rows above, one past the highest of them and a negative
    // one: the lookup must say no rather than fall to a neighbouring filter.
    for (int none : {0, 1, 6, 7, 10, 16, 20, 22, 28, 32, 42, -5})
        EXPECT_FALSE(kaleidra::namedFilterFor(static_cast<kaleidra::FilterAction>(none), 0, filter, strength)) << none;
}

TEST(HostDispatch, TriggerAGRunsTheNamedFilterOrPhotoCopy)
{
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    host.loadPicture(gradient(6, 4));
    ScriptedOptions options;
    options.strength = 30;
    host.Tools().actionOptions = &options;

    host.SetTriggerCaption(Trigger::AG, " 21"); // Negative
    // A deep copy, so the filter's changes to the host's picture cannot reach the pixels compared
    // with.
    const QImage before = host.Pic1().Image.copy();
    host.PressTrigger(Trigger::AG);
    // Pixel (2, 1) is (80, 60, 100) in the gradient and must become (175, 195, 155). The mask
    // drops the top byte, which the complement flips as well.
    EXPECT_EQ(host.Pic1().Image.pixel(2, 1) & 0xFFFFFF, ~before.pixel(2, 1) & 0xFFFFFF);
    EXPECT_FALSE(host.PictureChanged()); // the menu command, not the trigger, records
    // Asserted rather than expected because back() on an empty list is undefined.
    ASSERT_FALSE(host.effect().runs().empty());
    EXPECT_EQ(host.effect().runs().back().caption, "Negative...");

    host.SetTriggerCaption(Trigger::AG, "TriggerAG"); // no number: Photo Copy with its own action
    host.PressTrigger(Trigger::AG);
    EXPECT_TRUE(host.PictureChanged());
    // The picture counts as changed although no command was begun before, so there is no earlier
    // action text to keep.
    EXPECT_EQ(host.LastAction(), "");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const QRgb p = host.Pic1().Image.pixel(x, y);
            // Photo Copy leaves two kinds of pixel: pure white, or a grey with equal channels no
            // brighter than 25.
            EXPECT_TRUE(p == qRgb(255, 255, 255) || (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) <= 25));
        }
    EXPECT_FALSE(host.effect().calls().busyPointer);

    host.SetTriggerCaption(Trigger::AG, "13");
    host.PressTrigger(Trigger::AG);
    EXPECT_EQ(host.effect().runs().back().caption, "Edge Enhance...");
}

TEST(HostDispatch, TriggerPicxRunsThePictureOperationWithTheTagStrength)
{
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    host.loadPicture(gradient(8, 8));
    // The two triggers number their work separately: 13 is Pixelize here but Edge Enhance on
    // Trigger::AG.
    host.SetTriggerCaption(Trigger::Picx, "13"); // Pixelize
    host.SetTriggerTag(Trigger::Picx, " 4");
    // The parameter text is the tag as it was set, leading blank included.
    EXPECT_EQ(host.ParameterText(), " 4");
    const QImage before = host.Pic1().Image.copy();
    host.PressTrigger(Trigger::Picx);
    EXPECT_NE(host.Pic1().Image, before);
    EXPECT_EQ(host.effect().caption(), ""); // EndProgress ran

    // No operation has this number, so the press must leave the picture alone; it is still logged,
    // which makes two presses below.
    host.SetTriggerCaption(Trigger::Picx, "99");
    const QImage now = host.Pic1().Image.copy();
    host.PressTrigger(Trigger::Picx);
    EXPECT_EQ(host.Pic1().Image, now);
    EXPECT_EQ(host.calls().presses.size(), 2u);
}

// A typed request runs what it names, whatever its button reads: the
// caption it carries is only shown.
TEST(HostRequests, RequestsRunWhatTheyNameNotWhatTheButtonReads)
{
    using kaleidra::FilterAction;
    using kaleidra::FilterActionRequest;
    using kaleidra::PictureOperationRequest;
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    host.loadPicture(gradient(8, 8));

    const QImage before = host.Pic1().Image.copy();
    host.SetTriggerCaption(Trigger::AG, "13"); // a stale caption naming Edge Enhance
    host.Run(FilterActionRequest{FilterAction::Negative, "shown"});
    // Pixel (3, 2) goes from (120, 120, 100) to (135, 135, 155), so Negative ran and not the
    // filter numbered 13 in the caption.
    EXPECT_EQ(host.Pic1().Image.pixel(3, 2) & 0xFFFFFF, ~before.pixel(3, 2) & 0xFFFFFF);
    EXPECT_EQ(host.TriggerCaption(Trigger::AG), "shown");
    EXPECT_EQ(host.effect().runs().back().caption, "Negative...");

    // A picture operation with a strength leaves it as the parameter text;
    // one without keeps the text it found.
    host.SetTriggerCaption(Trigger::Picx, "99");
    const QImage beforePixelize = host.Pic1().Image.copy();
    host.Run(PictureOperationRequest{13, std::string(" 4")});
    EXPECT_EQ(host.ParameterText(), " 4");
    EXPECT_NE(host.Pic1().Image, beforePixelize);
    // A filter request writes its caption to the trigger, but a picture operation request carries
    // none, so the old text stays and has no say in what runs.
    EXPECT_EQ(host.TriggerCaption(Trigger::Picx), "99");
    const QImage pixelized = host.Pic1().Image.copy();
    host.Run(PictureOperationRequest{99, std::nullopt});
    EXPECT_EQ(host.ParameterText(), " 4");
    EXPECT_EQ(host.Pic1().Image, pixelized);
    EXPECT_EQ(host.effect().caption(), ""); // each run ends its progress

    // The quick fix belongs to the main window's command: the headless host
    // shows its mode and runs nothing.
    host.Run(kaleidra::QuickFixRequest{"2"});
    EXPECT_EQ(host.TriggerTag(Trigger::Photofix), "2");
    EXPECT_EQ(host.Pic1().Image, pixelized);
    // Every request also logs a press of its trigger, in the order run. Setting captions adds no
    // entry.
    EXPECT_EQ(host.calls().presses, (std::vector<Trigger>{Trigger::AG, Trigger::Picx, Trigger::Picx, Trigger::Photofix}));
    ASSERT_EQ(host.calls().requests.size(), 4u);
    // Index 1 is the first picture operation, after the filter request at 0. std::get throws if
    // the entry holds another kind of request.
    EXPECT_EQ(std::get<PictureOperationRequest>(host.calls().requests[1]).operation, 13);
}

// Photo Copy (a filter request naming no filter) begins its own action,
// which keeps the Redo record of the command before it.
TEST(HostRequests, PhotoCopyBeginsAnUnrecordedAction)
{
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    host.loadPicture(gradient(6, 4));
    host.BeginAction("mnuKill", 2);
    // BeginAction marks the picture changed, so the flag is cleared here; otherwise the check
    // after the request would hold even if Photo Copy did nothing.
    host.SetPictureChanged(false);
    host.Run(kaleidra::FilterActionRequest{kaleidra::FilterAction::None, "0"});
    EXPECT_TRUE(host.PictureChanged());
    EXPECT_EQ(host.LastAction(), "mnuKill, 2");
    EXPECT_EQ(host.record().RedoCaption(), "Redo - Kill");
}

TEST(HostDispatch, ShowActionOptionsPreparesTheWindow)
{
    struct Case {
        const char* title;
        // The maximum comes before the minimum, as in the opener's arguments, while SliderSetting
        // takes minimum, maximum, value.
        int number, max, min;
        int frame;
        std::optional<kaleidra::SliderSetting> strength, scope;
    };
    // Expected slider values lie 60% of the way up the range, fractions dropped: 10 + 0.6 x 90 =
    // 64, 1 + 0.6 x 199 = 120, 1 + 0.6 x 49 = 30. The rows cover a strength slider, a scope slider
    // and neither.
    const Case cases[] = {
        {"Aqua Lines", 56, 100, 10, 51, kaleidra::SliderSetting{10, 100, 64}, std::nullopt},
        {"Gray Scale", 53, 200, 1, 51, kaleidra::SliderSetting{1, 200, 120}, std::nullopt},
        {"Fade Right Down", 48, 50, 1, 48, std::nullopt, kaleidra::SliderSetting{1, 50, 30}},
        {"Fog", 7, 9, 1, 7, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        QTemporaryDir base;
        HeadlessMainHost host(base.path().toStdString());
        host.loadPicture(gradient(5, 5));
        ScriptedOptions options;
        host.Tools().actionOptions = &options;
        ShowActionOptions(host, c.title, c.number, c.max, c.min);
        EXPECT_EQ(options.shows, 1);
        // The tag is the number behind one blank, a form triggerNumber reads back.
        EXPECT_EQ(options.setup.tag, " " + std::to_string(c.number)) << c.title;
        EXPECT_EQ(options.setup.frame, c.frame) << c.title;
        EXPECT_EQ(options.setup.frameCaption, std::string(c.title) + " Scale");
        EXPECT_EQ(options.setup.strength.has_value(), c.strength.has_value()) << c.title;
        if (c.strength) {
            EXPECT_EQ(options.setup.strength->min, c.strength->min);
            EXPECT_EQ(options.setup.strength->max, c.strength->max);
            EXPECT_EQ(options.setup.strength->value, c.strength->value) << c.title;
        }
        EXPECT_EQ(options.setup.scope.has_value(), c.scope.has_value()) << c.title;
        if (c.scope) {
            EXPECT_EQ(options.setup.scope->value, c.scope->value);
            // value_or turns a missing intensity into 0, so it fails the comparison instead of
            // being dereferenced.
            EXPECT_EQ(options.setup.intensity.value_or(0), 255);
        }
        EXPECT_EQ(host.Tempmem2().Picture, host.Pic1().Image);
    }
}

// The opening's picture operation reaches the window with the rest of it.
TEST(HostDispatch, ShowActionOptionsHandsThePictureOperation)
{
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    host.loadPicture(gradient(5, 5));
    ScriptedOptions options;
    host.Tools().actionOptions = &options;
    ShowActionOptions(host, kaleidra::ActionOptionsRequest{"Fade Picture", 72, 200, -200, kaleidra::FilterAction::None, 9});
    EXPECT_EQ(options.setup.pictureOperation, 9);
    EXPECT_EQ(options.setup.frameCaption, "Fade Picture Scale");
    // The same window is opened again without a picture operation: the 9 from the first opening
    // must not linger.
    ShowActionOptions(host, "Fade Right Down", 48, 50, 1, kaleidra::FilterAction::FadeRightDown);
    EXPECT_EQ(options.setup.pictureOperation, 0);
    EXPECT_EQ(options.setup.fade, kaleidra::FilterAction::FadeRightDown);
}

TEST(HostDispatch, CancelledOptionsRefreshAShownPreview)
{
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    host.loadPicture(gradient(5, 5));
    ScriptedOptions options;
    options.answer = kaleidra::ToolResult::Cancelled;
    host.Tools().actionOptions = &options;
    host.effect().setPreviewVisible(true);
    // Starts from a null preview, so the final comparison can hold only if the cancelled opening
    // put the host's picture there.
    host.effect().setPreview(QImage());
    ShowActionOptions(host, "Fog", 7, 9, 1);
    EXPECT_EQ(host.effect().calls().preview, host.Pic1().Image);
}

TEST(HeadlessHost, ActionFrameAndUndo)
{
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    const QImage loaded = gradient(4, 3);
    host.loadPicture(loaded);
    EXPECT_FALSE(host.PictureChanged());

    host.BeginAction("mnuKill", 2);
    EXPECT_EQ(host.LastAction(), "mnuKill, 2");
    EXPECT_TRUE(host.PictureChanged());
    // Painted after BeginAction, which has already kept the loaded picture for undo. The fill
    // detaches the host's image, so the local copy keeps its pixels.
    host.Pic1().Image.fill(Qt::red);
    host.RestoreUndoPicture();
    EXPECT_EQ(host.Pic1().Image, loaded);
    host.RestoreUndoPicture();
    EXPECT_EQ(host.Pic1().Image, loaded); // twice gives the same

    host.Pic1().Image.fill(Qt::blue);
    const QImage blue = host.Pic1().Image.copy();
    // Goes back to the loaded picture and keeps the blue one as the new undo picture, which is why
    // the next restore brings blue back. The last action's text is untouched.
    host.UndoAll();
    EXPECT_EQ(host.Pic1().Image, loaded);
    EXPECT_EQ(host.LastAction(), "mnuKill, 2");
    host.RestoreUndoPicture(); // takes back Undo All
    EXPECT_EQ(host.Pic1().Image, blue);

    // An unreadable undo file leaves the picture and is reported.
    std::filesystem::remove(host.WorkFile("undopicture.BMP"));
    host.RestoreUndoPicture();
    EXPECT_EQ(host.Pic1().Image, blue);
    EXPECT_FALSE(host.calls().reports.empty());
}

TEST(HeadlessHost, OverwriteQuestionOnlyForFilesWithContent)
{
    QTemporaryDir dir;
    HeadlessMainHost host(dir.path().toStdString());
    const std::string empty = dir.filePath("empty.png").toStdString();
    const std::string full = dir.filePath("full.png").toStdString();
    // Opening the stream is enough to create a file of length zero.
    std::ofstream(empty).flush();
    // The temporary stream closes at the end of the statement, so the byte is on disk before the
    // host looks at the file.
    std::ofstream(full) << "x";
    // With "no" as the scripted answer, a true result shows that the question was never put.
    host.setOverwriteAnswer(false);
    EXPECT_TRUE(host.ConfirmOverwrite(dir.filePath("missing.png").toStdString()));
    EXPECT_TRUE(host.ConfirmOverwrite(empty));
    EXPECT_TRUE(host.calls().overwriteAsked.empty());
    EXPECT_FALSE(host.ConfirmOverwrite(full));
    EXPECT_EQ(host.calls().overwriteAsked, std::vector<std::string>{full});
}

// The picture object's edge detection reads the host's own saved filter
// settings as they stand when it runs: two edge kinds give two pictures.
TEST(HostFilterSettings, EdgeDetectionReadsTheHostsSettings)
{
    QTemporaryDir base;
    HeadlessMainHost host(base.path().toStdString());
    const QImage start = gradient(12, 12);
    auto detect = [&](int kind) {
        // Reloaded on every call, so the second detection does not work on the output of the
        // first.
        host.loadPicture(start);
        host.FilterFileSettings().FilterKinds[3] = kind;
        // Hands the freshly loaded picture to the picture object before the filter runs on it.
        kaleidra::SyncPictureObject(host);
        host.PicEx().ApplyFilter(3, 3, 1, 0);
        return host.PicEx().Picture();
    };
    const QImage first = detect(0);
    const QImage second = detect(2);
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(first, start);
    // Picture and filter arguments are the same in both calls, so only the changed setting can
    // account for a difference.
    EXPECT_NE(first, second);
}
