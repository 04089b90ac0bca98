/*
 * Builds a scrolling grid of thumbnail widgets from a list of paths. New paths only set a mark;
 * the next show event, or a direct call, does the build: it writes the page file, replaces the
 * frames, then places them. Each frame decodes its own picture while it is constructed and
 * afterwards reports the mouse through signals, which the window turns into a caption or a modal
 * full view. The same sizes go to the page file and to the frames, but the grid is drawn from the
 * widgets and does not read that file back.
 */
#include "apps/catalyx/viewers/PicThumb.h"

#include "apps/catalyx/viewers/FullPicForm.h"
#include "apps/catalyx/viewers/engine/view_rules.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/picture_file.h"
#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace catalyx {

namespace {

const QColor kPage(0xFF, 0xFF, 0xFF);
const QColor kBorder(0xAA, 0xAA, 0xAA);
const QColor kHighlight(0x99, 0x99, 0x99);
const QColor kHighlightBorder(0x33, 0x33, 0x33);
const QColor kTextBack(0x66, 0x66, 0x66);
constexpr int kTextHeight = 20;

// Reads a picture straight at its thumbnail size where the format allows.
QImage readFitted(const QString& path, int max)
{
    const auto reader = platform::pictureReader(path);
    const QSize full = reader->size();
    if (full.isValid()) {
        const Size2 fit = FitThumb({full.width(), full.height()}, max);
        if (fit.w > 0)
            reader->setScaledSize(QSize(fit.w, fit.h));
    }
    QImage image = reader->read();
    if (image.isNull())
        return {};
    // Measured again on the pixels that arrived: a reader that named no size beforehand delivers
    // the picture in full, and it is scaled here. When the sizes already agree, the second
    // resampling is skipped.
    const Size2 fit = FitThumb({image.width(), image.height()}, max);
    if (fit.w != image.width() || fit.h != image.height())
        image = image.scaled(fit.w, fit.h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

ThumbFrame::ThumbFrame(const QString& path, const ThumbSizes& sizes, QWidget* parent)
    : QWidget(parent), path_(path), sizes_(sizes), picture_(readFitted(path, sizes.picture))
{
    setFixedSize(sizes.outer(), sizes.outerHeight());
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // neither highlight nor report the path.
    setMouseTracking(true);
}

void ThumbFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect frame(0, 0, sizes_.frame, sizes_.frame);
    if (highlighted_)
        p.fillRect(frame, kHighlight);
    if (!picture_.isNull()) {
        // The frame's border, then the picture centred in it with its own.
        p.setPen(highlighted_ ? kHighlightBorder : kBorder);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height. For a frame of
        // 100 the reduced rectangle covers pixels 0 to 99, so the right and bottom edges are not
        // clipped.
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        const QPoint at((sizes_.frame - picture_.width()) / 2, (sizes_.frame - picture_.height()) / 2);
        p.drawImage(at, picture_);
        p.setPen(Qt::black);
        // This border lies just outside the picture: one 80 wide at x 10 fills 10 to 89, and the
        // lines fall on 9 and 90.
        p.drawRect(QRect(at, picture_.size()).adjusted(-1, -1, 0, 0));
    }
    // A picture that did not load leaves a blank square without a border.
    const QRect text(0, sizes_.frame, sizes_.frame, kTextHeight);
    p.fillRect(text, kTextBack);
    p.setPen(Qt::white);
    const QFont font = platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25);
    p.setFont(font);
    // Cutting on the left keeps the file name, at the path's end, readable.
    const QString shown = QFontMetrics(font).elidedText(path_, Qt::ElideLeft, text.width() - 4);
    p.drawText(text, Qt::AlignCenter, shown);
}

bool ThumbFrame::onPath(const QPointF& at) const
{
    // The frame and the text box below it carry the path; the gap around them none.
    return at.x() >= 0 && at.y() >= 0 && at.x() < sizes_.frame && at.y() < sizes_.frame + kTextHeight;
}

void ThumbFrame::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF at = e->position();
    const bool inFrame = at.x() >= 0 && at.y() >= 0 && at.x() < sizes_.frame && at.y() < sizes_.frame;
    if (inFrame != highlighted_) {
        highlighted_ = inFrame;
        update();
    }
    if (onPath(at))
        emit hovered(path_);
}

void ThumbFrame::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // No move event arrives once the mouse is outside, so the highlight has to be dropped here.
    // Nothing is emitted, and the caption keeps the last path.
    highlighted_ = false;
    update();
}

void ThumbFrame::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && onPath(e->position()) && !path_.trimmed().isEmpty())
        emit rightPressed(path_);
}

void ThumbFrame::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept(); // a double click does nothing
}

PicThumb::PicThumb(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PicThumb"));
    setWindowTitle(QStringLiteral("Picture Thumbnails"));
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("WebBrowser1"));
    area_->setWidgetResizable(false);
    page_ = new QWidget;
    QPalette pal = page_->palette();
    pal.setColor(QPalette::Window, kPage);
    page_->setPalette(pal);
    page_->setAutoFillBackground(true);
    area_->setWidget(page_);
    resize(platform::twipsToPixelsRounded(9600), platform::twipsToPixelsRounded(7200));
}

void PicThumb::setPaths(std::vector<std::string> paths)
{
    // Frames and page file of the previous list stay until the next build, even if the window is
    // visible now.
    paths_ = std::move(paths);
    buildDue_ = true;
}

QString PicThumb::countCaption() const { return QStringLiteral(" %1 pictures").arg(paths_.size()); }

bool PicThumb::buildIfMarked()
{
    if (!buildDue_)
        return false;
    setWindowTitle(countCaption());
    layoutBrowser();
    // The page goes into a folder of this window's own, made anew each build.
    folder_ = std::make_unique<QTemporaryDir>();
    // Replacing the folder object has removed the previous build's folder and page. If no folder
    // could be made, the name is empty and the frames are still built.
    pageFile_ = folder_->isValid()
                    ? platform::qs(WriteThumbnailPage(platform::ss(folder_->path()), paths_, sizes_))
                    : QString();
    for (ThumbFrame* f : frames_)
        delete f;
    frames_.clear();
    for (const auto& p : paths_) {
        auto* f = new ThumbFrame(platform::qs(p), sizes_, page_);
        connect(f, &ThumbFrame::hovered, this, [this](const QString& path) {
            if (!path.isEmpty())
                setWindowTitle(path);
        });
        connect(f, &ThumbFrame::rightPressed, this, &PicThumb::openFull);
        frames_.push_back(f);
    }
    layoutFrames();
    // Children added to a parent that is already visible stay hidden until shown; they are placed
    // first, so none appears at the origin.
    for (ThumbFrame* f : frames_)
        f->show();
    buildDue_ = false;
    return true;
}

void PicThumb::openFull(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    // The call blocks until the full view closes, or returns at once when the picture cannot be
    // read; either way the count replaces the hovered path in the caption.
    FullPicForm full(this);
    full.view(path);
    setWindowTitle(countCaption());
}

void PicThumb::layoutBrowser()
{
    area_->setGeometry(0, 0, std::max(0, width() - platform::twipsToPixelsRounded(120)), height());
    layoutFrames();
}

void PicThumb::layoutFrames()
{
    // At least one column, which also keeps the divisions below valid. With a viewport of 630 and
    // an outer width of 150 there are 4 columns; 7 frames give (7 + 3) / 4 = 2 rows, and frame 5
    // stands in column 1 of row 1, counted from 0.
    const int across = std::max(1, (area_->viewport()->width()) / sizes_.outer());
    int i = 0;
    for (ThumbFrame* f : frames_) {
        f->move((i % across) * sizes_.outer(), (i / across) * sizes_.outerHeight());
        ++i;
    }
    const int rows = (static_cast<int>(frames_.size()) + across - 1) / across;
    // The scroll area does not size the page itself. It is kept at least as large as the viewport,
    // so its white background fills the area even with no frames.
    page_->resize(std::max(area_->viewport()->width(), across * sizes_.outer()),
                  std::max(area_->viewport()->height(), rows * sizes_.outerHeight()));
}

void PicThumb::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    buildIfMarked();
}

void PicThumb::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutBrowser();
}

} // namespace catalyx
