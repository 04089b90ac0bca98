// frmbevel, "Bevel Effects": the tile grid, bevel strength and width, light
// direction, ambient colour and intensity; "Cumulative" bevels the last
// result again, "With Refresh" the starting picture, "Randomly" draws new
// settings first, "Show" draws the transparent frame. Each run shows at once
// in the main picture; Apply keeps it (Applied), Cancel or closing leaves it Cancelled
// and the opener restores the picture. Runs, Apply and Cancel are refused
// while a run is going. RunBevelCommand is the main window's opener.
#pragma once

#include <string>

#include <QDialog>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/tools/engines/effect/bevel_settings.h"
#include "imaging/picture/picture_box.h"
#include "platform/pace.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kaleidra {

class MainHost;
class Swatch;
class ToolScrollBar;

class BevelWindow : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit BevelWindow(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override;
    ToolResult Result() const override { return result_; }
    // picDefault: the picture the opener hands over.
    void SetDefaultPicture(const QImage& picture) { default_ = picture; }

    const BevelSettings& settings() const { return settings_; }
    bool busy() const { return guard_.busy(); }
    const picture::PictureBox& display() const { return display_; }

    // The controls, for tests.
    ToolScrollBar* settingBar(int index) const { return hscSettings_[index]; }
    QLabel* settingLabel(int index) const { return lblSettings_[index]; }
    QCheckBox* squaresBox() const { return chkSquares_; }
    QCheckBox* hardEdgesBox() const { return chkSoftEdges_; }
    QCheckBox* lightBox(int index) const { return chkLightAngle_[index]; }
    QLabel* lightLabel() const { return lblLightValue_; }
    Swatch* ambientBox() const { return picAmbiantColour_; }
    ToolScrollBar* intensityBar() const { return hsclblInterpolation_; }
    QLabel* intensityText() const { return lblInterpolation_; }
    QLineEdit* titleBox() const { return titleBox_; }
    QPushButton* cumulativeButton() const { return cmdBevel_[0]; }
    QPushButton* refreshButton() const { return cmdBevel_[1]; }
    QPushButton* randomButton() const { return cmdRandom_; }
    QPushButton* frameButton() const { return cmdFrame_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void readSetting(int index);
    void lightClicked(int index);
    void run(int mode);
    void randomly();
    void frame();
    void showResult();
    void chooseAmbient();

    MainHost& host_;
    platform::BusyGuard guard_;
    ToolResult result_ = ToolResult::None;
    BevelSettings settings_;
    QImage default_;
    picture::PictureBox display_;

    ToolScrollBar* hscSettings_[4];
    QLabel* lblSettings_[5];
    QCheckBox* chkSquares_;
    QCheckBox* chkSoftEdges_;
    QCheckBox* chkLightAngle_[8];
    QLabel* lblLightValue_;
    Swatch* picAmbiantColour_;
    ToolScrollBar* hsclblInterpolation_;
    QLabel* lblInterpolation_;
    QLineEdit* titleBox_;
    QPushButton* cmdBevel_[2];
    QPushButton* cmdRandom_;
    QPushButton* cmdFrame_;
    QPushButton* applyButton_;
    QPushButton* cancelButton_;
};

// "Bevel": records the action, hands the picture to the window and keeps it
// as the work file TempPicture.bmp, shows the window; after Apply the
// picture object takes the result, after Cancel the kept picture comes back.
void RunBevelCommand(MainHost& host, BevelWindow& window);

} // namespace kaleidra
