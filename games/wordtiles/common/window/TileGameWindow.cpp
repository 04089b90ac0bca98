#include "games/wordtiles/common/window/TileGameWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "controls/common/ScrambleKeys.h"
#include "games/wordtiles/common/SchemeFile.h"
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
#include "platform/window_place.h"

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

int tpx(double twips) { return platform::twipsToPixelsRounded(twips); }

QImage drawWarnPicture()
{
    QImage image(20, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 200, 0));
    p.setPen(QPen(QColor(60, 40, 0), 1.2));
    p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(19, 17), QPointF(1, 17)}));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(10, 6), QPointF(10, 12));
    p.drawPoint(QPointF(10, 15));
    return image;
}

const char* arrowFile(Arrow a, bool square)
{
    switch (a) {
    case Arrow::Up: return square ? "Up.ico" : "up.ico";
    case Arrow::Down: return square ? "Down.ico" : "down.ico";
    case Arrow::Left: return "left.ico";
    case Arrow::Right: return "right.ico";
    case Arrow::TopLeft: return "topleft.ico";
    case Arrow::TopRight: return "topright.ico";
    case Arrow::BottomLeft: return "bottomleft.ico";
    case Arrow::BottomRight: return "bottomright.ico";
    case Arrow::None: break;
    }
    return nullptr;
}

Cellpane* makeTile(QWidget* parent)
{
    Cellpane::Behaviour b;
    b.backcolorKey = true;
    b.greyCaptionWhenDisabled = true;
    auto* c = new Cellpane(parent, b);
    c->resize(tpx(kTileSize), tpx(kTileSize));
    c->setFont(platform::screenFont(QStringLiteral("Courier New"), 20.25, true));
    c->SetBorderWidth(2);
    c->SetCaption(QStringLiteral("X"));
    c->setFocusPolicy(Qt::NoFocus);
    c->hide();
    return c;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment align = Qt::AlignCenter)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

} // namespace

TileGameWindow::TileGameWindow(Rules rules, QWidget* parent)
    : QMainWindow(parent), game_(rules), pacer_(this),
      name_(rules.lexitrail ? QStringLiteral("Lexitrail") : QStringLiteral("Lettrove"))
{
    game_.setView(this);
    // A new settings file selects "No Animation", which sets the delay to 0.
    if (!options_.animation)
        game_.dropDelay = 0;
    buildWindow();
    qApp->installEventFilter(this);
    optionsWindow_ = std::make_unique<OptionsWindow>(name_, game_.rules().lexitrail, this);
    stored_.dropDelay = game_.rules().lexitrail ? 250 : 0;
    auto& ow = *optionsWindow_;
    ow.levelChanged = [this] { applyDictionaryLevel(); };
    ow.soundChanged = [this](bool on) {
        soundOn_ = on;
        options_.soundOn = on;
        soundOnOff_->setText(on ? QStringLiteral("Sound is on") : QStringLiteral("Sound is off"));
    };
    ow.dropChanged = [this](int) { game_.dropDelay = 0; };
    ow.schemeChosen = [this](const QString& name) { loadScheme(name); };
    ow.presetBoard = [this] { enterPresetLetters(); };
    setCaptionText(levelCaption());
    // The switch starts off; the settings file, the sound options and the
    // sound button set it.
    soundOn_ = false;
    paintSchemeColours();
}

TileGameWindow::~TileGameWindow()
{
    qApp->removeEventFilter(this);
    game_.setView(nullptr);
}

HintsWindow* TileGameWindow::hintsWindow()
{
    if (!hints_) {
        hints_ = std::make_unique<HintsWindow>(game_, [this] { refresh(); }, this);
        hints_->lookUpMeaning = [this](const QString& word) {
            openMeaning(name_, options_.meaningSource, word, hints_.get());
        };
        hints_->paintScheme(scheme_);
    }
    return hints_.get();
}

TopTenWindow* TileGameWindow::topTenWindow()
{
    if (!topTen_) {
        topTen_ = std::make_unique<TopTenWindow>(name_, topTenPath(), this);
        topTen_->paintScheme(scheme_);
    }
    return topTen_.get();
}

StatsWindow* TileGameWindow::statsWindow()
{
    if (!stats_) {
        stats_ = std::make_unique<StatsWindow>(game_.rules().lexitrail, this);
        stats_->paintScheme(scheme_);
    }
    return stats_.get();
}

MaintenanceWindow* TileGameWindow::maintenanceWindow()
{
    if (!maintenance_) {
        maintenance_ = std::make_unique<MaintenanceWindow>(this);
        maintenance_->paintScheme(scheme_);
    }
    return maintenance_.get();
}

void TileGameWindow::buildWindow()
{
    setObjectName(name_);
    centre_ = new QWidget(this);
    setCentralWidget(centre_);
    centre_->setFixedSize(520, 492);

    auto* menu = menuBar()->addMenu(QStringLiteral("Game"));
    startNew_ = menu->addAction(QStringLiteral("New Game"), this, &TileGameWindow::newGame);
    showStats_ = menu->addAction(QStringLiteral("Show Stats"));
    showScores_ = menu->addAction(QStringLiteral("Show Scores"));
    maintain_ = menu->addAction(QStringLiteral("Dictionary Maintenance"));
    connect(showStats_, &QAction::triggered, this, &TileGameWindow::showStatsCommand);
    connect(showScores_, &QAction::triggered, this, &TileGameWindow::showScoresCommand);
    connect(maintain_, &QAction::triggered, this, &TileGameWindow::maintenanceCommand);
    if (!game_.rules().lexitrail)
        menu->addSeparator();
    helpx_ = menu->addAction(QStringLiteral("Help"), this, &TileGameWindow::helpCommand);
    aboutx_ = menu->addAction(QStringLiteral("About"), this, &TileGameWindow::aboutCommand);
    menu->addSeparator();
    exitx_ = menu->addAction(QStringLiteral("Exit"), this, &TileGameWindow::exitGame);

    // The board: tiles from 75 twips in, the drop row at the top.
    board_ = new QWidget(centre_);
    board_->setGeometry(4, 4, tpx(4800), tpx(5700));
    board_->setAutoFillBackground(true);
    line1_ = new QFrame(board_);
    line1_->setGeometry(tpx(kBoardLeft), tpx(680), tpx(8 * kTileSize), 2);
    line1_->setAutoFillBackground(true);
    line2_ = new QFrame(board_);
    line2_->setGeometry(0, tpx(680), tpx(kTileSize), 2);
    line2_->setAutoFillBackground(true);
    line2_->hide();

    // The word being built.
    enterFrame_ = new QGroupBox(QStringLiteral("Enter Word"), centre_);
    enterFrame_->setGeometry(4, 388, 320, 50);
    enterWord_ = new QPushButton(QStringLiteral("YES"), enterFrame_);
    enterWord_->setGeometry(8, 18, 48, 26);
    wordTried_ = label(enterFrame_, QString(), QRect(62, 18, 200, 26));
    wordTried_->setAutoFillBackground(true);
    wordTried_->setFont(platform::screenFont(QStringLiteral("Arial"), 10, true));
    currScore_ = label(enterFrame_, QString(), QRect(266, 18, 48, 26));
    currScore_->setFont(platform::screenFont(QStringLiteral("Arial"), 10, true));
    onRelease(enterWord_, [this] { enterWordCommand(); });
    enterFrame_->setEnabled(false);

    // Score panel.
    scoreFrame_ = new QGroupBox(centre_);
    scoreFrame_->setGeometry(330, 0, 186, 64);
    const bool lexitrail = game_.rules().lexitrail;
    label3_ = label(scoreFrame_, QStringLiteral("SCORE"), QRect(4, 8, 88, 16));
    label5_ = label(scoreFrame_, QStringLiteral("TILES LEFT"), QRect(94, 8, 88, 16));
    yourScore_ = label(scoreFrame_, QString(), QRect(4, 26, 88, 32));
    tilesLeft_ = label(scoreFrame_, QString(), QRect(94, 26, 88, 32));
    compScore_ = label(scoreFrame_, QString(), QRect(94, 26, 88, 32));
    for (QLabel* l : {yourScore_, tilesLeft_, compScore_})
        l->setFont(platform::screenFont(QStringLiteral("Arial"), 14, true));
    compScore_->hide();
    yourScore_->setObjectName(lexitrail ? QStringLiteral("YourScore") : QStringLiteral("TotScore"));

    int wordsTop = 66;
    if (lexitrail) {
        clockFrame_ = new QGroupBox(centre_);
        clockFrame_->setGeometry(330, 66, 186, 44);
        wordsTop = 112;
    }
    wordsFrame_ = new QGroupBox(QStringLiteral("Words Made"), centre_);
    wordsFrame_->setGeometry(330, wordsTop, 186, 380 - wordsTop);
    wordsMade_ = new platform::Grid(wordsFrame_);
    wordsMade_->setGeometry(4, 18, 178, 380 - wordsTop - 52);
    wordsMade_->setToolTip(QStringLiteral("#=word number, S=word score, L=word length"));
    auto& m = wordsMade_->model();
    m.setCols(4);
    const int widths[] = {400, 400, 300, 1350};
    const char* headers[] = {"#", "S", "L", "Word..."};
    for (int c = 0; c < 4; ++c) {
        m.setColWidth(c, widths[c]);
        m.setText(0, c, headers[c]);
        m.setCellFore(0, c, kLightGrey);
    }
    connect(wordsMade_, &platform::Grid::mouseReleased, this,
            [this](Qt::MouseButton b, int x, int) { wordsMadeReleased(b, x); });
    meaning_ = new QPushButton(QStringLiteral("Meaning"), wordsFrame_);
    meaning_->setGeometry(4, 380 - wordsTop - 30, 178, 26);
    meaning_->setToolTip(QStringLiteral("Get meaning of the word selected"));
    onRelease(meaning_, [this] { meaningCommand(); });

    // Buttons.
    checkDict_ = new QPushButton(QStringLiteral("Check Spelling"), centre_);
    checkDict_->setGeometry(330, 384, 92, 26);
    checkDict_->setToolTip(QStringLiteral("Check spelling of the word selected"));
    hintx_ = new QPushButton(QStringLiteral("Get Hint"), centre_);
    hintx_->setGeometry(424, 384, 92, 26);
    hintx_->setToolTip(QStringLiteral("Let computer give you hints"));
    soundOnOff_ = new QPushButton(lexitrail ? QStringLiteral("Sound is Off") : QStringLiteral("Sound is off"), centre_);
    soundOnOff_->setGeometry(330, 412, 186, 26);
    soundOnOff_->setToolTip(QStringLiteral("Turn sound on/off"));
    onRelease(checkDict_, [this] { checkSpellingCommand(); });
    onRelease(hintx_, [this] { hintCommand(); });
    onRelease(soundOnOff_, [this] { soundCommand(); });

    // Status line.
    statusFrame_ = new QGroupBox(centre_);
    statusFrame_->setGeometry(4, 440, 512, 48);
    warn_ = new QLabel(statusFrame_);
    warn_->setPixmap(QPixmap::fromImage(drawWarnPicture()));
    warn_->setGeometry(6, 14, 20, 18);
    warn_->hide();
    label1_ = label(statusFrame_, QStringLiteral("Select your options and press Start Game"), QRect(30, 6, 476, 38),
                    Qt::AlignLeft | Qt::AlignVCenter);
    label1_->setWordWrap(true);

    platform::makeWindowFixed(*this, sizeHint());
}

// No game shows its tiles before it starts, so they are made the first time
// one is wanted, after the line of the drop row, as the board first had them.
void TileGameWindow::buildTiles()
{
    if (tiles_[1])
        return;
    for (int t = 1; t <= kTileCount; ++t) {
        tiles_[static_cast<std::size_t>(t)] = makeTile(board_);
        Cellpane* c = tiles_[static_cast<std::size_t>(t)];
        connect(c, &Cellpane::MouseUp, this, [this, t](const BoxMouseEvent& e) { tileReleased(t, e); });
        connect(c, &Cellpane::MouseMove, this, [this, t](const BoxMouseEvent&) { tileMoved(t); });
    }
    for (int k = 1; k <= 8; ++k) {
        drops_[static_cast<std::size_t>(k)] = makeTile(board_);
        connect(drops_[static_cast<std::size_t>(k)], &Cellpane::MouseUp, this,
                [this, k](const BoxMouseEvent&) { dropClicked(k); });
    }
    strip_ = new QWidget(board_);
    strip_->hide();
    for (int i = 0; i < 8; ++i) {
        dummy_[static_cast<std::size_t>(i)] = makeTile(strip_);
        dummy_[static_cast<std::size_t>(i)]->QWidget::move(0, tpx(i * kTileSize));
        dummy_[static_cast<std::size_t>(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    paintTileColours();
}

Cellpane* TileGameWindow::tile(int t)
{
    buildTiles();
    return tiles_.at(static_cast<std::size_t>(t));
}

Cellpane* TileGameWindow::dropTile(int k)
{
    buildTiles();
    return drops_.at(static_cast<std::size_t>(k));
}

void TileGameWindow::onRelease(QPushButton* button, std::function<void()> action)
{
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [action] { action(); });
}

void TileGameWindow::paintSchemeColours()
{
    auto colourOf = [this](int slot) { return platform::toQColor(scheme_[static_cast<std::size_t>(slot)]); };
    for (QWidget* w : std::initializer_list<QWidget*>{
             centre_, board_, enterFrame_, scoreFrame_, statusFrame_, clockFrame_, wordsFrame_, label1_, currScore_,
             wordTried_, compScore_, yourScore_, tilesLeft_, meaning_, enterWord_, checkDict_, soundOnOff_, hintx_})
        if (w)
            paintBack(w, scheme_[0]);
    if (game_.rules().lexitrail)
        optionsWindow_->setSchemeColours(colourOf(11), colourOf(0));
    if (hints_)
        hints_->paintScheme(scheme_);
    if (stats_)
        stats_->paintScheme(scheme_);
    if (topTen_)
        topTen_->paintScheme(scheme_);
    if (maintenance_)
        maintenance_->paintScheme(scheme_);
    // The short line marks the drop column over the long one, in the highlight colour.
    QPalette linePal;
    linePal.setColor(QPalette::Window, colourOf(11));
    line1_->setPalette(linePal);
    linePal.setColor(QPalette::Window, QColor(255, 255, 255));
    line2_->setPalette(linePal);
    auto& m = wordsMade_->model();
    m.backColour = scheme_[0];
    m.gridColour = scheme_[11];
    m.fixedBackColour = scheme_[11];
    m.fixedForeColour = kLightGrey;
    if (tiles_[1])
        paintTileColours();
    wordsMade_->sync();
}

void TileGameWindow::paintTileColours()
{
    for (int t = 1; t <= kTileCount; ++t) {
        Cellpane* c = tiles_[static_cast<std::size_t>(t)];
        c->SetBorderTop(scheme_[1]);
        c->SetBorderLeft(scheme_[2]);
        c->SetBorderBottom(scheme_[3]);
        c->SetBorderRight(scheme_[4]);
    }
    for (Cellpane* c : dummy_) {
        c->SetBorderTop(scheme_[1]);
        c->SetBorderLeft(scheme_[2]);
        c->SetBorderBottom(scheme_[3]);
        c->SetBorderRight(scheme_[4]);
    }
    for (int k = 1; k <= 8; ++k) {
        Cellpane* c = drops_[static_cast<std::size_t>(k)];
        for (auto setter : {&Cellpane::SetBorderTop, &Cellpane::SetBorderLeft, &Cellpane::SetBorderBottom,
                            &Cellpane::SetBorderRight})
            (c->*setter)(scheme_[0]);
        c->SetPicBack(scheme_[11]);
        c->SetForeColor(scheme_[12]);
    }
}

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

void TileGameWindow::setEnterFrameEnabled(bool enabled)
{
    enterFrame_->setEnabled(enabled);
}

void TileGameWindow::setBoardEnabled(bool enabled)
{
    board_->setEnabled(enabled);
}

std::filesystem::path TileGameWindow::wordListPath() const
{
    const auto folder = platform::programFolder();
    if (options_.level >= 1 && options_.level <= 3)
        return platform::findFile(folder, "L" + std::to_string(options_.level) + "Ascii.txt");
    if (!options_.userDictionary.empty())
        return platform::resolvePath(platform::currentFolder(), options_.userDictionary);
    // Lexitrail keeps its user list in the program folder, Lettrove by bare name.
    return game_.rules().lexitrail ? platform::findFile(folder, "UsrDict.txt")
                                   : platform::findFile(platform::currentFolder(), "UsrDikt.txt");
}

// ---------------------------------------------------------------- game cycle

bool TileGameWindow::open()
{
    loadSettings();
    show();
    return chooseOptions() && startGame();
}

bool TileGameWindow::startGame()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (soundOn_ != options_.soundOn) {
        soundOn_ = options_.soundOn;
        soundOnOff_->setText(soundOn_ ? QStringLiteral("Sound is on") : QStringLiteral("Sound is off"));
    }
    playsound("cnqmenu.wav");
    warn_->hide();
    paintSchemeColours();
    setCaptionText(levelCaption());
    const auto path = wordListPath();
    if (cycle_)
        for (int n = 1; n <= 3; ++n)
            stored_.dictionaryPaths[static_cast<std::size_t>(n)] =
                platform::findFile(platform::programFolder(), "L" + std::to_string(n) + "Ascii.txt").string();
    std::string error;
    const bool loaded = game_.loadLevelWordList(path, ScrambleKeys::kDefaultMarkerKey, &error);
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        platform::msgBox(QStringLiteral("Error while reading dictionary:\r\n%1\r\nProgram cannot continue")
                             .arg(QString::fromStdString(path.string())),
                         platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1, this);
        game_.presetLetters = "x";
        exitGame();
        return false;
    }
    game_.startGame(options_);
    shownWords_ = -1;
    enterFrame_->setEnabled(true);
    gameStarted();
    refresh();
    return true;
}

QString TileGameWindow::offerTopTen()
{
    if (!game_.presetLetters.empty())
        return {};
    const int final = addEndBonus(game_);
    refresh();
    return topTenOffer ? topTenOffer(final) : QString();
}

void TileGameWindow::newGame()
{
    if (game_.computerMoving || guard_.busy())
        return;
    playsound("cnqmenu.wav");
    if (game_.wordsMadeCount() > 0 &&
        platform::msgBox(QStringLiteral("Do you wish to reset?"), platform::MsgButtons::YesNo, name_,
                         platform::MsgIcon::Question, 1, this) != platform::MsgResult::Yes)
        return;
    if (offerTopTen() == QLatin1String("NOMORE")) {
        game_.presetLetters = "x";
        exitGame();
        return;
    }
    game_.presetLetters.clear();
    game_.board.clear();
    game_.resetGameCounters();
    enterFrame_->setEnabled(false);
    game_.yourScore.clear();
    game_.wordTried.clear();
    game_.compScore.clear();
    game_.tilesLeft.clear();
    refresh();
    if (!optionsForNextGame())
        return;
    startGame();
}

void TileGameWindow::exitGame()
{
    if (exiting_)
        return;
    exiting_ = true;
    pacer_.stop();
    offerTopTen();
    if (cycle_ && game_.rules().lexitrail)
        saveSettings();
    playsound("thanks.wav");
    if (cycle_ && !game_.rules().lexitrail)
        saveSettings();
    if (help_)
        help_->hide();
    if (hints_)
        hints_->hide();
    close();
}

void TileGameWindow::closeEvent(QCloseEvent* event)
{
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
    if (guard_.busy() || game_.computerMoving)
        return;
    const bool shiftOnly = event.shift == 1;
    if (game_.pick(t, event.button == 2 ? kRightButton : kLeftButton, shiftOnly))
        enterWordCommand();
    refresh();
}

void TileGameWindow::tileMoved(int t)
{
    warn_->hide();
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
    if (guard_.busy() || game_.computerMoving)
        return;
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
        auto hold = guard_.hold();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        entry = game_.enterWord();
        QApplication::restoreOverrideCursor();
    }
    refresh();
    if (entry == Game::Entry::Made || entry == Game::Entry::Pass)
        playerMoved();
}

void TileGameWindow::checkSpellingCommand()
{
    const std::string word = game_.wordTried;
    if (word.empty() || word == "Your move") {
        showWarningLine("Select a word first");
        return;
    }
    if (word == "Computer move...")
        return;
    if (game_.rules().lexitrail)
        playsound("cnqmenu.wav");
    const bool found = game_.words.LookUpWord(word) != -1;
    const std::string text = word + "\r\n" + (found ? "Found" : "Not found");
    if (game_.rules().lexitrail)
        showWarningLine(text);
    else
        platform::msgBox(QString::fromStdString(text), platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1,
                         this);
}

void TileGameWindow::hintCommand()
{
    if (game_.computerMoving || guard_.busy())
        return;
    if (!game_.payForHint()) {
        refresh();
        return;
    }
    std::vector<BoardWord> list;
    {
        auto hold = guard_.hold();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        list = ListBoardWords(game_.board, game_.words);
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
    ++game_.hintsUsed;
    refresh();
    hintsWindow()->QWidget::move(geometry().right() + 7, geometry().top() + 50);
    const QString chosen = hints_->run(list);
    if (!chosen.isEmpty())
        enterWordCommand();
    for (int t = 1; t <= kTileCount; ++t)
        game_.restoreTileColour(t);
    game_.redTimersHeld = false;
    refresh();
}

void TileGameWindow::soundCommand()
{
    soundOn_ = !soundOn_;
    options_.soundOn = soundOn_;
    soundOnOff_->setText(soundOn_ ? QStringLiteral("Sound is on") : QStringLiteral("Sound is off"));
    if (soundOn_)
        playsound("cnqendgm.wav");
}

void TileGameWindow::helpCommand()
{
    game_.redTimersHeld = true;
    playsound("cnqmenu.wav");
    if (!help_)
        help_ = std::make_unique<HelpForm>(name_ + QStringLiteral(" Help"), HelpForm::Variant::Standard, this);
    const auto page = platform::findFile(platform::programFolder(), name_.toLower().toStdString() + ".htm");
    help_->SetTag(QString::fromStdString(page.string()));
    platform::bringForward(*help_);
}

void TileGameWindow::aboutCommand()
{
    playsound("cnqmenu.wav");
    const QString text = name_ + QStringLiteral(
                                     " - make words from chains of touching letter tiles.\n\n"
                                     "Words are checked against the level's word list, made from "
                                     "Debian's scowl lists.");
    AboutForm about(name_, text, QImage(), AboutForm::Closing::Standard, this);
    for (QWidget* w : std::initializer_list<QWidget*>{&about, about.aboutText(), about.okButton()})
        paintBack(w, scheme_[0]);
    about.exec();
}

void TileGameWindow::keyReleased(int key)
{
    switch (key) {
    case Qt::Key_End: game_.dropDelay = 0; break;
    case Qt::Key_Home: game_.dropDelay = 250; break;
    case Qt::Key_Plus: game_.dropDelay = std::max(0, game_.dropDelay - 10); break;
    case Qt::Key_Minus: game_.dropDelay = std::min(30000, game_.dropDelay + 10); break;
    case Qt::Key_F1: {
        game_.testMode = false;
        platform::InputRequest ask{QStringLiteral("Enter password"), name_, QString()};
        ask.masked = true;
        const QString answer = platform::dialogs().input(ask, this).value_or(QString());
        const std::string code = platform::programSetting(name_.toStdString(), "TestModeCode", kDefaultTestModeCode);
        game_.testMode = !answer.isEmpty() && answer.toStdString() == code;
        break;
    }
    default: break;
    }
}

bool TileGameWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool mine = widget && widget->window() == this;
    if (waitingForKey_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        // The press that ends the wait goes on to wherever it was going.
        pacer_.finish();
    }
    if (mine && event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // The window sees every key first: taken once, where it is first delivered.
        QWidget* first = QApplication::focusWidget();
        if (watched == (first && first->window() == this ? first : static_cast<QWidget*>(this)))
            keyReleased(static_cast<QKeyEvent*>(event)->key());
    }
    if (watched == board_ && event->type() == QEvent::MouseMove) {
        label1_->clear();
        warn_->hide();
    }
    if (watched == board_ && event->type() == QEvent::MouseButtonRelease && !guard_.busy()) {
        game_.clearSelection();
        refresh();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TileGameWindow::waitForKey()
{
    waitingForKey_ = true;
    const auto end = pacer_.wait(-1);
    waitingForKey_ = false;
    return end != platform::WaitEnd::Stopped;
}

// ---------------------------------------------------------------- GameView

void TileGameWindow::playsound(const std::string& name)
{
    if (!soundOn_)
        return;
    const auto path = platform::findFile(platform::programFolder(), name);
    platform::Sound::play(QString::fromStdString(path.string()));
}

void TileGameWindow::showWarningLine(const std::string& text)
{
    label1_->setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    warn_->show();
}

void TileGameWindow::showStatus(const std::string& text)
{
    label1_->setText(QString::fromStdString(text));
}

int TileGameWindow::stepMs(int steps) const
{
    return static_cast<int>(static_cast<long long>(steps) * game_.dropDelay * kStepMicrosPerDelay / 1000);
}

void TileGameWindow::columnFall(int column, int from, int count)
{
    if (game_.dropDelay <= 0)
        return;
    buildTiles();
    for (int i = 0; i < 8; ++i) {
        Cellpane* d = dummy_[static_cast<std::size_t>(i)];
        if (i < count) {
            const Tile& t = game_.board.at(column, from + i);
            d->SetCaption(QString(QChar(t.letter)));
            d->SetPicBack(faceColour(slotTile(column, from + i)));
            d->SetForeColor(scheme_[6]);
            d->show();
        } else {
            d->hide();
        }
    }
    const int left = tpx(game_.board.slotLeft(column, from));
    const int top = game_.board.slotTop(column, from);
    strip_->setGeometry(left, tpx(top), tpx(kTileSize), tpx(count * kTileSize));
    strip_->raise();
    strip_->show();
    const int steps = kTileSize / 2 + 1;
    pacer_.animate(std::max(1, stepMs(steps)), [&](double f) { strip_->QWidget::move(left, tpx(top + f * kTileSize)); });
    strip_->hide();
}

void TileGameWindow::dropMove(int dropTile, int column, int place)
{
    Cellpane* d = this->dropTile(dropTile);
    if (!paced())
        return;
    d->raise();
    const QPoint start = d->pos();
    const int targetLeft = tpx(game_.board.dropHomeLeft(column));
    if (dropTile != column) {
        const int distance = std::abs(game_.board.dropHomeLeft(column) - game_.board.dropHomeLeft(dropTile));
        pacer_.animate(std::max(1, stepMs(distance / 2 + 1)), [&](double f) {
            d->QWidget::move(start.x() + static_cast<int>(f * (targetLeft - start.x())), start.y());
        });
    }
    const int targetTop = tpx(game_.board.slotTop(column, place));
    const int distance = game_.board.slotTop(column, place) - game_.board.dropHomeTop(dropTile);
    pacer_.animate(std::max(1, stepMs(distance / 2 + 1)), [&](double f) {
        d->QWidget::move(targetLeft, start.y() + static_cast<int>(f * (targetTop - start.y())));
    });
}

void TileGameWindow::markDropColumn(int column, bool shown)
{
    line2_->QWidget::move(tpx(game_.board.dropHomeLeft(column)), line2_->y());
    line2_->setVisible(shown);
}

platform::Colour TileGameWindow::faceColour(int t) const
{
    const Tile& tile = game_.board.tile(t);
    switch (tile.look) {
    case Look::Selected: return scheme_[7];
    case Look::Lit: return scheme_[9];
    case Look::PlainLitLetter: return scheme_[5];
    case Look::Normal: break;
    }
    switch (tile.kind) {
    case kDouble: return kDoubleColour;
    case kTriple: return kTripleColour;
    case kQuadruple: return kQuadrupleColour;
    case kRed: return kRedColour;
    default: return scheme_[5];
    }
}

void TileGameWindow::refreshTile(int t)
{
    Cellpane* c = tile(t);
    const Tile& state = game_.board.tile(t);
    const QString caption(QChar(state.letter));
    if (c->Caption() != caption)
        c->SetCaption(caption);
    const platform::Colour back = faceColour(t);
    if (c->PicBack() != back)
        c->SetPicBack(back);
    platform::Colour fore = scheme_[6];
    if (state.look == Look::Selected)
        fore = scheme_[8];
    else if (state.look == Look::Lit || state.look == Look::PlainLitLetter)
        fore = scheme_[10];
    if (c->ForeColor() != fore)
        c->SetForeColor(fore);
    if (c->MaskColor() != static_cast<platform::Colour>(state.kind))
        c->SetMaskColor(static_cast<platform::Colour>(state.kind));
    const int arrowKey = static_cast<int>(state.arrow);
    if (c->property("arrow").toInt() != arrowKey) {
        c->setProperty("arrow", arrowKey);
        QImage picture;
        if (const char* file = arrowFile(state.arrow, game_.board.arrangement() == Arrangement::Square)) {
            // Read from the current folder each time, as the arrows are shipped beside the program.
            const auto path = platform::findFile(platform::currentFolder(), file);
            picture.load(QString::fromStdString(path.string()));
        }
        c->SetPicture(picture);
    }
    c->QWidget::move(tpx(game_.board.slotLeft(tileColumn(t), tileRow(t))), tpx(game_.board.slotTop(tileColumn(t), tileRow(t))));
    c->setVisible(state.shown);
}

void TileGameWindow::refresh()
{
    for (int t = 1; t <= kTileCount; ++t)
        refreshTile(t);
    for (int k = 1; k <= 8; ++k) {
        Cellpane* d = dropTile(k);
        const DropTile& drop = game_.board.drop(k);
        const QString caption(QChar(drop.letter));
        if (d->Caption() != caption)
            d->SetCaption(caption);
        if (!drop.shown || !guard_.busy())
            d->QWidget::move(tpx(game_.board.dropHomeLeft(k)), tpx(game_.board.dropHomeTop(k)));
        d->setVisible(drop.shown);
    }
    wordTried_->setText(QString::fromStdString(game_.wordTried));
    currScore_->setText(QString::fromStdString(game_.currScore));
    yourScore_->setText(QString::fromStdString(game_.yourScore));
    tilesLeft_->setText(QString::fromStdString(game_.tilesLeft));
    compScore_->setText(QString::fromStdString(game_.compScore));
    syncWordsMade();
}

void TileGameWindow::syncWordsMade()
{
    auto& m = wordsMade_->model();
    const int count = game_.wordsMadeCount();
    if (count == shownWords_)
        return;
    if (count < shownWords_ || shownWords_ < 0) {
        m.setRows(1);
        shownWords_ = 0;
    }
    // New words go in directly under the header, newest first.
    for (int i = count - shownWords_ - 1; i >= 0; --i) {
        const WordsMadeRow& row = game_.wordsMade[static_cast<std::size_t>(i)];
        m.insertRow(1);
        m.setText(1, 0, QStringLiteral(" %1").arg(row.number));
        m.setText(1, 1, QString::number(row.score));
        m.setText(1, 2, QString::number(row.word.size()));
        m.setText(1, 3, QString::fromStdString(row.word));
        if (row.computer) {
            m.setCellBack(1, 3, kNearBlack);
            m.setCellFore(1, 3, kLightGrey);
        } else if (row.bonusKind == kDouble || row.bonusKind == kTriple || row.bonusKind == kQuadruple) {
            m.setCellBack(1, 0, row.bonusKind == kDouble ? kDoubleColour
                                : row.bonusKind == kTriple ? kTripleColour
                                                           : kQuadrupleColour);
        }
        m.setCurrent(1, row.computer ? 3 : 0);
    }
    shownWords_ = count;
    wordsMade_->sync();
}

void TileGameWindow::wordsMadeReleased(Qt::MouseButton button, int xTwips)
{
    if (button != Qt::RightButton)
        return;
    auto& m = wordsMade_->model();
    const int c = m.colAt(xTwips);
    const bool ascending = sortTag_ != QLatin1String("A");
    sortTag_ = ascending ? QStringLiteral("A") : QStringLiteral("D");
    using S = platform::GridModel::Sort;
    m.sort(c, c == 3 ? (ascending ? S::TextAscending : S::TextDescending)
                     : (ascending ? S::NumericAscending : S::NumericDescending));
    m.setCurrent(m.row(), c);
    wordsMade_->sync();
}

// ---------------------------------------------------------------- settings and side windows

std::filesystem::path TileGameWindow::settingsPath() const
{
    return platform::findFile(platform::programFolder(), name_.toStdString() + ".cfg");
}

std::filesystem::path TileGameWindow::topTenPath() const
{
    return platform::findFile(platform::programFolder(), name_.toStdString() + "Scores.txt");
}

void TileGameWindow::loadSettings()
{
    const bool lexitrail = game_.rules().lexitrail;
    QStringList schemes;
    const QDir folder(QString::fromStdString(platform::programFolder().string()));
    for (const QString& f : folder.entryList({QStringLiteral("*.sch")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        schemes << f;
    const auto path = settingsPath();
    const platform::OwnFile file(path);
    const platform::OwnFileRead read = file.read();
    // A missing file is the first run; anything else that fails (an empty
    // file too) is the user's damaged file, kept aside before the defaults
    // are written.
    std::string problem = read.reason;
    if (read.whole() && read.bytes.empty())
        problem = "it is empty";
    else if (read.whole() && !readSettingsLines(platform::splitLines(read.bytes), lexitrail, stored_, &problem))
        problem = problem.empty() ? std::string("its settings cannot be read") : problem;
    if (read.whole() && !problem.empty())
        file.damaged();
    if (!read.whole() || !problem.empty()) {
        applyFailedReadDefaults(stored_);
        optionsWindow_->setStored(stored_);
        if (read.missing())
            platform::msgBox(QStringLiteral("Configuration file:\n%1\nnot found, default file will be created")
                                 .arg(QString::fromStdString(path.string())),
                             platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1, this);
        else
            settingsLeftAlone_ = !platform::setDamagedFileAside(path, QString::fromStdString(problem), name_, this);
        // The delay is the start value (or what the file held before its
        // failing line), not the no-animation 0 the game holds so far.
        game_.dropDelay = stored_.dropDelay;
        saveSettings();
    } else {
        optionsWindow_->setStored(stored_);
        if (stored_.sound == 1 || stored_.sound == 2) {
            soundOn_ = stored_.sound == 1;
            soundOnOff_->setText(soundOn_ ? QStringLiteral("Sound is on") : QStringLiteral("Sound is off"));
        }
    }
    clockFromSettings(stored_);
    game_.dropDelay = stored_.dropDelay;
    optionsWindow_->setSchemeNames(schemes, QString::fromStdString(stored_.schemeName));
    applyDictionaryLevel();
    loadScheme(QString::fromStdString(stored_.schemeName));
    optionsWindow_->showHelpPage(
        QString::fromStdString(platform::findFile(platform::programFolder(), name_.toStdString() + ".htm").string()));
    // A failed read leaves the switch as it was (off), whatever the sound
    // options show: a first run stays silent and the file records "On".
    options_.soundOn = soundOn_;
    cycle_ = true;
    if (!topTenOffer)
        topTenOffer = [this](int final) -> QString {
            if (final < lowestTopTenScore(name_, topTenPath(), this))
                return {};
            return topTenWindow()->run(QStringLiteral(" %1").arg(final));
        };
}

bool TileGameWindow::saveSettings()
{
    if (settingsLeftAlone_)
        return false;
    optionsWindow_->storeInto(stored_);
    stored_.dropDelay = game_.dropDelay;
    clockToSettings(stored_);
    const auto path = settingsPath();
    const platform::WriteResult written =
        platform::writeFileAtomic(path, platform::joinLines(settingsLines(stored_, game_.rules().lexitrail, settingsStamp())));
    if (written)
        return true;
    platform::msgBox(QStringLiteral("Configuration file:\n%1\n%2 (%3), options not saved")
                         .arg(QString::fromStdString(path.string()),
                              game_.rules().lexitrail ? QStringLiteral("could not be accessed")
                                                      : QStringLiteral("could not be created"),
                              QString::fromStdString(written.reason())),
                     platform::MsgButtons::Ok, name_, platform::MsgIcon::None, 1, this);
    return false;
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
    stored_.schemeName = scheme;
    optionsWindow_->schemeBox()->setEditText(QString::fromStdString(scheme));
    optionsWindow_->setSchemeColours(platform::toQColor(scheme_[11]), platform::toQColor(scheme_[0]));
}

void TileGameWindow::applyDictionaryLevel()
{
    StoredSettings now = stored_;
    optionsWindow_->storeInto(now);
    const int level = now.gameLevel();
    if (level < 0)
        return;
    options_.level = level;
    if (level == 0)
        options_.userDictionary = now.dictionaryPaths[0];
    game_.redTileThreshold = redTileThresholdFor(level);
    setCaptionText(levelCaption());
}

bool TileGameWindow::chooseOptions()
{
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
            game_.presetLetters = r.letters;
            return;
        }
    }
}

bool TileGameWindow::optionsForNextGame()
{
    return !cycle_ || chooseOptions();
}

void TileGameWindow::showStatsCommand()
{
    playsound("cnqmenu.wav");
    if (game_.rules().lexitrail)
        game_.redTimersHeld = true;
    game_.stats.text[6] = game_.hintsUsed > 0 ? " " + std::to_string(game_.hintsUsed) : std::string();
    const bool pause = game_.computerGame;
    if (pause)
        suspendClock();
    statsWindow()->paintScheme(scheme_);
    stats_->run(game_);
    if (pause)
        resumeClock();
}

void TileGameWindow::showScoresCommand()
{
    playsound("cnqmenu.wav");
    if (game_.rules().lexitrail)
        game_.redTimersHeld = true;
    const bool pause = game_.computerGame;
    if (pause)
        suspendClock();
    topTenWindow()->paintScheme(scheme_);
    topTen_->run(QStringLiteral("-1"));
    if (pause)
        resumeClock();
}

void TileGameWindow::meaningCommand()
{
    if (game_.rules().lexitrail && game_.computerMoving)
        return;
    const auto& m = wordsMade_->model();
    const QString word = m.row() >= 1 ? m.text(m.row(), 3) : QString();
    if (word.isEmpty() || word == QLatin1String("Word...")) {
        showWarningLine("Select a word first");
        return;
    }
    openMeaning(name_, options_.meaningSource, word, this);
}

void TileGameWindow::maintenanceCommand()
{
    if (game_.rules().lexitrail && game_.computerMoving)
        return;
    // With no word being built the window opens with an empty box, where the
    // word to look up, add or remove is typed.
    std::string word = game_.wordTried;
    if (platform::trim(word).empty() || word == "Your move")
        word.clear();
    if (game_.rules().lexitrail)
        playsound("cnqmenu.wav");
    if (options_.level == 0) {
        showWarningLine("Cannot add words to user dictionary through this option");
        return;
    }
    if (!game_.rules().lexitrail)
        playsound("cnqmenu.wav");
    maintenanceWindow()->paintScheme(scheme_);
    maintenance_->run(game_.words, options_.level, QString::fromStdString(word));
}

} // namespace wordtiles
