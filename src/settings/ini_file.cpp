#include "ini_file.h"

#include "design/ascii_text.h"

#include <algorithm>

namespace dentelo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlankLine(std::string_view text) {
    return Trim(text).empty();
}

// A name or value written into the file never carries a line break of its own.
std::string_view OneLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// A name that reads back as itself from the line it is written into: a section name within
// "[" and "]", a key before "=".
bool IsPlainName(std::string_view name, bool key) {
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) {
        return false;
    }
    for (const char c : name) {
        if (c == '\r' || c == '\n' || c == (key ? '=' : ']')) {
            return false;
        }
    }
    return !key || (name.front() != '[' && name.front() != ';' && name.front() != '#');
}

} // namespace

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    file.m_text = std::string(text);
    std::size_t breaks = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
        ++breaks;
    }
    file.m_lines.reserve(breaks + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        Line line;
        line.begin = start;
        if (newline == std::string_view::npos) {
            line.length = text.size() - start;
        } else {
            // A "\r" before the "\n" belongs to the line ending.
            const bool carriageReturn = newline > start && text[newline - 1] == '\r';
            line.length = newline - start - (carriageReturn ? 1 : 0);
            line.endingLength = carriageReturn ? 2 : 1;
        }
        file.m_lines.push_back(line);
        file.Shape(file.m_lines.size() - 1);
        if (file.m_lines.back().kind != Kind::Other) {
            file.m_named.push_back(file.m_lines.size() - 1);
        }
        start += line.length + line.endingLength;
    }
    return file;
}

std::string IniFile::Serialise() const {
    return m_text;
}

std::string_view IniFile::TextOf(std::size_t index) const {
    return {m_text.data() + m_lines[index].begin, m_lines[index].length};
}

std::string_view IniFile::NameOf(std::size_t index) const {
    const Line& line = m_lines[index];
    return TextOf(index).substr(line.nameBegin, line.nameEnd - line.nameBegin);
}

void IniFile::Shape(std::size_t index) {
    const std::string_view text = TextOf(index);
    Line& line = m_lines[index];
    line.kind = Kind::Other;
    line.nameBegin = line.nameEnd = line.valueBegin = line.valueEnd = 0;
    std::size_t pos = 0;
    if (index == 0 && text.starts_with(kByteOrderMark)) {
        pos = kByteOrderMark.size();
    }
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    if (pos == text.size() || text[pos] == ';' || text[pos] == '#') {
        return;
    }
    if (text[pos] == '[') {
        const std::size_t close = text.find(']', pos + 1);
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        const std::string_view name = Trim(text.substr(pos + 1, end - pos - 1));
        line.kind = Kind::Section;
        line.nameBegin = static_cast<std::size_t>(name.data() - text.data());
        line.nameEnd = line.nameBegin + name.size();
        return;
    }
    const std::size_t equals = text.find('=', pos);
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view key = Trim(text.substr(pos, equals - pos));
    if (key.empty()) {
        return;
    }
    line.kind = Kind::Key;
    line.nameBegin = static_cast<std::size_t>(key.data() - text.data());
    line.nameEnd = line.nameBegin + key.size();
    std::size_t begin = equals + 1;
    while (begin < text.size() && IsBlank(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    line.valueBegin = begin;
    line.valueEnd = end;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const std::size_t i : m_named) {
        if (m_lines[i].kind == Kind::Section) {
            inSection = SameIgnoringCase(NameOf(i), section);
        } else if (inSection && SameIgnoringCase(NameOf(i), key)) {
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
    const Line& line = m_lines[*index];
    return std::string(TextOf(*index).substr(line.valueBegin, line.valueEnd - line.valueBegin));
}

std::vector<std::optional<std::string>>
IniFile::Values(std::string_view section, const std::vector<std::string_view>& keys) const {
    std::vector<std::optional<std::string>> values(keys.size());
    bool inSection = false;
    for (const std::size_t i : m_named) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section) {
            inSection = SameIgnoringCase(NameOf(i), section);
            continue;
        }
        if (!inSection) {
            continue;
        }
        const std::string_view name = NameOf(i);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (!values[k] && SameIgnoringCase(name, keys[k])) {
                values[k] =
                    std::string(TextOf(i).substr(line.valueBegin, line.valueEnd - line.valueBegin));
            }
        }
    }
    return values;
}

std::string IniFile::NewLineEnding() const {
    for (const Line& line : m_lines) {
        if (line.endingLength != 0) {
            return m_text.substr(line.begin + line.length, line.endingLength);
        }
    }
    return "\n";
}

void IniFile::Replace(std::size_t index, std::size_t from, std::size_t to, std::string_view text) {
    Line& line = m_lines[index];
    m_text.replace(line.begin + from, to - from, text);
    line.length = line.length - (to - from) + text.size();
    for (std::size_t k = index + 1; k < m_lines.size(); ++k) {
        m_lines[k].begin = m_lines[k].begin - (to - from) + text.size();
    }
}

void IniFile::Insert(std::size_t index, std::string_view text) {
    const std::string ending = NewLineEnding();
    // Only the last line can lack an ending, and a line added after it needs one.
    if (index > 0 && m_lines[index - 1].endingLength == 0) {
        Line& previous = m_lines[index - 1];
        m_text.insert(previous.begin + previous.length, ending);
        previous.endingLength = ending.size();
    }
    Line line;
    line.begin = index < m_lines.size() ? m_lines[index].begin : m_text.size();
    line.length = text.size();
    line.endingLength = ending.size();
    std::string bytes(text);
    bytes.append(ending);
    m_text.insert(line.begin, bytes);
    for (std::size_t k = index; k < m_lines.size(); ++k) {
        m_lines[k].begin += bytes.size();
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), line);
    Shape(index);
    const auto later = std::lower_bound(m_named.begin(), m_named.end(), index);
    for (auto it = later; it != m_named.end(); ++it) {
        ++*it;
    }
    if (m_lines[index].kind != Kind::Other) {
        m_named.insert(later, index);
    }
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    section = OneLine(section);
    key = OneLine(key);
    value = OneLine(value);
    if (const auto index = FindKey(section, key)) {
        // The key stays before the first "=", so the line stays the same key line.
        const Line& line = m_lines[*index];
        Replace(*index, line.valueBegin, line.valueEnd, value);
        Shape(*index);
        return;
    }
    std::string keyLine(key);
    keyLine.append("=").append(value);
    for (std::size_t n = 0; n < m_named.size(); ++n) {
        const std::size_t header = m_named[n];
        if (m_lines[header].kind != Kind::Section || !SameIgnoringCase(NameOf(header), section)) {
            continue;
        }
        // The section runs to the next section header; the key goes after its last line that
        // is not blank.
        std::size_t next = m_lines.size();
        for (std::size_t k = n + 1; k < m_named.size(); ++k) {
            if (m_lines[m_named[k]].kind == Kind::Section) {
                next = m_named[k];
                break;
            }
        }
        std::size_t last = next - 1;
        while (last > header && IsBlankLine(TextOf(last))) {
            --last;
        }
        Insert(last + 1, keyLine);
        return;
    }
    if (!m_lines.empty() && !IsBlankLine(TextOf(m_lines.size() - 1))) {
        Insert(m_lines.size(), "");
    }
    std::string header("[");
    header.append(section).append("]");
    Insert(m_lines.size(), header);
    Insert(m_lines.size(), keyLine);
}

void IniFile::SetValues(std::string_view section, const std::vector<KeyValue>& values) {
    bool plain = IsPlainName(section, false);
    for (std::size_t k = 0; plain && k < values.size(); ++k) {
        plain = IsPlainName(values[k].key, true);
        for (std::size_t j = 0; plain && j < k; ++j) {
            plain = !SameIgnoringCase(values[j].key, values[k].key);
        }
    }
    if (!plain) {
        // A name that does not read back as itself can change what a later key finds.
        for (const KeyValue& entry : values) {
            SetValue(section, entry.key, entry.value);
        }
        return;
    }
    // Where each key is, where the section's first part begins and where the next section
    // begins after it.
    std::vector<std::optional<std::size_t>> keyLines(values.size());
    std::optional<std::size_t> header;
    std::size_t next = m_lines.size();
    bool inSection = false;
    for (const std::size_t i : m_named) {
        if (m_lines[i].kind == Kind::Section) {
            if (header && next == m_lines.size()) {
                next = i;
            }
            inSection = SameIgnoringCase(NameOf(i), section);
            if (inSection && !header) {
                header = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (!keyLines[k] && SameIgnoringCase(NameOf(i), values[k].key)) {
                keyLines[k] = i;
                break;
            }
        }
    }

    // The missing keys go, in order, where SetValue puts the first of them; each one after it
    // then follows the one before. A missing section is added at the end of the text.
    std::vector<std::string> added;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!keyLines[k]) {
            std::string line(values[k].key);
            line.append("=").append(OneLine(values[k].value));
            added.push_back(std::move(line));
        }
    }
    std::optional<std::size_t> after;
    if (!added.empty() && header) {
        std::size_t last = next - 1;
        while (last > *header && IsBlankLine(TextOf(last))) {
            --last;
        }
        after = last;
    } else if (!added.empty()) {
        std::string headerLine("[");
        headerLine.append(section).append("]");
        added.insert(added.begin(), std::move(headerLine));
        if (!m_lines.empty() && !IsBlankLine(TextOf(m_lines.size() - 1))) {
            added.insert(added.begin(), std::string());
        }
        if (!m_lines.empty()) {
            after = m_lines.size() - 1;
        }
    }
    // The changed lines in the order of the file.
    std::vector<std::pair<std::size_t, std::size_t>> changed;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (keyLines[k]) {
            changed.emplace_back(*keyLines[k], k);
        }
    }
    std::sort(changed.begin(), changed.end());

    // The new text and its lines in one pass: unchanged bytes are copied in runs, and each line
    // keeps its shape unless its value changes or it is new.
    const std::string ending = NewLineEnding();
    std::string text;
    std::vector<Line> lines;
    lines.reserve(m_lines.size() + added.size());
    std::vector<std::size_t> reshaped;
    std::size_t copied = 0;
    auto change = changed.begin();
    const auto addLines = [&] {
        for (const std::string& addedLine : added) {
            Line line;
            line.begin = text.size();
            line.length = addedLine.size();
            line.endingLength = ending.size();
            text.append(addedLine).append(ending);
            reshaped.push_back(lines.size());
            lines.push_back(line);
        }
    };
    if (m_lines.empty()) {
        addLines();
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& old = m_lines[i];
        Line line = old;
        line.begin = old.begin - copied + text.size();
        if (change != changed.end() && change->first == i) {
            const std::string_view value = OneLine(values[change->second].value);
            text.append(m_text, copied, old.begin + old.valueBegin - copied).append(value);
            copied = old.begin + old.valueEnd;
            line.length = old.length - (old.valueEnd - old.valueBegin) + value.size();
            reshaped.push_back(lines.size());
            ++change;
        }
        lines.push_back(line);
        if (after && i == *after) {
            const std::size_t end = old.begin + old.length + old.endingLength;
            text.append(m_text, copied, end - copied);
            copied = end;
            // Only the last line can lack an ending, and a line added after it needs one.
            if (old.endingLength == 0) {
                text.append(ending);
                lines.back().endingLength = ending.size();
            }
            addLines();
        }
    }
    text.append(m_text, copied);
    m_text = std::move(text);
    m_lines = std::move(lines);
    for (const std::size_t index : reshaped) {
        Shape(index);
    }
    m_named.clear();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Kind::Other) {
            m_named.push_back(i);
        }
    }
}

} // namespace dentelo
