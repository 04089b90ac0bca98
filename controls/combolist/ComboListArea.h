// The picture list's list area (Picture1) and the state the control and the
// area share. The area owns its retained image and paints the items' rows
// into it only when asked (a range, one item, a highlight band); the window
// shows the image. Twips unless pixels are named.
//
// A repaint keeps the pixel lines of the image that would come out the same
// and paints only the others, and the window redraws only what changed.
// Painting throws ComboListError 91 (no image list), 35600 (no such image)
// or 481 (no picture) where DrawStyle asks for a picture it cannot have; the
// rows before the failing one stay painted.
#pragma once

#include "controls/combolist/ComboItems.h"
#include "platform/colour.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QScrollBar;

namespace controls {

class ComboEditBox;
class ComboListArea;
class ImageList;
struct ComboPageLook;
struct ComboRow;
struct ComboPage;

// Where one constituent of the control lies, in twips.
struct ComboPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// The widgets the control is made of, which it owns.
struct ComboConstituents {
    ComboListArea* listArea = nullptr; // Picture1
    ComboEditBox* editBox = nullptr;   // Text1
    QWidget* dropButton = nullptr;     // command1
    QScrollBar* scrollBar = nullptr;   // VScroll1
};

// The rows' metrics and which items the list area shows: laid out by the
// control, read and advanced by the area's painting.
struct ComboViewState {
    int rowPitch = 0;
    int lineBoxHeight = 0;
    int dropHeight = 0;
    int activeMode = 0;
    int visibleRows = 0;
    int topItem = 0;         // the item in the first row, -1 when none was painted
    int lastPaintedItem = 0;
    int highlightedRow = -1; // the row whose band is inverted
    int controlWidth = 0;
    int pixelTwipsX = 0;
    int pixelTwipsY = 0;
    int gridOn = 0;
    int paintY = 0;
    ComboPlace listPlace{0, 240, 1755, 1155};
};

// What the rows look like, as the control's properties set it.
struct ComboRowStyle {
    int drawStyle = 0;        // other than 0: a picture beside each row
    platform::Colour ground;  // the list's back colour
    platform::Colour gridColour = 0;
    platform::Colour defaultFore; // for a row whose colour field is unusable
    ImageList* pictures = nullptr;
    // The line buffer (Picture3) each row's text is drawn on.
    int lineWidth = 465;
    platform::Colour lineBack;
    double lineFontSize = 0;
};

class ComboListArea : public QWidget {
public:
    // What the user does on the area, as the control handles it.
    struct Input {
        std::function<void(int button, int shift, double x, double y)> released; // twips
        std::function<void(double y)> moved;
        std::function<void(int keyCode, int shift)> keyDown;
        std::function<void(int keyAscii)> keyPress;
        std::function<void(int keyCode, int shift)> keyUp;
        std::function<void()> focusLost;
    };

    ComboListArea(QWidget* parent, ComboItems& items, ComboViewState& view, ComboRowStyle& style);
    ~ComboListArea() override;

    void setInput(Input input) { input_ = std::move(input); }

    const QImage& image() const { return image_; }
    // Keeps what was drawn when the area grows or shrinks.
    void fitImage(QSize size);
    // Erases the drawing to the ground.
    void clear();
    // On (the default), a repaint keeps the image's lines that come out the
    // same; off paints every shown row afresh each time.
    void setReusesPaintedLines(bool on);

    // Paints items first..last from the top row; the view's top and last
    // painted item follow. A first below 0 or a hidden area paints nothing.
    void paintRange(int first, int last);
    // Paints item i over its own row (rows counted from the first item).
    void paintItem(int i);
    // Inverts row r's band; inverting it twice restores it.
    void invertRowBand(int r);
    // Loads picture `number` of the image list into the picture holder.
    void fetchPicture(int number);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    ComboPageLook currentLook() const;
    ComboRow rowOf(int number);
    void drawRowText(ComboRow& row, const ComboPageLook& look) const;
    void paintRow(int slot, const ComboRow& row, const ComboPageLook& look, const QRect& clip, bool textOnly);
    void showChangedLines(const std::vector<int>& source);
    struct CollectedRows;
    CollectedRows collectRows(int first, int last, const ComboPageLook& look);
    void paintUncopiedLines(const std::vector<int>& source, const std::vector<ComboRow>& rows,
                            const ComboPageLook& look, int paintedRows);
    void setPaintedWidth(int number, int width);

    ComboItems& items_;
    ComboViewState& view_;
    ComboRowStyle& style_;
    Input input_;
    QImage image_{1, 1, QImage::Format_RGB32};
    std::unique_ptr<ComboPage> page_; // what the image holds
    bool reusesPaintedLines_ = true;
    QPixmap pictureHolder_;           // Picture2
    bool holderHasPicture_ = false;
};

} // namespace controls
