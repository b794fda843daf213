#include "command_guard.h"

#include "app/dialogs/dialog_seam.h"

#include <exception>

namespace dentelo {

bool RunGuarded(DialogSeam& dialogs, QWidget* parent, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        ShowApplicationError(dialogs, parent, QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace dentelo
