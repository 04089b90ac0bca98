#include "games/patience/vodid/SeasonsWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/text.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <cmath>

using namespace patience;
using vodid::kStock;
using vodid::kWaste;

namespace {

constexpr std::array<int, 10> kDefaultTurns{80, 91, 92, 93, 94, 95, 96, 102, 105, 105};
const QString kTitle = QStringLiteral("FOUR SEASONS");
const QString kMessageTitle = QStringLiteral("vodid-1");

// The speed frame's place in twips; the table starts just right of it.
constexpr int kSpeedLeft = 120;
constexpr int kSpeedTop = 600;

int round2(double v)
{
    return static_cast<int>(platform::roundHalfEven(v));
}

QString str(int n)
{
    return QString::fromStdString(platform::numberText(n));
}

} // namespace

SeasonsWindow::SeasonsWindow(const QString& folder, QWidget* parent)
    : QMainWindow(parent), folder_(folder.isEmpty() ? QDir::currentPath() : folder),
      keeper_(QStringLiteral("Vodid.Sco"), kDefaultTurns, kMessageTitle, QStringLiteral("FOUR SEASONS RECORD"))
{
    setWindowTitle(kTitle);
    setFocusPolicy(Qt::StrongFocus);
    table_ = new CardTableView(this);
    setCentralWidget(table_);
    speed_ = new SpeedFrame(table_);
    speed_->move(toPixels(kSpeedLeft), toPixels(kSpeedTop));
    turnCount_ = new QLabel(table_);
    turnCount_->setMinimumWidth(300);
    for (int f = 0; f < 4; ++f) {
        cornerRect_[static_cast<std::size_t>(f)] = new QFrame(table_);
        cornerRect_[static_cast<std::size_t>(f)]->setFrameShape(QFrame::Box);
        cornerRect_[static_cast<std::size_t>(f)]->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #303030; }"));
        cardFrame_[static_cast<std::size_t>(f)] = new QLabel(table_);
        cardFrame_[static_cast<std::size_t>(f)]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 1; i <= 63; ++i) {
        auto* p = new CardPicture(i, table_);
        connect(p, &CardPicture::pressed, this, &SeasonsWindow::pressed);
        pictures_[static_cast<std::size_t>(i)] = p;
    }
    scores_ = new ScoresPanel({QStringLiteral("Scores"), 2760, 1080, 2655, 3015, 360, 1950, false}, table_);
    keeper_.setPanel(scores_);
    keeper_.setParentWindow(this);
    keeper_.setFolder(folder_);
    buildMenu();
    connect(table_, &CardTableView::dropped, this, &SeasonsWindow::dropped);
    connect(table_, &CardTableView::tableRightClicked, this, &SeasonsWindow::nextBackground);
    connect(speed_->bar(), &QScrollBar::valueChanged, this, [this](int v) {
        glideSteps_ = glideStepsFor(v);
        keeper_.settings().speed = v;
    });

    const QStringList missing = strips_.load(folder_);
    if (!missing.isEmpty())
        platform::msgBox(QStringLiteral("Error loading file: ") + missing.join(QStringLiteral(", ")),
                         platform::MsgButtons::Ok, kMessageTitle, platform::MsgIcon::None, 1, this);

    pauseMode_ = true;
    keeper_.settings() = TableSettings{kStartCardFactor, kSpeedDesign, 0, 2, true};
    keeper_.rebuildDefaultScores(true);
    const TableSettings s = keeper_.settings();
    game_.setAutoMoveOn(s.autoMove);
    autoMove_->setChecked(s.autoMove);
    speed_->bar()->setValue(s.speed);
    glideSteps_ = glideStepsFor(s.speed);
    table_->setBackgroundPicture(backgroundPicture(folder_, s.background));
    scores_->hide();

    tableLeft_ = round2(kSpeedLeft + 1.1 * toTwips(speed_->width()));
    strips_.setSize(cardSizeFor(s.cardSizeFactor));
    paintPictures();
    newDeal();
    resize(toPixels(x0_ + 12.5 * stepX_), toPixels(9000));
}

SeasonsWindow::~SeasonsWindow()
{
    delete help_;
}

QAction* SeasonsWindow::action(const QString& caption) const
{
    for (QAction* a : gameMenu_->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

void SeasonsWindow::buildMenu()
{
    gameMenu_ = menuBar()->addMenu(QStringLiteral("Game"));
    gameMenu_->addAction(QStringLiteral("Undo Move"), this, &SeasonsWindow::undo);
    gameMenu_->addAction(QStringLiteral("Deal Again"), this, [this] {
        if (!refused())
            newDeal();
    });
    gameMenu_->addAction(QStringLiteral("Reset Positions"), this, [this] {
        if (!refused())
            sameDeal();
    });
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Increase CardSize"), this, [this] { changeCardSize(105); });
    gameMenu_->addAction(QStringLiteral("Decrease Card Size"), this, [this] { changeCardSize(95); });
    gameMenu_->addSeparator();
    autoSolve_[0] = gameMenu_->addAction(QStringLiteral("Auto Solve with Pause"), this, [this] { autoSolve(true); });
    autoSolve_[1] = gameMenu_->addAction(QStringLiteral("AutoSolve without Pause"), this, [this] { autoSolve(false); });
    gameMenu_->addSeparator();
    autoMove_ = gameMenu_->addAction(QStringLiteral("AutoMove"));
    autoMove_->setCheckable(true);
    connect(autoMove_, &QAction::triggered, this, [this](bool on) {
        game_.setAutoMoveOn(on);
        keeper_.settings().autoMove = on;
    });
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Show Top Scores"), this, &SeasonsWindow::toggleScores);
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Help"), this, &SeasonsWindow::showHelp);
    gameMenu_->addAction(QStringLiteral("About"), this, &SeasonsWindow::showAbout);
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Exit"), this, &SeasonsWindow::exitProgram);
}

bool SeasonsWindow::refused() const
{
    return busy_ || closing_;
}

vodid::Hooks SeasonsWindow::hooks()
{
    vodid::Hooks h;
    h.slide = [this](int card, int, int to) {
        layoutPictures();
        showTurns();
        const int target = topPicture(to);
        table_->glide(picture(card), home(card), home(target), glideSteps_);
    };
    h.yield = [] { QCoreApplication::processEvents(); };
    return h;
}

void SeasonsWindow::paintPictures()
{
    for (int i = 1; i <= 52; ++i) {
        picture(i)->tag = QString::fromStdString(cardTag(i));
        picture(i)->setPicture(strips_.face(i));
    }
    for (int i = 53; i <= 63; ++i) {
        picture(i)->tag = QStringLiteral("400/") + QString::number(i).rightJustified(2, QLatin1Char(' '));
        picture(i)->setPicture(strips_.back(1));
        picture(i)->setPressable(false);
    }
    const CardSize size = strips_.size();
    stepX_ = round2(size.cardWidth / 1.5);
    stepY_ = size.cardWidth;
    x0_ = round2(tableLeft_ - stepX_ / 2.0);
}

QPoint SeasonsWindow::pilePlace(int pile) const
{
    static constexpr double kColumns[11] = {1, 3.5, 6, 1, 3.5, 6, 1, 3.5, 6, 8.5, 10.5};
    static constexpr int kRows[11] = {1, 1, 1, 3, 3, 3, 5, 5, 5, 3, 1};
    return {round2(x0_ + kColumns[pile] * stepX_), kRows[pile] * stepY_};
}

int SeasonsWindow::topPicture(int pile) const
{
    const int t = game_.top(pile);
    return t != 0 ? t : markerOf(pile);
}

void SeasonsWindow::layoutPictures()
{
    const CardSize size = strips_.size();
    for (int p = 0; p < vodid::kPiles; ++p) {
        const QPoint place = pilePlace(p);
        CardPicture* marker = picture(markerOf(p));
        homes_[static_cast<std::size_t>(markerOf(p))] = place;
        marker->moveTwips(place.x(), place.y());
        marker->setVisible(p != kStock || !game_.pile(kStock).empty());
        marker->raise();
        const std::vector<int>& cards = game_.pile(p);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const int c = cards[k];
            CardPicture* pic = picture(c);
            QPoint at = place;
            const bool faceDown = p == kStock && k + 1 < cards.size();
            if (faceDown)
                at = QPoint(place.x(), round2(place.y() + size.cardHeight + k * 0.07 * stepY_));
            pic->setPicture(faceDown ? strips_.back(keeper_.settings().backDesign) : strips_.face(c));
            homes_[static_cast<std::size_t>(c)] = at;
            pic->moveTwips(at.x(), at.y());
            pic->show();
        }
    }
    // Squared piles show their top card; the stock column shows its backs
    // from the highest down, and its face-up top card last.
    for (int p = 0; p < vodid::kPiles; ++p)
        for (int c : game_.pile(p))
            picture(c)->raise();
    scores_->raise();

    // The window may not hide the stock: width to the stock's reference card
    // and 1.5 cards beyond, height 1.8 cards below it.
    const int stockCount = static_cast<int>(game_.pile(kStock).size());
    const QPoint ref = stockCount >= 2 ? home(game_.pile(kStock)[static_cast<std::size_t>(stockCount - 2)])
                                       : pilePlace(kStock);
    table_->setMinimumSize(toPixels(ref.x() + 1.5 * size.cardWidth), toPixels(ref.y() + 1.8 * size.cardHeight));
}

void SeasonsWindow::showTurns()
{
    if (game_.turns() == shownTurns_)
        return;
    shownTurns_ = game_.turns();
    turnCount_->setText(QStringLiteral("Turns taken =") + str(game_.turns()) + pausePrompt_);
    for (int f = 0; f < 4; ++f)
        cardFrame_[static_cast<std::size_t>(f)]->setText(QString::fromStdString(game_.foundationCaption(f)));
}

void SeasonsWindow::afterLayOut()
{
    const CardSize size = strips_.size();
    gameMenu_->setEnabled(true);
    for (QAction* a : autoSolve_)
        a->setEnabled(true);
    layoutPictures();
    shownTurns_ = 0;
    turnCount_->setText(QStringLiteral("NEW GAME"));
    for (int f = 0; f < 4; ++f) {
        const int pile = vodid::kFoundationPiles[static_cast<std::size_t>(f)];
        const QPoint at = pilePlace(pile);
        QLabel* caption = cardFrame_[static_cast<std::size_t>(f)];
        caption->setText(QString::fromStdString(game_.foundationCaption(f)));
        caption->resize(toPixels(size.cardWidth), caption->sizeHint().height());
        const int h = toTwips(caption->height());
        const double top = f < 2 ? at.y() - 1.2 * h : at.y() + size.cardHeight + 0.2 * h;
        caption->move(toPixels(at.x()), toPixels(top));
        caption->raise();
        caption->show();
        QFrame* frame = cornerRect_[static_cast<std::size_t>(f)];
        frame->setGeometry(toPixels(at.x() - 0.1 * size.cardWidth),
                           toPixels(at.y() - (f < 2 ? 0.15 : 0.1) * size.cardHeight), toPixels(1.25 * size.cardWidth),
                           toPixels(1.25 * size.cardHeight));
        frame->lower();
        frame->show();
    }
    turnCount_->move(cardFrame_[0]->x(), turnCount_->height() / 3);
}

void SeasonsWindow::newDeal()
{
    platform::rng().seedFromClock();
    game_.generateDeal(platform::rng(), hooks());
    game_.layOut();
    afterLayOut();
}

void SeasonsWindow::sameDeal()
{
    game_.restartDeal();
    afterLayOut();
}

void SeasonsWindow::startDeal(const std::array<int, 53>& order)
{
    game_.setDealOrder(order);
    afterLayOut();
}

void SeasonsWindow::pressed(int index, Qt::MouseButton button, QPoint grab)
{
    if (refused() || index > 52 || !pausePrompt_.isEmpty())
        return;
    const int p = game_.pileOf(index);
    if (p == kStock) {
        if (index == game_.top(kStock)) {
            if (button == Qt::RightButton)
                move(index, kWaste);
            else if (button == Qt::LeftButton)
                table_->beginDrag(picture(index), grab);
        } else if (button == Qt::RightButton) {
            keeper_.settings().backDesign = nextBackDesign(keeper_.settings().backDesign);
            picture(markerOf(kStock))->setPicture(strips_.back(keeper_.settings().backDesign));
            layoutPictures();
        }
        return;
    }
    if (p < 0 || vodid::isFoundation(p) || game_.top(p) != index)
        return;
    table_->beginDrag(picture(index), grab);
}

void SeasonsWindow::dropped(int index, int left, int top)
{
    if (refused()) {
        layoutPictures();
        return;
    }
    const CardSize size = strips_.size();
    int target = -1;
    if (left >= tableLeft_ && top >= stepY_ / 2) {
        for (int p = 0; p <= 9 && target < 0; ++p) {
            const QPoint t = home(topPicture(p));
            if (t.x() < left && left < t.x() + size.cardWidth && t.y() < top && top < t.y() + size.cardHeight)
                target = p;
        }
    }
    if (target < 0) {
        layoutPictures(); // back home
        return;
    }
    move(index, target);
}

void SeasonsWindow::move(int card, int to)
{
    busy_ = true;
    gameMenu_->setEnabled(false);
    const vodid::FourSeasons::MoveResult result = game_.playerMove(card, to, hooks());
    busy_ = false;
    gameMenu_->setEnabled(true);
    for (QAction* a : autoSolve_)
        a->setEnabled(game_.autoSolveAvailable());
    layoutPictures();
    showTurns();
    if (result == vodid::FourSeasons::MoveResult::GameOver && !closing_)
        endOfGame();
}

void SeasonsWindow::endOfGame()
{
    using platform::MsgButtons;
    using platform::MsgResult;
    if (game_.gameState() == vodid::kStuck) {
        const MsgResult r = platform::msgBox(QStringLiteral("no more valid moves, another game ?"), MsgButtons::YesNoCancel,
                                             kTitle, platform::MsgIcon::None, 1, this);
        if (r == MsgResult::Yes)
            newDeal();
        else if (r == MsgResult::No)
            exitProgram();
        else
            sameDeal();
        return;
    }
    const int turns = game_.turns();
    const bool entered = keeper_.insertTopTenResult(turns);
    const QString question = entered ? QStringLiteral("another game ?")
                                     : QStringLiteral("game completed in") + str(turns) + QStringLiteral(" turns, another game ?");
    const MsgResult r = platform::msgBox(question, MsgButtons::YesNo, QStringLiteral("CONGRATULATIONS !"),
                                         platform::MsgIcon::None, 1, this);
    if (r == MsgResult::Yes) {
        newDeal();
        scores_->hide();
    } else {
        exitProgram();
    }
}

void SeasonsWindow::autoSolve(bool pause)
{
    if (refused())
        return;
    pauseMode_ = pause;
    pausePrompt_ = QStringLiteral(" : Press Spacebar");
    gameMenu_->setEnabled(false);
    busy_ = true;
    const vodid::Hooks h = hooks();
    while (!closing_) {
        QCoreApplication::processEvents();
        if (closing_ || !game_.autoSolveStep(h))
            break;
        layoutPictures();
        showTurns();
        if (pauseMode_) {
            spacePressed_ = false;
            QEventLoop wait;
            pauseLoop_ = &wait;
            if (!spacePressed_ && !closing_)
                wait.exec();
            pauseLoop_ = nullptr;
        }
    }
    pausePrompt_.clear();
    busy_ = false;
    if (closing_)
        return;
    layoutPictures();
    turnCount_->setText(QStringLiteral("Solved in") + str(game_.turns()) + QStringLiteral(" turns"));
    shownTurns_ = game_.turns();
    gameMenu_->setEnabled(true);
    for (QAction* a : autoSolve_)
        a->setEnabled(true);
}

void SeasonsWindow::keyPressEvent(QKeyEvent* event)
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

void SeasonsWindow::undo()
{
    if (refused())
        return;
    game_.undo();
    layoutPictures();
    for (int f = 0; f < 4; ++f)
        cardFrame_[static_cast<std::size_t>(f)]->setText(QString::fromStdString(game_.foundationCaption(f)));
}

void SeasonsWindow::changeCardSize(int percent)
{
    if (refused() || game_.turns() >= 1)
        return;
    keeper_.settings().cardSizeFactor = scaledCardFactor(keeper_.settings().cardSizeFactor, percent);
    applyCardSize();
}

void SeasonsWindow::applyCardSize()
{
    strips_.setSize(cardSizeFor(keeper_.settings().cardSizeFactor));
    paintPictures();
    sameDeal();
}

void SeasonsWindow::nextBackground()
{
    int& b = keeper_.settings().background;
    b = patience::nextBackground(b);
    table_->setBackgroundPicture(backgroundPicture(folder_, b));
}

void SeasonsWindow::toggleScores()
{
    if (scores_->isVisible()) {
        scores_->hide();
        return;
    }
    keeper_.rebuildDefaultScores();
    scores_->showInFront();
}

void SeasonsWindow::showHelp()
{
    if (!help_)
        help_ = new HelpForm(QStringLiteral("Four Seasons Help"));
    help_->SetTag(helpPagePath(QStringLiteral("vodid.htm")));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void SeasonsWindow::showAbout()
{
    AboutForm about(QStringLiteral("Four Seasons"),
                    QStringLiteral("FOUR SEASONS\r\nSeptember 2002\r\nQuestions and ideas are welcome through the suite's "
                                   "issue tracker."),
                    strips_.face(11).toImage(), AboutForm::Closing::Standard, this);
    about.exec();
}

void SeasonsWindow::exitProgram()
{
    keeper_.writeFile();
    saved_ = true;
    exited_ = true;
    if (help_)
        help_->close();
    close();
}

void SeasonsWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    table_->stopGlides();
    if (pauseLoop_)
        pauseLoop_->quit();
    if (!saved_) {
        // The close box keeps the settings too: nothing changed since the
        // last Exit is lost.
        keeper_.writeFile();
        saved_ = true;
    }
    if (help_)
        help_->close();
    event->accept();
}
