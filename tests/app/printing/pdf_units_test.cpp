#include "pdf_words.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace dentelo {
namespace {

using testing::DotsOf;
using testing::Joined;
using testing::PdfText;
using testing::PdfWord;
using testing::ReadPdfText;
using testing::WordsOnLine;

// The report's printable area starts a sixth of an inch from the page's edges.
constexpr double kMargin = 50;

// The line whose first word is `first`, as the words stand on the page.
QList<PdfWord> LineStartingWith(const PdfText& pdf, const QString& first) {
    for (const PdfWord& word : pdf.words) {
        if (word.text == first) {
            return WordsOnLine(pdf, DotsOf(word.yMin, kMargin), kMargin);
        }
    }
    return {};
}

} // namespace

class PdfUnitsTest : public QObject {
    Q_OBJECT

private slots:
    void theSheetInEachUnit_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("topLabel");
        QTest::addColumn<QString>("firstHalfStep");
        QTest::addColumn<QString>("crankLine");
        QTest::newRow("development")
            << QStringList{"--gear-unit", "development"} << "Development (m)"
            << "\u00B7\u00B7 8.62"
            << "From 3.48 m (low) CR2, FW7"
            << "";
        QTest::newRow("gain with 172.5 mm")
            << QStringList{"--gear-unit", "gain", "--crank", "172.5"} << "Gain Ratio"
            << "\u00B7\u00B7 7.95"
            << "From 3.21 gain (low) CR2, FW7"
            << "Crank Length: 172.5 mm";
        QTest::newRow("km/h") << QStringList{"--mode", "speeds", "--speed-unit", "kmh"}
                              << "Speed (km/h)"
                              << "\u00B7\u00B731.0 to 44.0"
                              << ""
                              << "";
    }
    void theSheetInEachUnit() {
        QFETCH(QStringList, options);
        QFETCH(QString, heading);
        QFETCH(QString, topLabel);
        QFETCH(QString, firstHalfStep);
        QFETCH(QString, crankLine);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        QProcess tool;
        tool.start(DENTELO_REPORT_TOOL,
                   options +
                       QStringList{"--pdf", path, DENTELO_EXAMPLES_DIR "/worked-example.dgn"});
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.readAllStandardError(), QByteArray());
        QCOMPARE(tool.exitCode(), 0);
        const PdfText pdf = ReadPdfText(path);
        QCOMPARE(pdf.pages, 1);
        const auto chartHeading = WordsOnLine(pdf, 210, kMargin);
        QCOMPARE(Joined(chartHeading), heading);
        // The heading still ends at 1600 dots, whatever its length.
        QVERIFY(std::abs(DotsOf(chartHeading.back().xMax, kMargin) - 1600) <= 2);
        // Ring 1 with cog 1 where the print layout puts it in every unit.
        const auto top = WordsOnLine(pdf, 250, kMargin);
        QVERIFY(!top.isEmpty());
        QCOMPARE(Joined(top).left(topLabel.size()), topLabel);
        QVERIFY(std::abs(DotsOf(top.front().xMin, kMargin) - 174) <= 2);
        // Speeds leave the half-step table out.
        const QString halfStepLine = Joined(WordsOnLine(pdf, 270, kMargin));
        if (firstHalfStep.isEmpty()) {
            QVERIFY2(!halfStepLine.contains(QStringLiteral("From")), qPrintable(halfStepLine));
        } else {
            QVERIFY2(halfStepLine.contains(firstHalfStep), qPrintable(halfStepLine));
        }
        const auto crank = LineStartingWith(pdf, QStringLiteral("Crank"));
        QCOMPARE(Joined(crank), crankLine);
        if (!crank.isEmpty()) {
            QVERIFY(std::abs(DotsOf(crank.front().xMin, kMargin) - 130) <= 2);
            // One line pitch below the cadences.
            const auto cadences = LineStartingWith(pdf, QStringLiteral("Low"));
            QVERIFY(!cadences.isEmpty());
            QVERIFY(DotsOf(crank.front().yMin, kMargin) > DotsOf(cadences.front().yMin, kMargin));
        }
    }
};

} // namespace dentelo

QTEST_MAIN(dentelo::PdfUnitsTest)
#include "pdf_units_test.moc"
