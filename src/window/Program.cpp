#include "window/Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TForm1 window;
    Form1 = &window;
    window.show();
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    return exitCode;
}
