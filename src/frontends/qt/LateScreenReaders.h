#pragma once

// Makes the program reachable for a screen reader that starts after it. Qt's bridge to
// AT-SPI looks once, at start-up, whether a screen reader is on (org.a11y.Status IsEnabled or
// ScreenReaderEnabled) and never notices when one comes later. So the program always joins
// the accessibility bus where the desktop has one, as GTK programs do; screen readers then
// find it whenever they start. Call before the application object is made. Where the
// environment already says whether Qt's bridge stays on, that is kept.
void stayReachableForLateScreenReaders();
