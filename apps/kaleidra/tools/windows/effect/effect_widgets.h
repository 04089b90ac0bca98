// A colour square with a single-line border that reports a mouse release
// over it, as the effect tool windows show their colours.
#pragma once

#include <cstdint>

#include <QFrame>

namespace kaleidra {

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

} // namespace kaleidra
