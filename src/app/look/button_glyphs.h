#pragma once

#include <QIcon>

namespace dentelo {

// The 16 x 16 pictures drawn left of the captions of the windows' push buttons, each also in
// the larger sizes that screens of a device pixel ratio of 2 or 3 draw it at.
QIcon CloseGlyph();
QIcon HelpGlyph();
QIcon OkGlyph();

} // namespace dentelo
