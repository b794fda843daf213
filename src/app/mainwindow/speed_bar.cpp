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

void BuildSpeedBar(MainWindowWidgets& w) {
    w.newFileButton = SpeedButton(w.speedBar, "NewFileBtn", 8, SpeedBarPicture::New,
                                  QStringLiteral("New| Create a new design."));
    w.openFileButton = SpeedButton(w.speedBar, "OpenFileBtn", 32, SpeedBarPicture::Open,
                                   QStringLiteral("Open| Open an existing design file."));
    w.saveFileButton = SpeedButton(w.speedBar, "SaveFileBtn", 56, SpeedBarPicture::Save,
                                   QStringLiteral("Save| Save the current design."));
    w.printButton = SpeedButton(w.speedBar, "PrintBtn", 80, SpeedBarPicture::Print,
                                QStringLiteral("Print| Print the design."));
    w.halfStepButton = SpeedButton(w.speedBar, "HalfStepBtn", 116, SpeedBarPicture::HalfStep,
                                   QStringLiteral("Half-Step| Display the Half-Step ratios."));
    w.exitButton = SpeedButton(w.speedBar, "ExitBtn", 240, SpeedBarPicture::Exit,
                               QStringLiteral("Exit| Exit Dentelo"));
    w.saveFileButton->setEnabled(false);
    w.printButton->setEnabled(false);
    w.halfStepButton->setEnabled(false);
}

} // namespace dentelo
