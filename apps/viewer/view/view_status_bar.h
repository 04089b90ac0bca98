// The view window's status bar (ViewName) with its two panels: the path
// panel (1: the path shown) and the note panel (2: counts, times, notes).
// The panels are placed by hand, not by the bar's own layout, whose margins
// would push the second past the edge. Hovering a panel sets the bar's tip
// (how to save an icon, what sound plays, the note in full); a right click
// while a sound is loaded opens the sound menu. Widths given and taken are
// twips; the widgets are the window's children.
#pragma once

#include "platform/window_parts.h"

#include <QObject>

#include <string>

class QLabel;
class QStatusBar;
class QWidget;

namespace viewer {

class SoundControls;

class ViewStatusBar : public platform::WindowPart {
    Q_OBJECT
public:
    ViewStatusBar(QWidget* window, SoundControls& sound, platform::WindowParts& parts);

    QStatusBar* bar() const { return bar_; }
    QLabel* pathPanel() const { return path_; }
    QLabel* notePanel() const { return note_; }

    // Panel 2 is the note panel; any other number the path panel.
    std::string text(int panel) const;
    void setText(int panel, const std::string& text);
    void setTip(const std::string& text);
    int panelWidth(int panel) const;
    void setPanelWidth(int panel, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* panel(int number) const;
    void mouseMoved(int x);

    QWidget* window_;
    SoundControls& sound_;
    QStatusBar* bar_;
    QLabel* path_;
    QLabel* note_;
};

} // namespace viewer
