// SudokuTabStrip: an owner-drawn strip of tabs around a body that holds other
// controls. It never shows or hides the host's frames: it raises TabClick
// (OldTab, NewTab) on every write of SelectedTab (also an unchanged one) and
// on a write of Tabs that moves the selection; the host does the rest.
// Sizes of tabs are in pixels; colours may be system colours. Tabs and body
// are placed by the shared TabLayout; the painting stays its own, as the
// sudoku window shows it (a framed body in the active tab colour, a
// three-tone edge, whole-pixel caption positions).
#pragma once

#include "platform/colour.h"

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace platform {
class PropertyBag;
}

class SudokuTabStrip : public QWidget { // ctlTabs
    Q_OBJECT

public:
    explicit SudokuTabStrip(QWidget* parent = nullptr);

    int ScaleMode() const { return 1; }
    platform::Colour TextColor() const { return textColor_; }
    void SetTextColor(platform::Colour c);
    platform::Colour TextColorActive() const { return textColorActive_; }
    void SetTextColorActive(platform::Colour c);
    platform::Colour TabColor() const { return tabColor_; }
    void SetTabColor(platform::Colour c);
    platform::Colour TabColorActive() const { return tabColorActive_; }
    void SetTabColorActive(platform::Colour c);
    const QFont& TabFont() const { return tabFont_; }
    void SetTabFont(const QFont& font);
    const QFont& TabFontActive() const { return tabFontActive_; }
    void SetTabFontActive(const QFont& font);
    QString Caption(int index) const;
    void SetCaption(int index, const QString& caption);
    int Style() const { return style_; }
    void SetStyle(int style);
    int CaptionAlignment() const { return captionAlignment_; }
    void SetCaptionAlignment(int alignment);
    int TabsWidth() const { return tabWidth_; }
    void SetTabsWidth(int w);
    int TabsHeight() const { return tabHeight_; }
    void SetTabsHeight(int h);
    int Tabs() const { return tabCount_; }
    void SetTabs(int count);
    int SelectedTab() const { return selected_; }
    void SetSelectedTab(int tab);
    bool UseFocusRect() const { return useFocusRect_; }
    void SetUseFocusRect(bool on);

    // The host's Tag (the last chosen tab as " 1", " 2", " 3").
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;
    QStringList takeChangedKeys();

    // The tab rectangles of the last drawing (index 0 is tab 1); empty before it.
    const std::vector<QRect>& hitRects() const { return hit_; }
    // The tab at a point, 0 for none.
    int tabAt(QPoint p) const;

signals:
    void TabClick(int& OldTab, int& NewTab);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void changed(const QString& key);
    void DrawTabs(QPainter& p);

    int tabWidth_ = 70, tabHeight_ = 20, tabCount_ = 2, selected_ = 1, style_ = 0, captionAlignment_ = 4;
    bool useFocusRect_ = false;
    QStringList captions_{QStringLiteral("Tab 1"), QStringLiteral("Tab 2")};
    QFont tabFont_, tabFontActive_;
    platform::Colour tabColor_ = platform::sys::ButtonShadow, tabColorActive_ = platform::sys::ButtonFace,
                     textColor_ = platform::sys::ButtonHighlight, textColorActive_ = platform::sys::ButtonText;
    bool hasFocus_ = false;
    std::vector<QRect> hit_;
    QString tag_;
    QStringList changed_;
};
