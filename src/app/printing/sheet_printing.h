#pragma once

#include "print/design_sheet.h"

class QPrinter;

namespace dentelo {

// Prints the sheet as one job of one page on `printer`: the line pitch measured on the printer,
// the heading's first 31 characters as the job's name, the page drawn, the job ended. Throws
// UserError when the printer fails.
void PrintDesignSheet(QPrinter& printer, const DesignSheet& sheet);

} // namespace dentelo
