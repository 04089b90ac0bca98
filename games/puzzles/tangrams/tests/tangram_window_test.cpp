/*
 * Drives the board window, its menu and the pages opened from it by synthetic mouse, key and
 * button events, then checks the model, the files on disk, the message texts and the sounds
 * played. The fixture prepares a folder with a small shapes file, scripted dialog answers and a
 * recording sound player. Loading reads the settings and shapes files, so a test that needs
 * special files writes them before it creates the window. Answers to questions are queued before
 * the action that asks them, because the events are handled synchronously and the dialog comes up
 * inside the call. Piece positions are read back from the model, and points to click are found on
 * its hit surface.
 */
#include "games/puzzles/tangrams/ShapeMaker.h"
#include "games/puzzles/tangrams/TangramWindows.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "platform/sound.h"
#include "tests/support/owned_windows.h"
#include "tests/support/text_fit.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace tangram;

namespace {

// The window is not created here but in start(), which leaves each test free to change the
// folder's contents between SetUp and loading.
class TangramWindowTest : public ::testing::Test {
protected:
    // The three tangrams written here are what later counts, titles and "last tangram" checks rely
    // on.
    void SetUp() override
    {
        ASSERT_TRUE(env.isValid());
        std::string error;
        ASSERT_TRUE(writeShapesFile(folder() / "TANGRAM.tan", 3, &error)) << error;
    }
    std::filesystem::path folder() const { return env.path().toStdString(); }
    QString file(const char* name) const { return env.path() + "/" + name; }
    // Gives false when load() refuses, and then leaves the window hidden. A test that starts twice
    // resets win first, because the assignment builds the new window before it destroys the old
    // one.
    bool start()
    {
        win = std::make_unique<TangramBoardWindow>();
        if (!win->load())
            return false;
        win->show();
        win->setSoundOn(true);
        return true;
    }
    // Delivers one mouse event in board coordinates. As in Qt, button is the one that changed and
    // held is the state after the event, so a move passes NoButton as its button and a release
    // passes NoButton as held. sendEvent returns after the handler has run, so the model can be
    // checked at once.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, win->board()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(win->board(), &e);
    }
    // The piece moves by exactly to - from although the pointer ends one pixel further right. The
    // first move goes to from + 1 and the last to to + 1, and the shift counts between these two:
    // a drag from x 100 to x 130 moves from 101 to 131 and shifts the piece by 30.
    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to + QPoint(1, 0), Qt::LeftButton, Qt::NoButton);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, at, button, button);
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(win->board(), static_cast<Qt::Key>(k), mods);
    }
    // A point inside piece p, on the hit-colour surface.
    QPoint inside(int p)
    {
        // Scans from the top row down for a small diamond that lies wholly in the piece's colour:
        // its top, left, right and bottom points, two pixels from the centre that is returned.
        // This keeps the point off the outline. The surface names the topmost piece, so a covered
        // part of p is not found.
        const auto hit = win->model().hitSurface();
        for (int y = 0; y < kBoardHeight; ++y)
            for (int x = 0; x < kBoardWidth; ++x)
                if (hit.at(x, y) == hitColour(p) && hit.at(x + 2, y + 2) == hitColour(p)
                    && hit.at(x - 2, y + 2) == hitColour(p) && hit.at(x, y + 4) == hitColour(p))
                    return {x, y + 2};
        // No such spot, for example when other pieces cover p. Tests that depend on the point
        // check for x >= 0 before using it.
        return {-1, -1};
    }
    // Reduces each recorded path to its file name without folder and last extension, in the order
    // played, so last() is the latest sound.
    QStringList sounds() const
    {
        QStringList names;
        for (const QString& s : player.played())
            names << QFileInfo(s).completeBaseName();
        return names;
    }
    // The ASSERT leaves this helper alone, not the calling test, so a missing button is reported
    // and the test goes on without the click.
    void pressButton(MenuCommand command)
    {
        Cellpane* b = win->menu()->button(command);
        ASSERT_NE(b, nullptr) << static_cast<int>(command);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    // The order of these members matters. env takes a reference to dialogs and playerGuard one to
    // player, so each must follow what it refers to. win comes last and is therefore destroyed
    // first, while the dialogs and the player still exist.
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    platform::RecordingSoundPlayer player;
    platform::ScopedSoundPlayer playerGuard{player};
    std::unique_ptr<TangramBoardWindow> win;
};

} // namespace

TEST_F(TangramWindowTest, StartUpWritesDefaultSettingsAndLaysOutATangram)
{
    ASSERT_TRUE(start());
    const auto cfg = platform::readLines(folder() / "Tangrams.cfg");
    ASSERT_TRUE(cfg);
    // No settings file existed before, so these two lines come from the start itself. Four times
    // -1 is also what parseSettings gives when it finds no usable places.
    EXPECT_EQ(*cfg, (std::vector<std::string>{"TANGRAM.tan", "-1,-1,-1,-1"}));
    EXPECT_EQ(win->windowTitle(), "File: " + file("TANGRAM.tan"));
    EXPECT_EQ(win->status()->text(), "Play difficulty: NORMAL");
    // Any of the three numbers is accepted, because the tangram shown first is not fixed.
    EXPECT_THAT(win->menu()->targetFrame()->title().toStdString(),
                ::testing::MatchesRegex("Tangram \\([123] of 3\\)"));
    EXPECT_THAT(testsupport::cutTexts(win.get()), ::testing::IsEmpty());
    EXPECT_THAT(testsupport::cutTexts(win->menu()), ::testing::IsEmpty());
    pressButton(MenuCommand::VeryEasyPlay);
    EXPECT_EQ(win->status()->text(), "Play difficulty: VERY EASY");
    // Checked again because the new status text is longer than the one shown at the start.
    EXPECT_THAT(testsupport::cutTexts(win.get()), ::testing::IsEmpty());
    EXPECT_TRUE(win->menu()->button(MenuCommand::VeryEasyPlay)->isPressed());
    EXPECT_FALSE(win->menu()->button(MenuCommand::NormalPlay)->isPressed());
    // Very easy play shows each piece in its own colour on the board.
    const QPoint at = inside(3);
    // Piece 3 has hit colour 0xFF0000, which in the 0x00BBGGRR layout is pure blue.
    EXPECT_EQ(win->board()->picture().pixelColor(at), QColor(0, 0, 255));
}

TEST(TangramPicture, EachColourKeepsItsChannelsWhenTurnedIntoAPicture)
{
    // Colours are 0x00BBGGRR; the picture must show red as red, not blue.
    struct Case { Colour colour; QColor shown; };
    // In 0x00123456 the lowest byte, 0x56, is red, 0x34 is green and 0x12 is blue. The three
    // channels differ, so any exchange of two of them shows.
    const Case cases[] = {{0x000000FF, QColor(255, 0, 0)}, {0x0000FF00, QColor(0, 255, 0)},
                          {0x00FF0000, QColor(0, 0, 255)}, {0x00123456, QColor(0x56, 0x34, 0x12)},
                          {0x00FFFFFF, QColor(255, 255, 255)}, {0x00000000, QColor(0, 0, 0)}};
    // An odd width, so a row that ran on into the next would be seen.
    ColourImage img(7, 3, 0x00C0C0C0);
    // Spreads the six colours over columns 0 to 5 and rows 0, 1, 2, 0, 1, 2, so that each row is
    // tested and column 6 keeps the fill colour.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        img.set(static_cast<int>(i), static_cast<int>(i % 3), cases[i].colour);
    const QImage out = toQImage(img);
    ASSERT_EQ(out.size(), QSize(7, 3));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QColor got = out.pixelColor(static_cast<int>(i), static_cast<int>(i % 3));
        EXPECT_EQ(got, cases[i].shown) << i;
        // The source colours have a zero top byte, so the alpha has to be filled in by the
        // conversion; copied as it is, it would make the pixels transparent.
        EXPECT_EQ(qAlpha(out.pixel(static_cast<int>(i), static_cast<int>(i % 3))), 255) << i;
    }
    // The last pixel of the picture and the first of the second row were never set. A wrong row
    // length would move other pixels into these places.
    EXPECT_EQ(out.pixelColor(6, 2), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(out.pixelColor(0, 1), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(TangramWindowTest, TheBoardDrawnOnceAtStartIsTheBoardOfTheCheckedOrientations)
{
    ASSERT_TRUE(start());
    const QImage shown = win->board()->picture();
    ASSERT_FALSE(shown.isNull());
    // Drawing it again from the model as it now stands changes nothing.
    win->drawAllPieces();
    // Fails if the start draws the board before the model has reached its final state, for example
    // before the orientations are checked.
    EXPECT_EQ(win->board()->picture(), shown);
    // Two plain grey pictures would also be equal, so piece 0 must really show.
    EXPECT_NE(shown.pixelColor(inside(0)), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(TangramWindowTest, AShapesFileMissingAtStartFallsBackToOurs)
{
    platform::writeLines(folder() / "Tangrams.cfg", {"ELSEWHERE.tan", "-1,-1,-1,-1"});
    dialogs.answerMessage(platform::MsgResult::Ok);
    ASSERT_TRUE(start());
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("Tangram shapes file not found:\r\n" + file("ELSEWHERE.tan")));
    // The fallback is the file SetUp wrote, and the window goes on with its full path.
    EXPECT_EQ(win->shapesPath(), file("TANGRAM.tan"));
    EXPECT_EQ(win->model().tangramCount(), 3);

    // With no shapes file at all the program says so and does not start.
    std::filesystem::remove(folder() / "TANGRAM.tan");
    dialogs.answerMessage(platform::MsgResult::Ok);
    // Built directly, as start() would replace the window that is still open in win.
    TangramBoardWindow other;
    EXPECT_FALSE(other.load());
    EXPECT_TRUE(dialogs.messageTexts().last().startsWith("Tangram shapes file not found:"));
}

TEST_F(TangramWindowTest, DamagedRecordsKeepTheProgramRunningWithoutThem)
{
    auto lines = *platform::readLines(folder() / "TANGRAM.tan");
    // A record holds 24 values: three leading ones and three for each of the seven pieces. This
    // one stops after three.
    lines.push_back("4,1,2");
    platform::writeLines(folder() / "TANGRAM.tan", lines);
    dialogs.answerMessage(platform::MsgResult::Ok);
    ASSERT_TRUE(start());
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("The shapes file cannot be used:"));
    // One bad record drops the three good ones as well; the list is not loaded in part.
    EXPECT_EQ(win->model().tangramCount(), 0);
    EXPECT_EQ(win->menu()->targetFrame()->title(), "Tangram (0 of 0)");
    // Navigation and Copy with nothing to show do nothing.
    pressButton(MenuCommand::Next);
    pressButton(MenuCommand::Last);
    pressButton(MenuCommand::Copy);
    // With no tangrams the current number is 0. Next and Last must not move it to a number that
    // has no target.
    EXPECT_EQ(win->model().currentTangram(), 0);
    EXPECT_FALSE(win->model().solutionShown());
}

TEST_F(TangramWindowTest, DragsDropAndRefuseByTheBounds)
{
    ASSERT_TRUE(start());
    TangramBoard& m = win->model();
    const QPoint at = inside(3);
    ASSERT_GE(at.x(), 0);
    const int x = m.pieceX()[3], y = m.pieceY()[3];
    drag(at, at + QPoint(30, 150));
    // The position follows the pointer exactly, with no snapping to a grid.
    EXPECT_EQ(m.pieceX()[3], x + 30);
    EXPECT_EQ(m.pieceY()[3], y + 150);
    EXPECT_EQ(win->selectedPiece(), 3);
    EXPECT_EQ(sounds().last(), "Slide");
    // Dropped with its origin left of x 20: put back, "Error".
    const QPoint again = inside(3);
    // The distance is chosen so that the piece would end at x 10, whatever its position. From 130
    // it is dragged 120 to the left. The lower bound is 20, so the drop is refused.
    drag(again, again - QPoint(m.pieceX()[3] - 10, 0));
    EXPECT_EQ(m.pieceX()[3], x + 30);
    EXPECT_EQ(sounds().last(), "Error");
    // A press on the empty board picks nothing; the release does nothing.
    const auto before = m.pieceX();
    drag(QPoint(340, 380), QPoint(200, 300));
    EXPECT_EQ(m.pieceX(), before);
}

TEST_F(TangramWindowTest, ClickSelectsTabAndRightButtonTurnArrowsMove)
{
    ASSERT_TRUE(start());
    TangramBoard& m = win->model();
    click(inside(6));
    EXPECT_EQ(win->selectedPiece(), 6);
    const int o = m.pieceOrient()[6];
    key(Qt::Key_Tab);
    // Piece 6 has eight codes, so code 7 is followed by 0.
    EXPECT_EQ(m.pieceOrient()[6], (o + 1) % 8);
    EXPECT_EQ(sounds().last(), "Click");
    click(inside(0), Qt::RightButton);
    EXPECT_EQ(m.pieceOrient()[0], 1);
    EXPECT_EQ(win->selectedPiece(), 6); // a right click turns, it does not select

    // Taken after the turns, because a turn may shift a piece's position as well as change its
    // code.
    const auto x0 = m.pieceX(), y0 = m.pieceY();
    key(Qt::Key_Right);
    EXPECT_EQ(m.pieceX()[6], x0[6] + 1);
    // Shift makes the step five pixels instead of one.
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(m.pieceY()[6], y0[6] - 5);
    // Ctrl with an arrow moves all the pieces. Piece 6 had already gone one to the right, so it is
    // back at its starting x while the others are one to the left of theirs.
    key(Qt::Key_Left, Qt::ControlModifier);
    for (int p = 0; p < kPieces; ++p)
        EXPECT_EQ(m.pieceX()[p], x0[p] + (p == 6 ? 0 : -1)) << p;
    // With both keys held the selected piece alone moves, and by one pixel: piece 6 goes from 5
    // above its start to 4 above, and piece 0 stays.
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m.pieceY()[6], y0[6] - 4);
    EXPECT_EQ(m.pieceY()[0], y0[0]);
}

TEST_F(TangramWindowTest, ASolvingDropCongratulatesAndLaysOutTheNextTangram)
{
    ASSERT_TRUE(start());
    TangramBoard& m = win->model();
    pressButton(MenuCommand::First);
    // A copy, since solving makes another tangram the current one.
    const Target t = *m.current();
    m.layOut(t, 40, 40);
    // Piece 5 lies 60 pixels to the right of its place (the target's box
    // corner stays where the others are).
    m.placePiece(5, m.pieceX()[5] + 60, m.pieceY()[5]);
    // On top of the others, so that inside(5) finds it and the press picks this piece and not one
    // lying over it.
    m.raise(5);
    win->drawAllPieces();
    const QPoint at = inside(5);
    ASSERT_GE(at.x(), 0);
    dialogs.answerMessage(platform::MsgResult::Ok);
    // 60 pixels off is far beyond the fit tolerance of 15, and this drag brings the piece exactly
    // home. The fit test, the message and the change to the next tangram all happen during the
    // release.
    drag(at, at - QPoint(60, 0));
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.messageTexts().last(), "You got it - congratulations");
    EXPECT_TRUE(sounds().contains("clap4"));
    EXPECT_EQ(m.currentTangram(), 2);
    EXPECT_EQ(m.pieceX(), m.geometry().homeX);
    EXPECT_TRUE(win->board()->isEnabled());

    // Copy lays the solution out; with it shown, drops do not run the fit test.
    pressButton(MenuCommand::Copy);
    EXPECT_TRUE(m.solutionShown());
    // Copy lays the target out with its corner at x 50, so each piece stands at its target offset
    // plus 50.
    EXPECT_EQ(m.pieceX()[0], m.current()->x[0] + 50);
    const QPoint p0 = inside(0);
    // One pixel is within the tolerance, so this drop would count as solved if the fit test ran.
    // The message count must therefore stay at 1.
    drag(p0, p0 + QPoint(0, 1));
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    pressButton(MenuCommand::Next);
    EXPECT_FALSE(m.solutionShown());
    EXPECT_EQ(m.currentTangram(), 3);
    pressButton(MenuCommand::Next);
    // Next stops at the last tangram and does not wrap round to the first.
    EXPECT_EQ(m.currentTangram(), 3);
}

TEST_F(TangramWindowTest, ADamagedSettingsFileIsKeptAsideAndTheMessagesArePrintable)
{
    const std::string garbage = testsupport::garbageBytes(300);
    std::ofstream(folder() / "Tangrams.cfg", std::ios::binary) << garbage;
    ASSERT_TRUE(start());
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(dialogs.messageTexts()[0], "The file \"Tangrams.cfg\" could not be read: its first line is not the name "
                                         "of a shapes file.\r\nIt is kept as \"Tangrams.cfg.damaged\" and the program "
                                         "goes on without it.");
    // The copy kept aside holds the same bytes, so nothing of the unreadable file is lost when the
    // defaults are written.
    EXPECT_EQ(platform::readBytes(folder() / "Tangrams.cfg.damaged"), garbage);
    // value_or turns a missing file into an empty list, which fails the comparison instead of
    // reading an empty optional.
    EXPECT_EQ(platform::readLines(folder() / "Tangrams.cfg").value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"TANGRAM.tan", "-1,-1,-1,-1"}));
    EXPECT_EQ(win->model().tangramCount(), 3);
}

TEST_F(TangramWindowTest, TheShapesFileMessageSaysWhatIsWrongInPrintableText)
{
    struct Case {
        const char* what;
        std::string name;
        // Puts the case's file in place. It does nothing for the first case, where the point is
        // that no such file exists.
        std::function<void()> make;
        QString message;
    };
    // The settings hold the single byte E9, and the message must show it as the letter U+00E9, so
    // the byte is read as Latin-1 and not as UTF-8.
    const Case cases[] = {
        {"a name with a high byte", "Odd\xe9.tan", [] {}, "Tangram shapes file not found:\r\n" + file("Odd\u00e9.tan")},
        {"empty", "Empty.tan", [this] { std::ofstream(folder() / "Empty.tan"); },
         "Tangram shapes file cannot be used (it is empty):\r\n" + file("Empty.tan")},
        {"a folder", "Box.tan", [this] { std::filesystem::create_directory(folder() / "Box.tan"); },
         "Tangram shapes file cannot be used (a folder stands in its place):\r\n" + file("Box.tan")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        c.make();
        std::filesystem::remove(folder() / "Tangrams.cfg");
        // Written as raw text with its line ends, so the high byte reaches the file unchanged.
        ASSERT_TRUE(platform::writeAtomic(folder() / "Tangrams.cfg", c.name + "\r\n-1,-1,-1,-1\r\n"));
        dialogs.answerMessage(platform::MsgResult::Ok);
        ASSERT_TRUE(start());
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_EQ(dialogs.messageTexts()[0], c.message + "\r\nThe shapes file TANGRAM.tan is used instead.");
        // Closes this case's window before the next one changes the files it was using.
        win.reset();
    }
}

TEST_F(TangramWindowTest, AReadOnlySettingsFileOrFolderIsLeftAsItIsAndToldOnExit)
{
    namespace fs = std::filesystem;
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "folder" : "file");
        dialogs.clear();
        // Gives the write right back first; without it the settings file could not be replaced in
        // the folder.
        fs::permissions(folder(), fs::perms::owner_all);
        fs::remove(folder() / "Tangrams.cfg");
        ASSERT_TRUE(platform::writeLines(folder() / "Tangrams.cfg", {"TANGRAM.tan", "15,15,15,15"}));
        const auto before = platform::readBytes(folder() / "Tangrams.cfg");
        // A folder keeps its execute right, because without it the files inside could not be
        // opened at all and the start would fail for another reason. Only creating and replacing
        // files in it is prevented.
        fs::permissions(wholeFolder ? folder() : folder() / "Tangrams.cfg",
                        wholeFolder ? kReadOnly | fs::perms::owner_exec : kReadOnly);
        ASSERT_TRUE(start());
        // An existing, readable settings file causes no message at the start; the failure is told
        // when Exit tries to write.
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        win->menu()->action("Exit")->trigger();
        EXPECT_FALSE(win->isVisible());
        // Restored before the checks below, so that one of them failing does not leave a folder
        // that cannot be cleaned up.
        fs::permissions(folder(), fs::perms::owner_all);
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_EQ(dialogs.messageTexts()[0].toStdString(),
                  std::string("The file \"Tangrams.cfg\" could not be written: ") +
                      (wholeFolder ? "its folder cannot be written.\r\nThe changes are not saved."
                                   : "the file is read-only.\r\nIt is left as it is and the changes are not saved in it."));
        EXPECT_EQ(platform::readBytes(folder() / "Tangrams.cfg"), before);
        win.reset();
    }
}

TEST_F(TangramWindowTest, ExitWritesTheSettingsFile)
{
    ASSERT_TRUE(start());
    win->menu()->move(300, 200);
    win->move(40, 60);
    win->menu()->action("Exit")->trigger();
    const auto cfg = platform::readLines(folder() / "Tangrams.cfg");
    ASSERT_TRUE(cfg);
    ASSERT_EQ(cfg->size(), 2u);
    EXPECT_EQ((*cfg)[0], "TANGRAM.tan");
    const Settings s = parseSettings(*cfg);
    // Places are stored as pixels times 15, so a menu at x 300 is written as 4500. The window's
    // actual position is compared, not the one asked for in move().
    EXPECT_EQ(s.places[0], win->menu()->x() * 15.0);
    EXPECT_EQ(s.places[3], win->y() * 15.0);
    EXPECT_TRUE(sounds().contains("thank"));
    EXPECT_FALSE(win->isVisible());
}

TEST_F(TangramWindowTest, RemoveAndAppendThroughTheMenuButtons)
{
    ASSERT_TRUE(start());
    TangramBoard& m = win->model();
    pressButton(MenuCommand::Last);
    dialogs.answerMessage(platform::MsgResult::Yes);
    pressButton(MenuCommand::RemoveTangram);
    EXPECT_EQ(dialogs.messageTexts().last(), "Remove this Tangram ( 3) ?");
    EXPECT_EQ(m.tangramCount(), 2);
    // After the last of three is removed, the current number steps back to the new last one.
    EXPECT_EQ(m.currentTangram(), 2);
    // Read again from disk, since a removal in the model alone would pass the two checks above.
    EXPECT_EQ(readShapes(folder() / "TANGRAM.tan").targets.size(), 2u);

    // Append the first tangram's arrangement again: it passes every check,
    // so only the last question is asked.
    const Target t = m.targets()[0];
    m.layOut(t, 40, 40);
    dialogs.answerMessage(platform::MsgResult::Ok);
    pressButton(MenuCommand::AppendTangram);
    EXPECT_EQ(dialogs.messageTexts().last(), "Append this Tangram to file:\r\n" + file("TANGRAM.tan") + " ?");
    EXPECT_EQ(m.tangramCount(), 3);
    EXPECT_EQ(m.currentTangram(), 3);
    // A piece far from the rest: the warning, and Cancel writes nothing.
    m.placePiece(6, 2000, m.pieceY()[6]);
    auto box = m.outlineBox(); // the other six
    // Puts piece 6 twelve pixels below the box, near the left edge. The box is in board
    // coordinates while placePiece takes positions relative to the origin, so the origin is
    // subtracted.
    m.placePiece(6, box.minX - m.originX(), box.maxY - m.originY() + 12);
    box = m.outlineBox();
    // The arrangement must still pass the size limit, so that the question asked is the one about
    // the isolated piece.
    ASSERT_LE(box.maxY - box.minY, kMaxBox);
    dialogs.answerMessage(platform::MsgResult::Cancel);
    pressButton(MenuCommand::AppendTangram);
    EXPECT_EQ(dialogs.messageTexts().last(), "A block appears isolated !\r\nProceed anyway ?");
    EXPECT_EQ(readShapes(folder() / "TANGRAM.tan").targets.size(), 3u);
    // Every dialog that came up had an answer queued, so no further question was asked on the way.
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_F(TangramWindowTest, SaveAsOntoTheLoadedFileInAnotherCaseIsRefused)
{
    ASSERT_TRUE(start());
    // The name differs from the loaded file's only in case, and must be refused even where the
    // file system treats the two as different files.
    dialogs.answerFile(file("tangram.TAN"));
    dialogs.answerMessage(platform::MsgResult::Ok);
    win->menu()->action("Save as")->trigger();
    EXPECT_TRUE(dialogs.messageTexts().last().endsWith("already loaded and saved, use another filename to save as"));
    // Another name: copied, and the loaded file stays in use.
    dialogs.answerFile(file("copy.tan"));
    dialogs.answerMessage(platform::MsgResult::Ok);
    win->menu()->action("Save as")->trigger();
    EXPECT_EQ(platform::readBytes(folder() / "copy.tan"), platform::readBytes(folder() / "TANGRAM.tan"));
    EXPECT_EQ(win->shapesPath(), file("TANGRAM.tan"));
    // Onto an existing file: asked with No as the default, No keeps it.
    platform::writeLines(folder() / "other.tan", {"x"});
    dialogs.answerFile(file("other.tan"));
    dialogs.answerMessage(platform::MsgResult::No);
    win->menu()->action("Save as")->trigger();
    // The second button, No, is the default, so a hasty Enter does not overwrite the file.
    EXPECT_EQ(dialogs.asked().back().defaultButton, 2);
    EXPECT_EQ(*platform::readLines(folder() / "other.tan"), std::vector<std::string>{"x"});
}

TEST_F(TangramWindowTest, ViewAllPicksATangramAndPrintWritesAPage)
{
    ASSERT_TRUE(start());
    pressButton(MenuCommand::ViewAll);
    AllShapes* all = win->menu()->allShapes();
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->isVisible());
    // Three tangrams fit on one page, so there is nothing to scroll.
    EXPECT_FALSE(all->scrollBar()->isEnabled());
    EXPECT_EQ(all->numberAt(QPoint(60, 10)), 2);
    // x 160 lies beyond the third and last tangram; 0 means that no tangram is there, as real
    // numbers start at 1.
    EXPECT_EQ(all->numberAt(QPoint(160, 10)), 0);
    QTest::mouseClick(all, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_EQ(win->model().currentTangram(), 2);
    QTest::mouseClick(all, Qt::RightButton, Qt::NoModifier, QPoint(60, 10));
    EXPECT_FALSE(all->isVisible());

    PrintShapes* print = win->menu()->preparePrint();
    print->show();
    EXPECT_EQ(print->windowTitle(), "Print Shapes");
    EXPECT_FALSE(print->scrollBar()->isEnabled());
    print->action("Show Solution")->trigger();
    EXPECT_TRUE(print->solutions());
    const QString pdf = file("page.pdf");
    // Sends the output to a file, so that the test needs no printer.
    print->setPdfOutputForTests(pdf);
    dialogs.answerMessage(platform::MsgResult::No);
    print->action("Print this page")->trigger();
    // Checked before the Yes, so that the file found later can only come from the confirmed print.
    EXPECT_FALSE(QFile::exists(pdf));
    dialogs.answerMessage(platform::MsgResult::Yes);
    print->action("Print this page")->trigger();
    EXPECT_EQ(dialogs.messageTexts().last(), "Print this page?");
    ASSERT_TRUE(QFile::exists(pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file begins with these four characters, which shows that the file is more than an
    // empty one just created.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

TEST_F(TangramWindowTest, PrintPageCentresEachShapeWholeInsideItsCell)
{
    ASSERT_TRUE(start());
    PrintShapes* print = win->menu()->preparePrint();
    const QImage page = print->page();
    // A page holds up to 20 shapes, in rows of five.
    const int shapes = std::min(win->model().tangramCount(), 20);
    ASSERT_GT(shapes, 0);
    constexpr int kFrame = 144;
    for (int k = 0; k < shapes; ++k) {
        // k counts from 0: k = 7 gives column 2 and row 1, so its cell starts at (288, 144).
        const int col = k % 5, row = k / 5;
        const QRect cell(col * kFrame, row * kFrame, kFrame, kFrame);
        // The shape's silhouette: its grey pixels inside the cell, above the
        // number's line (the number's smoothed edges hold greys too).
        QRect ink;
        for (int y = cell.top() + 1; y < cell.bottom() - 14 && y < page.height(); ++y)
            for (int x = cell.left() + 1; x < cell.right() && x < page.width(); ++x)
                if (page.pixel(x, y) == qRgb(100, 100, 100))
                    ink |= QRect(x, y, 1, 1);
        // Without a silhouette the bounding box would be empty and the distances below would mean
        // nothing.
        ASSERT_FALSE(ink.isEmpty()) << "shape " << k + 1;
        // Clear of the cell's lines and its shaded lines 8 px in, and not cut
        // at the cell's far edges.
        EXPECT_GE(ink.left() - cell.left(), 12) << "shape " << k + 1;
        EXPECT_GE(ink.top() - cell.top(), 12) << "shape " << k + 1;
        EXPECT_GE(cell.right() - ink.right(), 4) << "shape " << k + 1;
        EXPECT_GE(cell.bottom() - ink.bottom(), 16) << "shape " << k + 1 << ": above the number";
        // Centred across, between the shaded line and the cell's right line.
        const int leftRoom = ink.left() - (cell.left() + 8), rightRoom = cell.right() - ink.right();
        // For a cell starting at 0, right() is 143. A shape 100 pixels wide drawn from 26 to 125
        // leaves 26 - 8 = 18 on the left and 143 - 125 = 18 on the right. Three pixels of
        // difference allow for rounding.
        EXPECT_LE(std::abs(leftRoom - rightRoom), 3) << "shape " << k + 1;
    }
}

TEST_F(TangramWindowTest, AboutShowsVersionOneOne)
{
    ASSERT_TRUE(start());
    QString version, title;
    // The hook is handed the dialog while the About action runs, and the texts are copied out for
    // the checks after it. The cast is not checked at run time, so it holds only while About opens
    // an AboutForm.
    win->menu()->setAboutHook([&](QDialog& d) {
        auto& about = static_cast<AboutForm&>(d);
        version = about.versionLabel()->text();
        title = about.windowTitle();
    });
    win->menu()->action("About")->trigger();
    EXPECT_EQ(version, "Version 1.1");
    EXPECT_EQ(title, "About Tangrams");
}

TEST_F(TangramWindowTest, TheMenuWindowAndEveryPageBelongToTheBoard)
{
    // start() is not used, because the state between load() and show() has to be checked.
    auto board = std::make_unique<TangramBoardWindow>();
    ASSERT_TRUE(board->load());
    EXPECT_FALSE(board->menu()->isVisible()) << "the menu waits for the board to be its parent";
    win = std::move(board);
    win->show();
    EXPECT_TRUE(win->menu()->isVisible());
    win->menu()->action("Help")->trigger();
    win->menu()->prepareAllShapes(true)->show();
    win->menu()->preparePrint()->show();
    int shown = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
        shown += top->isVisible() && top->isWindow() ? 1 : 0;
    // Makes sure the pages are really open; with no windows to look at, the search for strays
    // below would pass without proving anything.
    EXPECT_GE(shown, 5) << "board, menu, help, all shapes and print pages";
    const QStringList stray = testsupport::strayWindows(*win);
    EXPECT_TRUE(stray.isEmpty()) << stray.join(", ").toStdString();
    EXPECT_TRUE(testsupport::strayQuestions(env.dialogs(), *win).isEmpty());
}
