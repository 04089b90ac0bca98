// The movable preview of the whole picture (Frame1 with Image2): shown on
// demand over the viewport when the picture does not fit, fitted to the
// picture's proportions, dragged with the left button.
#pragma once

#include <QObject>
#include <QPoint>

class QFrame;
class QImage;
class QLabel;
class QWidget;

namespace kaleidra {

class PreviewFrame : public QObject {
    Q_OBJECT
public:
    explicit PreviewFrame(QWidget* client); // starts hidden

    // Show/Hide Full Picture: hides a shown preview; otherwise shows
    // `picture` in it when `pictureScrolls`, and nothing when it fits.
    void toggle(const QImage& picture, bool pictureScrolls);
    bool visible() const;
    void hide();
    // The preview's image; refresh() only while it shows.
    void setPicture(const QImage& picture);
    void refresh(const QImage& picture);

    QFrame* frame() const { return frame_; } // Frame1
    QLabel* image() const { return image_; } // Image2

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* frame_;
    QLabel* image_;
    QPoint pressAt_, frameAt_;
};

} // namespace kaleidra
