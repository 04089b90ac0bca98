/*
 * Drives a FacelotWindow through its widgets, the way a player would, and checks its texts, game
 * state, messages and files. The fixture fills a program folder with the profiles, help page and
 * pictures; a test may then damage or add files, call open(), and act through start(), enter(),
 * click() and the hover helpers. Messages and file choices pass through the scripted dialogs, so
 * an answer is queued before the click that asks for it. What the window writes on closing is read
 * back from the program folder. The FaceArt tests at the end need no window: they check the drawn
 * board pixel by pixel.
 */
#include "games/versus/facelot/FacelotWindow.h"

#include "games/versus/facelot/FaceArt.h"

#include "games/common/tests/texts_whole.h"
#include "controls/common/HelpForm.h"
#include "platform/grid.h"
#include "platform/random.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/window_test_env.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

using namespace facelot;

namespace {

namespace fs = std::filesystem;

// The macro has to expand to a string literal, because it is joined to "/data" by literal
// concatenation.
const char* kProfileData = SUITE_TEST_DATA_DIR "/data";

// The window is not opened in SetUp(), so that a test can change the folder first: start-up
// already reads the pointer file, the profile and the board picture.
class FacelotWindowTest : public ::testing::Test {
protected:
    // Works on copies, since several tests cut, overwrite or delete these files. A fatal failure
    // here keeps googletest from running the test body, so no test starts on a half filled folder.
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        const QDir here(env_.path());
        for (const char* f : {"Profile.CSV", "Shapes.CSV", "facelot.htm"})
            ASSERT_TRUE(QFile::copy(QString::fromLatin1(kProfileData) + "/" + f, here.filePath(f))) << f;
        for (const char* f : {"People.png", "random.bmp"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(FACELOT_ART_DIR "/") + f, here.filePath(f))) << f;
    }

    // Must come before any use of w() or game(), which both dereference window_. A second call
    // replaces the window, and the former one is destroyed only after the new one has been
    // constructed.
    void open()
    {
        window_ = std::make_unique<FacelotWindow>();
        // The tests ask isVisible(), which is true in Qt only when the parents are shown too, so
        // the window itself has to be shown.
        window_->show();
    }

    FacelotWindow& w() { return *window_; }
    const FaceGame& game() { return window_->game(); }

    // Replaces whatever the box holds and presses Return once. A keyword is only expanded by that
    // first Return; asking the expanded question takes a second one, which the tests send
    // themselves.
    void enter(const QString& text)
    {
        w().questionBox()->setText(text);
        QTest::keyClick(w().questionBox(), Qt::Key_Return);
    }

    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Option 1 is computer and player in turn, 2 lets only the computer guess, and 3 lets only the
    // player guess. The start message is answered by the scripted dialogs, so the game is running
    // on return.
    void start(int option)
    {
        w().option(option)->setChecked(true);
        click(w().startButton());
    }

    // Gives the zero-based index of the face with exactly this name, or -1 if the loaded profile
    // has none. The index holds only for the profile now loaded.
    int face(const std::string& name)
    {
        for (int f = 0; f < game().faceCount(); ++f)
            if (game().faceName(f) == name)
                return f;
        return -1;
    }

    // Takes board coordinates in twips, the unit of coverRect(), and divides by 15 to get pixels:
    // 1180 twips become 78.67. The fraction is kept because the event carries a QPointF.
    void hoverAt(int xTwips, int yTwips)
    {
        const QPointF at(xTwips / 15.0, yTwips / 15.0);
        QMouseEvent move(QEvent::MouseMove, at, w().board()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // The event goes straight to the board and is handled before this returns, so the result
        // does not depend on where the real mouse pointer is.
        QApplication::sendEvent(w().board(), &move);
    }

    // Clicks the middle of the row's first cell. The click is sent to the viewport because that is
    // the widget that receives mouse events in a Qt item view. A row inside a closed group has to
    // be opened first.
    void clickRow(int row)
    {
        platform::Grid* g = w().questionList();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, 0)).center());
    }

    // An empty string stands for "no message yet", so a comparison fails cleanly where back() on
    // an empty list would be undefined.
    QString lastMessage() const
    {
        const QStringList m = dialogs_.messageTexts();
        return m.isEmpty() ? QString() : m.back();
    }

    // The order of these three members matters: env_ is built with a reference to dialogs_, and
    // window_, being last, is destroyed first, while the other two still exist.
    platform::ScriptedDialogs dialogs_;
    testsupport::WindowTestEnv env_{dialogs_};
    std::unique_ptr<FacelotWindow> window_;
};

TEST_F(FacelotWindowTest, StartUpLoadsTheDefaultProfile)
{
    open();
    EXPECT_EQ(w().windowTitle(), "Guess a Person - " + env_.path() + "/Profile");
    EXPECT_EQ(w().removeCaption(), "Remove all non matching Persons");
    EXPECT_EQ(game().faceCount(), 24);
    const auto& m = w().questionList()->model();
    EXPECT_EQ(m.text(0, 0), "Persons");
    // A plus sign marks a closed group, so its first question in row 2 is hidden. Row 7 is a group
    // of a single attribute; it has nothing to open and shows the question itself.
    EXPECT_EQ(m.text(1, 0), "+Hair");
    EXPECT_TRUE(w().questionList()->isRowHidden(2));
    EXPECT_EQ(m.text(7, 0), "is bald");
    EXPECT_FALSE(w().questionList()->isRowHidden(7));
    EXPECT_FALSE(w().questionFrame()->isEnabled());
    EXPECT_FALSE(w().listFrame()->isEnabled());
    EXPECT_TRUE(w().startButton()->isEnabled());
    EXPECT_TRUE(dialogs_.asked().empty());
    gamewindow_test::expectTextsWhole(&w(), "at start-up");
}

TEST_F(FacelotWindowTest, ADamagedProfileIsNamedWithItsReasonAndTheGameStartsOnTheProgramsOwn)
{
    QFile bad(env_.path() + "/Bad.CSV");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("x,,,,,,52,100,10,200,20,90,180\r\n");
    bad.close();
    // The pointer file has two lines, the profile kind and the profile name without its extension.
    // Here it leads start-up to the one-record file written above.
    ASSERT_TRUE(platform::writeLines(platform::programFolder() / "Facelot.dat", {" 0", "Bad"}));
    open();
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"error in reading profile file: Bad\r\nit holds fewer than seven records\r\n"
                          "The game starts on Profile.CSV instead."});
    EXPECT_EQ(w().windowTitle(), "Guess a Person - " + env_.path() + "/Profile");
    EXPECT_EQ(game().faceCount(), 24);
    EXPECT_TRUE(w().startButton()->isEnabled());
    // Starting a game shows that the fallback profile is playable and not merely displayed.
    start(3);
    EXPECT_EQ(lastMessage(), "computer has chosen a Person for you to guess\r\nclick OK to start game");
}

TEST_F(FacelotWindowTest, ADamagedPointerFileIsKeptAsideAndExitWritesItsOwn)
{
    const fs::path pointer = platform::programFolder() / "Facelot.dat";
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Each case breaks a different rule of the two-line format: the kind in line one, the name in
    // line two, and the number of lines.
    const Case cases[] = {
        {"garbage", testsupport::garbageBytes(300), "its first line is not a profile kind"},
        {"a name with control bytes", std::string(" 0\r\nSha\x1b" "pes\r\n"), "its second line is not a profile name"},
        {"more lines", " 0\r\nShapes\r\nmore\r\n", "it holds more than its two lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.clear();
        fs::remove(pointer);
        // The case before has left its own set-aside copy. Without this removal the check of the
        // kept bytes could be met by an old file.
        fs::remove(platform::programFolder() / "Facelot.dat.damaged");
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before open() reads them. Binary mode keeps the line ends as given.
        std::ofstream(pointer, std::ios::binary) << c.bytes;
        open();
        ASSERT_EQ(dialogs_.messageTexts().size(), 1);
        EXPECT_EQ(dialogs_.messageTexts()[0].toStdString(),
                  std::string("The file \"Facelot.dat\" could not be read: ") + c.reason +
                      ".\r\nIt is kept as \"Facelot.dat.damaged\" and the program goes on without it.");
        EXPECT_EQ(game().faceCount(), 24) << "the program's own profile";
        window_->close();
        EXPECT_EQ(platform::readBytes(platform::programFolder() / "Facelot.dat.damaged"), c.bytes);
        // The default profile is remembered by its full path, whereas one chosen with New from the
        // program folder is remembered by its bare name, such as "Shapes".
        EXPECT_EQ(platform::readBytes(pointer).value_or(""), " 0\r\n" + (platform::programFolder() / "Profile").string() + "\r\n");
    }
}

TEST_F(FacelotWindowTest, AFolderInPlaceOfThePointerFileIsLeftAlone)
{
    const fs::path pointer = platform::programFolder() / "Facelot.dat";
    fs::create_directory(pointer);
    open();
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs_.messageTexts()[0].contains("could not be moved aside"));
    // Closing would normally write the pointer file. With a folder in its place nothing is
    // written, and the count below stays at one because the player was already told at start-up.
    window_->close();
    EXPECT_EQ(dialogs_.messageTexts().size(), 1) << "told once";
    EXPECT_TRUE(fs::is_directory(pointer));
}

TEST_F(FacelotWindowTest, AReadOnlyPointerFileOrProgramFolderIsLeftAndToldAtExit)
{
    const fs::path folder = platform::programFolder();
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "folder" : "file");
        dialogs_.clear();
        // The round before may have left restricted rights, so full rights come back first. The
        // file is then removed and written anew, which leaves only the restriction set below to
        // stop the write.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove(folder / "Facelot.dat");
        ASSERT_TRUE(platform::writeLines(folder / "Facelot.dat", {" 0", "Shapes"}));
        const auto before = platform::readBytes(folder / "Facelot.dat");
        // The folder keeps its execute right because POSIX needs it to reach a file inside. The
        // pointer can thus still be read at start-up, and only the write on closing fails.
        fs::permissions(wholeFolder ? folder : folder / "Facelot.dat",
                        wholeFolder ? kReadOnly | fs::perms::owner_exec : kReadOnly);
        open();
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
        window_->close();
        // Rights are restored before the first ASSERT, which would leave the test at once and
        // could otherwise leave a folder that cannot be cleaned up.
        fs::permissions(folder, fs::perms::owner_all);
        ASSERT_EQ(dialogs_.messageTexts().size(), 1);
        EXPECT_EQ(dialogs_.messageTexts()[0].toStdString(),
                  std::string("The file \"Facelot.dat\" could not be written: ") +
                      (wholeFolder ? "its folder cannot be written.\r\nThe changes are not saved."
                                   : "the file is read-only.\r\nIt is left as it is and the changes are not saved in it."));
        EXPECT_EQ(platform::readBytes(folder / "Facelot.dat"), before);
    }
}

TEST_F(FacelotWindowTest, ADamagedDefaultProfileFallsBackToAnotherOfTheProgramFolder)
{
    // The program's own profile cut after its first ten records.
    QFile profile(env_.path() + "/Profile.CSV");
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves each carriage return on its line, so joining the first ten
    // gives back the original line ends.
    const QList<QByteArray> lines = profile.readAll().split('\n');
    profile.close();
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Ten records are enough to pass the "fewer than seven records" check, so the loader gets
    // further and reports a different reason, "records are missing".
    profile.write(lines.mid(0, 10).join('\n') + "\n");
    profile.close();
    open();
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    const QString text = dialogs_.messageTexts()[0];
    EXPECT_TRUE(text.startsWith("error in reading profile file: " + env_.path() + "/Profile\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nrecords are missing\r\n")) << "the loader's reason: " << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\nThe game starts on Shapes.CSV instead.")) << text.toStdString();
    EXPECT_EQ(game().kind(), "Shape");
    EXPECT_TRUE(w().startButton()->isEnabled());
}

TEST_F(FacelotWindowTest, WhenNoProfileCanBeReadTheMessageSaysToOpenOne)
{
    // Both profiles in the folder are spoiled, so the search for a fallback comes up empty too.
    for (const char* f : {"/Profile.CSV", "/Shapes.CSV"}) {
        QFile file(env_.path() + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("garbage\r\n");
    }
    open();
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs_.messageTexts()[0].endsWith("\r\nNo other profile could be read: open one with New."));
    EXPECT_EQ(w().windowTitle(), "");
    EXPECT_FALSE(w().startButton()->isEnabled());
    EXPECT_TRUE(w().newButton()->isEnabled());
    // A disabled button ignores the click. The unchanged message count shows that no game was
    // begun without a profile.
    click(w().startButton());
    EXPECT_EQ(dialogs_.messageTexts().size(), 1);
}

TEST_F(FacelotWindowTest, AMissingBoardPictureIsRefusedWithItsName)
{
    // The profile itself is intact here; the missing picture alone is enough to refuse it.
    // Shapes.CSV still loads without that picture.
    ASSERT_TRUE(QFile::remove(env_.path() + "/People.png"));
    open();
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"error in reading profile file: " + env_.path() +
                          "/Profile\r\nits board picture \"People.png\" cannot be read from the program folder\r\n"
                          "The game starts on Shapes.CSV instead."});
}

TEST_F(FacelotWindowTest, NewWithADamagedProfileKeepsTheBoardAndSaysWhy)
{
    QFile bad(env_.path() + "/Bad.CSV");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("x,,,,,,52,100,10,200,20,90,180\r\n");
    bad.close();
    open();
    dialogs_.answerFile(env_.path() + "/Bad.CSV");
    click(w().newButton());
    // Unlike at start-up there is no line about another profile, because the board in use simply
    // stays.
    EXPECT_EQ(lastMessage(), "error in reading profile file: Bad\r\nit holds fewer than seven records");
    EXPECT_EQ(w().windowTitle(), "Guess a Person - " + env_.path() + "/Profile") << "the board stays";
    EXPECT_TRUE(w().startButton()->isEnabled());
}

TEST_F(FacelotWindowTest, YouOnlyGameAsksRemovesAndGuesses)
{
    open();
    start(3);
    EXPECT_EQ(lastMessage(), "computer has chosen a Person for you to guess\r\nclick OK to start game");
    EXPECT_FALSE(w().playersFrame()->isEnabled());
    EXPECT_FALSE(w().startButton()->isEnabled());
    EXPECT_EQ(w().questionFrame()->title(), "Your question");

    enter("hat");
    EXPECT_EQ(w().questionBox()->text(), "Person has a hat") << "a keyword fills in the full question";
    EXPECT_TRUE(w().removeButton()->isHidden());
    QTest::keyClick(w().questionBox(), Qt::Key_Return);
    const int secret = game().computerFace();
    // Attributes are counted from 1 in the game but from 0 in a face's values array, so the hat is
    // 10 here and values[9] in the drawing test below.
    const bool hat = game().value(secret, 10) == "1";
    EXPECT_EQ(w().replyText()->text(), hat ? "YES" : "NO");
    EXPECT_TRUE(w().removeButton()->isVisible());
    // The question list stays locked until the player removes the faces, so no second question can
    // be asked on the same turn.
    EXPECT_FALSE(w().listFrame()->isEnabled());
    gamewindow_test::expectTextsWhole(&w(), "with the reply");

    QTest::keyClick(w().removeButton(), Qt::Key_Return);
    // A face stays exactly when its hat value agrees with the reply. The comparison covers both
    // outcomes: after NO, those without a hat remain.
    for (int f = 0; f < 24; ++f)
        EXPECT_EQ(game().inPlay(f), (game().value(f, 10) == "1") == hat) << game().faceName(f);
    EXPECT_EQ(w().questionFrame()->title(), "Your question") << "the player asks again";
    EXPECT_TRUE(w().removeButton()->isHidden());

    const QString name = QString::fromStdString(game().computerFaceName());
    // The name is typed in lower case to show that a guess is matched without regard to case.
    enter(name.toLower());
    EXPECT_EQ(lastMessage(), "You guessed it - Person was: " + name);
    EXPECT_TRUE(w().startButton()->isEnabled());
    EXPECT_TRUE(w().playersFrame()->isEnabled());
    for (int f = 0; f < 24; ++f)
        EXPECT_TRUE(game().inPlay(f));
}

TEST_F(FacelotWindowTest, NameLetterQuestions)
{
    open();
    start(3);
    enter("q");
    EXPECT_EQ(w().questionBox()->text(), "q") << "no face starts with Q";
    // The letter is taken from the secret face itself, so the reply must be YES whichever face was
    // drawn.
    const QChar initial = QString::fromStdString(game().computerFaceName()).at(0);
    enter(QString(initial.toLower()));
    EXPECT_EQ(w().questionBox()->text(), QStringLiteral("Name starts with - ") + initial);
    QTest::keyClick(w().questionBox(), Qt::Key_Return);
    EXPECT_EQ(w().replyText()->text(), "YES");
    click(w().removeButton());
    for (int f = 0; f < 24; ++f)
        EXPECT_EQ(game().inPlay(f), game().faceName(f)[0] == initial.toLatin1()) << game().faceName(f);
}

TEST_F(FacelotWindowTest, ComputerOnlyGameEndsWithItsGuess)
{
    open();
    const int mine = face("Max");
    start(2);
    EXPECT_EQ(lastMessage(), "you choose a Person for computer to guess\r\nclick OK to start game");
    EXPECT_EQ(w().questionFrame()->title(), "Computer question");
    // The bound of 20 turns turns a game that never ends into a failed test instead of a hang. The
    // panel disappears once the computer has made its guess.
    for (int turn = 0; turn < 20 && w().computerPanel()->isVisible(); ++turn) {
        const int a = game().askedAttribute();
        ASSERT_GE(a, 1);
        EXPECT_EQ(w().computerQuestionLabel()->text().toStdString(), game().questionText(a));
        // Button 0 is yes and button 1 is no. Answering truthfully for Max throughout must lead
        // the computer to Max.
        click(w().answerButton(game().value(mine, a) == "1" ? 0 : 1));
    }
    EXPECT_EQ(lastMessage(), "Computer guess is: Max\r\n");
    EXPECT_TRUE(w().startButton()->isEnabled());
    EXPECT_TRUE(w().playerPanel()->isVisible());
}

TEST_F(FacelotWindowTest, ComputerAndYouPassTheTurn)
{
    open();
    start(1);
    EXPECT_EQ(lastMessage(), "computer has chosen a Person for you to guess\r\nyou also choose a Person for Computer "
                             "to guess\r\nclick OK to start game");
    // An entry that cannot be understood does not cost the turn; a wrong name, as entered below,
    // does.
    enter("12345");
    EXPECT_EQ(lastMessage(), "cannot understand your entry");
    EXPECT_TRUE(w().playerPanel()->isVisible());
    // The secret face is random, so the name is picked to be wrong in every case: Paul if the
    // secret is Tom, otherwise Tom.
    const std::string wrong = game().computerFaceName() == "Tom" ? "Paul" : "Tom";
    enter(QString::fromStdString(wrong));
    EXPECT_EQ(lastMessage(), QString::fromStdString(wrong).toUpper() + "\r\nis not correct");
    EXPECT_TRUE(w().computerPanel()->isVisible());
    EXPECT_FALSE(w().computerQuestionLabel()->text().isEmpty());
    // The computer's question varies, and a plain no may already leave it ready to guess. The test
    // then ends early, as there is no next turn to check.
    click(w().answerButton(1));
    if (w().startButton()->isEnabled())
        return; // the answer settled it
    EXPECT_TRUE(w().playerPanel()->isVisible()) << "the player's turn again";
    gamewindow_test::expectTextsWhole(&w(), "in a game");
}

TEST_F(FacelotWindowTest, HoverTakesTheOffsetsIntoAccount)
{
    open();
    // Cell 7 (second row, second face); the profile's offsets are 60 twips.
    const QRect c = w().board()->coverRect(7);
    EXPECT_EQ(c.topLeft(), QPoint(60 + 1100, 60 + 1700));
    // The point 20 twips left of the cover is x = 1140. Without subtracting the offset, 1140 /
    // 1100 would give column 1; with it, 1080 / 1100 gives column 0, which is face 6.
    hoverAt(c.left() + 20, c.top() + 20);
    EXPECT_TRUE(w().hoverFrame()->isVisible());
    EXPECT_EQ(w().hoverFrame()->title().toStdString(), game().faceName(7) + " has");
    EXPECT_EQ(w().hoverLabel()->text().toStdString(), game().description(7));
    hoverAt(c.left() - 20, c.top() + 20);
    EXPECT_EQ(w().hoverFrame()->title().toStdString(), game().faceName(6) + " has");
    hoverAt(30, 30);
    EXPECT_FALSE(w().hoverFrame()->isVisible()) << "inside the offsets lies no face";
    // The 24 faces fill four rows, so the board's last cell ends at 60 + 4 * 1700 = 6860 twips and
    // this point lies 20 below it.
    hoverAt(c.left() + 20, 60 + 4 * 1700 + 20);
    EXPECT_FALSE(w().hoverFrame()->isVisible()) << "below the last row";
}

TEST_F(FacelotWindowTest, QuestionListExpandsAndAsks)
{
    open();
    start(3);
    clickRow(1);
    EXPECT_EQ(w().questionList()->model().text(1, 0), "..Hair");
    EXPECT_FALSE(w().questionList()->isRowHidden(2));
    // Clicking a question in the list asks it at once, with no Return. Row 2 belongs to attribute
    // 1, since the title and the group's heading come before it.
    clickRow(2); // "  |_black hair"
    EXPECT_EQ(w().questionBox()->text(), "Person has black hair");
    EXPECT_EQ(w().replyText()->text(), game().value(game().computerFace(), 1) == "1" ? "YES" : "NO");
    EXPECT_TRUE(w().removeButton()->isVisible());
}

TEST_F(FacelotWindowTest, ListRowOfAOneAttributeGroupAsksIt)
{
    open();
    start(3);
    clickRow(7); // "is bald"
    EXPECT_EQ(w().questionBox()->text(), "person is bald");
    EXPECT_EQ(w().replyText()->text(), game().value(game().computerFace(), 6) == "1" ? "YES" : "NO");
}

TEST_F(FacelotWindowTest, NewLoadsAShapeBoardAndExitRemembersIt)
{
    open();
    // An empty file name plays the part of a cancelled dialog.
    dialogs_.answerFile(QString());
    click(w().newButton());
    EXPECT_EQ(game().kind(), "Person") << "a cancelled dialog changes nothing";
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].text, "Open a new Profile File");

    hoverAt(60 + 20, 60 + 20);
    // The frame must be showing before the new profile is loaded, or its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(w().hoverFrame()->isVisible());
    dialogs_.answerFile(env_.path() + "/Shapes.CSV");
    click(w().newButton());
    EXPECT_FALSE(w().hoverFrame()->isVisible()) << "no face of the profile before is described";
    EXPECT_EQ(w().windowTitle(), "Guess a Shape - Shapes");
    EXPECT_EQ(game().shapes().size(), 36u);
    EXPECT_EQ(w().removeCaption(), "Remove all non matching Shapes");
    hoverAt(200, 200);
    EXPECT_EQ(w().hoverFrame()->title().toStdString(), game().faceName(0) + " is");
    gamewindow_test::expectTextsWhole(&w(), "with shapes");

    window_->close(); // the close box acts as Exit
    EXPECT_EQ(platform::readBytes(platform::programFolder() / "Facelot.dat").value_or(""), " 0\r\nShapes\r\n");
}

TEST_F(FacelotWindowTest, ExitTellsTheFaceAfterTheFirstQuestion)
{
    open();
    start(1);
    // A full question is asked with the first Return, so the reply and the remove button are there
    // right away.
    enter("Person has glasses");
    click(w().removeButton()); // the computer asks its first question
    ASSERT_EQ(game().questionCounter(), 1);
    // Counted after the start message, so that only what Exit adds can make a difference.
    const int before = static_cast<int>(dialogs_.messageTexts().size());
    click(w().exitButton());
    EXPECT_EQ(static_cast<int>(dialogs_.messageTexts().size()), before) << "no message right after the first question";
    EXPECT_TRUE(platform::fileExists(platform::programFolder() / "Facelot.dat"));
}

TEST_F(FacelotWindowTest, TheComputerStopsWhenNothingIsLeftToAsk)
{
    // Two faces that differ only in attribute 1.
    ASSERT_TRUE(platform::writeLines(platform::programFolder() / "Twins.CSV",
                                     {"t,,,,,,2,1100,60,1700,60,1060,1660", "2,,,,6", "s,,,1,1", "g,,,2",
                                      "n,,,Looks", "b,People.png,Person,a hat,a scarf", ",,Ann,1,1", ",,Bea,0,1",
                                      "k,,,HAT,SCARF"}));
    open();
    dialogs_.answerFile(env_.path() + "/Twins.CSV");
    click(w().newButton());
    ASSERT_EQ(w().windowTitle(), "Guess a Person - Twins");
    // The opening question is drawn; the window mixes the clock in before
    // each draw, which can give the same opening for every round of a fast
    // run. A fixed sequence makes the rounds below reach both openings.
    w().game().setReseedFromClock(false);
    platform::rng().setState(0x50000F);
    // The test needs a round whose two starts both open with attribute 2, the scarf. Up to 20
    // rounds are tried, and the test fails if none has them.
    for (int round = 0; round < 20; ++round) {
        start(2);
        // Attribute 1 is the hat, which only Ann has, so a yes settles the game and the next round
        // can start without a reset.
        if (game().askedAttribute() == 1) {
            click(w().answerButton(0));
            EXPECT_EQ(lastMessage(), "Computer guess is: Ann\r\n");
            continue;
        }
        // Both faces have a scarf, so this yes rules out neither of them, and the expected guess
        // is Ann, the first.
        click(w().answerButton(0));
        EXPECT_EQ(lastMessage(), "Computer guess is: Ann\r\n") << "it names a face that still fits";
        EXPECT_TRUE(w().startButton()->isEnabled());
        click(w().resetButton());
        start(2);
        if (game().askedAttribute() != 1) {
            click(w().answerButton(1)); // both have a scarf: no face fits
            EXPECT_EQ(lastMessage(), "Your answers fit no Person.");
            EXPECT_TRUE(w().startButton()->isEnabled());
            return;
        }
        // The second game opened with the hat and is still waiting for an answer; it is dropped so
        // that the next round can start.
        click(w().resetButton());
    }
    ADD_FAILURE() << "the computer always opened with attribute 1";
}

TEST_F(FacelotWindowTest, HelpShowsThePageModelessOrFromTheBoxModal)
{
    open();
    click(w().helpButton());
    ASSERT_NE(w().helpForm(), nullptr);
    EXPECT_TRUE(w().helpForm()->isVisible());
    EXPECT_EQ(w().helpForm()->windowModality(), Qt::NonModal);
    EXPECT_TRUE(w().helpForm()->Tag().endsWith("/facelot.htm"));
    // Hidden again so that the visible form further down can only come from the question mark
    // typed in the box.
    w().helpForm()->hide();
    start(3);
    // The spaces around the question mark do not matter for asking for help, and the entry stays
    // in the box as typed.
    enter(" ? ");
    EXPECT_TRUE(w().helpForm()->isVisible());
    EXPECT_EQ(w().helpForm()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w().questionBox()->text(), " ? ");
    w().helpForm()->hide();
}

// The board file the build ships is the drawing, stored uncompressed so that
// a start reads it without inflating or unfiltering it.
TEST(FaceArt, ShippedBoardIsTheDrawingStoredUncompressed)
{
    const auto profile = LoadProfileFile(std::string(kProfileData) + "/Profile.CSV", 0);
    ASSERT_TRUE(profile.ok()) << profile.why();
    const QString path = QStringLiteral(FACELOT_ART_DIR "/") + QString::fromStdString(profile.value().picture);
    const QImage file(path);
    ASSERT_FALSE(file.isNull());
    // Both images are brought to one pixel format first, since QImage counts images of different
    // formats as unequal.
    EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32), DrawFaceBoard(profile.value()).convertToFormat(QImage::Format_RGB32));
    // Uncompressed PNG rows take three bytes a pixel plus one filter byte, so 100 by 10 pixels
    // need at least 10 * 301 = 3010 bytes. A smaller file must have been compressed. The qint64
    // keeps the product from overflowing an int.
    EXPECT_GE(QFileInfo(path).size(), qint64(file.height()) * (3 * file.width() + 1));
}

TEST(FaceArt, EachFaceShowsItsHatAndGlassesExactly)
{
    const auto profile = LoadProfileFile(std::string(kProfileData) + "/Profile.CSV", 0);
    ASSERT_TRUE(profile.ok()) << profile.why();
    const Profile& p = profile.value();
    const QImage board = DrawFaceBoard(p);
    ASSERT_EQ(board.size(), QSize(kBoardWidthPx, kBoardHeightPx));
    // Dark means a channel sum below 200: (60, 60, 60) adds up to 180 and counts, (70, 70, 70)
    // with 210 does not.
    auto dark = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 200; };
    auto hatGreen = [](QRgb c) { return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 10; };
    for (int i = 0; i < p.faceCount(); ++i) {
        const int row = i / p.facesPerRow, col = i % p.facesPerRow;
        // The horizontal middle of the face's cover, turned from twips into pixels.
        const int cx = static_cast<int>((p.leftOffset + p.cellWidth * col + p.coverWidth / 2.0) / 15.0);
        // For face 7 this is (60 + 1700) / 15 = 117 after truncation, plus 14, so 131. Glasses are
        // then sampled at y = 151 and the hat at y = 126. Moving either in the drawing means
        // changing these distances.
        const int headTop = static_cast<int>((p.topOffset + p.cellHeight * row) / 15.0) + 14;
        const bool glasses = p.faces[i].values[8] == "1";
        const bool hat = p.faces[i].values[9] == "1";
        // Comparing with the profile's value tests both directions: a face without glasses must
        // not be dark at this point either.
        EXPECT_EQ(dark(board.pixel(cx, headTop + 20)), glasses) << p.faces[i].name << " glasses";
        EXPECT_EQ(hatGreen(board.pixel(cx, headTop - 5)), hat) << p.faces[i].name << " hat";
    }
    // A copy is changed because p refers to the loaded profile. An attribute the drawing does not
    // know gives a null image, and the reason names it, instead of a board that silently lacks it.
    Profile unknown = p;
    unknown.attributes[0] = "a parrot";
    QString why;
    EXPECT_TRUE(DrawFaceBoard(unknown, &why).isNull());
    EXPECT_TRUE(why.contains("a parrot"));
}

} // namespace
