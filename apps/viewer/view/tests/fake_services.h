// The main window as the view window's tests and benchmarks see it: a fake
// file tree and counters of the calls the view window makes.
#pragma once

#include "apps/viewer/view/main_services.h"
#include "files/tests/fake_main.h"

#include <string>
#include <vector>

namespace viewer {

struct FakeServices : MainWindowServices {
    files::FakeMain main;
    int pressed = 0;
    std::string openingKey;
    std::string pathx = "x";
    int grouping = 0;
    std::vector<std::string> pictures;
    int fileSizes = 0, dragEnds = 0;
    files::MainWindowPort& port() override { return main; }
    int pressedFileNode() const override { return pressed; }
    void clearPressedFileNode() override { pressed = 0; }
    std::string openingFolderKey() const override { return openingKey; }
    void clearOpeningFolderNode() override { openingKey.clear(); }
    std::string pathLabelx() const override { return pathx; }
    int fileTreeGrouping() const override { return grouping; }
    std::vector<std::string>& pictureList() override { return pictures; }
    void endFileTreeDrag() override { ++dragEnds; }
    void triggerFileSizes() override { ++fileSizes; }
    void showOptions() override {}
    void focusFileTree() override {}
};

} // namespace viewer
