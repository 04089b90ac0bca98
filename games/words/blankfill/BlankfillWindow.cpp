/*
 * Shows the guessing game as a board of letter boxes with a column of buttons and turns keys and
 * clicks into calls on the game object. Keys from the window, the boxes and the buttons all meet
 * in keyDown(), which moves the mark, types letters or submits the row. afterSubmit() then paints
 * the verdicts and, at the end, reveals the answer and records the score. The game holds the
 * letters and the position while the boxes only mirror them, so both must be changed together. A
 * flag for an unusable list keeps stray presses from retrying it.
 */
#include "games/words/blankfill/BlankfillWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "games/common/GameWindowServices.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

using namespace blankfill;
using platform::paletteColour;
using platform::twipsRect;

namespace {

const char* const kListName = "Blankfill.DIC";
// Light grey is an untouched or absent letter, grey a letter elsewhere in the word, and green a
// letter in place. Green also marks the current box while a row is being typed.
constexpr platform::Colour kLightGrey = paletteColour(7);
constexpr platform::Colour kGrey = paletteColour(8);
constexpr platform::Colour kGreen = paletteColour(2);
constexpr platform::Colour kWhite = paletteColour(15);

// The path is looked up again at each use, so a list that appears while the window is open can be
// found.
std::filesystem::path listPath()
{
    return platform::findFile(platform::currentFolder(), kListName);
}

using platform::qs;

} // namespace

BlankfillWindow::BlankfillWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      rng_(platform::rng()), game_(platform::rng(), true)
{
    setWindowTitle(QStringLiteral("Blankfill"));
    setFixedSize(platform::twipsToPixelsRounded(4320), platform::twipsToPixelsRounded(4260));
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFocusPolicy(Qt::StrongFocus);

    auto* frame1 = new QFrame(this);
    frame1->setFrameShape(QFrame::Box);
    frame1->setFrameShadow(QFrame::Sunken);
    frame1->setGeometry(twipsRect(30, 0, 2715, 2775));
    answerFrame_ = new QGroupBox(QStringLiteral("Make this word"), this);
    answerFrame_->setGeometry(twipsRect(840, 2970, 2715, 885));

    const QFont letterFont = platform::screenFont(QStringLiteral("Courier New"), 20.25, true);
    // Boxes 0 to 24 are the tries, row by row, in the same numbering as currentBox(); 25 to 29 are
    // the answer. Box 7 is column 2 of row 1, so it sits at 120 + 990 = 1110 and 150 + 510 = 660
    // twips inside the frame.
    for (int k = 0; k < 30; ++k) {
        QWidget* host = k < 25 ? static_cast<QWidget*>(frame1) : answerFrame_;
        auto* b = new Cellpane(host);
        if (k < 25)
            b->setGeometry(twipsRect(120 + 495 * (k % 5), 150 + 510 * (k / 5), 495, 495));
        else
            b->setGeometry(twipsRect(120 + 495 * (k - 25), 240, 495, 495));
        b->setFont(letterFont);
        b->setObjectName(QStringLiteral("Glet%1").arg(k));
        // A box with the focus receives the keys instead of the window, so it passes them on. The
        // code is then zeroed through the reference, so the sender finds no key left, and
        // keyDown() ignores 0 as well.
        connect(b, &Cellpane::KeyDown, this, [this](BoxKeyEvent& e) {
            keyDown(e.keyCode);
            e.keyCode = 0;
        });
        boxes_[static_cast<std::size_t>(k)] = b;
    }

    // Buttons forward their keys in the same way, so typing still reaches the board after a button
    // has been clicked and holds the focus.
    auto button = [this](const char* caption, int top) {
        auto* b = new Cellpane(this);
        b->setGeometry(twipsRect(2820, top, 1425, 375));
        b->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25));
        gamewindow::setCaption(b, QString::fromLatin1(caption));
        connect(b, &Cellpane::KeyDown, this, [this](BoxKeyEvent& e) {
            keyDown(e.keyCode);
            e.keyCode = 0;
        });
        return b;
    };
    rebegin_ = button("New Word", 90);
    sound_ = button("Sound", 465);
    Cellpane::Behaviour greyWhenOff;
    greyWhenOff.greyCaptionWhenDisabled = true;
    sound_->setBehaviour(greyWhenOff);
    sound_->setEnabled(false);
    addNew_ = button("Add Word", 840);
    scoreButton_ = button("Score", 1215);
    help_ = button("Help", 1590);
    about_ = button("About", 1965);
    exit_ = button("Exit", 2340);

    const char* endTexts[2] = {"You got it - press any key", "No more tries - press any key"};
    const QColor endColours[2] = {QColor(0, 0xC0, 0), QColor(0xFF, 0, 0)};
    // Index 0 is the text for a win and index 1 the one for a loss; afterSubmit() relies on this
    // order. Both share one place, so at most one may be visible.
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromLatin1(endTexts[i]), this);
        l->setGeometry(twipsRect(825, 3960, 2730, 270));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, endColours[i]);
        l->setPalette(pal);
        l->hide();
        restart_[static_cast<std::size_t>(i)] = l;
    }

    panels_ = std::make_unique<gamewindow::ScoreAndHelp>(this, twipsRect(510, 1170, 3495, 1845), QStringLiteral("Blankfill"),
                                                      QStringLiteral("Blankfill Help"), QStringLiteral("Blankfill.htm"));

    connect(rebegin_, &Cellpane::Click, this, [this] {
        // Only a game still in play counts as given up.
        const bool wasPlaying = game_.playing();
        // This call changes playing(), which is why the flag is taken first. The abandoned game
        // counts as lost even when the new draw fails for lack of a list.
        newGame();
        if (wasPlaying)
            panels_->scorePanel()->SetWon(false);
    });
    connect(addNew_, &Cellpane::Click, this, &BlankfillWindow::addWord);
    connect(scoreButton_, &Cellpane::Click, this, [this] { panels_->showScore(); });
    connect(help_, &Cellpane::Click, this, &BlankfillWindow::showHelp);
    connect(about_, &Cellpane::Click, this, [this] {
        gamewindow::showAbout(this, QStringLiteral("Blankfill"), QStringLiteral("Blankfill - December 2003"), QImage(),
                          QStringLiteral("BlankfillAbout"));
    });
    connect(exit_, &Cellpane::Click, this, &QWidget::close);

    // With no usable list this opens a message box before the constructor has returned, so
    // everything it touches must be set up above.
    newGame();
}

// Defined here, where the panel class is complete, as unique_ptr needs the full type to delete it.
BlankfillWindow::~BlankfillWindow() = default;

Score* BlankfillWindow::scorePanel() const { return panels_->scorePanel(); }

void BlankfillWindow::message(const QString& text, const QString& title)
{
    platform::msgBox(text, platform::MsgButtons::Ok, title, platform::MsgIcon::None, 1, this);
}

void BlankfillWindow::newGame()
{
    const ListState state = game_.newGame(listPath());
    // Until a game can start, presses and keys start none (and repeat no
    // message, which would keep a close box from closing the window): New
    // Word tries the list again, and so does a press after Add Word.
    noList_ = state != ListState::Ok;
    // The failed draw has already ended any running game, so the redraw leaves an empty board. It
    // comes first so that no old letters stand behind the message.
    if (noList_) {
        showNewGame();
        message(state == ListState::Missing ? listUnreadable()
                                            : QStringLiteral("The word list Blankfill.DIC holds fewer than two "
                                                             "five-letter words, so there is no word to guess. Add "
                                                             "words with Add Word."),
                QStringLiteral("Blankfills"));
        return;
    }
    showNewGame();
}

QString BlankfillWindow::listUnreadable() const
{
    // "not found" only where nothing is there.
    std::error_code ec;
    const std::filesystem::path path = listPath();
    // symlink_status looks at the entry itself and does not follow a link. A link to a missing
    // target therefore counts as present and is reported as unreadable, not as missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return QStringLiteral("The word list Blankfill.DIC was not found, so there is no word to guess. Add words "
                              "with Add Word.");
    return QStringLiteral("The word list Blankfill.DIC cannot be read (%1), so there is no word to guess.")
        .arg(std::filesystem::is_directory(path, ec) ? QStringLiteral("a folder stands in its place")
                                                      : QStringLiteral("it cannot be opened"));
}

// Bypasses the draw and the list file, so a given secret can be played; the flag for an unusable
// list keeps its value.
void BlankfillWindow::startWith(const std::string& secret)
{
    game_.startGameWith(secret);
    showNewGame();
}

void BlankfillWindow::paintBox(int k, platform::Colour back, platform::Colour fore)
{
    Cellpane* b = boxes_[static_cast<std::size_t>(k)];
    b->SetPicBack(back);
    b->SetForeColor(fore);
}

void BlankfillWindow::showNewGame()
{
    // Clears the answer boxes along with the tries, so the previous secret does not stay visible.
    for (int k = 0; k < 30; ++k) {
        paintBox(k, kLightGrey, kGrey);
        gamewindow::setCaption(boxes_[static_cast<std::size_t>(k)], QStringLiteral(" "));
    }
    restart_[0]->hide();
    restart_[1]->hide();
    // Without a game there is no first letter to show and no current box to mark.
    if (!game_.playing())
        return;
    const QString first(QLatin1Char(game_.secret()[0]));
    // The given letter appears twice, in the answer row and in the first try. It is green only in
    // the answer; in the try, the green mark goes to box 1, where typing begins.
    gamewindow::setCaption(boxes_[25], first);
    paintBox(25, kGreen, kWhite);
    gamewindow::setCaption(boxes_[0], first);
    markCurrent(true);
}

void BlankfillWindow::markCurrent(bool green)
{
    // Changes only the background, so the letter and its colour stay. The box comes from the
    // game's present position, so the mark must be removed before a move and set after it.
    boxes_[static_cast<std::size_t>(game_.currentBox())]->SetPicBack(green ? kGreen : kLightGrey);
}

void BlankfillWindow::keyPressEvent(QKeyEvent* event)
{
    // Converted to the same kind of key code the boxes deliver, so one switch serves both routes.
    keyDown(platform::virtualKeyCode(event->key(), event->modifiers()));
}

void BlankfillWindow::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // A press on the window itself starts the next game once one is over, but never interrupts a
    // running one.
    if (!game_.playing() && !noList_)
        newGame();
}

void BlankfillWindow::keyDown(int keyCode)
{
    // Must come before the check for a finished game, or an unmapped or already used key would
    // start a new one.
    if (keyCode == 0)
        return;
    // The key that starts a new game is used up by doing so and is not typed into the fresh board.
    if (!game_.playing()) {
        if (!noList_)
            newGame(); // "press any key" after a game
        return;
    }
    switch (keyCode) {
    // Backspace only moves left and erases nothing; Delete is the key that blanks a box.
    case 8:   // Backspace
    case 37:  // Left
    case 100: // keypad 4
        markCurrent(false);
        game_.moveLeft();
        markCurrent(true);
        return;
    case 39:  // Right
    case 102: // keypad 6
        markCurrent(false);
        game_.moveRight();
        markCurrent(true);
        return;
    case 46: // Delete
        // The box and the game's letter are blanked together. The position stays, so the box keeps
        // its green mark.
        gamewindow::setCaption(boxes_[static_cast<std::size_t>(game_.currentBox())], QStringLiteral(" "));
        game_.clearLetter();
        return;
    case 13: // Enter
        afterSubmit(game_.submitRow());
        return;
    default:
        break;
    }
    if (keyCode >= 'A' && keyCode <= 'Z') {
        // The index is kept because typeLetter() moves on to the next column. The caption and the
        // unmarking must go to the box typed in, and only the final mark goes to the new one.
        // After the fifth column the mark wraps to the start of the same row.
        const int k = game_.currentBox();
        gamewindow::setCaption(boxes_[static_cast<std::size_t>(k)], QString(QLatin1Char(static_cast<char>(keyCode))));
        boxes_[static_cast<std::size_t>(k)]->SetPicBack(kLightGrey);
        game_.typeLetter(static_cast<char>(keyCode));
        markCurrent(true);
    }
}

void BlankfillWindow::afterSubmit(SubmitResult result)
{
    if (result == SubmitResult::Incomplete)
        return;
    // On a next try the game has already advanced its row, so two are taken off instead of one.
    // After the first try the row is 2, giving (2 - 2) * 5 = 0; a win in row 3 gives (3 - 1) * 5 =
    // 10.
    const int rowStart = (game_.row() - (result == SubmitResult::NextTry ? 2 : 1)) * 5;
    const RowScore& s = game_.lastScore();
    for (int i = 0; i < 5; ++i) {
        switch (s.verdicts[static_cast<std::size_t>(i)]) {
        case Verdict::InPlace: paintBox(rowStart + i, kGreen, kWhite); break;
        case Verdict::Elsewhere: paintBox(rowStart + i, kGrey, kWhite); break;
        // Repainting is needed although these are the starting colours, since the current box
        // still has its green mark.
        case Verdict::Absent: paintBox(rowStart + i, kLightGrey, kGrey); break;
        }
    }
    if (result == SubmitResult::NextTry) {
        // The game now stands at column 0 of the next row, so this marks the first box there.
        markCurrent(true);
        return;
    }
    // Runs after a loss as well as a win. Only the first letter was showing until now.
    for (int i = 0; i < 5; ++i) {
        gamewindow::setCaption(boxes_[static_cast<std::size_t>(25 + i)],
                           QString(QLatin1Char(game_.secret()[static_cast<std::size_t>(i)])));
        paintBox(25 + i, kGreen, kWhite);
    }
    const bool won = result == SubmitResult::Won;
    restart_[won ? 0 : 1]->show();
    panels_->scorePanel()->SetWon(won);
}

void BlankfillWindow::addWord()
{
    const QString answer = platform::inputBox(QStringLiteral("Type the new 5-letter word and press OK"), {}, {}, this);
    std::string duplicate;
    platform::WriteResult written;
    // The text outputs are filled only in their own cases: the duplicate line for a duplicate, and
    // the write result for a failed write. The other branches must not rely on them.
    const AddCheck check = game_.addWord(listPath(), answer.toStdString(), &duplicate, &written);
    switch (check) {
    case AddCheck::Cancelled: return;
    case AddCheck::NotAWord: message(QStringLiteral("Word must have 5 letters")); return;
    case AddCheck::Duplicate:
        message(qs(duplicate) + QStringLiteral(" already exits in the Blankfill dictionary"));
        return;
    case AddCheck::WriteFailed:
        message(QStringLiteral("The word could not be added: ") + qs(listPath().string()) +
                    QStringLiteral(" cannot be written (") + qs(written.reason()) + QStringLiteral(")."),
                QStringLiteral("Blankfills"));
        return;
    // Adding starts no game by itself. If the list still has fewer than two words, the next
    // attempt sets the flag again and shows the message once more.
    case AddCheck::Added:
        noList_ = false; // the next press or key tries the list again
        // This is the count from the last draw raised by one for each added word; the file is not
        // counted again here.
        message(QStringLiteral("Dictionary has now ") + qs(platform::numberText(game_.wordCount())) +
                    QStringLiteral(" words"),
                QStringLiteral("Blankfills"));
        return;
    }
}

void BlankfillWindow::showHelp()
{
    panels_->showHelp();
    // Qt applies a changed modality only when a window is shown anew, hence the hide and show
    // around it. Once the form is modal this is skipped, so reopening help does not make it
    // flicker. The form may also be absent, which the first test covers.
    if (HelpForm* form = panels_->helpForm(); form && form->windowModality() != Qt::ApplicationModal) {
        form->hide();
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
    }
}

void BlankfillWindow::closeEvent(QCloseEvent* event)
{
    gamewindow::closeOtherWindows(this);
    event->accept();
}
