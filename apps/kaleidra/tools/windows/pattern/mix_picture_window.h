// FPicture, "Mix Picture and Pattern": blends a picture chosen through the
// picture browser into the main picture, once as a layer (mix mode 0,
// stretched to the picture or centred as is) or tiled over it as a pattern
// (mix mode 1), with a blend level of 1 to 10 tenths. Show previews the blend
// from the picture kept when the window was opened, so blends never pile up;
// Apply records the undo point and keeps the last preview (Applied); Cancel and
// closing (title bar or Escape) put the kept picture back (Cancelled). The opening
// reset (bars to 5, Apply disabled, the kept picture taken) runs when the
// main window opens the window, not when the browser closes; a cancelled
// browser keeps the chosen picture. Show, Apply, Cancel and choosing are
// refused while a blend runs, and closing waits for its end.
#pragma once

#include <array>
#include <string>

#include <QDialog>
#include <QImage>

#include "apps/kaleidra/host/tool_windows.h"
#include "platform/pace.h"

class FNDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kaleidra {

class ImageCanvas;
class MainHost;
class ToolScrollBar;

class FPicture : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit FPicture(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override;
    ToolResult Result() const override { return result_; }

    // pic2: the chosen picture at its own size (null before a choice).
    const QImage& chosenPicture() const { return chosen_; }
    // The main picture as the window was opened (SavedPicture).
    const QImage& savedPicture() const { return saved_; }
    bool busy() const { return guard_.busy(); }

    // The controls, for tests.
    FNDialog* fileButton() const { return pictureFileButton_; }
    QLabel* pathLabel() const { return pathLabel_; }
    QLabel* sizeLabel() const { return captions_[0]; }
    ImageCanvas* thumbnail() const { return thumbnail_; }
    QGroupBox* frame(int index) const { return frames_[static_cast<std::size_t>(index)]; }
    QRadioButton* option(int index) const { return options_[static_cast<std::size_t>(index)]; }
    ToolScrollBar* bar(int index) const { return levelBars_[static_cast<std::size_t>(index)]; }
    QLabel* levelLabel(int index) const { return levelLabels_[static_cast<std::size_t>(index)]; }
    QPushButton* showButton() const { return showButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void activate();
    void choosePicture();
    void preview();
    void apply();
    void cancel();
    void report(const QString& text);

    MainHost& host_;
    platform::BusyGuard guard_;
    ToolResult result_ = ToolResult::None;
    int mode_ = 0;
    QImage chosen_;
    QImage saved_;
    QImage previewed_;

    FNDialog* pictureFileButton_; // gf1
    QLabel* pathLabel_;
    ImageCanvas* thumbnail_;
    std::array<QLabel*, 3> captions_;
    std::array<QGroupBox*, 2> frames_;
    std::array<QRadioButton*, 2> options_;
    std::array<ToolScrollBar*, 2> levelBars_;
    std::array<QLabel*, 2> levelLabels_;
    QPushButton* showButton_;
    QPushButton* applyButton_;
    QPushButton* cancelButton_;
};

// The "Blending" menu's items 8 ("Blend with picture") and 9 ("Blend with
// pattern"): records the action with the item's index, sets the mix mode
// (0 or 1), shows the window; after a cancel the preview, when it shows,
// takes the main picture again. Other indexes leave the mix mode as it was.
void RunMixCommand(MainHost& host, FPicture& window, int index);

} // namespace kaleidra
