#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

class QLabel;
class QPushButton;

namespace dentelo {

// The program's picture: a chain ring and two cogs joined by the chain, 96 x 72 pixels in the
// 16 standard colours.
QImage ProgramPicture();

// The About box: the program's name, version, notice and contact lines. A fresh one is made for
// each showing and destroyed when it closes.
class AboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 312;
    static constexpr int kClientHeight = 212;

    static QStringList ContactLines();

    // The text of the Comments block: the contact lines joined by carriage returns.
    QString CommentsText() const { return m_commentsText; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs at each activation: sets the Comments text.
    void ShowContactLines();

    QLabel* m_comments = nullptr;
    QPushButton* m_okButton = nullptr;
    QString m_commentsText;
};

// Help > About: makes a new About box centred on the screen and shows it application-modal, so
// the program's other windows take no input until it closes; it is destroyed when it closes.
// Returns at once with the box.
AboutBox* ShowAboutBox(QWidget* owner);

} // namespace dentelo
