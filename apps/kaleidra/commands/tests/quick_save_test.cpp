// The quick fix trigger and its JPEG save on a headless main window: the
// chosen fixes run in order through the menu rows (each menu correction with
// its own undo picture), the save's name from a fixed clock, half and full
// size files read back, a refused or failed save, and what the save leaves
// alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>

#include "apps/kaleidra/commands/image_commands.h"
#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/quick_save.h"
#include "apps/kaleidra/commands/tests/recording_engines.h"
#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/effect/photo_fix.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "tests/support/window_test_env.h"

using kaleidra::HeadlessMainHost;
using kaleidra::Op;
using kaleidra::Trigger;
using kaleidra::testing::patterned;
using kaleidra::testing::RecordingEngines;
using kaleidra::testing::release;

namespace {

// A picture whose colours change slowly, so a JPEG keeps each area's colour.
QImage smooth(int w, int h)
{
    // Red grows with x and green with y, while blue stays at 128. The integer division keeps
    // values below 255: at width 640 the last column gives 639 * 255 / 640 = 254.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
    return image;
}

// Day, month, minute and second all have one digit, so the expected name also shows the padding
// with zeros: 05Mar04@14-07-09.
const QDateTime kFifthOfMarch(QDate(2004, 3, 5), QTime(14, 7, 9));

// Counts the actions begun (each one saves an undo picture).
class CountingHost : public HeadlessMainHost {
public:
    using HeadlessMainHost::HeadlessMainHost;
    // Counts first, then lets the real host do its work, so records and undo pictures behave as
    // usual.
    void BeginAction(std::string_view name, int number) override
    {
        ++begun;
        HeadlessMainHost::BeginAction(name, number);
    }
    int begun = 0;
};

// Records every hand-off, notes which chosen fix was selected at each, and
// runs the Image commands for real so the turns show on the picture.
class WatchingEngines final : public RecordingEngines {
public:
    WatchingEngines(HeadlessMainHost& host, const kaleidra::QuickFixWindow& window)
        : RecordingEngines(&host), image_(host)
    {
        // Keeps a reference to the window, so the window must outlive these engines; the fixture
        // declares it first for that reason.
        beforeEach = [this, &window] { selected.push_back(window.chosen().selected()); };
    }
    std::vector<int> selected; // the chosen list's selection at each hand-off

    void Run(const kaleidra::CommandRequest& request) override
    {
        RecordingEngines::Run(request);
        // Only Image requests are carried out. Other requests are recorded and go no further here,
        // so in these tests a filter leaves the picture as it was.
        if (const auto* image = std::get_if<kaleidra::ImageRequest>(&request))
            image_.Run(image->command, image->index);
    }

private:
    kaleidra::ImageCommands image_;
};

// The order of the members matters: host takes its folder from env, window is built on host, and
// engines on both. They are destroyed in reverse.
struct QuickFixFixture : ::testing::Test {
    testsupport::WindowTestEnv env;
    CountingHost host{std::filesystem::path(env.path().toStdString())};
    kaleidra::QuickFixWindow window{host};
    WatchingEngines engines{host, window};
    // Always gives the same moment, so a test can work out the file name in advance.
    kaleidra::WallClock clock = [] { return kFifthOfMarch; };
    QString folder = env.path() + "/program";

    QuickFixFixture()
    {
        QDir().mkpath(folder);
        host.setProgramFolder(folder.toStdString());
        host.loadPicture(patterned(40, 30));
        // The main window's trigger runs the list or the save.
        host.setOnPress([this](Trigger t) {
            // The mode is taken from the newest request the host has stored: empty runs the chosen
            // list, "2" saves at half size and "1" at full size. std::get throws if that request
            // is of another type, so the request has to be stored before the trigger is pressed.
            if (t == Trigger::Photofix)
                kaleidra::TriggerPhotofix(host, engines, window, clock,
                                          std::get<kaleidra::QuickFixRequest>(host.calls().requests.back()).mode);
        });
        window.show();
    }

    // Adds the fixes in the order given, through the window's own list and button. The same fix
    // may be added more than once.
    void choose(std::initializer_list<int> fixes)
    {
        for (const int fix : fixes) {
            window.choiceList()->setCurrentRow(fix);
            kaleidra::testing::release(window.addButton());
        }
    }
    // Finds a fix by name, so the tests don't depend on its position in kQuickFixes. An unknown
    // name is reported with ADD_FAILURE, which, unlike ASSERT, can be used in a function that
    // returns a value; 0 is then returned just to go on.
    int choice(std::string_view name) const
    {
        for (std::size_t i = 0; i < kaleidra::kQuickFixes.size(); ++i)
            if (kaleidra::kQuickFixes[i] == name)
                return static_cast<int>(i);
        ADD_FAILURE() << "no fix " << name;
        return 0;
    }
    // Brought to one format, because QImage's == treats pictures of different formats as unequal.
    QImage pic1() { return host.Pic1().Image.convertToFormat(QImage::Format_RGB32); }
    QStringList jpegs() const { return QDir(folder).entryList({"*.jpg"}, QDir::Files); }
};

// What each fix hands over: a menu correction runs its menu row as the menu
// does; the others call the engines directly.
struct FixCase {
    const char* name;
    const char* control; // the menu row, nullptr for a direct call
    int index;
    const char* direct;  // the direct call's line
};

// The names must match kQuickFixes, since choice() looks them up there. Eight entries go through a
// menu row and seven are direct calls; the count of begun actions in the next test rests on this
// split.
constexpr FixCase kFixes[] = {
    {"Reduce Noise", "mnuReduceNoise", -1, nullptr},
    {"Auto Balance Color", "mnuAutobalance", -1, nullptr},
    {"Enhance Details", "mnuenhanced", 0, nullptr},
    {"Enhance Edges", "mnuenhanced", 1, nullptr},
    {"Enhance Focus", "mnuenhanced", 2, nullptr},
    {"Gamma Correct", nullptr, -1, "FilterAction 8"},
    {"Smoothen", "mnuSmoothen", -1, nullptr},
    {"Soften", nullptr, -1, "SoftenWithFilterSettings"},
    {"Sharpen", nullptr, -1, "FilterAction 9"},
    {"Make Brighter", nullptr, -1, "FilterAction 18"},
    {"Make Darker", nullptr, -1, "FilterAction 19"},
    {"Contrast More", nullptr, -1, "FilterAction 23"},
    {"Contrast Less", nullptr, -1, "FilterAction 24"},
    {"Rotate Left", "mnuRotate", 0, nullptr},
    {"Rotate Right", "mnuRotate", 1, nullptr},
};

TEST_F(QuickFixFixture, EveryFixRunsInListOrderWithItsEntrySelected)
{
    // The whole choice, backwards, with Sharpen twice: the order is the list's.
    std::vector<const FixCase*> order;
    // Counts down to -1, so the index has to be signed; an unsigned one would wrap round and never
    // end the loop.
    for (int i = static_cast<int>(std::size(kFixes)) - 1; i >= 0; --i)
        order.push_back(&kFixes[i]);
    // Entry 8 is Sharpen, a direct call, so the second one adds a line but no menu correction. The
    // choice now has 16 entries.
    order.push_back(&kFixes[8]);
    for (const FixCase* fix : order)
        choose({choice(fix->name)});

    // The expected lines: a menu row's as its menu item hands it over on a
    // host of its own, a direct call's as written; one action per menu row.
    HeadlessMainHost reference{std::filesystem::path((env.path() + "/reference").toStdString())};
    std::vector<std::string> expected;
    std::vector<int> expectedSelection;
    int menuCorrections = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FixCase& fix = *order[i];
        std::size_t lines = 1;
        if (fix.control) {
            const kaleidra::MenuRow* row = kaleidra::findMenuRow(fix.control, fix.index);
            ASSERT_NE(row, nullptr) << fix.name;
            // New engines for each fix, so calls holds the lines of this row alone.
            RecordingEngines alone(&reference);
            reference.loadPicture(patterned(40, 30));
            kaleidra::RunMenuCommand(reference, alone, *row);
            ASSERT_FALSE(alone.calls.empty()) << fix.name;
            expected.insert(expected.end(), alone.calls.begin(), alone.calls.end());
            // One menu row may hand over several lines, and each is noted with the same entry
            // selected: two lines from entry 3 would give 3, 3 in the expected selection.
            lines = alone.calls.size();
            ++menuCorrections;
        } else {
            expected.push_back(fix.direct);
        }
        expectedSelection.insert(expectedSelection.end(), lines, static_cast<int>(i));
    }

    release(window.showButton());
    EXPECT_EQ(engines.calls, expected);
    EXPECT_EQ(engines.selected, expectedSelection);
    // Only menu rows begin an action; the direct calls save no undo picture of their own.
    EXPECT_EQ(host.begun, menuCorrections);
    EXPECT_EQ(menuCorrections, 8);
    // The selection stays on the last entry run, row 15 of 16.
    EXPECT_EQ(window.chosenList()->currentRow(), static_cast<int>(order.size()) - 1);
    EXPECT_TRUE(env.dialogs().asked().empty());
}

TEST_F(QuickFixFixture, RotateLeftThenRightGivesThePictureBackWithTwoUndoPictures)
{
    const QImage before = pic1();
    choose({choice("Rotate Left"), choice("Rotate Right")});
    const std::string lastBefore = host.LastAction();
    release(window.showButton());
    EXPECT_EQ(engines.joined(), "Image Rotate 0 | Image Rotate 1");
    EXPECT_EQ(host.begun, 2);
    // Holds only because WatchingEngines really turns the picture; with plain recording it would
    // pass without proving anything, which is why the resizes are counted too.
    EXPECT_EQ(pic1(), before);
    EXPECT_EQ(host.calls().resizes, 2);
    // The turns are not recorded for Redo Last.
    EXPECT_EQ(host.LastAction(), lastBefore);
}

TEST_F(QuickFixFixture, RotateLeftAloneTurnsThePicture)
{
    choose({choice("Rotate Left")});
    release(window.showButton());
    // A quarter turn of 40 x 30 gives 30 x 40.
    EXPECT_EQ(pic1().size(), QSize(30, 40));
    EXPECT_EQ(host.begun, 1);
}

TEST_F(QuickFixFixture, AnEmptyListWithAnEmptyTagDoesNothing)
{
    const QImage before = pic1();
    // Put down first, so that the check below would see a run that raised it.
    host.SetPictureChanged(false);
    release(window.showButton());
    EXPECT_TRUE(engines.calls.empty());
    EXPECT_EQ(host.begun, 0);
    EXPECT_EQ(pic1(), before);
    EXPECT_FALSE(host.PictureChanged());
    EXPECT_TRUE(env.dialogs().asked().empty());
    EXPECT_TRUE(jpegs().isEmpty());
}

// --- The save's name ---

TEST(QuickSaveName, DateAndTimeInEnglishWhateverTheLocale)
{
    struct Case {
        const char* folder;
        QDateTime when;
        const char* name;
    };
    // The first two cases differ only in the slash at the end of the folder and must give the same
    // name, so one is added only where it is missing. Midnight shows that zeros are written out in
    // full.
    const Case cases[] = {
        {"/p/", kFifthOfMarch, "/p/05Mar04@14-07-09.jpg"},
        {"/p", kFifthOfMarch, "/p/05Mar04@14-07-09.jpg"},
        {"/p/", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "/p/31Dec99@23-59-59.jpg"},
        {"/p/", QDateTime(QDate(2010, 1, 1), QTime(0, 0, 0)), "/p/01Jan10@00-00-00.jpg"},
    };
    // German shortens March and December differently from English, so a name built with the
    // default locale would fail. The checks use EXPECT, so the old locale is put back even after a
    // failure and doesn't leak into later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases)
        EXPECT_EQ(kaleidra::QuickSaveName(c.folder, c.when), c.name);
    QLocale::setDefault(before);
}

// --- The save ---

struct SaveFixture : QuickFixFixture {
    std::string expectedName() const { return (folder + "/05Mar04@14-07-09.jpg").toStdString(); }
};

TEST_F(SaveFixture, HalfAndFullSizeAreWrittenAndReported)
{
    struct Case {
        const char* tag;
        QSize size;
    };
    // The tag divides both sides: "2" turns 640 x 480 into 320 x 240, and "1" keeps the size.
    for (const Case c : {Case{"2", {320, 240}}, Case{"1", {640, 480}}}) {
        host.loadPicture(smooth(640, 480));
        const QImage before = pic1();
        // Both passes save under the same name. Removing the file keeps the overwrite question out
        // of this test and makes sure the picture read back comes from this pass.
        QFile::remove(QString::fromStdString(expectedName()));
        // Drops the messages of the pass before, so that asked[0] and asked[1] below belong to
        // this save.
        env.dialogs().clear();
        // Answers are used in order: Yes to the question about the file, then Ok to the report.
        env.dialogs().answerMessage(platform::MsgResult::Yes);
        env.dialogs().answerMessage(platform::MsgResult::Ok);
        kaleidra::TriggerPhotofix(host, engines, window, clock, c.tag);

        const QString name = QString::fromStdString(expectedName());
        const QImage saved(name);
        ASSERT_FALSE(saved.isNull()) << c.tag;
        EXPECT_EQ(saved.size(), c.size) << c.tag;
        // The whole picture is in the file, scaled: its corners and middle
        // keep their colours.
        for (const QPointF at : {QPointF(0.1, 0.1), QPointF(0.5, 0.5), QPointF(0.9, 0.8)}) {
            // The points are fractions of the size, so one point finds the same spot in both
            // pictures: 0.9 across is column 576 of 640 and column 288 of 320. JPEG loses a little
            // and scaling blends neighbours, hence the tolerance of 6.
            const QRgb want = before.pixel(int(at.x() * 640), int(at.y() * 480));
            const QRgb got = saved.pixel(int(at.x() * c.size.width()), int(at.y() * c.size.height()));
            EXPECT_NEAR(qRed(got), qRed(want), 6) << c.tag;
            EXPECT_NEAR(qGreen(got), qGreen(want), 6) << c.tag;
            EXPECT_NEAR(qBlue(got), qBlue(want), 6) << c.tag;
        }

        const QStringList asked = env.dialogs().messageTexts();
        ASSERT_EQ(asked.size(), 2) << c.tag;
        EXPECT_EQ(asked[0], "Save file: " + name);
        // The byte count is read from the file itself, as the compressed size can't be known in
        // advance.
        EXPECT_EQ(asked[1], "Picture copied in jpeg format to:\r\n" + name + "\r\n" +
                                QString::number(QFile(name).size()) + " bytes");
        EXPECT_EQ(env.dialogs().asked()[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(pic1(), before);
        EXPECT_EQ(env.dialogs().unexpected(), 0);
    }
    EXPECT_TRUE(engines.calls.empty());
}

TEST_F(SaveFixture, TheSaveLeavesPicture4TheFlagAndTheRecordAlone)
{
    // A selection is shown in Picture4; a later "Save Cropped Image" saves it.
    const QImage selection = kaleidra::testing::filled(12, 9, qRgb(9, 200, 30));
    host.Picture4().setPicture(selection);
    host.BeginAction("mnuFlipx", -999);
    // Taken after the action above, so only an action begun by the save would change it.
    const int begun = host.begun;
    // Both values are needed: a save that always cleared or always set the flag would still pass
    // with one of them.
    for (const bool changed : {false, true}) {
        host.SetPictureChanged(changed);
        env.dialogs().answerMessage(platform::MsgResult::Yes);
        env.dialogs().answerMessage(platform::MsgResult::Ok);
        kaleidra::TriggerPhotofix(host, engines, window, clock, "2");
        EXPECT_EQ(host.PictureChanged(), changed);
    }
    EXPECT_EQ(host.Picture4().Image, selection);
    EXPECT_EQ(host.Picture4().Picture, selection);
    EXPECT_EQ(host.LastAction(), "mnuFlipx,-999");
    EXPECT_EQ(host.begun, begun);
    EXPECT_FALSE(host.effect().calls().busyPointer);
}

TEST_F(SaveFixture, NoWritesNothing)
{
    const QImage before = pic1();
    env.dialogs().answerMessage(platform::MsgResult::No);
    kaleidra::TriggerPhotofix(host, engines, window, clock, "2");
    EXPECT_TRUE(jpegs().isEmpty());
    // One message means that the question was asked and no report followed the No.
    EXPECT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_EQ(pic1(), before);
    EXPECT_FALSE(host.effect().calls().busyPointer);
}

TEST_F(SaveFixture, ASecondSaveInTheSameSecondReplacesTheFirstOnlyWhenAllowed)
{
    host.loadPicture(patterned(64, 48));
    const QString name = QString::fromStdString(expectedName());
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    kaleidra::TriggerPhotofix(host, engines, window, clock, "2");
    ASSERT_EQ(QImage(name).size(), QSize(32, 24));
    // Nothing was there to replace, so the host wasn't asked.
    EXPECT_TRUE(host.calls().overwriteAsked.empty());

    // Refused: the half-size file stays.
    host.setOverwriteAnswer(false);
    // Only the question about the file gets an answer; after the refusal no report is expected,
    // and one that did appear would count as unexpected at the end.
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    kaleidra::TriggerPhotofix(host, engines, window, clock, "1");
    EXPECT_EQ(host.calls().overwriteAsked, std::vector<std::string>{expectedName()});
    EXPECT_EQ(QImage(name).size(), QSize(32, 24));
    EXPECT_FALSE(host.effect().calls().busyPointer);

    // Allowed: the full-size file replaces it.
    host.setOverwriteAnswer(true);
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    kaleidra::TriggerPhotofix(host, engines, window, clock, "1");
    EXPECT_EQ(QImage(name).size(), QSize(64, 48));
    // The name goes down to the second and the clock stands still, so all three attempts aim at
    // the same file.
    EXPECT_EQ(jpegs().size(), 1);
    EXPECT_EQ(env.dialogs().unexpected(), 0);
}

TEST_F(SaveFixture, AnUnwritableFolderGivesTheErrorAndChangesNothing)
{
    // The program folder is a file, so nothing can be written inside it.
    const QString blocked = env.path() + "/blocked";
    {
        // The inner block closes the file before the save runs. A path that leads through a plain
        // file can't be created whatever the user's rights, so the failure doesn't depend on
        // permissions.
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    host.setProgramFolder(blocked.toStdString());
    const QImage before = pic1();
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    kaleidra::TriggerPhotofix(host, engines, window, clock, "1");
    const QStringList asked = env.dialogs().messageTexts();
    ASSERT_EQ(asked.size(), 2);
    // Only the start is compared, since the text after it isn't fixed by this test.
    EXPECT_TRUE(asked[1].startsWith("Error in saving picture to jpeg format, image not saved\r\n")) << asked[1].toStdString();
    EXPECT_EQ(pic1(), before);
    EXPECT_FALSE(host.effect().calls().busyPointer);
    // The blocking file still holds its single byte, so the failed save didn't write over it.
    EXPECT_EQ(QFileInfo(blocked).size(), 1);
}

TEST_F(SaveFixture, TheWindowsSaveButtonsSaveThroughTheTrigger)
{
    host.loadPicture(patterned(64, 48));
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    // The other saves call TriggerPhotofix directly. This one starts at the button, so it also
    // covers the stored request and the trigger's callback that passes the mode on; 64 x 48 coming
    // back as 32 x 24 shows that the right mode arrived.
    kaleidra::testing::release(window.saveHalfButton());
    EXPECT_EQ(QImage(QString::fromStdString(expectedName())).size(), QSize(32, 24));
}

} // namespace
