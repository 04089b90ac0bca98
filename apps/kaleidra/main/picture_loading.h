// Loading the picture, as the File menu and the undo commands do: from the
// browser, from a recent-file item, from the selected crop, or back from a
// kept work picture. Each new picture gets a fresh picture object bound to
// Pic1 with the filter settings read afresh, and a loaded file goes to the
// front of the recent-file list.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "apps/kaleidra/engine/recent_files.h"

class QImage;
class QWidget;

namespace picture {
class cPictureEx;
}

namespace kaleidra {

class MainHost;
class PictureSelection;
class PreviewFrame;
class ProgramMenus;
class WorkFiles;

class PictureLoading {
public:
    // Messages and the title go to `window`; the list is not read yet.
    PictureLoading(MainHost& host, QWidget* window, WorkFiles& files, PictureSelection& selection, ProgramMenus& menus,
                   PreviewFrame& preview);
    ~PictureLoading();

    // Reads the recent-file list and shows it in the File menu; a damaged
    // list is kept aside without a word and its good paths written in its
    // place.
    void loadRecentList();

    void Loadx();                                      // "Load Image from File"
    void LoadPictureFromPath(const std::string& path); // a recent-file item
    void LoadCroppedImage();
    // Pic1 from the kept work picture `name`; an unreadable file leaves the
    // picture as it is, with a message, and gives false.
    bool reloadPicture(std::string_view name);

    // A new picture object bound to Pic1, the one PicEx() gives.
    void renewPictureObject();
    picture::cPictureEx& pictureObject() { return *pictureObject_; }
    const RecentFiles& recent() const { return recent_; }

private:
    // The saved filter settings (FltSet.dat in the program folder), read
    // afresh for each new picture object; a missing file is written with the
    // defaults. A file that cannot be read is set aside, once, with a
    // message, and the settings stay as they were.
    void readFilterSettings();
    // The common end of every load: false (with "Error loading file: ")
    // when there is no picture, and then nothing has changed.
    bool takeLoadedPicture(const std::string& path, const QImage& picture);

    MainHost& host_;
    QWidget* window_;
    WorkFiles& files_;
    PictureSelection& selection_;
    ProgramMenus& menus_;
    PreviewFrame& preview_;
    RecentFiles recent_;
    bool recentNotWrittenTold_ = false;
    bool filterSettingsLeftAlone_ = false; // an unreadable FltSet.dat that could not be moved aside
    std::unique_ptr<picture::cPictureEx> pictureObject_;
};

} // namespace kaleidra
