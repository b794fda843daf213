#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace dentelo {

// Asks for the crank length that the gain ratio is computed with: 100.0 to 250.0 mm in steps
// of half a millimetre.
class CrankLengthDialog final : public QDialog {
    Q_OBJECT

public:
    CrankLengthDialog(int crankTenths, QWidget* parent = nullptr);

    // The length shown, in tenths of a millimetre, moved to the nearest half millimetre.
    int CrankTenths() const;

private:
    QDoubleSpinBox* m_length = nullptr;
};

// Chooses a tyre by its rim and width, or takes a size typed as riders write it; shows the
// wheel diameter it gives, or why it cannot be read.
class TyreSizeDialog final : public QDialog {
    Q_OBJECT

public:
    // Starts with `size` when it is given, else with 28-622.
    TyreSizeDialog(const QString& size, QWidget* parent = nullptr);

    QString SizeText() const;

private:
    void ShowChosenSize();
    void ShowDiameter();

    QComboBox* m_rim = nullptr;
    QSpinBox* m_width = nullptr;
    QLineEdit* m_size = nullptr;
    QLabel* m_diameter = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace dentelo
