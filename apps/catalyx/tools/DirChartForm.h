// The directory size chart: the 24 largest folders of its list as bars,
// largest first. A click narrows to the clicked folder and the folders in
// it, a right click (or a click off the rows) shows the whole list again; a
// folder dropped from the folder tree is walked and charted.
#pragma once

#include "apps/catalyx/tools/dir_chart.h"

#include <QWidget>

#include <string>
#include <vector>

namespace catalyx {

class MainForm;

class DirChartForm : public QWidget {
    Q_OBJECT
public:
    explicit DirChartForm(MainForm& main);

    // The full list (entries in any order) shown modelessly.
    void showEntries(std::vector<std::string> entries);
    // Walks the folder and charts it; " is empty" when nothing has bytes.
    void gatherFolder(const std::string& folder);

    const std::vector<std::string>& fullList() const { return full_; }
    const std::vector<std::string>& shownList() const { return narrowed_ ? narrow_ : full_; }
    bool narrowed() const { return narrowed_; }
    std::vector<ChartRow> rows() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    MainForm& main_;
    std::vector<std::string> full_, narrow_;
    bool narrowed_ = false;
};

} // namespace catalyx
