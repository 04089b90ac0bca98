// Diamonds: the word-chain window with the diamond map's drawing, clue
// sheet, solution and print, and the line search over the map.
#pragma once

#include "games/wordchain/common/LineMakerWindow.h"
#include "platform/colour.h"

namespace diamonds {

class DiamondsWindow : public wordchain::LineMakerWindow {
    Q_OBJECT

public:
    explicit DiamondsWindow(QWidget* parent = nullptr);
    ~DiamondsWindow() override;

protected:
    void drawFrame() override;
    void drawPuzzleHeader() override;
    void drawClueSheet() override;
    void printSheets(platform::PrinterObject& printer) override;

private:
    void drawCell(int row, int column);
    void drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill) override;
};

} // namespace diamonds
