#pragma once

#include <stdexcept>
#include <string>

namespace dentelo {

// An error a command reports to the user; its text is shown followed by a full stop.
class DesignError : public std::runtime_error {
public:
    explicit DesignError(const std::string& text) : std::runtime_error(text) {}
};

// The user's wording of an operating-system error number, as design files report them.
std::string FileErrorText(int osError);

} // namespace dentelo
