/*
 * Builds several kinds of Qt window, passes them to makeWindowFixed and checks that the result has
 * one size, no maximise or full-screen button and no visible size grip. A table of builder
 * functions drives the first test, which compares each window's flags and size before and after
 * the call. The other two tests cover a main window whose central widget grows later, and a window
 * already on screen that is given an explicit size. Widgets can only be created once a
 * QApplication exists, so one must be alive before these tests run.
 */
#include "platform/fixed_window.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::makeWindowFixed;

// Searches children at every depth, so a grip inside a status bar counts too. A child is visible
// only when its window is, so call this after show(); on a hidden window it returns false whatever
// grips exist.
bool anyGripShown(const QWidget& window)
{
    for (const QSizeGrip* grip : window.findChildren<QSizeGrip*>())
        if (grip->isVisible())
            return true;
    return false;
}

// The window kinds the programs use, each built as a program builds it.
struct Kind {
    const char* name;
    // A function rather than a ready window: the table is a static object, and a widget must not
    // be built before the QApplication.
    std::unique_ptr<QWidget> (*make)();
    Qt::WindowFlags keptButtons; // buttons the window had that must stay
};

std::unique_ptr<QWidget> mainWindowWithFixedCentre()
{
    auto w = std::make_unique<QMainWindow>();
    w->menuBar()->addMenu(QStringLiteral("Game"));
    auto* centre = new QWidget;
    centre->setFixedSize(200, 150);
    // The main window takes ownership of the centre, so the plain new needs no delete.
    w->setCentralWidget(centre);
    // The first statusBar() call creates the bar, whose size grip is enabled by default, so there
    // is a grip to get rid of.
    w->statusBar()->showMessage(QStringLiteral("ready"));
    return w;
}

std::unique_ptr<QWidget> plainWindowOfFixedSize()
{
    auto w = std::make_unique<QWidget>(nullptr, Qt::Window);
    w->setFixedSize(180, 120);
    return w;
}

std::unique_ptr<QWidget> dialogWithGrip()
{
    auto d = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(d.get());
    layout->addWidget(new QLabel(QStringLiteral("A dialog of some text")));
    d->setSizeGripEnabled(true);
    return d;
}

std::unique_ptr<QWidget> windowWithoutCloseBox()
{
    // With CustomizeWindowHint Qt adds no default buttons, so the title hint alone leaves the
    // window without a close box.
    auto w = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->resize(150, 90);
    return w;
}

const Kind kKinds[] = {
    {"main window with a fixed central widget", mainWindowWithFixedCentre,
     Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint},
    {"plain window of a fixed size", plainWindowOfFixedSize,
     Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint},
    {"dialog with a size grip", dialogWithGrip, Qt::WindowTitleHint | Qt::WindowCloseButtonHint},
    {"window without a close box", windowWithoutCloseBox, Qt::WindowTitleHint},
};

TEST(FixedWindow, KeepsOneSizeNoGripAndNoMaximise)
{
    for (const Kind& kind : kKinds) {
        const auto window = kind.make();
        // Only a window already fixed has a size to preserve. The plain window gives 180 x 120;
        // one with differing limits gives an invalid QSize, which skips the comparison below.
        const QSize before = window->minimumSize() == window->maximumSize() ? window->size() : QSize();
        const Qt::WindowFlags hadFlags = window->windowFlags();
        makeWindowFixed(*window);
        window->show();

        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << kind.name;
        EXPECT_EQ(window->size(), window->minimumSize()) << kind.name;
        if (before.isValid()) {
            EXPECT_EQ(window->size(), before) << kind.name;
        }

        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << kind.name;
        EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint) << kind.name;
        // Customised flags are what keep Qt from adding the maximise button back.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << kind.name;
        EXPECT_EQ(flags & kind.keptButtons, kind.keptButtons) << kind.name;
        // Compares with the earlier flags, so a close button may be neither lost nor added: the
        // window built without one must still lack it.
        EXPECT_EQ(flags & Qt::WindowCloseButtonHint, hadFlags & Qt::WindowCloseButtonHint) << kind.name;
        EXPECT_EQ(flags & Qt::WindowType_Mask, hadFlags & Qt::WindowType_Mask) << kind.name;

        EXPECT_FALSE(anyGripShown(*window)) << kind.name;
        if (auto* dialog = qobject_cast<QDialog*>(window.get())) {
            EXPECT_FALSE(dialog->isSizeGripEnabled()) << kind.name;
        }
        if (auto* main = qobject_cast<QMainWindow*>(window.get())) {
            EXPECT_FALSE(main->statusBar()->isSizeGripEnabled()) << kind.name;
        }
        window->hide();
    }
}

TEST(FixedWindow, MainWindowFollowsItsFixedCentre)
{
    auto window = mainWindowWithFixedCentre();
    auto* main = static_cast<QMainWindow*>(window.get());
    makeWindowFixed(*window);
    // Fixed before it is shown, so a program can centre it on the screen.
    const QSize beforeShow = window->size();
    EXPECT_EQ(window->minimumSize(), beforeShow);
    EXPECT_EQ(window->maximumSize(), beforeShow);
    window->show();
    EXPECT_EQ(window->size(), beforeShow);
    const QSize first = window->size();
    EXPECT_GE(first.width(), 200);
    EXPECT_GT(first.height(), 150); // the menu bar and status bar come on top

    // A program that widens its board (a wider layout, a bigger puzzle) gets
    // a window that fits it, fixed again at the new size.
    main->centralWidget()->setFixedSize(320, 150);
    // Applies the new size constraint at once; otherwise the layout would wait for a posted event,
    // and no event loop runs here. The centre grows from 200 to 320 wide, hence the 120 expected
    // below.
    window->layout()->activate();
    EXPECT_EQ(window->width(), first.width() + 120);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST(FixedWindow, GivenSizeIsTheSizeAndAShownWindowStaysShown)
{
    QWidget window(nullptr, Qt::Window);
    window.resize(300, 200);
    window.show();
    makeWindowFixed(window, QSize(240, 160));
    // Changing a visible widget's window flags hides it in Qt, so this fails unless the window is
    // shown again afterwards.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(240, 160));
    EXPECT_EQ(window.minimumSize(), QSize(240, 160));
    EXPECT_EQ(window.maximumSize(), QSize(240, 160));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

} // namespace
