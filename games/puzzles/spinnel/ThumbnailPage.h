// The thumbnail page of Spinnel's picture list: twenty pictures a page in
// the target area, a bar to page through them, a menu to select or delete
// the one pointed at, and a button that ends the page. It owns those
// controls and the page's state; the window shows what the host is asked
// to show.
#pragma once

#include <QImage>
#include <QObject>
#include <array>
#include <functional>
#include <string>

class Cellpane;
class QAction;
class QMenu;
class QPoint;
class QScrollBar;
class QWidget;

namespace spinnel {

class PictureList;

class ThumbnailPage : public QObject {
public:
    struct Host {
        std::function<bool()> busy;                  // a replay or a check runs
        std::function<void(const std::string&)> tell; // a message with OK
        std::function<void()> leaveFullView;
        std::function<void(const QImage&)> showPage; // in the target area
        // The page's layout: the window wide and the list frame hidden.
        std::function<void(bool)> pageLayout;
        std::function<void(int)> showPointed;        // picture n's caption and path; 0: none
        std::function<void(int)> loadPicture;
        std::function<QWidget*()> targetArea;
    };
    // The controls are made on `window`, where the page shows.
    ThumbnailPage(QWidget* window, PictureList& list, Host host);

    bool open() const { return open_; }
    Cellpane* endButton() const { return endButton_; }
    QScrollBar* pageBar() const { return pageBar_; }
    QMenu* menu() const { return menu_; }
    QAction* action(int index) const; // 0 Select, 1 Delete, 2 End, 3 Cancel

    // Opens the first page; a list of one picture is told of instead.
    void show();
    // The pointer over the page or released on it (target area coordinates).
    void hover(QPoint at);
    void release(QPoint at);
    void end();

private:
    void drawPage();
    void selectPointed();
    void deletePointed();
    void closePage();

    QWidget* window_;
    PictureList& list_;
    Host host_;
    bool open_ = false;
    int pointed_ = 0; // the picture under the pointer, 1..; 0 none
    Cellpane* endButton_ = nullptr;
    QScrollBar* pageBar_ = nullptr;
    QMenu* menu_ = nullptr;
    std::array<QAction*, 4> actions_{};
};

} // namespace spinnel
