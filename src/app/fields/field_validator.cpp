#include "field_validator.h"

#include "entry_field.h"

namespace dentelo {

FieldValidator::FieldValidator(const EntryField& field, QObject* parent)
    : QValidator(parent), m_field(field) {}

QValidator::State FieldValidator::validate(QString& input, int&) const {
    const std::string separator = EntryField::DecimalSeparator();
    if (MaskAdmits(m_field.Spec(), input.toStdString(), separator)) {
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
