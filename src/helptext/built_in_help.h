#pragma once

#include <string_view>

namespace dentelo {

// The help text the program was built with, shown when the help file is missing or damaged.
std::string_view BuiltInHelpText();

} // namespace dentelo
