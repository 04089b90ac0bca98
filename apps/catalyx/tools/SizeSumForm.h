// The size window: sizes by file type (of a table, or of a folder dropped
// from the folder tree) or the entries of an archive, in one table with a
// "Table" menu (Clear, Print, Save as HTML or CSV, Close). Close and Escape
// only hide it; its rows stay until the next fill.
#pragma once

#include "apps/catalyx/tools/size_table.h"

#include <QMainWindow>

class QTableWidget;

namespace catalyx {

class MainForm;

class SizeSumForm : public QMainWindow {
    Q_OBJECT
public:
    explicit SizeSumForm(MainForm& main);

    // A table's summary by type, shown modelessly.
    void showTypeSizes(const TypeSizes& sizes);
    // An archive's entries; shown modally unless `modal` is false (tests).
    void showArchive(const std::string& path, const ArchiveListing& listing, bool modal = true);
    // Walks `folder` and fills the table by type (the drop of a tree folder).
    void sumFolderByType(const std::string& folder);

    // Menu commands.
    void clearTable();
    void printTable();
    void saveAsHtml();
    void saveAsCsv();
    // A heading click.
    void sortByColumn(int column);

    const SizeGrid& grid() const { return grid_; }
    std::optional<SortCode> lastSort() const { return lastSort_; }
    QTableWidget* tableWidget() const { return table_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setGrid(SizeGrid grid, const std::vector<int>& widths);
    void fillView();
    void fitColumns();
    int headingWidth(int column) const;
    std::string chooseExportFile(bool html);

    MainForm& main_;
    SizeGrid grid_;
    std::vector<int> widths_;  // twips
    std::optional<SortCode> lastSort_; // Tag
    QTableWidget* table_ = nullptr;
};

} // namespace catalyx
