/*
 * Sets up the Qt environment, look and application name, then builds the main window; when
 * startUp() returns false the process ends with 0, before the window shows or events run.
 */
#include "apps/catalyx/MainForm.h"

#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The default media backend can crash where its plugins are missing.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Catalyx"));
    catalyx::MainForm window;
    if (!window.startUp())
        return 0;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
