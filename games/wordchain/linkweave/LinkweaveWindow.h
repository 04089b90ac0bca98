// Linkweave: the word-chain window with the mesh's drawing, sheets and
// print, and the line search over the mesh.
#pragma once

#include "games/wordchain/common/LineMakerWindow.h"
#include "platform/colour.h"

namespace linkweave {

class LinkweaveWindow : public wordchain::LineMakerWindow {
    Q_OBJECT

public:
    explicit LinkweaveWindow(QWidget* parent = nullptr);
    ~LinkweaveWindow() override;

protected:
    void drawFrame() override;
    void drawPuzzleHeader() override;
    void drawClueSheet() override;
    void printSheets(platform::PrinterObject& printer) override;

private:
    void drawBox(int row, int column);
    void printLetter(int row, int column, char letter);
    void drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill) override;
};

} // namespace linkweave
