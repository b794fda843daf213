#pragma once

class QGroupBox;
class QMenu;

namespace dentelo {

// Makes the desktop's style the application's, with the few icons that start-up need not make
// made when they are first drawn.
void InstallApplicationStyle();

// Draws a group box as every window of the program shows it: the caption set into the frame's
// top line and the frame around the whole box, so the controls placed in it stand inside the
// frame.
void UseGroupFrame(QGroupBox& box);

// Gives a menu the desktop's style, but with disabled items highlighted under the pointer like
// the others, so their hints reach the status line too.
void UseMenuStyle(QMenu& menu);

} // namespace dentelo
