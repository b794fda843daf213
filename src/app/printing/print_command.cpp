#include "print_command.h"

#include "print_host.h"
#include "sheet_printing.h"

namespace dentelo {

namespace {

const QString kPrintingStatus = QStringLiteral(" Printing.  Please wait...");

} // namespace

PrintCommand::PrintCommand(PrintHost& host) : m_host(host), m_printer(QPrinter::HighResolution) {}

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
    m_host.RunPageSetupDialog(m_printer);
}

} // namespace dentelo
