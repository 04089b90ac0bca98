// The four status panels along the bottom of the main window: 0 the filter
// picture, 1 the progress bar with its count, 2 the middle text (a path or
// the work under way), 3 the right text (a size). A mouse release on a text
// panel asks to stop long work (stopClicked); stopping is the window's job.
#pragma once

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QWidget>

#include <array>

class QStatusBar;

namespace catalyx {

// A label that reports a mouse release (the status panels' stop click).
class PanelLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void released();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// Status panel 1: the progress bar with the count and its caption.
class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // What the panel shows at its next paint; the caller repaints when it
    // wants it seen (a long loop repaints only now and then).
    QString count() const { return count_; }     // the number left of the bar's middle
    void setCount(const QString& text) { count_ = text; }
    QString caption() const { return caption_; } // the text right of it
    void setCaption(const QString& text) { caption_ = text; }
    double fraction() const { return fraction_; } // 0..1 of the bar drawn
    void setFraction(double f) { fraction_ = f; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString count_;   // Label1
    QString caption_; // Label2
    double fraction_ = 0;
};

class StatusPanels : public QObject {
    Q_OBJECT
public:
    // Lays the panels into `bar`; `owner` parents the widgets.
    StatusPanels(QStatusBar* bar, QWidget* owner);

    // 0, 2 and 3; panel 1 is the progress panel.
    PanelLabel* panel(int i) const { return panels_[static_cast<std::size_t>(i)]; }
    ProgressPanel* progress() const { return progress_; }
    void showMiddle(const QString& text) { panels_[2]->setText(text); }
    void showRight(const QString& text) { panels_[3]->setText(text); }
    // The table's row count beside the bar (" 3", " files"); blank for none.
    void showRowCount(int rows);

signals:
    void stopClicked();

private:
    std::array<PanelLabel*, 4> panels_{};
    ProgressPanel* progress_ = nullptr;
};

} // namespace catalyx
