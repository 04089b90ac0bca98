/*
 * Drives a real LettrixWindow by clicking its buttons, with scripted answers standing in for the
 * user's dialogs. Each test gets its own folder with a copy of the word list, may write further
 * lists or settings there, then calls open(). Answers must be queued before the click that needs
 * them, because the dialogs and the search run inside that click. Tests of a running search act
 * from the yield callback, the one point where they get control before the click returns.
 */
#include "games/words/lettrix/LettrixWindow.h"

#include "controls/common/FNDialog.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/surface.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace {

using testsupport::click;

// Holds the environment, the window and the menu choice. A test may change the folder's files
// before open(), which is why SetUp does not open the window itself.
class LettrixWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        // Puts the shared generator into a known state, so each test begins from the same one.
        platform::rng().setState(0x2468);
        // Must be in place before open(), since the window loads this list as it starts and
        // reports it if it cannot be read.
        std::filesystem::copy_file(std::string(WORDLISTS_DIR) + "/L1Ascii.txt", path("L1Ascii.txt"));
    }
    std::string path(const std::string& name) { return env_.path().toStdString() + "/" + name; }
    void write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps the \r\n line ends as written on every platform. The stream is a
        // temporary, so the file is closed by the end of the statement and complete before a
        // window reads it.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    void open()
    {
        window_ = std::make_unique<LettrixWindow>();
        // The lambda reads menuChoice_ when the menu runs, not when it is set up. A yield callback
        // can therefore change the choice in the middle of a search.
        window_->setRunMenu([this](QMenu&, const QPoint&) { return window_->solutionEntry(menuChoice_); });
        window_->show();
    }
    LettrixWindow& w() { return *window_; }
    platform::ScriptedDialogs& d() { return env_.dialogs(); }
    // Picks an entry of the Solution menu by index: 0 is a random start, 1 a typed start and 3
    // Cancel. The click returns only when the search has ended, so results can be checked straight
    // after it.
    void compile(int entry)
    {
        menuChoice_ = entry;
        click(w().compileButton());
    }
    void loadDictionary(const std::string& name)
    {
        // Two answers are needed: the file for the picker, then OK for the message that reports
        // the load, whether it worked or not.
        d().answerFile(QString::fromStdString(path(name)));
        d().answerMessage(platform::MsgResult::Ok);
        click(w().loadDictionaryPicker()->button());
    }
    // Shared cells agree and no word comes twice.
    void expectConsistentPuzzle()
    {
        const lettrix::HexGeometry g;
        std::map<std::pair<int, int>, char> cells;
        std::set<std::string> words;
        for (int k = 1; k <= lettrix::kHexagons; ++k) {
            const auto& h = w().search().hexagon(k);
            ASSERT_EQ(h.word.size(), 6u) << k;
            EXPECT_TRUE(words.insert(h.word).second) << h.word;
            const std::string letters = lettrix::slotText(h.startSlot, h.word);
            for (int slot = 1; slot <= 6; ++slot) {
                // The first hexagon to reach a cell stores its letter, and later ones get the
                // stored letter back for comparison. For a fresh cell the check below holds
                // trivially.
                const auto [it, fresh] = cells.emplace(g.cellOrigin(k, slot), letters[static_cast<std::size_t>(slot - 1)]);
                EXPECT_EQ(it->second, letters[static_cast<std::size_t>(slot - 1)]) << k << "/" << slot << fresh;
            }
        }
    }

    // Declared before window_ so that it is destroyed after it: the window still has its folder
    // and scripted dialogs while it closes.
    testsupport::WindowTestEnv env_;
    std::unique_ptr<LettrixWindow> window_;
    // The default is Cancel, so a click on Compile without a chosen entry starts no search.
    int menuChoice_ = 3;
};

TEST_F(LettrixWindowTest, RandomStartMakesAPuzzleAndNumbersIt)
{
    open();
    EXPECT_TRUE(d().messageTexts().isEmpty());
    EXPECT_GT(w().search().wordCount(), 100);
    compile(0);
    ASSERT_TRUE(w().search().complete());
    expectConsistentPuzzle();
    EXPECT_EQ(w().numberBox()->text(), " 1");
    // The number is taken from the box each time, so a user can set it: 7 becomes 8, padded to two
    // characters.
    w().numberBox()->setText("7");
    compile(0);
    EXPECT_EQ(w().numberBox()->text(), " 8");
    EXPECT_THAT(testsupport::cutTexts(window_.get()), ::testing::IsEmpty());
}

TEST_F(LettrixWindowTest, SelectedStartWordChecks)
{
    open();
    const struct {
        const char* answer;
        const char* message; // nullptr: a puzzle starts
    } cases[] = {
        {"  ", nullptr}, {" abcde ", "Word must be 6-Letter long"}, {"plan3t", "Letters must be A-z"}, {"planet", nullptr}};
    for (const auto& c : cases) {
        // Each case compares the whole list of messages, so those of the case before must be gone.
        d().clear();
        d().answerInput(QString::fromLatin1(c.answer));
        d().answerMessage(platform::MsgResult::Ok);
        compile(1);
        if (c.message) {
            EXPECT_EQ(d().messageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.answer;
        } else {
            EXPECT_TRUE(d().messageTexts().isEmpty()) << c.answer;
        }
    }
    ASSERT_TRUE(w().search().complete());
    EXPECT_EQ(w().search().hexagon(1).text(), "1PLANET");
    expectConsistentPuzzle();
}

TEST_F(LettrixWindowTest, HopelessSearchEndsAfterItsBoundWithAMessageAndNoPuzzle)
{
    // SHORT has five letters and is skipped, which leaves the 2 words reported below. Neither
    // holds QZ, the link pair of the start word used here.
    write("tiny.dic", "ABCDEF\r\nGHIJKL\r\nSHORT\r\n");
    open();
    loadDictionary("tiny.dic");
    EXPECT_EQ(d().messageTexts().last(), QString::fromStdString("Dictionary read=" + path("tiny.dic") + ", 2 words"));
    w().setPassLimit(300);
    d().clear();
    d().answerInput(QStringLiteral("QQQQQZ"));
    d().answerMessage(platform::MsgResult::Ok);
    QElapsedTimer took;
    took.start();
    compile(1);
    EXPECT_EQ(d().messageTexts(),
              QStringList{"No word of the dictionary links to the start word QQQQQZ: none holds \"QZ\", its first and "
                          "last letters, side by side. Choose another start word."})
        << "the start word is named as the cause";
    EXPECT_LT(took.elapsed(), 2000) << "known at once, not after every try";
    EXPECT_FALSE(w().search().complete());
    EXPECT_EQ(w().search().lastPlaced(), 0);
    EXPECT_FALSE(w().searching());
    EXPECT_TRUE(w().clearButton()->isEnabled());
    // Only a finished puzzle moves the number on, so the box is still empty after a failed search.
    EXPECT_EQ(w().numberBox()->text(), "");
}

TEST_F(LettrixWindowTest, AStartWordThatLinksButNeverCompletesIsNamedAfterTheTries)
{
    // Both words hold PL, the link pair of PQQQQL, so the first step always succeeds. Two words
    // cannot fill the board, so all 200 tries are used up, and the message gives that number.
    write("stuck.dic", "XPLANX\r\nPLANET\r\n");
    open();
    loadDictionary("stuck.dic");
    w().setPassLimit(200);
    d().clear();
    d().answerInput(QStringLiteral("PQQQQL"));
    d().answerMessage(platform::MsgResult::Ok);
    compile(1);
    EXPECT_EQ(d().messageTexts(),
              QStringList{"No puzzle could be made from the start word PQQQQL in 200 tries. Choose another start word."});
    EXPECT_EQ(w().compileButton()->text(), "Compile");
}

TEST_F(LettrixWindowTest, EscapeOrHaltEndsASearch)
{
    write("stuck.dic", "XPLANX\r\nPLANET\r\n");
    open();
    loadDictionary("stuck.dic");
    // So high a limit keeps the search from giving up by itself, so that only the key or the
    // button can end it.
    w().setPassLimit(1 << 30);
    struct Case { const char* what; bool escape; };
    for (const Case c : {Case{"Escape", true}, Case{"Halt", false}}) {
        QString caption;
        // The callback refers to caption and c of this turn of the loop. It is replaced on the
        // next turn before another search starts, so it never runs with references that have
        // ended.
        w().setOnYield([&] {
            // The caption is read during the search, because the button shows Compile again by the
            // time compile() returns.
            caption = w().compileButton()->text();
            // The key goes to the widget with the focus, as a real key press would, or to the
            // window if no widget has it.
            if (c.escape)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w(), Qt::Key_Escape);
            else
                click(w().compileButton());
        });
        d().clear();
        d().answerInput(QStringLiteral("PQQQQL"));
        compile(1);
        EXPECT_EQ(caption, "Halt") << c.what << ": the button says how to stop";
        EXPECT_FALSE(w().searching()) << c.what;
        EXPECT_TRUE(d().messageTexts().isEmpty()) << c.what;
        EXPECT_EQ(w().compileButton()->text(), "Compile") << c.what;
    }
}

TEST_F(LettrixWindowTest, RandomStartWithoutWordsIsRefused)
{
    // A readable file without six-letter words is a successful load: it replaces the first list
    // and leaves 0 words. The refusal then comes at the random start.
    write("none.txt", "CAT\r\nDOG\r\n");
    open();
    loadDictionary("none.txt");
    EXPECT_EQ(d().messageTexts().last(), QString::fromStdString("Dictionary read=" + path("none.txt") + ", 0 words"));
    d().clear();
    d().answerMessage(platform::MsgResult::Ok);
    compile(0);
    ASSERT_EQ(d().messageTexts().size(), 1);
    EXPECT_TRUE(d().messageTexts()[0].contains("no six-letter words"));
}

TEST_F(LettrixWindowTest, UnreadableListsAreReported)
{
    std::filesystem::remove(path("L1Ascii.txt"));
    // Queued before open(), because the window shows this message while it starts.
    d().answerMessage(platform::MsgResult::Ok);
    open();
    ASSERT_EQ(d().messageTexts().size(), 1);
    EXPECT_TRUE(d().messageTexts()[0].contains("L1Ascii.txt")) << d().messageTexts()[0].toStdString();
    EXPECT_TRUE(d().messageTexts()[0].endsWith(
        " cannot be read, so no words are loaded yet: use Load Dictionary to open a list of six-letter words."))
        << "no words were loaded before, so none are kept: " << d().messageTexts()[0].toStdString();
    EXPECT_EQ(w().search().wordCount(), 0);
    d().clear();
    // No list has been loaded at this point, so this covers a failed load with nothing to keep.
    // The last load below covers the other case.
    loadDictionary("missing.dic");
    EXPECT_TRUE(d().messageTexts()[0].contains("cannot be read"));
    // Once a list is in, a failed load keeps it.
    write("six.dic", "PLANET\r\nETCHED\r\n");
    loadDictionary("six.dic");
    d().clear();
    loadDictionary("missing.dic");
    EXPECT_TRUE(d().messageTexts()[0].endsWith(" cannot be read; the words loaded before are kept."));
    EXPECT_EQ(w().search().wordCount(), 2);
}

TEST_F(LettrixWindowTest, ASearchCanBeStoppedAndRefusesCommandsWhileItRuns)
{
    // Only PLANET links to the start ("PL"), so no pass gets far.
    write("stuck.dic", "XPLANX\r\nPLANET\r\n");
    open();
    loadDictionary("stuck.dic");
    w().setPassLimit(1 << 30);
    int yields = 0;
    bool refused = false;
    w().setOnYield([&] {
        ++yields;
        // The state is noted inside the yield, since the buttons are enabled again once the search
        // has ended.
        refused = !w().clearButton()->isEnabled() && !w().saveButton()->isEnabled() && w().searching();
        // A second start while searching is refused; Cancel stops it.
        menuChoice_ = 0;
        click(w().compileButton());
        menuChoice_ = 3;
        click(w().compileButton());
    });
    d().clear();
    d().answerInput(QStringLiteral("PQQQQL"));
    compile(1);
    // One yield is enough: the stop requested during it ends the search before the next one.
    EXPECT_EQ(yields, 1);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(w().searching());
    EXPECT_EQ(w().search().lastPlaced(), 0);
    EXPECT_TRUE(d().messageTexts().isEmpty());
    EXPECT_TRUE(w().clearButton()->isEnabled());
}

TEST_F(LettrixWindowTest, MeaningOpensTheWordsPageOrSaysNoBrowserStarted)
{
    platform::RecordingShell shell;
    // Sends the window's browser calls to the recorder. It is declared after shell and so is
    // destroyed first, while the recorder still exists.
    platform::ScopedShell scoped(shell);
    // Has to be written before open(). The last part of the test changes the settings and opens a
    // new window for the same reason.
    write("Lettrix.ini", "[Settings]\r\nDictionarySite=https://words.example.net\r\n");
    open();
    click(w().meaningButton()); // an empty box does nothing
    EXPECT_TRUE(shell.calls().empty());
    w().wordBox()->setText("Beacon");
    click(w().meaningButton());
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].url.toString(), "https://words.example.net/cgi-bin/dict.pl?term=Beacon");

    shell.setResult(false);
    d().clear();
    click(w().meaningButton());
    EXPECT_EQ(d().messageTexts(),
              QStringList{"No web browser could be started to show the page\nhttps://words.example.net/cgi-bin/dict.pl?term=Beacon"});

    // Without the settings line, the default dictionary.
    write("Lettrix.ini", "[Settings]\r\n");
    shell.setResult(true);
    open();
    w().wordBox()->setText("Beacon");
    click(w().meaningButton());
    // The attempt that failed is recorded too, so this call is the third. Its address has the word
    // in lower case, unlike the configured site, which gets it as typed.
    ASSERT_EQ(shell.calls().size(), 3u);
    EXPECT_EQ(shell.calls()[2].url.toString(), "https://en.wiktionary.org/wiki/beacon");
}

TEST_F(LettrixWindowTest, SaveWritesTheBoardAndLeavesTheClipboardAlone)
{
    open();
    compile(0);
    // Marks the clipboard, so that saving by way of it would be noticed.
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    const QString target = env_.path() + "/puzzle.bmp";
    d().clear();
    d().answerFile(target);
    d().answerMessage(platform::MsgResult::Ok);
    click(w().saveButton());
    ASSERT_EQ(d().messageTexts().size(), 1);
    const QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), w().board()->image().size());
    EXPECT_EQ(d().messageTexts()[0], "Lettrix copied to:\n" + target + "\n" + QString::number(QFileInfo(target).size()) +
                                         " bytes");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "keep me");

    // Over an existing file: asked first; No leaves it.
    d().clear();
    d().answerFile(target);
    // Answers the overwrite question. The single message checked below shows that nothing was
    // reported as written after No.
    d().answerMessage(platform::MsgResult::No);
    click(w().saveButton());
    EXPECT_EQ(d().messageTexts(), QStringList{"OverWrite file: " + target + " ?"});

    // A folder that does not exist cannot be written: said so.
    d().clear();
    d().answerFile(env_.path() + "/no/such/folder.bmp");
    d().answerMessage(platform::MsgResult::Ok);
    click(w().saveButton());
    ASSERT_EQ(d().messageTexts().size(), 1);
    EXPECT_TRUE(d().messageTexts()[0].startsWith("The bitmap could not be written"));
}

TEST_F(LettrixWindowTest, PrintWritesBothViewsWithoutTheClipboard)
{
    open();
    compile(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    // With a file name set, printing writes there and asks for no printer or file. Only the
    // question and the closing message need answers.
    w().setPdfOutputForTests(env_.path() + "/print.pdf");
    d().clear();
    d().answerMessage(platform::MsgResult::Yes);
    d().answerMessage(platform::MsgResult::Ok);
    click(w().printButton());
    EXPECT_EQ(d().messageTexts(), (QStringList{"Do you wish to print?", "Done"}));
    EXPECT_GT(QFileInfo(env_.path() + "/print.pdf").size(), 1000);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "keep me");
    // Drawing the views for the printer must leave the finished puzzle in the window as it was.
    EXPECT_TRUE(w().search().complete());
}

} // namespace
