#include "app/resources/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace dentelo {

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void HasEveryDrawnSize() {
        const QList<QSize> sizes = ProgramIcon().availableSizes();
        const QList<QSize> drawn = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(sizes, drawn);
    }

    void PixmapOfSize_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }

    // Each size comes from its own drawing: the corner stays transparent, while the hub of the
    // chain ring, left of the middle and below it, is opaque.
    void PixmapOfSize() {
        QFETCH(int, size);
        const QImage image = ProgramIcon().pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(image.pixel(size * 100 / 256, size * 154 / 256)), 255);
    }
};

} // namespace dentelo

QTEST_MAIN(dentelo::ProgramIconTest)
#include "program_icon_test.moc"
