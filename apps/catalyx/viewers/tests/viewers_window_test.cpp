// The viewers driven offscreen: the quick viewer, the full picture view, the
// thumbnails window and View's dispatch, on files made in a private folder.
#include "apps/catalyx/tests/window_fixture.h"
#include "apps/catalyx/viewers/FullPicForm.h"
#include "apps/catalyx/viewers/PicForm.h"
#include "apps/catalyx/viewers/PicThumb.h"
#include "apps/catalyx/viewers/Viewers.h"
#include "files/paths.h"
#include "platform/files.h"
#include "platform/page_browser.h"
#include "platform/shell.h"
#include "platform/qt_text.h"
#include "platform/sound.h"
#include "tests/support/byte_names.h"
#include "tests/support/picture_headers.h"
#include "tests/support/window_test_env.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace catalyx;
using catalyx::wintest::modalOf;
namespace fs = std::filesystem;

namespace {

// What each test starts from: the window test environment, whose folder receives the files and
// whose dialogs are recorded, and default options. It is made first in a test so that it outlives
// the windows declared after it.
struct Env {
    testsupport::WindowTestEnv env;
    ListerOptions options;

    // The name may contain folders, which are made on the way. Binary mode keeps the bytes as
    // given, CR LF included, and the temporary stream is closed at the end of its statement, so
    // the file is complete before its path is returned. An existing file of that name is replaced.
    QString file(const std::string& name, const std::string& bytes)
    {
        const std::string path = env.path().toStdString() + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return QString::fromStdString(path);
    }
    // The format is passed to Qt explicitly and not taken from the name, so a test can store BMP
    // data under a .gif name.
    QString picture(const std::string& name, int w, int h, const char* format)
    {
        const QString path = env.path() + "/" + QString::fromStdString(name);
        fs::create_directories(fs::path(path.toStdString()).parent_path());
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        EXPECT_TRUE(image.save(path, format)) << name;
        return path;
    }
};

// Our own bytes of a placeable metafile header: a picture Qt has no reader for.
std::string metafileBytes()
{
    std::string b = "\xD7\xCD\xC6\x9A";
    b.append(18, '\0');
    b += "\x01\x00\x09\x00\x00\x03";
    b.append(12, '\0');
    return b;
}

// An image in a QTextDocument is a fragment whose character format is an image format, so every
// fragment of every block has to be looked at; the plain text would not tell an image from other
// content.
bool documentHoldsImage(QTextEdit* edit)
{
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

// Splits each path into the name and folder cells, in the order of the columns. parent_path drops
// the final slash, so it is put back: /p/a.jpg becomes a.jpg and /p/, the form in which folder and
// name join into a path again.
FileTable tableOf(const std::vector<QString>& paths)
{
    FileTable t;
    t.setColumns({{"NAME", NAME, 1404}, {"DIRECTORY", DIRECTORY, 3912}});
    for (const QString& p : paths) {
        const fs::path path(p.toStdString());
        FileRow r;
        r.extKey = ExtensionKey(path.filename().string());
        r.cells = {path.filename().string(), path.parent_path().string() + "/"};
        t.addRow(std::move(r));
    }
    return t;
}

} // namespace

// ------------------------------------------------------------ quick viewer

TEST(PicForm, TextAndRtfShowAsTextWithThePathAsCaption)
{
    Env e;
    struct Case { std::string name, bytes, shown; };
    // Both caf rows must show the same word. A lone E9 is not valid UTF-8 and is read as
    // Windows-1252, while C3 A9 is valid and is read as one character. The expected texts are
    // UTF-8 with LF, as toPlainText gives line ends.
    const Case kCases[] = {
        {"notes.txt", "line one\r\nline two", "line one\nline two"},
        {"old.log", "caf\xE9", "caf\xC3\xA9"},                  // Windows-1252
        {"new.dat", "caf\xC3\xA9", "caf\xC3\xA9"},              // UTF-8
        {"letter.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\b Hello} world\\par second\\par}", "Hello world\nsecond"},
    };
    for (const auto& c : kCases) {
        PicForm f(e.options);
        const QString path = e.file(c.name, c.bytes);
        f.setTag(path);
        EXPECT_TRUE(f.showQuickView()) << c.name;
        EXPECT_EQ(f.kind(), QuickKind::Text);
        EXPECT_EQ(f.rtb()->toPlainText().trimmed(), QString::fromStdString(c.shown)) << c.name;
        EXPECT_EQ(f.windowTitle(), path);
        // The form is never shown here, so isVisible would be false for all its children.
        // isVisibleTo asks whether the child would show if the form did.
        EXPECT_FALSE(f.preview()->isVisibleTo(&f));
        EXPECT_FALSE(f.browser()->isVisibleTo(&f));
        EXPECT_EQ(f.rtb()->lineWrapMode(), QTextEdit::WidgetWidth);
    }
}

TEST(PicForm, FailuresCloseSilentlyWithEmptyTextAndCaption)
{
    Env e;
    // The rows fail at different points: the RTF reader, opening the file, or decoding a picture.
    // The .emf bytes are given with a length because they contain zeros, at which a plain literal
    // would end.
    const QString bad[] = {
        e.file("deep.rtf", "{\\rtf1 " + std::string(300, '{')), // the reader refuses it
        e.env.path() + "/missing.txt",                       // cannot be read
        e.file("drawing.wmf", metafileBytes()),              // no reader for metafiles
        e.file("drawing.emf", std::string("\x01\x00\x00\x00", 4) + std::string(80, '\0')),
        e.file("x.R", "plain words"),                        // "R" is in the picture list's text
        e.env.path() + "/gone.htm",
    };
    for (const QString& path : bad) {
        PicForm f(e.options);
        // A good file is loaded and shown first, so that the empty text, the empty caption and the
        // hidden window are changes made by the failure and not the state of a new form.
        f.setTag(e.file("before.txt", "shown before"));
        ASSERT_TRUE(f.showQuickView());
        f.show();
        f.setTag(path);
        EXPECT_FALSE(f.showQuickView()) << path.toStdString();
        EXPECT_TRUE(f.rtb()->toPlainText().isEmpty()) << path.toStdString();
        EXPECT_TRUE(f.windowTitle().isEmpty());
        EXPECT_FALSE(f.isVisible());
        // The override cursor is a stack of the whole application, so an entry left behind by a
        // failed load would stay over all windows, not just this one.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back";
    }
    EXPECT_EQ(e.env.dialogs().asked().size(), 0u) << "no message";
}

TEST(PicForm, PictureStandsInTheBoxAndInThePreviewAndLeavesTheClipboard)
{
    Env e;
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
    // Makes sure the clipboard took the text; otherwise the comparison after loading would prove
    // nothing about the viewer.
    ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
    const QString path = e.picture("big.bmp", 300, 200, "BMP");
    PicForm f(e.options);
    f.setTag(path);
    ASSERT_TRUE(f.showQuickView());
    EXPECT_EQ(f.kind(), QuickKind::Picture);
    EXPECT_TRUE(documentHoldsImage(f.rtb()));
    // The wrap width is the picture's own 300 pixels and not the box's width. Text files use
    // WidgetWidth, so the mode has to be set for each kind when one form shows both.
    EXPECT_EQ(f.rtb()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(f.rtb()->lineWrapColumnOrWidth(), 300) << "the picture stands on one line";
    EXPECT_TRUE(f.preview()->isVisibleTo(&f));
    EXPECT_EQ(f.preview()->geometry(), QRect(0, 0, 83, 83));
    EXPECT_FALSE(f.previewImage()->pixmap().isNull());
    EXPECT_TRUE(f.previewImage()->hasScaledContents());
    EXPECT_EQ(f.windowTitle(), path);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));

    // A click into the box hides the preview square.
    f.show();
    // The click goes to the viewport, which is the part of a QTextEdit that receives mouse events.
    // The point lies well outside the 83 pixel preview square in the corner.
    QTest::mouseClick(f.rtb()->viewport(), Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_FALSE(f.preview()->isVisible());
}

TEST(PicForm, ComingBackToTheWindowViewsTheFileAgain)
{
    Env e;
    const QString path = e.picture("again.bmp", 40, 40, "BMP");
    PicForm f(e.options);
    f.setTag(path);
    ASSERT_TRUE(f.showQuickView());
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(f.rtb()->viewport(), Qt::LeftButton, {}, QPoint(200, 300));
    ASSERT_FALSE(f.preview()->isVisible());
    // A second window is needed to take the activation away; activating a window that is already
    // active would send it no new event.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(f.preview()->isVisible()) << "the next activation shows the preview again";

    // The file gone meanwhile: the next activation closes the window.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The file is removed while the other window is active, so the load that fails is the one the
    // next activation starts.
    fs::remove(path.toStdString());
    f.activateWindow();
    // Waiting for the window to become active could fail, since it closes itself on activation.
    // Instead this runs the event loop for up to 100 times 10 ms, about a second, and stops as
    // soon as the window is hidden.
    for (int i = 0; i < 100 && f.isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.windowTitle().isEmpty());
}

TEST(PicForm, AnIconShowsOnlyInThePreview)
{
    Env e;
    const QString path = e.picture("app.ico", 32, 32, "ICO");
    PicForm f(e.options);
    f.setTag(path);
    ASSERT_TRUE(f.showQuickView());
    // The icon counts as a loaded picture, but unlike the bitmap in the test above it puts nothing
    // in the text box.
    EXPECT_FALSE(documentHoldsImage(f.rtb()));
    EXPECT_TRUE(f.preview()->isVisibleTo(&f));
    EXPECT_FALSE(f.previewImage()->pixmap().isNull());
}

TEST(PicForm, PagesShowLocallyAndNothingRemote)
{
    Env e;
    e.picture("pics/dot.bmp", 4, 4, "BMP");
    const QString page = e.file("page.htm", "<html><body><p>Local words</p><img src='pics/dot.bmp'>"
                                            "<img src='http://127.0.0.1:9/x.png'><script>document.write('ran')</script>"
                                            "<a href='http://127.0.0.1:9/'>away</a></body></html>");
    PicForm f(e.options);
    f.setTag(page);
    ASSERT_TRUE(f.showQuickView());
    EXPECT_EQ(f.kind(), QuickKind::Page);
    EXPECT_TRUE(f.browser()->isVisibleTo(&f));
    EXPECT_FALSE(f.rtb()->isVisibleTo(&f));
    EXPECT_TRUE(f.browser()->toPlainText().contains(QStringLiteral("Local words")));
    // Neither run nor shown as text: the word occurs only in the script, so finding it would mean
    // one or the other.
    EXPECT_FALSE(f.browser()->toPlainText().contains(QStringLiteral("ran")));
    // A relative name is resolved against the page's folder. An invalid QVariant is how the
    // browser reports a resource it refuses, here for http and ftp alike.
    EXPECT_TRUE(f.browser()->loadResource(QTextDocument::ImageResource, QUrl("pics/dot.bmp")).isValid());
    EXPECT_FALSE(f.browser()->loadResource(QTextDocument::ImageResource, QUrl("http://127.0.0.1:9/x.png")).isValid());
    EXPECT_FALSE(f.browser()->loadResource(QTextDocument::HtmlResource, QUrl("ftp://127.0.0.1/x")).isValid());
    // setSource is also the way a clicked link is followed. The source must still be the page
    // itself afterwards, not empty and not the remote address.
    f.browser()->setSource(QUrl("http://127.0.0.1:9/"));
    EXPECT_EQ(f.browser()->source(), QUrl::fromLocalFile(page)) << "a remote link is not followed";
    EXPECT_EQ(f.windowTitle(), page);

    // A saved web archive shows the page inside it.
    f.setTag(e.file("saved.mht", "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"b\"\r\n\r\n"
                                 "--b\r\nContent-Type: text/html; charset=\"utf-8\"\r\n"
                                 "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
                                 "<p>Archived caf=C3=A9</p>\r\n--b--\r\n"));
    ASSERT_TRUE(f.showQuickView());
    EXPECT_EQ(f.browser()->toPlainText().trimmed(), QString::fromUtf8("Archived caf\xC3\xA9"));

    // "C" is found in "CSV", "ICO" and "CSS": the browser shows it.
    f.setTag(e.file("style.c", "body {}"));
    ASSERT_TRUE(f.showQuickView());
    EXPECT_EQ(f.kind(), QuickKind::Page);
}

// A huge page grew to gigabytes and crashed: now the quick viewer reads its
// first 4 MB, lays them out while the window keeps drawing, and says how
// much of how much is shown; a saved web archive the same. The page's
// pictures come through the picture readers: an SVG that names itself, on
// disk or held in the page, does not recurse.
TEST(PicForm, AHugePageIsReadOnlyAsFarAsItsBoundAndItsPicturesDoNotRecurse)
{
    Env e;
    const std::string folder = e.env.path().toStdString() + "/";
    // A red 40 by 30 drawing that includes an image by the absolute path of its own file. The path
    // works from any place, so the copy held in the page as base64 leads back to the same file.
    const std::string selfSvg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
        "height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#ff0000\"/><image xlink:href=\"" +
        folder + "self.svg\" width=\"9\" height=\"9\"/></svg>";
    e.file("self.svg", selfSvg);
    const std::string held = QByteArray::fromStdString(selfSvg).toBase64().toStdString();
    std::string body = "<html><body><img src='self.svg'><img src='data:image/svg+xml;base64," + held + "'>";
    // Real lines are written until 1000 bytes past the bound, so the cut falls inside them and the
    // zeros added next lie wholly beyond what is read.
    while (body.size() < files::kShownBytes + 1000)
        body += "<p>a line of a long page</p>\n";
    const QString page = e.file("huge.htm", body);
    // Extends the file to 300 times 1048576 bytes, 314572800 in all, without writing them out. The
    // size named in the closing note must be this one, not the size of the text written above.
    fs::resize_file(page.toStdString(), std::uint64_t(300) << 20);
    PicForm f(e.options);
    f.setTag(page);
    ASSERT_TRUE(f.showQuickView());
    // showQuickView returns true while the page is still being laid out. The rest happens in the
    // event loop, which the next line runs until loading ends, for a minute at most.
    EXPECT_TRUE(f.browser()->loading());
    QTRY_VERIFY_WITH_TIMEOUT(!f.browser()->loading(), 60000);
    EXPECT_EQ(f.browser()->bytesRead(), files::kShownBytes);
    const QString shown = f.browser()->toPlainText();
    EXPECT_TRUE(shown.contains("a line of a long page"));
    // "only the first 4 Mb of this 300 Mb file are shown", in the user's numbers
    EXPECT_TRUE(shown.endsWith(QString::fromStdString("\n" + files::CutNote(files::kShownBytes, 300u << 20))))
        << shown.right(80).toStdString();
    // Painting the browser makes it use the page's pictures, so endless recursion in a drawing
    // would show here at the latest.
    f.browser()->grab();
    for (const std::string& src : {std::string("self.svg"), "data:image/svg+xml;base64," + held}) {
        const QVariant picture =
            f.browser()->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(src)));
        // The size is the drawing's own 40 by 30, so the outer picture was really read, both from
        // disk and from the page, although it names itself.
        EXPECT_EQ(picture.value<QPixmap>().size(), QSize(40, 30)) << src.substr(0, 30);
    }

    // A saved web archive cut at the bound shows what it holds of its page.
    std::string archive = "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"b\"\r\n\r\n"
                          "--b\r\nContent-Type: text/html; charset=\"utf-8\"\r\n\r\n<p>Archived start</p>\r\n";
    // The filler alone is as long as the bound, so with the headers before it the closing
    // delimiter lies past the cut. The html part then has no end and must still give the page read
    // so far.
    archive.append(files::kShownBytes, 'x');
    const QString saved = e.file("saved.mht", archive + "\r\n--b--\r\n");
    f.setTag(saved);
    ASSERT_TRUE(f.showQuickView());
    QTRY_VERIFY_WITH_TIMEOUT(!f.browser()->loading(), 60000);
    EXPECT_TRUE(f.browser()->toPlainText().startsWith("Archived start"));
    // Two things are reported in one note, joined by a semicolon: that the file was cut and that a
    // long paragraph was broken up.
    const std::string note = files::CutNote(files::kShownBytes, fs::file_size(saved.toStdString())) + "; " + files::kBrokenNote;
    EXPECT_TRUE(f.browser()->toPlainText().endsWith(QString::fromStdString("\n" + note)));
    // Its one long paragraph is shown broken, so that laying it out takes bounded time.
    EXPECT_GT(f.browser()->document()->blockCount(), int(files::kShownBytes / platform::PageBrowser::kLongBlock));
}

TEST(PicForm, EscapeHidesAndNoDotKeepsTheContent)
{
    Env e;
    PicForm f(e.options);
    const QString path = e.file("a.txt", "kept");
    f.setTag(path);
    ASSERT_TRUE(f.showQuickView());
    f.show();
    f.setTag(e.env.path() + "/noextension");
    // A path without a dot counts as success and leaves the form alone. Text and caption are still
    // those of a.txt, not of the tag just set.
    EXPECT_TRUE(f.showQuickView());
    EXPECT_EQ(f.rtb()->toPlainText(), QStringLiteral("kept"));
    EXPECT_EQ(f.windowTitle(), path);
    // The key goes to the text box, where the focus would be, so this also covers that the box
    // does not keep Escape to itself.
    QTest::keyClick(f.rtb(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.rtb()->toPlainText(), QStringLiteral("kept")) << "hidden, still loaded";
}

TEST(PicForm, ShownModallyThroughTheEntry)
{
    Env e;
    const QString path = e.file("m.txt", "modal");
    bool shown = false;
    // The free function showQuickView returns only once its modal window has closed, so its result
    // is stored from inside the callback while the helper reports the caption it saw.
    const QString caption = testsupport::captionOfModal(QStringLiteral("PicForm"), [&] {
        shown = showQuickView(nullptr, path.toStdString(), e.options);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, path);
    EXPECT_FALSE(showQuickView(nullptr, e.file("m.wmf", metafileBytes()).toStdString(), e.options))
        << "a failure never blocks in a hidden modal window";
}

// ------------------------------------------------------------ full picture

TEST(FullPicForm, ALargePictureScrollsOverExactlyItsExcess)
{
    Env e;
    const QString path = e.picture("large.jpg", 1000, 800, "JPG");
    FullPicForm f;
    f.setTag(path);
    ASSERT_TRUE(f.loadPicture());
    f.show();
    EXPECT_EQ(f.windowTitle(), path);
    EXPECT_EQ(f.picture()->size(), QSize(1000, 800));
    // The ranges are compared with the real viewport, because its size depends on the bars and the
    // style. For a viewport 400 wide the horizontal maximum would be 600.
    const int viewW = f.viewport()->width(), viewH = f.viewport()->height();
    EXPECT_EQ(f.hBar()->minimum(), 0);
    EXPECT_EQ(f.hMaximum(), 1000 - viewW);
    EXPECT_EQ(f.vMaximum(), 800 - viewH);
    EXPECT_EQ(f.hBar()->singleStep(), 10);
    EXPECT_EQ(f.hBar()->pageStep(), 50);
    f.hBar()->setValue(f.hBar()->maximum());
    f.vBar()->setValue(f.vBar()->maximum());
    // QRect::right and bottom give the last pixel inside, x + width - 1, hence the + 1. At the
    // maximum the picture's far edges meet the viewport's.
    EXPECT_EQ(f.picture()->geometry().right() + 1, viewW);
    EXPECT_EQ(f.picture()->geometry().bottom() + 1, viewH);

    // Dragging the thumb moves the picture at once.
    f.hBar()->setSliderDown(true);
    f.hBar()->setSliderPosition(37);
    EXPECT_EQ(f.picture()->x(), -37);
    f.hBar()->setSliderDown(false);

    // Enlarging keeps the ranges taken at loading.
    const int maxBefore = f.hBar()->maximum();
    // The viewport and the lengths of the bars follow the window, but the maximum stays at 1000
    // minus the old width, so scrolling to the end now goes past the picture's edge.
    f.resize(f.width() + 200, f.height() + 100);
    EXPECT_EQ(f.hBar()->maximum(), maxBefore);
    EXPECT_EQ(f.viewport()->width(), viewW + 200);
    EXPECT_EQ(f.hBar()->width(), f.viewport()->width());
    EXPECT_EQ(f.vBar()->x(), f.viewport()->width());
}

TEST(FullPicForm, ASmallPictureRunsBelowZeroAndMovesRightAndDown)
{
    Env e;
    FullPicForm f;
    f.setTag(e.picture("small.gif", 150, 100, "BMP")); // the reader goes by content
    ASSERT_TRUE(f.loadPicture());
    f.show();
    // Negative for a picture smaller than the view: 150 in a view 400 wide gives -250. A
    // QScrollBar cannot hold a maximum below its minimum, so the signed values are asked of the
    // form through hValue and hMaximum, not of the bar.
    const int excess = 150 - f.viewport()->width();
    ASSERT_LT(excess, 0);
    EXPECT_EQ(f.hMaximum(), excess);
    EXPECT_EQ(f.hValue(), 0);
    EXPECT_EQ(f.hBar()->sliderPosition(), f.hBar()->minimum()) << "0 stands at the bar's start";
    // The arrow at the bar's far end moves on by the small change.
    QTest::mouseClick(f.hBar(), Qt::LeftButton, {}, QPoint(f.hBar()->width() - 4, f.hBar()->height() / 2));
    EXPECT_EQ(f.hValue(), -10);
    EXPECT_EQ(f.picture()->x(), 10);
    f.vBar()->setValue(f.vBar()->maximum()); // the far end: the maximum below 0
    EXPECT_EQ(f.vValue(), f.vMaximum());
    // The maximum is 100 minus the view's height. Negated, it puts the top edge at height - 100,
    // so the picture's bottom edge meets the view's.
    EXPECT_EQ(f.picture()->y(), f.viewport()->height() - 100);
}

TEST(FullPicForm, MaximisingHidesTheBarsAndRestoringPutsThePictureBack)
{
    Env e;
    FullPicForm f;
    f.setTag(e.picture("wide.bmp", 900, 900, "BMP"));
    ASSERT_TRUE(f.loadPicture());
    f.show();
    f.hBar()->setValue(120);
    f.vBar()->setValue(60);
    f.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(f.hBar()->isVisible());
    EXPECT_FALSE(f.vBar()->isVisible());
    // Hiding the bars must not move the picture: it stays at minus the values 120 and 60.
    EXPECT_EQ(f.picture()->pos(), QPoint(-120, -60)) << "the offset stays";
    f.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(f.hBar()->isVisible());
    EXPECT_TRUE(f.vBar()->isVisible());
    // Restoring moves the picture to the origin but leaves the bars at 120 and 60. After a restore
    // the picture's place can therefore not be worked out from the bars.
    EXPECT_EQ(f.picture()->pos(), QPoint(0, 0));
    EXPECT_EQ(f.hBar()->value(), 120) << "the bars keep their values";
    EXPECT_EQ(f.vBar()->value(), 60);
}

TEST(FullPicForm, UnreadablePicturesAreNotShown)
{
    Env e;
    for (const QString& path : {e.file("m.wmf", metafileBytes()), e.file("fake.jpg", "not a picture"),
                                e.env.path() + "/missing.bmp"}) {
        // Starts as true, so that false afterwards shows the function ran and refused the picture.
        // The empty caption shows that no window stood open meanwhile.
        bool shown = true;
        const QString caption = testsupport::captionOfModal(QStringLiteral("FullPicForm"), [&] {
            shown = showFullPicture(nullptr, path.toStdString());
        });
        EXPECT_FALSE(shown) << path.toStdString();
        EXPECT_TRUE(caption.isEmpty());
    }
}

// A phone's portrait, stored on its side with the tag that says to turn it,
// shows upright in the full view, whatever its name's bytes.
TEST(FullPicForm, APortraitTaggedToBeTurnedShowsUpright)
{
    Env e;
    // The second name holds the single byte E9, which is not valid UTF-8. The path is therefore
    // put together from bytes, and the QString that file returns is not used.
    for (const char* name : {"portrait.jpg", "portrait caf\xE9.jpg"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(name)));
        e.file(name, testsupport::sidewaysPortrait());
        const std::string path = e.env.path().toStdString() + "/" + name;
        const testsupport::RemovedAtEnd goes{path}; // Qt's folder cannot spell its name
        FullPicForm f;
        // platform::qs and not QString::fromStdString, which would replace the E9 byte and so name
        // a file that does not exist.
        f.setTag(platform::qs(path));
        ASSERT_TRUE(f.loadPicture()) << f.failure().toStdString();
        f.show();
        const QImage shown = f.picture()->pixmap().toImage();
        ASSERT_EQ(shown.size(), QSize(32, 48));
        EXPECT_EQ(f.picture()->size(), QSize(32, 48));
        // The size alone would also fit a picture turned the wrong way round. The colours of the
        // four quarters tell the two turns apart.
        EXPECT_EQ(testsupport::quarterColours(shown), testsupport::uprightPortraitColours());
    }
}

// ------------------------------------------------------------ thumbnails

namespace {

// Finds the window by object name among the visible top-level widgets. The cast is unchecked, so
// no other class may use that name. Gives null when no such window is open.
PicThumb* shownThumbnailsWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PicThumb") && w->isVisible())
            return static_cast<PicThumb*>(w);
    return nullptr;
}

// Deletion through deleteLater waits for the event loop, which does not run here. Sending the
// deferred deletes at once destroys the closed window now, so its folder can be checked and the
// next test does not meet it. Pointers to the window or its frames are void after this.
void closeThumbs()
{
    if (PicThumb* w = shownThumbnailsWindow())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends the move straight to the widget with no button held, so hovering does not depend on where
// the real pointer is. The position is in the widget's own coordinates, and the global one is
// worked out to match.
void moveTo(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

TEST(PicThumb, PicturesOfTheTableInFramesAndThePageInAPrivateFolder)
{
    Env e;
    const QString a = e.picture("p/photo.jpg", 400, 200, "JPG");
    const QString b = e.picture("p/it's Tom & Jerry.bmp", 50, 60, "BMP");
    const QString c = e.file("p/broken.gif", "not a picture");
    const QString t = e.file("p/notes.txt", "words");
    // The text file stands between the pictures, so the frames must skip it and keep the row
    // order: a, b, c.
    const FileTable table = tableOf({a, t, b, c});
    // An owner in the screen's lower right corner: the window opens whole on
    // the owner's screen, not partly below its edge.
    QWidget owner;
    const QRect available = owner.screen()->availableGeometry();
    // The owner fills the last 150 by 100 pixels of the usable screen area. A window opened from
    // there has to be moved back until its lower right corner meets the area's.
    owner.setGeometry(available.right() - 150, available.bottom() - 100, 150, 100);
    owner.show();
    PictureThumbnails thumbnails;
    thumbnails.show(&owner, table, e.options);
    PicThumb* w = shownThumbnailsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(available.contains(w->frameGeometry()));
    EXPECT_EQ(w->frameGeometry().bottomRight(), available.bottomRight());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" 3 pictures"));
    const auto frames = w->frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->path(), a);
    EXPECT_EQ(frames[1]->path(), b);
    // 400 by 200 shrinks to a longer side of 100, giving 100 by 50. The second is already within
    // 100 and is not enlarged.
    EXPECT_EQ(frames[0]->pictureSize(), QSize(100, 50));
    EXPECT_EQ(frames[1]->pictureSize(), QSize(50, 60));
    // Rows are chosen by extension and not by content, so the unreadable file still has its frame
    // and counts among the 3 pictures.
    EXPECT_FALSE(frames[2]->loaded()) << "a blank square";
    EXPECT_EQ(frames[0]->size(), QSize(130, 150));

    // The page: in a folder of the window's own, never the shared one.
    const QString page = w->pageFile();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_NE(QFileInfo(page).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    // None of these bits may be set: the group may not write to the folder, and others may neither
    // read nor write it.
    EXPECT_EQ(QFileInfo(w->pageFolder()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup), 0);
    std::vector<std::string> paths = {a.toStdString(), b.toStdString(), c.toStdString()};
    EXPECT_EQ(platform::readBytes(page.toStdString()).value_or(""), ThumbnailPage(paths, ThumbSizes{}) + "\r\n");

    // The browser stands 120 twips narrower than the window.
    w->resize(700, 500);
    // At 15 twips to the pixel 120 twips are 8 pixels, so 700 leaves 692. The height is not
    // reduced.
    EXPECT_EQ(w->browser()->geometry(), QRect(0, 0, 692, 500));

    // Kept before closing, because w no longer exists after closeThumbs.
    const QString folder = w->pageFolder();
    closeThumbs();
    EXPECT_EQ(shownThumbnailsWindow(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the page goes with the window";
}

// Portraits stand upright in their frames, a large one read straight at its
// frame's size as well as a small one read whole.
TEST(PicThumb, PortraitsTaggedToBeTurnedStandUpright)
{
    Env e;
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(QColor(40, 200, 40));
    const QString small = e.file("t/small.jpg", testsupport::sidewaysPortrait());
    // Orientation 6 is a quarter turn, so the stored 400 by 200 stands upright as 200 by 400 and
    // fits the frame as 50 by 100. Fitting before swapping the sides would give 100 by 50.
    const QString large = e.file("t/large.jpg", testsupport::jpegWithOrientation(testsupport::jpegOf(wide), 6));
    PictureThumbnails thumbnails;
    thumbnails.show(nullptr, tableOf({small, large}), e.options);
    PicThumb* w = shownThumbnailsWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->frames().size(), 2u);
    EXPECT_EQ(w->frames()[0]->pictureSize(), QSize(32, 48));
    EXPECT_EQ(w->frames()[1]->pictureSize(), QSize(50, 100));
    closeThumbs();
}

TEST(PicThumb, HoverRightClickAndDoubleClick)
{
    Env e;
    const QString a = e.picture("q/one.bmp", 120, 120, "BMP");
    const QString b = e.picture("q/it's & co.bmp", 80, 80, "BMP");
    const QString c = e.picture("q/three.bmp", 10, 10, "BMP");
    PictureThumbnails thumbnails;
    thumbnails.show(nullptr, tableOf({a, b, c}), e.options);
    PicThumb* w = shownThumbnailsWindow();
    ASSERT_NE(w, nullptr);
    ThumbFrame* second = w->frames()[1];

    moveTo(second, {50, 50});
    EXPECT_EQ(w->windowTitle(), b);
    EXPECT_TRUE(second->highlighted());
    // Still inside the 130 by 150 frame, but outside the picture and the text box. The highlight
    // goes, while the caption keeps the last path.
    moveTo(second, {120, 140}); // the gap: no id there
    EXPECT_EQ(w->windowTitle(), b);
    EXPECT_FALSE(second->highlighted());
    moveTo(w->frames()[2], {55, 120}); // the text box below the picture
    EXPECT_EQ(w->windowTitle(), c);

    // opens is the path expected as the full view's caption; empty means that no window may open.
    struct Case { QPoint at; Qt::MouseButton button; bool dbl; QString opens; };
    const Case kCases[] = {
        {{50, 50}, Qt::RightButton, false, b},   // the picture
        {{55, 120}, Qt::RightButton, false, b},  // its text box carries the same path
        {{125, 145}, Qt::RightButton, false, {}}, // the gap
        {{50, 50}, Qt::LeftButton, false, {}},
        {{50, 50}, Qt::LeftButton, true, {}},    // a double click does nothing
    };
    for (const auto& k : kCases) {
        const QString caption = testsupport::captionOfModal(QStringLiteral("FullPicForm"), [&] {
            if (k.dbl)
                QTest::mouseDClick(second, k.button, {}, k.at);
            else
                QTest::mouseClick(second, k.button, {}, k.at);
        });
        EXPECT_EQ(caption, k.opens) << k.at.x() << "," << k.at.y();
    }
    // The moves above had left a path as the caption. Closing the full view has to put the count
    // back.
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" 3 pictures")) << "back after the full view";

    // The command again fills the one window anew.
    thumbnails.show(nullptr, tableOf({c}), e.options);
    EXPECT_EQ(shownThumbnailsWindow(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" 1 pictures"));
    ASSERT_EQ(w->frames().size(), 1u);
    EXPECT_EQ(w->frames()[0]->path(), c);
    closeThumbs();
}

TEST(PicThumb, NoPictureAmongTheRowsOpensNothing)
{
    Env e;
    PictureThumbnails thumbnails;
    // None of the three is a picture: .gi is only part of the entry GIF, and readme has no
    // extension. The user gets one message instead of an empty window.
    thumbnails.show(nullptr, tableOf({e.file("a.txt", "x"), e.file("x.gi", "x"), e.file("readme", "x")}),
                    e.options);
    EXPECT_EQ(shownThumbnailsWindow(), nullptr);
    EXPECT_EQ(e.env.dialogs().messageTexts(), QStringList{QStringLiteral("No picture files to display")});
}

// ------------------------------------------------------------ View

TEST(ViewRowFile, EachKindGoesToItsPlace)
{
    Env e;
    // The recorders take the place of the real shell and player while the scoped objects live.
    // Each recorder is declared before its scope object, so it is destroyed after it and stays
    // valid for as long as it is in use.
    platform::RecordingShell shell;
    platform::ScopedShell useShell(shell);
    platform::RecordingMediaSoundPlayer sounds;
    platform::ScopedMediaSoundPlayer useSounds(sounds);
    const QString zip = e.file("a.zip", "PK");
    const QString hlp = e.file("b.hlp", "?");
    const QString wav = e.file("c.wav", "RIFF");
    const QString txt = e.file("d.txt", "text");
    const QString htm = e.file("e.htm", "<p>page</p>");
    const QString jpg = e.picture("f.jpg", 20, 20, "JPG");
    const QString exe = e.file("g.exe", "MZ");
    const QString gi = e.file("h.gi", "?");
    const QString none = e.file("readme", "x");

    // ext is the key as the table holds it, padded with blanks. archive is the path expected in
    // the callback, opened the file handed to the shell, and modal the object name of the window
    // shown. An empty field means that this way must not be taken.
    struct Case { QString path; std::string ext; std::string archive; QString opened, played, modal; };
    const Case kCases[] = {
        {zip, "zip  ", zip.toStdString(), {}, {}, {}},
        {hlp, "hlp  ", "", hlp, {}, {}},
        {wav, "wav  ", "", {}, wav, {}},
        {txt, "txt  ", "", {}, {}, QStringLiteral("PicForm")},
        {htm, "htm  ", "", {}, {}, QStringLiteral("PicForm")},
        {jpg, "jpg  ", "", {}, {}, QStringLiteral("FullPicForm")},
        {exe, "exe  ", "", {}, {}, {}},
        {gi, "gi  ", "", {}, {}, {}},
        {none, "   ", "", {}, {}, {}},
    };
    for (const auto& c : kCases) {
        // The shell's record is cleared for each row, so one call means this row's call. The
        // sounds add up over the loop instead: the last entry is compared, and the total is
        // checked after it.
        shell.clear();
        std::string listed;
        const auto [seenName, modalCaption] = modalOf([&] {
            viewRowFile(nullptr, c.path.toStdString(), c.ext, e.options, [&](const std::string& p) { listed = p; });
        });
        const std::string label = c.path.toStdString();
        EXPECT_EQ(listed, c.archive) << label;
        EXPECT_EQ(seenName, c.modal) << label;
        if (!c.modal.isEmpty()) {
            EXPECT_EQ(modalCaption, c.path) << label;
        }
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(shell.calls().empty()) << label;
        } else {
            ASSERT_EQ(shell.calls().size(), 1u) << label;
            EXPECT_EQ(shell.calls()[0].url.toLocalFile(), c.opened);
        }
        if (!c.played.isEmpty()) {
            // value gives an empty string for an index out of range, so if nothing was played the
            // comparison fails instead of reading past the list.
            EXPECT_EQ(sounds.played().value(sounds.played().size() - 1), c.played);
        }
    }
    EXPECT_EQ(sounds.played().size(), 1) << "only the sound row plays";
}

// A row no view takes says so, naming an archive kind nothing here lists
// whatever its name; a picture the reader refuses says the reader's words.
TEST(ViewRowFile, ARowThatCannotBeShownSaysWhy)
{
    Env e;
    // The length is given because the bytes contain a zero, at which a plain literal would end.
    // The same leading bytes under the name pack.bin must be recognised too.
    const QString sevenZip = e.file("pack.7z", std::string("7z\xBC\xAF\x27\x1C\x00\x04", 8) + std::string(24, '\0'));
    const QString named = e.file("pack.bin", std::string("7z\xBC\xAF\x27\x1C\x00\x03", 8));
    const QString svg = e.file("drawing.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    const QString none = e.file("readme", "x");
    const QString fakeJpg = e.file("fake.jpg", "not a picture");
    const struct {
        QString path;
        std::string ext, said; // `said` empty: the start below and then some reason
    } cases[] = {
        {sevenZip, "7z   ", "This file cannot be shown:\n" + sevenZip.toStdString() + "\n7z archives cannot be listed here"},
        {named, "bin  ", "This file cannot be shown:\n" + named.toStdString() + "\n7z archives cannot be listed here"},
        {svg, "svg  ", "This file cannot be shown:\n" + svg.toStdString() + "\nno view here shows files of type SVG"},
        {none, "   ", "This file cannot be shown:\n" + none.toStdString() + "\nit has no extension to choose a view by"},
        {fakeJpg, "jpg  ", ""},
    };
    for (const auto& c : cases) {
        e.env.dialogs().clear();
        const auto [seenName, caption] = modalOf([&] {
            // The callback lists archives and fails the test when called: an archive kind that
            // cannot be listed must end in a message and not in an attempt to list it.
            viewRowFile(nullptr, c.path.toStdString(), c.ext, e.options, [](const std::string&) { FAIL(); });
        });
        EXPECT_TRUE(seenName.isEmpty()) << c.path.toStdString();
        const QStringList said = e.env.dialogs().messageTexts();
        ASSERT_EQ(said.size(), 1) << c.path.toStdString();
        if (!c.said.empty()) {
            EXPECT_EQ(said.front().toStdString(), c.said);
        } else {
            // The reason comes from the picture reader and is not fixed here, so only the start is
            // compared, and the text must be longer than that.
            const std::string start = "This picture cannot be shown:\n" + c.path.toStdString() + "\n";
            EXPECT_TRUE(said.front().startsWith(QString::fromStdString(start))) << said.front().toStdString();
            EXPECT_GT(said.front().size(), qsizetype(start.size())) << "the reader's words follow";
        }
    }
}

