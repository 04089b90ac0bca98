// The View menu's Copy and Find Text. Copy puts what the window shows on
// the clipboard (the picture, the hovered thumbnail, the information tree,
// the selected grid cells, the basket or the text) and says what it did;
// Find Text opens the find window on the page, the text or the grid shown,
// and does nothing over a picture or an empty window.
#pragma once

namespace viewer {

class FindForm;
class ViewWindow;

class CopyAndFind {
public:
    // The find window is made at once, over the window's text, grid and page.
    explicit CopyAndFind(ViewWindow& window);

    void copy();
    void findText();
    FindForm* findForm() const { return form_; }

private:
    ViewWindow& w_;
    FindForm* form_;
};

} // namespace viewer
