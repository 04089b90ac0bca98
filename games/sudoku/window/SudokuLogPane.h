// The frame "Event Log" with the log box the engine writes every step into.
// The solve, the hints and the printouts read it back through here: a line's
// text without its two colour digits, or the stored form with them.
#pragma once

#include "platform/colour.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QGroupBox;
class QWidget;
class SudokuLogBox;

class SudokuLogPane {
public:
    void build(QWidget* parent);

    QGroupBox* frame() const { return frame_; }
    SudokuLogBox* box() const { return box_; }

    void add(int colour, std::string_view text);
    void clear();
    int lineCount() const;
    // Line n (1 to lineCount()) as shown, without the colour digits.
    QString line(int n) const;
    std::vector<std::string> shownLines() const;
    // Every line as stored, colour digits first.
    std::vector<std::string> storedLines() const;
    void recolour(platform::Colour back, platform::Colour bar);

private:
    QGroupBox* frame_ = nullptr;
    SudokuLogBox* box_ = nullptr;
};
