// The yardstick for start-up time and memory: a plain main window with a menu
// and three buttons, nothing read, drawn or loaded before it shows. The
// programs' start is compared with this one, alternating, by measure.sh.
#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    for (const char* caption : {"One", "Two", "Three"})
        row->addWidget(new QPushButton(QString::fromLatin1(caption), central));
    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
