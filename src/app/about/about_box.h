#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QStringList>

class QLabel;
class QPushButton;

namespace dentelo {

inline constexpr QSize kProgramPictureSize(96, 72);

// The program's picture: a chain ring and two cogs joined by the chain, 96 x 72 pixels in the
// 16 standard colours. At a `scale` above 1 it is drawn with that many pixels to each of those,
// for a screen of that device pixel ratio, and carries the ratio.
QImage ProgramPicture(qreal scale = 1);

// Shows the program's picture at its designed size, drawn for the screen it is on.
class ProgramPictureView final : public QWidget {
    Q_OBJECT

public:
    explicit ProgramPictureView(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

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
