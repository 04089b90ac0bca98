// The picture file browser ("Select a File"): lists the picture files of one
// folder by type, moves between folders (typed, parent, root "/", the
// dialogs seam's folder picker), shows the selected file scrollable in a
// single view or all files as pages of 32 thumbnails, and hands the chosen
// file's picture to its caller through the host's hand-off, with the path
// in its Tag (empty for no choice). A file that fails to load hands over a
// null picture. A folder that cannot be listed gives "No such directory"
// and the last good folder. Load and Cancel are refused while a page draws.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "apps/kaleidra/host/main_host.h"
#include "imaging/picture/picture_box.h"
#include "platform/pace.h"

class QGroupBox;
class QLineEdit;
class QListWidget;

namespace kaleidra {

class ImageCanvas;
class ReleaseButton;
class ToolScrollBar;

class PictureBrowserDialog : public QDialog, public PictureBrowser { // frmFolder
    Q_OBJECT
public:
    explicit PictureBrowserDialog(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override;
    std::string Tag() const override { return tag_; }
    void LoadChosenPicture(const std::string& path) override;
    std::string LoadFailure() const override { return failure_; }

    // For tests that drive the window as a user would.
    QLineEdit* folderBox() const { return folderBox_; }
    QListWidget* fileList() const { return fileList_; }
    QGroupBox* fileFrame() const { return fileFrame_; }
    ReleaseButton* typeButton(int i) const { return types_[i]; }   // BMP, JPG, GIF, ALL
    QPushButton* browseButton() const { return browse_; }
    ReleaseButton* parentButton() const { return parent_; }
    ReleaseButton* rootButton() const { return root_; }
    QPushButton* showButton() const { return show_; }
    ReleaseButton* viewAllButton() const { return viewAll_; }
    ReleaseButton* loadButton() const { return load_; }
    ReleaseButton* cancelButton() const { return cancel_; }
    ImageCanvas* previewCanvas() const { return previewCanvas_; }
    QWidget* previewArea() const { return previewArea_; }
    ToolScrollBar* verticalBar() const { return verticalBar_; }
    ToolScrollBar* horizontalBar() const { return horizontalBar_; }
    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }
    bool thumbnailMode() const { return viewMode_ == 1; }
    const picture::PictureBox& Picture4() const { return previewPicture_; }

public slots:
    void reject() override;   // Escape and the close box: no choice

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();
    std::string folder() const { return host_.PictureFolder(); }
    void setFolder(const std::string& f) { host_.SetPictureFolder(f); }
    // Lists `f`; on failure "No such directory" and the last good folder.
    bool goTo(const std::string& f);
    void relist();
    void setType(int index);
    void typedFolder();
    void pickFolder();
    void singleView();
    void fitSingleView();
    void viewAll();
    void drawThumbnailPage(int page);
    void vs1Changed(int value);
    void hs1Changed(int value);
    void canvasMoved(QPoint at);
    void canvasReleased(QPoint at);
    void loadSelected();
    void cancel();
    void choose(const std::string& path);
    std::string selectedEntry() const;

    MainHost& host_;
    std::string tag_;
    std::string failure_;
    std::string pattern_;
    std::string lastGood_;   // the last folder that could be listed
    std::vector<std::string> entries_;
    int viewMode_ = 0, fileCount_ = 0, pageCount_ = 0, currentPage_ = 0;
    bool vs1Busy_ = false;
    picture::PictureBox previewPicture_; // Picture4
    platform::BusyGuard busy_;

    QLineEdit* folderBox_;
    QPushButton* browse_;
    ReleaseButton* parent_;
    ReleaseButton* root_;
    ReleaseButton* cancel_;
    QGroupBox* fileFrame_;
    QListWidget* fileList_;
    ReleaseButton* types_[4];
    QPushButton* show_;
    ReleaseButton* viewAll_;
    ReleaseButton* load_;
    QWidget* previewArea_;
    ImageCanvas* previewCanvas_;
    ToolScrollBar* verticalBar_;
    ToolScrollBar* horizontalBar_;
};

} // namespace kaleidra
