#pragma once

#include <string>

class Control;

// What assistive technology calls a control, in UTF-8: the name given it for that, else its
// caption (a label's or a button's), else its component name.
std::string spokenName(const Control& control);
