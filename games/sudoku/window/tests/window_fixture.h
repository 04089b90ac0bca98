// What the sudoku window's tests share: a program folder of their own with
// scripted dialogs, a shown window, and the clicks and reads a user makes.
#pragma once

#include "games/sudoku/window/SudokuWindow.h"

#include "controls/common/FNDialog.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "games/sudoku/engine/tests/SolutionCounter.h"
#include "games/sudoku/engine/tests/TestView.h"
#include "games/sudoku/window/SudokuBoard.h"
#include "games/sudoku/window/SudokuEntryForm.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/SudokuProgressBar.h"
#include "games/sudoku/window/SudokuLogBox.h"
#include "games/sudoku/window/SudokuTabStrip.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "tests/support/qt_print.h"
#include "tests/support/shown_message_box.h"
#include "tests/support/text_fit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>
#include <memory>

namespace sudokuwindowtest {

using platform::MsgResult;

// The folder that holds both data and tests/data. Without the variable it is the relative ".",
// which follows the current folder, so its files must be read before Env changes that folder.
inline QString sourceFolder()
{
    return qEnvironmentVariableIsSet("SUITE_TEST_DATA") ? qEnvironmentVariable("SUITE_TEST_DATA") : QStringLiteral(".");
}

// Gives empty bytes both for an empty file and for one that cannot be opened; a test that has to
// tell them apart must check for the file itself.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A failed open ends just this helper and marks the test as failed; the caller carries on. The
// file is closed on return, so a window made afterwards finds all the bytes.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A program folder of its own (puzzles, schemes, help page) that is also the
// current folder, and scripted answers for every dialog.
struct Env {
    QTemporaryDir dir;
    // Taken while the members are set up, before the constructor body changes the current folder.
    QString oldCurrent = QDir::currentPath();
    platform::ScriptedDialogs dialogs;
    // Declared after dialogs and therefore destroyed before it, so the scope never outlasts the
    // object it refers to.
    std::unique_ptr<platform::ScopedDialogs> scope = std::make_unique<platform::ScopedDialogs>(dialogs);

    // Empty settings mean that no Quadrix.cfg is made, as at a first start. A test that wants an
    // empty file has to write it after this constructor.
    explicit Env(const QByteArray& settings = {})
    {
        writeFile(path("Puzzles.sud"), fileBytes(sourceFolder() + "/tests/data/Test.sud"));
        for (const QString& name : QDir(sourceFolder() + "/data").entryList({"*.sch", "*.htm"}))
            QFile::copy(sourceFolder() + "/data/" + name, path(name));
        if (!settings.isEmpty()) writeFile(path("Quadrix.cfg"), settings);
        platform::setProgramFolder(dir.path().toStdString());
        // Comes after the copying, since a relative sourceFolder() would now point into the
        // temporary folder.
        QDir::setCurrent(dir.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir removes it.
    ~Env()
    {
        QDir::setCurrent(oldCurrent);
        platform::setProgramFolder(std::nullopt);
    }
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    QStringList messages() const { return dialogs.messageTexts(); }
};

// Builds and shows a window for the length of a scope. It must be declared after Env, whose folder
// and dialogs the window uses from its construction to its end.
struct Shown {
    SudokuWindow w;
    Shown()
    {
        w.show();
        // An EXPECT, because gtest's fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

// Replaces whatever the number box holds and confirms it with Return, which is what loads the
// puzzle.
inline void loadNumber(SudokuWindow& w, int n)
{
    w.puzzles().numberBox()->setText(QString::number(n));
    QTest::keyClick(w.puzzles().numberBox(), Qt::Key_Return);
}

inline QString logText(SudokuWindow& w, int n) { return w.eventLog()->Text(n); }

inline QStringList logLines(SudokuWindow& w)
{
    QStringList out;
    // Log lines count from 1 up to and including TotalLines().
    for (int n = 1; n <= w.eventLog()->TotalLines(); ++n) out << w.eventLog()->Text(n);
    return out;
}

// The grid box of cell index + 1, as the tests of the boxes number them.
inline QString gridText(SudokuWindow& w, int index) { return w.board().gridView()->cellText(index + 1); }

inline void clickGrid(SudokuWindow& w, int index, Qt::MouseButton button)
{
    // index counts from 0 and cellRect from 1, so index 80 clicks cell 81.
    QTest::mouseClick(w.board().gridView(), button, {}, w.board().gridView()->cellRect(index + 1).center());
}

inline void doubleClickGrid(SudokuWindow& w, int index)
{
    QTest::mouseDClick(w.board().gridView(), Qt::LeftButton, {}, w.board().gridView()->cellRect(index + 1).center());
}

// Takes the cell number itself, counted from 1, unlike clickGrid.
inline void clickLabel(SudokuWindow& w, int cell)
{
    QTest::mouseClick(w.board().candidatePanel(), Qt::LeftButton, {}, w.board().candidatePanel()->cellRect(cell).center());
}

// The tooltip a widget shows for the mouse resting at `at`.
inline QString toolTipAt(QWidget* widget, QPoint at)
{
    QToolTip::hideText();
    // Sent straight to the widget, so no hover delay has to pass. The event carries the spot both
    // in the widget's own and in screen coordinates.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// True once each of the 81 cells shows some text; whether the digits are right is not looked at.
inline bool gridFull(SudokuWindow& w)
{
    for (int i = 0; i < 81; ++i)
        if (gridText(w, i).isEmpty()) return false;
    return true;
}

// Tabs count from 1: solving, Create, ManualSolve.
inline void chooseTab(SudokuWindow& w, int tab) { w.tabStrip()->SetSelectedTab(tab); }

} // namespace sudokuwindowtest
