/*
 * Checks that installGermanQtTexts puts German into Qt's own context menus for Edit1 and
 * ScrollBar1, and that it returns false and installs nothing when the catalogue is missing. The
 * fixture's destructor deletes every QTranslator child of the application, so no test sees another
 * test's translation. Menu texts are read straight from the menu's actions; the scroll bar's menu
 * is read from a timer while it runs.
 */
#include "frontends/qt/GermanQtTexts.h"

#include "WindowTest.h"
#include "frontends/qt/NativeWidgets.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <memory>

namespace {

QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.push_back(action->text());
    }
    return texts;
}

QStringList editMenuTexts(QLineEdit& edit) {
    // createStandardContextMenu hands over a new menu that the caller must delete, so unique_ptr
    // frees it when the function returns.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return actionTexts(*menu);
}

// The texts of the menu the scroll bar opens on a context-menu request; Qt runs that menu
// modally inside the request, so a timer reads it and closes it.
QStringList scrollBarMenuTexts(QScrollBar& bar) {
    QStringList texts;
    QTimer reader;
    // The timer fires every 10 ms until a QMenu is the active popup. It then copies the texts,
    // closes the menu so the modal run inside sendEvent returns, and stops itself.
    QObject::connect(&reader, &QTimer::timeout, [&texts, &reader] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = actionTexts(*menu);
            menu->close();
            reader.stop();
        }
    });
    reader.start(10);
    const QPoint at = bar.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, bar.mapToGlobal(at));
    QApplication::sendEvent(&bar, &request);
    return texts;
}

// Each test starts with Qt's texts untranslated and leaves them so.
class GermanQtTexts : public WindowTest {
protected:
    ~GermanQtTexts() override {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            delete translator; // removes it from the application
        }
    }
};

TEST_F(GermanQtTexts, TheContextMenusOfEdit1AndScrollBar1ReadGerman) {
    // With no argument, the catalogue is looked for in its default place. The empty entries in the
    // expected lists are the menus' separators.
    ASSERT_TRUE(installGermanQtTexts());
    EXPECT_EQ(editMenuTexts(edit1),
              (QStringList{"&Rückgängig\tStrg+Z", "Wieder&herstellen\tStrg+Y", "",
                           "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C", "Einf&ügen\tStrg+V",
                           "Löschen", "", "Alles auswählen\tStrg+A"}));
    EXPECT_EQ(scrollBarMenuTexts(scrollBar1),
              (QStringList{"Hierher scrollen", "", "Linker Rand", "Rechter Rand", "",
                           "Eine Seite nach links", "Eine Seite nach rechts", "",
                           "Nach links scrollen", "Nach rechts scrollen"}));
}

TEST_F(GermanQtTexts, WithoutTheCatalogueTheMenusStayEnglish) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Pointed at an empty directory it finds no catalogue, returns false and leaves no translator
    // attached to the application, so the English texts remain.
    EXPECT_FALSE(installGermanQtTexts(empty.path()));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(editMenuTexts(edit1).front(), "&Undo\tCtrl+Z");
    EXPECT_EQ(scrollBarMenuTexts(scrollBar1).front(), "Scroll here");
}

} // namespace
