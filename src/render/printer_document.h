#pragma once

#include "chart/canvas.h"

#include <QPainter>

#include <memory>
#include <string>

class QPrinter;

namespace dentelo {

class PainterCanvas;

// The dots per inch the sheet's positions are laid out in. Qt's printer units are whatever the
// program sets (screen pixels by default), so every job sets these.
inline constexpr int kSheetDotsPerInch = 300;

// One print job on a QPrinter: measured before it begins, drawn on one page in the printer's
// device units with the origin at the printable area's top-left corner, then ended. Failures
// are UserError with the printer's wording. A job that is dropped before it ends is aborted.
class PrinterDocument {
public:
    explicit PrinterDocument(QPrinter& printer);
    ~PrinterDocument();
    PrinterDocument(const PrinterDocument&) = delete;
    PrinterDocument& operator=(const PrinterDocument&) = delete;

    // Measures on the printer with no document begun.
    Canvas& Metrics();

    void Begin(const std::string& documentName);
    // The page; valid between Begin and End.
    Canvas& Page();
    void End();

private:
    QPrinter& m_printer;
    std::unique_ptr<Canvas> m_metrics;
    QPainter m_painter;
    std::unique_ptr<PainterCanvas> m_page;
};

} // namespace dentelo
