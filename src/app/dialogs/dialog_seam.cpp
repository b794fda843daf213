#include "dialog_seam.h"

namespace dentelo {

void ShowApplicationError(DialogSeam& dialogs, QWidget* parent, const QString& errorText) {
    dialogs.ShowError(parent, QString::fromLatin1(kApplicationTitle), errorText + u'.');
}

void ShowFieldError(DialogSeam& dialogs, QWidget* parent, const QString& errorText) {
    dialogs.ShowError(parent, QString::fromLatin1(kFieldErrorCaption), errorText);
}

} // namespace dentelo
