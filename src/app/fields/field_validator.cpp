#include "field_validator.h"

#include "entry_field.h"

#include <algorithm>

namespace dentelo {

FieldValidator::FieldValidator(const EntryField& field, QObject* parent)
    : QValidator(parent), m_field(field) {}

QValidator::State FieldValidator::validate(QString& input, int& position) const {
    const FieldSpec& spec = m_field.Spec();
    const std::string separator = EntryField::DecimalSeparator();
    if (MaskAdmits(spec, input.toStdString(), separator)) {
        return Acceptable;
    }
    // A text too long for a description is cut to fit, never refused.
    const qsizetype positions = static_cast<qsizetype>(spec.mask.size());
    if (spec.type == FieldType::Text && input.size() > positions &&
        MaskAdmits(spec, input.left(positions).toStdString(), separator)) {
        input.truncate(positions);
        position = std::min(position, static_cast<int>(positions));
        return Acceptable;
    }
    const QString current = m_field.text();
    if (input.size() < current.size() &&
        !MaskAdmits(m_field.Spec(), current.toStdString(), separator)) {
        return Acceptable;
    }
    return Invalid;
}

} // namespace dentelo
