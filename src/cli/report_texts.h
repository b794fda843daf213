#pragma once

#include <cstddef>
#include <string>

namespace dentelo {

// A JSON string of UTF-8 text, quotes, backslashes and control bytes escaped.
std::string JsonString(const std::string& utf8);

// Pads to a width counted in characters, so the middle dots line up with plain text; a text as
// long as the width or longer gets one blank.
std::string PaddedToWidth(const std::string& utf8, std::size_t width);

} // namespace dentelo
