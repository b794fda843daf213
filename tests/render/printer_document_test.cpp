#include "print/sheet_composition.h"
#include "render/printer_document.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace dentelo {
namespace {

Font Arial(int pointSize, bool italic = false, bool underline = false) {
    Font font;
    font.family = kSheetFontFamily;
    font.pointSize = pointSize;
    font.italic = italic;
    font.underline = underline;
    return font;
}

void PrintToPdf(QPrinter& printer, const QString& path, qreal marginPoints) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::Letter), QPageLayout::Portrait,
        QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints), QPageLayout::Point));
}

// The page rendered at 300 pixels per inch, one pixel a dot.
QImage RenderedAt300(const QString& pdf) {
    const QString prefix = pdf + "-page";
    QProcess tool;
    tool.start("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf, prefix});
    if (!tool.waitForFinished() || tool.exitCode() != 0) {
        return {};
    }
    return QImage(prefix + ".png");
}

bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

} // namespace

class PrinterDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void measuresBeforeTheDocumentAgreeWithThePage();
    void positionsAreDotsFromThePrintableAreasCorner_data();
    void positionsAreDotsFromThePrintableAreasCorner();

private:
    QTemporaryDir m_dir;
};

void PrinterDocumentTest::measuresBeforeTheDocumentAgreeWithThePage() {
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, m_dir.filePath("measures.pdf"), 12);
    PrinterDocument document(printer);
    QCOMPARE(printer.resolution(), kSheetDotsPerInch);

    const Font fonts[] = {Arial(10), Arial(12), Arial(10, true), Arial(10, false, true)};
    const std::string_view texts[] = {"TEXT", "Dentelo: ", "Half-step Table", "1.13"};
    std::vector<int> before;
    for (const Font& font : fonts) {
        document.Metrics().SetFont(font);
        before.push_back(document.Metrics().TextHeight("TEXT"));
        for (auto text : texts) {
            before.push_back(document.Metrics().TextWidth(text));
        }
    }
    const int pitch = MeasureLinePitch(document.Metrics());

    document.Begin("measures");
    std::vector<int> after;
    for (const Font& font : fonts) {
        document.Page().SetFont(font);
        after.push_back(document.Page().TextHeight("TEXT"));
        for (auto text : texts) {
            after.push_back(document.Page().TextWidth(text));
        }
    }
    QCOMPARE(MeasureLinePitch(document.Page()), pitch);
    document.End();
    QVERIFY(before == after);
    // Ten points at 300 dots per inch are 42 dots; the cell is a little taller.
    QVERIFY(pitch >= 42 && pitch <= 52);
}

void PrinterDocumentTest::positionsAreDotsFromThePrintableAreasCorner_data() {
    QTest::addColumn<qreal>("marginPoints");
    QTest::addColumn<int>("marginDots");
    QTest::newRow("sixth of an inch") << qreal(12) << 50;
    QTest::newRow("half an inch") << qreal(36) << 150;
}

void PrinterDocumentTest::positionsAreDotsFromThePrintableAreasCorner() {
    QFETCH(qreal, marginPoints);
    QFETCH(int, marginDots);
    const QString path = m_dir.filePath(QString("frame-%1.pdf").arg(marginDots));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, path, marginPoints);
    {
        PrinterDocument document(printer);
        document.Begin("frame");
        document.Page().DrawRectangle(130, 170, 1630, 2000);
        document.End();
    }
    const QImage page = RenderedAt300(path);
    QCOMPARE(page.size(), QSize(2550, 3300));
    const int m = marginDots;
    // The outline's last column and row lie one dot inside right and bottom.
    QVERIFY(IsDark(page, m + 130, m + 1000));
    QVERIFY(IsDark(page, m + 1629, m + 1000));
    QVERIFY(IsDark(page, m + 800, m + 170));
    QVERIFY(IsDark(page, m + 800, m + 1999));
    QVERIFY(!IsDark(page, m + 1631, m + 1000));
    QVERIFY(!IsDark(page, m + 800, m + 2001));
    QVERIFY(!IsDark(page, m + 128, m + 1000));
    QVERIFY(!IsDark(page, m + 800, m + 1000));
}

} // namespace dentelo

QTEST_MAIN(dentelo::PrinterDocumentTest)
#include "printer_document_test.moc"
