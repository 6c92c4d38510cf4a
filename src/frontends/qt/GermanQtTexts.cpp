/*
 * Loads Qt's qtbase catalogue for the German locale from a folder and installs it for the whole
 * application.
 */
#include "frontends/qt/GermanQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installGermanQtTexts() {
    return installGermanQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installGermanQtTexts(const QString& folder) {
    // Parented to the application so it lives as long as the application. It is deleted at once
    // when loading fails.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
