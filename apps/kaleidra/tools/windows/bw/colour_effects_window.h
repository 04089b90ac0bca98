// The colour effects window ("Color Effects"): one colour, set by three
// channel bars or by a click on the colour tile picture, merged over the
// whole main picture (pixel OR colour) at every change. Apply keeps the tint;
// Cancel and the close box put back the picture the main window kept in
// Dummy. Apply and Cancel are refused while a tint is being drawn. The bars
// keep their values from one use to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>
#include <QImage>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/bw/colour_effects.h"
#include "platform/pace.h"

class QLabel;

namespace kaleidra {

class ImageCanvas;
class ReleaseButton;
class ToolScrollBar;

class ColourEffectsWindow : public QDialog, public ToolWindow { // frmart
    Q_OBJECT
public:
    explicit ColourEffectsWindow(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override { exec(); }
    ToolResult Result() const override { return result_; }
    bool busy() const { return busy_.busy(); }

    // The colour in use as 0x00BBGGRR.
    std::uint32_t sampleColour() const { return sample_; }
    ColourBars bars() const;

    // The controls, for tests: 0 red, 1 green, 2 blue.
    ToolScrollBar* channelBar(int i) const { return bars_[static_cast<std::size_t>(i)]; }
    QLabel* degreeLabel(int i) const { return degrees_[static_cast<std::size_t>(i)]; }
    QWidget* channelBox(int i) const { return channelBoxes_[static_cast<std::size_t>(i)]; }
    QWidget* sampleBox() const { return sampleBox_; }
    ImageCanvas* tilePicture() const { return tiles_; }
    ReleaseButton* applyButton() const { return apply_; }
    ReleaseButton* cancelButton() const { return cancel_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void barChanged(int channel);
    void tileReleased(QPoint at);
    void setSample(std::uint32_t colour);
    void redraw();
    void apply();

    MainHost& host_;
    platform::BusyGuard busy_;
    ToolResult result_ = ToolResult::Cancelled;
    QImage base_;               // the main picture when the window opened
    std::uint32_t sample_ = 0;
    bool quiet_ = false;        // bars being set by a tile click
    std::array<ToolScrollBar*, 3> bars_{};
    std::array<QLabel*, 3> degrees_{};
    std::array<QWidget*, 3> channelBoxes_{};
    QWidget* sampleBox_;
    ImageCanvas* tiles_;
    ReleaseButton* apply_;
    ReleaseButton* cancel_;
};

// The main window's Color Effects command: records the action, keeps the
// picture in Dummy and shows the window; after a cancel the preview (when it
// shows) takes the kept picture.
void RunColourEffectsCommand(MainHost& host, ToolWindow& window);

} // namespace kaleidra
