// The picture box (Surface): a widget with a persistent picture, drawn on
// through the shared Canvas routines.
#pragma once

#include "platform/canvas.h"

#include <QWidget>

#include <functional>

namespace platform {

// A picture box. What is drawn lands on its persistent image, which paintEvent
// shows and which is kept whether or not the box is shown, so a hidden box works
// as a work copy. The image is the back colour, then the stored picture at the
// top left, then everything drawn since the last cls(). The image always has the
// widget's size (Format_RGB32).
class Surface : public QWidget, public Canvas {
    Q_OBJECT

public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    // Setting the back colour clears the drawing to it, as cls() does.
    Colour backColour() const { return back_; }
    void setBackColour(Colour c);
    // Clears what was drawn: back colour and picture only; position to origin.
    void cls();

    // The stored picture; setting it (or an empty image to remove it) redraws
    // the persistent image from back colour and picture, dropping the drawing.
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    // With auto size on, the box takes the size of each picture given to it.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // The current persistent image (picture plus drawing).
    QImage image() const;
    // The persistent image itself for bulk reads and writes through bits() or
    // scanLine(); call refresh() after writing. Pointers into it hold until the
    // next resize, cls, picture or back colour change.
    QImage& pixels();

    // Colour of the point at scale coordinates, or -1 off the surface.
    std::int32_t point(double x, double y) const;
    // The same at pixel coordinates; setPixel ignores points off the surface.
    std::int32_t pixel(int x, int y) const;
    void setPixel(int x, int y, Colour c);

    int pixelWidth() const { return width(); }
    int pixelHeight() const { return height(); }
    void setPixelSize(int w, int h) { resize(w < 0 ? 0 : w, h < 0 ? 0 : h); }

    // Border flood fill of the drawing from the point at scale coordinates
    // in the fill colour, up to pixels of exactly the border colour (see
    // platform::borderFill); the number of pixels filled.
    std::int64_t floodFill(double x, double y, Colour border = 0);

    // Shows the persistent image now.
    void refresh();

    // Start-up drawing put off until the box is first painted or its image
    // first read, so the window maps before it is done. The owner calls
    // drawPending() first in anything else that draws on the box, so the
    // put-off drawing always comes first and never runs in the middle of
    // another's (it moves the drawing position, the font and the colours).
    void drawBeforeFirstPaint(std::function<void()> draw);
    void drawPending();

protected:
    void paintEvent(QPaintEvent* event) override;

    QPainter* beginDrawing() override;
    void endDrawing() override;
    QSizeF deviceSize() const override;
    double devicePixelsPerTwip() const override;
    bool pixelExact() const override { return true; }
    const QPaintDevice* metricsDevice() const override;
    QColor toDeviceColour(Colour c) const override;
    bool writeDevicePixel(QPoint p, Colour c) override;

private:
    void ensureImage() const;
    void redrawBase();

    mutable QImage image_;
    QImage picture_;
    Colour back_;
    bool autoSize_ = false;
    std::unique_ptr<QPainter> painter_;
    std::function<void()> pending_;
};

} // namespace platform
