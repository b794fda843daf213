#pragma once

#include <QString>

namespace dentelo {

// The name of a new design that has not been saved yet.
inline constexpr const char* kNoName = "NONAME";

// "Dentelo" before any design; "Dentelo - (name)" with the part of the file name after its
// last directory separator once there is one.
QString MainCaption(const QString& designFileName);

} // namespace dentelo
