#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dentelo {

// An INI text held as its lines, so that writing a value changes only the line of that value and
// every other byte of the file comes back as it was read.
//
// A line whose first non-blank character is "[" names a section (up to the next "]", blanks
// around the name ignored); a line starting with ";" or "#" is a comment; any other line with
// "=" is a key line: the key is the text before the first "=", the value the text after it,
// both without surrounding blanks and tabs. Section and key names match ignoring the case of
// ASCII letters. Where a name occurs twice, the first occurrence counts for reading and writing.
class IniFile {
public:
    // Takes any bytes: a line ends at "\n" (a "\r" before it belongs to the line ending) or at
    // the end of the text.
    static IniFile Parse(std::string_view text);
    std::string Serialise() const;

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the value of an existing key line, keeping the key, the blanks around "=" and any
    // blanks after the old value. A missing key is added after the last non-blank line of its
    // section, a missing section at the end of the text. New lines take the text's first line
    // ending ("\n" for a text without one).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text;
        std::string ending;
    };

    enum class Kind { Other, Section, Key };
    struct Shape {
        Kind kind = Kind::Other;
        std::string_view name;
        // For a key line: where the value starts and ends within the line.
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
    };

    Shape ShapeOf(std::size_t index) const;
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
    std::string NewLineEnding() const;
    void Insert(std::size_t index, std::string text);

    std::vector<Line> m_lines;
};

} // namespace dentelo
