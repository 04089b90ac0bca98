#include "games/patience/tarnwick/TarnwickWindow.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "tests/support/card_table_test_env.h"
#include "tests/support/own_files.h"
#include "tests/support/text_fit.h"
#include "games/patience/table/tests/card_codes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace tarnwick;

namespace {

using patiencetest::c;

// The program's files in the fixture's folder, which is also the current folder.
struct Env {
    explicit Env(const char* settings = "00.720\r\n00.000\r\n 0 \r\n")
    {
        old = QDir::currentPath();
        QDir::setCurrent(f.folder.path());
        if (settings)
            platform::writeAtomic(f.folder.file("Tarnwick.Sco").toStdString(), settings);
    }
    ~Env() { QDir::setCurrent(old); }
    std::string settingsFile() const
    {
        return platform::readBytes(f.folder.file("Tarnwick.Sco").toStdString()).value_or("<none>");
    }
    testsupport::CardTableFixture f;
    QString old;
};

QPoint px(QPoint twips)
{
    return {patience::toPixels(twips.x()), patience::toPixels(twips.y())};
}

QPoint at(const std::array<int, 2>& twips)
{
    return {twips[0], twips[1]};
}

// Build piles 1..13: pile 1 the eight of clubs, pile 5 the five, six and
// seven of diamonds, the others one card each that takes none of the waste
// and stock cards the tests use; the waste and the stock as given.
patience::Piles tableWith(std::vector<int> waste, std::vector<int> stock)
{
    patience::Piles piles(kPiles + 1);
    piles.set(1, {c(8, 'C')});
    piles.set(5, {c(5, 'D'), c(6, 'D'), c(7, 'D')});
    const int others[] = {c(5, 'C'), c(5, 'H'), c(5, 'S'), c(13, 'H'), c(13, 'S'), c(12, 'H'),
                          c(6, 'C'), c(6, 'H'), c(7, 'C'), c(7, 'H'), c(7, 'S')};
    int n = 0;
    for (int p = 2; p <= kBuildPiles; ++p)
        if (p != 5)
            piles.set(p, {others[n++]});
    piles.set(kWaste, std::move(waste));
    piles.set(kStock, std::move(stock));
    return piles;
}

QAction* menuAction(const TarnwickWindow& w, const QString& caption)
{
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == caption)
            return a;
    return w.action(caption);
}


TEST(TarnwickWindow, FirstRunWritesTheSettingsFileAndDeals)
{
    Env e(nullptr);
    TarnwickWindow w(e.f.folder.path());
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TARNWICK"));
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("Tarnwick.Sco incorrect, new file will be created"));
    EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("Tarnwick-1"));
    EXPECT_EQ(e.settingsFile(), "00.720\r\n00.000\r\n 0 \r\n");
    EXPECT_EQ(w.speedFrame(), nullptr);

    // Clubs king, queen, jack and ace on piles 1..4; empty bases on 5..13.
    const int clubs[] = {c(13, 'C'), c(12, 'C'), c(11, 'C'), c(1, 'C')};
    for (int p = 1; p <= 4; ++p) {
        const int card = clubs[p - 1];
        EXPECT_EQ(w.game().pile(p), std::vector<int>{card});
        EXPECT_TRUE(w.picture(card)->isVisible());
        EXPECT_EQ(w.picture(card)->pos(), px(at(w.geometry().base(p))));
        EXPECT_FALSE(w.picture(basePicture(p))->isVisible());
    }
    for (int p = 5; p <= kStock; ++p)
        EXPECT_TRUE(w.picture(basePicture(p))->isVisible()) << p;
    // One card face up on the waste; 47 on the stock, face down but the top,
    // which lies lowest on the screen.
    ASSERT_EQ(w.game().count(kWaste), 1);
    EXPECT_TRUE(w.faceUp(w.game().topCardOf(kWaste)));
    const std::vector<int>& stock = w.game().pile(kStock);
    ASSERT_EQ(stock.size(), 47u);
    for (std::size_t i = 0; i + 1 < stock.size(); ++i) {
        EXPECT_FALSE(w.faceUp(stock[i]));
        EXPECT_LT(w.picture(stock[i])->y(), w.picture(stock.back())->y());
    }
    EXPECT_TRUE(w.faceUp(stock.back()));
    EXPECT_EQ(w.picture(stock.back())->pos(), px(at(w.geometry().home(kStock, 46))));
    EXPECT_GE(w.table()->minimumHeight(), w.picture(basePicture(kWaste))->geometry().bottom());
    EXPECT_TRUE(testsupport::cutTexts(&w).isEmpty());
}

TEST(TarnwickWindow, DragsLandOnTheirPileOrGoHome)
{
    Env e;
    TarnwickWindow w(e.f.folder.path());
    w.show();
    // Waste: a two (fits nowhere) under a nine (fits pile 1, the eight).
    w.startTable(tableWith({c(2, 'H'), c(9, 'D')}, {c(3, 'S'), c(6, 'S')}), 0);

    // Onto a five: refused, back home.
    const QPoint wasteHome = w.home(c(9, 'D'));
    w.dragCardTo(c(9, 'D'), w.home(c(5, 'H')) + QPoint(40, 40));
    EXPECT_EQ(w.game().topCardOf(kWaste), c(9, 'D'));
    EXPECT_EQ(w.picture(c(9, 'D'))->pos(), px(wasteHome));
    EXPECT_EQ(w.dragCard(), -1);
    // Exactly on the eight's corner: not strictly inside, back home.
    w.dragCardTo(c(9, 'D'), w.home(c(8, 'C')));
    EXPECT_EQ(w.game().topCardOf(kWaste), c(9, 'D'));

    // With the mouse: press, move, release onto the eight. The nine lands a step below it.
    testsupport::dragOnto(w.picture(c(9, 'D')), w.picture(c(8, 'C')), QPoint(6, 6), QPoint(10, 10));
    EXPECT_EQ(w.game().topCardOf(1), c(9, 'D'));
    EXPECT_EQ(w.home(c(9, 'D')), w.home(c(8, 'C')) + QPoint(0, w.geometry().stepY));
    EXPECT_EQ(w.picture(c(9, 'D'))->pos(), px(w.home(c(9, 'D'))));
    EXPECT_EQ(w.game().undoText(), " 14,  1,");

    // The two on the waste fits nowhere: the left button does not pick it up.
    w.dragCardTo(c(2, 'H'), w.home(basePicture(6)) + QPoint(40, 40));
    EXPECT_EQ(w.game().topCardOf(kWaste), c(2, 'H'));
    EXPECT_EQ(w.dragCard(), -1);
    // The stock's top may always go onto the waste; a covered stock card never moves.
    w.dragCardTo(c(3, 'S'), w.home(c(2, 'H')) + QPoint(40, 40));
    EXPECT_EQ(w.game().topCardOf(kStock), c(6, 'S'));
    w.dragCardTo(c(6, 'S'), w.home(c(2, 'H')) + QPoint(40, 40));
    EXPECT_EQ(w.game().topCardOf(kWaste), c(6, 'S'));
    EXPECT_TRUE(w.faceUp(c(6, 'S')));
    EXPECT_TRUE(w.faceUp(c(3, 'S')));
    EXPECT_FALSE(w.game().undoRecord()) << "stock moves are not recorded";
}

TEST(TarnwickWindow, RightClickPlacesAndTheStockTurnsOverOnce)
{
    Env e;
    TarnwickWindow w(e.f.folder.path());
    w.show();
    // Waste 2H, JD, 3C (turned in this order); the stock's last card, the
    // four of hearts, fits nowhere and goes to the waste.
    w.startTable(tableWith({c(2, 'H'), c(11, 'D'), c(3, 'C')}, {c(4, 'H')}), 0);
    // A right-click on the waste's three, which fits nowhere: nothing happens.
    QTest::mouseClick(w.picture(c(3, 'C')), Qt::RightButton);
    EXPECT_EQ(w.game().topCardOf(kWaste), c(3, 'C'));

    QTest::mouseClick(w.picture(c(4, 'H')), Qt::RightButton);
    // The stock ran out: the waste went back but its lowest card, reversed.
    EXPECT_EQ(w.game().redealCount(), 1);
    EXPECT_EQ(w.game().pile(kWaste), std::vector<int>{c(2, 'H')});
    EXPECT_EQ(w.game().pile(kStock), (std::vector<int>{c(4, 'H'), c(3, 'C'), c(11, 'D')}));
    EXPECT_FALSE(w.faceUp(c(4, 'H')));
    EXPECT_FALSE(w.faceUp(c(3, 'C')));
    EXPECT_TRUE(w.faceUp(c(11, 'D')));
    EXPECT_EQ(w.picture(c(4, 'H'))->pos(), px(at(w.geometry().home(kStock, 0))));
    EXPECT_EQ(w.picture(c(11, 'D'))->pos(), px(at(w.geometry().home(kStock, 2))));

    // The jack has no fitting pile: to the waste. Then the three goes... nowhere: the waste.
    QTest::mouseClick(w.picture(c(11, 'D')), Qt::RightButton);
    EXPECT_EQ(w.game().topCardOf(kWaste), c(11, 'D'));
    EXPECT_TRUE(e.f.dialogs.asked().empty());
}

TEST(TarnwickWindow, ClosingMoveIsShownClosedAndUndoReopensIt)
{
    Env e;
    TarnwickWindow w(e.f.folder.path());
    w.show();
    w.startTable(tableWith({c(2, 'H'), c(8, 'S')}, {c(12, 'S')}), 0);
    // The eight of spades is the fourth card on pile 5 (5D 6D 7D).
    QTest::mouseClick(w.picture(c(8, 'S')), Qt::RightButton);
    ASSERT_EQ(w.game().topCardOf(5), c(8, 'S'));
    ASSERT_TRUE(w.game().isFull(5));
    EXPECT_FALSE(w.picture(c(8, 'S'))->pressable());
    for (int i = 0; i < 4; ++i) {
        const int card = w.game().pile(5)[static_cast<std::size_t>(i)];
        EXPECT_EQ(w.picture(card)->pos(), px(at(w.geometry().closedUp(5, i)))) << i;
        EXPECT_EQ(w.home(card), at(w.geometry().home(5, i))) << "homes stay";
    }

    w.action(QStringLiteral("Undo Last Move"))->trigger();
    EXPECT_EQ(w.game().topCardOf(kWaste), c(8, 'S'));
    EXPECT_EQ(w.picture(c(8, 'S'))->pos(), px(at(w.geometry().base(kWaste))));
    EXPECT_TRUE(w.picture(c(8, 'S'))->pressable());
    EXPECT_EQ(w.game().completedPiles(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.picture(w.game().pile(5)[static_cast<std::size_t>(i)])->pos(), px(at(w.geometry().home(5, i))));
    // Played again, it closes the pile once.
    w.dragCardTo(c(8, 'S'), w.home(c(7, 'D')) + QPoint(40, 40));
    EXPECT_EQ(w.game().completedPiles(), 1);
    // A second undo after the stock moved does nothing.
    QTest::mouseClick(w.picture(c(12, 'S')), Qt::RightButton);
    w.action(QStringLiteral("Undo Last Move"))->trigger();
    EXPECT_EQ(w.game().topCardOf(5), c(8, 'S'));
}

TEST(TarnwickWindow, EndQuestions)
{
    {
        // Twelve closed piles; the thirteenth waits for an ace on the stock.
        Env e;
        TarnwickWindow w(e.f.folder.path());
        w.show();
        patience::Piles piles(kPiles + 1);
        for (int p = 1; p <= 12; ++p)
            piles.set(p, {c(2, 'C'), c(3, 'C'), c(4, 'C'), c(5, 'C')});
        piles.set(13, {c(11, 'D'), c(12, 'D'), c(13, 'D')});
        piles.set(kStock, {c(1, 'H')});
        w.startTable(piles, 1);
        e.f.dialogs.answerMessage(platform::MsgResult::Yes);
        QTest::mouseClick(w.picture(c(1, 'H')), Qt::RightButton);
        ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
        EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("game completed, another game ?"));
        EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("CONGRATULATIONS !"));
        EXPECT_EQ(e.f.dialogs.asked()[0].buttons, platform::MsgButtons::YesNo);
        // Yes: a new deal.
        EXPECT_EQ(w.game().count(kStock), 47);
        EXPECT_EQ(w.game().pile(1), std::vector<int>{c(13, 'C')});
        EXPECT_TRUE(w.isVisible());
    }
    {
        // Lost after the turn-over; No ends the program and keeps a background change.
        Env e;
        TarnwickWindow w(e.f.folder.path());
        w.show();
        QTest::mouseClick(w.table(), Qt::RightButton, {}, QPoint(2, 2));
        ASSERT_EQ(w.programSettings().background, 1);
        w.startTable(tableWith({c(2, 'H')}, {c(9, 'H')}), 1);
        e.f.dialogs.answerMessage(platform::MsgResult::No);
        w.dragCardTo(c(9, 'H'), w.home(c(8, 'C')) + QPoint(40, 40));
        ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
        EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("no more moves possible, another game ?"));
        EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("BAD LUCK !"));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(e.settingsFile(), "00.720\r\n00.000\r\n 1 \r\n");
    }
}

TEST(TarnwickWindow, CardSizeRestartsTheDealAndTheCloseBoxKeepsIt)
{
    Env e;
    {
        TarnwickWindow w(e.f.folder.path());
        w.show();
        const patience::Piles dealt = w.game().piles();
        QTest::mouseClick(w.picture(w.game().topCardOf(kStock)), Qt::RightButton);
        ASSERT_NE(w.game().piles(), dealt);
        w.action(QStringLiteral("Increase Card Size"))->trigger();
        EXPECT_EQ(w.game().piles(), dealt);
        EXPECT_DOUBLE_EQ(w.programSettings().cardSizeFactor, 0.74);
        const int ch = w.strips().size().cardHeight;
        EXPECT_EQ(w.geometry().cardHeight, ch);
        EXPECT_EQ(w.picture(1)->height(), w.strips().cardPixels().height());
        EXPECT_EQ(w.picture(1)->pos(), px(at(w.geometry().base(4))));
        w.close(); // the close box
    }
    EXPECT_EQ(e.settingsFile(), "00.740\r\n00.000\r\n 0 \r\n");
    EXPECT_TRUE(e.f.dialogs.asked().empty());
}

TEST(TarnwickWindow, DamagedSettingsAreRepairedAndExitWritesThem)
{
    Env e("00.000\r\n00.000\r\n 25 \r\n");
    TarnwickWindow w(e.f.folder.path());
    w.show();
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("The file \"Tarnwick.Sco\" could not be read: its settings "
                                                          "lines cannot be read.\r\nIt is kept as "
                                                          "\"Tarnwick.Sco.damaged\" and the program goes on without it."));
    EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("Tarnwick-1"));
    QFile kept(e.f.folder.file(QStringLiteral("Tarnwick.Sco.damaged")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), "00.000\r\n00.000\r\n 25 \r\n");
    EXPECT_EQ(e.settingsFile(), "00.400\r\n00.000\r\n 0 \r\n");
    EXPECT_GT(w.strips().size().cardWidth, 0);
    w.action(QStringLiteral("Decrease Card Size"))->trigger();
    EXPECT_DOUBLE_EQ(w.programSettings().cardSizeFactor, 0.4);
    QTest::mouseClick(w.table(), Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseClick(w.table(), Qt::RightButton, {}, QPoint(2, 2));
    w.action(QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(e.settingsFile(), "00.400\r\n00.000\r\n 2 \r\n");
    EXPECT_NE(menuAction(w, QStringLiteral("Help")), nullptr);
    EXPECT_NE(menuAction(w, QStringLiteral("About")), nullptr);
}

TEST(TarnwickWindow, AboutWindowNamesTheProgramOnce)
{
    Env e("00.720\r\n00.000\r\n 0 \r\n");
    TarnwickWindow w(e.f.folder.path());
    w.show();
    EXPECT_EQ(testsupport::modalTitleDuring([&] { menuAction(w, QStringLiteral("About"))->trigger(); }),
              QStringLiteral("About Tarnwick"));
}

TEST(TarnwickWindow, WhatCannotBeWrittenIsLeftAndToldOnce)
{
    {
        SCOPED_TRACE("a folder in the settings file's place");
        Env e(nullptr);
        ASSERT_TRUE(QDir(e.f.folder.path()).mkdir(QStringLiteral("Tarnwick.Sco")));
        TarnwickWindow w(e.f.folder.path());
        w.show();
        ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
        EXPECT_EQ(e.f.dialogs.asked()[0].text,
                  QStringLiteral("The file \"Tarnwick.Sco\" could not be read: a folder stands in its place.\r\nIt "
                                 "could not be moved aside, so it is left as it is and nothing is written in its place."));
        w.action(QStringLiteral("Exit"))->trigger();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(e.f.dialogs.asked().size(), 1u) << "told once";
        EXPECT_TRUE(QFileInfo(e.f.folder.file(QStringLiteral("Tarnwick.Sco"))).isDir());
    }
    {
        SCOPED_TRACE("a read-only settings file");
        Env e("00.720\r\n00.000\r\n 0 \r\n");
        QFile::setPermissions(e.f.folder.file(QStringLiteral("Tarnwick.Sco")),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        TarnwickWindow w(e.f.folder.path());
        w.show();
        EXPECT_TRUE(e.f.dialogs.asked().empty());
        w.action(QStringLiteral("Decrease Card Size"))->trigger();
        w.action(QStringLiteral("Exit"))->trigger();
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
        EXPECT_EQ(e.f.dialogs.asked()[0].text,
                  QStringLiteral("Tarnwick.Sco could not be written: the file is read-only; it is left as it is."));
        EXPECT_EQ(e.settingsFile(), "00.720\r\n00.000\r\n 0 \r\n");
    }
    {
        SCOPED_TRACE("no settings file yet, in a folder that cannot be written");
        Env e(nullptr);
        testsupport::ReadOnlyFolder locked(e.f.folder.path().toStdString());
        TarnwickWindow w(e.f.folder.path());
        w.show();
        const QStringList texts = e.f.dialogs.messageTexts();
        ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Tarnwick.Sco could not be written: ") +
                                        QString::fromStdString(
                                            platform::WriteResult{platform::WriteError::FolderNotWritable}.reason())))
            << texts[1].toStdString();
        EXPECT_TRUE(texts[1].endsWith(QStringLiteral("; no file was made.")))
            << "nothing stood there to be left as it was: " << texts[1].toStdString();
        EXPECT_EQ(e.settingsFile(), "<none>");
    }
}

TEST(TarnwickWindow, PressDuringAnUnfinishedDragSendsTheDraggedCardHome)
{
    Env e;
    TarnwickWindow w(e.f.folder.path());
    w.show();
    w.startTable(tableWith({c(2, 'H'), c(9, 'D')}, {c(3, 'S'), c(6, 'S')}), 0);
    QTest::mousePress(w.picture(c(9, 'D')), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(w.dragCard(), c(9, 'D'));
    w.table()->dragMovedTo(w.picture(c(9, 'D')), QPoint(300, 300));
    // The release never comes; the right button on the stock's six still plays it.
    QTest::mouseClick(w.picture(c(6, 'S')), Qt::RightButton);
    EXPECT_EQ(w.dragCard(), -1);
    EXPECT_EQ(w.table()->dragging(), nullptr);
    EXPECT_EQ(w.picture(c(9, 'D'))->pos(), px(w.home(c(9, 'D'))));
    EXPECT_EQ(w.game().topCardOf(2), c(6, 'S'));
}

} // namespace
