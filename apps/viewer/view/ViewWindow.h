// The viewer's view window `v`: shows the file the main window asks for
// (TriggerView) by its view kind, keeps the file history, the file basket's
// grid and menu, the page views (thumbnails, icons, size bars), the picture
// view, the sheet, table and system information trees, find and copy.
// It implements the file services' ViewWindowPort; what it needs of the main
// window comes through MainWindowServices. Sizes on screen are pixels; the
// routines of files/ speak twips (15 per pixel).
#pragma once

#include "apps/viewer/view/engine/dispatch.h"
#include "apps/viewer/view/engine/icon_scan.h"
#include "apps/viewer/view/engine/page_geometry.h"
#include "apps/viewer/view/engine/tables.h"
#include "apps/viewer/view/main_services.h"
#include "apps/viewer/view/sound_player.h"
#include "files/chart/size_chart.h"
#include "files/view_window.h"
#include "platform/node_tree.h"

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTextBrowser;
class QTextEdit;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace controls {
class ComboList;
}
namespace platform {
class Grid;
}

namespace viewer {

class ViewWindow;
class InfoForm;
class TextFill;

// SearForm: the modeless "Find" window of the text box and the table grid.
class FindForm : public QDialog {
    Q_OBJECT
public:
    explicit FindForm(ViewWindow* owner);
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Find next"
    QPushButton* Command2 = nullptr;   // "Cancel"
    QCheckBox* Check1 = nullptr;       // whole words
    QCheckBox* Check2 = nullptr;       // match case
    QString target;                    // the Tag: "vgrid" or empty
    long RtbFindStart = 0;
    void findNext();

private:
    ViewWindow* owner_;
};

// A page of thumbnails, icons or size bars: one picture and the mouse.
class PageBox : public QWidget {
    Q_OBJECT
public:
    explicit PageBox(QWidget* parent);
    void setPage(const QImage& image);
    const QImage& page() const { return page_; }
signals:
    void mouseMoved(Qt::MouseButtons buttons, int xTwips, int yTwips);
    void mousePressed(Qt::MouseButton button, int xTwips, int yTwips);
    void mouseReleased(Qt::MouseButton button, int xTwips, int yTwips);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage page_;
};

// The picture of the picture view inside its viewport (FullPicture2).
class PictureLabel : public QWidget {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent);
    void setPicture(const QImage& image);
    const QImage& picture() const { return picture_; }
signals:
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseMoved(Qt::MouseButtons buttons, QPoint at);
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage picture_;
};

// Drags between the viewer's windows carry the dragging control's name
// ("File1t", "tvwDirTree", "FileBasket", "FileBasketctrl") under this format.
inline constexpr const char* kDragSourceFormat = "application/x-viewer-drag-source";

struct ViewRequest {
    std::string folder;      // with its trailing "/"
    std::string name;
    std::string extension;   // "VI" asks for the icon pages
    std::string kind;        // the view kind as text
};

class ViewWindow : public QWidget, public files::ViewWindowPort, public files::ChartPagesPort {
    Q_OBJECT
public:
    ViewWindow(MainWindowServices& main, std::unique_ptr<SoundDevice> sound, QWidget* parent = nullptr);
    ~ViewWindow() override;

    // The scramble key of basket files (the marker key setting).
    void setMarkerKey(const std::string& key) { markerKey_ = key; }

    ViewRequest request;
    void triggerView();                 // Command1 "TriggerView"
    void reshowHistoryEntry();          // history mouse up
    void goBack();
    void triggerThumbnail(const std::string& tag);   // Command2 "TriggerThumNail"

    // Views (public for the main window and tests).
    void showTextFile(const std::string& path);
    void showDocumentText(const std::string& path);
    void showWebPage(const std::string& path);
    void showOleDocument(const std::string& extension, const std::string& path);
    void showVideo(const std::string& path);
    void showFontSample(const std::string& path);
    void showPicture(const std::string& path);
    void showIcons();
    void drawIconPage(int page);
    void listWorkbookSheets(const std::string& folder, const std::string& name);
    void showDatabaseTree(const std::string& folder, const std::string& name);
    void showSystemInformation();
    void openTreeNode(int node);        // dbs MouseUp on a node
    void buildThumbnailPage(int page);
    void collectBasketPictures();

    // The basket button, grid and menu.
    void basketButtonReleased(Qt::MouseButton button);   // FileBasketctrl MouseUp
    void basketRowMenu(int row);                          // FileBasket right MouseUp on a row
    void basketHeaderClicked(int col);                    // left MouseUp on the header row
    void dropOnBasket(const std::string& source, int mouseRow);
    void dropOnBasketButton(const std::string& source);
    void dropOnChartButton(const std::string& source);
    void chartButtonReleased();
    QMenu* basketMenu() const { return basketMenu_; }
    QAction* basketAction(const QString& name) const;
    std::string basketScope() const { return basketScope_; }

    // Commands of the View menu.
    void copyView();
    void findText();
    void iconRightClick(int iconNumber);
    void thumbRightClick();
    void soundMenu(const QString& item);   // "Stop", "Pause", "Resume", "Replay"
    void soundTick();

    // Widgets the tests drive.
    QTextEdit* Rtb = nullptr;
    QTextBrowser* Wb1 = nullptr;
    platform::Grid* vgrid = nullptr;
    platform::Grid* FileBasket = nullptr;
    QTreeWidget* dbs = nullptr;
    controls::ComboList* Filehistory = nullptr;
    QToolButton* Goback = nullptr;
    QToolButton* FileBasketctrl = nullptr;
    QToolButton* BarChartctrl = nullptr;
    QFrame* ppt = nullptr;
    QLabel* pptPicture = nullptr;
    PageBox* ThumbPic = nullptr;
    QScrollBar* Scrollthumb = nullptr;
    QWidget* FullPicture1 = nullptr;
    PictureLabel* FullPicture2 = nullptr;
    QScrollBar* HscrollPic = nullptr;
    QScrollBar* VScrollPic = nullptr;
    QLabel* Sizebartab = nullptr;
    QStatusBar* ViewName = nullptr;
    QLabel* panel1 = nullptr;
    QLabel* panel2 = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* showsizebarx = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;
    FindForm* findForm() const { return findForm_; }
    InfoForm* infoForm() const { return infoForm_; }
    TextFill* textFill() const { return textFill_; }
    Mp3Class& soundPlayer() { return *sound_; }
    const FileHistory& history() const { return history_; }
    platform::NodeTree& infoTree() { return infoTree_; }
    QWidget* videoWindow() const { return video_; }
    const IconFile& iconFile() const { return icons_; }
    int iconCount() const { return iconCount_; }
    std::string thumbTag() const { return thumbTag_; }
    std::string thumbImageTag() const { return thumbImageTag_; }
    int gridFindRow = 1, gridFindCol = 0;
    std::string defaultCopy = "Default", defaultStamp = "Default", defaultZip = "Default";
    std::string defaultBasketSave = "Default";
    void setWorkbookSource(std::unique_ptr<SheetSource> s) { sheets_ = std::move(s); }
    void setDatabaseSource(std::unique_ptr<DatabaseSource> s) { database_ = std::move(s); }
    void refreshBasket();   // shows files::fileBasket() in the grid
    void showTreeNodes();   // shows infoTree() in dbs
    void syncTable();       // shows files::tableGrid() in vgrid

    // ViewWindowPort. (QWidget's own members of these names stay reachable.)
    using QWidget::isVisible;
    using QWidget::setGeometry;
    using QWidget::setVisible;
    void freeze(files::FrozenWindow w, bool on) override;
    void stopSound() override;
    void setSoundFile(const std::string& path) override;
    void playSound() override;
    void setSoundTimer(int intervalMs) override;
    void hideThumbPages() override;
    void enableSizeBarCommand(bool on) override;
    void setVisible(files::ViewPart p, bool visible) override;
    bool isVisible(files::ViewPart p) const override;
    void sendTreeToBack() override;
    void bringToFront(files::ViewPart p) override;
    void focus(files::ViewPart p) override;
    void bringHistoryToFront() override;
    std::string statusText(int panel) const override;
    void setStatusText(int panel, const std::string& text) override;
    void setStatusTip(const std::string& text) override;
    void setStatusBarVisible(bool on) override;
    int statusBarHeight() const override;
    int statusPanelWidth(int panel) const override;
    void setStatusPanelWidth(int panel, int width) override;
    void clearThumbTags() override;
    std::string thumbPageTag() const override { return thumbTag_; }
    void setStretchPicture(bool on) override;
    void stopVideo() override;
    void clearText() override;
    int innerWidth() const override;
    int innerHeight() const override;
    int toolLineY() const override;
    int toolButtonWidth(int index) const override;
    void layoutToolRow(int historyWidth) override;
    void setLinesEnd(int x) override;
    void setGeometry(files::ViewPart p, const files::PartRect& r) override;
    void setOleGeometry(const files::PartRect& r) override;
    int scrollBarWidth() const override;
    std::vector<int> columnWidths(files::ViewPart grid) const override;
    void setColumnWidths(files::ViewPart grid, const std::vector<int>& widths) override;
    void setViewFont(const std::string& name, float size) override;
    void drawSizeChart(float barStart) override;
    void setScrollThumb(int minimum, int value) override;
    void setFirstPageSize(int width, int height) override;
    void pressThumbnailTrigger(const std::string& tag) override;
    int fileTreeNodeCount() const override;
    void focusFileTree() override;
    // ChartPagesPort.
    void setChartTag(const std::string& tag) override { thumbTag_ = tag; }
    void showChartPages(const files::SizeChart& chart) override;
    QFont pageFont() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* part(files::ViewPart p) const;
    void dispatch(View view, const std::string& folder, const std::string& name, const std::string& extension,
                  bool fromHistory);
    void scrollthumbChanged(int value);
    void pageMouseMoved(Qt::MouseButtons buttons, int x, int y);
    void pageMousePressed(Qt::MouseButton button, int x, int y);
    void pageMouseReleased(Qt::MouseButton button);
    void picturePressed(Qt::MouseButton button, QPoint at);
    void pictureMoved(Qt::MouseButtons buttons, QPoint at);
    void pictureReleased();
    void basketMouseMoved(int row);
    void basketReleased(Qt::MouseButton button, int xTwips, int yTwips);
    void gridReleased(Qt::MouseButton button);
    void rangeCommand(const QString& name);
    void basketClear();
    void basketDeleteRow();
    void basketShowHide();
    void basketProperties();
    void saveBasketDefault();
    void saveBasketSelected();
    void prepareSaveDefault();
    std::pair<int, int> scopeRows() const;
    void statusMouseMoved(int x);
    QImage iconPicture(int index) const;

    MainWindowServices& main_;
    std::unique_ptr<Mp3Class> sound_;
    std::string markerKey_;
    FileHistory history_;
    platform::NodeTree infoTree_;
    std::unique_ptr<SheetSource> sheets_;
    std::unique_ptr<DatabaseSource> database_;
    FindForm* findForm_ = nullptr;
    InfoForm* infoForm_ = nullptr;
    QMenu* basketMenu_ = nullptr;
    QMenu* soundMenu_ = nullptr;
    std::map<QString, QAction*> basketActions_;
    std::string basketScope_;
    int basketSortMemo_ = 0;
    int gridSortState_ = 0;
    std::string thumbTag_;
    std::string thumbImageTag_;
    std::string scrollTag_;
    std::string sizeTabTag_;   // the tab's left edge while it is dragged
    std::map<int, QImage> pages_;
    ThumbGeometry thumbGeometry_;
    IconGeometry iconGeometry_;
    IconFile icons_;
    int iconCount_ = 0;
    QPoint panStart_;
    QWidget* video_ = nullptr;
    QWidget* line_ = nullptr;
    std::string oleExtension_, olePath_;
    std::vector<files::SizeChart> chartKeep_;
    bool dbsMode_ = false;
    QPoint basketPress_;
    bool dropOnto(QObject* target, QEvent* event);
    void startBasketDrag(QWidget* from, bool wholeBasket);
    int freezes_ = 0;
    TextFill* textFill_ = nullptr;
    std::string textNote_;   // what a cut text view says of the rest
};

} // namespace viewer
