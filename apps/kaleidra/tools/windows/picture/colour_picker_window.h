// The colour picker ("Color Picker") shared by the main window and the tool
// windows: 48 fixed colours, 25 system colours, the colour tile picture and
// three channel bars with lighter and darker steps. Select hands back the
// sample as plain RGB (a system colour is translated first); Cancel and the
// close box leave it Cancelled. The window keeps its state between uses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <QDialog>

#include "apps/kaleidra/host/tool_windows.h"

class QCheckBox;
class QLabel;

namespace kaleidra {

class ImageCanvas;
class ReleaseButton;
class ToolScrollBar;

class ColourPickerDialog : public QDialog, public ColourPickerWindow { // frmColor
    Q_OBJECT
public:
    explicit ColourPickerDialog(QWidget* parent = nullptr);

    void ShowModal() override { exec(); }
    std::string Tag() const override { return tag_; }
    ToolResult Result() const override { return result_; }
    void SetTag(const std::string& tag) override
    {
        tag_ = tag;
        result_ = ToolResult::None;
    }
    void SetCaption(const std::string& caption) override { setWindowTitle(QString::fromStdString(caption)); }

    // The sample's value (a system colour stays a code until Select).
    std::uint32_t sample() const { return sample_; }

    QWidget* colourSwatch(int i) const { return swatches_[static_cast<std::size_t>(i)]; }
    ImageCanvas* tilePicture() const { return tiles_; }
    ToolScrollBar* channelBar(int i) const { return bars_[static_cast<std::size_t>(i)]; }
    QCheckBox* channelCheck(int i) const { return checks_[static_cast<std::size_t>(i)]; }
    QLabel* channelLabel(int i) const { return degrees_[static_cast<std::size_t>(i)]; }
    ReleaseButton* lighterButton() const { return lighter_; }
    ReleaseButton* darkerButton() const { return darker_; }
    QPushButton* selectButton() const { return select_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(long value);
    void barChanged(int channel);
    void step(bool lighter, Qt::MouseButton button);
    void showSample();

    std::string tag_;
    ToolResult result_ = ToolResult::None;
    std::uint32_t sample_;
    std::array<QWidget*, 96> swatches_{};
    std::array<std::uint32_t, 96> colours_{};
    ImageCanvas* tiles_;
    std::array<ToolScrollBar*, 3> bars_{};
    std::array<QCheckBox*, 3> checks_{};
    std::array<QLabel*, 3> degrees_{};
    std::array<QWidget*, 3> channelBoxes_{};
    QWidget* sampleBox_;
    ReleaseButton* lighter_;
    ReleaseButton* darker_;
    QPushButton* select_;
    QPushButton* cancel_;
};

// What a window of the program does to let the user choose a colour: the
// host's picker gets the current colour as its Tag and the caption, is
// shown, and its answer read. Nothing after a cancel, or when the host has
// no picker; else plain RGB (0x00BBGGRR).
std::optional<std::uint32_t> PickColour(ToolWindows& tools, std::uint32_t current, const std::string& caption);

} // namespace kaleidra
