// PatternMakerWindow, "Make a Pattern": the user picks an orientation and a scale, drags
// the picture in the viewport to choose the square the tiles are cut from,
// and presses Show; the pattern replaces the main picture at once and Show
// may be pressed again for a new arrangement. Apply keeps the last pattern
// (it becomes the undo and original picture) and hides the window; Cancel
// puts back the picture kept in the work file TempPicture.bmp and leaves the
// undo and original pictures as they were; closing from the title bar or by
// Escape keeps the pattern as Apply does and starts the next opening afresh.
// Reset reloads the picture into the viewport; Help shows the help page
// modally and, when it closes, the viewport is loaded again. Show, Reset,
// Apply and Help act on the release of any mouse button; Show, Apply and
// Cancel are refused while a pattern is being made, and closing waits for
// its end.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <QDialog>
#include <QImage>
#include <QPoint>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/tools/engines/pattern/pattern.h"
#include "platform/pace.h"

class HelpForm;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kaleidra {

class ImageCanvas;
class MainHost;
class ReleaseButton;

class PatternMakerWindow : public QDialog, public PatternWindow { // frmPat
    Q_OBJECT
public:
    explicit PatternMakerWindow(MainHost& host, QWidget* parent = nullptr);
    ~PatternMakerWindow() override;

    void ShowModal() override;
    ToolResult Result() const override { return result_; }

    // The selected scale (1, 2, 3, 4 or 6) and orientation.
    int PatternScale() const { return scale_; }
    PatternOrientation orientation() const;
    // Where the picture's top-left corner lies in the viewport, in pixels.
    QPoint sourceOffset() const;
    bool busy() const { return guard_.busy(); }
    // The last run's digit rows and tiles (empty before the first Show).
    const PatternResult& lastRun() const { return run_; }

    // The controls, for tests.
    ReleaseButton* showButton() const { return showButton_; }
    ReleaseButton* resetButton() const { return resetButton_; }
    ReleaseButton* applyButton() const { return applyButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    ReleaseButton* helpButton() const { return helpButton_; }
    QRadioButton* orientationOption(int index) const { return orientationOptions_[index]; }
    QRadioButton* scaleOption(int index) const { return scaleOptions_[index]; }
    ImageCanvas* preview() const { return preview_; }
    QWidget* viewport() const { return viewport_; }
    ImageCanvas* tileBox(int index) const { return tiles_[index]; }
    HelpForm* helpForm() const { return help_.get(); }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();
    void readScale();
    void makePattern();
    void reset();
    void apply();
    void cancel();
    void showHelp();
    void startAfresh();
    void keepPattern();
    void showTiles();
    void report(const QString& text);

    MainHost& host_;
    platform::BusyGuard guard_;
    ToolResult result_ = ToolResult::None;
    int scale_ = 1;
    PatternResult run_;
    bool shown_ = false;      // a pattern was shown since the window opened
    bool dragging_ = false;
    QPoint dragStart_;

    ReleaseButton* showButton_;
    ReleaseButton* resetButton_;
    ReleaseButton* applyButton_;
    QPushButton* cancelButton_;
    ReleaseButton* helpButton_;
    std::array<QRadioButton*, 3> orientationOptions_;
    std::array<QRadioButton*, 5> scaleOptions_;
    QWidget* viewport_;
    ImageCanvas* preview_;
    std::array<ImageCanvas*, 8> tiles_;
    std::unique_ptr<HelpForm> help_;
};

// "Make Pattern": records the undo point (no Redo entry), keeps the picture
// as the work file TempPicture.bmp and shows the window. When the work file
// cannot be written the user is told and the window does not open.
void RunMakePattern(MainHost& host, PatternWindow& window);

} // namespace kaleidra
