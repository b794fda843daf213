#include "app/canvas/painter_canvas.h"
#include "app/dialogs/scripted_dialogs.h"
#include "app/fields/entry_field.h"
#include "app/halfstepwindow/half_step_dlg.h"
#include "app/help/help_service.h"
#include "app/mainwindow/main_form.h"
#include "app/printing/print_command.h"
#include "help/recording_help_service.h"
#include "main_form_fixture.h"
#include "settings/settings_file.h"

#include "app/program/dentelo_program.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace dentelo;

namespace {

// The whole program started in a fresh start directory, answered through scripted dialogs
// and a recording help service.
struct ProgramFixture {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    FaultyFileSystem files;
    testing::RecordingHelpService help;
    std::unique_ptr<DenteloProgram> program;

    QString StartDirectory() const { return dir.path() + QStringLiteral("/"); }
    QString SettingsPath() const { return StartDirectory() + QStringLiteral("DENTELO.INI"); }

    void WriteSettings(const QByteArray& text) const {
        QFile file(SettingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ReadSettings() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Start() {
        program = std::make_unique<DenteloProgram>(StartDirectory(),
                                                   ProgramServices{dialogs, files, help});
        program->Show();
        program->MainForm().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program->MainForm()));
    }

    TMainForm& Form() { return program->MainForm(); }
    template <typename T = QWidget> T* Find(const char* name) {
        return Form().findChild<T*>(QString::fromLatin1(name));
    }

    void Enter(const char* fieldName, const QString& text) {
        EntryField* field = Find<EntryField>(fieldName);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    void NewDesign(std::initializer_list<const char*> rings,
                   std::initializer_list<const char*> cogs) {
        QTest::mouseClick(Find("NewFileBtn"), Qt::LeftButton);
        int i = 1;
        for (const char* teeth : rings) {
            Enter(QStringLiteral("CR%1Field").arg(i++).toLatin1().constData(), teeth);
        }
        int j = 1;
        for (const char* teeth : cogs) {
            Enter(QStringLiteral("FW%1Field").arg(j++).toLatin1().constData(), teeth);
        }
    }
};

} // namespace

class DenteloProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        InstallFontSubstitutions();
    }

    void startsWithTheDefaultsWithoutASettingsFile() {
        ProgramFixture f;
        f.Start();
        QCOMPARE(f.Form().size(), f.Form().DesignSize());
        const KeptSettings& kept = f.program->Kept();
        QCOMPARE(kept.hsLeft, 10);
        QCOMPARE(kept.hsWidth, 372);
        QVERIFY(kept.hsFw1Checked && kept.hsFw2Checked && !kept.hsFw3Checked);
        QVERIFY(!f.program->HalfStep().isVisible());
        QVERIFY(!f.program->HalfStep().StaysOnTop());
        QCOMPARE(f.Form().windowTitle(), QStringLiteral("Dentelo"));
        QCOMPARE(f.program->HelpFilePath(), f.StartDirectory() + "DENTELO.HLP");
    }

    void startUpTakesTheSavedSizeAndStacking() {
        ProgramFixture f;
        f.WriteSettings("[Configuration]\nMainWidth=700\nMainHeight=0x1F4\nHSOnTop=2\n"
                        "HSFW1Checked=0\nHSFW3Checked=1\n");
        f.Start();
        QCOMPARE(f.Form().size(), f.Form().DesignSize() + QSize(100, 61));
        // Settings are loaded before the half-step window is made, so it stays on top from
        // its creation and its boxes show the kept include values.
        QVERIFY(f.program->HalfStep().StaysOnTop());
        QVERIFY(!f.program->HalfStep().findChild<QCheckBox*>("CR1CheckBox")->isChecked());
        QVERIFY(f.program->HalfStep().findChild<QCheckBox*>("CR3CheckBox")->isChecked());
    }

    void closingTheMainWindowWritesTheSettings() {
        ProgramFixture f;
        f.WriteSettings("; kept\n[Other]\nKey=1\n");
        f.Start();
        f.Form().resize(f.Form().DesignSize() + QSize(40, 20));
        QTest::keyClick(&f.Form(), Qt::Key_X, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(!f.Form().isVisible());
        const KeptSettings saved =
            SettingsFromText(f.ReadSettings().toStdString(), WindowBounds{1, 2, 3, 4});
        QCOMPARE(saved.mainWidth, 640);
        QCOMPARE(saved.mainHeight, 459);
        QVERIFY(f.ReadSettings().startsWith("; kept\n[Other]\nKey=1\n"));
    }

    void aFailedSettingsWriteKeepsTheMainWindowOpen() {
        ProgramFixture f;
        f.Start();
        f.files.renameError = EACCES;
        QTest::mouseClick(f.Find("ExitBtn"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(f.Form().isVisible());
        QCOMPARE(f.dialogs.errors.size(), std::size_t{1});
        QCOMPARE(f.dialogs.errors[0].caption, QStringLiteral("Dentelo"));
        QCOMPARE(f.dialogs.errors[0].text,
                 QStringLiteral("Unable to write to ") + f.SettingsPath() + ".");
        QVERIFY(!QFile::exists(f.SettingsPath()));
    }

    void theHalfStepCommandShowsTheListOfTheDesign() {
        ProgramFixture f;
        f.Start();
        f.NewDesign({"52", "42"}, {"13", "15", "17", "19", "21", "23", "26"});
        QVERIFY(f.Find("HalfStepBtn")->isEnabled());
        QTest::mouseClick(f.Find("HalfStepBtn"), Qt::LeftButton);
        HalfStepDlg& dlg = f.program->HalfStep();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral(" Half-Step Ratios "));
        QCOMPARE(dlg.LineCount(), 14);
        QCOMPARE(QString::fromStdString(dlg.LineText(0)),
                 QStringLiteral("From 43.6\" (low) CR2, FW7"));
        // The main window stays usable beside it, and the list follows the next edit.
        f.Enter("FW7Field", "0");
        QCOMPARE(dlg.LineCount(), 12);
    }

    void helpRequestsNameTheHelpFileAndTopic_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVariant>("data");
        QTest::newRow("contents") << "Contents1" << HelpCommand::kContents << QVariant(0);
        QTest::newRow("search opens empty")
            << "SearchforHelpOn1" << HelpCommand::kPartialKey << QVariant(QString());
        QTest::newRow("how to use help")
            << "HowtoUseHelp1" << HelpCommand::kHelpOnHelp << QVariant(0);
    }
    void helpRequestsNameTheHelpFileAndTopic() {
        QFETCH(QString, action);
        QFETCH(int, command);
        QFETCH(QVariant, data);
        ProgramFixture f;
        f.Start();
        f.Form().findChild<QAction*>(action)->trigger();
        QCOMPARE(f.help.requests.size(), std::size_t{1});
        QCOMPARE(f.help.requests[0].helpFilePath, f.StartDirectory() + "DENTELO.HLP");
        QCOMPARE(f.help.requests[0].owner.data(), &f.Form());
        QCOMPARE(f.help.requests[0].command, command);
        QCOMPARE(f.help.requests[0].data, data);
    }

    void f1AsksForTheTopicOfTheFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("topic");
        QTest::newRow("chain ring field") << "CR2Field" << 101;
        QTest::newRow("wheel diameter") << "WheelDiaField" << 102;
        QTest::newRow("cadence") << "HiCadeField" << 104;
        QTest::newRow("description") << "DescField" << 109;
    }
    void f1AsksForTheTopicOfTheFocusedControl() {
        QFETCH(QString, control);
        QFETCH(int, topic);
        ProgramFixture f;
        f.Start();
        QTest::mouseClick(f.Find("NewFileBtn"), Qt::LeftButton);
        QWidget* widget = f.Form().findChild<QWidget*>(control);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_F1);
        QCOMPARE(f.help.requests.size(), std::size_t{1});
        QCOMPARE(f.help.requests[0].command, HelpCommand::kContext);
        QCOMPARE(f.help.requests[0].data.toInt(), topic);
    }

    void f1OnADisplayButtonTakesTheGroupsTopic() {
        ProgramFixture f;
        f.Start();
        QTest::mouseClick(f.Find("NewFileBtn"), Qt::LeftButton);
        auto* speeds = f.Find("DispGroup")->findChildren<QRadioButton*>().value(1);
        QVERIFY(speeds != nullptr);
        speeds->setFocus(Qt::TabFocusReason);
        QTest::keyClick(speeds, Qt::Key_F1);
        QCOMPARE(f.help.requests.size(), std::size_t{1});
        QCOMPARE(f.help.requests[0].data.toInt(), 105);
    }

    void aCancelledPrintChangesNothing() {
        ProgramFixture f;
        f.Start();
        f.NewDesign({"52", "42"}, {"13", "15"});
        f.Form().SetStatusText("before");
        const ChartTables before = f.Form().Tables();
        f.dialogs.printAnswers.push_back(false);
        QTest::mouseClick(f.Find("PrintBtn"), Qt::LeftButton);
        QCOMPARE(f.dialogs.printRequests, 1);
        QCOMPARE(f.Form().StatusText(), QStringLiteral("before"));
        QCOMPARE(f.Form().Tables().cells[1][1].y, before.cells[1][1].y);
        QVERIFY(f.dialogs.errors.empty());
    }

    void printingToAFileRestoresTheScreen() {
        ProgramFixture f;
        f.Start();
        f.NewDesign({"52", "42"}, {"13", "15", "17", "19", "21", "23", "26"});
        const ChartTables before = f.Form().Tables();
        const QString pdf = f.StartDirectory() + "sheet.pdf";
        f.dialogs.onPrintDialog = [&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        f.dialogs.printAnswers.push_back(true);
        QTest::mouseClick(f.Find("PrintBtn"), Qt::LeftButton);
        QVERIFY(f.dialogs.errors.empty());
        QVERIFY(QFile(pdf).size() > 1000);
        QCOMPARE(f.Form().StatusText(), QString());
        QCOMPARE(f.Form().Tables().cells[1][6].y, before.cells[1][6].y);
        QCOMPARE(f.Form().Tables().cells[1][6].x, before.cells[1][6].x);
    }
};

QTEST_MAIN(DenteloProgramTest)
#include "dentelo_program_test.moc"
