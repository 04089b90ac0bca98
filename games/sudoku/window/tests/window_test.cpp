#include "games/sudoku/window/SudokuWindow.h"

#include "controls/common/FNDialog.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "games/sudoku/engine/tests/SolutionCounter.h"
#include "games/sudoku/window/SudokuBoard.h"
#include "games/sudoku/window/SudokuEntryForm.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/SudokuProgressBar.h"
#include "games/sudoku/window/SudokuLogBox.h"
#include "games/sudoku/window/SudokuTabStrip.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "tests/support/qt_print.h"
#include "tests/support/shown_message_box.h"
#include "tests/support/text_fit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>
#include <memory>

namespace {

using platform::MsgResult;

QString sourceFolder()
{
    return qEnvironmentVariableIsSet("SUITE_TEST_DATA") ? qEnvironmentVariable("SUITE_TEST_DATA") : QStringLiteral(".");
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A program folder of its own (puzzles, schemes, help page) that is also the
// current folder, and scripted answers for every dialog.
struct Env {
    QTemporaryDir dir;
    QString oldCurrent = QDir::currentPath();
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<platform::ScopedDialogs> scope = std::make_unique<platform::ScopedDialogs>(dialogs);

    explicit Env(const QByteArray& settings = {})
    {
        writeFile(path("Puzzles.sud"), fileBytes(sourceFolder() + "/tests/data/Test.sud"));
        for (const QString& name : QDir(sourceFolder() + "/data").entryList({"*.sch", "*.htm"}))
            QFile::copy(sourceFolder() + "/data/" + name, path(name));
        if (!settings.isEmpty()) writeFile(path("Quadrix.cfg"), settings);
        platform::setProgramFolder(dir.path().toStdString());
        QDir::setCurrent(dir.path());
    }
    ~Env()
    {
        QDir::setCurrent(oldCurrent);
        platform::setProgramFolder(std::nullopt);
    }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    QStringList messages() const { return dialogs.messageTexts(); }
};

struct Shown {
    SudokuWindow w;
    Shown()
    {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

void loadNumber(SudokuWindow& w, int n)
{
    w.puzzles().numberBox()->setText(QString::number(n));
    QTest::keyClick(w.puzzles().numberBox(), Qt::Key_Return);
}

QString logText(SudokuWindow& w, int n) { return w.eventLog()->Text(n); }

QStringList logLines(SudokuWindow& w)
{
    QStringList out;
    for (int n = 1; n <= w.eventLog()->TotalLines(); ++n) out << w.eventLog()->Text(n);
    return out;
}

// The grid box of cell index + 1, as the tests of the boxes number them.
QString gridText(SudokuWindow& w, int index) { return w.board().gridView()->cellText(index + 1); }

void clickGrid(SudokuWindow& w, int index, Qt::MouseButton button)
{
    QTest::mouseClick(w.board().gridView(), button, {}, w.board().gridView()->cellRect(index + 1).center());
}

void doubleClickGrid(SudokuWindow& w, int index)
{
    QTest::mouseDClick(w.board().gridView(), Qt::LeftButton, {}, w.board().gridView()->cellRect(index + 1).center());
}

void clickLabel(SudokuWindow& w, int cell)
{
    QTest::mouseClick(w.board().candidatePanel(), Qt::LeftButton, {}, w.board().candidatePanel()->cellRect(cell).center());
}

// The tooltip a widget shows for the mouse resting at `at`.
QString toolTipAt(QWidget* widget, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

bool gridFull(SudokuWindow& w)
{
    for (int i = 0; i < 81; ++i)
        if (gridText(w, i).isEmpty()) return false;
    return true;
}

void chooseTab(SudokuWindow& w, int tab) { w.tabStrip()->SetSelectedTab(tab); }

// ---- start-up and settings ---------------------------------------------------------------

TEST(SudokuStartUp, WithoutSettingsWritesDefaultsAndCountsThePuzzles)
{
    Env env;
    Shown s;
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 250 \r\n23456\r\n\r\nPuzzles.sud\r\n"));
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), "Total Puzzles 3");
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
        ASSERT_FALSE(a->associatedObjects().isEmpty()) << r.objectName;
        const auto* menu = qobject_cast<const QMenu*>(a->associatedObjects().first());
        ASSERT_NE(menu, nullptr) << r.objectName;
        EXPECT_EQ(menu->title(), r.menu) << r.objectName;
    }
    struct Scheme { int row; const char* caption; };
    for (const Scheme& c : {Scheme{0, "BlackandWhite"}, Scheme{2, "Default"}, Scheme{17, "WindowsClassic"}}) {
        EXPECT_EQ(s.w.schemeAction(c.row)->text(), c.caption);
        EXPECT_EQ(s.w.schemeAction(c.row)->objectName(), QStringLiteral("mnuColx%1").arg(c.row));
    }
}

TEST(SudokuStartUp, DamagedSettingsAreKeptAsideAndRewrittenKeepingWhatWasRead)
{
    const QByteArray garbage = QByteArray::fromStdString(testsupport::garbageBytes(300));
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
        writeFile(env.path("Quadrix.cfg"), c.bytes);
        Shown s;
        ASSERT_EQ(env.messages().size(), 1) << env.messages().join("|").toStdString();
        EXPECT_TRUE(env.messages()[0].contains(c.reason)) << env.messages()[0].toStdString();
        EXPECT_TRUE(env.messages()[0].contains("Quadrix.cfg.damaged"));
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg.damaged")), c.bytes) << "kept byte for byte";
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), c.written);
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg.damaged")), c.bytes);
        EXPECT_EQ(env.messages().size(), 1);
    }
}

TEST(SudokuStartUp, SettingsThatCannotBeMovedAsideAreNeverWrittenOver)
{
    {
        Env env;
        QDir(env.dir.path()).mkdir("Quadrix.cfg");
        Shown s;
        ASSERT_EQ(env.messages().size(), 1);
        EXPECT_TRUE(env.messages()[0].contains("a folder stands in its place")) << env.messages()[0].toStdString();
        EXPECT_TRUE(env.messages()[0].contains("could not be moved aside"));
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
        EXPECT_EQ(env.messages().size(), 1) << "told once";
        EXPECT_TRUE(QFileInfo(env.path("Quadrix.cfg")).isDir());
    }
    Env env(QByteArray::fromStdString(testsupport::garbageBytes(300)));
    const QByteArray before = fileBytes(env.path("Quadrix.cfg"));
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
        testsupport::makeReadOnly(env.path("Quadrix.cfg").toStdString());
        Shown s;
        EXPECT_TRUE(env.messages().isEmpty()) << env.messages().join("|").toStdString();
        s.w.schemeAction(0)->trigger(); // a colour scheme saves the settings
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
        ASSERT_EQ(env.messages().size(), 1) << "told once, not at every change";
        EXPECT_EQ(env.messages()[0], "The file \"Quadrix.cfg\" could not be written: the file is read-only.\r\n"
                                     "It is left as it is and the changes are not saved in it.");
        EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 300 \r\n2345\r\nrose.sch\r\nPuzzles.sud\r\n"));
    }
    Env env;
    testsupport::ReadOnlyFolder locked(env.dir.path().toStdString());
    Shown s;
    ASSERT_EQ(env.messages().size(), 1);
    EXPECT_TRUE(env.messages()[0].contains("its folder cannot be written")) << env.messages()[0].toStdString();
    s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
    EXPECT_EQ(env.messages().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(env.path("Quadrix.cfg")));
}

TEST(SudokuStartUp, APuzzleFileThatIsThereButUnusableSaysWhatIsWrong)
{
    struct Case {
        const char* what;
        bool folder;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", false, "", "it is empty"},
        {"garbage", false, QByteArray::fromStdString(testsupport::garbageBytes(300, false)).replace('#', 'x'),
         "it holds no puzzles"},
        {"folder", true, "", "a folder stands in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env env;
        QFile::remove(env.path("Puzzles.sud"));
        if (c.folder)
            QDir(env.dir.path()).mkdir("Puzzles.sud");
        else
            writeFile(env.path("Puzzles.sud"), c.bytes);
        Shown s;
        ASSERT_EQ(env.messages().size(), 1);
        EXPECT_EQ(env.messages()[0],
                  "Default puzzle file cannot be used: " + env.path("Puzzles.sud") + "\r\n" + QString::fromLatin1(c.reason));
        EXPECT_EQ(s.w.engine().PuzzleCount, 0);
    }
}

TEST(SudokuStartUp, ASchemeNamedBySettingsIsReadOnlyAsData)
{
    struct Case {
        QByteArray bytes;
        const char* reason;
    };
    QByteArray outOfRange;
    for (int line = 1; line <= 13; ++line) outOfRange += line == 4 ? "1;-40000;3\r\n" : "1;2;3\r\n";
    const Case cases[] = {
        {"\x01\x02 no colours", "it holds no colour scheme"},
        {outOfRange, "line 4: -40000 is out of range (-32768 to 32767)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Env env(" 300 \r\n2345\r\nbroken.sch\r\nPuzzles.sud\r\n");
        writeFile(env.path("broken.sch"), c.bytes);
        Shown s;
        ASSERT_EQ(env.messages().size(), 1);
        EXPECT_EQ(env.messages()[0], QStringLiteral("Color Scheme File: broken.sch cannot be read (%1), "
                                                    "defaults will be used").arg(QString::fromLatin1(c.reason)));
    }
}

TEST(SudokuStartUp, MissingPuzzleFileFallsBackAndSettingsRoundTrip)
{
    Env env(" 300 \r\n2345\r\nrose.sch\r\nGone.sud\r\n");
    {
        Shown s;
        EXPECT_EQ(s.w.puzzles().fileBox()->text(), env.path("Puzzles.sud")) << "a missing file falls back silently";
        EXPECT_EQ(s.w.options().schemeFileName(), "rose.sch");
        EXPECT_TRUE(env.messages().isEmpty());
        // The close box does not write the settings.
        s.w.close();
    }
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 300 \r\n2345\r\nrose.sch\r\nGone.sud\r\n"));
    {
        Shown s;
        s.w.puzzles().fileBox()->setText("/elsewhere/Other.sud");
        s.w.menuAction(SudokuMenuCommand::Exit)->trigger();
    }
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")), QByteArray(" 300 \r\n2345\r\nrose.sch\r\nOther.sud\r\n"));
}

TEST(SudokuStartUp, NoPuzzleFileIsReported)
{
    Env env;
    QFile::remove(env.path("Puzzles.sud"));
    Shown s;
    ASSERT_EQ(env.messages().size(), 1);
    EXPECT_EQ(env.messages()[0], "Default puzzle file not found: " + env.path("Puzzles.sud"));
    EXPECT_EQ(s.w.engine().PuzzleCount, 0);
    QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Next), Qt::LeftButton);
    EXPECT_EQ(s.w.engine().CurrentPuzzle, 0) << "navigation with no puzzles does nothing";
}

// ---- choosing and solving -------------------------------------------------------------------

TEST(SudokuSolve, LoadByNumberAndNavigate)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    EXPECT_EQ(s.w.puzzles().numberFrame()->title().left(12), "Puzzle 2 of ");
    EXPECT_TRUE(s.w.puzzles().numberFrame()->title().endsWith("blanks)"));
    EXPECT_EQ(gridText(s.w, 2), "4");
    EXPECT_EQ(s.w.board().candidatePanel()->cellText(3), "4") << "a given label shows its digit";
    EXPECT_EQ(logText(s.w, 1), "00Puzzle has been read and analysed");
    EXPECT_TRUE(s.w.solving().editButton()->isEnabled());

    for (const char* bad : {"0", "4", "two", "1.5", "1e12", "-1e12", "2147483648"}) {
        s.w.puzzles().numberBox()->setText(bad);
        QTest::keyClick(s.w.puzzles().numberBox(), Qt::Key_Return);
        EXPECT_EQ(s.w.engine().CurrentPuzzle, 2) << bad;
    }
    s.w.puzzles().numberBox()->setText("2");
    using B = SudokuPuzzlePicker::Step;
    struct Step { B button; Qt::MouseButton mouse; int expected; };
    const Step steps[] = {{B::Next, Qt::LeftButton, 3}, {B::Next, Qt::LeftButton, 1}, {B::Previous, Qt::LeftButton, 3},
                          {B::Previous, Qt::RightButton, 1}, {B::Next, Qt::RightButton, 3}};
    for (const Step& st : steps) {
        QTest::mouseClick(s.w.puzzles().stepButton(st.button), st.mouse);
        EXPECT_EQ(s.w.engine().CurrentPuzzle, st.expected);
        EXPECT_EQ(s.w.puzzles().numberBox()->text(), QString::number(st.expected));
    }
}

TEST(SudokuSolve, StepsFromNumbersFarBeyondTheFileGoWhereTheNextOneBeyondGoes)
{
    Env env;
    Shown s;
    // The file holds three puzzles.
    constexpr auto P = SudokuPuzzlePicker::Step::Previous, N = SudokuPuzzlePicker::Step::Next;
    struct Case { const char* typed; SudokuPuzzlePicker::Step button; int expected; };
    const Case cases[] = {
        {"5", P, 3}, {"5", N, 1}, {"2147483647", P, 3}, {"2147483647", N, 1}, {"1e12", P, 3}, {"1e12", N, 1},
        {"-5", P, 3}, {"-5", N, 3}, {"-2147483648", P, 3}, {"-2147483648", N, 3}, {"-1e12", N, 3},
    };
    for (const Case& c : cases) {
        s.w.puzzles().numberBox()->setText(c.typed);
        QTest::mouseClick(s.w.puzzles().stepButton(c.button), Qt::LeftButton);
        EXPECT_EQ(s.w.engine().CurrentPuzzle, c.expected) << c.typed << " " << static_cast<int>(c.button);
        EXPECT_EQ(s.w.puzzles().numberBox()->text(), QString::number(c.expected)) << c.typed;
    }
}

TEST(SudokuSolve, PreviousWithNoPuzzleShownLoadsTheLast)
{
    Env env;
    Shown s;
    QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Previous), Qt::LeftButton);
    EXPECT_EQ(s.w.engine().CurrentPuzzle, 3);
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "3");
    // From puzzle 1 the previous one is the last again, and the box says so.
    s.w.puzzles().numberBox()->setText("1");
    QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Previous), Qt::LeftButton);
    EXPECT_EQ(s.w.engine().CurrentPuzzle, 3);
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "3");
}

TEST(SudokuSolve, RandomButtonOnAOnePuzzleFileLoadsIt)
{
    Env env;
    writeFile(env.path("Puzzles.sud"), "#1\r\n" + fileBytes(env.path("Puzzles.sud")).mid(4, 99));
    Shown s;
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Random), Qt::LeftButton);
        EXPECT_EQ(s.w.engine().CurrentPuzzle, 1);
    }
}

TEST(SudokuSolve, StartSolvesAtOnceAndLogsInColour)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    EXPECT_TRUE(gridFull(s.w));
    EXPECT_TRUE(s.w.solving().messageLabel()->text().startsWith("Solved with")) << s.w.solving().messageLabel()->text().toStdString();
    EXPECT_TRUE(s.w.solving().clearButton()->isEnabled());
    EXPECT_TRUE(s.w.solving().editButton()->isEnabled());
    EXPECT_FALSE(s.w.solving().startButton()->isEnabled());
    EXPECT_EQ(s.w.progressBar()->Value(), 81);
    const QStringList lines = logLines(s.w);
    bool green = false, red = false;
    for (const QString& l : lines) {
        if (l.startsWith("02Set row")) green = true;
        if (l.startsWith("04Set row") && l.contains("multiple choice=")) red = true;
    }
    EXPECT_TRUE(green) << "single placements are green";
    EXPECT_TRUE(red) << "guesses are red";
    EXPECT_TRUE(lines.contains("00 Rules statistics"));

    QTest::mouseClick(s.w.solving().clearButton(), Qt::LeftButton);
    EXPECT_FALSE(gridFull(s.w));
    EXPECT_EQ(gridText(s.w, 2), "4") << "givens stay";
    EXPECT_EQ(gridText(s.w, 0), "");
    EXPECT_EQ(s.w.eventLog()->TotalLines(), 0);
    EXPECT_TRUE(s.w.solving().startButton()->isEnabled());

}

// Steps through an interactive solution: `onWait` runs at every wait for Next Step.
void runStepped(Shown& s, const std::function<void(int)>& onWait)
{
    int waits = 0;
    // Queued, so it runs inside the wait's own event loop.
    const QMetaObject::Connection c = QObject::connect(
        &s.w, &SudokuWindow::nextStepAwaited, &s.w,
        [&] {
            EXPECT_TRUE(s.w.engine().waiting());
            onWait(++waits);
        },
        Qt::QueuedConnection);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    QObject::disconnect(c);
}

TEST(SudokuSolve, InteractiveSolveStopsAtEachStepUntilNextStep)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    ASSERT_TRUE(s.w.solving().interactiveBox()->isChecked());
    EXPECT_TRUE(s.w.solving().pauseBox()->isChecked()) << "interactive mode ticks Pause";
    EXPECT_EQ(logText(s.w, 1), "00This is the log of interactive solution");
    EXPECT_FALSE(s.w.eventLogFrame()->isHidden());

    std::vector<int> linesAtWait;
    std::vector<QString> lastAtWait;
    runStepped(s, [&](int wait) {
        linesAtWait.push_back(s.w.eventLog()->TotalLines());
        lastAtWait.push_back(logText(s.w, s.w.eventLog()->TotalLines()));
        // Nothing that changes the grid may run during the wait.
        EXPECT_FALSE(s.w.solving().startButton()->isEnabled());
        QTest::mouseClick(s.w.tabStrip(), Qt::LeftButton, {}, s.w.tabStrip()->hitRects().at(2).center());
        EXPECT_EQ(s.w.tabStrip()->SelectedTab(), 1) << "the tabs do not switch";
        EXPECT_FALSE(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Next)->isEnabled());
        EXPECT_FALSE(s.w.menuAction(SudokuMenuCommand::SaveIntoPuzzleFile)->isEnabled());
        EXPECT_TRUE(s.w.solving().nextStepButton()->isEnabled());
        EXPECT_FALSE(gridFull(s.w));
        QTest::mouseClick(s.w.solving().nextStepButton(), wait < 4 ? Qt::LeftButton : Qt::RightButton);
    });
    ASSERT_GE(linesAtWait.size(), 4u);
    EXPECT_EQ(linesAtWait.size(), 4u) << "the right button runs the rest without stops";
    EXPECT_EQ(lastAtWait[0], "02Ready to start the solution, click Next");
    EXPECT_NE(lastAtWait[1], lastAtWait[0]);
    EXPECT_GT(linesAtWait[2], linesAtWait[1]) << "each Next Step runs to the next step";
    EXPECT_GT(linesAtWait[3], linesAtWait[2]);
    EXPECT_TRUE(gridFull(s.w));
    EXPECT_FALSE(s.w.solving().pauseBox()->isChecked());
    EXPECT_FALSE(s.w.solving().nextStepButton()->isEnabled());
    EXPECT_TRUE(s.w.solving().editButton()->isEnabled());
    EXPECT_EQ(logText(s.w, 1), "02Commence solution");
}

TEST(SudokuSolve, UntickingPauseReleasesTheWait)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    int waits = 0;
    runStepped(s, [&](int wait) {
        waits = wait;
        QTest::mouseClick(s.w.solving().pauseBox(), Qt::LeftButton);
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(gridFull(s.w));
}

TEST(SudokuSolve, TickingPauseBeforeAStartRestartsTheInteractiveLog)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    QTest::mouseClick(s.w.solving().pauseBox(), Qt::LeftButton);
    ASSERT_FALSE(s.w.solving().pauseBox()->isChecked());
    s.w.eventLog()->AddItem(4, "left over");
    QTest::mouseClick(s.w.solving().pauseBox(), Qt::LeftButton);
    EXPECT_TRUE(s.w.solving().pauseBox()->isChecked());
    EXPECT_FALSE(s.w.solving().nextStepButton()->isEnabled()) << "nothing to step before Start";
    EXPECT_EQ(logLines(s.w), QStringList{"00This is the log of interactive solution"});
    // Start still stops at its first wait with Next Step on offer.
    int waits = 0;
    runStepped(s, [&](int wait) {
        waits = wait;
        EXPECT_TRUE(s.w.solving().nextStepButton()->isEnabled());
        QTest::mouseClick(s.w.solving().nextStepButton(), Qt::RightButton);
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(gridFull(s.w));
}

TEST(SudokuSolve, UntickingInteractiveModeDuringAWaitRunsTheSolveOn)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    int waits = 0;
    runStepped(s, [&](int wait) {
        waits = wait;
        QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(gridFull(s.w));
    EXPECT_FALSE(s.w.solving().pauseBox()->isEnabled());
}

TEST(SudokuSolve, ClosingDuringAWaitStopsTheSolve)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    int waits = 0;
    runStepped(s, [&](int wait) {
        waits = wait;
        if (wait == 2) s.w.close();
        else QTest::mouseClick(s.w.solving().nextStepButton(), Qt::LeftButton);
    });
    EXPECT_EQ(waits, 2);
    EXPECT_FALSE(gridFull(s.w));
    EXPECT_FALSE(s.w.engine().waiting());
    EXPECT_FALSE(s.w.isVisible());
}

TEST(SudokuSolve, ClosingWhileASolveRunsOnStopsIt)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    QTest::qWait(30); // the solve's first yield comes at once
    bool busyWhileRunning = false;
    QTimer::singleShot(0, &s.w, [&] {
        busyWhileRunning = !s.w.solving().startButton()->isEnabled() && !s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Next)->isEnabled();
        s.w.close();
    });
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    EXPECT_TRUE(busyWhileRunning) << "the commands were greyed while the solve ran";
    EXPECT_FALSE(gridFull(s.w));
    EXPECT_TRUE(s.w.solving().messageLabel()->text().isEmpty()) << s.w.solving().messageLabel()->text().toStdString();
    EXPECT_FALSE(s.w.engine().busy());
    EXPECT_FALSE(s.w.isVisible());
}

TEST(SudokuSolve, RulesMenuLoopsUntilAValidAnswer)
{
    Env env;
    Shown s;
    env.dialogs.answerInput(QString("27"));
    env.dialogs.answerInput(QString("22"));
    s.w.menuAction(SudokuMenuCommand::Rules)->trigger();
    EXPECT_EQ(s.w.engine().RuleOrder, "22");
    EXPECT_EQ(env.messages(), QStringList{"Rules are 2 to 6 only"});
    env.dialogs.answerInput(QString("0"));
    s.w.menuAction(SudokuMenuCommand::Rules)->trigger();
    EXPECT_EQ(s.w.engine().RuleOrder, "");
    env.dialogs.answerInput(std::nullopt);
    s.w.menuAction(SudokuMenuCommand::Rules)->trigger();
    const auto& asked = env.dialogs.asked();
    EXPECT_EQ(asked.back().title, "How to apply Rules");
    EXPECT_TRUE(asked.back().text.endsWith("Current setting=RANDOM"));
    EXPECT_EQ(s.w.engine().RuleOrder, "");
}

TEST(SudokuSolve, SaveIntoPuzzleFileNeedsASolvedGridAndAppends)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    s.w.menuAction(SudokuMenuCommand::SaveIntoPuzzleFile)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Solve this puzzle first before saving"});
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    env.dialogs.clear();
    env.dialogs.answerMessage(MsgResult::Yes);
    s.w.menuAction(SudokuMenuCommand::SaveIntoPuzzleFile)->trigger();
    ASSERT_EQ(env.messages().size(), 2);
    EXPECT_EQ(env.messages()[1], "Puzzle# 4 added to file: " + env.path("Puzzles.sud"));
    EXPECT_EQ(s.w.engine().PuzzleCount, 4);
}

// ---- edit dialog --------------------------------------------------------------------------------

TEST(SudokuCreate, SavingAnEmptyGridIsRefused)
{
    Env env;
    Shown s;
    const QByteArray before = fileBytes(env.path("Puzzles.sud"));
    chooseTab(s.w, 2);
    QTest::mouseClick(s.w.generator().saveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Create a valid puzzle first"});
    EXPECT_EQ(fileBytes(env.path("Puzzles.sud")), before);
}

TEST(SudokuEdit, NewPuzzleDialogWritesTheGivens)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QString offered;
    QTimer::singleShot(0, [&] {
        SudokuEntryForm* f = s.w.solving().newPuzzleForm();
        offered = f->text();
        f->textBox()->setPlainText(QString("5").repeated(2) + QString("0").repeated(79));
        QTest::mouseClick(f->okButton(), Qt::LeftButton); // refused: a duplicate
        f->textBox()->setPlainText(QString("123") + QString(".").repeated(78));
        QTest::mouseClick(f->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(s.w.solving().editButton(), Qt::LeftButton);
    EXPECT_TRUE(offered.startsWith("8.9......\n.1..83...\n")) << offered.toStdString();
    EXPECT_EQ(env.messages(), QStringList{"row 1 has duplicate numbers"});
    EXPECT_EQ(s.w.solving().newPuzzleForm()->answer(), SudokuEntryForm::Answer::Accepted);
    EXPECT_EQ(gridText(s.w, 0), "1");
    EXPECT_EQ(gridText(s.w, 2), "3");
    EXPECT_EQ(gridText(s.w, 3), "");
    EXPECT_TRUE(s.w.engine().grid().given(1));
    EXPECT_FALSE(s.w.engine().grid().given(4));
}

TEST(SudokuEdit, AFullGridEnteredHasNothingToSolve)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTimer::singleShot(0, [&] {
        s.w.solving().newPuzzleForm()->textBox()->setPlainText(
            "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
        QTest::mouseClick(s.w.solving().newPuzzleForm()->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(s.w.solving().editButton(), Qt::LeftButton);
    ASSERT_TRUE(gridFull(s.w));
    ASSERT_TRUE(s.w.solving().startButton()->isEnabled());
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"There are no blanks in this puzzle"});
}

TEST(SudokuEdit, CancelLeavesTheGridAndAnswersCancelled)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTimer::singleShot(0, [&] { QTest::mouseClick(s.w.solving().newPuzzleForm()->cancelButton(), Qt::LeftButton); });
    QTest::mouseClick(s.w.solving().editButton(), Qt::LeftButton);
    EXPECT_EQ(s.w.solving().newPuzzleForm()->answer(), SudokuEntryForm::Answer::Cancelled);
    EXPECT_EQ(gridText(s.w, 0), "8");
}

// Runs `act` once `dialog` is up; the timer lives as long as the caller's scope.
struct WhenShown {
    QTimer timer;
    WhenShown(QWidget* dialog, std::function<void()> act)
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this, dialog, act] {
            if (!dialog->isVisible()) return;
            timer.stop();
            act();
        });
        timer.start();
    }
};

// ---- creating --------------------------------------------------------------------------------

TEST(SudokuCreate, ManualBlanksDialogAndItsFallback)
{
    Env env;
    Shown s;
    chooseTab(s.w, 2);
    QTest::mouseClick(s.w.generator().distributionChoice(sudoku::BlankSpread::Manual), Qt::LeftButton);
    QString offered;
    WhenShown cancel(s.w.generator().blanksForm(), [&] {
        offered = s.w.generator().blanksForm()->text();
        QTest::mouseClick(s.w.generator().blanksForm()->cancelButton(), Qt::LeftButton);
    });
    s.w.generator().blankTotalBox()->clear();
    QTest::keyClicks(s.w.generator().blankTotalBox(), "30");
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    EXPECT_EQ(offered, QString("XXXXXXXXX\n").repeated(9));
    EXPECT_TRUE(env.messages().contains("Random placement will be used"));
    EXPECT_TRUE(s.w.generator().distributionChoice(sudoku::BlankSpread::Random)->isChecked());
    int blanks = 0;
    for (int i = 0; i < 81; ++i) blanks += gridText(s.w, i).isEmpty() ? 1 : 0;
    EXPECT_EQ(blanks, 30);
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "NEW");

    // A created puzzle is not one of the file: the printer command stops.
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Select a puzzle first"});
}

TEST(SudokuCreate, AutoSaveAppendsToThePuzzleFileAndNumbersTheLast)
{
    Env env;
    Shown s;
    s.w.engine().RetryLimit = 100000; // no try gives up
    chooseTab(s.w, 2);
    s.w.generator().countBox()->clear();
    QTest::keyClicks(s.w.generator().countBox(), "2");
    s.w.generator().blankTotalBox()->clear();
    QTest::keyClicks(s.w.generator().blankTotalBox(), "40");
    QTest::mouseClick(s.w.generator().autoSaveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{" 2 puzzles added to file: " + env.path("Puzzles.sud")});
    EXPECT_EQ(s.w.engine().PuzzleCount, 5);
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), "Puzzle 5 of 5 (40 blanks)");
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "5");
    EXPECT_EQ(s.w.generator().countBox()->text(), "2") << "the count comes back after the countdown";
    const QByteArray file = fileBytes(env.path("Puzzles.sud"));
    const auto fifth = sudoku::SudokuPuzzleFile::read(file.toStdString(), 5);
    ASSERT_EQ(fifth.status, sudoku::SudokuPuzzleFile::Status::Ok);
    EXPECT_EQ(std::count(fifth.cells.begin(), fifth.cells.end(), '0'), 40);
    EXPECT_EQ(s.w.engine().grid().snapshot(), fifth.cells) << "the grid shows the last puzzle saved";

    // A puzzle file that cannot be written: the message names it, and the
    // created puzzle is not numbered as if it had been saved.
    env.dialogs.clear();
    const QString nowhere = env.path("missing-folder/Puzzles.sud");
    s.w.puzzles().fileBox()->setText(nowhere);
    s.w.generator().countBox()->clear();
    QTest::keyClicks(s.w.generator().countBox(), "1");
    QTest::mouseClick(s.w.generator().autoSaveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), (QStringList{"Error writing Puzzle File: " + nowhere, " 0 puzzles added to file: " + nowhere}));
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "NEW");
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), "New Puzzle (40 blanks)");
    EXPECT_EQ(s.w.engine().PuzzleCount, 5);
}

TEST(SudokuCreate, ANoteUnderTheButtonsSaysWhenOneSolutionAllowsFewerBlanks)
{
    Env env;
    Shown s;
    s.w.engine().RetryLimit = 100000;
    chooseTab(s.w, 2);
    EXPECT_EQ(s.w.generator().noteLabel()->text(), "");
    s.w.generator().blankTotalBox()->clear();
    QTest::keyClicks(s.w.generator().blankTotalBox(), "72");
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    int blanks = 0;
    QString cells;
    for (int i = 0; i < 81; ++i) {
        const QString t = gridText(s.w, i);
        blanks += t.isEmpty() ? 1 : 0;
        cells += t.isEmpty() ? QStringLiteral("0") : t;
    }
    EXPECT_LT(blanks, 72);
    EXPECT_EQ(sudoku::test::SolutionCounter(cells.toStdString()).count(2), 1) << cells.toStdString();
    EXPECT_EQ(s.w.generator().noteLabel()->text(),
              QString("%1 blanks, not 72: any more would give the puzzle a second solution").arg(blanks));
    EXPECT_TRUE(s.w.generator().noteLabel()->isVisible());
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), QString("New Puzzle (%1 blanks)").arg(blanks));
    EXPECT_TRUE(env.messages().isEmpty()) << "a note, not a box to click away";

    // A count one solution allows: no note.
    s.w.generator().blankTotalBox()->clear();
    QTest::keyClicks(s.w.generator().blankTotalBox(), "40");
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    EXPECT_EQ(s.w.generator().noteLabel()->text(), "");
}

TEST(SudokuCreate, ManualPatternBlanksTheMarkedCells)
{
    Env env;
    Shown s;
    chooseTab(s.w, 2);
    QTest::mouseClick(s.w.generator().distributionChoice(sudoku::BlankSpread::Manual), Qt::LeftButton);
    WhenShown answer(s.w.generator().blanksForm(), [&] {
        SudokuEntryForm* f = s.w.generator().blanksForm();
        f->textBox()->setPlainText(QString("X").repeated(80)); // too short: refused, shown on one line
        QTest::mouseClick(f->okButton(), Qt::LeftButton);
        EXPECT_EQ(f->text(), QString("X").repeated(80));
        f->textBox()->setPlainText(QString(" ").repeated(9) + QString("X").repeated(72));
        QTest::mouseClick(f->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages().first(), "Grid must have a total of 81 Xs and blanks");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(gridText(s.w, i), "") << i;
    for (int i = 9; i < 81; ++i) EXPECT_NE(gridText(s.w, i), "") << i;
}

// ---- explanations ------------------------------------------------------------------------------

// Answers every message and records what the grid showed while it was open.
struct Watching : platform::Dialogs {
    std::function<void(const QString&)> onMessage;
    QStringList texts;
    MsgResult message(const platform::MessageRequest& r, QWidget*) override
    {
        texts << r.text;
        if (onMessage) onMessage(r.text);
        return MsgResult::Ok;
    }
    std::optional<QString> input(const platform::InputRequest&, QWidget*) override { return std::nullopt; }
    platform::FileAnswer openFile(const platform::FileRequest&, QWidget*) override { return {}; }
    platform::FileAnswer saveFile(const platform::FileRequest&, QWidget*) override { return {}; }
    QString folder(const QString&, const QString&, QWidget*) override { return {}; }
    bool printer(QPrinter&, QWidget*) override { return false; }
};

TEST(SudokuExplain, LabelClickExplainsAndHighlightsOnlyWhileOpen)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    Watching watch;
    platform::ScopedDialogs scope(watch);
    std::vector<bool> highlighted;
    platform::Colour markedBack = 0;
    watch.onMessage = [&](const QString&) {
        // Cell 12 is row 2, column 3, box 1.
        highlighted = {s.w.board().gridFlat(3), s.w.board().gridFlat(10), s.w.board().gridFlat(21), s.w.board().gridFlat(81)};
        markedBack = s.w.board().gridBack(12);
    };
    const platform::Colour before = s.w.board().gridBack(30);
    clickLabel(s.w, 12);
    ASSERT_EQ(watch.texts.size(), 1);
    EXPECT_EQ(watch.texts[0],
              "\r\nThe process below explains how the choice of 247 for this cell was calculated\r\n\r\n"
              "Examine the row, column and box highlighted, numbers already given cannot be used in the cell\r\n"
              "Col 3 given: number 8\r\nRow 2 given: numbers 6, 1, 9 and 5\r\nBox 1 given: numbers 5, 3, 6, 9 and 8\r\n\r\n"
              "Therefore from a range of 1 to 9, the choice of numbers left is 2,4 and 7");
    EXPECT_EQ(highlighted, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(markedBack, platform::rgb(10, 10, 10));
    EXPECT_FALSE(s.w.board().gridFlat(12));
    EXPECT_EQ(s.w.board().gridBack(30), before);

    EXPECT_EQ(toolTipAt(s.w.board().candidatePanel(), s.w.board().candidatePanel()->cellRect(12).center()), "Cell 12, Choices=247");

    watch.texts.clear();
    clickLabel(s.w, 1);
    EXPECT_EQ(watch.texts, QStringList{"Cell number 1 has a given value of 5"});

    std::vector<int> flat;
    watch.onMessage = [&](const QString&) {
        flat.clear();
        for (int cell = 1; cell <= 81; ++cell)
            if (s.w.board().gridFlat(cell)) flat.push_back(cell);
    };
    watch.texts.clear();
    QTest::mouseClick(s.w.board().candidatePanel(), Qt::LeftButton, {}, s.w.board().candidatePanel()->boxRect(9).topLeft() + QPoint(3, 3));
    EXPECT_EQ(watch.texts, QStringList{"This is box number 9"});
    EXPECT_EQ(flat, (std::vector<int>{61, 62, 63, 70, 71, 72, 79, 80, 81}));
    EXPECT_FALSE(s.w.board().gridFlat(61));
}

// ---- manual solving and hints --------------------------------------------------------------------

// A peer pair: cell `single` has one candidate d, `other` (same unit) has d among 2+.
std::pair<int, int> deadlyPair(const sudoku::SudokuGrid& g)
{
    for (int y = 1; y <= 81; ++y) {
        if (g.hasValue(y) || g.candidateCount(y) != 1) continue;
        for (int x = 1; x <= 81; ++x) {
            if (x == y || g.hasValue(x) || g.candidateCount(x) < 2 || !(g.candidates(x) & g.candidates(y))) continue;
            if (sudoku::getrow(x) == sudoku::getrow(y) || sudoku::getcol(x) == sudoku::getcol(y) ||
                sudoku::getbox(x) == sudoku::getbox(y))
                return {y, x};
        }
    }
    return {0, 0};
}

TEST(SudokuManual, PlacementsAreCheckedRecordedAndUndone)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    EXPECT_EQ(s.w.manual().hintsList()->count(), 3);
    EXPECT_EQ(s.w.manual().hintsList()->item(0)->text(), "Place values in the grid manually:");
    const sudoku::SudokuGrid& g = s.w.engine().grid();

    // Cell 3 (row 1) may hold 1, 2 or 4.
    clickGrid(s.w, 2, Qt::LeftButton);
    EXPECT_EQ(s.w.manual().cellChoiceLabel()->text(), "124");
    EXPECT_EQ(s.w.board().markedCell(), 3);
    QTest::keyClick(&s.w, Qt::Key_5);
    EXPECT_FALSE(g.hasValue(3)) << "a digit outside the choices is ignored";
    QTest::keyClick(&s.w, Qt::Key_4);
    EXPECT_EQ(gridText(s.w, 2), "4");
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);
    EXPECT_EQ(s.w.manual().movesList()->item(0)->text(), "C03 = 4");

    const auto [single, other] = deadlyPair(g);
    ASSERT_NE(single, 0);
    const int digit = sudoku::lowestDigit(g.candidates(single));
    clickGrid(s.w, other - 1, Qt::LeftButton);
    platform::Colour deadBack = 0;
    Watching watch;
    watch.onMessage = [&, cell = single](const QString&) { deadBack = s.w.board().gridBack(cell); };
    platform::setDialogs(&watch);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    platform::setDialogs(&env.dialogs);
    ASSERT_EQ(watch.texts.size(), 1);
    EXPECT_EQ(watch.texts[0], QString("placing %1 in this cell will result in no choices for cell %2\r\nSelect another choice for this cell")
                                  .arg(digit)
                                  .arg(single));
    EXPECT_EQ(deadBack, platform::rgb(128, 0, 0));
    EXPECT_FALSE(g.hasValue(other));
    EXPECT_EQ(s.w.manual().movesList()->count(), 1) << "a refused placement makes no entry";

    clickGrid(s.w, single - 1, Qt::LeftButton);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    ASSERT_EQ(s.w.manual().movesList()->count(), 2);
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_FALSE(g.hasValue(single));
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);
    EXPECT_EQ(s.w.manual().movesList()->item(0)->text(), "C03 = 4");
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_FALSE(g.hasValue(3));
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});

    // Keys on a given cell and Delete with no digit placed change nothing.
    clickGrid(s.w, 0, Qt::LeftButton);
    QTest::keyClick(&s.w, Qt::Key_Delete);
    EXPECT_EQ(gridText(s.w, 0), "5");
}

TEST(SudokuManual, PlacingTheLastDigitAnnouncesTheSolutionAndLeavesNoHint)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    ASSERT_TRUE(gridFull(s.w));
    std::array<int, 82> solution{};
    for (int cell = 1; cell <= 81; ++cell) solution[static_cast<std::size_t>(cell)] = gridText(s.w, cell - 1).toInt();
    chooseTab(s.w, 3);
    std::vector<int> blanks;
    for (int cell = 1; cell <= 81; ++cell)
        if (gridText(s.w, cell - 1).isEmpty()) blanks.push_back(cell);
    ASSERT_EQ(blanks.size(), 55u);
    for (std::size_t i = 0; i + 1 < blanks.size(); ++i) s.w.manual().placeValue(blanks[i], solution[static_cast<std::size_t>(blanks[i])]);
    env.dialogs.clear();
    const int last = blanks.back();
    clickGrid(s.w, last - 1, Qt::LeftButton);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + solution[static_cast<std::size_t>(last)]));
    EXPECT_EQ(env.messages(), QStringList{"Puzzle is solved"});
    EXPECT_EQ(s.w.manual().movesList()->count(), 55) << "the last move is recorded too";
    EXPECT_EQ(s.w.manual().movesList()->item(54)->text(),
              QString("C%1 = %2").arg(last, 2, 10, QLatin1Char('0')).arg(solution[static_cast<std::size_t>(last)]));
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().cellHintButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Sorry no hints"});
}

// Solves puzzle `n` on the AutoSolve tab and returns its solution by cell.
std::array<int, 82> solutionOf(Shown& s, int n)
{
    loadNumber(s.w, n);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    std::array<int, 82> solution{};
    for (int cell = 1; cell <= 81; ++cell) solution[static_cast<std::size_t>(cell)] = s.w.engine().grid().value(cell);
    return solution;
}

TEST(SudokuManual, UndoAfterSolveLetsTheCellBeFilledAgain)
{
    Env env;
    Shown s;
    const std::array<int, 82> solution = solutionOf(s, 1);
    chooseTab(s.w, 3);
    const sudoku::SudokuGrid loaded = s.w.engine().grid();
    int cell = 1;
    while (loaded.hasValue(cell)) ++cell;
    const int digit = solution[static_cast<std::size_t>(cell)];
    clickGrid(s.w, cell - 1, Qt::LeftButton);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);

    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Done"});
    // The box takes the program's name for its title, wide enough to show it whole.
    ASSERT_EQ(env.dialogs.asked().size(), 1u);
    const auto box = testsupport::shownMessageBox(env.dialogs.asked()[0]);
    EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
    EXPECT_FALSE(box->windowTitle().isEmpty());
    EXPECT_GE(box->width(), platform::titleBarWidth(box->windowTitle(), box.get()));
    box->hide();
    EXPECT_TRUE(gridFull(s.w));
    for (int n = 1; n <= 81; ++n) EXPECT_EQ(s.w.engine().grid().given(n), loaded.given(n)) << "cell " << n;

    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_FALSE(s.w.engine().grid().hasValue(cell));
    EXPECT_EQ(s.w.manual().movesList()->count(), 0);
    clickGrid(s.w, cell - 1, Qt::LeftButton);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    EXPECT_EQ(s.w.engine().grid().value(cell), digit) << "the cell takes its digit again";
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);
}

TEST(SudokuManual, ResetAndLoadingStartTheMovesAfresh)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    clickGrid(s.w, 2, Qt::LeftButton);
    QTest::keyClick(&s.w, Qt::Key_4);
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);
    QTest::mouseClick(s.w.manual().resetButton(), Qt::LeftButton);
    EXPECT_FALSE(s.w.engine().grid().hasValue(3)) << "Reset shows the puzzle as loaded";
    EXPECT_EQ(s.w.manual().movesList()->count(), 0);
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});

    clickGrid(s.w, 2, Qt::LeftButton);
    QTest::keyClick(&s.w, Qt::Key_4);
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);
    loadNumber(s.w, 2);
    EXPECT_EQ(s.w.manual().movesList()->count(), 0) << "another puzzle starts without moves";
    const std::string loaded = s.w.engine().grid().snapshot();
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});
    EXPECT_EQ(s.w.engine().grid().snapshot(), loaded);
}

TEST(SudokuManual, RefusingACellsOnlyChoiceAsksForUndo)
{
    Env env;
    // Cells 8 and 9 of row 1 are both left with the single choice 8.
    writeFile(env.path("Puzzles.sud"), "#1\r\n1234567..\r\n.........\r\n.........\r\n.......9.\r\n.........\r\n"
                                       ".........\r\n........9\r\n.........\r\n.........\r\n");
    Shown s;
    loadNumber(s.w, 1);
    chooseTab(s.w, 3);
    clickGrid(s.w, 7, Qt::LeftButton);
    ASSERT_EQ(s.w.manual().cellChoiceLabel()->text(), "8");
    env.dialogs.clear();
    QTest::keyClick(&s.w, Qt::Key_8);
    EXPECT_EQ(env.messages(),
              QStringList{"placing 8 in this cell will result in no choices for cell 9\r\nYou must now undo previous placements"});
    EXPECT_TRUE(gridText(s.w, 7).isEmpty());
    EXPECT_EQ(s.w.manual().movesList()->count(), 0);
}

TEST(SudokuManual, PanelsShowWhatIsStillPossible)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    // Row 1 of the puzzle misses 1, 2, 4, 6, 8 and 9.
    EXPECT_EQ(s.w.manual().rowChoiceLabel(0)->text(), "124689");
    EXPECT_EQ(s.w.manual().columnChoiceLabel(0)->text(), "1  2  3  9  ");
}

TEST(SudokuManual, DoubleClickOffersOnlyTheCellsChoices)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    doubleClickGrid(s.w, 2);
    EXPECT_EQ(s.w.manual().currentCell(), 0) << "nothing happens outside the ManualSolve tab";
    chooseTab(s.w, 3);
    doubleClickGrid(s.w, 2);
    EXPECT_EQ(s.w.manual().currentCell(), 3);
    QStringList visible;
    for (int digit = 1; digit <= 9; ++digit)
        if (s.w.manual().digitChoice(digit)->isVisible()) visible << s.w.manual().digitChoice(digit)->text();
    EXPECT_EQ(visible, (QStringList{"1", "2", "4"}));
    EXPECT_TRUE(s.w.manual().cancelChoice()->isVisible());
    s.w.manual().choicesMenu()->hide();
    s.w.manual().digitChoice(2)->trigger();
    EXPECT_EQ(gridText(s.w, 2), "2");
}

TEST(SudokuManual, TheChoicesMenuOnAGivenCellPlacesNothingThatUndoCouldErase)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    // Cell 1 is a given 5: the pop-up offers its own digit.
    doubleClickGrid(s.w, 0);
    ASSERT_TRUE(s.w.manual().digitChoice(5)->isVisible());
    s.w.manual().choicesMenu()->hide();
    s.w.manual().digitChoice(5)->trigger();
    EXPECT_EQ(s.w.manual().movesList()->count(), 0) << "a given digit is no move";
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});
    EXPECT_EQ(gridText(s.w, 0), "5");
    EXPECT_TRUE(s.w.engine().grid().given(1));
}

TEST(SudokuHints, RuleOneListsItsSinglesAndPlacesNothing)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    chooseTab(s.w, 3);
    const std::string before = s.w.engine().grid().snapshot();
    QTest::mouseClick(s.w.manual().ruleHintButton(0), Qt::LeftButton);
    QStringList hints;
    for (int i = 0; i < s.w.manual().hintsList()->count(); ++i) hints << s.w.manual().hintsList()->item(i)->text();
    ASSERT_GE(hints.size(), 4);
    EXPECT_EQ(hints[0], "APPLY RULE 1");
    EXPECT_TRUE(hints[1].startsWith("This rule generated ")) << hints[1].toStdString();
    EXPECT_TRUE(hints[1].endsWith(" single values:"));
    // Rule 1 alone solves this puzzle: every blank is named once.
    EXPECT_EQ(hints[2], "THE PUZZLE IS SOLVED");
    EXPECT_TRUE(hints[3].startsWith("Row= "));
    const int named = static_cast<int>(hints.filter(QRegularExpression("^Row= ")).size());
    EXPECT_EQ(hints[1], QString("This rule generated %1 single values:").arg(named));
    EXPECT_EQ(named, 55) << "puzzle 1 has 55 blanks";
    EXPECT_TRUE(hints.contains("These single values were deduced based on the following logic:"));
    EXPECT_EQ(s.w.engine().grid().snapshot(), before) << "the grid shows no new digits";

    // Each value line names a placement the log explains, in the log's order.
    const QRegularExpression valueLine("^Row= (\\d), Col= (\\d), Cell= (\\d+), Value= (\\d)$");
    QStringList placedInLog;
    for (const QString& l : logLines(s.w))
        if (l.startsWith("02Set row")) placedInLog << l.mid(2);
    QStringList placedInHints;
    for (const QString& h : hints) {
        const auto m = valueLine.match(h);
        if (m.hasMatch())
            placedInHints << QString("Set row %1, col %2, cell %3 to value %4").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
    }
    EXPECT_EQ(placedInHints, placedInLog);

    // A right click on a value line places its digit like a typed one.
    int row = 2;
    while (!hints[row].startsWith("Row=")) ++row;
    const auto m = valueLine.match(hints[row]);
    ASSERT_TRUE(m.hasMatch()) << hints[row].toStdString();
    const int cell = m.captured(3).toInt(), digit = m.captured(4).toInt();
    const QRect r = s.w.manual().hintsList()->visualItemRect(s.w.manual().hintsList()->item(row));
    QTest::mouseClick(s.w.manual().hintsList()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(s.w.manual().currentCell(), cell);
    EXPECT_FALSE(s.w.engine().grid().hasValue(cell));
    QTest::mouseClick(s.w.manual().hintsList()->viewport(), Qt::RightButton, {}, r.center());
    EXPECT_EQ(s.w.engine().grid().value(cell), digit);
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);

    // Other lines place nothing.
    const QRect heading = s.w.manual().hintsList()->visualItemRect(s.w.manual().hintsList()->item(0));
    QTest::mouseClick(s.w.manual().hintsList()->viewport(), Qt::RightButton, {}, heading.center());
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);
}

TEST(SudokuHints, EveryRuleListsTheSinglesItsLogExplains)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    const QRegularExpression valueLine("^Row= (\\d), Col= (\\d), Cell= (\\d+), Value= (\\d)$");
    int withSingles = 0, without = 0;
    for (int k = 0; k < 6; ++k) {
        const std::string before = s.w.engine().grid().snapshot();
        QTest::mouseClick(s.w.manual().ruleHintButton(k), Qt::LeftButton);
        QStringList hints;
        for (int i = 0; i < s.w.manual().hintsList()->count(); ++i) hints << s.w.manual().hintsList()->item(i)->text();
        ASSERT_GE(hints.size(), 2) << k;
        EXPECT_EQ(hints[0], QString("APPLY RULE %1").arg(k + 1));
        // The placements the log shows after its last "Place additional" line.
        const QStringList log = logLines(s.w);
        int last = -1;
        for (int i = 0; i < log.size(); ++i)
            if (log[i].mid(2).startsWith("Place additional ")) last = i;
        QStringList placedInLog;
        for (int i = last + 1; last >= 0 && i < log.size(); ++i)
            if (log[i].startsWith("02Set row")) placedInLog << log[i].mid(2);
        QStringList named;
        for (const QString& h : hints) {
            const auto m = valueLine.match(h);
            if (m.hasMatch())
                named << QString("Set row %1, col %2, cell %3 to value %4")
                             .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
        }
        if (last < 0) {
            ++without;
            EXPECT_EQ(hints[1], "This rule did not generate any single values") << k;
            EXPECT_TRUE(named.isEmpty()) << k;
        } else {
            ++withSingles;
            EXPECT_EQ(hints[1], QString("This rule generated %1 single values:").arg(placedInLog.size())) << k;
            EXPECT_EQ(named, placedInLog) << k;
        }
        EXPECT_EQ(s.w.engine().grid().snapshot(), before) << "rule " << k + 1 << " placed nothing";
    }
    EXPECT_GT(withSingles, 0);
    EXPECT_GT(without, 0) << "puzzle 3 has rules that find nothing";
}

TEST(SudokuHints, SolveOnTheManualTabShowsWhenThereIsNoSolution)
{
    Env env;
    Shown s;
    const std::array<int, 82> solution = solutionOf(s, 1);
    chooseTab(s.w, 3);
    // A wrong digit that the placement check still lets through.
    const sudoku::SudokuGrid& g = s.w.engine().grid();
    int wrongCell = 0;
    for (int cell = 1; cell <= 81 && !wrongCell; ++cell) {
        if (g.hasValue(cell) || g.candidateCount(cell) < 2) continue;
        for (int d = 1; d <= 9 && !wrongCell; ++d) {
            if (d == solution[static_cast<std::size_t>(cell)] || !(g.candidates(cell) & sudoku::bit(d))) continue;
            s.w.manual().placeValue(cell, d);
            if (s.w.manual().movesList()->count() == 1) wrongCell = cell;
        }
    }
    ASSERT_NE(wrongCell, 0);
    const std::string before = g.snapshot();
    std::array<bool, 82> givens{};
    for (int cell = 1; cell <= 81; ++cell) givens[static_cast<std::size_t>(cell)] = g.given(cell);

    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(),
              QStringList{"There appears to be no possible solution to this puzzle.\r\nPlease check you number placements."});
    EXPECT_EQ(g.snapshot(), before) << "the grid is left as the user left it, not half filled";
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(g.given(cell), givens[static_cast<std::size_t>(cell)]) << cell;
    const QByteArray log = fileBytes(env.path("Eventlog.txt"));
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains("Solved with"));

    // The wrong move can be taken back and the puzzle solved.
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_FALSE(g.hasValue(wrongCell));
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Done"});
    EXPECT_TRUE(gridFull(s.w));
}

TEST(SudokuHints, CellHintNamesTheFewestChoicesLowestCell)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    const sudoku::SudokuGrid& g = s.w.engine().grid();
    int best = 0;
    for (int cell = 1; cell <= 81; ++cell)
        if (g.candidateCount(cell) >= 2 && (best == 0 || g.candidateCount(cell) < g.candidateCount(best))) best = cell;
    QTest::mouseClick(s.w.manual().cellHintButton(), Qt::LeftButton);
    ASSERT_EQ(env.messages().size(), 1);
    EXPECT_EQ(env.messages()[0], QString("Cell %1 has choices: %2")
                                     .arg(best, 2, 10, QLatin1Char('0'))
                                     .arg(QString::fromStdString(g.candidateText(best))));
    EXPECT_EQ(s.w.manual().currentCell(), best);
}

TEST(SudokuHints, SolveOnTheManualTabWritesTheEventLogFile)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    chooseTab(s.w, 3);
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_TRUE(gridFull(s.w));
    EXPECT_EQ(env.messages().last(), "Done");
    const QByteArray log = fileBytes(env.path("Eventlog.txt"));
    EXPECT_TRUE(log.contains("\r\nSet row")) << "lines without their colour prefix";
    EXPECT_FALSE(log.contains("02Set row"));
}

TEST(SudokuHints, AReadOnlyEventLogFileIsLeftAsItIsAndToldOnce)
{
    Env env;
    writeFile(env.path("Eventlog.txt"), "mine\r\n");
    testsupport::makeReadOnly(env.path("Eventlog.txt").toStdString());
    Shown s;
    for (int puzzle : {1, 2}) {
        loadNumber(s.w, puzzle);
        chooseTab(s.w, 3);
        QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    }
    EXPECT_EQ(env.messages().filter("could not be written").size(), 1) << env.messages().join("|").toStdString();
    EXPECT_TRUE(env.messages().contains("The file \"Eventlog.txt\" could not be written: the file is read-only.\r\n"
                                        "It is left as it is and the changes are not saved in it."));
    EXPECT_EQ(fileBytes(env.path("Eventlog.txt")), QByteArray("mine\r\n"));
}

// ---- the painted grid and candidate panel -------------------------------------------------------

// The colour painted at the middle of `r`'s left edge, just inside its frame.
QColor insideColour(const QImage& image, const QRect& r) { return image.pixelColor(r.left() + 3, r.center().y()); }

TEST(SudokuBoard, CellsAreFoundByArithmeticOnScreenAndOnPaper)
{
    sudokuboard::SudokuGridView view;
    for (int cell = 1; cell <= 81; ++cell) {
        const QRect r = view.cellRect(cell);
        EXPECT_EQ(view.cellAt(r.center()), cell);
        EXPECT_EQ(view.cellAt(r.topLeft()), cell);
        EXPECT_EQ(view.cellAt(r.bottomRight()), cell);
    }
    // Boxes of 345 by 315 twips, blocks 45 twips apart: the gaps belong to no cell.
    EXPECT_EQ(view.cellRect(1), QRect(0, 0, 23, 21));
    EXPECT_EQ(view.cellRect(4), QRect(72, 0, 23, 21));
    EXPECT_EQ(view.cellRect(81), QRect(190, 174, 23, 21));
    for (const QPoint gap : {QPoint(70, 5), QPoint(5, 64), QPoint(142, 140), QPoint(-1, 5), QPoint(213, 5)})
        EXPECT_EQ(view.cellAt(gap), 0) << gap.x() << "," << gap.y();

    sudokuboard::GridLayout paper;
    paper.origin = {1200, 8600};
    paper.cell = {600, 600};
    EXPECT_EQ(sudokuboard::cellAt(paper, {1200 + 600 * 4 + 10, 8600 + 600 * 8 + 599}), 81 - 4);
    EXPECT_EQ(sudokuboard::cellAt(paper, {1199, 8700}), 0);
    EXPECT_EQ(sudokuboard::cellRect(paper, 10), QRectF(1200, 9200, 600, 600));

    sudokuboard::CandidatePanel panel;
    for (int cell = 1; cell <= 81; ++cell) {
        const QRect r = panel.cellRect(cell);
        EXPECT_EQ(panel.cellAt(r.center()), cell);
        EXPECT_EQ(panel.boxAt(r.center()), sudoku::getbox(cell));
    }
    for (int box = 1; box <= 9; ++box) {
        const QRect r = panel.boxRect(box);
        EXPECT_EQ(panel.boxAt(r.topLeft() + QPoint(3, 3)), box);
        EXPECT_EQ(panel.cellAt(r.topLeft() + QPoint(3, 3)), 0) << "the frame's edge is no label";
    }
    EXPECT_EQ(panel.boxAt(QPoint(2, 2)), 0) << "the panel's own caption is no box";
}

TEST(SudokuBoard, ThePrintedGridShadesTheGivensOfTheSolutionOnly)
{
    sudoku::SudokuGrid g;
    g.setValue(1, 5);
    g.setGiven(1, true);
    g.setValue(2, 3); // placed by the solver
    // A page of twips at a twentieth of a pixel each: squares of 30 pixels.
    constexpr double scale = 0.05;
    const QFont font = platform::printFont(QStringLiteral("Courier"), 20);
    auto paint = [&](bool solution) {
        QImage page(1200, 1200, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        sudokuboard::paintPrintedGrid(p, scale, g, {1200, 1200, 600, solution}, font);
        return page;
    };
    sudokuboard::GridLayout at;
    at.origin = {1200, 1200};
    at.cell = {600, 600};
    auto inside = [&](const QImage&, int cell) {
        const QRectF r = sudokuboard::cellRect(at, cell);
        return QRect(static_cast<int>(r.x() * scale) + 3, static_cast<int>(r.y() * scale) + 3, 24, 24);
    };
    auto inked = [&](const QImage& page, int cell) {
        const QRect r = inside(page, cell);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(page.pixel(x, y)) < 100) return true;
        return false;
    };
    const QImage puzzle = paint(false), solution = paint(true);
    EXPECT_EQ(puzzle.pixelColor(inside(puzzle, 1).topLeft()), QColor(Qt::white));
    EXPECT_EQ(solution.pixelColor(inside(solution, 1).topLeft()), QColor(192, 192, 192)) << "a given square is grey";
    EXPECT_EQ(solution.pixelColor(inside(solution, 2).topLeft()), QColor(Qt::white));
    EXPECT_TRUE(inked(puzzle, 1)) << "the given digit";
    EXPECT_FALSE(inked(puzzle, 2)) << "the puzzle shows no solved digit";
    EXPECT_TRUE(inked(solution, 2));
    EXPECT_FALSE(inked(solution, 3)) << "an empty box prints nothing";
    // Cells are outlined, and the blocks' outlines are wider.
    const auto dark = [&](int x) { return qGray(puzzle.pixel(x, 60 + 45)) < 100 ? 1 : 0; };
    EXPECT_EQ(dark(60 + 30 - 1) + dark(60 + 30) + dark(60 + 30 + 1), 1) << "the line between cells 1 and 2 is one pixel";
    EXPECT_EQ(dark(60 + 90 - 2) + dark(60 + 90 - 1) + dark(60 + 90) + dark(60 + 90 + 1) + dark(60 + 90 + 2), 5)
        << "a block line is wider";
}

TEST(SudokuBoard, TheWindowPaintsTheEnginesStateAndItsMarks)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    const QImage before = s.w.board().gridView()->grab().toImage();
    EXPECT_EQ(insideColour(before, s.w.board().gridView()->cellRect(1)), platform::toQColor(s.w.board().gridBack(1)));
    EXPECT_EQ(insideColour(before, s.w.board().gridView()->cellRect(1)), QColor(180, 180, 180)) << "a given box";
    EXPECT_EQ(insideColour(before, s.w.board().gridView()->cellRect(3)), QColor(240, 240, 240));
    EXPECT_EQ(toolTipAt(s.w.board().gridView(), s.w.board().gridView()->cellRect(12).center()), "12");

    chooseTab(s.w, 3);
    clickGrid(s.w, 2, Qt::LeftButton);
    const QImage marked = s.w.board().gridView()->grab().toImage();
    EXPECT_EQ(insideColour(marked, s.w.board().gridView()->cellRect(3)), QColor(10, 10, 10)) << "the marked cell";
    QTest::keyClick(&s.w, Qt::Key_4);
    EXPECT_EQ(gridText(s.w, 2), "4");
}

TEST(SudokuBoard, ALongCandidateTextShowsWholeSqueezedIntoItsLabel)
{
    Env env;
    // Only cell 1 is given: cell 81 keeps all nine candidates.
    writeFile(env.path("Puzzles.sud"), "#1\r\n1........\r\n" + QByteArray(".........\r\n").repeated(8));
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    sudokuboard::CandidatePanel* panel = s.w.board().candidatePanel();
    ASSERT_EQ(panel->cellText(81), "123456789");
    const double squeeze = sudokuboard::textSqueeze(panel->font(), panel, "123456789", panel->cellRect(81).width() - 4);
    EXPECT_GT(squeeze, 0);
    EXPECT_LT(squeeze, 1) << "the text needs the squeeze";
    EXPECT_TRUE(panel->cutTexts().isEmpty()) << panel->cutTexts().join("; ").toStdString();
    EXPECT_TRUE(s.w.board().gridView()->cutTexts().isEmpty());
    // The label's right border stays clear of the digits.
    const QImage image = panel->grab().toImage();
    const QRect r = panel->cellRect(81);
    EXPECT_EQ(image.pixelColor(r.right() - 1, r.center().y()), platform::toQColor(s.w.board().labelBack(81)));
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
    ASSERT_EQ(tabs->hitRects().size(), 3u);
    for (int t = 1; t <= 3; ++t) {
        const int room = tabs->hitRects()[static_cast<std::size_t>(t - 1)].width() - 4;
        for (const QFont& f : {tabs->TabFont(), tabs->TabFontActive()})
            EXPECT_LE(QFontMetrics(f).horizontalAdvance(tabs->Caption(t)), room) << tabs->Caption(t).toStdString();
    }

    // The longest status lines: a solve with retries, then one that gives up.
    loadNumber(s.w, 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    ASSERT_TRUE(s.w.solving().messageLabel()->text().startsWith("Solved with")) << s.w.solving().messageLabel()->text().toStdString();
    s.w.engine().controls().MesLab = "Solved with 250 retries";
    s.w.sync();
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    loadNumber(s.w, 2);
    s.w.engine().RetryLimit = 2;
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    s.w.engine().RetryLimit = 250;
    ASSERT_EQ(s.w.solving().messageLabel()->text(), "Tried 2 times, solution aborted");
    s.w.engine().controls().MesLab = "Tried 250 times, solution aborted";
    s.w.sync();
    EXPECT_ALL_TEXTS_WHOLE(s.w);

    // Interactive mode: the event log and the candidate panel.
    loadNumber(s.w, 3);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);

    // Create: the blank distributions, and the longest caption a saved puzzle gets.
    chooseTab(s.w, 2);
    EXPECT_ALL_TEXTS_WHOLE(s.w);
    s.w.engine().controls().PuzNumber = "Puzzle 999 of 999 (72 blanks)";
    s.w.engine().controls().CreateNote = "80 blanks, not 81: any more would give the puzzle a second solution";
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
    EXPECT_EQ(s.w.manual().rowChoiceLabel(1)->text(), "123456789");
    EXPECT_EQ(s.w.manual().columnChoiceLabel(1)->text(), "1  .  .  9");
    EXPECT_EQ(s.w.manual().columnChoiceLabel(0)->text(), "2  3  4  5  6  7  8  9  ");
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
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")).split('\n')[2], "marine.sch\r");
    EXPECT_EQ(s.w.tabStrip()->TabColor(), platform::rgb(70, 130, 200));
    EXPECT_EQ(s.w.progressBar()->BarFore(), platform::rgb(70, 130, 200));
    EXPECT_EQ(s.w.engine().colours().CandidateBackColour, platform::rgb(222, 236, 250));
    EXPECT_EQ(s.w.engine().colours().CandidateForeColour, 0u) << "cell text is black";
    EXPECT_EQ(s.w.solving().messageLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    loadNumber(s.w, 1);
    EXPECT_EQ(s.w.board().gridBack(1), platform::rgb(170, 200, 235)) << "givens take slot 4";
    EXPECT_EQ(s.w.board().gridBack(2), platform::rgb(222, 236, 250));

    // A short scheme gives the message, the default cells and an empty name.
    QByteArray twelve;
    for (int i = 0; i < 12; ++i) twelve += "1;2;3\r\n";
    writeFile(env.path("teal.sch"), twelve);
    s.w.schemeAction(15)->trigger();
    EXPECT_EQ(env.messages(),
              QStringList{"Color Scheme File: teal.sch cannot be read (it holds no colour scheme), defaults will be used"})
        << "it is there: not \"not found\"";
    EXPECT_EQ(s.w.options().schemeFileName(), "");
    EXPECT_EQ(fileBytes(env.path("Quadrix.cfg")).split('\n')[2], "\r");
    EXPECT_EQ(s.w.engine().colours().CandidateBackColour, platform::rgb(240, 240, 240));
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
    EXPECT_TRUE(env.messages().isEmpty());
}

// ---- tabs -------------------------------------------------------------------------------------------

TEST(SudokuTabs, SwitchingShowsTheTabsFramesAndResetsTheGrid)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    ASSERT_TRUE(gridFull(s.w));
    chooseTab(s.w, 3);
    EXPECT_EQ(s.w.shownTab(), SudokuTab::ManualSolve);
    EXPECT_FALSE(gridFull(s.w)) << "the puzzle shows again as loaded";
    EXPECT_EQ(gridText(s.w, 2), "4");
    EXPECT_FALSE(s.w.manual().rowFrame()->isHidden());
    EXPECT_TRUE(s.w.solving().frame()->isHidden());
    EXPECT_EQ(s.w.width(), 816); // 12240 twips
    chooseTab(s.w, 2);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(gridText(s.w, i), "") << i;
    EXPECT_FALSE(s.w.generator().frame()->isHidden());
    EXPECT_FALSE(s.w.puzzles().numberFrame()->isEnabled());
    chooseTab(s.w, 1);
    EXPECT_FALSE(s.w.solving().frame()->isHidden());
    EXPECT_EQ(s.w.width(), 251); // 3760 twips
    s.w.engine().controls().MesLab = "something";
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
    for (int tab : {1, 2, 3, 1}) {
        chooseTab(s.w, tab);
        QCoreApplication::processEvents();
        tabs->grab(); // the tabs' places come from a drawing
        const QStringList cut = testsupport::cutControls(&s.w);
        EXPECT_TRUE(cut.isEmpty()) << "tab " << tab << ": " << cut.join("; ").toStdString();
        ASSERT_EQ(tabs->hitRects().size(), 3u);
        const QRect last = tabs->hitRects().back();
        EXPECT_LT(last.right(), tabs->width()) << "the last tab's right frame shows, tab " << tab;
    }
}

// ---- export, printing -----------------------------------------------------------------------------------

TEST(SudokuExport, TextAndCsvFilesAndTheirQuestions)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    s.w.menuAction(SudokuMenuCommand::SaveAsText)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"There is no solution to save"});
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    env.dialogs.clear();

    env.dialogs.answerFile(env.path("out.txt"));
    s.w.menuAction(SudokuMenuCommand::SaveAsText)->trigger();
    const QByteArray txt = fileBytes(env.path("out.txt"));
    EXPECT_TRUE(txt.startsWith("PUZZLE\r\n530070000\r\n600195000\r\n")) << txt.toStdString();
    EXPECT_TRUE(txt.contains("\r\nSOLUTION\r\n534678912\r\n"));
    EXPECT_TRUE(txt.endsWith("345286179\r\n"));
    EXPECT_EQ(env.messages().last(), "Puzzle and its solution saved in file: " + env.path("out.txt"));
    EXPECT_EQ(env.dialogs.asked()[0].title, "Select a TXT file to save Puzzle");

    env.dialogs.answerFile(env.path("out.csv"));
    s.w.menuAction(SudokuMenuCommand::SaveAsCsv)->trigger();
    const QByteArray csv = fileBytes(env.path("out.csv"));
    EXPECT_TRUE(csv.startsWith("PUZZLE\r\n\"5\",\"3\",\"\",\"\",\"7\",\"\",\"\",\"\",\"\"\r\n"));

    // Declining the overwrite question leaves the file as it was, with no confirmation.
    env.dialogs.clear();
    env.dialogs.answerFile(env.path("out.csv"));
    env.dialogs.answerMessage(MsgResult::No);
    s.w.menuAction(SudokuMenuCommand::SaveAsCsv)->trigger();
    EXPECT_EQ(fileBytes(env.path("out.csv")), csv);
    EXPECT_EQ(env.messages(), QStringList{"OverWrite file: " + env.path("out.csv") + " ?"});

    // Cancelling the picker writes and says nothing.
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::SaveAsCsv)->trigger();
    EXPECT_TRUE(env.messages().isEmpty());
}

TEST(SudokuExport, AFailedWriteIsReportedNotConfirmed)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    env.dialogs.clear();
    struct Case { SudokuMenuCommand command; const char* extension; };
    for (const Case& c : {Case{SudokuMenuCommand::SaveAsText, ".txt"}, Case{SudokuMenuCommand::SaveAsXls, ".xls"}}) {
        const QString target = env.path("missing-folder/out") + c.extension;
        env.dialogs.answerFile(target);
        s.w.menuAction(c.command)->trigger();
        EXPECT_EQ(env.messages().last(), "Puzzle and its solution could not be saved in file: " + target) << c.extension;
    }
}

TEST(SudokuExport, XlsOpensInAnIndependentReader)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    env.dialogs.answerFile(env.path("out.xls"));
    s.w.menuAction(SudokuMenuCommand::SaveAsXls)->trigger();
    const QByteArray xls = fileBytes(env.path("out.xls"));
    ASSERT_TRUE(xls.startsWith(QByteArray::fromHex("0900040002001000")));
    EXPECT_TRUE(xls.endsWith(QByteArray::fromHex("0A000000")));
    // Records: BOF, grid lines, 4 margins, 2 fonts, widths, 2 headings, 30 givens, 81 digits, EOF.
    const int expected = 8 + 6 + 4 * 12 + 2 * 14 + 8 + (12 + 6) + (12 + 8) + 30 * 13 + 81 * 13 + 4;
    EXPECT_EQ(xls.size(), expected);

    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    QProcess check;
    if (python.isEmpty()) GTEST_SKIP() << "no system python3 to read the file back";
    check.start(python, {"-c",
                         "import os, sys, xlrd\n"
                         "book = xlrd.open_workbook(sys.argv[1], logfile=open(os.devnull, 'w'))\n"
                         "sh = book.sheet_by_index(0)\n"
                         "print(sh.cell_value(0, 1), sh.cell_value(12, 1))\n"
                         "print(''.join(str(int(sh.cell_value(14, c))) for c in range(1, 10)))\n"
                         "print(''.join(str(int(v)) if v != '' else '0' for v in sh.row_values(2)[1:10]))\n",
                         env.path("out.xls")});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString err = QString::fromUtf8(check.readAllStandardError());
    if (err.contains("No module named")) GTEST_SKIP() << "python3-xlrd is not installed";
    EXPECT_EQ(check.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()), "PUZZLE SOLUTION\n534678912\n530070000\n");
}

TEST(SudokuPrint, TextPrintoutGoesToTheCurrentFolder)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    s.w.menuAction(SudokuMenuCommand::PrintEventLogToFile)->trigger();
    ASSERT_EQ(env.messages().size(), 1);
    const QString name = env.messages()[0].mid(QString("Printed to: ").size());
    EXPECT_TRUE(name.startsWith("P#3@")) << name.toStdString();
    const QByteArray bytes = fileBytes(env.path(name));
    EXPECT_TRUE(bytes.startsWith("   Puzzle Number 3\r\n\r\n   +---+---+---+---+---+---+---+---+---+\r\n"
                                 "   | 5 | 3 |   |   | 7 |   |   |   |   | \r\n"));
    EXPECT_TRUE(bytes.contains("\r\n   EVENT LOG\r\n   Puzzle has been read and analysed\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n   Quadrix Puzzle Solution and Creation\r\n"));
}

TEST(SudokuPrint, ACreatedPuzzlePrintsAsNewAndAsItsNumberOnceSaved)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 2);
    s.w.engine().RetryLimit = 100000;
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    ASSERT_EQ(s.w.puzzles().numberBox()->text(), "NEW");
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintPuzzleToFile)->trigger();
    ASSERT_EQ(env.messages().size(), 1);
    const QString created = env.messages()[0].mid(QString("Printed to: ").size());
    EXPECT_TRUE(created.startsWith("P#NEW@")) << created.toStdString();
    const QByteArray bytes = fileBytes(env.path(created));
    EXPECT_TRUE(bytes.startsWith("   Puzzle Number NEW\r\n")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.contains("\r\n   Puzzle Number NEW Solution\r\n"));

    env.dialogs.clear();
    env.dialogs.answerMessage(MsgResult::Yes);
    QTest::mouseClick(s.w.generator().saveButton(), Qt::LeftButton);
    ASSERT_EQ(env.messages().last(), "Puzzle# 4 added to file: " + env.path("Puzzles.sud"));
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintPuzzleToFile)->trigger();
    ASSERT_EQ(env.messages().size(), 1);
    const QString saved = env.messages()[0].mid(QString("Printed to: ").size());
    EXPECT_TRUE(saved.startsWith("P#4@")) << saved.toStdString();
    EXPECT_TRUE(fileBytes(env.path(saved)).startsWith("   Puzzle Number 4\r\n"));
}

TEST(SudokuPrint, PrinterCommandsNeedAPuzzleAndStopAfterTheMessage)
{
    Env env;
    Shown s;
    s.w.printout().setPdfOutputForTests(env.path("page.pdf"));
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Select a puzzle first"}) << "no question follows";
    EXPECT_FALSE(QFile::exists(env.path("page.pdf")));
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintEventLog)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Select a puzzle first"});

    loadNumber(s.w, 3);
    env.dialogs.clear();
    env.dialogs.answerMessage(MsgResult::No);
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Do you wish to print the puzzle and its solution?"});
    EXPECT_FALSE(QFile::exists(env.path("page.pdf")));

    env.dialogs.answerMessage(MsgResult::Yes);
    s.w.menuAction(SudokuMenuCommand::PrintEventLog)->trigger();
    EXPECT_TRUE(fileBytes(env.path("page.pdf")).startsWith("%PDF"));
}

TEST(SudokuPrint, WithoutAPrinterThePageGoesToAChosenPdf)
{
    if (!platform::PrinterObject::defaultPrinterName().isEmpty()) GTEST_SKIP() << "a system printer is installed";
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    env.dialogs.answerMessage(MsgResult::Yes);
    env.dialogs.answerFile(env.path("chosen"));
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_TRUE(fileBytes(env.path("chosen.pdf")).startsWith("%PDF"));
}

} // namespace
