// Sixlock: the word-chain window with the hexagon patch's drawing, number
// labels, sheets and print, and the hexagon search.
#pragma once

#include "games/wordchain/common/WordchainWindow.h"
#include "games/wordchain/sixlock/HexPatch.h"
#include "platform/colour.h"

#include <array>

class QLabel;

namespace sixlock {

// Holds at most one search at a time: beginSearch replaces it and dictionaryChanged drops it, so
// search_ can be null whenever no run has begun since.
class SixlockWindow : public wordchain::WordchainWindow {
    Q_OBJECT

public:
    explicit SixlockWindow(QWidget* parent = nullptr);
    ~SixlockWindow() override;

    // Null until a search has begun.
    const HexSearch* search() const { return search_.get(); }
    // Index 0 to 18 for hexagons 1 to 19; the range is not checked.
    QLabel* cellTag(int index) const { return cellTags_[static_cast<std::size_t>(index)]; }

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
    bool haltQuestionApplies() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hexagon numbers h run from 1 to 19 in these helpers.
    void outline(int h, platform::Colour diagonals);
    void letters(int h, const Patch& patch);
    void drawWord(int h, const Patch& patch);
    void drawNeighbours(int h, const Patch& patch);
    void showNumbers(bool on);
    void panel(const QString& heading, const std::vector<std::string>& lines);
    void showSolutionList();
    void showWordList();
    // Takes a position from 0 in the placed lines; out of range gives an empty string.
    QString lineWord(int index) const;

    Geometry geometry_;
    // Not owning: the picture is the labels' parent.
    std::array<QLabel*, 19> cellTags_{};
    std::unique_ptr<HexSearch> search_;
};

} // namespace sixlock
