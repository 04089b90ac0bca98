#include "apps/kaleidra/main/FMain.h"

#include <filesystem>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "apps/kaleidra/commands/live_engines.h"
#include "apps/kaleidra/commands/quick_save.h"
#include "apps/kaleidra/main/PicturePane.h"
#include "apps/kaleidra/main/default_tools.h"
#include "apps/kaleidra/main/program_messages.h"
#include "apps/kaleidra/tools/windows/pattern/pattern_window.h"
#include "controls/common/AboutForm.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/OverwriteQuestion.h"
#include "controls/common/ProgBar.h"
#include "platform/files.h"
#include "platform/fixed_window.h"
#include "platform/qt_text.h"

namespace kaleidra {

using platform::qs;

FMain::FMain(ToolWindows tools, const std::filesystem::path& workBase)
    : tools_(tools), files_(workBase), client_(new QWidget(this)), pacing_(this), view_(client_, &workingPicture_.Image), preview_(client_),
      selection_(*view_.pane(), workingPicture_, hiddenPicture_), saving_(*this, files_, pacing_, client_),
      progress_(new ProgBar(client_)), menus_(menuBar(), pacing_),
      loading_(*this, this, files_, selection_, menus_, preview_)
{
    setWindowTitle(kProgramTitle);
    if (!tools_.browser) {
        ownTools_ = std::make_unique<DefaultTools>(*this, this);
        ownTools_->install(tools_);
    }
    engines_ = std::make_unique<LiveCommandEngines>(*this);
    loading_.renewPictureObject();

    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);

    // The selection stays as it is while a command works on the picture.
    PicturePane* pane = view_.pane();
    connect(pane, &PicturePane::pressed, this, [this](const PanePress& press) {
        if (!pacing_.busy())
            selection_.press(press.button, press.at);
    });
    connect(pane, &PicturePane::moved, this, [this](QPointF at) {
        if (!pacing_.busy())
            selection_.move(at);
    });
    connect(pane, &PicturePane::released, this, [this](QPointF at) {
        if (!pacing_.busy())
            selection_.release(at);
    });
    progress_->setGeometry(-1, 560, 660, 19);

    buildMenus();
    menus_.enablePictureMenus(false);
    pacing_.onBusyChange([this](bool running) { menus_.showItemsFor(running); });
    pictureFolder_ = platform::programFolder().string();
    // The list reports no errors: a damaged one is set aside without a word.
    loading_.loadRecentList();
    // The layout is fixed: one size, and no maximise button to offer another.
    platform::makeWindowFixed(*this);
}

FMain::~FMain()
{
    if (busy_)
        QApplication::restoreOverrideCursor();
}

void FMain::buildMenus()
{
    // Each fixed item runs its command under the one guard. The guard refuses
    // every close while it is held, so a command that ends the program (Exit)
    // closes the window once it has returned.
    auto item = [this](QMenu* m, const auto& name, const QString& text, std::function<void()> command) {
        return menus_.addItem(m, name, text, [this, command = std::move(command)] {
            pacing_.run(command);
            if (closingByCode_ && !pacing_.busy())
                close();
        });
    };
    QMenu* file = menus_.addMenu(QStringLiteral("File"), QStringLiteral("&File"));
    item(file, "Loadx", QStringLiteral("Load Image from File"), [this] { loading_.Loadx(); });
    item(file, MenuItem::LoadCropped, QStringLiteral("Load Cropped Image"), [this] { loading_.LoadCroppedImage(); });
    item(file, MenuItem::SaveFull, QStringLiteral("Save Full Image"), [this] { saving_.save(0, selection_.has(), windowTitle()); });
    item(file, MenuItem::SaveCropped, QStringLiteral("Save Cropped Image"), [this] { saving_.save(1, selection_.has(), windowTitle()); });
    file->addSeparator();
    item(file, "mnuExit", QStringLiteral("Exit"), [this] { Exit(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    menus_.addRecentItems(file, [this](std::size_t i) {
        pacing_.run([this, i] {
            if (i < loading_.recent().entries().size())
                loading_.LoadPictureFromPath(loading_.recent().entries()[i]);
        });
    });

    for (const char* name : ProgramMenus::kPictureMenus)
        menus_.addMenu(QString::fromLatin1(name), QString::fromLatin1(name));
    QMenu* image = menus_.menu(QStringLiteral("Image"));
    item(image, MenuItem::Undo, QStringLiteral("Undo Last"), [this] { RestoreUndoPicture(); });
    item(image, MenuItem::UndoAll, QStringLiteral("Undo All"), [this] { UndoAll(); });
    item(image, MenuItem::Redo, qs(record_.RedoCaption()), [this] { RedoLast(); });
    for (const MenuItem held : {MenuItem::Undo, MenuItem::UndoAll, MenuItem::Redo})
        menus_.setItemEnabled(held, false);
    image->addSeparator();
    // The rows of every picture menu, the Image menu's between its own items.
    // Opening a submenu runs its row, which records nothing, so the previous
    // action's undo picture and Redo record stay.
    const auto run = [this](const MenuRow& row) { pacing_.run([this, &row] { RunMenuCommand(*this, *engines_, row); }); };
    const auto open = [this](const MenuRow& row) { RunMenuCommand(*this, *engines_, row); };
    for (const MenuRow& row : menuRows())
        menus_.addRow(row, rowOffered(row, tools_), run, open);
    image->addSeparator();
    item(image, "mnuFullPic", QStringLiteral("Show/Hide Full Picture"), [this] { preview_.toggle(workingPicture_.Image, view_.scrolls()); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    item(image, "mnuMakePat", QStringLiteral("Make Pattern"), [this] { MakePattern(); })
        ->setVisible(tools_.pattern != nullptr);
    image->addSeparator();
    item(image, "printx", QStringLiteral("Print"), [this] { saving_.print(workingPicture_.Image); });

    QMenu* help = menus_.addMenu(QStringLiteral("Help"), QStringLiteral("&Help"));
    item(help, "mnuHelp", QStringLiteral("Help"), [this] { Help(); });
    item(help, "mnuAbout", QStringLiteral("About"), [this] {
        AboutForm about(kProgramTitle, QStringLiteral("Kaleidra changes pictures with effects, filters and patterns."),
                        QImage(), AboutForm::Closing::Standard, this);
        about.exec();
    });
}

void FMain::setEngines(std::unique_ptr<CommandEngines> engines)
{
    if (engines)
        engines_ = std::move(engines);
}

void FMain::RedoLast()
{
    if (const std::optional<RedoRecord> record = LastRecord())
        ReplayAction(*this, *engines_, *record);
}

void FMain::Perform(const TriggerRequest& request)
{
    if (const auto* fix = std::get_if<QuickFixRequest>(&request)) {
        if (tools_.quickFix)
            TriggerPhotofix(*this, *engines_, *tools_.quickFix, systemTime, fix->mode);
        return;
    }
    RunRequest(*this, request);
}

std::string FMain::ProgramFolder() const { return platform::programFolder().string(); }

std::string FMain::WorkFile(std::string_view name) const
{
    // A tool that reads or rewrites the file by its path finds the kept
    // picture there, and what it writes is what the next reload reads. A
    // failed write leaves the picture kept; the tool reports its own read.
    files_.writeKept(name);
    return files_.path(name).string();
}

// --- Viewport and preview ---

void FMain::PictureResized()
{
    view_.reset(workingPicture_.width(), workingPicture_.height());
    frame_.ResizePixelArrays();
    frame_.SetWorkRegionWhole();
}

// --- Progress ---

void FMain::StartProgress(double count, std::string_view caption)
{
    progress_->Setmax(count - 1);
    progress_->SetCaption(qs(caption) + QStringLiteral("..."));
}

void FMain::EndProgress()
{
    progress_->SetValue(0);
    progress_->SetCaption(QString());
    RefreshPreview();
}

void FMain::SetProgressValue(double value)
{
    progress_->SetValue(value);
    pacing_.letWindowPaint();
}

void FMain::SetProgressMax(double max) { progress_->Setmax(max); }

void FMain::SetProgressCaption(std::string_view caption) { progress_->SetCaption(qs(caption)); }

void FMain::SetBusyPointer(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void FMain::FreezeWindow(bool freeze)
{
    ::FreezeWindow(this, freeze ? 1 : 0);
}

// --- Action frame and undo ---

void FMain::BeginAction(std::string_view name, int number)
{
    if (record_.record(name, number)) {
        menus_.action(MenuItem::Redo)->setText(qs(record_.RedoCaption()));
        menus_.setItemEnabled(MenuItem::Redo, record_.last().has_value());
    }
    menus_.setItemEnabled(MenuItem::Undo, true);
    menus_.setItemEnabled(MenuItem::UndoAll, true);
    EndSelection();
    // Kept in memory, sharing the picture until the command changes it; the
    // file is written only when a tool asks for it (WorkFile).
    if (!workingPicture_.Image.isNull())
        files_.keep(kUndoPicture, workingPicture_.Image);
    changed_ = true;
}

void FMain::RestoreUndoPicture()
{
    FreezeWindow(true);
    loading_.reloadPicture(kUndoPicture);
    EndProgress();
    FreezeWindow(false);
}

void FMain::UndoAll()
{
    BeginUnrecordedAction();
    FreezeWindow(true);
    loading_.reloadPicture(kOriginalPicture);
    EndProgress();
    FreezeWindow(false);
}

// --- Saving and printing ---

bool FMain::ConfirmOverwrite(const std::string& path)
{
    return OverwriteQuestion(qs(path), this);
}

// --- Other commands ---

void FMain::Help() { tell(this, QStringLiteral("Help not available yet")); }

void FMain::MakePattern()
{
    if (tools_.pattern)
        RunMakePattern(*this, *tools_.pattern);
}

void FMain::Exit()
{
    if (changed_ && askSaveFirst(this))
        return;
    files_.removeAll();
    closingByCode_ = true;
    if (!pacing_.busy())
        close(); // from a menu item, the item closes the window when the guard is let go
}

void FMain::closeEvent(QCloseEvent* event)
{
    // The command that runs has the picture and the work files in hand.
    if (pacing_.busy()) {
        event->ignore();
        return;
    }
    if (closingByCode_) {
        event->accept();
        return;
    }
    if (changed_ && askSaveFirst(this)) {
        event->ignore();
        return;
    }
    files_.removeAll();
    event->accept();
}

} // namespace kaleidra
