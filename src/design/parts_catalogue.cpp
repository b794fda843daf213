#include "design/parts_catalogue.h"

#include "design/built_in_parts.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace dentelo {

namespace {

// The design holds at most this many cogs and rings, so a part with more could not be picked.
constexpr std::size_t kMostCogs = 13;
constexpr std::size_t kMostRings = 3;
constexpr int kFewestTeeth = 1;
constexpr int kMostTeeth = 99;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t bar = line.find('|');
        fields.push_back(Trimmed(line.substr(0, bar)));
        if (bar == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(bar + 1);
    }
}

// Only plain digits count as a number: no sign, no spaces inside, nothing after.
std::optional<int> WholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The teeth field: numbers separated by spaces. Gives the reason on failure.
std::optional<std::vector<std::uint16_t>> Teeth(std::string_view text, std::string& reason) {
    std::vector<std::uint16_t> teeth;
    for (;;) {
        text = Trimmed(text);
        if (text.empty()) {
            break;
        }
        const std::size_t end = text.find_first_of(" \t");
        const std::string_view word = text.substr(0, end);
        const std::optional<int> count = WholeNumber(word);
        if (!count) {
            reason = "\"" + std::string(word) + "\" is not a number of teeth";
            return std::nullopt;
        }
        if (*count < kFewestTeeth || *count > kMostTeeth) {
            reason = "a sprocket of " + std::to_string(*count) + " teeth is outside 1 to 99";
            return std::nullopt;
        }
        teeth.push_back(static_cast<std::uint16_t>(*count));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end);
    }
    if (teeth.empty()) {
        reason = "the teeth are missing";
        return std::nullopt;
    }
    return teeth;
}

bool StrictlyIncreasing(const std::vector<std::uint16_t>& teeth) {
    return std::adjacent_find(teeth.begin(), teeth.end(), std::greater_equal<>()) == teeth.end();
}

bool StrictlyDecreasing(const std::vector<std::uint16_t>& teeth) {
    return std::adjacent_find(teeth.begin(), teeth.end(), std::less_equal<>()) == teeth.end();
}

// Reads one line that is neither blank nor a comment into the catalogue; gives the reason when
// the line is bad.
bool ReadPart(std::string_view line, PartsCatalogue& catalogue, std::string& reason) {
    const std::vector<std::string_view> fields = Fields(line);
    const std::string_view kind = fields.front();
    if (kind == "cassette") {
        if (fields.size() != 5) {
            reason = "a cassette line has five fields: cassette | speeds | name | teeth | source";
            return false;
        }
        Cassette cassette;
        const std::optional<int> speeds = WholeNumber(fields[1]);
        if (!speeds || *speeds < 1 || *speeds > static_cast<int>(kMostCogs)) {
            reason = "the speeds \"" + std::string(fields[1]) + "\" are not a number from 1 to 13";
            return false;
        }
        cassette.speeds = *speeds;
        cassette.name = fields[2];
        std::optional<std::vector<std::uint16_t>> teeth = Teeth(fields[3], reason);
        if (!teeth) {
            return false;
        }
        cassette.teeth = std::move(*teeth);
        cassette.source = fields[4];
        if (cassette.name.empty()) {
            reason = "the cassette has no name";
            return false;
        }
        if (cassette.teeth.size() != static_cast<std::size_t>(cassette.speeds)) {
            reason = "a " + std::to_string(cassette.speeds) + "-speed cassette needs " +
                     std::to_string(cassette.speeds) + " sprockets, not " +
                     std::to_string(cassette.teeth.size());
            return false;
        }
        if (!StrictlyIncreasing(cassette.teeth)) {
            reason = "the sprockets of a cassette go from the smallest to the largest, each "
                     "larger than the one before";
            return false;
        }
        if (cassette.source.empty()) {
            reason = "the source of the teeth is missing";
            return false;
        }
        const bool listed = std::any_of(
            catalogue.cassettes.begin(), catalogue.cassettes.end(), [&](const Cassette& other) {
                return other.speeds == cassette.speeds && other.name == cassette.name;
            });
        if (listed) {
            reason = "the " + std::to_string(cassette.speeds) + "-speed cassette " + cassette.name +
                     " is listed twice";
            return false;
        }
        catalogue.cassettes.push_back(std::move(cassette));
        return true;
    }
    if (kind == "chainset") {
        if (fields.size() != 4) {
            reason = "a chainset line has four fields: chainset | name | teeth | source";
            return false;
        }
        Chainset chainset;
        chainset.name = fields[1];
        std::optional<std::vector<std::uint16_t>> teeth = Teeth(fields[2], reason);
        if (!teeth) {
            return false;
        }
        chainset.teeth = std::move(*teeth);
        chainset.source = fields[3];
        if (chainset.name.empty()) {
            reason = "the chainset has no name";
            return false;
        }
        if (chainset.teeth.size() > kMostRings) {
            reason = "a chainset has at most 3 rings, not " + std::to_string(chainset.teeth.size());
            return false;
        }
        if (!StrictlyDecreasing(chainset.teeth)) {
            reason = "the rings of a chainset go from the largest to the smallest, each smaller "
                     "than the one before";
            return false;
        }
        if (chainset.source.empty()) {
            reason = "the source of the teeth is missing";
            return false;
        }
        const bool listed =
            std::any_of(catalogue.chainsets.begin(), catalogue.chainsets.end(),
                        [&](const Chainset& other) { return other.name == chainset.name; });
        if (listed) {
            reason = "the chainset " + chainset.name + " is listed twice";
            return false;
        }
        catalogue.chainsets.push_back(std::move(chainset));
        return true;
    }
    reason = "a line starts with \"cassette\" or \"chainset\", not \"" + std::string(kind) + "\"";
    return false;
}

} // namespace

std::optional<PartsCatalogue> ParsePartsCatalogue(std::string_view text, std::string& error) {
    PartsCatalogue catalogue;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string reason;
        if (!ReadPart(line, catalogue, reason)) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        }
    }
    error.clear();
    return catalogue;
}

const PartsCatalogue& BuiltInPartsCatalogue() {
    // The built-in file is checked by the tests, so a failure here cannot reach a user; an empty
    // catalogue then only leaves the chooser without choices.
    static const PartsCatalogue catalogue = [] {
        std::string error;
        return ParsePartsCatalogue(BuiltInPartsText(), error).value_or(PartsCatalogue{});
    }();
    return catalogue;
}

} // namespace dentelo
