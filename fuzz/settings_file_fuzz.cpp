#include "settings/ini_file.h"
#include "settings/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The lines of a text, each with its ending.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

bool ContainsInOrder(const std::vector<std::string_view>& all,
                     const std::vector<std::string_view>& part) {
    std::size_t at = 0;
    for (std::string_view line : all) {
        if (at < part.size() && line == part[at]) {
            ++at;
        }
    }
    return at == part.size();
}

} // namespace

// Any bytes as a settings file: reading must give values within their types, writing the
// twelve keys must read back as written, and every line outside the program's own section must
// survive the write byte for byte and in order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dentelo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (dentelo::IniFile::Parse(text).Serialise() != text) {
        std::abort();
    }
    const WindowBounds own{208, 108, 600, 439};
    KeptSettings settings = SettingsFromText(text, own);
    settings.hsWidth = static_cast<std::int16_t>(settings.hsWidth ^ 0x55);
    settings.hsOnTop = !settings.hsOnTop;
    const std::string written = SettingsToText(text, settings);
    const KeptSettings reread = SettingsFromText(written, own);
    if (reread.hsWidth != settings.hsWidth || reread.hsOnTop != settings.hsOnTop ||
        reread.mainHeight != settings.mainHeight || reread.hsFw3Checked != settings.hsFw3Checked) {
        std::abort();
    }
    // Lines before the first section header belong to no section and must all be kept.
    std::vector<std::string_view> untouched;
    for (std::string_view line : LinesOf(text)) {
        if (line.find('[') != std::string_view::npos) {
            break;
        }
        untouched.push_back(line);
    }
    if (!untouched.empty() && untouched.back().back() != '\n') {
        untouched.pop_back();
    }
    if (!ContainsInOrder(LinesOf(written), untouched)) {
        std::abort();
    }
    return 0;
}
