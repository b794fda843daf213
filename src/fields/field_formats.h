#pragma once

#include "fields/field_value.h"

#include <string>

namespace dentelo {

// Types, ranges and masks of the design's entry fields, shared by the main window, the tests
// and the fuzzer.
inline FieldFormat DescriptionFormat() {
    return {FieldType::Text, 0, 0, std::string(25, 'X')};
}
inline FieldFormat TeethFormat() {
    return {FieldType::Word, 0, 99, "99"};
}
inline FieldFormat WheelDiaFormat() {
    return {FieldType::Real, 0, 99, "##.#"};
}
inline FieldFormat CadenceFormat() {
    return {FieldType::Byte, 0, 255, "999"};
}
inline FieldFormat GearDiffFormat() {
    return {FieldType::SignedWord, 0, 99, "ii"};
}

} // namespace dentelo
