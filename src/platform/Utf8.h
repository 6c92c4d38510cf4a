#pragma once

#include <string>

// A character as UTF-8; one that is no Unicode scalar value (a surrogate, or beyond U+10FFFF)
// becomes the replacement character U+FFFD.
std::string utf8(char32_t character);
