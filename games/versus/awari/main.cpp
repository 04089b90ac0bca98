#include "games/versus/awari/AwariWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("awari"));
    AwariWindow window;
    window.show();
    return QApplication::exec();
}
