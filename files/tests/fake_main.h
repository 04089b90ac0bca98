// A main window for tests: a file tree, the count label and the filter button.
#pragma once

#include "files/tree/main_window_port.h"

#include <string>
#include <vector>

namespace files {

struct FakeMain : MainWindowPort {
    platform::NodeTree tree;
    std::string tab;        // selected filter tab's caption
    std::string caption;    // the count label
    std::string pathLabels;
    std::string folder;     // CurrentFolderPath
    std::string toolTip;
    bool filterPicture = false;
    int freezes = 0, thaws = 0;
    bool notSorted = false;

    platform::NodeTree& fileTree() override { return tree; }
    std::string fileTypeTag() const override { return tab; }
    void setFileTypeCaption(const std::string& t) override { caption = t; }
    void setPathLabels(const std::string& t) override { pathLabels = t; }
    std::string currentFolder() const override { return folder; }
    void showFilterButton(const std::string& tip, bool any) override
    {
        toolTip = tip;
        filterPicture = any;
    }
    void freezeFileTree(bool on) override { (on ? freezes : thaws)++; }
    void showNotSorted() override { notSorted = true; }

    std::vector<std::string> childTexts(int node) const
    {
        std::vector<std::string> out;
        for (int c : tree.childIndexes(node))
            out.push_back(tree.node(c).text);
        return out;
    }
};

} // namespace files
