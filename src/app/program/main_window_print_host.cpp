#include "main_window_print_host.h"

#include "app/dialogs/dialog_seam.h"
#include "app/halfstepwindow/half_step_window.h"
#include "app/mainwindow/main_window.h"

namespace dentelo {

bool MainFormPrintHost::RunPrintDialog(QPrinter& printer) {
    return m_form.Dialogs().RunPrintDialog(&m_form, printer);
}

void MainFormPrintHost::RunPrintSetupDialog(QPrinter& printer) {
    m_form.Dialogs().RunPrintSetupDialog(&m_form, printer);
}

void MainFormPrintHost::SetStatusText(const QString& text) {
    m_form.SetStatusText(text);
}

void MainFormPrintHost::LayOutForPrint() {
    m_form.LayOutForPrint();
}

void MainFormPrintHost::LayOutForScreen() {
    m_form.LayOutForScreen();
}

void MainFormPrintHost::UpdateHalfStepList() {
    m_halfStep.UpdateHalfStepList();
}

DesignSheet MainFormPrintHost::CurrentSheet() {
    SheetOptions options;
    options.displayItem = m_form.DispGroupIndex();
    options.includes = m_halfStep.IncludedRings();
    options.decimalSeparator = TMainForm::DecimalSeparator();
    return BuildDesignSheet(m_form.Design(), m_form.Tables(), options);
}

} // namespace dentelo
