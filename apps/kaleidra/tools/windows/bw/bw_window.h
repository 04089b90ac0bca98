// The black and white window ("Black & WhitePicture"): thirteen methods of
// its own on the black and white buffers and four of the main window (run
// as filter action requests), each shown at once in the main picture; the darkness
// bar re-runs the last method with a scaled constant; the tint colours the
// white of the shown picture (never the result buffer); Invert swaps black
// and white on the shown picture and the colour table; Save 8bpp writes the
// two-colour file of the buffer, Save 32bpp the shown picture; Apply keeps
// what shows, Cancel and the close box put back the picture kept in Dummy.
// While a method runs every command is refused and closing waits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>
#include <QImage>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/engines/bw/bw_engine.h"
#include "platform/pace.h"

class QLabel;
class QPushButton;

namespace kaleidra {

class ReleaseButton;
class ToolScrollBar;

// The four methods of the main window: caption, filter action and what
// happens to the darkness bar afterwards.
enum class BwMainMethod { PhotoCopy, NearestColor, EnhancedDiffusion, OrderedDither };
struct BwMainMethodInfo {
    BwMainMethod method;
    const char* name;        // caption and display name
    FilterAction operation;  // the filter action requested; None (0) runs Photo Copy
};
inline constexpr std::array<BwMainMethodInfo, 4> kBwMainMethods{{
    {BwMainMethod::PhotoCopy, "PhotoCopy", FilterAction::None},
    {BwMainMethod::NearestColor, "Nearest Color", FilterAction::NearestColorBW},
    {BwMainMethod::EnhancedDiffusion, "Enhanced Diffusion", FilterAction::EnhancedDiffusionBW},
    {BwMainMethod::OrderedDither, "Ordered Dither", FilterAction::OrderedDitherBW},
}};

class BlackAndWhiteWindow : public QDialog, public ToolWindow { // frmBW
    Q_OBJECT
public:
    explicit BlackAndWhiteWindow(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override { exec(); }
    ToolResult Result() const override { return result_; }
    bool busy() const { return busy_.busy(); }

    // State, for tests.
    const BwBuffers& buffers() const { return buffers_; }
    const BwColourTable& colourTable() const { return table_; }
    const BwConstants& constants() const { return constants_; }
    const QImage& shownPicture() const { return shownPicture_; }
    std::uint32_t tintColour() const { return tint_; }   // Label9, 0x00BBGGRR

    // The controls, for tests.
    QPushButton* methodButton(BwMethod method) const;
    QPushButton* mainMethodButton(BwMainMethod method) const;
    QPushButton* invertButton() const { return invert_; }
    QLabel* patternName() const { return patternName_; }
    ToolScrollBar* darknessBar() const { return bar_; }
    QLabel* tintLabel() const { return tintLabel_; }
    QPushButton* savePicButton() const { return savePic_; }
    QPushButton* save32Button() const { return save32_; }
    ReleaseButton* applyButton() const { return apply_; }
    ReleaseButton* cancelButton() const { return cancel_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the main picture afresh each time the window opens. (Not named
    // open(): that would override QDialog::open.)
    void takePicture();
    void runMethod(BwMethod method);
    void computeAndShow(BwMethod method);
    void runMainMethod(BwMainMethod method);
    void pressMainMethod(const BwMainMethodInfo& info);
    bool showResult(const QImage& picture);
    void setBarQuietly(int value);
    void darknessChanged(int value);
    void chooseTint();
    void invert();
    void saveTwoColour();
    void save32();
    std::string askSaveName(const char* title);
    void reportSaved(const std::string& path);
    void apply();
    BwProgress progress();

    MainHost& host_;
    platform::BusyGuard busy_;
    ToolResult result_ = ToolResult::Cancelled;
    BwBuffers buffers_;
    BwColourTable table_;
    BwConstants constants_;
    QImage shownPicture_;                // the shown result
    bool bufferShown_ = false;   // shownPicture_ comes from the result buffer
    std::uint32_t tint_ = 0xFFFFFF;
    bool quiet_ = false;         // the darkness bar set by code

    std::array<QPushButton*, 13> methods_{};
    std::array<QPushButton*, 4> mainMethods_{};
    QPushButton* invert_;
    QLabel* patternName_;
    ToolScrollBar* bar_;
    QLabel* tintLabel_;
    QPushButton* savePic_;
    QPushButton* save32_;
    ReleaseButton* apply_;
    ReleaseButton* cancel_;
};

// The main window's Black and White command: records the action, keeps the
// picture in Dummy and shows the window; after a cancel the preview (when it
// shows) takes the main picture.
void RunBlackWhiteCommand(MainHost& host, ToolWindow& window);

} // namespace kaleidra
