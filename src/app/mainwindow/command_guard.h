#pragma once

#include <functional>

class QWidget;

namespace dentelo {

class DialogSeam;

// Runs a command so that no exception reaches the event loop: an error stops the command and
// is shown in the application's error box, and the program goes on. False when it was stopped.
bool RunGuarded(DialogSeam& dialogs, QWidget* parent, const std::function<void()>& command);

} // namespace dentelo
