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
class QGroupBox;
class QHBoxLayout;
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
    // The picture the opener hands over.
    void SetDefaultPicture(const QImage& picture) { default_ = picture; }

    const BevelSettings& settings() const { return settings_; }
    bool busy() const { return guard_.busy(); }
    const picture::PictureBox& display() const { return display_; }

    // The controls, for tests.
    ToolScrollBar* settingBar(int index) const { return settingBars_[index]; }
    QLabel* settingLabel(int index) const { return settingLabels_[index]; }
    QCheckBox* squaresBox() const { return squaresBox_; }
    QCheckBox* hardEdgesBox() const { return hardEdgesBox_; }
    QCheckBox* lightBox(int index) const { return lightAngleChecks_[index]; }
    QLabel* lightLabel() const { return lightAngleLabel_; }
    Swatch* ambientBox() const { return ambientSwatch_; }
    ToolScrollBar* intensityBar() const { return intensityBar_; }
    QLabel* intensityText() const { return intensityText_; }
    QLineEdit* titleBox() const { return titleBox_; }
    QPushButton* cumulativeButton() const { return bevelButtons_[0]; }
    QPushButton* refreshButton() const { return bevelButtons_[1]; }
    QPushButton* randomButton() const { return randomButton_; }
    QPushButton* frameButton() const { return frameButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's parts, built in the order they show, then wired.
    QGroupBox* buildBevelFrame();
    QGroupBox* buildLightFrame();
    QGroupBox* buildTilesFrame();
    QGroupBox* buildTitleFrame();
    QHBoxLayout* buildButtons();
    void connectControls();
    // The settings a new window starts from.
    void loadStartingSettings();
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

    ToolScrollBar* settingBars_[4];
    QLabel* settingLabels_[5];
    QCheckBox* squaresBox_;
    QCheckBox* hardEdgesBox_;
    QCheckBox* lightAngleChecks_[8];
    QLabel* lightAngleLabel_;
    Swatch* ambientSwatch_;
    ToolScrollBar* intensityBar_;
    QLabel* intensityText_;
    QLineEdit* titleBox_;
    QPushButton* bevelButtons_[2];
    QPushButton* randomButton_;
    QPushButton* frameButton_;
    QPushButton* applyButton_;
    QPushButton* cancelButton_;
};

// "Bevel": records the action, hands the picture to the window and keeps it
// as the work file TempPicture.bmp, shows the window; after Apply the
// picture object takes the result, after Cancel the kept picture comes back.
void RunBevelCommand(MainHost& host, BevelWindow& window);

} // namespace kaleidra
