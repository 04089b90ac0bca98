#include "games/versus/tiplo/TiploWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tiplo"));
    TiploWindow window;
    window.show();
    return QApplication::exec();
}
