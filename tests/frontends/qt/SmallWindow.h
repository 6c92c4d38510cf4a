#pragma once

#include "frontends/qt/FormWindow.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "support/PlacedControl.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The window the Qt front end's tests look at, 400 x 300 at (50, 60) on the screen: an image
// "Image1" (0, 20, 300 x 200), a label "Label1" (310, 0, 60 x 15) and a windowed button
// "Button" (250, 10, 50 x 30) over the image's top right corner. A test places further
// controls on the form before it shows the window, as the window makes the windowed
// controls' widgets once.
struct SmallWindow {
    SmallWindow() {
        place(image, form, "Image1", 0, 20, 300, 200);
        place(label, form, "Label1", 310, 0, 60, 15);
        place(button, form, "Button", 250, 10, 50, 30);
    }

    // Shows the form in its window, with the pointer over nothing.
    FormWindow& show() {
        window = std::make_unique<FormWindow>(form);
        window->resize(400, 300);
        window->move(50, 60);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseMove(window->windowHandle(), {390, 290});
        return *window;
    }

    Form form;
    Image& image = form.create<Image>();
    Label& label = form.create<Label>();
    Button& button = form.create<Button>();
    std::unique_ptr<FormWindow> window;
};
