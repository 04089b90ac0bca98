/*
 * Draws thumbnails and icons page by page into images, takes finished size-bar pages, and shows
 * one page at a time in the page box beside a scroll bar. kind_ says what the page box holds and
 * decides what the mouse and the chart button do; the scroll bar asks ViewMode first and kind_
 * after it. Drawing a page also stores the geometry that later turns a pointer position into a
 * picture or icon, so hit tests hold only for the page drawn last. Code that moves the scroll bar
 * sets scrollByCode_ around it where the move must not draw a page.
 */
#include "apps/viewer/view/page_views.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/view_widgets.h"
#include "apps/viewer/view/main_services.h"
#include "apps/viewer/view/page_box.h"
#include "apps/viewer/view/picture_file.h"
#include "apps/viewer/view/view_messages.h"
#include "controls/common/AskFileName.h"
#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/chart/grid_listing.h"
#include "files/chart/size_chart.h"
#include "files/paths.h"
#include "files/tree/file_nodes.h"
#include "files/talk.h"
#include "files/view_kinds.h"
#include "files/view_window.h"
#include "platform/grid.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QLabel>
#include <QAction>

#include <algorithm>

namespace viewer {

using platform::kTwipsPerPixel;
using platform::px;

PageViews::PageViews(ViewWindow& window, const ViewWidgets& widgets, MainWindowServices& main,
                     platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window), session_(window.session()), ui_(widgets), main_(main)
{
    connect(ui_.pageBox, &PageBox::mouseMoved, this, [this](Qt::MouseButtons, int x, int y) { pageMouseMoved(x, y); });
    connect(ui_.pageBox, &PageBox::mousePressed, this, [this](Qt::MouseButton b, int, int) { pageMousePressed(b); });
    connect(ui_.pageBox, &PageBox::mouseReleased, this, [this](Qt::MouseButton b, int, int) { pageMouseReleased(b); });
    connect(ui_.pageScroll, &QScrollBar::valueChanged, this, &PageViews::scrollthumbChanged);
    connect(ui_.chartButton, &QToolButton::clicked, this, &PageViews::chartButtonReleased);
    ui_.chartButton->installEventFilter(this);
    ui_.sizeTab->installEventFilter(this);
}

// Only the kind goes: the stored pages and the hovered picture or icon stay, unlike in clearTags.
void PageViews::forgetPageKind()
{
    kind_ = PageKind::None;
}

PageBox* PageViews::pageBox() const { return ui_.pageBox; }
QScrollBar* PageViews::pageScroll() const { return ui_.pageScroll; }
QLabel* PageViews::sizeTab() const { return ui_.sizeTab; }
QToolButton* PageViews::chartButton() const { return ui_.chartButton; }
QAction* PageViews::sizeBarCommand() const { return ui_.sizeBarCommand; }

// Drops on the chart button and drags of the SIZE tab arrive here, as both widgets have this
// object as their event filter. Returning true keeps an event from the widget itself.
bool PageViews::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.chartButton) {
        const DropStep drop = viewerDropStep(event);
        if (drop.dropped)
            dropOnChartButton(*drop.dropped);
        return drop.handled || QObject::eventFilter(watched, event);
    }
    const auto type = event->type();
    if (watched == ui_.sizeTab &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
        sizeTabEvent(event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The SIZE tab follows the pointer while the left button is held; on release
// the bars are drawn again from the tab's place, on the page shown before.
void PageViews::sizeTabEvent(QEvent* event)
{
    auto* m = static_cast<QMouseEvent*>(event);
    // The position is relative to the tab, not to the window, so it has to be added to the tab's
    // left edge.
    const int x = m->position().toPoint().x() * kTwipsPerPixel;
    if (event->type() == QEvent::MouseButtonPress) {
        sizeTabDragLeft_ = ui_.sizeTab->x() * kTwipsPerPixel;
    } else if (event->type() == QEvent::MouseMove) {
        if (sizeTabDragLeft_ && m->buttons() == Qt::LeftButton) {
            // The left edge lands under the pointer and is stored for the next move, which is
            // measured from the tab's new place. With the edge at 3000 twips and the pointer 2
            // pixels in, it becomes 3000 + 30 = 3030.
            const int left = x + *sizeTabDragLeft_;
            ui_.sizeTab->move(px(left), ui_.sizeTab->y());
            sizeTabDragLeft_ = left;
        }
    } else {
        const int left = x + sizeTabDragLeft_.value_or(0);
        // Read before the redraw, because showChartPages puts the scroll bar back to 0. The value
        // is set again without scrollByCode_, so that scrollthumbChanged brings up that page's
        // image.
        const int page = ui_.pageScroll->value();
        w_.drawSizeChart(static_cast<float>(left));
        if (page > 0)
            ui_.pageScroll->setValue(page);
        sizeTabDragLeft_.reset();
        ui_.sizeTab->show();
        ui_.sizeTab->raise();
    }
}

void PageViews::showPictureThumbnails()
{
    auto& st = session_.state;
    const int n = static_cast<int>(main_.pictureList().size());
    if (n == 0) {
        tell("no pictures found");
        return;
    }
    st.PageItemCount = n;
    // Pages count from 0. A list that just fills one page gives 0 here, one picture more gives 1;
    // the empty list has already returned.
    const int last = (n - 1) / kThumbsPerPage;
    st.ViewMode = files::ViewKind::Thumbnails;
    kind_ = PageKind::Pictures;
    pages_.clear();
    // A changed range or value would make scrollthumbChanged build a page of its own accord; the
    // first page is built once, below.
    scrollByCode_ = true;
    ui_.pageScroll->setRange(0, last);
    ui_.pageScroll->setValue(0);
    scrollByCode_ = false;
    buildThumbnailPage(0);
    // drawIconPage disables the bar when its icons fit on one page, so it is enabled again here.
    ui_.pageScroll->setEnabled(true);
    tell(platform::numberText(n) + " pictures\r\n" + platform::numberText(last + 1) + " pages");
}

void PageViews::redrawThumbnailPage()
{
    buildThumbnailPage(ui_.pageScroll->value());
    ui_.pageScroll->show();
    ui_.pageScroll->setEnabled(true);
    ui_.pageScroll->raise();
}

// Draws one page from the picture list and makes it the current view. An empty list or a page past
// the end runs no turn of the loop and leaves a white page.
void PageViews::buildThumbnailPage(int page)
{
    auto& st = session_.state;
    const auto& list = main_.pictureList();
    // With 20 pictures to a page, say, page 2 would run from index 40 to 59, cut to 44 when the
    // list holds 45.
    int last = kThumbsPerPage * page + kThumbsPerPage - 1;
    const int first = last - (kThumbsPerPage - 1);
    last = std::min(last, static_cast<int>(list.size()) - 1);
    files::talk().busyPointer(true);
    // Kept across ClearViewWindow and put back under scrollByCode_ below, so that restoring the
    // value does not start another build.
    const int keep = ui_.pageScroll->value();
    files::ClearViewWindow(st, w_);
    const auto& a = st.ViewArea;
    const int w = a.Width - w_.scrollBarWidth(), h = a.Height;
    ui_.pageBox->setGeometry(px(a.Left), px(a.Top), px(w), px(h));
    ui_.pageScroll->setGeometry(px(a.Left + w), px(a.Top), px(w_.scrollBarWidth()), px(h));
    thumbGeometry_ = thumbGeometry(w, h);
    // At least one pixel each way: an image with a zero side is null and cannot be painted on.
    QImage img(std::max(1, px(w)), std::max(1, px(h)), QImage::Format_RGB32);
    img.fill(Qt::white);
    files::StartLongWork();
    {
        // The painter's block closes before the image is copied to pages_ and the page box, so
        // painting has ended by then.
        QPainter p(&img);
        int k = 0;
        for (int i = first; i <= last; ++i) {
            // A cancel keeps what is drawn so far: the remaining cells stay white, and the page is
            // still stored and shown.
            if (files::PollCancel())
                break;
            // Cells are numbered from 1 on each page, whatever the index in the list.
            const auto [x, y] = thumbCellOrigin(thumbGeometry_, ++k);
            const QRect cell(px(x), px(y), px(thumbGeometry_.cellWidth), px(thumbGeometry_.cellHeight));
            const QImage pic = loadPicture(list[static_cast<std::size_t>(i)]);
            // A picture that does not load still takes its cell and gets a frame. Skipping the
            // cell would shift the later ones away from the index that thumbPictureAt finds.
            if (!pic.isNull())
                p.drawImage(cell, pic);   // stretched to the cell
            p.setPen(w_.palette().windowText().color());
            p.drawRect(cell);
        }
    }
    pages_[page] = img;
    ui_.pageBox->setPage(img);
    ui_.pageBox->show();
    ui_.pageBox->raise();
    scrollByCode_ = true;
    ui_.pageScroll->setValue(keep);
    scrollByCode_ = false;
    ui_.pageScroll->show();
    ui_.pageScroll->raise();
    kind_ = PageKind::Pictures;
    st.ViewMode = files::ViewKind::Thumbnails;
    ui_.textBox->hide();
    files::talk().busyPointer(false);
}

// Refills the main window's own picture list from the basket. Thumbnail pages and hovering index
// that same list, so a page drawn before this call no longer matches it until it is drawn again.
void PageViews::collectBasketPictures()
{
    const std::string pattern = platform::toUpper(
        files::ExtListToPattern(session_.state.FilterTab[1].Extensions, 1));
    auto& list = main_.pictureList();
    list.clear();
    const auto& g = session_.basket.grid;
    // Row 0 is passed over, so a basket grid of one row leaves the list empty.
    for (int r = 1; r < g.rows(); ++r) {
        const std::string t = platform::ss(g.text(r, 2));
        const auto dot = t.rfind('.');
        if (dot == std::string::npos)
            continue;
        // Both sides are in capitals, so "photo.Jpg" is looked up as "JPG".
        if (pattern.find(platform::toUpper(t.substr(dot + 1))) != std::string::npos)
            list.push_back(t);
    }
    std::sort(list.begin(), list.end(), [](const std::string& x, const std::string& y) {
        return platform::compareNoCase(x, y) < 0;
    });
}

// Thumbnail and icon pages are drawn afresh on each move of the bar; size-bar pages come ready
// from pages_, and a page not found there leaves the shown one in place.
void PageViews::scrollthumbChanged(int value)
{
    if (value == -1 || scrollByCode_)
        return;
    const files::ViewKind mode = session_.state.ViewMode.mode;
    if (mode == files::ViewKind::Thumbnails) {
        buildThumbnailPage(value);
    } else if (mode == files::ViewKind::Icons) {
        drawIconPage(value);
    } else if (files::isSizeBars(kind_)) {
        auto it = pages_.find(value);
        if (it != pages_.end()) {
            ui_.pageBox->setPage(it->second);
            ui_.pageBox->show();
            ui_.pageBox->raise();
            files::SetViewStatus2(w_, "");
        }
    }
    ui_.pageScroll->show();
    ui_.pageScroll->setEnabled(true);
    ui_.pageScroll->raise();
    // The page box was raised above the tab, so a tab in use has to come up again.
    if (!ui_.sizeTab->isHidden())
        ui_.sizeTab->raise();
}

// The index counts from 0, the icon file from 1. Missing bytes give a null image, which
// drawIconPage leaves out.
QImage PageViews::iconPicture(int index) const
{
    const auto bytes = icons_.iconFile(index + 1);
    if (!bytes)
        return {};
    return QImage::fromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), "ICO");
}

void PageViews::showIcons()
{
    auto& st = session_.state;
    files::ClearViewWindow(st, w_);
    pages_.clear();
    ui_.pageBox->setToolTip({});
    const auto load = icons_.load(st.CurrentViewFile);
    // A failed load counts as no icons, so it ends in the same message as a file without them. The
    // count must be set before drawIconPage, which stops at it.
    iconCount_ = load == IconFile::Load::Ok ? static_cast<int>(icons_.images().size()) : 0;
    if (iconCount_ < 1) {
        files::ClearViewWindow(st, w_);
        tell("no icons in this files");
        return;
    }
    st.PageItemCount = iconCount_;
    ui_.sizeTab->hide();
    files::SetViewStatus1(w_, st.CurrentViewFile);
    files::SetViewStatus2(w_, platform::numberText(iconCount_) + " icons");
    drawIconPage(0);
    // Only now can the pages be counted, as drawIconPage works out the geometry.
    const int pages = iconPageCount(iconCount_, iconGeometry_);
    tell(platform::numberText(iconCount_) + " icons\r\n" + platform::numberText(pages) + " pages");
    st.ViewMode = files::ViewKind::Icons;
    kind_ = PageKind::Icons;
}

void PageViews::drawIconPage(int page)
{
    auto& st = session_.state;
    const auto& a = st.ViewArea;
    const double w = a.Width - w_.scrollBarWidth();
    // Worked out again for each page, so a changed view area takes effect, and pageMouseMoved then
    // measures with the same geometry.
    iconGeometry_ = iconGeometry(w, a.Height, kTwipsPerPixel, kTwipsPerPixel);
    st.PageColumns = iconGeometry_.columns;
    st.PageRows = iconGeometry_.rows;
    st.PageCellWidth = st.PageCellHeight = iconGeometry_.cell;
    QImage img(std::max(1, static_cast<int>(w) / kTwipsPerPixel), std::max(1, px(a.Height)), QImage::Format_RGB32);
    img.fill(ui_.textBox->palette().base().color());
    {
        QPainter p(&img);
        // One before the page's first icon, because the loop raises it before use: page 2 at 12
        // icons a page starts at 23 and draws 24 first.
        int i = page * iconGeometry_.perPage() - 1;
        for (int r = 1; r <= iconGeometry_.rows; ++r)
            for (int c = 1; c <= iconGeometry_.columns; ++c) {
                // Past the last icon both loops end at once and the rest of the page keeps its
                // background.
                if (++i >= iconCount_)
                    goto done;
                const auto [x, y] = iconCellOrigin(iconGeometry_, c, r);
                const QImage icon = iconPicture(i);
                if (!icon.isNull())
                    p.drawImage(x, y, icon);
            }
    done:;
    }
    pages_[page] = img;
    ui_.pageBox->setGeometry(px(a.Left) + 1, px(a.Top) + 1, static_cast<int>(w) / kTwipsPerPixel, px(a.Height));
    ui_.pageBox->setPage(img);
    ui_.pageBox->show();
    ui_.pageBox->raise();
    ui_.pageScroll->setGeometry(px(a.Left + a.Width - w_.scrollBarWidth()), px(a.Top), px(w_.scrollBarWidth()), px(a.Height));
    const int pages = iconPageCount(iconCount_, iconGeometry_);
    // Without the flag, a changed value would come back through scrollthumbChanged and draw this
    // page a second time.
    scrollByCode_ = true;
    ui_.pageScroll->setRange(0, std::max(0, pages - 1));
    ui_.pageScroll->setValue(page);
    scrollByCode_ = false;
    ui_.pageScroll->setEnabled(pages > 1);
    ui_.pageScroll->show();
    ui_.pageScroll->raise();
    st.ViewMode = files::ViewKind::Icons;
    kind_ = PageKind::Icons;
    ui_.textBox->hide();
}

// Finds what lies under the pointer and keeps it for the clicks, which carry no position here. At
// most one of hoveredIcon_ (from 1, 0 for none) and hoveredPicture_ ("" for none) is set by a hit;
// size bars leave both alone.
void PageViews::pageMouseMoved(int x, int y)
{
    auto& st = session_.state;
    if (kind_ == PageKind::Icons) {
        const int icon = iconAt(iconGeometry_, x, y, ui_.pageScroll->value(), kTwipsPerPixel, kTwipsPerPixel);
        // The second test rejects the strip right of the last column. With 5 columns and a cell of
        // 40, x must stay below 5 * (15 * 40 + 10) = 3050 twips.
        if (icon <= st.PageItemCount - 1 && x < iconGeometry_.columns * (kTwipsPerPixel * iconGeometry_.cell + 10)) {
            hoveredIcon_ = icon + 1;
            hoveredPicture_.clear();
            files::SetViewStatus2(w_, "icon" + platform::numberText(icon + 1) + " of" + platform::numberText(st.PageItemCount));
            files::SetViewStatus1(w_, st.CurrentViewFile);
        } else {
            files::SetViewStatus2(w_, "");
            hoveredIcon_ = 0;
        }
    } else if (kind_ == PageKind::Pictures) {
        const int i = thumbPictureAt(thumbGeometry_, x, y, ui_.pageScroll->value());
        const auto& list = main_.pictureList();
        // The list is tested as well as the stored count, since it may have been refilled after
        // that count was taken.
        if (i > st.PageItemCount - 1 || i >= static_cast<int>(list.size()) || i < 0) {
            files::SetViewStatus1(w_, "");
            files::SetViewStatus2(w_, "");
            hoveredPicture_.clear();
        } else {
            hoveredPicture_ = list[static_cast<std::size_t>(i)];
            hoveredIcon_ = 0;
            files::SetViewStatus1(w_, hoveredPicture_);
            files::SetViewStatus2(w_, "picture" + platform::numberText(i + 1) + " of" + platform::numberText(st.PageItemCount));
        }
    }
}

// On a thumbnail page the right button offers a copy, and the left shows the hovered picture on
// its own until pageMouseReleased hides it.
void PageViews::pageMousePressed(Qt::MouseButton button)
{
    if (kind_ != PageKind::Pictures)
        return;
    if (button == Qt::RightButton) {
        thumbRightClick();
    } else if (button == Qt::LeftButton && !hoveredPicture_.empty()) {
        const QImage img = loadPicture(hoveredPicture_);
        w_.setStretchPicture(false);
        ui_.picture->setPicture(img);
        // The viewport has not been shown for a picture that failed to load.
        if (img.isNull())
            return;
        const QRect area = ui_.textBox->geometry();
        const double rw = double(img.width()) / std::max(1, area.width());
        const double rh = double(img.height()) / std::max(1, area.height());
        ui_.pictureViewport->setGeometry(ui_.pageBox->x(), ui_.pageBox->y(), area.width(), area.height());
        w_.setStretchPicture(true);
        // Each side is divided by the other side's ratio, which keeps the picture's proportions:
        // 1000 by 500 in an area of 400 by 400 has ratios 2.5 and 1.25 and becomes 320 by 160.
        ui_.picture->setGeometry(0, 0, static_cast<int>(area.width() / rh), static_cast<int>(area.height() / rw));
        ui_.picture->show();
        ui_.pictureViewport->show();
        ui_.pictureViewport->raise();
    }
}

void PageViews::pageMouseReleased(Qt::MouseButton button)
{
    if (kind_ == PageKind::Icons && button == Qt::RightButton) {
        if (hoveredIcon_ == 0)
            return;
        iconRightClick(hoveredIcon_);
    } else if (kind_ == PageKind::Pictures && button == Qt::LeftButton && ui_.pictureViewport->isVisible()) {
        ui_.pictureViewport->hide();
        ui_.pageBox->show();
        ui_.pageBox->raise();
        ui_.pageScroll->raise();
    }
}

void PageViews::iconRightClick(int n)
{
    auto& st = session_.state;
    // At -1 the file is read again; a failed or empty reading returns with the count still at -1,
    // so the next click reads once more. Getting through the dialog raises it to 0, and later
    // clicks use the icons already loaded.
    if (st.IconSaveCount == -1) {
        // The pages were drawn from this scan; read again in case the file changed.
        const auto load = icons_.load(st.CurrentViewFile);
        if (load != IconFile::Load::Ok) {
            tellIconLoad(load);
            return;
        }
        if (icons_.images().empty())
            return;
    }
    QString folder = platform::qs(main_.port().currentFolder());
    // The filter is a label and a pattern, each closed by a zero character. They are joined piece
    // by piece because a plain literal would end at its first zero.
    const QString target = AskFileName(&w_, 1, platform::qs("Select file to save icon#" + platform::numberText(n)),
                                       QString("Icon Files (*.ico)") + QChar(0) + "*.ico" + QChar(0), "", folder);
    if (!target.isEmpty())
        SaveIconImage(icons_, n, platform::ss(target));
    ++st.IconSaveCount;
}

void PageViews::thumbRightClick()
{
    // Nothing under the pointer: nothing to ask about.
    if (hoveredPicture_.empty())
        return;
    // A copy, so the picture asked about is the one loaded even if the pointer has meanwhile
    // changed hoveredPicture_.
    const std::string path = hoveredPicture_;
    if (!yesNo(path + "\r\ncopy to clipboard (use CTRL-V to paste)?", kViewTitle))
        return;
    const QImage img = loadPicture(path);
    if (img.isNull()) {
        tell("unable to load:\r\n" + path);
        return;
    }
    // Cleared only after the picture has loaded, so a failure leaves the clipboard as it was.
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(img);
    tell(path + "\r\ncopied, use CTRL-V to paste");
}

QFont PageViews::pageFont() const
{
    return w_.font();
}

// Takes over finished chart pages under keys from 0. Neither kind_ nor ViewMode is set here, yet
// scrollthumbChanged turns these pages only when kind_ is one of the size-bar kinds and ViewMode
// is neither Thumbnails nor Icons.
void PageViews::showChartPages(const files::SizeChart& chart)
{
    pages_.clear();
    for (std::size_t i = 0; i < chart.pages.size(); ++i)
        pages_[static_cast<int>(i)] = chart.pages[i];
    const auto& area = session_.state.ViewArea;
    ui_.pageBox->setGeometry(px(area.Left), px(area.Top), px(area.Width - w_.scrollBarWidth()), px(area.Height));
    // A chart without pages gives a null image, and the page box shows its plain background.
    ui_.pageBox->setPage(pages_.empty() ? QImage() : pages_[0]);
    ui_.pageBox->show();
    ui_.pageBox->raise();
    scrollByCode_ = true;
    ui_.pageScroll->setRange(0, std::max(0, static_cast<int>(chart.pages.size()) - 1));
    ui_.pageScroll->setValue(0);
    scrollByCode_ = false;
    ui_.pageScroll->setGeometry(px(area.Left + area.Width - w_.scrollBarWidth()), px(area.Top), 16, px(area.Height));
    ui_.pageScroll->show();
    ui_.pageScroll->raise();
    // The tab marks where the bars begin, and a drag in sizeTabEvent starts from this place.
    ui_.sizeTab->move(px(static_cast<int>(chart.barStart)), px(area.Top));
    ui_.sizeTab->show();
    ui_.sizeTab->raise();
}

// Works as a switch: with no bars showing it draws them from the tab's place, otherwise it puts
// back the grid they were drawn from.
void PageViews::chartButtonReleased()
{
    ui_.chartButton->setChecked(false);
    auto& st = session_.state;
    if (!files::isSizeBars(kind_)) {
        st.ChartBarStart = static_cast<float>(ui_.sizeTab->x() * kTwipsPerPixel);
        w_.drawSizeChart(st.ChartBarStart);
        return;
    }
    ui_.pageBox->hide();
    if (kind_ == PageKind::GridBars) {
        ui_.tableGrid->show();
        ui_.tableGrid->raise();
        ui_.tableGrid->setFocus();
    } else if (kind_ == PageKind::BasketBars) {
        if (session_.basket.grid.rows() > 1) {
            ui_.basketGrid->show();
            ui_.basketGrid->raise();
            ui_.basketGrid->setFocus();
        } else {
            ui_.basketGrid->hide();
        }
    }
    // Reset only after the tests above have used it; the next click then draws the bars again.
    kind_ = PageKind::None;
    ui_.sizeTab->hide();
    ui_.sizeBarCommand->setEnabled(true);
}

// A drop from the file list charts the basket or the listed files, one from the folder tree lists
// that folder first. kind_ is set before each drawSizeChart call, as it tells which grid the bars
// belong to.
void PageViews::dropOnChartButton(DragSource source)
{
    auto& tree = main_.port().fileTree();
    if (source == DragSource::FileList) {
        main_.endFileTreeDrag();
        const int node = main_.pressedFileNode();
        // 0 means no drag began on a node, and a number past the count is no longer in the tree.
        if (node <= 0 || node > tree.count())
            return;
        if (files::IsBasketRoot(tree, node)) {
            kind_ = PageKind::BasketBars;
            w_.drawSizeChart(-1);
            session_.tableGrid.setTag({});
            session_.tableGridContent = files::TableGridContent::Other;
            w_.sheets().syncTable();
            return;
        }
        // Besides the basket, only node 1 counts, or with grouping on a direct child of it.
        // Another node is forgotten and nothing is drawn.
        if (!(node == 1 || (main_.fileTreeGrouping() != 0 && tree.parentIndex(node) == 1))) {
            main_.clearPressedFileNode();
            return;
        }
        main_.triggerFileSizes();
        kind_ = PageKind::GridBars;
        w_.drawSizeChart(-1);
    } else if (source == DragSource::FolderTree) {
        const std::string key = main_.openingFolderKey();
        if (key.empty() || main_.pathLabelx().empty())
            return;
        main_.port().setPathLabels(key);
        std::string folder = key;
        // back() needs a character, which the test for an empty key above provides.
        if (folder.back() != '/')
            folder += '/';
        files::ListFolderInGrid(session_, w_, folder, files::FolderNodeKind::Plain);
        w_.sheets().syncTable();
        // Row 0 alone means nothing was listed, so no chart is drawn.
        if (ui_.tableGrid->model().rows() > 1) {
            kind_ = PageKind::GridBars;
            w_.drawSizeChart(-1);
        }
        main_.clearOpeningFolderNode();
    }
}

void PageViews::setScrollThumb(int minimum, int value)
{
    // A negative minimum moves the bar silently; otherwise the move may draw a page through
    // scrollthumbChanged.
    if (minimum < 0) {
        scrollByCode_ = true;
        ui_.pageScroll->setMinimum(minimum);
        ui_.pageScroll->setValue(value);
        scrollByCode_ = false;
        return;
    }
    ui_.pageScroll->setMinimum(minimum);
    ui_.pageScroll->setValue(value);
    // setValue sends no signal when the value stays the same, so the icon page is drawn here in
    // either case.
    if (session_.state.ViewMode == files::ViewKind::Icons)
        drawIconPage(value);
}

// With the hovered picture and icon gone, a click cannot act on something from the page shown
// before. The images in pages_ stay.
void PageViews::clearTags()
{
    kind_ = PageKind::None;
    hoveredPicture_.clear();
    hoveredIcon_ = 0;
    ui_.pageBox->setToolTip({});
}

} // namespace viewer
