#include "ini_file.h"

#include "design/ascii_text.h"

namespace dentelo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsBlankLine(std::string_view text) {
    return Trim(text).empty();
}

// A name or value written into the file never carries a line break of its own.
std::string_view OneLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string_view::npos) {
            file.m_lines.push_back({std::string(text.substr(start)), ""});
            break;
        }
        std::size_t end = newline;
        std::string ending = "\n";
        if (end > start && text[end - 1] == '\r') {
            --end;
            ending = "\r\n";
        }
        file.m_lines.push_back({std::string(text.substr(start, end - start)), ending});
        start = newline + 1;
    }
    return file;
}

std::string IniFile::Serialise() const {
    std::string text;
    for (const Line& line : m_lines) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

IniFile::Shape IniFile::ShapeOf(std::size_t index) const {
    const std::string_view line = m_lines[index].text;
    std::size_t pos = 0;
    if (index == 0 && line.starts_with(kByteOrderMark)) {
        pos = kByteOrderMark.size();
    }
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    Shape shape;
    if (pos == line.size() || line[pos] == ';' || line[pos] == '#') {
        return shape;
    }
    if (line[pos] == '[') {
        const std::size_t close = line.find(']', pos + 1);
        const std::size_t end = close == std::string_view::npos ? line.size() : close;
        shape.kind = Kind::Section;
        shape.name = Trim(line.substr(pos + 1, end - pos - 1));
        return shape;
    }
    const std::size_t equals = line.find('=', pos);
    if (equals == std::string_view::npos) {
        return shape;
    }
    const std::string_view key = Trim(line.substr(pos, equals - pos));
    if (key.empty()) {
        return shape;
    }
    shape.kind = Kind::Key;
    shape.name = key;
    std::size_t begin = equals + 1;
    while (begin < line.size() && IsBlank(line[begin])) {
        ++begin;
    }
    std::size_t end = line.size();
    while (end > begin && IsBlank(line[end - 1])) {
        --end;
    }
    shape.valueBegin = begin;
    shape.valueEnd = end;
    return shape;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Shape shape = ShapeOf(i);
        if (shape.kind == Kind::Section) {
            inSection = SameName(shape.name, section);
        } else if (shape.kind == Kind::Key && inSection && SameName(shape.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const auto index = FindKey(section, key);
    if (!index) {
        return std::nullopt;
    }
    const Shape shape = ShapeOf(*index);
    return m_lines[*index].text.substr(shape.valueBegin, shape.valueEnd - shape.valueBegin);
}

std::string IniFile::NewLineEnding() const {
    for (const Line& line : m_lines) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return "\n";
}

void IniFile::Insert(std::size_t index, std::string text) {
    const std::string ending = NewLineEnding();
    if (index > 0 && m_lines[index - 1].ending.empty()) {
        m_lines[index - 1].ending = ending;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index),
                   Line{std::move(text), ending});
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    section = OneLine(section);
    key = OneLine(key);
    value = OneLine(value);
    if (const auto index = FindKey(section, key)) {
        const Shape shape = ShapeOf(*index);
        std::string& text = m_lines[*index].text;
        text = text.substr(0, shape.valueBegin) + std::string(value) + text.substr(shape.valueEnd);
        return;
    }
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Shape header = ShapeOf(i);
        if (header.kind != Kind::Section || !SameName(header.name, section)) {
            continue;
        }
        std::size_t last = i;
        for (std::size_t j = i + 1; j < m_lines.size() && ShapeOf(j).kind != Kind::Section; ++j) {
            if (!IsBlankLine(m_lines[j].text)) {
                last = j;
            }
        }
        Insert(last + 1, keyLine);
        return;
    }
    if (!m_lines.empty() && !IsBlankLine(m_lines.back().text)) {
        Insert(m_lines.size(), "");
    }
    Insert(m_lines.size(), "[" + std::string(section) + "]");
    Insert(m_lines.size(), keyLine);
}

} // namespace dentelo
