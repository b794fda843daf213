#pragma once

#include <QIcon>

namespace dentelo {

// The program's icon, a chain ring and cogs, in every size it was drawn at (16 to 256 pixels).
QIcon ProgramIcon();

} // namespace dentelo
