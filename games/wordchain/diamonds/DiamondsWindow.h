// Diamonds: the word-chain window with the diamond map's drawing, clue
// sheet, solution and print, and the line search over the map.
#pragma once

#include "games/wordchain/common/LineSearch.h"
#include "games/wordchain/common/WordchainWindow.h"
#include "platform/colour.h"

namespace diamonds {

class DiamondsWindow : public wordchain::WordchainWindow {
    Q_OBJECT

public:
    explicit DiamondsWindow(QWidget* parent = nullptr);
    ~DiamondsWindow() override;

    const wordchain::LineSearch* search() const { return search_.get(); }

protected:
    void drawFrame() override;
    void drawPuzzleHeader() override;
    void drawEvent(const wordchain::DrawEvent& e) override;
    void beginSearch(bool randomWord, wordchain::Picker& picker) override;
    wordchain::Status stepSearch() override;
    bool solutionComplete() const override;
    void showSolution() override;
    void drawClueSheet() override;
    void printSheets(platform::PrinterObject& printer) override;
    void dictionaryChanged() override;

private:
    void drawCell(int row, int column);
    void drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill);
    void showSolutionList();
    void panel(const QString& heading, const std::vector<std::string>& lines);

    std::unique_ptr<wordchain::LineSearch> search_;
};

} // namespace diamonds
