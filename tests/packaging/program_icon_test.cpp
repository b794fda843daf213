#include "app/resources/program_icon.h"
#include "support/image_format_plugins.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace dentelo {

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    // The icon is made at start-up, so making it and drawing every size of it must not load the
    // image format plugins: its pictures are PNGs, which Qt reads without any plugin.
    void LoadsNoImageFormatPlugin() {
        const QIcon icon = ProgramIcon();
        for (const QSize& size : icon.availableSizes()) {
            QVERIFY(!icon.pixmap(size).isNull());
        }
        QCOMPARE(testing::ImageFormatPlugins(), QStringList());
    }

    void HasEveryDrawnSize() {
        const QList<QSize> sizes = ProgramIcon().availableSizes();
        const QList<QSize> drawn = {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(sizes, drawn);
    }

    void PixmapOfSize_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64}) {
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
