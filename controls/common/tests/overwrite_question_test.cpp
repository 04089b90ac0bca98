/*
 * Runs OverwriteQuestion on a missing, an empty and a one-byte file, and checks that the scripted
 * message box is asked only for the last, where Yes or No becomes the result.
 */
#include "controls/common/OverwriteQuestion.h"

#include "platform/dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(OverwriteQuestion, AsksOnlyForAFileWithContent)
{
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    const QString missing = dir.filePath("missing.gdp");
    const QString empty = dir.filePath("empty.gdp");
    const QString full = dir.filePath("full.gdp");
    // The temporary QFile creates the file and closes it, still empty, as the statement ends.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        // Leaving this block closes f, so the byte is written out before the question looks.
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_TRUE(OverwriteQuestion(missing));
    EXPECT_TRUE(OverwriteQuestion(empty));
    EXPECT_TRUE(dialogs.asked().empty());

    dialogs.answerMessage(platform::MsgResult::Yes);
    EXPECT_TRUE(OverwriteQuestion(full));
    dialogs.answerMessage(platform::MsgResult::No);
    EXPECT_FALSE(OverwriteQuestion(full));
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "OverWrite file: " + full + " ?");
    EXPECT_EQ(dialogs.asked()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 1);
}
