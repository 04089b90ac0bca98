/*
 * Exercises the dialog layer at three depths. ScriptedDialogs, installed by ScopedDialogs, answers
 * from queues and records what was asked, so callers such as msgBox, inputBox and
 * setDamagedFileAside run without a window. The make functions are then inspected on dialogs that
 * are built, and at most shown without blocking. Last, real modal dialogs run through dialogs()
 * while a timer started by whenShown acts on them. That timer has to be started before the
 * blocking call, and no ScriptedDialogs may be installed at that point.
 */
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QScreen>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// A damaged user's file: kept aside and told once, or left alone when it cannot be moved.
TEST(DamagedFile, IsKeptAsideAndTheUserToldOnce)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    ASSERT_TRUE(platform::writeAtomic(folder / "scores.sco", std::string("\x01\xFFgarbage", 9)));
    ScriptedDialogs scripted;
    // Declared after the scripted object so that it is destroyed first: dialogs() is switched back
    // before the object it refers to goes away. The other tests that use this pair keep the same
    // order.
    ScopedDialogs guard(scripted);

    // True means the path is now free to write. No answer is queued for the message, yet it is
    // still recorded in asked(), which is what the checks below read.
    EXPECT_TRUE(setDamagedFileAside(folder / "scores.sco", QStringLiteral("line 3 is \x01\x02 not a number"), "Sumcraft"));
    ASSERT_EQ(scripted.asked().size(), 1u);
    EXPECT_EQ(scripted.asked()[0].title, "Sumcraft");
    const QString text = scripted.asked()[0].text;
    EXPECT_TRUE(text.contains("\"scores.sco\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("line 3 is ?? not a number")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"scores.sco.damaged\"")) << text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(folder / "scores.sco"));
    // The bytes are compared in full, 2 unprintable ones plus the 7 of "garbage", to show that the
    // file was moved as it was and not rewritten as text.
    EXPECT_EQ(platform::readBytes(folder / "scores.sco.damaged"), std::string("\x01\xFFgarbage", 9));

    // Silent where the program shows no message, but still kept.
    ASSERT_TRUE(platform::writeAtomic(folder / "scores.sco", "x"));
    EXPECT_TRUE(setDamagedFileAside(folder / "scores.sco", "bad", {}, nullptr, false));
    EXPECT_EQ(scripted.asked().size(), 1u);
    // The first copy still holds the name scores.sco.damaged, so the second one gets the suffix .2
    // instead of replacing it.
    EXPECT_TRUE(std::filesystem::exists(folder / "scores.sco.damaged.2"));

    // Nothing there: nothing to keep, nothing said, free to write.
    EXPECT_TRUE(setDamagedFileAside(folder / "none.sco", "bad"));
    EXPECT_EQ(scripted.asked().size(), 1u);
}

TEST(DamagedFile, AFolderInItsPlaceIsLeftAloneAndReported)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    std::filesystem::create_directory(folder / "maze.pro");
    ScriptedDialogs scripted;
    ScopedDialogs guard(scripted);

    // False tells the caller that the path is still occupied and must not be written. The user
    // hears of it as well, in a message that says so.
    EXPECT_FALSE(setDamagedFileAside(folder / "maze.pro", "it is a folder"));
    ASSERT_EQ(scripted.asked().size(), 1u);
    EXPECT_TRUE(scripted.asked()[0].text.contains("left as it is")) << scripted.asked()[0].text.toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "maze.pro"));
}

// ScriptedDialogs driven through the one-call helpers.

TEST(ScriptedDialogs, MsgBoxTakesScriptedAnswersInOrderAndRecordsEachQuestion)
{
    ScriptedDialogs scripted;
    ScopedDialogs guard(scripted);
    // Answers form a queue: the first msgBox call takes Yes and the second Cancel, whatever their
    // texts are. A queued answer that is used does not count as unexpected.
    scripted.answerMessage(MsgResult::Yes);
    scripted.answerMessage(MsgResult::Cancel);

    EXPECT_EQ(msgBox("Print?", MsgButtons::YesNo, "Game"), MsgResult::Yes);
    // The last argument is the default button counted from 1, so 2 is Cancel in an OkCancel box.
    // It is recorded but does not influence the scripted answer.
    EXPECT_EQ(msgBox("Quit?", MsgButtons::OkCancel, "PARKSTACK", MsgIcon::Question, 2), MsgResult::Cancel);

    ASSERT_EQ(scripted.asked().size(), 2u);
    const auto& second = scripted.asked()[1];
    EXPECT_EQ(second.kind, ScriptedDialogs::Asked::Message);
    EXPECT_EQ(second.text, "Quit?");
    EXPECT_EQ(second.title, "PARKSTACK");
    EXPECT_EQ(second.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(second.defaultButton, 2);
    EXPECT_EQ(second.icon, MsgIcon::Question);
    EXPECT_EQ(scripted.messageTexts(), (QStringList{"Print?", "Quit?"}));
    EXPECT_EQ(scripted.unexpected(), 0);
}

TEST(ScriptedDialogs, UnexpectedMessageIsCountedAndAnsweredAsEscapeWould)
{
    struct Case {
        MsgButtons buttons;
        MsgResult answer;
    };
    // With nothing queued, each button set has a fixed answer: Cancel where there is one,
    // otherwise Ok, Abort or No. The YesNo row differs from a real box, which has no escape button
    // and stays open on Escape.
    constexpr Case kCases[] = {
        {MsgButtons::Ok, MsgResult::Ok},          {MsgButtons::OkCancel, MsgResult::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgResult::Abort}, {MsgButtons::YesNoCancel, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::No},       {MsgButtons::RetryCancel, MsgResult::Cancel},
    };
    ScriptedDialogs scripted;
    ScopedDialogs guard(scripted);
    int n = 0;
    for (const auto& c : kCases) {
        EXPECT_EQ(msgBox("?", c.buttons), c.answer) << static_cast<int>(c.buttons);
        // The count adds up over the calls, so after the third row it must be 3. The same
        // questions are also recorded in asked(), as the final size check shows.
        EXPECT_EQ(scripted.unexpected(), ++n);
    }
    EXPECT_EQ(scripted.asked().size(), std::size(kCases));
}

TEST(ScriptedDialogs, InputBoxGivesAnswerOrEmptyTextWhenCancelledOrUnexpected)
{
    ScriptedDialogs scripted;
    ScopedDialogs guard(scripted);
    scripted.answerInput(QString("ADDER"));
    // An empty optional stands for a cancelled box. It is a scripted answer like any other, so the
    // call that takes it leaves unexpected() at 0.
    scripted.answerInput(std::nullopt);

    EXPECT_EQ(inputBox("Enter 5-Letter Word", "Set Starting Word", "APPLE"), "ADDER");
    EXPECT_EQ(inputBox("Enter code"), "");
    EXPECT_EQ(scripted.unexpected(), 0);
    // The queue is used up here. The caller gets the same empty text as for a cancel, and only the
    // counter tells the two apart.
    EXPECT_EQ(inputBox("Enter code"), "");
    EXPECT_EQ(scripted.unexpected(), 1);
    // The interface itself returns an optional, so a cancel can be told from an empty entry.
    // inputBox turns both into empty text.
    EXPECT_FALSE(dialogs().input({"p", "t", "d"}).has_value());
    EXPECT_EQ(scripted.unexpected(), 2);

    const auto& first = scripted.asked()[0];
    EXPECT_EQ(first.kind, ScriptedDialogs::Asked::Input);
    EXPECT_EQ(first.text, "Enter 5-Letter Word");
    EXPECT_EQ(first.title, "Set Starting Word");
    EXPECT_EQ(first.defaultText, "APPLE");
    // Input prompts are kept out of messageTexts(), which lists the texts of message boxes only.
    EXPECT_TRUE(scripted.messageTexts().isEmpty());
}

TEST(ScriptedDialogs, FileFolderAndPrinterQuestionsAreRecordedAndAnswered)
{
    ScriptedDialogs scripted;
    ScopedDialogs guard(scripted);
    // Opening and saving draw on one queue: openFile below takes this answer and saveFile takes
    // the default-built one after it, which counts as cancelled. Folders and printers have queues
    // of their own.
    scripted.answerFile("/tmp/a.txt", 2);
    scripted.answerFile(FileAnswer{});
    scripted.answerFolder("/tmp");
    scripted.answerPrinter(true);

    FileRequest request;
    request.title = "Open puzzle";
    request.filter = "Puzzles|*.puz|All|*.*";
    request.filterIndex = 2;
    const FileAnswer opened = dialogs().openFile(request);
    EXPECT_EQ(opened.path, "/tmp/a.txt");
    EXPECT_EQ(opened.filterIndex, 2);
    EXPECT_TRUE(dialogs().saveFile(request).cancelled());
    EXPECT_EQ(dialogs().folder("Pick", "/home"), "/tmp");
    QPrinter printer;
    EXPECT_TRUE(dialogs().printer(printer));
    EXPECT_EQ(scripted.unexpected(), 0);

    // Queues are empty now: each kind is counted and cancelled.
    const FileAnswer none = dialogs().openFile(request);
    EXPECT_TRUE(none.cancelled());
    EXPECT_EQ(dialogs().folder("Pick", "/home"), "");
    EXPECT_FALSE(dialogs().printer(printer));
    EXPECT_EQ(scripted.unexpected(), 3);

    using K = ScriptedDialogs::Asked;
    const auto& asked = scripted.asked();
    ASSERT_EQ(asked.size(), 7u);
    // The order is that of the calls: four answered questions, then the three asked on empty
    // queues. Questions without an answer are therefore recorded just like the others.
    const K::Kind kinds[] = {K::Open, K::Save, K::Folder, K::Printer, K::Open, K::Folder, K::Printer};
    for (std::size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(asked[i].kind, kinds[i]) << i;
    EXPECT_EQ(asked[0].text, "Open puzzle");
    EXPECT_EQ(asked[0].file.filter, "Puzzles|*.puz|All|*.*");
    // The folder question reuses the general fields: its title is stored as the text and its
    // starting folder in the file request.
    EXPECT_EQ(asked[2].text, "Pick");
    EXPECT_EQ(asked[2].file.initialFolder, "/home");

    // Clearing drops both the recorded questions and the unexpected count, so one object can serve
    // several phases of a test.
    scripted.clear();
    EXPECT_TRUE(scripted.asked().empty());
    EXPECT_EQ(scripted.unexpected(), 0);
}

TEST(ScriptedDialogs, GuardRestoresQtDialogs)
{
    ScriptedDialogs scripted;
    {
        ScopedDialogs guard(scripted);
        EXPECT_EQ(&dialogs(), &scripted);
    }
    // The pointer form of dynamic_cast gives null when the current object is of another class, so
    // this shows that the scripted one is no longer installed.
    EXPECT_EQ(dynamic_cast<ScriptedDialogs*>(&dialogs()), nullptr);
}

TEST(ToQtFilter, ConvertsPairsToQtForm)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // The input alternates description and patterns. Patterns already repeated in the
    // description's brackets are not shown twice, but brackets such as (bmp, jpg) hold no wildcard
    // and stay. The order follows the pattern part, so "(*.jpg, *.bmp)|*.bmp; *.jpg" ends in
    // (*.bmp *.jpg). The pattern *.* becomes * because it would miss names without a dot. A
    // description without patterns is dropped, an empty description leaves the bare pattern, and
    // text already in Qt's form passes through.
    constexpr Case kCases[] = {
        {"Desc|*.a;*.b|All|*.*", "Desc (*.a *.b);;All (*)"},
        {"Text (*.txt)|*.txt|All (*.*)|*.*", "Text (*.txt);;All (*)"},
        {"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg", "Pictures (*.bmp *.jpg)"},
        {"Pictures (*.jpg, *.bmp)|*.bmp; *.jpg", "Pictures (*.bmp *.jpg)"},
        {"Pictures (bmp, jpg)|*.bmp;*.jpg", "Pictures (bmp, jpg) (*.bmp *.jpg)"},
        {"Scores|scores.sco", "Scores (scores.sco)"},
        {"Text|*.txt|", "Text (*.txt)"},
        {"Text|*.txt|Lonely", "Text (*.txt)"},
        {"|*.txt", "*.txt"},
        {"Nothing||Text|*.txt", "Text (*.txt)"},
        {"Text files (*.txt);;All files (*)", "Text files (*.txt);;All files (*)"},
        {"", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(toQtFilter(c.in), c.out) << c.in;
}

// Qt's dialogs, looked at without being shown.

TEST(QtMessageBox, ButtonsDefaultAndEscapeFollowTheRequest)
{
    using B = QMessageBox;
    struct Case {
        MsgButtons buttons;
        int defaultButton;
        B::StandardButtons expectButtons;
        B::StandardButton expectDefault;
        B::StandardButton expectEscape;
    };
    // The default button counts from 1 in the order of the set, so 2 in AbortRetryIgnore is Retry.
    // A number outside the set falls back to the first button: both 0 and 3 give Yes in a YesNo
    // box, and 3 gives Ok in an Ok box.
    const Case kCases[] = {
        {MsgButtons::Ok, 1, B::Ok, B::Ok, B::Ok},
        {MsgButtons::Ok, 3, B::Ok, B::Ok, B::Ok},
        {MsgButtons::OkCancel, 2, B::Ok | B::Cancel, B::Cancel, B::Cancel},
        {MsgButtons::AbortRetryIgnore, 2, B::Abort | B::Retry | B::Ignore, B::Retry, B::Abort},
        {MsgButtons::AbortRetryIgnore, 3, B::Abort | B::Retry | B::Ignore, B::Ignore, B::Abort},
        {MsgButtons::YesNoCancel, 1, B::Yes | B::No | B::Cancel, B::Yes, B::Cancel},
        {MsgButtons::YesNoCancel, 3, B::Yes | B::No | B::Cancel, B::Cancel, B::Cancel},
        {MsgButtons::YesNo, 2, B::Yes | B::No, B::No, B::NoButton},
        {MsgButtons::YesNo, 3, B::Yes | B::No, B::Yes, B::NoButton},
        {MsgButtons::YesNo, 0, B::Yes | B::No, B::Yes, B::NoButton},
        {MsgButtons::RetryCancel, 1, B::Retry | B::Cancel, B::Retry, B::Cancel},
    };
    for (const auto& c : kCases) {
        MessageRequest request;
        request.text = "t";
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        const auto box = makeMessageBox(request);
        const auto where = QString("buttons %1 default %2").arg(int(c.buttons)).arg(c.defaultButton).toStdString();
        EXPECT_EQ(box->standardButtons(), c.expectButtons) << where;
        // Stops the test when no default button is set, since the next line asks which standard
        // button it is.
        ASSERT_NE(box->defaultButton(), nullptr) << where;
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.expectDefault) << where;
        // Without an escape button the lookup gives NoButton, which is what the YesNo rows expect:
        // such a box has no answer that Escape could stand for.
        EXPECT_EQ(box->standardButton(box->escapeButton()), c.expectEscape) << where;
    }
}

TEST(QtMessageBox, ClickedButtonGivesItsResult)
{
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton click;
        MsgResult result;
    };
    constexpr Case kCases[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, QMessageBox::Cancel, MsgResult::Cancel},
        {MsgButtons::AbortRetryIgnore, QMessageBox::Abort, MsgResult::Abort},
        {MsgButtons::AbortRetryIgnore, QMessageBox::Retry, MsgResult::Retry},
        {MsgButtons::AbortRetryIgnore, QMessageBox::Ignore, MsgResult::Ignore},
        {MsgButtons::YesNoCancel, QMessageBox::Yes, MsgResult::Yes},
        {MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No},
        {MsgButtons::RetryCancel, QMessageBox::Retry, MsgResult::Retry},
    };
    for (const auto& c : kCases) {
        MessageRequest request;
        request.buttons = c.buttons;
        const auto box = makeMessageBox(request);
        // click() works on a box that was never shown and records the clicked button, which
        // messageBoxResult then reads. A row must name a button of its own set, because button()
        // returns null for one that is absent.
        box->button(c.click)->click();
        EXPECT_EQ(messageBoxResult(*box), c.result) << int(c.click);
    }
}

TEST(QtMessageBox, UnclickedBoxAnswersItsEscapeButton)
{
    MessageRequest request;
    request.buttons = MsgButtons::YesNoCancel;
    EXPECT_EQ(messageBoxResult(*makeMessageBox(request)), MsgResult::Cancel);
    request.buttons = MsgButtons::YesNo;
    // A YesNo box has no escape button to report, so an unclicked one yields Cancel, a result that
    // none of its buttons can give. Callers that test only for Yes treat it as a refusal.
    EXPECT_EQ(messageBoxResult(*makeMessageBox(request)), MsgResult::Cancel);
    request.buttons = MsgButtons::Ok;
    EXPECT_EQ(messageBoxResult(*makeMessageBox(request)), MsgResult::Ok);
}

TEST(QtMessageBox, TitleIconAndPlainText)
{
    // The application name is shared by the whole program and is put back at the end. The checks
    // in between are EXPECT, not ASSERT, so a failure does not skip that step.
    const QString savedName = QApplication::applicationName();
    QApplication::setApplicationName("Sumbox");

    MessageRequest request;
    request.text = "<b>error copying:</b>\r\nfrom\rto";
    request.icon = MsgIcon::Exclamation;
    auto box = makeMessageBox(request);
    EXPECT_EQ(box->windowTitle(), "Sumbox");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // Tags stay visible because the format is plain text. Both \r\n and a lone \r turn into a
    // single \n, so the Windows line ending does not leave an empty line.
    EXPECT_EQ(box->text(), "<b>error copying:</b>\nfrom\nto");

    request.title = "Cartoline";
    struct IconCase {
        MsgIcon icon;
        QMessageBox::Icon qt;
    };
    constexpr IconCase kIcons[] = {{MsgIcon::None, QMessageBox::NoIcon},
                                   {MsgIcon::Critical, QMessageBox::Critical},
                                   {MsgIcon::Question, QMessageBox::Question},
                                   {MsgIcon::Information, QMessageBox::Information}};
    for (const auto& c : kIcons) {
        request.icon = c.icon;
        box = makeMessageBox(request);
        EXPECT_EQ(box->icon(), c.qt);
        EXPECT_EQ(box->windowTitle(), "Cartoline");
    }
    QApplication::setApplicationName(savedName);
}

TEST(QtInputDialog, ShowsPromptTitleAndDefault)
{
    const auto dialog = makeInputDialog({"Enter <i>code</i>\r\nnow", "", "ABC"});
    EXPECT_EQ(dialog->labelText(), "Enter <i>code</i>\nnow");
    // The request's title is empty, so the dialog takes the application's name, as a message box
    // does.
    EXPECT_EQ(dialog->windowTitle(), QApplication::applicationName());
    EXPECT_EQ(dialog->textValue(), "ABC");
    EXPECT_EQ(dialog->inputMode(), QInputDialog::TextInput);
    // QInputDialog has no accessor for its label, so the test finds it among the children to check
    // that the prompt's tags are not interpreted.
    const auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Normal);
}

TEST(QtInputDialog, MaskedRequestHidesWhatIsTyped)
{
    InputRequest request{"Password", "Zip", ""};
    request.masked = true;
    const auto dialog = makeInputDialog(request);
    EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Password);
    // The edit field is checked as well as the dialog's setting, because the field is what
    // actually draws the typed characters.
    auto* edit = dialog->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

// Titles of small boxes a window manager cut before: each box, shown, is at
// least as wide as its title in bold plus room for a title bar's three buttons.
struct TitleCase {
    const char* title;
    const char* text;
};
constexpr TitleCase kTitleCases[] = {
    {"Monster got YOU", "Sorry !"},
    {"Computer won", "Play again?"},
    {"Kaleidra", "No"},
    {"Tallyboard", "You got it !"},
    {"", "Done"},                              // the application's name
    {"Overwrite the existing list of the best ten players", "?"},
};

// Measures the title independently of titleBarWidth(), so the width tests have a lower bound that
// does not come from the function they check.
int boldTitleWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

TEST(QtMessageBox, IsAtLeastAsWideAsItsTitle)
{
    const QString savedName = QApplication::applicationName();
    QApplication::setApplicationName("Spanwright");
    for (const auto& c : kTitleCases) {
        MessageRequest request;
        request.text = c.text;
        request.title = c.title;
        const auto box = makeMessageBox(request);
        // show() returns at once, unlike exec(), and gives the box its laid-out size. A width read
        // before it would not be the one the user sees.
        box->show();
        // The title is read back from the box, so the row with an empty title is measured with the
        // name set above, "Spanwright".
        const QString shown = box->windowTitle();
        EXPECT_FALSE(shown.isEmpty()) << c.text;
        // Three buttons of 20 pixels add 60 to the bold text width. The check after it compares
        // with the width the dialog code itself asks for.
        EXPECT_GE(box->width(), boldTitleWidth(shown) + 3 * 20) << shown.toStdString();
        EXPECT_GE(box->width(), titleBarWidth(shown, box.get())) << shown.toStdString();
        box->hide();
    }
    QApplication::setApplicationName(savedName);
}

TEST(QtMessageBox, TitleWidthLeavesShortBoxesSmallAndLongTextsWhole)
{
    MessageRequest request;
    request.title = "A";
    request.text = "B";
    auto box = makeMessageBox(request);
    box->show();
    EXPECT_LT(box->width(), 300);
    box->hide();

    // A text wider than its title keeps the width it needs.
    request.text = QString(60, u'W');
    box = makeMessageBox(request);
    box->show();
    EXPECT_GE(box->width(), QFontMetrics(QApplication::font()).horizontalAdvance(request.text));
    box->hide();
}

TEST(QtMessageBox, TitleWiderThanTheScreenStaysOnIt)
{
    MessageRequest request;
    request.title = QString(400, u'M');
    request.text = "t";
    const auto box = makeMessageBox(request);
    box->show();
    const int screenWidth = box->screen()->availableGeometry().width();
    // The width asked for is cut to exactly the available width of the screen the box is on.
    // Uncut, 400 wide letters would demand a box that reaches past the edge.
    EXPECT_EQ(titleBarWidth(request.title, box.get()), screenWidth);
    EXPECT_LE(box->width(), screenWidth);
    box->hide();
}

TEST(QtInputDialog, IsAtLeastAsWideAsItsTitle)
{
    for (const auto& c : kTitleCases) {
        // Here the row's text is the prompt and its title the second field. The row with an empty
        // title relies on the application having a name.
        const auto dialog = makeInputDialog({c.text, c.title, ""});
        dialog->show();
        const QString shown = dialog->windowTitle();
        EXPECT_FALSE(shown.isEmpty()) << c.text;
        EXPECT_GE(dialog->width(), boldTitleWidth(shown) + 3 * 20) << shown.toStdString();
        EXPECT_GE(dialog->width(), titleBarWidth(shown, dialog.get())) << shown.toStdString();
        dialog->hide();
    }
}

TEST(QtFileDialog, FiltersModeAndOptionsFollowTheRequest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileRequest request;
    request.title = "Save scheme";
    request.filter = "Schemes|*.sch|All|*.*";
    request.filterIndex = 2;
    request.initialFolder = dir.path();
    request.fileName = "mine.sch";

    // The second argument chooses saving (true) or opening (false). The request is reused and
    // changed step by step below, so each dialog is built from the fields as they stand at that
    // moment.
    auto save = makeFileDialog(request, true);
    EXPECT_EQ(save->windowTitle(), "Save scheme");
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->nameFilters(), (QStringList{"Schemes (*.sch)", "All (*)"}));
    EXPECT_EQ(save->selectedNameFilter(), "All (*)");
    // The index counts from 1, as in the request: 2 is "All (*)", the second of two filters.
    EXPECT_EQ(selectedFilterIndex(*save), 2);
    // Qt's option is the reverse of the request's field: it is set while overwritePrompt is off
    // and cleared once the field is turned on below.
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link, which would make equal folders look different as text.
    EXPECT_EQ(QDir(save->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());

    request.overwritePrompt = true;
    request.filterIndex = 9; // out of range: the first filter
    save = makeFileDialog(request, true);
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(selectedFilterIndex(*save), 1);

    request.fileMustExist = true;
    // Zero lies outside the range just as 9 does, and also selects the first filter.
    request.filterIndex = 0;
    const auto open = makeFileDialog(request, false);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(selectedFilterIndex(*open), 1);
    request.fileMustExist = false;
    EXPECT_EQ(makeFileDialog(request, false)->fileMode(), QFileDialog::AnyFile);
}

// Qt's dialogs run for real, answered by a timer acting on the modal window.
// A busy machine can leave a dialog open after the first try (a file dialog
// still filling its folder view ignores accept()), so the timer acts again on
// that same dialog until it closes, and never on a later one.

template <typename Dialog>
void whenShown(std::function<void(Dialog*)> act)
{
    // Allocated on the heap because it has to outlive this call: the caller opens its dialog only
    // after whenShown returns, and the dialog's own event loop then delivers the ticks. The timer
    // deletes itself once its dialog has closed.
    auto* timer = new QTimer;
    // QPointer turns null when the dialog is destroyed, so a later tick never reads a dead object.
    // Both states are shared because the lambda, which is not mutable, could not change copies of
    // its own.
    auto target = std::make_shared<QPointer<Dialog>>();
    auto acted = std::make_shared<bool>(false);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, target, acted] {
        // Until it has acted, the timer looks for an active modal window of the wanted type and
        // lets other types pass. Afterwards it keeps to the remembered dialog, so the next one a
        // test opens is left to its own timer.
        Dialog* d = *acted ? target->data() : qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A dialog that is gone or hidden has been answered. deleteLater() is used because the
        // timer is still inside its own signal here.
        if (*acted && (!d || !d->isVisible())) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (!d)
            return;
        *target = d;
        *acted = true;
        // The dialog is already remembered at this point, so if act closes it the next tick stops
        // the timer. If it stays open, the next tick calls act again, which is why each act must
        // bear repeating.
        act(d);
    });
    timer->start();
}

TEST(QtDialogs, EnterTakesTheDefaultButtonAndEscapeTheCancel)
{
    // With a scripted object installed no window would open, and the timer would stay waiting and
    // act on a dialog of some later test.
    ASSERT_EQ(dynamic_cast<ScriptedDialogs*>(&dialogs()), nullptr);
    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    // The second button is the default, so Enter has to give No. The next call makes Yes the
    // default, so its Cancel can only come from Escape.
    EXPECT_EQ(msgBox("Save changes?", MsgButtons::YesNoCancel, "t", MsgIcon::Question, 2), MsgResult::No);

    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(msgBox("Save changes?", MsgButtons::YesNoCancel, "t", MsgIcon::Question, 1), MsgResult::Cancel);
}

TEST(QtDialogs, YesNoBoxStaysOpenOnEscapeAndItsCloseButton)
{
    ASSERT_EQ(dynamic_cast<ScriptedDialogs*>(&dialogs()), nullptr);
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        bool stayedOpen = false;
        // Capturing the local by reference is fine because msgBox blocks until the box closes, and
        // the timer does not call this again after that.
        whenShown<QMessageBox>([&stayedOpen, answer](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            // Lets events left by the key press and the close request run first, so that the
            // visibility check sees their outcome.
            QApplication::processEvents();
            stayedOpen = box->isVisible();
            box->button(answer)->click();
        });
        // The default is No, so a Yes can come only from the click and not from the default
        // button.
        const MsgResult result = msgBox("Discard?", MsgButtons::YesNo, "t", MsgIcon::Question, 2);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(result, answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No);
    }

    // A box that has a Cancel button still takes it for the close button.
    whenShown<QMessageBox>([](QMessageBox* box) { box->close(); });
    EXPECT_EQ(msgBox("Save changes?", MsgButtons::YesNoCancel, "t", MsgIcon::Question, 1), MsgResult::Cancel);
}

TEST(QtDialogs, InputBoxReturnsTypedTextOrEmptyWhenCancelled)
{
    whenShown<QInputDialog>([](QInputDialog* d) {
        // Removes the preset "apple" and also makes a repeated try start afresh, so the text
        // cannot become "adderadder".
        d->setTextValue("");
        QTest::keyClicks(d->focusWidget(), "adder");
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(inputBox("Word?", "t", "apple"), "adder");

    whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
    // Asked through the interface rather than inputBox, because only the optional shows a cancel
    // as distinct from empty text.
    EXPECT_FALSE(dialogs().input({"Word?", "t", "apple"}).has_value());
}

// Only the cancel path runs Qt's file dialog for real: accepting one depends
// on its folder view, which a thread fills, and on a loaded machine that made
// the test hang. What an accepted dialog answers (chosen filter, path) is
// checked on the dialog as built, above.
TEST(QtDialogs, CancelledFileDialogsAnswerNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileRequest request;
    request.filter = "Puzzles|*.puz|All|*.*";
    request.initialFolder = dir.path();
    request.filterIndex = 2;

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    const FileAnswer saved = dialogs().saveFile(request);
    EXPECT_TRUE(saved.cancelled());
    // A cancelled dialog still reports the filter index it was given, so callers have to look at
    // cancelled() and not at the index.
    EXPECT_EQ(saved.filterIndex, 2);

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_TRUE(dialogs().openFile(request).cancelled());
}

TEST(QtDialogs, CancelledFolderPickerGivesEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder picker is a QFileDialog too. The type given here has to match the dialog that
    // opens, otherwise nothing would answer it and the call would block.
    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs().folder("Pick", dir.path()), "");
}

TEST(QtDialogs, PrinterDialogAcceptedOrCancelled)
{
    QPrinter printer;
    whenShown<QPrintDialog>([](QPrintDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs().printer(printer));
    // accept() is virtual in QDialog, so the call through the base class still reaches an override
    // in the print dialog. The same printer object serves after the cancelled try.
    whenShown<QPrintDialog>([](QPrintDialog* d) { static_cast<QDialog*>(d)->accept(); });
    EXPECT_TRUE(dialogs().printer(printer));
}

} // namespace
