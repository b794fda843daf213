#pragma once

#include "app/printing/print_host.h"

namespace dentelo {

class HalfStepDlg;
class TMainForm;

// The print commands' view of the program: the main window's design, chart and dialogs, and
// the half-step window's list and include boxes.
class MainFormPrintHost final : public PrintHost {
public:
    MainFormPrintHost(TMainForm& form, HalfStepDlg& halfStep)
        : m_form(form), m_halfStep(halfStep) {}

    bool RunPrintDialog(QPrinter& printer) override;
    void RunPrintSetupDialog(QPrinter& printer) override;
    void SetStatusText(const QString& text) override;
    void LayOutForPrint() override;
    void LayOutForScreen() override;
    void UpdateHalfStepList() override;
    DesignSheet CurrentSheet() override;

private:
    TMainForm& m_form;
    HalfStepDlg& m_halfStep;
};

} // namespace dentelo
