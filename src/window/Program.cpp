#include "window/CommandLine.h"
#include "window/GermanQtTexts.h"
#include "window/Main.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    prepareStart(argc, argv);
    QApplication application(argc, argv);
    refuseUnknownArguments();
    installGermanQtTexts();
    // Lets desktop shells match the window to its menu entry and show our icon, also when
    // the program runs from the build tree where no icon theme has it.
    QGuiApplication::setDesktopFileName("io.github.grabsuche.Grabsuche");
    QApplication::setWindowIcon(QIcon::fromTheme(
        "io.github.grabsuche.Grabsuche", QIcon(":/icons/io.github.grabsuche.Grabsuche.png")));
    TForm1 window;
    Form1 = &window;
    window.show();
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    return exitCode;
}
