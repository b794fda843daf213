#pragma once

namespace dentelo {

// Gives the running application the program's name, icon, desktop entry and fonts, and lets
// only the main window's closing end the run. Called once, right after the QApplication is made.
void SetUpApplication();

} // namespace dentelo
