// What the lister's window tests share: a started window in a private
// program folder, and clicks, drops and reads as a user makes them.
#pragma once

#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/engine/profile.h"
#include "platform/files.h"
#include "tests/support/window_test_env.h"

#include <QHeaderView>
#include <QMimeData>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace catalyx::wintest {

namespace fs = std::filesystem;

inline std::string folderOf(const testsupport::WindowTestEnv& env) { return env.path().toStdString() + "/"; }

inline void write(const std::string& path, const std::string& bytes = "")
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Drops a folder of the tree on the table as a drag from the tree would.
inline void dropFolder(MainForm& w, const std::string& key)
{
    QMimeData mime;
    mime.setData(kFolderMime, QByteArray::fromStdString(key));
    QWidget* target = w.tableView()->viewport();
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The names in `folder`, sorted (it throws when the folder is not there).
inline std::vector<std::string> folderNames(const std::string& folder)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

inline QString headerText(MainForm& w, int col) { return w.tableView()->model()->headerData(col, Qt::Horizontal).toString(); }

inline QPoint headerPoint(MainForm& w, int col)
{
    QHeaderView* h = w.tableView()->horizontalHeader();
    return {h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2};
}

inline void clickHeader(MainForm& w, int col, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(w.tableView()->horizontalHeader()->viewport(), button, mods, headerPoint(w, col));
}

inline void clickRow(MainForm& w, int row, Qt::KeyboardModifiers mods = {})
{
    QTableView* v = w.tableView();
    const QRect r = v->visualRect(v->model()->index(row - 1, 1));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, mods, r.center());
}

inline std::vector<std::string> names(MainForm& w)
{
    std::vector<std::string> out;
    for (int r = 1; r <= w.table().rowCount(); ++r)
        out.push_back(w.table().cell(r, w.table().nameColumn()));
    return out;
}

// A started window with the default profile in a private program folder.
struct Started {
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    MainForm window;
    bool ok = false;
    Started()
    {
        dialogs.answerMessage(platform::MsgResult::Yes); // create the profile
        ok = window.startUp();
        dialogs.clear();
        window.show();
    }
    std::string root() const { return folderOf(env); }
};

// A started window whose table lists the files written into data/ (name and
// bytes), in the order the folder gives them.
struct ListedData : Started {
    std::string data;
    explicit ListedData(const std::vector<std::pair<std::string, std::string>>& files)
    {
        data = root() + "data/";
        for (const auto& [name, bytes] : files)
            write(data + name, bytes);
        dropFolder(window, data);
        dialogs.clear();
    }
};

inline // Runs `open`; closes the viewer window it shows modally and gives back its
// name and caption (empty when none showed).
std::pair<QString, QString> modalOf(const std::function<void()>& open)
{
    std::pair<QString, QString> seen;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if ((top->objectName() == QLatin1String("PicForm") || top->objectName() == QLatin1String("FullPicForm")) &&
                top->isVisible()) {
                seen = {top->objectName(), top->windowTitle()};
                top->close();
            }
    });
    closer.start(0);
    open();
    return seen;
}

} // namespace catalyx::wintest
