// Window checks the three makers share: each maker's test runs them on its
// own window type, driving the controls offscreen as a user would.
#pragma once

#include "controls/common/FNDialog.h"
#include "games/wordchain/common/WordchainWindow.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/surface.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace wcwindow {

inline void copyList(const QString& folder, const char* level)
{
    QFile::copy(QStringLiteral(WORDLISTS_DIR "/") + QString::fromLatin1(level), folder + "/L1Ascii.txt");
}

template <typename W>
struct Fixture {
    testsupport::WindowTestEnv env;
    bool copied = (copyList(env.path(), "L1Ascii.txt"), true);
    W w;
    explicit Fixture(std::uint32_t seed = 0x1357)
    {
        platform::rng().setState(seed);
        w.setClockSeeding(false);
        w.show();
    }
    platform::ScriptedDialogs& dialogs() { return env.dialogs(); }
    QStringList messages() { return dialogs().messageTexts(); }
    QString path(const QString& name) const { return env.path() + "/" + name; }
    void release(QWidget* target, QPoint at = QPoint(5, 5))
    {
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
    // Runs the search to its end (bounded by `ms`).
    bool waitIdle(int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (w.searching() && t.elapsed() < ms)
            QTest::qWait(5);
        return !w.searching();
    }
    void loadList(const QString& file)
    {
        dialogs().answerFile(file);
        release(w.loadButton()->button());
    }
};

// A run to completion, then Display, Clear, Save read back and Print to PDF.
// Meaning opens the word's page on the program's dictionary site (a real
// one by default, the base in "<name>.ini" when set) and says so when no
// browser starts; an empty box does nothing.
template <typename W>
void meaningOpensTheWordsPage(Fixture<W>& f, const QString& name)
{
    platform::RecordingShell shell;
    platform::ScopedShell scoped(shell);
    f.w.wordBox()->clear();
    QTest::mouseClick(f.w.meaningButton(), Qt::LeftButton);
    EXPECT_TRUE(shell.calls().empty());
    f.w.wordBox()->setText(QStringLiteral("Quay"));
    QTest::mouseClick(f.w.meaningButton(), Qt::LeftButton);
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].url.toString(), QStringLiteral("https://en.wiktionary.org/wiki/quay"));

    f.dialogs().clear();
    shell.setResult(false);
    QTest::mouseClick(f.w.meaningButton(), Qt::LeftButton);
    EXPECT_EQ(f.messages(),
              QStringList{QStringLiteral("No web browser could be started to show the page\nhttps://en.wiktionary.org/wiki/quay")});
    ASSERT_FALSE(f.dialogs().asked().empty());
    EXPECT_EQ(f.dialogs().asked().back().title, name);

    // The program's own settings file names another site: its base takes the
    // look-up's path and the word as typed.
    QFile ini(f.path(name + QStringLiteral(".ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\r\nDictionarySite=https://words.example.net\r\n");
    ini.close();
    shell.setResult(true);
    W other;
    other.show();
    other.wordBox()->setText(QStringLiteral("Quay"));
    QTest::mouseClick(other.meaningButton(), Qt::LeftButton);
    ASSERT_EQ(shell.calls().size(), 3u);
    EXPECT_EQ(shell.calls()[2].url.toString(), QStringLiteral("https://words.example.net/cgi-bin/dict.pl?term=Quay"));
}

template <typename W>
void completedRunDisplaysClearsSavesAndPrints(Fixture<W>& f, const QString& name)
{
    f.w.choose(0);
    EXPECT_TRUE(f.w.searching());
    ASSERT_TRUE(f.waitIdle());
    ASSERT_EQ(f.w.lastStatus(), wordchain::Status::Completed);
    EXPECT_THAT(f.messages(), ::testing::Contains(QStringLiteral("Solution completed")));
    const QImage afterSearch = f.w.picture()->image();

    f.dialogs().clear();
    QTest::mouseClick(f.w.clearButton(), Qt::LeftButton);
    const QImage clue = f.w.picture()->image();
    EXPECT_NE(clue, afterSearch);
    QTest::mouseClick(f.w.displayButton(), Qt::LeftButton);
    const QImage solution = f.w.picture()->image();
    EXPECT_NE(solution, clue);
    EXPECT_TRUE(f.messages().isEmpty()) << f.messages().join("|").toStdString();
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());

    // Save: a name without extension gets ".bmp"; the file reads back as
    // the picture.
    f.dialogs().answerFile(f.path("puzzle"));
    f.release(f.w.saveButton());
    const QString bmp = f.path("puzzle.bmp");
    QImage back(bmp);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), f.w.picture()->image().size());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), solution.convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(f.messages().isEmpty());
    const QString report = f.messages().back();
    EXPECT_TRUE(report.startsWith(name + " copied to:\r\n" + bmp + "\r\n ")) << report.toStdString();
    EXPECT_TRUE(report.endsWith(QString::number(QFileInfo(bmp).size()) + " bytes"));

    // Saving over it asks first; No writes nothing.
    f.dialogs().clear();
    f.dialogs().answerFile(bmp);
    f.dialogs().answerMessage(platform::MsgResult::No);
    f.release(f.w.saveButton());
    EXPECT_THAT(f.messages(), ::testing::ElementsAre(QStringLiteral("OverWrite file: ") + bmp + " ?"));

    // Print: No prints nothing; Yes puts both sheets into the PDF.
    const QString pdf = f.path("sheet.pdf");
    f.w.setPrintTarget(pdf);
    f.dialogs().clear();
    f.dialogs().answerMessage(platform::MsgResult::No);
    f.release(f.w.printButton());
    EXPECT_FALSE(QFile::exists(pdf));
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    f.release(f.w.printButton());
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_THAT(f.messages(), ::testing::ElementsAre(QStringLiteral("Do you wish to print?"),
                                                     QStringLiteral("Do you wish to print?"), QStringLiteral("Done")));
    // The picture shows the solution afterwards.
    EXPECT_EQ(f.w.picture()->image(), solution);
}

// A halt: the click asks, Yes ends the run, and there is no solution to show.
template <typename W>
void haltThenNoSolution(Fixture<W>& f)
{
    f.w.choose(0);
    QTest::qWait(20);
    ASSERT_TRUE(f.w.searching());
    f.dialogs().answerMessage(platform::MsgResult::No);
    f.release(f.w.picture());
    EXPECT_TRUE(f.w.searching());
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    f.release(f.w.picture());
    ASSERT_TRUE(f.waitIdle(5000));
    EXPECT_EQ(f.w.lastStatus(), wordchain::Status::Halted);
    EXPECT_EQ(f.messages().mid(0, 2),
              (QStringList{QStringLiteral("Halt solution?"), QStringLiteral("Halt solution?")}));
    f.dialogs().clear();
    QTest::mouseClick(f.w.displayButton(), Qt::LeftButton);
    EXPECT_THAT(f.messages(), ::testing::ElementsAre(QStringLiteral("Compile the solution first")));
}

// While a search runs Compile, Load Dictionary and Print are refused; Cancel
// starts nothing; closing the window stops the search.
template <typename W>
void commandsRefusedWhileSearching(Fixture<W>& f)
{
    f.w.choose(3);
    EXPECT_FALSE(f.w.searching());
    f.w.choose(0);
    ASSERT_TRUE(f.w.searching());
    f.dialogs().clear();
    f.w.choose(1); // a second start would ask for a word
    f.release(f.w.loadButton()->button());
    f.release(f.w.printButton());
    EXPECT_TRUE(f.dialogs().asked().empty());
    f.w.close();
    EXPECT_FALSE(f.w.searching());
    QTest::qWait(20);
    EXPECT_FALSE(f.w.searching());
}

// Load Dictionary: a chosen list replaces the words; a missing one says so.
template <typename W>
void chosenListReplacesTheWords(Fixture<W>& f, const QByteArray& words, int expected)
{
    QFile file(f.path("mine.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(words);
    file.close();
    f.dialogs().clear();
    f.loadList(f.path("mine.txt"));
    EXPECT_EQ(f.w.dictionary().count, expected);
    EXPECT_THAT(f.messages(), ::testing::ElementsAre(QStringLiteral("Dictionary read=") + f.path("mine.txt") + ", " +
                                                     QString::number(expected) + " words"));
    // Cancel changes nothing.
    f.dialogs().clear();
    f.dialogs().answerFile(QString());
    f.release(f.w.loadButton()->button());
    EXPECT_EQ(f.w.dictionary().count, expected);
    EXPECT_TRUE(f.messages().isEmpty());
    // A list that is gone: a clear message and no words.
    f.loadList(f.path("gone.txt"));
    EXPECT_EQ(f.w.dictionary().count, 0);
    ASSERT_GE(f.messages().size(), 2);
    EXPECT_TRUE(f.messages().front().contains("could not be read"));
}

} // namespace wcwindow
