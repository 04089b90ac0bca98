/*
 * Builds a four-page options dialog and carries values between its controls and the ListerOptions
 * of the main window. fill() loads the controls from the options, with filling_ set so that the
 * change handlers stay quiet. From then on the tree page and most of the table page write each
 * change straight to the options, while the size unit, the file settings and the view settings
 * wait for the APPLY button of their page. Radio button ids are mostly the option values
 * themselves, so a click is stored without translation. Hiding the dialog stores nothing.
 */
#include "apps/catalyx/OptionsForm.h"

#include "apps/catalyx/ModalShow.h"

#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/ProfileCommands.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/table_texts.h"
#include "files/paths.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/units.h"
#include "platform/text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <tuple>

namespace catalyx {

namespace {

using platform::qs;

void notice(QWidget* parent, const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, parent);
}

// The id becomes the button's number in the group, which is what fill() looks up and the click
// handlers store. The box must already have a layout, as those made by group() do.
QRadioButton* radioIn(QGroupBox* box, QButtonGroup* group, const QString& caption, int id, const char* name)
{
    auto* r = new QRadioButton(caption, box);
    // fromLatin1 copies the name, so a caller may pass the data of a temporary.
    r->setObjectName(QString::fromLatin1(name));
    group->addButton(r, id);
    box->layout()->addWidget(r);
    return r;
}

QWidget* named(QWidget* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const char* name, const QString& tip = {})
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit
    // would then press one.
    b->setAutoDefault(false);
    b->setToolTip(tip);
    return b;
}

QGroupBox* group(const QString& title, QWidget* parent, bool vertical = true)
{
    // A layout constructed with a widget installs itself there, so the pointer need not be kept:
    // callers reach it through layout().
    auto* g = new QGroupBox(title, parent);
    if (vertical)
        new QVBoxLayout(g);
    else
        new QHBoxLayout(g);
    return g;
}

} // namespace

OptionsForm::OptionsForm(MainForm& main, ListerState& state) : QDialog(&main), main_(main), state_(state)
{
    setWindowTitle(QStringLiteral("Options"));
    setObjectName(QStringLiteral("OptionsForm"));
    auto* v = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    const char* pageNames[] = {"Tree", "Table", "Files", "View"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = bar->addAction(QString::fromLatin1(pageNames[i]));
        a->setObjectName(QStringLiteral("Optx%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { showPage(i); });
    }
    connect(bar->addAction(QStringLiteral("Exit")), &QAction::triggered, this, &QDialog::hide);
    v->setMenuBar(bar);
    pages_ = new QStackedWidget(this);
    v->addWidget(pages_);
    // The pages go in by the order of pageNames, because the menu passes its index to showPage()
    // as the stack's index.
    pages_->addWidget(buildTreePage());
    pages_->addWidget(buildTablePage());
    pages_->addWidget(buildFilesPage());
    pages_->addWidget(buildViewPage());
    // Has to come after the four builders, since it connects through the pointers they set.
    connectAtOnce();
    connect(applyTable_, &QPushButton::released, this, &OptionsForm::applyTable);
    connect(applyFiles_, &QPushButton::released, this, &OptionsForm::applyFiles);
    connect(applyView_, &QPushButton::released, this, &OptionsForm::applyView);
}

QWidget* OptionsForm::buildTreePage()
{
    auto* tree = new QWidget(pages_);
    auto* tg = new QGridLayout(tree);
    auto* nodes = group(QStringLiteral("Nodes"), tree);
    nodeStyle_ = new QButtonGroup(this);
    // The ids are the values TreeNodeStyle takes, not positions, hence the gap between 3 and 6.
    radioIn(nodes, nodeStyle_, QStringLiteral("Icon only"), 3, "Option8_0");
    radioIn(nodes, nodeStyle_, QStringLiteral("Line only"), 6, "Option8_1");
    radioIn(nodes, nodeStyle_, QStringLiteral("Icon and line"), 7, "Option8_2");
    tg->addWidget(nodes, 0, 0);
    auto* treeFont = group(QStringLiteral("Font Size"), tree);
    treeFont_ = new QButtonGroup(this);
    // Here the ids are the font sizes: a click on Medium stores 10 in TreeFontSize.
    radioIn(treeFont, treeFont_, QStringLiteral("Small"), 8, "Option3_0");
    radioIn(treeFont, treeFont_, QStringLiteral("Medium"), 10, "Option3_1");
    radioIn(treeFont, treeFont_, QStringLiteral("Large"), 12, "Option3_2");
    tg->addWidget(treeFont, 1, 0);
    hoverSize_ = new QCheckBox(QStringLiteral("Show size when mouse over Node"), tree);
    addOnDoubleClick_ = new QCheckBox(QStringLiteral("Add Node to Table on double-click"), tree);
    tg->addWidget(named(hoverSize_, "Check6"), 2, 0, 1, 2);
    tg->addWidget(named(addOnDoubleClick_, "Check4"), 3, 0, 1, 2);
    auto* layoutBox = group(QStringLiteral("Layout"), tree, false);
    auto* lv = new QVBoxLayout;
    layout_ = new QButtonGroup(this);
    // These ids are choices, not option values: 0 makes the slider stand for the indentation, 1
    // for the node height, and 2 resets both.
    for (const auto& [caption, id, name] :
         {std::tuple{"Indentation", 0, "Option6"}, std::tuple{"Node height", 1, "Option7"},
          std::tuple{"Default indentation and height", 2, "Option2"}}) {
        auto* r = new QRadioButton(QString::fromLatin1(caption), layoutBox);
        r->setObjectName(QString::fromLatin1(name));
        layout_->addButton(r, id);
        lv->addWidget(r);
    }
    // The cast holds because group() was asked for a horizontal box; addLayout() belongs to the
    // box layout and not to its QLayout base.
    static_cast<QHBoxLayout*>(layoutBox->layout())->addLayout(lv);
    slider_ = new QSlider(Qt::Vertical, layoutBox);
    slider_->setObjectName(QStringLiteral("Treelimitx"));
    // Eleven positions, shared by both measures: indentation runs from 750 down to 250 in steps of
    // 50, the height factor from 1.5 down to 0.5 in steps of 0.1.
    slider_->setRange(0, 10);
    layoutBox->layout()->addWidget(slider_);
    tg->addWidget(layoutBox, 0, 1, 2, 1);
    closeButton_ = makeButton(tree, QStringLiteral("CLOSE"), "Command5", QStringLiteral("Exit"));
    tg->addWidget(closeButton_, 4, 1);
    return tree;
}

QWidget* OptionsForm::buildTablePage()
{
    auto* table = new QWidget(pages_);
    auto* bg = new QGridLayout(table);
    auto* lines = group(QStringLiteral("Lines"), table);
    lines_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i)
        radioIn(lines, lines_, QStringList{"None", "Flat", "Inset", "Raised"}[i], i,
                QStringLiteral("GridSpec%1").arg(i).toLatin1().constData());
    bg->addWidget(lines, 0, 0);
    auto* text = group(QStringLiteral("Text"), table);
    textStyle_ = new QButtonGroup(this);
    // The names run on from the Lines group: 0 gives GridSpec4 and 4 gives GridSpec8, while the
    // ids start again at 0.
    for (int i = 0; i < 5; ++i)
        radioIn(text, textStyle_, QStringList{"Flat", "Raised", "Inset", "Raised light", "Inset light"}[i], i,
                QStringLiteral("GridSpec%1").arg(i + 4).toLatin1().constData());
    bg->addWidget(text, 0, 1);
    auto* units = group(QStringLiteral("Size display"), table);
    unit_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i)
        radioIn(units, unit_, QStringList{"bytes", "Kbytes", "Mbytes", "Gbytes"}[i], i,
                QStringLiteral("LenUnit%1").arg(i).toLatin1().constData());
    bg->addWidget(units, 0, 2);
    auto* tableFont = group(QStringLiteral("Font Size"), table);
    tableFont_ = new QButtonGroup(this);
    radioIn(tableFont, tableFont_, QStringLiteral("Small"), 8, "Option3_3");
    radioIn(tableFont, tableFont_, QStringLiteral("Medium"), 10, "Option3_4");
    radioIn(tableFont, tableFont_, QStringLiteral("Large"), 12, "Option3_5");
    bg->addWidget(tableFont, 0, 3);
    columnsMerged_ = new QCheckBox(QStringLiteral("Columns merged"), table);
    caseSort_ = new QCheckBox(QStringLiteral("Case-sensitive sort"), table);
    clearOnAdd_ = new QCheckBox(QStringLiteral("Clear Table at Folder add"), table);
    bg->addWidget(named(columnsMerged_, "Check1"), 1, 0, 1, 2);
    bg->addWidget(named(caseSort_, "Check2"), 2, 0, 1, 2);
    bg->addWidget(named(clearOnAdd_, "Check5"), 3, 0, 1, 2);
    applyTable_ = makeButton(table, QStringLiteral("APPLY"), "Command1", QStringLiteral("Apply settings"));
    bg->addWidget(applyTable_, 3, 3);
    return table;
}

QWidget* OptionsForm::buildFilesPage()
{
    auto* filesPage = new QWidget(pages_);
    auto* fv = new QVBoxLayout(filesPage);
    auto* over = group(QStringLiteral("Over writing existing files"), filesPage);
    // These two need no button group: radio buttons with the same parent exclude each other by
    // default in Qt.
    askNextVersion_ = new QRadioButton(QStringLiteral("Ask to use next version number of file (;version)"), over);
    askOverwrite_ = new QRadioButton(QStringLiteral("Ask to overwrite existing file"), over);
    over->layout()->addWidget(named(askNextVersion_, "Option9"));
    over->layout()->addWidget(named(askOverwrite_, "Option10"));
    fv->addWidget(over);
    // Makes one titled row of a line edit and a browse button, and returns the edit for
    // applyFiles() to read later. Browsing changes only the text, so the option keeps its value
    // until APPLY.
    auto pathRow = [&](const QString& title, const char* editName, const char* buttonName, const QString& pick) {
        auto* box = group(title, filesPage, false);
        auto* e = new QLineEdit(box);
        e->setObjectName(QString::fromLatin1(editName));
        box->layout()->addWidget(e);
        QPushButton* b = makeButton(box, QStringLiteral("..."), buttonName);
        box->layout()->addWidget(b);
        // The edit and the title are captured by value because the handler runs long after pathRow
        // has returned.
        connect(b, &QPushButton::released, this, [this, e, pick] {
            const QString chosen = platform::dialogs().folder(pick, e->text(), this);
            // A cancelled choice comes back empty and leaves the text as it was.
            if (!chosen.isEmpty())
                e->setText(chosen);
        });
        fv->addWidget(box);
        return e;
    };
    defaultPath_ = pathRow(QStringLiteral("Default Path"), "DefaultPathName", "Command3", QStringLiteral("Select Default Pathname"));
    editorPath_ = pathRow(QStringLiteral("Notepad Path"), "SetNotepadpath", "Command4", QStringLiteral("Select Notepad Pathname"));
    applyFiles_ = makeButton(filesPage, QStringLiteral("APPLY"), "Command2");
    fv->addWidget(applyFiles_, 0, Qt::AlignRight);
    return filesPage;
}

QWidget* OptionsForm::buildViewPage()
{
    auto* view = new QWidget(pages_);
    auto* vg = new QGridLayout(view);
    auto* typesBox = new QGroupBox(QStringLiteral("View File Types"), view);
    auto* tgrid = new QGridLayout(typesBox);
    const char* typeLabels[] = {"Text", "Graphic", "Zipped", "Sound", "Explorer"};
    for (int i = 0; i < 5; ++i) {
        tgrid->addWidget(new QLabel(QString::fromLatin1(typeLabels[i]), typesBox), i, 0);
        auto* e = new QLineEdit(typesBox);
        e->setObjectName(QStringLiteral("Filetypx%1").arg(i));
        e->setFont(platform::screenFont(QStringLiteral("Courier New"), 8.25));
        e->setMinimumWidth(260);
        tgrid->addWidget(e, i, 1);
        // The edits are kept in label order, which differs from the order of the stored lists;
        // fill() and applyView() translate between the two.
        types_[static_cast<std::size_t>(i)] = e;
    }
    vg->addWidget(typesBox, 0, 0);
    auto* attrs = group(QStringLiteral("Show Folders/Files with Attributes"), view);
    for (const auto& [caption, name] : {std::pair{"Normal", "Check7"}, std::pair{"ReadOnly", "Check8"},
                                        std::pair{"Hidden", "Check9"}, std::pair{"System", "Check10"}}) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), attrs);
        c->setObjectName(QString::fromLatin1(name));
        attrs->layout()->addWidget(c);
    }
    // Normal files always show: its box stays on.
    check(QStringLiteral("Check7"))->setChecked(true);
    check(QStringLiteral("Check7"))->setEnabled(false);
    // check() searches below this dialog, which works here because the boxes already hang under it
    // through view and pages_. The order is ReadOnly, Hidden, System, and fill() and applyView()
    // depend on it.
    shownAttributes_ = {check(QStringLiteral("Check8")), check(QStringLiteral("Check9")), check(QStringLiteral("Check10"))};
    vg->addWidget(attrs, 0, 1);
    applyView_ = makeButton(view, QStringLiteral("APPLY"), "Command6");
    vg->addWidget(applyView_, 1, 1);
    return view;
}

// The tree page and the look of the table page take effect at once.
void OptionsForm::connectAtOnce()
{
    connect(closeButton_, &QPushButton::released, this, &QDialog::hide);
    // toggled also fires when fill() sets the box, so each of these handlers tests filling_ before
    // it writes.
    connect(hoverSize_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            main_.options().ShowSizeOnHover = on ? 1 : 0;
    });
    connect(addOnDoubleClick_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            main_.options().AddNodeOnDoubleClick = on ? 1 : 0;
    });
    connect(caseSort_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            main_.options().CaseSensitiveSort = on ? 1 : 0;
    });
    connect(clearOnAdd_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_)
            main_.options().ClearTableOnAdd = on ? 1 : 0;
    });
    connect(columnsMerged_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        main_.options().ColumnsMerged = on ? 1 : 0;
        // Merging changes how the table is drawn, so the look is applied again; the four boxes
        // above only store their flag.
        main_.profiles().applyLook();
    });
    // Connects a group whose ids are option values: the small function passed in stores the id in
    // its own field, then the look is applied once. It is copied into the handler, which outlives
    // this call.
    auto atOnce = [this](QButtonGroup* g, auto apply) {
        connect(g, &QButtonGroup::idClicked, this, [this, apply](int id) {
            if (filling_)
                return;
            apply(main_.options(), id);
            main_.profiles().applyLook();
        });
    };
    atOnce(nodeStyle_, [](ListerOptions& o, int id) { o.TreeNodeStyle = id; });
    atOnce(treeFont_, [](ListerOptions& o, int id) { o.TreeFontSize = id; });
    atOnce(tableFont_, [](ListerOptions& o, int id) { o.TableFontSize = id; });
    atOnce(lines_, [](ListerOptions& o, int id) { o.GridLines = id; });
    atOnce(textStyle_, [](ListerOptions& o, int id) { o.GridTextStyle = id; });
    // Choosing what the slider stands for moves it to that measure's present value. filling_ is
    // raised meanwhile, or sliderMoved() would take the move for the user's and write a rounded
    // value back.
    connect(layout_, &QButtonGroup::idClicked, this, [this](int id) {
        filling_ = true;
        ListerOptions& o = main_.options();
        if (id == 0) {
            // The inverse of the formula in sliderMoved(), with 25 added to round to the nearest
            // step: 300 gives 475 / 50 = 9, and 310 gives 465 / 50 = 9 too. Values outside 250 to
            // 750 stop at the ends.
            slider_->setValue(std::clamp((750 - o.TreeIndentation + 25) / 50, 0, 10));
        } else if (id == 1) {
            // A negative factor is taken as 1.0, which puts the slider at (1.5 - 1.0) / 0.1 = 5.
            // Rounding is needed because a division by 0.1 can land just under a whole position.
            const double f = NodeHeightFactor(o.TreeNodeHeight);
            // Held to the slider's positions before it becomes one.
            slider_->setValue(static_cast<int>(std::lround(std::clamp((1.5 - (f < 0 ? 1.0 : f)) / 0.1, 0.0, 10.0))));
        } else {
            o.TreeNodeHeight = "-1";
            o.TreeIndentation = 300;
            // Position 9 is where an indentation of 300 lies: 750 - 50 * 9.
            slider_->setValue(9);
        }
        filling_ = false;
        // The first two choices changed no option, so only the reset needs the look applied.
        if (id == 2)
            main_.profiles().applyLook();
    });
    connect(slider_, &QSlider::valueChanged, this, &OptionsForm::sliderMoved);
}

// These four find a control by its object name at any depth below the dialog. They return null
// when no child has that name and type, so renaming a control breaks its look-ups.
QPushButton* OptionsForm::button(const QString& name) const { return findChild<QPushButton*>(name); }
QCheckBox* OptionsForm::check(const QString& name) const { return findChild<QCheckBox*>(name); }
QRadioButton* OptionsForm::radio(const QString& name) const { return findChild<QRadioButton*>(name); }
QLineEdit* OptionsForm::edit(const QString& name) const { return findChild<QLineEdit*>(name); }

// An index out of range goes to the nearest page: -1 opens Tree and 7 opens View.
void OptionsForm::showPage(int i) { pages_->setCurrentIndex(std::clamp(i, 0, 3)); }

// Loads every page from the options and returns to the first page. Edits that were never applied
// are overwritten here. filling_ stays up from the first line to the last, because checking boxes
// and moving the slider raise the same signals as the user's own changes.
void OptionsForm::fill()
{
    filling_ = true;
    const ListerOptions& o = main_.options();
    showPage(0);
    columnsMerged_->setChecked(o.ColumnsMerged == 1);
    caseSort_->setChecked(o.CaseSensitiveSort == 1);
    addOnDoubleClick_->setChecked(o.AddNodeOnDoubleClick == 1);
    clearOnAdd_->setChecked(o.ClearTableOnAdd == 1);
    hoverSize_->setChecked(o.ShowSizeOnHover == 1);
    (o.OverwriteMode == 1 ? askNextVersion_ : askOverwrite_)->setChecked(true);
    // Text, Graphic, Zipped, Sound, Explorer from the lists kept as
    // Graphic, Sound, Zipped, Text, Explorer.
    constexpr int kListOf[] = {3, 0, 2, 1, 4};
    // Edit 0 (Text) shows list 3 and edit 1 (Graphic) shows list 0.
    for (int i = 0; i < 5; ++i)
        types_[static_cast<std::size_t>(i)]->setText(qs(o.FileTypeLists[static_cast<std::size_t>(kListOf[i])]));
    defaultPath_->setText(qs(o.DefaultPath));
    editorPath_->setText(qs(o.NotepadPath));
    // Entry 0 of the filter belongs to Normal, whose box is fixed, so the three boxes start at
    // entry 1.
    for (std::size_t i = 0; i < shownAttributes_.size(); ++i)
        shownAttributes_[i]->setChecked(o.AttributeFilter[i + 1] == 1);
    // A stored value without a button, such as a font size of 9, leaves the group's choice as it
    // stands.
    auto pick = [](QButtonGroup* g, int id) {
        if (QAbstractButton* b = g->button(id))
            b->setChecked(true);
    };
    pick(lines_, o.GridLines);
    pick(textStyle_, o.GridTextStyle);
    pick(nodeStyle_, o.TreeNodeStyle);
    pick(treeFont_, o.TreeFontSize);
    pick(tableFont_, o.TableFontSize);
    pick(unit_, o.SizeUnit);
    // The slider is set from the indentation next, so the choice beside it must say the same.
    pick(layout_, 0);
    slider_->setValue(std::clamp((750 - o.TreeIndentation + 25) / 50, 0, 10));
    filling_ = false;
}

// Turns a slider position into the measure chosen beside it and shows the result at once. Higher
// positions mean smaller values.
void OptionsForm::sliderMoved(int position)
{
    if (filling_)
        return;
    ListerOptions& o = main_.options();
    if (layout_->checkedId() == 0) {
        // Position 0 gives 750, position 9 gives 300.
        o.TreeIndentation = 750 - 50 * position;
    } else {
        // Position 0 gives 1.5, position 5 gives 1 and position 10 gives 0.5. The option keeps the
        // factor as text.
        const float factor = 1.5f - 0.1f * static_cast<float>(position);
        o.TreeNodeHeight = platform::plainNumberText(static_cast<double>(factor));
    }
    main_.profiles().applyLook();
}

// Applies the size unit alone, as the page's other controls have already stored theirs.
void OptionsForm::applyTable()
{
    // checkedId() is -1 while no unit is chosen.
    const int unit = unit_->checkedId();
    if (unit < 0)
        return;
    // ApplySizeUnit works on the table itself, behind the model, so the model's begin and end have
    // to enclose it.
    state_.model->begin();
    ApplySizeUnit(state_.table, main_.options(), unit, FileLength);
    state_.model->end();
    state_.tableView->setColumnHidden(0, true);
}

// Stores the editor path first, then the default folder, then the overwrite choice. A folder that
// does not exist ends the method, so by then the editor path is stored while the other two options
// keep their old values.
void OptionsForm::applyFiles()
{
    ListerOptions& o = main_.options();
    std::string warning;
    QLineEdit* editor = editorPath_;
    const std::string checked = CheckEditorPath(platform::ss(editor->text()), main_.fileActions().defaultEditor(), warning);
    if (!warning.empty())
        notice(this, qs(warning));
    // The checked path may differ from what was typed, so the edit shows what is stored.
    editor->setText(qs(checked));
    o.NotepadPath = checked;
    QLineEdit* def = defaultPath_;
    std::string folder = platform::trim(platform::ss(def->text()));
    if (folder.empty()) {
        // A blank path, or one of spaces only, stands for the program folder.
        folder = state_.programFolder;
    } else {
        AddTrailingSlash(folder);
        // With an error code, a path that cannot be examined counts as no directory instead of
        // throwing.
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            notice(this, QStringLiteral("Default path does not exist"));
            return;
        }
    }
    def->setText(qs(folder));
    o.DefaultPath = folder;
    if (askNextVersion_->isChecked())
        o.OverwriteMode = 1;
    else if (askOverwrite_->isChecked())
        o.OverwriteMode = 0;
}

void OptionsForm::applyView()
{
    ListerOptions& o = main_.options();
    // The same map as in fill(), and the two must stay alike, or each fill and APPLY would move
    // the lists to other types.
    constexpr int kListOf[] = {3, 0, 2, 1, 4};
    for (int i = 0; i < 5; ++i)
        o.FileTypeLists[static_cast<std::size_t>(kListOf[i])] =
            platform::toUpper(platform::ss(types_[static_cast<std::size_t>(i)]->text()));
    // The leading 1 is Normal, which cannot be switched off.
    o.AttributeFilter = {1, shownAttributes_[0]->isChecked() ? 1 : 0, shownAttributes_[1]->isChecked() ? 1 : 0,
                         shownAttributes_[2]->isChecked() ? 1 : 0};
    // The masks come from the filter, so this has to follow the assignment above.
    DeriveAttributeMasks(o);
}

void OptionsForm::keyPressEvent(QKeyEvent* e)
{
    // Escape hides the window just as CLOSE and Exit do, without going through reject(); other
    // keys keep the QDialog handling.
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace catalyx
