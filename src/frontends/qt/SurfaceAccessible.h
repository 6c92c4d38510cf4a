#pragma once

#include <QAccessibleWidget>
#include <map>

class Control;
class Form;
class SurfaceWidget;

// What assistive technology sees of a SurfaceWidget: first its windowed controls, as Qt
// shows them, then the painted controls of its form, topmost first, so that a screen reader
// that looks through the children for the first one under the pointer finds the one shown
// there. Painted controls are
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

// Gives every SurfaceWidget a SurfaceAccessible, and the kinds of windowed controls on it
// theirs: every line edit an EditBoxAccessible, every push button a ButtonAccessible, every
// scroll bar a ScrollBarAccessible; a factory for QAccessible::installFactory.
QAccessibleInterface* surfaceAccessibleFactory(const QString& className, QObject* object);
