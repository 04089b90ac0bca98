// Folders dropped in the lister: a folder of the folder tree dropped on
// another node is copied into it, after the questions a copy asks (a root
// destination, overlapping folders); a folder dropped on the table is
// listed in it. Both refuse while long work runs.
#pragma once

#include <QString>

class QTreeWidgetItem;

namespace catalyx {

class FolderPane;
class MainForm;
struct ListerState;

class FolderDrops {
public:
    FolderDrops(MainForm& window, ListerState& state, FolderPane& folders) : w_(window), s_(state), folders_(folders) {}

    void folderDroppedOnNode(QTreeWidgetItem* target);
    void tableFolderDropped(const QString& key);

private:
    MainForm& w_;
    ListerState& s_;
    FolderPane& folders_;
};

} // namespace catalyx
