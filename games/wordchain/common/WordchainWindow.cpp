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

WordchainWindow::WordchainWindow(MakerValues values, QWidget* parent) : QWidget(parent), values_(std::move(values))
{
    setWindowTitle(values_.name);
    siteBase_ = DictionaryForm::siteSetting(values_.name);
    buildControls();
    stepper_ = new QTimer(this);
    stepper_->setInterval(0);
    connect(stepper_, &QTimer::timeout, this, &WordchainWindow::stepSlice);
}

WordchainWindow::~WordchainWindow()
{
    delete help_;
}

void WordchainWindow::place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(x / platform::kTwipsPerPixel, y / platform::kTwipsPerPixel, width / platform::kTwipsPerPixel, height / platform::kTwipsPerPixel);
}

void WordchainWindow::buildControls()
{
    const int barHeight = buildMenus();
    QWidget* body = new QWidget(this);
    body->setGeometry(0, barHeight, values_.clientWidth / platform::kTwipsPerPixel, values_.clientHeight / platform::kTwipsPerPixel);
    setFixedSize(values_.clientWidth / platform::kTwipsPerPixel, values_.clientHeight / platform::kTwipsPerPixel + barHeight);
    const QFont arial = platform::screenFont(QStringLiteral("Arial"), 8);
    buildSolutionFrame(body, arial);
    if (!values_.sixlock)
        placeLineMakerControls();
    else
        placeSixlockControls(arial);
    for (ProgBar* bar : {prgcell_, prgsol_}) {
        bar->SetBarColor(platform::rgb(0, 0, 160));
        bar->SetValue(0);
        bar->SetCaption(QString());
    }
    connectControls();
}

// The program's menu and the Compile popup; returns the menu bar's height.
int WordchainWindow::buildMenus()
{
    const bool six = values_.sixlock;
    menuBar_ = new QMenuBar(this);
    QMenu* top = menuBar_->addMenu(values_.name);
    top->addAction(QStringLiteral("Help"), this, &WordchainWindow::helpCommand);
    top->addAction(QStringLiteral("About"), this, &WordchainWindow::aboutCommand);
    top->addSeparator();
    top->addAction(QStringLiteral("Exit"), this, &WordchainWindow::exitCommand);
    const int barHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, values_.clientWidth / platform::kTwipsPerPixel, barHeight);

    popup_ = new QMenu(this);
    const QStringList items = six ? QStringList{"Random Start", "Given Start", "-", "Cancel"}
                                  : QStringList{"Start with Random Word", "Start with Given Word", "-", "Cancel"};
    for (int i = 0; i < items.size(); ++i) {
        QAction* a = items[i] == "-" ? popup_->addSeparator() : popup_->addAction(items[i]);
        connect(a, &QAction::triggered, this, [this, i] { choose(i); });
    }
    return barHeight;
}

// The drawing and the solution frame's controls, placed by the layouts below.
void WordchainWindow::buildSolutionFrame(QWidget* body, const QFont& arial)
{
    const bool six = values_.sixlock;
    picture_ = new platform::Surface(body);
    picture_->setFont(platform::screenFont(QStringLiteral("Courier New"), 16.5, true));
    picture_->setDrawingFont(picture_->font());
    picture_->setBackColour(platform::rgb(255, 255, 255));
    picture_->installEventFilter(this);
    solutionFrame_ = new QGroupBox(QStringLiteral("Solution"), body);
    solutionFrame_->setFont(arial);
    numberLabel_ = new QLabel(QStringLiteral("Number"), solutionFrame_);
    numberBox_ = new QLineEdit(solutionFrame_);
    compile_ = new QPushButton(QStringLiteral("Compile"), solutionFrame_);
    compile_->setToolTip(QStringLiteral("Find the solution words"));
    display_ = new QPushButton(six ? QStringLiteral("Display Solution") : QStringLiteral("Display"), solutionFrame_);
    display_->setToolTip(QStringLiteral("Display existing solution words"));
    clear_ = new QPushButton(six ? QStringLiteral("Clear Solution") : QStringLiteral("Clear"), solutionFrame_);
    clear_->setToolTip(QStringLiteral("Erase existing solution words"));
    save_ = new QPushButton(QStringLiteral("Save"), solutionFrame_);
    save_->setToolTip(QStringLiteral("Save existing display as bmp file"));
    print_ = new QPushButton(QStringLiteral("Print"), solutionFrame_);
    print_->setToolTip(QStringLiteral("Print clues and solution on one page"));
    loadButton_ = new FNDialog(solutionFrame_, FNDialog::Build::SingleFilter);
    loadButton_->SetCaption(QStringLiteral("Load Dictionary"));
    loadButton_->setToolTip(QStringLiteral("Load a new Dictionary"));
    wordBox_ = new QLineEdit(solutionFrame_);
    meaning_ = new QPushButton(QStringLiteral("Meaning"), solutionFrame_);
    meaning_->setToolTip(QStringLiteral("Find the meaning of the word selected"));
    progressFrame_ = new QGroupBox(QStringLiteral("Progress"), solutionFrame_);
    prgcell_ = new ProgBar(progressFrame_, ProgBar::Build::DrawnBar);
    prgsol_ = new ProgBar(progressFrame_, ProgBar::Build::DrawnBar);
    bitmapPicker_ = new FNDialog(body, FNDialog::Build::SingleFilter);
    bitmapPicker_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{numberLabel_, numberBox_, compile_, display_, clear_, save_, print_, loadButton_,
                                                      wordBox_, meaning_, progressFrame_})
        w->setFont(arial);
}

// The line makers' layout, in twips.
void WordchainWindow::placeLineMakerControls()
{
    place(picture_, 30, 30, values_.clientWidth - 75, 7350);
    place(solutionFrame_, 30, 7410, 10920, 1005);
    place(numberLabel_, 210, 300, 600, 250);
    place(numberBox_, 195, 585, 585, 315);
    place(compile_, 888, 225, 1650, 350);
    place(loadButton_, 888, 588, 1650, 350);
    place(clear_, 2592, 225, 1650, 350);
    place(display_, 2592, 588, 1650, 350);
    place(save_, 4296, 225, 1650, 350);
    place(print_, 4296, 588, 1650, 350);
    place(wordBox_, 6000, 225, 1650, 350);
    place(meaning_, 6000, 588, 1650, 350);
    place(progressFrame_, 7770, 150, 3045, 750);
    place(prgcell_, 75, 330, 1400, 300);
    place(prgsol_, 1530, 330, 1400, 300);
}

// Sixlock's layout, in twips, with its dictionary label.
void WordchainWindow::placeSixlockControls(const QFont& arial)
{
    dictionaryLabel_ = new QLabel(QStringLiteral("Label2"), solutionFrame_);
    dictionaryLabel_->setFont(arial);
    place(picture_, 24, 24, 7695, 5520);
    place(solutionFrame_, 36, 5610, 7680, 1452);
    place(compile_, 936, 312, 1500, 350);
    place(display_, 936, 672, 1500, 350);
    place(clear_, 936, 1020, 1500, 350);
    place(dictionaryLabel_, 2520, 312, 1500, 350);
    place(loadButton_, 2520, 672, 1500, 350);
    place(save_, 2520, 1020, 1500, 350);
    place(wordBox_, 4128, 312, 1500, 350);
    place(meaning_, 4128, 672, 1500, 350);
    place(print_, 4128, 1020, 1500, 350);
    place(numberLabel_, 192, 432, 600, 250);
    place(numberBox_, 168, 672, 585, 315);
    place(progressFrame_, 5760, 192, 1812, 1164);
    place(prgcell_, 72, 336, 1620, 300);
    place(prgsol_, 72, 672, 1620, 300);
}

void WordchainWindow::connectControls()
{
    // Compile opens the popup on the button's release (Sixlock: its click).
    if (values_.sixlock) {
        connect(compile_, &QPushButton::clicked, this, [this] { popup_->popup(QCursor::pos()); });
    } else {
        compile_->installEventFilter(this);
    }
    print_->installEventFilter(this);
    save_->installEventFilter(this);
    meaning_->installEventFilter(this);
    connect(loadButton_, &FNDialog::MouseUp, this, [this](const controls::MouseEvent&) { loadCommand(); });
    connect(clear_, &QPushButton::clicked, this, &WordchainWindow::clearCommand);
    connect(display_, &QPushButton::clicked, this, &WordchainWindow::displayCommand);
    connect(numberBox_, &QLineEdit::textChanged, this, [this] { drawPuzzleHeader(); });
}

bool WordchainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        const bool over = w && w->rect().contains(me->position().toPoint());
        if (watched == picture_) {
            haltQuestion();
        } else if (over && watched == compile_) {
            popup_->popup(compile_->mapToGlobal(me->position().toPoint()));
        } else if (over && watched == print_) {
            printCommand();
        } else if (over && watched == save_) {
            saveCommand();
        } else if (over && watched == meaning_) {
            meaningCommand();
        }
    }
    return QWidget::eventFilter(watched, event);
}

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

void WordchainWindow::readDictionary(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dict_ = wordchain::readDictionary(path.toStdString(), values_.wordLength, values_.sixlock);
    index_ = std::make_unique<WordIndex>(dict_);
    dictionaryPath_ = path;
    QApplication::restoreOverrideCursor();
    const QString reader = qs(readerText(path.toStdString(), dict_.count));
    if (values_.sixlock) {
        // The label is narrow: it names the file; its tooltip gives the path.
        dictionaryLabel_->setText(QFileInfo(path).fileName());
        dictionaryLabel_->setToolTip(reader);
    } else {
        loadButton_->setToolTip(reader);
    }
    dictionaryChanged();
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

void WordchainWindow::choose(int item)
{
    // One search at a time; Cancel and the separator start nothing.
    if (searching() || item < 0 || item > 1)
        return;
    picker_ = std::make_unique<Picker>(platform::rng(), clockSeeding_, !values_.sixlock);
    hold_.emplace(guard_.hold());
    if (values_.sixlock)
        solutionFrame_->setEnabled(false);
    haltRequested_ = false;
    lastStatus_.reset();
    beginSearch(item == 0, *picker_);
    stepper_->start(0);
}

void WordchainWindow::stepSlice()
{
    if (inStep_ || !searching())
        return;
    inStep_ = true;
    QElapsedTimer t;
    t.start();
    Status s = Status::Running;
    placedWord_ = false;
    while (s == Status::Running && t.elapsed() < 12 && searching() && !placedWord_)
        s = stepSearch();
    inStep_ = false;
    if (s != Status::Running && searching())
        finishSearch(s);
    else
        stepper_->setInterval(placedWord_ ? kPlacementMs : 0);
}

void WordchainWindow::finishSearch(Status s)
{
    stepper_->stop();
    hold_.reset();
    lastStatus_ = s;
    haltRequested_ = false;
    if (values_.sixlock)
        solutionFrame_->setEnabled(true);
    prgcell_->SetValue(0);
    prgcell_->SetCaption(QString());
    searchEnded(s);
    if (s == Status::Completed)
        say(QStringLiteral("Solution completed"));
}

void WordchainWindow::stopSearch()
{
    if (!searching())
        return;
    stepper_->stop();
    hold_.reset();
    lastStatus_ = Status::Halted;
    if (values_.sixlock)
        solutionFrame_->setEnabled(true);
}

void WordchainWindow::progress(int placed, int total, int tried, int candidates, int hexagon)
{
    prgsol_->Setmax(total);
    prgsol_->SetValue(placed);
    if (values_.sixlock)
        prgsol_->SetCaption(QStringLiteral("Solution"));
    if (candidates > 0) {
        prgcell_->Setmax(candidates);
        prgcell_->SetValue(tried);
    } else {
        prgcell_->SetValue(0);
    }
    if (values_.sixlock)
        prgcell_->SetCaption(hexagon > 0 ? QStringLiteral("cell#") + qs(platform::numberText(hexagon)) : QString());
}

bool WordchainWindow::continueAfter(std::int64_t tries)
{
    return askYesNo(QStringLiteral("No solution in more than") + qs(platform::numberText(static_cast<double>(tries))) +
                    QStringLiteral(" tries, do you wish to continue"));
}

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

void WordchainWindow::haltQuestion()
{
    if (haltQuestionApplies() && askYesNo(QStringLiteral("Halt solution?")))
        haltRequested_ = true;
}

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

void WordchainWindow::saveCommand()
{
    bitmapPicker_->SetTitle(QStringLiteral("Select destination file for a bitmap copy of this puzzle"));
    bitmapPicker_->SetFileTypes(QStringLiteral("*.bmp"));
    bitmapPicker_->SetFileTypesName(values_.name + QStringLiteral(" Bitmap Files"));
    bitmapPicker_->SetDefaultDir(qs(platform::programFolder().string()));
    const QString path = bitmapPicker_->GetFileName(QStringLiteral("SAVE"));
    if (path.isEmpty() || !OverwriteQuestion(path, this))
        return;
    // The picture box's own image; the clipboard is left as it is.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = picture_->image().save(&buffer, "BMP");
    const platform::WriteResult written =
        encoded ? platform::writeAtomic(path.toStdString(),
                                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                : platform::WriteResult{platform::WriteError::Failed};
    QApplication::restoreOverrideCursor();
    if (!written) {
        say(QStringLiteral("The bitmap could not be written to:\r\n") + path + QStringLiteral("\r\n") +
            (encoded ? qs(written.reason()) : QStringLiteral("the picture could not be made")));
        return;
    }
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

void WordchainWindow::paintPicture(platform::PrinterObject& printer, double x, double y, double scale)
{
    const QImage image = picture_->image();
    printer.paintPicture(image, x, y, image.width() * platform::kTwipsPerPixel * scale, image.height() * platform::kTwipsPerPixel * scale);
}

void WordchainWindow::loadCommand()
{
    if (searching())
        return;
    loadButton_->SetTitle(QStringLiteral("Select Dictionary file"));
    loadButton_->SetFileTypes(QStringLiteral("*.txt;*.dat;*.dic"));
    loadButton_->SetFileTypesName(QStringLiteral("Dictionary Files"));
    loadButton_->SetDefaultDir(qs(platform::programFolder().string()));
    const QString path = loadButton_->GetFileName(QStringLiteral("OPEN"));
    if (path.isEmpty())
        return;
    readDictionary(path);
    say(qs(loadMessage(path.toStdString(), dict_.count)));
    if (!values_.sixlock) {
        const QString caption = qs(captionText(path.toStdString(), dict_.count));
        loadButton_->setToolTip(caption);
        setWindowTitle(caption);
    }
}

void WordchainWindow::meaningCommand()
{
    if (wordBox_->text().isEmpty())
        return;
    DictionaryForm form(siteBase_);
    form.SetTag(wordBox_->text());
    if (!form.Show())
        say(DictionaryForm::failureText(form.address(), values_.name));
}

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
