#pragma once

#include "print/design_sheet.h"

#include <QString>

class QPrinter;

namespace dentelo {

// What the print commands need of the main window. Dialogs come through here so tests answer
// them without a person.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // The platform's print dialog on `printer`; false when the user cancels.
    virtual bool RunPrintDialog(QPrinter& printer) = 0;
    // The platform's printer set-up dialog on `printer`; its answer changes nothing else.
    virtual void RunPrintSetupDialog(QPrinter& printer) = 0;
    virtual void SetStatusText(const QString& text) = 0;
    // The chart laid out for the 360 x 360 print area, and again for the window's plot area.
    virtual void LayOutForPrint() = 0;
    virtual void LayOutForScreen() = 0;
    // The half-step window recomputes its list under its include boxes, shown or hidden.
    virtual void UpdateHalfStepList() = 0;
    // The sheet of the design as the last update cycle committed it, under the selected display
    // item and the half-step window's include boxes.
    virtual DesignSheet CurrentSheet() = 0;
};

} // namespace dentelo
