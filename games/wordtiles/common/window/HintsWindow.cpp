/*
 * Runs a modal list of found words and keeps the board's tile looks in step with the row picked.
 * run() stores the list and fills the grid; a left release then lights a word's path through the
 * game and remembers it in shownPath_. Select, Close and Meaning act on that remembered path, not
 * on the grid row's position, and call refresh_ once the tiles have changed.
 */
#include "games/wordtiles/common/window/HintsWindow.h"

#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/window/SideWindows.h"
#include "platform/grid.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace wordtiles {

namespace {

constexpr int kWidths[] = {400, 400, 300, 1750};
const char* const kHeaders[] = {"#", "S", "L", "Word..."};

} // namespace

HintsWindow::HintsWindow(Game& game, std::function<void()> refresh, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), game_(game),
      refresh_(std::move(refresh))
{
    setObjectName(QStringLiteral("HintsWindow"));
    setFixedSize(225, 310);
    grid_ = new platform::Grid(this);
    grid_->setGeometry(2, 2, 221, 270);
    auto& m = grid_->model();
    m.setCols(4);
    for (int c = 0; c < 4; ++c)
        m.setColWidth(c, kWidths[c]);
    connect(grid_, &platform::Grid::mouseReleased, this,
            [this](Qt::MouseButton b, int x, int) { released(b, x); });
    close_ = new QPushButton(QStringLiteral("Close"), this);
    select_ = new QPushButton(QStringLiteral("Select"), this);
    meaning_ = new QPushButton(QStringLiteral("Meaning"), this);
    close_->setToolTip(QStringLiteral("Close hints window"));
    select_->setToolTip(QStringLiteral("Make the word selected"));
    meaning_->setToolTip(QStringLiteral("Get meaning of the word selected"));
    close_->setGeometry(6, 278, 68, 26);
    select_->setGeometry(79, 278, 68, 26);
    meaning_->setGeometry(152, 278, 68, 26);
    for (QPushButton* b : {close_, select_, meaning_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
    }
    connect(close_, &QPushButton::released, this, &HintsWindow::closeCommand);
    connect(select_, &QPushButton::released, this, &HintsWindow::selectCommand);
    connect(meaning_, &QPushButton::released, this, &HintsWindow::meaningCommand);
    paintScheme(colours_);
}

void HintsWindow::paintScheme(const SchemeColours& colours)
{
    colours_ = colours;
    for (QWidget* w : std::initializer_list<QWidget*>{this, close_, select_, meaning_})
        paintBack(w, colours[0]);
    auto& m = grid_->model();
    auto look = m.look();
    look.backColour = colours[0];
    look.gridColour = colours[11];
    look.fixedBackColour = colours[11];
    m.setLook(look);
    // Without rows there is no header to paint yet; fill() colours it from colours_ when it makes
    // the row.
    for (int c = 0; c < m.cols() && m.rows() > 0; ++c)
        m.setCellBack(0, c, colours[11]);
    grid_->sync();
}

QString HintsWindow::run(const std::vector<BoardWord>& list)
{
    // Kept as a copy because Meaning rebuilds the grid from it while the window is still open.
    list_ = list;
    chosen_.clear();
    fill();
    exec();
    return chosen_;
}

void HintsWindow::fill()
{
    auto& m = grid_->model();
    // Cuts the grid back to the header, so the first word goes into row 1 and a rebuild leaves no
    // old rows behind.
    m.setRows(1);
    for (int c = 0; c < 4; ++c) {
        m.setText(0, c, kHeaders[c]);
        m.setCellFore(0, c, kLightGrey);
        m.setCellBack(0, c, colours_[11]);
    }
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const auto& e = list_[i];
        const int r = m.rows();
        m.insertRow(r);
        m.setText(r, 0, QStringLiteral(" %1").arg(i + 1));
        m.setText(r, 1, QString::number(e.score));
        m.setText(r, 2, QString::number(e.word.size()));
        m.setText(r, 3, QString::fromStdString(e.word));
        m.setCurrent(r, 0);
    }
    // Only forgets the path and leaves the tiles as they look. After Meaning, Select therefore
    // hands back an empty text until a row is clicked again.
    shownPath_.clear();
    setWindowTitle(QStringLiteral(" %1 hints").arg(list_.size()));
    grid_->sync();
}

void HintsWindow::restoreShown()
{
    for (const int t : shownPath_)
        game_.restoreTileColour(t);
}

void HintsWindow::released(Qt::MouseButton button, int xTwips)
{
    auto& m = grid_->model();
    if (button == Qt::RightButton) {
        // Sorting moves rows only; the lit path is held as tile numbers, so it stays valid.
        sorter_.sort(*grid_, xTwips);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // The previous word's tiles go back first, or two chains would be lit at once.
    restoreShown();
    const std::string w = m.text(m.row(), 3).toStdString();
    // Looks the word up by its text, since a sort reorders the grid but not list_: row 1 may then
    // hold list_[4]. If a word is listed twice, the first entry's path is lit.
    for (const auto& e : list_) {
        if (e.word != w)
            continue;
        game_.showPath(e.path, PathShow::Lit);
        shownPath_ = e.path;
        break;
    }
    refresh_();
}

void HintsWindow::selectCommand()
{
    chosen_.clear();
    if (!shownPath_.empty()) {
        // Must come before the two reads of game_.path() below, which take the word from the
        // game's path and not from the grid.
        game_.showPath(shownPath_, PathShow::Taken);
        game_.setWordTried(game_.path().letters);
        chosen_ = QString::fromStdString(game_.path().letters);
    }
    setWindowTitle(chosen_);
    refresh_();
    accept();
}

void HintsWindow::closeCommand()
{
    restoreShown();
    chosen_.clear();
    setWindowTitle(QString());
    refresh_();
    reject();
}

void HintsWindow::meaningCommand()
{
    const auto& m = grid_->model();
    const QString word = m.text(m.row(), 3);
    // The current row can be the header, whose text in this column is "Word..." and is nothing to
    // look up.
    if (word.isEmpty() || word == QLatin1String(kHeaders[3]))
        return;
    // The lit chain goes back to plain faces without arrows; its letters keep their colour.
    game_.showPath(shownPath_, PathShow::Dimmed);
    refresh_();
    emit meaningWanted(word);
    // Puts the rows back in list_ order, undoing a sort.
    fill();
}

} // namespace wordtiles
