#include "apps/catalyx/MainForm.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Catalyx"));
    catalyx::MainForm window;
    if (!window.startUp())
        return 0;
    window.show();
    return QApplication::exec();
}
