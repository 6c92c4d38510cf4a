#pragma once

#include "figure/FigureState.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Mouse.h"
#include "search/SearchMemory.h"
#include "window/Form1Layout.h"

#include <cstdint>
#include <functional>
#include <string_view>

class Button;
class Edit;
class FrontEnd;
class Image;
class Label;
class ScrollBar;

// Everything the program knows about the marked figure, for the whole process.
extern FigureState figureState;

// Where each search takes the seed of its random source from.
using SeedSource = std::function<std::uint64_t()>;
// A seed from the clock, so that every search takes a different course.
std::uint64_t clockSeed();

// The program's one window: its controls, their settings and the handlers bound to them. It is
// plain C++; a front end shows it and feeds it the input (FrontEnd supplies what only the
// platform can).
class TForm1 : public Form {
public:
    explicit TForm1(FrontEnd& shownBy, SeedSource searchSeeds = clockSeed);

    // The controls, in creation order; the window owns them.
    Image* Image1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label5;
    Button* Button3;
    ScrollBar* ScrollBar1;
    Edit* Edit1;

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

    FrontEnd& frontEnd;
    SeedSource seeds;
    // What the searches have learnt of Image1's pixels.
    SearchMemory searched;
    // The snap marker's press handler, bound to each marker as it is created.
    MouseDownHandler shape1MouseDown;
};

extern TForm1* Form1;
