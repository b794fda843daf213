#pragma once

#include <string>
#include <vector>

namespace dentelo {

// The half-step list the chart painting has recomputed, as printing reads it, for as long as
// no half-step window keeps the list itself.
class HalfStepList {
public:
    void Set(std::vector<std::string> lines) { m_lines = std::move(lines); }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

} // namespace dentelo
