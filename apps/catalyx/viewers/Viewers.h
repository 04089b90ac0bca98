// The viewers' entries for the main window and the result window: View on a
// table row, Picture Thumbnails over a table, and the two views by path.
// Every message goes through platform::Dialogs; nothing here touches the
// clipboard.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/profile.h"

#include <QPointer>

#include <functional>
#include <string>

class QWidget;

namespace catalyx {

class PicThumb;

// View on one row: `path` is the row's folder and name, `extKey` its
// extension cell (column 0). Archives go to `listArchive`, "HLP" to the
// desktop, sounds to PlaySoundFile (mode 0), texts and pages to the quick
// viewer, pictures to the full picture view, any other (or no) extension
// nowhere. A type list holds an extension when it is one of its ";" entries.
// A row no view takes, and a picture that cannot be read, are said with the
// reason; the quick viewer's own failures close it silently.
void viewRowFile(QWidget* owner, const std::string& path, const std::string& extKey, const ListerOptions& o,
                 const std::function<void(const std::string&)>& listArchive);

// The thumbnails window of a main window, which the windows it opens share:
// Picture Thumbnails over every file row of a table (selected or not) shows
// the rows whose path ends in an extension of the Graphic list in it,
// modelessly, filling it anew when it is up; none gives "No picture files
// to display". Closing the window ends it and its list.
class PictureThumbnails {
public:
    // The window is made the first time, with `owner` as its parent.
    void show(QWidget* owner, const FileTable& table, const ListerOptions& o);

private:
    QPointer<PicThumb> window_;
};

// The quick viewer on `path`, modal; false when it failed (and closed) or
// showed nothing.
bool showQuickView(QWidget* owner, const std::string& path, const ListerOptions& o);
// The full picture view on `path`, modal; false when the picture cannot be read.
bool showFullPicture(QWidget* owner, const std::string& path);

} // namespace catalyx
