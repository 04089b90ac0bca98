/*
 * Drives FNDialog through scripted dialogs: a test queues an answer, calls GetFileName and checks
 * the returned path or the request the dialog was given. Requests collect in the ScriptedDialogs
 * object and are read by position, so the order of calls matters. The save tests cover the two
 * builds, which finish a typed name by different rules. The remaining tests treat the control as a
 * widget, with its button, its events, its tooltip and its saved properties.
 */
#include "controls/common/FNDialog.h"
#include "platform/dialogs.h"
#include "platform/property_bag.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using platform::ScriptedDialogs;

namespace {

class FNDialogTest : public ::testing::Test {
protected:
    // Members are built top down and destroyed in reverse, so dialogs_ is there for as long as
    // scoped_, which is given it.
    ScriptedDialogs dialogs_;
    platform::ScopedDialogs scoped_{dialogs_};
};

TEST_F(FNDialogTest, SaveModeOnlyForTheWordSave)
{
    struct Case {
        const char* mode;
        bool save;
    };
    // Letter case is ignored but the whole word must match: "SaveAs" starts with "save" and still
    // gives the open dialog, as does an empty mode.
    const Case cases[] = {{"", false}, {"open", false}, {"OPEN", false}, {"SaveAs", false},
                          {"save", true}, {"Save", true}, {"SAVE", true}};
    FNDialog picker;
    for (const auto& c : cases) {
        // Empties the record so that entry 0 belongs to this pass. No answer is queued, which
        // reads as a cancelled dialog, hence the empty path expected below.
        dialogs_.clear();
        EXPECT_EQ(picker.GetFileName(c.mode), "") << c.mode;
        ASSERT_EQ(dialogs_.asked().size(), 1u) << c.mode;
        EXPECT_EQ(dialogs_.asked()[0].kind, c.save ? ScriptedDialogs::Asked::Save : ScriptedDialogs::Asked::Open)
            << c.mode;
        EXPECT_EQ(dialogs_.asked()[0].file.fileMustExist, !c.save) << c.mode;
    }
}

TEST_F(FNDialogTest, DialogGetsFilterTitleAndFolder)
{
    FNDialog picker;
    // The list ends in a bar, which the request checked below no longer has.
    picker.SetFileTypes("Bitmap File (*.bmp)|*.bmp|JPEG File (*.jpg)|*.jpg;*.jpeg|");
    picker.GetFileName();
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    auto request = dialogs_.asked()[0].file;
    EXPECT_EQ(request.filter, "Bitmap File (*.bmp)|*.bmp|JPEG File (*.jpg)|*.jpg;*.jpeg");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.title, "0");       // a title never set
    EXPECT_EQ(request.initialFolder, "/"); // an empty folder

    picker.SetTitle("Open picture");
    picker.SetDefaultDir("/data/pics");
    picker.GetFileName("save");
    // The record keeps growing in this test, so the second call is entry 1 and the third is entry
    // 2.
    request = dialogs_.asked()[1].file;
    EXPECT_EQ(request.title, "Open picture");
    EXPECT_EQ(request.initialFolder, "/data/pics/");
    EXPECT_FALSE(request.overwritePrompt);

    // This build makes its filter from two properties: "Text files" and "*.txt" become "Text files
    // (*.txt)|*.txt".
    FNDialog single(nullptr, FNDialog::Build::SingleFilter);
    single.SetFileTypes("*.txt");
    single.SetFileTypesName("Text files");
    single.SetDefaultDir("C:\\notes\\");
    single.GetFileName();
    request = dialogs_.asked()[2].file;
    EXPECT_EQ(request.filter, "Text files (*.txt)|*.txt");
    // Backslashes arrive as forward slashes, and the separator already at the end is not doubled.
    EXPECT_EQ(request.initialFolder, "C:/notes/");
}

TEST_F(FNDialogTest, OpenReturnsThePathAsChosen)
{
    for (auto build : {FNDialog::Build::MultiFilter, FNDialog::Build::SingleFilter}) {
        FNDialog picker(nullptr, build);
        picker.SetFileTypes(build == FNDialog::Build::MultiFilter ? "Bitmap File (*.bmp)|*.bmp|" : "*.txt");
        // Opening adds nothing in either build: a bare name stays bare, and an ending outside the
        // filter, such as .old, stays too.
        dialogs_.answerFile("/home/user/photo", 1);
        EXPECT_EQ(picker.GetFileName("open"), "/home/user/photo");
        dialogs_.answerFile("/home/user/photo.old", 1);
        EXPECT_EQ(picker.GetFileName(), "/home/user/photo.old");
    }
}

TEST_F(FNDialogTest, MultiFilterSaveAddsTheChosenFiltersFirstExtensionToABareName)
{
    struct Case {
        const char* typed;
        int filter;
        const char* result;
    };
    // Filters count from 1. Filter 2 lists *.jpg;*.jpeg, so a bare "photo" takes the first, .jpg;
    // filter 3 is *.* and has no extension to add. The dot in /my.dir/photo belongs to the folder,
    // so that name still counts as bare, while photo.old keeps its own ending.
    const Case cases[] = {
        {"/pics/photo", 1, "/pics/photo.bmp"},
        {"/my.dir/photo", 1, "/my.dir/photo.bmp"},
        {"/pics/photo.old", 1, "/pics/photo.old"},
        {"/pics/photo", 2, "/pics/photo.jpg"},
        {"/pics/photo", 3, "/pics/photo"},
        {"/pics/photo.jpeg", 2, "/pics/photo.jpeg"},
    };
    FNDialog picker;
    picker.SetFileTypes("Bitmap File (*.bmp)|*.bmp|JPEG File (*.jpg)|*.jpg;*.jpeg|All files (*.*)|*.*|");
    for (const auto& c : cases) {
        dialogs_.answerFile(c.typed, c.filter);
        EXPECT_EQ(picker.GetFileName("SAVE"), c.result) << c.typed << " filter " << c.filter;
    }
}

TEST_F(FNDialogTest, SingleFilterSaveEndsInTheRequiredExtension)
{
    struct Case {
        const char* types;
        const char* typed;
        const char* result;
    };
    // Here an ending outside the list is kept and the required one follows it: notes.doc becomes
    // notes.doc.txt. An ending that differs only in case is respelled, .TXT to .txt, and one that
    // matches a later pattern, .text in *.txt;*.text, stays as it is.
    const Case cases[] = {
        {"*.txt", "/docs/notes", "/docs/notes.txt"},
        {"*.txt", "/docs/notes.txt", "/docs/notes.txt"},
        {"*.txt", "/docs/notes.TXT", "/docs/notes.txt"},
        {"*.txt", "/docs/notes.doc", "/docs/notes.doc.txt"},
        {"*.txt", "/my.dir/notes", "/my.dir/notes.txt"},
        {"*.html", "/docs/page", "/docs/page.html"},
        {"*.txt;*.text", "/docs/notes.text", "/docs/notes.text"},
        {"*.*", "/docs/notes", "/docs/notes"},
        // A lone dot is no extension to keep.
        {"*.txt", "/docs/notes.", "/docs/notes.txt"},
    };
    FNDialog picker(nullptr, FNDialog::Build::SingleFilter);
    picker.SetFileTypesName("Files");
    for (const auto& c : cases) {
        picker.SetFileTypes(c.types);
        dialogs_.answerFile(c.typed, 1);
        EXPECT_EQ(picker.GetFileName("save"), c.result) << c.types << " " << c.typed;
    }
}

// A dialog that wanders off to another folder, as real ones may.
class WanderingDialogs : public ScriptedDialogs {
public:
    platform::FileAnswer openFile(const platform::FileRequest& r, QWidget* parent) override
    {
        // Moves the whole process to the root folder before answering, so a caller that does not
        // put the folder back is left there.
        QDir::setCurrent(QDir::rootPath());
        return ScriptedDialogs::openFile(r, parent);
    }
};

TEST(FNDialogFolder, CurrentFolderIsTheSameAfterTheCall)
{
    WanderingDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    const QString before = QDir::currentPath();
    // Started in the root folder, the test could not tell a restored folder from a changed one.
    ASSERT_NE(before, QDir::rootPath());
    FNDialog picker;
    dialogs.answerFile("/x/y.bmp", 1);
    EXPECT_EQ(picker.GetFileName(), "/x/y.bmp");
    EXPECT_EQ(QDir::currentPath(), before);
    // The one answer is used up, so this call comes back empty; the folder must be restored on
    // that path as well.
    EXPECT_EQ(picker.GetFileName(), ""); // cancelled
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(FNDialogTest, ButtonFillsTheControlAndRaisesItsEvents)
{
    QWidget host;
    FNDialog picker(&host);
    picker.resize(40, 25);
    host.show();
    // Geometry is relative to the control, so a button that fills it starts at 0, 0.
    EXPECT_EQ(picker.button()->geometry(), QRect(0, 0, 40, 25));
    EXPECT_EQ(picker.Caption(), "...");

    QSignalSpy clicks(&picker, &FNDialog::Click);
    int downButton = 0;
    float downX = 0, downY = 0;
    QObject::connect(&picker, &FNDialog::MouseDown, &picker, [&](const controls::MouseEvent& e) {
        downButton = e.button;
        downX = e.x;
        downY = e.y;
    });
    // QTest delivers the press and the release before it returns, so the results can be read at
    // once. Positions are reported in twips, 15 to the pixel: 10 x 15 = 150 and 4 x 15 = 60.
    QTest::mouseClick(picker.button(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 4));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downButton, 1);
    EXPECT_FLOAT_EQ(downX, 150);
    EXPECT_FLOAT_EQ(downY, 60);

    int key = 0;
    QObject::connect(&picker, &FNDialog::KeyDown, &picker, [&](const controls::KeyEvent& e) { key = e.keyCode; });
    QTest::keyClick(picker.button(), Qt::Key_A);
    // 65 is the code of capital A, although Shift is not pressed.
    EXPECT_EQ(key, 65);

    // Disabling a widget disables its children, so the button ignores the click and the count
    // stays at 1.
    picker.setEnabled(false);
    QTest::mouseClick(picker.button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(FNDialogTest, PropertiesSaveOnlyWhatDiffersAndLoadBack)
{
    QWidget host;
    FNDialog picker(&host);
    platform::PropertyBag bag;
    // A property still at its default is left out, so an untouched control writes nothing.
    picker.SaveProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << bag.toText().toStdString();

    picker.SetFileTypes("Bitmap File (*.bmp)|*.bmp|");
    picker.SetTitle("Pick");
    picker.SetCaption("Browse");
    picker.SetDefaultDir("/tmp");
    // The keys come in the order the setters ran.
    EXPECT_EQ(picker.takeChangedKeys(), QStringList({"FileTypes", "Title", "Caption", "DefaultDir"}));
    picker.SaveProperties(bag);

    FNDialog loaded(&host);
    loaded.LoadProperties(bag);
    EXPECT_EQ(loaded.FileTypes(), "Bitmap File (*.bmp)|*.bmp|");
    EXPECT_EQ(loaded.Title().toString(), "Pick");
    EXPECT_EQ(loaded.Caption(), "Browse");
    EXPECT_EQ(loaded.DefaultDir(), "/tmp");
    EXPECT_EQ(loaded.toolTip(), "");
    EXPECT_TRUE(loaded.isEnabled());
    // Loading puts the values in place without marking them as changed.
    EXPECT_TRUE(loaded.takeChangedKeys().isEmpty());
}

TEST_F(FNDialogTest, EveryPropertyIsSavedUnderItsKeyAndLoadsBack)
{
    QWidget host;
    FNDialog picker(&host);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(17);
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picker.SetBackColor(platform::rgb(1, 2, 3));
    picker.SetForeColor(platform::rgb(4, 5, 6));
    // setEnabled, setFont and setToolTip must report a change just as the control's own setters
    // do, since their keys are expected in the list below.
    picker.setEnabled(false);
    picker.setFont(font);
    picker.SetFileTypes("Bitmap File (*.bmp)|*.bmp|");
    picker.SetTitle("Pick");
    picker.SetFileTypesName("Bitmaps");
    picker.SetDefaultDir("/tmp");
    picker.SetCaption("Browse");
    picker.SetPicture(picture);
    picker.setToolTip("Choose a file");
    EXPECT_EQ(picker.takeChangedKeys(),
              QStringList({"BackColor", "ForeColor", "Enabled", "Font", "FileTypes", "Title", "FileTypesName",
                           "DefaultDir", "Caption", "Picture", "ToolTipText"}));
    EXPECT_EQ(picker.button()->font().pointSize(), 17); // the button shows the control's font
    platform::PropertyBag bag;
    picker.SaveProperties(bag);
    // Both lists are sorted, so the check is on which keys are there and not on the order the bag
    // gives them in.
    QStringList keys = bag.keys();
    keys.sort();
    QStringList expected = {"BackColor", "ForeColor", "Enabled", "Font", "FileTypes", "Title",
                            "FileTypesName", "DefaultDir", "Caption", "Picture", "ToolTipText"};
    expected.sort();
    EXPECT_EQ(keys, expected);

    FNDialog loaded(&host);
    loaded.LoadProperties(bag);
    EXPECT_EQ(loaded.BackColor(), platform::rgb(1, 2, 3));
    EXPECT_EQ(loaded.ForeColor(), platform::rgb(4, 5, 6));
    EXPECT_FALSE(loaded.isEnabled());
    EXPECT_EQ(loaded.font().pointSize(), 17);
    EXPECT_EQ(loaded.FileTypesName(), "Bitmaps");
    EXPECT_EQ(loaded.Picture().size(), QSize(8, 8));
    EXPECT_EQ(loaded.toolTip(), "Choose a file");
    // The loaded colour must also reach the button, because the button covers the control.
    EXPECT_EQ(loaded.button()->palette().color(QPalette::Button), QColor(1, 2, 3));
}

// The control's tooltip shows over the button that fills it.
TEST_F(FNDialogTest, ToolTipShowsOverTheButton)
{
    QWidget host;
    host.resize(100, 60);
    FNDialog picker(&host);
    picker.setGeometry(10, 10, 40, 20);
    host.show();
    picker.setToolTip("Choose a file");
    const QPoint at(5, 5);
    // The event goes to the button and not to the control: the button lies on top, so it is the
    // widget the pointer would meet. The tip text was set on the control alone.
    QHelpEvent help(QEvent::ToolTip, at, picker.button()->mapToGlobal(at));
    QApplication::sendEvent(picker.button(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Choose a file");
    // QToolTip is shared by the whole application, so a tip left open could still be showing in a
    // later test.
    QToolTip::hideText();
}

} // namespace
