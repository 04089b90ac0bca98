// The shared drawing settings and routines (Canvas) that the picture box, the
// printer object and engines drawing on a plain picture (ImageCanvas) all use,
// so screen, paper and engine pictures draw alike through one QPainter code
// path. No widgets: engines link it without Qt's widget library.
#pragma once

#include "platform/colour.h"

#include "platform/fonts.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace platform {

// Units of a canvas's coordinates: twips (15 per screen pixel), device pixels,
// or a user scale set through setScale().
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

// How pens and fills meet what is already there. Only a picture box applies
// Invert and MergePenNot; the printer always copies.
enum class DrawMode {
    Invert = 6,       // destination inverted, pen colour ignored
    Copy = 13,        // pen colour
    MergePenNot = 14, // pen OR inverse of destination
};

// Pen patterns; patterns other than Solid and Invisible apply to 1-pixel pens.
// InsideSolid keeps a wide pen inside the outline of a box or circle.
enum class DrawStyle { Solid = 0, Dash, Dot, DashDot, DashDotDot, Invisible, InsideSolid };

// Interior of boxes and closed circles; Transparent leaves it as it was.
enum class FillStyle {
    Solid = 0, Transparent, Horizontal, Vertical, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross
};

// How paintPicture combines the picture with the destination.
enum class BlitOp { Copy, And };

// The part of a picture that paintPicture takes, in the canvas's scale units
// (a picture pixel is 15 twips). A missing width or height means the rest of
// the picture; a negative one mirrors.
struct SourceRect {
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;
};

// What a scale needs of its device: its size in device pixels and its device
// pixels per twip.
struct DeviceMetrics {
    QSizeF size;
    double pixelsPerTwip = 1.0;
};

// A canvas's coordinate scale: twips and pixels follow the device; a user
// scale keeps its own rectangle, whatever the device's size.
class CanvasScale {
public:
    ScaleMode mode() const { return mode_; }
    // Switching to a user scale keeps the rectangle the device showed.
    void setMode(ScaleMode m, const DeviceMetrics& device);
    // A user scale; false, with nothing changed, for a zero or unbounded size.
    bool setUser(double left, double top, double width, double height);
    double left() const { return mode_ == ScaleMode::User ? userLeft_ : 0.0; }
    double top() const { return mode_ == ScaleMode::User ? userTop_ : 0.0; }
    double width(const DeviceMetrics& device) const;
    double height(const DeviceMetrics& device) const;
    // Device pixels per scale unit.
    double factorX(const DeviceMetrics& device) const;
    double factorY(const DeviceMetrics& device) const;

private:
    ScaleMode mode_ = ScaleMode::Twips;
    double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
};

// The device pixel a device point falls on. Points far off any device are
// held where the arithmetic on them cannot overflow.
QPoint snapToPixel(QPointF p);

// The pen and fill settings the drawing calls read: colours, pen width and
// line style, fill style, draw mode and how pictures stretch.
class CanvasPen {
public:
    Colour foreColour() const { return fore_; }
    void setForeColour(Colour c) { fore_ = c; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour c) { fillColour_ = c; }
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode m) { drawMode_ = m; }
    // Stretching of paintPicture: false takes the nearest pixel (the default),
    // true smooths.
    bool smoothStretch() const { return smooth_; }
    void setSmoothStretch(bool on) { smooth_ = on; }

private:
    Colour fore_ = 0;
    Colour fillColour_ = 0;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    FillStyle fillStyle_ = FillStyle::Transparent;
    DrawMode drawMode_ = DrawMode::Copy;
    bool smooth_ = false;
};

// The font printed text is drawn in.
class CanvasText {
public:
    // A picture box starts with its widget font.
    const QFont& drawingFont() const { return font_; }
    void setDrawingFont(const QFont& f) { font_ = f; }
    QString fontName() const { return font_.family(); }
    // Through the font table, so a layout font name gets its mapped family.
    void setFontName(const QString& name) { font_.setFamily(fontFamily(name)); }
    double fontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points);
    bool fontBold() const { return font_.bold(); }
    void setFontBold(bool on) { font_.setBold(on); }
    bool fontItalic() const { return font_.italic(); }
    void setFontItalic(bool on) { font_.setItalic(on); }
    bool fontUnderline() const { return font_.underline(); }
    void setFontUnderline(bool on) { font_.setUnderline(on); }

private:
    QFont font_;
};

// The drawing settings (its pen and text parts), scale and current position of a drawing surface, and the
// drawing calls. Coordinates and lengths are in scale units; the pen width is in
// device pixels. Each call moves the current position the way the programs
// expect: line and box to their second point, circle to its centre, pset to its
// point, print as described at print(). A surface that cannot draw (a printer
// that cannot start) ignores drawing calls but still moves the position.
class Canvas : public CanvasPen, public CanvasText {
public:
    virtual ~Canvas();

    // Twips or Pixels put the origin at the top left and follow the device's
    // size; setScale() and the single setters switch to a user scale that keeps
    // its numbers when the device changes size. A zero width or height is
    // refused. Every change moves the current position to the new origin.
    ScaleMode scaleMode() const { return scale_.mode(); }
    void setScaleMode(ScaleMode m);
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;
    void setScale(double left, double top, double width, double height);
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    // Length conversions between scale units and device pixels.
    double toDeviceX(double length) const { return length * scale_.factorX(metrics()); }
    double toDeviceY(double length) const { return length * scale_.factorY(metrics()); }
    double fromDeviceX(double pixels) const { return pixels / scale_.factorX(metrics()); }
    double fromDeviceY(double pixels) const { return pixels / scale_.factorY(metrics()); }

    double currentX() const { return curX_; }
    double currentY() const { return curY_; }
    void setCurrentX(double x) { curX_ = x; }
    void setCurrentY(double y) { curY_ = y; }

    // A line covers its first point and stops before its last (a 1-pixel pen
    // on a picture box is pixel-exact to that rule). No colour: the fore colour.
    void line(double x1, double y1, double x2, double y2, std::optional<Colour> colour = {});
    // A line from the current position.
    void lineTo(double x2, double y2, std::optional<Colour> colour = {});
    // Outline through two opposite corners, both corners included; the inside
    // takes the fill style and fill colour.
    void box(double x1, double y1, double x2, double y2, std::optional<Colour> colour = {});
    // Solid rectangle in the colour, both corners included.
    void filledBox(double x1, double y1, double x2, double y2, std::optional<Colour> colour = {});
    // Circle or ellipse; aspect is height to width and the radius (in horizontal
    // units) applies to the longer axis. Start and end angles in radians,
    // counter-clockwise from three o'clock, draw an arc; a negative angle also
    // draws the radius to that end, and two negative angles make a filled pie.
    void circle(double cx, double cy, double radius, std::optional<Colour> colour = {}, double aspect = 1.0,
                std::optional<double> start = {}, std::optional<double> end = {});
    // Closed polygon through the corners: the inside takes the fill style and
    // fill colour, the outline the pen (colour, width and style). The current
    // position moves to the first corner. Fewer than two corners draw nothing.
    void polygon(const std::vector<QPointF>& corners, std::optional<Colour> colour = {});
    // One point, a dot of the pen width when it is wider than 1.
    void pset(double x, double y, std::optional<Colour> colour = {});

    // Text with its top left at the current position, in the fore colour with
    // no background. print() then goes to the start of the next line (CurrentX
    // to the left edge, CurrentY down one text height); printInline() stays on
    // the line, after the text. A line break inside the text starts a new line.
    void print(const QString& text);
    void printInline(const QString& text);
    void newLine();
    // Moves to character column `column` (from 1, in average character widths
    // of the font), on the next line when the position is already past it.
    void tab(int column);
    // Moves to the start of the next print zone (zones are 14 columns wide).
    void nextZone();
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QString()) const;

    // Paints `picture` with its top left at (x, y), `width` by `height` (missing:
    // its own size). A negative width mirrors left to right and extends left of
    // x; a negative height mirrors top to bottom and extends above y. Only the
    // part of the source rectangle that lies on the picture is drawn.
    void paintPicture(const QImage& picture, double x, double y, std::optional<double> width = {},
                      std::optional<double> height = {}, const SourceRect& source = {}, BlitOp op = BlitOp::Copy);

protected:
    Canvas() = default;

    // A painter on the device, or null when the device cannot draw now. Every
    // beginDrawing() is followed by one endDrawing().
    virtual QPainter* beginDrawing() = 0;
    virtual void endDrawing() = 0;
    // Device size in device pixels and device pixels per twip.
    virtual QSizeF deviceSize() const = 0;
    virtual double devicePixelsPerTwip() const = 0;
    // A picture box: coordinates snap to whole pixels, thin lines follow the
    // pixel rule, and draw modes apply.
    virtual bool pixelExact() const = 0;
    virtual const QPaintDevice* metricsDevice() const = 0;
    virtual QColor toDeviceColour(Colour c) const;
    // Called before a text line of `height` scale units is drawn at the current
    // position; the printer starts a new page here when the line would not fit.
    virtual void beforeTextLine(double height);

    // Writes one device pixel directly, bypassing the painter; false when the
    // device has no such fast path (used by pset for a 1-pixel copy pen).
    virtual bool writeDevicePixel(QPoint p, Colour c);

    void resetPosition();
    // Scale coordinates to device coordinates (snapToPixel gives the pixel).
    QPointF map(double x, double y) const;

private:
    DeviceMetrics metrics() const { return {deviceSize(), devicePixelsPerTwip()}; }
    void applyMode(QPainter& p) const;
    QPen makePen(Colour c, bool outline) const;
    void drawThinLine(QPainter& p, QPoint a, QPoint b, Colour c);
    void drawText(const QString& segment);

    CanvasScale scale_;
    double curX_ = 0, curY_ = 0;
};

// Border flood fill on a 32-bit image: every pixel 4-connected to (x, y)
// whose colour is not exactly `border` takes `fill` (plain 0x00BBGGRR
// colours; alpha is ignored when comparing and written opaque). A seed off
// the image or on the border colour fills nothing. Returns the number of
// pixels filled. Other image formats are converted to RGB32 first. Works by
// spans of a row, so its cost follows the filled area, not the image.
std::int64_t borderFill(QImage& image, int x, int y, Colour fill, Colour border = 0);

// A canvas over a picture its owner keeps, for engines that draw without a
// window: pixel scale, pixel-exact like a picture box, every draw mode.
// Drawing off the picture is clipped; a null picture draws nothing.
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(QImage& picture);
    ~ImageCanvas() override;

    // While a Batch lives, every primitive draws through one painter (each
    // starting from the painter's first state), which a drawing of many small
    // primitives needs: opening a painter costs more than a box. The picture
    // is only complete once the batch ends, so read or copy it after that.
    class Batch {
    public:
        explicit Batch(ImageCanvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ImageCanvas& canvas_;
        bool owns_ = false; // an inner batch leaves the painter to the outer one
    };

protected:
    QPainter* beginDrawing() override;
    void endDrawing() override;
    QSizeF deviceSize() const override;
    double devicePixelsPerTwip() const override;
    bool pixelExact() const override { return true; }
    const QPaintDevice* metricsDevice() const override;
    bool writeDevicePixel(QPoint p, Colour c) override;

private:
    QImage& picture_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainter> batch_;
    // The batch painter's first state, which every primitive starts from.
    struct FirstState {
        QPen pen;
        QBrush brush;
        QFont font;
        QPainter::RenderHints hints;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    } first_;
};

} // namespace platform
