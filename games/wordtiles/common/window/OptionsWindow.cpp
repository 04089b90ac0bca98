/*
 * Builds a fixed-size dialog of radio-button frames and translates between the buttons and the
 * program's settings. Each frame is a list of buttons numbered from 1 in the order they were
 * added, with 0 for no selection, and these numbers are what the settings hold. setStored() fills
 * the window, run() shows it, and storeInto() and applyTo() read the choices back out. Some clicks
 * also go out at once as signals, while selections made by code send none.
 */
#include "games/wordtiles/common/window/OptionsWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AskFileName.h"
#include "games/wordtiles/common/window/SideWindows.h"
#include "platform/files.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>

namespace wordtiles {

namespace {

QGroupBox* frame(QWidget* parent, const QString& title, const QString& tip, const QRect& r)
{
    auto* g = new QGroupBox(title, parent);
    g->setToolTip(tip);
    g->setGeometry(r);
    return g;
}

} // namespace

// Adds a button to the box and gives it the frame's next number, so the first call yields 1. The
// click handler refers to the list itself, so `f` has to be a member that lives as long as the
// window; buttons added later are covered too.
QRadioButton* OptionsWindow::option(QGroupBox* box, Frame& f, const QString& text, const QRect& r)
{
    auto* o = new QRadioButton(text, box);
    o->setGeometry(r);
    o->setAutoExclusive(false); // a frame may hold no selected option
    o->setFocusPolicy(Qt::TabFocus); // reached by Tab; a click leaves the focus where it is
    const int k = static_cast<int>(f.size()) + 1;
    f.push_back(o);
    // With auto-exclusion off Qt no longer clears the other buttons, so each click does it here. A
    // click on the selected button would toggle it off; select() checks it again.
    connect(o, &QRadioButton::clicked, this, [&f, k] { select(f, k); });
    return o;
}

// The number of the first checked button, or 0 for none: with the third one checked, i is 2 and
// the result 3.
int OptionsWindow::selected(const Frame& f)
{
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 0;
}

// Checks button k and clears the others. A k that matches no button, such as 0, clears the whole
// frame. setChecked() does not raise clicked, so the click handlers do not run.
void OptionsWindow::select(const Frame& f, int k)
{
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i]->setChecked(static_cast<int>(i) + 1 == k);
}

OptionsWindow::OptionsWindow(const QString& program, bool lexitrail, QWidget* parent)
    : QDialog(parent), program_(program), lexitrail_(lexitrail)
{
    setWindowTitle(program);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    browser_ = new QTextBrowser(this);
    browser_->setGeometry(8, 8, 584, 200);
    browser_->setOpenLinks(true);

    const int top = 214;
    buildDictionaryFrame(top);
    buildTileFrames(top);
    buildSoundFrame(top);
    buildSchemeFrame(top);
    buildMeaningFrame(top);
    // The upper frames end at top + 150 = 364, so the buttons start at 370 and the window is 406
    // high. In Lexitrail the computer frame fills 370 to 440, which moves the buttons to 446 and
    // the height to 482.
    int buttonsTop = top + 156;
    if (lexitrail) {
        buildComputerFrame(top);
        buttonsTop += 76;
    }
    buildButtons(buttonsTop);
    setFixedSize(600, buttonsTop + 36);
}

// The levels, the user dictionary's name and its "..." button.
void OptionsWindow::buildDictionaryFrame(int top)
{
    auto* dict = frame(this, QStringLiteral("Dictionary"), QStringLiteral("Set game level"), QRect(8, top, 196, 150));
    // Added first although it sits lowest in the frame, so Custom is number 1 and Levels 1 to 3
    // are numbers 2 to 4. applyTo() relies on this order.
    option(dict, level_, QStringLiteral("Custom"), QRect(8, 100, 70, 20));
    option(dict, level_, QStringLiteral("Level 1 - 2,500 words"), QRect(8, 18, 180, 20));
    option(dict, level_, QStringLiteral("Level 2 - 20,000 words"), QRect(8, 44, 180, 20));
    option(dict, level_, QStringLiteral("Level 3 - 200,000 words"), QRect(8, 70, 180, 20));
    usrDictName_ = new QLineEdit(QStringLiteral("UsrDict.txt"), dict);
    usrDictName_->setGeometry(8, 122, 146, 22);
    Cellpane::Behaviour b;
    b.greyCaptionWhenDisabled = true;
    getUserDictName_ = new Cellpane(dict, b);
    getUserDictName_->setGeometry(158, 122, 30, 22);
    getUserDictName_->SetCaption(QStringLiteral("..."));
    getUserDictName_->setFocusPolicy(Qt::NoFocus);
    connect(getUserDictName_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { askUserDictionary(); });
    // No level is selected yet; setStored() or a click on Custom enables the name and its button.
    setCustomEnabled(false);
    // Connected after the handler from option(), and Qt runs handlers in the order of connection,
    // so whoever receives levelChanged already finds the new selection in place.
    for (int k = 1; k <= 4; ++k)
        connect(level_[static_cast<std::size_t>(k - 1)], &QRadioButton::clicked, this, [this, k] {
            if (k == 1)
                setCustomEnabled(true);
            else
                setCustomEnabled(false);
            emit levelChanged();
        });
}

// Tiles Arrangement and Tiles Drop.
void OptionsWindow::buildTileFrames(int top)
{
    auto* tiles = frame(this, QStringLiteral("Tiles Arrangement"), QStringLiteral("Select size of the grid"),
                        QRect(210, top, 186, 48));
    option(tiles, arrangement_, QStringLiteral("Staggered"), QRect(8, 20, 84, 20));
    option(tiles, arrangement_, QStringLiteral("Square"), QRect(100, 20, 80, 20));
    auto* drops = frame(this, QStringLiteral("Tiles Drop"),
                        QStringLiteral("Select how tiles will drop after making a word"), QRect(210, top + 52, 186, 48));
    option(drops, drop_, QStringLiteral("Animation"), QRect(8, 20, 80, 20));
    option(drops, drop_, QStringLiteral("No Animation"), QRect(90, 20, 94, 20));
    // Index 1 is option number 2, "No Animation". Choosing "Animation" sends no signal and is only
    // read later by applyTo() and storeInto().
    connect(drop_[1], &QRadioButton::clicked, this, [this] {
        emit dropChanged(0);
    });
}

void OptionsWindow::buildSoundFrame(int top)
{
    auto* sound = frame(this, QStringLiteral("Sound"), QStringLiteral("Set sound on or off"),
                        QRect(210, top + 104, 186, 46));
    option(sound, sound_, QStringLiteral("On"), QRect(8, 20, 60, 20));
    option(sound, sound_, QStringLiteral("Off"), QRect(90, 20, 60, 20));
    // On is number 1 and sends true, Off sends false.
    for (int k = 1; k <= 2; ++k)
        connect(sound_[static_cast<std::size_t>(k - 1)], &QRadioButton::clicked, this, [this, k] {
            emit soundChanged(k == 1);
        });
}

void OptionsWindow::buildSchemeFrame(int top)
{
    schemeFrame_ = frame(this, QStringLiteral("Color Scheme"), QStringLiteral("Select a color scheme for display"),
                         QRect(402, top, 190, 48));
    schemeBox_ = new QComboBox(schemeFrame_);
    schemeBox_->setEditable(true);
    schemeBox_->setGeometry(8, 18, 174, 24);
    schemeBox_->setEditText(QStringLiteral("Default"));
    // activated comes only from the user's choice, so filling the box or setting its text from
    // code does not send schemeChosen.
    connect(schemeBox_, &QComboBox::activated, this, [this](int index) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        schemeBox_->setEditText(schemeBox_->itemText(index));
        emit schemeChosen(schemeBox_->itemText(index));
        // Takes the focus off the box, so that later arrow keys scroll the page instead of
        // changing the scheme.
        browser_->setFocus();
        QApplication::restoreOverrideCursor();
    });
}

void OptionsWindow::buildMeaningFrame(int top)
{
    auto* meanings = frame(this, QStringLiteral("Word Meanings from"),
                           QStringLiteral("Internet source for getting word meanings"), QRect(402, top + 52, 190, 98));
    // The order gives the numbers 1 to 4 that are stored and passed on as meaningSource;
    // reordering these lines would change what a saved setting selects.
    option(meanings, meaning_, QStringLiteral("Dict.org"), QRect(8, 16, 176, 20));
    option(meanings, meaning_, QStringLiteral("The Free Dictionary"), QRect(8, 36, 176, 20));
    option(meanings, meaning_, QStringLiteral("Merriam Webster"), QRect(8, 56, 176, 20));
    option(meanings, meaning_, QStringLiteral("Computer Dictionary"), QRect(8, 76, 176, 20));
}

// Lexitrail's game against the computer: the YES box over the strategies.
void OptionsWindow::buildComputerFrame(int top)
{
    auto* computer = frame(this, QStringLiteral("Play with the Computer"),
                           QStringLiteral("Play against the computer, scores are not counted"),
                           QRect(8, top + 156, 584, 70));
    computerCheck_ = new QCheckBox(QStringLiteral("YES"), computer);
    computerCheck_->setGeometry(8, 36, 60, 20);
    computerCheck_->setFocusPolicy(Qt::TabFocus);
    // Below the outer frame's title, so neither title touches the other's border.
    computerPlays_ = frame(computer, QStringLiteral("Computer Plays"), QString(), QRect(76, 18, 500, 44));
    option(computerPlays_, strategy_, QStringLiteral("Highest score word"), QRect(8, 18, 160, 20));
    option(computerPlays_, strategy_, QStringLiteral("Longest word"), QRect(176, 18, 130, 20));
    option(computerPlays_, strategy_, QStringLiteral("Any"), QRect(320, 18, 80, 20));
    // A starting choice is needed here because setStored() does not touch this frame.
    select(strategy_, 1);
    computerPlays_->setEnabled(false);
    connect(computerCheck_, &QCheckBox::clicked, this, [this] { computerPlays_->setEnabled(computerCheck_->isChecked()); });
}

// Preset Board, Start and Exit in a row at `buttonsTop`.
void OptionsWindow::buildButtons(int buttonsTop)
{
    preset_ = new QPushButton(QStringLiteral("Preset Board"), this);
    preset_->setToolTip(QStringLiteral("Set board to letters of your choice"));
    preset_->setGeometry(8, buttonsTop, 120, 28);
    start_ = new QPushButton(QStringLiteral("Start"), this);
    start_->setToolTip(QStringLiteral("Start this game"));
    start_->setGeometry(340, buttonsTop, 120, 28);
    exit_ = new QPushButton(QStringLiteral("Exit"), this);
    exit_->setToolTip(QStringLiteral("End this game"));
    exit_->setGeometry(472, buttonsTop, 120, 28);
    for (QPushButton* p : {preset_, start_})
        p->setFocusPolicy(Qt::NoFocus);
    // Exit, the one button that can take the focus, would otherwise become
    // the default and end the program on any Enter (see keyPressEvent).
    exit_->setAutoDefault(false);
    connect(preset_, &QPushButton::clicked, this, [this] { emit presetBoardAsked(); });
    connect(start_, &QPushButton::clicked, this, [this] { accept(); });
    connect(exit_, &QPushButton::clicked, this, [this] {
        // Set before reject() ends the modal loop, since run() reads it right after; exitAsked
        // goes out while the window is still open.
        exitChosen_ = true;
        emit exitAsked();
        reject();
    });
}

// Enter ends the program only from a focused Exit; Escape closes nothing,
// since leaving this window any way but Exit starts a game.
void OptionsWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (exit_->hasFocus())
            exit_->click();
        // Returning here keeps QDialog from seeing the key, which would otherwise press a default
        // button on Enter.
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// The flag is cleared on each showing because the same window serves game after game; an earlier
// Exit would otherwise count again. The result of exec() is not used, only the flag.
bool OptionsWindow::run()
{
    exitChosen_ = false;
    exec();
    return !exitChosen_;
}

void OptionsWindow::setCustomEnabled(bool on)
{
    usrDictName_->setEnabled(on);
    getUserDictName_->setEnabled(on);
}

void OptionsWindow::askUserDictionary()
{
    // The working folder is put back after the file dialog, so a folder change made there does not
    // alter what relative paths mean.
    const QString before = QDir::currentPath();
    QString folder = QString::fromStdString(platform::programFolder().string());
    // The filter is a description followed by its patterns, each ended by a null character.
    const QString path = AskFileName(this, 0, QStringLiteral("Select User Dictionary file to open"),
                                     QStringLiteral("Text Files (*.txt;*.dat;*.dic)") + QChar(0) +
                                         QStringLiteral("*.txt;*.dat;*.dic") + QChar(0),
                                     QString(), folder);
    QDir::setCurrent(before);
    // An empty path leaves the old name in place and sends no signal.
    if (path.isEmpty())
        return;
    // The routine returns the path clean: it is kept whole.
    usrDictName_->setText(path);
    usrDictName_->setToolTip(path);
    emit levelChanged();
}

// Restores the frames without sending any signal, so the caller has to act on the restored values
// itself. A stored number that fits no button leaves its frame without a selection.
void OptionsWindow::setStored(const StoredSettings& s)
{
    select(level_, s.level);
    select(meaning_, s.meaning);
    select(drop_, s.drop);
    select(sound_, s.sound);
    select(arrangement_, s.arrangement);
    // Otherwise the name field keeps what it holds, at first "UsrDict.txt".
    if (s.customEnabled) {
        usrDictName_->setText(QString::fromStdString(s.dictionaryPaths[0]));
        usrDictName_->setToolTip(usrDictName_->text());
    }
    setCustomEnabled(s.customEnabled);
    schemeBox_->setEditText(QString::fromStdString(s.schemeName));
}

// A frame without a selection is written as 0, which setStored() turns back into an empty frame.
void OptionsWindow::storeInto(StoredSettings& s) const
{
    s.level = selected(level_);
    s.meaning = selected(meaning_);
    s.drop = selected(drop_);
    s.sound = selected(sound_);
    s.arrangement = selected(arrangement_);
    s.dictionaryPaths[0] = usrDictName_->text().toStdString();
    s.schemeName = schemeBox_->currentText().toStdString();
}

// With no selection, the level and meaning source in `o` keep their earlier values, while square
// and animation become false.
void OptionsWindow::applyTo(GameOptions& o) const
{
    const int level = selected(level_);
    if (level > 0) {
        // The window counts from 1 and the game from 0: Custom, number 1, becomes 0 and Level 3,
        // number 4, becomes 3. The user dictionary is replaced only for Custom.
        o.level = level - 1;
        if (level == 1)
            o.userDictionary = usrDictName_->text().toStdString();
    }
    o.square = selected(arrangement_) == 2;
    o.animation = selected(drop_) == 1;
    if (const int m = selected(meaning_))
        o.meaningSource = m;
    // The check box exists only in Lexitrail, so the pointer is tested first; without it there is
    // no computer game.
    o.computerGame = computerCheck_ && computerCheck_->isChecked();
    const int st = strategy_.empty() ? 1 : selected(strategy_);
    // No selection, 0, falls to the highest score just as 1 does.
    o.strategy = st == 2 ? Strategy::LongestWord : st == 3 ? Strategy::Any : Strategy::HighestScore;
    o.schemeName = schemeBox_->currentText().toStdString();
}

void OptionsWindow::setSchemeNames(const QStringList& names, const QString& current)
{
    schemeBox_->clear();
    schemeBox_->addItems(names);
    // Comes last because adding items to an empty box makes the first one current and would
    // replace the text. The box is editable, so the name need not be in the list.
    schemeBox_->setEditText(current);
}

void OptionsWindow::setSchemeColours(QColor box, QColor frameColour)
{
    QPalette pal = schemeBox_->palette();
    pal.setColor(QPalette::Base, box);
    pal.setColor(QPalette::Button, box);
    setTextColour(pal, textOn(box));
    schemeBox_->setPalette(pal);
    pal = schemeFrame_->palette();
    pal.setColor(QPalette::Window, frameColour);
    setTextColour(pal, textOn(frameColour));
    schemeFrame_->setPalette(pal);
    // Without this the frame would not paint the Window colour set above.
    schemeFrame_->setAutoFillBackground(true);
}

void OptionsWindow::showHelpPage(const QString& path)
{
    browser_->setSource(QUrl::fromLocalFile(path));
}

// Changes the buttons only; soundChanged is not sent, so a caller reacting to that signal gets no
// echo.
void OptionsWindow::setSound(bool on)
{
    select(sound_, on ? 1 : 2);
}

} // namespace wordtiles
