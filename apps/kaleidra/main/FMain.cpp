#include "apps/kaleidra/main/FMain.h"

#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include "apps/kaleidra/commands/live_engines.h"
#include "apps/kaleidra/commands/quick_save.h"
#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/main/PicturePane.h"
#include "apps/kaleidra/main/default_tools.h"
#include "apps/kaleidra/tools/windows/pattern/pattern_window.h"
#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/OverwriteQuestion.h"
#include "controls/common/ProgBar.h"
#include "imaging/picture/jpeg_writer.h"
#include "imaging/picture/numeric.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fixed_window.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/text.h"

namespace kaleidra {

using platform::qs;

namespace {

const QString kTitle = QStringLiteral("Kaleidra");
const QString kSaveFirst = QStringLiteral("Do you wish to save image changes first?");

// The menus a picture must be loaded for, with the File items of the same list.
constexpr const char* kPictureMenus[] = {"Image",   "Colors", "Filters",     "SpecialFilters", "Effects",
                                         "Intensity", "Blending", "Deformation", "Edges"};
constexpr const char* kPictureItems[] = {"mnuLoadCropped", "Savefile0", "Savefile1"};

} // namespace

FMain::FMain(ToolWindows tools, const std::filesystem::path& workBase)
    : tools_(tools), files_(workBase), recent_(platform::programFolder() / RecentFiles::kFileName)
{
    setWindowTitle(kTitle);
    if (!tools_.browser) {
        ownTools_ = std::make_unique<DefaultTools>(*this, this);
        ownTools_->install(tools_);
    }
    engines_ = std::make_unique<LiveCommandEngines>(*this);
    renewPicEx();

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    picX_ = new QWidget(client);
    picX_->setGeometry(0, 0, kViewportWidth, kViewportHeight);
    picX_->setAutoFillBackground(true);
    pane_ = new PicturePane(picX_);
    pane_->setImage(&pic1_.Image);
    pane_->hide();
    // The selection stays as it is while a command works on the picture.
    pane_->pressed = [this](Qt::MouseButton b, QPointF at) {
        if (!guard_.busy())
            pressPicture(b, at);
    };
    pane_->moved = [this](Qt::MouseButton, QPointF at) {
        if (!guard_.busy())
            movePicture(at);
    };
    pane_->released = [this](Qt::MouseButton, QPointF at) {
        if (!guard_.busy())
            releasePicture(at);
    };

    // Each bar runs from 0 at its start down to a negative maximum.
    hs1_ = new QScrollBar(Qt::Horizontal, client);
    hs1_->setGeometry(0, 542, 661, 16);
    vs1_ = new QScrollBar(Qt::Vertical, client);
    vs1_->setGeometry(645, 0, 16, 541);
    for (QScrollBar* bar : {hs1_, vs1_}) {
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setRange(0, 0);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    connect(hs1_, &QScrollBar::valueChanged, this, [this](int v) { pane_->move(v, pane_->y()); });
    connect(vs1_, &QScrollBar::valueChanged, this, [this](int v) { pane_->move(pane_->x(), v); });

    pb1_ = new ProgBar(client);
    pb1_->setGeometry(-1, 560, 660, 19);

    frame1_ = new QFrame(client);
    frame1_->setFrameShape(QFrame::Box);
    frame1_->setGeometry(378, 6, 259, 161);
    frame1_->setAutoFillBackground(true);
    image2_ = new QLabel(frame1_);
    image2_->setGeometry(4, 12, 249, 143);
    image2_->setScaledContents(true);
    image2_->installEventFilter(this);
    frame1_->hide();

    gf1_ = new FNDialog(client);
    gf1_->hide();

    timer1_ = new QTimer(this);
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, [this] { blink(); });

    buildMenus();
    enablePictureMenus(false);
    guard_.onChange = [this](bool running) { showItemsFor(running); };
    pictureFolder_ = platform::programFolder().string();
    // A damaged list is kept aside without a word (the list reports no
    // errors), and its good paths are written in its place.
    if (const std::string problem = recent_.load(); !problem.empty()) {
        if (!platform::setDamagedFileAside(recent_.file(), qs(problem), kTitle, this, false))
            recent_.leaveFileAlone();
        else if (!recent_.entries().empty())
            recent_.save();
    }
    showRecent();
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
    auto item = [this](QMenu* m, const QString& name, const QString& text, auto slot) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, slot] { runCommand(slot); });
        actions_[name] = a;
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    menus_["File"] = file;
    item(file, "Loadx", QStringLiteral("Load Image from File"), [this] { Loadx(); });
    item(file, "mnuLoadCropped", QStringLiteral("Load Cropped Image"), [this] { LoadCroppedImage(); });
    item(file, "Savefile0", QStringLiteral("Save Full Image"), [this] { Savefile(0); });
    item(file, "Savefile1", QStringLiteral("Save Cropped Image"), [this] { Savefile(1); });
    file->addSeparator();
    item(file, "mnuExit", QStringLiteral("Exit"), [this] { Exit(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    filesdash_ = file->addSeparator();
    filesdash_->setVisible(false);
    for (std::size_t i = 0; i < files_items_.size(); ++i) {
        const QString name = QStringLiteral("files%1").arg(i);
        files_items_[i] = item(file, name, QString(), [this, i] {
            if (i < recent_.entries().size())
                LoadPictureFromPath(recent_.entries()[i]);
        });
        files_items_[i]->setVisible(false);
    }

    for (const char* name : kPictureMenus)
        menus_[name] = menuBar()->addMenu(QString::fromLatin1(name));
    QMenu* image = menus_["Image"];
    item(image, "mnuUndo", QStringLiteral("Undo Last"), [this] { RestoreUndoPicture(); });
    item(image, "restorex", QStringLiteral("Undo All"), [this] { UndoAll(); });
    item(image, "mnuRedo", qs(record_.RedoCaption()), [this] { RedoLast(); });
    for (const char* name : {"mnuUndo", "restorex", "mnuRedo"})
        setItemEnabled(QString::fromLatin1(name), false);
    image->addSeparator();
    // The rows of every picture menu, the Image menu's between its own items.
    for (const MenuRow& row : menuRows())
        addMenuRow(row);
    image->addSeparator();
    item(image, "mnuFullPic", QStringLiteral("Show/Hide Full Picture"), [this] { ShowHideFullPicture(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    item(image, "mnuMakePat", QStringLiteral("Make Pattern"), [this] { MakePattern(); })
        ->setVisible(tools_.pattern != nullptr);
    image->addSeparator();
    item(image, "printx", QStringLiteral("Print"), [this] { Print(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    menus_["Help"] = help;
    item(help, "mnuHelp", QStringLiteral("Help"), [this] { Help(); });
    item(help, "mnuAbout", QStringLiteral("About"), [this] {
        AboutForm about(kTitle, QStringLiteral("Kaleidra changes pictures with effects, filters and patterns."),
                        QImage(), AboutForm::Closing::Standard, this);
        about.exec();
    });
}

namespace {
// A caption as a menu shows it: an ampersand is text, not a mnemonic.
QString menuText(const char* caption)
{
    return QString::fromUtf8(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

void FMain::addMenuRow(const MenuRow& row)
{
    const auto found = menus_.find(QString::fromLatin1(row.menu));
    if (found == menus_.end())
        return; // a menu this window does not have
    QMenu* top = found->second;
    const QString name = QString::fromStdString(actionName(row));
    // The submenu an item sits in, made where its first item (or its own
    // row) comes.
    auto submenu = [&](const char* caption) {
        const QString key = QString::fromLatin1(row.menu) + QLatin1Char('/') + QString::fromUtf8(caption);
        QMenu*& sub = submenus_[key];
        if (!sub)
            sub = top->addMenu(menuText(caption));
        return sub;
    };
    if (row.kind == Kind::Submenu) {
        QMenu* sub = submenu(row.caption);
        QAction* a = sub->menuAction();
        a->setObjectName(name);
        actions_[name] = a;
        // Opening the submenu runs its row, which records nothing, so the
        // previous action's undo picture and Redo record stay.
        connect(sub, &QMenu::aboutToShow, this, [this, r = &row] { RunMenuCommand(*this, *engines_, *r); });
        return;
    }
    QMenu* into = *row.submenu ? submenu(row.submenu) : top;
    QAction* a = nullptr;
    if (row.kind == Kind::Separator) {
        a = into->addSeparator();
    } else {
        a = into->addAction(menuText(row.caption));
        connect(a, &QAction::triggered, this,
                [this, r = &row] { runCommand([this, r] { RunMenuCommand(*this, *engines_, *r); }); });
        a->setVisible(offered(row));
    }
    a->setObjectName(name);
    actions_[name] = a;
}

bool FMain::offered(const MenuRow& row) const
{
    switch (row.op) {
    case Op::BlackWhite: return tools_.blackWhite != nullptr;
    case Op::ColourEffects: return tools_.colourEffects != nullptr;
    case Op::Bevel: return tools_.bevel != nullptr;
    case Op::Echo: return tools_.echo != nullptr;
    case Op::Ray: return tools_.ray != nullptr;
    case Op::MixPicture: return tools_.mix != nullptr;
    case Op::AddText: return tools_.text != nullptr;
    case Op::QuickFix: return tools_.quickFix != nullptr;
    case Op::Resize: return tools_.resize != nullptr;
    case Op::Skew: return tools_.skew != nullptr;
    case Op::AnyColour:
    case Op::FindReplace: return tools_.colourPicker != nullptr;
    default: break;
    }
    if (row.kind == Kind::Options)
        return tools_.actionOptions != nullptr;
    if (row.kind == Kind::Outside)
        return tools_.outside != nullptr;
    return true;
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

void FMain::PressTrigger(Trigger trigger)
{
    if (trigger == Trigger::Photofix) {
        if (tools_.quickFix)
            TriggerPhotofix(*this, *engines_, *tools_.quickFix, systemTime);
        return;
    }
    RunTrigger(*this, trigger);
}

QMenu* FMain::menu(const QString& name) const
{
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* FMain::action(const QString& name) const
{
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void FMain::enablePictureMenus(bool enabled)
{
    for (const char* name : kPictureMenus)
        menus_[name]->menuAction()->setEnabled(enabled);
    for (const char* name : kPictureItems)
        setItemEnabled(QString::fromLatin1(name), enabled);
}

void FMain::setItemEnabled(const QString& name, bool enabled)
{
    QAction* a = actions_[name];
    if (enabled)
        heldOff_.erase(a);
    else
        heldOff_.insert(a);
    a->setEnabled(enabled && !guard_.busy());
}

void FMain::showItemsFor(bool commandRunning)
{
    for (const auto& [name, a] : actions_)
        a->setEnabled(!commandRunning && !heldOff_.contains(a));
}

void FMain::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

bool FMain::askSaveFirst()
{
    return platform::msgBox(kSaveFirst, platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1, this) ==
           platform::MsgResult::Yes;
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

// --- Viewport ---

void FMain::ResetViewport()
{
    pane_->move(0, 0);
    pane_->resize(std::max(pic1_.width(), 1), std::max(pic1_.height(), 1));
    vs1_->setValue(0);
    hs1_->setValue(0);
    pane_->show();
    bars_ = viewportBars(pic1_.width(), pic1_.height(), kViewportWidth, kViewportHeight);
    auto apply = [](QScrollBar* bar, const ScrollBarState& s) {
        bar->setEnabled(s.enabled);
        bar->setRange(s.enabled ? s.max : 0, 0);
        bar->setPageStep(std::max(s.largeChange, 1));
        bar->setSingleStep(1);
    };
    apply(hs1_, bars_.horizontal);
    apply(vs1_, bars_.vertical);
}

void FMain::ResetPictureView()
{
    ResetViewport();
    frame_.ResizePixelArrays();
    frame_.SetWorkRegionWhole();
    selectionVisible_ = false;
    timer1_->stop();
    showSelection();
}

void FMain::ShowHideFullPicture()
{
    if (frame1_->isVisible()) {
        frame1_->hide();
        return;
    }
    if (!hs1_->isEnabled() && !vs1_->isEnabled())
        return;
    const PreviewSize s = fitPreview(pic1_.width(), pic1_.height(), image2_->width(), image2_->height());
    image2_->resize(s.imageWidth, s.imageHeight);
    frame1_->resize(s.frameWidth, s.frameHeight);
    image2_->setPixmap(QPixmap::fromImage(pic1_.Image));
    frame1_->show();
    frame1_->raise();
}

bool FMain::eventFilter(QObject* watched, QEvent* event)
{
    if (yielding_ && watched->isWidgetType() && qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window())) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            break;
        }
    }
    if (watched == image2_) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* e = static_cast<QMouseEvent*>(event);
            pressAt_ = e->position().toPoint();
            frameAt_ = frame1_->pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->buttons() == Qt::LeftButton) {
                const QPoint to = e->position().toPoint() + frameAt_ - pressAt_;
                frame1_->move(to);
                frameAt_ = to;
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Progress and preview ---

void FMain::StartProgress(double count, std::string_view caption)
{
    pb1_->Setmax(count - 1);
    pb1_->SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())) + QStringLiteral("..."));
}

void FMain::EndProgress()
{
    pb1_->SetValue(0);
    pb1_->SetCaption(QString());
    RefreshPreview();
}

void FMain::RefreshPreview()
{
    if (frame1_->isVisible())
        image2_->setPixmap(QPixmap::fromImage(pic1_.Image));
}

void FMain::SetProgressValue(double value)
{
    pb1_->SetValue(value);
    letWindowPaint();
}

void FMain::runCommand(const std::function<void()>& command)
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    lastPaint_ = platform::clock().nowMs();
    command();
}

void FMain::letWindowPaint()
{
    if (!guard_.busy() || yielding_)
        return;
    const qint64 now = platform::clock().nowMs();
    if (now - lastPaint_ < paintEveryMs_)
        return;
    // A short wait through the window's pacer runs what is waiting: the
    // paints (the bar's new value among them) and the user's input, whose
    // commands the guard refuses. A tool window whose effect this is gets
    // no input meanwhile: its buttons act when the effect has ended.
    yielding_ = true;
    qApp->installEventFilter(this);
    pacer_.wait(1);
    qApp->removeEventFilter(this);
    yielding_ = false;
    lastPaint_ = platform::clock().nowMs();
}
void FMain::SetProgressMax(double max) { pb1_->Setmax(max); }
void FMain::SetProgressCaption(std::string_view caption)
{
    pb1_->SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}
bool FMain::PreviewVisible() const { return frame1_->isVisible(); }
void FMain::SetPreviewPicture(const QImage& picture) { image2_->setPixmap(QPixmap::fromImage(picture)); }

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

void FMain::RefreshPic1()
{
    pane_->resize(std::max(pic1_.width(), 1), std::max(pic1_.height(), 1));
    pane_->update();
}

void FMain::SetCrosshairVisible(bool visible)
{
    crossVisible_ = visible;
    pane_->setCrosshair(crossVisible_, crossX_, crossY_);
}

void FMain::SetCross(double x, double y)
{
    crossX_ = x;
    crossY_ = y;
    pane_->setCrosshair(crossVisible_, crossX_, crossY_);
}

void FMain::FreezeWindow(bool freeze)
{
    ::FreezeWindow(this, freeze ? 1 : 0);
}

// --- Action frame and undo ---

void FMain::BeginAction(std::string_view name, int number)
{
    if (record_.record(name, number)) {
        actions_["mnuRedo"]->setText(qs(record_.RedoCaption()));
        setItemEnabled(QStringLiteral("mnuRedo"), record_.last().has_value());
    }
    setItemEnabled(QStringLiteral("mnuUndo"), true);
    setItemEnabled(QStringLiteral("restorex"), true);
    EndSelection();
    // Kept in memory, sharing the picture until the command changes it; the
    // file is written only when a tool asks for it (WorkFile).
    if (!pic1_.Image.isNull())
        files_.keep(kUndoPicture, pic1_.Image);
    changed_ = true;
}

void FMain::EndSelection()
{
    selectionDragging_ = false;
    selectionVisible_ = false;
    blinkCount_ = 0;
    showSelection();
}

void FMain::renewPicEx()
{
    picEx_ = std::make_unique<picture::cPictureEx>(this);
    picEx_->BoundPictureBox(pic1_);
}

bool FMain::reloadPicture(std::string_view name)
{
    // Read before clearing: an unreadable file leaves the picture as it is.
    const QImage picture = files_.load(name);
    if (picture.isNull()) {
        message(QStringLiteral("The saved picture cannot be read; the picture stays as it is."));
        return false;
    }
    renewPicEx();
    pic1_.setPicture(picture);
    SyncPictureObject(*this);
    ResetPictureView();
    RefreshPic1();
    return true;
}

void FMain::RestoreUndoPicture()
{
    FreezeWindow(true);
    reloadPicture(kUndoPicture);
    EndProgress();
    FreezeWindow(false);
}

void FMain::UndoAll()
{
    BeginAction("?", -999);
    FreezeWindow(true);
    reloadPicture(kOriginalPicture);
    EndProgress();
    FreezeWindow(false);
}

// --- Loading ---

bool FMain::takeLoadedPicture(const std::string& path, const QImage& picture)
{
    if (picture.isNull()) {
        const std::string why = tools_.browser ? tools_.browser->LoadFailure() : std::string();
        message(QStringLiteral("Error loading file: ") + qs(path) +
                (why.empty() ? QString() : QStringLiteral("\n") + qs(why)));
        return false;
    }
    SetBusyPointer(true);
    BeginAction("?", -999);
    renewPicEx();
    pic1_.setPicture(picture);
    SyncPictureObject(*this);
    RefreshPic1();
    ResetPictureView();
    files_.keep(kOriginalPicture, pic1_.Image);
    files_.keep(kUndoPicture, pic1_.Image);
    changed_ = false;
    // A picture just loaded has nothing to undo.
    setItemEnabled(QStringLiteral("mnuUndo"), false);
    setItemEnabled(QStringLiteral("restorex"), false);
    enablePictureMenus(true);
    setWindowTitle(qs(path));
    // The list cannot be kept (a read-only file or folder): said once.
    if (const platform::WriteResult written = recent_.add(path); !written && !std::exchange(recentNotWrittenTold_, true))
        platform::tellNotWritten(recent_.file(), written, kTitle, this);
    showRecent();
    frame1_->hide();
    SetBusyPointer(false);
    return true;
}

void FMain::Loadx()
{
    handOff_ = QImage();
    const QString folder = QDir::currentPath();
    tools_.browser->ShowModal();
    QDir::setCurrent(folder);
    const std::string path = tools_.browser->Tag();
    if (path.empty())
        return;
    if (changed_ && askSaveFirst())
        return;
    takeLoadedPicture(path, handOff_);
}

void FMain::LoadPictureFromPath(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) {
        message(QStringLiteral("No such file:") + qs(path));
        return;
    }
    if (changed_ && askSaveFirst())
        return;
    handOff_ = QImage();
    tools_.browser->LoadChosenPicture(path);
    takeLoadedPicture(tools_.browser->Tag(), handOff_);
}

void FMain::showRecent()
{
    const auto& entries = recent_.entries();
    for (std::size_t i = 0; i < files_items_.size(); ++i) {
        if (i < entries.size()) {
            files_items_[i]->setText(qs(entries[i]));
            files_items_[i]->setVisible(true);
        }
    }
    if (recent_.separatorShown())
        filesdash_->setVisible(true);
}

// --- Selection ---

bool FMain::hasSelection() const
{
    return selectionVisible_ && selection_.width() > 0 && selection_.height() > 0;
}

bool FMain::selectionBlinking() const { return timer1_->isActive(); }

void FMain::showSelection()
{
    pane_->setSelection(selectionVisible_, selection_, blinkCount_ % 2 == 1);
}

void FMain::pressPicture(Qt::MouseButton button, QPointF at)
{
    if (button == Qt::LeftButton) {
        selectionDragging_ = true;
        selectionStartX_ = picture::roundEven(at.x());
        selectionStartY_ = picture::roundEven(at.y());
        selection_ = QRect(selectionStartX_, selectionStartY_, 0, 0);
        selectionVisible_ = true;
        timer1_->stop();
        blinkCount_ = 0;
    } else {
        selectionVisible_ = false;
        selectionDragging_ = false;
    }
    showSelection();
}

void FMain::movePicture(QPointF at)
{
    if (!selectionDragging_)
        return;
    const int x = picture::roundEven(at.x()), y = picture::roundEven(at.y());
    const int left = std::min(x, selectionStartX_), top = std::min(y, selectionStartY_);
    selection_ = QRect(left, top, std::abs(x - selectionStartX_), std::abs(y - selectionStartY_));
    showSelection();
}

void FMain::releasePicture(QPointF at)
{
    const int x = static_cast<int>(std::floor(at.x())), y = static_cast<int>(std::floor(at.y()));
    if (pic1_.Image.rect().contains(x, y)) {
        const QRgb p = pic1_.Image.pixel(x, y);
        clickedColor_ = qRed(p) | qGreen(p) << 8 | qBlue(p) << 16;
    } else {
        clickedColor_ = -1;
    }
    if (!selectionDragging_) {
        selectionVisible_ = false;
        timer1_->stop();
        blinkCount_ = 0;
        showSelection();
        return;
    }
    movePicture(at);
    selectionDragging_ = false;
    picture4_.clearPicture();
    picture4_.Image = QImage();
    blinkCount_ = 0;
    selectionVisible_ = true;
    pic1_.commitImage();
    if (selection_.width() > 0 && selection_.height() > 0)
        picture4_.setPicture(pic1_.Picture.copy(selection_));
    showSelection();
    timer1_->start();
}

void FMain::blink()
{
    if (!selectionVisible_) {
        timer1_->stop();
        return;
    }
    ++blinkCount_;
    showSelection();
}

void FMain::LoadCroppedImage()
{
    if (!hasSelection()) {
        message(QStringLiteral("Select area first"));
        return;
    }
    if (changed_ && askSaveFirst())
        return;
    BeginAction("?", -999);
    SetClipboardPicture(picture4_.Image);
    pic1_.clearPicture();
    pic1_.setPicture(ClipboardPicture());
    RefreshPic1();
    picEx_->LoadFromFile(std::string());
    PictureResized();
}

void FMain::PictureResized()
{
    ResetViewport();
    frame_.ResizePixelArrays();
    frame_.SetWorkRegionWhole();
}

// --- Saving ---

bool FMain::ConfirmOverwrite(const std::string& path)
{
    return OverwriteQuestion(qs(path), this);
}

void FMain::Savefile(int index)
{
    if (index == 1 && !hasSelection()) {
        message(QStringLiteral("Select area first"));
        return;
    }
    std::string target;
    if (platform::msgBox(QStringLiteral("Update current file: ") + windowTitle(), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::None, 1, this) == platform::MsgResult::Yes) {
        target = windowTitle().toStdString();
    } else {
        gf1_->SetTitle(QStringLiteral("Save Image"));
        gf1_->SetFileTypes(QStringLiteral("JPEG File (*.jpg)|*.jpg|GIF File (*.gif)|*.gif|PNG File (*.png)|*.png|"
                                          "TIFF File (*.tif)|*.tif|BMP File (*.bmp)|*.bmp|"));
        gf1_->SetDefaultDir(qs(ProgramFolder()));
        target = gf1_->GetFileName(QStringLiteral("SAVE")).toStdString();
        if (target.empty())
            return;
        if (!ConfirmOverwrite(target))
            return;
    }
    savePicture(index, target);
}

void FMain::savePicture(int index, const std::string& target)
{
    const QImage& source = index == 0 ? pic1_.Image : picture4_.Image;
    const SaveFormat format = saveFormatOf(target);
    std::string error;
    if (format == SaveFormat::Jpeg) {
        if (!files_.save(kTemporaryPicture, source, &error)) {
            message(QStringLiteral("Failed to Convert\r\n") + qs(error));
            return;
        }
        std::error_code ec;
        const auto length = static_cast<std::int64_t>(std::filesystem::file_size(files_.path(kTemporaryPicture), ec));
        if (tools_.jpegSave) {
            JpegSaveSetup setup;
            setup.originalLength = length;
            setup.infoCaption = "Original size=" + platform::numberText(static_cast<double>(length)) + " bytes";
            setup.preview = files_.load(kTemporaryPicture);
            setup.caption = "Save to: " + target;
            setup.target = target;
            tools_.jpegSave->Prepare(setup);
            tools_.jpegSave->ShowModal();
            return;
        }
        // No quality window installed: written below at a fixed good quality.
    }
    SetBusyPointer(true);
    bool written = false;
    if (format == SaveFormat::Jpeg) {
        written = picture::SaveDIB(source, target, 90, &error);
    } else if (format != SaveFormat::Unknown) {
        written = writeWhilePainting(source, target, format, &error);
    } else {
        error = "the file name must end in .jpg, .gif, .png, .tif or .bmp";
    }
    SetBusyPointer(false);
    if (!written) {
        message(QStringLiteral("Failed to Convert\r\n") + qs(error));
        return;
    }
    changed_ = false;
    std::error_code ec;
    const auto length = std::filesystem::file_size(target, ec);
    message(QStringLiteral("Entire picture copied to:\r\n") + qs(target) + QStringLiteral("\r\n") +
            QString::number(ec ? 0 : length) + QStringLiteral(" bytes"));
}

bool FMain::writeWhilePainting(const QImage& image, const std::string& target, SaveFormat format, std::string* error)
{
    auto hold = guard_.hold(); // commands are refused while the window waits
    std::atomic<bool> done{false};
    bool written = false;
    std::string why;
    // The worker reads its own reference to the picture (shared, never
    // copied); the window does not change the picture while it waits.
    std::thread worker([&, image] {
        written = writePictureFile(image, target, format, &why);
        done = true;
        QMetaObject::invokeMethod(this, [this] { pacer_.finish(); }, Qt::QueuedConnection);
    });
    do {
        if (pacer_.wait(std::max(paintEveryMs_, 1)) == platform::WaitEnd::Stopped)
            break;
    } while (!done);
    worker.join();
    if (error)
        *error = why;
    return written;
}

// --- Printing ---

void FMain::Print()
{
    const platform::MsgResult r = platform::msgBox(QStringLiteral("Print in Landscape-orientation?"),
                                                   platform::MsgButtons::YesNoCancel, kTitle,
                                                   platform::MsgIcon::Question, 1, this);
    if (r == platform::MsgResult::Cancel)
        return;
    const bool hadPrinter = !platform::PrinterObject::defaultPrinterName().isEmpty();
    const std::optional<QString> target =
        platform::choosePrintTarget(this, qs(ProgramFolder()), QStringLiteral("Kaleidra.pdf"));
    if (!target) {
        if (!hadPrinter)
            message(QStringLiteral("No printer is available: nothing was printed."));
        return;
    }
    platform::PrinterObject printer;
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    printer.setOrientation(r == platform::MsgResult::Yes ? platform::PrinterObject::Orientation::Landscape
                                                         : platform::PrinterObject::Orientation::Portrait);
    printer.paintPicture(pic1_.Image, 0, 0);
    if (!printer.endDoc())
        message(QStringLiteral("The picture could not be printed: ") + printer.errorText());
    printer.setOrientation(platform::PrinterObject::Orientation::Portrait);
}

// --- Other commands ---

void FMain::Help() { message(QStringLiteral("Help not available yet")); }

void FMain::MakePattern()
{
    if (tools_.pattern)
        RunMakePattern(*this, *tools_.pattern);
}

void FMain::shutdown()
{
    files_.removeAll();
    closingByCode_ = true;
    close();
}

void FMain::Exit()
{
    if (changed_ && askSaveFirst())
        return;
    shutdown();
}

void FMain::closeEvent(QCloseEvent* event)
{
    // The command that runs has the picture and the work files in hand.
    if (guard_.busy()) {
        event->ignore();
        return;
    }
    if (closingByCode_) {
        event->accept();
        return;
    }
    if (changed_ && askSaveFirst()) {
        event->ignore();
        return;
    }
    files_.removeAll();
    event->accept();
}

} // namespace kaleidra
