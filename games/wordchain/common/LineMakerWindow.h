// The window of the makers that fill a layout's lines with the line search
// (Diamonds, Linkweave): the search and its drawing events, Display, and the
// word list panel right of the puzzle. A maker gives its layout, texts and
// look, and draws its own frame, words and sheets.
#pragma once

#include "games/wordchain/common/LineSearch.h"
#include "games/wordchain/common/WordchainWindow.h"
#include "platform/colour.h"

#include <memory>
#include <string>
#include <vector>

namespace wordchain {

// Letters, paper, and a word being tried.
inline constexpr platform::Colour kInk = platform::rgb(20, 20, 20);
inline constexpr platform::Colour kPaper = platform::rgb(250, 250, 250);
inline constexpr platform::Colour kTrialFill = platform::rgb(250, 100, 100);

// Where and how a maker shows its words.
struct LineLook {
    platform::Colour placedFill = 0;   // a start word or chosen word while searching
    platform::Colour solutionFill = 0; // every word on Display
    double panelLeft = 0;              // the word list panel, twips
    double panelBottom = 0;
    double listPoints = 10;
    bool listBold = true;
    double listStep = 270;             // twips from one list line to the next
};

struct LineMaker {
    const LineLayout* layout = nullptr;
    LineSearchTexts texts;
    std::string (*solutionLine)(const Placement&) = nullptr;
    LineLook look;
};

class LineMakerWindow : public WordchainWindow {
    Q_OBJECT

public:
    ~LineMakerWindow() override;

    const LineSearch* search() const { return search_.get(); }

protected:
    LineMakerWindow(const MakerValues& values, LineMaker maker, QWidget* parent);

    // One word in its slot's cells, letters in `text` on `fill`.
    virtual void drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill) = 0;

    void drawEvent(const DrawEvent& e) override;
    void beginSearch(bool randomWord, Picker& picker) override;
    Status stepSearch() override;
    bool solutionComplete() const override;
    void showSolution() override;
    void dictionaryChanged() override;

    // A heading and lines in the panel, over a cleared panel.
    void panel(const QString& heading, const std::vector<std::string>& lines);
    void showSolutionList();

private:
    std::unique_ptr<LineSearch> search_;
    LineMaker maker_;
};

} // namespace wordchain
