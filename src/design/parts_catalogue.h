#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dentelo {

// A cassette as it is sold: its cogs from the smallest up.
struct Cassette {
    int speeds = 0;
    // As riders say it, for example "11-34".
    std::string name;
    std::vector<std::uint16_t> teeth;
    // The public table the teeth were checked against: a URL or a repository path.
    std::string source;
};

// A chainset as it is sold: its rings from the largest down.
struct Chainset {
    std::string name;
    std::vector<std::uint16_t> teeth;
    std::string source;
};

struct PartsCatalogue {
    std::vector<Cassette> cassettes;
    std::vector<Chainset> chainsets;
};

// Parses the text of a parts file (the format is described at the top of data/drivetrains.txt):
// one cassette or chainset a line, fields separated by "|", with comment lines starting with "#".
// A bad line gives no catalogue and an error naming its line number.
std::optional<PartsCatalogue> ParsePartsCatalogue(std::string_view text, std::string& error);

// The parts file the program was built with.
const PartsCatalogue& BuiltInPartsCatalogue();

} // namespace dentelo
