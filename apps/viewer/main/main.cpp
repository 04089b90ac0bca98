// The viewer: its session and its main window, which brings up the view
// window. The session outlives both windows.
#include "apps/viewer/main/MainWindow.h"

#include "files/paths.h"
#include "files/qt/dialog_talk.h"
#include "files/session.h"
#include "files/tree/folder_tree.h"
#include "platform/files.h"
#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Viewer"));
    files::installDialogTalk();
    viewer::MainWindow::Setup setup;
    setup.programFolder = platform::programFolder().string() + "/";
    setup.folders = files::systemFolderTreeSources();
    setup.sound = viewer::makeMediaSoundDevice();
    files::Session session{files::Session::TabsFromProfile{}}; // the main window reads the profile
    viewer::MainWindow window(session, std::move(setup));
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
