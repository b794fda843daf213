#pragma once

#include <QIcon>

namespace dentelo {

// The 16 x 16 pictures drawn left of the captions of the windows' push buttons.
QIcon CloseGlyph();
QIcon HelpGlyph();
QIcon OkGlyph();

} // namespace dentelo
