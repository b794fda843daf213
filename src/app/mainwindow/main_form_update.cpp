#include "app/fields/entry_field.h"
#include "chart/chart_layout.h"
#include "chart/chart_painting.h"
#include "chart_surface.h"
#include "main_form.h"
#include "settings/kept_settings.h"

#include <QAction>
#include <QFrame>
#include <QToolButton>

namespace dentelo {

void TMainForm::ScreenUpdate() {
    m_transfer.FormToBuffer(m_design);
    BufferToRecord(m_design, m_kept.hsOnTop);
    LayOutForScreen();
    m_widgets.paintBox->repaint();
}

void TMainForm::DispGroupClick() {
    m_design.record.SetDispMode(static_cast<std::int16_t>(DispGroupIndex()));
    LayOutForScreen();
    m_widgets.paintBox->repaint();
}

ChartArea TMainForm::PlotArea() const {
    return {m_widgets.plotPanel->width(), m_widgets.plotPanel->height()};
}

void TMainForm::LayOutForScreen() {
    LayOut(PlotArea());
}

void TMainForm::LayOutForPrint() {
    LayOut(kPrintArea);
}

void TMainForm::LayOut(ChartArea area) {
    const LayoutOutcome outcome =
        LayOutChart(m_design.record, DisplayOptionOfIndex(DispGroupIndex()), area,
                    DecimalSeparator(), m_tables);
    FieldValue difference;
    difference.integer = outcome.gearDifference;
    m_widgets.gearDiffField->SetValue(difference);
    EnableHalfStepCommands(outcome.halfStepEnabled);
}

void TMainForm::UpdateHalfStepList() {
    if (m_halfStepListUpdater) {
        m_halfStepListUpdater();
    }
}

void TMainForm::PaintBoxPaint(Canvas& canvas) {
    UpdateHalfStepList();
    PaintChart(canvas, m_tables, m_widgets.plotPanel->width());
}

void TMainForm::EnableSaveCommands() {
    m_widgets.fileSaveItem->setEnabled(true);
    m_widgets.fileSaveAsItem->setEnabled(true);
    m_widgets.saveFileBtn->setEnabled(true);
}

void TMainForm::EnablePrintCommands() {
    m_widgets.filePrintItem->setEnabled(true);
    m_widgets.printBtn->setEnabled(true);
}

void TMainForm::EnableHalfStepCommands(bool enabled) {
    m_widgets.halfStepBtn->setEnabled(enabled);
    m_widgets.halfStepShowItem->setEnabled(enabled);
}

void TMainForm::ShowControlPanel() {
    m_widgets.controlPanel->show();
    ArrangeRegions(m_widgets, size());
}

} // namespace dentelo
