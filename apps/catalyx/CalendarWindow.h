// The calendar: a month grid, month tabs and a year bar; Change hands the
// chosen day to the main window for the selected rows' dates.
// It is shown modal without blocking its caller (ModalShow.h) and ends by
// hiding itself.
#pragma once

#include "apps/catalyx/engine/row_tools.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QPushButton;
class QScrollBar;
class QTabBar;
class QTableWidget;

namespace catalyx {

class CalendarWindow : public QDialog { // CalenForm
    Q_OBJECT
public:
    explicit CalendarWindow(QWidget* parent = nullptr);
    // The chosen date as "5 Jan 2005", or empty when nothing was changed.
    const QString& chosenText() const { return chosenText_; } // Tag
    Day chosen() const { return {year_, month_, day_}; }
    void showMonth(int year, int month);
    void selectDay(int day);
    void now();
    // The button's caption for the number of selected rows (and the one
    // path when there is just one).
    void prepare(int selected, const QString& onePath);
    // Called on Change with the chosen day; the window then hides.
    void setChangeDay(std::function<void(const Day&)> f) { changeDay_ = std::move(f); }
    QTableWidget* grid() const { return grid_; }
    QTabBar* tabs() const { return tabs_; }
    QScrollBar* yearBar() const { return year_bar_; }
    QPushButton* changeButton() const { return change_; }
    QGroupBox* frame() const { return frame_; }
signals:
    void closedWith(const QString& tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::function<void(const Day&)> changeDay_;
    void cellEntered(int row, int col);
    void finish(const QString& tag);
    QString chosenText_;
    int year_ = 1900, month_ = 1, day_ = 0;
    int keptRow_ = 1, keptCol_ = 0;
    bool filling_ = false;
    MonthGrid shown_;
    QGroupBox* frame_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QScrollBar* year_bar_ = nullptr;
    QPushButton* change_ = nullptr;
};

} // namespace catalyx
