/*
 * Creates the window's widgets, lays them out by hand in twips, and wires the menu and popup to
 * the callbacks in Hooks. build() runs the stages in a fixed order: the menus give the bar height
 * that the body is shifted down by, the shared widgets are made next, and one of two layouts then
 * positions them. The maker values choose the layout, some captions and the popup texts. Widgets
 * belong to their Qt parents, so the pointers kept here are valid only while the window lives.
 */
#include "games/wordchain/common/WordchainControls.h"

#include "games/wordchain/common/WordchainWindow.h"

#include "controls/common/FNDialog.h"
#include "controls/common/ProgBar.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform/units.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace wordchain {

// Converts a twip rectangle to pixels. The position is relative to the widget's parent, so
// children of the solution frame count from that frame's corner and not from the body's.
void WordchainControls::place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(x / platform::kTwipsPerPixel, y / platform::kTwipsPerPixel, width / platform::kTwipsPerPixel, height / platform::kTwipsPerPixel);
}

// Must run before any accessor is used, since the pointers are null until then. The values and
// hooks are only read during the call; what has to last longer is copied into the connections.
void WordchainControls::build(QWidget* window, const MakerValues& values, const Hooks& hooks)
{
    const int barHeight = buildMenus(window, values, hooks);
    QWidget* body = new QWidget(window);
    body->setGeometry(0, barHeight, values.clientWidth / platform::kTwipsPerPixel, values.clientHeight / platform::kTwipsPerPixel);
    // The client size covers the body alone, so the bar height is added on top; without it the
    // bottom of the solution frame would be cut off by the menu's height.
    window->setFixedSize(values.clientWidth / platform::kTwipsPerPixel, values.clientHeight / platform::kTwipsPerPixel + barHeight);
    const QFont arial = platform::screenFont(QStringLiteral("Arial"), 8);
    // The widgets must exist before the layout functions run, because place() uses each pointer
    // without a null test.
    buildSolutionFrame(body, arial, values.sixlock, hooks.filter);
    if (!values.sixlock)
        placeLineMakerControls(values.clientWidth);
    else
        placeSixlockControls(arial);
    for (ProgBar* bar : {prgcell_, prgsol_}) {
        bar->SetBarColor(platform::rgb(0, 0, 160));
        bar->SetValue(0);
        bar->SetCaption(QString());
    }
}

// The program's menu and the Compile popup; returns the menu bar's height.
int WordchainControls::buildMenus(QWidget* window, const MakerValues& values, const Hooks& hooks)
{
    // Each action uses the window as its context object, so Qt drops the connection when the
    // window is destroyed and no hook is called after that.
    const bool six = values.sixlock;
    menuBar_ = new QMenuBar(window);
    QMenu* top = menuBar_->addMenu(values.name);
    top->addAction(QStringLiteral("Help"), window, hooks.help);
    top->addAction(QStringLiteral("About"), window, hooks.about);
    top->addSeparator();
    top->addAction(QStringLiteral("Exit"), window, hooks.exit);
    // The height is asked for only after the menu has been added, so the hint takes its title into
    // account. The bar is then sized by hand, as no Qt layout manages it.
    const int barHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, values.clientWidth / platform::kTwipsPerPixel, barHeight);

    popup_ = new QMenu(window);
    // A text's position in this list is the number passed to choose(). Both lists must keep the
    // same order: 0 random, 1 given, 2 the separator, 3 Cancel.
    const QStringList items = six ? QStringList{"Random Start", "Given Start", "-", "Cancel"}
                                  : QStringList{"Start with Random Word", "Start with Given Word", "-", "Cancel"};
    for (int i = 0; i < items.size(); ++i) {
        QAction* a = items[i] == "-" ? popup_->addSeparator() : popup_->addAction(items[i]);
        // The callback is copied into the lambda because the Hooks object may be a temporary that
        // is gone once build() returns, long before a popup item is picked.
        QObject::connect(a, &QAction::triggered, window, [choose = hooks.choose, i] { choose(i); });
    }
    return barHeight;
}

// The drawing and the solution frame's controls, placed by the layouts below.
void WordchainControls::buildSolutionFrame(QWidget* body, const QFont& arial, bool six, QObject* filter)
{
    // Qt's default tab order follows the order of construction, so moving these lines also changes
    // how the focus travels with the Tab key.
    picture_ = new platform::Surface(body);
    picture_->setFont(platform::screenFont(QStringLiteral("Courier New"), 16.5, true));
    picture_->setDrawingFont(picture_->font());
    picture_->setBackColour(platform::rgb(255, 255, 255));
    // The filter sees the picture's events before the picture does; the window uses this to notice
    // a click during a search.
    picture_->installEventFilter(filter);
    solutionFrame_ = new QGroupBox(QStringLiteral("Solution"), body);
    solutionFrame_->setFont(arial);
    numberLabel_ = new QLabel(QStringLiteral("Number"), solutionFrame_);
    numberBox_ = new QLineEdit(solutionFrame_);
    compile_ = new QPushButton(QStringLiteral("Compile"), solutionFrame_);
    compile_->setToolTip(QStringLiteral("Find the solution words"));
    display_ = new QPushButton(six ? QStringLiteral("Display Solution") : QStringLiteral("Display"), solutionFrame_);
    display_->setToolTip(QStringLiteral("Display existing solution words"));
    clear_ = new QPushButton(six ? QStringLiteral("Clear Solution") : QStringLiteral("Clear"), solutionFrame_);
    clear_->setToolTip(QStringLiteral("Erase existing solution words"));
    save_ = new QPushButton(QStringLiteral("Save"), solutionFrame_);
    save_->setToolTip(QStringLiteral("Save existing display as bmp file"));
    print_ = new QPushButton(QStringLiteral("Print"), solutionFrame_);
    print_->setToolTip(QStringLiteral("Print clues and solution on one page"));
    loadButton_ = new FNDialog(solutionFrame_, FNDialog::Build::SingleFilter);
    loadButton_->SetCaption(QStringLiteral("Load Dictionary"));
    loadButton_->setToolTip(QStringLiteral("Load a new Dictionary"));
    wordBox_ = new QLineEdit(solutionFrame_);
    meaning_ = new QPushButton(QStringLiteral("Meaning"), solutionFrame_);
    meaning_->setToolTip(QStringLiteral("Find the meaning of the word selected"));
    progressFrame_ = new QGroupBox(QStringLiteral("Progress"), solutionFrame_);
    prgcell_ = new ProgBar(progressFrame_, ProgBar::Build::DrawnBar);
    prgsol_ = new ProgBar(progressFrame_, ProgBar::Build::DrawnBar);
    // This picker is never shown as a control. The save command only borrows its file dialog, so
    // it is hidden and gets no place in either layout.
    bitmapPicker_ = new FNDialog(body, FNDialog::Build::SingleFilter);
    bitmapPicker_->hide();
    // The list type is spelled out because the pointers have different classes and no common type
    // could be deduced from the braces.
    for (QWidget* w : std::initializer_list<QWidget*>{numberLabel_, numberBox_, compile_, display_, clear_, save_, print_, loadButton_,
                                                      wordBox_, meaning_, progressFrame_})
        w->setFont(arial);
}

// The line makers' layout, in twips.
void WordchainControls::placeLineMakerControls(int clientWidth)
{
    // Only the picture follows the client width: it starts at 30 and ends at clientWidth - 45. The
    // button columns are 1704 apart (888, 2592, 4296, 6000), and the upper row ends at 575, just
    // above the lower one at 588.
    place(picture_, 30, 30, clientWidth - 75, 7350);
    place(solutionFrame_, 30, 7410, 10920, 1005);
    place(numberLabel_, 210, 300, 600, 250);
    place(numberBox_, 195, 585, 585, 315);
    place(compile_, 888, 225, 1650, 350);
    place(loadButton_, 888, 588, 1650, 350);
    place(clear_, 2592, 225, 1650, 350);
    place(display_, 2592, 588, 1650, 350);
    place(save_, 4296, 225, 1650, 350);
    place(print_, 4296, 588, 1650, 350);
    place(wordBox_, 6000, 225, 1650, 350);
    place(meaning_, 6000, 588, 1650, 350);
    place(progressFrame_, 7770, 150, 3045, 750);
    place(prgcell_, 75, 330, 1400, 300);
    place(prgsol_, 1530, 330, 1400, 300);
}

// Sixlock's layout, in twips, with its dictionary label.
void WordchainControls::placeSixlockControls(const QFont& arial)
{
    // The label exists only in this layout and stays null for the line makers, so its users must
    // check the sixlock value first. Its text here lasts until a dictionary is read.
    dictionaryLabel_ = new QLabel(QStringLiteral("Label2"), solutionFrame_);
    dictionaryLabel_->setFont(arial);
    place(picture_, 24, 24, 7695, 5520);
    place(solutionFrame_, 36, 5610, 7680, 1452);
    place(compile_, 936, 312, 1500, 350);
    place(display_, 936, 672, 1500, 350);
    place(clear_, 936, 1020, 1500, 350);
    place(dictionaryLabel_, 2520, 312, 1500, 350);
    place(loadButton_, 2520, 672, 1500, 350);
    place(save_, 2520, 1020, 1500, 350);
    place(wordBox_, 4128, 312, 1500, 350);
    place(meaning_, 4128, 672, 1500, 350);
    place(print_, 4128, 1020, 1500, 350);
    place(numberLabel_, 192, 432, 600, 250);
    place(numberBox_, 168, 672, 585, 315);
    place(progressFrame_, 5760, 192, 1812, 1164);
    place(prgcell_, 72, 336, 1620, 300);
    place(prgsol_, 72, 672, 1620, 300);
}

} // namespace wordchain
