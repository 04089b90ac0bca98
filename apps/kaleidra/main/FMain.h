// FMain, the image program's main window: the working picture (Pic1) in a
// fixed 643 x 539 viewport with two scroll bars that run from 0 down to a
// negative maximum, a movable preview of the whole picture, the progress bar,
// the selection with its crop, loading, saving by extension, undo through
// work pictures in a private folder, the recent-file list and printing. It
// implements MainHost for the tool windows and the menu commands; the
// effects, filters and file formats live in the engines it calls.
//
// The picture menus are built from the menu rows; each item hands its work
// to the command engines, which tests replace with a recording double.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <QMainWindow>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/engine/action_record.h"
#include "apps/kaleidra/engine/recent_files.h"
#include "apps/kaleidra/engine/viewport.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"
#include "platform/pace.h"

class FNDialog;
class ProgBar;
class QFrame;
class QLabel;
class QScrollBar;
class QTimer;

namespace kaleidra {

class PicturePane;
class DefaultTools;
enum class SaveFormat;

class FMain : public QMainWindow, public MainHost {
    Q_OBJECT
public:
    // `tools` are the installed tool windows; without a browser the window
    // makes the program's own browser, JPEG and colour picker windows. `workBase` (tests) holds the private
    // work folder; empty is the system's temporary folder.
    explicit FMain(ToolWindows tools = {}, const std::filesystem::path& workBase = {});
    ~FMain() override;

    // --- Commands, as the menus run them ---
    void Loadx();                                  // "Load Image from File"
    void LoadPictureFromPath(const std::string& path);
    void LoadCroppedImage();
    void Savefile(int index);                      // 0 full, 1 cropped
    void Print();
    void ShowHideFullPicture();
    void MakePattern();
    void Help();
    void Exit();
    void UndoLast() { RestoreUndoPicture(); }
    void RedoLast(); // replays LastRecord; nothing when there is no record

    // The engines the menu commands hand over to (the program's own unless
    // replaced, e.g. by a recording double in tests).
    CommandEngines& engines() { return *engines_; }
    void setEngines(std::unique_ptr<CommandEngines> engines);

    // True while a menu command runs. A command that works longer than a
    // moment lets the window paint (and the progress bar move) about every
    // paintInterval() milliseconds; every other command is refused then.
    bool commandRunning() const { return guard_.busy(); }
    int paintInterval() const { return paintEveryMs_; }
    void setPaintInterval(int ms) { paintEveryMs_ = ms; } // tests: 0 paints at every progress step

    // --- State the tests and later parts read ---
    QMenu* menu(const QString& name) const;       // "File", "Image", "Colors", ...
    QAction* action(const QString& name) const;   // the named items (mnuUndo, Savefile0, files0, ...)
    const RecentFiles& recent() const { return recent_; }
    const WorkFiles& workFiles() const { return files_; }
    std::int32_t ClickedColor() const override { return clickedColor_; }
    bool selectionShown() const { return selectionVisible_; }
    QRect selectionRect() const { return selection_; }
    bool selectionBlinking() const;
    bool hasSelection() const; // shown, with a width and height of at least 1
    PicturePane* pic1View() const { return pane_; }
    QWidget* viewport() const { return picX_; }
    QScrollBar* hs1() const { return hs1_; }
    QScrollBar* vs1() const { return vs1_; }
    ViewportBars bars() const { return bars_; }
    ProgBar* pb1() const { return pb1_; }
    QFrame* frame1() const { return frame1_; }
    QLabel* image2() const { return image2_; }
    FNDialog* gf1() const { return gf1_; }

    // --- picture::EffectHost ---
    void StartProgress(double count, std::string_view caption) override;
    void EndProgress() override;
    void RefreshPreview() override;
    void SetProgressValue(double value) override;
    picture::PictureBox& Pic1() override { return pic1_; }
    picture::PictureBox& TempMem() override { return tempMem_; }
    picture::PictureBox& Tempmem2() override { return tempMem2_; }
    picture::PictureBox& Picture4() override { return picture4_; }
    std::string ParameterText() const override { return TriggerTag(Trigger::Picx); }
    QImage ClipboardPicture() const override { return handOff_; }
    void SetClipboardPicture(const QImage& image) override { handOff_ = image; }
    void EndSelection() override;
    void SetBusyPointer(bool busy) override;
    void RefreshPic1() override;
    void SetProgressCaption(std::string_view caption) override;
    bool CrosshairVisible() const override { return crossVisible_; }
    void SetCrosshairVisible(bool visible) override;
    void SetProgressMax(double max) override;
    void KeepWindowDrawing() override { letWindowPaint(); }

    // --- MainHost ---
    picture::PictureBox& Dummy() override { return dummy_; }
    bool PreviewVisible() const override;
    void SetPreviewPicture(const QImage& picture) override;
    double CrossX() const override { return crossX_; }
    double CrossY() const override { return crossY_; }
    void SetCross(double x, double y) override;
    void FreezeWindow(bool freeze) override;
    void BeginAction(std::string_view name, int number) override;
    std::optional<RedoRecord> LastRecord() const override { return record_.last(); }
    void RestoreUndoPicture() override;
    void UndoAll() override;
    void OpenPictureByPath(const std::string& path) override { LoadPictureFromPath(path); }
    bool ConfirmOverwrite(const std::string& path) override;
    QWidget* ProgramWindow() override { return this; }
    void PictureResized() override;
    bool PictureChanged() const override { return changed_; }
    void SetPictureChanged(bool changed) override { changed_ = changed; }
    HostFlags& Flags() override { return flags_; }
    // A kept picture's file is written first, so the tool finds it there.
    std::string WorkFile(std::string_view name) const override;
    std::string ProgramFolder() const override;
    std::string PictureFolder() const override { return pictureFolder_; }
    void SetPictureFolder(const std::string& folder) override { pictureFolder_ = folder; }
    void SetTriggerCaption(Trigger t, const std::string& caption) override { captions_[index(t)] = caption; }
    std::string TriggerCaption(Trigger t) const override { return captions_[index(t)]; }
    void SetTriggerTag(Trigger t, const std::string& tag) override { tags_[index(t)] = tag; }
    std::string TriggerTag(Trigger t) const override { return tags_[index(t)]; }
    void PressTrigger(Trigger trigger) override;
    effects::EffectFrame& Frame() override { return frame_; }
    effects::NamedFilterEngine& NamedFilters() override { return named_; }
    picture::cPictureEx& PicEx() override { return *picEx_; }
    ToolWindows& Tools() override { return tools_; }

    // The window's layout constants, pixels.
    static constexpr int kClientWidth = 663, kClientHeight = 581;
    static constexpr int kViewportWidth = 643, kViewportHeight = 539;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(Trigger t) { return static_cast<std::size_t>(t); }
    void buildMenus();
    void addMenuRow(const MenuRow& row);
    bool offered(const MenuRow& row) const;
    void ResetViewport();
    void ResetPictureView();
    void renewPicEx();
    // The common end of every load: false (with "Error loading file: ")
    // when there is no picture, and then nothing has changed.
    bool takeLoadedPicture(const std::string& path, const QImage& picture);
    bool reloadPicture(std::string_view name);
    bool askSaveFirst(); // true when the user answered Yes (stop)
    void enablePictureMenus(bool enabled);
    // A menu item the window offers or holds off; while a command runs every
    // item shows disabled, and each takes back its own state when it ends.
    void setItemEnabled(const QString& name, bool enabled);
    void showItemsFor(bool commandRunning);
    void showRecent();
    void shutdown();
    void pressPicture(Qt::MouseButton button, QPointF at);
    void movePicture(QPointF at);
    void releasePicture(QPointF at);
    void blink();
    void showSelection();
    void savePicture(int index, const std::string& target);
    // Runs a menu command under the one guard; refused while one runs.
    void runCommand(const std::function<void()>& command);
    // Inside a command: lets waiting window events (paints, the progress
    // bar, clicks that are then refused) run when paintInterval() has passed.
    void letWindowPaint();
    // The picture file written on a worker thread while the window paints.
    bool writeWhilePainting(const QImage& image, const std::string& target, SaveFormat format, std::string* error);
    void message(const QString& text);

    ToolWindows tools_;
    std::unique_ptr<DefaultTools> ownTools_;
    std::unique_ptr<CommandEngines> engines_;
    WorkFiles files_;
    RecentFiles recent_;
    bool recentNotWrittenTold_ = false;
    ActionRecord record_;
    picture::PictureBox pic1_, tempMem_, tempMem2_, picture4_, dummy_;
    QImage handOff_;
    effects::EffectFrame frame_{*this};
    effects::NamedFilterEngine named_{*this};
    std::unique_ptr<picture::cPictureEx> picEx_;
    HostFlags flags_;
    std::string pictureFolder_;
    std::array<std::string, 3> captions_{"TriggerAG", "TriggerPicx", "Trigger Photofix"};
    std::array<std::string, 3> tags_{};
    bool changed_ = false;
    bool closingByCode_ = false;
    platform::BusyGuard guard_;
    platform::Pacer pacer_{this};
    qint64 lastPaint_ = -1;
    bool yielding_ = false; // inside letWindowPaint's wait
    int paintEveryMs_ = 50;
    bool busy_ = false;
    int freezes_ = 0;

    // Selection (RecSelect) and the clicked colour.
    bool selectionVisible_ = false, selectionDragging_ = false;
    int selectionStartX_ = 0, selectionStartY_ = 0, blinkCount_ = 0;
    QRect selection_;
    std::int32_t clickedColor_ = 0;
    bool crossVisible_ = false;
    double crossX_ = 0, crossY_ = 0;

    // Preview drag.
    QPoint pressAt_, frameAt_;

    ViewportBars bars_;
    QWidget* picX_ = nullptr;
    PicturePane* pane_ = nullptr;
    QScrollBar* hs1_ = nullptr;
    QScrollBar* vs1_ = nullptr;
    ProgBar* pb1_ = nullptr;
    QFrame* frame1_ = nullptr;
    QLabel* image2_ = nullptr;
    QTimer* timer1_ = nullptr;
    FNDialog* gf1_ = nullptr;
    std::map<QString, QMenu*> menus_;
    std::map<QString, QAction*> actions_;
    std::set<QAction*> heldOff_; // items the window holds disabled
    std::map<QString, QMenu*> submenus_; // "menu/submenu caption"
    std::array<QAction*, RecentFiles::kMaxEntries> files_items_{};
    QAction* filesdash_ = nullptr;
};

} // namespace kaleidra
