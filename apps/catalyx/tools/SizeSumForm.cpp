/*
 * Holds one grid of texts and shows it in a table widget, with row 0 as the headings and the data
 * from row 1 on. The type summary, the archive listing and the folder walk hand over their rows
 * through setGrid, and fillView then rebuilds the widget from grid_. Sorting and clearing change
 * grid_ first and refill afterwards, so printing and saving, which read grid_, give the rows in
 * the order last sorted. Base column widths are kept in twips and become pixels in the widget,
 * where fitColumns stretches them to the window. The folder walk runs under the main window's
 * guard, and its messages wait until that guard is released.
 */
#include "apps/catalyx/tools/SizeSumForm.h"

#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/TableFiles.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/tools/PrintTableForm.h"
#include "apps/catalyx/tools/ToolCommands.h"
#include "controls/common/FreezeWindow.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace catalyx {

namespace {

using platform::kTwipsPerPixel;
using platform::qs;

} // namespace

// The main window is the Qt parent and so deletes this window, while the Qt::Window flag keeps it
// a top-level window of its own instead of a panel inside the parent.
SizeSumForm::SizeSumForm(MainForm& main) : QMainWindow(&main, Qt::Window), main_(main)
{
    setObjectName(QStringLiteral("SizeSumForm"));
    setWindowTitle(QStringLiteral("File Sizes"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("Table1"));
    // Cells are read-only because the widget is only a view: text typed here would not reach grid_
    // and would vanish at the next fill.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    // Drag events of a scroll area arrive at its viewport and not at the table itself, so both the
    // drop permission and the event filter are set there.
    table_->viewport()->setAcceptDrops(true);
    table_->viewport()->installEventFilter(this);
    setCentralWidget(table_);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &SizeSumForm::sortByColumn);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("Table"));
    // Adds one entry to either menu and connects it; the generic slot parameter lets each call
    // pass its own lambda. The entries appear in the order of the calls.
    auto add = [this](QMenu* m, const QString& caption, const char* name, auto slot) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(menu, QStringLiteral("Clear"), "Clearx", [this] { clearTable(); });
    add(menu, QStringLiteral("Print"), "Printx", [this] { printTable(); });
    QMenu* save = menu->addMenu(QStringLiteral("Save as"));
    add(save, QStringLiteral("HTML file"), "htmlx", [this] { saveAsHtml(); });
    add(save, QStringLiteral("CSV file"), "csvx", [this] { saveAsCsv(); });
    add(menu, QStringLiteral("Close"), "Closex", [this] { hide(); });
    resize(10000 / kTwipsPerPixel, 5000 / kTwipsPerPixel);
}

// Stores rows and base widths together before drawing, since fillView reads both. The widths go by
// column position and are in twips.
void SizeSumForm::setGrid(SizeGrid grid, const std::vector<int>& widths)
{
    grid_ = std::move(grid);
    widths_ = widths;
    fillView();
}

// Rebuilds the whole widget from grid_. An empty grid gives no columns and no rows; a grid with
// only its heading row gives headings above an empty table. A grid row r lands in widget row r -
// 1, so 5 grid rows fill widget rows 0 to 3.
void SizeSumForm::fillView()
{
    FreezeWindow(this, true);
    const int cols = grid_.empty() ? 0 : static_cast<int>(grid_[0].size());
    const bool archive = IsArchiveListing(grid_);
    table_->clear();
    table_->setColumnCount(cols);
    table_->setRowCount(grid_.empty() ? 0 : static_cast<int>(grid_.size()) - 1);
    QStringList headings;
    for (int c = 0; c < cols; ++c)
        headings << qs(grid_[0][static_cast<std::size_t>(c)]);
    table_->setHorizontalHeaderLabels(headings);
    QFont bold = table_->horizontalHeader()->font();
    bold.setBold(true);
    table_->horizontalHeader()->setFont(bold);
    for (std::size_t r = 1; r < grid_.size(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const auto ci = static_cast<std::size_t>(c);
            // A row shorter than the headings is padded with empty texts, so each cell gets an
            // item. setItem passes ownership to the table, which deletes the items at the next
            // clear().
            auto* item = new QTableWidgetItem(qs(ci < grid_[r].size() ? grid_[r][ci] : std::string()));
            // Names and dates read from the left, numbers from the right.
            const bool left = c == 1 || (archive && c == 2);
            item->setTextAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r) - 1, c, item);
        }
    }
    // Each fill starts again from the base widths, so the scaling below does not build on the
    // result of an earlier one. Columns beyond the end of widths_ keep the width they have.
    for (int c = 0; c < cols && c < static_cast<int>(widths_.size()); ++c)
        table_->setColumnWidth(c, widths_[static_cast<std::size_t>(c)] / kTwipsPerPixel);
    FreezeWindow(this, false);
    fitColumns();
}

// Gives the pixels a column needs: the widest of its heading, measured in bold as it is drawn, and
// its cells, each with 12 pixels of room. A heading of 60 and a widest cell of 85 give max(72, 97)
// = 97. It reads each row, so its cost grows with the table.
int SizeSumForm::headingWidth(int column) const
{
    const QTableWidgetItem* h = table_->horizontalHeaderItem(column);
    QFont bold = table_->horizontalHeader()->font();
    bold.setBold(true);
    int w = h ? QFontMetrics(bold).horizontalAdvance(h->text()) + 12 : 0;
    const QFontMetrics cells(table_->font());
    for (int r = 0; r < table_->rowCount(); ++r)
        if (const QTableWidgetItem* it = table_->item(r, column))
            w = std::max(w, cells.horizontalAdvance(it->text()) + 12);
    return w;
}

// Scales the current widths in proportion until they fill 95% of the window. In a window 1000
// pixels wide, columns of 200 and 300 get the factor 950 / 500 = 1.9 and become 380 and 570.
// Columns held at their minimum can make the total larger than that.
void SizeSumForm::fitColumns()
{
    double sum = 0;
    for (int c = 0; c < table_->columnCount(); ++c)
        sum += table_->columnWidth(c) * kTwipsPerPixel;
    // A table without columns sums to 0; leaving here keeps the division below from running on it.
    // The resize in the constructor can come by this way, before there is a grid.
    if (sum < 10)
        return;
    const double factor = width() * kTwipsPerPixel * 0.95 / sum;
    if (factor <= 0)
        return;
    // A column keeps at least the room its heading and cells need.
    for (int c = 0; c < table_->columnCount(); ++c)
        table_->setColumnWidth(c, std::max({static_cast<int>(platform::roundHalfEven(table_->columnWidth(c) * factor)),
                                            headingWidth(c)}));
}

// Replaces whatever the window showed. lastSort_ is set along with the rows because the next
// heading click hands it to SortSizeGrid as the order in force.
void SizeSumForm::showTypeSizes(const TypeSizes& sizes)
{
    setGrid(TypeSizeGrid(sizes), std::vector<int>(std::begin(kTypeSizeWidths), std::end(kTypeSizeWidths)));
    lastSort_ = TextAsc;
    setWindowTitle(qs(TypeSizesCaption(main_.options().SizeUnit)));
    // Qt applies a change of modality only when a window is next shown, so it is set just while
    // the window is hidden.
    if (!isVisible())
        setWindowModality(Qt::NonModal);
    platform::placeOnOwnerScreen(*this);
    show();
    raise();
    activateWindow();
}

void SizeSumForm::showArchive(const std::string& path, const ArchiveListing& listing, bool modal)
{
    setGrid(ArchiveListingGrid(listing), std::vector<int>(std::begin(kArchiveListingWidths), std::end(kArchiveListingWidths)));
    setWindowTitle(qs("COMPRESSED FILES IN: " + path));
    // Hiding first makes the new modality take effect even when the window is already open; on a
    // visible window Qt would ignore it until the next showing.
    hide();
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    platform::placeOnOwnerScreen(*this);
    show();
    raise();
    activateWindow();
}

// Does nothing while other work runs or while an archive listing is in the table. A stopped walk
// leaves title and rows as they were, yet the folders it could not read are still reported.
void SizeSumForm::sumFolderByType(const std::string& folder)
{
    if (main_.guard().busy() || IsArchiveListing(grid_))
        return;
    std::string p = folder;
    AddTrailingSlash(p);
    bool empty = false;
    std::vector<std::string> unreadable;
    {
        // The hold and the progress live only in this block. They are gone before endTableProgress
        // and the message boxes below, so the guard is not held while a box waits for an answer.
        auto hold = main_.guard().hold();
        auto progress = main_.longWorkProgress();
        progress->begin("getting sizes");
        FolderTypeWalk walk = CollectFolderFiles(p, *progress);
        unreadable = std::move(walk.unreadable);
        if (!walk.stopped) {
            const int unit = main_.options().SizeUnit;
            setWindowTitle(qs(FolderSizesCaption(p, unit)));
            if (walk.files.empty()) {
                empty = true;
            } else {
                SizeGrid g;
                // The headings must go in first, since row 0 of a grid is never treated as data.
                g.push_back(TypeSizeHeadings());
                for (const auto& row : SumFilesByType(std::move(walk.files), unit, *progress))
                    g.emplace_back(row.begin(), row.end());
                setGrid(std::move(g), std::vector<int>(std::begin(kTypeSizeWidths), std::end(kTypeSizeWidths)));
                lastSort_ = TextAsc;
            }
        }
    }
    main_.endTableProgress();
    for (const std::string& folder : unreadable)
        platform::msgBox(qs("Access denied.\n" + folder), platform::MsgButtons::Ok, QStringLiteral("Catalyx"),
                         platform::MsgIcon::Critical, 1, this);
    if (empty)
        platform::msgBox(qs(p + " is empty"), platform::MsgButtons::Ok, QStringLiteral("Catalyx"),
                         platform::MsgIcon::None, 1, this);
}

// Keeps row 0, so the headings stay on screen; a grid without data rows is left alone.
void SizeSumForm::clearTable()
{
    if (grid_.size() > 1) {
        grid_.resize(1);
        fillView();
    }
}

void SizeSumForm::printTable()
{
    if (grid_.size() <= 1) {
        platform::msgBox(QStringLiteral("Nothing to print"), platform::MsgButtons::Ok, QStringLiteral("Catalyx"),
                         platform::MsgIcon::None, 1, this);
        return;
    }
    const bool archive = IsArchiveListing(grid_);
    PrintGrid g;
    g.headings = grid_[0];
    // The widths come from the widget and not from widths_, so the print follows the columns as
    // they now stand, including any the user has dragged, turned back into twips.
    for (int c = 0; c < table_->columnCount(); ++c)
        g.widths.push_back(table_->columnWidth(c) * kTwipsPerPixel);
    g.rows.assign(grid_.begin() + 1, grid_.end());
    // An archive prints under the window title, which showArchive made from its path; type sizes
    // get a fixed title. The string is a local passed by address, so it has to live until
    // openModal returns.
    const std::string title = archive ? platform::ss(windowTitle()) : std::string("File Type Sizes");
    main_.tools().printTableForm()->openModal(std::move(g), archive ? PrintMode::Zip : PrintMode::Size, &title);
}

void SizeSumForm::saveAsHtml()
{
    if (grid_.size() <= 1) {
        platform::msgBox(QStringLiteral("Nothing to save"), platform::MsgButtons::Ok, QStringLiteral("Catalyx"),
                         platform::MsgIcon::None, 1, this);
        return;
    }
    // The clock is read once, so that date and time in the stamp belong to the same moment even
    // around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const SizeExportStamp stamp{platform::ss(now.toString(QStringLiteral("dd-MMM-yyyy"))),
                                platform::ss(now.toString(QStringLiteral("HH:mm:ss")))};
    main_.tableFiles().saveExportLines(true, SizeHtmlLines(grid_, stamp));
}

void SizeSumForm::saveAsCsv()
{
    if (grid_.size() <= 1) {
        platform::msgBox(QStringLiteral("Nothing to save"), platform::MsgButtons::Ok, QStringLiteral("Catalyx"),
                         platform::MsgIcon::None, 1, this);
        return;
    }
    main_.tableFiles().saveExportLines(false, SizeCsvLines(grid_));
}

// Sorts grid_ and not the widget. The previous order goes in and the new one is remembered, which
// lets SortSizeGrid take the last click into account. The refill also resets dragged column
// widths.
void SizeSumForm::sortByColumn(int column)
{
    if (grid_.size() <= 1)
        return;
    lastSort_ = SortSizeGrid(grid_, column, lastSort_);
    fillView();
}

// A QMainWindow has no Escape handling of its own, unlike a QDialog, so the key is caught here;
// the others go on to the base class.
void SizeSumForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// Scales from the widths now in the widget, not from widths_, so proportions the user has set by
// dragging carry over to the new window size.
void SizeSumForm::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    fitColumns();
}

// Handles folder drags over the table. Returning true keeps the table's own drag handling from
// seeing the event and changing the answer given here.
bool SizeSumForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // One cast serves both event types, because QDragEnterEvent derives from
            // QDragMoveEvent.
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (e->mimeData()->hasFormat(kFolderMime) && !IsArchiveListing(grid_) && !main_.guard().busy())
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            if (!e->mimeData()->hasFormat(kFolderMime))
                return true;
            e->acceptProposedAction();
            // The dropped data is the folder path as raw bytes. sumFolderByType checks the guard
            // and the kind of grid again, so a drop meets the same conditions as the drag before
            // it.
            sumFolderByType(e->mimeData()->data(kFolderMime).toStdString());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace catalyx
