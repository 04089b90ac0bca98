// ActionOptionsDialog, "Action Options": the one parameter window of the built-in effects.
// The opener (ShowActionOptions) prepares it with an effect number; showing it
// brings that number's frame to the front and resets the sliders, check
// boxes and Apply (the activation; a return of the focus from the colour
// picker resets nothing). Show previews the effect on Pic1 starting again
// from the kept pictures, Apply keeps the preview, Cancel and the close box
// put back the picture of the opening.
//
// While an effect runs, Show, Apply, Cancel and the frame's controls are
// refused, and a close waits until the effect has ended. An effect that
// fails is reported; Pic1 goes back to the kept picture.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/tools/engines/action/action_frames.h"
#include "apps/kaleidra/tools/engines/action/action_rows.h"
#include "platform/pace.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kaleidra {

class ImageCanvas;
class MainHost;
class ToolScrollBar;

class ActionOptionsDialog : public QDialog, public ActionOptionsWindow, public ActionControlValues { // FColor
    Q_OBJECT
public:
    // The effects run through `procedures`; the library's own when null.
    explicit ActionOptionsDialog(MainHost& host, QWidget* parent = nullptr, std::unique_ptr<ActionProcedures> procedures = nullptr);
    ~ActionOptionsDialog() override;

    // --- ActionOptionsWindow ---
    void Prepare(const ActionOptionsSetup& setup) override;
    // Activation, then the modal loop.
    void ShowModal() override;
    ToolResult Result() const override { return result_; }
    std::string Tag() const { return tag_; }
    int StrengthValue() const override;

    // --- ActionControlValues (what the preview rows read) ---
    int SliderValue(ActionControl array, int index) const override;
    int CheckValue(ActionControl array, int index) const override;
    std::int32_t SwatchColour(ActionControl array, int index) const override;

    // The opening's reset: frame, kept picture, background row, crosshair,
    // opening values, strips; Apply disabled.
    void Activate();
    // Strip i from Ficolor(i) to SColor(i).
    void DrawGradientStrip(int i);
    // Effects 72 and 88: the opening's picture operation, requested at the strength.
    void TriggerPictureOperation();

    int EffectNumber() const { return effectNumber_; }
    const QImage& SavedPicture() const { return saved_; }
    float SizeRatio() const { return sizeRatio_; }
    bool busy() const { return guard_.busy(); }

    // The controls, for tests and the frames' own wiring.
    ToolScrollBar* slider(Bar bar, int index) const;
    QLabel* valueLabel(Bar bar, int index) const;
    QLabel* sliderCaption(Bar bar, int index) const;
    // Ficolor, SColor, Label9 or Lab (3 only) and the label clicked for it
    // (ColLabel1, ColLabel2, Label8; Lab(3) is its own).
    QLabel* swatch(ActionControl kind, int index) const;
    QLabel* swatchCaption(ActionControl kind, int index) const;
    ImageCanvas* strip(int i) const { return gradientStrips_[static_cast<std::size_t>(i)]; }
    QPushButton* swapButton(int i) const { return swapButtons_[static_cast<std::size_t>(i)]; }
    QCheckBox* check(ActionControl kind, int index) const;
    QGroupBox* frame(int i) const { return frames_[static_cast<std::size_t>(i)]; }
    int frontFrame() const;
    ImageCanvas* crossPad() const { return crossPad_; }
    QPushButton* showButton() const { return showButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SliderCell {
        ToolScrollBar* bar = nullptr;
        QLabel* value = nullptr;
        QLabel* caption = nullptr;
    };
    struct SwatchCell {
        ActionControl kind;
        int index;
        QLabel* box;
    };

    void buildFrame(int f);
    void addSwatchRow(QGroupBox* box, QGridLayout* grid, int& row, const SwatchSpec& s);
    void sliderChanged(Bar bar, int index);
    void sizeChanged(Bar moved, int side, Bar other, int otherSide);
    void pickFor(ActionControl kind, int index);
    void setSwatch(ActionControl kind, int index, std::int32_t colour);
    void swap(int i);
    void syncFadeSettings();
    void crossPressed(QPoint at);
    void crossMoved(Qt::MouseButtons buttons, QPoint at);

    void preview();
    void runShow();
    void apply();
    void cancel();
    void leave(ToolResult result); // the result, and the number goes
    void restoreAndHide();
    void finishPendingClose();
    void remakeControls();

    MainHost& host_;
    std::unique_ptr<ActionProcedures> procs_;
    platform::BusyGuard guard_;
    std::string tag_;
    ToolResult result_ = ToolResult::None;
    int effectNumber_ = 0;
    FilterAction fade_ = FilterAction::None; // frame 48's effect, from its opening
    int pictureOperation_ = 0;               // what Show runs for 72 and 88, from the opening
    QImage saved_;
    float sizeRatio_ = 0;
    int sizeDepth_ = 0;
    bool closePending_ = false;
    bool remake_ = false; // closed by the user: the next opening starts from the design values
    int dragStartX_ = 0, dragStartY_ = 0, dragCrossX_ = 0, dragCrossY_ = 0;

    std::array<std::vector<SliderCell>, kBarArrays> sliders_;
    std::array<QLabel*, kGradients> firstColours_{};         // Ficolor
    std::array<QLabel*, kGradients> secondColours_{};        // SColor
    std::array<QLabel*, kGradients> firstColourCaptions_{};  // ColLabel1
    std::array<QLabel*, kGradients> secondColourCaptions_{}; // ColLabel2
    std::array<QLabel*, kLabel9Count> effectColours_{};        // Label9: line, border, mix or background colour
    std::array<QLabel*, kLabel9Count> effectColourCaptions_{}; // Label8
    std::array<ImageCanvas*, kGradients> gradientStrips_{};    // Grad1
    std::array<QPushButton*, kGradients> swapButtons_{};
    QLabel* fadeColour_ = nullptr; // Lab(3)
    std::array<QCheckBox*, 4> checks_{}; // Check1, Check2, Check3(0), Check3(1)
    std::array<QGroupBox*, kFrameCount> frames_{};
    std::vector<SwatchCell> clickable_;
    ImageCanvas* crossPad_ = nullptr; // LabelCross
    QStackedWidget* stack_ = nullptr;
    QPushButton* showButton_;
    QPushButton* applyButton_;
    QPushButton* cancelButton_;
};

// A menu command of the effect table (kActionEffects): records the action
// for Redo (its menu control name, with its index where it has one, else
// kNoItemIndex), copies Pic1 into Dummy and shows its picture operation on
// TriggerPicx where its row has one, then opens the action options window
// through the opener.
void RunActionCommand(MainHost& host, const ActionEffect& effect);

} // namespace kaleidra
