#pragma once

#include <QIcon>

namespace dentelo {

enum class SpeedBarPicture { New, Open, Save, Print, HalfStep, Exit };

// The small pictures of the speed bar's buttons, drawn here; Qt greys them when a button is
// disabled.
QIcon SpeedBarIcon(SpeedBarPicture picture);

} // namespace dentelo
