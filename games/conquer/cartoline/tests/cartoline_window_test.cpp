/*
 * Drives a real editor window with simulated clicks, drags and keys, then compares what its
 * labels, boxes and markers show with the state of the MapEditor behind it. The fixture builds a
 * fresh window for each test and works on copies of the shipped map in the test's own folder. File
 * and message dialogs are replaced by scripted answers, so an answer has to be queued before the
 * press that raises the question. Several tests build their damaged or unusual layouts by editing
 * the text of the shipped one and loading the result.
 */
#include "games/conquer/cartoline/CartolineWindow.h"

#include "controls/common/HelpForm.h"
#include "games/conquer/map/MapLayoutFile.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace cartoline {
namespace {

namespace fs = std::filesystem;
using conquer::Look;

// Source folders named by macros that the build defines. The tests copy out of them and write
// elsewhere, so a run leaves the shipped data as it was.
const fs::path kConquerData = CONQUER_DATA;
const fs::path kCartolineData = CARTOLINE_DATA;

// A fatal ASSERT inside one of the helpers ends that helper, not the test that called it, so a
// test may run on after a failed press().
class CartolineWindowTest : public ::testing::Test {
protected:
    CartolineWindowTest()
    {
        // The editor is handed the address of the fixture's generator. That member is declared
        // before the window and so outlives it.
        window.editor().setRandom(&random);
        window.show();
        folder = fs::path(env.path().toStdString());
        // The Shift clicks open help topics from this page, and one test reads its anchors back
        // from the same folder.
        fs::copy_file(kCartolineData / "CARTOLINE.htm", folder / "CARTOLINE.htm");
    }

    // A release of the left button on a command with the given keys held.
    void press(const char* name, Qt::KeyboardModifiers keys = {})
    {
        // Buttons are looked up by object name, so renaming one in the window breaks the tests
        // here at run time and not at compile time.
        QPushButton* b = window.button(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton, keys, b->rect().center());
    }

    void copyShippedMap()
    {
        // Overwriting matters because a test may copy the map twice, once by itself and once
        // through loadShippedMap(); copy_file would otherwise throw on the second round.
        for (const char* name : {"DEFAULT.cma", "DEFAULT.png"})
            fs::copy_file(kConquerData / name, folder / name, fs::copy_options::overwrite_existing);
    }

    void loadShippedMap()
    {
        // The order counts: the command runs, its file dialog included, before press() returns, so
        // both the files and the answer must be in place first.
        copyShippedMap();
        dialogs.answerFile(QString::fromStdString((folder / "DEFAULT.cma").string()));
        press("LoadMpa");
    }

    // The message line as it reads (the breaks it may take after commas are invisible).
    QString message() const { return window.messageLine()->text().remove(QChar(0x200B)); }
    // Reads the colour from the palette and not from painted pixels, so the marker checks do not
    // depend on fonts or on what covers the marker.
    QColor backOf(QWidget* w) const { return w->palette().color(QPalette::Window); }

    // The marker's middle, in the picture's pixels.
    QPoint middleOf(QLabel* marker) const { return marker->geometry().center(); }

    // Members are built in this order and destroyed in reverse. The environment takes the dialogs
    // by reference, and the window comes after everything it uses, so moving these lines changes
    // what is alive while the window runs.
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    platform::Random random;
    CartolineWindow window;
    fs::path folder;
};

TEST_F(CartolineWindowTest, StartsEmptyWithTheCreditLine)
{
    EXPECT_EQ(window.windowTitle(), "CARTOLINE 1");
    EXPECT_TRUE(message().startsWith("CARTOLINE 1"));
    EXPECT_EQ(window.countLabel(0)->text(), " 0");
    EXPECT_EQ(window.countLabel(1)->text(), " 0");
    EXPECT_FALSE(window.rgbFrame()->isEnabled());
    EXPECT_FALSE(window.colourButton(4)->isEnabled());
    // The fixture shows the window without maximising it, so this is the picture's size in the
    // plain layout, which the maximised test adds its extra room to.
    EXPECT_EQ(window.picture()->width(), 546);
    EXPECT_EQ(window.picture()->height(), 308);
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
}

// The program opens maximised: the map takes the room beyond the layout,
// the lines above it widen, the right column and the command rows keep to
// the window's edges, and the whole map can be marked.
TEST_F(CartolineWindowTest, MaximisedTheLayoutFillsTheWindow)
{
    // The minimum size stands for the layout's own size here. What the maximised window has beyond
    // it is the room that the controls must share out.
    const QSize least = window.minimumSize();
    window.showMaximized();
    // The new size and the moves that follow it arrive as events, so they have to be handled
    // before anything is measured.
    QCoreApplication::processEvents();
    const QSize extra = window.size() - least;
    ASSERT_GT(extra.width(), 0) << "the test screen is larger than the layout";
    ASSERT_GT(extra.height(), 0);

    // Collects the union of the visible direct children, which shows how far the controls reach.
    // Hidden ones are skipped, since their place says nothing about the layout.
    QRect used;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        EXPECT_TRUE(window.rect().contains(child->geometry())) << child->objectName().toStdString();
        used |= child->geometry();
    }
    // QRect::right() is the last pixel inside, hence the extra 1. In a window 800 wide, a control
    // whose right() is 795 leaves 800 - 795 - 1 = 4 pixels, the most that is accepted.
    EXPECT_LE(window.width() - used.right() - 1, 4) << "controls reach the right edge";
    EXPECT_LE(window.height() - used.bottom() - 1, 4) << "controls reach the bottom edge";

    // The picture takes the extra room in both directions, while the title box takes the extra
    // width alone.
    EXPECT_EQ(window.picture()->size(), QSize(546, 308) + extra);
    EXPECT_EQ(window.titleBox()->width(), 545 + extra.width());
    EXPECT_LT(window.picture()->geometry().right(), window.button("Quit")->x());
    EXPECT_LE(window.picture()->geometry().bottom(), window.button("Cvalid")->y());
    EXPECT_EQ(window.messageLine()->width(), window.titleBox()->width());
    EXPECT_EQ(window.button("Quit")->geometry().right(), window.width() - 5);
    EXPECT_EQ(window.button("SetCont")->geometry().bottom(), window.height() - 5);

    // 40 pixels from the right edge leave room for a marker 32 wide, and a marker is placed above
    // the clicked point, so the new one lies wholly on the picture.
    const QPoint farCorner(window.picture()->width() - 40, window.picture()->height() - 10);
    QTest::mouseClick(window.picture(), Qt::LeftButton, Qt::ControlModifier, farCorner);
    ASSERT_NE(window.areaMarker(1), nullptr);
    EXPECT_EQ(window.areaMarker(1)->geometry(), QRect(farCorner - QPoint(0, 16), QSize(32, 16)));

    // The maximised state has to be left before the resize. Going back checks that places are
    // worked out from the layout's base and that growth does not pile up.
    window.showNormal();
    window.resize(least);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.picture()->size(), QSize(546, 308)) << "back to the layout's own size";
    EXPECT_EQ(window.button("Quit")->geometry().right(), least.width() - 5);
}

TEST_F(CartolineWindowTest, AddingAreasAndRegions)
{
    for (int k = 0; k < 3; ++k)
        press("AddTer");
    EXPECT_EQ(window.countLabel(0)->text(), " 3");
    QLabel* third = window.areaMarker(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->text(), "+3");
    EXPECT_EQ(third->size(), QSize(32, 16));
    // New areas land on the same spot, one on top of another. Tests that need them side by side
    // have to move them apart.
    EXPECT_EQ(third->geometry().topLeft(), window.areaMarker(1)->geometry().topLeft());
    EXPECT_EQ(window.editor().map().areas[3].name, "Area 3");

    press("AddCont");
    EXPECT_EQ(window.countLabel(1)->text(), " 1");
    QLabel* region = window.regionMarker(1);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->text(), "Region 1");
    EXPECT_EQ(backOf(region), QColor(255, 255, 255));
    // Adding a region also selects it, which is why the boxes and the message line already show it
    // without a click.
    EXPECT_EQ(window.nameBox()->text(), "Region 1");
    EXPECT_EQ(window.armiesBox()->text(), "5");
    EXPECT_EQ(message(), "Region Region 1, Areas = 0, armies = 5");
    // Button 4 holds the colour of the selected region, so it becomes usable at this point; it was
    // disabled in the empty window.
    EXPECT_TRUE(window.colourButton(4)->isEnabled());
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());

    // Shift asks for the help topic and adds nothing.
    press("AddTer", Qt::ShiftModifier);
    EXPECT_EQ(window.countLabel(0)->text(), " 3");
    EXPECT_EQ(window.lastHelpTopic(), 9);
}

TEST_F(CartolineWindowTest, CtrlClickOnThePictureAddsAnAreaCorneredOnThePoint)
{
    QTest::mouseClick(window.picture(), Qt::LeftButton, Qt::ControlModifier, QPoint(100, 80));
    ASSERT_NE(window.areaMarker(1), nullptr);
    // The clicked point becomes the marker's bottom left corner: a click at (100, 80) gives left
    // 100 and top 80 - 16 = 64. Fill corner 2 names that same corner, so the fill starts where the
    // user clicked.
    EXPECT_EQ(window.areaMarker(1)->geometry(), QRect(100, 64, 32, 16));
    EXPECT_EQ(window.editor().map().areas[1].fillCorner, 2);
    // Alt changes nothing; a plain click clears the selection.
    QTest::mouseClick(window.picture(), Qt::LeftButton, Qt::AltModifier, QPoint(10, 10));
    EXPECT_EQ(window.countLabel(0)->text(), " 1");
}

TEST_F(CartolineWindowTest, RightButtonTurnsTheFillCorner)
{
    press("AddTer");
    QLabel* marker = window.areaMarker(1);
    QStringList captions;
    // A new area starts with the plus sign in front, and four turns lead back to it, so the loop
    // passes through the whole cycle of corners.
    for (int k = 0; k < 4; ++k) {
        QTest::mouseClick(marker, Qt::RightButton, {}, QPoint(5, 5));
        captions << marker->text();
    }
    EXPECT_EQ(captions, (QStringList{"^1", " 1^", " 1+", "+1"}));
    // Turning the corner leaves the selection alone, unlike a left click in place.
    EXPECT_EQ(window.editor().selectedArea(), 0);
}

TEST_F(CartolineWindowTest, DraggingMovesAMarkerOnlyWhenDroppedOnThePicture)
{
    // These clicks give markers at (50, 50) and (200, 150), since the top is the clicked y less
    // the marker's height of 16.
    QTest::mouseClick(window.picture(), Qt::LeftButton, Qt::ControlModifier, QPoint(50, 66));
    QTest::mouseClick(window.picture(), Qt::LeftButton, Qt::ControlModifier, QPoint(200, 166));
    QLabel* one = window.areaMarker(1);
    QLabel* two = window.areaMarker(2);
    ASSERT_EQ(one->geometry().topLeft(), QPoint(50, 50));

    // Taken at (5, 4) inside it and let go at picture point (300, 100).
    QTest::mousePress(one, Qt::LeftButton, {}, QPoint(5, 4));
    EXPECT_TRUE(window.dragOutline()->isVisible());
    // Release points are given in the marker's own coordinates, so the marker's place is taken off
    // the target: picture point (300, 100) becomes (250, 50).
    QTest::mouseRelease(one, Qt::LeftButton, {}, QPoint(300 - 50, 100 - 50));
    EXPECT_FALSE(window.dragOutline()->isVisible());
    // The marker keeps the point it was taken by under the mouse: 300 - 5 = 295 and 100 - 4 = 96.
    EXPECT_EQ(one->geometry().topLeft(), QPoint(295, 96));
    EXPECT_EQ(window.editor().map().areas[1].left, 295);

    // Onto the other marker: both stay.
    QTest::mousePress(one, Qt::LeftButton, {}, QPoint(5, 4));
    // The target is the middle of the second marker, again turned into the first marker's
    // coordinates. A drop on another marker is refused, so neither position may change.
    QTest::mouseRelease(one, Qt::LeftButton, {}, two->geometry().center() - one->geometry().topLeft());
    EXPECT_EQ(one->geometry().topLeft(), QPoint(295, 96));
    EXPECT_EQ(two->geometry().topLeft(), QPoint(200, 150));

    // Off the picture, over the buttons: it stays.
    const QPoint overButton = window.button("AddTer")->mapTo(&window, QPoint(5, 5)) - one->mapTo(&window, QPoint(0, 0));
    // The release point was found by mapping both widgets into the window and taking the
    // difference, because the button is not a child of the picture.
    QTest::mousePress(one, Qt::LeftButton, {}, QPoint(5, 4));
    QTest::mouseRelease(one, Qt::LeftButton, {}, overButton);
    EXPECT_EQ(one->geometry().topLeft(), QPoint(295, 96));

    // A few pixels within itself: it moves by that much.
    QTest::mousePress(one, Qt::LeftButton, {}, QPoint(5, 4));
    // The shift is the release point less the grab point, (8, 6) - (5, 4) = (3, 2), so (295, 96)
    // becomes (298, 98). Even so short a move counts as a drag and selects nothing.
    QTest::mouseRelease(one, Qt::LeftButton, {}, QPoint(8, 6));
    EXPECT_EQ(one->geometry().topLeft(), QPoint(298, 98));
    EXPECT_EQ(window.editor().selectedArea(), 0);

    // Press and release in place: a click, which selects.
    QTest::mousePress(one, Qt::LeftButton, {}, QPoint(5, 4));
    // Equal press and release points are what separates a click from a drag: the marker stays and
    // becomes the selected one, shown in white.
    QTest::mouseRelease(one, Qt::LeftButton, {}, QPoint(5, 4));
    EXPECT_EQ(one->geometry().topLeft(), QPoint(298, 98));
    EXPECT_EQ(window.editor().selectedArea(), 1);
    EXPECT_EQ(backOf(one), QColor(255, 255, 255));
    EXPECT_EQ(window.nameBox()->text(), "Area 1");

    // A region marker moves alone, never its areas.
    press("AddCont");
    QLabel* region = window.regionMarker(1);
    // The right button drags too when the mouse moves between press and release. Taken at (2, 2)
    // and dropped at (400, 250), the marker lands on (398, 248).
    QTest::mousePress(region, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseRelease(region, Qt::RightButton, {}, QPoint(400, 250) - region->geometry().topLeft());
    EXPECT_EQ(region->geometry().topLeft(), QPoint(398, 248));
    EXPECT_EQ(two->geometry().topLeft(), QPoint(200, 150));
}

TEST_F(CartolineWindowTest, ShiftClicksMarkAndUnmarkAreas)
{
    for (int k = 0; k < 3; ++k)
        press("AddTer");
    for (int a = 1; a <= 3; ++a) {
        QLabel* m = window.areaMarker(a);
        // The position is set twice, in the editor and on the label. The call on the editor does
        // not go through the window's event handling, and the two must agree for the clicks that
        // follow.
        window.editor().moveAreaMarker(a, 40.0 * a, 40);
        m->move(40 * a, 40);
    }
    QTest::mouseClick(window.areaMarker(2), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    QTest::mouseClick(window.areaMarker(3), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    EXPECT_EQ(backOf(window.areaMarker(2)), QColor(128, 128, 128));
    EXPECT_EQ(window.areaMarker(2)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(window.editor().markCount(), 2);
    // Marking is separate from selecting: two areas are marked now, yet none is selected.
    EXPECT_EQ(window.editor().selectedArea(), 0);
    // A second Shift click on the same marker takes the mark off again, and its background returns
    // to black.
    QTest::mouseClick(window.areaMarker(3), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    EXPECT_EQ(backOf(window.areaMarker(3)), QColor(0, 0, 0));
    EXPECT_EQ(window.editor().markCount(), 1);
}

TEST_F(CartolineWindowTest, SetRegionAndSetNeighboursReportWhatTheyDid)
{
    for (int k = 0; k < 3; ++k)
        press("AddTer");
    for (int a = 1; a <= 3; ++a) {
        window.editor().moveAreaMarker(a, 40.0 * a, 40);
        window.areaMarker(a)->move(40 * a, 40);
    }
    press("AddCont");
    window.regionMarker(1)->move(300, 200);
    // AddCont left region 1 selected, and these Shift clicks mark areas without giving that up.
    // Set Region needs both, the selected region and the marked areas.
    for (int a = 1; a <= 3; ++a)
        QTest::mouseClick(window.areaMarker(a), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    press("SetCont");
    EXPECT_EQ(message(), "Region Region 1 has 3 Areas = <01,02,03>");
    EXPECT_EQ(window.editor().map().areas[2].region, 1);

    QTest::mouseClick(window.areaMarker(1), Qt::LeftButton, {}, QPoint(4, 4));
    // The marks of the region step are gone once area 1 is selected, so these Shift clicks mark
    // areas 2 and 3 again; had the marks stayed, the same clicks would remove them.
    QTest::mouseClick(window.areaMarker(2), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    QTest::mouseClick(window.areaMarker(3), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    press("MakeNeibor");
    EXPECT_EQ(message(), " 2 neighbours set for Area 1 = <02,03>");
    // A neighbour list is a two-digit count followed by two-digit area numbers: 02, then 02 and
    // 03. The link is made in both directions, so area 3 reads 01, then 01.
    EXPECT_EQ(window.editor().map().areas[1].neighbours, "020203");
    EXPECT_EQ(window.editor().map().areas[3].neighbours, "0101");

    // Selecting area 1 marks its two neighbours.
    QTest::mouseClick(window.areaMarker(1), Qt::LeftButton, {}, QPoint(4, 4));
    // The card word is looked up in the map because the test does not choose the card of a new
    // area.
    EXPECT_EQ(message(), "Area Area 1, Region = Region 1, neighbours = 2, card symbol = "
                             + QString::fromStdString(conquer::cardWordOf(window.editor().map().areas[1].card)));
    EXPECT_EQ(backOf(window.areaMarker(3)), QColor(128, 128, 128));
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
}

TEST_F(CartolineWindowTest, ValidateReportsTheFirstFaultInRed)
{
    press("Cvalid");
    // An empty map has several things wanting, but validation stops at the first and the picture
    // is checked early, so this is the one message shown.
    EXPECT_EQ(message(), "No Map file (.WMF/.BMP)");
    EXPECT_EQ(backOf(window.messageLine()), QColor(128, 0, 0));
    EXPECT_EQ(window.messageLine()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // With Shift held, the button opens its help topic in place of running the validation.
    press("Cvalid", Qt::ShiftModifier);
    EXPECT_EQ(window.lastHelpTopic(), 7);
}

TEST_F(CartolineWindowTest, ValidatePaintsEveryTerritoryRedFromItsFillCorner)
{
    loadShippedMap();
    ASSERT_EQ(window.countLabel(0)->text(), " 36");
    // A snapshot held by value: the validation paints over the picture, and both states are
    // compared below.
    const QImage before = window.picture()->image();
    press("Cvalid");
    EXPECT_EQ(message(), "This map has no errors");
    EXPECT_EQ(backOf(window.messageLine()), QColor(0, 128, 0));
    const QImage after = window.picture()->image();
    const auto& map = window.editor().map();
    const QRgb red = qRgb(128, 0, 0);
    for (int a = 1; a <= map.areaCount; ++a) {
        const auto& area = map.areas[static_cast<std::size_t>(a)];
        // Bit 1 of the corner picks the right side and bit 2 the bottom. A marker at (100, 64)
        // with corner 2 gives (100, 80), and with corner 3 it gives (132, 80).
        const int x = static_cast<int>(area.left) + ((area.fillCorner & 1) ? 32 : 0);
        const int y = static_cast<int>(area.top) + ((area.fillCorner & 2) ? 16 : 0);
        EXPECT_EQ(after.pixel(x, y), red) << "area " << a;
        // The marker's middle lies in the territory too.
        EXPECT_EQ(after.pixel(static_cast<int>(area.left) + 16, static_cast<int>(area.top) + 8), red) << a;
    }
    // Sea and borders keep their colours.
    EXPECT_EQ(after.pixel(2, 2), before.pixel(2, 2));
    int blackBefore = 0, blackAfter = 0, reds = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            // The mask drops the alpha byte, so black is recognised whatever its opacity. The
            // fills must stop at the black borders, and an equal count before and after shows that
            // no border pixel was painted over or added.
            blackBefore += (before.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
            blackAfter += (after.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
            reds += after.pixel(x, y) == red ? 1 : 0;
        }
    EXPECT_EQ(blackAfter, blackBefore);
    EXPECT_GT(reds, 40000);
    // Refresh and a plain click on the picture take the red away.
    press("RefMap");
    // The whole image is compared, so a single red pixel left behind would fail the test.
    EXPECT_EQ(window.picture()->image(), before);
}

TEST_F(CartolineWindowTest, ShippedMapSavedAgainChangesOnlyTheDateLine)
{
    loadShippedMap();
    EXPECT_EQ(window.layoutFile(), QString::fromStdString((folder / "DEFAULT.cma").string()));
    EXPECT_EQ(window.titleBox()->text(), "DEFAULT MAP");
    EXPECT_TRUE(window.button("LoadMap")->toolTip().endsWith("DEFAULT.png"));
    EXPECT_FALSE(window.picture()->picture().isNull());
    EXPECT_FALSE(window.editor().changedSinceSaved());
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());

    // Saved one folder deeper than the map it came from. The line comparison below thus also shows
    // that the picture's name is not rewritten for the new place.
    const fs::path saved = folder / "sub" / "again.cma";
    fs::create_directories(saved.parent_path());
    dialogs.answerFile(QString::fromStdString(saved.string()));
    press("SaveCFG");
    EXPECT_EQ(message(), "");
    const auto original = platform::readLines(folder / "DEFAULT.cma");
    const auto again = platform::readLines(saved);
    // Both reads must have succeeded before they are dereferenced, and the line counts must match
    // before one index is used for both.
    ASSERT_TRUE(original && again);
    ASSERT_EQ(original->size(), again->size());
    for (std::size_t k = 0; k < original->size(); ++k) {
        // Index 1 is the second line, which carries the date and so differs from run to run.
        if (k != 1) {
            EXPECT_EQ((*again)[k], (*original)[k]) << "line " << k + 1;
        }
    }
    EXPECT_EQ(window.layoutFile(), QString::fromStdString(saved.string()));
    EXPECT_TRUE(window.button("LoadMpa")->toolTip().endsWith("again.cma"));
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_F(CartolineWindowTest, SaveNeedsAValidMapAndANameAndWritesWhole)
{
    // Forgepoint's list "00" passes validation but cannot be written: no
    // dialog, no file, and an existing file of that name stays whole.
    copyShippedMap();
    std::string text = *platform::readBytes(folder / "DEFAULT.cma");
    // Changes the first match alone and fails loudly when the text is absent, so a change in the
    // shipped map cannot turn this into a test of an unedited file.
    auto swap = [&](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Forgepoint is area 27, and its list names two neighbours, 25 and 28. Emptying it alone would
    // leave one-sided links, so 27 is also taken out of the other two lists and their counts drop,
    // from 04 to 03 and from 03 to 02.
    swap("\"Forgepoint\",\"022528\"", "\"Forgepoint\",\"00\"");
    swap("\"Anvil Bay\",\"0412232627\"", "\"Anvil Bay\",\"03122326\"");
    swap("\"Saltmine\",\"03262729\"", "\"Saltmine\",\"022629\"");
    ASSERT_TRUE(platform::writeAtomic(folder / "zero.cma", text));
    dialogs.answerFile(QString::fromStdString((folder / "zero.cma").string()));
    press("LoadMpa");
    ASSERT_EQ(window.countLabel(0)->text(), " 36");
    press("Cvalid");
    EXPECT_EQ(message(), "This map has no errors");
    press("SaveCFG");
    EXPECT_EQ(message(), "Area Forgepoint has no neighbours");
    EXPECT_EQ(backOf(window.messageLine()), QColor(128, 0, 0));
    // The refusal comes before the save dialog, so the one question on record is still that of the
    // load.
    EXPECT_EQ(dialogs.asked().size(), 1u); // only the open dialog of the load
    EXPECT_EQ(*platform::readBytes(folder / "zero.cma"), text);

    // A cancelled dialog writes nothing; a new name gets the extension.
    loadShippedMap();
    dialogs.answerFile(QString());
    press("SaveCFG");
    EXPECT_EQ(window.layoutFile(), QString::fromStdString((folder / "DEFAULT.cma").string()));
    // The name is given without an extension, and the file is then expected under fresh.cma.
    dialogs.answerFile(QString::fromStdString((folder / "fresh").string()));
    press("SaveCFG");
    ASSERT_TRUE(fs::exists(folder / "fresh.cma"));
    // The written file is parsed again by the layout reader, which proves more than that it
    // exists: the 36 areas must come back.
    const auto read = conquer::readMapLayout(*platform::readBytes(folder / "fresh.cma"));
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->map.areaCount, 36);
    EXPECT_EQ(dialogs.asked().back().kind, platform::ScriptedDialogs::Asked::Save);
    EXPECT_FALSE(dialogs.asked().back().file.overwritePrompt);
}

TEST_F(CartolineWindowTest, DamagedLayoutIsRefusedAndTheMapStays)
{
    loadShippedMap();
    window.editor().selectArea(5, 0);
    std::string text = *platform::readBytes(folder / "DEFAULT.cma");
    // Three kinds of damage in one file: a name without its closing quote, a shortened BLITZ and a
    // missing tail. Should a searched text be absent, find() gives npos and replace() or erase()
    // throws, so the test cannot pass on an undamaged file.
    text.replace(text.find("\"Wolfden\""), 9, "\"Wolfden");
    text.replace(text.find("BLITZ"), 5, "BLIT");
    text.erase(text.find("X,Y Coordinates for Regions"));
    ASSERT_TRUE(platform::writeAtomic(folder / "broken.cma", text));
    const QString path = QString::fromStdString((folder / "broken.cma").string());
    dialogs.answerFile(path);
    press("LoadMpa");
    EXPECT_EQ(dialogs.messageTexts().back(), "Error reading Map Layout File " + path);
    // The refused file must leave no half-loaded state. Counts, names, markers and the layout path
    // all still belong to the map loaded first.
    EXPECT_EQ(window.countLabel(0)->text(), " 36");
    EXPECT_EQ(window.editor().map().areas[3].name, "Wolfden");
    EXPECT_NE(window.areaMarker(36), nullptr);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.layoutFile(), QString::fromStdString((folder / "DEFAULT.cma").string()));

    // A file that ends after its title line takes the same path as the damaged one: an error
    // message, and the old map stays.
    ASSERT_TRUE(platform::writeAtomic(folder / "short.cma", std::string("Title\r\n")));
    dialogs.answerFile(QString::fromStdString((folder / "short.cma").string()));
    press("LoadMpa");
    EXPECT_TRUE(dialogs.messageTexts().back().startsWith("Error reading Map Layout File "));
    EXPECT_EQ(window.countLabel(0)->text(), " 36");
}

TEST_F(CartolineWindowTest, MissingPictureEndsTheLoadWithTitleAndCounts)
{
    copyShippedMap();
    std::string text = *platform::readBytes(folder / "DEFAULT.cma");
    // 11 is the length of DEFAULT.png. The new name holds a comma and a space, and the message has
    // to quote it whole, so the reader may not split the field there.
    text.replace(text.find("DEFAULT.png"), 11, "C:\\maps\\gone, too.bmp");
    ASSERT_TRUE(platform::writeAtomic(folder / "gone.cma", text));
    dialogs.answerFile(QString::fromStdString((folder / "gone.cma").string()));
    press("LoadMpa");
    EXPECT_EQ(dialogs.messageTexts().back(), "MAP File C:\\maps\\gone, too.bmp not found");
    EXPECT_EQ(window.titleBox()->text(), "DEFAULT MAP");
    EXPECT_EQ(window.countLabel(0)->text(), " 36");
    ASSERT_NE(window.areaMarker(1), nullptr);
    // The layout itself was read, so the marker exists, but without a picture to lie on it is kept
    // hidden.
    EXPECT_FALSE(window.areaMarker(1)->isVisible());

    // A picture name of control bytes is quoted as printable text.
    text.replace(text.find("C:\\maps\\gone, too.bmp"), 21, "\x1b[2Jgone\x07.bmp");
    ASSERT_TRUE(platform::writeAtomic(folder / "odd.cma", text));
    dialogs.answerFile(QString::fromStdString((folder / "odd.cma").string()));
    press("LoadMpa");
    // The escape and bell bytes each become one question mark, while the printable characters
    // between them stay. A name from a file thus cannot put control bytes into the message.
    EXPECT_EQ(dialogs.messageTexts().back(), "MAP File ?[2Jgone?.bmp not found");
}

TEST_F(CartolineWindowTest, WmfNamesResolveToThePngOfTheSameBaseName)
{
    copyShippedMap();
    const QString here = QString::fromStdString(folder.string());
    const QString png = QString::fromStdString((folder / "DEFAULT.png").string());
    // Three rules meet here: the folder part is dropped, letter case is ignored, and the .wmf
    // ending is tried as .png.
    EXPECT_EQ(CartolineWindow::resolvePicture("C:\\maps\\default.WMF", here), png);
    EXPECT_EQ(CartolineWindow::resolvePicture("DEFAULT.png", here), png);
    // A path that exists is taken as it is, so the folder argument plays no part.
    EXPECT_EQ(CartolineWindow::resolvePicture(png, "/nowhere"), png);
    EXPECT_EQ(CartolineWindow::resolvePicture("other.png", here), "");

    // No DEFAULT.wmf exists in the folder; the command still succeeds through the PNG beside it.
    // The map keeps the chosen .wmf name and not the file that was shown.
    dialogs.answerFile(QString::fromStdString((folder / "DEFAULT.wmf").string()));
    press("LoadMap");
    EXPECT_FALSE(window.picture()->picture().isNull());
    EXPECT_EQ(window.editor().map().picture, (folder / "DEFAULT.wmf").string());
    EXPECT_EQ(dialogs.asked().back().file.filter, "*.wmf;*.bmp;*.png|*.wmf;*.bmp;*.png");
}

TEST_F(CartolineWindowTest, DeletionsAreRefusedUntilAllowedAndLeaveNothingSelected)
{
    loadShippedMap();
    press("DelControl");
    EXPECT_EQ(message(), "Select a Area/Region to delete");
    // Areas are known by number in the neighbour lists, and just the highest number may be
    // deleted. The message names that area, Lone Ash, not the selected one.
    QTest::mouseClick(window.areaMarker(5), Qt::LeftButton, {}, QPoint(4, 4));
    press("DelControl");
    EXPECT_EQ(message(), "Can only delete the last Area - Lone Ash");
    QTest::mouseClick(window.areaMarker(36), Qt::LeftButton, {}, QPoint(4, 4));
    press("DelControl");
    EXPECT_EQ(message(), "Must clear all links before deleting a Area");
    QTest::mouseClick(window.regionMarker(2), Qt::LeftButton, {}, QPoint(4, 4));
    press("DelControl");
    EXPECT_EQ(message(), "Must clear all links before deleting a Region");
    EXPECT_EQ(window.countLabel(0)->text(), " 36");
    EXPECT_EQ(window.countLabel(1)->text(), " 6");

    // Cleared of links, the last area goes after a Yes.
    QTest::mouseClick(window.areaMarker(36), Qt::LeftButton, {}, QPoint(4, 4));
    press("ClearLink");
    EXPECT_EQ(message(), "all links to Lone Ash removed");
    // The area is selected afresh, since deletion works on the current selection. A No must leave
    // the count at 36 before the same command is answered with Yes.
    QTest::mouseClick(window.areaMarker(36), Qt::LeftButton, {}, QPoint(4, 4));
    dialogs.answerMessage(platform::MsgResult::No);
    press("DelControl");
    EXPECT_EQ(window.countLabel(0)->text(), " 36");
    dialogs.answerMessage(platform::MsgResult::Yes);
    press("DelControl");
    EXPECT_EQ(dialogs.messageTexts().back(), "delete Area# 36");
    EXPECT_EQ(dialogs.asked().back().title, "Cartoline");
    EXPECT_EQ(window.countLabel(0)->text(), " 35");
    EXPECT_EQ(message(), "Lone Ash deleted");
    EXPECT_EQ(window.areaMarker(36), nullptr);
    EXPECT_EQ(window.editor().selectedArea(), 0);
    EXPECT_EQ(window.nameBox()->text(), "");
    // Typing with nothing selected must reach no area. Ember Rock is now the last one, where an
    // index left over from the deletion might have written.
    QTest::keyClicks(window.nameBox(), "Ghost");
    EXPECT_EQ(window.editor().map().areas[35].name, "Ember Rock");
}

TEST_F(CartolineWindowTest, SwapCaptionsFollowTheExchangedCorners)
{
    loadShippedMap();
    const auto& map = window.editor().map();
    // Copied as plain numbers before the swap, because map refers to the editor's live data and
    // will show the exchanged corners afterwards.
    const int c1 = map.areas[1].fillCorner, c2 = map.areas[2].fillCorner;
    // With equal corners the captions would read the same after a swap and the test would prove
    // nothing.
    ASSERT_NE(c1, c2);
    QTest::mouseClick(window.areaMarker(1), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    QTest::mouseClick(window.areaMarker(2), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    const QPoint at1 = window.areaMarker(1)->pos(), at2 = window.areaMarker(2)->pos();
    press("SwapTer");
    EXPECT_EQ(message(), " 1 and 2 swapped");
    // Each number stays with its marker while corner and position change sides: marker 1 now shows
    // corner c2 and stands where 2 was.
    EXPECT_EQ(window.areaMarker(1)->text(), QString::fromStdString(conquer::areaCaption(1, c2)));
    EXPECT_EQ(window.areaMarker(2)->text(), QString::fromStdString(conquer::areaCaption(2, c1)));
    EXPECT_EQ(window.areaMarker(1)->pos(), at2);
    EXPECT_EQ(window.areaMarker(2)->pos(), at1);
}

TEST_F(CartolineWindowTest, ArrowKeysStepTheSelectionFromAnyControl)
{
    loadShippedMap();
    QTest::mouseClick(window.areaMarker(36), Qt::LeftButton, {}, QPoint(4, 4));
    // The key goes to the name box, which has the focus of a typing user, yet it steps the map's
    // selection. Up counts upwards and wraps from 36 to 1; Down wraps back.
    QTest::keyClick(window.nameBox(), Qt::Key_Up);
    EXPECT_EQ(window.editor().selectedArea(), 1);
    EXPECT_EQ(window.nameBox()->text(), "Frostgate");
    QTest::keyClick(window.nameBox(), Qt::Key_Down);
    EXPECT_EQ(window.editor().selectedArea(), 36);
}

TEST_F(CartolineWindowTest, NameLetterAndArmiesBoxes)
{
    loadShippedMap();
    QTest::mouseClick(window.areaMarker(4), Qt::LeftButton, {}, QPoint(4, 4));
    window.letterBox()->clear();
    // A lower-case letter is accepted and shown as a capital in the message. X stands for the wild
    // card.
    QTest::keyClicks(window.letterBox(), "x");
    EXPECT_EQ(window.editor().map().areas[4].card, conquer::CardKind::Wild);
    EXPECT_EQ(message(), "Area Card Symbol for Area Ashford set to X");
    window.nameBox()->selectAll();
    QTest::keyClicks(window.nameBox(), "Ash \"Ford\"");
    EXPECT_EQ(window.editor().map().areas[4].name, "Ash \"Ford\"");

    QTest::mouseClick(window.regionMarker(1), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(window.armiesBox()->text(), "7");
    window.armiesBox()->selectAll();
    // Zero armies are refused: the box falls back to 7 and the map keeps its value.
    QTest::keyClicks(window.armiesBox(), "0");
    EXPECT_EQ(window.armiesBox()->text(), "7");
    EXPECT_EQ(window.editor().map().regions[1].armies, 7);
    window.armiesBox()->selectAll();
    // The keys arrive one at a time, so the value passes through 1 before it becomes 12; both have
    // to be accepted on the way.
    QTest::keyClicks(window.armiesBox(), "12");
    EXPECT_EQ(window.editor().map().regions[1].armies, 12);

    // The quoted name survives a save and a load.
    const QString path = QString::fromStdString((folder / "quoted.cma").string());
    // Each dialog uses up one answer, so the path is queued again for the load. The layout puts
    // names in quotes itself, which makes a name containing quotes the hard case for writer and
    // reader.
    dialogs.answerFile(path);
    press("SaveCFG");
    dialogs.answerFile(path);
    press("LoadMpa");
    EXPECT_EQ(window.editor().map().areas[4].name, "Ash \"Ford\"");
    EXPECT_EQ(window.editor().map().regions[1].armies, 12);
}

TEST_F(CartolineWindowTest, ColourButtonsAndScrollBarsEditTheColours)
{
    loadShippedMap();
    QTest::mouseClick(window.colourButton(3), Qt::LeftButton);
    EXPECT_TRUE(window.rgbFrame()->isEnabled());
    EXPECT_EQ(window.colourBar(0)->value(), 125);
    // The bars run up to 256, one more than a colour channel can show. The map keeps 256 while the
    // button's style caps it at ff: 125, 125, 256 becomes 7d, 7d, ff.
    window.colourBar(2)->setValue(256);
    EXPECT_EQ(window.editor().map().playerColours[3], (conquer::Rgb{125, 125, 256}));
    EXPECT_TRUE(window.colourButton(3)->styleSheet().contains("#7d7dff"));

    QTest::mouseClick(window.regionMarker(2), Qt::LeftButton, {}, QPoint(4, 4));
    // Selecting a marker ends the editing of the player colour, so moving a bar cannot change a
    // colour the user has left. A colour button must be pressed again first.
    EXPECT_FALSE(window.rgbFrame()->isEnabled());
    QTest::mouseClick(window.colourButton(4), Qt::LeftButton);
    window.colourBar(0)->setValue(0);
    EXPECT_EQ(window.regionMarker(2)->palette().color(QPalette::WindowText), QColor(0, 224, 110));
    // Area 10 takes its text colour from region 2 and follows the bar at once. Its grey background
    // shows it marked, as the selected region marks its areas.
    EXPECT_EQ(window.areaMarker(10)->palette().color(QPalette::WindowText), QColor(0, 224, 110));
    EXPECT_EQ(backOf(window.areaMarker(10)), QColor(128, 128, 128));

    QTest::mouseClick(window.colourButton(1), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(window.lastHelpTopic(), 14);
}

TEST_F(CartolineWindowTest, HoverLineShowsEachControlsPurpose)
{
    press("AddTer");
    testsupport::hover(window.letterBox());
    EXPECT_EQ(window.hoverLine()->text(), "Set the Area Card Symbol (H=Horse,G=Cannon,S=Soldier)");
    testsupport::hover(window.button("Cvalid"));
    // A control without a hover text clears the line, so the letter box's help does not linger.
    EXPECT_EQ(window.hoverLine()->text(), "");
    testsupport::hover(window.areaMarker(1));
    // The number is padded to two characters, and an area that belongs to no region yet shows the
    // unknown name.
    EXPECT_EQ(window.hoverLine()->text(), " 1: Area 1 in Region *UNKNOWN*");
    testsupport::hover(window.picture());
    EXPECT_EQ(window.hoverLine()->text(), "");
}

TEST_F(CartolineWindowTest, ShiftReleaseOpensTheTopicOfTheHelpPage)
{
    press("Cvalid", Qt::ShiftModifier);
    ASSERT_NE(window.helpForm(), nullptr);
    EXPECT_TRUE(window.helpForm()->isVisible());
    EXPECT_EQ(window.helpForm()->browser()->source().fragment(), "topic7");
    EXPECT_TRUE(window.helpForm()->Tag().endsWith("CARTOLINE.htm"));
    EXPECT_TRUE(message().startsWith("CARTOLINE 1")); // nothing validated
    // The edit boxes answer a Shift click with their topic as well, not just the buttons.
    QTest::mouseClick(window.letterBox(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(window.lastHelpTopic(), 12);
    press("CLHelp");
    EXPECT_EQ(window.helpForm()->browser()->source().fragment(), "topic2");

    // Every topic has its anchor on the page.
    const std::string page = *platform::readBytes(folder / "CARTOLINE.htm");
    // The search includes the closing quote, since without it topic2 would also be found in a
    // longer number such as topic20.
    for (int topic : {2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_NE(page.find("name=\"topic" + std::to_string(topic) + "\""), std::string::npos) << topic;
}

TEST_F(CartolineWindowTest, CloseBoxAsksOnlyWhenTheMapChanged)
{
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.asked().empty());

    // Closing hides the window without destroying it, so the same object can be shown again and
    // tested with a changed map.
    window.show();
    press("AddTer");
    dialogs.answerMessage(platform::MsgResult::No);
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialogs.messageTexts().back(), "Exit Cartoline");
    dialogs.answerMessage(platform::MsgResult::Yes);
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CartolineWindowTest, ExitAsksOnce)
{
    press("AddTer");
    dialogs.answerMessage(platform::MsgResult::No);
    press("Quit");
    EXPECT_TRUE(window.isVisible());
    dialogs.answerMessage(platform::MsgResult::Yes);
    // Yes closes the window, and closing a changed map raises the same question by itself. Two
    // presses must therefore give exactly two questions, not three.
    press("Quit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"Exit Cartoline", "Exit Cartoline"}));
}

TEST_F(CartolineWindowTest, ClearWholeMapEmptiesMarkersAndPicture)
{
    loadShippedMap();
    // Selecting a region enables colour button 4, so finding it disabled after the clear shows
    // that the selection went with the map.
    QTest::mouseClick(window.regionMarker(3), Qt::LeftButton, {}, QPoint(4, 4));
    dialogs.answerMessage(platform::MsgResult::Yes);
    press("DelAll");
    EXPECT_EQ(dialogs.messageTexts().back(), "Clear whole map?");
    EXPECT_EQ(window.countLabel(0)->text(), " 0");
    EXPECT_EQ(window.areaMarker(1), nullptr);
    EXPECT_TRUE(window.picture()->picture().isNull());
    EXPECT_FALSE(window.colourButton(4)->isEnabled());
    // Refresh brings the picture back, so clearing the map empties the view but the window still
    // knows which picture to load.
    press("RefMap");
    EXPECT_FALSE(window.picture()->picture().isNull());
}

TEST_F(CartolineWindowTest, LongestMessagesShowWhole)
{
    // A region of 40 areas: the Set Region message runs over several lines.
    for (int k = 0; k < 40; ++k)
        press("AddTer");
    press("AddCont");
    window.nameBox()->setText("Sixteen letters!");
    // Marks the areas directly in the editor, passing 1 for Shift, because the 40 new markers lie
    // on top of one another.
    for (int a = 1; a <= 40; ++a)
        window.editor().selectArea(a, 1);
    press("SetCont");
    // The list holds 40 two-digit numbers and 39 commas, 119 characters between the brackets.
    // message() has already removed the invisible breaks that let it wrap.
    EXPECT_TRUE(message().endsWith(",40>"));
    // The texts that do not fit are kept in a list so that a failure prints which ones were cut.
    const QStringList cut = testsupport::cutTexts(&window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

} // namespace
} // namespace cartoline
