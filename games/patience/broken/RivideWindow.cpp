#include "games/patience/broken/RivideWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/text.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

using namespace patience;
using broken::kStock;

namespace {

constexpr std::array<int, 10> kDefaultTurns{128, 129, 133, 136, 139, 140, 145, 146, 150, 168};
const QString kTitle = QStringLiteral("RIVIDE");

constexpr int kSpeedLeft = 120;
constexpr int kSpeedTop = 900;
constexpr int kTurnTop = 60;
constexpr int kMarkerSize = 150; // twips

int round2(double v)
{
    return static_cast<int>(platform::roundHalfEven(v));
}

QString str(int n)
{
    return QString::fromStdString(platform::numberText(n));
}

// A move marker: a small round spot.
class MoveMarker : public QLabel {
public:
    explicit MoveMarker(QWidget* parent) : QLabel(parent)
    {
        resize(toPixels(kMarkerSize), toPixels(kMarkerSize));
        setStyleSheet(QStringLiteral("background: #f0c000; border: 1px solid #604000; border-radius: 5px;"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

} // namespace

RivideWindow::RivideWindow(const QString& folder, QWidget* parent)
    : QMainWindow(parent), folder_(folder.isEmpty() ? QDir::currentPath() : folder),
      keeper_(QStringLiteral("Rivide.Sco"), kDefaultTurns, kTitle, QStringLiteral("RIVIDE RECORD"))
{
    setWindowTitle(kTitle);
    setFocusPolicy(Qt::StrongFocus);
    table_ = new CardTableView(this);
    setCentralWidget(table_);
    speed_ = new SpeedFrame(table_);
    speed_->move(toPixels(kSpeedLeft), toPixels(kSpeedTop));
    turnCount_ = new QLabel(table_);
    turnCount_->setGeometry(toPixels(kSpeedLeft), toPixels(kTurnTop), 360, toPixels(225));
    for (int i = 1; i <= 57; ++i) {
        auto* p = new CardPicture(i, table_);
        connect(p, &CardPicture::pressed, this, &RivideWindow::pressed);
        connect(p, &CardPicture::doubleClicked, this, &RivideWindow::doubleClicked);
        pictures_[static_cast<std::size_t>(i)] = p;
    }
    for (int p = 0; p < broken::kPiles; ++p)
        moveHere_[static_cast<std::size_t>(p)] = new MoveMarker(table_);
    for (int k = 0; k < 4; ++k) {
        nextCard_[static_cast<std::size_t>(k)] = new QLabel(table_);
        nextCard_[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignCenter);
        nextCard_[static_cast<std::size_t>(k)]->setStyleSheet(QStringLiteral("background: white; color: black;"));
    }
    scores_ = new ScoresPanel({QStringLiteral("Top Scores"), 2760, 570, 2415, 2895, 120, 1710, true}, table_);
    keeper_.setPanel(scores_);
    keeper_.setParentWindow(this);
    keeper_.setFolder(folder_);
    buildMenu();
    connect(table_, &CardTableView::dropped, this, &RivideWindow::dropped);
    connect(table_, &CardTableView::tableRightClicked, this, &RivideWindow::nextBackground);
    connect(speed_->bar(), &QScrollBar::valueChanged, this, [this](int v) {
        glideSteps_ = glideStepsFor(v);
        keeper_.settings().speed = v;
    });

    const QStringList missing = strips_.load(folder_);
    if (!missing.isEmpty())
        platform::msgBox(QStringLiteral("Error loading file: ") + missing.join(QStringLiteral(", ")),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);

    keeper_.settings() = TableSettings{kStartCardFactor, kSpeedDesign, 0, 2, true};
    keeper_.rebuildDefaultScores(true);
    const TableSettings s = keeper_.settings();
    game_.setAutoMoveOn(s.autoMove);
    autoMove_->setChecked(s.autoMove);
    speed_->bar()->setValue(s.speed);
    glideSteps_ = glideStepsFor(s.speed);
    table_->setBackgroundPicture(backgroundPicture(folder_, s.background));
    scores_->hide();

    template_ = QPoint(round2(kSpeedLeft + 1.25 * toTwips(speed_->width())), kTurnTop + 2 * 225);
    strips_.setSize(cardSizeFor(s.cardSizeFactor));
    paintPictures();
    newDeal();
    resize(toPixels(template_.x() + 5.6 * (stepX_ + strips_.size().cardWidth)), toPixels(9000));
}

RivideWindow::~RivideWindow()
{
    delete help_;
}

QAction* RivideWindow::action(const QString& caption) const
{
    for (QAction* a : gameMenu_->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

void RivideWindow::buildMenu()
{
    gameMenu_ = menuBar()->addMenu(QStringLiteral("Game"));
    gameMenu_->addAction(QStringLiteral("Deal Again"), this, [this] {
        if (!refused())
            newDeal();
    });
    gameMenu_->addAction(QStringLiteral("Reset Positions"), this, [this] {
        if (!refused())
            sameDeal();
    });
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Increase Card Size"), this, [this] { changeCardSize(105); });
    gameMenu_->addAction(QStringLiteral("Decrease Card Size"), this, [this] { changeCardSize(95); });
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Auto Solve with Pause"), this, [this] { autoSolve(true); });
    gameMenu_->addAction(QStringLiteral("AutoSolve without Pause"), this, [this] { autoSolve(false); });
    gameMenu_->addSeparator();
    autoMove_ = gameMenu_->addAction(QStringLiteral("Auto Move"));
    autoMove_->setCheckable(true);
    connect(autoMove_, &QAction::triggered, this, [this](bool on) {
        game_.setAutoMoveOn(on);
        keeper_.settings().autoMove = on;
    });
    speedBar_ = gameMenu_->addAction(QStringLiteral("Hide Speed Bar"), this, &RivideWindow::toggleSpeedBar);
    gameMenu_->addAction(QStringLiteral("Show Top Scores"), this, &RivideWindow::toggleScores);
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Help"), this, &RivideWindow::showHelp);
    gameMenu_->addAction(QStringLiteral("About"), this, &RivideWindow::showAbout);
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Exit"), this, &RivideWindow::exitProgram);
}

bool RivideWindow::refused() const
{
    return moving_ || autoSolving_ || closing_;
}

int RivideWindow::topPicture(int pile) const
{
    const int t = game_.top(pile);
    if (t != 0)
        return t;
    return broken::isWaste(pile) ? broken::kBase + pile : 0;
}

broken::Hooks RivideWindow::hooks()
{
    broken::Hooks h;
    h.slide = [this](int card, int, int to) {
        layoutPictures();
        const int target = topPicture(to);
        const bool was = moving_;
        moving_ = true;
        table_->glide(picture(card), home(card), target ? home(target) : home(card), glideSteps_);
        moving_ = was;
    };
    return h;
}

void RivideWindow::paintPictures()
{
    for (int i = 1; i <= 52; ++i)
        picture(i)->tag = QString::fromStdString(broken::cardPictureTag(i, game_.pileOf(i)));
    for (int b = 53; b <= 56; ++b) {
        picture(b)->tag = QStringLiteral("400/") + QString::number(b) + QStringLiteral("X  ");
        picture(b)->setPicture(strips_.back(1));
    }
    picture(57)->setPicture(strips_.back(keeper_.settings().backDesign));
    const CardSize size = strips_.size();
    stepX_ = round2(size.cardWidth / 7.5);
    stepY_ = round2(size.cardHeight / 2.5);
}

void RivideWindow::layoutPictures()
{
    const CardSize size = strips_.size();
    const int pitch = stepX_ + size.cardWidth;
    const int x0 = template_.x();
    for (int p = 0; p < broken::kPiles; ++p) {
        const std::vector<int>& cards = game_.pile(p);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const int c = cards[k];
            QPoint at;
            bool faceUp = true;
            if (broken::isWaste(p)) {
                at = QPoint(x0 + p * pitch, stepY_);
            } else if (p == kStock) {
                faceUp = k + 1 == cards.size();
                at = faceUp ? QPoint(x0 + 4 * pitch, stepY_)
                            : QPoint(x0 + 4 * pitch, round2(stepY_ / 2.0 + size.cardHeight + k * 0.2 * stepY_));
            } else {
                at = QPoint(x0 + (p - 5) * pitch, round2(2 * stepY_ + size.cardHeight + k * (stepY_ / 2.0)));
            }
            CardPicture* pic = picture(c);
            pic->tag = QString::fromStdString(broken::cardPictureTag(c, p));
            pic->setPicture(faceUp ? strips_.fromTag(pic->tag.toStdString()) : strips_.back(keeper_.settings().backDesign));
            pic->setPressable(!broken::isFoundation(p) && !autoSolving_);
            homes_[static_cast<std::size_t>(c)] = at;
            pic->moveTwips(at.x(), at.y());
            pic->show();
        }
    }
    for (int b = 0; b < 4; ++b) {
        CardPicture* base = picture(broken::kBase + b);
        homes_[static_cast<std::size_t>(broken::kBase + b)] = QPoint(x0 + b * pitch, stepY_);
        base->moveTwips(x0 + b * pitch, stepY_);
        base->setPressable(!autoSolving_);
        base->show();
        base->lower();
    }
    for (int p = 0; p < broken::kPiles; ++p)
        for (int c : game_.pile(p))
            picture(c)->raise();

    // The markers: above the stock's top card, below each waste pile, and
    // under those for the foundations.
    const int mw = kMarkerSize, mh = kMarkerSize;
    const int stockTop = game_.top(kStock);
    const QPoint t = stockTop ? home(stockTop) : QPoint(x0 + 4 * pitch, stepY_);
    std::array<QPoint, 9> places;
    places[4] = QPoint(round2(t.x() + size.cardWidth / 2.0 - mw / 2.0), t.y() - mh);
    for (int j = 0; j < 4; ++j) {
        places[static_cast<std::size_t>(j)] =
            QPoint(round2(x0 + j * pitch + size.cardWidth / 2.0 - mw / 2.0), stepY_ + size.cardHeight);
        places[static_cast<std::size_t>(j + 5)] =
            places[static_cast<std::size_t>(j)] + QPoint(0, round2(stepY_ / 1.5));
    }
    const std::array<bool, broken::kPiles> shown = game_.moveMarkers();
    for (int p = 0; p < broken::kPiles; ++p) {
        QWidget* m = moveHere_[static_cast<std::size_t>(p)];
        m->move(toPixels(places[static_cast<std::size_t>(p)].x()), toPixels(places[static_cast<std::size_t>(p)].y()));
        m->setVisible(!autoSolving_ && shown[static_cast<std::size_t>(p)]);
        m->raise();
    }
    if (!autoSolving_)
        for (int k = 0; k < 4; ++k) {
            QLabel* label = nextCard_[static_cast<std::size_t>(k)];
            const std::string text = game_.nextCardLabel(k + 5);
            const QPoint top = home(game_.top(k + 5));
            label->setText(QString::fromStdString(text));
            label->resize(toPixels(size.cardWidth / 3.0), label->sizeHint().height());
            label->move(toPixels(x0 + k * pitch + size.cardWidth / 3.0),
                        toPixels(top.y() + size.cardHeight + toTwips(label->height()) / 4.0));
            label->setVisible(!text.empty());
            label->raise();
        }
    scores_->raise();

    // The window keeps the stock in sight: the card under its top, 1.5 cards
    // right of it and 2 below (the template while one card is left).
    const std::vector<int>& stock = game_.pile(kStock);
    if (!stock.empty()) {
        const QPoint ref = stock.size() >= 2 ? home(stock[stock.size() - 2]) : template_;
        table_->setMinimumSize(toPixels(ref.x() + 1.5 * size.cardWidth), toPixels(ref.y() + 2.0 * size.cardHeight));
    }
}

void RivideWindow::showTurns()
{
    turnCount_->setText(QStringLiteral(" Turns taken =") + str(game_.turns()) + pausePrompt_);
}

void RivideWindow::layOut()
{
    layoutPictures();
    turnCount_->setText(QStringLiteral(" NEW GAME "));
    gameMenu_->setEnabled(true);
}

void RivideWindow::newDeal()
{
    platform::rng().seedFromClock();
    game_.generateDeal(platform::rng());
    game_.layOut();
    layOut();
}

void RivideWindow::sameDeal()
{
    game_.restartDeal();
    layOut();
}

void RivideWindow::startDeal(const broken::Rivide& game)
{
    const bool autoMove = game_.autoMoveOn();
    game_ = game;
    game_.setAutoMoveOn(autoMove);
    game_.restartDeal();
    layOut();
}

void RivideWindow::pressed(int index, Qt::MouseButton button, QPoint grab)
{
    if (refused())
        return;
    const int p = game_.pileOf(index);
    if (p == kStock && index != game_.top(kStock) && button == Qt::RightButton) {
        int& design = keeper_.settings().backDesign;
        design = nextBackDesign(design);
        layoutPictures();
        return;
    }
    if (game_.checkGameState() < 0) {
        endOfGame();
        return;
    }
    if (index >= broken::kBase || !game_.canPickUp(index))
        return;
    table_->beginDrag(picture(index), grab);
}

void RivideWindow::dropped(int index, int left, int top)
{
    if (refused() || left < stepX_ || top < stepY_) {
        layoutPictures(); // back home
        return;
    }
    const CardSize size = strips_.size();
    int target = 0;
    for (int j = 1; j <= 56 && target == 0; ++j) {
        const CardPicture* pic = picture(j);
        if (pic->isHidden())
            continue;
        const int l = pic->leftTwips(), t = pic->topTwips();
        if (l < left && left < l + size.cardWidth && t < top && top < t + size.cardHeight)
            target = j;
    }
    if (target == 0 || target == index) {
        layoutPictures();
        return;
    }
    const int pile = target >= broken::kBase ? target - broken::kBase : game_.pileOf(target);
    moving_ = true;
    const broken::Rivide::MoveResult result = game_.playerDrop(index, pile, hooks());
    moving_ = false;
    afterMove(result);
}

void RivideWindow::doubleClicked(int index)
{
    if (refused() || index >= broken::kBase)
        return;
    const broken::Rivide::MoveResult result = game_.doubleClick(index, hooks());
    afterMove(result);
}

void RivideWindow::afterMove(broken::Rivide::MoveResult result)
{
    layoutPictures();
    if (result == broken::Rivide::MoveResult::Refused)
        return;
    showTurns();
    if (result == broken::Rivide::MoveResult::GameOver && !closing_)
        endOfGame();
}

void RivideWindow::endOfGame()
{
    using platform::MsgButtons;
    using platform::MsgResult;
    const int turns = game_.turns();
    QString question;
    QString title = kTitle;
    if (game_.gameState() != broken::kComplete) {
        question = QStringLiteral("No more valid moves left, another game ?");
    } else {
        platform::msgBox(QStringLiteral("done"), MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
        const bool entered = keeper_.insertTopTenResult(turns);
        question = entered ? QStringLiteral("another game ?")
                           : QStringLiteral("game completed in") + str(turns) + QStringLiteral(" turns, another game ?");
        title = QStringLiteral("CONGRATULATIONS !");
    }
    const MsgResult r = platform::msgBox(question, MsgButtons::YesNoCancel, title, platform::MsgIcon::None, 1, this);
    if (r == MsgResult::Yes) {
        newDeal();
    } else if (r == MsgResult::No) {
        exitProgram();
    } else {
        sameDeal();
        turnCount_->clear();
    }
}

void RivideWindow::autoSolve(bool pause)
{
    if (refused())
        return;
    pauseMode_ = pause;
    pausePrompt_ = pause ? QStringLiteral(" : press spacebar ") : QString();
    autoSolving_ = true;
    for (QLabel* l : nextCard_)
        l->hide();
    for (QWidget* m : moveHere_)
        m->hide();
    game_.startAutoSolve();
    layoutPictures();
    for (int k = 0; k < 4; ++k)
        nextCard_[static_cast<std::size_t>(k)]->setVisible(!game_.nextCardLabel(k + 5).empty());
    gameMenu_->setEnabled(false);
    const broken::Hooks h = hooks();
    for (int k = game_.solveLogCount(); k >= 1 && !closing_; --k) {
        QCoreApplication::processEvents();
        if (closing_ || !game_.replay(k, h))
            break;
        layoutPictures();
        turnCount_->setText(QStringLiteral(" Autosolve turn =") + str(game_.turns()) + pausePrompt_);
        if (pauseMode_ && !closing_) {
            spacePressed_ = false;
            QEventLoop wait;
            pauseLoop_ = &wait;
            wait.exec();
            pauseLoop_ = nullptr;
        }
    }
    if (closing_) {
        autoSolving_ = false;
        return;
    }
    turnCount_->setText(QStringLiteral(" Autosolved in") + str(game_.turns()) + QStringLiteral(" turns "));
    platform::msgBox(QStringLiteral("End of AutoSolve"), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
    autoSolving_ = false;
    game_.restartDeal();
    layOut();
    turnCount_->clear();
}

void RivideWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        spacePressed_ = true;
        if (pauseLoop_)
            pauseLoop_->quit();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void RivideWindow::changeCardSize(int percent)
{
    if (refused() || game_.turns() >= 1)
        return;
    keeper_.settings().cardSizeFactor = scaledCardFactor(keeper_.settings().cardSizeFactor, percent);
    strips_.setSize(cardSizeFor(keeper_.settings().cardSizeFactor));
    paintPictures();
    newDeal();
}

void RivideWindow::nextBackground()
{
    int& b = keeper_.settings().background;
    b = patience::nextBackground(b);
    table_->setBackgroundPicture(backgroundPicture(folder_, b));
}

void RivideWindow::toggleSpeedBar()
{
    if (speedBar_->text() == QStringLiteral("Show Speed Bar")) {
        speedBar_->setText(QStringLiteral("Hide Speed Bar"));
        speed_->show();
    } else if (speedBar_->text() == QStringLiteral("Hide Speed Bar")) {
        speedBar_->setText(QStringLiteral("Show Speed Bar"));
        speed_->hide();
    }
}

void RivideWindow::toggleScores()
{
    if (scores_->isVisible()) {
        scores_->hide();
        return;
    }
    keeper_.rebuildDefaultScores();
    scores_->showInFront();
}

void RivideWindow::showHelp()
{
    if (!help_)
        help_ = new HelpForm(QStringLiteral("Rivide Help"));
    help_->SetTag(helpPagePath(QStringLiteral("broken.htm")));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void RivideWindow::showAbout()
{
    AboutForm about(QStringLiteral("Rivide"),
                    QStringLiteral("RIVIDE\r\nA building patience.\r\nQuestions and ideas are welcome through the suite's "
                                   "issue tracker."),
                    strips_.face(1).toImage(), AboutForm::Closing::Standard, this);
    about.exec();
}

void RivideWindow::exitProgram()
{
    keeper_.writeFile();
    saved_ = true;
    exited_ = true;
    if (help_)
        help_->close();
    close();
}

void RivideWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    table_->stopGlides();
    if (pauseLoop_)
        pauseLoop_->quit();
    if (!saved_) {
        // The close box keeps the settings too.
        keeper_.writeFile();
        saved_ = true;
    }
    if (help_)
        help_->close();
    event->accept();
}
