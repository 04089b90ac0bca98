/*
 * Keeps one QueryRows value, rows_, in step with the window's labels and boxes and hands it to the
 * query engine. Typed text reaches rows_ only through syncFromBoxes(), while clicks on the join
 * and column labels change rows_ at once, so a method that must keep typed text syncs from the
 * boxes before it redraws them. Query results go into the result window's table, a filter goes
 * into the main window's filter, and saved queries go to a text file. A new activation runs
 * activated(), which recounts that file and ends the archive option. Queries and filter setting do
 * not start while the main window's guard is busy.
 */
#include "apps/catalyx/query/FindForm.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/query/FindOutForm.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalyx {

namespace {

using platform::kTwipsPerPixel;
using platform::qs;

// The width comes in twips and the integer division drops any part of a pixel. It is a minimum, so
// the layout may still make the label wider.
ClickLabel* blackLabel(QWidget* parent, int widthTwips)
{
    auto* l = new ClickLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; }"));
    l->setMinimumWidth(widthTwips / kTwipsPerPixel);
    return l;
}

} // namespace

// The signal carries the button because fieldReleased() treats the right button differently from
// the others. It goes out before QLabel handles the event.
void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    emit released(e->button());
    QLabel::mouseReleaseEvent(e);
}

// The order of the steps matters: buildQueryMenu() adds to menu_, and syncToBoxes() writes through
// the label and box pointers that buildCriterionGroups() stores, so it can run only after them.
FindForm::FindForm(MainForm& main, FindOutForm& result)
    : QDialog(&main, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), main_(main), result_(result)
{
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QStringLiteral("Query"));
    setModal(false);
    rows_ = DesignedRows();

    auto* outer = new QVBoxLayout(this);
    menu_ = new QMenuBar(this);
    outer->setMenuBar(menu_);
    buildQueryMenu();
    auto* criteria = new QGroupBox(QStringLiteral("Criteria"), this);
    auto* critLayout = new QVBoxLayout(criteria);
    critLayout->addLayout(buildCriterionGroups(criteria));
    critLayout->addLayout(buildQueryButtons(criteria));
    outer->addWidget(criteria);
    outer->addLayout(buildFilterButtons());
    syncToBoxes();
}

QPushButton* FindForm::addButton(QWidget* parent, const QString& text, const char* name, const QString& tip,
                                 const std::function<void()>& run)
{
    auto* b = new QPushButton(text, parent);
    // The object name is the key by which button() finds the widget again, so changing one here
    // breaks the lookups that use it.
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a criterion
    // box could then click this one.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, run);
    return b;
}

void FindForm::buildQueryMenu()
{
    QMenu* query = menu_->addMenu(QStringLiteral("Query"));
    query->setObjectName(QStringLiteral("Queryq"));
    // The object names given here are looked up again by action(), and enableSavedCommands() uses
    // the result without a null check, so the two places must agree on the spelling.
    auto add = [this](QMenu* m, const QString& text, const char* name, auto fn) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    add(query, QStringLiteral("Next"), "readq", [this] { nextQuery(); });
    add(query, QStringLiteral("Previous"), "Previousx", [this] { previousQuery(); });
    add(query, QStringLiteral("Save"), "Saveq", [this] { saveQuery(); });
    add(query, QStringLiteral("Delete"), "Deleteq", [this] { deleteQuery(); });
    query->addSeparator();
    // hide() sends no close event, so the reset in closeEvent() does not run and the criteria are
    // still there at the next opening.
    add(query, QStringLiteral("Close"), "closeq", [this] { hide(); });
}

// The two frames of eight criterion lines: File Attributes (join, field and
// box) and File Contents (join and box), each with its Clear settings.
QHBoxLayout* FindForm::buildCriterionGroups(QGroupBox* criteria)
{
    auto* groups = new QHBoxLayout;

    // The longest column name the labels show.
    const int fieldWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("ORIGINALFILENAME")) * kTwipsPerPixel + 300;
    auto* attrs = new QGroupBox(QStringLiteral("File Attributes"), criteria);
    auto* attrGrid = new QGridLayout(attrs);
    auto* conts = new QGroupBox(QStringLiteral("File Contents"), criteria);
    auto* contGrid = new QGridLayout(conts);
    for (int k = 0; k < 16; ++k) {
        const bool attribute = k < 8;
        QWidget* frame = attribute ? attrs : conts;
        QGridLayout* grid = attribute ? attrGrid : contGrid;
        const int line = k % 8;
        auto* join = blackLabel(frame, 600);
        join->setObjectName(QStringLiteral("AndOr%1").arg(k));
        // The label gets the text AND just long enough to measure it, then is emptied. This
        // reserves the room beforehand, so the grid need not shift when a click puts a join into
        // an empty label.
        join->setText(QStringLiteral("AND"));
        join->setMinimumWidth(join->sizeHint().width() + 8);
        join->setText({});
        grid->addWidget(join, line, 0);
        join_[static_cast<std::size_t>(k)] = join;
        // k is captured by value, since the loop variable has moved on and is gone by the time a
        // click arrives. The button is ignored here: any button steps the join.
        connect(join, &ClickLabel::released, this, [this, k](Qt::MouseButton) { joinClicked(k); });
        int column = 1;
        if (attribute) {
            auto* field = blackLabel(frame, fieldWidth);
            field->setObjectName(QStringLiteral("FieldName%1").arg(k));
            grid->addWidget(field, line, column++);
            field_[static_cast<std::size_t>(k)] = field;
            connect(field, &ClickLabel::released, this, [this, k](Qt::MouseButton b) { fieldReleased(k, b); });
        }
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Fcrit%1").arg(k));
        box->setMinimumWidth(1800 / kTwipsPerPixel);
        box->setToolTip(attribute ? (k == 0 ? QStringLiteral("Enter find criteria (see below for criteria codes)") : QString())
                                  : QStringLiteral("Enter text to search"));
        // In an attribute line the column has moved on to 2, past the field label; in a contents
        // line it is still 1.
        grid->addWidget(box, line, column);
        crit_[static_cast<std::size_t>(k)] = box;
    }
    // The first line of each group has no line before it to be joined to, so its toggle is hidden.
    // It still exists, and syncToBoxes() goes on writing to it.
    join_[0]->setVisible(false);
    join_[8]->setVisible(false);
    auto* clearAttrs = new QPushButton(QStringLiteral("Clear settings"), attrs);
    clearAttrs->setObjectName(QStringLiteral("Command4"));
    clearAttrs->setToolTip(QStringLiteral("Clear current File Attributes search criteria"));
    // Grid rows 0 to 7 hold the criterion lines, so the button goes into row 8, across the three
    // columns of this frame; the contents frame has two.
    attrGrid->addWidget(clearAttrs, 8, 0, 1, 3, Qt::AlignLeft);
    connect(clearAttrs, &QPushButton::clicked, this, &FindForm::clearAttributeSettings);
    auto* clearConts = new QPushButton(QStringLiteral("Clear settings"), conts);
    clearConts->setObjectName(QStringLiteral("Command6"));
    clearConts->setToolTip(QStringLiteral("Clear current File Contents search criteria"));
    contGrid->addWidget(clearConts, 8, 0, 1, 2, Qt::AlignLeft);
    connect(clearConts, &QPushButton::clicked, this, &FindForm::clearContentsSettings);
    groups->addWidget(attrs);
    groups->addWidget(conts);
    return groups;
}

QHBoxLayout* FindForm::buildQueryButtons(QGroupBox* criteria)
{
    auto* actions = new QHBoxLayout;
    archive_ = new QCheckBox(QStringLiteral("Search ZIP contents, uses only NAME criteria"), criteria);
    archive_->setObjectName(QStringLiteral("Check1"));
    archive_->setToolTip(QStringLiteral("This query option will search contents of all ZIPPED files for NAME criteria"));
    // clicked is emitted for the user's clicks but not for setChecked(). The places that untick
    // the box in code therefore do not run archiveOptionClicked() and must empty archivePattern_
    // themselves.
    connect(archive_, &QCheckBox::clicked, this, &FindForm::archiveOptionClicked);
    actions->addWidget(archive_);
    actions->addStretch();
    actions->addWidget(addButton(criteria, QStringLiteral("Apply Query"), "Command1",
                              QStringLiteral("Find records matching the criteria above"), [this] { applyQuery(); }));
    actions->addWidget(addButton(criteria, QStringLiteral("Find Duplicates"), "Command2",
                              QStringLiteral("Mark a field X to find duplicates"), [this] { findDuplicates(); }));
    return actions;
}

QHBoxLayout* FindForm::buildFilterButtons()
{
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(addButton(this, QStringLiteral("Set Filter"), "Command3",
                             QStringLiteral("Set above query as a filter for new files added to Table"),
                             [this] { setFilter(); }));
    bottom->addWidget(addButton(this, QStringLiteral("Clear Filter"), "Command5",
                             QStringLiteral("Clear currently set Filter"), [this] { clearFilter(); }));
    bottom->addStretch();
    bottom->addWidget(addButton(this, QStringLiteral("Close"), "Command7",
                             QStringLiteral("Find records matching the criteria above"), [this] { hide(); }));
    return bottom;
}

// The search goes through nested children too, which is needed because some buttons sit inside the
// Criteria box. An unknown name gives null.
QPushButton* FindForm::button(const QString& name) const { return findChild<QPushButton*>(name); }
QAction* FindForm::action(const QString& name) const { return findChild<QAction*>(name); }

void FindForm::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

std::string FindForm::savedQueriesPath() const
{
    return platform::findFile(platform::programFolder(), "Catalyx.txt").string();
}

// A missing file counts as no queries, and a sound one gives its record count. In the remaining
// cases the file is set aside and its whole records, if there are any, are written to a new file
// at the same path. The result is the number of queries that can be used from that path.
int FindForm::checkSavedQueries()
{
    const platform::OwnFile file(savedQueriesPath());
    const platform::OwnFileRead read = file.read();
    if (read.missing()) {
        // A missing or sound file clears the flag, so that damage found later is told again.
        savedLeftAlone_ = false;
        return 0;
    }
    std::vector<std::string> lines;
    SavedQueriesCheck check;
    // This reason stands when the file could not be read whole. After a whole read the result of
    // CheckSavedQueries() replaces it.
    check.problem = read.reason;
    if (read.whole()) {
        lines = platform::splitLines(read.bytes);
        check = CheckSavedQueries(lines);
        if (check.problem.empty()) {
            savedLeftAlone_ = false;
            return check.records;
        }
        file.damaged();
    }
    // A file that could not be moved is told of once, not at each activation.
    const bool tell = !savedLeftAlone_;
    savedLeftAlone_ = !platform::setDamagedFileAside(file.path(), qs(check.problem), kTitle, this, tell);
    if (savedLeftAlone_)
        return 0; // left as it is: nothing is written over it
    // With no whole record to keep, no new file is written.
    if (check.records == 0)
        return 0;
    // Drops the lines from the first one that is not part of a whole record. With 40 lines and
    // wholeLines at 30, the first 30 are written back.
    lines.resize(check.wholeLines);
    const platform::WriteResult written = file.write(platform::joinLines(lines));
    platform::tellNotWritten(file.path(), written, kTitle, this);
    // When the write fails the count is 0, so activated() turns the saved query commands off
    // instead of offering records that were not written.
    return written ? check.records : 0;
}

// ---------------------------------------------------------------- rows

void FindForm::syncFromBoxes()
{
    // Only the typed texts are read back. Joins and columns are changed in rows_ directly by
    // joinClicked() and fieldReleased(), so their labels never hold anything newer. Box k + 8
    // belongs to contents row k.
    for (int k = 0; k < 8; ++k) {
        rows_.attributes[static_cast<std::size_t>(k)].text = platform::ss(crit_[static_cast<std::size_t>(k)]->text());
        rows_.contents[static_cast<std::size_t>(k)].text = platform::ss(crit_[static_cast<std::size_t>(k + 8)]->text());
    }
}

// Overwrites the text of the boxes, so typing not yet taken over by syncFromBoxes() is lost.
// Callers either sync from the boxes first or mean to replace the rows.
void FindForm::syncToBoxes()
{
    for (int k = 0; k < 8; ++k) {
        const auto& a = rows_.attributes[static_cast<std::size_t>(k)];
        const auto& c = rows_.contents[static_cast<std::size_t>(k)];
        join_[static_cast<std::size_t>(k)]->setText(qs(a.join));
        field_[static_cast<std::size_t>(k)]->setText(qs(a.field));
        crit_[static_cast<std::size_t>(k)]->setText(qs(a.text));
        join_[static_cast<std::size_t>(k + 8)]->setText(qs(c.join));
        crit_[static_cast<std::size_t>(k + 8)]->setText(qs(c.text));
    }
}

// The reference is to the live rows. A change made through it does not show in the window, and the
// next syncFromBoxes() puts the texts of the boxes over it; setRows() changes both sides.
QueryRows& FindForm::rows()
{
    syncFromBoxes();
    return rows_;
}

void FindForm::setRows(const QueryRows& rows)
{
    rows_ = rows;
    syncToBoxes();
}

void FindForm::openFromMain()
{
    // Takes over what was typed before the attribute rows are laid out by the table's present
    // columns; otherwise syncToBoxes() would bring back older texts.
    syncFromBoxes();
    LayOutAttributeRows(rows_, main_.table());
    syncToBoxes();
    for (auto* w : field_)
        w->setEnabled(true);
    for (auto* w : crit_)
        w->setEnabled(true);
    show();
    // The view counts rows from 0 and selectTableRow() is given a count from 1, so the first row
    // is passed as 1.
    const QModelIndex current = main_.tableView()->currentIndex();
    if (current.isValid())
        main_.selectTableRow(current.row() + 1);
    raise();
    activateWindow();
    // A window that is already active gets no activation change from the calls above, so the steps
    // are run here as well. Running them a second time through changeEvent() does no more than
    // count the saved queries again.
    activated();
}

// row is the index over both groups, so 10 means contents row 2. Only this label changes, which is
// why there is no full syncToBoxes().
void FindForm::joinClicked(int row)
{
    syncFromBoxes();
    auto& r = row < 8 ? rows_.attributes[static_cast<std::size_t>(row)] : rows_.contents[static_cast<std::size_t>(row - 8)];
    r.join = NextJoin(r.join);
    join_[static_cast<std::size_t>(row)]->setText(qs(r.join));
}

// Column numbers of the table count from 1. With no columns there is nothing to choose from and
// the row stays as it is.
void FindForm::fieldReleased(int row, Qt::MouseButton button)
{
    const FileTable& t = main_.table();
    if (t.columnCount() == 0)
        return;
    auto& r = rows_.attributes[static_cast<std::size_t>(row)];
    // The right button goes to the column with the row's own number, any other button to the next
    // column, wrapping to 1. With four columns, 2 becomes 3 and 4 becomes 1; a negative number
    // also becomes 1.
    if (button == Qt::RightButton)
        r.column = row + 1;
    else
        r.column = r.column + 1 > t.columnCount() || r.column < 0 ? 1 : r.column + 1;
    // The right button can choose a column the table does not have: row 5 gives column 6, and with
    // four columns the label is then empty. The next left click finds 7 above 4 and goes to column
    // 1.
    r.field = r.column >= 1 && r.column <= t.columnCount() ? t.column(r.column).name : std::string();
    field_[static_cast<std::size_t>(row)]->setText(qs(r.field));
}

void FindForm::clearAttributeSettings()
{
    // The typed contents criteria are taken over first because syncToBoxes() below rewrites both
    // groups.
    syncFromBoxes();
    // With no saved query in use, saveQuery() takes the layout of the table, and Next starts again
    // at the first record.
    savedInUse_ = 0;
    setWindowTitle(QStringLiteral("New query"));
    ClearAttributeRows(rows_);
    const FileTable& t = main_.table();
    // Rows get the table's columns in order until either runs out. With three columns, rows 0 to 2
    // are named after columns 1 to 3, and rows 1 and 2 get OR; row 0 has nothing before it to
    // join.
    for (int k = 0; k < 8 && k + 1 <= t.columnCount(); ++k) {
        rows_.attributes[static_cast<std::size_t>(k)].field = t.column(k + 1).name;
        if (k > 0)
            rows_.attributes[static_cast<std::size_t>(k)].join = "OR";
    }
    syncToBoxes();
}

void FindForm::clearContentsSettings()
{
    // Keeps the typed attribute criteria, which syncToBoxes() would otherwise overwrite. The saved
    // query in use and the caption stay as they are.
    syncFromBoxes();
    ClearContentsRows(rows_);
    syncToBoxes();
}

// ---------------------------------------------------------------- activation and closing

void FindForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    // A menu of this window takes the activation for a moment: coming back
    // from it is no new activation (Next would otherwise always start over).
    if (!isActiveWindow()) {
        // A menu is a window of its own: isAncestorOf() stops at it, so its
        // owners are walked by hand.
        leftForOwnMenu_ = false;
        // The walk goes from the popup through its parents, for the Query menu by way of the menu
        // bar to this window. A popup owned elsewhere runs out of parents and leaves the flag
        // false, so coming back from it counts as a new activation.
        for (QWidget* w = QApplication::activePopupWidget(); w && !leftForOwnMenu_; w = w->parentWidget())
            leftForOwnMenu_ = w == this;
        return;
    }
    // The saved queries check can show a message, which takes the activation and gives it back.
    // activating_ keeps that return from starting the steps again while they are still running.
    if (!activating_ && !leftForOwnMenu_)
        activated();
    // The flag covers a single return; the next time the window is left it is worked out afresh.
    leftForOwnMenu_ = false;
}

void FindForm::activated()
{
    activating_ = true;
    if (archive_->isChecked()) {
        archive_->setChecked(false);
        archivePattern_.clear();
        // An archive-name filter set from this option ends with it, and the
        // indicator says so.
        if (!main_.filter().ArchiveNameFilter.empty()) {
            // Only the archive-name part is emptied. Other criteria of the filter stay in force,
            // and then the indicator must stay on too.
            main_.filter().ArchiveNameFilter.clear();
            if (!main_.filter().any())
                showIndicator(false, {});
        }
    }
    setWindowTitle(QStringLiteral("Query"));
    savedCount_ = checkSavedQueries();
    enableSavedCommands(savedCount_ > 0);
    if (savedCount_ > 0)
        savedInUse_ = 0;
    activating_ = false;
}

void FindForm::closeEvent(QCloseEvent* e)
{
    // The close box unloads the window: the next opening starts from the
    // designed rows.
    rows_ = DesignedRows();
    // The boxes must be reset along with rows_, because openFromMain() begins by reading them and
    // would bring the old texts back.
    syncToBoxes();
    archive_->setChecked(false);
    archivePattern_.clear();
    QDialog::closeEvent(e);
}

// Next, Previous and Delete need at least one record. Save stays on whatever the count, since it
// can add the first one.
void FindForm::enableSavedCommands(bool on)
{
    action(QStringLiteral("readq"))->setEnabled(on);
    action(QStringLiteral("Previousx"))->setEnabled(on);
    action(QStringLiteral("Deleteq"))->setEnabled(on);
    action(QStringLiteral("Saveq"))->setEnabled(true);
}

// ---------------------------------------------------------------- archive option and filter

void FindForm::archiveOptionClicked()
{
    syncFromBoxes();
    archivePattern_.clear();
    if (!archive_->isChecked())
        return;
    // The pattern is taken from the rows at the moment of the click. Without a usable name
    // criterion the box is unticked again, so a ticked box goes with a pattern.
    archivePattern_ = ArchivePatternOfRows(rows_);
    if (archivePattern_.empty()) {
        message(QStringLiteral("Specify ZIPPED files name criteria first"));
        archive_->setChecked(false);
    }
}

// The folder tree is told the state of the filter itself, not the value of on, so callers must
// change main_.filter() before they call this.
void FindForm::showIndicator(bool on, const std::string& tip)
{
    main_.panel(0)->setPixmap(iconImage(on ? 0 : 1));
    main_.panel(0)->setToolTip(qs(tip));
    main_.folderTree()->setFilterSet(main_.filter().any());
}

// Empties the main table for the files the new filter will let in. The change of columns stands
// between begin() and end() of the model, since the view must not read the table halfway through.
void FindForm::prepareFilteredTable(const QueryCriteria& c)
{
    FileTable& t = main_.table();
    main_.tableModel()->begin();
    // savedLayout_ is set by loadSavedQuery() and is empty until a query has been loaded; the
    // table then keeps its own columns.
    if (!savedLayout_.empty())
        t.setColumns(ColumnsOfLayout(savedLayout_));
    else
        t.setColumns(t.columns()); // rows and marks go
    main_.tableModel()->end();
    main_.tableView()->setColumnHidden(0, true);
    // Column 0 of the view is the hidden one, so view column i shows table column i. Table widths
    // are in twips and the view takes pixels.
    for (int i = 1; i <= t.columnCount(); ++i)
        main_.tableView()->setColumnWidth(i, t.column(i).width / kTwipsPerPixel);
    main_.panel(0)->setToolTip(qs(c.attributeDescription));
}

void FindForm::setFilter()
{
    if (main_.guard().busy())
        return;
    syncFromBoxes();
    FileTable& t = main_.table();
    // Built before the table is touched, because the criteria refer to the columns it has now. The
    // filter itself changes only after the question below has been answered with Yes, or when
    // there were no rows to ask about.
    const QueryCriteria c = BuildCriteria(rows_, t);
    if (c.attributeCount() == 0 && c.contentsCount() == 0) {
        message(QStringLiteral("Enter criteria first"));
        main_.endTableProgress();
        return;
    }
    if (t.rowCount() > 0) {
        if (platform::msgBox(QStringLiteral("Table will be cleared?"), platform::MsgButtons::YesNo, kTitle,
                             platform::MsgIcon::Exclamation, 2, this) != platform::MsgResult::Yes)
            return;
        main_.tableModel()->begin();
        t.setColumns(t.columns());
        main_.tableModel()->end();
        main_.tableView()->setColumnHidden(0, true);
        main_.endTableProgress();
    }
    QueryFilter& f = main_.filter();
    if (archive_->isChecked() && !archivePattern_.empty()) {
        // A name pattern in the present rows wins over the one kept since the option was ticked,
        // so later edits count.
        const std::string name = LastNamePattern(c);
        if (!name.empty())
            archivePattern_ = name;
        // An archive-name filter stands alone: the other criteria are dropped, and the table keeps
        // its columns. The ordinary path below empties the archive name in turn.
        f = QueryFilter{};
        f.ArchiveNameFilter = archivePattern_;
        showIndicator(true, ArchiveFilterTip(archivePattern_));
        return;
    }
    f = c.filter;
    f.ArchiveNameFilter.clear();
    prepareFilteredTable(c);
    showIndicator(true, FilterTip(c));
}

void FindForm::filterReset()
{
    archive_->setChecked(false);
    archivePattern_.clear();
    clearFilter();
}

void FindForm::clearFilter()
{
    // Must come before showIndicator(), which asks the filter for its state.
    main_.filter() = QueryFilter{};
    showIndicator(false, {});
}

// ---------------------------------------------------------------- query and duplicates

void FindForm::applyQuery()
{
    if (main_.guard().busy())
        return;
    syncFromBoxes();
    QueryResult r;
    {
        // The guard is held while the query runs, so another query or filter command returns at
        // once. The block ends before the result or a message is shown, which releases the hold
        // and the progress first.
        auto hold = main_.guard().hold();
        auto progress = main_.longWorkProgress();
        // The result table is filled between beginFill() and endFill(), so the fill must not be
        // moved outside the pair.
        result_.beginFill();
        r = ApplyQuery(main_.table(), rows_, archive_->isChecked() ? archivePattern_ : std::string(),
                       main_.options().FileTypeLists[2], result_.table(), *progress);
        result_.endFill();
        syncToBoxes();
    }
    // Keeps the pattern the query reports, so that a Set Filter that follows starts from it.
    if (archive_->isChecked() && !r.archivePattern.empty())
        archivePattern_ = r.archivePattern;
    if (r.outcome != QueryOutcome::NothingToQuery && r.outcome != QueryOutcome::FieldNotInTable)
        main_.endTableProgress();
    if (r.outcome == QueryOutcome::Found) {
        result_.showResult(qs(r.caption));
        return;
    }
    if (const std::string text = QueryMessage(r); !text.empty())
        message(qs(text));
}

void FindForm::findDuplicates()
{
    if (main_.guard().busy())
        return;
    syncFromBoxes();
    DuplicateResult r;
    {
        auto hold = main_.guard().hold();
        auto progress = main_.longWorkProgress();
        result_.beginFill();
        // The main table is handed to the search too, so its model is bracketed along with the
        // result's. Column 0 is hidden again afterwards, as after the other resets here.
        main_.tableModel()->begin();
        r = FindDuplicates(main_.table(), rows_, result_.table(), *progress);
        main_.tableModel()->end();
        main_.tableView()->setColumnHidden(0, true);
        result_.endFill();
    }
    if (r.outcome != DuplicateOutcome::NothingToCheck && r.outcome != DuplicateOutcome::NoField)
        main_.endTableProgress();
    if (r.outcome == DuplicateOutcome::Found) {
        result_.showResult(qs(r.caption));
        return;
    }
    if (const std::string text = DuplicateMessage(r); !text.empty())
        message(qs(text));
}

// ---------------------------------------------------------------- saved queries

void FindForm::loadSavedQuery(int number)
{
    // Records count from 1. When the number is not found the rows, layout and caption on show stay
    // as they were.
    const auto saved = SavedQueriesFile(savedQueriesPath()).load(number);
    if (!saved) {
        message(qs("Saved query" + platform::numberText(number) + " not found in" + kLineBreak + savedQueriesPath()));
        return;
    }
    rows_ = PackedRows(saved->rows);
    syncToBoxes();
    // Kept for prepareFilteredTable(), and for saveQuery() while a saved query is in use.
    savedLayout_ = saved->layout;
    setWindowTitle(qs("Query" + platform::numberText(number) + " of" + platform::numberText(savedCount_)));
    action(QStringLiteral("readq"))->setEnabled(true);
    action(QStringLiteral("Deleteq"))->setEnabled(true);
}

void FindForm::saveQuery()
{
    syncFromBoxes();
    if (rows_.empty()) {
        message(QStringLiteral("Enter criteria first"));
        main_.endTableProgress();
        return;
    }
    SavedQuery sq;
    // A query in use keeps the layout it was saved with, even if the main table now has other
    // columns; otherwise the table's layout is stored.
    sq.layout = savedInUse_ != 0 ? savedLayout_ : LayoutOfTable(main_.table());
    sq.rows = rows_;
    SavedQueriesFile file(savedQueriesPath());
    if (const platform::WriteResult written = file.append(sq); !written) {
        message(qs("Unable to write the saved queries file:" + std::string(kLineBreak) + file.path()
                   + std::string(kLineBreak) + written.reason()));
        return;
    }
    // The count is asked of the file after the append. The record just added is the last, so
    // loading that number shows the query as it was stored.
    savedCount_ = file.count();
    enableSavedCommands(true);
    loadSavedQuery(savedCount_);
}

void FindForm::nextQuery()
{
    if (savedCount_ == 0)
        return;
    // Steps forward and wraps. With three records, 0 (none in use) gives 1, 1 gives 2 and 3 gives
    // 1.
    savedInUse_ = savedInUse_ + 1 > savedCount_ ? 1 : savedInUse_ + 1;
    loadSavedQuery(savedInUse_);
}

void FindForm::previousQuery()
{
    if (savedCount_ == 0)
        return;
    // Steps back and wraps. With three records, 3 gives 2, while 1 and 0 both give 3, so Previous
    // starts at the last record when none is in use.
    savedInUse_ = savedInUse_ - 1 < 1 ? savedCount_ : savedInUse_ - 1;
    loadSavedQuery(savedInUse_);
}

void FindForm::deleteQuery()
{
    if (savedCount_ == 0)
        return;
    if (savedInUse_ < 1 || savedInUse_ > savedCount_) {
        // Nothing in use: no record is touched and the count stays.
        message(QStringLiteral("Show a saved query with Next or Previous first"));
        return;
    }
    SavedQueriesFile file(savedQueriesPath());
    // On failure the method stops here, with the count and the rows on show unchanged.
    if (const platform::WriteResult written = file.remove(savedInUse_); !written) {
        message(qs("Unable to rewrite the saved queries file:" + std::string(kLineBreak) + file.path()
                   + std::string(kLineBreak) + written.reason()));
        return;
    }
    savedCount_ = file.count();
    // After the last record is gone there is nothing to show, so both groups are emptied and the
    // commands that need a record are turned off.
    if (savedCount_ == 0) {
        ClearAttributeRows(rows_);
        ClearContentsRows(rows_);
        syncToBoxes();
        enableSavedCommands(false);
        savedInUse_ = 0;
        setWindowTitle(QStringLiteral("Query"));
        return;
    }
    loadSavedQuery(savedCount_);
}

} // namespace catalyx
