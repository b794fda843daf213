#include "app/dialogs/qt_dialogs.h"
#include "app/dialogs/scripted_dialogs.h"
#include "app/fields/entry_field.h"
#include "app/halfstepwindow/half_step_window.h"
#include "app/mainwindow/main_window.h"
#include "app/program/dentelo_program.h"
#include "help/recording_help_service.h"
#include "main_window_fixture.h"
#include "printing/pdf_words.h"
#include "program_under_test.h"
#include "render/painter_canvas.h"
#include "settings/kept_settings.h"
#include "units_menu.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace dentelo;

namespace {

// The whole program in a start directory that outlives one run, so a second run reads what the
// first one wrote.
struct Run : testing::ProgramUnderTest {
    explicit Run(const QString& startDirectory) { StartIn(startDirectory); }

    void NewWorkedExample() {
        QTest::mouseClick(Find("NewFileBtn"), Qt::LeftButton);
        Enter("CR1Field", QStringLiteral("52"));
        Enter("CR2Field", QStringLiteral("42"));
        const char* cogs[] = {"13", "15", "17", "19", "21", "23", "26"};
        for (int j = 0; j < 7; ++j) {
            Enter(QStringLiteral("FW%1Field").arg(j + 1).toLatin1().constData(),
                  QString::fromLatin1(cogs[j]));
        }
    }

    void Choose(const char* itemName) {
        testing::ChooseUnitsItem(Window(), QString::fromLatin1(itemName));
    }
    QStringList CheckedItems() { return testing::CheckedUnitItems(Window()); }

    // Ctrl+X; a typed design is let go without saving.
    void Exit() {
        dialogs.saveChangesAnswers.push_back(SaveChangesAnswer::kDiscard);
        QTest::keyClick(&Window(), Qt::Key_X, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(!Window().isVisible());
    }
};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString FirstChartHeading(MainWindow& window) {
    return QString::fromStdString(window.Tables().firstHeading);
}

} // namespace

class UnitsProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        InstallFontSubstitutions();
    }

    void restartingKeepsTheChoices() {
        QTemporaryDir dir;
        const QString start = dir.path() + QStringLiteral("/");
        {
            Run first(start);
            first.NewWorkedExample();
            first.Choose("GearGainItem");
            first.Choose("SpeedKmhItem");
            first.dialogs.crankLengthAnswers.push_back(1725);
            first.Choose("CrankLengthItem");
            first.Exit();
        }
        const QByteArray settings = ReadFile(start + QStringLiteral("DENTELO.INI"));
        QVERIFY2(settings.endsWith("HSFW3Checked=0\nGearUnit=2\nSpeedUnit=1\nCrankLength=1725\n"),
                 settings.constData());

        Run second(start);
        QCOMPARE(second.CheckedItems(), (QStringList{"GearGainItem", "SpeedKmhItem"}));
        QCOMPARE(second.Find<QMenu>("UnitsMenu")->actions().last()->text(),
                 QStringLiteral("&Crank Length (172.5 mm)..."));
        second.NewWorkedExample();
        QCOMPARE(FirstChartHeading(second.Window()), QStringLiteral("Gain Ratio"));
        QCOMPARE(QString::fromStdString(second.Window().Tables().cells[0][0].label),
                 QStringLiteral("\u00B7\u00B7 7.95"));
        QTest::mouseClick(second.Find("HalfStepBtn"), Qt::LeftButton);
        const auto* list =
            second.program->HalfStep().findChild<QListWidget*>(QStringLiteral("DispListBox"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("From 3.21 gain (low) CR2, FW7"));
        second.Exit();
    }

    void aSettingsFileOfThePreviousVersionKeepsAllItsLines() {
        QTemporaryDir dir;
        const QString start = dir.path() + QStringLiteral("/");
        const QString path = start + QStringLiteral("DENTELO.INI");
        const QByteArray previous = "[Configuration]\r\nHSLeft=10\r\nHSTop=10\r\nHSWidth=372\r\n"
                                    "HSHeight=300\r\nMainLeft=340\r\nMainTop=292\r\n"
                                    "MainWidth=600\r\nMainHeight=439\r\nHSOnTop=0\r\n"
                                    "HSFW1Checked=1\r\nHSFW2Checked=1\r\nHSFW3Checked=0\r\n"
                                    "\r\n[Other]\r\nKept=yes\r\n";
        WriteFile(path, previous);
        {
            Run run(start);
            QCOMPARE(run.CheckedItems(), (QStringList{"GearInchesItem", "SpeedMphItem"}));
            QVERIFY(run.program->Kept().units.IsDefault());
            run.Exit();
        }
        // The main window's place is where this screen centres it; every other byte stays.
        const auto withoutPlace = [](QByteArray text) {
            return QString::fromLatin1(text).replace(
                QRegularExpression(QStringLiteral("Main(Left|Top)=\\d+")),
                QStringLiteral("Main\\1=?"));
        };
        QCOMPARE(withoutPlace(ReadFile(path)), withoutPlace(previous));
    }

    void thePrintedSheetIsInTheChosenUnits() {
        QTemporaryDir dir;
        const QString start = dir.path() + QStringLiteral("/");
        Run run(start);
        run.NewWorkedExample();
        run.Choose("GearGainItem");
        run.dialogs.crankLengthAnswers.push_back(1725);
        run.Choose("CrankLengthItem");
        const QString pdf = start + QStringLiteral("sheet.pdf");
        run.dialogs.onPrintDialog = [&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        run.dialogs.printAnswers.push_back(true);
        QTest::mouseClick(run.Find("PrintBtn"), Qt::LeftButton);
        QVERIFY(run.dialogs.errors.empty());
        const QString text = testing::ReadPdfPlainText(pdf);
        for (const char* shown : {"Gain Ratio", "FW Ratios", "7.95", "Crank Length: 172.5 mm",
                                  "From 3.21 gain (low) CR2, FW7", "Wheel Diameter:"}) {
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        }
        QVERIFY(!text.contains(QStringLiteral("Gear Sizes (in)")));
        // The screen is laid out in the chosen units again after the sheet.
        QCOMPARE(FirstChartHeading(run.Window()), QStringLiteral("Gain Ratio"));
        run.Exit();
    }

    void f1OnAUnitsItemAsksForTheUnitsTopic_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("the submenu in the File menu") << "FileUnitsItem";
        QTest::newRow("a gear unit") << "GearDevelopmentItem";
        QTest::newRow("a speed unit") << "SpeedKmhItem";
        QTest::newRow("the crank length") << "CrankLengthItem";
    }
    void f1OnAUnitsItemAsksForTheUnitsTopic() {
        QFETCH(QString, item);
        QTemporaryDir dir;
        Run run(dir.path() + QStringLiteral("/"));
        auto* file = run.Find<QMenu>("FileMenu");
        auto* units = run.Find<QMenu>("UnitsMenu");
        QAction* action = run.Window().findChild<QAction*>(item);
        file->popup(run.Window().mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QMenu* shown = file;
        if (action != units->menuAction()) {
            QTest::mouseMove(file, file->actionGeometry(units->menuAction()).center());
            QTest::keyClick(file, Qt::Key_U);
            QVERIFY(QTest::qWaitForWindowExposed(units));
            shown = units;
        }
        shown->setActiveAction(action);
        QTest::keyClick(shown, Qt::Key_F1);
        QCOMPARE(run.help.requests.size(), std::size_t{1});
        QCOMPARE(run.help.requests[0].data.toInt(), 123);
        units->hide();
        file->hide();
    }

    // The desktop's own dialogs, answered by keys as a user would.
    void theDesktopCrankLengthDialog() {
        QtDialogs dialogs;
        QWidget parent;
        std::optional<int> answer;
        QMetaObject::invokeMethod(
            &parent,
            [] {
                QWidget* dialog = QApplication::activeModalWidget();
                auto* spin = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("CrankLengthSpin"));
                spin->selectAll();
                QTest::keyClicks(spin, QStringLiteral("167.5"));
                QTest::keyClick(spin, Qt::Key_Return);
            },
            Qt::QueuedConnection);
        answer = dialogs.AskCrankLength(&parent, 1700);
        QCOMPARE(answer, std::optional<int>(1675));
    }

    void theDesktopTyreDialogCancelled() {
        QtDialogs dialogs;
        QWidget parent;
        QMetaObject::invokeMethod(
            &parent,
            [] {
                QWidget* dialog = QApplication::activeModalWidget();
                QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("TyreSizeEdit")),
                                Qt::Key_Escape);
            },
            Qt::QueuedConnection);
        QCOMPARE(dialogs.AskTyreSize(&parent, QStringLiteral("28-622")), std::nullopt);
    }

    void theDesktopTyreDialogTyped() {
        QtDialogs dialogs;
        QWidget parent;
        QMetaObject::invokeMethod(
            &parent,
            [] {
                QWidget* dialog = QApplication::activeModalWidget();
                auto* size = dialog->findChild<QLineEdit*>(QStringLiteral("TyreSizeEdit"));
                size->selectAll();
                QTest::keyClicks(size, QStringLiteral("650x38b"));
                QTest::keyClick(size, Qt::Key_Return);
            },
            Qt::QueuedConnection);
        QCOMPARE(dialogs.AskTyreSize(&parent, QString()), std::optional<QString>("650x38b"));
    }
};

QTEST_MAIN(UnitsProgramTest)
#include "units_program_test.moc"
