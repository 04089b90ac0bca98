/*
 * Supplies the window frame that a patience builds on: the card table, its pictures, the Game
 * menu, the speed bar, help and about, and saving on close. The table's drop and drag signals and
 * the pictures' presses are passed on to the game's own handlers. Commands change settings()
 * directly and then apply the change to the screen. addGameMenu has to run before the other calls
 * that add commands, because they use gameMenu_ unchecked.
 */
#include "games/patience/table/TableWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/window_place.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

namespace patience {

TableWindow::TableWindow(const TableLook& look, const QString& folder, QWidget* parent)
    : QMainWindow(parent), folder_(folder.isEmpty() ? QDir::currentPath() : folder), tableLook_(look), pacer_(this)
{
    guard_.setOnChange([this](bool busy) {
        // The menu is added later by addGameMenu, so a change can arrive while there is none.
        if (gameMenu_)
            gameMenu_->setEnabled(!busy);
    });
    setWindowTitle(look.title);
    setFocusPolicy(Qt::StrongFocus);
    table_ = new CardTableView(this);
    setCentralWidget(table_);
    // A look without a speed bar gets no speed_; the methods that use the bar test for that.
    if (look.speedBar) {
        speed_ = new SpeedFrame(table_, *look.speedBar);
        speed_->move(toPixels(look.speedLeft), toPixels(look.speedTop));
        // The design position sets the pace until applySpeed brings in the stored one.
        glideMs_ = look.speedBar->glideMs(look.speedBar->design);
    }
    // Only the strips' headers are read here; they decode when the first
    // card is painted, once the window shows.
    menuBar();
    strips_.startLoading(folder_);
    connect(table_, &CardTableView::dropped, this, [this](int index, int left, int top) { cardDropped(index, left, top); });
    connect(table_, &CardTableView::dragAbandoned, this, [this](int index) { cardDragAbandoned(index); });
}

TableWindow::~TableWindow()
{
    delete help_;
}

void TableWindow::reportMissingPictures()
{
    if (const QStringList missing = strips_.missing(); !missing.isEmpty())
        platform::msgBox(QStringLiteral("Error loading file: ") + missing.join(QStringLiteral(", ")),
                         platform::MsgButtons::Ok, tableLook_.messageTitle, platform::MsgIcon::None, 1, this);
}

void TableWindow::createPictures(int last)
{
    // One place more than `last`, with 0 left null, so a picture's number is also its index.
    pictures_.assign(static_cast<std::size_t>(last) + 1, nullptr);
    homes_.assign(static_cast<std::size_t>(last) + 1, QPoint());
    for (int i = 1; i <= last; ++i) {
        auto* p = new CardPicture(i, table_);
        connect(p, &CardPicture::pressed, this,
                [this](int index, Qt::MouseButton button, QPoint grab) { cardPressed(index, button, grab); });
        connect(p, &CardPicture::doubleClicked, this, [this](int index) { cardDoubleClicked(index); });
        pictures_[static_cast<std::size_t>(i)] = p;
    }
}

void TableWindow::connectTable()
{
    connect(table_, &CardTableView::tableRightClicked, this, &TableWindow::nextBackground);
    if (speed_)
        connect(speed_->bar(), &QScrollBar::valueChanged, this, [this](int v) {
            // Moving the bar sets the pace and the stored speed together, so the next glide and
            // the next save agree.
            glideMs_ = tableLook_.speedBar->glideMs(v);
            settings().speed = v;
        });
}

void TableWindow::applySpeed()
{
    if (!speed_)
        return;
    const int v = settings().speed;
    speed_->bar()->setValue(v);
    // Set here as well because the scroll bar sends valueChanged only when its value really
    // changes; a stored speed equal to the current position would otherwise leave glideMs_ as it
    // was.
    glideMs_ = tableLook_.speedBar->glideMs(v);
}

void TableWindow::applyBackground()
{
    table_->setBackgroundPicture(backgroundPicture(folder_, settings().background));
}

QAction* TableWindow::action(const QString& caption) const
{
    // Compares the text as it is now. The speed bar command changes its caption, so it is found
    // only under the one it currently shows; without a match the result is null.
    for (QAction* a : gameMenu_->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

QMenu* TableWindow::addGameMenu()
{
    gameMenu_ = menuBar()->addMenu(QStringLiteral("Game"));
    return gameMenu_;
}

std::array<QAction*, 2> TableWindow::addDealCommands()
{
    QAction* deal = gameMenu_->addAction(QStringLiteral("Deal Again"), this, [this] {
        // Asked when the command is chosen, not when the menu is built, so the answer fits the
        // state of the game at that moment.
        if (!refused())
            newDeal();
    });
    QAction* reset = gameMenu_->addAction(QStringLiteral("Reset Positions"), this, [this] {
        if (!refused())
            sameDeal();
    });
    return {deal, reset};
}

std::array<QAction*, 2> TableWindow::addCardSizeCommands(const QString& increaseCaption, CardSizeStep step)
{
    // Increase comes first and decrease second; callers rely on that order, as SlotTableWindow
    // does when it gives out its shortcuts.
    return {gameMenu_->addAction(increaseCaption, this, [this, step] { changeCardSize(true, step); }),
            gameMenu_->addAction(QStringLiteral("Decrease Card Size"), this, [this, step] { changeCardSize(false, step); })};
}

QAction* TableWindow::addSpeedBarCommand()
{
    speedBar_ = gameMenu_->addAction(QStringLiteral("Hide Speed Bar"), this, &TableWindow::toggleSpeedBar);
    return speedBar_;
}

void TableWindow::addHelpAbout()
{
    gameMenu_->addAction(QStringLiteral("Help"), this, &TableWindow::showHelp);
    gameMenu_->addAction(QStringLiteral("About"), this, &TableWindow::showAbout);
}

void TableWindow::keepTableAtLeast(QSize pixels)
{
    table_->setMinimumSize(pixels);
    // The window's own least size follows now, not when the layout next
    // runs: a resize to a smaller table is then not held at the old size.
    if (QLayout* l = layout())
        l->activate();
}

void TableWindow::sizeToTable(QSize pixels)
{
    keepTableAtLeast(pixels);
    // The size given is the table's alone, so the menu bar's height is added: a table 600 high
    // under a bar of 22 needs 622.
    resize(pixels.width(), pixels.height() + menuBar()->sizeHint().height());
    if (isVisible())
        platform::openWithinWorkArea(*this);
}

void TableWindow::changeCardSize(bool increase, CardSizeStep step)
{
    if (refused() || !cardSizeAllowed())
        return;
    // A reference into the settings, so the new factor is stored as soon as it is assigned. The
    // additive step takes 0.72 to 0.74 before the clamp.
    double& f = settings().cardSizeFactor;
    f = step == CardSizeStep::Percent ? scaledCardFactor(f, increase ? 105 : 95)
                                      : clampCardFactor(f + (increase ? 0.02 : -0.02));
    // The strips get the new size before cardSizeChanged, so that a game laying out its cards
    // there reads the new measures.
    strips_.setSize(cardSizeFor(f));
    cardSizeChanged();
}

void TableWindow::nextBackground()
{
    int& b = settings().background;
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // argument.
    b = patience::nextBackground(b);
    applyBackground();
    backgroundSound();
}

void TableWindow::toggleSpeedBar()
{
    menuSound();
    if (!speed_ || !speedBar_)
        return;
    // The caption is the state: it names what the next click does. It and the bar's visibility
    // must change together.
    if (speedBar_->text() == QStringLiteral("Show Speed Bar")) {
        speedBar_->setText(QStringLiteral("Hide Speed Bar"));
        speed_->show();
    } else if (speedBar_->text() == QStringLiteral("Hide Speed Bar")) {
        speedBar_->setText(QStringLiteral("Show Speed Bar"));
        speed_->hide();
    }
}

void TableWindow::showHelp()
{
    menuSound();
    // Made on first use and kept for later calls; the page is set again each time it is shown.
    if (!help_)
        help_ = new HelpForm(tableLook_.helpTitle, HelpForm::Variant::Standard, this);
    help_->SetTag(helpPagePath(tableLook_.helpPage));
    platform::bringForward(*help_);
}

void TableWindow::showAbout()
{
    menuSound();
    AboutForm about(tableLook_.aboutName, tableLook_.aboutText, QImage(), AboutForm::Closing::Standard, this);
    // The whole card, scaled into the picture's box.
    QLabel* box = about.picture();
    box->setPixmap(QPixmap::fromImage(fitPicture(strips_.face(tableLook_.aboutCard).toImage(), box->size())));
    about.exec();
}

bool TableWindow::glide(CardPicture* picture, QPoint from, QPoint to)
{
    // Comes before the closing test, so the picture is brought to the front even when no glide
    // follows.
    picture->raise();
    if (closing_)
        return false;
    const QPointF a(from), way(to - from);
    return pacer_.animate(glideMs_, [&](double t) {
        // A straight line: from x = 1000 to 1600, t = 0.5 gives 1000 + 0.5 * 600 = 1300.
        const QPointF at = a + t * way;
        picture->moveTwips(at.x(), at.y());
    });
}

void TableWindow::showCoveredCard(CardPicture* copy, QPoint at)
{
    copy->moveTwips(at.x(), at.y());
    table_->showUntilRelease(copy);
}

void TableWindow::beginGroupDrag(const std::vector<CardPicture*>& group, QPoint grab, int stepY)
{
    table_->beginDrag(group, grab, toPixels(stepY));
}

void TableWindow::dragCardTo(int card, QPoint at)
{
    // Plays a drag through the same handlers as the mouse, gripping the card one pixel inside its
    // corner. The pointer therefore goes one pixel past the target: for a corner at 200, 100 it
    // moves to 201, 101.
    cardPressed(card, Qt::LeftButton, QPoint(1, 1));
    // The game may have refused the press, and then there is no drag to move or release.
    if (!table_->dragging())
        return;
    const QPoint pointer(toPixels(at.x()) + 1, toPixels(at.y()) + 1);
    table_->dragMovedTo(picture(card), pointer);
    table_->dragReleased(picture(card));
}

void TableWindow::writeSettingsOnLeaving()
{
    writeSettings();
    // Tells closeEvent that the settings are already written, so they are not written a second
    // time.
    settingsWrittenOnLeaving_ = true;
}

void TableWindow::closeEvent(QCloseEvent* event)
{
    // Set before the pacer stops: code that was waiting on a glide may go on to the next one, and
    // glide then turns it away at once.
    closing_ = true;
    pacer_.stop(); // a glide or a pause ends at once
    if (!settingsWrittenOnLeaving_)
        writeSettings();
    saveOnClose();
    if (help_)
        help_->close();
    event->accept();
}

} // namespace patience
