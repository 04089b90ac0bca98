// The two picture surfaces of the view window. PageBox shows one page of
// thumbnails, icons or size bars and reports the mouse in twips (15 per
// pixel), as the page routines measure. PictureLabel is the picture view's
// picture (FullPicture2), mouse in pixels: with stretch off it takes the
// picture's natural size and draws it unscaled; with stretch on it draws the
// picture scaled to whatever size it is given.
#pragma once

#include <QImage>
#include <QWidget>

namespace viewer {

class PageBox : public QWidget {
    Q_OBJECT
public:
    explicit PageBox(QWidget* parent);
    void setPage(const QImage& image);
    const QImage& page() const { return page_; }
signals:
    void mouseMoved(Qt::MouseButtons buttons, int xTwips, int yTwips);
    void mousePressed(Qt::MouseButton button, int xTwips, int yTwips);
    void mouseReleased(Qt::MouseButton button, int xTwips, int yTwips);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage page_;
};

class PictureLabel : public QWidget {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent);
    void setPicture(const QImage& image);
    const QImage& picture() const { return picture_; }
    void setStretch(bool on);
    bool stretch() const { return stretch_; }
signals:
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseMoved(Qt::MouseButtons buttons, QPoint at);
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage picture_;
    bool stretch_ = true;
};

} // namespace viewer
