// CustomListBox: a single-selection list of text rows, each led by a small
// picture from the control's own image list, with a coloured selection box
// and a slim scroll track and thumb of its own. The conquest board shows each
// player's cards in one. A click also marks or unmarks the row, so a player
// can choose the cards of a trade from a hand of more than three.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

class CustomListBox : public QWidget {
    Q_OBJECT

public:
    explicit CustomListBox(QWidget* parent = nullptr);

    void AddImage(const QImage& picture);               // image numbers from 0
    void AddItem(const QString& text, int pictureIndex); // an unknown number shows no picture
    void SortTheList();                                  // case-insensitive, pictures kept
    int LCount() const { return static_cast<int>(rows_.size()); }
    int Listindex() const { return selIndex_; }
    QString List(int index) const;                       // "" outside the rows
    void RemoveItem(int index);
    void Clear();                                        // the image list stays
    void MoveUp();
    void MoveDown();

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }
    QColor SelBoxColor() const { return selBoxColor_; }
    void SetSelBoxColor(const QColor& colour);

    // The rows marked for a trade, in row order.
    std::vector<int> marked() const;
    bool isMarked(int row) const;
    int rowHeight() const;
    int topRow() const { return offset_; }

signals:
    void MouseUp(int button, int shift, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Row {
        QString text;
        int picture = -1;
        bool marked = false;
    };
    int visibleRows() const;
    int trackLeft() const { return width() - kTrackWidth; }
    void clampOffset();
    void showRow(int row);

    static constexpr int kTrackWidth = 12;
    static constexpr int kThumbHeight = 15;
    std::vector<Row> rows_;
    std::vector<QImage> images_;
    int selIndex_ = -1;
    int offset_ = 0;      // first row shown
    bool sorted_ = false;
    QColor selBoxColor_{0x00, 0xC0, 0xC0};
};
