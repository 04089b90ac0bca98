// Saving the picture to a file and printing it, as the File and Image menus
// do: the whole picture or the selected crop, to the current file or to a
// name chosen in the save dialog (overwrite asked first), in the format its
// extension names. A JPEG goes through the quality window when one is
// installed; the other formats are written on a worker thread while the
// window paints.
#pragma once

#include <string>

class FNDialog;
class QImage;
class QString;
class QWidget;

namespace kaleidra {

class CommandPacing;
class MainHost;
class WorkFiles;

class PictureSaving {
public:
    // The save dialog is a child of `client`, hidden.
    PictureSaving(MainHost& host, WorkFiles& files, CommandPacing& pacing, QWidget* client);

    // Save Full Image (0) or Save Cropped Image (1); the crop needs
    // `hasSelection`. `currentFile` is the file the picture came from.
    void save(int index, bool hasSelection, const QString& currentFile);
    // Print: the orientation asked, then a printer or a PDF file chosen.
    void print(const QImage& picture);

    FNDialog* fileDialog() const { return dialog_; } // gf1

private:
    void write(int index, const std::string& target);

    MainHost& host_;
    WorkFiles& files_;
    CommandPacing& pacing_;
    FNDialog* dialog_;
};

} // namespace kaleidra
