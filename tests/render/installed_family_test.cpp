#include "chart/canvas.h"
#include "render/painter_canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace dentelo {
namespace {

// Families no desktop has, to stand for a design family that is missing.
const QString kMissing = QStringLiteral("Dentelo Missing Sans");
const QString kAlsoMissing = QStringLiteral("Dentelo Missing Serif");

QImage Drawn(const QFont& font) {
    QImage image(120, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(2, 18, QStringLiteral("\u00B7\u00B7108.0 1.15"));
    return image;
}

// Qt keeps substitutes in lower case and matches families regardless of case.
bool SameFamily(const QString& family, const QString& other) {
    return family.compare(other, Qt::CaseInsensitive) == 0;
}

QFont Styled(const QString& family, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(11);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

class InstalledFamilyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
            if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
                QSKIP("the Liberation and DejaVu fonts are not installed (fonts-liberation, "
                      "fonts-dejavu-core)");
            }
        }
        InstallFontSubstitutions();
        QFont::insertSubstitutions(kMissing, {kAlsoMissing, QStringLiteral("DejaVu Sans"),
                                              QStringLiteral("Liberation Sans")});
    }

    void familyIsTheInstalledOne_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("installed");
        QTest::newRow("an installed family is itself")
            << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Sans");
        QTest::newRow("a missing family takes its first installed substitute")
            << kMissing << QStringLiteral("DejaVu Sans");
        QTest::newRow("a missing family without substitutes is left to Qt")
            << kAlsoMissing << kAlsoMissing;
        QTest::newRow("the window font")
            << QString::fromLatin1(kMsSansSerifFamily) << QStringLiteral("Liberation Sans");
        QTest::newRow("the list font")
            << QString::fromLatin1(kCourierNewFamily) << QStringLiteral("Liberation Mono");
    }
    void familyIsTheInstalledOne() {
        QFETCH(QString, family);
        QFETCH(QString, installed);
        const QString named = InstalledFamily(family);
        QVERIFY2(SameFamily(named, installed), qPrintable(named));
    }

    // Naming the installed family draws the font Qt itself settles on for the design family,
    // pixel for pixel, in every style the windows and the chart use.
    void theFontDrawnIsQtsOwnChoice_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        for (const char* family : {kMsSansSerifFamily, kArialFamily, kCourierNewFamily,
                                   kTimesNewRomanFamily, kSystemFamily}) {
            QTest::addRow("%s", family) << QString::fromLatin1(family) << false << false;
            QTest::addRow("%s bold", family) << QString::fromLatin1(family) << true << false;
            QTest::addRow("%s bold italic", family) << QString::fromLatin1(family) << true << true;
        }
        QTest::newRow("missing, through its substitutes") << kMissing << false << false;
    }
    void theFontDrawnIsQtsOwnChoice() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QFont asked = Styled(family, bold, italic);
        const QFont named = Styled(InstalledFamily(family), bold, italic);
        QCOMPARE(QFontInfo(named).family(), QFontInfo(asked).family());
        QCOMPARE(QFontInfo(named).styleName(), QFontInfo(asked).styleName());
        QCOMPARE(Drawn(named), Drawn(asked));
    }

    // The chart's canvas asks for the installed family, not the design family it was given.
    void theCanvasAsksForTheInstalledFamily() {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        PainterCanvas canvas(painter, Qt::white);
        Font font;
        font.family = kMsSansSerifFamily;
        font.bold = true;
        canvas.SetFont(font);
        QVERIFY2(SameFamily(painter.font().family(), QStringLiteral("Liberation Sans")),
                 qPrintable(painter.font().family()));
    }
};

} // namespace dentelo

QTEST_MAIN(dentelo::InstalledFamilyTest)
#include "installed_family_test.moc"
