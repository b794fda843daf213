#include "about_box.h"

#include "app/halfstepwindow/bevel_line.h"
#include "app/halfstepwindow/bevel_panel.h"
#include "app/halfstepwindow/button_glyphs.h"
#include "app/halfstepwindow/design_font.h"
#include "program_picture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace dentelo {

namespace {

QLabel* MakeLabel(const QString& name, const QString& text, QRect place, const QFont& font,
                  const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

} // namespace

QStringList AboutBox::ContactLines() {
    return {"Dentelo gear designer", "The Dentelo project",
            "Questions, ideas and faults:", "the Dentelo project's issue tracker"};
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("AboutBox");
    setWindowTitle("About - 12:31 AM");
    setFont(DesignFont("System", 10));
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);

    auto* contentPanel =
        new BevelPanel(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, 0, this);
    contentPanel->setObjectName("Panel1");
    contentPanel->setGeometry(8, 8, 296, 164);

    auto* imagePanel =
        new BevelPanel(BevelPanel::Bevel::None, BevelPanel::Bevel::None, 0, contentPanel);
    imagePanel->setObjectName("ImagePanel");
    imagePanel->setGeometry(8, 8, 96, 72);
    auto* programIcon = new QLabel(imagePanel);
    programIcon->setObjectName("ProgramIcon");
    programIcon->setGeometry(0, 0, 96, 72);
    programIcon->setScaledContents(true);
    programIcon->setPixmap(QPixmap::fromImage(ProgramPicture()));

    MakeLabel("ProductName", "Dentelo", {111, 10, 176, 22},
              DesignFont("Times New Roman", 14, true, true), kDesignRed, contentPanel);
    MakeLabel("Version", "Version 2.0", {153, 40, 85, 16},
              DesignFont("MS Sans Serif", 10, true, true), kDesignBlue, contentPanel);
    MakeLabel("Label1", QString::fromUtf8("\u00a9 Dentelo project"), {153, 64, 96, 13},
              DesignFont("MS Sans Serif", 8, true), Qt::black, contentPanel);

    auto* bevel1 = new BevelLine(BevelPanel::Bevel::Raised, contentPanel);
    bevel1->setObjectName("Bevel1");
    bevel1->setGeometry(8, 88, 280, 9);

    m_comments = MakeLabel("Comments", QString(), {56, 96, 184, 57}, DesignFont("Arial", 8),
                           Qt::black, contentPanel);
    m_comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_okButton = new QPushButton(OkGlyph(), "OK", this);
    m_okButton->setObjectName("OKButton");
    m_okButton->setGeometry(126, 182, 62, 24);
    m_okButton->setIconSize(QSize(16, 16));
    m_okButton->setFont(DesignFont("MS Sans Serif", 8, true));
    m_okButton->setDefault(true);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    ShowContactLines();
}

void AboutBox::ShowContactLines() {
    m_commentsText = ContactLines().join('\r');
    // The label breaks lines at line feeds; the text keeps its carriage returns.
    m_comments->setText(QString(m_commentsText).replace('\r', '\n'));
}

void AboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ShowContactLines();
    }
}

AboutBox* ShowAboutBox(QWidget* owner) {
    auto* box = new AboutBox(owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    const QScreen* screen = owner != nullptr && owner->screen() != nullptr
                                ? owner->screen()
                                : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->geometry();
        box->move(area.x() + (area.width() - box->width()) / 2,
                  area.y() + (area.height() - box->height()) / 2);
    }
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

} // namespace dentelo
