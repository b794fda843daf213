#include "field_validator.h"

#include "entry_field.h"

#include <algorithm>

namespace dentelo {

FieldValidator::FieldValidator(const EntryField& field, QObject* parent)
    : QValidator(parent), m_field(field) {}

QValidator::State FieldValidator::validate(QString& input, int& position) const {
    const FieldFormat& format = m_field.Format();
    const std::string separator = EntryField::DecimalSeparator();
    if (MaskAdmits(format, input.toStdString(), separator)) {
        return Acceptable;
    }
    // A text too long for a description is cut to fit, never refused.
    const qsizetype positions = static_cast<qsizetype>(format.mask.size());
    if (format.type == FieldType::Text && input.size() > positions &&
        MaskAdmits(format, input.left(positions).toStdString(), separator)) {
        input.truncate(positions);
        position = std::min(position, static_cast<int>(positions));
        return Acceptable;
    }
    const QString current = m_field.text();
    if (input.size() < current.size() &&
        !MaskAdmits(m_field.Format(), current.toStdString(), separator)) {
        return Acceptable;
    }
    return Invalid;
}

} // namespace dentelo
