#include "apps/catalyx/FileTableModel.h"

#include "platform/qt_text.h"

#include <QApplication>
#include <QFont>

namespace catalyx {

namespace {

using platform::qs;

} // namespace

int FileTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.rowCount(); }

int FileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.columnCount() + 1;
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const
{
    const int r = index.row() + 1, c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return qs(table_.cell(r, c));
    case Qt::BackgroundRole:
        return (c >= 1 && table_.isSelected(r)) ? QVariant(selBack_) : QVariant();
    case Qt::ForegroundRole:
        return (c >= 1 && table_.isSelected(r)) ? QVariant(selFore_) : QVariant();
    case Qt::TextAlignmentRole: {
        if (c < 1 || c > table_.columnCount())
            return {};
        const std::string& name = table_.column(c).name;
        const bool right = name.find("TIME") != std::string::npos || name.find("SIZE") != std::string::npos;
        return QVariant::fromValue(Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return (section >= 1 && section <= table_.columnCount()) ? qs(table_.header(section)) : QString();
    if (role == Qt::FontRole) {
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
    }
    return {};
}

void FileTableModel::repaint()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace catalyx
