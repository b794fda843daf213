#include "main_window_fixture.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>

using namespace dentelo;

// The control panel in the wider font that stands in for the window font on a desktop without
// the Liberation fonts. Its own binary, so that no font has been resolved before the stand-in is
// chosen.
class MainWindowWideFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) {
            QSKIP("the DejaVu Sans font is not installed (package fonts-dejavu-core)");
        }
        InstallFontSubstitutions();
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    }

    void theSecondCogColumnsCaptionsAreWhole_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("10") << "10";
        QTest::newRow("12") << "12";
        QTest::newRow("Large 13") << "Large 13";
        QTest::newRow("Large 9 beside it") << "Large 9";
    }
    void theSecondCogColumnsCaptionsAreWhole() {
        QFETCH(QString, caption);
        MainWindowFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        for (int j = 1; j <= 10; ++j) {
            f.Enter(QStringLiteral("FW%1Field").arg(j).toLatin1().constData(),
                    QString::number(10 + 2 * j));
        }
        QVERIFY(f.Find("FW13Field")->isVisible());
        auto* group = f.Find<QGroupBox>("FWGroupBox");
        const QLabel* label = nullptr;
        for (const QLabel* l : group->findChildren<QLabel*>()) {
            if (l->text() == caption) {
                label = l;
            }
        }
        QVERIFY(label != nullptr);
        QVERIFY(label->isVisible());
        // As wide as the caption's advance, the room the panel gives every caption, and not
        // cut short at the edge of its parent.
        const int needed = label->fontMetrics().horizontalAdvance(caption);
        QVERIFY2(needed <= label->width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(needed).arg(label->width())));
        QVERIFY(label->x() > 0);
        // Inside the group and clear of every cog field.
        const QRect place(label->mapTo(group, QPoint(0, 0)), label->size());
        QVERIFY(group->rect().contains(place));
        for (int j = 1; j <= 13; ++j) {
            const QWidget* field =
                f.Field(QStringLiteral("FW%1Field").arg(j).toLatin1().constData());
            const QRect fieldPlace(field->mapTo(group, QPoint(0, 0)), field->size());
            QVERIFY2(!place.intersects(fieldPlace), qPrintable(field->objectName()));
        }
    }
};

QTEST_MAIN(MainWindowWideFontTest)
#include "main_window_wide_font_test.moc"
