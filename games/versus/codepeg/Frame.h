// Frame: an etched rectangle along the control's own edges, a dark outline
// with a light one a pixel below and to the right, so that a group of
// controls looks set into the window. It takes no mouse input, so it can lie
// over the controls it encloses.
//
// Its five stored properties are kept and saved with the window but never
// change the drawing. Setting one reports it by name (PropertyChanged), so
// the host knows to save; LoadProperties/SaveProperties read and write them
// with their defaults (0, 0, False, the container's font, 0), so only values
// that differ from a default are stored.
#pragma once

#include "platform/colour.h"

#include <QFont>
#include <QRect>
#include <QWidget>

namespace platform {
class PropertyBag;
}

class Frame : public QWidget {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);

    platform::Colour BackColor() const { return backColor_; }
    void SetBackColor(platform::Colour colour);
    platform::Colour ForeColor() const { return foreColor_; }
    void SetForeColor(platform::Colour colour);
    // Stored only: the frame never takes input, whatever this says.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    QFont Font() const { return font_; }
    void SetFont(const QFont& font);
    short BackStyle() const { return backStyle_; }
    void SetBackStyle(short style);

    void LoadProperties(const platform::PropertyBag& bag);
    void SaveProperties(platform::PropertyBag& bag) const;

    // The two outlines in twips from the control's corner, for a control of
    // `width` x `height` twips: the shadow one, then the highlight one.
    static QRect shadowRectTwips(int width, int height) { return {0, 0, width - 8, height - 8}; }
    static QRect highlightRectTwips(int width, int height) { return {16, 16, width - 10, height - 10}; }

signals:
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont containerFont() const;

    platform::Colour backColor_ = 0;
    platform::Colour foreColor_ = 0;
    bool enabled_ = false;
    QFont font_;
    short backStyle_ = 0;
};
