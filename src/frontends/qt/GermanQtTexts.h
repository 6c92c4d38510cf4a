#pragma once

#include <QString>

// Shows Qt's own texts, such as the context menus of the edit box and the scroll bar, in
// German like the rest of the interface, whatever the locale: installs Qt's German catalogue
// from Qt's translations folder. Where the catalogue is missing, Qt's texts stay English and
// false is returned.
bool installGermanQtTexts();
// The same with the catalogue looked for in folder.
bool installGermanQtTexts(const QString& folder);
