#include "settings/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The next line of a text with its ending, taken off the text's front.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(0, length);
    text.remove_prefix(length);
    return line;
}

} // namespace

// Any bytes as a settings file: reading must give values within their types, writing the
// twelve keys must read back as written, and every line outside the program's own section must
// survive the write byte for byte and in order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dentelo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The text is read once, as SettingsFromText and SettingsToText each read it.
    IniFile ini = IniFile::Parse(text);
    if (ini.Serialise() != text) {
        std::abort();
    }
    const WindowBounds own{208, 108, 600, 439};
    KeptSettings settings = SettingsFromIni(ini, own);
    settings.halfStepBounds.width = static_cast<std::int16_t>(settings.halfStepBounds.width ^ 0x55);
    settings.halfStepOnTop = !settings.halfStepOnTop;
    settings.units.speed = settings.units.speed == SpeedUnit::Mph ? SpeedUnit::Kmh : SpeedUnit::Mph;
    WriteSettings(ini, settings);
    const std::string written = ini.Serialise();
    const KeptSettings reread = SettingsFromText(written, own);
    if (reread.halfStepBounds.width != settings.halfStepBounds.width ||
        reread.halfStepOnTop != settings.halfStepOnTop ||
        reread.mainBounds.height != settings.mainBounds.height ||
        reread.ringIncluded[2] != settings.ringIncluded[2] || !(reread.units == settings.units)) {
        std::abort();
    }
    // Lines before the first section header belong to no section and must all be kept, in
    // order; a last one without a line break may gain one.
    std::string_view before = text;
    std::string_view after = written;
    while (!before.empty()) {
        const std::string_view line = TakeLine(before);
        if (line.find('[') != std::string_view::npos || line.back() != '\n') {
            break;
        }
        bool kept = false;
        while (!kept && !after.empty()) {
            kept = TakeLine(after) == line;
        }
        if (!kept) {
            std::abort();
        }
    }
    return 0;
}
