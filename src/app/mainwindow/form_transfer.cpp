#include "form_transfer.h"

#include "app/fields/entry_field.h"
#include "radio_group.h"

namespace dentelo {

namespace {

FieldValue Integer(std::int64_t value) {
    FieldValue field;
    field.integer = value;
    return field;
}

} // namespace

void FormTransfer::BufferToForm(const DesignState& state) {
    const TransferBuffer& buffer = state.buffer;
    FieldValue desc;
    desc.text = buffer.Desc();
    m_widgets.descriptionField->SetValue(desc);
    for (int i = 1; i <= layout::kRings; ++i) {
        m_widgets.chainRingFields[i - 1]->SetValue(Integer(buffer.Ring(i)));
    }
    for (int j = 1; j <= layout::kCogs; ++j) {
        m_widgets.cogFields[j - 1]->SetValue(Integer(buffer.Cog(j)));
    }
    FieldValue wheel;
    wheel.real = buffer.WheelDia();
    m_widgets.wheelDiameterField->SetValue(wheel);
    m_widgets.lowCadenceField->SetValue(Integer(buffer.LoCade()));
    m_widgets.highCadenceField->SetValue(Integer(buffer.HiCade()));
    m_widgets.displayGroup->SetItemIndex(state.dispModeWord);
}

void FormTransfer::FormToBuffer(DesignState& state) {
    TransferBuffer& buffer = state.buffer;
    buffer.SetDesc(m_widgets.descriptionField->Value().text);
    for (int i = 1; i <= layout::kRings; ++i) {
        buffer.SetRing(
            i, static_cast<std::uint16_t>(m_widgets.chainRingFields[i - 1]->Value().integer));
    }
    for (int j = 1; j <= layout::kCogs; ++j) {
        buffer.SetCog(j, static_cast<std::uint16_t>(m_widgets.cogFields[j - 1]->Value().integer));
    }
    buffer.SetWheelDia(m_widgets.wheelDiameterField->Value().real);
    buffer.SetLoCade(static_cast<std::uint8_t>(m_widgets.lowCadenceField->Value().integer));
    buffer.SetHiCade(static_cast<std::uint8_t>(m_widgets.highCadenceField->Value().integer));
    state.dispModeWord = static_cast<std::int16_t>(m_widgets.displayGroup->ItemIndex());
}

} // namespace dentelo
