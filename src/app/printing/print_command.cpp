#include "print_command.h"

#include "print_host.h"
#include "render/sheet_printing.h"

namespace dentelo {

namespace {

const QString kPrintingStatus = QStringLiteral(" Printing.  Please wait...");

} // namespace

PrintCommand::PrintCommand(PrintHost& host) : m_host(host), m_printer(QPrinter::HighResolution) {
    // Without an installed printer Qt starts on a PDF file; its page is then the one that
    // dentelo-report --pdf prints on, so both give the same sheet. An installed printer keeps
    // its own paper.
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        m_printer.setPageLayout(SheetFilePageLayout());
    }
}

void PrintCommand::FilePrint() {
    if (!m_host.RunPrintDialog(m_printer)) {
        return;
    }
    m_host.SetStatusText(kPrintingStatus);
    try {
        m_host.LayOutForPrint();
        m_host.UpdateHalfStepList();
        PrintDesignSheet(m_printer, m_host.CurrentSheet());
    } catch (...) {
        m_host.SetStatusText(QString());
        m_host.LayOutForScreen();
        throw;
    }
    m_host.SetStatusText(QString());
    m_host.LayOutForScreen();
}

void PrintCommand::FilePrintSetup() {
    m_host.RunPrintSetupDialog(m_printer);
}

} // namespace dentelo
