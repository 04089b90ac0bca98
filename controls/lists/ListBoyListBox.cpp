// The list box copies of ListBoy, apart from the rest so that the list itself
// needs no Qt.
#include "controls/lists/ListBoy.h"

#include <QListWidget>

namespace controls {

bool ListBoy::FillListBox(QListWidget* list) const
{
    if (!list)
        return false;
    for (int i = 0; i < ListCount(); ++i)
        list->addItem(QString::fromStdString(this->list(i, 0)));
    return true;
}

bool ListBoy::CopyFromListbox(const QListWidget* list)
{
    if (!list)
        return false;
    for (int i = 0; i < list->count(); ++i)
        Additem(list->item(i)->text().toStdString());
    return true;
}

} // namespace controls
