#pragma once

#include <QPrinter>

namespace dentelo {

class PrintHost;

// The File menu's Print and Print Setup. The one printer is kept for the whole run, so what
// either dialog chooses stays in force for later jobs; it is never stored.
class PrintCommand {
public:
    explicit PrintCommand(PrintHost& host);

    // Prints the design sheet after the print dialog, or does nothing when it is cancelled.
    // A printer error clears the status line and restores the screen layout before it goes
    // on to the error box.
    void FilePrint();
    void FilePrintSetup();

    QPrinter& Printer() { return m_printer; }

private:
    PrintHost& m_host;
    QPrinter m_printer;
};

} // namespace dentelo
