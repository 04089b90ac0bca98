// The ray window ("Ray Picture"): ray size and strength bars, the out switch,
// a square pad that moves the crosshair centre by dragging, and Show (the
// rays drawn from the current main picture, which takes the result), Clear
// (the picture as it was at opening, from Dummy), Apply and Cancel. Show,
// Apply and Cancel are refused while the rays are being drawn.
#pragma once

#include <QDialog>

#include "apps/kaleidra/host/main_host.h"
#include "platform/pace.h"

class QCheckBox;
class QLabel;

namespace kaleidra {

class ReleaseButton;
class ToolScrollBar;

class RayWindow : public QDialog, public ToolWindow { // frmRay
    Q_OBJECT
public:
    explicit RayWindow(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override { exec(); }
    ToolResult Result() const override { return result_; }

    ToolScrollBar* sizeBar() const { return size_; }
    ToolScrollBar* strengthBar() const { return strength_; }
    QLabel* sizeText() const { return sizeText_; }
    QLabel* strengthText() const { return strengthText_; }
    QCheckBox* rayOutCheck() const { return out_; }
    QLabel* pad() const { return pad_; }
    QPushButton* createButton() const { return create_; }
    ReleaseButton* clearButton() const { return clear_; }
    ReleaseButton* applyButton() const { return apply_; }
    ReleaseButton* cancelButton() const { return cancel_; }
    bool busy() const { return busy_.busy(); }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRays();
    void clear();

    MainHost& host_;
    platform::BusyGuard busy_;
    ToolResult result_ = ToolResult::Cancelled;
    QPoint down_;
    double downCentreX_ = 0, downCentreY_ = 0;
    ToolScrollBar* size_;
    ToolScrollBar* strength_;
    QLabel* sizeText_;
    QLabel* strengthText_;
    QCheckBox* out_;
    QLabel* pad_;
    QPushButton* create_;
    ReleaseButton* clear_;
    ReleaseButton* apply_;
    ReleaseButton* cancel_;
};

// The main window's Ray command: records the action, keeps the picture in
// Dummy, shows the crosshair and the window; after a cancel the kept picture
// comes back (and into the preview when it shows); the crosshair is hidden.
void RunRayCommand(MainHost& host, ToolWindow& window);

} // namespace kaleidra
