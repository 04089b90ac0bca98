// Cellpane: a 3-D box button with a centred caption, an optional picture and a
// bevel frame of seven lines, shown raised or pressed. Games place it by the
// dozen as board cells and tiles; it keeps no game state of its own.
//
// Members are declared in the order hosts bind them: properties (getter, then
// Set... setter), methods and events. Where Qt already has the member (enabled
// state, font, repaint) the control uses Qt's and extends it through Qt's
// change events. Positions are in twips (15 per pixel);
// colours are platform::Colour values, system colours resolved when painted.
// Setters that refuse a value (line width below 1, drawing style outside 0..6,
// an unusable font size) return false and keep the old value.
//
// The redraw (DrawCellpane) lays out caption and lines and paints background
// and picture into the persistent drawing; it schedules a repaint and does not
// spin the event loop, so no host handler runs inside a setter.
#pragma once

#include "controls/cellpane/BoxPointer.h"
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

// A host that sets keyCode to 0 stops the key at the box.
struct BoxKeyEvent {
    short keyCode = 0;
    short shift = 0;
};

// A host that sets keyAscii to 0 stops the key; another character goes on to
// the host window in place of the typed one.
struct BoxKeyPressEvent {
    short keyAscii = 0;
};

// The box's seven lines (the top, left, bottom and right borders, the two
// inner shadow lines, the background) and what can be read of them.
class CellpaneLines {
public:
    // One of the seven lines. Ends in twips; width in pixels; `solid` false
    // when the line's style is transparent (drawn nowhere though visible).
    struct Line {
        platform::Colour colour = 0;
        int width = 1;
        bool visible = true;
        bool solid = true;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    short BorderWidth() const { return static_cast<short>(lines_[0].width); }
    platform::Colour BorderTop() const { return lines_[0].colour; }
    platform::Colour BorderLeft() const { return lines_[1].colour; }
    platform::Colour BorderRight() const { return lines_[3].colour; }
    platform::Colour BorderBottom() const { return lines_[2].colour; }
    // Background colour, held as the colour of the seventh line.
    platform::Colour PicBack() const { return lines_[6].colour; }
    // Lines numbered from 1.
    const Line& line(int number) const { return lines_.at(static_cast<size_t>(number - 1)); }
    // The pixels a line covers (before clipping to the control).
    static QRect linePixels(const Line& line);

protected:
    std::array<Line, 7>& lines() { return lines_; }
    const std::array<Line, 7>& lines() const { return lines_; }

private:
    std::array<Line, 7> lines_;
};

class Cellpane : public QWidget, public CellpaneLines {
    Q_OBJECT

public:
    // The settings in which hosts differ; the defaults give the plain box.
    struct Behaviour {
        // A DrawFrame property (bag key "DrawFrame", default 1): each redraw
        // lays out and shows all seven lines while it is 1, also after a
        // press, and hides them for any other value.
        bool frameSwitch = false;
        // Disabling the box greys its caption to BorderRight's colour and
        // enabling sets the button text colour, both in place of ForeColor.
        bool greyCaptionWhenDisabled = false;
        // The background colour is saved under "backcolor", not "PicBack".
        bool backcolorKey = false;
    };

    // Creates the control with its design values, as a host's designer places
    // a new one: 2655 x 1785 twips, caption "Button", inner lines shown,
    // raised look. A box with a frame switch sets DrawFrame to 1 after that
    // first redraw, so its lines show from the next redraw on.
    explicit Cellpane(QWidget* parent = nullptr);
    Cellpane(QWidget* parent, const Behaviour& behaviour);
    ~Cellpane() override;

    const Behaviour& behaviour() const { return behaviour_; }
    // Takes effect at once: a frame switch turned on starts at DrawFrame 1,
    // and the box is redrawn.
    void setBehaviour(const Behaviour& behaviour);

    // --- properties and methods, in declared order ---
    platform::Colour ForeColor() const { return foreColor_; }
    void SetForeColor(platform::Colour colour);

    // Enabled is QWidget's setEnabled/isEnabled: a disabled box takes no input
    // and raises no events; a change of the box's own flag marks "Enabled".
    // While a parent is disabled, a greyed caption follows the box's own flag
    // at its next change.

    // Font is QWidget's font/setFont: it is the caption's font, fitted and
    // centred at once. A font of an unusable size is refused: the box keeps
    // its font.

    // Refresh is QWidget's repaint: it paints the persistent drawing and lays
    // nothing out again.

    QString Caption() const;
    void SetCaption(const QString& caption);

    bool SetBorderWidth(short width);

    void SetBorderTop(platform::Colour colour);
    void SetBorderLeft(platform::Colour colour);
    void SetBorderRight(platform::Colour colour);
    void SetBorderBottom(platform::Colour colour);

    // Stored only; hosts keep a number of their own here.
    platform::Colour MaskColor() const { return maskColor_; }
    void SetMaskColor(platform::Colour colour);

    // A null image removes the picture.
    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    // Tooltip of the caption only; QWidget's toolTip is the whole box's.
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);

    // 0 draws the two inner shadow lines; 1..6 leave them transparent.
    short DrawStyle() const { return drawStyle_; }
    bool SetDrawStyle(short style);

    float FontSize() const;
    bool SetFontSize(float points);

    bool FontBold() const;
    void SetFontBold(bool bold);

    void SetPicBack(platform::Colour colour);

    void KeepDown();
    void KeepUp();

    // With a frame switch: 1 lays out and shows the frame lines at each
    // redraw; any other value hides all seven. Without one it is only stored.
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
    // 1: a one-pixel black frame painted over the edge pixels; the inner area
    // keeps its size, so switching looks lays nothing out again.
    int surfaceBorderStyle() const { return borderStyle_; }
    bool isPressed() const { return borderStyle_ == 1; }
    QLabel* captionLabel() const { return label_; }
    // Where the redraw painted the picture, in pixels from the corner.
    QPoint picturePosition() const { return picturePos_; }
    // A picture's size in hundredths of a millimetre (96 pixels per inch).
    static QSize himetricSize(const QSize& pixels);

signals:
    // In declared order, each with one value. The key events' values are
    // references the host may change; connect them directly (the default
    // for same-thread use). A click raises MouseDown, MouseUp, Click; a double
    // click then adds DblClick (surface only) and MouseUp.
    void MouseMove(const BoxMouseEvent& event);
    void Click();
    void DblClick();
    void KeyDown(BoxKeyEvent& event);
    void KeyPress(BoxKeyPressEvent& event);
    void KeyUp(BoxKeyEvent& event);
    void MouseDown(const BoxMouseEvent& event);
    void MouseUp(const BoxMouseEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void markChanged(const char* key);
    // Assigns a font without the change event's actions, pinned so that the
    // host window's font no longer reaches the caption.
    void assignFont(const QFont& font);
    bool ownEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void enabledChanged();
    void fontChanged();
    // The border setters: a line's colour, marked changed, repainted.
    void setLineColour(int line, const char* key, platform::Colour colour);
    void fitCaption();
    void applyCaptionColours();
    void setLook(bool pressed);
    QString backKey() const;
    QFont ambientFont() const;

    Behaviour behaviour_;
    QLabel* label_ = nullptr;
    platform::Colour foreColor_ = 0;
    platform::Colour maskColor_ = 0;
    QImage picture_;
    short drawStyle_ = 0;
    short drawFrame_ = 0;
    int borderStyle_ = 0;
    QStringList changed_;
    // While set, change events come from the control itself (creation, a
    // load, a refused font put back) and run no setter actions.
    bool quiet_ = false;
    bool lastOwnEnabled_ = true; // the own flag the last EnabledChange saw
    QFont acceptedFont_;         // what a refused font is put back to
    // Whether the box has set its caption's colours on the label itself.
    bool captionColoursSet_ = false;

    // The persistent drawing the last redraw made.
    platform::Colour surfaceBack_ = 0;
    QImage paintedPicture_;
    QPoint picturePos_;

    BoxPointer* pointer_ = nullptr; // clicks over the surface and the caption
};
