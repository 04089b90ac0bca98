// Cellpane: a 3-D box button with a centred caption, an optional picture and a
// bevel frame of seven lines, shown raised or pressed. Games place it by the
// dozen as board cells and tiles; it keeps no game state of its own.
//
// Members are declared in the order hosts bind them: properties (getter, then
// Set... setter), methods and events. Positions are in twips (15 per pixel);
// colours are platform::Colour values, system colours resolved when painted.
// Setters that refuse a value (line width below 1, drawing style outside 0..6,
// an unusable font size) return false and keep the old value.
//
// The redraw (DrawCellpane) lays out caption and lines and paints background
// and picture into the persistent drawing; it schedules a repaint and does not
// spin the event loop, so no host handler runs inside a setter.
#pragma once

#include "platform/colour.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;

namespace platform {
class PropertyBag;
}

class Cellpane : public QWidget {
    Q_OBJECT

public:
    // Library: the loadable control. Compiled: the build compiled into the
    // word games (DrawFrame, greyed disabled caption). CompiledBackcolor: the
    // same, saving its background under the key "backcolor".
    enum class Build { Library, Compiled, CompiledBackcolor };

    // One of the seven lines. Ends in twips; width in pixels; `solid` false
    // when the line's style is transparent (drawn nowhere though visible).
    struct Line {
        platform::Colour colour = 0;
        int width = 1;
        bool visible = true;
        bool solid = true;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    // Creates the control with its design values, as a host's designer places
    // a new one: 2655 x 1785 twips, caption "Button", inner lines shown,
    // raised look.
    explicit Cellpane(QWidget* parent = nullptr, Build build = Build::Library);
    ~Cellpane() override;

    Build build() const { return build_; }

    // --- properties and methods, in declared order ---
    platform::Colour ForeColor() const { return foreColor_; }
    void SetForeColor(platform::Colour colour);

    bool Enabled() const;
    void SetEnabled(bool enabled);

    // The caption's font itself.
    QFont Font() const;
    bool SetFont(const QFont& font);

    // Repaints from the persistent drawing; lays nothing out again.
    void Refresh();

    QString Caption() const;
    void SetCaption(const QString& caption);

    short BorderWidth() const { return static_cast<short>(lines_[0].width); }
    bool SetBorderWidth(short width);

    platform::Colour BorderTop() const { return lines_[0].colour; }
    void SetBorderTop(platform::Colour colour);
    platform::Colour BorderLeft() const { return lines_[1].colour; }
    void SetBorderLeft(platform::Colour colour);
    platform::Colour BorderRight() const { return lines_[3].colour; }
    void SetBorderRight(platform::Colour colour);
    platform::Colour BorderBottom() const { return lines_[2].colour; }
    void SetBorderBottom(platform::Colour colour);

    // Stored only; hosts keep a number of their own here.
    platform::Colour MaskColor() const { return maskColor_; }
    void SetMaskColor(platform::Colour colour);

    // A null image removes the picture.
    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    // Tooltip of the caption only, not of the rest of the box.
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);

    // 0 draws the two inner shadow lines; 1..6 leave them transparent.
    short DrawStyle() const { return drawStyle_; }
    bool SetDrawStyle(short style);

    float FontSize() const;
    bool SetFontSize(float points);

    bool FontBold() const;
    void SetFontBold(bool bold);

    // Background colour, held as the colour of the seventh line.
    platform::Colour PicBack() const { return lines_[6].colour; }
    void SetPicBack(platform::Colour colour);
    // The same member under the name the compiled word-game build uses.
    platform::Colour backcolor() const { return PicBack(); }
    void Setbackcolor(platform::Colour colour) { SetPicBack(colour); }

    void KeepDown();
    void KeepUp();

    // Compiled builds only: 1 lays out and shows the frame lines at each
    // redraw; any other value hides all seven.
    short DrawFrame() const { return drawFrame_; }
    void SetDrawFrame(short value);

    // --- the redraw and the host's property bag ---
    void DrawCellpane();

    // Reads every key (absent keys give their defaults), assigns the values
    // without running the setters' actions, then redraws once. A stored value
    // the control cannot use is skipped, keeping the property's current value,
    // and makes the result false.
    bool LoadProperties(const platform::PropertyBag& bag);
    // Writes every key (and "BorderStyle"), leaving out values equal to their
    // default, except "FontSize", which is always written.
    void SaveProperties(platform::PropertyBag& bag) const;

    // The keys whose values changed through a setter since the last call.
    QStringList takeChangedKeys();

    // --- state for hosts' tests and painting ---
    const Line& line(int number) const { return lines_.at(static_cast<size_t>(number - 1)); }
    // 1: a one-pixel black frame painted over the edge pixels; the inner area
    // keeps its size, so switching looks lays nothing out again.
    int surfaceBorderStyle() const { return borderStyle_; }
    bool isPressed() const { return borderStyle_ == 1; }
    QLabel* captionLabel() const { return label_; }
    // Where the redraw painted the picture, in pixels from the corner.
    QPoint picturePosition() const { return picturePos_; }
    // The pixels a line covers (before clipping to the control).
    static QRect linePixels(const Line& line);
    // A picture's size in hundredths of a millimetre (96 pixels per inch).
    static QSize himetricSize(const QSize& pixels);

signals:
    // In declared order; arguments are references so the host may change them.
    // Connect with Qt::DirectConnection (the default for same-thread use).
    // A click raises MouseDown, MouseUp, Click; a double click then adds
    // DblClick (surface only) and MouseUp. Button/Shift: left 1, right 2,
    // middle 4; shift 1, ctrl 2, alt 4. X/Y in twips from the corner of the
    // part under the pointer: the caption's over the caption, else the box's.
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void Click();
    void DblClick();
    void KeyDown(short& KeyCode, short& Shift);
    void KeyPress(short& KeyAscii);
    void KeyUp(short& KeyCode, short& Shift);
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Target { Surface, Caption };

    void markChanged(const char* key);
    // The border setters: a line's colour, marked changed, repainted.
    void setLineColour(int line, const char* key, platform::Colour colour);
    void fitCaption();
    void applyCaptionColours();
    void setLook(bool pressed);
    QString backKey() const;
    QFont ambientFont() const;

    void press(QMouseEvent* event, Target target, QPointF local);
    void doublePress(QMouseEvent* event, Target target, QPointF local);
    void release(QMouseEvent* event, Target target, QPointF local, bool inside);
    void move(QMouseEvent* event, QPointF local);
    bool isSecondPress(const QMouseEvent* event, Target target) const;

    Build build_;
    QLabel* label_ = nullptr;
    std::array<Line, 7> lines_;
    platform::Colour foreColor_ = 0;
    platform::Colour maskColor_ = 0;
    QImage picture_;
    short drawStyle_ = 0;
    short drawFrame_ = 0;
    int borderStyle_ = 0;
    QStringList changed_;

    // The persistent drawing the last redraw made.
    platform::Colour surfaceBack_ = 0;
    QImage paintedPicture_;
    QPoint picturePos_;

    // Click and double-click tracking.
    Qt::MouseButton lastPressButton_ = Qt::NoButton;
    Target lastPressTarget_ = Target::Surface;
    quint64 lastPressTime_ = 0;
    QPointF lastPressGlobal_;
    Qt::MouseButtons singlePresses_; // pressed buttons that may end in Click
    Qt::MouseButtons secondPresses_; // presses already raised as a double click
};
