// The picture tool windows driven offscreen as a user would: each is shown
// modally and worked on from a queued callback, as its user would while it
// waits.
#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/engines/picture/colour_tiles.h"
#include "apps/kaleidra/tools/engines/picture/picker_rules.h"
#include "apps/kaleidra/tools/engines/picture/rays.h"
#include "apps/kaleidra/tools/engines/picture/skew.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/jpeg_save_window.h"
#include "apps/kaleidra/tools/windows/picture/picture_browser_window.h"
#include "apps/kaleidra/tools/windows/picture/ray_window.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/resize_window.h"
#include "apps/kaleidra/tools/windows/picture/skew_window.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "imaging/picture/jpeg_writer.h"
#include "platform/colour.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/qt_print.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"
#include "tests/support/user_locale.h"

namespace kaleidra {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using testing::filled;
using testing::release;

// Shows `dialog` modally through `show` and runs `work` once it is up; a
// window still open afterwards is closed, so a failing test never hangs.
template <class Show>
void whileShown(QDialog& dialog, Show show, const std::function<void()>& work)
{
    // The callback has to be queued before show() because show() blocks in the dialog's own event
    // loop and the zero timer fires inside that loop. Capturing by reference holds for the same
    // reason: the locals stay alive until the dialog has closed.
    QTimer::singleShot(0, &dialog, [&] {
        // An ASSERT_ macro that fails inside `work` returns from that lambda alone, so control
        // still comes back here and the dialog still gets closed.
        work();
        // Many callbacks close the window themselves through a button. The check keeps done() from
        // overwriting the result that such a button has just left.
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
    });
    // Returns once the dialog has closed, so expectations written after a whileShown call see the
    // final result and not a window still in use.
    show();
}

// Delivers one mouse move to `w` before returning, at a point in the widget's own coordinates.
// Drags must pass the pressed button as `held`, since a handler reads it from the event and not
// from an earlier QTest::mousePress.
void moveOver(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    // The changed button is NoButton, as Qt expects for a move; the buttons that are down go in
    // the separate `held` argument.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(QPointF(at)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Builds a repeatable picture whose neighbouring pixels differ, so a wrong scale, shift or turn
// shows up in a comparison. Pixel (2, 1) gets red 2*37+11 = 85, green 4+7 = 11 and blue 2*1*13 =
// 26; the modulo keeps larger products within 0 to 255.
QImage noisy(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y * 7) % 256, (x * y * 13) % 256));
    return image;
}

// Base fixture holding the test environment and a host without a visible main window. Windows are
// members of the derived fixtures, so they are built after both and destroyed before them, which
// the host reference they hold depends on.
class ToolWindowTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no window is shown in an
    // environment that did not come up.
    void SetUp() override { ASSERT_TRUE(env.isValid()); }
    std::string folder(const char* name)
    {
        // Works inside the environment's own directory, and create_directories also makes the
        // levels between, so "good/inner" yields both folders. The returned path has no trailing
        // "/", which is why expected folder texts add one.
        const fs::path p = fs::path(env.path().toStdString()) / name;
        fs::create_directories(p);
        return p.string();
    }
    // Texts of the messages shown so far, in order. They pile up across several showings in one
    // test until env.dialogs().clear() is called, so the counts expected at the end of a test
    // cover everything since then.
    QStringList messages() { return env.dialogs().messageTexts(); }

    testsupport::WindowTestEnv env;
    // Must stay below `env`: members are initialised in the order of declaration, and this
    // initialiser calls env.path().
    HeadlessMainHost host{fs::path(env.path().toStdString())};
};

// --- Picture file browser ---

class Browser : public ToolWindowTest {
protected:
    // 33 pictures, each its own flat colour, named p00.png .. p32.png.
    std::string thirtyThree()
    {
        const std::string f = folder("pics");
        // The number is padded to two digits so that order by name equals order by index. Without
        // the zero, p10.png would sort before p2.png and cell n would no longer hold colourOf(n).
        for (int i = 0; i < 33; ++i)
            filled(6, 4, colourOf(i)).save(QString::fromStdString(f + "/p" + (i < 10 ? "0" : "") + std::to_string(i) + ".png"));
        return f;
    }
    // Gives 33 distinct colours without leaving the byte range: index 0 is (0, 255, 128) and index
    // 32 is (224, 31, 128). A single pixel read from a thumbnail therefore tells which file was
    // drawn there.
    static QRgb colourOf(int i) { return qRgb(i * 7, 255 - i * 7, 128); }
    PictureBrowserDialog browser{host};
};

// Takes the browser from list to thumbnails to second page to pick. One page holds 8 columns by 4
// rows, 32 cells, so 33 files are the smallest number that needs a second page and leaves a single
// picture on it.
TEST_F(Browser, ThirtyThreeFilesMakeTwoPagesWithTipsAndAPick)
{
    const std::string f = thirtyThree();
    host.SetPictureFolder(f);   // without the trailing "/"
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        EXPECT_EQ(browser.folderBox()->text().toStdString(), f + "/");
        ASSERT_EQ(browser.fileList()->count(), 33);
        release(browser.viewAllButton());
        EXPECT_TRUE(browser.thumbnailMode());
        EXPECT_EQ(browser.pageCount(), 2);
        EXPECT_EQ(browser.verticalBar()->Min(), 1);
        EXPECT_EQ(browser.verticalBar()->Max(), 2);
        const QImage page1 = browser.previewCanvas()->image();
        EXPECT_EQ(page1.pixel(20, 20), colourOf(0));
        // Cells lie 53 pixels apart, and 20 pixels in from a cell's corner falls inside its
        // thumbnail. Column 7 of row 3 is index 3 * 8 + 7 = 31, the last cell of page one, read at
        // pixel (391, 179).
        EXPECT_EQ(page1.pixel(7 * 53 + 20, 3 * 53 + 20), colourOf(31));
        // One page drawn means one progress run; a second entry would show that the page had been
        // drawn twice.
        ASSERT_EQ(host.effect().runs().size(), 1u);
        EXPECT_EQ(host.effect().runs()[0].caption, "Loading...");
        // The second page holds the 33rd file alone in its top left cell.
        browser.verticalBar()->bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(browser.currentPage(), 2);
        const QImage page2 = browser.previewCanvas()->image();
        EXPECT_EQ(page2.pixel(20, 20), colourOf(32));
        // The cell next to the last picture must be plain window background. If the canvas kept
        // the first page's pixels, colourOf(1) would still be here.
        EXPECT_EQ(page2.pixel(53 + 20, 20), browser.palette().color(QPalette::Window).rgb());
        moveOver(browser.previewCanvas(), {20, 20});
        // The tip counts from 1 over the whole folder and not within the page: one full page of
        // 32, plus cell 0, plus 1 gives 33.
        EXPECT_EQ(browser.previewCanvas()->toolTip().toStdString(), "File 33 of 33=" + f + "/p32.png");
        moveOver(browser.previewCanvas(), {80, 20});
        EXPECT_TRUE(browser.previewCanvas()->toolTip().isEmpty());
        release(browser.previewCanvas(), Qt::LeftButton, {80, 20});   // an empty cell picks nothing
        EXPECT_TRUE(browser.isVisible());
        // A right-button release picks a thumbnail as a left one does, and picking closes the
        // window. The Tag and clipboard checks after the showing depend on this click.
        release(browser.previewCanvas(), Qt::RightButton, {20, 20});
        EXPECT_FALSE(browser.isVisible());
    });
    EXPECT_EQ(browser.Tag(), f + "/p32.png");
    EXPECT_EQ(host.ClipboardPicture().pixel(0, 0), colourOf(32));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// Reopened after paging through thumbnails, the browser starts from its
// list again: no canvas, no page, the bars back at their start.
TEST_F(Browser, ReopensWithoutTheLastThumbnailPage)
{
    // The same dialog object is shown twice, so whatever the first showing leaves in its members
    // would reach the second. Cancelling from page two leaves the canvas, the page number and the
    // bar all in need of a reset.
    const std::string f = thirtyThree();
    host.SetPictureFolder(f);
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        release(browser.viewAllButton());
        browser.verticalBar()->bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        ASSERT_EQ(browser.currentPage(), 2);
        release(browser.cancelButton());
    });
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        EXPECT_FALSE(browser.thumbnailMode());
        EXPECT_FALSE(browser.previewCanvas()->isVisible());
        EXPECT_TRUE(browser.previewCanvas()->image().isNull());
        EXPECT_EQ(browser.currentPage(), 0);
        EXPECT_FALSE(browser.verticalBar()->isEnabled());
        // In thumbnail mode the bar's lowest value is 1, so 0 shows that the range as well as the
        // position went back to list mode.
        EXPECT_EQ(browser.verticalBar()->Value(), 0);
        // View All starts again on the first page.
        release(browser.viewAllButton());
        EXPECT_EQ(browser.currentPage(), 1);
        EXPECT_EQ(browser.previewCanvas()->image().pixel(20, 20), colourOf(0));
        release(browser.cancelButton());
    });
}

// Eight columns of 53 pixels cover x from 0 to 423, and x = 424 divides to column 8. Plain row * 8
// + column arithmetic would turn that into cell 8 and pick p08.png, so the column needs its own
// bound.
TEST_F(Browser, ClickRightOfTheEighthColumnPicksNothing)
{
    const std::string f = thirtyThree();
    host.SetPictureFolder(f);
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        release(browser.viewAllButton());
        // The canvas is 425 wide: its last pixel column lies past the eighth cell.
        release(browser.previewCanvas(), Qt::LeftButton, {424, 10});
        EXPECT_TRUE(browser.isVisible());
    });
    EXPECT_EQ(browser.Tag(), "");
}

// Tries a missing folder by each way in: typed, chosen in the picker, and set by the host before a
// showing. The fallback is the last folder that listed, or the program folder when this dialog has
// not listed one yet.
TEST_F(Browser, FolderThatCannotBeListedKeepsTheLastGoodOne)
{
    const std::string good = folder("good/inner");
    const std::string other = folder("other");
    host.SetPictureFolder(good);
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        browser.folderBox()->setText(QString::fromStdString(good + "/missing"));
        QTest::keyClick(browser.folderBox(), Qt::Key_Return);
        EXPECT_EQ(browser.folderBox()->text().toStdString(), good + "/");
        // The restored text leaves the cursor at its end, so the user can go on typing a subfolder
        // straight after the slash.
        EXPECT_EQ(browser.folderBox()->cursorPosition(), browser.folderBox()->text().size());
        // The picker, through the dialogs seam: a folder, a cancel, a folder gone.
        env.dialogs().answerFolder(QString::fromStdString(other));
        // Answers are used up in the order queued, one per click on the browse button below. The
        // empty string stands for a cancelled picker, which changes nothing and brings up no
        // message.
        env.dialogs().answerFolder(QString());
        env.dialogs().answerFolder(QString::fromStdString(other + "/gone"));
        QTest::mouseClick(browser.browseButton(), Qt::LeftButton);
        EXPECT_EQ(browser.folderBox()->text().toStdString(), other + "/");
        QTest::mouseClick(browser.browseButton(), Qt::LeftButton);
        QTest::mouseClick(browser.browseButton(), Qt::LeftButton);
        // Still `other`, after a cancel and a folder that is gone: neither of the last two answers
        // may reach the host's setting.
        EXPECT_EQ(host.PictureFolder(), other + "/");
        QStringList starts;
        for (const auto& asked : env.dialogs().asked())
            if (asked.kind == platform::ScriptedDialogs::Asked::Folder)
                starts << asked.file.initialFolder;
        // The picker starts where the box points, without the trailing "/".
        EXPECT_EQ(starts, QStringList({QString::fromStdString(good), QString::fromStdString(other),
                                       QString::fromStdString(other)}));
        // Parent, then the root.
        browser.folderBox()->setText(QString::fromStdString(good + "/"));
        QTest::keyClick(browser.folderBox(), Qt::Key_Return);
        release(browser.parentButton());
        EXPECT_EQ(browser.folderBox()->text().toStdString(), fs::path(good).parent_path().string() + "/");
        release(browser.rootButton());
        EXPECT_EQ(browser.folderBox()->text(), QStringLiteral("/"));
        release(browser.parentButton());   // "/" is as far up as it goes
        release(browser.rootButton());
        EXPECT_EQ(browser.folderBox()->text(), QStringLiteral("/"));
    });
    // Two messages for three unsuccessful tries: the typed path and the picked "/gone" folder each
    // report, while the cancelled picker stays silent.
    EXPECT_EQ(messages(), QStringList({"No such directory", "No such directory"}));
    // A folder removed since the last use: the message, and the last good one.
    env.dialogs().clear();
    // The content is no bitmap, but the list goes by file name, so this entry counts. It also
    // tells `other` apart from an empty folder in the count checked below.
    std::ofstream(other + "/kept.bmp") << "x";
    // The previous showing ended at "/", so this visit is needed to make `other` the last folder
    // that listed before the host is pointed at one that is gone.
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        browser.folderBox()->setText(QString::fromStdString(other));
        QTest::keyClick(browser.folderBox(), Qt::Key_Return);
    });
    host.SetPictureFolder(other + "/gone");
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        EXPECT_EQ(browser.folderBox()->text().toStdString(), other + "/");
        EXPECT_EQ(browser.fileList()->count(), 1);
    });
    EXPECT_EQ(host.PictureFolder(), other + "/");
    EXPECT_EQ(messages(), QStringList({"No such directory"}));
    // The first showing on a folder that is gone falls back to the program folder.
    env.dialogs().clear();
    // A new dialog has no earlier folder to return to, unlike `browser`, and so reaches the
    // program folder fallback. The program folder is set before the showing because the fallback
    // happens while the window opens.
    PictureBrowserDialog fresh(host);
    host.setProgramFolder(good);
    host.SetPictureFolder(other + "/gone");
    whileShown(fresh, [&] { fresh.ShowModal(); }, [&] {
        EXPECT_EQ(fresh.folderBox()->text().toStdString(), good + "/");
    });
    EXPECT_EQ(messages(), QStringList({"No such directory"}));
}

// Follows one dialog through no selection, a readable file, an unreadable one and a cancel. Tag
// tells the caller what was chosen, the clipboard picture whether it could be read; a failed file
// sets the first and empties the second.
TEST_F(Browser, LoadHandsOverThePictureAndAFailedFileHandsOverNone)
{
    const std::string f = folder("mixed");
    filled(5, 5, qRgb(1, 2, 3)).save(QString::fromStdString(f + "/a.bmp"));
    std::ofstream(f + "/b.png") << "not a picture at all";
    host.SetPictureFolder(f);
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        release(browser.loadButton());        // nothing selected yet
        EXPECT_TRUE(browser.isVisible());
        browser.fileList()->setCurrentRow(0);
        release(browser.loadButton());
    });
    EXPECT_EQ(browser.Tag(), f + "/a.bmp");
    EXPECT_EQ(host.ClipboardPicture().pixel(0, 0), qRgb(1, 2, 3));
    // Runs after a successful load on purpose: the clipboard already holds a.bmp, so an error path
    // that returned early would leave the old picture under the new file's name.
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        browser.fileList()->setCurrentRow(1);
        release(browser.loadButton());
    });
    EXPECT_EQ(browser.Tag(), f + "/b.png");
    EXPECT_TRUE(host.ClipboardPicture().isNull());    // never the picture loaded before
    EXPECT_TRUE(browser.Picture4().Picture.isNull());
    // Tag still holds b.png from the showing before, so the empty value checked next proves that
    // cancelling clears it.
    whileShown(browser, [&] { browser.ShowModal(); }, [&] { release(browser.cancelButton()); });
    EXPECT_EQ(browser.Tag(), "");
    // The one message comes from pressing Load without a selection. The unreadable file adds none;
    // the caller learns of it from the empty picture.
    EXPECT_EQ(messages(), QStringList({"Select a file to load"}));
}

// The window has no default button: Enter in the file list (or anywhere but
// the folder box) presses none, so no folder dialog opens and nothing loads.
TEST_F(Browser, EnterInTheFileListPressesNoButton)
{
    const std::string f = folder("one");
    filled(5, 5, qRgb(1, 2, 3)).save(QString::fromStdString(f + "/a.bmp"));
    host.SetPictureFolder(f);
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        browser.fileList()->setFocus();
        browser.fileList()->setCurrentRow(0);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(browser.fileList(), key);
            EXPECT_TRUE(browser.isVisible());
        }
        // Qt makes push buttons in a QDialog auto-default unless told otherwise, and the dialog
        // clicks its default button on an Enter the focused widget does not take. A button added
        // later without turning that off would fail here.
        for (const QPushButton* b : browser.findChildren<QPushButton*>())
            EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
        release(browser.cancelButton());
    });
    EXPECT_TRUE(env.dialogs().asked().empty());
    EXPECT_EQ(browser.Tag(), "");
    EXPECT_TRUE(host.ClipboardPicture().isNull());
}

TEST_F(Browser, SingleViewBarsAndTheTypeFilter)
{
    const std::string f = folder("big");
    noisy(600, 400).save(QString::fromStdString(f + "/wide.bmp"));
    // Qt's own image writer has no GIF support, so the bytes come from the project's encoder. The
    // assertion stops the test at the write; otherwise a failure would look like a wrong file
    // count.
    ASSERT_TRUE(platform::writeAtomic(f + "/small.gif", encodeGif(filled(3, 3, qRgb(9, 9, 9)))));
    host.SetPictureFolder(f);
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        release(browser.viewAllButton());        // makes the view 218 high
        browser.fileList()->setCurrentRow(1);       // wide.bmp
        QTest::mouseClick(browser.showButton(), Qt::LeftButton);
        EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
        EXPECT_EQ(browser.fileList()->currentItem()->text(), QStringLiteral("wide.bmp"));
        EXPECT_FALSE(browser.thumbnailMode());
        EXPECT_TRUE(browser.horizontalBar()->isEnabled());
        // The range is the view's size less the picture's, which is the canvas offset at the far
        // edge: 430 - 600 = -170 across and 218 - 400 = -182 down. The view's height of 218 comes
        // from the View All press above.
        EXPECT_EQ(browser.horizontalBar()->Max(), -170);
        EXPECT_TRUE(browser.verticalBar()->isEnabled());
        EXPECT_EQ(browser.verticalBar()->Min(), 0);
        EXPECT_EQ(browser.verticalBar()->Max(), -182);
        // The thumb to the bar's right end, which shows the smaller value.
        EXPECT_TRUE(browser.horizontalBar()->bar()->invertedAppearance());
        // Max() is -170 and lies below Min(), which a Qt slider cannot express directly, so the
        // inner bar runs from -170 to 0 with its appearance inverted. SliderToMinimum therefore
        // lands on Max(), and the canvas moves to x = -170.
        browser.horizontalBar()->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(browser.horizontalBar()->Value(), -170);
        EXPECT_EQ(browser.previewCanvas()->x(), -170);
        release(browser.typeButton(2));          // GIF
        EXPECT_EQ(browser.fileFrame()->title(), QStringLiteral("GIF Files"));
        EXPECT_EQ(browser.fileList()->count(), 1);
        EXPECT_THAT(testsupport::cutTexts(&browser), IsEmpty());
        browser.close();
    });
    // The GIF filter from the last showing must not carry over, or the second opening would hide
    // wide.bmp and list one file instead of two.
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        EXPECT_EQ(browser.fileFrame()->title(), QStringLiteral("ALL Picture Files"));
        EXPECT_EQ(browser.fileList()->count(), 2);
    });
    EXPECT_EQ(browser.Tag(), "");
}

// LoadChosenPicture works without a showing and follows the same rule as the Load button: a file
// that cannot be read still becomes the Tag, while the clipboard picture is emptied. The good file
// goes first so that there is something to empty.
TEST_F(Browser, LoadByPathWithoutShowing)
{
    const std::string f = folder("direct");
    filled(2, 2, qRgb(50, 60, 70)).save(QString::fromStdString(f + "/ok.png"));
    std::ofstream(f + "/art.emf") << std::string(100, '\x01');
    browser.LoadChosenPicture(f + "/ok.png");
    EXPECT_EQ(host.ClipboardPicture().pixel(1, 1), qRgb(50, 60, 70));
    browser.LoadChosenPicture(f + "/art.emf");
    EXPECT_EQ(browser.Tag(), f + "/art.emf");
    EXPECT_TRUE(host.ClipboardPicture().isNull());
    EXPECT_FALSE(browser.isVisible());
}

// --- Save as JPEG ---

class Jpeg : public ToolWindowTest {
protected:
    // Hands the window what it needs before a showing. The stated length is 64 * 48 * 3 + 54 =
    // 9270 whatever `size` is, and the first Jpeg test repeats that expression for its percentage,
    // so the two must change together.
    void prepare(const std::string& target, QSize size = {64, 48})
    {
        JpegSaveSetup setup;
        setup.originalLength = 64 * 48 * 3 + 54;
        setup.infoCaption = "Original size= " + std::to_string(setup.originalLength) + " bytes";
        setup.preview = noisy(size.width(), size.height());
        setup.caption = "Save to: " + target;
        setup.target = target;
        window.Prepare(setup);
    }
    JpegSaveDialog window{host};
};

// Needs neither window nor environment because percentText is static. One digit is padded to two
// places, and three digits are kept whole: 104 can occur, since a small picture may grow when
// saved as JPEG.
TEST(JpegText, PercentRightAlignedInTwoPlaces)
{
    struct Case { long long percent; const char* text; };
    for (const Case c : {Case{8, " 8%"}, {0, " 0%"}, {42, "42%"}, {104, "104%"}})
        EXPECT_EQ(JpegSaveDialog::percentText(c.percent), c.text) << c.percent;
}

TEST_F(Jpeg, FirstShowUsesTheBarsQualityAndSaveStoresTheLastPreview)
{
    const std::string target = folder("out") + "/photo.jpg";
    // Set to true beforehand so that the false found after saving can only come from the window
    // having cleared it.
    host.SetPictureChanged(true);
    prepare(target);
    const std::string reference = folder("ref") + "/q100.jpg";
    // Writes the same pixels at quality 100 through the same encoder, which lets the preview be
    // compared byte for byte. A preview made at another quality than the label shows would differ.
    ASSERT_TRUE(picture::SaveDIB(noisy(64, 48), reference, 100));
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        EXPECT_EQ(window.qualityLabel()->text(), QStringLiteral("Quality = 100%"));
        EXPECT_FALSE(window.saveButton()->isEnabled());
        release(window.showButton());
        ASSERT_TRUE(window.saveButton()->isEnabled());
        const auto preview = platform::readBytes(host.WorkFile("~~Temp.jpg"));
        ASSERT_TRUE(preview);
        EXPECT_EQ(*preview, *platform::readBytes(reference));
        const auto n = static_cast<long long>(preview->size());
        // Uses round-half-to-even as the window's text does; a quotient ending in .5, say 42.5,
        // gives 42 here and 43 with ordinary rounding. A file of 4635 bytes comes to exactly 50
        // percent of 9270.
        const long long percent = platform::roundHalfEven(static_cast<double>(n) * 100 / (64 * 48 * 3 + 54));
        EXPECT_EQ(window.infoLabel(1)->text().toStdString(),
                  "Converted size= " + std::to_string(n) + " bytes, " + JpegSaveDialog::percentText(percent));
        // Both size lines sit on one centre, where the layout's boxes have theirs.
        for (int i = 0; i < 2; ++i) {
            QLabel* line = window.infoLabel(i);
            const int textWidth = line->fontMetrics().horizontalAdvance(line->text());
            // Works out where the text itself is drawn, because a label's box can be wider than
            // its text and the box centre would hide a wrong alignment. Both lines must centre on
            // 39 + 91 = 130, give or take a pixel.
            const QRect drawn = QStyle::alignedRect(line->layoutDirection(), line->alignment(),
                                                    QSize(textWidth, line->height()), line->contentsRect());
            EXPECT_NEAR(line->mapToParent(drawn.center()).x(), 39 + 182 / 2, 1) << i;
        }
        // Moves the quality to 1 without pressing Show again. Save must then store the preview
        // already made at quality 100, which the byte comparison with the earlier `preview`
        // confirms.
        window.qualityBar()->bar()->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(window.qualityLabel()->text(), QStringLiteral("Quality = 1%"));
        release(window.saveButton());
        EXPECT_EQ(platform::readBytes(target), preview);
        EXPECT_THAT(testsupport::cutTexts(&window), IsEmpty());
        release(window.cancelButton());
    });
    EXPECT_FALSE(host.PictureChanged());
    // The preview file lives as long as the window is open and is removed on closing; it must stay
    // until then because Save stores its bytes.
    EXPECT_FALSE(fs::exists(host.WorkFile("~~Temp.jpg")));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QString::fromStdString("Entire picture copied to:\r\n" + target + "\r\n ")));
}

// The title, "Save to: " and the whole path, has the room it needs, the
// controls stay together in the middle, and a preview taller than its
// viewport gets its vertical bar on the viewport's right.
TEST_F(Jpeg, TitleFitsAndTheVerticalBarIsOnTheRight)
{
    // Title bars are commonly drawn in bold, so the width is measured that way, with 100 pixels on
    // top for the frame's buttons. Measuring the normal font would ask for too little room.
    QFont bold = window.font();
    bold.setBold(true);
    // The long path comes last because the window keeps the setup of the final Prepare, and that
    // one is shown below. The 100 x 400 preview overflows the viewport in height but not in width,
    // so just one bar may appear.
    for (const std::string& target : {std::string("/a.jpg"), folder("holiday pictures of the summer") + "/by the lake.jpg"}) {
        prepare(target, {100, 400});
        EXPECT_EQ(window.windowTitle().toStdString(), "Save to: " + target);
        EXPECT_GE(window.width(), QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 100) << target;
    }
    const QWidget* body = window.showButton()->parentWidget();
    // One pixel of play is allowed because QRect::center() rounds to whole pixels, so an odd and
    // an even width cannot share a centre exactly.
    EXPECT_LE(std::abs(body->geometry().center().x() - window.rect().center().x()), 1);
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        release(window.showButton());
        ASSERT_TRUE(window.verticalBar()->isVisible());
        EXPECT_FALSE(window.horizontalBar()->isVisible());
        EXPECT_GT(window.verticalBar()->geometry().left(), window.view()->geometry().right());
        EXPECT_EQ(window.verticalBar()->geometry().top(), window.view()->geometry().top());
        EXPECT_LE(window.verticalBar()->geometry().right(), body->width() - 1);
        release(window.cancelButton());
    });
}

// The preview itself succeeds, which turns Save on, and the failure comes from copying into a
// folder that does not exist. The picture must still count as changed, or the user could close it
// believing it was stored.
TEST_F(Jpeg, FailedCopyIsReportedAndThePictureStaysChanged)
{
    const std::string target = env.path().toStdString() + "/no/such/folder/x.jpg";
    host.SetPictureChanged(true);
    prepare(target);
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        release(window.showButton());
        release(window.saveButton());
    });
    EXPECT_TRUE(host.PictureChanged());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_FALSE(messages()[0].contains(QStringLiteral("Entire picture")));
}

TEST_F(Jpeg, FailedPreviewIsReportedAndSaveStaysOff)
{
    const std::string target = folder("out2") + "/p.jpg";
    // Prepared before the obstacle is put in place. The directory gets a child so that it is not
    // empty, and a plain remove of the old preview file cannot clear the way for writing.
    prepare(target);
    // A folder where the preview file should go: it cannot be written.
    fs::create_directories(fs::path(host.WorkFile("~~Temp.jpg")) / "blocker");
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        release(window.showButton());
        EXPECT_FALSE(window.saveButton()->isEnabled());
        // A release on the disabled button must do nothing. The single message expected below is
        // the preview's own; a Save that ran anyway would add another or create the target.
        release(window.saveButton());
    });
    EXPECT_FALSE(fs::exists(target));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_FALSE(messages()[0].contains(QStringLiteral("Entire picture")));
}

// --- Colour picker ---

class Picker : public ToolWindowTest {
protected:
    // Goes through the Qt bars inside the wrappers, so the handlers connected to them run as they
    // do for a user's drag. Channels 0, 1 and 2 are red, green and blue.
    void setBars(int r, int g, int b)
    {
        window.channelBar(0)->bar()->setValue(r);
        window.channelBar(1)->bar()->setValue(g);
        window.channelBar(2)->bar()->setValue(b);
    }
    std::array<int, 3> bars() const
    {
        return {window.channelBar(0)->Value(), window.channelBar(1)->Value(), window.channelBar(2)->Value()};
    }
    ColourPickerDialog window;
};

// The window may hold a system colour code as its sample, but Tag has to be a plain colour in
// decimal digits. Swatches from number 48 on are the system ones, so 48 + 15 belongs to code
// 0x8000000F.
TEST_F(Picker, SelectHandsBackPlainRgbEvenForASystemColour)
{
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        EXPECT_EQ(window.sample(), 0x8000000Fu);
        QTest::mouseClick(window.selectButton(), Qt::LeftButton);
    });
    // Masks the resolved colour to its low 24 bits, the form expected in Tag. A caller reading Tag
    // can then use the number as red, green and blue without knowing about system codes.
    const std::uint32_t face = platform::resolveColour(0x8000000F) & 0xFFFFFF;
    EXPECT_EQ(window.Tag(), std::to_string(face));
    // A system square whose colour is already on the bars keeps its code as the sample.
    setBars(platform::redOf(face), platform::greenOf(face), platform::blueOf(face));
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        release(window.colourSwatch(48 + 15), Qt::RightButton);
        EXPECT_EQ(window.sample(), 0x8000000Fu);
        QTest::mouseClick(window.selectButton(), Qt::LeftButton);
    });
    EXPECT_EQ(window.Tag(), std::to_string(face));
    EXPECT_EQ(window.colourSwatch(48 + 3)->toolTip(), QStringLiteral("Inactive Titl Bar"));
}

TEST_F(Picker, PicksLighterDarkerAndCancel)
{
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        release(window.colourSwatch(17));                      // basic red
        EXPECT_EQ(bars(), (std::array<int, 3>{255, 0, 0}));
        // Red sits in the low byte of these values, so pure red is 0x0000FF. QRgb has red in bits
        // 16 to 23, which matters wherever the two forms meet.
        EXPECT_EQ(window.sample(), 0x0000FFu);
        release(window.tilePicture(), Qt::LeftButton, {kTileWidth + 5, 3 * kTileHeight + 5});   // a tile
        EXPECT_EQ(window.sample(), static_cast<std::uint32_t>(pictureColourAt(colourTilePicture(), kTileWidth + 5,
                                                                                3 * kTileHeight + 5)));
        setBars(250, 100, 100);
        release(window.lighterButton());
        // A left release adds 10, and a channel that would pass 255 stays put while the others
        // move: 250 + 10 is too much, 100 becomes 110. The right button adds 1, and since 251
        // still fits, red moves with the others next time.
        EXPECT_EQ(bars(), (std::array<int, 3>{250, 110, 110}));
        release(window.lighterButton(), Qt::RightButton);
        EXPECT_EQ(bars(), (std::array<int, 3>{251, 111, 111}));
        EXPECT_EQ(window.channelLabel(1)->text(), QStringLiteral("111"));
        setBars(255, 0, 0);
        window.channelCheck(1)->setChecked(false);
        window.channelCheck(2)->setChecked(false);
        release(window.darkerButton());                  // green and blue at 0 block it
        EXPECT_EQ(bars(), (std::array<int, 3>{255, 0, 0}));
        EXPECT_THAT(testsupport::cutTexts(&window), IsEmpty());
        QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    whileShown(window, [&] { window.ShowModal(); }, [&] { window.close(); });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
}

// PickColour wraps the modal window for other tools and returns an empty optional both on cancel
// and when no picker is set. That keeps black, whose value is 0, distinct from no choice.
TEST_F(Picker, PickColourAsksTheHostsPicker)
{
    host.Tools().colourPicker = &window;
    // PickColour shows the window itself and blocks until it closes, so the clicks are queued
    // first; whileShown is not needed here.
    QTimer::singleShot(0, &window, [&] {
        release(window.colourSwatch(20));   // 0x00FF00
        QTest::mouseClick(window.selectButton(), Qt::LeftButton);
    });
    EXPECT_EQ(PickColour(host.Tools(), 0x123456, "Color"), std::optional<std::uint32_t>(0x00FF00));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Color"));
    QTimer::singleShot(0, &window, [&] { QTest::mouseClick(window.cancelButton(), Qt::LeftButton); });
    EXPECT_EQ(PickColour(host.Tools(), 0x123456, "Color"), std::nullopt);
    // Detaches the fixture's window from the host's tools and at the same time sets up the last
    // case, a host without a picker.
    host.Tools().colourPicker = nullptr;
    EXPECT_EQ(PickColour(host.Tools(), 0x123456, "Color"), std::nullopt);
}

// --- Resize ---

class ResizeWindow : public ToolWindowTest {
protected:
    // The window member already exists when the picture is loaded, so it has to read the size at
    // each showing and not in its constructor. The base SetUp runs first because it checks the
    // environment.
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        host.loadPicture(noisy(640, 480));
    }
    // Replaces the text one key at a time, so the window reacts after each digit: "2000" passes
    // through 2, 20, 200 and 2000. Checks on bars and preview see what the last accepted step
    // left.
    void type(QLineEdit* box, const char* text)
    {
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }
    Resize window{host};
};

TEST_F(ResizeWindow, ApplyOutsideOneTo32767IsRefusedAndTheWindowStaysOpen)
{
    const QImage before = host.Pic1().Image;
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        EXPECT_EQ(window.widthBox()->text(), QStringLiteral("640"));
        EXPECT_EQ(window.originalSizeLabel()->text(), QStringLiteral(" 640 x 480"));
        release(window.button("1/2"));
        EXPECT_EQ(window.widthBox()->text(), QStringLiteral("320"));
        EXPECT_EQ(window.heightBox()->text(), QStringLiteral("240"));
        EXPECT_EQ(window.previewCanvas()->size(), QSize(320, 240));
        EXPECT_EQ(window.previewCanvas()->image().size(), QSize(320, 240));
        EXPECT_EQ(window.widthBar()->Value(), 320);
        type(window.widthBox(), "0");
        release(window.button("Apply"));
        EXPECT_TRUE(window.isVisible());
        type(window.widthBox(), "100000");
        release(window.button("Apply"));
        EXPECT_TRUE(window.isVisible());
        // Already Cancelled while the window is open, so closing it by any path other than a
        // successful Apply needs no extra step to report the right outcome.
        EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
        type(window.widthBox(), "2000");             // beyond the bar, still a size
        EXPECT_EQ(window.widthBar()->Value(), 200); // typed up to "200"; 2000 it cannot take
        EXPECT_EQ(window.previewCanvas()->width(), 200);
        EXPECT_THAT(testsupport::cutTexts(&window), IsEmpty());
        // Apply takes the size from the text box and not from the bar, which still stands at 200.
        // 2000 lies within 1 to 32767 and is accepted though the preview could not follow it.
        release(window.button("Apply"));
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(window.widthBox()->text(), QStringLiteral("2000"));
    // One message each for 0 and 100000. The final 2000 brings none, even though it is beyond the
    // bar's range.
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(host.Pic1().Image, before);         // the window never changes the picture
}

// A typed percentage keeps its fraction on a desktop under a decimal comma.
TEST_F(ResizeWindow, APercentageWithAFractionUnderADecimalComma)
{
    testsupport::UserLocale user("tr_TR.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    host.loadPicture(noisy(400, 300));
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        // The point must be read as a decimal point though the locale uses a comma. 12.5 percent
        // of 400 x 300 is 50 x 37.5, rounded to 50 x 38; losing the fraction would give 12
        // percent, 48 x 36.
        type(window.percentBox(), "12.5");
        EXPECT_EQ(window.widthBox()->text(), QStringLiteral("50"));
        EXPECT_EQ(window.heightBox()->text(), QStringLiteral("38"));
        EXPECT_EQ(window.previewCanvas()->size(), QSize(50, 38));
        release(window.button("Apply"));
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(window.widthBox()->text(), QStringLiteral("50"));
}

TEST_F(ResizeWindow, BarsAspectAndDragOnThePreview)
{
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        // Clicks near the left edge, where the box is drawn. QTest's default is the middle of the
        // widget, which in a wide check box can lie past its text and would not toggle it.
        QTest::mouseClick(window.aspectCheck(), Qt::LeftButton, {}, {5, 10});
        ASSERT_TRUE(window.aspectCheck()->isChecked());
        window.widthBar()->bar()->setValue(320);
        EXPECT_EQ(window.heightBar()->Value(), 240);
        EXPECT_EQ(window.previewCanvas()->size(), QSize(320, 240));
        // A percentage sets both sides itself, so typing one turns the aspect lock off. At 50
        // percent the size stays 320 x 240, which the drag below starts from.
        type(window.percentBox(), "50");
        EXPECT_FALSE(window.aspectCheck()->isChecked());
        EXPECT_EQ(window.percentBox()->text(), QStringLiteral("50"));
        // A right-button drag from the bottom-right quarter grows the preview.
        QTest::mousePress(window.previewCanvas(), Qt::RightButton, {}, {300, 200});
        // The move is 10 right and 5 down from the press, and the size grows by the same amounts:
        // 320 + 10 = 330 and 240 + 5 = 245. The release at the same point must not add them again.
        moveOver(window.previewCanvas(), {310, 205}, Qt::RightButton);
        QTest::mouseRelease(window.previewCanvas(), Qt::RightButton, {}, {310, 205});
        EXPECT_EQ(window.widthBox()->text(), QStringLiteral("330"));
        EXPECT_EQ(window.heightBox()->text(), QStringLiteral("245"));
        release(window.button("Cancel"));
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
}

// --- Rays ---

// A host whose progress lets the test act while the rays are drawn, as a
// queued click would run while the progress start lets events in.
class PacedHost : public HeadlessMainHost {
public:
    using HeadlessMainHost::HeadlessMainHost;
    // Runs `duringWork` from inside the drawing, after the base has recorded the value. The
    // callback is moved out and the member cleared before the call, so a progress step caused by
    // the callback, or a later one, does not run it again.
    void SetProgressValue(double value) override
    {
        HeadlessMainHost::SetProgressValue(value);
        if (duringWork) {
            auto work = std::move(duringWork);
            duringWork = nullptr;
            work();
        }
    }
    std::function<void()> duringWork;
};

// Repeats part of ToolWindowTest because it needs a PacedHost in place of the plain host. `window`
// is declared last since it refers to `host`, and the cross at (10, 7) is the centre the expected
// pictures are drawn from.
class RayWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.isValid());
        host.loadPicture(original);
        host.SetCross(10, 7);
    }
    testsupport::WindowTestEnv env;
    PacedHost host{fs::path(env.path().toStdString())};
    QImage original = noisy(24, 16);
    RayWindow window{host};
};

TEST_F(RayWindowTest, ShowClearApplyAndCancel)
{
    // The options must equal the values the window opens with, as the first part of the test
    // touches no control. Changing those opening values means changing this line and the other
    // DrawRays calls in this fixture.
    const QImage once = DrawRays(original, 10, 7, RayOptions{100, 50, true});
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(host.CrosshairVisible());
        EXPECT_FALSE(window.applyButton()->isEnabled());
        QTest::mouseClick(window.createButton(), Qt::LeftButton);
        EXPECT_EQ(host.Pic1().Image, once);
        EXPECT_TRUE(window.applyButton()->isEnabled());
        release(window.clearButton());
        // Clear brings back the picture as it was at opening, and Apply goes off again because
        // there is nothing left to keep.
        EXPECT_EQ(host.Pic1().Image, original);
        EXPECT_FALSE(window.applyButton()->isEnabled());
        QTest::mouseClick(window.createButton(), Qt::LeftButton);
        // The second press draws over the result of the first, so the picture expected after Apply
        // is DrawRays applied to `once`. Starting again from the original would give `once`
        // itself.
        QTest::mouseClick(window.createButton(), Qt::LeftButton);     // over the first result
        release(window.applyButton());
    });
    RunRayCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, DrawRays(once, 10, 7, RayOptions{100, 50, true}));
    EXPECT_FALSE(host.CrosshairVisible());
    EXPECT_EQ(host.LastAction(), "mnuray,-999");

    // Apply has left the drawn picture in the host, so the original is loaded again; the cancelled
    // run must return to this one.
    host.loadPicture(original);
    QTimer::singleShot(0, &window, [&] {
        window.sizeBar()->bar()->setValue(0);                   // size 0 still turns
        EXPECT_EQ(window.sizeText()->text(), QStringLiteral("0"));
        QTest::mouseClick(window.createButton(), Qt::LeftButton);
        EXPECT_NE(host.Pic1().Image, original);
        EXPECT_THAT(testsupport::cutTexts(&window), IsEmpty());
        // Closing after a drawing that was not applied has to put the original back, since Create
        // changes the host's own picture and not a copy in the window.
        window.close();
    });
    RunRayCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(RayWindowTest, ShowApplyAndCancelRefusedWhileDrawing)
{
    QTimer::singleShot(0, &window, [&] {
        // Armed before the Create click, which triggers it at the first progress value. The
        // presses inside then arrive while drawing is under way, the moment when closing or
        // restarting would pull the picture from under the running loop.
        host.duringWork = [&] {
            EXPECT_TRUE(window.busy());
            release(window.cancelButton());
            window.close();
            QTest::mouseClick(window.createButton(), Qt::LeftButton);   // no second run inside the first
            EXPECT_TRUE(window.isVisible());
        };
        QTest::mouseClick(window.createButton(), Qt::LeftButton);
        // Counts progress runs: a nested Create that got through would have started a second one.
        // The Apply that follows shows that the refusal ends with the drawing.
        EXPECT_EQ(host.effect().runs().size(), 1u);
        EXPECT_TRUE(window.isVisible());
        release(window.applyButton());
    });
    RunRayCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, DrawRays(original, 10, 7, RayOptions{100, 50, true}));
}

// Drags on the pad are relative: the distance moved is added to the cross and the point of the
// press does not matter. From (10, 7), moving by (10, 5) gives (20, 12).
TEST_F(RayWindowTest, DragOnThePadMovesTheCentre)
{
    QTimer::singleShot(0, &window, [&] {
        QLabel* pad = window.pad();
        QTest::mousePress(pad, Qt::LeftButton, {}, {50, 50});
        moveOver(pad, {60, 55}, Qt::LeftButton);
        QTest::mouseRelease(pad, Qt::LeftButton, {}, {60, 55});
        EXPECT_DOUBLE_EQ(host.CrossX(), 20);
        EXPECT_DOUBLE_EQ(host.CrossY(), 12);
        QTest::mousePress(pad, Qt::LeftButton, {}, {5, 5});       // a second drag goes on from there
        moveOver(pad, {3, 5}, Qt::LeftButton);
        // The press at (5, 5) starts a new distance from the current cross, so moving 2 left gives
        // 20 - 2 = 18. Measured from the first press, the cross would jump.
        EXPECT_DOUBLE_EQ(host.CrossX(), 18);
        window.close();
    });
    RunRayCommand(host, window);
}

TEST(BrowserWhileDrawing, LoadAndCancelRefusedWhileAPageDraws)
{
    // Built by hand because this test needs a PacedHost. The order matters: the browser refers to
    // the host and the host uses the environment's path, and locals are destroyed in reverse
    // order.
    testsupport::WindowTestEnv env;
    ASSERT_TRUE(env.isValid());
    PacedHost host{fs::path(env.path().toStdString())};
    const std::string f = env.path().toStdString() + "/few";
    fs::create_directories(f);
    for (const char* name : {"a.png", "b.png"})
        filled(4, 4, qRgb(3, 4, 5)).save(QString::fromStdString(f + "/" + name));
    host.SetPictureFolder(f);
    PictureBrowserDialog browser(host);
    whileShown(browser, [&] { browser.ShowModal(); }, [&] {
        // A row is selected before the drawing starts, so Load has a file it could take. Its
        // refusal then comes from the page being drawn and not from an empty selection.
        browser.fileList()->setCurrentRow(0);
        host.duringWork = [&] {
            release(browser.cancelButton());
            release(browser.loadButton());
            browser.close();
            EXPECT_TRUE(browser.isVisible());
        };
        release(browser.viewAllButton());
        EXPECT_TRUE(browser.isVisible());
        EXPECT_EQ(host.effect().runs().size(), 1u);
        // The same button works once the page is complete, and Tag shows that this press, not the
        // refused one, closed the window.
        release(browser.loadButton());    // after the page: taken
    });
    EXPECT_EQ(browser.Tag(), f + "/a.png");
}

} // namespace
} // namespace kaleidra

// --- Skew ---

namespace kaleidra {
namespace {

// Puts a scripted picker in the host's tools in place of the real colour window, so the fill
// button can be pressed without a second modal dialog to drive. The host keeps a plain pointer to
// a member of this fixture.
class SkewWindowTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        host.Tools().colourPicker = &picker;
    }
    testing::ScriptedPicker picker;
    SkewDialog window{host};
};

// A 3 x 2 picture slanted by 45 degrees each way, with a red fill chosen
// through the colour picker: the preview follows the bars, Apply hands the
// whole-size result back.
TEST_F(SkewWindowTest, BarsFillColourPreviewAndApply)
{
    const QImage start = testing::patterned(3, 2);
    window.SetPicture(start);
    window.ClearResult();
    // The answer is decimal text, the form ColourPickerDialog leaves in Tag. The window has to
    // turn the platform's colour value into a QRgb, which stores the channels in another order,
    // before using it as the fill.
    picker.answer = std::to_string(platform::rgb(255, 0, 0));
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        EXPECT_EQ(window.horizontalBar()->Value(), 0);
        EXPECT_EQ(window.preview()->image(), start);
        QTest::mouseClick(window.fillButton(), Qt::LeftButton);
        EXPECT_EQ(picker.shows, 1);
        EXPECT_EQ(window.fillColour(), qRgb(255, 0, 0));
        window.horizontalBar()->bar()->setValue(45);
        EXPECT_EQ(window.horizontalValue()->text(), QString::fromUtf8("45\u00B0"));
        // At 45 degrees each row moves one pixel further right than the one above it. Two rows
        // need one extra column, so the width is 3 + 1 = 4 and the height stays 2.
        EXPECT_EQ(window.preview()->image().size(), QSize(4, 2));
        window.verticalBar()->bar()->setValue(-45);
        EXPECT_EQ(window.verticalValue()->text(), QString::fromUtf8("-45\u00B0"));
        QTest::mouseClick(window.applyButton(), Qt::LeftButton);
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    const QImage out = window.Picture();
    // Compares with the engine run on the original at full size, so Apply must not hand back the
    // scaled preview or a skew of an already skewed picture.
    EXPECT_EQ(out, skewPicture(start, 45, -45, qRgb(255, 0, 0)));
    // The bottom row one pixel right of the top one, then each column one
    // pixel higher than the one left of it: the top left pixel ends at the
    // bottom left, the top right one at the top right.
    ASSERT_EQ(out.size(), QSize(4, 3));
    // After the sideways step the top row covers x 0 to 2 at y 0, the bottom row x 1 to 3 at y 1.
    // Raising each column by its x gives rows 0 to -2 for the top and 0 to -2 for the bottom,
    // hence a height of 3, not 5. Adding 2 puts the first pixel at (0, 2).
    EXPECT_EQ(out.pixel(0, 2), start.pixel(0, 0));
    EXPECT_EQ(out.pixel(2, 0), start.pixel(2, 0));
    // No source pixel reaches the top left corner, so it shows the chosen fill and proves that the
    // colour got as far as the result.
    EXPECT_EQ(out.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(SkewWindowTest, CancelAndTheCloseBoxGiveNothingBackAndTheNextOpeningStartsLevel)
{
    window.SetPicture(testing::patterned(8, 6));
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        // Leaves an angle behind on purpose, so that the 0 found at the next opening shows a reset
        // and not an untouched bar.
        window.horizontalBar()->bar()->setValue(20);
        QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_TRUE(window.Picture().isNull());
    // Opens again without a new SetPicture or ClearResult, so the level angles and the cancelled
    // outcome have to come from the showing itself.
    whileShown(window, [&] { window.ShowModal(); }, [&] {
        EXPECT_EQ(window.horizontalBar()->Value(), 0);
        window.close();
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_TRUE(window.Picture().isNull());
}

} // namespace
} // namespace kaleidra
