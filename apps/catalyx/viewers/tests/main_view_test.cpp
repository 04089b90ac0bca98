// The main window's View and Picture Thumbnails commands reach the viewers.
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/viewers/PicThumb.h"
#include "apps/catalyx/tests/window_fixture.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

using namespace catalyx;
using namespace catalyx::wintest;

namespace {

int rowOf(MainForm& w, const std::string& name)
{
    for (int r = 1; r <= w.table().rowCount(); ++r)
        if (w.table().cell(r, w.table().nameColumn()) == name)
            return r;
    return 0;
}

} // namespace

TEST(CatalyxViewers, MainTableViewAndThumbnails)
{
    Started s;
    ASSERT_TRUE(s.ok);
    const std::string data = s.root() + "data/";
    write(data + "notes.txt", "some words");
    write(data + "x.gi", "?");
    QImage(30, 20, QImage::Format_RGB32).save(QString::fromStdString(data + "pic.bmp"), "BMP");
    dropFolder(s.window, data);
    ASSERT_EQ(s.window.table().rowCount(), 3);
    QAction* view = nullptr;
    for (QAction* a : s.window.rowMenu()->actions())
        if (a->objectName() == QLatin1String("RCViewx"))
            view = a;
    ASSERT_NE(view, nullptr);

    struct Case { std::string name; QString window; };
    const Case kCases[] = {{"notes.txt", "PicForm"}, {"pic.bmp", "FullPicForm"}, {"x.gi", ""}};
    for (const auto& c : kCases) {
        const int row = rowOf(s.window, c.name);
        ASSERT_GT(row, 0) << c.name;
        QTableView* v = s.window.tableView();
        v->setCurrentIndex(v->model()->index(row - 1, 1));
        const auto [name, caption] = modalOf([&] { view->trigger(); });
        EXPECT_EQ(name, c.window) << c.name;
        if (!c.window.isEmpty()) {
            EXPECT_EQ(caption.toStdString(), data + c.name);
        }
    }

    QAction* thumbs = s.window.action(QStringLiteral("Thumbnails"));
    ASSERT_NE(thumbs, nullptr);
    thumbs->trigger();
    PicThumb* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("PicThumb") && top->isVisible())
            w = static_cast<PicThumb*>(top);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" 1 pictures"));
    ASSERT_EQ(w->frames().size(), 1u);
    EXPECT_EQ(w->frames()[0]->path().toStdString(), data + "pic.bmp");
    w->close();
}
