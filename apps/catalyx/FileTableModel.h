// A FileTable as a Qt table model, for the main table and the query result
// table alike: column 0 the hidden extension key, rows painted in the
// selection colours when the engine marks them selected, TIME and SIZE
// columns right-aligned, bold headers with their sort marks.
#pragma once

#include "apps/catalyx/engine/FileTable.h"

#include <QAbstractTableModel>
#include <QColor>

namespace catalyx {

class FileTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FileTableModel(FileTable& table, QObject* parent = nullptr) : QAbstractTableModel(parent), table_(table) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void begin() { beginResetModel(); }
    void end() { endResetModel(); }
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }
    void repaint();
    // The colours of selected rows.
    QColor selectionBack() const { return selBack_; }
    QColor selectionFore() const { return selFore_; }
    void setSelectionColours(const QColor& back, const QColor& fore)
    {
        selBack_ = back;
        selFore_ = fore;
    }

private:
    FileTable& table_;
    QColor selBack_ = QColor(0, 0, 128), selFore_ = QColor(255, 255, 255);
};

} // namespace catalyx
