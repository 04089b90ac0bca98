// Gridx: the letter grid control. Rows x Cols cells of ColsWidth x RowsHeight
// twips, painted from its GridxModel: grid lines (with inset lines when
// GridInset is on), each cell's background inset by a line width and its text
// centred in its own colour. A mouse release selects and highlights a cell,
// the arrow keys, Home, End and Enter move the current cell with wrap-around,
// F2 edits it in place (Enter keeps, Esc drops). Saved settings go through the
// property bag under the keys and in the order the control always used.
#pragma once

#include "games/words/huntlet2/gridx/GridxModel.h"

#include <QFont>
#include <QWidget>

class QLineEdit;
namespace platform {
class PropertyBag;
}

class Gridx : public QWidget {
    Q_OBJECT
public:
    explicit Gridx(QWidget* parent = nullptr);

    gridx::GridxModel& model() { return model_; }
    const gridx::GridxModel& model() const { return model_; }

    int Rows() const { return model_.rows(); }
    void SetRows(int rows);
    int Cols() const { return model_.cols(); }
    void SetCols(int cols);
    int RowsHeight() const { return rowsHeight_; }
    void SetRowsHeight(int twips);
    int ColsWidth() const { return colsWidth_; }
    void SetColsWidth(int twips);
    bool GridInset() const { return inset_; }
    void SetGridInset(bool on);
    gridx::Colour GridColor1() const { return gridColor1_; }
    void SetGridColor1(gridx::Colour c);
    gridx::Colour GridColor2() const { return gridColor2_; }
    void SetGridColor2(gridx::Colour c);
    gridx::Colour HighlightColor() const { return model_.highlightColor(); }
    void SetHighlightColor(gridx::Colour c) { model_.setHighlightColor(c); }
    gridx::Colour ForeColor() const { return model_.foreColor(); }
    void SetForeColor(gridx::Colour c) { model_.setForeColor(c); }
    gridx::Colour BackColor() const { return model_.backColor(); }
    void SetBackColor(gridx::Colour c);
    QFont Font() const { return cellFont_; }
    void SetFont(const QFont& font);
    double FontSize() const;
    void SetFontSize(double points);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int value) { mousePointer_ = value; }

    void WriteCell(int r, int c, const QString& s, gridx::Colour k1 = -1, gridx::Colour k2 = -1);
    QString ReadCell(int r, int c) const { return QString::fromStdString(model_.ReadCell(r, c)); }
    void CellBackColor(int r, int c, gridx::Colour k2);
    void CellForeColor(int r, int c, gridx::Colour k1);
    void Cls();
    bool Save2File(const QString& path);
    void LoadFromFile(const QString& path);

    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // The cell under a point of the control, or (-1, -1).
    QPoint cellAt(const QPoint& pixel) const;
    QLineEdit* editBox() const { return editBox_; }
    // Surface size in pixels: a line width plus the cells.
    QSize surfaceSize() const;

signals:
    void KeyDown(int keyCode, int shift);
    void MouseUp(int button, int shift, int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void startEdit();

    gridx::GridxModel model_;
    int rowsHeight_ = 100, colsWidth_ = 100;
    bool inset_ = false;
    gridx::Colour gridColor1_ = 0, gridColor2_ = 0;
    int mousePointer_ = 0;
    QFont cellFont_;
    QLineEdit* editBox_ = nullptr;
};
