// Gdllx, "Action Options" of the outside effects: the main picture handed
// over, a parameter on a bar, a colour and a blend picture for the effects
// that take them; Show runs the effect from the picture as handed over and
// copies the result into the main picture, Apply keeps it (Applied), Cancel or
// closing drops it (Cancelled, the opener puts the picture back). A failed effect
// is reported and nothing is copied back. While an effect runs, Show, Apply,
// Cancel and closing are refused.
//
// RunOutsideEffect is the main window's opener of one effect.
#pragma once

#include <string>

#include <QDialog>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/tools/engines/effect/outside_table.h"
#include "platform/pace.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kaleidra {

class MainHost;
class OutsideEffects;
class ReleaseButton;
class Swatch;
class ToolScrollBar;

class OutsideEffectsWindow : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    OutsideEffectsWindow(MainHost& host, OutsideEffects& library, QWidget* parent = nullptr);
    ~OutsideEffectsWindow() override;

    void ShowModal() override;
    ToolResult Result() const override { return result_; }
    std::string Tag() const { return tag_; }

    // What the opener sets before a run: the effect number (the Tag), the
    // frame's caption, the picture (Picture1), which controls are offered.
    void SetTag(const std::string& tag)
    {
        tag_ = tag;
        result_ = ToolResult::None;
    }
    void SetSource(const QImage& picture) { surfaces_.setSource(picture); }
    void SetCaption(const QString& caption);
    void SetBlendEnabled(bool enabled);
    void SetColourEnabled(bool enabled);
    ToolScrollBar& bar() const { return *parameterBar_; }

    // Command4: the effect at once, without showing the window.
    void RunAtOnce();
    // The duration of the short progress run that copies the result into the
    // main picture (tests shorten it).
    void setCopyDuration(int ms) { copyMs_ = ms; }

    bool busy() const { return guard_.busy(); }
    int effectNumber() const { return effectNumber_; }
    const OutsideSurfaces& surfaces() const { return surfaces_; }

    // The controls, for tests that drive the window as a user would.
    QPushButton* showButton() const { return showButton_; }
    ReleaseButton* applyButton() const { return applyButton_; }
    ReleaseButton* cancelButton() const { return cancelButton_; }
    ReleaseButton* fileButton() const { return getFile_; }
    QRadioButton* fitOption() const { return blendOptions_[0]; }
    QRadioButton* asIsOption() const { return blendOptions_[1]; }
    QLineEdit* pathBox() const { return pathBox_; }
    QLabel* valueLabel() const { return valueLabel_; }
    Swatch* swatch() const { return swatch_; }
    QGroupBox* effectFrame() const { return effectFrame_; }
    QGroupBox* blendFrame() const { return blendFrame_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void activate();
    void show_();
    void finish(ToolResult result);
    void leave(ToolResult result); // the result, and the number goes
    void copyResultToMain();
    void chooseColour();
    void chooseBlendFile();

    MainHost& host_;
    OutsideEffects& library_;
    OutsideSurfaces surfaces_;
    platform::BusyGuard guard_;
    platform::Pacer pacer_;
    std::string tag_;
    ToolResult result_ = ToolResult::None;
    int effectNumber_ = 0;
    int copyMs_ = 250;

    QGroupBox* effectFrame_;
    QGroupBox* blendFrame_;
    QRadioButton* blendOptions_[2];
    ReleaseButton* getFile_;
    QLineEdit* pathBox_;
    ToolScrollBar* parameterBar_;
    QLabel* valueLabel_;
    QLabel* colourCaption_;
    Swatch* swatch_;
    QPushButton* showButton_;
    ReleaseButton* applyButton_;
    ReleaseButton* cancelButton_;
};

// The main window's start of an outside effect: keeps the picture for
// Cancel (Tempmem2), hands it to the window, and either runs an effect
// without a parameter at once or shows the window with the bar at its start
// position; anything but Apply puts the kept picture back. The colour and
// picture-size options of the host's flags are used and cleared.
void RunOutsideEffect(MainHost& host, OutsideEffectsWindow& window, const std::string& caption, int number,
                      int minimum, int maximum, int def);
// The same for a row of the table.
void RunOutsideEffect(MainHost& host, OutsideEffectsWindow& window, const OutsideEffect& effect);

} // namespace kaleidra
