// The main-window services in memory, for tool-window tests: the effect
// host's progress history (through effect()), the work files in a private
// folder, the Redo record, requests that run the shared dispatch, and
// the questions a tool window asks of the main window, recorded.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apps/kaleidra/engine/action_record.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"

namespace kaleidra {

// What the in-memory main window was asked, in order.
struct HeadlessCalls {
    bool frozen = false;                      // FreezeWindow's last value
    int resizes = 0;                          // PictureResized calls
    std::vector<std::string> openedPaths;     // OpenPictureByPath calls
    std::vector<std::string> overwriteAsked;  // names ConfirmOverwrite asked about
    std::vector<Trigger> presses;             // the buttons of the requests run, in order
    std::vector<TriggerRequest> requests;     // the requests run, in order
    std::vector<std::string> reports;         // failures the main window would show
};

class HeadlessMainHost : public MainHost {
public:
    explicit HeadlessMainHost(const std::filesystem::path& workBase = {});

    // Gives Pic1 a picture as a load does: effects state sized, the work
    // region whole, original and undo pictures written, PictureChanged off.
    void loadPicture(const QImage& picture);

    // --- EffectHost, kept by `effect` ---
    void StartProgress(double count, std::string_view caption) override { effect_.StartProgress(count, caption); }
    void EndProgress() override;
    void RefreshPreview() override;
    void SetProgressValue(double value) override { effect_.SetProgressValue(value); }
    picture::PictureBox& Pic1() override { return effect_.Pic1(); }
    picture::PictureBox& TempMem() override { return effect_.TempMem(); }
    picture::PictureBox& Tempmem2() override { return effect_.Tempmem2(); }
    picture::PictureBox& Picture4() override { return effect_.Picture4(); }
    QImage ClipboardPicture() const override { return effect_.ClipboardPicture(); }
    void SetClipboardPicture(const QImage& image) override { effect_.SetClipboardPicture(image); }
    void EndSelection() override { effect_.EndSelection(); }
    void SetBusyPointer(bool busy) override { effect_.SetBusyPointer(busy); }
    void RefreshPic1() override { effect_.RefreshPic1(); }
    void SetProgressCaption(std::string_view caption) override { effect_.SetProgressCaption(caption); }
    bool CrosshairVisible() const override { return effect_.CrosshairVisible(); }
    void SetCrosshairVisible(bool visible) override { effect_.SetCrosshairVisible(visible); }
    void SetProgressMax(double max) override { effect_.SetProgressMax(max); }

    // --- MainHost ---
    picture::PictureBox& Dummy() override { return backupPicture_; }
    bool PreviewVisible() const override { return effect_.previewVisible(); }
    void SetPreviewPicture(const QImage& picture) override { effect_.setPreview(picture); }
    double CrossX() const override { return crossX_; }
    double CrossY() const override { return crossY_; }
    void SetCross(double x, double y) override
    {
        crossX_ = x;
        crossY_ = y;
    }
    void FreezeWindow(bool freeze) override { calls_.frozen = freeze; }
    void BeginAction(std::string_view name, int number) override;
    std::optional<RedoRecord> LastRecord() const override { return record_.last(); }
    void RestoreUndoPicture() override;
    void UndoAll() override;
    void OpenPictureByPath(const std::string& path) override { calls_.openedPaths.push_back(path); }
    bool ConfirmOverwrite(const std::string& path) override;
    std::int32_t ClickedColor() const override { return clickedColor_; }
    void PictureResized() override
    {
        ++calls_.resizes;
        frame_.ResizePixelArrays();
        frame_.SetWorkRegionWhole();
    }
    bool PictureChanged() const override { return changed_; }
    void SetPictureChanged(bool changed) override { changed_ = changed; }
    HostFlags& Flags() override { return flags_; }
    std::string WorkFile(std::string_view name) const override { return files_.path(name).string(); }
    std::string ProgramFolder() const override { return programFolder_; }
    std::string PictureFolder() const override { return pictureFolder_; }
    void SetPictureFolder(const std::string& folder) override { pictureFolder_ = folder; }
    effects::EffectFrame& Frame() override { return frame_; }
    effects::NamedFilterEngine& NamedFilters() override { return named_; }
    picture::cPictureEx& PicEx() override { return pictureObject_; }
    ToolWindows& Tools() override { return tools_; }

    const ActionRecord& record() const { return record_; }
    const WorkFiles& files() const { return files_; }

    const HeadlessCalls& calls() const { return calls_; }
    // The effect host that keeps the progress history and the picture boxes.
    picture::HeadlessHost& effect() { return effect_; }
    const picture::HeadlessHost& effect() const { return effect_; }

    // The answers the main window gives.
    void setClickedColor(std::int32_t colour) { clickedColor_ = colour; }
    void setProgramFolder(const std::string& folder) { programFolder_ = folder; }
    void setOverwriteAnswer(bool answer) { overwriteAnswer_ = answer; }
    // Runs instead of the shared dispatch when set (a test watching presses).
    void setOnPress(std::function<void(Trigger)> onPress) { onPress_ = std::move(onPress); }

protected:
    void Perform(const TriggerRequest& request) override;

private:
    void reload(std::string_view name);

    picture::HeadlessHost effect_;
    HeadlessCalls calls_;
    std::int32_t clickedColor_ = 0;
    std::string programFolder_;
    bool overwriteAnswer_ = true;
    std::function<void(Trigger)> onPress_;
    WorkFiles files_;
    ActionRecord record_;
    picture::PictureBox backupPicture_; // Dummy
    double crossX_ = 0, crossY_ = 0;
    bool changed_ = false;
    HostFlags flags_;
    std::string pictureFolder_;
    effects::EffectFrame frame_{*this};
    effects::NamedFilterEngine named_{*this};
    picture::cPictureEx pictureObject_{this, &FilterFileSettings()};
    ToolWindows tools_;
};

} // namespace kaleidra
