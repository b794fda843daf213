#pragma once

class QPrinter;
class QWidget;

namespace dentelo {

// The platform's print dialog with its default choices (printer, copies, printing to a PDF
// file) and no page range or selection; false when cancelled.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

// The platform's page set-up dialog for `printer`.
void ShowPageSetupDialog(QPrinter& printer, QWidget* parent);

} // namespace dentelo
