/*
 * Checks what the main window's status line says as the pointer moves over controls, as menu items
 * are highlighted, and when text is set on it directly. Each test, and each row of the data-driven
 * one, builds its own MainWindowFixture, so no status text carries over. The tests that use the
 * pointer or the menu show the window first, then compare the label's text after each move.
 */
#include "main_window_fixture.h"

#include "app/mainwindow/radio_group.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

using namespace dentelo;

namespace {

// Finds a label by what it shows, not by its object name. The match is exact, the first one found
// wins, and null comes back when there is none, so the caller has to check.
QLabel* LabelCaptioned(const QWidget* parent, const QString& caption) {
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (label->text() == caption) {
            return label;
        }
    }
    return nullptr;
}

} // namespace

class MainWindowHintsTest : public QObject {
    Q_OBJECT

private slots:
    // A control is given by its object name, or as "label " followed by its caption. An empty
    // status means the control must clear the line. The button and field hints begin with a space,
    // which is part of the expected text.
    void statusLineFollowsThePointer_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("status");
        QTest::newRow("enabled button") << "NewFileBtn"
                                        << " Create a new design.";
        QTest::newRow("disabled button") << "SaveFileBtn"
                                         << " Save the current design.";
        QTest::newRow("entry field") << "CR2Field"
                                     << " Enter number of teeth on the 2nd largest chain ring or "
                                        "zero if none.";
        QTest::newRow("eighth cog")
            << "FW8Field"
            << " Enter number of teeth on the 8th smallest free wheel cog or zero if none.";
        QTest::newRow("read-only field") << "GearDiffField"
                                         << " Indicates required rear derailleur capacity.";
        QTest::newRow("radio button takes its group's hint") << "SpeedsButton"
                                                             << " Select a display option.";
        QTest::newRow("label has none") << "label Wheel Dia"
                                        << "";
        QTest::newRow("group box has none") << "FWGroupBox"
                                            << "";
        QTest::newRow("chart has none") << "PaintBox"
                                        << "";
    }
    void statusLineFollowsThePointer() {
        QFETCH(QString, control);
        QFETCH(QString, status);
        MainWindowFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        // Start from a control with a hint, so an empty result is a change.
        QTest::mouseMove(f.Find("ExitBtn"), QPoint(5, 5));
        // Without this check, the rows that expect an empty line would also pass if pointer moves
        // had no effect at all.
        QCOMPARE(f.Status(), QStringLiteral(" Exit Dentelo"));
        // For "label Wheel Dia" the six characters of the prefix are cut off, and "Wheel Dia" is
        // looked up among the labels of ControlPanel.
        QWidget* target = control.startsWith(QLatin1String("label "))
                              ? LabelCaptioned(f.Find("ControlPanel"), control.mid(6))
                              : f.window->findChild<QWidget*>(control);
        // A misspelt name or caption stops the row here, before the pointer is sent to a null
        // widget.
        QVERIFY(target != nullptr);
        QTest::mouseMove(target, QPoint(3, 3));
        QCOMPARE(f.Status(), status);
    }

    void leavingAControlForItsParentTakesTheParentsHint() {
        MainWindowFixture f;
        QVERIFY(f.Show());
        f.Click("NewFileBtn");
        auto* group = f.Find<RadioGroup>("DispGroup");
        QTest::mouseMove(group->Item(0), QPoint(3, 3));
        QCOMPARE(f.Status(), QStringLiteral(" Select a display option."));
        QTest::mouseMove(f.Field("HiCadeField"), QPoint(3, 3));
        QCOMPARE(f.Status(), QStringLiteral(" Enter high pedaling cadence for speed display."));
        // The point has to lie on the panel's own surface. If a layout change puts a control with
        // a hint there, that hint appears and the comparison with an empty text fails.
        QTest::mouseMove(f.Find("ControlPanel"), QPoint(240, 340));
        QCOMPARE(f.Status(), QString());
    }

    void highlightedMenuItemGivesTheHint() {
        MainWindowFixture f;
        QVERIFY(f.Show());
        auto* bar = f.Find<QMenuBar>("MainMenu");
        auto* file = f.Find<QMenu>("FileMenu");
        // The menu is opened by a real click on its title, whose place is asked from the menu bar.
        // It may appear only after further events, hence the wait below.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
        file->setActiveAction(f.window->findChild<QAction*>("FileOpenItem"));
        QCOMPARE(f.Status(), QStringLiteral("Open an existing design file."));
        file->setActiveAction(f.window->findChild<QAction*>("FileExitItem"));
        QCOMPARE(f.Status(), QStringLiteral("Exit Dentelo."));
        // A disabled item is highlighted under the pointer and gives its hint as well.
        QAction* save = f.window->findChild<QAction*>("FileSaveItem");
        // No design has been started in this test, so Save is still disabled. The check keeps the
        // next step from passing on an enabled item.
        QVERIFY(!save->isEnabled());
        QTest::mouseMove(file, file->actionGeometry(save).center());
        QTRY_COMPARE(file->activeAction(), save);
        QCOMPARE(f.Status(), QStringLiteral("Save current design to a file."));
        file->close();
    }

    // The window isn't shown and no pointer is involved: the text set by the call must reach the
    // label unchanged, with its leading space and double space.
    void printingWritesItsOwnStatusText() {
        MainWindowFixture f;
        f.window->SetStatusText(QStringLiteral(" Printing.  Please wait..."));
        QCOMPARE(f.Find<QLabel>("StatusLine")->text(),
                 QStringLiteral(" Printing.  Please wait..."));
    }
};

QTEST_MAIN(MainWindowHintsTest)
#include "main_window_hints_test.moc"
