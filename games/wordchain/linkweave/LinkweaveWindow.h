// Linkweave: the word-chain window with the mesh's drawing, sheets and
// print, and the line search over the mesh.
#pragma once

#include "games/wordchain/common/LineSearch.h"
#include "games/wordchain/common/WordchainWindow.h"
#include "platform/colour.h"

namespace linkweave {

class LinkweaveWindow : public wordchain::WordchainWindow {
    Q_OBJECT

public:
    explicit LinkweaveWindow(QWidget* parent = nullptr);
    ~LinkweaveWindow() override;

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
    void drawBox(int row, int column);
    void printLetter(int row, int column, char letter);
    void drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill);
    void panel(const QString& heading, const std::vector<std::string>& lines);
    void showSolutionList();

    std::unique_ptr<wordchain::LineSearch> search_;
};

} // namespace linkweave
