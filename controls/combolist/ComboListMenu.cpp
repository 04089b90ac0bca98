#include "controls/combolist/ComboListMenu.h"

#include <QMenu>

namespace controls {

ComboListMenu::ComboListMenu(QWidget* parent) : menu_(new QMenu(QStringLiteral("RightClick"), parent)) {}

void ComboListMenu::fill(bool descendingFirst)
{
    struct Entry {
        const char* caption;
        Command command; // None: the entry only closes the menu
    };
    constexpr Entry kAscendingFirst[] = {{"Clear", Command::Clear},
                                         {"Sort Ascending", Command::SortAscending},
                                         {"Sort Descending", Command::SortDescending},
                                         {"Cancel", Command::None}};
    constexpr Entry kDescendingFirst[] = {{"Clear", Command::Clear},
                                          {"Sort descending", Command::SortDescending},
                                          {"Sort ascending", Command::SortAscending},
                                          {"Cancel", Command::None}};
    menu_->clear();
    for (const Entry& e : descendingFirst ? kDescendingFirst : kAscendingFirst) {
        QAction* action = menu_->addAction(QString::fromLatin1(e.caption));
        if (e.command != Command::None)
            QObject::connect(action, &QAction::triggered, menu_, [this, c = e.command] { chosen_ = c; });
    }
}

ComboListMenu::Command ComboListMenu::run(const QPoint& at)
{
    chosen_ = Command::None;
    menu_->exec(at);
    return chosen_;
}

} // namespace controls
