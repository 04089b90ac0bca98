// The options window, the settings file through the load step, the top-10,
// statistics and maintenance windows, and the meaning addresses, driven
// offscreen as a user would with scripted dialogs.
#include "controls/cellpane/Cellpane.h"
#include "controls/common/ScrambleKeys.h"
#include "controls/common/XorHexText.h"
#include "games/wordtiles/common/TopTen.h"
#include "games/wordtiles/common/window/ConfigFile.h"
#include "games/wordtiles/common/window/HintsWindow.h"
#include "games/wordtiles/common/window/OptionsWindow.h"
#include "games/wordtiles/common/window/SideWindows.h"
#include "games/wordtiles/common/window/TileGameWindow.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/units.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <cerrno>
#include <cstring>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <gtest/gtest.h>

namespace {

using namespace wordtiles;

// Right clicks on a word grid: each sorts by the column clicked, up, then
// down; numbers as numbers, the words (column 3) as text.
TEST(ColumnSorter, EachRightClickSortsTheOtherWayNumbersAsNumbersWordsAsText)
{
    // Four columns of 400 units and three rows under a heading row. The sorter gets a horizontal
    // position and not a column number: 100 falls in column 0, and 1300 in column 3, which starts
    // at 1200.
    platform::Grid grid;
    auto& m = grid.model();
    m.setCols(4);
    m.setRows(4);
    for (int c = 0; c < 4; ++c)
        m.setColWidth(c, 400);
    // The leading blanks and the 10 matter: compared as text, " 10" would come before " 2", so the
    // expected order 2, 9, 10 shows a comparison by number.
    const char* rows[3][4] = {{" 9", "1", "2", "BE"}, {" 10", "3", "3", "ANT"}, {" 2", "2", "4", "CRAB"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m.setText(r + 1, c, QString::fromLatin1(rows[r][c]));
    auto column = [&](int c) {
        QStringList out;
        for (int r = 1; r <= 3; ++r)
            out << m.text(r, c);
        return out;
    };
    // The sorter keeps the direction between calls. After up and down on column 0 the turn is at
    // up again, also for a different column.
    ColumnSorter sorter;
    sorter.sort(grid, 100); // the number column
    EXPECT_EQ(column(0), (QStringList{" 2", " 9", " 10"}));
    sorter.sort(grid, 100);
    EXPECT_EQ(column(0), (QStringList{" 10", " 9", " 2"}));
    sorter.sort(grid, 1300); // the words, taking up the turn: up again
    EXPECT_EQ(column(3), (QStringList{"ANT", "BE", "CRAB"}));
    // Sorting also makes the clicked column the current one.
    EXPECT_EQ(m.col(), 3);
    sorter.sort(grid, 1300);
    EXPECT_EQ(column(3), (QStringList{"CRAB", "BE", "ANT"}));
    EXPECT_EQ(m.text(1, 0), " 2"); // whole rows move
}

// Runs `action` once the next modal window is up.
void whenShown(std::function<void()> action)
{
    // A modal window blocks its caller, so the action is queued first and runs from the window's
    // own event loop. Call this before the blocking call, and let the action close the window;
    // whatever it captures by reference must live until then.
    QTimer::singleShot(0, [action] { action(); });
}

// Fixture that gives each test a folder of its own, scripted dialogs, a recording sound player and
// at most one game window. Files written to the folder beforehand play the part of an earlier run,
// and what the program writes or says is checked afterwards.
class SideWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        // The word list of level 2, the level used when no settings say otherwise, so a test can
        // start a game without further files.
        write("L2Ascii.txt", "CAT\r\nDOG\r\nQUIZ\r\n");
        platform::setSoundPlayer(&sounds_);
    }
    void TearDown() override
    {
        // The window goes first, while the recording player and the dialogs it may still use are
        // in place.
        window_.reset();
        platform::setSoundPlayer(nullptr);
    }
    void write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps the CR LF pairs and the damaged bytes exactly as given. An existing
        // file of that name is replaced.
        std::ofstream(env_.path().toStdString() + "/" + name, std::ios::binary) << bytes;
    }
    std::filesystem::path file(const std::string& name) const
    {
        return std::filesystem::path(env_.path().toStdString()) / name;
    }
    TileGameWindow& open(bool lettrove = true)
    {
        // The new window is built before the assignment destroys the old one. A test that needs
        // the first one gone beforehand resets window_ itself, and references from an earlier call
        // end here.
        window_ = std::make_unique<TileGameWindow>(lettrove ? Rules::Lettrove() : Rules::Lexitrail());
        return *window_;
    }

    // Declared before env_, which is built with a reference to it, and therefore also destroyed
    // after it.
    platform::ScriptedDialogs dialogs_;
    testsupport::WindowTestEnv env_{dialogs_};
    platform::RecordingSoundPlayer sounds_;
    std::unique_ptr<TileGameWindow> window_;
};

TEST_F(SideWindowsTest, MissingSettingsFileGivesTheDefaultsAndIsWritten)
{
    auto& w = open();
    w.loadSettings();
    const auto texts = dialogs_.messageTexts();
    ASSERT_GE(texts.size(), 1);
    EXPECT_EQ(texts[0], "Configuration file:\n" + QString::fromStdString(file("Lettrove.cfg").string()) +
                            "\nnot found, default file will be created");
    const auto lines = platform::readLines(file("Lettrove.cfg"));
    ASSERT_TRUE(lines);
    // Lettrove has seven lines before its 14 True or False lines, 21 in all. Lexitrail has two
    // more in front, which gives 23 and moves each later line down by two.
    ASSERT_EQ(lines->size(), 21u);
    EXPECT_EQ((*lines)[7], "False");  // Custom
    EXPECT_EQ((*lines)[9], "True");   // Level 2
    OptionsWindow& o = *w.optionsWindow();
    // Options count from 1 and the first is the user dictionary, so option 3 is level 2. The
    // maintenance window has no such first entry; there option 2 is level 2.
    EXPECT_TRUE(o.levelOption(3)->isChecked());
    EXPECT_TRUE(o.meaningOption(2)->isChecked());
    EXPECT_TRUE(o.dropOption(2)->isChecked());
    EXPECT_TRUE(o.arrangementOption(1)->isChecked());
    // The dictionary name can be edited just while the user dictionary is the chosen level.
    EXPECT_FALSE(o.userDictName()->isEnabled());
    EXPECT_EQ(w.windowTitle(), "Lettrove - Level 2");
    // No Default.sch either: the message, and the built-in colours stay.
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[1], "Color Scheme File:Default.sch not found, defaults will be used");
    EXPECT_EQ(w.scheme(), kBuiltInScheme);
}

// A first run writes the start delay: 250 in Lexitrail, 0 in Lettrove.
TEST_F(SideWindowsTest, AFirstRunWritesTheStartDelay)
{
    // `line` counts from 0. The delay is the last line before the True or False block, index 6 in
    // Lettrove and 8 in Lexitrail, and is written with a blank on either side.
    struct Case { bool lettrove; const char* file; std::size_t line; const char* delay; };
    constexpr Case kCases[] = {{false, "Lexitrail.cfg", 8, " 250 "}, {true, "Lettrove.cfg", 6, " 0 "}};
    for (const Case& c : kCases) {
        open(c.lettrove).loadSettings();
        const auto lines = platform::readLines(file(c.file));
        ASSERT_TRUE(lines) << c.file;
        // Stops the test before the index below could reach past the end of a short file.
        ASSERT_GT(lines->size(), c.line) << c.file;
        EXPECT_EQ((*lines)[c.line], c.delay) << c.file;
        window_.reset();
    }
}

TEST_F(SideWindowsTest, SettingsAreReadAppliedAndWrittenBackOnExit)
{
    // A whole Lexitrail file: date, scheme, two lines of this game's own, four dictionary names
    // and the delay.
    std::string cfg = "date\r\nOcean.sch\r\n 7 \r\nGREEN\r\nMy.txt\r\na\r\nb\r\nc\r\n 40 \r\n";
    // Read in groups: four for the level, with level 3 on; four for the meaning source, with the
    // fourth on; then pairs for drop, sound and arrangement, of which the first, second and second
    // are on.
    for (const char* f : {"False", "False", "False", "True", "False", "False", "False", "True", "True", "False",
                          "False", "True", "False", "True"})
        cfg += std::string(f) + "\r\n";
    write("Lexitrail.cfg", cfg);
    std::string scheme;
    // A scheme has 13 colours, here one per line as red;green;blue. A single blue throughout is
    // enough to tell it from the built-in one.
    for (int i = 0; i < 13; ++i)
        scheme += "0;0;255\r\n";
    write("Ocean.sch", scheme);
    write("L3Ascii.txt", "CAT\r\n");
    auto& w = open(false);
    w.loadSettings();
    // Silence shows that the settings and the scheme were both found and read, since a missing or
    // damaged file is reported.
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_EQ(w.windowTitle(), "Lexitrail - Level 3");
    EXPECT_EQ(w.scheme()[0], platform::rgb(0, 0, 255));
    EXPECT_EQ(w.game().settings().dropDelay, 40);
    EXPECT_TRUE(w.sound().on() == false);
    OptionsWindow& o = *w.optionsWindow();
    EXPECT_TRUE(o.arrangementOption(2)->isChecked());
    EXPECT_TRUE(o.soundOption(2)->isChecked());
    // Choose level 1 in the options window, then leave through its Exit.
    testsupport::click(o.levelOption(2));
    // The level option acts when clicked, and the title follows before the window is left.
    EXPECT_EQ(w.windowTitle(), "Lexitrail - Level 1");
    whenShown([&] { testsupport::click(o.exitButton()); });
    // false stands for leaving the program. The settings are saved on this way out too, as the
    // file read next shows.
    EXPECT_FALSE(w.chooseOptions());
    const auto lines = platform::readLines(file("Lexitrail.cfg"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 23u);
    // The values the player did not touch come back as they were read; just the level lines have
    // changed, from the fourth of the group to the second.
    EXPECT_EQ((*lines)[1], "Ocean.sch");
    EXPECT_EQ((*lines)[2], " 7 ");
    EXPECT_EQ((*lines)[3], "GREEN");
    EXPECT_EQ((*lines)[8], " 40 ");
    EXPECT_EQ((*lines)[10], "True"); // Level 1
    EXPECT_EQ((*lines)[11], "False");
}

TEST_F(SideWindowsTest, AFailedSettingsWriteIsReportedAndLeavesTheOldFile)
{
    auto& w = open();
    w.loadSettings();
    const auto before = platform::readBytes(file("Lettrove.cfg"));
    // Loading reported the missing files of a first run; clearing that leaves the write's own
    // message as the one counted below.
    dialogs_.clear();
    // The failure is switched on just around the save, so the settings file written by the load
    // stays the one to compare with.
    platform::failAtomicWritesAfter(3);
    EXPECT_FALSE(w.saveSettings());
    platform::failAtomicWritesAfter(std::nullopt);
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    const std::string noSpace = platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason();
    EXPECT_TRUE(dialogs_.messageTexts()[0].endsWith(QString::fromStdString("could not be created (" + noSpace +
                                                                           "), options not saved")))
        << dialogs_.messageTexts()[0].toStdString();
    // A failed write must not leave a half-written file: the old bytes are still there in full.
    EXPECT_EQ(platform::readBytes(file("Lettrove.cfg")), before);
}

// Every recorded message is printable text (line ends aside).
bool allPrintable(const QStringList& texts)
{
    for (const QString& t : texts) {
        std::string s = t.toStdString();
        // Line ends are taken out before the comparison, because messages use them for layout. The
        // length limit passed is the text's own size, so a difference can come from a replaced
        // character but not from cutting.
        std::erase(s, '\r');
        std::erase(s, '\n');
        if (platform::printableText(s, s.size()) != s)
            return false;
    }
    return true;
}

// The settings file on its own: how each read ends, what a failed read
// leaves, and a written file read back whole.
TEST_F(SideWindowsTest, ConfigFileTellsHowEachReadEndedAndReadsBackWhatItWrote)
{
    struct Case {
        const char* name;
        // No value and an empty string are different cases: the first leaves no file at all, the
        // second an empty one, and the program must tell them apart.
        std::optional<std::string> bytes; // none: no file
        bool missing;
        const char* problem;
        const char* scheme; // kept from the lines read, or nullptr
    };
    const Case cases[] = {
        {"no file", std::nullopt, true, "", nullptr},
        {"empty", std::string(), false, "it is empty", nullptr},
        {"cut short", std::string("07-01-2024 10:00:00\r\nOcean.sch\r\n"), false, "line 3 is missing", "Ocean.sch"},
    };
    // Options the failed read must put back.
    auto offDefaults = [](StoredSettings& s) {
        // Values away from the defaults, set before the read; if they were defaults already, a
        // read that forgot to put them back would go unnoticed.
        s.level = 4;
        s.drop = 1;
        s.arrangement = 2;
        s.dictionaryPaths[1] = "Elsewhere.txt";
    };
    StoredSettings defaults;
    // The expected values start from the same altered settings and get the same treatment as a
    // failed read, so they follow the defaults if those change.
    offDefaults(defaults);
    applyFailedReadDefaults(defaults);
    for (const auto& c : cases) {
        std::filesystem::remove(file("Lexitrail.cfg"));
        // A kept copy from the case before would push the next one to another name, and the check
        // of the .damaged file would then look at old bytes.
        std::filesystem::remove(file("Lexitrail.cfg.damaged"));
        dialogs_.clear();
        if (c.bytes)
            write("Lexitrail.cfg", *c.bytes);
        ConfigFile config(QStringLiteral("Lexitrail"), true);
        offDefaults(config.stored());
        const ConfigFile::ReadResult r = config.read();
        EXPECT_FALSE(r.fine) << c.name;
        EXPECT_EQ(r.missing, c.missing) << c.name;
        EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.name << ": " << r.problem;
        // The problem text is empty exactly when the file is missing, so a caller can tell a first
        // run from damage by either value.
        EXPECT_EQ(c.missing, r.problem.empty()) << c.name << ": " << r.problem;
        EXPECT_EQ(config.stored().level, defaults.level) << c.name;
        EXPECT_EQ(config.stored().drop, defaults.drop) << c.name;
        EXPECT_EQ(config.stored().arrangement, defaults.arrangement) << c.name;
        EXPECT_EQ(config.stored().dictionaryPaths, defaults.dictionaryPaths) << c.name;
        if (c.scheme) {
            EXPECT_EQ(config.stored().schemeName, c.scheme) << c.name;
        }
        // The first run is told; a damaged file goes aside, after which it may be written.
        config.reportFailedRead(r, nullptr);
        const QString told = dialogs_.messageTexts().join("|");
        EXPECT_EQ(told.contains("not found, default file will be created"), c.missing) << told.toStdString();
        if (c.bytes) {
            // The damaged bytes are moved aside unchanged, which leaves the name free and the
            // settings writable again.
            EXPECT_EQ(platform::readBytes(file("Lexitrail.cfg.damaged")), *c.bytes) << c.name;
        }
        EXPECT_TRUE(config.writable()) << c.name;
    }
    dialogs_.clear();

    ConfigFile out(QStringLiteral("Lexitrail"), true);
    applyFailedReadDefaults(out.stored());
    out.stored().schemeName = "Ocean.sch";
    out.stored().drop = 1; // Animation: the delay is kept as written
    out.stored().dropDelay = 40;
    ASSERT_TRUE(out.write(nullptr));
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    // A second object does the reading, so the values compared can only have come from the file.
    ConfigFile in(QStringLiteral("Lexitrail"), true);
    const ConfigFile::ReadResult back = in.read();
    EXPECT_TRUE(back.fine) << back.problem;
    EXPECT_FALSE(back.missing);
    EXPECT_EQ(in.stored().schemeName, "Ocean.sch");
    EXPECT_EQ(in.stored().dropDelay, 40);
    EXPECT_EQ(in.path().filename(), "Lexitrail.cfg");
    EXPECT_EQ(in.topTenPath().filename(), "LexitrailScores.txt");
}

TEST_F(SideWindowsTest, ADamagedSettingsFileIsKeptAsideAndTheDefaultsWrittenInItsPlace)
{
    std::string garbage = "12-01-2024 10:00:00\r\n\x01\xFE\x02Schem\x1B\r\n";
    garbage += testsupport::garbageBytes(120);
    struct Case {
        bool lettrove;
        std::string bytes;
        const char* problem;
        const char* schemeKept; // line 2 of the new file
    };
    const Case cases[] = {
        {true, garbage, "line 2 holds characters that are not text", ""},
        {false, "07-01-2024 10:00:00\r\nOcean.sch\r\n", "line 3 is missing", "Ocean.sch"},
    };
    for (const auto& c : cases) {
        const std::string name = c.lettrove ? "Lettrove.cfg" : "Lexitrail.cfg";
        write(name, c.bytes);
        dialogs_.clear();
        auto& w = open(c.lettrove);
        w.loadSettings();
        const QStringList texts = dialogs_.messageTexts();
        // Counts the messages that name the file, the problem and the kept copy together. Other
        // messages, such as the one on the missing scheme, may come along, so the total is not
        // fixed.
        const auto told = std::count_if(texts.begin(), texts.end(), [&](const QString& t) {
            return t.contains(QString::fromStdString("\"" + name + "\"")) && t.contains(c.problem)
                   && t.contains(QString::fromStdString("\"" + name + ".damaged\""));
        });
        EXPECT_EQ(told, 1) << texts.join("|").toStdString();
        EXPECT_FALSE(texts.join("|").contains("not found, default file")) << name;
        // The garbage must not get into the message box: the message tells where the damage is
        // without copying the bytes.
        EXPECT_TRUE(allPrintable(texts)) << texts.join("|").toStdString();
        // The scheme named is the kept line 2, or the default where it was not text.
        const QString scheme = *c.schemeKept ? QString(c.schemeKept) : QStringLiteral("Default.sch");
        EXPECT_TRUE(texts.contains("Color Scheme File:" + scheme + " not found, defaults will be used"))
            << texts.join("|").toStdString();
        EXPECT_EQ(platform::readBytes(file(name + ".damaged")), c.bytes) << name;
        const auto lines = platform::readLines(file(name));
        ASSERT_TRUE(lines) << name;
        ASSERT_EQ(lines->size(), c.lettrove ? 21u : 23u);
        EXPECT_EQ((*lines)[1], c.schemeKept);
        EXPECT_EQ(w.windowTitle(), QString::fromStdString(c.lettrove ? "Lettrove" : "Lexitrail") + " - Level 2");
        // The save at exit writes the settings file and nothing else.
        dialogs_.clear();
        // The load has already replaced the damaged file, so this save meets a good one and has no
        // reason to put a second copy aside.
        EXPECT_TRUE(w.saveSettings());
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
        EXPECT_EQ(platform::readBytes(file(name + ".damaged")), c.bytes) << name;
        EXPECT_FALSE(std::filesystem::exists(file(name + ".damaged.2"))) << name;
        window_.reset();
    }
}

TEST_F(SideWindowsTest, AFolderInThePlaceOfTheSettingsFileIsLeftAloneAndNeverWritten)
{
    // A folder with the file's name can neither be read as settings nor be replaced by a file.
    std::filesystem::create_directory(file("Lexitrail.cfg"));
    auto& w = open(false);
    w.loadSettings();
    const QStringList texts = dialogs_.messageTexts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts[0].contains("\"Lexitrail.cfg\"") && texts[0].contains("a folder stands in its place")
                && texts[0].contains("left as it is"))
        << texts[0].toStdString();
    EXPECT_EQ(w.windowTitle(), "Lexitrail - Level 2");
    dialogs_.clear();
    // The save is refused without a word, because the player heard about it when the settings were
    // loaded. The result still tells the caller that nothing was written.
    EXPECT_FALSE(w.saveSettings());
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << "told once, at start";
    EXPECT_TRUE(std::filesystem::is_directory(file("Lexitrail.cfg")));
}

TEST_F(SideWindowsTest, CustomDictionaryFromTheFileDialogKeepsTheWholePath)
{
    auto& w = open();
    w.loadSettings();
    OptionsWindow& o = *w.optionsWindow();
    // Option 1 is the user dictionary, level 0 in the stored options. Choosing it enables the name
    // field and puts the name in the title.
    testsupport::click(o.levelOption(1));
    EXPECT_TRUE(o.userDictName()->isEnabled());
    EXPECT_EQ(w.windowTitle(), "Lettrove - User Dictionary (UsrDict.txt)");
    const QString chosen = env_.path() + "/Words.txt";
    write("Words.txt", "CAT\r\n");
    // The answer has to be queued before the click, since the dialog opens and closes within it.
    dialogs_.answerFile(chosen);
    QTest::mouseClick(o.userDictButton(), Qt::LeftButton);
    EXPECT_EQ(o.userDictName()->text(), chosen);
    EXPECT_EQ(w.windowTitle(), "Lettrove - User Dictionary (" + chosen + ")");
    // A cancelled dialog changes nothing.
    dialogs_.answerFile(QString());
    QTest::mouseClick(o.userDictButton(), Qt::LeftButton);
    EXPECT_EQ(o.userDictName()->text(), chosen);
    // Start takes the options into the game.
    whenShown([&] { testsupport::click(o.startButton()); });
    // Until Start is pressed the choices belong to the options window; true means that a game may
    // begin, and the two checks below read what was taken over.
    EXPECT_TRUE(w.chooseOptions());
    EXPECT_EQ(w.options().level, 0);
    EXPECT_EQ(w.options().userDictionary, chosen.toStdString());
    // Also holds with a full path in the name field, the longest text the window has to show here.
    EXPECT_TRUE(testsupport::cutTexts(&o).isEmpty()) << testsupport::cutTexts(&o).join("|").toStdString();
}

TEST_F(SideWindowsTest, TopTenTakesAnEntryAndShowsItInPlace)
{
    auto& w = open();
    w.loadSettings();
    dialogs_.clear();
    // The end-of-game check creates the table 19..10.
    EXPECT_EQ(lowestTopTenScore("Lettrove", w.topTenPath(), &w), 10);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Scores File not found - will create a new one"});
    TopTenWindow& t = *w.sideWindows().topTen();
    dialogs_.answerInput(QString());      // empty: asked again
    dialogs_.answerInput(QStringLiteral("Ann"));
    QString shown;
    whenShown([&] {
        shown = t.table()->item(0)->text() + "|" + t.table()->item(9)->text();
        // Close is off in this run, so the window is left through New Game, and that is what makes
        // run return NOGAME.
        EXPECT_FALSE(t.closeButton()->isEnabled());
        testsupport::click(t.newGameButton());
    });
    EXPECT_EQ(t.run(" 18"), "NOGAME");
    // The tenth row is 11 and no longer 10: the new 18 pushed out the lowest row. The score is
    // padded to five digits and a tab separates the name.
    EXPECT_EQ(shown, "00019\tVorel|00011\tVorel");
    const auto lines = *platform::readLines(w.topTenPath());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(XorHexDecodeText(lines[0], ScrambleKeys::kDefaultTopTenKey), "00011\tVorel"); // ascending
    // The file runs upwards: 11 to 17 take indexes 0 to 6, then come the two 18s. The new one
    // stands lower, so of equal scores the earlier holder keeps the better place.
    EXPECT_EQ(XorHexDecodeText(lines[7], ScrambleKeys::kDefaultTopTenKey), "00018\tAnn"); // before Vorel's 18
    // A score equal to the lowest leaves at once with its own text.
    EXPECT_EQ(t.run(" 11"), " 11");
    EXPECT_EQ(platform::readLines(w.topTenPath()), lines);
}

// Scripted answers that let another copy write the scores file while the
// name is asked.
class AskedWhileAnotherCopyWrites : public platform::ScriptedDialogs {
public:
    // Run once, when a name is next asked: after the window has decided that the score enters and
    // before it writes the table.
    std::function<void()> meanwhile;
    std::optional<QString> input(const platform::InputRequest& request, QWidget* parent) override
    {
        // exchange empties the member before the call, so asking again for a name does not run the
        // action a second time.
        if (meanwhile)
            std::exchange(meanwhile, {})();
        return ScriptedDialogs::input(request, parent);
    }
};

TEST_F(SideWindowsTest, AScoreJoinsTheFileAsAnotherCopyLeftItWhileTheNameWasAsked)
{
    auto& w = open();
    w.loadSettings();
    const std::string key{ScrambleKeys::kDefaultTopTenKey};
    lowestTopTenScore("Lettrove", w.topTenPath(), &w); // 19..10
    AskedWhileAnotherCopyWrites dialogs;
    // The usual scripted dialogs are replaced by the local object for this test.
    platform::setDialogs(&dialogs);
    // Puts the usual dialogs back even when an ASSERT leaves the test early. It is declared after
    // the local dialogs, so it is destroyed before them and the platform is not left pointing at a
    // dead object.
    struct Restore {
        platform::Dialogs& usual;
        ~Restore() { platform::setDialogs(&usual); }
    } restore{dialogs_};
    TopTenWindow& t = *w.sideWindows().topTen();
    auto otherCopyWrites = [&](std::vector<std::pair<int, std::string>> entries) {
        // The entries are captured by value, since the action runs long after this call has
        // returned. Everything else captured lives in the test itself.
        dialogs.meanwhile = [&, entries] {
            // Reads the file anew, adds to it and writes it back, as a second running program
            // would.
            TopTenTable theirs = readTopTen(w.topTenPath(), key, 20).table;
            for (const auto& [score, name] : entries)
                theirs.add(score, name);
            ASSERT_TRUE(writeTopTen(w.topTenPath(), theirs, key));
        };
    };
    auto names = [&] {
        std::vector<std::string> out;
        const TopTenRead read = readTopTen(w.topTenPath(), key, 20);
        // Gives "score name" texts from the lowest to the highest, so front() is the row to beat
        // and back() the best.
        for (const TopTenEntry& e : read.table.ascending())
            out.push_back(std::to_string(e.score) + " " + e.name);
        return out;
    };

    otherCopyWrites({{30, "COPYB"}});
    dialogs.answerInput(QStringLiteral("COPYA"));
    whenShown([&] { testsupport::click(t.newGameButton()); });
    // The window looked at the table when its lowest was 10; by the time it writes, the file's
    // lowest is 11 and has a 30 on top.
    EXPECT_EQ(t.run(" 18"), "NOGAME");
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
    const std::vector<std::string> both = names();
    EXPECT_EQ(both.back(), "30 COPYB") << "the other copy's score stays";
    EXPECT_NE(std::find(both.begin(), both.end(), "18 COPYA"), both.end());
    // From 19..10 the 30 pushes out 10 and the 18 pushes out 11, which leaves 12 as the lowest. A
    // table written from the earlier reading would have lost the 30.
    EXPECT_EQ(both.front(), "12 Vorel");

    // Ten scores above it, written while the name was asked: this one no
    // longer enters; it is said so, and the file is left as the other copy wrote it.
    std::vector<std::pair<int, std::string>> ten;
    // Scores 40 to 49 fill all ten places, so a 20 that was good enough when the name was asked is
    // now too low.
    for (int i = 0; i < 10; ++i)
        ten.emplace_back(40 + i, "COPYB");
    otherCopyWrites(ten);
    dialogs.answerInput(QStringLiteral("LATE"));
    EXPECT_EQ(t.run(" 20"), " 20") << "the window closes as for a score that does not enter";
    const QStringList texts = dialogs.messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].contains(" 20 ")) << texts[0].toStdString();
    const std::vector<std::string> after = names();
    // The lowest row is 40, so the default rows and the first run's entries are gone too, pushed
    // out by the other copy.
    EXPECT_EQ(after.front(), "40 COPYB");
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const std::string& e) { return e.ends_with("LATE"); }), 0);
}

TEST_F(SideWindowsTest, ADamagedTopTenFileIsKeptAsideOnceAndItsGoodEntriesStay)
{
    auto& w = open();
    w.loadSettings();
    const std::string key{ScrambleKeys::kDefaultTopTenKey};
    // The 20 is one above the best default row, so the rows run from 19 down to 10.
    TopTenTable table = TopTenTable::defaults(20); // 19..10
    table.add(40, "Ann");
    table.add(41, "Cy");                           // 19..12, Ann, Cy
    auto lines = table.lines(key);
    // The lines run upwards, so the last one belongs to the highest score, 41.
    lines.pop_back();                              // Cy's line is lost to damage
    const std::string damaged = platform::joinLines(lines) + "\x01\xC7garbage\x7F\r\n";
    write("LettroveScores.txt", damaged);
    dialogs_.clear();
    EXPECT_EQ(lowestTopTenScore("Lettrove", w.topTenPath(), &w), 11); // a default row fills Cy's place
    QStringList texts = dialogs_.messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].contains("\"LettroveScores.txt\"") && texts[0].contains("line 10 is not a score entry")
                && texts[0].contains("\"LettroveScores.txt.damaged\""))
        << texts[0].toStdString();
    EXPECT_TRUE(allPrintable(texts));
    EXPECT_EQ(platform::readBytes(file("LettroveScores.txt.damaged")), damaged);
    // The good entries were written in its place: the next read is whole and silent.
    const auto again = readTopTen(w.topTenPath(), key, 20);
    EXPECT_TRUE(again.damage.empty()) << again.damage;
    EXPECT_EQ(again.table.ascending().back().name, "Ann");
    // The order is 11 to 19 at indexes 0 to 8 and 40 at index 9, so both the filled row and the
    // kept entry are in place.
    EXPECT_EQ(again.table.ascending()[8].score, 19);

    // An entry goes into the new file; the kept copy is never touched.
    dialogs_.clear();
    // Dialog answers are queued before the run because the name is asked before the table is
    // shown.
    dialogs_.answerInput(QStringLiteral("Bea"));
    TopTenWindow& t = *w.sideWindows().topTen();
    whenShown([&] { testsupport::click(t.newGameButton()); });
    EXPECT_EQ(t.run(" 30"), "NOGAME");
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    const auto after = readTopTen(w.topTenPath(), key, 20).table.ascending();
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const TopTenEntry& e) { return e.name == "Bea"; }));
    // The new entry went to the rewritten file; the copy still has the damaged bytes for someone
    // to look at.
    EXPECT_EQ(platform::readBytes(file("LettroveScores.txt.damaged")), damaged);

    // Damaged again: a second kept copy, the first one left as it was.
    write("LettroveScores.txt", "\xFF\xFE\r\n");
    dialogs_.clear();
    // Called for its effect: looking up the lowest score reads the file, and the read puts the
    // damaged one aside under the next free name.
    lowestTopTenScore("Lettrove", w.topTenPath(), &w);
    EXPECT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_EQ(platform::readBytes(file("LettroveScores.txt.damaged.2")), std::string("\xFF\xFE\r\n"));
    EXPECT_EQ(platform::readBytes(file("LettroveScores.txt.damaged")), damaged);
}

TEST_F(SideWindowsTest, AFolderInThePlaceOfTheTopTenFileIsLeftAloneAndAnEntryNotSaved)
{
    auto& w = open();
    w.loadSettings();
    std::filesystem::create_directory(file("LettroveScores.txt"));
    dialogs_.clear();
    dialogs_.answerInput(QStringLiteral("Ann"));
    TopTenWindow& t = *w.sideWindows().topTen();
    whenShown([&] { testsupport::click(t.newGameButton()); });
    // The run ends as usual although nothing could be saved; the player still goes on to a new
    // game.
    EXPECT_EQ(t.run(" 18"), "NOGAME");
    const QStringList texts = dialogs_.messageTexts();
    // Two messages in order: the first when the table is read, the second when the entry cannot be
    // written.
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].contains("a folder stands in its place") && texts[0].contains("left as it is"))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].endsWith("could not be written (it is damaged and was not set aside), the table is not saved"))
        << texts[1].toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(file("LettroveScores.txt")));
}

// A number out of range in the settings or the scheme is a damaged file:
// the message names the file, the line and the range; the settings are kept
// aside as they were before the defaults go in their place.
TEST_F(SideWindowsTest, NumbersOutOfRangeNameTheFileAndTheLine)
{
    // The second line is empty, so no scheme is named and Default.sch is used; it is damaged too,
    // which gives the second message.
    std::string cfg = "01-02-2024 10:11:12\r\n\r\nUsrDict.txt\r\nSysDict1.txt\r\nSysDict2.txt\r\nSysDict3.txt\r\n"
                      " 4294967296 \r\n";
    // Fills up the 14 True or False lines, so the length is right and the number is the one thing
    // wrong with the file.
    for (int i = 0; i < 14; ++i)
        cfg += i == 8 ? "True\r\n" : "False\r\n";
    write("Lettrove.cfg", cfg);
    std::string scheme;
    for (int i = 0; i < 13; ++i)
        scheme += i == 4 ? "99999999999\r\n" : "255\r\n"; // Default.sch holds one colour number a line
    write("Default.sch", scheme);
    auto& w = open();
    w.loadSettings();
    const QStringList texts = dialogs_.messageTexts();
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].contains("\"Lettrove.cfg\" could not be read: line 7: 4294967296 is out of range (-32768 to 32767)"))
        << texts[0].toStdString();
    EXPECT_EQ(texts[1].toStdString(), "Color Scheme File:Default.sch cannot be read (line 5: 99999999999 is out of "
                                      "range (-2147483648 to 4294967295)), defaults will be used");
    // The copy is compared with the whole text as written, so the good lines before and after the
    // bad number are kept too.
    EXPECT_EQ(platform::readBytes(file("Lettrove.cfg.damaged")), cfg);
    ASSERT_TRUE(platform::readLines(file("Lettrove.cfg")));
    EXPECT_EQ(platform::readLines(file("Lettrove.cfg"))->size(), 21u) << "the defaults are written";
}

TEST_F(SideWindowsTest, AnEmptyFileIsNotCalledMissing)
{
    // Settings, scheme and top-ten file all there but empty.
    write("Lettrove.cfg", "");
    write("Default.sch", "");
    write("LettroveScores.txt", "");
    auto& w = open();
    w.loadSettings();
    QStringList texts = dialogs_.messageTexts();
    // The scores file is empty as well but is not mentioned yet: it is read when a score is looked
    // up and not with the settings.
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].contains("\"Lettrove.cfg\" could not be read: it is empty")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], "Color Scheme File:Default.sch cannot be read (it is empty), defaults will be used");
    // An empty file is put aside like any damaged one, so an empty copy is expected and not a
    // missing one.
    EXPECT_EQ(platform::readBytes(file("Lettrove.cfg.damaged")), std::string());
    ASSERT_TRUE(platform::readLines(file("Lettrove.cfg")));
    EXPECT_EQ(platform::readLines(file("Lettrove.cfg"))->size(), 21u) << "the defaults are written";
    dialogs_.clear();
    EXPECT_EQ(lowestTopTenScore("Lettrove", w.topTenPath(), &w), 10);
    texts = dialogs_.messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].contains("\"LettroveScores.txt\" could not be read: it is empty")) << texts[0].toStdString();
    // The lookup has written a full table in place of the empty file, so reading again finds no
    // damage.
    EXPECT_EQ(readTopTen(w.topTenPath(), ScrambleKeys::kDefaultTopTenKey, 20).damage, "");
}

TEST_F(SideWindowsTest, ReadOnlyFilesAndFoldersAreLeftAsTheyAreAndTheUserTold)
{
    {
        // A first run in a writable folder makes the two files that are locked afterwards.
        auto& w = open(false);
        w.loadSettings();
        lowestTopTenScore("Lexitrail", w.topTenPath(), &w);
        // The window is closed before the files are read and locked, so that it cannot write to
        // them later.
        window_.reset();
    }
    const auto cfg = platform::readBytes(file("Lexitrail.cfg"));
    const auto scores = platform::readBytes(file("LexitrailScores.txt"));
    testsupport::makeReadOnly(file("Lexitrail.cfg"));
    testsupport::makeReadOnly(file("LexitrailScores.txt"));
    dialogs_.clear();
    auto& w = open(false);
    w.loadSettings();
    EXPECT_FALSE(w.saveSettings());
    // Loading may bring other messages, such as the missing scheme, so just the one about saving
    // is picked out.
    const QStringList saved = dialogs_.messageTexts().filter("options not saved");
    ASSERT_EQ(saved.size(), 1) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_TRUE(saved[0].endsWith("could not be accessed (the file is read-only), options not saved"))
        << saved[0].toStdString();
    dialogs_.clear();
    dialogs_.answerInput(QStringLiteral("Ann"));
    TopTenWindow& t = *w.sideWindows().topTen();
    whenShown([&] { testsupport::click(t.newGameButton()); });
    EXPECT_EQ(t.run(" 18"), "NOGAME");
    // The table can be read, so there is a single message here, from the write at the end of the
    // run.
    ASSERT_EQ(dialogs_.messageTexts().size(), 1) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_TRUE(dialogs_.messageTexts()[0].endsWith("could not be written (the file is read-only), the table is not saved"));
    EXPECT_EQ(platform::readBytes(file("Lexitrail.cfg")), cfg);
    EXPECT_EQ(platform::readBytes(file("LexitrailScores.txt")), scores);
    window_.reset();

    // A first start in a program folder the user made read-only.
    for (const char* name : {"Lexitrail.cfg", "LexitrailScores.txt"}) {
        // Gives the owner write permission back so that the files can be removed for the next
        // part.
        std::filesystem::permissions(file(name), std::filesystem::perms::owner_all);
        std::filesystem::remove(file(name));
    }
    // A named object, so the folder stays locked up to the end of the test; a temporary would
    // unlock it at once.
    testsupport::ReadOnlyFolder locked(env_.path().toStdString());
    dialogs_.clear();
    auto& again = open(false);
    again.loadSettings();
    const QStringList texts = dialogs_.messageTexts();
    // The reason now names the folder and not the file, since there is no file to be read-only.
    EXPECT_TRUE(texts.filter("could not be accessed (its folder cannot be written)").size() == 1)
        << texts.join("|").toStdString();
    dialogs_.clear();
    lowestTopTenScore("Lexitrail", again.topTenPath(), &again);
    EXPECT_EQ(dialogs_.messageTexts().filter("could not be written (its folder cannot be written)").size(), 1)
        << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_FALSE(std::filesystem::exists(file("Lexitrail.cfg")));
}

TEST_F(SideWindowsTest, StatisticsShowTheTextsAndTheChartBars)
{
    auto& w = open();
    w.game().recordWordStats("ZZZ", 0);
    w.game().recordWordStats("QUIZZED", 0);
    StatsWindow& s = *w.sideWindows().stats();
    // Closes the window as soon as it is up; without this the command below would wait for a
    // player.
    whenShown([&] { s.accept(); });
    w.sideWindows().showStatsCommand();
    EXPECT_EQ(s.value(1)->text(), " 2");
    EXPECT_EQ(s.value(5)->text(), " 1");
    EXPECT_EQ(s.value(8)->text(), " QUIZZED");
    // Z is 6 of the 10 letters used: a red bar of 60 % reaches 2100 - 2400, above the picture.
    Shares shares{};
    shares[1] = 25; // A supplied at 25 %
    std::array<long long, 27> used{};
    used[26] = 1;
    // 2 of 3 letters is 66 % and 1 of 3 is 33 %, rounded down. A bar grows 40 units for each
    // percent from the base line at 2100, so A's would reach 2100 - 2640 and runs out at the top.
    used[1] = 2; // A 2 of 3 letters: 66 %, Z 33 %
    const QImage chart = renderLetterChart(used, shares);
    ASSERT_EQ(chart.size(), QSize(265, 171));
    const QColor red(255, 0, 0), black(0, 0, 0);
    // Takes a place in the layout's own units and finds its pixel, so the checks can be written
    // with the same numbers as the bars.
    auto at = [&](double xTwips, double yTwips) {
        return chart.pixelColor(static_cast<int>(platform::twipsToPixels(xTwips)),
                                static_cast<int>(platform::twipsToPixels(yTwips)));
    };
    EXPECT_EQ(at(600, 1500), red);        // A's red bar is tall
    // 25 % makes 25 * 40 = 1000 units, so the share bar ends at 1100: y = 1200 lies inside it and
    // y = 1000 above it.
    EXPECT_EQ(at(630, 1200), black);      // A's share bar reaches 2100 - 1000
    EXPECT_NE(at(630, 1000), black);      // and no further
    // The letters stand in a fixed-width font, one character width apart, so Z is 25 widths to the
    // right of A. The width is measured because it depends on the font the machine has.
    const int w26 = static_cast<int>(platform::pixelsToTwips(
        QFontMetricsF(platform::screenFont(QStringLiteral("Courier New"), 10)).horizontalAdvance('W')));
    // 33 % makes 1320 units and a top at 780. The two points lie at 810 and 735, just inside the
    // bar and just above it.
    EXPECT_EQ(at(600 + 25 * w26, 2100 - 40 * 33 + 30), red); // Z at 33 %: up to y = 780
    EXPECT_NE(at(600 + 25 * w26, 2100 - 40 * 33 - 45), red);
    // The texts show at their own size: the letter row under the bars and
    // the black "Letters Provided" at the top right.
    // (Pixels near the colour: the glyphs' edges are smoothed.)
    auto count = [&](bool light, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = chart.pixelColor(x, y);
                // Light asks that the weakest channel be above 180, dark that the strongest be
                // below 50. Pure red has channels of 255 and 0, fails both, and so the bars do not
                // count as text.
                n += light ? std::min({c.red(), c.green(), c.blue()}) > 180
                           : std::max({c.red(), c.green(), c.blue()}) < 50;
            }
        return n;
    };
    // The limits are lower bounds and not exact counts, since the number of pixels changes with
    // the font and its smoothing.
    EXPECT_GT(count(true, QRect(36, 148, 220, 20)), 150);
    EXPECT_GT(count(false, QRect(166, 12, 90, 12)), 40);
}

TEST_F(SideWindowsTest, LexitrailStatisticsShowEveryTextWhole)
{
    auto& w = open(false);
    w.game().recordWordStats("QUIZZED", 0);
    StatsWindow& s = *w.sideWindows().stats();
    // Starts with an entry so that the test fails if the action never runs; an empty list would
    // look like success.
    QStringList cut{"not shown"};
    whenShown([&] {
        cut = testsupport::cutTexts(&s);
        s.accept();
    });
    w.sideWindows().showStatsCommand();
    EXPECT_TRUE(cut.isEmpty()) << cut.join("|").toStdString();
}

TEST_F(SideWindowsTest, MeaningAddressesEncodeTheWord)
{
    struct Case { int source; const char* word; const char* url; };
    // Each source defaults to a real dictionary page.
    const Case kDefaults[] = {
        {1, "CAT", "https://en.wiktionary.org/wiki/cat"},
        {2, "CAT", "https://www.thefreedictionary.com/CAT"},
        {3, "CAT", "https://www.merriam-webster.com/dictionary/cat"},
        {4, "CAT", "https://foldoc.org/cat"},
        {1, "A&B C", "https://en.wiktionary.org/wiki/a%26b%20c"},
        {2, "A/B?C", "https://www.thefreedictionary.com/A%2FB%3FC"},
        {0, "CAT", "https://en.wiktionary.org/wiki/cat"}, // out of range: the nearest source
        {9, "X", "https://foldoc.org/x"},
    };
    // Sources 1, 3 and 4 use the word in lower case, source 2 keeps it as it is. Signs with a
    // meaning in an address are encoded: & becomes %26 and a blank %20.
    for (const auto& c : kDefaults)
        EXPECT_EQ(meaningUrl(meaningBase("Lettrove", c.source), c.source, c.word).toString(QUrl::FullyEncoded).toStdString(),
                  c.url)
            << c.source << " " << c.word;
    // Bases from the program's settings file take each source's own path and query.
    write("Lettrove.ini", "[Settings]\r\nMeaningSource1=https://one.example.org\r\nMeaningSource2=https://words.example.org/look/\r\n"
                          "MeaningSource3=https://three.example.org\r\nMeaningSource4=https://four.example.org\r\n");
    // With a base of its own a source keeps the word in capitals and uses a different path: source
    // 1 gives A%26B%20C where its default gave a%26b%20c.
    const Case kOverridden[] = {
        {1, "A&B C", "https://one.example.org/cgi-bin/dict.pl?term=A%26B%20C"},
        {2, "CAT", "https://words.example.org/look/CAT"},
        {3, "CAT", "https://three.example.org/cgi-bin/dictionary?book=Dictionary&va=CAT"},
        {4, "X=Y+Z", "https://four.example.org/foldoc/foldoc.cgi?query=X%3DY%2BZ&action=Search"},
    };
    // The same calls as above give other addresses now, so the settings file is looked up after it
    // was written and not just once at the start.
    for (const auto& c : kOverridden)
        EXPECT_EQ(meaningUrl(meaningBase("Lettrove", c.source), c.source, c.word).toString(QUrl::FullyEncoded).toStdString(),
                  c.url)
            << c.source << " " << c.word;
}

TEST_F(SideWindowsTest, MeaningButtonOpensTheCurrentRowsWord)
{
    platform::RecordingShell shell;
    // Sends page openings to the recorder while it is in scope, so no browser starts.
    platform::ScopedShell scoped(shell);
    auto& w = open();
    w.options().meaningSource = 4;
    w.meaningCommand();
    // Without a row there is no word to look up: a hint in the status line, and no page is opened.
    EXPECT_EQ(w.statusLine().label()->text(), "Select a word first");
    EXPECT_TRUE(shell.calls().empty());
    w.game().addWordsMadeRow("CAT", 5, false, kPlain);
    w.startGame(); // any refresh would do; the start clears rows, so add again
    w.game().addWordsMadeRow("CAT", 5, false, kPlain);
    // The rows were added to the game directly; the refresh brings them into the grid, where the
    // button finds the current row.
    w.game().view().refresh();
    dialogs_.clear();
    w.meaningCommand();
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].url.toString(), "https://foldoc.org/cat");
    EXPECT_TRUE(dialogs_.asked().empty());

    // No browser on the machine: one message, titled with the program's name.
    shell.setResult(false);
    w.options().meaningSource = 1;
    w.meaningCommand();
    ASSERT_EQ(shell.calls().size(), 2u);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].text, "No web browser could be started to show the page\nhttps://en.wiktionary.org/wiki/cat");
    EXPECT_EQ(dialogs_.asked()[0].title, "Lettrove");
}

TEST_F(SideWindowsTest, MaintenanceAddsRemovesAndRestoresThroughTheWindow)
{
    auto& w = open();
    w.startGame();
    // The word being built fills the window's text box, so the player does not have to type it
    // again.
    w.game().setWordTried("emu");
    MaintenanceWindow& m = *w.sideWindows().maintenance();
    for (int i = 0; i < 5; ++i)
        dialogs_.answerMessage(platform::MsgResult::Ok);
    // Spell is pressed before the list has been loaded and is answered with a hint. Add does not
    // need the list first; it gives its own five messages, which makes six in all.
    whenShown([&] {
        EXPECT_TRUE(m.levelOption(2)->isChecked());
        EXPECT_EQ(m.text()->text(), "emu");
        testsupport::click(m.spellButton());
        testsupport::click(m.addButton());
        testsupport::click(m.exitButton());
    });
    w.sideWindows().maintenanceCommand();
    const auto texts = dialogs_.messageTexts();
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts[0], "Load Dictionary first");
    EXPECT_EQ(texts[5], "Word EMU added to " + QString::fromStdString(platform::findFile(platform::programFolder(), "L2Ascii.txt").string()));
    // The window changes the table the game plays with, so the new word counts at once, without a
    // restart. -1 would mean not found.
    EXPECT_NE(w.game().words().LookUpWord("EMU"), -1);
    ASSERT_EQ(m.list()->count(), 4);
    EXPECT_EQ(m.list()->item(1)->text(), "DOG");
    EXPECT_EQ(m.list()->item(2)->text(), "EMU");
    const auto read = wordlists::readWordList(file("L2Ascii.txt"), ScrambleKeys::kDefaultMarkerKey);
    // The level file began as plain text and is packed from the first change on.
    EXPECT_TRUE(read.packed);
    EXPECT_EQ(read.words, (std::vector<std::string>{"CAT", "DOG", "EMU", "QUIZ"}));

    // A write that fails leaves the file and the table as they were.
    dialogs_.clear();
    const auto before = platform::readBytes(file("L2Ascii.txt"));
    // The word reaches the window with blanks around it, yet CAT is what gets removed, or here
    // kept.
    w.game().setWordTried(" cat ");
    whenShown([&] {
        // The failure is on just during the click on Remove, so that leaving through Exit is not
        // affected.
        platform::failAtomicWritesAfter(5);
        testsupport::click(m.removeButton());
        platform::failAtomicWritesAfter(std::nullopt);
        testsupport::click(m.exitButton());
    });
    w.sideWindows().maintenanceCommand();
    EXPECT_EQ(platform::readBytes(file("L2Ascii.txt")), before);
    // Four words and CAT among them: the removal from the table was undone when the write failed.
    EXPECT_EQ(w.game().words().count(), 4);
    EXPECT_NE(w.game().words().LookUpWord("CAT"), -1);
    ASSERT_FALSE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(dialogs_.messageTexts().back(),
              "Error in creating backup file " +
                  QString::fromStdString(platform::findFile(platform::programFolder(), "SysDik2Backup.txt").string()) +
                  " update not done (" +
                  QString::fromStdString(platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason()) + ")");
}

// WCAG contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    // Relative luminance: each channel is turned from its sRGB value into linear light and then
    // weighted, green the most. Black gives 0 and white 1.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. Black
    // and white give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With no word being built the window still opens, its box empty for a typed
// word; its level options, which the player cannot change, read on the scheme.
TEST_F(SideWindowsTest, MaintenanceOpensWithoutASelectedWordAndItsLevelsRead)
{
    auto& w = open(false);
    w.startGame();
    MaintenanceWindow& m = *w.sideWindows().maintenance();
    // No letters picked, and the prompt in their place.
    const std::function<void()> lines[] = {[&] { w.game().setWordTried(""); },
                                           [&] { w.game().showWordPrompt(Game::WordPrompt::YourMove); }};
    for (int line = 0; line < 2; ++line) {
        lines[line]();
        // Set from inside the window; it stays false if the command returns without opening one.
        bool shown = false;
        whenShown([&] {
            shown = m.isVisible();
            EXPECT_TRUE(m.text()->text().isEmpty());
            EXPECT_TRUE(m.levelOption(2)->isChecked());
            // The player cannot change the level shown.
            testsupport::click(m.levelOption(1));
            // A click on level 1 changes nothing, because the level belongs to the running game.
            EXPECT_FALSE(m.levelOption(1)->isChecked());
            EXPECT_TRUE(m.levelOption(2)->isChecked());
            // The word is typed in lower case and found as CAT. Show comes before Spell because
            // Spell needs the loaded list.
            m.text()->setText("cat");
            testsupport::click(m.showButton());
            dialogs_.answerMessage(platform::MsgResult::Ok);
            testsupport::click(m.spellButton());
            testsupport::click(m.exitButton());
        });
        // The queued action has not run yet at this point, so the answer it adds for Spell's
        // message is not cleared away.
        dialogs_.clear();
        w.sideWindows().maintenanceCommand();
        EXPECT_TRUE(shown) << line;
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{"CAT found"}) << line;
        EXPECT_NE(w.statusLine().label()->text(), "Select a word first");
    }
    // The level captions read on light, dark and middle scheme colours.
    for (const QColor back : {QColor(206, 214, 222), QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 128, 0),
                              QColor(128, 128, 128), QColor(90, 90, 160)}) {
        // Slot 0 is the background of the scheme; the text colour has to be worked out to suit it.
        // Middle greys are the hard case, as neither black nor white stands out strongly.
        SchemeColours scheme = kBuiltInScheme;
        scheme[0] = platform::fromQColor(back);
        m.paintScheme(scheme);
        for (int level = 1; level <= 3; ++level) {
            const QRadioButton* o = m.levelOption(level);
            // A disabled button is drawn from the disabled colours, so the group has to be chosen
            // to match what the player sees.
            const auto group = o->isEnabled() ? QPalette::Active : QPalette::Disabled;
            // 4.5 is the least contrast WCAG asks for normal text at level AA.
            EXPECT_GE(contrast(o->palette().color(group, QPalette::WindowText), o->palette().color(group, QPalette::Window)), 4.5)
                << back.name().toStdString() << " level " << level;
        }
    }
}

TEST_F(SideWindowsTest, MaintenanceIsRefusedForTheUserDictionary)
{
    auto& w = open();
    w.game().setWordTried("CAT");
    // Level 0 is the user dictionary. The command is refused in the status line and opens no
    // window, so nothing has to be queued to close one.
    w.options().level = 0;
    w.sideWindows().maintenanceCommand();
    EXPECT_EQ(w.statusLine().label()->text(), "Cannot add words to user dictionary through this option");
    // The menu entry stays on and keeps its text; the refusal comes when it is used.
    EXPECT_TRUE(w.menu().maintenanceAction()->isEnabled());
    EXPECT_EQ(w.menu().maintenanceAction()->text(), "Dictionary Maintenance");
}

// Runs through a to z and starts again after 26, so alphabet(100) ends in v. Lower case on
// purpose: the stored preset is expected in capitals.
std::string alphabet(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('a' + i % 26);
    return s;
}

TEST_F(SideWindowsTest, PresetBoardAsksUntilTheLettersAreRightAndTheNextGameDealsThem)
{
    auto& w = open();
    w.loadSettings();
    dialogs_.clear();
    OptionsWindow& o = *w.optionsWindow();
    EXPECT_EQ(o.presetButton()->toolTip(), "Set board to letters of your choice");
    const std::string letters = alphabet(100);
    // The answers wait in a queue and are taken one per input box; a single click on the button
    // uses up all five.
    dialogs_.answerInput(QString::fromStdString(letters.substr(0, 60)));
    dialogs_.answerInput(QString::fromStdString(letters.substr(60, 39) + "1")); // complete, but a digit
    dialogs_.answerInput(QString::fromStdString(letters.substr(60, 40)));       // alone: 40 short again
    dialogs_.answerInput(QString::fromStdString(letters.substr(0, 50) + " " + letters.substr(50))); // a blank
    dialogs_.answerInput(QString::fromStdString(letters.substr(0, 60)));
    testsupport::click(o.presetButton());
    const auto& asked = dialogs_.asked();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].kind, platform::ScriptedDialogs::Asked::Input);
    EXPECT_EQ(asked[0].text, "Enter 100 letters A to Z in any sequence");
    EXPECT_EQ(asked[0].title, "Preset Letters");
    EXPECT_EQ(asked[0].defaultText, "");
    // The 40 letters after the refusal start a new set, which the last reply completes.
    EXPECT_EQ(dialogs_.messageTexts(),
              (QStringList{"enter 40 more letters", "Only A-Z allowed, please re-enter", "enter 60 more letters",
                           "Tiles preset, press Start to commence game"}));
    EXPECT_EQ(asked.size(), 9u); // five input boxes, four messages
    // The 40 letters come first because they opened the new set; the 60 of the last reply go
    // behind them.
    std::string first = letters.substr(60, 40) + letters.substr(0, 60);
    for (char& ch : first)
        ch = static_cast<char>(ch - 'a' + 'A');
    EXPECT_EQ(w.game().settings().presetLetters, first);
    for (const auto& a : asked) {
        // The input boxes have a title of their own, so just the messages are checked for the
        // program's name.
        if (a.kind == platform::ScriptedDialogs::Asked::Message) {
            EXPECT_EQ(a.title, "Lettrove");
        }
    }

    // A full set is stored in upper case and dealt by the next game.
    dialogs_.clear();
    dialogs_.answerInput(QString::fromStdString(letters));
    testsupport::click(o.presetButton());
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Tiles preset, press Start to commence game"});
    std::string upper = letters;
    for (char& ch : upper)
        ch = static_cast<char>(ch - 'a' + 'A');
    EXPECT_EQ(w.game().settings().presetLetters, upper);
    // Cancel halfway through a new set keeps the stored preset.
    dialogs_.answerInput(QStringLiteral("abc"));
    // No value stands for Cancel in the input box, unlike the empty text, which is an answer.
    dialogs_.answerInput(std::nullopt);
    testsupport::click(o.presetButton());
    // A preset is replaced when a set is complete and not letter by letter, so the three new
    // letters leave no trace.
    EXPECT_EQ(w.game().settings().presetLetters, upper);
    whenShown([&] { testsupport::click(o.startButton()); });
    ASSERT_TRUE(w.chooseOptions());
    w.startGame();
    EXPECT_EQ(w.tiles().tile(1)->Caption(), QString(upper[0]));
    EXPECT_EQ(w.tiles().tile(9)->Caption(), QString(upper[8]));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(w.tiles().dropTile(k)->Caption(), QString(upper[static_cast<std::size_t>(63 + k)])) << k;
    EXPECT_EQ(w.game().board().pool().size(), 28u);
    EXPECT_EQ(w.game().board().pool().front(), upper[72]);
    // A preset game makes no top-10 offer.
    EXPECT_TRUE(w.offerTopTen().isEmpty());
    // Not even the default table is written, since the offer ends before the scores file is looked
    // at.
    EXPECT_FALSE(platform::fileExists(w.topTenPath()));
}

// A word list that cannot be read ends the program at its start: open()
// says so, so that main() never enters an event loop with no window left.
TEST_F(SideWindowsTest, AnUnreadableWordListAtTheStartEndsTheProgram)
{
    for (const bool lettrove : {true, false}) {
        // Removed in each round, so that both games start without the level 2 list.
        std::filesystem::remove(file("L2Ascii.txt"));
        auto& w = open(lettrove);
        dialogs_.clear();
        // open() shows the start window itself and waits there, so the click on Start has to be
        // queued first.
        whenShown([&] { testsupport::click(w.optionsWindow()->startButton()); });
        EXPECT_FALSE(w.open()) << lettrove;
        const QStringList texts = dialogs_.messageTexts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith("Error while reading dictionary:") && t.endsWith("Program cannot continue");
        })) << texts.join("|").toStdString();
        // The main window is never shown when the list fails, so nothing is left on screen after
        // the message.
        EXPECT_FALSE(w.isVisible()) << lettrove;
        window_.reset();
    }
    // With the list in place the same start opens a game.
    write("L2Ascii.txt", "CAT\r\nDOG\r\nQUIZ\r\n");
    auto& w = open(false);
    whenShown([&] { testsupport::click(w.optionsWindow()->startButton()); });
    EXPECT_TRUE(w.open());
    EXPECT_TRUE(w.isVisible());
}

// The start window's keys: Enter ends the program only from a focused Exit,
// Escape neither starts a game nor ends the program, and Tab reaches every
// option group but never Start or Preset Board.
TEST_F(SideWindowsTest, TheStartWindowsEnterEscapeAndTab)
{
    for (const bool lettrove : {true, false}) {
        SCOPED_TRACE(lettrove ? "Lettrove" : "Lexitrail");
        auto& w = open(lettrove);
        w.loadSettings();
        OptionsWindow& o = *w.optionsWindow();
        // Holds the focused widget after each Tab, null included when nothing has the focus; the
        // check further down allows for that.
        QList<QWidget*> tabbed;
        bool stayed = false;
        whenShown([&] {
            o.activateWindow();
            // Without an active window no widget has the focus, and the keys would not go where a
            // player's would.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&o));
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &o;
                QTest::keyClick(at, key);
            }
            // Read before the tabbing starts, so a window closed by one of the first three keys is
            // not missed.
            stayed = o.isVisible();
            // 40 presses are meant to go round the window's controls; the loop ends early if a key
            // closes the window.
            for (int i = 0; i < 40 && o.isVisible(); ++i) {
                QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &o;
                QTest::keyClick(at, Qt::Key_Tab);
                tabbed << QApplication::focusWidget();
                // Enter is also tried on each button, radio button or check box reached, apart
                // from Exit, where it is allowed to end the program.
                if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()) &&
                    QApplication::focusWidget() != o.exitButton())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            stayed = stayed && o.isVisible();
            testsupport::click(o.startButton());
        });
        ASSERT_TRUE(w.chooseOptions());
        EXPECT_TRUE(stayed);
        // Tab stops at one button of a radio group and not necessarily the first, so one member of
        // each group stands for it and the parents are compared.
        std::vector<QRadioButton*> groups = {o.levelOption(2), o.arrangementOption(1), o.dropOption(1),
                                             o.soundOption(1), o.meaningOption(1)};
        for (QRadioButton* first : groups) {
            const QWidget* group = first->parentWidget();
            EXPECT_TRUE(std::any_of(tabbed.begin(), tabbed.end(), [&](QWidget* f) { return f && f->parentWidget() == group; }))
                << first->text().toStdString();
        }
        EXPECT_TRUE(tabbed.contains(o.exitButton()));
        if (!lettrove) { // the strategies are off until it is ticked
            EXPECT_TRUE(tabbed.contains(o.computerCheck()));
        }
        EXPECT_FALSE(tabbed.contains(o.startButton()));
        EXPECT_FALSE(tabbed.contains(o.presetButton()));

        // Enter on a focused Exit ends the program.
        whenShown([&] {
            o.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&o));
            o.exitButton()->setFocus();
            QTest::keyClick(o.exitButton(), Qt::Key_Return);
            // Noted before the fallback below, which would close the window as well and hide the
            // failure.
            stayed = o.isVisible();
            // If Enter did nothing, Start closes the window; otherwise the test would wait for
            // ever in chooseOptions.
            if (stayed)
                testsupport::click(o.startButton());
        });
        EXPECT_FALSE(w.chooseOptions());
        EXPECT_FALSE(stayed);
        window_.reset();
    }
}

TEST_F(SideWindowsTest, AFirstRunStaysSilentAndTheNextRunHasSound)
{
    {
        auto& w = open(false);
        w.loadSettings();
        OptionsWindow& o = *w.optionsWindow();
        // The option shows sound as on while the sound itself is off: the first run writes the
        // choice for the next one but stays silent itself.
        EXPECT_TRUE(o.soundOption(1)->isChecked());
        EXPECT_FALSE(w.sound().on());
        sounds_.clear();
        whenShown([&] { testsupport::click(o.startButton()); });
        ASSERT_TRUE(w.chooseOptions());
        w.startGame();
        EXPECT_FALSE(w.sound().on());
        EXPECT_EQ(w.sound().button()->text(), "Sound is Off");
        EXPECT_TRUE(sounds_.played().isEmpty()) << sounds_.played().join("|").toStdString();
        const auto lines = platform::readLines(file("Lexitrail.cfg"));
        ASSERT_TRUE(lines);
        // Index 19 is On and index 20 Off in the Lexitrail file, so what is stored is On although
        // this run makes no sound.
        EXPECT_EQ((*lines)[19], "True"); // On
        EXPECT_EQ((*lines)[20], "False");
    }
    // Ends the first run before the second window is made, as closing and starting the program
    // would. The settings file stays in the folder and makes the difference.
    window_.reset();
    auto& w = open(false);
    w.loadSettings();
    EXPECT_TRUE(w.sound().on());
    EXPECT_EQ(w.sound().button()->text(), "Sound is on");
    // The sound options act at once, and Start keeps what they set.
    OptionsWindow& o = *w.optionsWindow();
    testsupport::click(o.soundOption(2));
    EXPECT_FALSE(w.sound().on());
    testsupport::click(o.soundOption(1));
    EXPECT_TRUE(w.sound().on());
    // Drops whatever the option clicks may have played, so the first sound recorded is that of the
    // start.
    sounds_.clear();
    whenShown([&] { testsupport::click(o.startButton()); });
    ASSERT_TRUE(w.chooseOptions());
    w.startGame();
    EXPECT_TRUE(w.sound().on());
    ASSERT_FALSE(sounds_.played().isEmpty());
    EXPECT_TRUE(sounds_.played().first().endsWith("cnqmenu.wav"));
}

TEST_F(SideWindowsTest, TheSchemeReachesTheWindowsAtTheNextStart)
{
    // Slot 0 and slot 11 in colours no other slot has.
    std::string scheme = "10;20;30\r\n";
    for (int i = 1; i <= 10; ++i)
        scheme += "250;250;250\r\n";
    // The last two lines are slots 11 and 12, which makes 13 colours in all.
    scheme += "200;100;50\r\n240;240;240\r\n";
    write("Test.sch", scheme);
    auto& w = open(false);
    w.loadSettings();
    // The start builds only the options window; the others come when wanted,
    // in the scheme then in use.
    EXPECT_TRUE(w.findChildren<HintsWindow*>().isEmpty());
    EXPECT_TRUE(w.findChildren<StatsWindow*>().isEmpty());
    EXPECT_TRUE(w.findChildren<TopTenWindow*>().isEmpty());
    EXPECT_TRUE(w.findChildren<MaintenanceWindow*>().isEmpty());
    OptionsWindow& o = *w.optionsWindow();
    const int index = o.schemeBox()->findText("Test.sch");
    ASSERT_GE(index, 0);
    // The signal is sent by hand because changing the index from code does not send it; it stands
    // for a choice made by the user.
    emit o.schemeBox()->activated(index);
    const QColor back(10, 20, 30), header(200, 100, 50);
    // The box and its frame at once; the game window only at Start.
    EXPECT_EQ(o.schemeBox()->palette().color(QPalette::Base), header);
    EXPECT_EQ(o.schemeBox()->palette().color(QPalette::Text), QColor(255, 255, 255)); // readable on it
    // Choosing a scheme is a preview inside the options window; the game window keeps its colours
    // until Start.
    EXPECT_NE(w.statusLine().label()->palette().color(QPalette::Window), back);
    whenShown([&] { testsupport::click(o.startButton()); });
    ASSERT_TRUE(w.chooseOptions());
    w.startGame();
    w.show();
    for (QWidget* label : std::initializer_list<QWidget*>{w.statusLine().label(), w.scorePanel().scoreLabel(), w.scorePanel().tilesLeftLabel(),
                                                          w.enterWord().wordLabel(), w.enterWord().scoreLabel(), w.scorePanel().compScoreLabel()}) {
        EXPECT_EQ(label->palette().color(QPalette::Window), back) << label->objectName().toStdString();
        EXPECT_TRUE(label->autoFillBackground());
        // White is in none of the scheme's slots, so the text colour is chosen to be readable on
        // slot 0 and not taken from the file.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
    for (QPushButton* b : {w.enterWord().button(), w.wordsMade().meaningButton(), w.checkButton(), w.sound().button(), w.hintButton()})
        EXPECT_EQ(b->palette().color(QPalette::Button), back) << b->text().toStdString();
    // The status line shows it on screen.
    const QImage shot = w.statusLine().label()->grab().toImage();
    // Two pixels from the right edge and near the top, where the text does not reach and the
    // background shows.
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, 1), back);
    EXPECT_EQ(w.wordsMade().grid()->model().look().backColour, platform::rgb(10, 20, 30));
    EXPECT_EQ(w.wordsMade().grid()->model().look().gridColour, platform::rgb(200, 100, 50));
    // Made at this first request, after the scheme was chosen, so it has to come up in the new
    // colours without being repainted by Start.
    HintsWindow& hints = *w.sideWindows().hints();
    EXPECT_EQ(hints.palette().color(QPalette::Window), back);
    EXPECT_EQ(hints.meaningButton()->palette().color(QPalette::Button), back);
    EXPECT_EQ(hints.grid()->model().look().backColour, platform::rgb(10, 20, 30));
    EXPECT_EQ(hints.grid()->model().look().fixedBackColour, platform::rgb(200, 100, 50));
    EXPECT_EQ(w.sideWindows().topTen()->table()->palette().color(QPalette::Base), back);
    EXPECT_EQ(w.sideWindows().topTen()->newGameButton()->palette().color(QPalette::Button), back);
    EXPECT_EQ(w.sideWindows().stats()->computerFrame()->palette().color(QPalette::Window), back);
    // A disabled control keeps its grey text.
    EXPECT_NE(w.sideWindows().stats()->computerFrame()->palette().color(QPalette::Disabled, QPalette::WindowText),
              QColor(255, 255, 255));
    EXPECT_EQ(w.sideWindows().stats()->exitButton()->palette().color(QPalette::Button), back);
    EXPECT_EQ(w.sideWindows().maintenance()->text()->palette().color(QPalette::Base), back);
    EXPECT_EQ(w.sideWindows().maintenance()->exitButton()->palette().color(QPalette::Button), back);
    // The name is remembered as well, so that the next save writes the chosen scheme.
    EXPECT_EQ(w.stored().schemeName, "Test.sch");
}

// No tile shows before the first game, so none is made before it; the first
// game makes them in the scheme then in use, and a scheme chosen later
// reaches the tiles made at the next start.
TEST_F(SideWindowsTest, TilesAreMadeForTheFirstGameInTheSchemeThenInUse)
{
    // Slot n is (n * 10, 0, 200 - n * 10): every slot its own colour.
    auto schemeText = [](int shift) {
        // The shift goes into red alone, so the two schemes differ by 1 in each slot, and the slot
        // number can still be read off red and blue. Values stay between 1 and 200.
        std::string text;
        for (int n = 0; n < 13; ++n)
            text += std::to_string(n * 10 + shift) + ";0;" + std::to_string(200 - n * 10) + "\r\n";
        return text;
    };
    auto slot = [](int n, int shift) { return platform::rgb(n * 10 + shift, 0, 200 - n * 10); };
    write("First.sch", schemeText(1));
    write("Second.sch", schemeText(2));
    for (const bool lettrove : {true, false}) {
        SCOPED_TRACE(lettrove ? "Lettrove" : "Lexitrail");
        auto& w = open(lettrove);
        w.loadSettings();
        w.show();
        EXPECT_FALSE(w.tiles().tilesMade());
        // Looks for the widgets themselves and not just the flag, so tiles made but hidden would
        // be found too.
        EXPECT_TRUE(w.tiles().widget()->findChildren<Cellpane*>().isEmpty());
        OptionsWindow& o = *w.optionsWindow();
        // The first round makes the tiles in the first scheme; the second has to recolour them,
        // since they exist by then.
        for (const int shift : {1, 2}) {
            const int index = o.schemeBox()->findText(shift == 1 ? "First.sch" : "Second.sch");
            ASSERT_GE(index, 0);
            emit o.schemeBox()->activated(index);
            whenShown([&] { testsupport::click(o.startButton()); });
            ASSERT_TRUE(w.chooseOptions());
            ASSERT_TRUE(w.startGame());
            ASSERT_TRUE(w.tiles().tilesMade());
            for (const int t : {1, 9, 40}) {
                Cellpane* c = w.tiles().tile(t);
                // The four borders use slots 1 to 4. With a colour of its own per slot, two
                // borders exchanged by mistake would show.
                EXPECT_EQ(c->BorderTop(), slot(1, shift)) << t;
                EXPECT_EQ(c->BorderLeft(), slot(2, shift)) << t;
                EXPECT_EQ(c->BorderBottom(), slot(3, shift)) << t;
                EXPECT_EQ(c->BorderRight(), slot(4, shift)) << t;
                EXPECT_EQ(c->Caption(), QString(QChar(w.game().board().tile(t).letter))) << t;
                // Some squares are not in use in some arrangements, so the board decides whether a
                // tile shows and not the number.
                EXPECT_EQ(c->isVisible(), w.game().board().tile(t).shown) << t;
            }
            for (const int k : {1, 8}) {
                Cellpane* d = w.tiles().dropTile(k);
                // Drop tiles use other slots than the board's tiles: 0 for the top border, 11 for
                // the background and 12 for the letter.
                EXPECT_EQ(d->BorderTop(), slot(0, shift)) << k;
                EXPECT_EQ(d->PicBack(), slot(11, shift)) << k;
                EXPECT_EQ(d->ForeColor(), slot(12, shift)) << k;
                EXPECT_EQ(d->isVisible(), w.game().board().drop(k).shown) << k;
            }
            // Made once: the second start keeps the same boxes.
            EXPECT_EQ(w.tiles().widget()->findChildren<Cellpane*>(Qt::FindDirectChildrenOnly).size(), kTileCount + 8);
        }
    }
}

TEST_F(SideWindowsTest, LexitrailOptionsShowEveryTextWholeAndTheInnerFrameBelowTheOuterTitle)
{
    auto& w = open(false);
    w.loadSettings();
    OptionsWindow& o = *w.optionsWindow();
    // Shown without waiting for an answer, so the layout is real and the sizes below can be
    // measured at once.
    o.show();
    // Ticking the box enables the frame with the strategies, whose texts are then checked in the
    // state the player uses them.
    testsupport::click(o.computerCheck());
    EXPECT_TRUE(o.computerPlaysFrame()->isEnabled());
    EXPECT_TRUE(testsupport::cutTexts(&o).isEmpty()) << testsupport::cutTexts(&o).join("|").toStdString();
    // The inner frame starts below the outer frame's title and ends inside it.
    QGroupBox* inner = o.computerPlaysFrame();
    auto* outer = qobject_cast<QGroupBox*>(inner->parentWidget());
    ASSERT_NE(outer, nullptr);
    // Positions are relative to the parent, so y counts from the top of the outer frame, where its
    // title is drawn. The frame must clear the title's height by 2 pixels.
    EXPECT_GE(inner->y(), outer->fontMetrics().height() + 2);
    EXPECT_LE(inner->geometry().bottom(), outer->height() - 4);
    for (QRadioButton* r : {o.strategyOption(1), o.strategyOption(2), o.strategyOption(3)})
        EXPECT_GE(r->y(), inner->fontMetrics().height()) << r->text().toStdString();
    // The outer frame has to end above the Preset Board button, or the two would overlap.
    EXPECT_LE(outer->geometry().bottom(), o.presetButton()->y());
    o.hide();
}

} // namespace
