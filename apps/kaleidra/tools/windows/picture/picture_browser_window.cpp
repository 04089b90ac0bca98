/*
 * Keeps one folder listing in entries_ and offers it both as a list and as thumbnail pages, which
 * index the same vector. The current folder lives in the host, so folder() and setFolder() work on
 * shared state. viewMode_ decides what the vertical bar means: at 0 it scrolls a single picture,
 * at 1 it selects a page. A choice from either view goes through choose(), which loads the
 * picture, hands it to the host and records path and failure before the dialog closes. busy_ keeps
 * clicks from starting new work while a page is drawn.
 */
#include "apps/kaleidra/tools/windows/picture/picture_browser_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

#include "apps/kaleidra/tools/engines/picture/browser_rules.h"
#include "apps/kaleidra/tools/engines/picture/picture_loader.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_message.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/text.h"

namespace kaleidra {

using platform::qs;

namespace {

// Builds plain buttons and ReleaseButtons alike, so the settings below hold for both kinds.
template <class B>
B* button(QWidget* parent, const char* text, QRect at, const char* tip)
{
    auto* b = new B(QString::fromUtf8(text), parent);
    b->setGeometry(at);
    // No button is the window's default: Enter in the file list presses none.
    b->setAutoDefault(false);
    b->setToolTip(QString::fromUtf8(tip));
    return b;
}

} // namespace

PictureBrowserDialog::PictureBrowserDialog(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Select a File"));
    setFixedSize(450, 438);

    folderBox_ = new QLineEdit(this);
    folderBox_->setGeometry(4, 6, 249, 19);
    // Lets eventFilter() see Enter before the line edit does.
    folderBox_->installEventFilter(this);
    browse_ = button<QPushButton>(this, "...", {257, 6, 30, 21}, "Select a new directory");
    parent_ = button<ReleaseButton>(this, "", {287, 6, 30, 21}, "Move up to parent directory");
    parent_->setIcon(buttonIcon(ButtonPicture::ParentFolder));
    root_ = button<ReleaseButton>(this, "", {317, 6, 30, 21}, "Move to parent drive");
    root_->setIcon(buttonIcon(ButtonPicture::Root));
    cancel_ = button<ReleaseButton>(this, "Cancel", {352, 6, 93, 21}, "Exit without selecting a file");

    fileFrame_ = new QGroupBox(QStringLiteral("ALL Picture Files"), this);
    fileFrame_->setGeometry(2, 31, 345, 165);
    fileList_ = new QListWidget(fileFrame_);
    fileList_->setGeometry(10, 16, 326, 142);

    auto* frame2 = new QGroupBox(QStringLiteral("Types"), this);
    frame2->setGeometry(352, 31, 93, 69);
    constexpr const char* kTips[] = {"Show .bmp files only", "Show .jpg files only", "Show .gif files only",
                                     "Show all picture files"};
    constexpr QPoint kAt[] = {{6, 16}, {46, 16}, {6, 40}, {46, 40}};
    // The index i ties together kTypeFilters, kTips, kAt and types_, and setType() receives it
    // too, so their entries must stay in the same order.
    for (int i = 0; i < 4; ++i) {
        types_[i] = button<ReleaseButton>(frame2, kTypeFilters[i].button, QRect(kAt[i], QSize(40, 23)), kTips[i]);
        connect(types_[i], &ReleaseButton::released, this, [this, i] { setType(i); });
    }

    auto* frame3 = new QGroupBox(QStringLiteral("Picture"), this);
    frame3->setGeometry(352, 110, 93, 85);
    show_ = button<QPushButton>(frame3, "Show", {8, 16, 77, 21}, "View currently clicked file");
    viewAll_ = button<ReleaseButton>(frame3, "View All", {8, 37, 77, 21}, "View all files in the directory");
    load_ = button<ReleaseButton>(frame3, "Load", {8, 58, 77, 21}, "Select clicked file and exit");

    previewArea_ = new QWidget(this);
    previewArea_->setGeometry(2, 198, 430, 220);
    previewCanvas_ = new ImageCanvas(previewArea_);
    previewCanvas_->hide();
    verticalBar_ = new ToolScrollBar(Qt::Vertical, this);
    verticalBar_->setGeometry(431, 200, 16, 220);
    verticalBar_->setLargeChange(10);
    horizontalBar_ = new ToolScrollBar(Qt::Horizontal, this);
    horizontalBar_->setGeometry(2, 418, 445, 16);
    horizontalBar_->setLargeChange(10);

    connect(browse_, &QPushButton::clicked, this, &PictureBrowserDialog::pickFolder);
    connect(parent_, &ReleaseButton::released, this, [this] {
        const std::string f = parentFolderOf(folderBox_->text().toStdString());
        // An empty answer means there is nowhere to go; the present listing then stays. The root
        // button follows the same rule.
        if (!f.empty())
            goTo(f);
    });
    connect(root_, &ReleaseButton::released, this, [this] {
        const std::string f = driveRootOf(folderBox_->text().toStdString());
        if (!f.empty())
            goTo(f);
    });
    connect(show_, &QPushButton::clicked, this, &PictureBrowserDialog::singleView);
    connect(viewAll_, &ReleaseButton::released, this, &PictureBrowserDialog::viewAll);
    connect(load_, &ReleaseButton::released, this, &PictureBrowserDialog::loadSelected);
    connect(cancel_, &ReleaseButton::released, this, &PictureBrowserDialog::cancel);
    connect(verticalBar_, &ToolScrollBar::Change, this, &PictureBrowserDialog::vs1Changed);
    connect(horizontalBar_, &ToolScrollBar::Change, this, &PictureBrowserDialog::hs1Changed);
    connect(previewCanvas_, &ImageCanvas::moved, this, [this](Qt::MouseButtons, QPoint at) { canvasMoved(at); });
    connect(previewCanvas_, &ImageCanvas::released, this, [this](Qt::MouseButton, QPoint at) { canvasReleased(at); });
}

// The reset runs before exec() because the same dialog object can be shown again, and each showing
// has to start without the last one's view.
void PictureBrowserDialog::ShowModal()
{
    activate();
    exec();
}

void PictureBrowserDialog::activate()
{
    pattern_ = kAllPattern;
    fileFrame_->setTitle(QStringLiteral("ALL Picture Files"));
    vs1Busy_ = false;
    previewCanvas_->setToolTip(QString());
    // Set before the bars are reset, so that a change they report then can only move the canvas
    // and not draw a page.
    viewMode_ = 0;
    previewCanvas_->hide();
    // Nothing of the last showing's page or picture stays behind the bars.
    previewCanvas_->setImage(QImage());
    currentPage_ = 0;
    verticalBar_->setRange(0, 0);
    horizontalBar_->setRange(0, 0);
    verticalBar_->setEnabled(false);
    horizontalBar_->setEnabled(false);
    std::string start = withSlash(folder());
    // With no shared folder set, browsing starts in the program folder.
    if (start.empty())
        start = withSlash(host_.ProgramFolder());
    goTo(start);
}

// Returns whether f itself could be listed; false even when the fallback folder was listed in its
// place. Either way the folder box, entries_ and the list end up refilled.
bool PictureBrowserDialog::goTo(const std::string& f)
{
    std::vector<std::string> names;
    const bool listed = listPictureFiles(f, pattern_, names);
    if (!listed) {
        tell(QStringLiteral("No such directory"), this);
        // Back to the last folder that could be listed (the program folder
        // before any), whatever the shared folder says now.
        std::string fallback = lastGood_.empty() ? withSlash(host_.ProgramFolder()) : lastGood_;
        if (!listPictureFiles(fallback, pattern_, names)) {
            fallback.clear();
            names.clear();
        }
        // If a remembered folder can no longer be listed, the shared folder is emptied. If nothing
        // was remembered and the program folder failed as well, the shared folder is left as it
        // was.
        if (!fallback.empty() || !lastGood_.empty())
            setFolder(fallback);
    }
    if (listed)
        setFolder(withSlash(f));
    lastGood_ = folder();
    folderBox_->setText(qs(folder()));
    // With the cursor at the end, the line edit scrolls to the last part of a long path, which
    // names the current folder.
    folderBox_->setCursorPosition(static_cast<int>(folderBox_->text().size()));
    // The list rows are filled from entries_ in the same order, since selectedEntry() uses the row
    // number as an index. Both must be replaced together, here and in relist().
    entries_ = std::move(names);
    fileList_->clear();
    for (const auto& n : entries_)
        fileList_->addItem(qs(n));
    previewCanvas_->hide();
    return listed;
}

// Reads the shared folder, not the text in the box. If listing fails, the old entries stay and no
// message appears, unlike goTo().
void PictureBrowserDialog::relist()
{
    std::vector<std::string> names;
    if (listPictureFiles(folder(), pattern_, names)) {
        entries_ = std::move(names);
        fileList_->clear();
        for (const auto& n : entries_)
            fileList_->addItem(qs(n));
    }
}

void PictureBrowserDialog::setType(int index)
{
    // Has to change before relist(), which filters by pattern_.
    pattern_ = kTypeFilters[index].pattern;
    fileFrame_->setTitle(QString::fromUtf8(kTypeFilters[index].caption));
    relist();
}

bool PictureBrowserDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == folderBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            typedFolder();
            // Returning true consumes the key, so it goes neither to the line edit nor on to the
            // dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PictureBrowserDialog::typedFolder()
{
    goTo(folderBox_->text().toStdString());
}

void PictureBrowserDialog::pickFolder()
{
    std::string start = folderBox_->text().toStdString();
    if (!start.empty() && start.back() == '/')
        start.pop_back();
    const QString chosen = platform::dialogs().folder(QStringLiteral("Select a folder"), qs(start), this);
    // An empty answer means the dialog was cancelled, and the listing stays.
    if (!chosen.isEmpty())
        goTo(chosen.toStdString());
}

std::string PictureBrowserDialog::selectedEntry() const
{
    const int row = fileList_->currentRow();
    // The current row can outlive its selection in a QListWidget, hence the isSelected() test. The
    // range test comes first, so currentItem() is not asked for when there is no row. Callers take
    // an empty string as no selection.
    if (row < 0 || row >= static_cast<int>(entries_.size()) || !fileList_->currentItem()->isSelected())
        return {};
    return entries_[static_cast<std::size_t>(row)];
}

void PictureBrowserDialog::singleView()
{
    if (busy_.busy())
        return;
    vs1Busy_ = false;
    previewCanvas_->setToolTip(QString());
    viewMode_ = 0;
    // Hidden before loading, so with nothing selected or a failed load no earlier picture stays on
    // view.
    previewCanvas_->hide();
    setFolder(withSlash(folderBox_->text().toStdString()));
    const std::string entry = selectedEntry();
    if (entry.empty())
        return;
    const std::string path = folder() + entry;
    LoadedPicture details;
    if (!LoadAnyPicture(path, previewPicture_, &details)) {
        // The reader's own message is preferred; the general text with the path is the fallback.
        tell(details.readerMessage.empty() ? QStringLiteral("Error loading file: ") + qs(path) : qs(details.readerMessage),
             this);
        return;
    }
    if (!details.infoLine.empty())
        setWindowTitle(qs(details.infoLine));
    previewCanvas_->setImage(previewPicture_.Image);
    // fitSingleView() works from the canvas size, so the resize must come before it.
    previewCanvas_->resize(previewPicture_.Image.size());
    fitSingleView();
}

// Sets the bars so that their value is the canvas position itself. In an area 430 wide, a picture
// 1000 wide gets the range 0 to 430 - 1000 = -570 and a large change of 100. A side smaller than
// the area leaves its bar disabled at 0.
void PictureBrowserDialog::fitSingleView()
{
    previewCanvas_->move(0, 0);
    verticalBar_->setRange(0, 0);
    horizontalBar_->setRange(0, 0);
    verticalBar_->setEnabled(false);
    horizontalBar_->setEnabled(false);
    const int w = previewCanvas_->width(), h = previewCanvas_->height();
    // Bars run from 0 down to the (negative) room the picture needs.
    if (w >= previewArea_->width()) {
        horizontalBar_->setEnabled(true);
        horizontalBar_->setRange(0, std::max(-32768, previewArea_->width() - w));
        horizontalBar_->setLargeChange(std::clamp(static_cast<int>(platform::roundHalfEven(w / 10.0)), 1, 32767));
    }
    if (h >= previewArea_->height()) {
        verticalBar_->setEnabled(true);
        verticalBar_->setRange(0, std::max(-32768, previewArea_->height() - h));
        verticalBar_->setLargeChange(std::clamp(static_cast<int>(platform::roundHalfEven(h / 10.0)), 1, 32767));
    }
    previewCanvas_->show();
}

void PictureBrowserDialog::viewAll()
{
    if (busy_.busy())
        return;
    // A snapshot for paging: page count, page contents and tips use it until View All is pressed
    // again.
    fileCount_ = static_cast<int>(entries_.size());
    previewCanvas_->move(0, 0);
    if (fileCount_ == 0) {
        tell(QStringLiteral("No picture files in: ") + qs(folder()), this);
        return;
    }
    previewCanvas_->resize(425, 218);
    previewArea_->resize(430, 218);
    viewMode_ = 1;
    pageCount_ = pageCountFor(fileCount_);
    // Keeps vs1Changed() from drawing while the bar is being set up; page 1 is drawn once, by the
    // explicit call below.
    vs1Busy_ = true;
    verticalBar_->setRange(1, std::min(pageCount_, 32767));
    verticalBar_->setSmallChange(1);
    verticalBar_->setValue(1);
    verticalBar_->setEnabled(true);
    vs1Busy_ = false;
    verticalBar_->setLargeChange(1);
    currentPage_ = 1;
    drawThumbnailPage(1);
    previewCanvas_->show();
}

// Draws a whole page into an off-screen image and then gives it to the canvas in one go. The hold
// on busy_ lasts until the method returns, so clicks and bar changes that arrive meanwhile are
// refused.
void PictureBrowserDialog::drawThumbnailPage(int page)
{
    auto hold = busy_.hold();
    QImage canvas(425, 218, QImage::Format_RGB32);
    canvas.fill(palette().color(QPalette::Window));
    const int first = (page - 1) * kPerPage;
    // With 32 to a page and 70 files, page 3 starts at index 64 and holds 6. The clamp gives 0
    // instead of a negative count for a page past the end.
    const int onPage = std::clamp(fileCount_ - first, 0, kPerPage);
    host_.SetBusyPointer(true);
    host_.StartProgress(onPage, "Loading");
    {
        // The inner block ends the painter before the canvas is handed on.
        QPainter painter(&canvas);
        painter.setPen(palette().color(QPalette::WindowText));
        picture::PictureBox cell;
        for (int i = 0; i < onPage; ++i) {
            const int x = (i % kCellColumns) * kCellSize, y = (i / kCellColumns) * kCellSize;
            const std::size_t entry = static_cast<std::size_t>(first + i);
            // entries_ is checked because relist() can shorten it while fileCount_ keeps its old
            // value. A file that does not load leaves its cell empty but still framed, so later
            // files keep their places and canvas positions still match indexes.
            if (entry < entries_.size() && LoadAnyPicture(folder() + entries_[entry], cell))
                painter.drawImage(QRect(x, y, kCellSize, kCellSize), cell.Image);
            // The outline reaches one pixel past the cell size, so neighbouring cells share a
            // line.
            painter.drawRect(x, y, kCellSize, kCellSize);
            // Progress moves at the end of each row and at the last cell, not for each picture.
            if (i % kCellColumns == kCellColumns - 1 || i == onPage - 1)
                host_.SetProgressValue(i);
        }
    }
    previewCanvas_->setImage(canvas);
    horizontalBar_->setEnabled(false);
    host_.EndProgress();
    host_.SetBusyPointer(false);
}

// In page mode the value is a page number; otherwise it is the canvas's top edge, so -120 shows
// the picture from its row 120 down.
void PictureBrowserDialog::vs1Changed(int value)
{
    if (viewMode_ == 1) {
        if (vs1Busy_ || busy_.busy())
            return;
        // Recorded before drawing, because canvasMoved() and canvasReleased() use it to turn a
        // position into a file index.
        currentPage_ = value;
        drawThumbnailPage(value);
        previewCanvas_->setFocus();
        return;
    }
    previewCanvas_->move(previewCanvas_->x(), value);
    previewCanvas_->setFocus();
}

void PictureBrowserDialog::hs1Changed(int value)
{
    // The value is zero or negative, as set in fitSingleView(), and so is used as x unchanged.
    previewCanvas_->move(value, previewCanvas_->y());
    previewCanvas_->setFocus();
}

void PictureBrowserDialog::canvasMoved(QPoint at)
{
    if (viewMode_ != 1)
        return;
    const int index = thumbnailIndexAt(currentPage_, at.x(), at.y(), static_cast<int>(entries_.size()));
    // A negative index means no thumbnail lies under the pointer, and the tip is cleared so that
    // the last file's text does not linger.
    previewCanvas_->setToolTip(index < 0 ? QString()
                                : qs(thumbnailTip(index, fileCount_, folder(), entries_[static_cast<std::size_t>(index)])));
}

void PictureBrowserDialog::canvasReleased(QPoint at)
{
    if (viewMode_ != 1 || busy_.busy())
        return;
    // The same lookup as in canvasMoved(), so the tip names the file that a click will pick.
    const int index = thumbnailIndexAt(currentPage_, at.x(), at.y(), static_cast<int>(entries_.size()));
    if (index >= 0)
        choose(folder() + entries_[static_cast<std::size_t>(index)]);
}

void PictureBrowserDialog::loadSelected()
{
    if (busy_.busy())
        return;
    // Checked before anything is changed, so pressing Load with no selection leaves the view and
    // the folder alone.
    if (selectedEntry().empty()) {
        tell(QStringLiteral("Select a file to load"), this);
        return;
    }
    viewMode_ = 0;
    setFolder(withSlash(folderBox_->text().toStdString()));
    choose(folder() + selectedEntry());
}

void PictureBrowserDialog::choose(const std::string& path)
{
    // Must come before done(), since the caller reads the tag and the failure once exec() returns.
    // The dialog is accepted even when the file did not load; LoadFailure() tells the two cases
    // apart.
    LoadChosenPicture(path);
    hide();
    done(QDialog::Accepted);
}

// Needs no visible window, so it can also be called directly with a path.
void PictureBrowserDialog::LoadChosenPicture(const std::string& path)
{
    LoadedPicture details;
    const bool ok = LoadAnyPicture(path, previewPicture_, &details);
    if (!details.infoLine.empty())
        setWindowTitle(qs(details.infoLine));
    // A failed file hands over no picture, so the caller reports it.
    host_.SetClipboardPicture(ok ? previewPicture_.Image : QImage());
    failure_ = ok ? std::string() : details.reason;
    // Set on failure too, so a filled tag means that a file was chosen, not that it loaded.
    tag_ = path;
}

void PictureBrowserDialog::cancel()
{
    reject();
}

void PictureBrowserDialog::reject()
{
    if (busy_.busy())
        return;
    // An empty tag is how the caller sees that nothing was chosen, so a path from an earlier
    // showing must not survive.
    tag_.clear();
    failure_.clear();
    QDialog::reject();
}

void PictureBrowserDialog::closeEvent(QCloseEvent* event)
{
    if (busy_.busy()) {
        // Ignoring the event keeps the window open until the page is finished.
        event->ignore();
        return;
    }
    tag_.clear();
    // For a visible dialog Qt's handler calls reject(), which clears failure_ as well.
    QDialog::closeEvent(event);
}

} // namespace kaleidra
