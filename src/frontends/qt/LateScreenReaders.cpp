/*
 * Sets QT_LINUX_ACCESSIBILITY_ALWAYS_ON to 1, unless the environment already gives it any value.
 */
#include "frontends/qt/LateScreenReaders.h"

#include <QByteArray>
#include <QtGlobal>

void stayReachableForLateScreenReaders() {
    constexpr const char* alwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (!qEnvironmentVariableIsSet(alwaysOn)) {
        qputenv(alwaysOn, QByteArrayLiteral("1"));
    }
}
