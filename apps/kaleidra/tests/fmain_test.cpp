// The main window offscreen, with a scripted picture browser and scripted
// dialogs: loading, undo, the viewport and preview, selection and crop,
// saving in each format, recent files, printing and the closing questions.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <cstdlib>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/main/FMain.h"
#include "apps/kaleidra/main/PicturePane.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "controls/common/ProgBar.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "tests/support/own_files.h"
#include "tests/support/picture_headers.h"
#include "tests/support/user_locale.h"
#include "tests/support/shown_message_box.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

using kaleidra::FMain;
using platform::MsgResult;

namespace {

// Runs the main window without a user: a test queues the answers its dialogs will get, gives a
// command, then compares pictures, captions, menu states, message texts and files on disk. Loading
// goes through the fixture's helpers, which save a generated picture, name it as the browser's
// choice and start the load; the scripted browser then hands the picture back through its host
// pointer. Answers must be queued before the command that asks for them, and the message list
// grows until it is cleared. Where a test makes a second window over the same folder and loads
// through it, the shared browser must first be pointed at that window.
QImage sample(int w, int h, QRgb base = qRgb(10, 20, 30))
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before the dots; otherwise
    // two pictures made with the same arguments could differ.
    img.fill(base);
    // The dots carry their own coordinates, so a crop taken from the wrong place shows up in a
    // comparison. The pixel at (10, 14) becomes (10, 14, 200), while its neighbour at (11, 14)
    // keeps the base colour.
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 5)
            img.setPixel(x, y, qRgb(x % 256, y % 256, 200));
    return img;
}

// The browser: hands over what the test scripted, or loads the chosen file
// with the program's loader (as the browser window will).
class ScriptedBrowser : public kaleidra::PictureBrowser {
public:
    // Borrowed, and used without a null check as soon as a path is chosen, so it must point at a
    // living window before a load starts.
    kaleidra::MainHost* host = nullptr;
    std::string nextPath;   // ShowModal's choice; empty: cancel
    void ShowModal() override
    {
        // The cancel path leaves the host untouched: the tag is empty and no picture is handed
        // over. Otherwise the loader's result goes to the host even after a failure, and the
        // reason waits in failure for LoadFailure to return it.
        ++shows;
        tag = nextPath;
        failure.clear();
        if (!tag.empty())
            host->SetClipboardPicture(kaleidra::loadPictureFile(tag, &failure));
    }
    std::string Tag() const override { return tag; }
    // Loads a path that is already known, so it neither reads nextPath nor counts as a showing.
    // The old failure text is cleared first, or a good load could still report the reason of an
    // earlier one.
    void LoadChosenPicture(const std::string& path) override
    {
        tag = path;
        failure.clear();
        host->SetClipboardPicture(kaleidra::loadPictureFile(path, &failure));
    }
    std::string LoadFailure() const override { return failure; }
    std::string tag, failure;
    int shows = 0;
};

// The members are declared in the order they depend on each other. Destruction runs backwards, so
// the window goes first, while the browser it points to, the test folder and the scripted dialogs
// still exist.
class FMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp, and googletest then skips the test body, so no test
        // goes on to use a null window.
        ASSERT_TRUE(env.isValid());
        // Only the browser is supplied; the other three tool windows are null, so a JPEG is saved
        // here without a quality window. The test folder doubles as the program folder, which is
        // why kaleidra.cfg turns up in it.
        window = std::make_unique<FMain>(kaleidra::ToolWindows{&browser, nullptr, nullptr, nullptr},
                                         env.path().toStdString());
        browser.host = window.get();
    }
    std::string file(const QString& name) const { return (env.path() + "/" + name).toStdString(); }
    std::string savePng(const QString& name, const QImage& img) const
    {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is
        // recorded and the test carries on.
        EXPECT_TRUE(img.save(QString::fromStdString(file(name))));
        return file(name);
    }
    void load(const std::string& path)
    {
        // The choice stays set after the load, so a later Loadx picks the same file again unless
        // the test changes or clears nextPath.
        browser.nextPath = path;
        window->loading().Loadx();
    }
    // Calls with the default name write over the same p.png. If the shown picture has unsaved
    // changes the load asks about them first, so the caller must queue that answer beforehand.
    std::string loadNew(int w, int h, const QString& name = "p.png", QRgb base = qRgb(10, 20, 30))
    {
        const std::string path = savePng(name, sample(w, h, base));
        load(path);
        return path;
    }
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held)
    {
        // The event goes straight to the pane and is handled before sendEvent returns, so results
        // can be checked at once. Positions are the pane's own coordinates, which match picture
        // pixels: a drag to (40, 20) selects from pixel (40, 20).
        QWidget* pane = window->pictureView().pane();
        QMouseEvent e(type, QPointF(at), pane->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(pane, &e);
    }
    void drag(QPoint from, QPoint to)
    {
        // Follows Qt's rules for a real drag: a move names no causing button but lists the left
        // one as held, and a release no longer lists the button that was let go. With equal start
        // and end points this is a click without travel.
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, Qt::NoButton, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, Qt::NoButton, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, to, Qt::NoButton);
    }
    // Holds the message texts since the last dialogs.clear(), oldest first. File choosers are not
    // counted, so a save with one question and one closing message gives two entries.
    QStringList asked() const { return dialogs.messageTexts(); }

    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    ScriptedBrowser browser;
    std::unique_ptr<FMain> window;
};

} // namespace

TEST_F(FMainTest, StartsWithTheFixedLayoutAndPictureMenusOff)
{
    EXPECT_EQ(window->windowTitle(), "Kaleidra");
    EXPECT_EQ(window->centralWidget()->size(), QSize(663, 581));
    // The scroll limits in the later tests follow from this viewport of 643 by 539: a picture of
    // 1000 by 700 gives 643 - 1000 = -357 and 539 - 700 = -161.
    EXPECT_EQ(window->pictureView().area()->geometry(), QRect(0, 0, 643, 539));
    EXPECT_EQ(window->pictureView().horizontalBar()->geometry(), QRect(0, 542, 661, 16));
    EXPECT_EQ(window->pictureView().verticalBar()->geometry(), QRect(645, 0, 16, 541));
    EXPECT_EQ(window->progressBar()->geometry(), QRect(-1, 560, 660, 19));
    // A fixed border: one size, and no maximise button.
    window->show();
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    // Only a lower bound, because the height of the menu bar depends on the style and font in use.
    EXPECT_GE(window->height(), 581 + window->menuBar()->height());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    window->hide();
    // isVisibleTo asks whether the frame would show if the window did. With the window hidden,
    // isVisible would be false for any child and prove nothing.
    EXPECT_FALSE(window->preview().frame()->isVisibleTo(window.get()));
    for (const char* name : {"Image", "Colors", "Filters", "SpecialFilters", "Effects", "Intensity", "Blending",
                             "Deformation", "Edges"})
        EXPECT_FALSE(window->menus().menu(name)->menuAction()->isEnabled()) << name;
    for (const char* name : {"mnuLoadCropped", "Savefile0", "Savefile1"})
        EXPECT_FALSE(window->menus().action(name)->isEnabled()) << name;
    EXPECT_TRUE(window->menus().action("Loadx")->isEnabled());
    EXPECT_EQ(window->menus().action("mnuRedo")->text(), "Redo Last");
    window->Help();
    EXPECT_EQ(asked(), QStringList{"Help not available yet"});
}

TEST_F(FMainTest, LoadSetsCaptionMenusWorkFilesAndRecentList)
{
    const std::string path = loadNew(50, 40);
    EXPECT_EQ(window->windowTitle().toStdString(), path);
    EXPECT_FALSE(window->PictureChanged());
    EXPECT_EQ(window->Pic1().Image.size(), QSize(50, 40));
    EXPECT_TRUE(window->menus().menu("Colors")->menuAction()->isEnabled());
    EXPECT_TRUE(window->menus().action("Savefile0")->isEnabled());
    // A load fills both work pictures with the loaded one: the original serves Undo All, the undo
    // picture serves Undo Last, and until the first command they are the same.
    EXPECT_EQ(window->workFiles().load(kaleidra::kOriginalPicture), window->Pic1().Image);
    EXPECT_EQ(window->workFiles().load(kaleidra::kUndoPicture), window->Pic1().Image);
    // The work files live in a private folder, not in the program folder.
    EXPECT_FALSE(QFile::exists(env.path() + "/OriginalPicture.bmp"));
    EXPECT_NE(window->WorkFile("OriginalPicture.bmp").find(window->workFiles().folder().string()), std::string::npos);
    EXPECT_EQ(window->loading().recent().entries(), std::vector<std::string>{path});
    EXPECT_EQ(window->menus().action("files0")->text().toStdString(), path);
    EXPECT_TRUE(window->menus().action("files0")->isVisible());
    EXPECT_FALSE(window->menus().action("files1")->isVisible());
    // The list file is written during the load itself, one path to a line with a carriage return
    // and line feed after it, and here without a leading byte order mark.
    EXPECT_EQ(platform::readBytes(file("kaleidra.cfg")).value_or(""), path + "\r\n");
    EXPECT_TRUE(asked().isEmpty());
}

TEST_F(FMainTest, LoadHandOffLeavesTheSystemClipboardAlone)
{
    QApplication::clipboard()->setText(QStringLiteral("the user's text"));
    loadNew(20, 20);
    // The crop needs a selection, and without one it would stop at a message. The freshly loaded
    // picture has no changes, so no question comes up and none is queued.
    drag({2, 2}, {10, 10});
    window->loading().LoadCroppedImage();
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's text");
}

TEST_F(FMainTest, FailedLoadChangesNothing)
{
    const std::string good = loadNew(30, 30);
    // Marks the picture as changed, so the next load has to ask first. It also takes an undo
    // picture, which the failed load must leave alone.
    window->BeginAction("mnuKill", 1);
    // A deep copy, so later changes to the window's pixels cannot reach the picture it is compared
    // with.
    const QImage before = window->Pic1().Image.copy();
    // Asking WorkFile for the undo path also puts the kept picture into that file, so there are
    // bytes to compare before and after.
    const QByteArray undoBefore = QByteArray::fromStdString(
        platform::readBytes(window->WorkFile(kaleidra::kUndoPicture)).value_or(""));

    const std::string damaged = file("damaged.png");
    // Begins with the genuine PNG signature and then breaks off into text, so it can be recognised
    // as a PNG but not decoded.
    ASSERT_TRUE(platform::writeAtomic(damaged, "\x89PNG\r\n\x1a\n not really"));
    dialogs.answerMessage(MsgResult::No); // save first? No
    load(damaged);
    // The message names the file, then the reader's reason on a line of its own.
    ASSERT_EQ(asked().size(), 2);
    EXPECT_EQ(asked()[0], "Do you wish to save image changes first?");
    EXPECT_TRUE(asked()[1].startsWith("Error loading file: " + QString::fromStdString(damaged) + "\n"));
    // Checks that a reason is there without pinning its wording, since that text comes from the
    // reader.
    EXPECT_GT(asked()[1].split('\n').last().size(), 5) << asked()[1].toStdString();
    EXPECT_EQ(window->Pic1().Image, before);
    EXPECT_EQ(window->windowTitle().toStdString(), good);
    EXPECT_TRUE(window->PictureChanged());
    // A path joins the recent list only after its picture has loaded, so the damaged file must not
    // appear.
    EXPECT_EQ(window->loading().recent().entries(), std::vector<std::string>{good});
    EXPECT_EQ(QByteArray::fromStdString(platform::readBytes(window->WorkFile(kaleidra::kUndoPicture)).value_or("")),
              undoBefore);

    // By path: a file with no decoder for it.
    dialogs.clear();
    const std::string text = file("notes.xyz");
    ASSERT_TRUE(platform::writeAtomic(text, "plain words"));
    dialogs.answerMessage(MsgResult::No);
    window->loading().LoadPictureFromPath(text);
    EXPECT_TRUE(asked().last().startsWith("Error loading file: " + QString::fromStdString(text) + "\n"));
    EXPECT_EQ(window->Pic1().Image, before);
}

TEST_F(FMainTest, LoadQuestionsAndCancel)
{
    loadNew(20, 20, "a.png");
    browser.nextPath.clear();
    window->loading().Loadx(); // cancelled browser: nothing, no question
    EXPECT_TRUE(asked().isEmpty());

    window->BeginAction("mnuKill", 0);
    const std::string b = savePng("b.png", sample(25, 25, qRgb(1, 2, 3)));
    // Yes means that the user wants to save first, so the load is dropped and the 20 by 20 picture
    // stays. The change mark stays too, which is why the second attempt asks again and the count
    // ends at two.
    dialogs.answerMessage(MsgResult::Yes); // save first: stop
    load(b);
    EXPECT_EQ(window->Pic1().Image.size(), QSize(20, 20));
    dialogs.answerMessage(MsgResult::No);
    load(b);
    EXPECT_EQ(window->Pic1().Image.size(), QSize(25, 25));
    EXPECT_EQ(asked().size(), 2);
}

TEST_F(FMainTest, MissingRecentFileSaysNoSuchFile)
{
    const std::string path = loadNew(10, 10, "gone.png");
    // The file goes but its menu entry stays. Choosing it gives a message and no load, and the
    // entry is still listed afterwards.
    std::filesystem::remove(path);
    window->menus().action("files0")->trigger();
    EXPECT_EQ(asked(), QStringList{"No such file:" + QString::fromStdString(path)});
    EXPECT_EQ(window->loading().recent().entries(), std::vector<std::string>{path});
}

TEST_F(FMainTest, RecentListInTheMenu)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i)
        paths.push_back(loadNew(8 + i, 8, QStringLiteral("r%1.png").arg(i)));
    // Six loads: the newest five, newest first.
    const std::vector<std::string> want(paths.rbegin(), paths.rbegin() + 5);
    EXPECT_EQ(window->loading().recent().entries(), want);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->menus().action(QStringLiteral("files%1").arg(i))->text().toStdString(), want[static_cast<std::size_t>(i)]);
    // Choosing item 3 loads that file and moves it to the top.
    window->menus().action("files3")->trigger();
    EXPECT_EQ(window->windowTitle().toStdString(), want[3]);
    EXPECT_EQ(window->loading().recent().entries().front(), want[3]);

    // A new window reads the list back.
    FMain again(kaleidra::ToolWindows{&browser, nullptr, nullptr, nullptr}, env.path().toStdString());
    EXPECT_EQ(again.loading().recent().entries(), window->loading().recent().entries());
    EXPECT_TRUE(again.menus().action("files4")->isVisible());
}

// A picture in a folder whose name Windows-1252 cannot hold is listed whole
// and opens again after a restart.
TEST_F(FMainTest, ARecentPictureInAFolderOfAnyLettersOpensAfterARestart)
{
    // Windows-1252 has the accented e but not the Japanese character, so the path cannot be stored
    // in that code page. The list is then written as UTF-8 with a byte order mark in front, which
    // the test checks below.
    const QString folder = env.path() + "/Kal\u00e9\u65e5";
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = (folder + "/ph\u00f6to-\u65e5.png").toStdString();
    ASSERT_TRUE(sample(12, 9).save(QString::fromStdString(path)));
    load(path);
    ASSERT_EQ(window->windowTitle().toStdString(), path);
    const std::string list = platform::readBytes(file("kaleidra.cfg")).value_or("");
    EXPECT_TRUE(list.starts_with(platform::kUtf8Bom)) << list;

    FMain again(kaleidra::ToolWindows{&browser, nullptr, nullptr, nullptr}, env.path().toStdString());
    // Both windows share one browser, so without this the picture loaded by the second window
    // would be handed to the first.
    browser.host = &again;
    ASSERT_EQ(again.loading().recent().entries(), std::vector<std::string>{path});
    EXPECT_EQ(again.menus().action("files0")->text().toStdString(), path);
    dialogs.clear();
    again.menus().action("files0")->trigger();
    EXPECT_TRUE(asked().isEmpty()) << asked().join("|").toStdString();
    EXPECT_EQ(again.windowTitle().toStdString(), path);
    EXPECT_EQ(again.Pic1().Image.size(), QSize(12, 9));
    // The second window is local and ends with this test body, while the browser lives on in the
    // fixture. Pointing back leaves it with no pointer to a destroyed window.
    browser.host = window.get();
}

TEST_F(FMainTest, ADamagedRecentListIsKeptAsideSilentlyAndItsGoodPathsStay)
{
    const std::string good = savePng("good.png", sample(9, 9));
    // Three kinds of content in one file: a whole path to an existing picture, a line of control
    // characters and bytes that are not valid UTF-8, and a last path broken off without a line
    // end. Only the first may survive.
    const std::string damaged = good + "\r\n\x01\x9D\xFFgarbage\x02\r\n/home/user/Pictu";
    ASSERT_TRUE(platform::writeAtomic(file("kaleidra.cfg"), damaged));
    FMain again(kaleidra::ToolWindows{&browser, nullptr, nullptr, nullptr}, env.path().toStdString());
    browser.host = &again;
    EXPECT_TRUE(asked().isEmpty()) << asked().join("|").toStdString();
    EXPECT_EQ(again.loading().recent().entries(), std::vector<std::string>{good});
    EXPECT_EQ(again.menus().action("files0")->text().toStdString(), good);
    EXPECT_FALSE(again.menus().action("files1")->isVisible());
    // The copy holds the damaged bytes exactly as they were, while kaleidra.cfg is rewritten at
    // once with the good path alone. Both happen while the window is being made, before any load.
    EXPECT_EQ(platform::readBytes(file("kaleidra.cfg.damaged")), damaged);
    EXPECT_EQ(platform::readBytes(file("kaleidra.cfg")), good + "\r\n");
    // The next load rewrites the list; the kept copy stays as it was.
    const std::string next = savePng("next.png", sample(7, 7));
    browser.nextPath = next;
    again.loading().Loadx();
    EXPECT_EQ(platform::readBytes(file("kaleidra.cfg")), next + "\r\n" + good + "\r\n");
    EXPECT_EQ(platform::readBytes(file("kaleidra.cfg.damaged")), damaged);
    // The list was rewritten in good form, so the next load finds nothing damaged and makes no
    // second copy beside the first.
    EXPECT_FALSE(std::filesystem::exists(file("kaleidra.cfg.damaged.2")));
    browser.host = window.get();
}

TEST_F(FMainTest, ARecentListThatCannotBeWrittenIsLeftAsItIsAndSaidOnce)
{
    const std::string first = loadNew(10, 10, "first.png");
    // The first load has created the list, so there is a file to protect. These bytes must be
    // unchanged after two more loads that cannot write it.
    const auto before = platform::readBytes(file("kaleidra.cfg"));
    const std::string a = savePng("a.png", sample(9, 9));
    const std::string b = savePng("b.png", sample(8, 8));
    testsupport::makeReadOnly(file("kaleidra.cfg"));
    dialogs.clear();
    load(a);
    load(b);
    // Two loads fail to write the list, yet only one message appears: the window remembers that it
    // has already spoken.
    ASSERT_EQ(asked().size(), 1) << asked().join("|").toStdString();
    EXPECT_EQ(asked()[0], "The file \"kaleidra.cfg\" could not be written: the file is read-only.\r\n"
                          "It is left as it is and the changes are not saved in it.");
    EXPECT_EQ(platform::readBytes(file("kaleidra.cfg")), before);
    // The list in memory goes on growing although the file stays as it was, so the recent menu
    // remains right until the program ends.
    EXPECT_EQ(window->loading().recent().entries(), (std::vector<std::string>{b, a, first})) << "the menu still lists them";

    // No list yet, in a program folder the user made read-only.
    std::filesystem::permissions(file("kaleidra.cfg"), std::filesystem::perms::owner_all);
    std::filesystem::remove(file("kaleidra.cfg"));
    FMain again(kaleidra::ToolWindows{&browser, nullptr, nullptr, nullptr}, env.path().toStdString());
    browser.host = &again;
    // The folder is locked only now because the pictures had to be saved in it first. The new
    // window speaks once on its own account, and with a different reason: here the folder refuses
    // the new file, not the file itself.
    testsupport::ReadOnlyFolder locked(env.path().toStdString());
    dialogs.clear();
    browser.nextPath = a;
    again.loading().Loadx();
    browser.nextPath = b;
    again.loading().Loadx();
    ASSERT_EQ(asked().size(), 1) << asked().join("|").toStdString();
    EXPECT_TRUE(asked()[0].contains("its folder cannot be written")) << asked()[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(file("kaleidra.cfg")));
    browser.host = window.get();
}

TEST_F(FMainTest, UndoLastAndUndoAll)
{
    loadNew(30, 20);
    const QImage loaded = window->Pic1().Image.copy();
    window->RestoreUndoPicture(); // right after a load: the loaded picture
    EXPECT_EQ(window->Pic1().Image, loaded);
    // Nothing to undo yet: the items show so.
    EXPECT_FALSE(window->menus().action("mnuUndo")->isEnabled());
    EXPECT_FALSE(window->menus().action("restorex")->isEnabled());

    // Beginning an action keeps the current picture for undo, turns both undo items on and records
    // the name and number as "dnuFog,-999", from which the redo item gets its text. The pixels are
    // changed afterwards, as a real command would do.
    window->BeginAction("dnuFog", -999);
    EXPECT_TRUE(window->menus().action("mnuUndo")->isEnabled());
    EXPECT_TRUE(window->menus().action("restorex")->isEnabled());
    EXPECT_EQ(window->LastAction(), "dnuFog,-999");
    EXPECT_EQ(window->menus().action("mnuRedo")->text(), "Redo - Fog");
    window->Pic1().Image.fill(Qt::red);
    const QImage red = window->Pic1().Image.copy();
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, loaded);
    // Undo Last goes back one step and does not swap: a second call gives the loaded picture again
    // and never returns to red.
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, loaded);

    window->Pic1().Image.fill(Qt::green);
    const QImage green = window->Pic1().Image.copy();
    // Undo All first keeps the current picture as the undo picture and then brings back the
    // original. That is why the following Undo Last returns green, the picture from just before.
    window->UndoAll();
    EXPECT_EQ(window->Pic1().Image, loaded);
    EXPECT_TRUE(window->PictureChanged());
    EXPECT_EQ(window->LastAction(), "dnuFog,-999"); // "?" records nothing
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, green);
    (void)red;

    // A new load has nothing to undo again.
    dialogs.answerMessage(MsgResult::No); // save first? No
    loadNew(8, 8, "second.png");
    EXPECT_FALSE(window->menus().action("mnuUndo")->isEnabled());
    EXPECT_FALSE(window->menus().action("restorex")->isEnabled());
}

// An undo file cut short (a full disk) gives the program's message, never
// a picture with rows that were not in the file.
TEST_F(FMainTest, UndoFileCutShortLeavesThePicture)
{
    loadNew(60, 40);
    window->BeginAction("mnuKill", 2);
    window->Pic1().Image.fill(Qt::blue);
    const QImage blue = window->Pic1().Image.copy();
    // Asking for the path writes the kept picture to the file, and from then on Undo Last reads
    // that file. Without this call the undo would come from memory and the cut would go unnoticed.
    const std::string undo = window->WorkFile(kaleidra::kUndoPicture);
    const std::string whole = platform::readBytes(undo).value_or("");
    // The cut must fall among the pixel rows, not in the header. At three bytes a pixel, 60 by 40
    // takes 7200 bytes, so the first 2000 hold the whole header and only part of the rows.
    ASSERT_GT(whole.size(), 2000u);
    ASSERT_TRUE(platform::writeAtomic(undo, whole.substr(0, 2000)));
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, blue);
    EXPECT_EQ(asked(), QStringList{"The saved picture cannot be read; the picture stays as it is."});
}

TEST_F(FMainTest, UnreadableUndoFileLeavesThePicture)
{
    loadNew(30, 20);
    window->BeginAction("mnuKill", 2);
    window->Pic1().Image.fill(Qt::blue);
    const QImage blue = window->Pic1().Image.copy();
    // The plain name leads to the same undo file as kUndoPicture. The content begins with the two
    // letters of a bitmap and nothing usable follows, so the read fails and one message appears.
    ASSERT_TRUE(platform::writeAtomic(window->WorkFile("undopicture.bmp"), "BM broken"));
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, blue);
    EXPECT_EQ(asked().size(), 1);
}

TEST_F(FMainTest, UndoPictureIsKeptInMemoryAndWrittenWhenAToolAsksForIt)
{
    loadNew(30, 20);
    const QImage loaded = window->Pic1().Image.copy();
    window->BeginAction("mnuKill", 2);
    window->Pic1().Image.fill(Qt::blue);
    // Nothing written before the command: a lost work folder costs no undo.
    EXPECT_FALSE(std::filesystem::exists(window->workFiles().path(kaleidra::kUndoPicture)));
    std::filesystem::remove_all(window->workFiles().folder());
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, loaded);
    EXPECT_TRUE(asked().isEmpty());
}

TEST_F(FMainTest, UndoReadsWhatAToolWroteToTheUndoFile)
{
    loadNew(30, 20);
    const QImage loaded = window->Pic1().Image.copy();
    window->BeginAction("mnuKill", 2);
    window->Pic1().Image.fill(Qt::blue);
    // A tool asking for the path finds the kept picture in the file...
    const std::string undo = window->WorkFile(kaleidra::kUndoPicture);
    EXPECT_EQ(kaleidra::loadPictureFile(undo), loaded);
    // ...and what it writes there is what Undo Last brings back.
    const QImage green = sample(12, 8, qRgb(0, 200, 0));
    ASSERT_TRUE(kaleidra::writePictureFile(green, undo, kaleidra::SaveFormat::Bmp));
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, green);
    // The next command keeps its own picture again, whatever the file holds.
    window->BeginAction("mnuKill", 2);
    window->Pic1().Image.fill(Qt::red);
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, green);
    EXPECT_TRUE(asked().isEmpty());
}

TEST_F(FMainTest, ScrollBarsRunFromZeroToANegativeMaximum)
{
    struct Case {
        int w, h;
        bool hEnabled, vEnabled;
        int hMax, vMax;
    };
    // A bar is enabled once the picture is at least as large as the viewport, and its limit is the
    // viewport size less the picture size. At exactly 643 wide the bar is on with a limit of 643 -
    // 643 = 0, so there is nowhere to scroll to; at 200 it is off.
    const Case cases[] = {
        {643, 100, true, false, 0, 0},     // exactly as wide as the viewport
        {100, 539, false, true, 0, 0},
        {1000, 700, true, true, -357, -161},
        {200, 100, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        loadNew(c.w, c.h, QStringLiteral("s%1x%2.png").arg(c.w).arg(c.h));
        EXPECT_EQ(window->pictureView().horizontalBar()->isEnabled(), c.hEnabled) << c.w;
        EXPECT_EQ(window->pictureView().verticalBar()->isEnabled(), c.vEnabled) << c.w;
        EXPECT_EQ(window->pictureView().bars().horizontal.max, c.hMax) << c.w;
        EXPECT_EQ(window->pictureView().bars().vertical.max, c.vMax) << c.w;
        // The Qt bar needs its minimum below its maximum, so the negative limit becomes the
        // minimum and 0 the maximum. The value 0 shows the left edge, where a new picture starts.
        EXPECT_EQ(window->pictureView().horizontalBar()->minimum(), c.hMax);
        EXPECT_EQ(window->pictureView().horizontalBar()->maximum(), 0);
        EXPECT_EQ(window->pictureView().horizontalBar()->value(), 0);
    }
    // The last big picture scrolls left as the bar goes negative.
    loadNew(1000, 700, "big.png");
    EXPECT_EQ(window->pictureView().bars().horizontal.largeChange, 100);
    // The bar's value is used directly as the position of the pane: -120 moves the pane 120 pixels
    // to the left and so uncovers what lies further right.
    window->pictureView().horizontalBar()->setValue(-120);
    window->pictureView().verticalBar()->setValue(-50);
    EXPECT_EQ(window->pictureView().pane()->pos(), QPoint(-120, -50));
}

TEST_F(FMainTest, PreviewFitsTheWidePictureAndDrags)
{
    loadNew(200, 100, "small.png");
    window->menus().action("mnuFullPic")->trigger(); // the whole picture shows: nothing
    EXPECT_FALSE(window->PreviewVisible());

    loadNew(1000, 500, "wide.png");
    window->show();
    window->menus().action("mnuFullPic")->trigger();
    ASSERT_TRUE(window->PreviewVisible());
    // Half the width: 500 x (249 / 1000) in single precision lies just below 124.5.
    EXPECT_EQ(window->preview().image()->size(), QSize(249, 124));
    // The frame is larger than the scaled picture by a fixed margin: 249 + 8 = 257 wide and 124 +
    // 16 = 140 high.
    EXPECT_EQ(window->preview().frame()->size(), QSize(257, 140));
    // The label keeps the full picture of 1000 by 500 although it is only 249 by 124 itself, so
    // the scaling happens when it is drawn.
    EXPECT_EQ(window->preview().image()->pixmap().size(), QSize(1000, 500));

    // Dragging the preview moves its frame by the pointer's travel.
    const QPoint start = window->preview().frame()->pos();
    QWidget* image = window->preview().image();
    auto send = [&](QEvent::Type t, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(t, QPointF(at), image->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(image, &e);
    };
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    // The positions are relative to the preview image. Pressed at (10, 10) and moved to (4, 30),
    // the pointer has travelled (-6, 20), and the frame shifts by the same amount.
    send(QEvent::MouseMove, {4, 30}, Qt::LeftButton);
    EXPECT_EQ(window->preview().frame()->pos(), start + QPoint(-6, 20));
    send(QEvent::MouseMove, {4, 30}, Qt::RightButton | Qt::LeftButton); // not the left alone: no move
    EXPECT_EQ(window->preview().frame()->pos(), start + QPoint(-6, 20));

    window->menus().action("mnuFullPic")->trigger();
    EXPECT_FALSE(window->PreviewVisible());
}

TEST_F(FMainTest, SelectionDragClickAndClickedColour)
{
    const QImage pic = sample(300, 200);
    load(savePng("sel.png", pic));
    drag({100, 80}, {40, 20});
    EXPECT_TRUE(window->selection().shown());
    // Dragged from the lower right to the upper left, so the corners have to be put in order: left
    // 40, top 20, and 100 - 40 = 60 by 80 - 20 = 60. The end column and row are not included.
    EXPECT_EQ(window->selection().rect(), QRect(40, 20, 60, 60));
    EXPECT_TRUE(window->selection().blinking());
    EXPECT_EQ(window->Picture4().Image, pic.copy(40, 20, 60, 60));
    const QRgb p = pic.pixel(40, 20);
    // The colour is taken where the button was released and has red in its lowest byte. Pixel (40,
    // 20) lies between the rows of dots and has the base colour, so the result is 10 + 20 * 256 +
    // 30 * 65536 = 1971210.
    EXPECT_EQ(window->ClickedColor(), qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);

    // A right click hides the selection and keeps the copied area.
    mouse(QEvent::MouseButtonPress, Qt::RightButton, {5, 5}, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, {5, 5}, Qt::NoButton);
    EXPECT_FALSE(window->selection().shown());
    EXPECT_EQ(window->Picture4().Image, pic.copy(40, 20, 60, 60));

    // Released outside the picture: no colour.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, {290, 190}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {320, 230}, Qt::NoButton);
    EXPECT_EQ(window->ClickedColor(), -1);

    // A click without moving: shown, but no area to crop or save.
    drag({50, 50}, {50, 50});
    EXPECT_TRUE(window->selection().shown());
    // shown() and has() part ways here: the marker is on the screen, but its area is empty. Crop
    // and save go by has(), so both answer with the same message and the picture stays whole.
    EXPECT_FALSE(window->selection().has());
    window->loading().LoadCroppedImage();
    window->menus().action("Savefile1")->trigger();
    EXPECT_EQ(asked(), (QStringList{"Select area first", "Select area first"}));
    EXPECT_EQ(window->Pic1().Image.size(), QSize(300, 200));

    // Any action drops the selection.
    drag({10, 10}, {30, 30});
    window->BeginAction("mnuKill", 0);
    EXPECT_FALSE(window->selection().shown());
}

TEST_F(FMainTest, LoadCroppedImage)
{
    const QImage pic = sample(300, 200);
    const std::string path = savePng("crop.png", pic);
    load(path);
    drag({10, 20}, {60, 50});
    window->loading().LoadCroppedImage();
    // From (10, 20) to (60, 50) the selection is 50 wide and 30 high. The crop takes an undo
    // picture first, counts as a change, and keeps the caption, so the file to update is still the
    // uncropped one.
    EXPECT_EQ(window->Pic1().Image, pic.copy(10, 20, 50, 30));
    EXPECT_TRUE(window->PictureChanged());
    EXPECT_EQ(window->windowTitle().toStdString(), path);
    window->RestoreUndoPicture(); // back to the uncropped picture
    EXPECT_EQ(window->Pic1().Image, pic);

    // With changes and Yes to the question: nothing, not even the undo file.
    drag({10, 20}, {60, 50});
    const auto undo = platform::readBytes(window->WorkFile(kaleidra::kUndoPicture));
    dialogs.answerMessage(MsgResult::Yes);
    window->loading().LoadCroppedImage();
    EXPECT_EQ(window->Pic1().Image, pic);
    EXPECT_EQ(platform::readBytes(window->WorkFile(kaleidra::kUndoPicture)), undo);
}

TEST_F(FMainTest, SavesEachFormatAndReadsItBack)
{
    const QImage pic = sample(40, 30);
    load(savePng("src.png", pic));
    struct Case {
        const char* name;
        const char* format;
    };
    const Case cases[] = {{"out.bmp", "bmp"}, {"out.Png", "png"}, {"out.tif", "tiff"}, {"out.gif", "gif"},
                          {"out.jpg", "jpeg"}};
    for (const auto& c : cases) {
        // A successful save clears the mark, so it is set again for the next format; otherwise the
        // later checks would pass without a save.
        window->SetPictureChanged(true);
        dialogs.clear();
        const QString target = env.path() + "/" + c.name;
        dialogs.answerMessage(MsgResult::No); // not the current file
        dialogs.answerFile(target);
        dialogs.answerMessage(MsgResult::Ok);
        window->menus().action("Savefile0")->trigger();
        ASSERT_EQ(asked().size(), 2) << c.name;
        EXPECT_TRUE(asked()[1].startsWith("Entire picture copied to:\r\n" + target + "\r\n")) << c.name;
        EXPECT_TRUE(asked()[1].endsWith(QString::number(QFileInfo(target).size()) + " bytes")) << c.name;
        EXPECT_FALSE(window->PictureChanged()) << c.name;
        QImageReader reader(target);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        // Only the size is compared, because JPEG does not keep exact colours and GIF holds no
        // more than 256 of them.
        EXPECT_EQ(reader.read().size(), pic.size()) << c.name;
    }
}

// The C library's case under a Turkish locale leaves "i" as it is; the
// extensions must be told apart all the same.
TEST_F(FMainTest, NamesWithAnIInTheirExtensionSaveAndLoadUnderATurkishLocale)
{
    // Lives until the end of the test, so the saves and the later load run under the Turkish
    // rules.
    const testsupport::UserLocale turkish(testsupport::kTurkishLocale);
    if (!turkish.available())
        GTEST_SKIP() << "no " << testsupport::kTurkishLocale << " locale on this machine";
    const QImage pic = sample(40, 30);
    load(savePng("src.png", pic));
    struct Case {
        const char* name;
        const char* format;
    };
    for (const Case& c : {Case{"pic.gif", "gif"}, Case{"pic.tif", "tiff"}}) {
        window->SetPictureChanged(true);
        dialogs.clear();
        const QString target = env.path() + "/" + c.name;
        // A file already standing there would bring up the overwrite question, which has no answer
        // queued, and the answers after it would go to the wrong messages.
        QFile::remove(target);
        dialogs.answerMessage(MsgResult::No); // not the current file
        dialogs.answerFile(target);
        dialogs.answerMessage(MsgResult::Ok);
        window->menus().action("Savefile0")->trigger();
        ASSERT_EQ(asked().size(), 2) << c.name << ": " << asked().join("|").toStdString();
        EXPECT_TRUE(asked()[1].startsWith("Entire picture copied to:\r\n" + target)) << asked()[1].toStdString();
        QImageReader reader(target);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        EXPECT_EQ(reader.read().size(), pic.size()) << c.name;
    }

    const char* root = std::getenv("SUITE_TEST_DATA");
    // The data folder has to be set by whoever runs the tests. A missing setting fails the test
    // instead of skipping it.
    ASSERT_NE(root, nullptr);
    const std::string planar = std::string(root) + "/tests/data/planar.lbm";
    const std::string upper = file("PIC.ILBM");
    ASSERT_TRUE(platform::writeAtomic(upper, platform::readBytes(planar).value_or("")));
    dialogs.clear();
    load(upper);
    EXPECT_TRUE(asked().isEmpty()) << asked().join("|").toStdString();
    EXPECT_EQ(window->windowTitle().toStdString(), upper);
    // The reference is converted because QImage compares the pixel format as well as the pixels,
    // and the window's picture is Format_RGB32.
    EXPECT_EQ(window->Pic1().Image, QImage(QString::fromStdString(std::string(root) + "/tests/data/planar.ppm"))
                                        .convertToFormat(QImage::Format_RGB32));
}

TEST_F(FMainTest, SaveCroppedAndUpdateCurrentFile)
{
    const QImage pic = sample(40, 30);
    const std::string path = savePng("cur.png", pic);
    load(path);
    drag({5, 5}, {25, 15});
    const QString target = env.path() + "/crop.bmp";
    dialogs.answerMessage(MsgResult::No);
    dialogs.answerFile(target);
    window->menus().action("Savefile1")->trigger();
    // The selection from (5, 5) to (25, 15) is 20 by 10, and the saved file must hold just that
    // area of the picture.
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32), pic.copy(5, 5, 20, 10));

    // "Update current file" writes the caption's file without more questions.
    window->Pic1().Image.fill(Qt::yellow);
    dialogs.clear();
    dialogs.answerMessage(MsgResult::Yes);
    window->menus().action("Savefile0")->trigger();
    EXPECT_EQ(asked().first(), "Update current file: " + QString::fromStdString(path));
    // Only the question and the closing message appear: no file chooser and no overwrite question,
    // since Yes already agreed to write over the current file.
    EXPECT_EQ(asked().size(), 2);
    EXPECT_EQ(QImage(QString::fromStdString(path)).pixel(3, 3), QColor(Qt::yellow).rgb());
}

// A photograph cut short is refused with how much of it was read: no
// picture with made-up grey rows comes up, so nothing can be saved over
// the original file, and the picture shown before stays.
TEST_F(FMainTest, ACutPhotographIsRefusedAndItsFileKept)
{
    const std::string whole = testsupport::jpegOf(kaleidra::testing::photo(1920, 1080));
    // Multiplied before it is divided, so whole-number division takes off at most one byte. The
    // header survives in the first six tenths, and the picture data stops partway down.
    const std::string cut = whole.substr(0, whole.size() * 6 / 10);
    const std::string path = file("holiday.jpg");
    ASSERT_TRUE(platform::writeAtomic(path, cut));

    load(path);
    ASSERT_EQ(asked().size(), 1);
    const QString prefix = "Error loading file: " + QString::fromStdString(path) + "\nthe file was cut short: ";
    EXPECT_TRUE(asked()[0].startsWith(prefix)) << asked()[0].toStdString();
    // The number of rows read is left out of the check because it depends on the data and the
    // decoder; only the full height of 1080 is fixed.
    EXPECT_TRUE(asked()[0].endsWith(" of the picture's 1080 rows could be read")) << asked()[0].toStdString();
    EXPECT_EQ(window->windowTitle(), "Kaleidra");
    EXPECT_FALSE(window->menus().action("Savefile0")->isEnabled()) << "nothing to update the file with";

    const std::string before = loadNew(20, 10, "before.png");
    dialogs.clear();
    load(path);
    ASSERT_EQ(asked().size(), 1);
    EXPECT_EQ(window->windowTitle().toStdString(), before);
    EXPECT_EQ(window->Pic1().Image.size(), QSize(20, 10));
    dialogs.clear();
    // After the refused load the current file is still before.png. The save must go there, and the
    // cut photograph must keep its bytes.
    dialogs.answerMessage(MsgResult::Yes);
    window->menus().action("Savefile0")->trigger();
    EXPECT_EQ(asked().first().toStdString(), "Update current file: " + before);
    EXPECT_EQ(platform::readBytes(path).value_or(""), cut);
}

// A phone's portrait, stored on its side with an orientation tag, comes up
// upright, and "Update current file" writes it upright with no tag that
// would turn it again.
TEST_F(FMainTest, APortraitFromAPhoneShowsAndSavesUpright)
{
    const std::string path = file("portrait.jpg");
    ASSERT_TRUE(platform::writeAtomic(
        path, testsupport::jpegWithOrientation(testsupport::jpegOf(kaleidra::testing::quarters(), 95), 6)));
    // Turned a quarter clockwise: blue, red / white, green.
    const std::vector<QRgb> upright = {qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(0, 255, 0)};

    load(path);
    EXPECT_TRUE(asked().isEmpty()) << asked().join("|").toStdString();
    ASSERT_EQ(window->Pic1().Image.size(), QSize(32, 48));
    EXPECT_EQ(kaleidra::testing::quarterColours(window->Pic1().Image), upright);

    dialogs.answerMessage(MsgResult::Yes);
    window->menus().action("Savefile0")->trigger();
    EXPECT_EQ(asked().first().toStdString(), "Update current file: " + path);
    QImageReader plain(QString::fromStdString(path));
    // With turning switched off the reader returns the stored pixels as they are. The second
    // reader, with turning on, must find nothing to do; a tag left in the file would lay the
    // upright picture on its side.
    plain.setAutoTransform(false);
    const QImage written = plain.read();
    ASSERT_EQ(written.size(), QSize(32, 48)) << "upright in its pixels";
    EXPECT_EQ(kaleidra::testing::quarterColours(written), upright);
    QImageReader turning(QString::fromStdString(path));
    turning.setAutoTransform(true);
    EXPECT_EQ(turning.transformation(), QImageIOHandler::TransformationNone) << "no tag to turn it again";
    EXPECT_EQ(turning.read().size(), QSize(32, 48));
}

TEST_F(FMainTest, OverwriteQuestionAndRefusal)
{
    load(savePng("src.png", sample(20, 20)));
    const QString target = env.path() + "/exists.png";
    ASSERT_TRUE(platform::writeAtomic(target.toStdString(), "old"));
    dialogs.answerMessage(MsgResult::No);
    dialogs.answerFile(target);
    dialogs.answerMessage(MsgResult::No); // do not overwrite
    window->menus().action("Savefile0")->trigger();
    // The overwrite question is the last message, so after No nothing was tried or reported, and
    // the old bytes are still there.
    EXPECT_EQ(asked().last(), "OverWrite file: " + target + " ?");
    EXPECT_EQ(platform::readBytes(target.toStdString()).value_or(""), "old");
}

TEST_F(FMainTest, AFullDiskSaysWhyAndKeepsTheOldFileAndTheChangeMark)
{
    load(savePng("src.png", sample(20, 20)));
    const QString target = env.path() + "/full.png";
    const QString fresh = env.path() + "/fresh.png";
    ASSERT_TRUE(platform::writeAtomic(target.toStdString(), "old"));
    // The expected text is built from the same error code, because the system's wording for a full
    // disk differs between machines.
    const QString noSpace = QString::fromStdString(platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason());
    for (const QString& path : {target, fresh}) {
        window->SetPictureChanged(true);
        dialogs.clear();
        dialogs.answerMessage(MsgResult::No);
        dialogs.answerFile(path);
        // Only the path that already exists brings the overwrite question. Queuing this answer for
        // the fresh path as well would leave it over.
        if (path == target)
            dialogs.answerMessage(MsgResult::Yes); // overwrite it
        platform::failAtomicWritesAfter(10);
        window->menus().action("Savefile0")->trigger();
        // The forced failure stays in force until it is lifted, so it surrounds only the save;
        // otherwise later writes would fail too.
        platform::failAtomicWritesAfter(std::nullopt);
        ASSERT_FALSE(asked().isEmpty());
        EXPECT_TRUE(asked().last().startsWith("Failed to Convert")) << asked().last().toStdString();
        EXPECT_TRUE(asked().last().contains(noSpace)) << asked().last().toStdString();
        EXPECT_TRUE(window->PictureChanged());
    }
    EXPECT_EQ(platform::readBytes(target.toStdString()).value_or(""), "old");
    // A failed write must leave no partial file under the chosen name, just as it must not touch a
    // file that was there before.
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST_F(FMainTest, UnknownExtensionWritesNothingAndKeepsTheChangeMark)
{
    load(savePng("src.png", sample(20, 20)));
    // Extensions have to match exactly: .jpg and .tif are accepted, but the longer .jpeg and .tiff
    // are refused like the unrelated .pcx. The refusal comes as a message after the file was
    // chosen.
    for (const char* name : {"photo.jpeg", "x.tiff", "y.pcx"}) {
        window->SetPictureChanged(true);
        dialogs.clear();
        const QString target = env.path() + "/" + name;
        dialogs.answerMessage(MsgResult::No);
        dialogs.answerFile(target);
        window->menus().action("Savefile0")->trigger();
        ASSERT_EQ(asked().size(), 2) << name;
        EXPECT_TRUE(asked()[1].startsWith("Failed to Convert")) << name;
        EXPECT_FALSE(QFile::exists(target)) << name;
        EXPECT_TRUE(window->PictureChanged()) << name;
    }
}

TEST_F(FMainTest, PrintsToPdfAndCancelPrintsNothing)
{
    loadNew(120, 80);
    const QString pdf = env.path() + "/print.pdf";
    dialogs.answerMessage(MsgResult::Cancel);
    window->menus().action("printx")->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    if (!platform::PrinterObject::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "a system printer is installed; the PDF road is not taken";
    dialogs.answerMessage(MsgResult::Yes);
    dialogs.answerFile(pdf);
    window->menus().action("printx")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(platform::readBytes(pdf.toStdString()).value_or("").starts_with("%PDF"));
    // Index 1 is the second print question; index 0 was the one cancelled at the start, and the
    // list has not been cleared since.
    EXPECT_EQ(dialogs.asked()[1].icon, platform::MsgIcon::Question);
    EXPECT_EQ(dialogs.asked()[1].buttons, platform::MsgButtons::YesNoCancel);

    // No printer and no PDF file chosen: a message, nothing printed.
    dialogs.clear();
    // No still goes on to print; only Cancel stops. The empty file name stands for a chooser
    // closed without a choice, which leaves nowhere to print to.
    dialogs.answerMessage(MsgResult::No);
    dialogs.answerFile(QString());
    window->menus().action("printx")->trigger();
    EXPECT_EQ(asked().last(), "No printer is available: nothing was printed.");

    // A failing printer (an unwritable target) is reported.
    dialogs.clear();
    dialogs.answerMessage(MsgResult::No);
    dialogs.answerFile(env.path() + "/no-such-folder/x.pdf");
    window->menus().action("printx")->trigger();
    EXPECT_TRUE(asked().last().startsWith("The picture could not be printed"));
}

TEST_F(FMainTest, ExitAndCloseQuestions)
{
    window->show();
    loadNew(20, 20);
    // Asking for the path puts the undo picture on disk. Without that it could exist in memory
    // alone, and its disappearance at the end would prove nothing.
    const std::string undo = window->WorkFile(kaleidra::kUndoPicture);
    ASSERT_TRUE(std::filesystem::exists(undo));

    window->BeginAction("mnuKill", 0);
    dialogs.answerMessage(MsgResult::Yes); // stay to save
    window->Exit();
    EXPECT_TRUE(window->isVisible());
    dialogs.answerMessage(MsgResult::Yes);
    // close() returns false when the window refuses the close event, so the window's own close
    // button asks the same question as Exit.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(asked(), (QStringList{"Do you wish to save image changes first?",
                                    "Do you wish to save image changes first?"}));

    dialogs.answerMessage(MsgResult::No);
    window->Exit();
    EXPECT_FALSE(window->isVisible());
    // Leaving for good also removes the work files, but only once the question has been answered
    // with No.
    EXPECT_FALSE(std::filesystem::exists(undo));
}

// The save question has Yes (stay to save) and No (go on) alone: Escape and
// the box's close button answer nothing, so neither throws the changes away.
TEST_F(FMainTest, SaveQuestionsIgnoreEscapeAndTheCloseButton)
{
    window->show();
    loadNew(20, 20);
    window->BeginAction("mnuKill", 0);
    const QImage changed = window->Pic1().Image.copy();
    const std::string other = savePng("other.png", sample(12, 9, qRgb(200, 0, 0)));
    {
        // Real message boxes take the place of the scripted dialogs in this block: each gets
        // Escape first and then the given answer. The block ends the first helper before another
        // with a different answer is made.
        testsupport::EscapeThenAnswer boxes(QMessageBox::Yes);
        window->Exit();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->close());
        window->loading().LoadPictureFromPath(other);
        // Without a selection the crop would stop at "Select area first" and never reach the save
        // question.
        drag({2, 2}, {10, 10});
        window->loading().LoadCroppedImage();
        // Four roads lead to the same question: Exit, closing the window, loading by path and
        // cropping. Each box must still be open after Escape.
        EXPECT_EQ(boxes.texts, QStringList(4, "Do you wish to save image changes first?"));
        EXPECT_EQ(boxes.stayedOpen, std::vector<bool>(4, true));
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Pic1().Image, changed);
    EXPECT_TRUE(window->PictureChanged());
    // The scripted dialogs saw nothing, which confirms that the questions went through the real
    // boxes.
    EXPECT_TRUE(asked().isEmpty());

    testsupport::EscapeThenAnswer boxes(QMessageBox::No);
    window->Exit();
    EXPECT_EQ(boxes.stayedOpen, std::vector<bool>{true});
    EXPECT_FALSE(window->isVisible());
}

// Exit as a user picks it: its menu item and Ctrl+X run under the command
// guard, which holds every close back while it runs.
TEST_F(FMainTest, ExitFromItsMenuItemAndCtrlXAsksThenEnds)
{
    window->show();
    window->activateWindow();
    // Qt delivers a shortcut only to an active window, so pressing Ctrl+X before this wait could
    // do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    loadNew(20, 20);
    const std::string undo = window->WorkFile(kaleidra::kUndoPicture);
    window->BeginAction("mnuKill", 0);
    ASSERT_TRUE(std::filesystem::exists(undo));

    dialogs.answerMessage(MsgResult::Yes); // stay to save
    window->menus().action("mnuExit")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(std::filesystem::exists(undo));

    dialogs.answerMessage(MsgResult::No);
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(undo));
    EXPECT_EQ(asked(), QStringList(2, "Do you wish to save image changes first?"));
    // The guard must be released although the command it was guarding closed the window.
    EXPECT_FALSE(window->pacing().busy());
}

TEST_F(FMainTest, ExitWithoutChangesAsksNothing)
{
    window->show();
    window->Exit();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(asked().isEmpty());
}

TEST_F(FMainTest, ProgressBarRange)
{
    window->StartProgress(480, "Blinds1");
    // The bar counts from 0, so 480 steps end at 479, and the last step of a loop fills it
    // completely.
    EXPECT_EQ(window->progressBar()->max().toDouble(), 479);
    EXPECT_EQ(window->progressBar()->Caption().trimmed(), "Blinds1...");
    window->SetProgressValue(479);
    // Full width is 660 pixels at 15 twips each, 9900 twips in all; the tolerance of 15 allows one
    // pixel of rounding.
    EXPECT_NEAR(window->progressBar()->barWidthTwips(), 660 * 15, 15);
    window->EndProgress();
    EXPECT_EQ(window->progressBar()->Value().toDouble(), 0);
    EXPECT_TRUE(window->progressBar()->Caption().trimmed().isEmpty());
    // The folder was passed in without a final slash and comes back with one, so a file name can
    // be added directly.
    EXPECT_EQ(window->AppFolder(), env.path().toStdString() + "/");
}

TEST_F(FMainTest, TriggersRunOnThePicture)
{
    loadNew(16, 12);
    const QImage before = window->Pic1().Image.copy();
    // The caption selects what the trigger runs, so it has to be set before the press.
    window->SetTriggerCaption(kaleidra::Trigger::AG, "21"); // Negative
    window->PressTrigger(kaleidra::Trigger::AG);
    // The mask removes the top byte, which is not part of the colour and is not inverted with it.
    // Pixel (3, 3) has the base colour (10, 20, 30) and becomes (245, 235, 225).
    EXPECT_EQ(window->Pic1().Image.pixel(3, 3) & 0xFFFFFF, ~before.pixel(3, 3) & 0xFFFFFF);
    EXPECT_TRUE(window->progressBar()->Caption().trimmed().isEmpty());
}

TEST_F(FMainTest, TextsShowWhole)
{
    window->show();
    // Larger than the viewport in both directions, so the preview really opens and its texts are
    // measured too.
    loadNew(700, 600);
    window->menus().action("mnuFullPic")->trigger();
    EXPECT_THAT(testsupport::cutTexts(window.get()), ::testing::IsEmpty());
}

TEST_F(FMainTest, LoadsChunkyAndPlanarIffPicturesAndSaysWhyOneFails)
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    ASSERT_NE(root, nullptr);
    const std::string chunky = std::string(root) + "/fuzz/corpus/iff/valid_4x2.lbm";
    load(chunky);
    ASSERT_EQ(window->windowTitle().toStdString(), chunky);
    ASSERT_EQ(window->Pic1().Image.size(), QSize(4, 2));
    // The file's palette entry i is (i, 255 - i, 2i); its pixels are 1, 2, 3, 3 / 200 x 4.
    EXPECT_EQ(window->Pic1().Image.pixel(0, 0), qRgb(1, 254, 2));
    EXPECT_EQ(window->Pic1().Image.pixel(3, 0), qRgb(3, 252, 6));
    // The second row holds entry 200: red 200, green 255 - 200 = 55, and blue 400, which leaves
    // 400 - 256 = 144 in one byte.
    EXPECT_EQ(window->Pic1().Image.pixel(2, 1), qRgb(200, 55, 144));

    const std::string planar = std::string(root) + "/tests/data/planar.lbm";
    load(planar);
    EXPECT_TRUE(asked().isEmpty()) << asked().join("|").toStdString();
    EXPECT_EQ(window->windowTitle().toStdString(), planar);
    EXPECT_EQ(window->Pic1().Image, QImage(QString::fromStdString(std::string(root) + "/tests/data/planar.ppm"))
                                        .convertToFormat(QImage::Format_RGB32));

    // The same file cut short: the message says why, the picture stays.
    const std::string bytes = platform::readBytes(planar).value_or("");
    const std::string cut = file("cut.iff");
    // Taking 20 bytes from the end leaves the header whole and shortens only what follows, so the
    // load gets as far as the rows before it fails.
    ASSERT_TRUE(platform::writeAtomic(cut, bytes.substr(0, bytes.size() - 20)));
    load(cut);
    EXPECT_EQ(asked(), QStringList{"Error loading file: " + QString::fromStdString(cut) +
                                   "\nthe picture's data ends before its last row"});
    EXPECT_EQ(window->windowTitle().toStdString(), planar);
}

namespace {

// Keeps what the main window prepares and writes nothing when shown, so the save ends like one the
// user called off. Prepare must have run before Tag has a path to return.
class ScriptedJpegWindow : public kaleidra::JpegSaveWindow {
public:
    void Prepare(const kaleidra::JpegSaveSetup& s) override { setup = s; }
    void ShowModal() override { ++shows; }
    std::string Tag() const override { return setup.target; }
    kaleidra::JpegSaveSetup setup;
    int shows = 0;
};

class ScriptedPatternWindow : public kaleidra::PatternWindow {
public:
    kaleidra::MainHost* host = nullptr;
    void ShowModal() override
    {
        ++shows;
        // The file is read while the window is being shown, so the picture must be in the work
        // folder before ShowModal is called.
        seen = QImage(QString::fromStdString(host->WorkFile("TempPicture.bmp")));
    }
    kaleidra::ToolResult Result() const override { return kaleidra::ToolResult::Applied; }
    QImage seen;
    int shows = 0;
};

} // namespace

TEST_F(FMainTest, JpegRoadPreparesTheQualityWindow)
{
    ScriptedJpegWindow jpeg;
    ScriptedPatternWindow pattern;
    // Declared after the two scripted windows, so it is destroyed before the objects its pointers
    // lead to.
    FMain w(kaleidra::ToolWindows{&browser, nullptr, &pattern, &jpeg}, env.path().toStdString());
    browser.host = &w;
    pattern.host = &w;
    browser.nextPath = savePng("j.png", sample(30, 20));
    w.loading().Loadx();

    w.SetPictureChanged(true);
    const QString target = env.path() + "/out.JPG";
    dialogs.answerMessage(MsgResult::No);
    dialogs.answerFile(target);
    w.menus().action("Savefile0")->trigger();
    ASSERT_EQ(jpeg.shows, 1);
    // The original size is that of the bitmap written to the work folder for this save, not of the
    // PNG the picture came from. The caption and the number are both checked against the real
    // file.
    const auto length = std::filesystem::file_size(w.WorkFile("TemporaryPicture.bmp"));
    EXPECT_EQ(jpeg.setup.originalLength, static_cast<std::int64_t>(length));
    EXPECT_EQ(jpeg.setup.infoCaption, "Original size= " + std::to_string(length) + " bytes");
    EXPECT_EQ(jpeg.setup.caption, "Save to: " + target.toStdString());
    EXPECT_EQ(jpeg.setup.target, target.toStdString());
    EXPECT_FALSE(jpeg.setup.saveEnabled);
    EXPECT_EQ(jpeg.setup.preview, w.Pic1().Image);
    EXPECT_TRUE(w.PictureChanged()); // the window cancelled: the mark stays
    EXPECT_FALSE(QFile::exists(target));

    // Make Pattern hands the picture over in the work folder.
    ASSERT_TRUE(w.menus().action("mnuMakePat")->isVisible());
    // The mark is still set from the JPEG part. It is cleared so that finding it set again shows
    // that the pattern window's Applied result put it there.
    w.SetPictureChanged(false);
    w.MakePattern();
    EXPECT_EQ(pattern.shows, 1);
    EXPECT_EQ(pattern.seen.convertToFormat(QImage::Format_RGB32), w.Pic1().Image);
    EXPECT_TRUE(w.PictureChanged());
    EXPECT_FALSE(window->menus().action("mnuMakePat")->isVisible()); // no pattern window installed there
}
