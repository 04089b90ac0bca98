/*
 * Runs a real SudokuWindow in a temporary program folder and checks what it shows, what it reports
 * and what it leaves on disk. A test makes its Env first and a Shown after it, because the window
 * takes settings, scheme and puzzle file from that folder as it starts. Messages are collected by
 * Env's scripted dialogs, so their number and wording can be compared. The tests then act through
 * menu actions, tabs and clicks, and read back labels, colours or Quadrix.cfg. To check a restart,
 * a test ends the first window's scope and makes another in the same Env.
 */
#include "games/sudoku/window/tests/window_fixture.h"
#include "platform/files.h"

#include <cerrno>

namespace {

using namespace sudokuwindowtest;
using platform::MsgResult;

// ---- start-up and settings ---------------------------------------------------------------

TEST(SudokuStartUp, WithoutSettingsWritesDefaultsAndCountsThePuzzles)
{
    // No settings are passed, so there is no Quadrix.cfg and the window has to write one with the
    // defaults.
    Env env;
    Shown s;
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 250 \r\n23456\r\n\r\nPuzzles.sud\r\n"));
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), "Total Puzzles 3");
    // The settings hold the bare file name, while the box shows it with the program folder in
    // front.
    EXPECT_EQ(s.w.puzzles().fileBox()->text(), env.path("Puzzles.sud"));
    EXPECT_EQ(s.w.windowTitle(), "SuDoKu2.1");
    EXPECT_FALSE(s.w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(s.w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(s.w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(s.w.solving().startButton()->isEnabled());
    EXPECT_FALSE(s.w.solving().nextStepButton()->isEnabled());
    EXPECT_FALSE(s.w.solving().clearButton()->isEnabled());
    EXPECT_FALSE(s.w.solving().editButton()->isEnabled());
    EXPECT_EQ(s.w.tabStrip()->Caption(2), "Create");
    EXPECT_EQ(s.w.tabStrip()->TabsWidth(), 80);
    EXPECT_TRUE(env.messages().isEmpty());
}

TEST(SudokuStartUp, MenuRowsKeepTheirPlacesCaptionsAndObjectNames)
{
    Env env;
    Shown s;
    struct Row { SudokuMenuCommand command; const char* menu; const char* caption; const char* objectName; };
    // Menu, caption and object name are compared exactly, including the mixed case of the object
    // names, so code that finds an action by name keeps working.
    const Row rows[] = {
        {SudokuMenuCommand::Rules, "SuDoKu", "Rules", "mnuRules"},
        {SudokuMenuCommand::SaveIntoPuzzleFile, "Save", "Into Puzzle File", "mnuSave2InFile"},
        {SudokuMenuCommand::SaveAsText, "Save", "as Text", "mnusavetxt"},
        {SudokuMenuCommand::SaveAsCsv, "Save", "as CSV", "mnusavecsv"},
        {SudokuMenuCommand::SaveAsXls, "Save", "as XLS", "mnusavexls"},
        {SudokuMenuCommand::PrintPuzzle, "Print to Printer", "Puzzle", "mnuPrint"},
        {SudokuMenuCommand::PrintEventLog, "Print to Printer", "Event Log", "mnuprintlog"},
        {SudokuMenuCommand::PrintPuzzleToFile, "Print to File", "Puzzle", "mnuPrPuz2File"},
        {SudokuMenuCommand::PrintEventLogToFile, "Print to File", "Event Log", "mnuPrintEL2File"},
        {SudokuMenuCommand::Help, "SuDoKu", "Help", "mnuhelp"},
        {SudokuMenuCommand::About, "SuDoKu", "About", "mnuabout"},
        {SudokuMenuCommand::Exit, "SuDoKu", "Exit", "mnuexit"},
    };
    for (const Row& r : rows) {
        QAction* a = s.w.menuAction(r.command);
        ASSERT_NE(a, nullptr) << r.objectName;
        EXPECT_EQ(a->text(), r.caption) << r.objectName;
        EXPECT_EQ(a->objectName(), r.objectName);
        // first() needs a list that is not empty, so this must stop the test. The first associated
        // object is the menu that holds the action.
        ASSERT_FALSE(a->associatedObjects().isEmpty()) << r.objectName;
        const auto* menu = qobject_cast<const QMenu*>(a->associatedObjects().first());
        ASSERT_NE(menu, nullptr) << r.objectName;
        EXPECT_EQ(menu->title(), r.menu) << r.objectName;
    }
    struct Scheme { int row; const char* caption; };
    for (const Scheme& c : {Scheme{0, "BlackandWhite"}, Scheme{2, "Default"}, Scheme{17, "WindowsClassic"}}) {
        EXPECT_EQ(s.w.schemeAction(c.row)->text(), c.caption);
        // A scheme's object name carries its row: row 17 is mnuColx17.
        EXPECT_EQ(s.w.schemeAction(c.row)->objectName(), QStringLiteral("mnuColx%1").arg(c.row));
    }
}

TEST(SudokuStartUp, DamagedSettingsAreKeptAsideAndRewrittenKeepingWhatWasRead)
{
    const QByteArray garbage = QByteArray::fromStdString(testsupport::garbageBytes(300));
    // bytes is the file found at the start, written the file that must stand in its place
    // afterwards, and reason a part of the one message expected.
    struct Case {
        const char* what;
        QByteArray bytes;
        QByteArray written;
        const char* reason;
    };
    const Case cases[] = {
        {"cut short", " 77 \r\n345\r\n", " 77 \r\n345\r\n\r\nPuzzles.sud\r\n", "its settings cannot be read"},
        {"garbage", garbage, " 250 \r\n23456\r\n\r\nPuzzles.sud\r\n", "its settings cannot be read"},
        {"control bytes in a name", " 9 \r\n2345\r\nrose.sch\r\nPu\x1bzzles.sud\r\n",
         " 9 \r\n2345\r\n\r\nPuzzles.sud\r\n", "its settings cannot be read"},
        {"empty", QByteArray(""), " 250 \r\n23456\r\n\r\nPuzzles.sud\r\n", "it is empty"},
        {"retry limit beyond an int", " 99999999999 \r\n2345\r\n\r\nPuzzles.sud\r\n",
         " 250 \r\n23456\r\n\r\nPuzzles.sud\r\n", "line 1: 99999999999 is out of range (-2147483648 to 2147483647)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env env;
        // Written after Env is built, because Env takes empty settings for none and the "empty"
        // case needs a file of no bytes.
        writeFile(env.path("Quadrix.cfg"), c.bytes);
        Shown s;
        ASSERT_EQ(env.messages().size(), 1) << env.messages().join("|").toStdString();
        EXPECT_TRUE(env.messages()[0].contains(c.reason)) << env.messages()[0].toStdString();
        EXPECT_TRUE(env.messages()[0].contains("Quadrix.cfg.damaged"));
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg.damaged")), c.bytes) << "kept byte for byte";
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), c.written);
        // Exit writes the settings again; by then they are good, so the copy put aside must stay
        // untouched and no second message may appear.
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg.damaged")), c.bytes);
        EXPECT_EQ(env.messages().size(), 1);
    }
}

TEST(SudokuStartUp, SettingsThatCannotBeMovedAsideAreNeverWrittenOver)
{
    {
        Env env;
        // A folder of that name can neither be read as settings nor be replaced by a file.
        QDir(env.dir.path()).mkdir("Quadrix.cfg");
        Shown s;
        ASSERT_EQ(env.messages().size(), 1);
        EXPECT_TRUE(env.messages()[0].contains("a folder stands in its place")) << env.messages()[0].toStdString();
        EXPECT_TRUE(env.messages()[0].contains("could not be moved aside"));
        // Exit would normally save. Here it must leave the folder alone and not repeat the
        // message.
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
        EXPECT_EQ(env.messages().size(), 1) << "told once";
        EXPECT_TRUE(QFileInfo(env.path("Quadrix.cfg")).isDir());
    }
    Env env(QByteArray::fromStdString(testsupport::garbageBytes(300)));
    // Taken before the window starts, to compare byte for byte at the end.
    const QByteArray before = fileBytes(env.path("Quadrix.cfg"));
    // Locked only after Env has put its files in. Being declared after env and before s, the lock
    // holds for the whole life of the window and ends before env removes the folder.
    testsupport::ReadOnlyFolder locked(env.dir.path().toStdString());
    Shown s;
    ASSERT_EQ(env.messages().size(), 1);
    EXPECT_TRUE(env.messages()[0].contains("could not be moved aside")) << env.messages()[0].toStdString();
    s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
    EXPECT_EQ(env.messages().size(), 1);
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), before);
}

TEST(SudokuStartUp, ReadOnlySettingsOrFolderAreLeftAsTheyAreAndTheUserTold)
{
    {
        Env env(" 300 \r\n2345\r\nrose.sch\r\nPuzzles.sud\r\n");
        // A read-only file can still be read, so the start itself gives no message; the first save
        // does.
        testsupport::makeReadOnly(env.path("Quadrix.cfg").toStdString());
        Shown s;
        EXPECT_TRUE(env.messages().isEmpty()) << env.messages().join("|").toStdString();
        s.w.schemeAction(0)->trigger(); // a colour scheme saves the settings
        // The second attempt to save in this window, which must not add a second message.
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
        ASSERT_EQ(env.messages().size(), 1) << "told once, not at every change";
        EXPECT_EQ(env.messages()[0], "The file \"Quadrix.cfg\" could not be written: the file is read-only.\r\n"
                                     "It is left as it is and the changes are not saved in it.");
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 300 \r\n2345\r\nrose.sch\r\nPuzzles.sud\r\n"));
    }
    // Here there is no settings file at all, so the start already tries to write the defaults and
    // the message comes before the user has done anything.
    Env env;
    testsupport::ReadOnlyFolder locked(env.dir.path().toStdString());
    Shown s;
    ASSERT_EQ(env.messages().size(), 1);
    EXPECT_TRUE(env.messages()[0].contains("its folder cannot be written")) << env.messages()[0].toStdString();
    s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
    EXPECT_EQ(env.messages().size(), 1);
    // Neither the start nor Exit may have left a file behind.
    EXPECT_FALSE(QFileInfo::exists(env.path("Quadrix.cfg")));
}

TEST(SudokuStartUp, ASettingsWriteThatFailsAgainAfterOneThatWorkedIsToldAgain)
{
    Env env(" 300 \r\n2345\r\nrose.sch\r\nPuzzles.sud\r\n");
    Shown s;
    ASSERT_TRUE(env.messages().isEmpty()) << env.messages().join("|").toStdString();
    // The expected reason is built from ENOSPC by reason() instead of being spelled out, so the
    // check does not depend on how the system words a full disk.
    const QString noSpace = QString::fromStdString(platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason());
    // Two scheme changes make two saves that fail. Passing std::nullopt at the end switches the
    // failing off again; otherwise the save that is meant to work below would fail too.
    auto saveOnAFullDisk = [&] {
        platform::failAtomicWritesAfter(3);
        s.w.schemeAction(0)->trigger(); // a colour scheme saves the settings
        s.w.schemeAction(2)->trigger();
        platform::failAtomicWritesAfter(std::nullopt);
    };
    saveOnAFullDisk();
    ASSERT_EQ(env.messages().size(), 1) << "told once, not at every change";
    EXPECT_TRUE(env.messages()[0].contains(noSpace)) << env.messages()[0].toStdString();
    // A save that works makes the window forget that it has reported a failure, so the next
    // failure counts as new.
    s.w.schemeAction(0)->trigger(); // this one is written
    EXPECT_EQ(env.messages().size(), 1);
    saveOnAFullDisk();
    ASSERT_EQ(env.messages().size(), 2) << "a new failure after a save that worked is told again";
    EXPECT_TRUE(env.messages()[1].contains(noSpace)) << env.messages()[1].toStdString();
}

TEST(SudokuStartUp, APuzzleFileThatIsThereButUnusableSaysWhatIsWrong)
{
    struct Case {
        const char* what;
        bool folder;
        QByteArray bytes;
        const char* reason;
    };
    // A '#' begins a puzzle in these files, as in "#1", so it is taken out of the random bytes; a
    // chance one could otherwise be read as a puzzle.
    const Case cases[] = {
        {"empty", false, "", "it is empty"},
        {"garbage", false, QByteArray::fromStdString(testsupport::garbageBytes(300, false)).replace('#', 'x'),
         "it holds no puzzles"},
        {"folder", true, "", "a folder stands in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env env;
        // Env has put a good puzzle file there. It has to go first, or the folder of the same name
        // could not be made.
        QFile::remove(env.path("Puzzles.sud"));
        if (c.folder)
            QDir(env.dir.path()).mkdir("Puzzles.sud");
        else
            writeFile(env.path("Puzzles.sud"), c.bytes);
        Shown s;
        ASSERT_EQ(env.messages().size(), 1);
        EXPECT_EQ(env.messages()[0],
                  "Default puzzle file cannot be used: " + env.path("Puzzles.sud") + "\r\n" + QString::fromLatin1(c.reason));
        // Whatever the reason, the window must come up with no puzzles.
        EXPECT_EQ(s.w.engine().puzzlePlace().count, 0);
    }
}

TEST(SudokuStartUp, ASchemeNamedBySettingsIsReadOnlyAsData)
{
    struct Case {
        QByteArray bytes;
        const char* reason;
    };
    QByteArray outOfRange;
    // All 13 lines are there and just the fourth has a bad component, so the scheme is refused for
    // its range and not for being short.
    for (int line = 1; line <= 13; ++line) outOfRange += line == 4 ? "1;-40000;3\r\n" : "1;2;3\r\n";
    const Case cases[] = {
        {"\x01\x02 no colours", "it holds no colour scheme"},
        {outOfRange, "line 4: -40000 is out of range (-32768 to 32767)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The other settings are good, so the one message expected can come from the scheme alone.
        Env env(" 300 \r\n2345\r\nbroken.sch\r\nPuzzles.sud\r\n");
        writeFile(env.path("broken.sch"), c.bytes);
        Shown s;
        ASSERT_EQ(env.messages().size(), 1);
        // The reason stands in the brackets, so a file that exists but cannot be used is told
        // apart from one that is absent.
        EXPECT_EQ(env.messages()[0], QStringLiteral("Color Scheme File: broken.sch cannot be read (%1), "
                                                    "defaults will be used").arg(QString::fromLatin1(c.reason)));
    }
}

TEST(SudokuStartUp, MissingPuzzleFileFallsBackAndSettingsRoundTrip)
{
    // The settings name a puzzle file that Env does not provide, so the window falls back to
    // Puzzles.sud.
    Env env(" 300 \r\n2345\r\nrose.sch\r\nGone.sud\r\n");
    {
        Shown s;
        EXPECT_EQ(s.w.puzzles().fileBox()->text(), env.path("Puzzles.sud")) << "a missing file falls back silently";
        EXPECT_EQ(s.w.options().schemeFileName(), "rose.sch");
        EXPECT_TRUE(env.messages().isEmpty());
        // The close box does not write the settings.
        s.w.close();
    }
    // Gone.sud is still named: falling back changed what is open, not what is stored, and closing
    // the window wrote nothing.
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 300 \r\n2345\r\nrose.sch\r\nGone.sud\r\n"));
    {
        Shown s;
        // The box holds a full path, but the settings keep the name alone, so Other.sud is what
        // Exit writes. The file need not exist for that.
        s.w.puzzles().fileBox()->setText("/elsewhere/Other.sud");
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
    }
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 300 \r\n2345\r\nrose.sch\r\nOther.sud\r\n"));
}

// A puzzle file whose name a comma item would cut or change is written
// quoted and opens again at the next start; an ordinary name stays bare.
TEST(SudokuStartUp, PuzzleFileNamesComeBackWholeAtTheNextStart)
{
    struct Case { const char* name; const char* line; };
    // A comma or a quote in the name forces quotes, with inner quotes doubled; a blank between
    // words does not.
    const Case cases[] = {
        {"my, puzzles.sud", "\"my, puzzles.sud\""},
        {"\"quoted\".sud", "\"\"\"quoted\"\".sud\""},
        {"My Puzzles.sud", "My Puzzles.sud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env(" 300 \r\n2345\r\nrose.sch\r\nPuzzles.sud\r\n");
        const QString name = QString::fromUtf8(c.name);
        // The file must really exist under the odd name, or the second start would fall back to
        // Puzzles.sud and hide a name that was read wrongly.
        ASSERT_TRUE(QFile::copy(env.path("Puzzles.sud"), env.path(name)));
        {
            Shown s;
            s.w.puzzles().fileBox()->setText(env.path(name));
            s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
        }
        // Just the fourth line may change; the limit, rule order and scheme go back as they were
        // read.
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")),
                  QByteArray(" 300 \r\n2345\r\nrose.sch\r\n") + c.line + "\r\n");
        // Made once the first window is gone, so it can know the name from Quadrix.cfg alone.
        Shown again;
        EXPECT_EQ(again.w.puzzles().fileBox()->text(), env.path(name));
        EXPECT_TRUE(env.messages().isEmpty());
    }
}

TEST(SudokuStartUp, NoPuzzleFileIsReported)
{
    Env env;
    QFile::remove(env.path("Puzzles.sud"));
    Shown s;
    ASSERT_EQ(env.messages().size(), 1);
    // An absent file gets a message of its own, unlike one that is there but unusable, which is
    // reported with a reason.
    EXPECT_EQ(env.messages()[0], "Default puzzle file not found: " + env.path("Puzzles.sud"));
    EXPECT_EQ(s.w.engine().puzzlePlace().count, 0);
    // With no puzzles the current number is 0, and stepping forward must not move it to 1.
    QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Next), Qt::LeftButton);
    EXPECT_EQ(s.w.engine().puzzlePlace().current, 0) << "navigation with no puzzles does nothing";
}

// ---- texts shown whole ----------------------------------------------------------------------------

#define EXPECT_ALL_TEXTS_WHOLE(w)                                                                   \
    do {                                                                                            \
        const QStringList cut = testsupport::cutTexts(&(w));                                       \
        EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();                                 \
        EXPECT_TRUE((w).board().candidatePanel()->cutTexts().isEmpty()) << (w).board().candidatePanel()->cutTexts().join("; ").toStdString(); \
        EXPECT_TRUE((w).board().gridView()->cutTexts().isEmpty());                                          \
    } while (false)

TEST(SudokuTexts, EveryTabShowsItsTextsWhole)
{
    Env env;
    Shown s;
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    // The strip draws its captions itself: each fits its tab, selected (bold) or not.
    SudokuTabStrip* tabs = s.w.tabStrip();
    // Stops the test unless there is one rectangle per tab, since the loop indexes them. Captions
    // count from 1, the rectangles from 0.
    ASSERT_EQ(tabs->hitRects().size(), 3u);
    for (int t = 1; t <= 3; ++t) {
        // Holds back four pixels of the tab's width, so a caption that would touch the edges
        // already counts as too wide.
        const int room = tabs->hitRects()[static_cast<std::size_t>(t - 1)].width() - 4;
        for (const QFont& f : {tabs->TabFont(), tabs->TabFontActive()})
            EXPECT_LE(QFontMetrics(f).horizontalAdvance(tabs->Caption(t)), room) << tabs->Caption(t).toStdString();
    }

    // The longest status lines: a solve with retries, then one that gives up.
    loadNumber(s.w, 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    ASSERT_TRUE(s.w.solving().messageLabel()->text().startsWith("Solved with")) << s.w.solving().messageLabel()->text().toStdString();
    // The real solve may need fewer digits for its count, so the widest wording is put into the
    // engine's controls directly; sync() then brings it to the label.
    s.w.engine().controls().solveMessage = "Solved with 250 retries";
    s.w.sync();
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    loadNumber(s.w, 2);
    // Two tries are too few for this puzzle, which forces the message about giving up. The limit
    // goes back to 250 straight after, so later solves in this window are not cut short.
    sudoku::test::setRetryLimit(s.w.engine(), 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    sudoku::test::setRetryLimit(s.w.engine(), 250);
    ASSERT_EQ(s.w.solving().messageLabel()->text(), "Tried 2 times, solution aborted");
    s.w.engine().controls().solveMessage = "Tried 250 times, solution aborted";
    s.w.sync();
    EXPECT_ALL_TEXTS_WHOLE(s.w);

    // Interactive mode: the event log and the candidate panel.
    loadNumber(s.w, 3);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    // A second click switches interactive mode off again before the next tab is looked at.
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);

    // Create: the blank distributions, and the longest caption a saved puzzle gets.
    chooseTab(s.w, 2);
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    // Set directly as well: no puzzle file here has 999 puzzles, yet a caption of that length must
    // fit.
    s.w.engine().controls().puzzleNumberCaption = "Puzzle 999 of 999 (72 blanks)";
    s.w.engine().controls().createNote = "80 blanks, not 81: any more would give the puzzle a second solution";
    s.w.sync();
    EXPECT_ALL_TEXTS_WHOLE(s.w);

    // ManualSolve: the choice panels at their fullest, the moves and the hints.
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    QTest::mouseClick(s.w.manual().ruleHintButton(1), Qt::LeftButton);
    EXPECT_ALL_TEXTS_WHOLE(s.w);
}

TEST(SudokuTexts, TheFullestChoicePanelsShowWhole)
{
    Env env;
    // Only cell 1 is given: rows and columns 2 to 9 allow every digit.
    writeFile(env.path("Puzzles.sud"), "#1\r\n1........\r\n" + QByteArray(".........\r\n").repeated(8));
    Shown s;
    loadNumber(s.w, 1);
    chooseTab(s.w, 3);
    // These labels count from 0, so label 1 belongs to row 2, which has no given and allows all
    // nine digits.
    EXPECT_EQ(s.w.manual().rowChoiceLabel(1)->text(), "123456789");
    EXPECT_EQ(s.w.manual().columnChoiceLabel(1)->text(), "1  .  .  9");
    // Column 1 holds the given 1, so eight digits are left and are written out in full, 24
    // characters with their blanks. That makes it wider than the shortened text for nine digits.
    EXPECT_EQ(s.w.manual().columnChoiceLabel(0)->text(), "2  3  4  5  6  7  8  9  ");
    // Index 80 is cell 81, which shares no row, column or box with cell 1, so nothing is ruled
    // out.
    clickGrid(s.w, 80, Qt::LeftButton);
    EXPECT_EQ(s.w.manual().cellChoiceLabel()->text(), "123456789");
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton); // no effect on this tab's texts
    chooseTab(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    EXPECT_ALL_TEXTS_WHOLE(s.w);
}

// ---- schemes ----------------------------------------------------------------------------------

TEST(SudokuSchemes, ChoosingASchemePaintsAndIsRemembered)
{
    Env env;
    Shown s;
    EXPECT_EQ(s.w.schemeAction(17)->text(), "WindowsClassic");
    s.w.schemeAction(7)->trigger(); // Marine
    EXPECT_EQ(s.w.options().schemeFileName(), "marine.sch");
    // The scheme name is the third line. Splitting at the line feed leaves the carriage return at
    // its end.
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")).split('\n')[2], "marine.sch\r");
    // One scheme reaches the tab strip, the progress bar and the engine's cell colours, so each of
    // them is looked at.
    EXPECT_EQ(s.w.tabStrip()->TabColor(), platform::rgb(70, 130, 200));
    EXPECT_EQ(s.w.progressBar()->BarFore(), platform::rgb(70, 130, 200));
    EXPECT_EQ(s.w.engine().colours().candidateBack, platform::rgb(222, 236, 250));
    EXPECT_EQ(s.w.engine().colours().candidateFore, 0u) << "cell text is black";
    EXPECT_EQ(s.w.solving().messageLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    loadNumber(s.w, 1);
    // Cell 1 of this puzzle is a given and cell 2 is not, so the two backgrounds must differ.
    EXPECT_EQ(s.w.board().gridBack(1), platform::rgb(170, 200, 235)) << "givens take slot 4";
    EXPECT_EQ(s.w.board().gridBack(2), platform::rgb(222, 236, 250));

    // A short scheme gives the message, the default cells and an empty name.
    QByteArray twelve;
    // Twelve lines are one short of a scheme. They overwrite the teal.sch that Env copied into its
    // own folder, not the one in the source folder.
    for (int i = 0; i < 12; ++i) twelve += "1;2;3\r\n";
    writeFile(env.path("teal.sch"), twelve);
    s.w.schemeAction(15)->trigger();
    EXPECT_EQ(env.messages(),
              QStringList{"Color Scheme File: teal.sch cannot be read (it holds no colour scheme), defaults will be used"})
        << "it is there: not \"not found\"";
    // The name is emptied in the settings too, so the next start does not try the broken file
    // again.
    EXPECT_EQ(s.w.options().schemeFileName(), "");
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")).split('\n')[2], "\r");
    // The cells go to the default greys; they neither stay in marine colours nor take those of the
    // twelve lines that could be read.
    EXPECT_EQ(s.w.engine().colours().candidateBack, platform::rgb(240, 240, 240));
    EXPECT_EQ(s.w.board().gridBack(1), platform::rgb(180, 180, 180));
}

TEST(SudokuSchemes, EveryShippedSchemeLoads)
{
    Env env;
    Shown s;
    for (int i = 0; i < SudokuOptions::SchemeCount; ++i) {
        s.w.schemeAction(i)->trigger();
        EXPECT_EQ(s.w.options().schemeFileName(), SudokuOptions::Schemes[static_cast<std::size_t>(i)].file);
    }
    // A scheme file that was absent, short or out of range would have left a message, so an empty
    // list means each one was read in full.
    EXPECT_TRUE(env.messages().isEmpty());
}

// ---- tabs -------------------------------------------------------------------------------------------

TEST(SudokuTabs, SwitchingShowsTheTabsFramesAndResetsTheGrid)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    // Solving fills the grid, so the tab change has something to take back.
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    ASSERT_TRUE(gridFull(s.w));
    chooseTab(s.w, 3);
    EXPECT_EQ(s.w.shownTab(), SudokuTab::ManualSolve);
    EXPECT_FALSE(gridFull(s.w)) << "the puzzle shows again as loaded";
    // Index 2 is cell 3, a given of this puzzle, so it must still show after the reset.
    EXPECT_EQ(gridText(s.w, 2), "4");
    EXPECT_FALSE(s.w.manual().rowFrame()->isHidden());
    EXPECT_TRUE(s.w.solving().frame()->isHidden());
    // The widths are given in twips at 15 to the pixel: 12240 / 15 = 816.
    EXPECT_EQ(s.w.width(), 816); // 12240 twips
    chooseTab(s.w, 2);
    // Create starts from an empty grid, so even the givens of the loaded puzzle must be gone.
    for (int i = 0; i < 81; ++i) EXPECT_EQ(gridText(s.w, i), "") << i;
    EXPECT_FALSE(s.w.generator().frame()->isHidden());
    EXPECT_FALSE(s.w.puzzles().numberFrame()->isEnabled());
    chooseTab(s.w, 1);
    EXPECT_FALSE(s.w.solving().frame()->isHidden());
    // 3760 / 15 is 250.67, rounded up to 251.
    EXPECT_EQ(s.w.width(), 251); // 3760 twips
    // Puts a text in the status line, so that the next call has something to empty.
    s.w.engine().controls().solveMessage = "something";
    chooseTab(s.w, 1);
    EXPECT_EQ(s.w.solving().messageLabel()->text(), "") << "choosing the shown tab only empties the status line";
}

// On every tab the strip, its tabs with their frames and every control lie
// whole inside the window.
TEST(SudokuTabs, EveryTabLiesWholeInsideTheWindow)
{
    Env env;
    Shown s;
    SudokuTabStrip* tabs = s.w.tabStrip();
    // Ends on tab 1 again, so going back from a wide tab to the narrow one is measured as well as
    // the first view.
    for (int tab : {1, 2, 3, 1}) {
        chooseTab(s.w, tab);
        // Lets pending resize and layout events arrive, so the measuring below sees the window at
        // its new size.
        QCoreApplication::processEvents();
        tabs->grab(); // the tabs' places come from a drawing
        const QStringList cut = testsupport::cutControls(&s.w);
        EXPECT_TRUE(cut.isEmpty()) << "tab " << tab << ": " << cut.join("; ").toStdString();
        ASSERT_EQ(tabs->hitRects().size(), 3u);
        const QRect last = tabs->hitRects().back();
        // right() is the last pixel column inside the rectangle, so it has to be strictly less
        // than the strip's width.
        EXPECT_LT(last.right(), tabs->width()) << "the last tab's right frame shows, tab " << tab;
    }
}

} // namespace
