/*
 * Tests the parts a card table is put together from: picture strips, backgrounds, the scores panel
 * and its keeper, the name window, the speed bar and the dragging of cards. Tests that damage or
 * write files do so in temporary folders, so the art folder is left as it was. Messages go to
 * scripted dialogs whose list is then checked. The name window is mostly replaced by a callback;
 * where the real one is needed, a timer queued beforehand answers it while the insert waits.
 */
#include "games/patience/table/CardArt.h"
#include "games/patience/table/CardStrips.h"
#include "games/patience/table/CardTableView.h"
#include "games/patience/table/TopTenWindows.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "tests/support/text_fit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

using namespace patience;

TEST(CardStrips, DrawnArtLoadsAndCellsHaveTheCardSize)
{
    CardStrips strips;
    EXPECT_TRUE(strips.load(QStringLiteral(PATIENCE_ART_DIR)).isEmpty());
    struct Case { double factor; int width; int height; };
    // Sizes in twips are rounded to pixels at 15 twips each: at the start factor 766 / 15 = 51.07
    // gives 51, and at factor 1.0 a width of 1064 gives 70.9, so 71.
    for (const Case& c : {Case{kStartCardFactor, 51, 70}, Case{1.0, 71, 98}, Case{2.0, 142, 195}, Case{0.4, 28, 39}}) {
        strips.setSize(cardSizeFor(c.factor));
        const QPixmap king = strips.face(52);
        EXPECT_EQ(king.width(), c.width) << c.factor;
        EXPECT_EQ(king.height(), c.height) << c.factor;
        EXPECT_EQ(strips.cardPixels(), QSize(c.width, c.height));
    }
}

TEST(CardStrips, AStripIsCutWhenACardOfItIsFirstShownAndAgainAfterASizeChange)
{
    CardStrips strips;
    EXPECT_TRUE(strips.face(1).isNull()) << "nothing before load";
    ASSERT_TRUE(strips.load(QStringLiteral(PATIENCE_ART_DIR)).isEmpty());
    EXPECT_EQ(strips.stripsCut(), 0) << "loading cuts no card";
    const QPixmap ace = strips.face(1);
    EXPECT_EQ(strips.stripsCut(), 1);
    // Two pixmaps have the same cache key when they share the same contents, so equal keys show
    // that the stored cell is handed out. Cards 1 and 13 lie on one strip, which is why the count
    // stays at 1.
    EXPECT_EQ(strips.face(13).cacheKey(), strips.face(13).cacheKey()) << "the king of clubs is kept, not cut again";
    EXPECT_EQ(strips.face(1).cacheKey(), ace.cacheKey());
    // The backs are a strip of their own, so the first back raises the count to 2.
    strips.back(3);
    EXPECT_EQ(strips.stripsCut(), 2);
    // A new size makes the cut cells useless. The count starts again at 0, and the next face is
    // cut from its strip at 71 by 98.
    strips.setSize(cardSizeFor(1.0));
    EXPECT_EQ(strips.stripsCut(), 0);
    EXPECT_EQ(strips.face(1).size(), QSize(71, 98));
}

TEST(CardStrips, AtTheLargestSizeACardIsItsPictureUnscaled)
{
    CardStrips strips;
    strips.load(QStringLiteral(PATIENCE_ART_DIR));
    strips.setSize(cardSizeFor(kMaxCardFactor));
    const QImage file(QDir(QStringLiteral(PATIENCE_ART_DIR)).filePath(QStringLiteral("hearts2.png")));
    ASSERT_EQ(file.size(), QSize(13 * kArtCell.width(), kArtCell.height()));
    // The queen has rank 12 and so cell 11, counted from 0. Hearts follow 26 other cards, which
    // makes her card 38. Both pictures are brought to one format before the comparison, because
    // images of different formats are unequal even with the same pixels.
    const QImage queen = file.copy(11 * kArtCell.width(), 0, kArtCell.width(), kArtCell.height());
    EXPECT_EQ(strips.face(26 + 12).toImage().convertToFormat(QImage::Format_ARGB32), queen.convertToFormat(QImage::Format_ARGB32));
}

TEST(CardStrips, ShippedStripsHoldTheDrawingStoredUncompressed)
{
    const QDir art(QStringLiteral(PATIENCE_ART_DIR));
    // Strips 0 to 3 are the suits and strip 4 the backs. A change to the drawing code fails here
    // until the picture files are made again from it.
    for (int s = 0; s < 5; ++s) {
        const QString path = art.filePath(QString::fromLatin1(kStripFiles[s]));
        const QImage file(path);
        ASSERT_FALSE(file.isNull()) << kStripFiles[s];
        const QImage drawn = s < 4 ? drawSuitStrip(s) : drawBackStrip();
        EXPECT_EQ(file.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32))
            << kStripFiles[s];
        // Four bytes a pixel and one filter byte a row: the file is read at
        // every start without inflating or unfiltering.
        EXPECT_GE(QFileInfo(path).size(), qint64(file.height()) * (4 * file.width() + 1)) << kStripFiles[s];
    }
}

TEST(CardStrips, TagsPaintTheirOwnCell)
{
    CardStrips strips;
    strips.load(QStringLiteral(PATIENCE_ART_DIR));
    const QImage king = strips.cell(3, 12).toImage();
    // A bare tag and one with text after it must lead to the cell that strip 3 and index 12 name
    // directly.
    EXPECT_EQ(strips.fromTag("312").toImage(), king);
    EXPECT_EQ(strips.fromTag("312/13S 4").toImage(), king);
    EXPECT_NE(strips.cell(3, 11).toImage(), king);
    EXPECT_NE(strips.back(1).toImage(), strips.back(2).toImage());
    // A strip that does not exist, or a cell past the thirteenth, gives a null pixmap and not a
    // neighbouring card.
    EXPECT_TRUE(strips.fromTag("9xx").isNull());
    EXPECT_TRUE(strips.cell(4, 13).isNull());
}

TEST(CardStrips, MissingOrDamagedStripIsNamedAndDrawnInstead)
{
    QTemporaryDir dir;
    const QDir art(QStringLiteral(PATIENCE_ART_DIR));
    // The damage is done to copies, because the other tests read the same art folder.
    for (const char* f : kStripFiles)
        QFile::copy(art.filePath(QString::fromLatin1(f)), dir.filePath(QString::fromLatin1(f)));
    QFile::remove(dir.filePath(QStringLiteral("hearts2.png")));
    QFile broken(dir.filePath(QStringLiteral("backs.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    // A change of case alone must not count as a missing file, so spades do not appear in the list
    // expected below. The two names that do appear come in strip order, hearts before backs.
    QFile::rename(dir.filePath(QStringLiteral("spades2.png")), dir.filePath(QStringLiteral("SPADES2.PNG")));
    CardStrips strips;
    EXPECT_EQ(strips.load(dir.path()), (QStringList{QStringLiteral("hearts2.png"), QStringLiteral("backs.png")}));
    EXPECT_FALSE(strips.face(27).isNull()) << "hearts drawn in memory";
    EXPECT_FALSE(strips.back(8).isNull());
}

TEST(CardStrips, AStripCutShortAfterItsHeaderIsDrawnInsteadWhenItsCardsAreFirstShown)
{
    // Loading reads the headers only, so a file whose header is whole but
    // whose pixels end early is found out when its first card is painted.
    QTemporaryDir dir;
    const QDir art(QStringLiteral(PATIENCE_ART_DIR));
    for (const char* f : kStripFiles)
        QFile::copy(art.filePath(QString::fromLatin1(f)), dir.filePath(QString::fromLatin1(f)));
    QFile cut(dir.filePath(QStringLiteral("diamond2.png")));
    // A third of the file still holds the whole header, so loading has nothing to report and
    // returns an empty list.
    ASSERT_TRUE(cut.resize(cut.size() / 3));
    CardStrips strips;
    EXPECT_TRUE(strips.load(dir.path()).isEmpty()) << "the header reads";
    CardStrips drawn;
    QTemporaryDir empty;
    // Loading from an empty folder makes this second set draw its cards in memory. That gives the
    // pictures a failed strip has to fall back to.
    drawn.load(empty.path());
    // The first, a middle and the last diamond are compared, so the whole strip must have been
    // replaced and not just the cells whose pixels were lost.
    for (int card : {14, 20, 26})
        EXPECT_EQ(strips.face(card).toImage(), drawn.face(card).toImage()) << card << ": no part of a short picture";
}

TEST(CardArt, StripsHoldThirteenDistinctCells)
{
    // Small cells keep the comparison of all 78 pairs quick. Thirteen cells of 40 pixels make the
    // strip 520 wide.
    const QImage strip = drawSuitStrip(2, QSize(40, 56));
    ASSERT_EQ(strip.size(), QSize(520, 56));
    for (int a = 0; a < 13; ++a)
        for (int b = a + 1; b < 13; ++b)
            EXPECT_NE(strip.copy(a * 40, 0, 40, 56), strip.copy(b * 40, 0, 40, 56)) << a << " " << b;
    const QImage backs = drawBackStrip(QSize(40, 56));
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_NE(backs.copy(a * 40, 0, 40, 56), backs.copy(b * 40, 0, 40, 56)) << "designs " << a + 1 << " " << b + 1;
}

TEST(TableBackground, PictureFromTheFolderOrDrawnAndTiledFromItsCorner)
{
    QTemporaryDir dir;
    QImage small(64, 32, QImage::Format_RGB32);
    small.fill(Qt::red);
    // The saved name is in capitals while the table of backgrounds has "coral.bmp" for number 1,
    // so the lookup has to ignore case.
    ASSERT_TRUE(small.save(dir.filePath(QStringLiteral("CORAL.BMP")), "BMP"));
    const QImage coral = backgroundPicture(dir.path(), 1);
    EXPECT_EQ(coral.size(), QSize(64, 32)) << "found whatever the case of its name";
    EXPECT_EQ(backgroundPicture(dir.path(), 2).size(), QSize(128, 128)) << "missing: our own drawing";
    EXPECT_TRUE(backgroundPicture(dir.path(), 0).isNull());

    CardTableView view;
    view.setBackgroundPicture(coral);
    const QImage tile = view.backgroundTile();
    // The tile is 128 by 128 whatever the picture's size. The 64 by 32 picture lies at its top
    // left corner, so (10, 10) is red and (100, 100) lies outside it.
    ASSERT_EQ(tile.size(), QSize(128, 128));
    EXPECT_EQ(tile.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(tile.pixelColor(100, 100), QColor(192, 192, 192)) << "a small picture leaves grey in its square";
}

TEST(ScoresPanel, ShowsNameAndTurnsAndHidesOnAMoveWhereAsked)
{
    QWidget host;
    TopTenTable table({128, 129, 133, 136, 139, 140, 145, 146, 150, 168});
    // Fewer turns are better, so 7 goes to the top and the tenth default, 168, drops out.
    table.insert(7, "Ab");
    ScoresPanel panel({QStringLiteral("Top Scores"), 2760, 570, 2415, 2895, 120, 1710, true}, &host);
    panel.fill(table);
    EXPECT_EQ(panel.title(), QStringLiteral("Top Scores"));
    // An entry is three characters of turns, a blank and eight of name. The name label shows the
    // blank, the name and one more space, ten characters here; the turns label puts a space before
    // its three.
    EXPECT_EQ(panel.nameLabel(0)->text(), QStringLiteral(" Ab       "));
    EXPECT_EQ(panel.turnsLabel(0)->text(), QStringLiteral("   7"));
    EXPECT_EQ(panel.nameLabel(9)->text(), QStringLiteral(" Corwel   "));
    // The look gives its box in twips: 2760, 570, 2415 and 2895 divided by 15 are 184, 38, 161 and
    // 193.
    EXPECT_EQ(panel.geometry(), QRect(184, 38, 161, 193));
    // An entry of eleven characters (a file an older writer made) shows its
    // blank, its seven name characters and one space.
    TopTenTable older({128, 129, 133, 136, 139, 140, 145, 146, 150, 168});
    TopTenTable::Entries rows = older.entries();
    rows[0] = "128 Genius1";
    older.setEntries(rows);
    panel.fill(older);
    EXPECT_EQ(panel.nameLabel(0)->text(), QStringLiteral(" Genius1 "));
    EXPECT_EQ(panel.turnsLabel(0)->text(), QStringLiteral(" 128"));
    // A child widget counts as visible only while its parent is shown. Without this the last check
    // would pass even if the mouse move did nothing.
    host.show();
    panel.showInFront();
    // The move lands on a label inside the panel, so the panel has to notice moves over its
    // children as well as over itself.
    QTest::mouseMove(panel.turnsLabel(4), QPoint(3, 3));
    EXPECT_FALSE(panel.isVisible());
}

TEST(TopTenKeeper, DamagedFileAtTheEndOfAGameIsKeptAsideAndItsWholeScoresGoOn)
{
    platform::ScriptedDialogs dialogs;
    // Declared after the dialogs it puts in place, so it is destroyed first and the dialogs
    // outlive their use.
    platform::ScopedDialogs scoped(dialogs);
    QTemporaryDir dir;
    const std::array<int, 10> defaults{80, 91, 92, 93, 94, 95, 96, 102, 105, 105};
    TopTenTable written(defaults);
    written.insert(10, "First");
    written.insert(11, "Second");
    const std::string path = (dir.path() + QStringLiteral("/Vodid.Sco")).toStdString();
    std::string bytes = SummedScoreFile(path).format(written, TableSettings{});
    // One digit takes the place of another in the second record of 34 bytes. The file keeps its
    // length and layout, so the damage cannot be found by counting bytes.
    bytes[1 * 34 + 2] = bytes[1 * 34 + 2] == '0' ? '1' : '0'; // entry 2 damaged
    ASSERT_TRUE(platform::writeAtomic(path, bytes));

    TopTenKeeper keeper(QStringLiteral("Vodid.Sco"), defaults, QStringLiteral("vodid-1"), QStringLiteral("x"));
    keeper.setFolder(dir.path());
    keeper.setAskName([](int) { return std::optional<QString>(QStringLiteral("ABCDEFGH")); });
    // No rebuildDefaultScores() comes before this, so the keeper meets the damaged file inside the
    // insert. It has to rescue the whole entries first and then rank the 50 among them.
    EXPECT_TRUE(keeper.insertTopTenResult(50));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("The file \"Vodid.Sco\" could not be read: only 9 of its 10 "
                                                      "scores are whole.\r\nIt is kept as \"Vodid.Sco.damaged\" and "
                                                      "the program goes on without it."));
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("vodid-1"));
    EXPECT_EQ(platform::readBytes(path + ".damaged"), bytes);
    // The damaged 11 is gone, so the order is 10, 50, 80. Default entries pad their turns with
    // zeros and entered ones with blanks, which is why the third reads "080".
    EXPECT_EQ(keeper.table().entry(0), " 10 First   ");
    EXPECT_EQ(keeper.table().entry(1), " 50 ABCDEFGH") << "eight characters kept";
    EXPECT_EQ(keeper.table().entry(2), "080 Genius1 ");
    for (const std::string& e : keeper.table().entries())
        EXPECT_EQ(e.find("Second"), std::string::npos) << "the damaged entry is not taken";
    TopTenTable back(defaults);
    TableSettings s;
    // A fresh table is filled from the file, so equal entries show that what is in memory was also
    // written.
    ASSERT_TRUE(SummedScoreFile(path).read(back, s));
    EXPECT_EQ(back.entries(), keeper.table().entries());
}

TEST(TopTenKeeper, WhatCannotBeSetAsideOrWrittenIsLeftAndSaidSo)
{
    const std::array<int, 10> defaults{80, 91, 92, 93, 94, 95, 96, 102, 105, 105};
    {
        SCOPED_TRACE("a folder in its place");
        platform::ScriptedDialogs dialogs;
        platform::ScopedDialogs scoped(dialogs);
        QTemporaryDir dir;
        // A folder under the score file's name can be neither read as a file nor replaced by one,
        // so both the rescue and the writing fail.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Vodid.Sco")));
        TopTenKeeper keeper(QStringLiteral("Vodid.Sco"), defaults, QStringLiteral("vodid-1"), QStringLiteral("x"));
        keeper.setFolder(dir.path());
        EXPECT_FALSE(keeper.rebuildDefaultScores(true));
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_TRUE(dialogs.asked()[0].text.contains(QStringLiteral("could not be moved aside")));
        keeper.setAskName([](int) { return std::optional<QString>(QStringLiteral("Ann")); });
        // The result tells whether the game entered the table, not whether it was saved. It is
        // true here although the writeFile() that follows fails.
        EXPECT_TRUE(keeper.insertTopTenResult(50));
        EXPECT_FALSE(keeper.writeFile());
        // Reading again meets the same obstacle. The count of messages stays at 1, so the player
        // is not told at each attempt.
        keeper.rebuildDefaultScores();
        EXPECT_EQ(dialogs.asked().size(), 1u) << "told once";
        EXPECT_EQ(keeper.table().entry(0), " 50 Ann     ") << "the game goes on in memory";
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Vodid.Sco"))).isDir());
    }
    {
        SCOPED_TRACE("a read-only file");
        platform::ScriptedDialogs dialogs;
        platform::ScopedDialogs scoped(dialogs);
        QTemporaryDir dir;
        const std::string path = (dir.path() + QStringLiteral("/Vodid.Sco")).toStdString();
        ASSERT_TRUE(SummedScoreFile(path).write(TopTenTable(defaults), TableSettings{}));
        const std::string before = platform::readBytes(path).value_or("");
        // On POSIX systems a file can be replaced by renaming another over it when its folder is
        // writable, whatever its own permissions. The unchanged bytes checked at the end show that
        // the read-only mark is respected.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
        TopTenKeeper keeper(QStringLiteral("Vodid.Sco"), defaults, QStringLiteral("vodid-1"), QStringLiteral("x"));
        keeper.setFolder(dir.path());
        // A file that may be read but not written loads normally. The message comes later, when
        // the insert tries to save.
        EXPECT_TRUE(keeper.rebuildDefaultScores(true));
        keeper.setAskName([](int) { return std::optional<QString>(QStringLiteral("Ann")); });
        EXPECT_TRUE(keeper.insertTopTenResult(50));
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Error writing file: Vodid.Sco\r\nthe file is read-only; it "
                                                          "is left as it is."));
        EXPECT_EQ(keeper.table().entry(0), " 50 Ann     ");
        EXPECT_EQ(platform::readBytes(path), before);
    }
}

TEST(TopTenKeeper, ClosedNameWindowUsesThePreviousNameOrBlanks)
{
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    QTemporaryDir dir;
    TopTenKeeper keeper(QStringLiteral("Rivide.Sco"), {128, 129, 133, 136, 139, 140, 145, 146, 150, 168},
                        QStringLiteral("RIVIDE"), QStringLiteral("RIVIDE RECORD"));
    keeper.setFolder(dir.path());
    keeper.rebuildDefaultScores(true);
    // An empty optional stands for a name window closed without OK.
    keeper.setAskName([](int) { return std::optional<QString>(); });
    // No name has been given yet, so the entry gets eight blanks after its turns and the score
    // still counts.
    EXPECT_TRUE(keeper.insertTopTenResult(60));
    EXPECT_EQ(keeper.table().entry(0), " 60         ");
    EXPECT_FALSE(keeper.insertTopTenResult(168)) << "a tie with entry 10 does not enter";
    keeper.setAskName([](int) { return std::optional<QString>(QStringLiteral("Ann")); });
    EXPECT_TRUE(keeper.insertTopTenResult(61));
    keeper.setAskName([](int) { return std::optional<QString>(); });
    // "Ann" was typed for the 61 and is used again here, although this window was closed. With 60
    // and 61 above it, the 62 is entry 2 counted from 0.
    EXPECT_TRUE(keeper.insertTopTenResult(62));
    EXPECT_EQ(keeper.table().entry(2), " 62 Ann     ");
}

// While the first copy's name window is open, `meanwhile` runs (the second
// copy finishing its games), then the name is typed and OK clicked.
void answerNameWindowAfter(const std::function<void()>& meanwhile, const QString& name)
{
    // The zero timer is queued before the insert and fires once the name window runs its own event
    // loop. The arguments are captured by value because this function has returned by then, and
    // references to them would dangle.
    QTimer::singleShot(0, [=] {
        auto* window = qobject_cast<NewRecordDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr) << "the name window is open";
        meanwhile();
        // The box opens filled with eight dots and takes eight characters at most, so typing
        // without clearing it would find no room.
        window->nameBox()->clear();
        QTest::keyClicks(window->nameBox(), name);
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    });
}

std::vector<std::string> entriesOnDisk(const QTemporaryDir& dir, const std::array<int, 10>& defaults)
{
    TopTenTable back(defaults);
    TableSettings s;
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(SummedScoreFile((dir.path() + QStringLiteral("/Vodid.Sco")).toStdString()).read(back, s));
    return {back.entries().begin(), back.entries().end()};
}

TEST(TopTenKeeper, TwoCopiesFinishingAtOnceKeepEachOthersRecords)
{
    const std::array<int, 10> defaults{80, 91, 92, 93, 94, 95, 96, 102, 105, 105};
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    QTemporaryDir dir;
    // Two keepers on one folder act as two running copies of a program: they have separate tables
    // and settings and meet only in the file.
    auto keeperIn = [&] {
        auto k = std::make_unique<TopTenKeeper>(QStringLiteral("Vodid.Sco"), defaults, QStringLiteral("vodid-1"),
                                                QStringLiteral("VODID RECORD"));
        k->setFolder(dir.path());
        return k;
    };
    const auto a = keeperIn();
    const auto b = keeperIn();
    // The first keeper finds no file and makes one with a message; the second then reads that
    // file.
    a->rebuildDefaultScores(true);
    b->rebuildDefaultScores(true);
    dialogs.clear(); // the new file's message
    // B is answered by a callback because it finishes while A's real window is open. A gets no
    // callback, so its insert opens the window that the timer looks for.
    b->setAskName([](int) { return std::optional<QString>(QStringLiteral("COPYB")); });

    // A's insert opens its window, B writes 70 to the file, and then A's name is accepted. A must
    // read the file again after the name and before writing, or its older table would wipe out B's
    // record.
    answerNameWindowAfter([&] { EXPECT_TRUE(b->insertTopTenResult(70)); }, QStringLiteral("COPYA"));
    EXPECT_TRUE(a->insertTopTenResult(60));
    EXPECT_EQ(dialogs.asked().size(), 0u);
    const std::vector<std::string> both = entriesOnDisk(dir, defaults);
    EXPECT_EQ(both[0], " 60 COPYA   ");
    EXPECT_EQ(both[1], " 70 COPYB   ") << "the other copy's record, written while the name was asked, stays";
    EXPECT_EQ(a->table().entry(1), " 70 COPYB   ");

    // The table B still holds lacks A's record: its settings write at exit keeps it.
    b->settings().speed = 9;
    EXPECT_TRUE(b->writeFile());
    EXPECT_EQ(entriesOnDisk(dir, defaults), both);

    // A game that only just enters is pushed out by two the other copy enters
    // while its name is asked: it is said so, and nothing of it is added.
    answerNameWindowAfter(
        [&] {
            // The file holds 60, 70, 80, 91 to 96 without a gap, and 102, so 101 would enter when
            // A's window opens. Two games of 90 push out 102 and 96, leaving 95 as the last entry,
            // and 101 no longer fits.
            EXPECT_TRUE(b->insertTopTenResult(90));
            EXPECT_TRUE(b->insertTopTenResult(90));
        },
        QStringLiteral("LATE"));
    // The place is judged again after the name is typed, so the insert returns false although the
    // window was shown and answered.
    EXPECT_FALSE(a->insertTopTenResult(101));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains(QStringLiteral(" 101 "))) << dialogs.asked()[0].text.toStdString();
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("vodid-1"));
    const std::vector<std::string> after = entriesOnDisk(dir, defaults);
    for (const std::string& e : after)
        EXPECT_EQ(e.find("LATE"), std::string::npos);
    EXPECT_EQ(after[9], "095 Genius3 ") << "the other copy's two games pushed the last two rows out";
}

TEST(NewRecordDialog, AsksTheNameAndRefusesBlanks)
{
    NewRecordDialog d(57, QStringLiteral("RIVIDE RECORD"));
    EXPECT_EQ(d.message()->text(),
              QStringLiteral("THIS IS A NEW RECORD OF ENDING GAME IN 57 TURNS, ENTER YOUR NAME BELOW AND CLICK OK"));
    EXPECT_EQ(d.nameBox()->text(), QStringLiteral("........"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("RIVIDE RECORD"));
    // Shown without exec(), so the test can go on typing and clicking while the window is open.
    d.show();
    d.nameBox()->clear();
    QTest::keyClicks(d.nameBox(), QStringLiteral("   "));
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible()) << "blanks only: the window stays";
    d.nameBox()->clear();
    // Leading blanks count towards the eight characters, which leaves room for six letters. They
    // are kept in the name, since only a name of nothing but blanks is refused.
    QTest::keyClicks(d.nameBox(), QStringLiteral("  abcdefghij"));
    EXPECT_EQ(d.nameBox()->text(), QStringLiteral("  abcdef")) << "eight characters at most";
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.name(), QStringLiteral("  abcdef"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(TopTenWindows, ShowTheWidestNamesAndTheLongestRecordMessageWhole)
{
    QWidget host;
    host.resize(400, 300);
    TopTenTable table({128, 129, 133, 136, 139, 140, 145, 146, 150, 168});
    TopTenTable::Entries rows;
    // Three digits and eight of a very wide letter fill all twelve characters of an entry, so
    // shorter or narrower names need less room.
    rows.fill("888 WWWWWWWW");
    table.setEntries(rows);
    // The two looks differ in width, height and the places of their labels, so both have to be
    // measured.
    for (const bool rivide : {false, true}) {
        const ScoresPanelLook look = rivide ? ScoresPanelLook{QStringLiteral("Top Scores"), 2760, 570, 2415, 2895, 120, 1710, true}
                                            : ScoresPanelLook{QStringLiteral("Scores"), 2760, 1080, 2655, 3015, 360, 1950, false};
        ScoresPanel panel(look, &host);
        panel.fill(table);
        host.show();
        panel.showInFront();
        // The cut texts are joined into one string, so a failure prints the texts that did not fit
        // and not just their number.
        EXPECT_EQ(testsupport::cutTexts(&host).join(QLatin1Char('\n')).toStdString(), "") << look.caption.toStdString();
    }
    NewRecordDialog d(888, QStringLiteral("FOUR SEASONS RECORD"));
    d.nameBox()->setText(QStringLiteral("WWWWWWWW"));
    d.show();
    EXPECT_EQ(testsupport::cutTexts(&d).join(QLatin1Char('\n')).toStdString(), "");
    // A line edit scrolls a text that is too long, so the room is measured directly: the width of
    // the text in the box's own font against the inner width.
    const QFontMetrics name(d.nameBox()->font());
    EXPECT_LE(name.horizontalAdvance(QStringLiteral("WWWWWWWW")), d.nameBox()->contentsRect().width())
        << "eight characters fit the name box";
}

TEST(FitPicture, WholePictureScaledIntoTheBoxCentredAndKeepingItsShape)
{
    // The box of the picture's opaque pixels in `image`.
    auto opaque = [](const QImage& image) {
        // Starts as a null rectangle. Joining a null rectangle with another gives the other one,
        // so the first opaque pixel needs no special case.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 0)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    QImage tall(40, 100, QImage::Format_ARGB32_Premultiplied);
    tall.fill(Qt::red);
    // The height decides: 32 / 100 is the smaller scale, so 40 by 100 becomes about 12.8 by 32 and
    // leaves free columns at both sides.
    const QImage fitted = fitPicture(tall, QSize(34, 32));
    ASSERT_EQ(fitted.size(), QSize(34, 32));
    const QRect inTall = opaque(fitted);
    EXPECT_EQ(inTall.top(), 0);
    EXPECT_EQ(inTall.bottom(), 31) << "the whole height";
    EXPECT_NEAR(inTall.width(), 32 * 40 / 100.0, 1) << "its shape kept";
    // 33 is the last column, so this compares the left margin with the right one. One pixel of
    // difference is allowed, because an odd remainder cannot be split evenly.
    EXPECT_LE(std::abs(inTall.left() - (33 - inTall.right())), 1) << "centred";
    EXPECT_EQ(fitted.pixelColor(inTall.center()), QColor(Qt::red));
    EXPECT_EQ(fitted.pixelColor(0, 0).alpha(), 0) << "the rest of the box is transparent";

    // Here the width decides: 34 / 100 gives 34 by 6.8. The source has no alpha channel, so the
    // empty rows are transparent only if the result has one of its own.
    QImage wide(100, 20, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    const QImage flat = fitPicture(wide, QSize(34, 32));
    const QRect inWide = opaque(flat);
    EXPECT_EQ(inWide.left(), 0);
    EXPECT_EQ(inWide.right(), 33) << "the whole width";
    EXPECT_NEAR(inWide.height(), 34 * 20 / 100.0, 1);
    EXPECT_LE(std::abs(inWide.top() - (31 - inWide.bottom())), 1);
    EXPECT_TRUE(fitPicture(QImage(), QSize(34, 32)).isNull());
}

TEST(SpeedFrame, ArrowsAndTrackMoveTheThumbTowardWhereTheyLie)
{
    // The slow end is the larger value and lies at the top or left: a click at
    // that end (an arrow or the track) makes glides slower, at the other end faster.
    const SpeedBarShape horizontal{false, 100, 1, 5, 25, 75, nullptr};
    for (const SpeedBarShape& shape : {kBuildingSpeedBar, horizontal}) {
        SpeedFrame frame(nullptr, shape);
        frame.show();
        QScrollBar* bar = frame.bar();
        const bool v = shape.vertical;
        // Half the bar's thickness, so clicks land on its middle line. The helper below turns a
        // distance along the bar into a point for either direction.
        const int across = (v ? bar->width() : bar->height()) / 2;
        auto at = [&](int along) { return v ? QPoint(across, along) : QPoint(along, across); };
        const int length = v ? bar->height() : bar->width();
        // Starting halfway leaves room for a step both ways, so no limit hides a missing or
        // reversed step.
        const int mid = (shape.slow + shape.fast) / 2;
        bar->setValue(mid);
        // Two pixels from the top or left end lie inside that end's arrow. A plain scroll bar
        // would lower its value there; this one has to raise it, as the larger value is the
        // slower.
        QTest::mouseClick(bar, Qt::LeftButton, {}, at(2));
        EXPECT_EQ(bar->value(), mid + shape.smallStep) << "the slow end's arrow, vertical " << v;
        // The first click undoes the step made above and the second goes one step past the middle,
        // so one expectation covers both clicks.
        QTest::mouseClick(bar, Qt::LeftButton, {}, at(length - 3));
        QTest::mouseClick(bar, Qt::LeftButton, {}, at(length - 3));
        EXPECT_EQ(bar->value(), mid - shape.smallStep) << "the fast end's arrow, vertical " << v;
        bar->setValue(shape.fast);
        // With the thumb at the fast end, at the bottom or right, a point a third along from the
        // other end lies on the free track. A click there moves a large step and not a small one.
        QTest::mouseClick(bar, Qt::LeftButton, {}, at(length / 3));
        EXPECT_EQ(bar->value(), shape.fast + shape.largeStep) << "the track toward the slow end, vertical " << v;
        // The keys follow the picture too: toward the top or left is slower.
        bar->setValue(mid);
        QTest::keyClick(bar, v ? Qt::Key_Up : Qt::Key_Left);
        EXPECT_EQ(bar->value(), mid + shape.smallStep) << "vertical " << v;
    }
}

TEST(CardTableView, APressDuringAnUnfinishedDragSendsTheGroupBackWhereItBegan)
{
    // The release of a group drag never came; the next press, on another
    // card or on the bare table, ends the drag before it is reported.
    for (const bool onCard : {true, false}) {
        SCOPED_TRACE(onCard ? "press on a card" : "press on the table");
        CardStrips strips;
        ASSERT_TRUE(strips.load(QStringLiteral(PATIENCE_ART_DIR)).isEmpty());
        strips.setSize(cardSizeFor(kStartCardFactor));
        CardTableView table;
        table.resize(600, 400);
        std::vector<CardPicture*> cards;
        // The cards start side by side at x = 20, 120 and 220, far enough apart to tell them from
        // a stacked group. The table is their parent and deletes them with itself.
        for (int i = 1; i <= 3; ++i) {
            cards.push_back(new CardPicture(i, &table));
            cards.back()->showFace(strips, i);
            cards.back()->move(20 + 100 * (i - 1), 20);
            cards.back()->show();
        }
        table.show();
        std::vector<std::string> events;
        // All three signals write to one list, so the test sees their order as well as their
        // number. The abandoned drag must come first, so that a program has its cards back in
        // place before it handles the press.
        QObject::connect(&table, &CardTableView::dragAbandoned,
                         [&](int index) { events.push_back("abandoned " + std::to_string(index)); });
        QObject::connect(cards[2], &CardPicture::pressed,
                         [&](int index, Qt::MouseButton, QPoint) { events.push_back("pressed " + std::to_string(index)); });
        QObject::connect(&table, &CardTableView::tableRightClicked, [&] { events.push_back("table"); });

        // The group is held 3 pixels inside the first card, and the next card hangs 12 lower. A
        // pointer at (300, 250) therefore puts the first at (297, 247) and the second at (297,
        // 259).
        table.beginDrag({cards[0], cards[1]}, QPoint(3, 3), 12);
        table.dragMovedTo(cards[0], QPoint(300, 250));
        ASSERT_EQ(cards[0]->pos(), QPoint(297, 247));
        ASSERT_EQ(cards[1]->pos(), QPoint(297, 259));
        if (onCard)
            QTest::mouseClick(cards[2], Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::mouseClick(&table, Qt::RightButton, {}, QPoint(590, 390));

        // No card is being dragged any more, and both are back at their own starting places. The
        // second returns to x = 120, not to a place under the first.
        EXPECT_EQ(table.dragging(), nullptr);
        EXPECT_EQ(cards[0]->pos(), QPoint(20, 20));
        EXPECT_EQ(cards[1]->pos(), QPoint(120, 20));
        const std::vector<std::string> expected{"abandoned 1", onCard ? "pressed 3" : "table"};
        EXPECT_EQ(events, expected);
        // Nothing more to abandon: a further press is only a press.
        QTest::mouseClick(cards[2], Qt::LeftButton, {}, QPoint(5, 5));
        // Two events came from the first press, so a third and last one means that the drag was
        // not reported again.
        EXPECT_EQ(events.size(), 3u);
        EXPECT_EQ(events.back(), "pressed 3");
    }
}
