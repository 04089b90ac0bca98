// The card table every patience window shows: the table surface with its
// background (plain light grey, or a 128 x 128 picture square tiled), the
// card pictures lying on it, a manual drag of a card that follows the
// pointer, and the speed bar. Glides are the window's (CardTableWindow),
// which paces them by the clock.
//
// Positions are whole twips (15 per pixel), as the game code keeps them.
#pragma once

#include "games/patience/table/CardStrips.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <vector>

class QLabel;
class QScrollBar;

namespace patience {

int toPixels(double twips);
int toTwips(int pixels);

// The picture of background 1..17 from `folder` (any case of its name); our
// own drawing of it when the file is missing or unreadable; null for 0.
QImage backgroundPicture(const QString& folder, int background);
// The help page's full path: the program folder and the page name.
QString helpPagePath(const QString& page);
// `picture` scaled, its proportions kept, to fit `box` and centred in it; the
// rest of the box transparent. A null picture gives a null image.
QImage fitPicture(const QImage& picture, QSize box);

class CardTableView;

// One card picture: a card, a pile marker or a base.
class CardPicture : public QWidget {
    Q_OBJECT

public:
    CardPicture(int index, CardTableView* table);

    int index() const { return index_; }
    // Shows cell `cell` of strip `strip` at the strips' card size. The picture
    // takes the cell's size at once; its pixels are fetched when it is
    // painted, so a card that is never shown face up never needs its strip.
    void showCell(const CardStrips& strips, int strip, int cell);
    void showFace(const CardStrips& strips, int card) { showCell(strips, suitOf(card), rankOf(card) - 1); }
    void showBack(const CardStrips& strips, int design) { showCell(strips, 4, design - 1); }
    // The cell a tag names (see readCardTag); nothing when it names none.
    void showTagged(const CardStrips& strips, const std::string& tag);
    // Shows a picture of its own.
    void setPicture(const QPixmap& pixmap);
    // What the picture shows.
    QPixmap picture() const;
    // Pressable pictures report presses and double-clicks; others ignore them.
    void setPressable(bool on) { pressable_ = on; }
    bool pressable() const { return pressable_; }
    // The window's own note on what the picture stands for.
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Place in twips.
    void moveTwips(double left, double top);
    int leftTwips() const;
    int topTwips() const;

signals:
    void pressed(int index, Qt::MouseButton button, QPoint grab);
    void doubleClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int index_;
    QString tag_;
    CardTableView* table_;
    const CardStrips* strips_ = nullptr; // with a cell; nullptr with a picture of its own
    int strip_ = -1;
    int cell_ = -1;
    QPixmap pixmap_;
    bool pressable_ = true;
};

// The speed bar: slow ("S") at the top, fast ("F") at the bottom, or for a
// horizontal bar slow at the left and fast at the right.
class SpeedFrame : public QFrame {
    Q_OBJECT

public:
    explicit SpeedFrame(QWidget* parent, const SpeedBarShape& shape = kBuildingSpeedBar);
    QScrollBar* bar() const { return bar_; }
    // Lays the frame out `pixels` long along its bar (200 by default).
    void setLength(int pixels);

private:
    QScrollBar* bar_;
    QLabel* slow_;
    QLabel* fast_;
};

class CardTableView : public QWidget {
    Q_OBJECT

public:
    explicit CardTableView(QWidget* parent = nullptr);

    // Background 0: light grey; otherwise the top-left 128 x 128 square of
    // `picture` (smaller pictures leave grey in the rest of the square).
    void setBackgroundPicture(const QImage& picture);
    const QImage& backgroundTile() const { return tile_; }

    // Starts dragging `picture`, held at `grab` pixels inside it.
    void beginDrag(CardPicture* picture, QPoint grab) { beginDrag(std::vector<CardPicture*>{picture}, grab, 0); }
    // Starts dragging a group (bottom first, the first the pressed card):
    // each further card follows `stepY` pixels below the one before.
    void beginDrag(const std::vector<CardPicture*>& group, QPoint grab, int stepY);
    CardPicture* dragging() const { return dragging_; }
    // Forgets the drag; the cards stay where they are.
    void cancelDrag()
    {
        dragging_ = nullptr;
        group_.clear();
    }
    // A press while a drag's release never came (the pointer was taken
    // away): the dragged cards go back where the drag began, the drag ends
    // and dragAbandoned() tells the window. Called by every press on the
    // table or a picture, before the press is reported.
    void abandonUnfinishedDrag();
    // Shows `copy` in front until a mouse button is released on a picture.
    void showUntilRelease(CardPicture* copy);
    CardPicture* shownCopy() const { return shown_; }

    // Called by the pictures.
    void dragMovedTo(CardPicture* picture, QPoint pointerInTable);
    void dragReleased(CardPicture* picture);
    void buttonReleased();

signals:
    // The right button pressed on the bare table.
    void tableRightClicked();
    // A dragged card let go: its Left and Top in twips.
    void dropped(int index, int left, int top);
    // An unfinished drag of `index` (and the cards with it) ended by a new
    // press; the cards are back where the drag began.
    void dragAbandoned(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage tile_;
    CardPicture* dragging_ = nullptr;
    std::vector<CardPicture*> group_;
    std::vector<QPoint> starts_; // where the group lay when the drag began
    int stepY_ = 0;
    QPoint grab_;
    CardPicture* shown_ = nullptr;
};

} // namespace patience
