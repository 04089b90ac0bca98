// QavTabs: an owner-drawn tab strip. A row or column of tabs along one edge
// (Style 0..7), one of them selected, and a body filled with the selected
// tab's back colour. The user selects with the mouse or the arrow keys and
// the strip raises TabClick(old, new). Settings persist through a
// PropertyBag; tab back colours are not saved (hosts set them at start).
//
// The strip draws into a retained image in pixels; every setter redraws it,
// when the strip is next painted or its image or tab rectangles are read, so
// a host that sets it up before the window shows draws it once.
// Two settings come from the host's own options rather than the bag: whether
// the tabs run down an edge (the selected tab's shape, turned captions) and
// the screen's vertical twips per pixel. Mouse event coordinates are pixels,
// like the tab sizes.
#pragma once

#include "controls/common/ControlEvents.h"
#include "controls/lists/TabLayout.h"

#include "platform/colour.h"
#include "platform/units.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace platform {
class PropertyBag;
}

namespace controls {

class QavTabs : public QWidget {
    Q_OBJECT

public:
    // A tab's rectangle in pixels: left, top, right, bottom.
    using TabRect = controls::TabRect;

    explicit QavTabs(QWidget* parent = nullptr);

    int ScaleMode() const { return 1; }
    // The retained image the strip draws on (the stand-in for its device context).
    QImage* hdc()
    {
        drawPending();
        return &surface_;
    }

    platform::Colour TextColor() const { return textColor_; }
    void setTextColor(platform::Colour c);
    platform::Colour TextColorActive() const { return textColorActive_; }
    void setTextColorActive(platform::Colour c);
    platform::Colour TabColor() const { return tabColor_; }
    void setTabColor(platform::Colour c);
    platform::Colour TabColorActive() const { return tabColorActive_; }
    void setTabColorActive(platform::Colour c);
    QFont TabFont() const { return tabFont_; }
    void setTabFont(const QFont& f);
    QFont TabFontActive() const { return tabFontActive_; }
    void setTabFontActive(const QFont& f);
    // Index 1..Tabs; outside it throws std::out_of_range.
    QString Caption(int index) const;
    void setCaption(int index, const QString& caption);
    int Style() const { return style_; }
    void setStyle(int style); // outside 0..7 ignored
    int CaptionAlignment() const { return captionAlignment_; }
    void setCaptionAlignment(int alignment); // outside 0..8 ignored
    int TabsWidth() const { return tabWidth_; }
    void setTabsWidth(int w);
    int TabsHeight() const { return tabHeight_; }
    void setTabsHeight(int h);
    int Tabs() const { return tabCount_; }
    void setTabs(int count); // 0 or less ignored
    int SelectedTab() const { return selected_; }
    void setSelectedTab(int tab); // brought into 1..Tabs; TabClick on every assignment
    bool UseFocusRect() const { return useFocusRect_; }
    void setUseFocusRect(bool on);

    // Host settings, not saved with the strip.
    bool verticalTabs() const { return verticalTabs_; }
    void setVerticalTabs(bool on);
    // 0 leaves turned captions undrawn: their size cannot be formed.
    int screenTwipsY() const { return screenTwipsY_; }
    void setScreenTwipsY(int twips);

    // Stores tab TabNum's back colour and redraws; returns 0. TabNum outside
    // 1..Tabs throws std::out_of_range.
    int TabBackColor(int tabNum, platform::Colour tabcol);
    // Older form: stores the colour and fills that tab's plain rectangle only;
    // TabNum outside the tabs does nothing. Returns 0.
    int TabBackColor_Old(int tabNum, platform::Colour tabcol);
    // Draws s at the current drawing position turned to read upwards, in
    // Arial of fontSize points. Does nothing when the size cannot be formed.
    void FontStuff(double fontSize, const QString& s);

    // Where each tab was last drawn (index 0 is tab 1), for hit tests.
    const std::vector<TabRect>& tabRects() const;
    platform::Colour tabBackColour(int tab) const;

    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

signals:
    void TabClick(const TabClickEvent& event);
    void MouseUp(const MouseEvent& event);
    void MouseMove(const MouseEvent& event);
    // A setting changed, under its bag key (for the host's designer).
    void propertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DrawTabs(); // redraws when next painted or read
    void drawPending();
    void drawNow();
    static void CopyTabFont(QFont& target, const QFont& source);
    TabLayout layout() const;
    void drawTurned(class QPainter& painter, QPoint at, double fontSize, const QString& s) const;
    void resizeCaptions();
    void changed(const QString& key);

    QImage surface_;
    bool drawPending_ = false;
    int tabWidth_ = 70;
    int tabHeight_ = 20;
    int selected_ = 1;
    int tabCount_ = 2;
    int style_ = 0;
    int captionAlignment_ = 4;
    bool useFocusRect_ = false;
    bool verticalTabs_ = false;
    int screenTwipsY_ = platform::kTwipsPerPixel;
    QStringList captions_;
    QFont tabFont_;
    QFont tabFontActive_;
    platform::Colour tabColor_ = platform::sys::ButtonShadow;
    platform::Colour tabColorActive_ = platform::sys::ButtonFace;
    platform::Colour textColor_ = platform::sys::ButtonHighlight;
    platform::Colour textColorActive_ = platform::sys::ButtonText;
    bool hasFocus_ = false;
    std::vector<TabRect> rects_;
    std::vector<platform::Colour> backColours_;
    QPoint currentPos_;
    platform::Colour drawColour_ = 0;
};

} // namespace controls
