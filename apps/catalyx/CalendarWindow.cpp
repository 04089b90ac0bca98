/*
 * Turns clicks and keys on a month grid into one chosen day and hands it on as text. Month tabs,
 * the year bar and the Page keys go through showMonth, which refills the grid and selects day 1; a
 * cell becoming current goes through cellEntered, which sets day_ and the frame title. The fields
 * year_, month_ and day_ hold the choice, and filling_ mutes the handlers while showMonth changes
 * the widgets. Change, Cancel, Escape in the grid and closing the window end in finish, which
 * hides it and emits closedWith.
 */
#include "apps/catalyx/CalendarWindow.h"

#include "apps/catalyx/ModalShow.h"

#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/units.h"
#include "platform/text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <tuple>

namespace catalyx {

namespace {

using platform::qs;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

} // namespace

CalendarWindow::CalendarWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select a date"));
    setObjectName(QStringLiteral("CalenForm"));
    auto* v = new QVBoxLayout(this);
    change_ = new QPushButton(QStringLiteral("Change"), this);
    // Otherwise Enter in the dialog could press this button and change dates unasked.
    change_->setAutoDefault(false);
    v->addWidget(change_);
    frame_ = new QGroupBox(this);
    frame_->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
    auto* fv = new QVBoxLayout(frame_);
    tabs_ = new QTabBar(frame_);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(false); // all twelve months stay in sight
    tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; min-width: 12px; }"));
    tabs_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25));
    for (int m = 0; m < 12; ++m) {
        tabs_->addTab(QString(QChar::fromLatin1(kMonthNames[m][0])) + QLatin1Char(' '));
        tabs_->setTabToolTip(m, QString::fromLatin1(kMonthNames[m]).left(3));
    }
    fv->addWidget(tabs_);
    auto* gh = new QHBoxLayout;
    // Six rows are needed: a 31-day month that starts on a Sunday has 1 day in the first row, 28
    // in the next four, and 30 and 31 in the sixth.
    grid_ = new QTableWidget(6, 7, frame_);
    grid_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25));
    grid_->setHorizontalHeaderLabels({"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"});
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < 7; ++c)
        grid_->setColumnWidth(c, 30);
    grid_->setFixedSize(7 * 30 + 4, grid_->horizontalHeader()->height() + 6 * 22 + 4);
    for (int r = 0; r < 6; ++r)
        grid_->setRowHeight(r, 22);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter sees Escape and the Page keys before the table uses them to move its own cursor.
    grid_->installEventFilter(this);
    gh->addWidget(grid_);
    year_bar_ = new QScrollBar(Qt::Vertical, frame_);
    year_bar_->setRange(1900, 2100);
    year_bar_->setPageStep(5);
    year_bar_->setValue(1900);
    gh->addWidget(year_bar_);
    fv->addLayout(gh);
    v->addWidget(frame_);
    auto* bh = new QHBoxLayout;
    auto* nowButton = new QPushButton(QStringLiteral("Now"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    nowButton->setAutoDefault(false);
    cancel->setAutoDefault(false);
    bh->addWidget(nowButton);
    bh->addWidget(cancel);
    v->addLayout(bh);

    // tabBarClicked reports user clicks only, so setCurrentIndex in showMonth does not come back
    // here. It gives -1 for a click beside the tabs.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0)
            return;
        showMonth(year_bar_->value(), i + 1);
        grid_->setFocus();
    });
    connect(year_bar_, &QScrollBar::valueChanged, this, [this](int y) {
        if (filling_)
            return;
        showMonth(y, tabs_->currentIndex() + 1);
        grid_->setFocus();
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int col) { cellEntered(row, col); });
    connect(nowButton, &QPushButton::clicked, this, &CalendarWindow::now);
    connect(cancel, &QPushButton::clicked, this, [this] { finish({}); });
    connect(change_, &QPushButton::clicked, this, [this] {
        // Day 0 means the cursor is on an empty cell; Change then ends like Cancel, without
        // calling changeDay_.
        if (day_ == 0) {
            finish({});
            return;
        }
        const Day d = chosen();
        if (changeDay_)
            changeDay_(d);
        finish(qs(CalendarTag(d)));
    });
    // This comes last because it fills the grid, bar, tabs and title made above.
    now();
}

void CalendarWindow::showMonth(int year, int month)
{
    // Raised before the widgets change, as setValue below would otherwise enter showMonth again
    // through the year bar's handler. It must drop before selectDay, because cellEntered ignores
    // calls while it is up.
    filling_ = true;
    year_ = year;
    month_ = month;
    shown_ = FillMonthGrid(year, month);
    year_bar_->setValue(year);
    tabs_->setCurrentIndex(month - 1);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(qs(shown_.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns its items and deletes the one it replaces, so refilling leaks
            // nothing.
            grid_->setItem(r, c, item);
        }
    filling_ = false;
    selectDay(1);
}

void CalendarWindow::selectDay(int day)
{
    // Clamped to the month shown: day 31 with shown_.days at 28 selects 28, and 0 selects 1.
    const Cell c = DayCell(shown_, std::clamp(day, 1, shown_.days));
    grid_->setCurrentCell(c.row - 1, c.col);
    // Called directly because Qt sends no currentCellChanged when the cell is already current, as
    // when day 1 falls on the same cell in both months. The title and day_ must follow the new
    // month even then.
    cellEntered(c.row - 1, c.col);
}

void CalendarWindow::now()
{
    const Day t = Today();
    // The month goes first, since selectDay looks the day up in the grid that showMonth stored.
    showMonth(t.year, t.month);
    selectDay(t.day);
}

void CalendarWindow::prepare(int selected, const QString& onePath)
{
    change_->setText(QStringLiteral(" Change dates for ") + QString::number(selected) + QStringLiteral(" files"));
    change_->setToolTip(selected == 1 ? onePath : QString());
    // Drops the previous run's result, so an old date cannot pass for a new choice.
    chosenText_.clear();
}

void CalendarWindow::cellEntered(int row, int col)
{
    // Qt passes -1 when no cell is current.
    if (filling_ || row < 0 || col < 0)
        return;
    const QTableWidgetItem* item = grid_->item(row, col);
    const QString text = item ? item->text().trimmed() : QString();
    if (text.isEmpty()) {
        // Day 0 stands until the cursor is back on the last cell that had a day. The jump is
        // queued so that it runs after the table has finished the move it is now reporting.
        day_ = 0;
        // The cursor never rests on an empty cell.
        QMetaObject::invokeMethod(this, [this] { grid_->setCurrentCell(keptRow_, keptCol_); }, Qt::QueuedConnection);
        return;
    }
    day_ = text.toInt();
    keptRow_ = row;
    keptCol_ = col;
    // The tag's own day digits are cut off and the cell's untrimmed text put in their place: for
    // day 5, "5 Jan 2005" loses one character and " Jan 2005" follows the cell's text.
    frame_->setTitle(item->text() + qs(CalendarTag({year_, month_, day_}).substr(std::to_string(day_).size())));
}

bool CalendarWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            finish({});
            return true;
        }
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The month stays and the selection returns to day 1; returning true keeps the key
            // from the table.
            showMonth(StepYear(year_, key == Qt::Key_PageUp ? -1 : 1), month_);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CalendarWindow::closeEvent(QCloseEvent* e)
{
    // Closing counts as Cancel. It runs before the base handler, while the window can still be
    // visible, because finish emits only then.
    finish({});
    QDialog::closeEvent(e);
}

void CalendarWindow::finish(const QString& tag)
{
    chosenText_ = tag;
    // Read before hide(), after which it would be false. A call on a hidden window still sets
    // chosenText_ but emits nothing, so one showing is reported once.
    const bool wasVisible = isVisible();
    hide();
    if (wasVisible)
        emit closedWith(tag);
}

} // namespace catalyx
