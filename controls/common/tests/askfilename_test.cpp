/*
 * Runs AskFileName against scripted dialogs, checking the path it returns, the request it passes
 * on and what it does to the caller's folder text. WithFilterExtension, which needs no dialog, is
 * also called directly.
 */
#include "controls/common/AskFileName.h"
#include "platform/dialogs.h"

#include <gtest/gtest.h>

using platform::ScriptedDialogs;

namespace {

// Each part of the filter ends in a NUL; the dialog is expected to get bars between the parts and
// none at the end.
const QString kFilter = QStringLiteral("Marblix game Files (*.mrq)") + QChar(0) + "*.mrq" + QChar(0);

class AskFileNameTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs_;
    platform::ScopedDialogs scoped_{dialogs_};
};

TEST_F(AskFileNameTest, SaveModeExtensionRule)
{
    struct Case {
        const char* chosen;
        const char* returned;
    };
    // Only the text after the last dot of the file name is replaced, so a.b.c becomes a.b.mrq.
    // Dots in folder names do not count, with either kind of slash, and blanks round the path are
    // dropped.
    const Case cases[] = {
        {"/games/game", "/games/game.mrq"},
        {"/games/game.mrq", "/games/game.mrq"},
        {"/games/game.MRQ", "/games/game.mrq"},
        {"/games/game.txt", "/games/game.mrq"},
        {"/games/my.game", "/games/my.mrq"},
        {"/my.saves/game", "/my.saves/game.mrq"},
        {"C:\\my.saves\\game", "C:\\my.saves\\game.mrq"},
        {"/games/a.b.c", "/games/a.b.mrq"},
        {"  /games/game  ", "/games/game.mrq"},
    };
    for (const auto& c : cases) {
        dialogs_.answerFile(QString::fromUtf8(c.chosen));
        QString folder = "/games/";
        EXPECT_EQ(AskFileName(nullptr, 1, "Save", kFilter, "", folder), QString::fromUtf8(c.returned)) << c.chosen;
    }
}

TEST_F(AskFileNameTest, ExtensionIsFourCharactersFromTheFiltersFirstDot)
{
    // The first dot is the one in "(*.jpeg)"; with it and three more characters the ending is
    // .jpe.
    EXPECT_EQ(WithFilterExtension("/x/pic", "Pictures (*.jpeg)|*.jpeg"), "/x/pic.jpe");
    EXPECT_EQ(WithFilterExtension("/x/pic", "Short|*.c"), "/x/pic.c");
    EXPECT_EQ(WithFilterExtension("/x/pic", "Everything|*"), "/x/pic"); // no "." in the filter
}

TEST_F(AskFileNameTest, OpenModeReturnsThePathAsChosenAndNeedsAnExistingFile)
{
    // The path is expected to end at the NUL, and .txt stays although the filter names .mrq.
    dialogs_.answerFile(QStringLiteral("/games/old.txt") + QChar(0) + "junk");
    QString folder = "/games";
    EXPECT_EQ(AskFileName(nullptr, 0, "Load", kFilter, "", folder), "/games/old.txt");
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    const auto& asked = dialogs_.asked()[0];
    EXPECT_EQ(asked.kind, ScriptedDialogs::Asked::Open);
    EXPECT_TRUE(asked.file.fileMustExist);
    EXPECT_FALSE(asked.file.overwritePrompt);
    EXPECT_EQ(asked.file.title, "Load");
    EXPECT_EQ(asked.file.filter, "Marblix game Files (*.mrq)|*.mrq");
    EXPECT_EQ(asked.file.initialFolder, "/games/");
    EXPECT_EQ(folder, "/games/"); // the caller's variable gains the separator
}

TEST_F(AskFileNameTest, CancelGivesEmptyTextInBothModes)
{
    // Mode 0 opens; 1 and 7 both save. Each pass adds one request, so entries 1 and 2 below belong
    // to modes 1 and 7.
    for (int mode : {0, 1, 7}) {
        dialogs_.answerFile(QString());
        QString folder = "/games/";
        EXPECT_EQ(AskFileName(nullptr, mode, "T", kFilter, "proposed", folder), "") << mode;
    }
    EXPECT_EQ(dialogs_.asked()[1].kind, ScriptedDialogs::Asked::Save);
    EXPECT_EQ(dialogs_.asked()[2].kind, ScriptedDialogs::Asked::Save);
    EXPECT_FALSE(dialogs_.asked()[1].file.fileMustExist);
}

TEST_F(AskFileNameTest, DefaultNameAndFolderReachTheDialog)
{
    dialogs_.answerFile(QString());
    dialogs_.answerFile(QString());
    QString empty;
    // A blank name is passed on as empty, and an empty folder becomes "/".
    AskFileName(nullptr, 1, "T", kFilter, "   ", empty);
    EXPECT_EQ(empty, "/");
    EXPECT_EQ(dialogs_.asked()[0].file.fileName, "");
    QString folder = "/games/";
    // A name of 300 characters is cut to 254.
    AskFileName(nullptr, 1, "T", kFilter, QString(300, QChar('x')), folder);
    EXPECT_EQ(dialogs_.asked()[1].file.fileName.size(), 254);
}

} // namespace
