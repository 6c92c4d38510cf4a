#pragma once

#include <cstdint>

// The browser runs a WebAssembly function first as its quick baseline compile and uses
// optimised code only from a later call on, once the function has done enough work, so the
// user's first search, one long call, would run unoptimised from start to end, two to three
// times as long as the next. A search as long as the user's on a scratch figure and bitmap of
// the drawing area's size, run once the page is shown, makes the first real one run
// optimised: a shorter one never reaches the parts of a long search that run once most of the
// figure is black, which then stay unoptimised. Nothing of the window is touched.
void warmUpSearch(std::int32_t width, std::int32_t height, std::int32_t stepCount);
