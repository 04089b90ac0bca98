// The picture thumbnails window: every picture of a table in a square frame
// with its path below, highlighted under the mouse, whose path then stands
// in the caption; a right click opens the picture in the full picture view.
// On the first showing after setPaths the page of the same thumbnails is
// written into a private temporary folder that goes with the window.
#pragma once

#include "apps/catalyx/viewers/engine/thumb_page.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QScrollArea;

namespace catalyx {

// One frame: the picture fitted into its square, the path below it.
class ThumbFrame : public QWidget {
    Q_OBJECT
public:
    ThumbFrame(const QString& path, const ThumbSizes& sizes, QWidget* parent = nullptr);
    const QString& path() const { return path_; }
    bool highlighted() const { return highlighted_; }
    bool loaded() const { return !picture_.isNull(); }
    QSize pictureSize() const { return picture_.size(); }

signals:
    void hovered(const QString& path);
    void rightPressed(const QString& path);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool onPath(const QPointF& at) const;

    QString path_;
    ThumbSizes sizes_;
    QImage picture_;
    bool highlighted_ = false;
};

class PicThumb : public QWidget {
    Q_OBJECT
public:
    explicit PicThumb(QWidget* parent = nullptr);

    // Fills the list and marks the next showing to build the page.
    void setPaths(std::vector<std::string> paths);
    const std::vector<std::string>& paths() const { return paths_; }
    // Builds when marked (the mark is then emptied); false when unmarked.
    bool buildIfMarked();
    // The page file of the last build ("" before one, or when it could not
    // be written).
    const QString& pageFile() const { return pageFile_; }
    QString pageFolder() const { return folder_ ? folder_->path() : QString(); }
    std::vector<ThumbFrame*> frames() const { return frames_; }
    QScrollArea* browser() const { return area_; }
    // Opens the full view on `path` as a right click does.
    void openFull(const QString& path);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutBrowser();
    void layoutFrames();
    QString countCaption() const;

    std::vector<std::string> paths_;
    bool buildDue_ = false; // the Tag "FirstTime"
    QString pageFile_;
    std::unique_ptr<QTemporaryDir> folder_;
    ThumbSizes sizes_;
    QScrollArea* area_ = nullptr;
    QWidget* page_ = nullptr;
    std::vector<ThumbFrame*> frames_;
};

} // namespace catalyx
