// The sound button of the letter-tile window and the switch it shows:
// off at start, turned by the button, the sound options and the settings.
#pragma once

class QPushButton;
class QWidget;

namespace wordtiles {

class SoundSwitch {
public:
    SoundSwitch(QWidget* parent, bool lexitrail);

    QPushButton* button() const { return button_; }
    bool on() const { return on_; }
    // The switch and the button's caption.
    void set(bool on);

private:
    QPushButton* button_ = nullptr;
    bool on_ = false;
};

} // namespace wordtiles
