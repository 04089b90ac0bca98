/*
 * Shows nine letter tiles and lists the words of a word list that can be made from them. The
 * constructor builds the widgets, connects the commands and deals random letters; the first show
 * then loads the word list through the event loop. makeWords reads the tile captions, the loaded
 * list and the minimum length, and fills the list box, which showMeaning and printWords read in
 * turn. dictLevel_ selects the entry of dictFiles_ to load, 1 to 3 for the built-in lists and 0
 * for the user's own, and goes back to its old value when a load fails.
 */
#include "games/words/lexiforge/LexiforgeWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "games/wordlists/DictionaryForm.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Lexiforge");
// At 15 twips per pixel this is 38.3, cut to whole pixels.
constexpr int kTilePixels = 38; // 575 twips
constexpr platform::Colour kCentreFace = 0x050505;
constexpr platform::Colour kCentreLetter = 0xF0F0F0;

using platform::qs;

// Acts on a release of any mouse button, as the box buttons do.
template <typename F>
void onRelease(Cellpane* box, QObject* context, F f)
{
    // Naming context as the receiver ends the connection when that object is destroyed, so f
    // cannot run with a window that no longer exists.
    QObject::connect(box, &Cellpane::MouseUp, context, [f](const BoxMouseEvent&) { f(); });
}

// A command box of the window's one size and font.
Cellpane* commandBox(const QString& caption, QWidget* parent)
{
    auto* b = new Cellpane(parent);
    b->SetCaption(caption);
    b->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25));
    b->setFixedSize(96, 26);
    return b;
}

} // namespace

LexiforgeWindow::LexiforgeWindow(QWidget* parent) : QMainWindow(parent)
{
    folder_ = platform::programFolder();
    auto* central = new QWidget(this);
    setCentralWidget(central);
    QFrame* tiles = buildTiles(central);
    QGroupBox* preset = buildPresetFrame(central);
    // The three command boxes and the words frame have to exist before layOutColumns, which takes
    // them from the members and not as arguments.
    hintx_ = commandBox(QStringLiteral("Make Words"), central);
    randomx_ = commandBox(QStringLiteral("Randomize"), central);
    exity_ = commandBox(QStringLiteral("Exit"), central);
    QGroupBox* dictionary = buildDictionaryFrame(central);
    QGroupBox* minimum = buildMinimumFrame(central);
    buildWordsFrame(central);
    layOutColumns(central, tiles, preset, dictionary, minimum);
    resize(420, 520);

    buildMenus();
    connectCommands();
    setWindowTitle(QStringLiteral("Lexiforge - Dictionary Level %1").arg(dictLevel_));
    // Needs the tiles and the preset box, since it writes the letters to both.
    randomLetters();
}

// Nine tiles in a 3 x 3 square; tile 0 stays hidden off the left edge.
QFrame* LexiforgeWindow::buildTiles(QWidget* central)
{
    auto* picture1 = new QFrame(central);
    // Tiles are 40 apart across and 38 apart down, so there are gaps between columns but none
    // between rows. With a margin of 2 on each side this gives 124 by 118.
    picture1->setFixedSize(2 + 3 * kTilePixels + 4 * 2, 4 + 3 * kTilePixels);
    const QFont tileFont = platform::screenFont(QStringLiteral("Courier New"), 20.25, true);
    for (int k = 0; k <= 9; ++k) {
        auto* t = new Cellpane(picture1);
        t->setFont(tileFont);
        t->SetCaption(k == 0 ? QStringLiteral("X") : QString());
        // Tile k is in column (k - 1) % 3 and row (k - 1) / 3. Tile 6 gives column 2 and row 1, so
        // x = 2 + 2 * 40 = 82 and y = 2 + 38 = 40. For tile 0 the division truncates to 0, which
        // puts it level with the top row.
        t->setGeometry(k == 0 ? -kTilePixels : 2 + ((k - 1) % 3) * (kTilePixels + 2), 2 + ((k - 1) / 3) * kTilePixels,
                       kTilePixels, kTilePixels);
        tiles_[static_cast<std::size_t>(k)] = t;
        if (k > 0)
            connect(t, &Cellpane::MouseMove, this, [this, t](const BoxMouseEvent&) {
                // hintLabel_ is created later, in buildDictionaryFrame. That works because the
                // lambda runs only on mouse events, after the constructor is done. The label also
                // shows the path of a custom list, which this text replaces while the tooltip
                // keeps it.
                hintLabel_->setText(QStringLiteral("Letter ") + t->Caption());
            });
    }
    // Tile 0 keeps indexes and tile numbers equal; tileLetters does not read its caption.
    tiles_[0]->hide();
    // Tile 5 is the centre of the square, in column 1 and row 1, and its letter has to be in every
    // word. The colours set it apart.
    tiles_[5]->SetPicBack(kCentreFace);
    tiles_[5]->SetForeColor(kCentreLetter);
    return picture1;
}

QGroupBox* LexiforgeWindow::buildPresetFrame(QWidget* central)
{
    auto* presetFrame = new QGroupBox(QStringLiteral("Preset Letters"), central);
    presetText_ = new QLineEdit(presetFrame);
    presetText_->setMaxLength(20);
    presetBoard_ = commandBox(QStringLiteral("OK"), presetFrame);
    presetBoard_->setFixedWidth(40);
    auto* pl = new QHBoxLayout(presetFrame);
    pl->addWidget(presetText_);
    pl->addWidget(presetBoard_);
    return presetFrame;
}

QGroupBox* LexiforgeWindow::buildDictionaryFrame(QWidget* central)
{
    auto* dictFrame = new QGroupBox(QStringLiteral("Dictionary"), central);
    auto* dl = new QGridLayout(dictFrame);
    for (int i = 0; i < 3; ++i) {
        // Button i stands for level i + 1, the same step that connectCommands makes when it calls
        // chooseLevel.
        options_[static_cast<std::size_t>(i)] = new QRadioButton(QStringLiteral("Level%1").arg(i + 1), dictFrame);
        dl->addWidget(options_[static_cast<std::size_t>(i)], i, 0);
    }
    options_[1]->setChecked(true);
    customList_ = new FNDialog(dictFrame, FNDialog::Build::SingleFilter);
    customList_->setFixedSize(26, 22);
    hintLabel_ = new QLabel(QStringLiteral("Custom"), dictFrame);
    hintLabel_->setMinimumWidth(120);
    dl->addWidget(customList_, 3, 0, Qt::AlignLeft);
    dl->addWidget(hintLabel_, 4, 0);
    return dictFrame;
}

QGroupBox* LexiforgeWindow::buildMinimumFrame(QWidget* central)
{
    auto* minFrame = new QGroupBox(QStringLiteral("Minimum Word length"), central);
    // The box accepts any text; makeWords turns it into a number each time it runs, so a change
    // takes effect at the next Make Words.
    minimumText_ = new QLineEdit(QStringLiteral("4"), minFrame);
    minimumText_->setMaximumWidth(50);
    auto* ml = new QHBoxLayout(minFrame);
    ml->addWidget(minimumText_);
    ml->addStretch();
    return minFrame;
}

void LexiforgeWindow::buildWordsFrame(QWidget* central)
{
    wordsFrame_ = new QGroupBox(QStringLiteral("Words"), central);
    wordList_ = new QListWidget(wordsFrame_);
    wordList_->setFont(platform::screenFont(QStringLiteral("Courier New"), 9));
    wordList_->setMinimumWidth(180);
    meaning_ = commandBox(QStringLiteral("Meaning"), wordsFrame_);
    printx_ = commandBox(QStringLiteral("Print"), wordsFrame_);
    auto* fl = new QVBoxLayout(wordsFrame_);
    // The stretch gives the list all spare height, and the buttons keep their fixed size.
    fl->addWidget(wordList_, 1);
    auto* fb = new QHBoxLayout;
    fb->addWidget(meaning_);
    fb->addWidget(printx_);
    fl->addLayout(fb);
}

// The tiles and settings in a column on the left, the words filling the rest.
void LexiforgeWindow::layOutColumns(QWidget* central, QFrame* tiles, QGroupBox* preset, QGroupBox* dictionary,
                                    QGroupBox* minimum)
{
    auto* left = new QVBoxLayout;
    left->addWidget(tiles, 0, Qt::AlignHCenter);
    left->addWidget(preset);
    left->addWidget(hintx_, 0, Qt::AlignHCenter);
    left->addWidget(randomx_, 0, Qt::AlignHCenter);
    left->addWidget(exity_, 0, Qt::AlignHCenter);
    left->addWidget(dictionary);
    left->addWidget(minimum);
    left->addStretch();
    // This layout belongs to central, and addLayout hands it the left column, which was created
    // without a parent. The words frame has the only stretch, so it takes the extra width when the
    // window grows.
    auto* all = new QHBoxLayout(central);
    all->addLayout(left);
    all->addWidget(wordsFrame_, 1);
}

void LexiforgeWindow::buildMenus()
{
    auto* game = menuBar()->addMenu(QStringLiteral("Game"));
    helpx_ = game->addAction(QStringLiteral("Help"));
    QAction* aboutx = game->addAction(QStringLiteral("About"));
    game->addSeparator();
    QAction* exitx = game->addAction(QStringLiteral("Exit"));
    connect(helpx_, &QAction::triggered, this, [this] {
        message(QStringLiteral("Lexiforge Program makes words from a 9-letter grid.\r\n"
                               "Letter in the centre of the grid must be used in every word\r\n"
                               "and a letter cannot be used more than once\r\n\r\n"
                               "Enter 9 letters above Preset Letters button and click Preset Letters\r\n"
                               "Click make Words button to get a list of words"));
    });
    connect(aboutx, &QAction::triggered, this, [this] {
        AboutForm form(kTitle, QStringLiteral("Lexiforge lists the words of a word list that can be made from nine letter tiles."),
                       QImage(), AboutForm::Closing::Standard, this);
        // exec() returns only when the box is closed, so the form can live on the stack.
        form.exec();
    });
    connect(exitx, &QAction::triggered, this, &QWidget::close);
}

// Made after the level option is checked, so that building the window chooses no list.
void LexiforgeWindow::connectCommands()
{
    onRelease(presetBoard_, this, [this] { presetLetters(); });
    onRelease(randomx_, this, [this] { randomLetters(); });
    onRelease(hintx_, this, [this] { makeWords(); });
    onRelease(meaning_, this, [this] { showMeaning(); });
    onRelease(printx_, this, [this] { printWords(); });
    onRelease(exity_, this, [this] { close(); });
    for (int i = 0; i < 3; ++i)
        connect(options_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of level emits toggled twice, off for the old button and on for the new
            // one. Going from Level2 to Level3 must load only Level3, so the off signal is
            // ignored.
            if (on)
                chooseLevel(i + 1);
        });
    connect(customList_, &FNDialog::Click, this, &LexiforgeWindow::chooseCustomList);
}

// Loads the start list once. A window gets a show event each time it is shown again, and
// startListAsked_ keeps later ones from loading the list a second time.
void LexiforgeWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (startListAsked_)
        return;
    startListAsked_ = true;
    // A zero timer runs once control is back in the event loop. readWordList ends in a message
    // box, which would otherwise open from inside the show event.
    QTimer::singleShot(0, this, [this] { readWordList(); });
}

// Gives the letters in the form MakeWords and printLines take: tiles 1 to 9 at the same indexes,
// with a blank at 0 and for a tile without a caption.
lexiforge::TileLetters LexiforgeWindow::tileLetters() const
{
    lexiforge::TileLetters letters{};
    letters[0] = ' ';
    for (int k = 1; k <= 9; ++k) {
        const QString c = tiles_[static_cast<std::size_t>(k)]->Caption();
        letters[static_cast<std::size_t>(k)] = c.isEmpty() ? ' ' : c.at(0).toLatin1();
    }
    return letters;
}

void LexiforgeWindow::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

void LexiforgeWindow::presetLetters()
{
    const QString t = presetText_->text().toUpper();
    // A wrong length is reported but does not end the command. After the message, ABC sets tiles 1
    // to 3 and leaves the others, and a text of 12 letters sets all nine tiles from its first
    // nine.
    if (t.size() != 9)
        message(QStringLiteral("Incorrect letters"));
    // A short text fills only the tiles it has letters for.
    for (int k = 1; k <= 9 && k <= t.size(); ++k) {
        const QChar c = t.at(k - 1);
        // The text is already in capitals, so lower-case input passes. The check goes letter by
        // letter, and the tiles before a wrong character have been set by the time it stops.
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            message(QStringLiteral("Enter A-Z letters"));
            return;
        }
        tiles_[static_cast<std::size_t>(k)]->SetCaption(QString(c));
    }
}

void LexiforgeWindow::randomLetters()
{
    const auto letters = lexiforge::RandomLetters();
    QString text;
    for (int k = 1; k <= 9; ++k) {
        const QString c{QLatin1Char(letters[static_cast<std::size_t>(k)])};
        tiles_[static_cast<std::size_t>(k)]->SetCaption(c);
        text += c;
    }
    // The preset box gets the same nine letters, so they can be edited there and put back on the
    // tiles with OK.
    presetText_->setText(text);
}

// Loads the list that dictLevel_ selects and reports the result. Callers set dictLevel_ first and
// must restore it when this returns false, because dict_ then still holds the previous list.
bool LexiforgeWindow::readWordList()
{
    // Entries 1 to 3 are set again on each call. Entry 0 is left alone, as it holds the path
    // chosen in chooseCustomList.
    dictFiles_[1] = (folder_ / "L1Ascii.txt").string();
    dictFiles_[2] = (folder_ / "L2Ascii.txt").string();
    dictFiles_[3] = (folder_ / "L3Ascii.txt").string();
    const std::string& name = dictFiles_[static_cast<std::size_t>(dictLevel_)];
    auto read = lexiforge::ReadWordList(platform::findFile(std::filesystem::path(name).parent_path(),
                                                           std::filesystem::path(name).filename().string()));
    if (!read.error.empty()) {
        // The list in use stays, if there is one yet; the program carries on.
        message(QStringLiteral("Error while reading dictionary:\r\n") + qs(name) + QStringLiteral(" (") +
                qs(read.error) + QStringLiteral(")\r\n") +
                (dict_.empty() ? QStringLiteral("No word list is loaded yet: choose another level or open a word "
                                                "list of your own.")
                               : QStringLiteral("The word list in use is kept.")));
        return false;
    }
    // Replaced only after the read has succeeded. Words already in the list box stay there until
    // makeWords runs again.
    dict_ = std::move(read.lines);
    message(qs(name) + QStringLiteral(" read\r\n") + qs(platform::numberText(static_cast<double>(dict_.size()))) +
            QStringLiteral(" Words"));
    return true;
}

void LexiforgeWindow::chooseLevel(int level)
{
    // After a custom list dictLevel_ is 0, so each of the three levels gets past this check and is
    // read again.
    if (level == dictLevel_)
        return;
    const int previous = dictLevel_;
    dictLevel_ = level;
    if (!readWordList())
        dictLevel_ = previous;
    // Set after a possible step back, so the title names the level whose list is really in use.
    setWindowTitle(QStringLiteral("Lexiforge - Dictionary Level %1").arg(dictLevel_));
}

void LexiforgeWindow::chooseCustomList()
{
    customList_->SetTitle(QStringLiteral("Select a file to open"));
    customList_->SetFileTypes(QStringLiteral("*.txt;*.dat;*.dic"));
    customList_->SetFileTypesName(QStringLiteral("Dictionary Files"));
    customList_->SetDefaultDir(qs(folder_.string()));
    const QString path = customList_->GetFileName(QStringLiteral("OPEN"));
    // An empty path means that no file was chosen; nothing has been changed up to here.
    if (path.isEmpty())
        return;
    // Slot 0 and level 0 belong together: readWordList finds the path through dictLevel_, so both
    // must be set before it is called.
    dictFiles_[0] = path.toStdString();
    const int previous = dictLevel_;
    dictLevel_ = 0;
    if (!readWordList()) {
        dictLevel_ = previous;
        return;
    }
    hintLabel_->setText(path);
    hintLabel_->setToolTip(path);
    // A later release on the selected level reads that level again.
    for (auto* o : options_) {
        // An exclusive radio button that is checked cannot simply be unchecked, so exclusivity is
        // off while the mark is cleared. The toggled signal this sends is an off signal, which the
        // level handler ignores.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// Rebuilds the list box from the tiles as they are now. The old words go before the result is
// looked at, so a run without any words leaves an empty list under the title No Words.
void LexiforgeWindow::makeWords()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto made = lexiforge::MakeWords(dict_, tileLetters(), platform::leadingNumber(minimumText_->text().toStdString()));
    wordList_->clear();
    for (const auto& w : made.words)
        wordList_->addItem(qs(w));
    // Each override cursor needs its restore. It comes before the messages, so they do not appear
    // under the wait cursor, and before the early return.
    QApplication::restoreOverrideCursor();
    if (made.words.empty()) {
        wordsFrame_->setTitle(QStringLiteral("No Words"));
        message(QStringLiteral("No words found"));
        return;
    }
    wordsFrame_->setTitle(qs(platform::numberText(static_cast<double>(made.words.size()))) + QStringLiteral(" Words"));
    message(qs(lexiforge::summaryText(made)));
}

void LexiforgeWindow::showMeaning()
{
    const QListWidgetItem* item = wordList_->currentItem();
    // The current item is null in an empty list, and it can stay current without being selected.
    // Both are checked, so a word is looked up only while it is highlighted.
    const QString w = item && item->isSelected() ? item->text() : QString();
    if (w.trimmed().isEmpty())
        return;
    DictionaryForm form(DictionaryForm::siteSetting(QStringLiteral("Lexiforge")));
    form.SetTag(w);
    // Show() returning false means the page could not be opened; the message then includes the
    // address that was tried.
    if (!form.Show())
        message(DictionaryForm::failureText(form.address(), kTitle));
}

void LexiforgeWindow::printWords()
{
    if (platform::msgBox(QStringLiteral("Do you wish to print?"), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return;
    const auto target = platform::choosePrintTarget(this, qs(folder_.string()), QStringLiteral("words.pdf"), pdfForTests_);
    // The result has three cases: no value means the user gave up, an empty string means the
    // printer, and any other text is the PDF file to write.
    if (!target)
        return;
    std::vector<std::string> words;
    // Every word in the list box is printed, in its order there and whatever is selected.
    for (int i = 0; i < wordList_->count(); ++i)
        words.push_back(wordList_->item(i)->text().toStdString());
    const auto lines = lexiforge::printLines(tileLetters(), words);
    platform::PrinterObject printer;
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    printer.setFontName(QStringLiteral("Courier"));
    printer.setFontSize(32);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 5) // the grid and its empty lines are large, the list small
            printer.setFontSize(12);
        printer.print(qs(lines[i]));
    }
    // The job counts as printed only when endDoc() succeeds, so "done" has to wait for its result.
    if (!printer.endDoc()) {
        message(QStringLiteral("The words could not be printed: ") + printer.errorText());
        return;
    }
    message(QStringLiteral("done"));
}
