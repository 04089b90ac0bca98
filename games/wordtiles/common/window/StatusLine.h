// The status line at the foot of the letter-tile window: one wrapped line
// of text, with a warning sign beside the lines that warn.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace wordtiles {

class StatusLine {
public:
    explicit StatusLine(QWidget* parent);

    QGroupBox* frame() const { return frame_; }
    QLabel* label() const { return text_; }
    QLabel* warnPicture() const { return warn_; }

    // A plain status text; a warning shown before keeps its sign.
    void show(const QString& text);
    // A warning: its "\r\n" breaks become line breaks, and the sign shows.
    void warn(const QString& text);
    void hideWarning();
    // The pointer moved over the board: no text, no sign.
    void clear();

private:
    QGroupBox* frame_ = nullptr;
    QLabel* warn_ = nullptr;
    QLabel* text_ = nullptr;
};

} // namespace wordtiles
