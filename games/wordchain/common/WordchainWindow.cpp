/*
 * Runs a word-chain maker's window: it reads the dictionary, carries out the button and menu
 * commands, and drives the search from a timer. choose() takes a hold and starts the timer, and
 * stepSlice() then runs stepSearch() in short slices so that the window keeps responding.
 * finishSearch() or stopSearch() releases the hold. During a slice the search calls back into
 * progress(), continueAfter(), startWord() and message(), so dialogs can open in the middle of a
 * step.
 */
#include "games/wordchain/common/WordchainWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/HelpForm.h"
#include "controls/common/OverwriteQuestion.h"
#include "controls/common/ProgBar.h"
#include "games/wordlists/DictionaryForm.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace wordchain {

namespace {

using platform::qs;

// How long each placed word stays in view before the search goes on, so the
// user can watch the layout fill; trials in between are not paced.
constexpr int kPlacementMs = 30;

} // namespace

// The parameter has been moved from once the body runs, so everything below reads values_. The
// controls must be built before connectControls(), which uses their pointers. No dictionary is
// read here; startUp() does that.
WordchainWindow::WordchainWindow(MakerValues values, QWidget* parent) : QWidget(parent), values_(std::move(values))
{
    setWindowTitle(values_.name);
    siteBase_ = DictionaryForm::siteSetting(values_.name);
    controls_.build(this, values_,
                    {.help = [this] { helpCommand(); },
                     .about = [this] { aboutCommand(); },
                     .exit = [this] { exitCommand(); },
                     .choose = [this](int item) { choose(item); },
                     .filter = this});
    connectControls();
    stepper_ = new QTimer(this);
    // An interval of zero makes the timer fire whenever the event queue has been worked through,
    // so user input is handled between slices.
    stepper_->setInterval(0);
    connect(stepper_, &QTimer::timeout, this, &WordchainWindow::stepSlice);
}

// The help window was created with this window as parent. Deleting it here also takes it out of
// the list of children, so Qt does not delete it a second time, and a null pointer needs no test.
WordchainWindow::~WordchainWindow()
{
    delete help_;
}

// Print, Save and Meaning, and Compile for the line makers, act through eventFilter() on the mouse
// release and not through clicked(), so pressing them from the keyboard does not reach their
// commands.
void WordchainWindow::connectControls()
{
    // Compile opens the popup on the button's release (Sixlock: its click).
    if (values_.sixlock) {
        connect(controls_.compileButton(), &QPushButton::clicked, this, [this] { controls_.popup()->popup(QCursor::pos()); });
    } else {
        controls_.compileButton()->installEventFilter(this);
    }
    controls_.printButton()->installEventFilter(this);
    controls_.saveButton()->installEventFilter(this);
    controls_.meaningButton()->installEventFilter(this);
    connect(controls_.loadButton(), &FNDialog::MouseUp, this, [this](const controls::MouseEvent&) { loadCommand(); });
    connect(controls_.clearButton(), &QPushButton::clicked, this, &WordchainWindow::clearCommand);
    connect(controls_.displayButton(), &QPushButton::clicked, this, &WordchainWindow::displayCommand);
    // The header is redrawn on each change of the number's text, so the picture follows the typing
    // without a separate command.
    connect(controls_.numberBox(), &QLineEdit::textChanged, this, [this] { drawPuzzleHeader(); });
}

// The result comes from the base class, so the watched widget still receives the release and a
// button can pop back up. Adding a watched widget takes both an installEventFilter() call and a
// branch here.
bool WordchainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // This test lets the user cancel by dragging off the button; the picture's branch does not
        // use it.
        const bool over = w && w->rect().contains(me->position().toPoint());
        if (watched == controls_.picture()) {
            haltQuestion();
        } else if (over && watched == controls_.compileButton()) {
            controls_.popup()->popup(controls_.compileButton()->mapToGlobal(me->position().toPoint()));
        } else if (over && watched == controls_.printButton()) {
            printCommand();
        } else if (over && watched == controls_.saveButton()) {
            saveCommand();
        } else if (over && watched == controls_.meaningButton()) {
            meaningCommand();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Tries the maker's own start list first and falls back to the common list if that file does not
// exist. The dictionary must be read before the caption is set, because the caption shows its word
// count.
void WordchainWindow::startUp()
{
    const std::filesystem::path folder = platform::programFolder();
    std::filesystem::path list = platform::findFile(folder, values_.startList.toStdString());
    if (!platform::fileExists(list))
        list = platform::findFile(folder, "L1Ascii.txt");
    readDictionary(qs(list.string()));
    if (!values_.sixlock)
        setWindowTitle(qs(captionText(dictionaryPath_.toStdString(), dict_.count)));
    drawFrame();
}

// Replaces the dictionary and its index together. LineSearch keeps its WordIndex by reference, so
// a search built over the old index must not be stepped once this has run; loadCommand() therefore
// refuses while a search is running.
void WordchainWindow::readDictionary(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The namespace is needed because this member function hides the free function of the same
    // name.
    dict_ = wordchain::readDictionary(path.toStdString(), values_.wordLength, values_.sixlock);
    index_ = std::make_unique<WordIndex>(dict_);
    dictionaryPath_ = path;
    QApplication::restoreOverrideCursor();
    const QString reader = qs(readerText(path.toStdString(), dict_.count));
    if (values_.sixlock) {
        // The label is narrow: it names the file; its tooltip gives the path.
        controls_.dictionaryLabel()->setText(QFileInfo(path).fileName());
        controls_.dictionaryLabel()->setToolTip(reader);
    } else {
        controls_.loadButton()->setToolTip(reader);
    }
    // Runs once the new index and path are in place, and before the messages below, so nothing
    // waits on the user's answer to a dialog.
    dictionaryChanged();
    // An error takes precedence over truncation, so this function gives at most one message per
    // read.
    if (!dict_.error.empty())
        say(qs(dict_.error) + "\r\nThe dictionary holds no words.");
    else if (dict_.truncated)
        say(QStringLiteral("Only the first %1 words of the list were read.").arg(Dictionary::kCapacity));
}

void WordchainWindow::say(const QString& text)
{
    platform::MessageRequest r;
    r.text = text;
    r.title = values_.name;
    platform::dialogs().message(r, this);
}

void WordchainWindow::message(const std::string& text)
{
    say(qs(text));
}

bool WordchainWindow::askYesNo(const QString& text)
{
    platform::MessageRequest r;
    r.text = text;
    r.title = values_.name;
    r.buttons = platform::MsgButtons::YesNo;
    return platform::dialogs().message(r, this) == platform::MsgResult::Yes;
}

// Item 0 begins with a random word and item 1 with a given one. The function returns as soon as
// the timer is started; the search itself runs later, in stepSlice().
void WordchainWindow::choose(int item)
{
    // One search at a time; Cancel and the separator start nothing.
    if (searching() || item < 0 || item > 1)
        return;
    // The picker is a member because the search goes on using it after this call returns.
    // Assigning a new one destroys the previous run's picker, which is another reason to refuse a
    // second search above.
    picker_ = std::make_unique<Picker>(platform::rng(), clockSeeding_, !values_.sixlock);
    // The hold lasts for the whole run and is released in finishSearch() or stopSearch(); a new
    // way of ending a run must release it too.
    hold_.emplace(guard_.hold());
    if (values_.sixlock)
        controls_.solutionFrame()->setEnabled(false);
    // A halt question can still be open when its run ends, and a Yes given then would leave the
    // flag raised. Clearing it here keeps that answer from halting the new run.
    haltRequested_ = false;
    lastStatus_.reset();
    beginSearch(item == 0, *picker_);
    stepper_->start(0);
}

// Works for about 12 ms, or until a word is placed, and then returns to the event loop. The time
// is checked between steps only: with steps of 5 ms, a third one starts at 10 ms and the slice
// ends at 15.
void WordchainWindow::stepSlice()
{
    // A dialog opened from within a step can run its own event loop, in which this timer fires
    // again. The flag keeps such a call from entering stepSearch() while an earlier one is
    // unfinished.
    if (inStep_ || !searching())
        return;
    inStep_ = true;
    QElapsedTimer t;
    t.start();
    Status s = Status::Running;
    // Cleared for each slice, so that only a word placed in this slice ends the loop early and
    // earns the longer pause.
    placedWord_ = false;
    while (s == Status::Running && t.elapsed() < 12 && searching() && !placedWord_)
        s = stepSearch();
    inStep_ = false;
    // The run may have been stopped during the step, for instance by closing the window, so
    // searching() is asked again before finishing. Otherwise the next slice comes after
    // kPlacementMs if a word was placed, or at once if not. Setting the interval does not restart
    // a stopped timer.
    if (s != Status::Running && searching())
        finishSearch(s);
    else
        stepper_->setInterval(placedWord_ ? kPlacementMs : 0);
}

// Ends a run that came to its own conclusion. The timer, hold and status are settled before
// searchEnded() and the message, so both meet a window that is no longer in a run. Only the cell
// bar is reset; the whole-puzzle bar keeps its last value.
void WordchainWindow::finishSearch(Status s)
{
    stepper_->stop();
    hold_.reset();
    lastStatus_ = s;
    haltRequested_ = false;
    if (values_.sixlock)
        controls_.solutionFrame()->setEnabled(true);
    controls_.cellBar()->SetValue(0);
    controls_.cellBar()->SetCaption(QString());
    searchEnded(s);
    if (s == Status::Completed)
        say(QStringLiteral("Solution completed"));
}

// Ends a run from outside, without searchEnded() or a message, which suits a window that is
// closing. With no search running it returns early and leaves the last run's status as it was.
void WordchainWindow::stopSearch()
{
    if (!searching())
        return;
    stepper_->stop();
    hold_.reset();
    lastStatus_ = Status::Halted;
    if (values_.sixlock)
        controls_.solutionFrame()->setEnabled(true);
}

void WordchainWindow::progress(int placed, int total, int tried, int candidates, int hexagon)
{
    controls_.wholeBar()->Setmax(total);
    controls_.wholeBar()->SetValue(placed);
    if (values_.sixlock)
        controls_.wholeBar()->SetCaption(QStringLiteral("Solution"));
    // With no candidates the bar is just emptied, so its maximum is never set to 0. For 3 tried
    // out of 40, the maximum becomes 40 and the value 3.
    if (candidates > 0) {
        controls_.cellBar()->Setmax(candidates);
        controls_.cellBar()->SetValue(tried);
    } else {
        controls_.cellBar()->SetValue(0);
    }
    if (values_.sixlock)
        controls_.cellBar()->SetCaption(hexagon > 0 ? QStringLiteral("cell#") + qs(platform::numberText(hexagon)) : QString());
}

// Only Yes continues the search; any other result of the dialog counts as declining.
bool WordchainWindow::continueAfter(std::int64_t tries)
{
    return askYesNo(QStringLiteral("No solution in more than") + qs(platform::numberText(static_cast<double>(tries))) +
                    QStringLiteral(" tries, do you wish to continue"));
}

// Cancel and an empty entry stay distinct: the first gives nullopt, the second an empty string.
// The text is passed on as typed, and checking its length and letters is left to the caller.
std::optional<std::string> WordchainWindow::startWord(const std::string& prompt, const std::string& title)
{
    platform::InputRequest r;
    r.prompt = qs(prompt);
    r.title = qs(title);
    std::optional<QString> answer = platform::dialogs().input(r, this);
    if (!answer)
        return std::nullopt;
    return answer->toStdString();
}

// Only raises a flag; the run ends when the search next looks at it. The question is asked from an
// event and not from a step, so inStep_ does not hold the timer back while it is open.
void WordchainWindow::haltQuestion()
{
    if (haltQuestionApplies() && askYesNo(QStringLiteral("Halt solution?")))
        haltRequested_ = true;
}

// The line makers need a complete solution before clues can be drawn from it; Sixlock skips that
// condition.
void WordchainWindow::clearCommand()
{
    if (!values_.sixlock && !solutionComplete()) {
        say(QStringLiteral("Compile the solution first"));
        return;
    }
    drawClueSheet();
}

void WordchainWindow::displayCommand()
{
    showSolution();
}

// An empty path means the dialog was cancelled, and declining to overwrite also leaves without a
// message.
void WordchainWindow::saveCommand()
{
    controls_.bitmapPicker()->SetTitle(QStringLiteral("Select destination file for a bitmap copy of this puzzle"));
    controls_.bitmapPicker()->SetFileTypes(QStringLiteral("*.bmp"));
    controls_.bitmapPicker()->SetFileTypesName(values_.name + QStringLiteral(" Bitmap Files"));
    controls_.bitmapPicker()->SetDefaultDir(qs(platform::programFolder().string()));
    const QString path = controls_.bitmapPicker()->GetFileName(QStringLiteral("SAVE"));
    if (path.isEmpty() || !OverwriteQuestion(path, this))
        return;
    // The picture box's own image; the clipboard is left as it is.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The picture is encoded in memory first, so a failed encoding never touches the destination
    // file. It is then stored as a made-up Failed result, which lets one test of written cover
    // both failures while encoded selects the reason shown. The byte count is passed explicitly
    // because BMP data contains zero bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = controls_.picture()->image().save(&buffer, "BMP");
    const platform::WriteResult written =
        encoded ? platform::writeAtomic(path.toStdString(),
                                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                : platform::WriteResult{platform::WriteError::Failed};
    // Restored before any message, so that the dialogs do not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        say(QStringLiteral("The bitmap could not be written to:\r\n") + path + QStringLiteral("\r\n") +
            (encoded ? qs(written.reason()) : QStringLiteral("the picture could not be made")));
        return;
    }
    // The size is read back from the file on disk and not taken from the buffer.
    say(values_.name + QStringLiteral(" copied to:\r\n") + path + QStringLiteral("\r\n") +
        qs(platform::numberText(static_cast<double>(QFileInfo(path).size()))) + QStringLiteral(" bytes"));
}

void WordchainWindow::printCommand()
{
    if (searching())
        return;
    if (!values_.sixlock && !solutionComplete()) {
        say(QStringLiteral("Compile the solution first"));
        return;
    }
    if (!askYesNo(QStringLiteral("Do you wish to print?")))
        return;
    const std::optional<QString> pdf = platform::choosePrintTarget(this, qs(platform::currentFolder().string()),
                                                                   values_.name + QStringLiteral(".pdf"), pdfOutput_);
    // The answer has three cases: nullopt is a cancel, an empty string means the printer, and any
    // other text is the path of a PDF file. The PDF target must be set before the sheets are
    // printed.
    if (!pdf)
        return;
    platform::PrinterObject printer;
    if (!pdf->isEmpty())
        printer.setPdfOutput(*pdf);
    printSheets(printer);
    if (printer.endDoc())
        say(QStringLiteral("Done"));
    else
        say(QStringLiteral("Printing failed: ") + printer.errorText());
}

// Converts the image's pixels to twips and scales width and height alike, so the proportions hold.
// The position is not scaled: at 0.5 the picture is half as large but keeps its corner at x, y.
void WordchainWindow::paintPicture(platform::PrinterObject& printer, double x, double y, double scale)
{
    const QImage image = controls_.picture()->image();
    printer.paintPicture(image, x, y, image.width() * platform::kTwipsPerPixel * scale, image.height() * platform::kTwipsPerPixel * scale);
}

void WordchainWindow::loadCommand()
{
    if (searching())
        return;
    controls_.loadButton()->SetTitle(QStringLiteral("Select Dictionary file"));
    controls_.loadButton()->SetFileTypes(QStringLiteral("*.txt;*.dat;*.dic"));
    controls_.loadButton()->SetFileTypesName(QStringLiteral("Dictionary Files"));
    controls_.loadButton()->SetDefaultDir(qs(platform::programFolder().string()));
    const QString path = controls_.loadButton()->GetFileName(QStringLiteral("OPEN"));
    if (path.isEmpty())
        return;
    readDictionary(path);
    say(qs(loadMessage(path.toStdString(), dict_.count)));
    // readDictionary() has just set the reader text as the button's tooltip; for the line makers
    // the caption replaces it here, so tooltip and window title agree after a load.
    if (!values_.sixlock) {
        const QString caption = qs(captionText(path.toStdString(), dict_.count));
        controls_.loadButton()->setToolTip(caption);
        setWindowTitle(caption);
    }
}

void WordchainWindow::meaningCommand()
{
    if (controls_.wordBox()->text().isEmpty())
        return;
    DictionaryForm form(siteBase_);
    form.SetTag(controls_.wordBox()->text());
    if (!form.Show())
        say(DictionaryForm::failureText(form.address(), values_.name));
}

// The help window is made on first use and then kept, but its page and modality are set on each
// call. Qt applies a change of modality only when a window is next shown, so it is set before the
// window is brought forward.
void WordchainWindow::helpCommand()
{
    if (!help_)
        help_ = new HelpForm(values_.name + QStringLiteral(" Help"), HelpForm::Variant::Standard, this);
    help_->SetTag(qs((platform::programFolder() / values_.helpPage.toStdString()).string()));
    help_->setWindowModality(values_.helpModal ? Qt::ApplicationModal : Qt::NonModal);
    platform::bringForward(*help_);
}

void WordchainWindow::aboutCommand()
{
    AboutForm about(values_.name,
                    values_.aboutLine + QStringLiteral("\n\nA word-chain puzzle maker: it fills its layout with "
                                                       "dictionary words, then prints the clues and the solution."),
                    QImage(), AboutForm::Closing::Standard, this);
    about.exec();
}

// Goes through close() so that the menu's Exit and the window's own close button both end in
// closeEvent().
void WordchainWindow::exitCommand()
{
    close();
}

void WordchainWindow::closeEvent(QCloseEvent* event)
{
    // Closing acts as Exit: the search stops and the other windows go too.
    stopSearch();
    if (help_)
        help_->close();
    event->accept();
}

} // namespace wordchain
