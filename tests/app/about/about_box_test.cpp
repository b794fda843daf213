/*
 * Checks the modal box that ShowAboutBox opens over a window: its place on the screen, its
 * controls, the ways it closes, and the picture from ProgramPicture. Tests that open the box hold
 * it in a QPointer, which turns null when the box is deleted, so its destruction can be seen from
 * outside. Deletion after a close goes through the event queue, so the closing tests deliver the
 * deferred deletions themselves before they look at the pointer. The control checks run from a
 * table against a box that is built directly and not shown.
 */
#include "app/about/about_box.h"
#include "render/painter_canvas.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace dentelo {

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once ahead of the tests, so the font and text width checks see the
    // substitutions already installed.
    void initTestCase() { InstallFontSubstitutions(); }
    void opensModalCentredWithItsTexts();
    void controlsHaveTheirPlacesFontsAndColours_data();
    void controlsHaveTheirPlacesFontsAndColours();
    void closingDestroysTheBox_data();
    void closingDestroysTheBox();
    void eachShowingMakesAFreshBox();
    void pictureIsA16ColourChainRingAndCogs();
};

void AboutBoxTest::opensModalCentredWithItsTexts() {
    QWidget mainWindow;
    mainWindow.show();
    QPointer<AboutBox> box = ShowAboutBox(&mainWindow);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QCOMPARE(QApplication::activeModalWidget(), box.data());
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->windowTitle(), QString("About - 12:31 AM"));
    QCOMPARE(box->size(), QSize(312, 212));
    // Equal smallest and largest sizes keep the user from resizing the box.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QVERIFY(!box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!box->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    const QRect screen = mainWindow.screen()->geometry();
    // The corner follows from the screen's size and the box's fixed size: on a 1024 by 768 screen
    // it is (356, 278).
    QCOMPARE(box->pos(), QPoint((screen.width() - 312) / 2, (screen.height() - 212) / 2));

    // The Comments text is the four lines joined by carriage returns, shown one per line.
    QCOMPARE(AboutBox::ContactLines().size(), 4);
    QCOMPARE(box->CommentsText(), AboutBox::ContactLines().join('\r'));
    QVERIFY(!box->CommentsText().contains('\n'));
    // The label breaks its lines at newlines, so it holds a newline where CommentsText holds a
    // carriage return; splitting it must give back the same four lines.
    QCOMPARE(box->findChild<QLabel*>("Comments")->text().split('\n'), AboutBox::ContactLines());
    // The Enter row of the closing test sends its key to the focused widget, so it relies on the
    // button having the focus from the start.
    QCOMPARE(QApplication::focusWidget(), box->findChild<QWidget*>("OKButton"));
    delete box;
}

// An empty family switches off the font checks and an invalid QColor the colour check. For a label
// an empty text also switches off the text comparison, as for Label1 and Comments.
void AboutBoxTest::controlsHaveTheirPlacesFontsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 296, 164) << ""
                            << "" << 0 << false << false << QColor();
    QTest::newRow("ImagePanel") << "ImagePanel" << QRect(8, 8, 96, 72) << ""
                                << "" << 0 << false << false << QColor();
    QTest::newRow("ProductName") << "ProductName" << QRect(111, 10, 176, 22) << "Dentelo"
                                 << "Times New Roman" << 19 << true << true << QColor(255, 0, 0);
    QTest::newRow("Version") << "Version" << QRect(153, 40, 85, 16) << "Version 2.0"
                             << "MS Sans Serif" << 13 << true << true << QColor(0, 0, 255);
    QTest::newRow("Label1") << "Label1" << QRect(153, 64, 96, 13) << QString() << "MS Sans Serif"
                            << 11 << true << false << QColor(0, 0, 0);
    QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 88, 280, 9) << ""
                            << "" << 0 << false << false << QColor();
    QTest::newRow("Comments") << "Comments" << QRect(56, 96, 184, 57) << QString() << "Arial" << 11
                              << false << false << QColor(0, 0, 0);
    QTest::newRow("OKButton") << "OKButton" << QRect(126, 182, 62, 24) << "OK"
                              << "MS Sans Serif" << 11 << true << false << QColor();
}

void AboutBoxTest::controlsHaveTheirPlacesFontsAndColours() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    AboutBox box;
    auto* control = box.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), place);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!text.isEmpty()) {
            QCOMPARE(label->text(), text);
        }
        // Every text fits its fixed place.
        const QFontMetrics metrics(label->font());
        // Width is measured line by line, because a label with newlines is only as wide as its
        // longest line.
        for (const QString& line : label->text().split('\n')) {
            QVERIFY2(metrics.horizontalAdvance(line) <= place.width(), qPrintable(line));
        }
        // The height needed is one font height per line, with two pixels of slack. The four lines
        // of Comments have 57 + 2 = 59 pixels, so a font height of 14 fits (56) and one of 15 does
        // not (60).
        QVERIFY(metrics.height() * label->text().count('\n') + metrics.height() <=
                place.height() + 2);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
        QVERIFY(button->isDefault());
        QVERIFY(!button->icon().isNull());
    }
    if (!family.isEmpty()) {
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->font().italic(), italic);
    }
    if (colour.isValid()) {
        QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    }
}

void AboutBoxTest::closingDestroysTheBox_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button clicked") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("closed from its title bar") << "close";
}

void AboutBoxTest::closingDestroysTheBox() {
    QFETCH(QString, how);
    QWidget mainWindow;
    mainWindow.show();
    QPointer<AboutBox> box = ShowAboutBox(&mainWindow);
    QVERIFY(QTest::qWaitForWindowActive(box));
    if (how == "click") {
        QTest::mouseClick(box->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    } else if (how == "enter") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        box->close();
    }
    // A deferred deletion waits as a posted event until something delivers it. Without this call
    // the box would still exist when the pointer is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void AboutBoxTest::eachShowingMakesAFreshBox() {
    QWidget mainWindow;
    mainWindow.show();
    QPointer<AboutBox> first = ShowAboutBox(&mainWindow);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    // The first box is deleted by now, so this call succeeds only if it builds a new one and does
    // not reuse the old pointer.
    QPointer<AboutBox> second = ShowAboutBox(&mainWindow);
    QVERIFY(!second.isNull());
    QVERIFY(second->isVisible());
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

void AboutBoxTest::pictureIsA16ColourChainRingAndCogs() {
    const QImage picture = ProgramPicture();
    QCOMPARE(picture.size(), QSize(96, 72));
    // colorCount is 0 for an image without a colour table, so this also proves that the picture is
    // an indexed one.
    QCOMPARE(picture.colorCount(), 16);
    // The background, the ring's silver and the cogs' yellow are all there.
    QSet<QRgb> used;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // pixel gives the colour looked up in the table, not the index, so two entries of the
            // same colour count once in the set.
            used.insert(picture.pixel(x, y));
        }
    }
    QVERIFY(used.contains(qRgb(0, 128, 128)));
    QVERIFY(used.contains(qRgb(192, 192, 192)));
    QVERIFY(used.contains(qRgb(255, 255, 0)));
    QVERIFY(used.size() <= 16);
}

} // namespace dentelo

QTEST_MAIN(dentelo::AboutBoxTest)
#include "about_box_test.moc"
