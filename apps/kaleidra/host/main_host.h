// What the image program's tool windows (and its menu commands) use of the
// main window, as small interfaces by role: the effect host (progress,
// preview, the picture boxes Pic1, TempMem, Tempmem2, Picture4, the picture
// hand-off), the action frame (undo, Redo Last), the picture view (Dummy,
// preview, crosshair), the program's files and folders, the engines on its
// pictures, and the typed requests a tool window hands the main window
// through its trigger buttons. FMain implements it on its widgets;
// HeadlessMainHost implements it in memory for tool-window tests.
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
#include "apps/kaleidra/host/requests.h"
#include "apps/kaleidra/host/tool_windows.h"
#include "imaging/effects/effect_frame.h"
#include "imaging/effects/named_filters.h"
#include "imaging/picture/effect_host.h"
#include "imaging/picture/picture_ex.h"

class QWidget;

namespace kaleidra {

// The captions and tags of the three trigger buttons, as a host keeps them:
// what the buttons show. Requests carry their own values; only the picture
// operations read TriggerPicx's tag, as their strength (ParameterText).
class TriggerTexts {
public:
    std::string caption(Trigger t) const { return captions_[index(t)]; }
    void setCaption(Trigger t, const std::string& caption) { captions_[index(t)] = caption; }
    std::string tag(Trigger t) const { return tags_[index(t)]; }
    void setTag(Trigger t, const std::string& tag) { tags_[index(t)] = tag; }
    // The texts a request puts on its button.
    void show(const TriggerRequest& request);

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

// The action frame: the undo picture, the Redo Last record and the changed
// flag.
class ActionFrame {
public:
    virtual ~ActionFrame() = default;
    // Records the name and number for Redo Last and sets the Redo caption
    // (unless the name is kUnrecordedAction); ends the selection; saves
    // Pic1's image as the undo picture; sets PictureChanged. A failed undo
    // write is reported to the user.
    virtual void BeginAction(std::string_view name, int number) = 0;
    // The same for work that keeps the Redo record as it is.
    void BeginUnrecordedAction() { BeginAction(kUnrecordedAction, kNoItemIndex); }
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
    virtual bool PictureChanged() const = 0;
    virtual void SetPictureChanged(bool changed) = 0;
};

// What the tool windows see of the main window's picture view beyond the
// effect host: the Dummy box, the preview frame, the crosshair point, the
// clicked colour and the window's drawing.
class HostView {
public:
    virtual ~HostView() = default;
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
    // The colour under the last mouse release on the picture (0 at start).
    virtual std::int32_t ClickedColor() const = 0;
    // After a command gave Pic1 a new size: the viewport, the scroll bars
    // and the effects' work region follow the new size.
    virtual void PictureResized() = 0;
};

// The program's files and folders, and the questions about them.
class ProgramFiles {
public:
    virtual ~ProgramFiles() = default;
    // Loads a picture file as the recent-file items do.
    virtual void OpenPictureByPath(const std::string& path) = 0;
    // True when `path` is missing or empty, or the user agrees to
    // "OverWrite file: " path " ?".
    virtual bool ConfirmOverwrite(const std::string& path) = 0;
    // The program window, the parent of every box the commands show (null
    // without one, as in tests that run no window).
    virtual QWidget* ProgramWindow() { return nullptr; }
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
};

// The engines that work on the host's pictures: the pixel effects' state,
// the named filter engine (with the values the tool windows set for it),
// the picture object, the tool windows, the shared flags and the saved
// filter sizes.
class HostEngines {
public:
    virtual ~HostEngines() = default;
    virtual effects::EffectFrame& Frame() = 0;
    virtual effects::NamedFilterEngine& NamedFilters() = 0;
    virtual picture::cPictureEx& PicEx() = 0;
    virtual ToolWindows& Tools() = 0;
    virtual HostFlags& Flags() = 0;
    // The saved filter sizes and kinds (FltSet.dat's numbers) the picture
    // filters read; the defaults unless a caller loads the file into them.
    picture::FilterSettings& FilterFileSettings() { return filterSettings_; }

private:
    picture::FilterSettings filterSettings_;
};

// Everything a tool window or menu command uses of the main window, by
// role. FMain implements it on its widgets; HeadlessMainHost in memory.
class MainHost : public picture::EffectHost,
                 public ActionFrame,
                 public HostView,
                 public ProgramFiles,
                 public HostEngines {
public:
    // Runs a request to its end before it returns: the request's texts go
    // on its trigger button, then the host performs it.
    void Run(const TriggerRequest& request)
    {
        triggers_.show(request);
        Perform(request);
    }
    // A click on a hidden button as it reads now: its caption (AG, Picx) or
    // tag (Photofix) makes the request. The tool windows hand typed
    // requests to Run instead; this serves a caller that sets a button's
    // text and presses it, as a user of the hidden buttons would.
    void PressTrigger(Trigger trigger);

    // What the trigger buttons show; setting a text runs nothing.
    void SetTriggerCaption(Trigger trigger, const std::string& caption) { triggers_.setCaption(trigger, caption); }
    std::string TriggerCaption(Trigger trigger) const { return triggers_.caption(trigger); }
    void SetTriggerTag(Trigger trigger, const std::string& tag) { triggers_.setTag(trigger, tag); }
    std::string TriggerTag(Trigger trigger) const { return triggers_.tag(trigger); }
    // The strength a picture operation reads: TriggerPicx's tag.
    std::string ParameterText() const override { return TriggerTag(Trigger::Picx); }

protected:
    // The work of a request, after its texts are shown.
    virtual void Perform(const TriggerRequest& request) = 0;

private:
    TriggerTexts triggers_;
};

// --- The dispatch every host shares ---

// The leading number of a trigger caption ("13", " 13"); 0 without digits.
int triggerNumber(const std::string& caption);

// The named filter and strength a filter action runs; false when it names
// no filter. `strengthSlider` is the Action Options strength.
bool namedFilterFor(FilterAction action, int strengthSlider, effects::NamedFilter& filter, std::int32_t& strength);

// The named filter of the action on Pic1's image (busy pointer, then Pic1
// shown and the pointer back); nothing but that for an action that names no
// filter.
void RunFilterAction(MainHost& host, FilterAction action);
// The same by the action's number.
inline void RunFilterAction(MainHost& host, int number) { RunFilterAction(host, static_cast<FilterAction>(number)); }
// SyncPictureObject, the picture object's operation (1, 5, 7, 9, 13, 14),
// then the progress ended.
void RunPictureOperation(MainHost& host, int operation);
// The picture object takes Pic1's image through the host's hand-off.
void SyncPictureObject(MainHost& host);
// The work of a filter action or picture operation request; a quick fix
// request belongs to the quick-fix command and does nothing here.
void RunRequest(MainHost& host, const TriggerRequest& request);
// Opens the Action Options window for an effect: Tempmem2 takes Pic1's
// image, the effects read the picture, the window is prepared and shown;
// after a cancel with the preview showing, the preview takes Pic1's image.
void ShowActionOptions(MainHost& host, const ActionOptionsRequest& request);
// The same for an effect without a picture operation.
inline void ShowActionOptions(MainHost& host, const std::string& title, int number, int maximum, int minimum,
                              FilterAction fade = FilterAction::None)
{
    ShowActionOptions(host, ActionOptionsRequest{title, number, maximum, minimum, fade});
}

} // namespace kaleidra
