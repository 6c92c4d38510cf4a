/*
 * Builds the program's window from the layout table and turns its control events into calls on the
 * figure and search code. The constructor sets the caption, frame and font, then creates each
 * control in table order. It looks the controls up by name and sets up the scroll bar, and only
 * after that binds the handlers and calls FormCreate. Every handler works on the process-wide
 * figureState: presses on Image1 place points, and mouse moves track a snap marker that gets
 * shape1MouseDown as its press handler. Button3 runs a freshly seeded search, and ScrollBar1 sets
 * the step count that Edit1 shows.
 */
#include "window/Main.h"

#include "figure/PointPlacing.h"
#include "figure/SnapMarker.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/FrontEnd.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScrollBar.h"
#include "platform/Utf8.h"
#include "search/GraveSearch.h"
#include "search/Pcg32.h"

#include <chrono>
#include <functional>
#include <string>

FigureState figureState;
TForm1* Form1 = nullptr;

std::uint64_t clockSeed() {
    // The steady clock's tick count since its epoch, so searches started at different ticks get
    // different seeds.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

namespace {

// Shows a new control of the form under the layout's name, at the layout's place; a label
// takes the size of its caption.
template <typename T> T& created(Form& form, const ControlLayout& layout) {
    T& control = form.create<T>();
    control.setParent(&form);
    control.setName(std::string(layout.name));
    control.setBounds(layout.left, layout.top, layout.width, layout.height);
    return control;
}

} // namespace

TForm1::TForm1(FrontEnd& shownBy, SeedSource searchSeeds)
    : frontEnd(shownBy), seeds(std::move(searchSeeds)) {
    setCaption(std::string(Form1Caption));
    setFrameBounds(Form1Frame);
    setFont(Form1Font);
    // Table order is creation order, which gives the stacking the layout describes.
    for (const ControlLayout& layout : Form1Controls) {
        createControl(layout);
    }
    // The controls the layout made, found by name as the class it gave them.
    Image1 = static_cast<Image*>(findComponent("Image1"));
    Label1 = static_cast<Label*>(findComponent("Label1"));
    Label2 = static_cast<Label*>(findComponent("Label2"));
    Label3 = static_cast<Label*>(findComponent("Label3"));
    Label5 = static_cast<Label*>(findComponent("Label5"));
    Button3 = static_cast<Button*>(findComponent("Button3"));
    ScrollBar1 = static_cast<ScrollBar*>(findComponent("ScrollBar1"));
    Edit1 = static_cast<Edit*>(findComponent("Edit1"));

    Image1->setAccessibleName("Zeichenfläche");
    // ScrollBar1Change is not bound yet, so Edit1 keeps the table's text "1" here.
    ScrollBar1->setParams(1, 999999, 1, 500);
    ScrollBar1->setPosition(1);
    ScrollBar1->setAccessibleName("Anzahl der Schritte"); // as Label2 calls it
    Edit1->setAccessibleName("Anzeige der Schrittzahl");

    // Bound only now, so that setting the scroll bar up raised no change.
    for (const ControlLayout& layout : Form1Controls) {
        for (const Handler handler : layout.handlers) {
            // Unused handler slots are value-initialised to Handler::None, the first enumerator,
            // which bind ignores.
            bind(handler, layout.name);
        }
    }
    shape1MouseDown = std::bind_front(&TForm1::Shape1MouseDown, this); // for each new marker
    setOnKeyPress(std::bind_front(&TForm1::FormKeyPress, this));

    // Runs last, once every control and handler exists.
    FormCreate();
}

void TForm1::createControl(const ControlLayout& layout) {
    switch (layout.kind) {
    case ControlClass::Image:
        created<Image>(*this, layout);
        break;
    case ControlClass::Label: {
        Label& label = created<Label>(*this, layout);
        label.setCaption(std::string(layout.text));
        // The measured extent of the caption in the form's font replaces the table's width and
        // height.
        const TextExtent size = frontEnd.measureText(Font(), layout.text);
        label.setBounds(layout.left, layout.top, size.width, size.height);
        break;
    }
    case ControlClass::Button: {
        Button& button = created<Button>(*this, layout);
        button.setCaption(std::string(layout.text));
        button.setTabOrder(layout.tabOrder);
        break;
    }
    case ControlClass::ScrollBar:
        created<ScrollBar>(*this, layout).setTabOrder(layout.tabOrder);
        break;
    case ControlClass::Edit: {
        Edit& edit = created<Edit>(*this, layout);
        edit.setText(std::string(layout.text));
        edit.setTabOrder(layout.tabOrder);
        break;
    }
    }
}

void TForm1::bind(Handler handler, std::string_view controlName) {
    // The name comes from the same table row that created the control, so the lookup finds the
    // control with the class bind casts it to.
    Control* control = findComponent(controlName);
    switch (handler) {
    case Handler::None:
        break;
    case Handler::Image1MouseDown:
        control->setOnMouseDown(std::bind_front(&TForm1::Image1MouseDown, this));
        break;
    case Handler::Image1MouseMove:
        control->setOnMouseMove(std::bind_front(&TForm1::Image1MouseMove, this));
        break;
    case Handler::Button3Click:
        // Click and change events pass no arguments, so lambdas wrap these handlers; mouse
        // handlers take theirs through bind_front.
        static_cast<Button*>(control)->setOnClick([this] { Button3Click(); });
        break;
    case Handler::ScrollBar1Change:
        static_cast<ScrollBar*>(control)->setOnChange([this] { ScrollBar1Change(); });
        break;
    }
}

void TForm1::FormCreate() {
    Image1->canvas();
    figureState.reset();
}

void TForm1::Image1MouseDown(Control* /*sender*/, MouseButton button, ShiftState /*shift*/,
                             std::int32_t x, std::int32_t y) {
    placePoint(figureState, Image1->canvas(), button, x, y);
}

void TForm1::Image1MouseMove(Control* /*sender*/, ShiftState /*shift*/, std::int32_t x,
                             std::int32_t y) {
    trackSnapMarker(figureState, *this, *Image1, shape1MouseDown, x, y);
}

void TForm1::Shape1MouseDown(Control* /*sender*/, MouseButton button, ShiftState /*shift*/,
                             std::int32_t /*x*/, std::int32_t /*y*/) {
    pressSnapMarker(figureState, Image1->canvas(), *Image1, button);
}

void TForm1::Button3Click() {
    // Each click seeds a new generator from the constructor's SeedSource, while searched keeps
    // what earlier searches learnt.
    Pcg32 random(seeds());
    searchGrave(figureState, Image1->canvas(), searched, random);
}

void TForm1::ScrollBar1Change() {
    // Edit1 shows one more than StepCount(): if that returns the stored position 500, Edit1 reads
    // "501".
    figureState.setStepCount(ScrollBar1->Position());
    Edit1->setText(std::to_string(figureState.StepCount() + 1));
}

void TForm1::FormKeyPress(char32_t key) {
    // The pressed key is shown as a message, encoded as UTF-8.
    frontEnd.showMessage(utf8(key));
}
