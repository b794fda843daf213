#pragma once

#include "dialog_seam.h"

namespace dentelo {

// The dialogs of the desktop: Qt's message box, file dialogs, print and page set-up dialogs.
class QtDialogs final : public DialogSeam {
public:
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;
    std::optional<QString> GetOpenFileName(QWidget* parent,
                                           const FileDialogRequest& request) override;
    std::optional<QString> GetSaveFileName(QWidget* parent,
                                           const FileDialogRequest& request) override;
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override;
    bool RunPageSetupDialog(QWidget* parent, QPrinter& printer) override;
};

} // namespace dentelo
