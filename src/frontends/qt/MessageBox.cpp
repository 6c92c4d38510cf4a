#include "frontends/qt/MessageBox.h"

#include "frontends/qt/ApplicationTitle.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

void showMessage(const QString& text) {
    // Without a parent Qt centres the box on the screen rather than on a window.
    QMessageBox box;
    box.setWindowTitle(applicationTitle(QCoreApplication::applicationFilePath()));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText); // a typed '<' is a character, not markup
    box.setText(text);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}
