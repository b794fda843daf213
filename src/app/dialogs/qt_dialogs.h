#pragma once

#include "dialog_seam.h"

namespace dentelo {

// The dialogs of the desktop: Qt's message box, file dialogs and print dialog, the last also
// in the role of the printer set-up.
class QtDialogs final : public DialogSeam {
public:
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;
    std::optional<QString> GetOpenFileName(QWidget* parent,
                                           const FileDialogRequest& request) override;
    std::optional<QString> GetSaveFileName(QWidget* parent,
                                           const FileDialogRequest& request) override;
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override;
    bool RunPrintSetupDialog(QWidget* parent, QPrinter& printer) override;
    SaveChangesAnswer AskSaveChanges(QWidget* parent, const QString& caption,
                                     const QString& text) override;
    std::optional<ChartExportChoice> AskChartExport(QWidget* parent,
                                                    const ChartExportChoice& initial) override;
};

} // namespace dentelo
