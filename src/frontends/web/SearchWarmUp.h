#pragma once

#include <cstdint>

// The browser runs a WebAssembly function first as its quick baseline compile and uses
// optimised code only from a later call on, so the user's first search, one long call, would
// run unoptimised from start to end, about twice as long as the next. One short search on a
// scratch figure and bitmap of the drawing area's size, run once the page is shown, makes the
// first real one run optimised. Nothing of the window is touched.
void warmUpSearch(std::int32_t width, std::int32_t height);
