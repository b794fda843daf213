#pragma once

#include "print/design_sheet.h"

#include <QPageLayout>

class QPrinter;

namespace dentelo {

// The page of a sheet printed to a PDF file unless the user chooses another: US Letter,
// portrait, with margins of a sixth of an inch, a whole number of points, so the printable area
// starts at dot (50, 50) of the page.
QPageLayout SheetFilePageLayout();

// Prints the sheet as one job of one page on `printer`: the line pitch measured on the printer,
// the heading's first 31 characters as the job's name, the page drawn, the job ended. Throws
// UserError when the printer fails.
void PrintDesignSheet(QPrinter& printer, const DesignSheet& sheet);

} // namespace dentelo
