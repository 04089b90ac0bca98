// The filter strip: eight tabs that narrow the file tree to a set of file
// types (the seventh, Other, to the other-filter criteria; the last, All,
// to everything), the count label beside them and the filter button with
// its menu (filter by contents, show selected files only, remove filters).
// A tab chosen relists the folder or narrows the listing's backup; on the
// basket it shows the basket's files of those types.
#pragma once

#include <qnamespace.h>

#include <QPointer>
#include <QString>
#include <string>

class QLabel;
class QToolButton;

namespace controls {
class QavTabs;
}

namespace viewer {

class MainWindow;
struct PaneState;
class OtherFilterForm;
class ContentsFilterForm;

class FilterStrip {
public:
    FilterStrip(MainWindow& window, PaneState& state);

    controls::QavTabs* tabs() const { return tabs_; }   // FilterButton
    QLabel* countLabel() const { return countLabel_; }   // FileTypeText: " 4 [Text] files"
    QToolButton* filterButton() const { return filterButton_; }   // SetFilter

    void tabHover(Qt::MouseButtons buttons, int index);
    void tabRelease(Qt::MouseButton button);
    void ShowAllBasketFiles();
    void RefilterFileList(const std::string& pattern, const std::string& caption);
    void removeFilters();
    void ShowSelectedOnly();
    void filterByContents();

    // The selected tab's caption, "ALL" after start.
    const std::string& fileTypeTag() const { return fileTypeTag_; }
    void setFileTypeTag(const std::string& tag) { fileTypeTag_ = tag; }
    void setCaption(const std::string& text);
    std::string caption() const;
    void showFilterButton(const std::string& toolTip, bool anyFilter);
    // The strip's size and style, its captions turned to read upwards when
    // the tabs stand one above the other.
    void orient(int vertical);
    void resetToAll();   // the All tab, the pattern "*.*"
    // The file pattern of the chosen tab ("*.*" for All), and the tab (1-based).
    const std::string& pattern() const { return pattern_; }
    int selectedTab() const { return selectedTab_; }

private:
    void applyTab(int index);
    void resetTabTypes(int index);
    void ModifyFilterTab(int index);
    void countCaption(const std::string& tab);
    OtherFilterForm* otherForm();

    MainWindow& w_;
    PaneState& state_;
    controls::QavTabs* tabs_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QToolButton* filterButton_ = nullptr;
    std::string pattern_ = "*.*";   // CurrentPattern
    int selectedTab_ = 8;             // SelectedFilterTab: the All tab
    QString hoverTab_;   // the tab last under the pointer, as its number's text
    std::string fileTypeTag_ = "ALL";
    OtherFilterForm* other_ = nullptr;
    QPointer<ContentsFilterForm> contents_;   // made when first wanted
};

} // namespace viewer
