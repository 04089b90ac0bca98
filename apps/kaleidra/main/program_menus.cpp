/*
 * Builds the menus and keeps lookups of menus, submenus and actions by name, and of the fixed
 * items by id. An item is usable when two things hold: it is not in the held-off set and no
 * command is running. setItemEnabled() records the first, showItemsFor() applies both to each
 * named action, so the wish for an item outlives a running command. Menus have to be added before
 * the rows that go into them.
 */
#include "apps/kaleidra/main/program_menus.h"

#include <stdexcept>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/main/command_pacing.h"

namespace kaleidra {

namespace {

// The File items that need a picture, with the picture menus.
constexpr MenuItem kPictureItems[] = {MenuItem::LoadCropped, MenuItem::SaveFull, MenuItem::SaveCropped};

// The object names of the ids, in their order: tests and the program find
// the items by them.
constexpr const char* kItemNames[kMenuItemCount] = {"mnuLoadCropped", "Savefile0", "Savefile1",
                                                    "mnuUndo",        "restorex",  "mnuRedo"};

// The id's number is the index into both the name table and the item array, so the enum and the
// table must keep the same order.
std::size_t at(MenuItem item) { return static_cast<std::size_t>(item); }

// A caption as a menu shows it: an ampersand is text, not a mnemonic.
QString menuText(const char* caption)
{
    // Qt takes a single ampersand as the mark of a shortcut letter: "Black & White" is passed on
    // as "Black && White".
    return QString::fromUtf8(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QString menuItemName(MenuItem item) { return QString::fromLatin1(kItemNames[at(item)]); }

ProgramMenus::ProgramMenus(QMenuBar* bar, const CommandPacing& pacing) : bar_(bar), pacing_(pacing) {}

QMenu* ProgramMenus::addMenu(const QString& name, const QString& caption)
{
    QMenu* m = bar_->addMenu(caption);
    menus_[name] = m;
    return m;
}

// Each item is entered under its name, which is what brings it under showItemsFor(); a second item
// with the same name would take the first one's place there.
QAction* ProgramMenus::addItem(QMenu* menu, const QString& name, const QString& text, std::function<void()> run)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, a, [run = std::move(run)] { run(); });
    actions_[name] = a;
    return a;
}

QAction* ProgramMenus::addItem(QMenu* menu, MenuItem item, const QString& text, std::function<void()> run)
{
    QAction* a = addItem(menu, menuItemName(item), text, std::move(run));
    items_[at(item)] = a;
    return a;
}

// The connections keep the address of `row`, not a copy, so the rows must live as long as the
// menus. The two functions are copied.
void ProgramMenus::addRow(const MenuRow& row, bool offered, const std::function<void(const MenuRow&)>& run,
                          const std::function<void(const MenuRow&)>& open)
{
    const auto found = menus_.find(QString::fromLatin1(row.menu));
    if (found == menus_.end())
        return; // a menu this window does not have
    QMenu* top = found->second;
    const QString name = QString::fromStdString(actionName(row));
    // The submenu an item sits in, made where its first item (or its own
    // row) comes.
    auto submenu = [&](const char* caption) {
        // The menu's name is part of the key, so the same caption under two menus gives two
        // submenus. The map entry starts out null and is filled through the reference on first
        // use, which makes the order of rows decide where the submenu stands.
        const QString key = QString::fromLatin1(row.menu) + QLatin1Char('/') + QString::fromUtf8(caption);
        QMenu*& sub = submenus_[key];
        if (!sub)
            sub = top->addMenu(menuText(caption));
        return sub;
    };
    if (row.kind == Kind::Submenu) {
        QMenu* sub = submenu(row.caption);
        QAction* a = sub->menuAction();
        a->setObjectName(name);
        actions_[name] = a;
        // `open` runs each time the submenu is about to appear, before it is drawn.
        QObject::connect(sub, &QMenu::aboutToShow, sub, [open, r = &row] { open(*r); });
        return;
    }
    QMenu* into = *row.submenu ? submenu(row.submenu) : top;
    QAction* a = nullptr;
    if (row.kind == Kind::Separator) {
        a = into->addSeparator();
    } else {
        a = into->addAction(menuText(row.caption));
        QObject::connect(a, &QAction::triggered, a, [run, r = &row] { run(*r); });
        // A row that is not offered is still created and named, only hidden, so looking it up by
        // name works.
        a->setVisible(offered);
    }
    a->setObjectName(name);
    actions_[name] = a;
}

// All the recent-file items are made at once, hidden and without text; showRecent() fills them in.
// `open` gets the item's position in the list, not its path.
void ProgramMenus::addRecentItems(QMenu* file, const std::function<void(std::size_t)>& open)
{
    recentSeparator_ = file->addSeparator();
    recentSeparator_->setVisible(false);
    for (std::size_t i = 0; i < recentItems_.size(); ++i) {
        recentItems_[i] = addItem(file, QStringLiteral("files%1").arg(i), QString(), [open, i] { open(i); });
        recentItems_[i]->setVisible(false);
    }
}

QMenu* ProgramMenus::menu(const QString& name) const
{
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* ProgramMenus::action(const QString& name) const
{
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// Unlike the lookup by name, which gives null, an id that was never added is an error in the
// program's setup and throws.
QAction* ProgramMenus::action(MenuItem item) const
{
    QAction* a = items_[at(item)];
    if (a == nullptr)
        throw std::logic_error("the menu item " + menuItemName(item).toStdString() + " was never added");
    return a;
}

// Every menu in kPictureMenus and the three File items must have been added by now. The menus are
// switched directly, whether or not a command is running; the items go through setItemEnabled().
void ProgramMenus::enablePictureMenus(bool enabled)
{
    for (const char* name : kPictureMenus)
        menus_[name]->menuAction()->setEnabled(enabled);
    for (const MenuItem item : kPictureItems)
        setItemEnabled(item, enabled);
}

void ProgramMenus::setItemEnabled(MenuItem item, bool enabled)
{
    // Enabling Undo while a command runs only takes it out of the held-off set; it stays grey
    // until showItemsFor(false) turns it on.
    QAction* a = action(item);
    if (enabled)
        heldOff_.erase(a);
    else
        heldOff_.insert(a);
    a->setEnabled(enabled && !pacing_.busy());
}

void ProgramMenus::showItemsFor(bool commandRunning)
{
    // Covers submenus and separators too, since addRow() enters them under their names, but not
    // the top menus.
    for (const auto& [name, a] : actions_)
        a->setEnabled(!commandRunning && !heldOff_.contains(a));
}

void ProgramMenus::showRecent(const std::vector<std::string>& entries, bool separatorShown)
{
    // Entries beyond the number of items made are not shown.
    for (std::size_t i = 0; i < recentItems_.size(); ++i) {
        if (i < entries.size()) {
            recentItems_[i]->setText(QString::fromStdString(entries[i]));
            recentItems_[i]->setVisible(true);
        }
    }
    if (separatorShown)
        recentSeparator_->setVisible(true);
}

bool rowOffered(const MenuRow& row, const ToolWindows& tools)
{
    // The operation is looked at first: one with a window of its own depends on that window alone,
    // whatever the row's kind. Only the remaining operations are judged by kind, and a row that
    // needs no window is offered.
    switch (row.op) {
    case Op::BlackWhite: return tools.blackWhite != nullptr;
    case Op::ColourEffects: return tools.colourEffects != nullptr;
    case Op::Bevel: return tools.bevel != nullptr;
    case Op::Echo: return tools.echo != nullptr;
    case Op::Ray: return tools.ray != nullptr;
    case Op::MixPicture: return tools.mix != nullptr;
    case Op::AddText: return tools.text != nullptr;
    case Op::QuickFix: return tools.quickFix != nullptr;
    case Op::Resize: return tools.resize != nullptr;
    case Op::Skew: return tools.skew != nullptr;
    case Op::AnyColour:
    case Op::FindReplace: return tools.colourPicker != nullptr;
    default: break;
    }
    if (row.kind == Kind::Options)
        return tools.actionOptions != nullptr;
    if (row.kind == Kind::Outside)
        return tools.outside != nullptr;
    return true;
}

} // namespace kaleidra
