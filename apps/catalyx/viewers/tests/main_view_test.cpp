// The main window's View and Picture Thumbnails commands reach the viewers.
#include "apps/catalyx/ListerMenus.h"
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

QAction* viewCommand(MainForm& w)
{
    for (QAction* a : w.menus().rowMenu()->actions())
        if (a->objectName() == QLatin1String("RCViewx"))
            return a;
    return nullptr;
}

// Picture Thumbnails, and the window it shows.
PicThumb* thumbnailsOf(MainForm& w)
{
    w.action(QStringLiteral("Thumbnails"))->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("PicThumb") && top->isVisible())
            return static_cast<PicThumb*>(top);
    return nullptr;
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
    QAction* view = viewCommand(s.window);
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

    PicThumb* w = thumbnailsOf(s.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" 1 pictures"));
    ASSERT_EQ(w->frames().size(), 1u);
    EXPECT_EQ(w->frames()[0]->path().toStdString(), data + "pic.bmp");
    w->close();
}

// Each of these overflowed the stack through Qt's SVG reader, which reads a
// picture by its content whatever its name says.
TEST(CatalyxViewers, PicturesThatNameThemselvesOrEachOtherShowAndMakeThumbnails)
{
    Started s;
    ASSERT_TRUE(s.ok);
    const std::string data = s.root() + "data/";
    auto svgNaming = [](const std::string& href) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
               "height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#ff0000\"/><image xlink:href=\"" +
               href + "\" width=\"10\" height=\"10\"/></svg>";
    };
    write(data + "self.jpg", svgNaming("self.jpg"));
    write(data + "one.bmp", svgNaming("two.bmp"));
    write(data + "two.bmp", svgNaming(data + "one.bmp"));
    dropFolder(s.window, data);
    ASSERT_EQ(s.window.table().rowCount(), 3);
    QAction* view = viewCommand(s.window);
    ASSERT_NE(view, nullptr);
    for (const char* name : {"self.jpg", "one.bmp", "two.bmp"}) {
        const int row = rowOf(s.window, name);
        ASSERT_GT(row, 0) << name;
        s.window.tableView()->setCurrentIndex(s.window.tableView()->model()->index(row - 1, 1));
        const auto [window, caption] = modalOf([&] { view->trigger(); });
        EXPECT_EQ(window, QStringLiteral("FullPicForm")) << name;
        EXPECT_EQ(caption.toStdString(), data + name);
    }
    PicThumb* w = thumbnailsOf(s.window);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->frames().size(), 3u);
    for (const ThumbFrame* f : w->frames()) {
        EXPECT_TRUE(f->loaded()) << f->path().toStdString();
        EXPECT_EQ(f->pictureSize().width() * 30, f->pictureSize().height() * 40) << f->path().toStdString();
    }
    w->close();
}
