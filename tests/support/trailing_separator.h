#pragma once

#include <string>

namespace dentelo::testing {

// The directory with "/" appended unless it already ends with one, as the settings functions
// take a start directory; an empty text gives "/".
inline std::string WithTrailingSeparator(std::string directory) {
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

} // namespace dentelo::testing
