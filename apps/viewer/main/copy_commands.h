// Copies, drops and marks: copying one file, the listed files, a group
// node or the basket to a folder (files that exist go to the overwrite
// list, or get the next version name when the options say so), zipping
// one file, adding files and folders to baskets, what a drop onto either
// tree does, and the marks a click sets on file nodes.
#pragma once

#include <qnamespace.h>

#include "apps/viewer/main/tree_rules.h"
#include "apps/viewer/view/drag_source.h"

#include <optional>
#include <string>

namespace files {
class CopyOverwrite;
}

namespace viewer {

class MainWindow;
struct PaneState;

class CopyCommands {
public:
    CopyCommands(MainWindow& window, PaneState& state) : w_(window), state_(state) {}

    // Where "Copy one file to: Default" goes (Ex2Def); a copy made goes
    // there next time too.
    const std::string& oneCopyFolder() const { return oneCopyFolder_; }
    // The file "Zip one file to: Default" writes (zip2Default): temp.zip in
    // `currentFolder` the first time, until the user chooses another.
    const std::string& oneZipFile(const std::string& currentFolder);
    void chooseZipFile(const std::string& path) { oneZipFile_ = path; }
    // Both as at start: the program folder, and no zip file yet.
    void resetOneFileTargets(const std::string& programFolder);

    void copyClickedFile(const std::string& destFolder, const std::string& folder, const std::string& name);
    void zipClickedFile(const std::string& folder, const std::string& name);
    void CopyListedFiles(const std::string& folder, const std::string& dest);
    void CopyNode2Folder(int node, const std::string& dest);
    void CopyBasketToFolder(const std::string& dest);
    void CopyFileOfSet(const std::string& source, const std::string& destFolder, const std::string& destName);
    void addNodeToBasket();
    void addFolderToBasket();
    void removeBasketEntry();
    void AddSelectedToBasket();

    // Drops of the viewer's own drags, on the node under the drop.
    void dropOnFolderTree(DragSource source, int node);
    void dropOnFileTree(DragSource source, int node);

    // The window of files a copy would overwrite. Most sessions never meet
    // one: it is built the first time a copy leaves a file, and kept.
    void openOverwriteWindow();

    // The click's mark on the pressed file node (left button only).
    void toggleMark(Qt::MouseButton button);

private:
    void dropFileOnFolder(const std::string& dest);
    void addPathToBasketFile(int target, const std::string& path);
    // The overwrite list when a copy left files in it, else the count.
    void reportSet(bool countWhenNone);

    MainWindow& w_;
    PaneState& state_;
    MarkState marks_;   // the marks a click sets on file nodes
    files::CopyOverwrite* overwrite_ = nullptr; // built when first wanted
    int copiedInSet_ = 0;
    std::string oneCopyFolder_;
    std::optional<std::string> oneZipFile_;
};

} // namespace viewer
