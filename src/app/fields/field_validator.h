#pragma once

#include <QValidator>

namespace dentelo {

class EntryField;

// Lets into a field only what its mask admits; a description too long is cut to fit. A longer
// text that the program put there (a value out of range from a file) may still be shortened.
class FieldValidator final : public QValidator {
public:
    FieldValidator(const EntryField& field, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    const EntryField& m_field;
};

} // namespace dentelo
