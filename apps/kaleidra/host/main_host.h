// What the image program's tool windows (and its menu commands) use of the
// main window, as one interface: the effect host (progress, preview, the
// picture boxes Pic1, TempMem, Tempmem2, Picture4, the picture hand-off) plus
// the Dummy box, the preview image, the crosshair point, the trigger buttons,
// the action frame (BeginAction, undo), the overwrite question, the shared
// flags and the folders. FMain implements it on its widgets; HeadlessMainHost
// implements it in memory for tool-window tests.
//
// Picture hand-overs between windows go through SetClipboardPicture and
// ClipboardPicture, the host's own hand-off: the user's system clipboard is
// never touched.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>

#include "apps/kaleidra/engine/action_record.h"
#include "apps/kaleidra/host/filter_actions.h"
#include "apps/kaleidra/host/tool_windows.h"
#include "imaging/effects/effect_frame.h"
#include "imaging/effects/named_filters.h"
#include "imaging/picture/effect_host.h"
#include "imaging/picture/picture_ex.h"

class QWidget;

namespace kaleidra {

// The hidden buttons through which tool windows run the main window's work:
// TriggerAG (caption: a RunFilterAction number; 0 or no number runs Photo
// Copy), TriggerPicx (caption: a RunPictureOperation number, tag: the
// strength the picture operation reads), TriggerPhotofix (tag: the quick-fix
// mode).
enum class Trigger { AG, Picx, Photofix };

// The captions and tags of the three trigger buttons, as a host keeps them.
class TriggerTexts {
public:
    std::string caption(Trigger t) const { return captions_[index(t)]; }
    void setCaption(Trigger t, const std::string& caption) { captions_[index(t)] = caption; }
    std::string tag(Trigger t) const { return tags_[index(t)]; }
    void setTag(Trigger t, const std::string& tag) { tags_[index(t)] = tag; }

private:
    static std::size_t index(Trigger t) { return static_cast<std::size_t>(t); }
    std::array<std::string, 3> captions_{"TriggerAG", "TriggerPicx", "Trigger Photofix"};
    std::array<std::string, 3> tags_{};
};

// Values several windows share.
struct HostFlags {
    bool ColourOption = false;      // the next outside effect offers a colour
    bool PictureSizeOption = false; // ... works at the picture's own size
    int OutsideWidth = 0, OutsideHeight = 0;
    int MixMode = 0;                // 0 blend a picture, 1 a pattern
};

class MainHost : public picture::EffectHost {
public:
    // Backup picture for tool windows and the hand-back of outside effects.
    virtual picture::PictureBox& Dummy() = 0;
    // The preview frame: whether it shows, and giving its image a picture.
    virtual bool PreviewVisible() const = 0;
    virtual void SetPreviewPicture(const QImage& picture) = 0;
    // The crosshair point in picture pixels (xcross.X1, ycross.Y1); its
    // visibility is EffectHost's CrosshairVisible.
    virtual double CrossX() const = 0;
    virtual double CrossY() const = 0;
    virtual void SetCross(double x, double y) = 0;
    // Stops (true) or resumes the main window's drawing.
    virtual void FreezeWindow(bool freeze) = 0;

    // The action frame: unless the name is "?", records the name and number
    // for Redo Last and sets the Redo caption; ends the selection; saves
    // Pic1's image as the undo picture; sets PictureChanged. A failed undo
    // write is reported to the user.
    virtual void BeginAction(std::string_view name, int number) = 0;
    // The Redo Last record; none before the first recording command.
    virtual std::optional<RedoRecord> LastRecord() const = 0;
    // The record as text ("mnuKill, 2"), "" for none.
    std::string LastAction() const
    {
        const std::optional<RedoRecord> last = LastRecord();
        return last ? last->text() : std::string();
    }
    virtual void RestoreUndoPicture() = 0; // Undo Last
    virtual void UndoAll() = 0;
    // Loads a picture file as the recent-file items do.
    virtual void OpenPictureByPath(const std::string& path) = 0;
    // True when `path` is missing or empty, or the user agrees to
    // "OverWrite file: " path " ?".
    virtual bool ConfirmOverwrite(const std::string& path) = 0;
    // The program window, the parent of every box the commands show (null
    // without one, as in tests that run no window).
    virtual QWidget* ProgramWindow() { return nullptr; }

    // The colour under the last mouse release on the picture (0 at start).
    virtual std::int32_t ClickedColor() const = 0;
    // After a command gave Pic1 a new size: the viewport, the scroll bars
    // and the effects' work region follow the new size.
    virtual void PictureResized() = 0;

    virtual bool PictureChanged() const = 0;
    virtual void SetPictureChanged(bool changed) = 0;
    virtual HostFlags& Flags() = 0;

    // The private folder's path of a work file (any spelling names one file),
    // the program folder, and the folder the picture browser starts in.
    virtual std::string WorkFile(std::string_view name) const = 0;
    virtual std::string ProgramFolder() const = 0;
    // The program folder with a trailing separator, where kaleidra.cfg lives.
    std::string AppFolder() const
    {
        std::string folder = ProgramFolder();
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        return folder;
    }
    virtual std::string PictureFolder() const = 0;
    virtual void SetPictureFolder(const std::string& folder) = 0;

    // The trigger buttons: caption and tag set by a tool window, then a
    // press that runs the work to its end before it returns. The strength a
    // picture operation reads is TriggerPicx's tag.
    void SetTriggerCaption(Trigger trigger, const std::string& caption) { triggers_.setCaption(trigger, caption); }
    std::string TriggerCaption(Trigger trigger) const { return triggers_.caption(trigger); }
    void SetTriggerTag(Trigger trigger, const std::string& tag) { triggers_.setTag(trigger, tag); }
    std::string TriggerTag(Trigger trigger) const { return triggers_.tag(trigger); }
    std::string ParameterText() const override { return TriggerTag(Trigger::Picx); }
    virtual void PressTrigger(Trigger trigger) = 0;

    // The pixel effects' state, the named filter engine (with the values the
    // tool windows set for it), the picture object and the tool windows.
    virtual effects::EffectFrame& Frame() = 0;
    virtual effects::NamedFilterEngine& NamedFilters() = 0;
    virtual picture::cPictureEx& PicEx() = 0;
    virtual ToolWindows& Tools() = 0;
    // The saved filter sizes and kinds (FltSet.dat's numbers) the picture
    // filters read; the defaults unless a caller loads the file into them.
    picture::FilterSettings& FilterFileSettings() { return filterSettings_; }

private:
    TriggerTexts triggers_;
    picture::FilterSettings filterSettings_;
};

// --- The dispatch every host shares ---

// The leading number of a trigger caption ("13", " 13"); 0 without digits.
int triggerNumber(const std::string& caption);

// The named filter and strength a filter action's number runs; false when
// the number names no filter action. `strengthSlider` is the Action Options strength.
bool namedFilterFor(int operation, int strengthSlider, effects::NamedFilter& filter, std::int32_t& strength);

// RunFilterAction: the named filter of the number on Pic1's image (busy
// pointer, then Pic1 shown and the pointer back); nothing for other numbers.
void RunFilterAction(MainHost& host, int number);
// RunPictureOperation: SyncPictureObject, the picture object's operation for
// the number (1, 5, 7, 9, 13, 14), EndProgress.
void RunPictureOperation(MainHost& host, int number);
// The picture object takes Pic1's image through the host's hand-off.
void SyncPictureObject(MainHost& host);
// What a press of each trigger does (the hosts' PressTrigger call it).
// TriggerPhotofix belongs to the quick-fix command and does nothing here.
void RunTrigger(MainHost& host, Trigger trigger);
// Opens the Action Options window for an operation: Tempmem2 takes Pic1's
// image, the effects read the picture, the window is prepared and shown;
// after a cancel with the preview showing, the preview takes Pic1's image.
// `fade` is the light effect of number 48's frame (None for the others).
void ShowActionOptions(MainHost& host, const std::string& title, int number, int maximum, int minimum,
                       FilterAction fade = FilterAction::None);

} // namespace kaleidra
