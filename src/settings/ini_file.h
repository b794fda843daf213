#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dentelo {

// An INI text held as it was read, with where each of its lines lies, so that writing a value
// changes only the line of that value and every other byte of the file comes back as it was.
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
    // The values Value gives for each of the keys, found in one pass over the text.
    std::vector<std::optional<std::string>> Values(std::string_view section,
                                                   const std::vector<std::string_view>& keys) const;

    // Replaces the value of an existing key line, keeping the key, the blanks around "=" and any
    // blanks after the old value. A missing key is added after the last non-blank line of its
    // section, a missing section at the end of the text. New lines take the text's first line
    // ending ("\n" for a text without one).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    struct KeyValue {
        std::string_view key;
        std::string_view value;
    };
    // The text SetValue gives when it sets each of the keys in turn, made in one pass over the
    // text when the section and the keys are plain, distinct names.
    void SetValues(std::string_view section, const std::vector<KeyValue>& values);

private:
    enum class Kind : unsigned char { Other, Section, Key };

    // A line of the text: where it starts, its length without the line ending and the length of
    // that ending (0 only for a last line without one). Its name (of the section or the key) and
    // its value lie at these offsets within the line.
    struct Line {
        std::size_t begin = 0;
        std::size_t length = 0;
        std::size_t endingLength = 0;
        Kind kind = Kind::Other;
        std::size_t nameBegin = 0;
        std::size_t nameEnd = 0;
        std::size_t valueBegin = 0;
        std::size_t valueEnd = 0;
    };

    std::string_view TextOf(std::size_t index) const;
    std::string_view NameOf(std::size_t index) const;
    void Shape(std::size_t index);
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
    std::string NewLineEnding() const;
    void Insert(std::size_t index, std::string_view text);
    // Puts `text` in place of the line's bytes [from, to) and moves the lines after it along.
    void Replace(std::size_t index, std::size_t from, std::size_t to, std::string_view text);

    std::string m_text;
    std::vector<Line> m_lines;
    // The section and key lines, in order. Lookups look at these alone, so that blank lines,
    // comments and other text cost nothing once the text is read.
    std::vector<std::size_t> m_named;
};

} // namespace dentelo
