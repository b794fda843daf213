#pragma once

#include "app/fields/field_value.h"

#include <string>

namespace dentelo {

// Types, ranges and masks of the main window's entry fields.
inline FieldSpec DescriptionSpec() {
    return {FieldType::Text, 0, 0, std::string(25, 'X')};
}
inline FieldSpec TeethSpec() {
    return {FieldType::Word, 0, 99, "99"};
}
inline FieldSpec WheelDiaSpec() {
    return {FieldType::Real, 0, 99.0L, "##.#"};
}
inline FieldSpec CadenceSpec() {
    return {FieldType::Byte, 0, 255, "999"};
}
inline FieldSpec GearDiffSpec() {
    return {FieldType::SignedWord, 0, 99, "ii"};
}

} // namespace dentelo
