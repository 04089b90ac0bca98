// The View menu's Copy and Find Text. Copy puts what the window shows on
// the clipboard (the picture, the hovered thumbnail, the information tree,
// the selected grid cells, the basket or the text) and says what it did;
// Find Text opens the find window on the page, the text or the grid shown,
// and does nothing over a picture or an empty window.
#pragma once

class QWidget;

namespace files {
struct Session;
}

namespace viewer {

class FindForm;
class PageViews;
struct ViewWidgets;

class CopyAndFind {
public:
    // The find window is made at once, a child of `window` over its text,
    // grid and page; `pages` tells what the page box shows.
    CopyAndFind(QWidget* window, files::Session& session, const ViewWidgets& widgets, const PageViews& pages);

    void copy();
    void findText();
    FindForm* findForm() const { return form_; }

private:
    files::Session& session_;
    const ViewWidgets& ui_;
    const PageViews& pages_;
    FindForm* form_;
};

} // namespace viewer
