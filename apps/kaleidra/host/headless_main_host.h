// The main-window services in memory, for tool-window tests: the effect
// host's progress history (through `effect`), the work files in a private
// folder, the Redo record, requests that run the shared dispatch, and
// the questions a tool window asks of the main window, recorded.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "apps/kaleidra/engine/action_record.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"

namespace kaleidra {

class HeadlessMainHost : public MainHost {
public:
    explicit HeadlessMainHost(const std::filesystem::path& workBase = {});

    // Gives Pic1 a picture as a load does: effects state sized, the work
    // region whole, original and undo pictures written, PictureChanged off.
    void loadPicture(const QImage& picture);

    // --- EffectHost, kept by `effect` ---
    void StartProgress(double count, std::string_view caption) override { effect.StartProgress(count, caption); }
    void EndProgress() override;
    void RefreshPreview() override;
    void SetProgressValue(double value) override { effect.SetProgressValue(value); }
    picture::PictureBox& Pic1() override { return effect.Pic1(); }
    picture::PictureBox& TempMem() override { return effect.TempMem(); }
    picture::PictureBox& Tempmem2() override { return effect.Tempmem2(); }
    picture::PictureBox& Picture4() override { return effect.Picture4(); }
    QImage ClipboardPicture() const override { return effect.ClipboardPicture(); }
    void SetClipboardPicture(const QImage& image) override { effect.SetClipboardPicture(image); }
    void EndSelection() override { effect.EndSelection(); }
    void SetBusyPointer(bool busy) override { effect.SetBusyPointer(busy); }
    void RefreshPic1() override { effect.RefreshPic1(); }
    void SetProgressCaption(std::string_view caption) override { effect.SetProgressCaption(caption); }
    bool CrosshairVisible() const override { return effect.CrosshairVisible(); }
    void SetCrosshairVisible(bool visible) override { effect.SetCrosshairVisible(visible); }
    void SetProgressMax(double max) override { effect.SetProgressMax(max); }

    // --- MainHost ---
    picture::PictureBox& Dummy() override { return backupPicture_; }
    bool PreviewVisible() const override { return effect.previewVisible; }
    void SetPreviewPicture(const QImage& picture) override { effect.preview = picture; }
    double CrossX() const override { return crossX_; }
    double CrossY() const override { return crossY_; }
    void SetCross(double x, double y) override
    {
        crossX_ = x;
        crossY_ = y;
    }
    void FreezeWindow(bool freeze) override { frozen = freeze; }
    void BeginAction(std::string_view name, int number) override;
    std::optional<RedoRecord> LastRecord() const override { return record_.last(); }
    void RestoreUndoPicture() override;
    void UndoAll() override;
    void OpenPictureByPath(const std::string& path) override { openedPaths.push_back(path); }
    bool ConfirmOverwrite(const std::string& path) override;
    std::int32_t ClickedColor() const override { return clickedColor; }
    void PictureResized() override
    {
        ++resizes;
        frame_.ResizePixelArrays();
        frame_.SetWorkRegionWhole();
    }
    bool PictureChanged() const override { return changed_; }
    void SetPictureChanged(bool changed) override { changed_ = changed; }
    HostFlags& Flags() override { return flags_; }
    std::string WorkFile(std::string_view name) const override { return files_.path(name).string(); }
    std::string ProgramFolder() const override { return programFolder; }
    std::string PictureFolder() const override { return pictureFolder_; }
    void SetPictureFolder(const std::string& folder) override { pictureFolder_ = folder; }
    effects::EffectFrame& Frame() override { return frame_; }
    effects::NamedFilterEngine& NamedFilters() override { return named_; }
    picture::cPictureEx& PicEx() override { return pictureObject_; }
    ToolWindows& Tools() override { return tools_; }

    const ActionRecord& record() const { return record_; }
    const WorkFiles& files() const { return files_; }

    picture::HeadlessHost effect;
    bool frozen = false;
    std::int32_t clickedColor = 0;
    int resizes = 0;                            // PictureResized calls
    std::string programFolder;
    std::vector<std::string> openedPaths;       // OpenPictureByPath calls
    std::vector<std::string> overwriteAsked;    // names ConfirmOverwrite asked about
    bool overwriteAnswer = true;                // the answer to each question
    std::vector<Trigger> presses;               // the buttons of the requests run, in order
    std::vector<TriggerRequest> requests;       // the requests run, in order
    std::vector<std::string> reports;           // failures the main window would show
    // Runs instead of the shared dispatch when set (a test watching presses).
    std::function<void(Trigger)> onPress;

protected:
    void Perform(const TriggerRequest& request) override;

private:
    void reload(std::string_view name);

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
