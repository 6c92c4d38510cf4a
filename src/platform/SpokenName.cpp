/*
 * Finds a control's spoken name: its accessible name if set, else a label's or button's caption
 * read by a visitor, else its component name.
 */
#include "platform/SpokenName.h"

#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/ControlVisitor.h"
#include "platform/Label.h"

namespace {

class CaptionReader : public ControlVisitor {
public:
    void visitLabel(const Label& label) override { caption = label.Caption(); }
    void visitButton(const Button& button) override { caption = button.Caption(); }
    std::string caption;
};

} // namespace

std::string spokenName(const Control& control) {
    if (!control.accessibleName().empty()) {
        return control.accessibleName();
    }
    CaptionReader reader;
    control.accept(reader);
    // An empty caption, as on any other kind of control, falls back to Name().
    return reader.caption.empty() ? control.Name() : reader.caption;
}
