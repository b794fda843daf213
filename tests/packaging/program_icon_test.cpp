#include "app/resources/program_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

// The image format plugins mapped into this process, read from its own memory map.
QStringList LoadedImageFormatPlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(the memory map cannot be read)")};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path)) {
                plugins << path;
            }
        }
    }
    return plugins;
}

} // namespace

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
        QCOMPARE(LoadedImageFormatPlugins(), QStringList());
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
