/*
 * Runs the puzzle's window: it lays out the board and the controls, loads the word table, and
 * turns menu and button commands into searches, redraws, prints and saves. A search runs inside
 * runSearch on the window's own thread; the search object calls back after each placement, and
 * that callback draws the new hexagon, gives waiting events a turn and says whether to go on. The
 * busy guard is held for the length of a search, and the commands that start a search or redraw,
 * replace, print or save the board return at once while it is held. Views are drawn from a
 * snapshot taken by state(), so the same solution can be shown as clues or in full without
 * searching again.
 */
#include "games/words/lettrix/LettrixWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/HelpForm.h"
#include "controls/common/OverwriteQuestion.h"
#include "games/common/GameWindowServices.h"
#include "games/wordlists/DictionaryForm.h"
#include "games/wordlists/PlainWordList.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window_place.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace lettrix;
using platform::twipsRect;

namespace {

// Milliseconds a search may run before its next placement lets events in. A larger value makes
// Halt and Escape answer later; a smaller one spends more of the search on waiting.
constexpr int kYieldEveryMs = 30;
using platform::qs;

// The result ends in exactly the slash that callers need to append a bare file name, as showHelp
// does. A folder that already ends in one, such as the root, gets no second slash.
QString programFolderText()
{
    QString folder = qs(platform::programFolder().string());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

// The order of the build steps matters: connectCommands needs the buttons made by
// buildSolutionFrame, and the heading drawn at first paint reads the number box made there too.
LettrixWindow::LettrixWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      rng_(platform::rng()), search_(platform::rng(), true), pacer_(this)
{
    setWindowTitle(QStringLiteral("Lettrix"));
    // showSolutionMenu opens its menu through this callable, so another way of choosing can be put
    // in its place. QMenu::exec blocks until the menu closes and returns null when nothing was
    // picked.
    runMenu_ = [](QMenu& menu, const QPoint& at) { return menu.exec(at); };
    siteBase_ = DictionaryForm::siteSetting(QStringLiteral("Lettrix"));
    buildMenuBar();
    auto* client = new QWidget(this);
    // Layout sizes are written in twips and turned into pixels here: 8265 / 15 gives 551 wide and
    // 6540 / 15 gives 436 high.
    client->setFixedSize(platform::twipsToPixelsRounded(8265), platform::twipsToPixelsRounded(6540));
    setCentralWidget(client);
    // Comes after the menu bar and the central widget are in place, because the size hint has to
    // cover both.
    setFixedSize(sizeHint());

    board_ = new platform::Surface(client);
    board_->setGeometry(twipsRect(24, 24, 8175, 5400));
    board_->setBackColour(platform::paletteColour(15));
    board_->setScaleMode(platform::ScaleMode::Twips);
    buildSolutionFrame(client);
    buildSolutionMenu();
    connectCommands();

    // The empty board is drawn when the box is first painted, after the
    // window shows.
    board_->drawBeforeFirstPaint([this] {
        // Runs later than the constructor, so the heading shows whatever the number box holds at
        // first paint.
        drawEmptyBoard(*board_, geometry_);
        drawHeading(*board_, numberBox_->text().toStdString());
    });
    // Left to the end because an unreadable list opens a message box with this window as its
    // parent.
    loadLevelList();
}

void LettrixWindow::buildMenuBar()
{
    auto* menu = menuBar()->addMenu(QStringLiteral("Lettrix"));
    connect(menu->addAction(QStringLiteral("Help")), &QAction::triggered, this, &LettrixWindow::showHelp);
    connect(menu->addAction(QStringLiteral("About")), &QAction::triggered, this, [this] {
        gamewindow::showAbout(this, QStringLiteral("Lettrix"), QStringLiteral("Lettrix - March 2003"), QImage(),
                          QStringLiteral("LettrixAbout"));
    });
    menu->addSeparator();
    // Leaves through close(), so closeEvent runs and ends a search that is still going.
    connect(menu->addAction(QStringLiteral("Exit")), &QAction::triggered, this, &QWidget::close);
}

// The frame under the board: the puzzle number, the word box and the buttons.
void LettrixWindow::buildSolutionFrame(QWidget* client)
{
    auto* frame1 = new QGroupBox(QStringLiteral("Solution"), client);
    frame1->setGeometry(twipsRect(60, 5490, 8160, 1005));
    const QFont arial = platform::screenFont(QStringLiteral("Arial"), 8.25);
    // Positions are twips inside the frame, not the window. The frame is the Qt parent of each
    // button and deletes it.
    auto button = [&](const char* caption, double x, double y, const char* tip) {
        auto* b = new QPushButton(QString::fromLatin1(caption), frame1);
        b->setGeometry(twipsRect(x, y, 1750, 350));
        b->setFont(arial);
        b->setToolTip(QString::fromLatin1(tip));
        return b;
    };
    auto* label3 = new QLabel(QStringLiteral("Number"), frame1);
    label3->setGeometry(twipsRect(210, 300, 600, 240));
    numberBox_ = new QLineEdit(frame1);
    numberBox_->setGeometry(twipsRect(210, 570, 600, 315));
    compileButton_ = button("Compile", 870, 225, "Find the solution words");
    // This object is both the visible Load Dictionary button and the file chooser that its own
    // click opens.
    loadDictionaryPicker_ = new FNDialog(frame1, FNDialog::Build::SingleFilter);
    loadDictionaryPicker_->setGeometry(twipsRect(870, 585, 1750, 350));
    loadDictionaryPicker_->SetCaption(QStringLiteral("Load Dictionary"));
    loadDictionaryPicker_->setFont(arial);
    loadDictionaryPicker_->setToolTip(QStringLiteral("Load a new Dictionary"));
    clearButton_ = button("Clear", 2685, 225, "Erase existing solution words");
    displayButton_ = button("Display", 2685, 588, "Display existing solution words");
    copyx_ = button("Save", 4500, 225, "Save existing display as bmp file");
    printx_ = button("Print", 4500, 588, "Print clues and solution on one page");
    wordBox_ = new QLineEdit(frame1);
    wordBox_->setGeometry(twipsRect(6315, 225, 1750, 315));
    meaning_ = button("Meaning", 6315, 588, "Find the meaning of the word selected");
    // Used just for its file dialog: saveBitmap calls it from the Save button, so the control
    // itself stays hidden.
    bitmapPicker_ = new FNDialog(this, FNDialog::Build::SingleFilter);
    bitmapPicker_->hide();
}

// The indexes are relied on elsewhere: showSolutionMenu compares the chosen action with entries 0,
// 1 and 3, and the busy guard disables 0 and 1. Entry 2 is the separator, kept so that the numbers
// match the menu rows.
void LettrixWindow::buildSolutionMenu()
{
    solutionx_ = new QMenu(QStringLiteral("Solution"), this);
    solx_[0] = solutionx_->addAction(QStringLiteral("Start with a Random Word"));
    solx_[1] = solutionx_->addAction(QStringLiteral("Start with a Selected Word"));
    solx_[2] = solutionx_->addSeparator();
    solx_[3] = solutionx_->addAction(QStringLiteral("Cancel"));
}

void LettrixWindow::connectCommands()
{
    connect(compileButton_, &QPushButton::clicked, this, [this] {
        if (guard_.busy())
            stopSearch(); // the button reads "Halt" while a search runs
        else
            showSolutionMenu();
    });
    connect(clearButton_, &QPushButton::clicked, this, &LettrixWindow::clueView);
    connect(displayButton_, &QPushButton::clicked, this, &LettrixWindow::solutionView);
    connect(printx_, &QPushButton::clicked, this, &LettrixWindow::print);
    connect(copyx_, &QPushButton::clicked, this, &LettrixWindow::saveBitmap);
    connect(loadDictionaryPicker_, &FNDialog::Click, this, &LettrixWindow::loadDictionaryCommand);
    connect(meaning_, &QPushButton::clicked, this, &LettrixWindow::meaning);
    // Typing a number updates the heading at once. During a search the heading is left alone,
    // since runSearch redraws it when the search ends.
    connect(numberBox_, &QLineEdit::textChanged, this, [this] {
        if (!guard_.busy())
            redrawHeading();
    });
    // While a search runs, only the Solution menu's Cancel and the window's
    // own close act; the commands that redraw or replace the board wait.
    guard_.setOnChange([this](bool busy) {
        // The Compile button is left out on purpose: it has to stay enabled to serve as Halt. The
        // word box and Meaning stay enabled as well, as they do not touch the board.
        for (QWidget* w : std::initializer_list<QWidget*>{clearButton_, displayButton_, copyx_, printx_, loadDictionaryPicker_, numberBox_})
            w->setEnabled(!busy);
        solx_[0]->setEnabled(!busy);
        solx_[1]->setEnabled(!busy);
        compileButton_->setText(busy ? QStringLiteral("Halt") : QStringLiteral("Compile"));
        compileButton_->setToolTip(busy ? QStringLiteral("Stop the search (Escape)")
                                   : QStringLiteral("Find the solution words"));
        if (busy)
            setCursor(Qt::BusyCursor);
        else
            unsetCursor();
    });
}

// Drawing code takes the board from here, so that the drawing queued for the first paint is done
// before its own and cannot land on top of it later.
platform::Surface& LettrixWindow::drawingBoard()
{
    board_->drawPending();
    return *board_;
}

LettrixWindow::~LettrixWindow()
{
    stopRequested_ = true;
    pacer_.stop();
}

void LettrixWindow::message(const QString& text, const QString& title)
{
    platform::msgBox(text, platform::MsgButtons::Ok, title, platform::MsgIcon::None, 1, this);
}

// Copies the hexagons, the solution words and the number, so the drawing functions do not depend
// on the search object. Hexagons count from 1, so index 0 keeps its default value.
BoardState LettrixWindow::state() const
{
    BoardState s;
    for (int k = 1; k <= kHexagons; ++k)
        s.hexes[static_cast<std::size_t>(k)] = search_.hexagon(k);
    s.solution = search_.solution();
    s.puzzleNumber = numberBox_->text().toStdString();
    return s;
}

void LettrixWindow::loadLevelList()
{
    // The start-up flag silences just the report of success; a list that cannot be read is still
    // announced.
    const auto path = platform::findFile(platform::programFolder(), levelList_);
    loadDictionary(qs(path.string()), true);
}

// Replaces the word table if the file can be read. On failure it returns before setWords, so the
// earlier table stays in use, and the message differs by whether there was one. A readable file
// without six-letter words still counts as success; startRandom deals with the empty table.
bool LettrixWindow::loadDictionary(const QString& path, bool atStartUp)
{
    const auto read =
        wordlists::readWordsOfLength(path.toStdString(), 6, ChainSearch::kMaxWords);
    if (!read.ok) {
        message(QStringLiteral("The dictionary ") + path +
                (search_.wordCount() == 0
                     ? QStringLiteral(" cannot be read, so no words are loaded yet: use Load Dictionary to open a "
                                      "list of six-letter words.")
                     : QStringLiteral(" cannot be read; the words loaded before are kept.")));
        return false;
    }
    search_.setWords(read.lines);
    if (read.truncated)
        message(QStringLiteral("The dictionary ") + path + QStringLiteral(" holds more than ") +
                QString::number(ChainSearch::kMaxWords) + QStringLiteral(" six-letter words; the first ones are used."));
    if (!atStartUp)
        message(QStringLiteral("Dictionary read=") + path + QStringLiteral(",") +
                qs(platform::numberText(search_.wordCount())) + QStringLiteral(" words"));
    return true;
}

// A dismissed menu gives null, which matches no entry, so nothing happens. Cancel acts just while
// a search is running; otherwise it merely closes the menu.
void LettrixWindow::showSolutionMenu()
{
    QAction* chosen = runMenu_(*solutionx_, QCursor::pos());
    if (chosen == solx_[0])
        startRandom();
    else if (chosen == solx_[1])
        startSelected();
    else if (chosen == solx_[3] && guard_.busy())
        stopSearch();
}

void LettrixWindow::startRandom()
{
    if (guard_.busy())
        return;
    // Checked before the search because runSearch shows no message for the NoWords outcome.
    if (search_.wordCount() == 0) {
        message(QStringLiteral("The dictionary holds no six-letter words, so there is no word to start with."));
        return;
    }
    runSearch(std::nullopt);
}

void LettrixWindow::startSelected()
{
    if (guard_.busy())
        return;
    const QString answer = platform::inputBox(QStringLiteral("Enter 6-Letter Word"), QStringLiteral("Set Starting Word"),
                                              {}, this);
    std::string word;
    // The check also hands back the cleaned word, so " planet " goes on as "PLANET". Nothing here
    // requires the word to be in the dictionary; what matters is whether other words link to it.
    switch (checkStartWord(answer.toStdString(), &word)) {
    case StartCheck::Empty: return;
    case StartCheck::WrongLength: message(QStringLiteral("Word must be 6-Letter long")); return;
    case StartCheck::NotLetters: message(QStringLiteral("Letters must be A-z")); return;
    case StartCheck::Ok: break;
    }
    runSearch(word);
}

void LettrixWindow::runSearch(const std::optional<std::string>& typed)
{
    // Held while the search runs; a message about its end comes after it,
    // with the commands back as they were.
    std::optional<platform::BusyGuard::Hold> hold(guard_.hold());
    // Cleared for each run; a stop left over from the last search would otherwise end this one at
    // its first placement.
    stopRequested_ = false;
    QElapsedTimer sinceYield;
    sinceYield.start();
    // Called by build after each placement. The captures by reference are sound because build
    // returns before this function does.
    auto keepGoing = [&] {
        const int k = search_.lastPlaced();
        // Hexagon 1 means a new pass has begun, so the letters of the failed pass are wiped first.
        // If a pass fails after hexagon 7, the next call comes with k = 1 and clears those seven.
        if (k == 1)
            drawingBoard().cls();
        drawHexagonLetters(drawingBoard(), geometry_, k, search_.hexagon(k));
        if (sinceYield.elapsed() >= kYieldEveryMs) {
            // This wait is where clicks, keys and a close request get handled during a search, so
            // the flags tested below can change here.
            pacer_.wait(1);
            sinceYield.restart();
            if (onYield_)
                onYield_();
        }
        return !stopRequested_ && !pacer_.stopped() && !closing_;
    };
    const ChainSearch::Result result = search_.build(typed, passLimit_, keepGoing);
    // The window is going away, so nothing more is drawn or announced. The hold is released as the
    // function returns.
    if (closing_)
        return;
    hold.reset();
    // The board may hold part of a chain, so it goes back to the empty picture. A search stopped
    // by the user ends without a message, since the user asked for it.
    if (result.outcome != ChainSearch::Outcome::Complete) {
        drawingBoard().cls();
        drawEmptyBoard(drawingBoard(), geometry_);
        redrawHeading();
        // This outcome arises just for a typed word, so typed has a value here. For PLANET the
        // missing pair is "PT".
        if (result.outcome == ChainSearch::Outcome::StartUnlinked)
            message(QStringLiteral("No word of the dictionary links to the start word ") + qs(*typed) +
                    QStringLiteral(": none holds \"") + qs(typed->substr(0, 1) + typed->substr(5, 1)) +
                    QStringLiteral("\", its first and last letters, side by side. Choose another start word."));
        else if (result.outcome == ChainSearch::Outcome::PassLimit && typed)
            message(QStringLiteral("No puzzle could be made from the start word ") + qs(*typed) +
                    QStringLiteral(" in ") + QString::number(result.passes) +
                    QStringLiteral(" tries. Choose another start word."));
        else if (result.outcome == ChainSearch::Outcome::PassLimit)
            message(QStringLiteral("No puzzle could be made from this dictionary in ") + QString::number(result.passes) +
                    QStringLiteral(" tries."));
        return;
    }
    drawingBoard().cls();
    drawSolutionView(drawingBoard(), geometry_, state());
    // The hold is already released, so setText would set off the heading redraw through
    // textChanged; blocking the signal leaves the single redraw below. A box reading "7" becomes "
    // 8", with the leading blank.
    const QSignalBlocker block(numberBox_);
    numberBox_->setText(qs(nextPuzzleNumber(numberBox_->text().toStdString())));
    redrawHeading();
}

// Wipes the picture, not the puzzle: the search keeps its hexagons and words, so solutionView can
// bring the answer back.
void LettrixWindow::clueView()
{
    if (guard_.busy())
        return;
    drawingBoard().cls();
    drawClueView(drawingBoard(), geometry_, state());
}

void LettrixWindow::solutionView()
{
    if (guard_.busy())
        return;
    drawingBoard().cls();
    drawSolutionView(drawingBoard(), geometry_, state());
}

void LettrixWindow::redrawHeading() { drawHeading(drawingBoard(), numberBox_->text().toStdString()); }

void LettrixWindow::print()
{
    if (guard_.busy())
        return;
    if (platform::msgBox(QStringLiteral("Do you wish to print?"), platform::MsgButtons::YesNo, {},
                         platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return;
    // No value means the user backed out, an empty string means the printer itself, and other text
    // is the path of a PDF to write.
    const auto target =
        platform::choosePrintTarget(this, programFolderText(), QStringLiteral("Lettrix.pdf"), pdfForTests_);
    if (!target)
        return;
    platform::PrinterObject printer;
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    // The board's own picture goes to paper 1.2 times its size; the
    // clipboard is never touched.
    auto paint = [&](double top) {
        const QImage pic = board_->image();
        const double w = pic.width() * platform::kTwipsPerPixel * 1.2;
        const double h = pic.height() * platform::kTwipsPerPixel * 1.2;
        printer.paintPicture(pic, 840, top, w, h);
    };
    // Both views are drawn on the visible board in turn, which is left showing the solution
    // afterwards.
    clueView();
    paint(840);
    solutionView();
    paint(9000);
    if (!printer.endDoc()) {
        message(QStringLiteral("The puzzle could not be printed: ") + printer.errorText());
        return;
    }
    message(QStringLiteral("Done"));
}

void LettrixWindow::saveBitmap()
{
    if (guard_.busy())
        return;
    bitmapPicker_->SetTitle(QStringLiteral("Select destination file for a bitmap copy of this puzzle"));
    bitmapPicker_->SetFileTypes(QStringLiteral("*.bmp"));
    bitmapPicker_->SetFileTypesName(QStringLiteral("Lettrix Bitmap Files"));
    bitmapPicker_->SetDefaultDir(programFolderText());
    const QString path = bitmapPicker_->GetFileName(QStringLiteral("SAVE"));
    // An empty path means no file was chosen; it is tested first so that the overwrite question is
    // put just for a real name.
    if (path.isEmpty() || !OverwriteQuestion(path, this))
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failed encoding never reaches the file. It also
    // gives the byte count for the closing message.
    const bool encoded = board_->image().save(&buffer, "BMP");
    const platform::WriteResult written =
        encoded ? platform::writeAtomic(path.toStdString(), std::string_view(bytes.constData(), bytes.size()))
                : platform::WriteResult{platform::WriteError::Failed};
    if (!written) {
        message(QStringLiteral("The bitmap could not be written to:") + QLatin1Char('\n') + path + QLatin1Char('\n') +
                (encoded ? QString::fromStdString(written.reason()) : QStringLiteral("the picture could not be made")));
        return;
    }
    message(QStringLiteral("Lettrix copied to:") + QLatin1Char('\n') + path + QLatin1Char('\n') +
            QString::number(bytes.size()) + QStringLiteral(" bytes"));
}

void LettrixWindow::loadDictionaryCommand()
{
    if (guard_.busy())
        return;
    loadDictionaryPicker_->SetTitle(QStringLiteral("Select Dictionary file"));
    loadDictionaryPicker_->SetFileTypes(QStringLiteral("*.txt;*.dat;*.dic"));
    loadDictionaryPicker_->SetFileTypesName(QStringLiteral("Dictionary Files"));
    loadDictionaryPicker_->SetDefaultDir(programFolderText());
    const QString path = loadDictionaryPicker_->GetFileName(QStringLiteral("OPEN"));
    // Passing false for start-up makes a successful load report its path and word count.
    if (!path.isEmpty())
        loadDictionary(path, false);
}

// Looks up the text of the word box, whatever it holds. It has no busy test, because it neither
// draws on the board nor changes the word table.
void LettrixWindow::meaning()
{
    if (wordBox_->text().isEmpty())
        return;
    DictionaryForm form(siteBase_);
    form.SetTag(wordBox_->text());
    if (!form.Show())
        message(DictionaryForm::failureText(form.address(), QStringLiteral("Lettrix")));
}

void LettrixWindow::showHelp()
{
    // Made on first use and kept for later calls; the page to show is set again each time.
    if (!help_)
        help_ = std::make_unique<HelpForm>(QStringLiteral("Lettrix Help"), HelpForm::Variant::Standard, this);
    help_->SetTag(programFolderText() + QStringLiteral("Lettrix.htm"));
    help_->setWindowModality(Qt::ApplicationModal);
    platform::bringForward(*help_);
}

// Escape stops a running search and goes no further; when idle it gets the default handling like
// other keys.
void LettrixWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && guard_.busy()) {
        stopSearch();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void LettrixWindow::closeEvent(QCloseEvent* event)
{
    // A close can arrive during the wait inside a search. With these flags set, the callback
    // returns false when control gets back to it, and runSearch then leaves without drawing.
    closing_ = true;
    stopRequested_ = true;
    pacer_.stop();
    gamewindow::closeOtherWindows(this);
    event->accept();
}
