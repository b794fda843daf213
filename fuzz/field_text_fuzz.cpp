#include "fields/field_formats.h"
#include "fields/field_value.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any text typed into any kind of entry field: the mask check and the check on leaving the
// field must not fail, and an accepted value the mask admits must come back unchanged through
// the text the field then shows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dentelo;
    if (size == 0) {
        return 0;
    }
    static const FieldFormat kFormats[] = {DescriptionFormat(), TeethFormat(), WheelDiaFormat(),
                                           CadenceFormat(), GearDiffFormat()};
    const FieldFormat& format = kFormats[data[0] % 5];
    const std::string_view separator = (data[0] & 0x80) ? "," : ".";
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool admitted = MaskAdmits(format, text, separator);
    const FieldCheck check = CheckFieldText(format, text, separator);
    if (check.verdict == FieldVerdict::Accepted) {
        if (!FieldValueInRange(format, check.value)) {
            std::abort();
        }
        const std::string shown = FieldValueText(format, check.value, separator);
        const FieldCheck again = CheckFieldText(format, shown, separator);
        if (admitted &&
            (again.verdict != FieldVerdict::Accepted || !(again.value == check.value))) {
            std::abort();
        }
    }
    FieldVerdictText(check.verdict);
    std::string encoded;
    EncodeFieldText(text, encoded);
    return 0;
}
