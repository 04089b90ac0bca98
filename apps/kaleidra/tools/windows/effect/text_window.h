// Form1txt, "Add Text": one line of text drawn on the main picture at the
// crosshair, redrawn as a preview on every change of its settings; the pad
// moves the crosshair. Apply makes the text part of the picture, Cancel or
// closing takes the preview away. RunAddTextCommand is the main window's
// opener.
#pragma once

#include <string>

#include <QDialog>
#include <QImage>
#include <QPointF>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/tools/engines/effect/text_drawing.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace kaleidra {

class ImageCanvas;
class MainHost;
class ReleaseButton;
class Swatch;
class ToolScrollBar;

class TextWindow : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit TextWindow(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override;
    ToolResult Result() const override { return result_; }

    TextSettings settings() const;
    // DrawTextPreview: the picture as the window found it with the text on it.
    void redraw();
    int redraws() const { return redraws_; }

    // The controls, for tests.
    QLineEdit* textBox() const { return textBox_; }
    Swatch* colourBox() const { return colourBox_; }
    QComboBox* faceBox() const { return faceBox_; }
    QComboBox* sizeBox() const { return sizeBox_; }
    QCheckBox* style(int index) const { return styleChecks_[index]; }
    QCheckBox* widthCheck() const { return widthCheck_; }
    QLineEdit* widthBox() const { return widthBox_; }
    QCheckBox* smoothCheck() const { return smoothCheck_; }
    ImageCanvas* pad() const { return pad_; }
    QLineEdit* angleBox() const { return angleBox_; }
    ToolScrollBar* angleBar() const { return angleBar_; }
    ReleaseButton* applyButton() const { return applyButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's parts, built in the order they show, then wired.
    QGroupBox* buildTextFrame();
    QGroupBox* buildFontFrame();
    QGroupBox* buildPositionFrame(QWidget* parent);
    QGroupBox* buildAngleFrame();
    QHBoxLayout* buildButtons();
    void connectControls();
    void loadStartingFont();
    void angleTyped();
    void chooseColour();
    void apply();
    void cancel();

    MainHost& host_;
    ToolResult result_ = ToolResult::None;
    QImage base_;        // Pic1 as it was when the window showed
    bool loading_ = true;
    int redraws_ = 0;
    QPointF downTwips_, crossAtDown_;

    QLineEdit* textBox_;
    Swatch* colourBox_;
    QComboBox* faceBox_;
    QComboBox* sizeBox_;
    QCheckBox* styleChecks_[4];
    QCheckBox* widthCheck_;
    QLineEdit* widthBox_;
    QCheckBox* smoothCheck_;
    ImageCanvas* pad_;
    QLineEdit* angleBox_;
    ToolScrollBar* angleBar_;
    ReleaseButton* applyButton_;
    QPushButton* cancelButton_;
};

// "Add Text": records the action, shows the crosshair and the window; after
// a cancel the preview (when it shows) takes the picture again; the
// crosshair hides in every case.
void RunAddTextCommand(MainHost& host, TextWindow& window);

} // namespace kaleidra
