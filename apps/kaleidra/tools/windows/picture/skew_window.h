// The "Skew" window of the Image menu: a horizontal and a vertical angle
// (-60 to 60 degrees, each on a bar with its value beside it), the colour
// that fills the corners the slanted picture leaves uncovered (the colour
// picker chooses it), and a preview of the result scaled into the window,
// which follows every change. Apply keeps the skewed picture as Picture()
// and is Applied; Cancel and the close box leave it Cancelled. The main
// picture is never touched here. Each opening starts at 0 and 0; the fill
// colour is kept from the last one.
#pragma once

#include <QDialog>
#include <QImage>

#include "apps/kaleidra/host/main_host.h"

class QLabel;
class QPushButton;

namespace kaleidra {

class ImageCanvas;
class ToolScrollBar;

class SkewDialog : public QDialog, public SkewWindow {
    Q_OBJECT
public:
    explicit SkewDialog(MainHost& host, QWidget* parent = nullptr);

    void SetPicture(const QImage& picture) override;
    void ClearResult() override { outcome_ = ToolResult::None; }
    ToolResult Result() const override { return outcome_; }
    QImage Picture() const override { return result_; }
    void ShowModal() override;

    // The controls, for tests that drive the window as a user would.
    ToolScrollBar* horizontalBar() const { return horizontal_; }
    ToolScrollBar* verticalBar() const { return vertical_; }
    QLabel* horizontalValue() const { return horizontalText_; }
    QLabel* verticalValue() const { return verticalText_; }
    QPushButton* fillButton() const { return fillButton_; }
    QLabel* fillSwatch() const { return fillSwatch_; }
    ImageCanvas* preview() const { return preview_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* cancelButton() const { return cancel_; }
    QRgb fillColour() const { return fill_; }

public slots:
    void reject() override;

private:
    void showPreview();
    void pickFill();
    void apply();

    MainHost& host_;
    ToolResult outcome_ = ToolResult::None;
    QImage picture_, small_, result_;
    QRgb fill_ = qRgb(255, 255, 255);
    QWidget* previewBox_;
    ImageCanvas* preview_;
    ToolScrollBar* horizontal_;
    ToolScrollBar* vertical_;
    QLabel* horizontalText_;
    QLabel* verticalText_;
    QPushButton* fillButton_;
    QLabel* fillSwatch_;
    QPushButton* apply_;
    QPushButton* cancel_;
};

} // namespace kaleidra
