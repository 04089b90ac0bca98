// The menu bar's held items: named by id, found under the object names the
// program and its tests use, and loud when an id was never added.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "apps/kaleidra/main/command_pacing.h"
#include "apps/kaleidra/main/program_menus.h"

namespace kaleidra {
namespace {

constexpr MenuItem kAll[] = {MenuItem::LoadCropped, MenuItem::SaveFull, MenuItem::SaveCropped,
                             MenuItem::Undo,        MenuItem::UndoAll,  MenuItem::Redo};

struct MenusFixture : ::testing::Test {
    QWidget window;
    QMenuBar* bar = new QMenuBar(&window);
    CommandPacing pacing{&window};
    ProgramMenus menus{bar, pacing};
    QMenu* file = menus.addMenu(QStringLiteral("File"), QStringLiteral("&File"));
};

TEST_F(MenusFixture, EachIdKeepsItsObjectName)
{
    struct Case {
        MenuItem item;
        const char* name;
    };
    const Case cases[] = {{MenuItem::LoadCropped, "mnuLoadCropped"}, {MenuItem::SaveFull, "Savefile0"},
                          {MenuItem::SaveCropped, "Savefile1"},      {MenuItem::Undo, "mnuUndo"},
                          {MenuItem::UndoAll, "restorex"},           {MenuItem::Redo, "mnuRedo"}};
    for (const Case& c : cases) {
        QAction* added = menus.addItem(file, c.item, QStringLiteral("text"), [] {});
        EXPECT_EQ(added->objectName().toStdString(), c.name);
        EXPECT_EQ(menus.action(QString::fromLatin1(c.name)), added) << c.name;
        EXPECT_EQ(menus.action(c.item), added) << c.name;
    }
}

TEST_F(MenusFixture, AnItemNeverAddedIsALogicError)
{
    for (const MenuItem item : kAll) {
        EXPECT_THROW(menus.setItemEnabled(item, true), std::logic_error);
        EXPECT_THROW(menus.action(item), std::logic_error);
    }
    // An item added under its plain name is not the id's item.
    menus.addItem(file, QStringLiteral("mnuUndo"), QStringLiteral("Undo Last"), [] {});
    EXPECT_THROW(menus.setItemEnabled(MenuItem::Undo, false), std::logic_error);
}

TEST_F(MenusFixture, AHeldOffItemStaysOffAfterACommand)
{
    QAction* undo = menus.addItem(file, MenuItem::Undo, QStringLiteral("Undo Last"), [] {});
    QAction* redo = menus.addItem(file, MenuItem::Redo, QStringLiteral("Redo Last"), [] {});
    menus.setItemEnabled(MenuItem::Undo, false);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    menus.showItemsFor(true);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    menus.showItemsFor(false);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    menus.setItemEnabled(MenuItem::Undo, true);
    EXPECT_TRUE(undo->isEnabled());
}

} // namespace
} // namespace kaleidra
