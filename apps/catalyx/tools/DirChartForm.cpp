/*
 * Draws folder sizes as horizontal bars and lets the mouse narrow the list to one folder. Entries
 * arrive through showEntries or, after a drop, through gatherFolder, and both replace full_ and
 * drop any narrowing. narrow_ is derived from full_, and the narrowed_ flag decides which of the
 * two shownList returns. Painting and hit testing both go through shownList, so a click refers to
 * what is drawn. Positions are worked out in twips and converted to pixels at the point of
 * drawing.
 */
#include "apps/catalyx/tools/DirChartForm.h"

#include "apps/catalyx/MainForm.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace catalyx {

namespace {

using platform::pixelsToTwips;
using platform::qs;
using platform::twipsToPixels;

} // namespace

DirChartForm::DirChartForm(MainForm& main) : QWidget(&main, Qt::Window), main_(main)
{
    setObjectName(QStringLiteral("DirChartForm"));
    setWindowTitle(QStringLiteral("Directory Size (Kbytes)"));
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(platform::screenFont(QStringLiteral("Courier New"), 9, false, false));
    // The height allows 300 twips a row plus margins: 24 rows give 50 + 7200 + 300 = 7550 twips.
    resize(static_cast<int>(twipsToPixels(9000)), static_cast<int>(twipsToPixels(50 + 300 * kChartRows + 300)));
}

void DirChartForm::showEntries(std::vector<std::string> entries)
{
    std::sort(entries.begin(), entries.end());
    full_ = std::move(entries);
    narrow_.clear();
    narrowed_ = false;
    setWindowTitle(qs(ChartCaption(main_.options().SizeUnit)));
    platform::placeOnOwnerScreen(*this);
    show();
    raise();
    update();
}

// Returns silently, with the chart unchanged, while other guarded work is running. full_ is
// replaced when the walk returns, so until then the old list remains in place.
void DirChartForm::gatherFolder(const std::string& folder)
{
    if (main_.guard().busy())
        return;
    std::string f = folder;
    if (f.empty() || f.back() != '/')
        f += '/';
    {
        // The inner block ends the guard and the progress object before the message box below can
        // open.
        auto hold = main_.guard().hold();
        auto progress = main_.longWorkProgress();
        progress->begin("getting sizes");
        raise();
        full_ = GatherFolderSizes(f, (main_.options().FolderAttributeMask & 2) != 0, *progress);
    }
    main_.endTableProgress();
    narrow_.clear();
    narrowed_ = false;
    if (full_.empty()) {
        platform::msgBox(qs(f + " is empty"), platform::MsgButtons::Ok, QStringLiteral("Catalyx"),
                         platform::MsgIcon::None, 1, this);
        update();
        return;
    }
    setWindowTitle(qs(ChartCaption(main_.options().SizeUnit)));
    update();
}

// Computed afresh on every call from the current width, so the bars scale with the window.
std::vector<ChartRow> DirChartForm::rows() const
{
    return ChartRows(shownList(), main_.options().SizeUnit, pixelsToTwips(width()));
}

void DirChartForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(font());
    const double lineTwips = pixelsToTwips(p.fontMetrics().height());
    const double ascent = p.fontMetrics().ascent();
    const double w = pixelsToTwips(width());
    for (const ChartRow& r : rows()) {
        p.setPen(QColor(1, 1, 1));
        p.drawText(QPointF(twipsToPixels(20), twipsToPixels(r.top) + ascent), qs(r.sizeText));
        // y lies one text line below the row's top, and the offsets count back from it. With a top
        // of 50 and a line height of 240, y is 290: the frame runs from 40 to 340 and the bar from
        // 10 to 250. The frame's 300 twips match the row height used in the constructor.
        const double y = r.top + lineTwips;
        p.setPen(QColor(192, 192, 192));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(QPointF(0, twipsToPixels(y - 250)), QPointF(twipsToPixels(w) - 1, twipsToPixels(y + 50))));
        if (r.barLength > 0)
            p.fillRect(QRectF(QPointF(twipsToPixels(1800), twipsToPixels(y - 280)), QPointF(twipsToPixels(1800 + r.barLength), twipsToPixels(y - 40))),
                       QColor(200, 100, 100));
        p.setPen(QColor(1, 1, 1));
        // Drawn after the bar because it starts at 1850, inside a bar that begins at 1800.
        // drawText takes a baseline, hence the added ascent, which is already in pixels.
        p.drawText(QPointF(twipsToPixels(1850), twipsToPixels(r.top) + ascent), qs(r.folder));
    }
}

// Any button other than the right one counts as a selecting click. A position off the rows gives a
// negative index and returns to the full list.
void DirChartForm::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        if (full_.empty())
            return;
        narrowed_ = false;
    } else {
        const std::vector<std::string>& shown = shownList();
        const int pos = ChartEntryAt(static_cast<int>(shown.size()), pixelsToTwips(e->position().y()));
        if (pos >= 0) {
            // shown may refer to narrow_, which the next statement replaces, so the entry is
            // copied first. Narrowing starts again from full_, even when the click was in a
            // narrowed chart.
            const std::string entry = shown[static_cast<std::size_t>(pos)];
            narrow_ = NarrowToFolder(full_, entry);
            narrowed_ = true;
        } else {
            narrowed_ = false;
        }
    }
    update();
}

void DirChartForm::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(kFolderMime))
        e->acceptProposedAction();
    else
        e->ignore();
}

void DirChartForm::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasFormat(kFolderMime))
        return;
    // Accepted before the walk, which may take long and may end in a message box.
    e->acceptProposedAction();
    gatherFolder(e->mimeData()->data(kFolderMime).toStdString());
}

void DirChartForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Every activation shows the whole list again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && narrowed_) {
        narrowed_ = false;
        update();
    }
}

void DirChartForm::closeEvent(QCloseEvent* e)
{
    // Closing ends the chart: the next showing fills it anew.
    full_.clear();
    narrow_.clear();
    narrowed_ = false;
    QWidget::closeEvent(e);
}

} // namespace catalyx
