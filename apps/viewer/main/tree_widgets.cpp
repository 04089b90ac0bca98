#include "apps/viewer/main/tree_widgets.h"

#include "apps/viewer/view/ViewWindow.h"
#include "platform/fonts.h"
#include "platform/node_tree_view.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <map>

namespace viewer::parts {

namespace {

// The picture of a node: an image key ("open", "Ticked", "k14") or a number.
QIcon nodeIcon(const std::vector<art::Picture>& pictures, const std::string& image)
{
    if (image.empty())
        return {};
    const QString key = platform::qs(image);
    for (const auto& p : pictures)
        if (!p.key.isEmpty() && p.key == key)
            return QIcon(QPixmap::fromImage(p.image));
    bool ok = false;
    int n = key.startsWith('k') ? key.mid(1).toInt(&ok) : key.toInt(&ok);
    if (ok && n >= 1 && n <= static_cast<int>(pictures.size()))
        return QIcon(QPixmap::fromImage(pictures[static_cast<std::size_t>(n - 1)].image));
    return {};
}

} // namespace

void showTree(const platform::NodeTree& model, QTreeWidget* widget, const std::vector<art::Picture>& pictures)
{
    // Measured at every added item or icon, a redraw took time growing
    // with the square of the rows.
    QHeaderView* header = widget->header();
    const auto mode = header->sectionResizeMode(0);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    std::map<std::string, QIcon> icons; // one icon per picture, shared by its rows
    platform::showNodeTree(model, widget, [&](QTreeWidgetItem& item, int node) {
        const std::string& key = model.node(node).image;
        auto icon = icons.find(key);
        if (icon == icons.end())
            icon = icons.emplace(key, nodeIcon(pictures, key)).first;
        item.setIcon(0, icon->second);
    });
    header->setSectionResizeMode(0, mode);
}

QTreeWidget* makeTreeWidget(QWidget* window, const char* name)
{
    auto* t = new QTreeWidget(window);
    t->setObjectName(name);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    // The one column is as wide as its widest row, so a narrow tree
    // scrolls sideways instead of clipping its deeper names away.
    t->header()->setStretchLastSection(false);
    t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    t->setAcceptDrops(true);
    t->viewport()->setAcceptDrops(true);
    t->viewport()->installEventFilter(window);
    t->installEventFilter(window);
    t->setMouseTracking(true);
    t->setExpandsOnDoubleClick(false);
    t->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
    return t;
}

void startDrag(QWidget* from, DragSource source, const QImage& icon)
{
    auto* drag = new QDrag(from);
    auto* mime = new QMimeData;
    mime->setData(kDragSourceFormat, QByteArray(dragSourceName(source)));
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(icon));
    drag->exec(Qt::CopyAction);
}

} // namespace viewer::parts
