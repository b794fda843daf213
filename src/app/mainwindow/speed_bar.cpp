#include "hint_text.h"
#include "main_window_widgets.h"
#include "speed_bar_pictures.h"

#include <QFrame>
#include <QToolButton>

namespace dentelo {

namespace {

QToolButton* SpeedButton(QFrame* bar, const char* name, int left, SpeedBarPicture picture,
                         const QString& hint) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 4, 25, 25);
    button->setIcon(SpeedBarIcon(picture));
    button->setIconSize(QSize(16, 16));
    // A speed button never takes the focus, so clicking one leaves the entry fields alone.
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(*button, hint, true);
    return button;
}

} // namespace

void BuildSpeedBar(MainFormWidgets& w) {
    w.newFileBtn = SpeedButton(w.speedBar, "NewFileBtn", 8, SpeedBarPicture::New,
                               QStringLiteral("New| Create a new design."));
    w.openFileBtn = SpeedButton(w.speedBar, "OpenFileBtn", 32, SpeedBarPicture::Open,
                                QStringLiteral("Open| Open an existing design file."));
    w.saveFileBtn = SpeedButton(w.speedBar, "SaveFileBtn", 56, SpeedBarPicture::Save,
                                QStringLiteral("Save| Save the current design."));
    w.printBtn = SpeedButton(w.speedBar, "PrintBtn", 80, SpeedBarPicture::Print,
                             QStringLiteral("Print| Print the design."));
    w.halfStepBtn = SpeedButton(w.speedBar, "HalfStepBtn", 116, SpeedBarPicture::HalfStep,
                                QStringLiteral("Half-Step| Display the Half-Step ratios."));
    w.exitBtn = SpeedButton(w.speedBar, "ExitBtn", 240, SpeedBarPicture::Exit,
                            QStringLiteral("Exit| Exit Dentelo"));
    w.saveFileBtn->setEnabled(false);
    w.printBtn->setEnabled(false);
    w.halfStepBtn->setEnabled(false);
}

} // namespace dentelo
