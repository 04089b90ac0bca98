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

    QLineEdit* Text1() const { return text1_; }
    QLineEdit* Text2() const { return text2_; }
    QLineEdit* Text3() const { return text3_; }
    ToolScrollBar* HScroll1() const { return hbar_; }
    ToolScrollBar* VScroll1() const { return vbar_; }
    QCheckBox* Check1() const { return check1_; }
    QLabel* Label3(int i) const { return label3_[i]; }
    QLabel* Label6() const { return label6_; }
    ImageCanvas* image1() const { return image1_; }
    ReleaseButton* button(const char* caption) const;

public slots:
    void reject() override;

private:
    void activate();
    void sync();
    void apply();

    MainHost& host_;
    ResizeModel model_;
    ToolResult result_ = ToolResult::Cancelled;
    picture::PictureBox preview_;
    bool syncing_ = false;
    QWidget* picture1_;
    ImageCanvas* image1_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    ToolScrollBar* hbar_;
    ToolScrollBar* vbar_;
    QCheckBox* check1_;
    QLabel* label3_[2];
    QLabel* label6_;
    std::vector<ReleaseButton*> buttons_;
};

} // namespace kaleidra
