// The image program's main-window services that the picture workers and the
// effects call: progress on the main progress bar, the preview refresh, the
// picture boxes Pic1, TempMem, Tempmem2 and Picture4, the parameter text of the picture
// operation in progress, and the clipboard picture. The main window
// implements it; HeadlessHost serves tests and benchmarks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "imaging/picture/picture_box.h"

namespace picture {

class EffectHost {
public:
    virtual ~EffectHost() = default;

    // Sets the progress bar's maximum to count - 1 and its caption to the
    // caption followed by "..."; the value is not changed.
    virtual void StartProgress(double count, std::string_view caption) = 0;
    // Value 0, caption "", then RefreshPreview().
    virtual void EndProgress() = 0;
    virtual void RefreshPreview() = 0;
    // The progress bar's value, set after each pass of an outer loop.
    virtual void SetProgressValue(double value) = 0;

    virtual PictureBox& Pic1() = 0;
    virtual PictureBox& TempMem() = 0;
    virtual PictureBox& Tempmem2() = 0;
    // The hidden box of the selected area, rotations and sketch lines.
    virtual PictureBox& Picture4() = 0;

    // The parameter text of the picture operation in progress (empty when none).
    virtual std::string ParameterText() const = 0;

    // The bitmap on the clipboard (null when there is none), and putting one there.
    virtual QImage ClipboardPicture() const = 0;
    virtual void SetClipboardPicture(const QImage& image) = 0;

    // What the pixel effects' frame asks of the main window: end a selection
    // drag (flag off, rectangle hidden, blink count 0) when the picture's size
    // changes; the busy pointer on while an effect runs and off after; show
    // Pic1's persistent image now; the bar's caption set as it is, with no
    // preview refresh. Hosts without these leave them empty.
    virtual void EndSelection() {}
    virtual void SetBusyPointer(bool /*busy*/) {}
    virtual void RefreshPic1() {}
    virtual void SetProgressCaption(std::string_view /*caption*/) {}
    // The crosshair lines xcross and ycross over Pic1: whether they show, and
    // showing or hiding both (the named filters hide them while they read
    // Pic1). The bar's maximum set alone, caption and value kept.
    virtual bool CrosshairVisible() const { return false; }
    virtual void SetCrosshairVisible(bool /*visible*/) {}
    virtual void SetProgressMax(double /*max*/) {}
    // Called by workers inside long stretches that move no progress bar, so
    // a host that lets its window paint during long work gets its turn;
    // cheap enough to call once per column or row.
    virtual void KeepWindowDrawing() {}
};

// What the pixel effects asked of the headless main window.
struct HeadlessEffectCalls {
    QImage preview;               // the preview image, refreshed when visible
    int previewRefreshes = 0;     // refreshes while the preview is visible
    int selectionEnds = 0;        // EndSelection calls
    bool busyPointer = false;     // the pointer as last set
    int busyPointerChanges = 0;   // SetBusyPointer calls
    int pic1Refreshes = 0;        // RefreshPic1 calls
    bool crosshairVisible = false;
    int crosshairChanges = 0;     // SetCrosshairVisible calls
};

// Keeps everything in memory and records the progress calls.
class HeadlessHost : public EffectHost {
public:
    struct ProgressRun {
        std::string caption;   // as shown, with the "..."
        double max = 0;
        int valueCount = 0;    // values set during the run
        double lastValue = 0;
    };

    void StartProgress(double count, std::string_view caption) override;
    void EndProgress() override;
    void RefreshPreview() override;
    void SetProgressValue(double value) override;

    PictureBox& Pic1() override { return pic1_; }
    PictureBox& TempMem() override { return tempMem_; }
    PictureBox& Tempmem2() override { return tempMem2_; }
    PictureBox& Picture4() override { return picture4_; }

    std::string ParameterText() const override { return parameter_; }
    void setParameterText(std::string text) { parameter_ = std::move(text); }

    QImage ClipboardPicture() const override { return clipboard_; }
    void SetClipboardPicture(const QImage& image) override { clipboard_ = image; }

    void EndSelection() override { ++calls_.selectionEnds; }
    void SetBusyPointer(bool busy) override
    {
        calls_.busyPointer = busy;
        ++calls_.busyPointerChanges;
    }
    void RefreshPic1() override { ++calls_.pic1Refreshes; }
    void SetProgressCaption(std::string_view caption) override { caption_ = std::string(caption); }
    bool CrosshairVisible() const override { return calls_.crosshairVisible; }
    void SetCrosshairVisible(bool visible) override
    {
        calls_.crosshairVisible = visible;
        ++calls_.crosshairChanges;
    }
    void SetProgressMax(double max) override { max_ = max; }

    // Progress bar state and history.
    std::string caption() const { return caption_; }
    double max() const { return max_; }
    double value() const { return value_; }
    const std::vector<ProgressRun>& runs() const { return runs_; }

    const HeadlessEffectCalls& calls() const { return calls_; }
    // The window state a test starts from.
    bool previewVisible() const { return previewVisible_; }
    void setPreviewVisible(bool visible) { previewVisible_ = visible; }
    void setPreview(const QImage& preview) { calls_.preview = preview; }
    // The crosshair shown or hidden with no changes counted yet.
    void resetCrosshair(bool visible)
    {
        calls_.crosshairVisible = visible;
        calls_.crosshairChanges = 0;
    }

private:
    PictureBox pic1_, tempMem_, tempMem2_, picture4_;
    std::string parameter_;
    QImage clipboard_;
    std::string caption_;
    double max_ = 100;
    double value_ = 0;
    std::vector<ProgressRun> runs_;
    bool inRun_ = false;
    bool previewVisible_ = false;
    HeadlessEffectCalls calls_;
};

// Progress reporting that tolerates a missing host.
class Progress {
public:
    Progress(EffectHost* host, double maximum, std::string_view caption)
        : host_(host), max_(maximum)
    {
        if (host_)
            host_->StartProgress(maximum + 1, caption);
    }
    void value(double v) const
    {
        if (host_)
            host_->SetProgressValue(v);
    }
    // For passes that run rows outer: the value follows the share done, so
    // the bar moves as a column loop would move it.
    void part(int done, int total) const
    {
        if (host_ && total > 0 && (done & 63) == 0)
            host_->SetProgressValue(max_ * done / total);
    }
    ~Progress()
    {
        if (host_)
            host_->EndProgress();
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

private:
    EffectHost* host_;
    double max_;
};

} // namespace picture
