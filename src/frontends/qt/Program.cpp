#include "frontends/qt/CommandLine.h"
#include "frontends/qt/FormWindow.h"
#include "frontends/qt/GermanQtTexts.h"
#include "frontends/qt/LateScreenReaders.h"
#include "frontends/qt/QtFrontEnd.h"
#include "window/Main.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    prepareStart(argc, argv);
    stayReachableForLateScreenReaders();
    QApplication application(argc, argv);
    refuseUnknownArguments();
    installGermanQtTexts();
    // Lets desktop shells match the window to its menu entry and show the installed icon; the
    // window itself carries the bundled one, which spares the slow icon-theme look-up at
    // start-up and also works from the build tree.
    QGuiApplication::setDesktopFileName("io.github.grabsuche.Grabsuche");
    QApplication::setWindowIcon(QIcon(":/icons/io.github.grabsuche.Grabsuche.png"));
    QtFrontEnd frontEnd;
    TForm1 form(frontEnd);
    Form1 = &form;
    FormWindow window(form);
    window.show();
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    return exitCode;
}
