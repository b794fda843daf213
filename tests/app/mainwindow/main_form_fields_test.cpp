#include "main_form_fixture.h"

#include "app/mainwindow/radio_group.h"
#include "design/user_error.h"

#include <QAction>
#include <QRadioButton>
#include <QSignalSpy>

using namespace dentelo;

namespace {

QString Hex(const std::uint8_t* bytes, int count) {
    return QByteArray(reinterpret_cast<const char*>(bytes), count).toHex(' ');
}

bool ShownRed(const EntryField* field) {
    return field->palette().color(QPalette::Base) == QColor(255, 0, 0);
}

} // namespace

class MainFormFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void newShowsTheDefaultsAndThePanel() {
        MainFormFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        QVERIFY(f.Find("ControlPanel")->isVisible());
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Dentelo - (NONAME)"));
        QCOMPARE(f.form->DesignFileName(), QStringLiteral("NONAME"));
        QCOMPARE(f.Text("DescField"), QString());
        for (const char* name : {"CR1Field", "CR2Field", "CR3Field", "FW1Field", "FW5Field",
                                 "FW9Field", "GearDiffField"}) {
            QCOMPARE(f.Text(name), QStringLiteral("0"));
        }
        QCOMPARE(f.Text("WheelDiaField"), QStringLiteral("27.0"));
        QCOMPARE(f.Text("LoCadeField"), QStringLiteral("60"));
        QCOMPARE(f.Text("HiCadeField"), QStringLiteral("85"));
        QCOMPARE(f.form->DispGroupIndex(), 0);
        const auto& bytes = f.form->Design().record.Bytes();
        QCOMPARE(Hex(bytes.data() + 50, 11), QStringLiteral("85 00 00 00 00 58 3c 55 00 00 00"));
        QCOMPARE(Hex(bytes.data() + 26, 24), QByteArray(24, '\0').toHex(' '));
        for (const char* name : {"SaveFileBtn", "PrintBtn"}) {
            QVERIFY(f.Find(name)->isEnabled());
        }
        for (const char* name : {"FileSaveItem", "FileSaveAsItem", "FilePrintItem"}) {
            QVERIFY(f.form->findChild<QAction*>(name)->isEnabled());
        }
        QVERIFY(!f.Find("HalfStepBtn")->isEnabled());
        QVERIFY(!f.form->findChild<QAction*>("HalfStepShowItem")->isEnabled());
    }

    void committedEditsReachTheRecord() {
        struct Step {
            const char* field;
            const char* text;
            const char* gearDifference;
            bool halfStep;
        };
        // Rings and cogs entered one by one, each left with Tab.
        const Step steps[] = {
            {"CR1Field", "52", "0", false}, {"FW1Field", "13", "0", false},
            {"FW2Field", "15", "2", true},  {"CR2Field", "42", "12", true},
            {"FW3Field", "26", "23", true}, {"FW1Field", "0", "10", false},
        };
        MainFormFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        for (const Step& step : steps) {
            const QString row = QStringLiteral("%1 = %2").arg(step.field, step.text);
            f.Enter(step.field, QString::fromLatin1(step.text));
            QVERIFY2(f.dialogs.errors.empty(), qPrintable(row));
            QVERIFY2(f.Text("GearDiffField") == QLatin1String(step.gearDifference),
                     qPrintable(row));
            QVERIFY2(f.Find("HalfStepBtn")->isEnabled() == step.halfStep, qPrintable(row));
            QVERIFY2(f.form->findChild<QAction*>("HalfStepShowItem")->isEnabled() == step.halfStep,
                     qPrintable(row));
        }
        const DesignRecord& record = f.form->Design().record;
        QCOMPARE(record.Ring(1), 52);
        QCOMPARE(record.Ring(2), 42);
        QCOMPARE(record.Cog(1), 0);
        QCOMPARE(record.Cog(2), 15);
        QCOMPARE(record.Cog(3), 26);
    }

    void typingAloneDoesNotRunTheUpdateCycle() {
        MainFormFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        EntryField* field = f.Field("CR1Field");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("52"));
        // A speed button takes no focus, so it commits nothing either.
        f.Click("PrintBtn");
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(f.form->Design().record.Ring(1), 0);
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(f.form->Design().record.Ring(1), 52);
    }

    void refusedEntryShowsTheBoxAndKeepsTheFocus_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Value is not within required range");
        const QString invalid = QStringLiteral("Value is not valid for this field type");
        QTest::newRow("low cadence 256") << "LoCadeField"
                                         << "256" << range;
        QTest::newRow("high cadence 999") << "HiCadeField"
                                          << "999" << range;
        QTest::newRow("wheel 99.1") << "WheelDiaField"
                                    << "99.1" << range;
        QTest::newRow("negative wheel") << "WheelDiaField"
                                        << "-3" << range;
        QTest::newRow("wheel sign alone") << "WheelDiaField"
                                          << "-" << invalid;
        QTest::newRow("wheel point alone") << "WheelDiaField"
                                           << "." << invalid;
    }
    void refusedEntryShowsTheBoxAndKeepsTheFocus() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MainFormFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        const DesignRecord before = f.form->Design().record;
        f.Enter(field.toLatin1().constData(), typed);
        QCOMPARE(f.dialogs.errors.size(), std::size_t{1});
        QCOMPARE(f.dialogs.errors[0].caption, QStringLiteral("Error"));
        QCOMPARE(f.dialogs.errors[0].text, message);
        QCOMPARE(f.dialogs.errors[0].focusedObject, field);
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
        QVERIFY(ShownRed(f.form->findChild<EntryField*>(field)));
        QCOMPARE(f.form->Design().record.Bytes(), before.Bytes());
    }

    void wheelDiameterOf99IsAccepted() {
        MainFormFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        f.Enter("WheelDiaField", QStringLiteral("99.0"));
        QVERIFY(f.dialogs.errors.empty());
        QCOMPARE(f.form->Design().record.WheelDia().Hex(), std::string("870000000046"));
        f.Enter("WheelDiaField", QStringLiteral("26"));
        QCOMPARE(f.Text("WheelDiaField"), QStringLiteral("26.0"));
        QCOMPARE(f.form->Design().record.WheelDia().Hex(), Real48::FromInt(26).Hex());
    }

    void descriptionKeepsWindows1252() {
        MainFormFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        // The Greek letter has no byte in the design file's code page and is not taken.
        f.Enter("DescField", QString::fromUtf8("Caf\xC3\xA9 \xCE\xB1\xE2\x82\xAC"));
        QCOMPARE(f.Text("DescField"), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
        QCOMPARE(f.form->Design().record.Desc(), std::string("Caf\xE9 \x80"));
        f.Enter("DescField", QStringLiteral("A description of 30 letters.."));
        QCOMPARE(f.form->Design().record.Desc(), std::string("A description of 30 lette"));
    }

    void displayOptionClicksStoreTheOptionWithoutReadingFields() {
        MainFormFixture f;
        QVERIFY(f.Show());
        f.NewWorkedExample();
        auto* group = f.Find<RadioGroup>("DispGroup");
        group->Item(0)->setFocus();
        QCoreApplication::processEvents();
        // A value put into a field but not committed.
        f.Field("CR1Field")->setText(QStringLiteral("50"));

        QTest::mouseClick(group->Item(1), Qt::LeftButton);
        QCOMPARE(f.form->Design().record.DispMode(), 1);
        QCOMPARE(f.form->Tables().firstHeading, std::string("Speed (mph)"));
        QCOMPARE(f.form->Tables().secondHeading, std::string());
        QCOMPARE(f.form->Design().record.Ring(1), 52);

        QTest::mouseClick(group->Item(0), Qt::LeftButton);
        QCOMPARE(f.form->Design().record.DispMode(), 0);
        QCOMPARE(f.form->Tables().firstHeading, std::string("Gear Sizes (in)"));
        QCOMPARE(f.form->Design().record.Ring(1), 52);

        // Leaving the group runs the update cycle, which reads the fields.
        f.Field("DescField")->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(f.form->Design().record.Ring(1), 50);
    }

    void resizingRunsTheUpdateCycle() {
        MainFormFixture f;
        QVERIFY(f.Show());
        f.form->resize(f.form->width() + 40, f.form->height() + 30);
        QCoreApplication::processEvents();
        QCOMPARE(f.Text("GearDiffField"), QStringLiteral("0"));
        QVERIFY(!f.Find("HalfStepBtn")->isEnabled());
        QCOMPARE(f.form->Design().record.WheelDia().Hex(), std::string("000000000000"));

        f.NewWorkedExample();
        f.form->resize(f.form->width(), f.form->height() + 100);
        QCoreApplication::processEvents();
        const int plotHeight = f.Find("PlotPanel")->height();
        QCOMPARE(plotHeight, 458);
        const ChartCell& smallest = f.form->Tables().cells[1][6];
        QVERIFY(std::abs(smallest.y - (plotHeight - 30)) <= 1);
        QCOMPARE(f.form->Tables().cells[0][0].y, 10);
    }

    void ctrlXIsExit() {
        MainFormFixture f;
        int closes = 0;
        MainFormHooks hooks;
        hooks.formClose = [&closes] { ++closes; };
        f.form->SetHooks(hooks);
        QSignalSpy closed(f.form.get(), &TMainForm::FormClosed);
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        f.Field("CR1Field")->setFocus();
        QTest::keyClick(f.Field("CR1Field"), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(closes, 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!f.form->isVisible());
    }

    void failedCloseKeepsTheWindowOpen() {
        MainFormFixture f;
        MainFormHooks hooks;
        hooks.formClose = [] { throw UserError("Unable to write to /start/DENTELO.INI"); };
        f.form->SetHooks(hooks);
        QSignalSpy closed(f.form.get(), &TMainForm::FormClosed);
        QVERIFY(f.Show());
        f.Click("ExitBtn");
        QVERIFY(f.form->isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(f.dialogs.errors.size(), std::size_t{1});
        QCOMPARE(f.dialogs.errors[0].caption, QStringLiteral("Dentelo"));
        QCOMPARE(f.dialogs.errors[0].text,
                 QStringLiteral("Unable to write to /start/DENTELO.INI."));
    }

    void hooksRunFromTheirCommands() {
        MainFormFixture f;
        QStringList ran;
        MainFormHooks hooks;
        hooks.filePrintSetup = [&ran] { ran << "setup"; };
        hooks.helpAbout = [&ran] { ran << "about"; };
        hooks.halfStepShow = [&ran] { ran << "halfstep"; };
        f.form->SetHooks(hooks);
        QVERIFY(f.Show());
        f.NewWorkedExample();
        f.form->findChild<QAction*>("FilePrintSetupItem")->trigger();
        f.form->findChild<QAction*>("About1")->trigger();
        f.Click("HalfStepBtn");
        QCOMPARE(ran, (QStringList{"setup", "about", "halfstep"}));
    }
};

QTEST_MAIN(MainFormFieldsTest)
#include "main_form_fields_test.moc"
