#include "sheet_printing.h"

#include "print/sheet_composition.h"
#include "printer_document.h"

#include <QMarginsF>
#include <QPageSize>

namespace dentelo {

QPageLayout SheetFilePageLayout() {
    constexpr qreal kMarginPoints = 12.0;
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                       QPageLayout::Point);
}

void PrintDesignSheet(QPrinter& printer, const DesignSheet& sheet) {
    PrinterDocument document(printer);
    const int linePitch = MeasureLinePitch(document.Metrics());
    document.Begin(SheetDocumentName(sheet));
    ComposeDesignSheet(document.Page(), sheet, linePitch);
    document.End();
}

} // namespace dentelo
