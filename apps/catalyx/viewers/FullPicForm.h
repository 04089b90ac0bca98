// The full picture view: one picture at its own size in a viewport with a
// horizontal and a vertical bar. The bars' values are the picture's offsets
// in pixels; their ranges are the picture's excess over the viewport, taken
// when the picture is loaded (below 0 for a smaller picture, which then
// moves right or down). A picture Qt cannot read is not shown.
#pragma once

#include "apps/catalyx/viewers/ComebackWatch.h"

#include <QDialog>

class QLabel;
class QScrollBar;

namespace catalyx {

class FullPicForm : public QDialog {
    Q_OBJECT
public:
    explicit FullPicForm(QWidget* parent = nullptr);

    void setTag(const QString& path) { tag_ = path; }
    // Loads the tag's picture at the top left and sets the bars' ranges;
    // false when it cannot be read, and failure() says why.
    bool loadPicture();
    const QString& failure() const { return failure_; }
    // Sets the tag and, when the picture loads, runs modally.
    bool view(const QString& path);

    QWidget* viewport() const { return viewport_; }
    QLabel* picture() const { return picture_; }
    QScrollBar* hBar() const { return hBar_; }
    QScrollBar* vBar() const { return vBar_; }
    // The bars as their values and ranges count: 0 .. maximum, which is the
    // picture's excess and may be below 0.
    int hValue() const;
    int vValue() const;
    int hMaximum() const;
    int vMaximum() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void layoutBars();
    static void setBarRange(QScrollBar* bar, int maximum, int& sign);

    QString tag_;
    QString failure_;
    ComebackWatch comeback_;
    int hSign_ = 1, vSign_ = 1;
    QWidget* viewport_ = nullptr;
    QLabel* picture_ = nullptr;
    QScrollBar* hBar_ = nullptr;
    QScrollBar* vBar_ = nullptr;
};

} // namespace catalyx
