#pragma once

#include <string>
#include <string_view>

// Windows speaks UTF-16, the core UTF-8: each text crosses between them here.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);
