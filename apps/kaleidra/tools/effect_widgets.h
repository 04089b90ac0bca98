// Small pieces the effect tool windows share: a colour square with a
// single-line border that reports a mouse release over it, and the colour
// picker's round trip through the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QFrame>

namespace kaleidra {

class MainHost;

class Swatch : public QFrame {
    Q_OBJECT
public:
    explicit Swatch(QWidget* parent = nullptr);
    // 0x00BBGGRR (system colour codes are shown resolved).
    void setColour(std::uint32_t colour);
    std::uint32_t colour() const { return colour_; }

signals:
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::uint32_t colour_ = 0xFFFFFF;
};

// Shows the host's colour picker; with `tag` set the picker is handed the
// current colour as decimal text, with `caption` set its title. Returns the
// chosen colour, or nothing after Cancel or without a picker.
std::optional<std::uint32_t> pickColour(MainHost& host, std::optional<std::uint32_t> tag,
                                        const std::string& caption);

} // namespace kaleidra
