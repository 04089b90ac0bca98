// FMain, the image program's main window: the working picture (Pic1) with
// its view, preview, selection and progress bar, undo through work pictures
// in a private folder, and the menus that run the commands. It implements
// MainHost for the tool windows and the menu commands and wires its parts:
// the picture view, the preview frame, the selection, the menus, loading
// (with the recent-file list), saving and printing, and the pacing of long
// commands.
// The effects, filters and file formats live in the engines it calls.
//
// The picture menus are built from the menu rows; each item hands its work
// to the command engines, which tests replace with a recording double.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>

#include "apps/kaleidra/engine/action_record.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/main/command_pacing.h"
#include "apps/kaleidra/main/picture_loading.h"
#include "apps/kaleidra/main/picture_saving.h"
#include "apps/kaleidra/main/picture_selection.h"
#include "apps/kaleidra/main/picture_view.h"
#include "apps/kaleidra/main/preview_frame.h"
#include "apps/kaleidra/main/program_menus.h"

class ProgBar;

namespace kaleidra {

class DefaultTools;

class FMain : public QMainWindow, public MainHost {
    Q_OBJECT
public:
    // `tools` are the installed tool windows; without a browser the window
    // makes the program's own browser, JPEG and colour picker windows. `workBase` (tests) holds the private
    // work folder; empty is the system's temporary folder.
    explicit FMain(ToolWindows tools = {}, const std::filesystem::path& workBase = {});
    ~FMain() override;

    // --- Commands, as the menus run them (loading is in loading()) ---
    void MakePattern();
    void Help();
    void Exit();
    void RedoLast(); // replays LastRecord; nothing when there is no record

    // The engines the menu commands hand over to (the program's own unless
    // replaced, e.g. by a recording double in tests).
    CommandEngines& engines() { return *engines_; }
    void setEngines(std::unique_ptr<CommandEngines> engines);

    // --- The window's parts, as the tests read them ---
    const ProgramMenus& menus() const { return menus_; }
    // Whether a menu command runs, and how often a long one lets the window
    // paint; every other command is refused while one runs.
    CommandPacing& pacing() { return pacing_; }
    const PictureView& pictureView() const { return view_; }
    const PreviewFrame& preview() const { return preview_; }
    const PictureSelection& selection() const { return selection_; }
    const PictureSaving& saving() const { return saving_; }
    // Load Image from File, Load Cropped Image, the recent-file items.
    PictureLoading& loading() { return loading_; }
    ProgBar* progressBar() const { return progress_; } // pb1
    const WorkFiles& workFiles() const { return files_; }

    // --- picture::EffectHost ---
    void StartProgress(double count, std::string_view caption) override;
    void EndProgress() override;
    void RefreshPreview() override { preview_.refresh(workingPicture_.Image); }
    void SetProgressValue(double value) override;
    picture::PictureBox& Pic1() override { return workingPicture_; }
    picture::PictureBox& TempMem() override { return effectWork_; }
    picture::PictureBox& Tempmem2() override { return openingPicture_; }
    picture::PictureBox& Picture4() override { return hiddenPicture_; }
    QImage ClipboardPicture() const override { return handOff_; }
    void SetClipboardPicture(const QImage& image) override { handOff_ = image; }
    void EndSelection() override { selection_.end(); }
    void SetBusyPointer(bool busy) override;
    void RefreshPic1() override { view_.refresh(workingPicture_.width(), workingPicture_.height()); }
    void SetProgressCaption(std::string_view caption) override;
    bool CrosshairVisible() const override { return view_.crosshairVisible(); }
    void SetCrosshairVisible(bool visible) override { view_.setCrosshairVisible(visible); }
    void SetProgressMax(double max) override;
    void KeepWindowDrawing() override { pacing_.letWindowPaint(); }

    // --- MainHost ---
    picture::PictureBox& Dummy() override { return backupPicture_; }
    bool PreviewVisible() const override { return preview_.visible(); }
    void SetPreviewPicture(const QImage& picture) override { preview_.setPicture(picture); }
    double CrossX() const override { return view_.crossX(); }
    double CrossY() const override { return view_.crossY(); }
    void SetCross(double x, double y) override { view_.setCross(x, y); }
    void FreezeWindow(bool freeze) override;
    void BeginAction(std::string_view name, int number) override;
    std::optional<RedoRecord> LastRecord() const override { return record_.last(); }
    void RestoreUndoPicture() override; // Undo Last
    void UndoAll() override;
    void OpenPictureByPath(const std::string& path) override { loading_.LoadPictureFromPath(path); }
    bool ConfirmOverwrite(const std::string& path) override;
    QWidget* ProgramWindow() override { return this; }
    std::int32_t ClickedColor() const override { return selection_.clickedColour(); }
    void PictureResized() override;
    bool PictureChanged() const override { return changed_; }
    void SetPictureChanged(bool changed) override { changed_ = changed; }
    HostFlags& Flags() override { return flags_; }
    // A kept picture's file is written first, so the tool finds it there.
    std::string WorkFile(std::string_view name) const override;
    std::string ProgramFolder() const override;
    std::string PictureFolder() const override { return pictureFolder_; }
    void SetPictureFolder(const std::string& folder) override { pictureFolder_ = folder; }
    effects::EffectFrame& Frame() override { return frame_; }
    effects::NamedFilterEngine& NamedFilters() override { return named_; }
    picture::cPictureEx& PicEx() override { return loading_.pictureObject(); }
    ToolWindows& Tools() override { return tools_; }

    // The window's client size, pixels.
    static constexpr int kClientWidth = 663, kClientHeight = 581;

protected:
    void Perform(const TriggerRequest& request) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();

    ToolWindows tools_;
    std::unique_ptr<DefaultTools> ownTools_;
    std::unique_ptr<CommandEngines> engines_;
    WorkFiles files_;
    ActionRecord record_;
    picture::PictureBox workingPicture_; // Pic1
    picture::PictureBox effectWork_;     // TempMem: the effects' work picture
    picture::PictureBox openingPicture_; // Tempmem2: the picture as a tool window opened, for Cancel
    picture::PictureBox hiddenPicture_;  // Picture4: the selected area, rotations, sketch lines
    picture::PictureBox backupPicture_;  // Dummy
    QImage handOff_;
    effects::EffectFrame frame_{*this};
    effects::NamedFilterEngine named_{*this};
    HostFlags flags_;
    std::string pictureFolder_;
    bool changed_ = false;
    bool closingByCode_ = false;
    bool busy_ = false; // the busy pointer shows

    QWidget* client_;
    CommandPacing pacing_;
    PictureView view_;
    PreviewFrame preview_;
    PictureSelection selection_;
    PictureSaving saving_;
    ProgBar* progress_;
    ProgramMenus menus_;
    PictureLoading loading_;
};

} // namespace kaleidra
