/*
 * Runs the file basket: mouse and drop events from the grid's viewport and the button come in
 * through an event filter and end in menu commands, drags, or rows added and moved. The session's
 * grid is the master copy, with row 0 as the header, so a basket with no files has one row.
 * Changes go to that copy first and refresh() then copies it to the widget. Opening the menu
 * stores a scope and fills in the default targets, and the copy, zip, timestamp and properties
 * commands read that scope later. Showing the basket, opening either menu and running a command
 * all share the visibility flags of the same menu items.
 */
#include "apps/viewer/view/basket_pane.h"

#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/view_widgets.h"
#include "controls/common/ScrambleKeys.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/drag_source.h"
#include "apps/viewer/view/engine/basket_file.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/view_messages.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/AskFileName.h"
#include "files/ViewerState.h"
#include "files/archive/zip_writer.h"
#include "files/archive/unzip.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "files/view_window.h"
#include "platform/grid.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include <filesystem>

namespace viewer {

using platform::kTwipsPerPixel;

namespace {

// What a "Default" target of the basket menu stands for: the text "Default"
// until one is set.
const std::string& targetText(const std::optional<std::string>& target)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string unset = "Default";
    return target ? *target : unset;
}

// The object names of the items, in BasketItem's order.
constexpr std::array<const char*, kBasketItems> kItemNames = {
    "BasketViewHidex", "BasketClearx",  "deletebasketrowx", "dash6",      "copybasketfilesx", "zipbasketfilesx",
    "dash9",           "copybasketfilesx_t", "dash8",       "SaveBasketx", "dash7",           "BasketThumbNailsx",
    "bpropx",          "dash1",         "Cancelx",          "SBDefaultx", "SBFilex",          "Defaultx",
    "Newdirx",         "DefaultZx",     "Selectzfilex",     "Defaultx_t", "Newdirx_t",
};

// A list that is one name short would leave a null pointer in the last slot, so this stops the
// build when an item is added without its name.
static_assert(kItemNames.back() != nullptr, "a name for every item");

const char* nameOf(BasketItem item) { return kItemNames[static_cast<std::size_t>(item)]; }

// True when every cell of the column below the header is a whole number
// standing alone (a column of sizes); an empty column counts as numbers.
bool columnHoldsWholeNumbers(const platform::GridModel& m, int col)
{
    // Starts at 1 to leave out the header text. One cell that is not a whole number makes the
    // entire column sort as text.
    for (int r = 1; r < m.rows(); ++r)
        if (!platform::wholeNumber(platform::ss(m.text(r, col)), 18))
            return false;
    return true;
}

} // namespace

// The order of the calls below is the order of the menu on screen. Every entry is also stored in
// items_ under its BasketItem, so that item() and action() can find it.
BasketPane::BasketPane(ViewWindow& window, const ViewWidgets& widgets, MainWindowServices& main,
                       platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window), session_(window.session()), ui_(widgets),
      markerKey_(ScrambleKeys::kDefaultMarkerKey), main_(main)
{
    menu_ = new QMenu("BasketMenu", &w_);
    // Used directly for separators and submenus, which have no command of their own here and get
    // no object name; action() finds them through kItemNames.
    auto hold = [this](BasketItem item, QAction* a) {
        items_[static_cast<std::size_t>(item)] = a;
        return a;
    };
    auto add = [hold](QMenu* menu, BasketItem item, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(nameOf(item));
        return hold(item, a);
    };
    using I = BasketItem;
    connect(add(menu_, I::ShowHide, "Show/hide Filebasket"), &QAction::triggered, this, &BasketPane::showHide);
    connect(add(menu_, I::Clear, "Clear FileBasket"), &QAction::triggered, this, &BasketPane::clear);
    connect(add(menu_, I::DeleteRow, "Delete filename from Basket"), &QAction::triggered, this, &BasketPane::deleteRow);
    hold(I::CopyLine, menu_->addSeparator());
    QMenu* copy = menu_->addMenu("Copy FileBasket to:");
    hold(I::CopyMenu, copy->menuAction());
    QMenu* zip = menu_->addMenu("Zip FileBasket to:");
    hold(I::ZipMenu, zip->menuAction());
    hold(I::StampLine, menu_->addSeparator());
    QMenu* stamp = menu_->addMenu("Timestamp FileBasket to:");
    hold(I::StampMenu, stamp->menuAction());
    hold(I::SaveLine, menu_->addSeparator());
    QMenu* save = menu_->addMenu("Save FileBasket to");
    hold(I::SaveMenu, save->menuAction());
    // The caption depends on the current folder, so it is worked out each time the submenu opens.
    connect(save, &QMenu::aboutToShow, this, &BasketPane::prepareSaveDefault);
    hold(I::ThumbnailLine, menu_->addSeparator());
    connect(add(menu_, I::Thumbnails, "Picture thumbnails"), &QAction::triggered, this, [this] {
        if (session_.basket.grid.rows() <= 1) {
            tell("FileBasket is empty");
            return;
        }
        // The picture list is tested only after this step, so the collecting has to come first.
        w_.pages().collectBasketPictures();
        if (main_.pictureList().empty()) {
            tell("FileBasket has no picture files");
            return;
        }
        w_.pages().showPictureThumbnails();
    });
    connect(add(menu_, I::Properties, "Properties"), &QAction::triggered, this, &BasketPane::properties);
    hold(I::CancelLine, menu_->addSeparator());
    connect(add(menu_, I::Cancel, "Cancel"), &QAction::triggered, this, [this] {
        // A hidden grid cannot take the focus, so the history list gets it instead.
        if (ui_.basketGrid->isVisible())
            ui_.basketGrid->setFocus();
        else
            ui_.history->setFocus();
    });
    const struct {
        QMenu* menu;
        BasketItem item;
        const char* text;
    } kRangeCommands[] = {
        {copy, I::CopyToDefault, "Default"},   {copy, I::CopyToChosen, "Selected Directory"},
        {zip, I::ZipToDefault, "Default"},     {zip, I::ZipToChosen, "Selected File"},
        {stamp, I::StampToDefault, "Default"}, {stamp, I::StampToChosen, "Selected Directory"},
    };
    for (const auto& row : kRangeCommands) {
        // The lambda keeps its own copy of the command, because the table is local and gone once
        // the constructor returns.
        const BasketItem command = row.item;
        connect(add(row.menu, command, row.text), &QAction::triggered, this, [this, command] { rangeCommand(command); });
    }
    connect(add(save, I::SaveToDefault, "Default"), &QAction::triggered, this, &BasketPane::saveDefault);
    connect(add(save, I::SaveToChosen, "Selected File"), &QAction::triggered, this, &BasketPane::saveSelected);

    connect(ui_.basketGrid, &platform::Grid::mouseReleased, this,
            [this](Qt::MouseButton b, int x, int y) { released(b, x, y); });
    // The session keeps this callback, and it captures the pane, so the destructor has to take it
    // back.
    session_.basket.showFilledButton = [this] {
        ui_.basketButton->setIcon(QIcon(QPixmap::fromImage(art::basketFilledFace())));
    };
    // In a Qt scroll area the mouse and drop events over the cells arrive at the viewport, so the
    // filter goes there and not on the grid itself.
    ui_.basketGrid->viewport()->installEventFilter(this);
    ui_.basketButton->installEventFilter(this);
}

platform::Grid* BasketPane::grid() const { return ui_.basketGrid; }
QToolButton* BasketPane::button() const { return ui_.basketButton; }

BasketPane::~BasketPane()
{
    // Without this, a later call through the session would run a lambda whose pane no longer
    // exists.
    session_.basket.showFilledButton = nullptr;
}

bool BasketPane::popupsAllowed() const
{
    // A window without the property yields an invalid QVariant, which reads as false, so popups
    // are allowed by default. With the property set, the menus and the info form are still
    // prepared but not opened.
    return !w_.property("noPopup").toBool();
}

// Drag and drop events are tried first, then plain mouse events by widget. Returning true ends the
// event here; passing it to the base class lets the widget handle it as usual.
bool BasketPane::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* const grid = ui_.basketGrid->viewport();
    QToolButton* const button = ui_.basketButton;
    if (watched != grid && watched != button)
        return QObject::eventFilter(watched, event);
    const DropStep drop = viewerDropStep(event);
    if (drop.handled) {
        if (watched == grid) {
            // cellAt gives a negative row when the pointer is below the last file. Such a drop
            // counts as one on the last row: with 3 files there are 4 rows, so the row becomes 3.
            const int row = ui_.basketGrid->cellAt(drop.at).first;
            if (drop.dropped)
                dropOnBasket(*drop.dropped, row < 0 ? session_.basket.grid.rows() - 1 : row);
            else if (event->type() == QEvent::Drop)
                refresh();
        } else if (drop.dropped) {
            dropOnButton(*drop.dropped);
        } else if (event->type() == QEvent::Drop) {
            refresh();
        }
        return true;
    }
    const auto type = event->type();
    if (watched == grid) {
        if (type == QEvent::MouseButtonPress) {
            // The press point is kept to measure the drag distance. The row under it becomes
            // current, and a later move within the basket takes its source row from there.
            pressAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            const auto [row, col] = ui_.basketGrid->cellAt(pressAt_);
            if (row >= 0)
                ui_.basketGrid->model().setCurrent(row, std::max(col, 0));
        } else if (type == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(event);
            // A drag needs the left button alone, a basket with files and enough distance from the
            // press, so a slightly shaky click does not start one.
            if (m->buttons() == Qt::LeftButton && session_.basket.fileCount() > 0 &&
                (m->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
                // BasketDragRow is 0 when the pointer was last over the header or below the rows;
                // the drag then shows the whole-basket picture.
                startDrag(ui_.basketGrid, session_.state.BasketDragRow == 0);
                return true;
            }
            mouseMoved(ui_.basketGrid->cellAt(m->position().toPoint()).first);
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove) {
        const bool left = static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton;
        if (left && session_.basket.fileCount() > 0) {
            // The release that ends a drag goes to the drag and not to the button, so the pressed
            // look is taken off beforehand.
            button->setDown(false);
            startDrag(button, true);
            return true;
        }
        if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            const int files = session_.basket.fileCount();
            const QString tip = files == 0 ? "FileBasket is empty"
                                           : platform::qs(platform::numberText(files) + " files in FileBasket");
            if (button->toolTip() != tip)
                button->setToolTip(tip);
        }
    } else if (type == QEvent::MouseButtonRelease) {
        // The release is consumed here, so QToolButton never finishes its own click. That is why
        // buttonReleased() has to lift the button itself.
        buttonReleased(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Gives the first and last row, both included. With 5 files there are 6 rows, so the whole basket
// is {1, 5}, while a menu opened on row 3 gives {3, 3}.
std::pair<int, int> BasketPane::scopeRows() const
{
    const auto& g = session_.basket.grid;
    if (scope_.wholeBasket)
        return {1, g.rows() - 1};
    return {scope_.row, scope_.row};
}

// The left button shows or hides the grid. Any other value prepares and opens the whole-basket
// menu, including the NoButton that dropOnButton() passes.
void BasketPane::buttonReleased(Qt::MouseButton button)
{
    ui_.basketButton->setDown(false);
    ui_.history->setFocus();
    const auto& g = session_.basket.grid;
    if (g.rows() == 1) {
        tell("FileBasket is empty");
        return;
    }
    if (button == Qt::LeftButton) {
        // isHidden() tells whether the grid itself was hidden, whatever its parents do, so using
        // it as the new visibility toggles the grid.
        ui_.basketGrid->setVisible(ui_.basketGrid->isHidden());
        return;
    }
    auto& st = session_.state;
    std::string d = main_.port().currentFolder();
    if (d.empty())
        d = st.Options.TempFolder;
    // The defaults are filled in only while unset, so a target chosen earlier survives later
    // openings. The folder must end in a slash, since the zip name is appended directly: "/a/"
    // gives "/a/temp.zip".
    if (!copyTo_)
        copyTo_ = d;
    if (!stampTo_)
        stampTo_ = d;
    if (!zipTo_)
        zipTo_ = d + "temp.zip";
    item(BasketItem::CopyMenu)->setText("Copy FileBasket to:");
    item(BasketItem::ZipMenu)->setText("Zip FileBasket to:");
    scope_ = {true, 0};
    // Visibility stays with the actions between openings, so whatever rowMenu() or showHide() hid
    // must be switched on again here.
    for (BasketItem shown : {BasketItem::CopyMenu, BasketItem::ZipMenu, BasketItem::Thumbnails, BasketItem::Properties,
                             BasketItem::ShowHide, BasketItem::Clear, BasketItem::CancelLine})
        item(shown)->setVisible(true);
    item(BasketItem::DeleteRow)->setVisible(false);
    item(BasketItem::CopyToDefault)->setText(platform::qs(*copyTo_));
    item(BasketItem::StampToDefault)->setText(platform::qs(*stampTo_));
    item(BasketItem::ZipToDefault)->setText(platform::qs(*zipTo_));
    if (popupsAllowed())
        menu_->popup(QCursor::pos());
}

// Prepares the same menu for a single file. The header and rows outside the basket are ignored.
void BasketPane::rowMenu(int row)
{
    const auto& g = session_.basket.grid;
    if (g.rows() <= 1 || row <= 0 || row >= g.rows())
        return;
    // deleteRow() works on the grid's current row and not on the scope, so the clicked row has to
    // become current before the menu opens.
    ui_.basketGrid->model().setCurrent(row, ui_.basketGrid->model().col());
    auto& st = session_.state;
    std::string d = main_.port().currentFolder();
    if (d.empty())
        d = st.Options.TempFolder;
    // An empty folder is replaced here as well as an unset one, since setCopyTargets() can store
    // an empty string.
    if (!copyTo_ || copyTo_->empty())
        copyTo_ = d;
    if (!stampTo_ || stampTo_->empty())
        stampTo_ = d;
    if (!zipTo_)
        zipTo_ = d + "temp.zip";
    item(BasketItem::CopyMenu)->setText("Copy one file to:");
    item(BasketItem::ZipMenu)->setText("Zip one file to:");
    scope_ = {false, row};
    for (BasketItem hidden : {BasketItem::ShowHide, BasketItem::Clear, BasketItem::Thumbnails})
        item(hidden)->setVisible(false);
    for (BasketItem shown : {BasketItem::DeleteRow, BasketItem::CopyMenu, BasketItem::ZipMenu, BasketItem::Properties,
                             BasketItem::CancelLine})
        item(shown)->setVisible(true);
    item(BasketItem::CopyToDefault)->setText(platform::qs(*copyTo_));
    item(BasketItem::StampToDefault)->setText(platform::qs(*stampTo_));
    item(BasketItem::ZipToDefault)->setText(platform::qs(*zipTo_));
    if (popupsAllowed())
        menu_->popup(QCursor::pos());
}

// Serves all six copy, zip and timestamp commands over the rows of the scope. A refused question
// or a cancelled dialog returns before anything is written and before a default target changes.
void BasketPane::rangeCommand(BasketItem command)
{
    using I = BasketItem;
    auto& g = session_.basket.grid;
    const bool zip = command == I::ZipToDefault || command == I::ZipToChosen;
    if (g.rows() <= 1) {
        tell(zip ? "nothing to zip" : "nothing to copy");
        return;
    }
    const auto [first, last] = scopeRows();
    // Both ends count, so rows 1 to 5 make 5 files.
    const int n = last - first + 1;
    // Collects the paths from column 0, and only when a zip command calls it. The bounds are
    // captured by name because older C++ standards do not let a lambda capture structured bindings
    // directly.
    auto paths = [&, first = first, last = last] {
        std::vector<std::string> out;
        for (int r = first; r <= last; ++r)
            out.push_back(platform::ss(g.text(r, 0)));
        return out;
    };
    files::StartLongWork();
    if (command == I::CopyToDefault || command == I::StampToDefault) {
        std::string text = "copy" + platform::numberText(n) + " files in FileBasket to:\r\n" + targetText(copyTo_);
        if (command == I::StampToDefault)
            text += "\r\n(destination filename will be the creation date-time of the source file)";
        if (!yesNo(text, kViewTitle))
            return;
        std::string folder = targetText(command == I::CopyToDefault ? copyTo_ : stampTo_);
        if (command == I::CopyToDefault)
            files::CopyFileSet(session_, folder, first, last);
        else
            files::TimestampCopyFileSet(session_, folder, first, last);
    } else if (command == I::ZipToDefault) {
        files::ZipFileSet(targetText(zipTo_), paths(), &w_);
    } else if (command == I::CopyToChosen || command == I::StampToChosen) {
        files::SetBrowseDefaults();
        // The chosen folder is kept as the menu's next "Default" target.
        std::string folder = files::talk().chooseFolder("Select folder");
        // Emptied before the test, so a cancelled dialog leaves no earlier folder behind in the
        // session.
        session_.state.ScratchText.clear();
        if (folder.empty())
            return;
        session_.state.ScratchText = folder;
        if (command == I::CopyToChosen)
            files::CopyFileSet(session_, folder, first, last);
        else
            files::TimestampCopyFileSet(session_, folder, first, last);
        // Either command moves both defaults, so a folder chosen for copying is also offered for
        // timestamped copies, and the other way round.
        copyTo_ = stampTo_ = folder;
    } else if (command == I::ZipToChosen) {
        QString folder = platform::qs(main_.port().currentFolder());
        // The filter is a description and a pattern, each ended by a null character. The nulls are
        // added as QChar because a plain string literal would be cut off at the first one.
        const QString path = AskFileName(&w_, 1, "Select destination file ",
                                         QString("Zip Files (*.zip)") + QChar(0) + "*.zip" + QChar(0), "", folder);
        if (path.isEmpty())
            return;
        // Stored before the zip is written, so the chosen file stays the default whatever the
        // result.
        zipTo_ = platform::ss(path);
        files::ZipFileSet(*zipTo_, paths(), &w_);
    }
    refresh();
}

void BasketPane::clear()
{
    if (session_.basket.grid.rows() < 2)
        return;
    if (!yesNo("clear FileBasket?", "FileBasket"))
        return;
    files::InitBasketGrid(session_.basket, w_);
    ui_.basketGrid->hide();
    auto& tree = main_.port().fileTree();
    // When the file tree is listing the basket it would go on showing files that are no longer in
    // it, so it is emptied too.
    if (files::ListsBasket(tree)) {
        tree.clear();
        main_.port().setFileTypeCaption(" no files");
    }
    ui_.basketButton->setIcon(QIcon(QPixmap::fromImage(art::basketEmptyFace())));
    session_.basket.filledButtonShown = false;
    refresh();
}

void BasketPane::deleteRow()
{
    auto& g = session_.basket.grid;
    const int row = ui_.basketGrid->model().row();
    if (g.rows() <= 1 || row <= 0)
        return;
    // Two rows mean the header and one last file. The grid is then set up afresh as in clear(),
    // though without a question and with its visibility kept.
    if (g.rows() == 2) {
        files::InitBasketGrid(session_.basket, w_);
        auto& tree = main_.port().fileTree();
        if (files::ListsBasket(tree)) {
            tree.clear();
            main_.port().setFileTypeCaption(" no files");
        }
        const bool shown = !ui_.basketGrid->isHidden();
        refresh();
        ui_.basketGrid->setVisible(shown);
        files::LayoutViewWindow(session_.state, w_);
        return;
    }
    g.removeRow(row);
    refresh();
    files::SetViewStatus2(w_, "FileBasket:" + platform::numberText(g.rows() - 1) + " files");
}

// Hiding also clears both status texts and returns the focus to the history list. Showing sizes
// the columns, refreshes the grid and brings it in front of its siblings.
void BasketPane::showHide()
{
    auto& g = session_.basket.grid;
    if (g.rows() <= 1) {
        tell("FileBasket is empty");
        return;
    }
    if (!ui_.basketGrid->isHidden()) {
        ui_.basketGrid->hide();
        files::SetViewStatus2(w_, "");
        files::SetViewStatus1(w_, "");
        ui_.history->setFocus();
        ui_.sizeBarCommand->setEnabled(false);
        return;
    }
    session_.state.ViewMode.clear();
    w_.pages().forgetPageKind();
    ui_.sizeBarCommand->setEnabled(true);
    // Scales the two visible columns together to 97.5% of the view's width. With a width of 10000
    // and columns of 3000 and 1000, k is 2.4375 and they become 7312 and 2438. The max() prevents
    // a division by zero. The refresh() below replaces these widths through fitColumns() unless
    // the grid is too narrow.
    const double k = session_.state.ViewArea.Width * 0.975 / std::max(1, g.colWidth(2) + g.colWidth(3));
    if (k > 0.01) {
        g.setColWidth(2, static_cast<int>(platform::roundHalfEven(g.colWidth(2) * k)));
        g.setColWidth(3, static_cast<int>(platform::roundHalfEven(g.colWidth(3) * k)));
    }
    refresh();
    ui_.basketGrid->show();
    ui_.basketGrid->raise();
    files::SetViewStatus2(w_, "FileBasket:" + platform::numberText(g.rows() - 1) + " files");
    // These entries need a scope, so they stay hidden until buttonReleased() or rowMenu() sets one
    // and shows what applies.
    for (BasketItem hidden : {BasketItem::DeleteRow, BasketItem::CopyMenu, BasketItem::ZipMenu, BasketItem::Properties})
        item(hidden)->setVisible(false);
    ui_.basketGrid->setFocus();
}

void BasketPane::properties()
{
    const auto& g = session_.basket.grid;
    // Over size bars as elsewhere the menu's scope says which rows: the whole
    // basket or the one row, never a path taken from a Tag.
    if (g.rows() < 2)
        return;
    // Row 0 means that no menu has set a scope yet, and this is treated as the whole basket.
    if (scope_.wholeBasket || scope_.row == 0) {
        double total = 0;
        // Adds up the leading numbers of the size column; a negative value counts as 0.
        for (int r = 1; r < g.rows(); ++r)
            total += std::max(0.0, platform::leadingNumber(platform::ss(g.text(r, 3))));
        files::Question q;
        q.text = platform::numberText(g.rows() - 1) + " files, " + files::FormatSize(total);
        q.title = "FileBasket";
        files::talk().ask(q);
        return;
    }
    const int row = scopeRows().first;
    const std::string path = platform::ss(g.text(row, 0));
    files::talk().busyPointer(true);
    w_.infoForm()->activate(InfoForm::Variant::File);
    w_.infoForm()->setWindowTitle(platform::qs(path));
    w_.infoForm()->fillFromProperties(files::ReadFileProperties(session_.state, path));
    // The busy pointer ends before exec(), which does not return until the form is closed.
    files::talk().busyPointer(false);
    if (popupsAllowed())
        w_.infoForm()->exec();
}

void BasketPane::prepareSaveDefault()
{
    basketSaveCaption_ = defaultBasketCaption(basketSaveCaption_, main_.port().currentFolder(),
                                             session_.state.Options.TempFolder);
    item(BasketItem::SaveToDefault)->setText(platform::qs(basketSaveCaption_));
}

void BasketPane::saveDefault()
{
    // Worked out again here, so that the save uses the present folder even if the submenu's
    // aboutToShow did not run just before.
    prepareSaveDefault();
    if (SaveBasketFile(session_.basket, basketSaveCaption_, markerKey_))
        item(BasketItem::SaveToDefault)->setText(platform::qs(basketSaveCaption_));
}

void BasketPane::saveSelected()
{
    if (session_.basket.fileCount() == 0) {
        tell("nothing to save");
        return;
    }
    QString folder = platform::qs(main_.port().currentFolder());
    const QString path = AskFileName(&w_, 1, "Select file to save FileBasket",
                                     QString("Basket Files (*.bsk)") + QChar(0) + "*.bsk" + QChar(0), "", folder);
    if (path.isEmpty())
        return;
    // The chosen path becomes the default only after a successful save.
    if (SaveBasketFile(session_.basket, platform::ss(path), markerKey_)) {
        basketSaveCaption_ = platform::ss(path);
        item(BasketItem::SaveToDefault)->setText(path);
    }
}

void BasketPane::headerClicked(int col)
{
    auto& m = ui_.basketGrid->model();
    m.setCurrent(0, col);
    // Generic order: numbers as numbers (a column of sizes), other text as text.
    const bool numbers = columnHoldsWholeNumbers(m, col);
    using Sort = platform::GridModel::Sort;
    // A memo of 1 sorts upwards and 2 downwards, and the value flips afterwards. One memo serves
    // all columns, so clicking another column continues the alternation.
    if (sortMemo_ == 1)
        m.sort(col, numbers ? Sort::NumericAscending : Sort::TextAscending);
    else if (sortMemo_ == 2)
        m.sort(col, numbers ? Sort::NumericDescending : Sort::TextDescending);
    sortMemo_ = sortMemo_ == 1 ? 2 : 1;
    // The sort ran on the widget's copy. It has to go back to the session, or refresh() would
    // overwrite it with the old order.
    session_.basket.grid = m;
    refresh();
}

void BasketPane::mouseMoved(int row)
{
    const auto& g = session_.basket.grid;
    if (g.rows() < 2)
        return;
    files::SetViewStatus1(w_, row > 0 ? platform::ss(g.text(row, 2)) : std::string());
    // Header and empty space are both stored as 0, which eventFilter() reads as a drag of the
    // whole basket.
    session_.state.BasketDragRow = std::max(0, row);
}

void BasketPane::released(Qt::MouseButton button, int xTwips, int yTwips)
{
    // The grid signal reports twips while cellAt() expects pixels.
    const auto [row, col] = ui_.basketGrid->cellAt(QPoint(xTwips / kTwipsPerPixel, yTwips / kTwipsPerPixel));
    if (button == Qt::LeftButton && row == 0 && col >= 0)
        headerClicked(col);
    else if (button == Qt::RightButton && row > 0)
        rowMenu(row);
}

// Handles three sources: a node of the file list, a folder of the tree, or a row of the basket
// moved to another place. A drop that is refused returns without a refresh.
void BasketPane::dropOnBasket(DragSource source, int mouseRow)
{
    auto& st = session_.state;
    // Set before anything is added, because the adding functions receive the session and not the
    // row.
    st.BasketDropRow = mouseRow;
    files::MainWindowPort& w = main_.port();
    auto& tree = w.fileTree();
    if (source == DragSource::FileList) {
        const int node = main_.pressedFileNode();
        if (node <= 0 || node > tree.count())
            return;
        const auto& n = tree.node(node);
        // The basket's own root and saved basket files are not accepted as entries.
        if (IsBasketFile(n.text, n.key, markerKey_) || files::IsBasketRoot(tree, node))
            return;
        main_.endFileTreeDrag();
        if (node == 1) {
            files::AddNodeToBasket(session_, w_, w, 1);
        } else if (tree.parentIndex(node) == 1 && main_.fileTreeGrouping() != 0) {
            // With grouping on, the children of the root are groups and not files, so the node is
            // handed over as a whole.
            files::AddNodeToBasket(session_, w_, w, node);
        } else if (!files::ListsBasket(tree)) {
            auto loc = files::NodeFilePath(st, tree, node, w.currentFolder());
            std::string folder = loc.folder;
            if (files::ViewTypeOfExtension(st, files::GetExtension(folder)) == files::ViewKind::Archive) {
                // A file inside an archive has no path of its own on disk. For "b.txt" in
                // "/a/x.zip/" the slash is taken off, the file is extracted from "/a/x.zip" to the
                // temp folder, and it is added from there.
                std::string archive = folder;
                if (!archive.empty() && archive.back() == '/')
                    archive.pop_back();
                files::UnzipFiles(archive, st.Options.TempFolder, loc.name, loc.occurrence);
                folder = st.Options.TempFolder;
            } else if (files::ViewTypeOfExtension(st, files::GetExtension(loc.name)) == files::ViewKind::Archive && tree.childCount(node) == 0) {
                // The error_code overload keeps a failed copy from throwing; the entry still
                // points to the file's original folder.
                std::error_code ec;
                std::filesystem::copy_file(folder + loc.name, st.Options.TempFolder + loc.name,
                                           std::filesystem::copy_options::overwrite_existing, ec);
            }
            files::AddFileToBasket(session_, w_, w, folder, loc.name, loc.kind, loc.extra, files::Confirm::WhenHidden);
            main_.clearPressedFileNode();
        }
    } else if (source == DragSource::FolderTree) {
        const std::string key = main_.openingFolderKey();
        // rfind(..., 0) == 0 tests for a prefix. Keys that start this way are refused, and the
        // check for an empty key also makes the back() below valid.
        if (key.empty() || key.rfind("root", 0) == 0 || key.rfind("desk", 0) == 0 ||
            key.rfind("SpecialFolders", 0) == 0 || main_.pathLabelx().empty())
            return;
        std::string folder = key;
        if (folder.back() != '/')
            folder += '/';
        w.setPathLabels(key);
        files::AddFolderToBasket(session_, w_, w, folder);
        main_.clearOpeningFolderNode();
    } else if (source == DragSource::BasketRows) {
        auto& g = session_.basket.grid;
        const int row = ui_.basketGrid->model().row();
        if (row <= 0 || mouseRow == row || row >= g.rows())
            return;
        // The cells are copied out first, because inserting a row shifts the ones below it.
        std::vector<QString> cells;
        for (int c = 0; c < 4; ++c)
            cells.push_back(g.text(row, c));
        g.insertRow(mouseRow + 1);
        for (int c = 0; c < 4; ++c)
            g.setText(mouseRow + 1, c, cells[static_cast<std::size_t>(c)]);
        // The new row sits just below the target, so the old one has moved down by one if it was
        // further down. Moving row 2 to 4 inserts at 5 and removes 2; moving row 4 to 2 inserts at
        // 3 and removes 5.
        g.removeRow(mouseRow > row ? row : row + 1);
    }
    refresh();
}

void BasketPane::dropOnButton(DragSource source)
{
    if (source == DragSource::FolderTree) {
        const std::string key = main_.openingFolderKey();
        if (key.rfind("root", 0) == 0 || key.rfind("desk", 0) == 0 || key.rfind("SpecialFolders", 0) == 0)
            return;
    }
    if (source == DragSource::BasketButton) {
        // Dragging the button onto itself opens the whole-basket menu, since NoButton skips the
        // left-click branch.
        buttonReleased(Qt::NoButton);
        return;
    }
    // A drop on the button adds where no row was dropped on: at the end.
    dropOnBasket(source, -1);
}

// The drag carries only the name of its source, not the files. The drop handler finds the row
// through the grid's current row. Qt deletes the QDrag, which owns the mime data, and exec()
// blocks until the drag ends.
void BasketPane::startDrag(QWidget* from, bool wholeBasket)
{
    auto* drag = new QDrag(from);
    auto* mime = new QMimeData;
    mime->setData(kDragSourceFormat, dragSourceName(from == ui_.basketButton ? DragSource::BasketButton : DragSource::BasketRows));
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(wholeBasket ? art::dragWholeBasket() : art::dragOneRow()));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// Has to follow every change to the session's grid. It replaces the widget's model, so changes
// made only in the widget are lost here.
void BasketPane::refresh()
{
    ui_.basketGrid->model() = session_.basket.grid;
    ui_.basketGrid->sync();
    for (int c : {0, 1})
        ui_.basketGrid->setColumnHidden(c, true);
    fitColumns();
}

void BasketPane::fitColumns()
{
    platform::Grid* grid = ui_.basketGrid;
    platform::GridModel& m = grid->model();
    if (m.cols() < 4)
        return;
    const QFontMetrics fm(grid->font());
    // Starts at row 0, so the header's own text fits as well.
    int sizeText = 0;
    for (int r = 0; r < m.rows(); ++r)
        sizeText = std::max(sizeText, fm.horizontalAdvance(m.text(r, 3)));
    QStyle* style = grid->style();
    const int sizeCol = sizeText + 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 4;
    // The room inside the frame, less the vertical scroll bar when the rows overflow
    // (worked out, since a hidden grid has not laid its bars out yet).
    const int frame = 2 * grid->frameWidth();
    const QHeaderView* top = grid->horizontalHeader();
    const int rowsHeight = grid->verticalHeader()->length() + (top->isHidden() ? 0 : top->height());
    // With a width of 500, a frame of 1 on each side, no scroll bar and a size column of 60, the
    // room is 498 and the File column gets 438.
    int room = grid->width() - frame;
    if (rowsHeight > grid->height() - frame)
        room -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    if (room <= sizeCol)
        return;   // too narrow to fit: the layout's proportional widths stay
    const int widths[2] = {(room - sizeCol) * kTwipsPerPixel, sizeCol * kTwipsPerPixel};
    for (int i = 0; i < 2; ++i) {
        m.setColWidth(2 + i, widths[i]);
        // The widths are written to the session too, otherwise the next refresh() would copy the
        // old ones back.
        session_.basket.grid.setColWidth(2 + i, widths[i]);
        grid->setColumnWidth(2 + i, widths[i] / kTwipsPerPixel);
    }
}

// Searches the name table and not the actions' object names, so separators and submenus are found
// as well.
QAction* BasketPane::action(const QString& name) const
{
    for (int i = 0; i < kBasketItems; ++i)
        if (name == QLatin1String(kItemNames[static_cast<std::size_t>(i)]))
            return items_[static_cast<std::size_t>(i)];
    return nullptr;
}

} // namespace viewer
