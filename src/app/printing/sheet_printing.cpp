#include "sheet_printing.h"

#include "print/sheet_composition.h"
#include "printer_document.h"

namespace dentelo {

void PrintDesignSheet(QPrinter& printer, const DesignSheet& sheet) {
    PrinterDocument document(printer);
    const int linePitch = MeasureLinePitch(document.Metrics());
    document.Begin(SheetDocumentName(sheet));
    ComposeDesignSheet(document.Page(), sheet, linePitch);
    document.End();
}

} // namespace dentelo
