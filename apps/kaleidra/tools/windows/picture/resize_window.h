// The resize window ("Size Graphics"): a stretched preview of the main
// picture that follows every size change (fixed sizes, halving, doubling,
// typed width, height or percentage, the bars, "Maintain Aspect", and
// dragging the preview with the mouse). It never changes the main picture;
// Apply leaves it Applied with the size in its two boxes, and is refused
// with a message when either is below 1 or above 32767 pixels.
#pragma once

#include <vector>

#include <QDialog>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/engines/picture/resize_model.h"
#include "imaging/picture/picture_box.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kaleidra {

class ImageCanvas;
class ReleaseButton;
class ToolScrollBar;

class Resize : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit Resize(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override;
    ToolResult Result() const override { return result_; }

    // The size Apply hands back (the numbers at the start of the boxes).
    const ResizeModel& model() const { return model_; }
    // The main picture smoothly stretched to the size the preview shows
    // (null when it could not be made).
    const QImage& previewPicture() const { return preview_.Image; }
    // Once closed: the preview picture handed over, and the window lets go
    // of the main picture it was opened on, so that neither stays in memory
    // (nor is freed later, in the middle of the next opening) while the
    // window is closed. Opening it again shows the main picture anew.
    QImage takePreviewPicture();

    QLineEdit* widthBox() const { return widthBox_; }
    QLineEdit* heightBox() const { return heightBox_; }
    QLineEdit* percentBox() const { return percentBox_; }
    ToolScrollBar* widthBar() const { return hbar_; }
    ToolScrollBar* heightBar() const { return vbar_; }
    QCheckBox* aspectCheck() const { return aspectCheck_; }
    QLabel* percentLabel(int i) const { return percentLabels_[i]; }
    QLabel* originalSizeLabel() const { return originalSizeLabel_; }
    ImageCanvas* previewCanvas() const { return previewCanvas_; }
    ReleaseButton* button(const char* caption) const;

public slots:
    void reject() override;

private:
    // The buttons the size frame and the window's foot hold, for wiring.
    struct SizeButtons {
        ReleaseButton *reset = nullptr, *s600 = nullptr, *s800 = nullptr, *s1024 = nullptr;
        ReleaseButton *twice = nullptr, *half = nullptr, *apply = nullptr, *cancel = nullptr;
    };
    ReleaseButton* addButton(QWidget* parent, const char* caption, QRect at, const char* tip);
    void buildPreview();
    SizeButtons buildSizeFrame();
    void connectButtons(const SizeButtons& buttons);
    void connectSizeControls();
    void activate();
    void sync();
    void apply();

    MainHost& host_;
    ResizeModel model_;
    ToolResult result_ = ToolResult::Cancelled;
    picture::PictureBox preview_;
    bool syncing_ = false;
    QWidget* previewArea_;
    ImageCanvas* previewCanvas_;
    QLineEdit* widthBox_;
    QLineEdit* heightBox_;
    QLineEdit* percentBox_;
    ToolScrollBar* hbar_;
    ToolScrollBar* vbar_;
    QCheckBox* aspectCheck_;
    QLabel* percentLabels_[2];
    QLabel* originalSizeLabel_;
    std::vector<ReleaseButton*> buttons_;
};

} // namespace kaleidra
