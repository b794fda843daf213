#pragma once

class QGroupBox;

namespace dentelo {

// Draws a group box as every window of the program shows it: the caption set into the frame's
// top line and the frame around the whole box, so the controls placed in it stand inside the
// frame.
void UseGroupFrame(QGroupBox& box);

} // namespace dentelo
