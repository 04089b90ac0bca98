// The "Save as JPEG" window: the user picks a quality (the bar starts at
// 100 and so does the first Show), Show writes the preview "~~Temp.jpg" in
// the work folder and shows it with its size against the uncompressed
// size, and Save copies that preview to the target. A preview that cannot be
// written or read back, or a copy that fails, is reported: no success
// message, Save stays off (or PictureChanged stays on). Show, Save and Cancel
// are refused while a preview is being made. The window widens so that its
// title, "Save to: " and the whole path, is not cut (up to the screen's
// width); its controls stay together in the middle.
#pragma once

#include <QDialog>
#include <QRect>

#include "apps/kaleidra/host/main_host.h"
#include "platform/pace.h"

class QLabel;

namespace kaleidra {

class ImageCanvas;
class ReleaseButton;
class ToolScrollBar;

class JpegSaveDialog : public QDialog, public JpegSaveWindow { // Form1jpg
    Q_OBJECT
public:
    explicit JpegSaveDialog(MainHost& host, QWidget* parent = nullptr);

    void Prepare(const JpegSaveSetup& setup) override;
    void ShowModal() override { exec(); }
    std::string Tag() const override { return target_; }

    // "  8%", " 42%", "104%": the percentage right-aligned in two places.
    static std::string percentText(long long percent);

    ReleaseButton* showButton() const { return show_; }
    ReleaseButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    ToolScrollBar* qualityBar() const { return quality_; }
    QLabel* qualityLabel() const { return qualityLabel_; }
    QLabel* infoLabel(int i) const { return infoLabels_[i]; }
    ImageCanvas* previewCanvas() const { return previewCanvas_; }
    QWidget* view() const { return previewArea_; }
    ToolScrollBar* horizontalBar() const { return hs_; }
    ToolScrollBar* verticalBar() const { return vs_; }
    int JpegQuality() const { return jpegQuality_; }

public slots:
    void reject() override;

private:
    static constexpr int kWidth = 254, kHeight = 306, kTitleBarRoom = 120;
    // The preview's viewport; the vertical bar goes on its right.
    static constexpr QRect kView{4, 70, 228, 183};

    void fitTitle();
    void preview();
    void save();

    MainHost& host_;
    platform::BusyGuard busy_;
    int jpegQuality_ = 100;
    std::int64_t originalLength_ = 0;
    QImage source_;
    std::string target_;
    QWidget* body_;
    ReleaseButton* show_;
    ReleaseButton* save_;
    QPushButton* cancel_;
    QLabel* qualityLabel_;
    ToolScrollBar* quality_;
    QWidget* previewArea_;
    ImageCanvas* previewCanvas_;
    ToolScrollBar* hs_;
    ToolScrollBar* vs_;
    QLabel* infoLabels_[2];
};

} // namespace kaleidra
