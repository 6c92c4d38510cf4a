#pragma once

#include <QAccessibleWidget>
#include <map>

class Control;
class Form;
class SurfaceWidget;

// What assistive technology sees of a SurfaceWidget: first its windowed controls, as Qt
// shows them, then the painted controls of its form, bottom first. Painted controls are
// announced as they are shown and as they go.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(SurfaceWidget& surface);
    ~SurfaceAccessible() override;
    SurfaceAccessible(const SurfaceAccessible&) = delete;
    SurfaceAccessible& operator=(const SurfaceAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The topmost child at a point on the screen: windowed controls lie above painted ones.
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    void shownChanged(const Control& control, bool shown);
    QAccessibleInterface* interfaceFor(const Control& control) const;

    Form& form;
    // The interfaces made for painted controls so far, owned by Qt's cache under these ids.
    mutable std::map<const Control*, QAccessible::Id> made;
};

// Gives every SurfaceWidget a SurfaceAccessible; a factory for QAccessible::installFactory.
QAccessibleInterface* surfaceAccessibleFactory(const QString& className, QObject* object);
