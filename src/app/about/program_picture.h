#pragma once

#include <QImage>

namespace dentelo {

// The program's picture: a chain ring and two cogs joined by the chain, 96 x 72 pixels in the
// 16 standard colours.
QImage ProgramPicture();

} // namespace dentelo
