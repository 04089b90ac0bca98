// The view window offscreen: views chosen by kind, the history, the basket
// grid and menu with their questions, drops from a fake main window, the
// page views, sheets, find and copy.
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/copy_and_find.h"
#include "apps/viewer/view/entry_view.h"

#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/basket_pane.h"
#include "apps/viewer/view/find_form.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/picture_view.h"
#include "apps/viewer/view/page_box.h"
#include "apps/viewer/view/view_status_bar.h"
#include "apps/viewer/view/sheet_views.h"
#include "apps/viewer/view/text_pane.h"
#include "apps/viewer/view/view_messages.h"
#include "apps/viewer/view/view_navigation.h"

#include "apps/viewer/view/engine/basket_file.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/text_fill.h"
#include "apps/viewer/view/text_document.h"
#include "files/rtf/rtf_reader.h"
#include <cerrno>
#include <cstring>
#include <QTextDocument>
#include "files/qt/dialog_talk.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/ScrambleKeys.h"
#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/chart/grid_listing.h"
#include "files/paths.h"
#include "files/session.h"
#include "apps/viewer/view/tests/fake_services.h"
#include "files/tests/fake_main.h"
#include "files/tests/recording_talk.h"
#include "files/tests/zip_fixtures.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/fonts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/grid.h"
#include "platform/media.h"
#include "platform/pace.h"
#include "platform/shell.h"
#include "platform/window_parts.h"
#include "platform/page_browser.h"
#include "tests/support/as_window_goes.h"
#include "tests/support/text_fit.h"
#include "tests/support/picture_headers.h"
#include "tests/support/wave_file.h"
#include "tests/support/user_locale.h"

#include <QAction>
#include <QMimeData>
#include <QMouseEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using viewer::FakeServices;
using viewer::ViewWindow;

namespace {

struct FakeSound : viewer::SoundDevice {
    // Borrowed, not owned: the fixture declares its log before the window that owns this device,
    // so the log outlives each call made while the window closes.
    std::vector<std::string>* log;
    // Set by a test to pretend that playback has moved on. No call here changes them, so the time
    // left shown by a tick depends only on what the test wrote.
    std::int64_t duration = 0, position = 0;
    explicit FakeSound(std::vector<std::string>* l) : log(l) {}
    void open(const std::string& p) override { log->push_back("open [" + p + "]"); }
    void play() override { log->push_back("play"); }
    void pause() override { log->push_back("pause"); }
    void stop() override { log->push_back("stop"); }
    std::int64_t positionMs() const override { return position; }
    std::int64_t durationMs() const override { return duration; }
};

// Appends the lowest byte first, whatever the machine's own byte order: 0x00FF0000 becomes 00 00
// FF 00.
void put32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Builds a square bitmap as it is stored inside an icon: a 40-byte header, the palette, the colour
// rows, then the one-bit mask rows. For a width of 32 at 4 bits that is 40 + 64 + 512 + 128 = 744
// bytes.
std::string dib(int w, int bits)
{
    std::string s;
    put32(s, 40);
    put32(s, static_cast<std::uint32_t>(w));
    // The header of an icon image counts the colour rows and the mask rows together, hence twice
    // the width for a square picture.
    put32(s, static_cast<std::uint32_t>(2 * w));
    s += '\x01';
    s += '\0';
    s += static_cast<char>(bits);
    s += '\0';
    // Six zero words fill the header up: 16 bytes are written before them, and 24 more make the 40
    // that its first field promises.
    for (int i = 0; i < 6; ++i)
        put32(s, 0);
    const std::size_t colours = bits <= 8 ? (1u << bits) : 0;
    // Entry 1 is red once the bytes are read as blue, green, red, unused. At 4 bits the pixel byte
    // 0x11 names entry 1 twice; at 8 bits it names entry 17, which is black.
    for (std::size_t i = 0; i < colours; ++i)
        put32(s, i == 1 ? 0xFF0000u : 0u);
    // Rows are padded to whole 32-bit words. A mask row for 16 pixels needs 2 bytes but takes 4,
    // and leaving the padding out would shift the rows after it.
    const std::size_t xorRow = ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
    const std::size_t andRow = ((static_cast<std::size_t>(w) + 31) / 32) * 4;
    s += std::string(xorRow * static_cast<std::size_t>(w), '\x11');
    s += std::string(andRow * static_cast<std::size_t>(w), '\0');
    return s;
}

// Gives each test a shown window over its own session, with fakes in place of the services, the
// questions, the file dialogs and the sound device. Members are destroyed in reverse order, so the
// window, declared last, would go before what it refers to even without TearDown.
struct ViewWindowTest : ::testing::Test {
    fs::path dir;
    std::string temp;
    FakeServices services;
    std::vector<std::string> soundLog;
    // Points into the device the window owns. It dangles as soon as that window is replaced or
    // reset, so tests that call usePlayback must leave it alone.
    FakeSound* sound = nullptr;
    // Keeps each message and question in order, and hands out the answers a test queued. Tests
    // clear its list before the step they want to look at, because earlier steps may have spoken
    // too.
    files::RecordingTalk talk;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<platform::ScopedDialogs> scoped;
    files::Session session;
    std::unique_ptr<ViewWindow> v;

    void SetUp() override
    {
        // The process number keeps test programs running side by side apart. Removing the folder
        // first matters because the number can come round again after a run that ended without its
        // TearDown.
        dir = fs::temp_directory_path() / ("viewer_window_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "tmp");
        // The type table is filled before the window exists. Tests ask it which view an extension
        // such as .LOG or .SVG belongs to, and an empty session would not know.
        files::setDefaultFilterTabs(session.state);
        // Folder strings carry their final slash throughout these tests, so a file name can be
        // appended directly and a prefix comparison cannot match a sibling folder with a longer
        // name.
        temp = (dir / "tmp").string() + "/";
        session.state.Options.TempFolder = temp;
        files::setTalk(&talk);
        scoped = std::make_unique<platform::ScopedDialogs>(dialogs);
        auto s = std::make_unique<FakeSound>(&soundLog);
        // Taken before the move: afterwards s is null, and the window offers no way back to the
        // fake.
        sound = s.get();
        v = std::make_unique<ViewWindow>(session, services, std::move(s));
        v->setProperty("noPopup", true);
        v->resize(800, 600);
        v->show();
        // Lets the pending show and layout events run, so that sizes and visibility are real
        // before a test reads them.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the talk, the dialogs and the files it may still use are in
        // place. Only then are the global pointers to fixture members withdrawn and the folder
        // removed.
        v.reset();
        files::setTalk(nullptr);
        scoped.reset();
        fs::remove_all(dir);
    }
    // The window again, over the program's own media playback in place of
    // the fake sound device.
    void usePlayback()
    {
        // The new window is built before the assignment destroys the old one, so for a moment two
        // windows stand over the same session. The old window takes the fake sound device with it.
        v = std::make_unique<ViewWindow>(session, services, viewer::makeMediaSoundDevice());
        v->setProperty("noPopup", true);
        v->resize(800, 600);
        v->show();
    }
    std::string file(const std::string& name, const std::string& bytes)
    {
        const auto p = (dir / name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. Callers can view it, or measure its size, as soon as they have the path.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    void view(const std::string& path, files::ViewKind kind, const std::string& ext = {})
    {
        const fs::path p(path);
        // "VI" is not an extension but a request for the file's icons. It sets the flag, and the
        // true extension is then taken from the path as if none had been given.
        const bool icons = ext == "VI";
        v->triggerView({p.parent_path().string() + "/", p.filename().string(),
                        ext.empty() || icons ? files::GetExtension(path) : ext, kind, icons});
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& q : talk.asked)
            out.push_back(q.text);
        return out;
    }
    void basketRows(const std::vector<std::string>& paths)
    {
        // Starts the basket over, so a test can call this again to return to a known order. Row 0
        // holds the headings, and the first path therefore lands in row 1.
        files::InitBasketGrid(session.basket, *v);
        auto& g = session.basket.grid;
        for (const auto& p : paths) {
            const int r = g.rows();
            g.setRows(r + 1);
            // The path goes into columns 0 and 2, the bare name into 1 and the length into 3.
            // Paths need not exist: the dragging tests pass names such as /d/1 and compare only
            // their order.
            g.setText(r, 0, QString::fromStdString(p));
            g.setText(r, 1, QString::fromStdString(files::FileNameOf(p)));
            g.setText(r, 2, QString::fromStdString(p));
            g.setText(r, 3, QString::number(files::SafeFileLen(p)));
        }
        // The rows were written straight into the session's model, so the basket pane must be told
        // before its grid is looked at.
        v->basket().refresh();
    }
};

} // namespace

TEST(ViewerArt, TreePicturesAreTheSameEachTimeAndACopyChangedStaysItsOwn)
{
    auto first = viewer::art::imgDirTree();
    const auto again = viewer::art::imgDirTree();
    // The sizes are asserted, not just expected, because the lines below index into both lists.
    ASSERT_EQ(first.size(), 13u);
    ASSERT_EQ(viewer::art::imgDirTree2().size(), 28u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].key, again[i].key) << i;
        EXPECT_EQ(first[i].image, again[i].image) << i;
        EXPECT_FALSE(first[i].image.isNull()) << i;
    }
    // The file tree's list begins with the folder tree's open and closed folders.
    EXPECT_EQ(viewer::art::imgDirTree2()[0].image, first[0].image);
    EXPECT_EQ(viewer::art::imgDirTree2()[1].image, first[1].image);

    // A caller that paints over its pictures changes no one else's.
    const QImage before = first[0].image;
    first[0].image.fill(Qt::red);
    auto file = viewer::art::imgDirTree2();
    file[1].image.fill(Qt::blue);
    EXPECT_EQ(viewer::art::imgDirTree()[0].image, before);
    // Painting the second list's open folder blue must not reach the first list either, although
    // both take that picture from the same source.
    EXPECT_EQ(viewer::art::imgDirTree2()[1].image, viewer::art::imgDirTree()[1].image);
    EXPECT_NE(viewer::art::imgDirTree()[0].image, first[0].image);
}

TEST_F(ViewWindowTest, TextFilesShowAndEnterTheHistoryOnce)
{
    const auto a = file("a.txt", "caf\xE9 line\r\nsecond");
    const auto b = file("b.txt", "bee");
    view(a, files::ViewKind::Text);
    // The byte 0xE9 followed by a space is not valid UTF-8, so the text is read byte by byte and
    // shows an accented e. CR LF arrives in the box as a single line end.
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), QString::fromUtf8("caf\u00e9 line\nsecond"));
    EXPECT_TRUE(v->textPane().textBox()->isVisible());
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Text);
    EXPECT_EQ(v->statusText(1), a);
    view(b, files::ViewKind::Text);
    view(a, files::ViewKind::Text);
    // Newest first and without doubles. After a and b the list is b, a; viewing a again moves it
    // to the front instead of adding a third entry, and the drop-down box follows.
    EXPECT_EQ(v->navigation().history().entries(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(v->navigation().historyBox()->ListCount(), 2);
    EXPECT_EQ(v->navigation().historyBox()->List(0).toStdString(), a);
    EXPECT_EQ(session.state.CurrentViewFile, a);
}

TEST_F(ViewWindowTest, TextViewsHonourByteOrderMarksAndUtf8)
{
    using namespace std::string_literals;
    const QString word = QString::fromUtf8("UTF \u0442\u0435\u043a\u0441\u0442 \u65e5\u672c caf\u00e9");
    // Writes the mark first and then each unit in the chosen byte order. The sample word stays
    // within the basic plane, so one unit is one character.
    auto utf16 = [&](bool bigEndian) {
        std::string s = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (QChar c : word) {
            const char hi = static_cast<char>(c.unicode() >> 8), lo = static_cast<char>(c.unicode() & 0xFF);
            s += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
        }
        return s;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"le.txt", utf16(false)},
        {"be.txt", utf16(true)},
        {"bom8.txt", "\xEF\xBB\xBF" + word.toStdString()},
        {"utf8.txt", word.toStdString()},
    };
    for (const auto& c : cases) {
        // The kind is looked up from the extension, not given, which also proves that the table
        // sends .TXT to the text view.
        view(file(c.name, c.bytes), files::ViewTypeOfExtension(session.state, ".TXT"));
        EXPECT_EQ(v->textPane().textBox()->toPlainText(), word) << c.name;
    }
    // A UTF-16 file whose type is unknown is read the same way.
    view(file("notes.xyz", utf16(false)), files::ViewTypeOfExtension(session.state, ".XYZ"));
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), word);
}

TEST_F(ViewWindowTest, ABigFileShowsItsStartWithBoundedMemory)
{
    // 8 MB of numbered lines, then a sparse gap to 1 GB: a whole read would
    // take the gigabyte into memory.
    const auto path = (dir / "huge.log").string();
    {
        std::ofstream out(path, std::ios::binary);
        char line[32];
        // Each line is 14 bytes: "line ", seven digits and CR LF. The fixed width is what lets the
        // checks below calculate which line is the last one read whole.
        for (int i = 0; out.tellp() < (8 << 20); ++i) {
            const int n = std::snprintf(line, sizeof line, "line %07d\r\n", i);
            out.write(line, n);
        }
    }
    // Growing the file adds a hole, not data, so the gigabyte costs hardly any disk space on a
    // file system with sparse files, yet a reader would be given all of it.
    fs::resize_file(path, std::uintmax_t(1) << 30);
    // Reads the resident memory of this process in kilobytes from /proc. It gives 0 when the line
    // is absent, and the comparison of two readings then cannot fail.
    auto rssKb = [] {
        std::ifstream in("/proc/self/status");
        for (std::string l; std::getline(in, l);)
            if (l.rfind("VmRSS:", 0) == 0)
                return std::stol(l.substr(6));
        return 0L;
    };
    const long before = rssKb();
    view(path, files::ViewTypeOfExtension(session.state, ".LOG"));
    EXPECT_TRUE(v->textPane().textFill()->running()) << "four megabytes go in a slice at a time";
    // The count bounds the wait: a fill that does not end makes the next assertion fail instead of
    // hanging the run.
    for (int i = 0; i < 100000 && v->textPane().textFill()->running(); ++i)
        QApplication::processEvents();
    ASSERT_FALSE(v->textPane().textFill()->running());
    const QString shown = v->textPane().textBox()->toPlainText();
    const std::string note = viewer::cutNote(viewer::kTextViewBytes, std::uint64_t(1) << 30);
    // With 4,194,304 bytes read at 14 a line, 299,593 lines are whole, numbered 0 to 299592, and
    // two bytes of the next are left over.
    EXPECT_TRUE(shown.startsWith("line 0000000\nline 0000001\n"));
    EXPECT_TRUE(shown.endsWith(QString::fromStdString(note))) << shown.right(80).toStdString();
    // Every line read whole is there, one per 14 bytes; the last one may be cut.
    EXPECT_TRUE(shown.contains(QString("line %1\n").arg(int(viewer::kTextViewBytes / 14) - 1, 7, 10, QChar('0'))));
    // A byte yields at most one character, so the box can hold no more than the bytes read, the
    // note and the two line ends before it.
    EXPECT_LE(shown.size(), qsizetype(viewer::kTextViewBytes) + qsizetype(note.size()) + 2);
    EXPECT_EQ(v->statusText(2), note);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back (256 MB by default) before it reuses it.
    constexpr long kHeldBackKb = 256L * 1024;
#else
    constexpr long kHeldBackKb = 0;
#endif
    // Half the file's size is the bar: generous for four megabytes of laid-out text, but out of
    // reach for anything that read the whole file.
    EXPECT_LT(rssKb() - before, 512L * 1024 + kHeldBackKb) << "kilobytes taken by showing the file's start";

    // A small file afterwards says nothing of a rest.
    view(file("small.txt", "small"), files::ViewKind::Text);
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), "small");
    EXPECT_EQ(v->statusText(2), "");
}

// The notes under a text are true: a kernel file that states 4 Kb and holds
// a line is shown whole with no note, and a 7z archive, which nothing here
// lists, says so over its bytes.
TEST_F(ViewWindowTest, TheNotesUnderATextAreTrue)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    // An assertion inside a lambda leaves only the lambda. The test itself goes on to its next
    // line after a fill that did not end, with the failure recorded.
    auto waitForFill = [&] {
        for (int i = 0; i < 100000 && v->textPane().textFill()->running(); ++i)
            QApplication::processEvents();
        ASSERT_FALSE(v->textPane().textFill()->running());
    };
    const std::string online = "/sys/devices/system/cpu/online";
    std::error_code ec;
    // On an error file_size returns the largest possible number, which also exceeds 64, so ec has
    // to be looked at as well. It is read after the call has set it, because && works from left to
    // right.
    if (fs::file_size(online, ec) > 64 && !ec) {
        std::string held;
        // getline drops the line end, which is why it is added back in the comparison. The file is
        // read here directly, since its content depends on the machine.
        std::getline(std::ifstream(online), held);
        view(online, files::ViewKind::Text);
        waitForFill();
        EXPECT_EQ(v->textPane().textBox()->toPlainText().toStdString(), held + "\n");
        EXPECT_EQ(v->statusText(2), "");
    }
    // The length is spelled out because the bytes contain a zero, at which a plain literal would
    // stop. With the 24 filler bytes the head is 32 bytes long, the figure added in the note
    // below.
    const std::string sevenZip = std::string("7z\xBC\xAF\x27\x1C\x00\x04", 8) + std::string(24, '\x01');
    const std::string note = "a 7z archive: its entries cannot be listed here";
    view(file("pack.7z", sevenZip), files::ViewKind::Text);
    waitForFill();
    EXPECT_EQ(v->statusText(2), note);
    EXPECT_TRUE(v->textPane().textBox()->toPlainText().endsWith(QString::fromStdString("\n\n" + note)));
    // Cut as well, it says both.
    std::string lines;
    while (lines.size() < viewer::kTextViewBytes)
        lines += "a line\n";
    // The loop overshoots by part of a line, and this trims it to the limit exactly. Behind the
    // 32-byte head the file is then 32 bytes too long, so it is cut.
    lines.resize(viewer::kTextViewBytes);
    view(file("big.7z", sevenZip + lines), files::ViewKind::Text);
    waitForFill();
    EXPECT_EQ(v->statusText(2), note + "; " + viewer::cutNote(viewer::kTextViewBytes, viewer::kTextViewBytes + 32));
    // A plain file after it says nothing.
    view(file("plain.txt", "plain"), files::ViewKind::Text);
    waitForFill();
    EXPECT_EQ(v->statusText(2), "");
}

// An archive entry shown here says itself why it cannot be shown, once, and
// leaves no view; an entry extracted only as far as its view shows it says
// so in the note panel, in place of the text's own note.
TEST_F(ViewWindowTest, AnEntrySaysWhyItIsNotShownAndHowMuchIsShown)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    const std::string zip = (dir / "entries.zip").string();
    // Three times what the text view reads, so the entry is extracted only in part. The note must
    // still give the full 12 Mb, which the shortened extracted file could not tell.
    const std::uint64_t bigSize = 3 * viewer::kTextViewBytes;
    // The big entry is given only its size and its first words, so no 12 MB have to be prepared
    // for it.
    ASSERT_TRUE(fx::writeSparseZip64(zip, {{"small.txt", 5, "small"}, {"big.txt", bigSize, "start of big\n"}}));
    struct Case {
        const char* entry;
        QString starts;     // the text shown; empty when nothing is
        std::vector<std::string> said;
        std::string note;   // the status bar's note panel
    };
    const Case kCases[] = {
        {"small.txt", "small", {}, ""},
        {"big.txt", "start of big", {}, viewer::cutNote(viewer::kTextViewBytes, bigSize)},
        {"none.txt", {}, {"cannot extract none.txt\r\nthe archive holds no entry of this name"}, ""},
    };
    for (const Case& c : kCases) {
        // Puts a text on view before each case. For the missing entry this shows that the failed
        // call cleared what was there, and did not merely find an empty window.
        view(file("before.txt", "before"), files::ViewKind::Text);
        talk.asked.clear();
        const bool shown = !c.starts.isEmpty();
        EXPECT_EQ(viewer::viewZipEntry(*v, zip, c.entry, 1, false), shown) << c.entry;
        for (int i = 0; i < 100000 && v->textPane().textFill()->running(); ++i)
            QApplication::processEvents();
        EXPECT_EQ(texts(), c.said) << c.entry;
        // back() on an empty list is undefined, so the title is checked only in the case that said
        // something.
        if (!c.said.empty()) {
            EXPECT_EQ(talk.asked.back().title, viewer::kViewTitle) << c.entry;
        }
        EXPECT_EQ(v->statusText(2), c.note) << c.entry;
        EXPECT_EQ(v->textPane().textBox()->isVisible(), shown) << c.entry;
        const std::string& current = session.state.CurrentViewFile;
        EXPECT_EQ(files::FileNameOf(current), shown ? c.entry : "") << current;
        // rfind with position 0 is a prefix test that does not search further. For the entry that
        // failed, the current file must not point into the temporary folder at all.
        EXPECT_EQ(current.rfind(temp, 0) == 0, shown) << "an entry is viewed where its extraction put it: " << current;
        const QString text = v->textPane().textBox()->toPlainText();
        EXPECT_TRUE(shown ? text.startsWith(c.starts) : text.isEmpty()) << c.entry << ": " << text.left(40).toStdString();
    }
}

TEST_F(ViewWindowTest, EscapeEndsAFillWhereItIs)
{
    files::EscapeWatcher watcher;
    // Installed on the application, so it sees the key before the widget that has the focus does.
    qApp->installEventFilter(&watcher);
    std::string text;
    // Six slices cannot go in during one turn, so the fill is still at work when view returns and
    // Escape has something to stop.
    while (text.size() < std::size_t(viewer::TextFill::kSlice) * 6)
        text += "a line of text to fill the box\n";
    view(file("long.txt", text), files::ViewKind::Text);
    ASSERT_TRUE(v->textPane().textFill()->running());
    // The box shows the text's start while the rest goes in.
    const qsizetype first = v->textPane().textBox()->toPlainText().size();
    EXPECT_GT(first, 0);
    // What is shown so far must be an exact beginning of the file: the parts go in from the top,
    // in order.
    EXPECT_TRUE(text.starts_with(v->textPane().textBox()->toPlainText().toStdString()));
    // Through the window, as the system delivers a key.
    v->textPane().textBox()->setFocus();
    QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
    for (int i = 0; i < 1000 && v->textPane().textFill()->running(); ++i)
        QApplication::processEvents();
    EXPECT_FALSE(v->textPane().textFill()->running());
    const qsizetype shown = v->textPane().textBox()->toPlainText().size();
    EXPECT_GE(shown, first);
    // At least one whole slice has to be missing. Comparing with the full length alone would also
    // pass for a fill that had stopped just short of its end.
    EXPECT_LT(shown, qsizetype(text.size()) - viewer::TextFill::kSlice) << "the fill went on after Escape";
    EXPECT_EQ(v->statusText(2), "stopped: only part of the file is shown");
    qApp->removeEventFilter(&watcher);

    // A picture or a font sample while a fill runs ends it: nothing of the
    // text goes on into the hidden box, or after the sample.
    QImage dot(3, 3, QImage::Format_RGB32);
    dot.fill(Qt::green);
    const auto png = (dir / "dot.png").string();
    ASSERT_TRUE(dot.save(QString::fromStdString(png)));
    view(file("long3.txt", text), files::ViewKind::Text);
    ASSERT_TRUE(v->textPane().textFill()->running());
    view(png, files::ViewKind::Picture);
    // A timer left running would have its chance in these hundred rounds, so an empty box
    // afterwards shows that the fill really ended and was not just late.
    for (int i = 0; i < 100; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(v->textPane().textFill()->running());
    EXPECT_TRUE(v->textPane().textBox()->toPlainText().isEmpty());
    view(file("long4.txt", text), files::ViewKind::Text);
    ASSERT_TRUE(v->textPane().textFill()->running());
    v->textPane().showFontSample((dir / "no font here.ttf").string());
    // Even a font file that is not there yields a sample text. It is kept here so that text
    // arriving late from the old fill would show up as a difference.
    const QString sample = v->textPane().textBox()->toPlainText();
    for (int i = 0; i < 100; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(v->textPane().textFill()->running());
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), sample);

    // Another view while a fill runs ends it: nothing of the old text follows.
    view(file("long2.txt", text), files::ViewKind::Text);
    ASSERT_TRUE(v->textPane().textFill()->running());
    view(file("short.txt", "short one"), files::ViewKind::Text);
    for (int i = 0; i < 100; ++i)
        QApplication::processEvents();
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), "short one");
}

namespace {

// Turns the event loop until the text fill ends (or a minute passes),
// noting whether the box was painted, with text in it, before the end.
struct FillWatch : QObject {
    // Both are borrowed from the pane and must outlive the watch, whose destructor still reaches
    // into the box. The tests create it after view, when the fill is already running.
    const viewer::TextFill* fill;
    QTextEdit* box;
    bool paintedWhileFilling = false;
    // A scrolling text box receives its paint events on the viewport, not on itself, so the filter
    // has to sit there.
    FillWatch(const viewer::TextFill* f, QTextEdit* b) : fill(f), box(b) { box->viewport()->installEventFilter(this); }
    ~FillWatch() override { box->viewport()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A paint counts only if the fill is still under way and text is already present; drawing
        // an empty box would prove nothing. Returning false lets the event go on to the box.
        if (e->type() == QEvent::Paint && fill->running() && !box->document()->isEmpty())
            paintedWhileFilling = true;
        return false;
    }
    bool waitForEnd()
    {
        QElapsedTimer t;
        t.start();
        // Handles events for at most 50 ms at a time so that the minute's limit is looked at
        // regularly. The result tells a finished fill from one that ran out of time.
        while (fill->running() && t.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return !fill->running();
    }
};

} // namespace

TEST_F(ViewWindowTest, AnyFileFillsTheTextViewInBoundedLinesWhileTheWindowDraws)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    const QChar mark(viewer::kControlMark);
    std::string oneLine;
    while (oneLine.size() < viewer::kTextViewBytes)
        oneLine += "word ";
    // Trimmed to the limit exactly: the file is still read whole, so only the note about broken
    // lines appears and none about a cut.
    oneLine.resize(viewer::kTextViewBytes);
    std::string ordinary;
    // A line is at most 40 bytes here: 33 of words, up to six digits and the line end. Stopping 64
    // short of the limit therefore keeps the file below it, and no note is due.
    for (int i = 0; ordinary.size() < viewer::kTextViewBytes - 64; ++i)
        ordinary += "an ordinary line of text, number " + std::to_string(i) + "\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string status;
    } cases[] = {
        // 5.245 Mb of zero bytes: cut at 4 Mb, every byte a mark.
        {"zeros.bin", std::string(5499781, '\0'),
         "only the first 4 Mb of this 5.245 Mb file are shown; long lines are shown broken"},
        {"one line.txt", oneLine, "long lines are shown broken"},
        {"ordinary.txt", ordinary, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view(file(c.name, c.bytes), files::ViewKind::Text);
        ASSERT_TRUE(v->textPane().textFill()->running());
        FillWatch watch(v->textPane().textFill(), v->textPane().textBox());
        ASSERT_TRUE(watch.waitForEnd()) << "the fill did not end";
        EXPECT_TRUE(watch.paintedWhileFilling) << "nothing was drawn before the fill ended";
        EXPECT_EQ(v->statusText(2), c.status);

        QString shown = v->textPane().textBox()->toPlainText();
        const std::string cut = viewer::cutNote(viewer::kTextViewBytes, c.bytes.size());
        if (c.bytes.size() > viewer::kTextViewBytes) {
            ASSERT_TRUE(shown.endsWith("\n\n" + QString::fromStdString(cut)));
            // Takes off the note and the two line ends before it, which leaves only text that came
            // from the file for the counts below.
            shown.chop(qsizetype(cut.size()) + 2);
        }
        const QStringList lines = shown.split('\n');
        qsizetype longest = 0;
        for (const QString& l : lines)
            longest = std::max(longest, l.size());
        EXPECT_LE(longest, viewer::kLongLine);
        if (c.bytes[0] == '\0') {
            EXPECT_EQ(shown.count(mark), qsizetype(viewer::kTextViewBytes));
            // 4,194,304 marks at 10,000 a line make 420 lines, the last one partly filled.
            EXPECT_EQ(lines.size(), (qsizetype(viewer::kTextViewBytes) + viewer::kLongLine - 1) / viewer::kLongLine);
        } else {
            // Nothing lost or added but the breaks.
            EXPECT_EQ(c.status.empty() ? shown : shown.remove('\n'),
                      c.status.empty() ? QString::fromStdString(c.bytes) : QString::fromStdString(c.bytes).remove('\n'));
            // The ordinary file has over a hundred thousand lines and the single long one breaks
            // into 420, so a thousand lies well between them.
            EXPECT_EQ(lines.size() > 1000, c.status.empty()) << lines.size();
        }
        // The view is at the top, as before the fill.
        EXPECT_EQ(v->textPane().textBox()->textCursor().position(), 0);
    }
}

namespace {

// A clock on which a whole turn of the fill has gone each time it is read.
struct RacingClock : platform::Clock {
    // Mutable because nowMs is const, yet each reading must move the time on by a full turn. Two
    // readings in a row already use up the turn, which forces a stop after the first piece.
    mutable qint64 now = 0;
    qint64 nowMs() const override { return now += viewer::TextFill::kTurnMs; }
};

// The box's characters and paragraphs before each turn of the fill's timer.
struct TurnWatch : QObject {
    const QTextEdit* box;
    // One entry for each timer event, taken before the fill acts on it. The difference between
    // neighbours is therefore exactly what one turn added.
    std::vector<std::pair<qsizetype, qsizetype>> before;
    explicit TurnWatch(const QTextEdit* b) : box(b) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter is installed on the fill's own timer object, so the timer events arriving
        // here are the turns and no other timer's.
        if (e->type() == QEvent::Timer)
            before.emplace_back(box->document()->characterCount(), box->document()->blockCount());
        return false;
    }
};

} // namespace

// However the clock goes, one turn of the fill adds a bounded part, so the
// window answers between turns: a clock that seems to stand still within a
// turn (a fast machine, or one held) ends it at its slice of characters or
// paragraphs, and one past the turn's time at once ends it after one piece.
TEST_F(ViewWindowTest, EachTurnOfTheFillAddsABoundedPart)
{
    using viewer::TextFill;
    std::string plain;
    // Four slices of text, and four times the paragraph limit in the rich text below, make sure
    // that several turns are needed under either clock.
    while (plain.size() < std::size_t(TextFill::kSlice) * 4)
        plain += "a line of text to fill the box\n";
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}";
    for (std::size_t i = 0; i < 4 * TextFill::kBlocks; ++i)
        rtf += "paragraph " + std::to_string(i) + "\\par ";
    rtf += "}";
    platform::ManualClock held;
    RacingClock racing;
    // A turn can overshoot its slice by the piece it was busy with, and a piece may run on by up
    // to one full line. The largest growth allowed is therefore slice plus piece.
    const qsizetype piece = TextFill::kPiece + viewer::kLongLine; // a piece runs on to a line end
    const qsizetype blockPiece = qsizetype(TextFill::kBlockPiece);
    // Switches a limit off: plain text is measured in characters and rich text in paragraphs, and
    // each case leaves the other measure open.
    constexpr qsizetype kAny = std::numeric_limits<qsizetype>::max();
    const struct {
        const char* name;
        platform::Clock* clock;
        const std::string& bytes;
        qsizetype mostCharacters, mostParagraphs;
    } cases[] = {
        {"held.txt", &held, plain, TextFill::kSlice + piece, kAny},
        {"racing.txt", &racing, plain, piece, kAny},
        {"held.rtf", &held, rtf, kAny, qsizetype(TextFill::kBlocks) + blockPiece},
        {"racing.rtf", &racing, rtf, kAny, blockPiece},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the view, since the fill starts inside that call. The pointer refers to a
        // local clock and is withdrawn again as soon as the fill has ended.
        platform::setClock(c.clock);
        view(file(c.name, c.bytes), files::ViewKind::Text);
        const TextFill* fill = v->textPane().textFill();
        ASSERT_TRUE(fill->running());
        QTimer* turns = fill->findChild<QTimer*>();
        ASSERT_NE(turns, nullptr);
        TurnWatch watch(v->textPane().textBox());
        turns->installEventFilter(&watch);
        bool whole = false;
        // The watch serves as the connection's context, so the connection goes when the watch
        // does. The first argument tells a fill that reached the end from one that was stopped.
        QObject::connect(fill, &TextFill::finished, &watch, [&whole](bool all, bool) { whole = all; });
        for (int i = 0; i < 100000 && fill->running(); ++i)
            QApplication::processEvents();
        platform::setClock(nullptr);
        ASSERT_FALSE(fill->running());
        EXPECT_TRUE(whole);
        const QTextDocument* shown = v->textPane().textBox()->document();
        // Adds the final state as a last entry. Without it the growth of the last turn would have
        // no neighbour to be compared with.
        watch.before.emplace_back(shown->characterCount(), shown->blockCount());
        // Three states mean at least two turns; with fewer, the limits would be checked against
        // almost nothing.
        ASSERT_GE(watch.before.size(), 3u) << "the text went in at one go";
        for (std::size_t t = 0; t + 1 < watch.before.size(); ++t) {
            EXPECT_LE(watch.before[t + 1].first - watch.before[t].first, c.mostCharacters) << "turn " << t;
            EXPECT_LE(watch.before[t + 1].second - watch.before[t].second, c.mostParagraphs) << "turn " << t;
        }
    }
}

TEST_F(ViewWindowTest, ALongRichParagraphIsShownBrokenWithItsMarks)
{
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b ";
    // 3,000 times 11 characters make 33,000. With the mark and "end" the paragraph has 33,004,
    // which breaks into three of 10,000 and one of 3,004; the short one is the fifth.
    for (int i = 0; i < 3000; ++i)
        rtf += "bold words ";
    // The escape \'07 stands for a control character, which the rich text path must turn into the
    // same mark as the plain one.
    rtf += "\\'07end\\par short\\par}";
    view(file("long para.rtf", rtf), files::ViewKind::Text);
    FillWatch watch(v->textPane().textFill(), v->textPane().textBox());
    ASSERT_TRUE(watch.waitForEnd());
    const QStringList paragraphs = v->textPane().textBox()->toPlainText().split(QChar::ParagraphSeparator).join('\n').split('\n');
    ASSERT_EQ(paragraphs.size(), 5) << "33,000 characters in paragraphs of 10,000 and the short one";
    EXPECT_EQ(paragraphs[0].size(), viewer::kLongLine);
    EXPECT_TRUE(paragraphs[3].endsWith(QString(QChar(viewer::kControlMark)) + "end"));
    EXPECT_EQ(paragraphs[4], "short");
    QTextCursor c(v->textPane().textBox()->document());
    // Position 10,000 is the end of the first broken part, so this lies four characters into the
    // second. Its bold format shows that a break does not restart the text in the default style.
    c.setPosition(int(viewer::kLongLine) + 5);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold) << "the broken part keeps its format";
    EXPECT_EQ(v->statusText(2), "long lines are shown broken");
}

TEST_F(ViewWindowTest, AFileThatCannotBeReadSaysWhyInsteadOfAnEmptyView)
{
    fs::create_directories(dir / "folder.txt");
    // Opening a pipe for reading waits until someone writes to it. The viewer must find out what
    // the path is before it opens it, or the window would hang here.
    const auto fifo = (dir / "pipe.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const files::ViewKind document = files::ViewKind::Document;
    const struct {
        std::string path;
        files::ViewKind kind;
        std::string why; // a system error in the system's words, in the user's language
    } cases[] = {
        {(dir / "folder.txt").string(), files::ViewKind::Text, "it is a folder"},
        {fifo, files::ViewKind::Text, "it is not a regular file"},      // would wait for a writer for good
        {"/proc/self/mem", files::ViewKind::Text, std::strerror(EIO)}, // a read error, for root too
        {(dir / "folder.txt").string(), document, "it is a folder"},
        {"/proc/self/mem", document, std::strerror(EIO)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " as kind " + std::to_string(static_cast<int>(c.kind)));
        // Leaves an earlier text on view, so that the emptiness checked below is the work of the
        // failed view and not the starting state.
        view(file("before.txt", "earlier text"), files::ViewKind::Text);
        talk.asked.clear();
        view(c.path, c.kind);
        ASSERT_EQ(talk.asked.size(), 1u);
        EXPECT_EQ(talk.asked[0].text, "this file cannot be read:\r\n" + c.path + "\r\n" + c.why);
        EXPECT_EQ(talk.asked[0].title, "Lookwise");
        EXPECT_TRUE(v->textPane().textBox()->toPlainText().isEmpty());
        EXPECT_FALSE(v->textPane().textBox()->isVisible()) << "an empty text view";
        // A failure ends with no view at all. If the mode stayed at Text, copy and find would act
        // on a box that shows nothing.
        EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::None);
        EXPECT_FALSE(v->textPane().textFill()->running());
    }

    const auto locked = file("locked.txt", "secret");
    // Taking away the permissions tests the refusal by the system itself. It does not stop a
    // process running as root, so the expected outcome depends on the effective user.
    fs::permissions(locked, fs::perms::none);
    talk.asked.clear();
    view(locked, files::ViewKind::Text);
    if (::geteuid() == 0) {
        // Root reads a file of mode 000; the cases above still hold.
        EXPECT_TRUE(talk.asked.empty());
        EXPECT_EQ(v->textPane().textBox()->toPlainText(), "secret");
    } else {
        ASSERT_EQ(talk.asked.size(), 1u);
        EXPECT_EQ(talk.asked[0].text, "this file cannot be read:\r\n" + locked + "\r\n" + std::strerror(EACCES));
    }
    fs::permissions(locked, fs::perms::owner_all);
}

// A picture that cannot be decoded says why and closes the view; a header
// that claims more pixels than Qt's reader may allocate gives the picture's
// size and the limit, not words that blame its data.
TEST_F(ViewWindowTest, APictureThatCannotBeDecodedSaysWhy)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    const auto whole = (dir / "whole.png").string();
    ASSERT_TRUE(img.save(QString::fromStdString(whole)));
    const std::string bytes = *platform::readBytes(whole);
    // 65,000 × 65,000 pixels at 4 bytes are 16,900,000,000 bytes, a little over 16,117 MB, given
    // here rounded up. The limit is asked of Qt, so the text holds whatever limit is in force.
    const std::string huge = "The picture is too large: 65000 \u00d7 65000 pixels take 16118 MB, more than the " +
                             std::to_string(QImageReader::allocationLimit()) + " MB a picture may take.";
    struct Case {
        std::string path;
        std::string reason; // empty: any reason
    };
    const Case kCases[] = {
        {file("cut.png", bytes.substr(0, 40)), ""},
        {file("text.png", "this is no picture at all"), ""},
        {file("cut.pcx", "\x0a\x05\x01\x08"), "The file ends inside its header."},
        {file("huge.png", testsupport::pngHeaderClaiming(65000, 65000)), huge},
        {file("huge.jpg", testsupport::jpegClaiming(testsupport::jpegOf(img), 65000, 65000)), huge},
    };
    for (const auto& [path, reason] : kCases) {
        SCOPED_TRACE(path);
        // A good picture is shown first each time, so that the failure has a visible view and
        // scroll bars to take away.
        view(whole, files::ViewKind::Picture);
        ASSERT_EQ(session.state.ViewMode.mode, files::ViewKind::Picture);
        talk.asked.clear();
        view(path, files::ViewKind::Picture);
        ASSERT_EQ(talk.asked.size(), 1u);
        const std::string& text = talk.asked[0].text;
        const std::string head = "this picture cannot be shown:\r\n" + path + "\r\n";
        // Compares the fixed beginning apart from the reason, because some reasons are the
        // decoder's own words and are only required to be there.
        ASSERT_EQ(text.substr(0, head.size()), head);
        EXPECT_GT(text.size(), head.size()) << "a reason follows";
        if (!reason.empty()) {
            EXPECT_EQ(text.substr(head.size()), reason);
        }
        EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::None);
        EXPECT_FALSE(v->pictureView().viewport()->isVisible());
        EXPECT_FALSE(v->pictureView().horizontalBar()->isVisible());
        EXPECT_FALSE(v->pictureView().verticalBar()->isVisible());
    }
}

TEST_F(ViewWindowTest, ALongRichTextGoesInPartByPartAsItWouldWhole)
{
    // Paragraphs and table rows on both sides of the parts' borders.
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}";
    for (int i = 0; i < 2600; ++i) {
        // Puts table rows at 0, 998, 1000, 1997 and 2000 and paragraphs everywhere else, so
        // borders between parts meet different neighbours.
        if (i % 999 == 998 || i % 1000 == 0)
            rtf += "\\trowd\\cellx1000\\cellx2000 a" + std::to_string(i) + "\\cell b\\cell\\row ";
        else
            rtf += (i % 2 ? "\\b bold " : "plain ") + std::to_string(i) + (i % 2 ? "\\b0" : "") + "\\par ";
    }
    rtf += "}";
    const auto read = files::readRtf(rtf);
    ASSERT_TRUE(read.ok);
    // More than two parts' worth of blocks guarantees at least two borders. If the part size were
    // raised beyond that, this would fail instead of letting the test pass without a join.
    ASSERT_GT(read.document.blocks.size(), 2 * viewer::TextFill::kBlocks);
    QTextDocument whole;
    // The reference is filled in one go from the same parsed document and with the box's own font.
    // A difference can then come only from the filling in parts.
    viewer::fillRichText(whole, read.document, v->textPane().textBox()->font());

    view(file("long.rtf", rtf), files::ViewKind::Text);
    EXPECT_TRUE(v->textPane().textFill()->running());
    for (int i = 0; i < 1000 && v->textPane().textFill()->running(); ++i)
        QApplication::processEvents();
    ASSERT_FALSE(v->textPane().textFill()->running());
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), whole.toPlainText());
    // The plain text could agree while an extra empty paragraph or a split table hides at a join,
    // so the block counts are compared as well.
    EXPECT_EQ(v->textPane().textBox()->document()->blockCount(), whole.blockCount());
    QTextCursor c(v->textPane().textBox()->document());
    // A late odd paragraph, beyond the borders between parts. Two characters in, the cursor
    // reports the format of the text it stands in, which must still be bold.
    c.setPosition(v->textPane().textBox()->toPlainText().indexOf("bold 2599") + 2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(ViewWindowTest, PngSvgAndXpmShowInThePictureView)
{
    QImage img(12, 7, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    const auto png = (dir / "blue.png").string(), xpm = (dir / "blue.xpm").string();
    ASSERT_TRUE(img.save(QString::fromStdString(png)));
    ASSERT_TRUE(img.save(QString::fromStdString(xpm), "XPM"));
    const auto svg = file("blue.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"7\">"
                                      "<rect width=\"12\" height=\"7\" fill=\"#0000ff\"/></svg>");
    // The three formats hold the same blue 12 by 7 picture, so one set of checks serves a pixel
    // format, a drawing and a format written as source text.
    for (const auto& path : {png, svg, xpm}) {
        const files::ViewKind kind = files::ViewTypeOfExtension(session.state, files::GetExtension(path));
        EXPECT_EQ(kind, files::ViewKind::Picture) << path;
        view(path, kind);
        EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Picture) << path;
        const QImage& shown = v->pictureView().picture()->picture();
        ASSERT_EQ(shown.size(), img.size()) << path;
        // A pixel near the middle, away from the edges, where smoothing of the drawn rectangle
        // could alter the colour.
        EXPECT_EQ(shown.pixelColor(6, 3), QColor(0, 0, 255)) << path;
        EXPECT_TRUE(v->pictureView().viewport()->isVisible());
        EXPECT_FALSE(v->textPane().textBox()->isVisible()) << "shown as text";
    }
}

// A phone's portrait, stored on its side with the tag that says to turn it,
// shows upright, whatever its name's bytes.
TEST_F(ViewWindowTest, APortraitTaggedToBeTurnedShowsUpright)
{
    // One ordinary name, one with a byte that is not valid UTF-8, and one without an extension.
    // The last must be recognised by its content.
    for (const char* name : {"portrait.jpg", "portrait caf\xE9.jpg", "portrait"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(name)));
        const auto path = file(name, testsupport::sidewaysPortrait());
        view(path, files::ViewKind::Picture);
        ASSERT_EQ(session.state.ViewMode.mode, files::ViewKind::Picture) << testing::PrintToString(texts());
        const QImage& shown = v->pictureView().picture()->picture();
        ASSERT_EQ(shown.size(), QSize(32, 48));
        // The right size does not yet mean the right way up: a picture turned the wrong way has
        // the same 32 by 48. The colours of the four quarters tell the turns apart.
        EXPECT_EQ(testsupport::quarterColours(shown), testsupport::uprightPortraitColours());
    }
}

TEST_F(ViewWindowTest, TemporaryFilesAndUnshownKinds)
{
    const auto t = file("tmp/entry.txt", "inside");
    view(t, files::ViewKind::Text);
    // Files under the session's temporary folder are passing copies. They stay out of the history,
    // and the path panel gives the bare name instead of a path that will soon be gone.
    EXPECT_TRUE(v->navigation().history().entries().empty());
    EXPECT_EQ(v->statusText(1), "entry.txt");
    const auto z = file("a.zip", "PK");
    // Leaves text in the box before an archive is viewed. There is no view here for that kind, so
    // the mode must end at None, though the file itself still enters the history.
    v->textPane().textBox()->setPlainText("old");
    view(z, files::ViewKind::Archive);
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::None);
    EXPECT_FALSE(v->textPane().webPage()->isVisible());
    EXPECT_EQ(v->navigation().history().entries(), (std::vector<std::string>{z}));
}

TEST_F(ViewWindowTest, RichTextShowsFormattedAndCopyTakesTheShownText)
{
    const auto r = file("f.rtf", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b Bold\\b0  plain\\par second\\par}");
    view(r, files::ViewKind::Text);
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), "Bold plain\nsecond");
    QTextCursor c(v->textPane().textBox()->document());
    // Inside the word "Bold": the control words must have become a character format and not text.
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    v->copyAndFind().copy();
    const QString copied = QApplication::clipboard()->text();
    // What is copied is the text as shown. Copying the file's source would paste control words
    // into the other program.
    EXPECT_FALSE(copied.contains("\\rtf"));
    EXPECT_TRUE(copied.startsWith("Bold plain"));
    EXPECT_EQ(texts().back(), "copied to clipboard, use CTRL-V to paste");
}

TEST_F(ViewWindowTest, DocumentAndWebViews)
{
    view(file("d.doc", "A\r\nB\x01\xE9"), files::ViewKind::Document);
    // The document view keeps only the readable part: 0x01 and 0xE9 are dropped, where the plain
    // text view would show a mark and an accented letter.
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), "A\nB");
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Document);
    view(file("p.htm", "<html><body><p>Hello page</p><script>document.write('x')</script></body></html>"), files::ViewKind::Web);
    EXPECT_TRUE(v->textPane().webPage()->isVisible());
    EXPECT_TRUE(v->textPane().webPage()->toPlainText().contains("Hello page"));
    // The script is neither run nor shown as text.
    EXPECT_FALSE(v->textPane().webPage()->toPlainText().contains("document.write"));
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Web);
    // "Find Text" on a page searches it with the find window.
    v->copyAndFind().findText();
    EXPECT_EQ(v->copyAndFind().findForm()->target(), viewer::FindForm::Target::Page);
    v->copyAndFind().findForm()->searchBox()->setText("page");
    // The word occurs once on the page. The first click selects it, and the second runs on to the
    // end and says so instead of starting again from the top.
    v->copyAndFind().findForm()->findNextButton()->click();
    EXPECT_EQ(v->textPane().webPage()->textCursor().selectedText(), "page");
    v->copyAndFind().findForm()->findNextButton()->click();
    EXPECT_EQ(texts().back(), "text not found");
}

namespace {

struct RecordingShell : platform::Shell {
    // Keeps what would have been opened, in order. The answers are true throughout, so the code
    // under test goes on as it does after a success and no outside program starts.
    std::vector<QUrl> opened;
    bool openUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return true;
    }
    bool startDetached(const QString&, const QStringList&, const QString&) override { return true; }
};

} // namespace

TEST_F(ViewWindowTest, PresentationsOpenWithTheDesktopOnDoubleClick)
{
    RecordingShell shell;
    platform::setShell(&shell);
    const auto p = file("deck.ppt", "slides");
    view(p, files::ViewKind::Ole, ".PPT");
    EXPECT_TRUE(v->textPane().documentFrame()->isVisible());
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Ole);
    QTest::mouseDClick(v->textPane().documentPicture(), Qt::LeftButton);
    // Withdrawn before the first assertion, because a failed ASSERT returns at once and would
    // leave the global pointer on a shell that no longer exists.
    platform::setShell(nullptr);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].toLocalFile().toStdString(), p);
}

TEST_F(ViewWindowTest, HistoryReshowNamesMissingFiles)
{
    const auto e = file("empty.txt", "");
    v->navigation().historyBox()->parts().editBox()->setText(QString::fromStdString(e));
    v->navigation().reshowHistoryEntry();
    // The file exists but has no bytes, and the history treats it like a missing one: the message
    // names it and nothing is shown.
    ASSERT_EQ(texts(), (std::vector<std::string>{"file not found:\r\n" + e}));
    EXPECT_EQ(talk.asked[0].title, "Lookwise");
    const auto f = file("full.txt", "shown again");
    v->navigation().historyBox()->parts().editBox()->setText(QString::fromStdString(f));
    // Return in the edit box must do what the direct call above did, this time with a file that
    // has content.
    QTest::keyClick(v->navigation().historyBox()->parts().editBox(), Qt::Key_Return);
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), "shown again");
    EXPECT_EQ(v->statusText(1), f);
}

TEST_F(ViewWindowTest, PictureFitsWhileHeldAndReturnsOnRelease)
{
    QWidget* port = v->pictureView().viewport();
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(Qt::red);
    const auto path = (dir / "big.png").string();
    view(path, files::ViewKind::Picture);   // no file yet: it says so, and no empty view comes up
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::None);
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, "this picture cannot be shown:\r\n" + path + "\r\n" + std::strerror(ENOENT));
    ASSERT_TRUE(img.save(QString::fromStdString(path)));
    view(path, files::ViewKind::Picture);
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Picture);
    // Three times as wide but only twice as high as the viewport, so the width decides the scale.
    // With a viewport of 600 by 400 the picture is 1800 by 800 and shows at 600 by 266 while held.
    img = QImage(port->width() * 3, port->height() * 2, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(QString::fromStdString(path)));
    // The same path is viewed again after the file was rewritten. The size checked next shows that
    // it was read anew and not taken from the earlier view.
    view(path, files::ViewKind::Picture);
    EXPECT_EQ(v->pictureView().picture()->size(), img.size());
    EXPECT_TRUE(v->pictureView().horizontalBar()->isEnabled());
    QTest::mousePress(v->pictureView().picture(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(v->pictureView().picture()->width(), img.width() / 3);
    // The height shrinks by the same factor as the width. Fitting each side by itself would give a
    // half here and distort the picture.
    EXPECT_EQ(v->pictureView().picture()->height(), img.height() / 3);
    QTest::mouseRelease(v->pictureView().picture(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(v->pictureView().picture()->size(), img.size());
    // Release restores the size and also the position, so the picture does not stay wherever the
    // fitted copy stood.
    EXPECT_EQ(v->pictureView().picture()->pos(), QPoint(0, 0));
}

TEST_F(ViewWindowTest, PcxShowsInTheFrame)
{
    // A 2 x 1 PCX picture, 8 bits, run-length encoded, with its palette.
    std::string pcx(128, '\0');
    // Maker, version, run-length encoding and bits per pixel. The zeros left in the header give
    // the smallest column and both rows, so XMax = 1 means two columns and one row.
    pcx[0] = 10; pcx[1] = 5; pcx[2] = 1; pcx[3] = 8;
    pcx[8] = 1;  // XMax
    pcx[65] = 1; // planes
    pcx[66] = 2; // bytes per line
    // Run-length counts begin at 0xC0, so these two bytes stand for themselves: palette entries 1
    // and 2.
    pcx += std::string("\x01\x02", 2);
    // Marks the 256-colour palette, whose 768 bytes must be the last in the file. Entry 1 is set
    // to red and entry 2 to green.
    pcx += '\x0C';
    std::string palette(768, '\0');
    palette[3] = '\xFF';
    palette[6] = '\0';
    palette[7] = '\xFF';
    pcx += palette;
    view(file("p.pcx", pcx), files::ViewKind::Ole, ".PCX");
    EXPECT_TRUE(v->textPane().documentFrame()->isVisible());
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Ole);
    ASSERT_FALSE(v->textPane().documentPicture()->pixmap().isNull());
    EXPECT_EQ(v->textPane().documentPicture()->pixmap().width(), 2);
    view(file("bad.pcx", "not a picture"), files::ViewKind::Ole, ".PCX");
    EXPECT_FALSE(v->textPane().documentFrame()->isVisible());   // cleared, nothing reported
    EXPECT_TRUE(talk.asked.empty());
}

TEST_F(ViewWindowTest, BasketMenuForTheWholeBasketAndForOneRow)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    basketRows({});
    v->basket().buttonReleased(Qt::RightButton);
    EXPECT_EQ(texts(), (std::vector<std::string>{"FileBasket is empty"}));
    talk.asked.clear();

    std::vector<std::string> paths;
    for (int i = 1; i <= 5; ++i)
        paths.push_back(file("f" + std::to_string(i) + ".txt", std::string(512, 'x')));
    basketRows(paths);
    // The menu takes its targets from the main window's folder when it opens, so the folder has to
    // be set first.
    services.main.folder = (dir / "src").string() + "/";
    v->basket().buttonReleased(Qt::RightButton);
    EXPECT_EQ(v->basket().action("Defaultx")->text().toStdString(), services.main.folder);
    EXPECT_EQ(v->basket().action("Defaultx_t")->text().toStdString(), services.main.folder);
    EXPECT_EQ(v->basket().action("DefaultZx")->text().toStdString(), services.main.folder + "temp.zip");
    EXPECT_EQ(v->basket().action("copybasketfilesx")->text(), "Copy FileBasket to:");
    EXPECT_FALSE(v->basket().action("deletebasketrowx")->isVisible());
    EXPECT_TRUE(v->basket().scope().wholeBasket);
    v->basket().action("bpropx")->trigger();
    // Five files of 512 bytes are 2,560 bytes, or 2.5 Kb.
    EXPECT_EQ(texts().back(), " 5 files, 2.5 Kb");
    EXPECT_EQ(talk.asked.back().title, "FileBasket");

    v->basket().rowMenu(3);
    EXPECT_FALSE(v->basket().scope().wholeBasket);
    // Row 0 holds the headings, so row 3 is f3.txt, the file that the copy below must pick out.
    EXPECT_EQ(v->basket().scope().row, 3);
    EXPECT_EQ(v->basket().action("copybasketfilesx")->text(), "Copy one file to:");
    EXPECT_EQ(v->basket().action("zipbasketfilesx")->text(), "Zip one file to:");
    EXPECT_FALSE(v->basket().action("BasketViewHidex")->isVisible());
    EXPECT_FALSE(v->basket().action("BasketClearx")->isVisible());
    EXPECT_FALSE(v->basket().action("BasketThumbNailsx")->isVisible());
    // The menu is the same one, changed for its scope: the commands for the whole basket go, and
    // deleting a row appears.
    EXPECT_TRUE(v->basket().action("deletebasketrowx")->isVisible());

    const auto out = (dir / "out").string() + "/";
    fs::create_directories(out);
    v->basket().setCopyTargets(out);
    talk.asked.clear();
    // A No must leave the folder untouched after the question has been put. The Yes that follows
    // copies the one row and not its neighbours.
    talk.answers = {files::Answer::No};
    v->basket().action("Defaultx")->trigger();
    ASSERT_FALSE(talk.asked.empty());
    EXPECT_EQ(talk.asked[0].text, "copy 1 files in FileBasket to:\r\n" + out);
    EXPECT_FALSE(fs::exists(out + "f3.txt"));
    talk.answers = {files::Answer::Yes};
    v->basket().action("Defaultx")->trigger();
    EXPECT_TRUE(fs::exists(out + "f3.txt"));
    EXPECT_FALSE(fs::exists(out + "f2.txt"));
}

TEST_F(ViewWindowTest, BasketRangeCommandsToAChosenFolderAndTheTimestampDefault)
{
    testsupport::UserLocale english("C");
    const auto a = file("a.txt", "aaa"), b = file("b.txt", "bbb");
    basketRows({a, b});
    services.main.folder = dir.string() + "/";
    v->basket().rowMenu(2);
    talk.asked.clear();

    // A cancelled picker copies nothing and keeps the default target.
    talk.folders = {""};
    v->basket().item(viewer::BasketItem::CopyToChosen)->trigger();
    EXPECT_EQ(talk.folderTitles, (std::vector<std::string>{"Select folder"}));
    EXPECT_TRUE(session.state.ScratchText.empty());
    // The menu is opened again because its texts are worked out on opening; looking at the old one
    // would not show a default changed in between.
    v->basket().rowMenu(2);
    EXPECT_EQ(v->basket().action("Defaultx")->text().toStdString(), services.main.folder);

    // A chosen folder takes the copy and becomes both defaults.
    const auto chosen = (dir / "chosen").string() + "/";
    fs::create_directories(chosen);
    talk.folders = {chosen};
    v->basket().action("Newdirx")->trigger();
    EXPECT_TRUE(fs::exists(chosen + "b.txt"));
    EXPECT_FALSE(fs::exists(chosen + "a.txt")) << "the one row only";
    EXPECT_EQ(session.state.ScratchText, chosen);
    v->basket().rowMenu(1);
    EXPECT_EQ(v->basket().item(viewer::BasketItem::CopyToDefault)->text().toStdString(), chosen);
    EXPECT_EQ(v->basket().item(viewer::BasketItem::StampToDefault)->text().toStdString(), chosen);
    // The list is compared whole: choosing a folder is consent enough, so there is a report
    // afterwards but no question before.
    EXPECT_EQ(texts(), std::vector<std::string>{" 1 files copied to:\r\n" + chosen});
    talk.asked.clear();

    // The timestamp default says how the copies are named; a No copies nothing.
    talk.answers = {files::Answer::No};
    v->basket().action("Defaultx_t")->trigger();
    ASSERT_EQ(talk.asked.size(), 1u);
    // The added line matters to the user's decision, since the copies will not keep their names.
    // The rest of the question is the same as for a plain copy.
    EXPECT_EQ(talk.asked[0].text, "copy 1 files in FileBasket to:\r\n" + chosen +
                                      "\r\n(destination filename will be the creation date-time of the source file)");
    EXPECT_FALSE(fs::exists(chosen + "a.txt"));
}

TEST_F(ViewWindowTest, ClearAndDeleteRows)
{
    const auto a = file("a.txt", "a"), b = file("b.txt", "b");
    basketRows({a, b});
    v->basket().grid()->show();
    talk.answers = {files::Answer::No};
    v->basket().action("BasketClearx")->trigger();
    EXPECT_EQ(session.basket.fileCount(), 2);
    EXPECT_EQ(talk.asked.back().text, "clear FileBasket?");
    EXPECT_EQ(talk.asked.back().title, "FileBasket");
    // Deleting the last remaining entry empties the grid but leaves it shown.
    v->basket().grid()->model().setCurrent(1, 2);
    v->basket().action("deletebasketrowx")->trigger();
    EXPECT_EQ(session.basket.fileCount(), 1);
    EXPECT_EQ(v->statusText(2), "FileBasket: 1 files");
    v->basket().grid()->model().setCurrent(1, 2);
    v->basket().action("deletebasketrowx")->trigger();
    EXPECT_EQ(session.basket.fileCount(), 0);
    // Deleting row by row leaves the empty grid in view, while clearing the basket below hides it.
    EXPECT_TRUE(v->basket().grid()->isVisible());
    basketRows({a});
    talk.answers = {files::Answer::Yes};
    v->basket().action("BasketClearx")->trigger();
    EXPECT_EQ(session.basket.fileCount(), 0);
    EXPECT_FALSE(v->basket().grid()->isVisible());
}

TEST_F(ViewWindowTest, DropsFromTheMainWindow)
{
    const auto a = file("a.txt", "aaa");
    auto& tree = services.main.tree;
    tree.add("", "R", dir.string() + "/");
    const int node = tree.add("R", a, "a.txt");
    services.main.folder = dir.string() + "/";
    basketRows({});
    // The desktop and computer nodes are no folders.
    services.openingKey = "desk";
    v->basket().dropOnButton(viewer::DragSource::FolderTree);
    v->basket().dropOnBasket(viewer::DragSource::FolderTree, 0);
    EXPECT_EQ(session.basket.fileCount(), 0);
    // A file node is collected, with the "file added:" note while the grid is hidden.
    services.pressed = node;
    v->basket().dropOnBasket(viewer::DragSource::FileList, 0);
    EXPECT_EQ(session.basket.fileCount(), 1);
    EXPECT_EQ(session.basket.grid.text(1, 2).toStdString(), a);
    // The drop uses the pressed node up. If it stayed set, the next drop could collect the same
    // file a second time.
    EXPECT_EQ(services.pressed, 0);
    // A basket file is not collected.
    const auto bsk = file("l.bsk", viewer::basketMarker(std::string(ScrambleKeys::kDefaultMarkerKey)) + "\r\n");
    services.pressed = tree.add("R", bsk, "l.bsk");
    v->basket().dropOnBasket(viewer::DragSource::FileList, 0);
    EXPECT_EQ(session.basket.fileCount(), 1);
}

TEST_F(ViewWindowTest, RowsDraggedWithinTheGrid)
{
    std::vector<std::string> paths;
    for (int i = 1; i <= 6; ++i)
        paths.push_back("/d/" + std::to_string(i));
    auto order = [this] {
        std::string s;
        const auto& g = session.basket.grid;
        for (int r = 1; r < g.rows(); ++r)
            s += g.text(r, 2).toStdString().substr(3);
        return s;
    };
    basketRows(paths);
    v->basket().grid()->model().setCurrent(2, 2);
    v->basket().dropOnBasket(viewer::DragSource::BasketRows, 5);
    // Dragged downwards, row 2 lands below the row it is dropped on: 2 goes after 5.
    EXPECT_EQ(order(), "134526");
    basketRows(paths);
    v->basket().grid()->model().setCurrent(5, 2);
    // Row 0 is the heading, so dropping there puts the dragged row first. The basket was refilled
    // before, which makes the expected order independent of the first drag.
    v->basket().dropOnBasket(viewer::DragSource::BasketRows, 0);
    EXPECT_EQ(order(), "512346");
}

TEST_F(ViewWindowTest, SavingTheBasketFromItsMenu)
{
    basketRows({});
    v->basket().action("SBFilex")->trigger();
    // The empty basket is refused before a file name is asked for, since no answer has been queued
    // for the dialog yet.
    EXPECT_EQ(texts(), (std::vector<std::string>{"nothing to save"}));
    const auto a = file("a.txt", "a");
    basketRows({a});
    services.main.folder = dir.string() + "/";
    // The answer has no extension. The saved file must get .bsk added, or the list could not be
    // told from other files later.
    dialogs.answerFile(QString::fromStdString((dir / "mine").string()));
    v->basket().action("SBFilex")->trigger();
    const auto saved = (dir / "mine.bsk").string();
    ASSERT_TRUE(fs::exists(saved));
    // Read back through the program's own reader, so that writing and reading are held to the same
    // form.
    EXPECT_EQ(viewer::readBasketFile(saved, std::string(ScrambleKeys::kDefaultMarkerKey)).paths,
              (std::vector<std::string>{a}));
    EXPECT_EQ(v->basket().action("SBDefaultx")->text().toStdString(), saved);
}

TEST_F(ViewWindowTest, IconPagesCountAndSaveTheImageShown)
{
    // The images are not reached through any resource table: after 62 bytes stands the first, 744
    // bytes long, and after a gap of three the second at 809. They can only be found by looking
    // through the bytes.
    const auto exe = file("prog.bin", "MZ" + std::string(60, '\0') + dib(32, 4) + "gap" + dib(16, 8));
    view(exe, files::ViewKind::Text, "VI");
    EXPECT_EQ(v->pages().iconCount(), 2);
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Icons);
    EXPECT_EQ(v->shownPages(), files::PageKind::Icons);
    EXPECT_EQ(v->statusText(2), " 2 icons");
    EXPECT_EQ(texts().back(), " 2 icons\r\n 1 pages");
    // -1 stands for no icon saved yet; the first save brings it to 0.
    EXPECT_EQ(session.state.IconSaveCount, -1);
    const auto target = (dir / "saved").string();
    dialogs.answerFile(QString::fromStdString(target));
    // Icons are counted from 1, so this is the 16 by 16 image. The size of the file read back
    // tells whether the right one was written.
    v->pages().iconRightClick(2);
    const QImage back(QString::fromStdString(target + ".ico"));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(16, 16));
    EXPECT_EQ(session.state.IconSaveCount, 0);
    view(file("none.txt", "no icons"), files::ViewKind::Text, "VI");
    EXPECT_EQ(texts().back(), "no icons in this files");
}

TEST_F(ViewWindowTest, ThumbnailPagesAndARightClickOnNothing)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::green);
    for (int i = 0; i < 30; ++i) {
        const auto p = (dir / ("p" + std::to_string(i) + ".png")).string();
        img.save(QString::fromStdString(p));
        services.pictures.push_back(p);
    }
    v->pages().showPictureThumbnails();
    // Twenty-five pictures fit on a page, so thirty need two and the second holds five. The scroll
    // bar counts pages from 0, hence a maximum of 1.
    EXPECT_EQ(texts().back(), " 30 pictures\r\n 2 pages");
    EXPECT_EQ(v->pages().pageScroll()->minimum(), 0);
    EXPECT_EQ(v->pages().pageScroll()->maximum(), 1);
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Thumbnails);
    // The right click on an empty place must stay silent, so the number of messages is remembered
    // and compared afterwards.
    const std::size_t asked = talk.asked.size();
    // Past the last picture of the last page: nothing under the pointer.
    v->pages().pageScroll()->setValue(1);
    // The bottom right corner belongs to the last cell of the grid, which the five pictures of
    // this page do not reach.
    QTest::mouseMove(v->pages().pageBox(), QPoint(v->pages().pageBox()->width() - 2, v->pages().pageBox()->height() - 2));
    EXPECT_EQ(v->pages().hoveredPicture(), "");
    v->pages().thumbRightClick();
    EXPECT_EQ(talk.asked.size(), asked);
    // Over the first cell: its picture and number.
    QTest::mouseMove(v->pages().pageBox(), QPoint(10, 10));
    // The first cell of the second page is index 25, shown to the user as number 26.
    EXPECT_EQ(v->pages().hoveredPicture(), services.pictures[25]);
    EXPECT_EQ(v->statusText(2), "picture 26 of 30");
    v->copyAndFind().copy();
    EXPECT_EQ(texts().back(), "right-click on picture to copy");
}

TEST_F(ViewWindowTest, SheetsListAndOpenInTheGrid)
{
    // The variable names the folder the test data lies under; without it the current folder is
    // taken.
    const char* root = std::getenv("SUITE_TEST_DATA");
    const auto book = std::string(root ? root : ".") + "/tests/data/sheets.xls";
    // The copy goes into the temporary folder, which is why the path panel shows the bare file
    // name before the sheet name further down.
    const auto copy = (dir / "tmp" / "sheets.xls").string();
    fs::copy_file(book, copy);
    // The tree takes its fixed-pitch face when it first shows.
    const QFont face = platform::screenFont("Courier New", 9);
    EXPECT_FALSE(v->sheets().tree()->isVisible());
    // The difference must be seen before the first view. If the tree had the face from the start,
    // the comparison after it would prove nothing.
    EXPECT_NE(v->sheets().tree()->font().family(), face.family());
    view(copy, files::ViewKind::Sheets);
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Sheets);
    EXPECT_EQ(session.state.ViewMode.source, copy);
    EXPECT_TRUE(v->sheets().tree()->isVisible());
    EXPECT_EQ(v->sheets().tree()->font().family(), face.family());
    EXPECT_EQ(v->sheets().tree()->font().pointSizeF(), face.pointSizeF());
    ASSERT_EQ(v->sheets().tree()->topLevelItemCount(), 1);
    EXPECT_EQ(v->sheets().tree()->topLevelItem(0)->text(0), "sheets.xls");
    ASSERT_EQ(v->sheets().tree()->topLevelItem(0)->childCount(), 3);
    v->sheets().openTreeNode(2);   // "Wide$"
    EXPECT_TRUE(v->sheets().tableGrid()->isVisible());
    // Column 0 holds the row numbers, so A is column 1, Z is 26 and AA is 27. This checks the step
    // from one letter to two.
    EXPECT_EQ(v->sheets().tableGrid()->model().text(0, 27), "AA");
    EXPECT_EQ(v->statusText(1), "sheets.xls[Wide$]");
    // Find in the grid: from the top, cell by cell.
    v->copyAndFind().findText();
    ASSERT_TRUE(v->copyAndFind().findForm()->isVisible());
    EXPECT_EQ(v->copyAndFind().findForm()->target(), viewer::FindForm::Target::Grid);
    v->copyAndFind().findForm()->searchBox()->setText("r3c2");
    v->copyAndFind().findForm()->findNextButton()->click();
    // The cell's text names its own place, so the hit must be row 3 and column 2.
    EXPECT_EQ(v->copyAndFind().findForm()->gridHit(), std::make_pair(3, 2));
    EXPECT_THAT(testsupport::cutTexts(v->copyAndFind().findForm()), ::testing::IsEmpty());
}

// A workbook with a record longer than its stream never reaches the library:
// the user is told why, and the tree shows no sheet.
TEST_F(ViewWindowTest, ADamagedWorkbookIsRefusedWithItsReason)
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    std::ifstream in(std::string(root ? root : ".") + "/tests/data/sheets.xls", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The next step overwrites a byte at a fixed place, so the file has to be exactly the one that
    // place was worked out for.
    ASSERT_EQ(bytes.size(), 5632u);
    bytes[4049 + 3] = 0x03; // the last record's length, now 0x300 bytes past the stream's end
    const auto copy = (dir / "tmp" / "damaged.xls").string();
    std::ofstream(copy, std::ios::binary) << bytes;
    view(copy, files::ViewKind::Sheets);
    // The workbook itself still stands in the tree, but without children: no sheet is offered that
    // could not be opened.
    ASSERT_EQ(v->sheets().tree()->topLevelItemCount(), 1);
    EXPECT_EQ(v->sheets().tree()->topLevelItem(0)->childCount(), 0);
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts().back(), "the workbook is damaged: a record runs past its stream:\r\n" + copy);
}

TEST_F(ViewWindowTest, FindInANewTextStartsAtItsTop)
{
    view(file("one.txt", "alpha beta alpha"), files::ViewKind::Text);
    v->copyAndFind().findText();
    v->copyAndFind().findForm()->searchBox()->setText("alpha");
    v->copyAndFind().findForm()->findNextButton()->click();
    v->copyAndFind().findForm()->findNextButton()->click();
    // The second "alpha" covers positions 11 to 15, and the next search starts right behind it at
    // 16.
    EXPECT_EQ(v->copyAndFind().findForm()->textFindStart(), 16);
    view(file("two.txt", "alpha only"), files::ViewKind::Text);
    v->copyAndFind().findText();
    v->copyAndFind().findForm()->findNextButton()->click();
    // The new text starts the search at 0, so the hit ends at 5. With the old start of 16, beyond
    // the end of this ten-character text, nothing would be found.
    EXPECT_EQ(v->copyAndFind().findForm()->textFindStart(), 5);
    EXPECT_TRUE(talk.asked.empty());
    v->copyAndFind().findForm()->findNextButton()->click();
    EXPECT_EQ(texts().back(), "text not found");
    // A failed search also goes back to the top, so the next click finds the first hit again.
    EXPECT_EQ(v->copyAndFind().findForm()->textFindStart(), 0);
}

TEST_F(ViewWindowTest, SoundPlaysThroughTheDeviceAndTheMenuStopsIt)
{
    const auto s = file("s.wav", "RIFF");
    view(s, files::ViewKind::Sound);
    EXPECT_EQ(v->sound().player().file(), s);
    // Other calls may stand in the log around it, so only the presence of the opening is required,
    // and that playing came last.
    EXPECT_THAT(soundLog, ::testing::Contains("open [" + s + "]"));
    EXPECT_EQ(soundLog.back(), "play");
    EXPECT_TRUE(v->sound().timer()->isActive());
    // The fake's figures are changed by hand and a tick is called directly, so the result does not
    // wait for the real timer: 10 seconds less 3 leaves 7.
    sound->duration = 10'000;
    sound->position = 3'000;
    v->sound().tick();
    EXPECT_EQ(v->statusText(2), "00:00:07");
    sound->duration = 0;   // nothing could be played: length 0
    sound->position = 0;
    v->sound().tick();
    EXPECT_EQ(v->statusText(2), "");
    v->sound().command(viewer::SoundCommand::Stop);
    EXPECT_EQ(v->sound().player().file(), "");
    // Stopping must also end the timer, which would otherwise go on writing the time left over
    // whatever the note panel shows next.
    EXPECT_FALSE(v->sound().timer()->isActive());
}

// The program's own player on a machine without an audio device: a sound
// shows no time left and every sound command is harmless; a video still shows,
// silently.
TEST_F(ViewWindowTest, WithoutAnAudioDeviceSoundsAndVideosPlaySafely)
{
    platform::FakeAudioOutputs none;
    platform::ScopedAudioOutputs noDevice(none);
    // The window is made again only now, under the list without devices, so its player sees the
    // empty list from its first look.
    usePlayback();
    const auto wave = (dir / "tone.wav").string();
    ASSERT_TRUE(testsupport::writeSilentWave(QString::fromStdString(wave), 8000));

    view(wave, files::ViewKind::Sound);
    EXPECT_EQ(v->sound().player().file(), wave);
    EXPECT_TRUE(v->sound().timer()->isActive());
    QTest::qWait(200); // time for a player, had one been made, to load the file
    EXPECT_EQ(v->sound().player().durationMs(), 0);
    v->sound().tick();
    EXPECT_EQ(v->statusText(2), "");
    using viewer::SoundCommand;
    // Replay comes twice, the second time after Stop, when no file is loaded any more. The
    // commands must get through this order without a player.
    for (SoundCommand c : {SoundCommand::Pause, SoundCommand::Resume, SoundCommand::Replay, SoundCommand::Stop,
                           SoundCommand::Replay})
        v->sound().command(c);
    EXPECT_EQ(v->sound().player().durationMs(), 0);

    const auto clip = (dir / "clip.avi").string();
    // A sound file under a video's name is enough here: the player goes by the content, and the
    // test needs a clip with a length, not with pictures.
    fs::copy_file(wave, clip);
    view(clip, files::ViewKind::Video);
    ASSERT_NE(v->textPane().videoWindow(), nullptr);
    EXPECT_TRUE(v->textPane().videoWindow()->isVisible());
    auto* playback = v->textPane().videoWindow()->findChild<platform::MediaPlayback*>();
    ASSERT_NE(playback, nullptr);
    ASSERT_NE(playback->player(), nullptr);
    // The player exists but has no output attached, which is what lets it run silently instead of
    // failing on the missing device.
    EXPECT_EQ(playback->audioOutput(), nullptr);
    EXPECT_EQ(playback->player()->playbackState(), QMediaPlayer::PlayingState);
    // The length becomes known only after loading, which happens while events are handled, so it
    // is waited for and not read at once.
    EXPECT_TRUE(QTest::qWaitFor([playback] { return playback->durationMs() > 0; }, 5000));

    view(file("after.txt", "text"), files::ViewKind::Text); // a new view stops the video
    EXPECT_FALSE(v->textPane().videoWindow()->isVisible());
    EXPECT_EQ(playback->player()->playbackState(), QMediaPlayer::StoppedState);
    v.reset(); // before the device list goes
}

// A video whose name is not UTF-8 plays as any other: the player reads the
// file opened by its name's bytes.
TEST_F(ViewWindowTest, AVideoNamedInAnOldCodePagePlays)
{
    platform::FakeAudioOutputs none;
    platform::ScopedAudioOutputs noDevice(none);
    usePlayback();
    // 0xFF cannot occur in UTF-8, so this name does not survive the way through a QString and a
    // URL.
    const auto clip = (dir / "clip caf\xE9 \xFF.avi").string();
    ASSERT_TRUE(platform::writeAtomic(clip, testsupport::silentWave(8000).toStdString()));
    view(clip, files::ViewKind::Video);
    ASSERT_NE(v->textPane().videoWindow(), nullptr);
    auto* playback = v->textPane().videoWindow()->findChild<platform::MediaPlayback*>();
    ASSERT_NE(playback, nullptr);
    ASSERT_NE(playback->player(), nullptr);
    // A source device means that the player was given an open file to read and not a name to open
    // by itself.
    EXPECT_NE(playback->player()->sourceDevice(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([playback] { return playback->durationMs() > 0; }, 5000))
        << playback->player()->errorString().toStdString();
    EXPECT_EQ(playback->player()->error(), QMediaPlayer::NoError);
    v.reset(); // before the device list goes
}

TEST_F(ViewWindowTest, BasketFileViewFillsTheBasketAndTheTree)
{
    const auto a = file("a.txt", "a");
    // The path is listed twice, and the basket must still hold it once.
    const auto bsk = file("b.bsk", viewer::basketMarker(std::string(ScrambleKeys::kDefaultMarkerKey)) + "\r\n" + a +
                                       "\r\n" + a + "\r\n");
    services.main.tree.add("", "R", dir.string() + "/");
    const int node = services.main.tree.add("R", bsk, "b.bsk");
    view(bsk, files::ViewKind::BasketFile);
    EXPECT_EQ(session.basket.fileCount(), 1);
    EXPECT_TRUE(v->basket().grid()->isVisible());
    // The file's node in the main window's tree gets its entries as children, again only one for
    // the doubled path.
    EXPECT_EQ(services.main.tree.childCount(node), 1);
    const auto text = file("t.bsk", "plain words");
    // Without the marker line the file is shown as ordinary text, and the basket keeps what the
    // list before it brought in.
    view(text, files::ViewKind::BasketFile);
    EXPECT_EQ(v->textPane().textBox()->toPlainText(), "plain words");
    EXPECT_EQ(session.basket.fileCount(), 1);
}

TEST_F(ViewWindowTest, SystemInformationAndCopyOfItsTree)
{
    v->sheets().showSystemInformation();
    // The pane was called directly, so the mode is set by hand. Copy goes by the mode, and without
    // it would not take the information tree.
    session.state.ViewMode = files::ViewKind::SystemInfo;
    auto& t = v->sheets().infoTree();
    ASSERT_GT(t.count(), 20);
    EXPECT_EQ(t.node(t.find("R1")).text, "System Sofware/Hardware");
    EXPECT_EQ(t.node(t.find("R110")).text, "Keyboard Type        = ");
    // The figure differs from machine to machine, so only the beginning is compared: rfind from 0
    // gives 0 exactly when the text starts this way.
    EXPECT_EQ(t.node(t.find("R21")).text.rfind("Total RAM            = ", 0), 0u);
    EXPECT_FALSE(t.has("R35"));
    v->copyAndFind().copy();
    EXPECT_EQ(texts().back(), "information tree copied to clipboard, use CTRL-V to paste");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Memory"));
}

TEST_F(ViewWindowTest, NoCutTexts)
{
    // Looks through the whole window for labels and buttons whose text does not fit its place; the
    // list must be empty.
    EXPECT_THAT(testsupport::cutTexts(v.get()), ::testing::IsEmpty());
}

TEST_F(ViewWindowTest, SpaceMarksNothingAndHeaderClicksSort)
{
    const auto a = file("a.txt", std::string(30, 'a')), b = file("b.txt", "b"), c = file("c.txt", std::string(7, 'c'));
    basketRows({a, b, c});
    v->basket().grid()->show();
    v->basket().grid()->setFocus();
    v->basket().grid()->setCurrentCell(1, 2);
    QTest::keyClick(v->basket().grid(), Qt::Key_Space);
    // The key is checked in the session's model and in the grid shown, because a change in either
    // alone would already be a fault of the two drifting apart.
    EXPECT_EQ(session.basket.grid.text(1, 2).toStdString(), a);
    EXPECT_EQ(v->basket().grid()->item(1, 2)->text().toStdString(), a);
    auto sizes = [this] {
        std::string s;
        const auto& g = session.basket.grid;
        for (int r = 1; r < g.rows(); ++r)
            s += g.text(r, 3).toStdString() + ",";
        return s;
    };
    // Clicks on one heading go round: the first leaves the order, the second sorts upwards, the
    // third downwards. Sorted as text the sizes would come as 1, 30, 7.
    v->basket().headerClicked(3);
    EXPECT_EQ(sizes(), "30,1,7,");   // the first click leaves the order
    v->basket().headerClicked(3);
    EXPECT_EQ(sizes(), "1,7,30,");   // sizes sort as numbers
    v->basket().headerClicked(3);
    EXPECT_EQ(sizes(), "30,7,1,");
    v->basket().headerClicked(2);
    EXPECT_EQ(session.basket.grid.text(1, 2).toStdString(), a);   // paths as text
}

TEST_F(ViewWindowTest, PropertiesFollowTheMenuScopeAlsoOverSizeBars)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    const auto a = file("a.txt", std::string(512, 'a')), b = file("b.txt", std::string(512, 'b'));
    basketRows({a, b});
    EXPECT_TRUE(v->findChildren<viewer::InfoForm*>().empty()) << "made when first wanted";
    // With the size bars chosen, the properties of a single row open in the form instead of a
    // message.
    v->pages().setChartKind(files::PageKind::BasketBars);
    v->basket().rowMenu(2);
    v->basket().action("bpropx")->trigger();
    ASSERT_EQ(v->findChildren<viewer::InfoForm*>().size(), 1u);
    EXPECT_EQ(v->findChildren<viewer::InfoForm*>().front(), v->infoForm());
    EXPECT_EQ(v->infoForm()->windowTitle().toStdString(), b);
    EXPECT_EQ(v->infoForm()->captionLabel(8)->text(), "file length ");
    EXPECT_EQ(v->infoForm()->valueLabel(8)->text(), "512");
    EXPECT_TRUE(talk.asked.empty());
    v->basket().buttonReleased(Qt::RightButton);
    v->basket().action("bpropx")->trigger();
    // The form belongs to a single file. For the whole basket the answer is a message even over
    // the size bars: two files of 512 bytes make 1 Kb.
    EXPECT_EQ(texts().back(), " 2 files, 1 Kb");
    EXPECT_EQ(v->findChildren<viewer::InfoForm*>().size(), 1u) << "made once";
}

TEST_F(ViewWindowTest, PropertiesWindowVariantsAndReadOnly)
{
    auto* f = v->infoForm();
    // The same labels serve both variants, and only their captions change. An archive entry has no
    // attributes to set on disk, so Apply is off for it.
    f->activate(viewer::InfoForm::Variant::ArchiveEntry);
    EXPECT_EQ(f->captionLabel(0)->text(), "Source File ");
    EXPECT_EQ(f->captionLabel(13)->text(), "Comments ");
    EXPECT_FALSE(f->applyButton()->isEnabled());
    f->activate(viewer::InfoForm::Variant::File);
    EXPECT_EQ(f->captionLabel(0)->text(), "Company Name ");
    EXPECT_TRUE(f->applyButton()->isEnabled());
    const auto p = file("ro.txt", "x");
    // The window's title is the path that Apply works on, so setting the title is enough to choose
    // the file.
    f->setWindowTitle(QString::fromStdString(p));
    f->attributeBox(5)->setChecked(true);   // ReadOnly
    f->applyButton()->click();
    EXPECT_EQ(texts().back(), "attributes set for file:\r\n" + p);
    // The attribute is checked on the file itself through its owner's write permission, and not on
    // the form's own box.
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::owner_write, fs::perms::none);
    f->attributeBox(5)->setChecked(false);
    f->applyButton()->click();
    EXPECT_NE(fs::status(p).permissions() & fs::perms::owner_write, fs::perms::none);
    f->setWindowTitle(QString::fromStdString((dir / "gone.txt").string()));
    f->applyButton()->click();
    EXPECT_EQ(texts().back(), "error in setting file attributes");
    EXPECT_THAT(testsupport::cutTexts(f), ::testing::IsEmpty());
}

TEST_F(ViewWindowTest, BasketSizeBarsComeAndGoWithTheChartButton)
{
    basketRows({file("a.txt", std::string(3000, 'a')), file("b.txt", std::string(1000, 'b'))});
    // Pressing the basket's root in the main window's tree is what makes the drop chart the
    // basket.
    services.pressed = files::AddBasketRoot(services.main.tree, "27");
    v->pages().dropOnChartButton(viewer::DragSource::FileList);
    EXPECT_EQ(v->shownPages(), files::PageKind::BasketBars);
    EXPECT_FALSE(v->pages().pageBox()->isHidden());
    ASSERT_FALSE(v->pages().sizeTab()->isHidden());
    // The SIZE tab follows a drag with the left button and stays where it is let go.
    const int before = v->pages().sizeTab()->x();
    // The mouse button that changed and the buttons held down are separate. A move has no changed
    // button, so the held ones are what marks it as a drag.
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(20, 2), v->pages().sizeTab()->mapToGlobal(QPointF(20, 2)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(v->pages().sizeTab(), &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    // The pointer stands 20 to the right of the tab's own left edge, and the tab moves by that
    // distance.
    EXPECT_EQ(v->pages().sizeTab()->x(), before + 20);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(v->pages().sizeTab()->x(), before);
    EXPECT_EQ(v->shownPages(), files::PageKind::BasketBars);
    // The chart button takes the bars away and gives the basket back.
    v->pages().chartButton()->click();
    EXPECT_EQ(v->shownPages(), files::PageKind::None);
    EXPECT_TRUE(v->pages().pageBox()->isHidden());
    EXPECT_TRUE(v->pages().sizeTab()->isHidden());
    EXPECT_FALSE(v->basket().grid()->isHidden());
    EXPECT_TRUE(v->pages().sizeBarCommand()->isEnabled());
}

TEST_F(ViewWindowTest, ChartButtonWithNothingToChart)
{
    view(file("a.txt", "text"), files::ViewKind::Text);
    v->pages().chartButton()->click();
    // A text view with an empty basket offers no sizes. The click must answer and leave the page
    // state at None.
    EXPECT_EQ(texts().back(), "nothing to draw");
    EXPECT_EQ(v->shownPages(), files::PageKind::None);
}

namespace {

struct FakeDb : viewer::DatabaseSource {
    // The last path asked for, which lets a test see whether the user's file or the working copy
    // was opened.
    std::string opened;
    bool open(const std::string& path, std::string&) override
    {
        opened = path;
        return true;
    }
    // One system table and one user's table, so that a tree that leaves system tables out shows
    // exactly one.
    std::vector<std::string> tableNames() override { return {"MSysObjects", "People"}; }
    bool fields(const std::string&, std::vector<viewer::FieldInfo>& out) override
    {
        // The ID field is also there to be left out of the tree, while the table itself below
        // still has its column.
        out = {{"ID", 4, 4}, {"Name", 10, 50}};
        return true;
    }
    bool readTable(const std::string&, viewer::TableData& out) override
    {
        out.fieldNames = {"ID", "Name"};
        out.rows = {{"1", "Ann"}, {"2", "Bo"}};
        return true;
    }
};

} // namespace

TEST_F(ViewWindowTest, DatabaseTreeAndTableThroughAWorkingCopy)
{
    auto db = std::make_unique<FakeDb>();
    // Taken before the source is moved into the sheets view, which owns it from then on; valid as
    // long as that view keeps this source.
    FakeDb* fake = db.get();
    v->sheets().setDatabaseSource(std::move(db));
    const auto path = file("shop.mdb", "any bytes");
    // The user's file is read-only. The view has to succeed all the same, since it works on its
    // copy.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    view(path, files::ViewKind::Database);
    const std::string copy = temp + "TempMdbs.mdb";
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Database);
    EXPECT_EQ(session.state.ViewMode.source, copy);
    EXPECT_EQ(fake->opened, copy);   // only the working copy is opened
    ASSERT_EQ(v->sheets().tree()->topLevelItemCount(), 1);
    auto* root = v->sheets().tree()->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), path);
    ASSERT_EQ(root->childCount(), 1);   // no system table
    EXPECT_EQ(root->child(0)->text(0), "People");
    ASSERT_EQ(root->child(0)->childCount(), 1);   // no "ID" field
    // The tree lines up its columns with spaces: the name fills 26 characters and the type 9, and
    // the length follows.
    EXPECT_EQ(root->child(0)->child(0)->text(0).toStdString(),
              "Name" + std::string(22, ' ') + "Text" + std::string(5, ' ') + "50");
    const int table = v->sheets().infoTree().find("TPeople");
    v->sheets().openTreeNode(table);
    EXPECT_TRUE(v->sheets().tableGrid()->isVisible());
    EXPECT_FALSE(v->sheets().tree()->isVisible());
    // Row 0 and column 0 are headings, so the second record's Name stands at row 2 and column 2.
    EXPECT_EQ(v->sheets().tableGrid()->model().text(2, 2), "Bo");
    EXPECT_EQ(session.tableGridContent, files::TableGridContent::DatabaseTable);
    EXPECT_EQ(v->statusText(1), path + "[People]");
    // A field node opens nothing.
    v->navigation().goBack();
    v->sheets().openTreeNode(v->sheets().infoTree().childIndexes(table)[0]);
    EXPECT_TRUE(v->sheets().tree()->isVisible());
}

TEST_F(ViewWindowTest, ATableClickAfterTheViewWasClearedOpensNoFile)
{
    // The basket's show/hide clears the view mode while the tree stays
    // behind it; a click on a table then has no working copy to open.
    auto db = std::make_unique<FakeDb>();
    FakeDb* fake = db.get();
    v->sheets().setDatabaseSource(std::move(db));
    view(file("shop.mdb", "any bytes"), files::ViewKind::Database);
    const int table = v->sheets().infoTree().find("TPeople");
    session.state.ViewMode.clear();
    // A value no call would leave behind. The empty text found afterwards shows that open was
    // called with an empty path, and not that it was left out.
    fake->opened = "none";
    v->sheets().openTreeNode(table);
    EXPECT_EQ(fake->opened, "");
    EXPECT_TRUE(v->sheets().tableGrid()->isVisible());
}

TEST_F(ViewWindowTest, AFileThatIsNoDatabaseSaysSo)
{
    // No fake is set here, so the window's own database reader judges the 4,096 bytes.
    view(file("junk.mdb", std::string(4096, 'j')), files::ViewKind::Database);
    ASSERT_FALSE(talk.asked.empty());
    EXPECT_NE(texts().back().find("Unrecognized database format"), std::string::npos);
    EXPECT_EQ(talk.asked.back().title, "Lookwise");
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::None);
    EXPECT_EQ(v->sheets().tree()->topLevelItemCount(), 0);
}

TEST_F(ViewWindowTest, FontSampleNamesTheFace)
{
    const std::string font = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";
    // The sample can only name a face whose file is installed, so a machine without it fails here
    // with a clear cause.
    ASSERT_TRUE(fs::exists(font));
    view(font, files::ViewKind::Font);
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Font);
    const QStringList lines = v->textPane().textBox()->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QString("Liberation Serif").leftJustified(36, ' '));
    EXPECT_EQ(lines[1], "ABCSDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(lines[4], "1234567890");
    // A file that is no font still shows the sample lines, under an empty name.
    view(file("not.ttf", "nothing"), files::ViewKind::Font);
    // The name's place keeps its 36 characters even when empty, so the lines under it stay where
    // they are.
    EXPECT_EQ(v->textPane().textBox()->toPlainText().split('\n').value(0), QString(36, ' '));
    // A font file is read as far as the text views read, with their note.
    const std::string big = (dir / "big.ttf").string();
    fs::copy_file(font, big);
    // The added megabytes are zeros behind the font's own data. The face is therefore still found
    // within the part that is read.
    fs::resize_file(big, 6u << 20);
    view(big, files::ViewKind::Font);
    const QStringList cut = v->textPane().textBox()->toPlainText().split('\n');
    // The name is still right, so cutting the read short took nothing from the font itself.
    EXPECT_EQ(cut.value(0), QString("Liberation Serif").leftJustified(36, ' '));
    EXPECT_EQ(cut.back().toStdString(), viewer::cutNote(viewer::kTextViewBytes, 6u << 20)); // "only the first 4 Mb of this 6 Mb file are shown"
}

namespace {

// A page of numbered paragraphs, `bytes` long or a little more, with
// `head` at its start; each paragraph is one line of the shown text.
std::string numberedPage(std::size_t bytes, const std::string& head)
{
    std::string page = "<html><body>" + head;
    char line[64];
    // With the picture as its head the page starts with 32 bytes, and a paragraph adds exactly 40.
    // The fixed widths let a test work out which paragraph the cut falls into.
    for (int i = 0; page.size() < bytes; ++i) {
        std::snprintf(line, sizeof line, "<p>paragraph %07d of a long page</p>\n", i);
        page += line;
    }
    return page;
}

// Draws a red field and then asks for its own file as a picture within it. A reader that followed
// the reference would load the file again and again without end.
constexpr const char* kSelfSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
    "height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#ff0000\"/><image xlink:href=\"self.svg\" width=\"9\" "
    "height=\"9\"/></svg>";

} // namespace

// A 200 MB page froze the window and grew until the kernel ended it: now its
// first 4 MB are read, laid out while the window keeps drawing, and the
// note says how much of how much is shown. Its pictures come through the
// picture readers: an SVG that names itself does not recurse.
TEST_F(ViewWindowTest, AHugePageIsReadOnlyAsFarAsTheTextViewsReadAndTheWindowStaysLive)
{
    file("self.svg", kSelfSvg);
    const std::string page = file("huge.htm", numberedPage(viewer::kTextViewBytes + 4096, "<img src=\"self.svg\">"));
    constexpr std::uint64_t kHuge = std::uint64_t(200) << 20;
    fs::resize_file(page, kHuge); // the rest is never read
    platform::PageBrowser* browser = v->textPane().webPage();
    // Counts the turns the event loop gets while the page is laid out. A blocked window would
    // leave the count at 0.
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(10);
    view(page, files::ViewKind::Web);
    EXPECT_TRUE(browser->loading()) << "laid out off the window thread";
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Web);
    QTRY_VERIFY_WITH_TIMEOUT(!browser->loading(), 60000);
    EXPECT_GT(ticks, 1) << "the window's events ran while the page was laid out";
    // The limit applies to the bytes read, while the file's full size is still known for the note.
    EXPECT_EQ(browser->bytesRead(), viewer::kTextViewBytes);
    EXPECT_EQ(browser->fileBytes(), kHuge);
    const QString shown = browser->toPlainText();
    EXPECT_TRUE(shown.contains("\nparagraph 0000000 of a long page\n"));
    // (4,194,304 - 32) / 40 is 104,856.8, so paragraphs 0 to 104855 are whole. Number 104856 is
    // cut in the middle and left unchecked, and 104857 must be absent.
    const int lastWhole = int((viewer::kTextViewBytes - 32) / 40) - 1; // 32 bytes of head, 40 a paragraph
    EXPECT_TRUE(shown.contains(QString("paragraph %1 of").arg(lastWhole, 7, 10, QChar('0'))));
    EXPECT_FALSE(shown.contains(QString("paragraph %1 of").arg(lastWhole + 2, 7, 10, QChar('0'))));
    // "only the first 4 Mb of this 200 Mb file are shown", in the user's numbers
    EXPECT_TRUE(shown.endsWith(QString::fromStdString("\n" + viewer::cutNote(viewer::kTextViewBytes, kHuge))))
        << shown.right(80).toStdString();
    EXPECT_TRUE(browser->isVisible());
    // Painting is what makes the page ask for its picture; without it there would be no resource
    // to look at.
    browser->grab(); // draws the top, picture and all
    const QVariant picture = browser->document()->resource(QTextDocument::ImageResource, QUrl("self.svg"));
    EXPECT_EQ(picture.value<QPixmap>().size(), QSize(40, 30));

    // A short page is laid out at once, as before, with no note.
    view(file("short.htm", numberedPage(2000, "<img src=\"self.svg\">")), files::ViewKind::Web);
    EXPECT_FALSE(browser->loading());
    EXPECT_TRUE(browser->toPlainText().contains("paragraph 0000001 of a long page"));
    // The note of the page before must not hang on to the short one.
    EXPECT_FALSE(browser->toPlainText().contains("only the first"));
    browser->grab();
}

TEST_F(ViewWindowTest, HeaderClicksSortTheTableGrid)
{
    auto& g = session.tableGrid;
    g = platform::GridModel(4, 3, 1, 1);
    const char* names[] = {"b", "c", "a"};
    const char* sizes[] = {"10", "9", "100"};
    for (int r = 1; r <= 3; ++r) {
        g.setText(r, 1, names[r - 1]);
        g.setText(r, 2, sizes[r - 1]);
    }
    // The model was filled in the session, and the grid shown works on what this call hands over.
    v->sheets().syncTable();
    v->sheets().tableGrid()->show();
    auto column = [&](int c) {
        std::string s;
        for (int r = 1; r <= 3; ++r)
            s += v->sheets().tableGrid()->model().text(r, c).toStdString() + ",";
        return s;
    };
    // Rebuilds what a click on a heading leaves behind: the cells below it selected, the current
    // cell in the first row, then the button let go. The old selection is removed first so that
    // only one column counts.
    auto clickHeader = [&](int c) {
        v->sheets().tableGrid()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 3, 2), false);
        v->sheets().tableGrid()->setCurrentCell(1, c);
        v->sheets().tableGrid()->setRangeSelected(QTableWidgetSelectionRange(1, c, 3, c), true);
        QTest::mouseRelease(v->sheets().tableGrid()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    };
    clickHeader(2);
    // As text the order would be 10, 100, 9.
    EXPECT_EQ(column(2), "9,10,100,");   // numbers as numbers, ascending
    clickHeader(2);
    EXPECT_EQ(column(2), "100,10,9,");
    clickHeader(1);
    EXPECT_EQ(column(1), "a,b,c,");      // the name column as text, direction flips again
}

TEST_F(ViewWindowTest, DropsArriveThroughTheDragFormat)
{
    std::vector<std::string> paths;
    for (int i = 1; i <= 4; ++i)
        paths.push_back("/d/" + std::to_string(i));
    basketRows(paths);
    v->basket().grid()->show();
    QApplication::processEvents();
    // Sends the two events a real drag would end with. The result tells whether the target
    // accepted the drag on entering, the condition for the system to allow a drop at all.
    auto drop = [&](QWidget* target, const QByteArray& source, QPoint at) {
        QMimeData mime;
        mime.setData(viewer::kDragSourceFormat, source);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return enter.isAccepted();
    };
    // Row 1 dragged onto row 3 lands below it.
    v->basket().grid()->model().setCurrent(1, 2);
    // Two pixels below the row's upper edge is inside row 3 whatever the row height.
    const int y = v->basket().grid()->rowViewportPosition(3) + 2;
    EXPECT_TRUE(drop(v->basket().grid()->viewport(), "FileBasket", QPoint(20, y)));
    std::string order;
    for (int r = 1; r <= 4; ++r)
        order += session.basket.grid.text(r, 2).toStdString().substr(3);
    EXPECT_EQ(order, "2314");
    // The desktop node dropped on the button adds nothing; the chart button
    // with nothing to chart says so.
    services.openingKey = "desk";
    // The format's data names the source of the drag, here the main window's folder tree.
    drop(v->basket().button(), "tvwDirTree", QPoint(2, 2));
    EXPECT_EQ(session.basket.fileCount(), 4);
}

// The window's teardown reaches its widgets after its own members are gone:
// a click on the basket button then must find no part of the window (the
// basket, the text, page, picture and sheet views and the status bar) left
// to call into it.
TEST_F(ViewWindowTest, NoPartOfTheWindowRunsOnceItsTeardownReachesItsWidgets)
{
    // A QPointer turns null when its object is destroyed, so the parts can be counted during the
    // teardown without touching freed memory.
    std::vector<QPointer<platform::WindowPart>> parts;
    for (platform::WindowPart* p : v->findChildren<platform::WindowPart*>())
        parts.emplace_back(p);
    // A part added to the window later changes this number and brings its author to this test.
    ASSERT_EQ(parts.size(), 6u);
    QToolButton* button = v->basket().button();
    ASSERT_TRUE(button->isVisible());
    auto release = [](QWidget* w) {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    };
    release(button);
    // Shows first that the click does reach the basket. Without this the silence at the end could
    // also come from an event that goes nowhere.
    ASSERT_EQ(texts(), std::vector<std::string>{"FileBasket is empty"}) << "the basket takes the click while open";
    talk.asked.clear();
    // Stays at -1 if the probe does not run, so a missed probe cannot pass for an empty window.
    int partsLeft = -1;
    // Runs its function while the button is being torn down with the window, between the end of
    // the window's own members and the end of the widgets.
    testsupport::AsWindowGoes probe(button, [&](QWidget* w) {
        partsLeft = static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const auto& p) { return !p.isNull(); }));
        release(w);
    });
    v.reset();
    ASSERT_TRUE(probe.ran());
    EXPECT_EQ(partsLeft, 0);
    EXPECT_TRUE(talk.asked.empty());
}

TEST_F(ViewWindowTest, StatusPanelsTakeTheWidthsTheLayoutGivesThem)
{
    auto widths = [this] { return std::pair(v->status().pathPanel()->width(), v->status().notePanel()->width()); };
    for (int width : {900, 1200, 500}) {
        v->resize(width, 400);
        QApplication::processEvents();
        EXPECT_EQ(widths().first + widths().second, width) << width;
        // At 900 the panels are 600 and 300. A width of 500 does not divide by three, hence the
        // tolerance of one pixel.
        EXPECT_NEAR(widths().first, 2 * width / 3, 1) << "the path panel keeps two thirds at " << width;
        // Panel widths are counted in units of which fifteen make a pixel, both when read and when
        // set.
        EXPECT_EQ(v->statusPanelWidth(1), widths().first * 15);
    }
    v->setStatusPanelWidth(1, 300 * 15);
    v->setStatusPanelWidth(2, 100 * 15);
    QApplication::processEvents();
    EXPECT_EQ(widths(), std::pair(300, 100));
    EXPECT_EQ(v->statusPanelWidth(2), 100 * 15);
    v->resize(800, 400);
    QApplication::processEvents();
    // The given widths stand three to one, and 800 divided in that proportion is 600 and 200. The
    // two thirds of the first layout no longer apply.
    EXPECT_EQ(widths(), std::pair(600, 200)) << "the next layout scales the widths it was given";
    // QRect's right edge is the last pixel inside, so the neighbour begins one further.
    EXPECT_EQ(v->status().notePanel()->x(), v->status().pathPanel()->geometry().right() + 1) << "the panels stand side by side";
    EXPECT_EQ(v->status().notePanel()->geometry().right(), v->status().bar()->width() - 1) << "and end at the bar's edge";
    EXPECT_EQ(v->status().pathPanel()->height(), v->status().bar()->height());
}

namespace {

void moveOver(QWidget* w, QPoint at)
{
    // A move with no button down, sent straight to the widget. The real pointer is not involved,
    // so its position cannot disturb the result.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

// Over a listing's row the path panel names the row's file: the listed folder
// before it, or "MDB" for a database table's row; the header row names none,
// and a grid under a view of its own leaves the panel alone.
TEST_F(ViewWindowTest, HoveringATableRowNamesItInThePathPanel)
{
    platform::GridModel g;
    g.setRows(3);
    g.setCols(3);
    g.setText(0, 1, "Name");
    g.setText(1, 1, "a.txt");
    g.setText(2, 1, "b.txt");
    // The grid's tag carries the folder of the listing, final slash included, and the row's name
    // is simply put behind it.
    g.setTag("/data/");
    session.tableGrid = g;
    session.tableGridContent = files::TableGridContent::Other;
    session.state.ViewMode.clear();
    platform::Grid* grid = v->sheets().tableGrid();
    v->sheets().syncTable();
    grid->show();
    grid->raise();
    // A fixed place and size, so that the three rows are in sight and the calculated points fall
    // inside the viewport.
    grid->setGeometry(0, 60, 400, 200);
    QApplication::processEvents();
    auto rowCentre = [grid](int row) {
        return QPoint(grid->columnViewportPosition(1) + 4, grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
    };
    moveOver(grid->viewport(), rowCentre(2));
    EXPECT_EQ(v->statusText(1), "/data/b.txt");
    moveOver(grid->viewport(), rowCentre(0));
    EXPECT_EQ(v->statusText(1), "");
    // The session's content changes, but the grid has not been synchronised yet. The panel must go
    // by the listing still on screen, not by what the session already says.
    session.tableGridContent = files::TableGridContent::DatabaseTable;
    moveOver(grid->viewport(), rowCentre(1));
    EXPECT_EQ(v->statusText(1), "/data/a.txt") << "the grid still shows the listing it was given";
    v->sheets().syncTable();
    moveOver(grid->viewport(), rowCentre(1));
    EXPECT_EQ(v->statusText(1), "MDBa.txt");
    // Another view is now in front, so moving to row 2 must leave the text of row 1 standing.
    session.state.ViewMode = files::ViewKind::Text;
    moveOver(grid->viewport(), rowCentre(2));
    EXPECT_EQ(v->statusText(1), "MDBa.txt");
}

// The status bar's tip follows the pointer: the note panel's text in full,
// how to save an icon over the path panel while icons show, and no change
// past the panels' end.
TEST_F(ViewWindowTest, HoveringTheStatusPanelsSetsTheBarsTip)
{
    viewer::ViewStatusBar& bar = v->status();
    v->setStatusText(1, "/data/a.txt");
    v->setStatusText(2, "3 files, 12 KB");
    moveOver(bar.notePanel(), QPoint(2, 2));
    EXPECT_EQ(bar.bar()->toolTip(), "3 files, 12 KB");
    moveOver(bar.pathPanel(), QPoint(2, 2));
    // Over the path panel the tip is not cleared either: it keeps the text that the note panel
    // set.
    EXPECT_EQ(bar.bar()->toolTip(), "3 files, 12 KB") << "a plain path brings no tip of its own";
    // The note's wording is what shows that icons are on view, and so changes the tip offered over
    // the path panel.
    v->setStatusText(2, "icon 3 of 9");
    moveOver(bar.pathPanel(), QPoint(2, 2));
    EXPECT_EQ(bar.bar()->toolTip(), "right click on icon to save");
    // The bar's own x: the note panel starts where the path panel ends.
    moveOver(bar.bar(), QPoint(bar.notePanel()->x() + 1, 2));
    EXPECT_EQ(bar.bar()->toolTip(), "icon 3 of 9");
    bar.setTip("kept");
    // Narrowing the note panel to ten pixels leaves free room at the end of the bar, which a
    // normal layout does not have.
    v->setStatusPanelWidth(2, 10 * 15);
    moveOver(bar.bar(), QPoint(bar.notePanel()->geometry().right() + 5, 2));
    EXPECT_EQ(bar.bar()->toolTip(), "kept");
}

TEST_F(ViewWindowTest, PictureStretchedOrAtItsNaturalSizeAsAsked)
{
    // Left half red, right half blue: where the colours meet shows the scale.
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            img.setPixel(x, y, qRgb(0, 0, 255));
    const auto path = (dir / "halves.png").string();
    ASSERT_TRUE(img.save(QString::fromStdString(path)));
    view(path, files::ViewKind::Picture);
    auto* pic = v->pictureView().picture();
    // Draws the control and reads the pixel from the result, so the check covers the painting and
    // not just the stored flag.
    auto colourAt = [pic](int x, int y) { return pic->grab().toImage().pixel(x, y); };
    EXPECT_FALSE(pic->stretch()) << "a picture shows at its natural size";
    EXPECT_EQ(pic->size(), QSize(40, 20));

    v->setStretchPicture(true);
    pic->resize(80, 40);
    // Doubled to 80 by 40 the colours meet at 40, so x = 30 is red. At the natural size they meet
    // at 20 and the same point is blue.
    EXPECT_EQ(colourAt(30, 10), qRgb(255, 0, 0)) << "stretched: the red half is 40 wide";
    EXPECT_EQ(colourAt(50, 30), qRgb(0, 0, 255));
    // The far corner is checked to see that the picture covers the whole control.
    EXPECT_EQ(colourAt(79, 39), qRgb(0, 0, 255));

    v->setStretchPicture(false);
    EXPECT_EQ(pic->size(), QSize(40, 20)) << "stretch off takes the natural size again";
    EXPECT_EQ(colourAt(30, 10), qRgb(0, 0, 255));
    // Enlarged without stretch, the point at 30 must stay blue; red there would mean that the
    // picture was scaled along.
    pic->resize(80, 40);
    EXPECT_EQ(colourAt(30, 10), qRgb(0, 0, 255)) << "unstretched, a larger control does not scale the picture";

    files::ClearViewWindow(session.state, *v);
    EXPECT_TRUE(pic->stretch()) << "clearing the view turns stretch back on";
}

TEST_F(ViewWindowTest, BasketFileColumnUsesTheRoomTheWindowHas)
{
    // Two long folders and a long name give a path of over 160 characters, too wide for the grid
    // in a narrow window.
    const fs::path deep = dir / std::string(60, 'd') / std::string(60, 'e');
    fs::create_directories(deep);
    const auto longPath = (deep / (std::string(40, 'n') + ".txt")).string();
    // 123,456 bytes, so the length column has six digits to show, the same figure the width checks
    // measure.
    std::ofstream(longPath) << std::string(123456, 'x');
    basketRows({longPath, file("short.txt", "s")});
    v->resize(1500, 500);
    QApplication::processEvents();
    v->basket().action("BasketViewHidex")->trigger();
    QApplication::processEvents();
    auto* g = v->basket().grid();
    ASSERT_TRUE(g->isVisible());
    // Widths are compared with measurements in the grid's own font, since fixed pixel numbers
    // would hold for one machine's fonts only.
    const QFontMetrics fm(g->font());
    auto check = [&](const char* when) {
        QApplication::processEvents();
        // The viewport's width leaves out a vertical scroll bar, so this sum also proves that the
        // last column does not slide under it.
        EXPECT_EQ(g->columnWidth(2) + g->columnWidth(3), g->viewport()->width())
            << when << ": the two columns fill the grid";
        EXPECT_GT(g->columnWidth(3), fm.horizontalAdvance("123456")) << when << ": sizes show whole";
        EXPECT_LT(g->columnWidth(3), 3 * fm.horizontalAdvance("123456")) << when << ": the Size column takes no more";
    };
    check("wide");
    EXPECT_GT(g->columnWidth(2), fm.horizontalAdvance(QString::fromStdString(longPath)) + 6)
        << "a wide window shows the whole path";
    v->resize(700, 500);
    // The columns must follow the window both when it shrinks and when it grows again.
    check("narrow");
    v->resize(1600, 500);
    check("wide again");
    // Rows that overflow bring the vertical bar: the columns stop at it.
    std::vector<std::string> many = {longPath};
    for (int i = 0; i < 60; ++i)
        many.push_back(file("f" + std::to_string(i) + ".txt", "x"));
    // Sixty-one rows are more than a window 500 high can show, so the scroll bar has to appear and
    // take its width from the columns.
    basketRows(many);
    check("with a scroll bar");
    EXPECT_TRUE(g->verticalScrollBar()->isVisible());
}
