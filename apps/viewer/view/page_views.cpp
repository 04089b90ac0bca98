#include "apps/viewer/view/page_views.h"

#include "apps/viewer/view/ViewWindow.h"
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
#include "files/talk.h"
#include "files/view_kinds.h"
#include "files/view_window.h"
#include "platform/grid.h"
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

PageViews::PageViews(ViewWindow& window, MainWindowServices& main, platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window), main_(main)
{
    connect(w_.ThumbPic, &PageBox::mouseMoved, this, [this](Qt::MouseButtons, int x, int y) { pageMouseMoved(x, y); });
    connect(w_.ThumbPic, &PageBox::mousePressed, this, [this](Qt::MouseButton b, int, int) { pageMousePressed(b); });
    connect(w_.ThumbPic, &PageBox::mouseReleased, this, [this](Qt::MouseButton b, int, int) { pageMouseReleased(b); });
    connect(w_.Scrollthumb, &QScrollBar::valueChanged, this, &PageViews::scrollthumbChanged);
    connect(w_.BarChartctrl, &QToolButton::clicked, this, &PageViews::chartButtonReleased);
    w_.BarChartctrl->installEventFilter(this);
    w_.Sizebartab->installEventFilter(this);
}

void PageViews::forgetPageKind()
{
    kind_ = PageKind::None;
}

bool PageViews::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == w_.BarChartctrl) {
        const DropStep drop = viewerDropStep(event);
        if (drop.dropped)
            dropOnChartButton(*drop.dropped);
        return drop.handled || QObject::eventFilter(watched, event);
    }
    const auto type = event->type();
    if (watched == w_.Sizebartab &&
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
    const int x = m->position().toPoint().x() * kTwipsPerPixel;
    if (event->type() == QEvent::MouseButtonPress) {
        sizeTabDragLeft_ = w_.Sizebartab->x() * kTwipsPerPixel;
    } else if (event->type() == QEvent::MouseMove) {
        if (sizeTabDragLeft_ && m->buttons() == Qt::LeftButton) {
            const int left = x + *sizeTabDragLeft_;
            w_.Sizebartab->move(px(left), w_.Sizebartab->y());
            sizeTabDragLeft_ = left;
        }
    } else {
        const int left = x + sizeTabDragLeft_.value_or(0);
        const int page = w_.Scrollthumb->value();
        w_.drawSizeChart(static_cast<float>(left));
        if (page > 0)
            w_.Scrollthumb->setValue(page);
        sizeTabDragLeft_.reset();
        w_.Sizebartab->show();
        w_.Sizebartab->raise();
    }
}

void PageViews::showPictureThumbnails()
{
    auto& st = w_.session().state;
    const int n = static_cast<int>(main_.pictureList().size());
    if (n == 0) {
        tell("no pictures found");
        return;
    }
    st.PageItemCount = n;
    const int last = (n - 1) / kThumbsPerPage;
    st.ViewMode = files::ViewKind::Thumbnails;
    kind_ = PageKind::Pictures;
    pages_.clear();
    scrollByCode_ = true;
    w_.Scrollthumb->setRange(0, last);
    w_.Scrollthumb->setValue(0);
    scrollByCode_ = false;
    buildThumbnailPage(0);
    w_.Scrollthumb->setEnabled(true);
    tell(platform::numberText(n) + " pictures\r\n" + platform::numberText(last + 1) + " pages");
}

void PageViews::redrawThumbnailPage()
{
    buildThumbnailPage(w_.Scrollthumb->value());
    w_.Scrollthumb->show();
    w_.Scrollthumb->setEnabled(true);
    w_.Scrollthumb->raise();
}

void PageViews::buildThumbnailPage(int page)
{
    auto& st = w_.session().state;
    const auto& list = main_.pictureList();
    int last = kThumbsPerPage * page + kThumbsPerPage - 1;
    const int first = last - (kThumbsPerPage - 1);
    last = std::min(last, static_cast<int>(list.size()) - 1);
    files::talk().busyPointer(true);
    const int keep = w_.Scrollthumb->value();
    files::ClearViewWindow(st, w_);
    const auto& a = st.ViewArea;
    const int w = a.Width - w_.scrollBarWidth(), h = a.Height;
    w_.ThumbPic->setGeometry(px(a.Left), px(a.Top), px(w), px(h));
    w_.Scrollthumb->setGeometry(px(a.Left + w), px(a.Top), px(w_.scrollBarWidth()), px(h));
    thumbGeometry_ = thumbGeometry(w, h);
    QImage img(std::max(1, px(w)), std::max(1, px(h)), QImage::Format_RGB32);
    img.fill(Qt::white);
    files::StartLongWork();
    {
        QPainter p(&img);
        int k = 0;
        for (int i = first; i <= last; ++i) {
            if (files::PollCancel())
                break;
            const auto [x, y] = thumbCellOrigin(thumbGeometry_, ++k);
            const QRect cell(px(x), px(y), px(thumbGeometry_.cellWidth), px(thumbGeometry_.cellHeight));
            const QImage pic = loadPicture(list[static_cast<std::size_t>(i)]);
            if (!pic.isNull())
                p.drawImage(cell, pic);   // stretched to the cell
            p.setPen(w_.palette().windowText().color());
            p.drawRect(cell);
        }
    }
    pages_[page] = img;
    w_.ThumbPic->setPage(img);
    w_.ThumbPic->show();
    w_.ThumbPic->raise();
    scrollByCode_ = true;
    w_.Scrollthumb->setValue(keep);
    scrollByCode_ = false;
    w_.Scrollthumb->show();
    w_.Scrollthumb->raise();
    kind_ = PageKind::Pictures;
    st.ViewMode = files::ViewKind::Thumbnails;
    w_.Rtb->hide();
    files::talk().busyPointer(false);
}

void PageViews::collectBasketPictures()
{
    const std::string pattern = platform::toUpper(
        files::ExtListToPattern(w_.session().state.FilterTab[1].Extensions, 1));
    auto& list = main_.pictureList();
    list.clear();
    const auto& g = w_.session().basket.grid;
    for (int r = 1; r < g.rows(); ++r) {
        const std::string t = g.text(r, 2).toStdString();
        const auto dot = t.rfind('.');
        if (dot == std::string::npos)
            continue;
        if (pattern.find(platform::toUpper(t.substr(dot + 1))) != std::string::npos)
            list.push_back(t);
    }
    std::sort(list.begin(), list.end(), [](const std::string& x, const std::string& y) {
        return platform::compareNoCase(x, y) < 0;
    });
}

void PageViews::scrollthumbChanged(int value)
{
    if (value == -1 || scrollByCode_)
        return;
    const files::ViewKind mode = w_.session().state.ViewMode.mode;
    if (mode == files::ViewKind::Thumbnails) {
        buildThumbnailPage(value);
    } else if (mode == files::ViewKind::Icons) {
        drawIconPage(value);
    } else if (files::isSizeBars(kind_)) {
        auto it = pages_.find(value);
        if (it != pages_.end()) {
            w_.ThumbPic->setPage(it->second);
            w_.ThumbPic->show();
            w_.ThumbPic->raise();
            files::SetViewStatus2(w_, "");
        }
    }
    w_.Scrollthumb->show();
    w_.Scrollthumb->setEnabled(true);
    w_.Scrollthumb->raise();
    if (!w_.Sizebartab->isHidden())
        w_.Sizebartab->raise();
}

QImage PageViews::iconPicture(int index) const
{
    const auto bytes = icons_.iconFile(index + 1);
    if (!bytes)
        return {};
    return QImage::fromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), "ICO");
}

void PageViews::showIcons()
{
    auto& st = w_.session().state;
    files::ClearViewWindow(st, w_);
    pages_.clear();
    w_.ThumbPic->setToolTip({});
    const auto load = icons_.load(st.CurrentViewFile);
    iconCount_ = load == IconFile::Load::Ok ? static_cast<int>(icons_.images().size()) : 0;
    if (iconCount_ < 1) {
        files::ClearViewWindow(st, w_);
        tell("no icons in this files");
        return;
    }
    st.PageItemCount = iconCount_;
    w_.Sizebartab->hide();
    files::SetViewStatus1(w_, st.CurrentViewFile);
    files::SetViewStatus2(w_, platform::numberText(iconCount_) + " icons");
    drawIconPage(0);
    const int pages = iconPageCount(iconCount_, iconGeometry_);
    tell(platform::numberText(iconCount_) + " icons\r\n" + platform::numberText(pages) + " pages");
    st.ViewMode = files::ViewKind::Icons;
    kind_ = PageKind::Icons;
}

void PageViews::drawIconPage(int page)
{
    auto& st = w_.session().state;
    const auto& a = st.ViewArea;
    const double w = a.Width - w_.scrollBarWidth();
    iconGeometry_ = iconGeometry(w, a.Height, kTwipsPerPixel, kTwipsPerPixel);
    st.PageColumns = iconGeometry_.columns;
    st.PageRows = iconGeometry_.rows;
    st.PageCellWidth = st.PageCellHeight = iconGeometry_.cell;
    QImage img(std::max(1, static_cast<int>(w) / kTwipsPerPixel), std::max(1, px(a.Height)), QImage::Format_RGB32);
    img.fill(w_.Rtb->palette().base().color());
    {
        QPainter p(&img);
        int i = page * iconGeometry_.perPage() - 1;
        for (int r = 1; r <= iconGeometry_.rows; ++r)
            for (int c = 1; c <= iconGeometry_.columns; ++c) {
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
    w_.ThumbPic->setGeometry(px(a.Left) + 1, px(a.Top) + 1, static_cast<int>(w) / kTwipsPerPixel, px(a.Height));
    w_.ThumbPic->setPage(img);
    w_.ThumbPic->show();
    w_.ThumbPic->raise();
    w_.Scrollthumb->setGeometry(px(a.Left + a.Width - w_.scrollBarWidth()), px(a.Top), px(w_.scrollBarWidth()), px(a.Height));
    const int pages = iconPageCount(iconCount_, iconGeometry_);
    scrollByCode_ = true;
    w_.Scrollthumb->setRange(0, std::max(0, pages - 1));
    w_.Scrollthumb->setValue(page);
    scrollByCode_ = false;
    w_.Scrollthumb->setEnabled(pages > 1);
    w_.Scrollthumb->show();
    w_.Scrollthumb->raise();
    st.ViewMode = files::ViewKind::Icons;
    kind_ = PageKind::Icons;
    w_.Rtb->hide();
}

void PageViews::pageMouseMoved(int x, int y)
{
    auto& st = w_.session().state;
    if (kind_ == PageKind::Icons) {
        const int icon = iconAt(iconGeometry_, x, y, w_.Scrollthumb->value(), kTwipsPerPixel, kTwipsPerPixel);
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
        const int i = thumbPictureAt(thumbGeometry_, x, y, w_.Scrollthumb->value());
        const auto& list = main_.pictureList();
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

void PageViews::pageMousePressed(Qt::MouseButton button)
{
    if (kind_ != PageKind::Pictures)
        return;
    if (button == Qt::RightButton) {
        thumbRightClick();
    } else if (button == Qt::LeftButton && !hoveredPicture_.empty()) {
        const QImage img = loadPicture(hoveredPicture_);
        w_.setStretchPicture(false);
        w_.shownPicture->setPicture(img);
        if (img.isNull())
            return;
        const QRect area = w_.Rtb->geometry();
        const double rw = double(img.width()) / std::max(1, area.width());
        const double rh = double(img.height()) / std::max(1, area.height());
        w_.pictureViewport->setGeometry(w_.ThumbPic->x(), w_.ThumbPic->y(), area.width(), area.height());
        w_.setStretchPicture(true);
        w_.shownPicture->setGeometry(0, 0, static_cast<int>(area.width() / rh), static_cast<int>(area.height() / rw));
        w_.shownPicture->show();
        w_.pictureViewport->show();
        w_.pictureViewport->raise();
    }
}

void PageViews::pageMouseReleased(Qt::MouseButton button)
{
    if (kind_ == PageKind::Icons && button == Qt::RightButton) {
        if (hoveredIcon_ == 0)
            return;
        iconRightClick(hoveredIcon_);
    } else if (kind_ == PageKind::Pictures && button == Qt::LeftButton && w_.pictureViewport->isVisible()) {
        w_.pictureViewport->hide();
        w_.ThumbPic->show();
        w_.ThumbPic->raise();
        w_.Scrollthumb->raise();
    }
}

void PageViews::iconRightClick(int n)
{
    auto& st = w_.session().state;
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
    QString folder = QString::fromStdString(main_.port().currentFolder());
    const QString target = AskFileName(&w_, 1, QString::fromStdString("Select file to save icon#" + platform::numberText(n)),
                                       QString("Icon Files (*.ico)") + QChar(0) + "*.ico" + QChar(0), "", folder);
    if (!target.isEmpty())
        SaveIconImage(icons_, n, target.toStdString());
    ++st.IconSaveCount;
}

void PageViews::thumbRightClick()
{
    // Nothing under the pointer: nothing to ask about.
    if (hoveredPicture_.empty())
        return;
    const std::string path = hoveredPicture_;
    if (!yesNo(path + "\r\ncopy to clipboard (use CTRL-V to paste)?", kViewTitle))
        return;
    const QImage img = loadPicture(path);
    if (img.isNull()) {
        tell("unable to load:\r\n" + path);
        return;
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(img);
    tell(path + "\r\ncopied, use CTRL-V to paste");
}

void PageViews::showChartPages(const files::SizeChart& chart)
{
    pages_.clear();
    for (std::size_t i = 0; i < chart.pages.size(); ++i)
        pages_[static_cast<int>(i)] = chart.pages[i];
    const auto& area = w_.session().state.ViewArea;
    w_.ThumbPic->setGeometry(px(area.Left), px(area.Top), px(area.Width - w_.scrollBarWidth()), px(area.Height));
    w_.ThumbPic->setPage(pages_.empty() ? QImage() : pages_[0]);
    w_.ThumbPic->show();
    w_.ThumbPic->raise();
    scrollByCode_ = true;
    w_.Scrollthumb->setRange(0, std::max(0, static_cast<int>(chart.pages.size()) - 1));
    w_.Scrollthumb->setValue(0);
    scrollByCode_ = false;
    w_.Scrollthumb->setGeometry(px(area.Left + area.Width - w_.scrollBarWidth()), px(area.Top), 16, px(area.Height));
    w_.Scrollthumb->show();
    w_.Scrollthumb->raise();
    w_.Sizebartab->move(px(static_cast<int>(chart.barStart)), px(area.Top));
    w_.Sizebartab->show();
    w_.Sizebartab->raise();
}

void PageViews::chartButtonReleased()
{
    w_.BarChartctrl->setChecked(false);
    auto& st = w_.session().state;
    if (!files::isSizeBars(kind_)) {
        st.ChartBarStart = static_cast<float>(w_.Sizebartab->x() * kTwipsPerPixel);
        w_.drawSizeChart(st.ChartBarStart);
        return;
    }
    w_.ThumbPic->hide();
    if (kind_ == PageKind::GridBars) {
        w_.vgrid->show();
        w_.vgrid->raise();
        w_.vgrid->setFocus();
    } else if (kind_ == PageKind::BasketBars) {
        if (w_.session().basket.grid.rows() > 1) {
            w_.FileBasket->show();
            w_.FileBasket->raise();
            w_.FileBasket->setFocus();
        } else {
            w_.FileBasket->hide();
        }
    }
    kind_ = PageKind::None;
    w_.Sizebartab->hide();
    w_.showsizebarx->setEnabled(true);
}

void PageViews::dropOnChartButton(DragSource source)
{
    auto& tree = main_.port().fileTree();
    if (source == DragSource::FileList) {
        main_.endFileTreeDrag();
        const int node = main_.pressedFileNode();
        if (node <= 0 || node > tree.count())
            return;
        if (tree.node(node).text == "FileBasket") {
            kind_ = PageKind::BasketBars;
            w_.drawSizeChart(-1);
            w_.session().tableGrid.tag.clear();
            w_.session().tableGridContent = files::TableGridContent::Other;
            w_.syncTable();
            return;
        }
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
        if (folder.back() != '/')
            folder += '/';
        files::ListFolderInGrid(w_.session(), w_, folder, files::FolderNodeKind::Plain);
        w_.syncTable();
        if (w_.vgrid->model().rows() > 1) {
            kind_ = PageKind::GridBars;
            w_.drawSizeChart(-1);
        }
        main_.clearOpeningFolderNode();
    }
}

void PageViews::setScrollThumb(int minimum, int value)
{
    if (minimum < 0) {
        scrollByCode_ = true;
        w_.Scrollthumb->setMinimum(minimum);
        w_.Scrollthumb->setValue(value);
        scrollByCode_ = false;
        return;
    }
    w_.Scrollthumb->setMinimum(minimum);
    w_.Scrollthumb->setValue(value);
    if (w_.session().state.ViewMode == files::ViewKind::Icons)
        drawIconPage(value);
}

void PageViews::clearTags()
{
    kind_ = PageKind::None;
    hoveredPicture_.clear();
    hoveredIcon_ = 0;
    w_.ThumbPic->setToolTip({});
}

} // namespace viewer
