#pragma once

#include "figure/FigureState.h"
#include "platform/Control.h"
#include "platform/Mouse.h"
#include "platform/qt/FormWindow.h"
#include "window/Form1Layout.h"

#include <cstdint>
#include <string_view>

class Control;
class Image;
class Label;
class QLineEdit;
class QPushButton;
class ScrollBar;

// Everything the program knows about the marked figure, for the whole process.
extern FigureState figureState;

// The program's one window: its controls, their settings and the handlers bound to them.
class TForm1 : public FormWindow {
public:
    TForm1();

    // The controls, in creation order; the window owns them.
    Image* Image1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label5;
    QPushButton* Button3;
    ScrollBar* ScrollBar1;
    QLineEdit* Edit1;

    void FormCreate();
    void Image1MouseDown(Control* sender, MouseButton button, ShiftState shift, std::int32_t x,
                         std::int32_t y);
    void Image1MouseMove(Control* sender, ShiftState shift, std::int32_t x, std::int32_t y);
    void Shape1MouseDown(Control* sender, MouseButton button, ShiftState shift, std::int32_t x,
                         std::int32_t y);
    void Button3Click();
    void ScrollBar1Change();
    void FormKeyPress(char32_t key);

private:
    void createControl(const ControlLayout& layout);
    void bind(Handler handler, std::string_view controlName);

    // The snap marker's press handler, bound to each marker as it is created.
    MouseDownHandler shape1MouseDown;
};

extern TForm1* Form1;
