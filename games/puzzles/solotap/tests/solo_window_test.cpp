#include "games/puzzles/solotap/SoloWindow.h"

#include "controls/common/HelpForm.h"
#include "controls/common/ScrambleKeys.h"
#include "controls/common/SummedLine.h"
#include "platform/files.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace solotap;

namespace {

const std::string kKey(ScrambleKeys::kDefaultSummedKey);
constexpr const char* kIncorrect = "Solotap.SCO incorrect, new file will be created";

std::filesystem::path fileIn(const testsupport::WindowTestEnv& env)
{
    return std::filesystem::path(env.path().toStdString()) / "Solotap.sco";
}

RecordTable fileTable(const testsupport::WindowTestEnv& env)
{
    RecordTable t;
    t.enter("unread", 38);
    EXPECT_TRUE(t.read(fileIn(env), kKey).whole());
    return t;
}

// A release over cell i of the board.
void clickCell(SoloWindow& w, int i)
{
    QTest::mouseClick(w.boardView(), Qt::LeftButton, {}, PegView::cellRect(i).center());
}

// Runs `open`; once the modal window named `objectName` shows, `act` runs on
// it (it must close the window, or the test hangs on it).
void whileModal(const char* objectName, const std::function<void(QWidget*)>& act, const std::function<void()>& open)
{
    QTimer poll;
    bool done = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done)
            return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(objectName) && top->isVisible()) {
                done = true;
                act(top);
                return;
            }
    });
    poll.start(5);
    open();
    EXPECT_TRUE(done) << objectName << " never showed";
}

// Two pegs, one jump left: the jump ends the game with `removed` + 1 removed.
std::array<bool, kCells> lastJump()
{
    std::array<bool, kCells> pegs{};
    pegs[0] = pegs[9] = true;
    return pegs;
}

// Plays the last jump with `removed` before it and gives `name` to the record window.
void finishWithRecord(SoloWindow& w, int removed, const QString& name, QString* message = nullptr)
{
    w.setPositionForTests(lastJump(), removed);
    clickCell(w, 0);
    whileModal(
        RecordForm::kObjectName,
        [&](QWidget* top) {
            auto* form = static_cast<RecordForm*>(top);
            if (message)
                *message = form->message()->text();
            EXPECT_THAT(testsupport::cutTexts(form), ::testing::IsEmpty());
            // A blank name is not taken.
            form->nameBox()->setText(QStringLiteral("   "));
            form->okButton()->click();
            EXPECT_TRUE(form->isVisible());
            form->nameBox()->clear();
            QTest::keyClicks(form->nameBox(), name);
            form->okButton()->click();
        },
        [&] { clickCell(w, 18); });
}

} // namespace

TEST(SoloWindow, FirstStartWritesTheDefaultTableWithAMessage)
{
    testsupport::WindowTestEnv env;
    {
        SoloWindow w;
        w.show();
        EXPECT_EQ(env.dialogs().messageTexts(), QStringList{kIncorrect});
        EXPECT_EQ(fileTable(env).entries(), RecordTable::defaults());
        EXPECT_EQ(w.board().pegCount(), 48);
        EXPECT_EQ(w.board().movableCount(), 28);
        EXPECT_EQ(w.removedLabel()->text(), "");
        EXPECT_TRUE(w.removedLabel()->isVisible());
        EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
    }
    // The next start reads it back without a word.
    SoloWindow again;
    EXPECT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_EQ(again.table().entries(), RecordTable::defaults());
}

// One damaged line at start: the file is kept aside with its bytes, the
// user is told once what is wrong and where the file is kept, the good nine
// lines stay in the table and the damaged slot takes its default.
TEST(SoloWindow, ADamagedFileAtStartIsKeptAsideAndItsGoodLinesKept)
{
    testsupport::WindowTestEnv env;
    RecordTable other;
    other.enter("Other", 45);
    other.enter("Eight", 40);
    std::string bytes = other.format(kKey);
    bytes[7 * 32 + 5] = bytes[7 * 32 + 5] == 'A' ? 'B' : 'A'; // line 8's sum no longer matches
    ASSERT_TRUE(platform::writeAtomic(fileIn(env), bytes));
    ASSERT_TRUE(platform::writeAtomic(fileIn(env).string() + ".damaged", "earlier"));

    {
        SoloWindow w;
        const QStringList told = env.dialogs().messageTexts();
        ASSERT_EQ(told.size(), 1);
        for (const char* part : {"\"Solotap.sco\"", "line 8 of 10 is damaged", "9 good lines",
                                 "\"Solotap.sco.damaged.2\""})
            EXPECT_TRUE(told[0].contains(part)) << part << " in " << told[0].toStdString();
        EXPECT_EQ(env.dialogs().asked()[0].title, "Solotap");
        EXPECT_EQ(w.table().entry(3), "Other    45");
        EXPECT_EQ(w.table().entry(8), "Corwel   40");
        EXPECT_EQ(fileTable(env).entries(), w.table().entries());
    }
    EXPECT_EQ(platform::readBytes(fileIn(env).string() + ".damaged.2"), bytes);
    EXPECT_EQ(platform::readBytes(fileIn(env).string() + ".damaged"), "earlier");
    SoloWindow again;
    EXPECT_EQ(env.dialogs().messageTexts().size(), 1) << "the fresh file reads without a word";
    EXPECT_EQ(again.table().entry(3), "Other    45");
}

// An empty file holds nothing to keep: it is met as a first start is.
TEST(SoloWindow, AnEmptyFileAtStartIsReplacedLikeAMissingOne)
{
    testsupport::WindowTestEnv env;
    ASSERT_TRUE(platform::writeAtomic(fileIn(env), ""));
    SoloWindow w;
    EXPECT_EQ(env.dialogs().messageTexts(), QStringList{kIncorrect});
    EXPECT_EQ(fileTable(env).entries(), RecordTable::defaults());
    EXPECT_FALSE(std::filesystem::exists(fileIn(env).string() + ".damaged"));
}

// A folder in the file's place is told of once and left alone; records of
// the run are kept in memory and the user is told they are not written.
TEST(SoloWindow, AFolderInPlaceOfTheFileIsLeftAlone)
{
    testsupport::WindowTestEnv env;
    std::filesystem::create_directory(fileIn(env));
    SoloWindow w;
    w.show();
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(env.dialogs().messageTexts()[0].contains("left as it is"))
        << env.dialogs().messageTexts()[0].toStdString();
    EXPECT_EQ(w.table().entries(), RecordTable::defaults());

    finishWithRecord(w, 40, QStringLiteral("Ana"));
    EXPECT_EQ(w.table().entry(7), "Ana      41");
    ASSERT_EQ(env.dialogs().messageTexts().size(), 2);
    EXPECT_EQ(env.dialogs().messageTexts()[1], "Solotap.sco could not be written; the records stay for this run only.")
        << "nothing is tried over what could not be set aside";
    EXPECT_TRUE(std::filesystem::is_directory(fileIn(env)));
    EXPECT_TRUE(std::filesystem::is_empty(fileIn(env)));
}

// A read-only file, or a read-only folder, is left as it is: the user is told
// why the record is not written, and it stays for the run.
TEST(SoloWindow, AReadOnlyFileOrFolderIsLeftAsItIs)
{
    namespace fs = std::filesystem;
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "file");
        testsupport::WindowTestEnv env;
        RecordTable t;
        ASSERT_TRUE(t.write(fileIn(env), kKey));
        const auto before = platform::readBytes(fileIn(env));
        const fs::path dir = fileIn(env).parent_path();
        fs::permissions(folder ? dir : fileIn(env), folder ? kReadOnly | fs::perms::owner_exec : kReadOnly);
        {
            SoloWindow w;
            w.show();
            EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());
            finishWithRecord(w, 40, QStringLiteral("Ana"));
            EXPECT_EQ(w.table().entry(7), "Ana      41");
        }
        fs::permissions(dir, fs::perms::owner_all);
        ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
        EXPECT_EQ(env.dialogs().messageTexts()[0],
                  folder ? "Solotap.sco could not be written (its folder cannot be written); the records stay for this run only."
                         : "Solotap.sco could not be written (the file is read-only); the records stay for this run only.");
        EXPECT_EQ(platform::readBytes(fileIn(env)), before);
    }
}

TEST(SoloWindow, ClicksJumpPegsAndCountThem)
{
    testsupport::WindowTestEnv env;
    SoloWindow w;
    w.show();
    clickCell(w, 9); // no jump: nothing
    EXPECT_EQ(w.board().selected(), -1);
    clickCell(w, 1);
    EXPECT_EQ(w.board().selected(), 1);
    clickCell(w, 19);
    EXPECT_EQ(w.board().removed(), 1);
    EXPECT_EQ(w.removedLabel()->text(), " 1 REMOVED");
    EXPECT_FALSE(w.board().peg(10));

    clickCell(w, 4);
    clickCell(w, 1); // not one of cell 4's landings
    EXPECT_EQ(w.board().removed(), 1);
    EXPECT_EQ(w.board().selected(), 4);

    w.restartAction()->trigger();
    EXPECT_EQ(w.board().pegCount(), 48);
    EXPECT_EQ(w.board().selected(), -1);
    EXPECT_EQ(w.removedLabel()->text(), "");
}

TEST(SoloWindow, ThirtySevenAsksToRestartAndNoEndsTheProgram)
{
    testsupport::WindowTestEnv env;
    env.dialogs().answerMessage(platform::MsgResult::Ok); // the new file at start
    SoloWindow w;
    w.show();
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    w.setPositionForTests(lastJump(), 36);
    clickCell(w, 0);
    clickCell(w, 18);
    ASSERT_EQ(env.dialogs().asked().size(), 2u);
    EXPECT_EQ(env.dialogs().asked()[1].text, "No moves left, restart ?");
    EXPECT_EQ(env.dialogs().asked()[1].title, "Solotap");
    EXPECT_EQ(w.board().pegCount(), 48); // restarted
    EXPECT_EQ(fileTable(env).entries(), RecordTable::defaults());

    env.dialogs().answerMessage(platform::MsgResult::No);
    w.setPositionForTests(lastJump(), 36);
    clickCell(w, 0);
    clickCell(w, 18);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(env.dialogs().unexpected(), 0);
}

TEST(SoloWindow, ThirtyEightTakesTheNameIntoItsSlot)
{
    testsupport::WindowTestEnv env;
    SoloWindow w;
    w.show();
    QString message;
    finishWithRecord(w, 37, QStringLiteral("Ana"), &message);
    EXPECT_EQ(message, "THIS IS A NEW RECORD OF REMOVING 38 PIECES, ENTER YOUR NAME BELOW AND CLICK OK");
    EXPECT_EQ(fileTable(env).entry(10), "Ana      38");
    EXPECT_EQ(w.table().entry(10), "Ana      38");
    EXPECT_EQ(w.board().pegCount(), 48);

    // Forty replaces slot 8 whoever held it; the table never shifts.
    finishWithRecord(w, 39, QStringLiteral("Bartholo"));
    const RecordTable t = fileTable(env);
    EXPECT_EQ(t.entry(8), "Bartholo 40");
    EXPECT_EQ(t.entry(7), "Corwel   41");
    EXPECT_EQ(t.entry(9), "Corwel   39");
    EXPECT_EQ(t.entry(10), "Ana      38");
    EXPECT_EQ(env.dialogs().messageTexts().size(), 1); // only the first start's
}

TEST(SoloWindow, ARecordTakesTheFilesGoodLinesAndKeepsADamagedFileAsideSilently)
{
    testsupport::WindowTestEnv env;
    SoloWindow w;
    w.show();

    // Another run wrote a whole table: the record keeps its entries.
    RecordTable other;
    other.enter("Other", 45);
    ASSERT_TRUE(other.write(fileIn(env), kKey));
    finishWithRecord(w, 41, QStringLiteral("Cy"));
    EXPECT_EQ(fileTable(env).entry(3), "Other    45");
    EXPECT_EQ(fileTable(env).entry(6), "Cy       42");

    // Now a table whose fourth line is damaged: its other lines are taken,
    // slot 4 keeps what the table held, and the file is kept aside unseen.
    RecordTable half;
    half.enter("Half", 47);
    half.enter("Four", 44);
    std::string bytes = half.format(kKey);
    bytes[3 * 32 + 5] = bytes[3 * 32 + 5] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(platform::writeAtomic(fileIn(env), bytes));
    finishWithRecord(w, 42, QStringLiteral("Dee"));
    const RecordTable t = fileTable(env);
    EXPECT_EQ(t.entry(1), "Half     47");
    EXPECT_EQ(t.entry(3), "Tamrin   45"); // the file's good lines win over the table held
    EXPECT_EQ(t.entry(4), "Ruva     44"); // its damaged line does not: the held entry stays
    EXPECT_EQ(t.entry(5), "Dee      43");
    EXPECT_EQ(t.entry(6), "Genius3  42");
    EXPECT_EQ(t.entries(), w.table().entries());
    EXPECT_EQ(platform::readBytes(fileIn(env).string() + ".damaged"), bytes);
    EXPECT_EQ(env.dialogs().messageTexts().size(), 1); // only the first start's
}

TEST(SoloWindow, HighScoresShowTheFileAfreshHelpAndAbout)
{
    testsupport::WindowTestEnv env;
    SoloWindow w;
    w.show();
    RecordTable other;
    other.enter("Eve", 44);
    ASSERT_TRUE(other.write(fileIn(env), kKey));
    QString text, caption;
    whileModal(
        HighScoresForm::kObjectName,
        [&](QWidget* top) {
            caption = top->windowTitle();
            text = static_cast<HighScoresForm*>(top)->sheet()->toPlainText();
            top->close();
        },
        [&] { w.scoresAction()->trigger(); });
    EXPECT_EQ(caption, " HIGH SCORES");
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], " Genius1  47");
    EXPECT_EQ(lines[3], " Eve      44");
    EXPECT_EQ(lines[9], " Corwel   38");

    w.helpAction()->trigger();
    ASSERT_NE(w.helpForm(), nullptr);
    EXPECT_TRUE(w.helpForm()->isVisible());
    EXPECT_FALSE(w.helpForm()->isModal());
    EXPECT_EQ(w.helpForm()->Tag(), env.path() + "/Solotap.htm");
    w.helpForm()->close();

    EXPECT_EQ(testsupport::captionOfModal(QString::fromLatin1(SoloWindow::kAboutObjectName),
                                          [&] { w.aboutAction()->trigger(); }),
              "About Solotap");

    // Exit closes the modeless help window with the game.
    w.helpAction()->trigger();
    ASSERT_TRUE(w.helpForm()->isVisible());
    w.exitAction()->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.helpForm()->isVisible());
}
