#include "dialog_seam.h"

namespace dentelo {

void ShowApplicationError(DialogSeam& dialogs, QWidget* parent, const QString& errorText) {
    dialogs.ShowError(parent, QString::fromLatin1(kApplicationTitle), errorText + u'.');
}

SaveChangesAnswer AskSaveDesignChanges(DialogSeam& dialogs, QWidget* parent) {
    return dialogs.AskSaveChanges(
        parent, QString::fromLatin1(kApplicationTitle),
        QStringLiteral("The design has been changed.\nDo you want to save your changes?"));
}

void ShowFieldError(DialogSeam& dialogs, QWidget* parent, const QString& errorText) {
    dialogs.ShowError(parent, QString::fromLatin1(kFieldErrorCaption), errorText);
}

} // namespace dentelo
