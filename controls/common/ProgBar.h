// ProgBar: a horizontal progress bar with a caption. The host sets `max`
// once, then Value as it works; the bar grows from the left edge to
// (control width) x Value / max twips, and simply runs past the right edge
// when Value exceeds max. A bar length that cannot be computed (max 0, a
// negative result, a value that is no number) leaves the bar as it was.
//
// Labels build: the text label (object name Label1) is the bar, its back
// colour the bar colour and the caption and a blank its text, under the
// overlay caption (Label2), a transparent label. DrawnBar build: the drawn
// bar (Shape1), a filled rectangle, lies in front of the text label, an
// opaque caption label over the whole control.
//
// Members are declared in the order hosts bind them; `max` keeps its lower
// case. Font is QWidget's font/setFont: the text label shows it (the
// overlay caption keeps its design font); a font set on the bar marks "Font".
// Widths are twips (15 per pixel).
#pragma once

#include "controls/common/ControlEvents.h"
#include "platform/colour.h"

#include <QFont>
#include <QFrame>
#include <QStringList>
#include <QVariant>

class QLabel;

namespace platform {
class PropertyBag;
}

class ProgBar : public QFrame {
    Q_OBJECT

public:
    enum class Build { Labels, DrawnBar };

    explicit ProgBar(QWidget* parent = nullptr, Build build = Build::Labels);
    ~ProgBar() override;

    Build build() const { return build_; }

    // --- properties, in declared order ---
    platform::Colour BackColor() const { return labelBack_; }
    void SetBackColor(platform::Colour colour);
    platform::Colour ForeColor() const { return labelFore_; }
    void SetForeColor(platform::Colour colour);
    int BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single
    void SetBorderStyle(int style);
    int Appearance() const { return appearance_; }   // 0 flat, 1 3-D
    void SetAppearance(int appearance);
    QVariant max() const { return max_; }
    void Setmax(const QVariant& value);              // takes effect at the next Value or resize
    QString Caption() const;
    void SetCaption(const QString& caption);
    QVariant Value() const { return value_; }
    void SetValue(const QVariant& value);
    platform::Colour BarColor() const { return barColor_; }
    void SetBarColor(platform::Colour colour);
    int Alignment() const { return alignment_; }     // 0 left, 1 right, 2 centre
    void SetAlignment(int alignment);

    // --- the host's property bag ---
    void LoadProperties(const platform::PropertyBag& bag);
    void SaveProperties(platform::PropertyBag& bag) const;
    QStringList takeChangedKeys();

    // The parts, for tests and for hosts that restyle the caption.
    QLabel* textLabel() const { return textLabel_; }           // Label1
    QLabel* overlayCaption() const { return overlayCaption_; } // Label2; null in the DrawnBar build
    QWidget* drawnBar() const { return drawnBar_; }            // Shape1; null in the Labels build
    // The bar as last computed, in twips.
    double barWidthTwips() const { return barTwips_; }

signals:
    void MouseUp(const controls::MouseEvent& event); // position in twips

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void markChanged(const QString& key);
    void layoutParts();
    void computeBar();
    void applyFrame();
    void applyLabelColours();
    void applyShapeColour();
    QWidget* bar() const;

    Build build_;
    QLabel* textLabel_ = nullptr;
    QLabel* overlayCaption_ = nullptr;
    QWidget* drawnBar_ = nullptr;
    platform::Colour labelBack_ = platform::sys::Highlight;
    platform::Colour labelFore_ = platform::sys::WindowText;
    platform::Colour barColor_ = 0;
    int borderStyle_ = 1;
    int appearance_ = 1;
    int alignment_ = 0;
    QVariant max_ = 100;
    QVariant value_ = 0;
    double barTwips_ = 0;
    QStringList changed_;
};
