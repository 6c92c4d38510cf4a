// The yardstick for start-up: an empty Qt window with the client size of the program's
// window, white all over, doing nothing else.

#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    window.resize(1409, 909);
    window.show();
    return QApplication::exec();
}
