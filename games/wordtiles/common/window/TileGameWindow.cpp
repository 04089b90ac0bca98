/*
 * Ties the game to the screen: clicks, keys and menu commands become calls on the game, and
 * refresh() then redraws the panels from its state. The window is also the game's view, so sounds,
 * falls, drops and messages come back through it while a move runs. guard_ is held during such
 * calls, and the input handlers test it before they touch the game. open() loads the settings,
 * asks for the options and starts the first game; newGame() goes through the options again to
 * startGame(). exiting_ marks that the window is on its way out.
 */
#include "games/wordtiles/common/window/TileGameWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/ScrambleKeys.h"
#include "games/wordtiles/common/SchemeFile.h"
#include "games/wordtiles/common/window/ConfigFile.h"
#include "games/wordtiles/common/window/HintsWindow.h"
#include "games/wordtiles/common/window/OptionsWindow.h"
#include "games/wordtiles/common/window/SideWindows.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/program_ini.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

namespace wordtiles {

namespace {

// Runs `action` on the release of any mouse button over `button`.
void onRelease(QPushButton* button, QObject* context, std::function<void()> action)
{
    // Without a focus policy, a click does not take the keyboard focus and the space bar cannot
    // press the button. The context object ends the connection when it is destroyed.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, context, [action] { action(); });
}

// The word list of the level chosen, or the user dictionary.
std::filesystem::path wordListPath(const GameOptions& options, bool lexitrail)
{
    // Level 2, for example, gives L2Ascii.txt in the program folder. Any level outside 1 to 3
    // falls through to the user dictionary, whose path is resolved against the current folder and
    // not the program's.
    const auto folder = platform::programFolder();
    if (options.level >= 1 && options.level <= 3)
        return platform::findFile(folder, "L" + std::to_string(options.level) + "Ascii.txt");
    if (!options.userDictionary.empty())
        return platform::resolvePath(platform::currentFolder(), options.userDictionary);
    // Lexitrail keeps its user list in the program folder, Lettrove by bare name.
    return lexitrail ? platform::findFile(folder, "UsrDict.txt")
                     : platform::findFile(platform::currentFolder(), "UsrDikt.txt");
}

// The keys the window takes on their release: the drop delay's, and F1 for
// the test mode's password.
void keyCommand(Game& game, int key, const QString& program, QWidget* parent)
{
    switch (key) {
    case Qt::Key_End: game.setDropDelay(0); break;
    case Qt::Key_Home: game.setDropDelay(250); break;
    // A smaller delay is a faster fall, so Plus takes 10 off and Minus adds 10. The ends are held:
    // Plus at 5 gives 0, and Minus at 29995 gives 30000.
    case Qt::Key_Plus: game.setDropDelay(std::max(0, game.settings().dropDelay - 10)); break;
    case Qt::Key_Minus: game.setDropDelay(std::min(30000, game.settings().dropDelay + 10)); break;
    case Qt::Key_F1: {
        PlaySettings settings = game.settings();
        // Test mode goes off before the question is asked. A cancelled dialog counts as an empty
        // answer, which never matches, so the mode then stays off. The settings are fetched again
        // after the dialog so that this older copy does not overwrite a change made while it was
        // open.
        settings.testMode = false;
        game.setSettings(settings);
        platform::InputRequest ask{QStringLiteral("Enter password"), program, QString()};
        ask.masked = true;
        const QString answer = platform::dialogs().input(ask, parent).value_or(QString());
        const std::string code = platform::programSetting(program.toStdString(), "TestModeCode", kDefaultTestModeCode);
        settings = game.settings(); // as the dialog left them
        settings.testMode = !answer.isEmpty() && answer.toStdString() == code;
        game.setSettings(settings);
        break;
    }
    default: break;
    }
}

} // namespace

TileGameWindow::TileGameWindow(Rules rules, QWidget* parent)
    : QMainWindow(parent), game_(rules), pacer_(this),
      name_(rules.lexitrail ? QStringLiteral("Lexitrail") : QStringLiteral("Lettrove")),
      config_(name_, rules.lexitrail),
      sideWindows_({.owner = this,
                    .program = name_,
                    .refresh = [this] { refresh(); },
                    .topTenPath = [this] { return topTenPath(); },
                    .playsound = [this](const std::string& sound) { playsound(sound); },
                    .warn = [this](const std::string& text) { showWarningLine(text); },
                    .suspendClock = [this] { suspendClock(); },
                    .resumeClock = [this] { resumeClock(); }},
                   game_, options_, scheme_)
{
    // The order below matters: the event filter uses tiles_ and status_, so it is installed after
    // buildWindow(), and the colours are painted last because that reaches into the panels and,
    // for Lexitrail, the options window.
    game_.setView(this);
    // A new settings file selects "No Animation", which sets the delay to 0.
    if (!options_.animation)
        game_.setDropDelay(0);
    buildWindow();
    qApp->installEventFilter(this);
    optionsWindow_ = std::make_unique<OptionsWindow>(name_, game_.rules().lexitrail, this);
    // This start value has to be in place before loadSettings() runs, which hands it to the game
    // if the settings cannot be read.
    config_.stored().dropDelay = game_.rules().lexitrail ? 250 : 0;
    OptionsWindow* ow = optionsWindow_.get();
    connect(ow, &OptionsWindow::levelChanged, this, [this] { applyDictionaryLevel(); });
    connect(ow, &OptionsWindow::soundChanged, this, [this](bool on) {
        sound_->set(on);
        options_.soundOn = on;
    });
    // The value that comes with the signal is not used: whatever it is, the delay goes to 0.
    connect(ow, &OptionsWindow::dropChanged, this, [this](int) { game_.setDropDelay(0); });
    connect(ow, &OptionsWindow::schemeChosen, this, [this](const QString& name) { loadScheme(name); });
    connect(ow, &OptionsWindow::presetBoardAsked, this, [this] { enterPresetLetters(); });
    setCaptionText(levelCaption());
    // The switch starts off; the settings file, the sound options and the
    // sound button set it.
    paintSchemeColours();
}

TileGameWindow::~TileGameWindow()
{
    // Both ties are cut before the members are destroyed, so that neither the application nor the
    // game calls into a window that is half taken down.
    qApp->removeEventFilter(this);
    game_.setView(nullptr);
}

void TileGameWindow::buildWindow()
{
    setObjectName(name_);
    centre_ = new QWidget(this);
    setCentralWidget(centre_);
    centre_->setFixedSize(520, 492);

    menu_ = std::make_unique<GameMenu>(this, game_.rules().lexitrail,
                                       GameMenu::Commands{
                                           .newGame = [this] { newGame(); },
                                           .showStats = [this] { sideWindows_.showStatsCommand(); },
                                           .showScores = [this] { sideWindows_.showScoresCommand(); },
                                           .maintenance = [this] { sideWindows_.maintenanceCommand(); },
                                           .help = [this] { sideWindows_.helpCommand(); },
                                           .about = [this] { sideWindows_.aboutCommand(); },
                                           .exit = [this] { exitGame(); },
                                       });

    tiles_ = new TileBoard(centre_, game_, scheme_, pacer_, guard_,
                           TileBoard::Clicks{
                               .tileReleased = [this](int t, const BoxMouseEvent& e) { tileReleased(t, e); },
                               .tileMoved = [this](int t) { tileMoved(t); },
                               .dropClicked = [this](int k) { dropClicked(k); },
                           });

    // The word being built.
    enterWord_ = std::make_unique<EnterWordStrip>(centre_);
    onRelease(enterWord_->button(), this, [this] { enterWordCommand(); });
    // Stays disabled until startGame() has loaded a word list, and newGame() disables it again
    // between games.
    enterWord_->setEnabled(false);

    const bool lexitrail = game_.rules().lexitrail;
    scorePanel_ = std::make_unique<ScorePanel>(centre_, lexitrail);

    // Lexitrail's clock frame covers 66 to 110, so its word list begins at 112. Lettrove has no
    // clock, and the list moves up to 66.
    int wordsTop = 66;
    if (lexitrail) {
        clockFrame_ = new QGroupBox(centre_);
        clockFrame_->setGeometry(330, 66, 186, 44);
        wordsTop = 112;
    }
    wordsMade_ = new WordsMadeList(centre_, wordsTop, game_);
    onRelease(wordsMade_->meaningButton(), this, [this] { meaningCommand(); });

    // Buttons.
    checkDict_ = new QPushButton(QStringLiteral("Check Spelling"), centre_);
    checkDict_->setGeometry(330, 384, 92, 26);
    checkDict_->setToolTip(QStringLiteral("Check spelling of the word selected"));
    hintx_ = new QPushButton(QStringLiteral("Get Hint"), centre_);
    hintx_->setGeometry(424, 384, 92, 26);
    hintx_->setToolTip(QStringLiteral("Let computer give you hints"));
    sound_ = std::make_unique<SoundSwitch>(centre_, lexitrail);
    onRelease(checkDict_, this, [this] { checkSpellingCommand(); });
    onRelease(hintx_, this, [this] { hintCommand(); });
    onRelease(sound_->button(), this, [this] { soundCommand(); });

    // Status line.
    status_ = std::make_unique<StatusLine>(centre_);

    // Done last, when the menu and the fixed 520 by 492 centre are there to make up the size hint.
    platform::makeWindowFixed(*this, sizeHint());
}

// The clock frame is made only for Lexitrail, hence the null test in the loop. loadScheme() reads
// new colours but does not paint the window; the panels take them when startGame() calls this.
void TileGameWindow::paintSchemeColours()
{
    auto colourOf = [this](int slot) { return platform::toQColor(scheme_[static_cast<std::size_t>(slot)]); };
    const ScorePanel& scores = *scorePanel_;
    for (QWidget* w : std::initializer_list<QWidget*>{
             centre_, tiles_->widget(), enterWord_->frame(), scores.frame(), status_->frame(), clockFrame_,
             wordsMade_->frame(), status_->label(), enterWord_->scoreLabel(), enterWord_->wordLabel(),
             scores.compScoreLabel(), scores.scoreLabel(), scores.tilesLeftLabel(), wordsMade_->meaningButton(),
             enterWord_->button(), checkDict_, sound_->button(), hintx_})
        if (w)
            paintBack(w, scheme_[0]);
    if (game_.rules().lexitrail)
        optionsWindow_->setSchemeColours(colourOf(11), colourOf(0));
    sideWindows_.paintScheme();
    tiles_->paintScheme();
    wordsMade_->paintScheme(scheme_);
}

// Level 0 stands for the user dictionary. With no path set, the caption names the same default
// file that wordListPath() falls back to.
QString TileGameWindow::levelCaption() const
{
    if (options_.level == 0)
        return name_ + QStringLiteral(" - User Dictionary (") +
               QString::fromStdString(options_.userDictionary.empty()
                                          ? (game_.rules().lexitrail ? "UsrDict.txt" : "UsrDikt.txt")
                                          : options_.userDictionary) +
               QStringLiteral(")");
    return name_ + QStringLiteral(" - Level %1").arg(options_.level);
}

void TileGameWindow::setCaptionText(const QString& caption)
{
    setWindowTitle(caption);
}

void TileGameWindow::setBoardEnabled(bool enabled)
{
    // Qt disables the children of a disabled widget with it, so the tiles stop taking clicks while
    // the buttons beside the board stay usable.
    tiles_->widget()->setEnabled(enabled);
}

// ---------------------------------------------------------------- game cycle

bool TileGameWindow::open()
{
    // The settings come first because they fill the options window that is shown next. If the
    // player leaves that window, chooseOptions() has already closed this one, and no game is
    // started.
    loadSettings();
    show();
    return chooseOptions() && startGame();
}

bool TileGameWindow::startGame()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (sound_->on() != options_.soundOn)
        sound_->set(options_.soundOn);
    playsound("cnqmenu.wav");
    status_->hideWarning();
    paintSchemeColours();
    setCaptionText(levelCaption());
    const auto path = wordListPath(options_, game_.rules().lexitrail);
    // cycle_ is set once loadSettings() has run. The stored paths of levels 1 to 3 are then
    // renewed from the program folder; entry 0, the user dictionary, is left alone.
    if (cycle_)
        for (int n = 1; n <= 3; ++n)
            config_.stored().dictionaryPaths[static_cast<std::size_t>(n)] =
                platform::findFile(platform::programFolder(), "L" + std::to_string(n) + "Ascii.txt").string();
    std::string error;
    const bool loaded = game_.loadLevelWordList(path, ScrambleKeys::kDefaultMarkerKey, &error);
    // Restored before the result is looked at, so that the error message does not appear under a
    // wait cursor.
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        platform::msgBox(QStringLiteral("Error while reading dictionary:\r\n%1\r\nProgram cannot continue")
                             .arg(QString::fromStdString(path.string())),
                         platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1, this);
        // Any preset letters make offerTopTen() return at once, so exitGame() offers no score for
        // a game that never began. newGame() uses the same mark after an offer has been answered,
        // to keep it from being made twice.
        game_.setPresetLetters("x");
        exitGame();
        return false;
    }
    game_.startGame(options_);
    wordsMade_->restart();
    enterWord_->setEnabled(true);
    gameStarted();
    refresh();
    return true;
}

// Games played with preset letters are kept out of the top ten. For others the end bonus is added
// first, so that the offer and the redrawn panels show the final score. The result is empty when
// no offer was made, and "NOMORE" makes newGame() leave the program.
QString TileGameWindow::offerTopTen()
{
    if (!game_.settings().presetLetters.empty())
        return {};
    const int final = addEndBonus(game_);
    refresh();
    return topTenOffer_ ? topTenOffer_(final) : QString();
}

void TileGameWindow::newGame()
{
    if (game_.computerMoving() || guard_.busy())
        return;
    playsound("cnqmenu.wav");
    if (!game_.wordsMade().empty() &&
        platform::msgBox(QStringLiteral("Do you wish to reset?"), platform::MsgButtons::YesNo, name_,
                         platform::MsgIcon::Question, 1, this) != platform::MsgResult::Yes)
        return;
    // The offer has to come before the board and the counters are cleared, since the final score
    // is worked out from the game as it stands.
    if (offerTopTen() == QLatin1String("NOMORE")) {
        game_.setPresetLetters("x");
        exitGame();
        return;
    }
    // Old preset letters go before the options are shown, because the player can enter new ones
    // there and those must last into startGame().
    game_.setPresetLetters({});
    game_.clearBoard();
    game_.resetGameCounters();
    enterWord_->setEnabled(false);
    game_.clearLabels();
    refresh();
    if (!optionsForNextGame())
        return;
    startGame();
}

void TileGameWindow::exitGame()
{
    // The flag is set before anything else because close() below leads to closeEvent(), which
    // would otherwise call this method again. It also keeps the score offer and the farewell from
    // running twice.
    if (exiting_)
        return;
    exiting_ = true;
    pacer_.stop();
    offerTopTen();
    // Lexitrail saves before the farewell sound, Lettrove after it. Neither saves until
    // loadSettings() has set cycle_, as the start values would then replace a file that was never
    // read.
    if (cycle_ && game_.rules().lexitrail)
        saveSettings();
    playsound("thanks.wav");
    if (cycle_ && !game_.rules().lexitrail)
        saveSettings();
    sideWindows_.hideAtExit();
    close();
}

void TileGameWindow::closeEvent(QCloseEvent* event)
{
    // A close from the title bar goes through exitGame() first, for the score offer, the saving
    // and the farewell. A close event starts out accepted and is not refused here, so the window
    // still closes after the return. When exitGame() or chooseOptions() began the closing,
    // exiting_ is already set and the event goes straight on.
    if (!exiting_) {
        exitGame();
        return;
    }
    pacer_.stop();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- tiles

void TileGameWindow::tileReleased(int t, const BoxMouseEvent& event)
{
    if (guard_.busy() || game_.computerMoving())
        return;
    const bool shiftOnly = event.shift == 1;
    // When pick() returns true, the word is entered at once, without a press of the button.
    if (game_.pick(t, event.button == 2 ? kRightButton : kLeftButton, shiftOnly))
        enterWordCommand();
    refresh();
}

void TileGameWindow::tileMoved(int t)
{
    status_->hideWarning();
    // While a move runs, the pointer only changes the status text; pointerMoved() and the redraw
    // are left out until the guard is free.
    if (guard_.busy()) {
        showStatus(game_.statusTextFor(t));
        return;
    }
    game_.pointerMoved(t);
    setProperty("diagnostic", QString::fromStdString(game_.diagnosticLine(t)));
    refresh();
}

void TileGameWindow::dropClicked(int column)
{
    if (guard_.busy() || game_.computerMoving())
        return;
    // Held to the end of the method, so refresh() still finds the guard busy and leaves a shown
    // drop tile where it is.
    auto hold = guard_.hold();
    game_.dropIntoColumn(column);
    refresh();
}

void TileGameWindow::enterWordCommand()
{
    if (guard_.busy())
        return;
    Game::Entry entry;
    {
        // The block frees the guard before refresh() and playerMoved(), so the drop tiles go home
        // and whatever follows the move does not find the window busy.
        auto hold = guard_.hold();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        entry = game_.enterWord();
        QApplication::restoreOverrideCursor();
    }
    refresh();
    // Only a made word or a pass ends the player's turn; after any other result the move stays
    // with the player.
    if (entry == Game::Entry::Made || entry == Game::Entry::Pass)
        playerMoved();
}

void TileGameWindow::checkSpellingCommand()
{
    const std::string word = game_.wordTried();
    // A prompt is not a word to look up: "your move" counts as nothing selected, while "computer
    // move" is passed over in silence.
    if (word.empty() || game_.wordPrompt() == Game::WordPrompt::YourMove) {
        showWarningLine("Select a word first");
        return;
    }
    if (game_.wordPrompt() == Game::WordPrompt::ComputerMove)
        return;
    if (game_.rules().lexitrail)
        playsound("cnqmenu.wav");
    const bool found = game_.words().LookUpWord(word) != -1;
    const std::string text = word + "\r\n" + (found ? "Found" : "Not found");
    // Lexitrail answers on the status line, where warn() turns the "\r\n" into a line break;
    // Lettrove opens a message box.
    if (game_.rules().lexitrail)
        showWarningLine(text);
    else
        platform::msgBox(QString::fromStdString(text), platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1,
                         this);
}

void TileGameWindow::hintCommand()
{
    if (game_.computerMoving() || guard_.busy())
        return;
    // This comes before the search, so it has been done even when no word is found. countHint()
    // further down is reached only when there is a list to show.
    if (!game_.payForHint()) {
        refresh();
        return;
    }
    std::vector<BoardWord> list;
    {
        auto hold = guard_.hold();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        list = ListBoardWords(game_.board(), game_.words());
        QApplication::restoreOverrideCursor();
    }
    refresh();
    if (list.empty()) {
        if (game_.rules().lexitrail)
            showWarningLine("There are no valid hints");
        else
            platform::msgBox(QStringLiteral("there are no valid hints"), platform::MsgButtons::Ok, name_,
                             platform::MsgIcon::None, 1, this);
        return;
    }
    game_.clearSelection();
    game_.countHint();
    refresh();
    HintsWindow* hints = sideWindows_.hints();
    hints->QWidget::move(geometry().right() + 7, geometry().top() + 50);
    // The result is empty when no word was chosen. The word is not passed on, because enterWord()
    // takes no argument and works from the game's own state.
    const QString chosen = hints->run(list);
    if (!chosen.isEmpty())
        enterWordCommand();
    // Done whether or not a word was entered: every tile gets its colour back and the red timers
    // are let go before the last redraw.
    for (int t = 1; t <= kTileCount; ++t)
        game_.restoreTileColour(t);
    game_.setRedTimersHeld(false);
    refresh();
}

void TileGameWindow::soundCommand()
{
    // The switch is turned before the sound is asked for, and playsound() is silent while it is
    // off, so turning it on is heard and turning it off is not.
    sound_->set(!sound_->on());
    options_.soundOn = sound_->on();
    if (sound_->on())
        playsound("cnqendgm.wav");
}

bool TileGameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application, so it also sees objects that are not widgets and the
    // widgets of other windows; `mine` narrows the key test to this window.
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool mine = widget && widget->window() == this;
    // A press in any window of the program ends the wait, not just one in this window.
    if (waitingForKey_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        // The press that ends the wait goes on to wherever it was going.
        pacer_.finish();
    }
    // A key event that is not handled climbs from the focused widget to its parents, and the
    // filter meets it at each stop. Without the test for the first receiver, one Minus could add
    // 10 several times over. Repeats of a held key are skipped, so holding it counts once.
    if (mine && event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // The window sees every key first: taken once, where it is first delivered.
        QWidget* first = QApplication::focusWidget();
        if (watched == (first && first->window() == this ? first : static_cast<QWidget*>(this)))
            keyCommand(game_, static_cast<QKeyEvent*>(event)->key(), name_, this);
    }
    if (watched == tiles_->widget() && event->type() == QEvent::MouseMove) {
        status_->clear();
    }
    if (watched == tiles_->widget() && event->type() == QEvent::MouseButtonRelease && !guard_.busy()) {
        game_.clearSelection();
        refresh();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TileGameWindow::waitForKey()
{
    // eventFilter() ends the wait at the next key or mouse press. The result is false only when
    // the pacer was stopped, as exitGame() does, so a caller can tell that the window is closing.
    waitingForKey_ = true;
    const auto end = pacer_.wait(-1);
    waitingForKey_ = false;
    return end != platform::WaitEnd::Stopped;
}

// ---------------------------------------------------------------- GameView

void TileGameWindow::playsound(const std::string& name)
{
    // The switch alone decides here, not options_.soundOn; startGame() and soundCommand() bring
    // the two into line.
    if (!sound_->on())
        return;
    const auto path = platform::findFile(platform::programFolder(), name);
    platform::Sound::play(QString::fromStdString(path.string()));
}

void TileGameWindow::showWarningLine(const std::string& text)
{
    status_->warn(QString::fromStdString(text));
}

void TileGameWindow::showStatus(const std::string& text)
{
    status_->show(QString::fromStdString(text));
}

void TileGameWindow::columnFall(int column, int from, int count) { tiles_->columnFall(column, from, count); }

void TileGameWindow::dropMove(int dropTile, int column, int place) { tiles_->dropMove(dropTile, column, place); }

void TileGameWindow::markDropColumn(int column, bool shown) { tiles_->markDropColumn(column, shown); }

// The panels read the game afresh, so callers change the game first and call this afterwards.
void TileGameWindow::refresh()
{
    tiles_->refresh();
    enterWord_->show(game_);
    scorePanel_->show(game_);
    wordsMade_->sync();
}

// ---------------------------------------------------------------- settings and side windows

void TileGameWindow::loadSettings()
{
    QStringList schemes;
    const QDir folder(QString::fromStdString(platform::programFolder().string()));
    for (const QString& f : folder.entryList({QStringLiteral("*.sch")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        schemes << f;
    // A reference into config_, so read() fills it directly, and the lines below see the values it
    // managed to read.
    StoredSettings& stored = config_.stored();
    const ConfigFile::ReadResult read = config_.read();
    if (!read.fine) {
        // saveSettings() collects its values from the options window and the delay from the game,
        // so both have to be filled before it writes the new file.
        optionsWindow_->setStored(stored);
        config_.reportFailedRead(read, this);
        // The delay is the start value (or what the file held before its
        // failing line), not the no-animation 0 the game holds so far.
        game_.setDropDelay(stored.dropDelay);
        saveSettings();
    } else {
        optionsWindow_->setStored(stored);
        // 1 is on and 2 is off; any other value leaves the switch as it was.
        if (stored.sound == 1 || stored.sound == 2) {
            sound_->set(stored.sound == 1);
        }
    }
    clockFromSettings(stored);
    game_.setDropDelay(stored.dropDelay);
    optionsWindow_->setSchemeNames(schemes, QString::fromStdString(stored.schemeName));
    applyDictionaryLevel();
    loadScheme(QString::fromStdString(stored.schemeName));
    optionsWindow_->showHelpPage(
        QString::fromStdString(platform::findFile(platform::programFolder(), name_.toStdString() + ".htm").string()));
    // A failed read leaves the switch as it was (off), whatever the sound
    // options show: a first run stays silent and the file records "On".
    options_.soundOn = sound_->on();
    cycle_ = true;
    // An offer function that is already set is kept. With a lowest score of 200, a final 199 gets
    // no offer, while 200 does.
    if (!topTenOffer_)
        topTenOffer_ = [this](int final) -> QString {
            if (final < lowestTopTenScore(name_, topTenPath(), this))
                return {};
            return sideWindows_.topTen()->run(QStringLiteral(" %1").arg(final));
        };
}

bool TileGameWindow::saveSettings()
{
    if (!config_.writable())
        return false;
    StoredSettings& stored = config_.stored();
    optionsWindow_->storeInto(stored);
    // The delay is taken from the game because the End, Home, Plus and Minus keys change it there.
    // It is set after storeInto(), so the game's value is the one that is written.
    stored.dropDelay = game_.settings().dropDelay;
    clockToSettings(stored);
    return config_.write(this);
}

void TileGameWindow::loadScheme(const QString& name)
{
    std::string scheme = name.toStdString();
    const QString shownName =
        isDefaultSchemeName(scheme) ? QStringLiteral("Default.sch") : QString::fromStdString(platform::printableText(name.toStdString()));
    std::string why;
    if (!loadColourScheme(platform::programFolder(), scheme, scheme_, &why)) {
        // "not found" only for a file that is not there.
        const QString what = why.empty() ? QStringLiteral("not found") : QStringLiteral("cannot be read (%1)").arg(QString::fromStdString(why));
        platform::msgBox(QStringLiteral("Color Scheme File:%1 %2, defaults will be used").arg(shownName, what),
                         platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1, this);
    }
    // Done after a failed load too, so that the settings and the options window show the same
    // name.
    config_.stored().schemeName = scheme;
    optionsWindow_->schemeBox()->setEditText(QString::fromStdString(scheme));
    optionsWindow_->setSchemeColours(platform::toQColor(scheme_[11]), platform::toQColor(scheme_[0]));
}

void TileGameWindow::applyDictionaryLevel()
{
    // Works on a copy, so trying a level in the options window does not change the stored
    // settings. A negative level leaves options, threshold and caption as they were, and the user
    // dictionary path is replaced only when level 0 is chosen.
    StoredSettings now = config_.stored();
    optionsWindow_->storeInto(now);
    const int level = now.gameLevel();
    if (level < 0)
        return;
    options_.level = level;
    if (level == 0)
        options_.userDictionary = now.dictionaryPaths[0];
    game_.setRedTileThreshold(redTileThresholdFor(level));
    setCaptionText(levelCaption());
}

bool TileGameWindow::chooseOptions()
{
    // Leaving the options window ends the program without going through exitGame(), so no score is
    // offered. exiting_ must be set before close(), or closeEvent() would call exitGame() after
    // all.
    if (!optionsWindow_->run()) {
        saveSettings();
        playsound("thanks.wav");
        exiting_ = true;
        pacer_.stop();
        close();
        return false;
    }
    optionsWindow_->applyTo(options_);
    return true;
}

void TileGameWindow::enterPresetLetters()
{
    // Declared outside the loop so that it carries over from one prompt to the next. A cancelled
    // dialog gives an empty reply, which takePresetReply() judges like any other. If the entry is
    // cancelled, the game keeps the preset letters it had.
    PresetEntry entry;
    const QString prompt = QString::fromStdString(presetPrompt());
    for (;;) {
        const QString reply =
            platform::dialogs().input({prompt, QStringLiteral("Preset Letters"), QString()}, optionsWindow_.get())
                .value_or(QString());
        // One byte a character: anything outside Latin-1 becomes "?" and fails the letter check.
        const PresetReply r = takePresetReply(entry, reply.toUpper().toLatin1().toStdString());
        for (const auto& m : r.messages)
            platform::msgBox(QString::fromStdString(m), platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1,
                             optionsWindow_.get());
        if (r.step == PresetStep::Cancelled)
            return;
        if (r.step == PresetStep::Done) {
            game_.setPresetLetters(r.letters);
            return;
        }
    }
}

bool TileGameWindow::optionsForNextGame()
{
    // Until the settings have been loaded there is no options dialog, and the next game starts
    // with the options as they are.
    return !cycle_ || chooseOptions();
}

void TileGameWindow::meaningCommand()
{
    if (game_.rules().lexitrail && game_.computerMoving())
        return;
    const QString word = wordsMade_->selectedWord();
    // The entry "Word..." counts as no selection, just like an empty one.
    if (word.isEmpty() || word == QLatin1String("Word...")) {
        showWarningLine("Select a word first");
        return;
    }
    openMeaning(name_, options_.meaningSource, word, this);
}

} // namespace wordtiles
