/*
 * Drives EntryField and FieldController through real focus changes and key presses in a small
 * window. The field limits typing by its format's mask and shows an out-of-range value in red; the
 * controller checks the text when the focus moves to another widget. A refused text brings an
 * error in ScriptedDialogs and the focus back, while an accepted one raises PostEdit later, from
 * the event loop. Tests therefore wait for PostEdit with QTRY_COMPARE, and let pending events run
 * before they claim that it did not come.
 */
#include "app/dialogs/scripted_dialogs.h"
#include "app/fields/entry_field.h"
#include "app/fields/field_controller.h"
#include "fields/field_formats.h"

#include <QAction>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>

using namespace dentelo;

// Lets a FieldFormat be stored in a QVariant, which the format columns of the data tables need.
// The macro must stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(dentelo::FieldFormat)

namespace {

FieldValue Integer(std::int64_t value) {
    FieldValue field;
    field.integer = value;
    return field;
}

FieldValue Wheel(long double inches) {
    FieldValue field;
    field.real = Real48::FromExtended(inches);
    return field;
}

// Red alone is not enough: the text has to stay black on it to count as the warning colours.
bool ShownRed(const EntryField& field) {
    return field.palette().color(QPalette::Base) == QColor(255, 0, 0) &&
           field.palette().color(QPalette::Text) == QColor(Qt::black);
}

// A window with two fields and a button, the first field checked by a controller.
struct FieldWindow {
    // Members are built in the order written and destroyed in reverse. The controller takes a
    // reference to dialogs, so dialogs must come before it; it is also gone before the window
    // deletes the fields.
    ScriptedDialogs dialogs;
    QWidget window;
    EntryField* first;
    EntryField* second;
    QPushButton* button;
    FieldController controller{dialogs};

    explicit FieldWindow(const FieldFormat& format) {
        auto* layout = new QVBoxLayout(&window);
        first = new EntryField(format, &window);
        first->setObjectName(QStringLiteral("First"));
        // The second field has the teeth format whatever format is under test. It starts at 0, so
        // moving into it and out again adds no error of its own.
        second = new EntryField(TeethFormat(), &window);
        second->setObjectName(QStringLiteral("Second"));
        button = new QPushButton(QStringLiteral("Go"), &window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        controller.AddField(first);
        controller.AddField(second);
    }

    // Returns false if the window did not become active. Focus moves only reach the widgets of an
    // active window, so the focus tests cannot go on without it.
    bool Show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

class EntryFieldTest : public QObject {
    Q_OBJECT

private slots:
    // The C locale makes the full stop the decimal separator, which the typed and expected texts
    // rely on whatever the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void typingOverwritesTheCharacterUnderTheCaret() {
        FieldWindow w(WheelDiaFormat());
        QVERIFY(w.Show());
        w.first->SetValue(Wheel(27.0L));
        w.first->setFocus();
        w.first->setCursorPosition(0);
        QTest::keyClicks(w.first, QStringLiteral("5"));
        QCOMPARE(w.first->text(), QStringLiteral("57.0"));
        QCOMPARE(w.first->cursorPosition(), 1);
        // A character the mask refuses leaves text and caret as they were.
        QTest::keyClicks(w.first, QStringLiteral("x"));
        QCOMPARE(w.first->text(), QStringLiteral("57.0"));
        QCOMPARE(w.first->cursorPosition(), 1);
        // A selection left behind would be replaced by the next key, and more than one character
        // could be lost.
        QVERIFY(!w.first->hasSelectedText());
    }

    // Each key is judged by the text it would lead to, and a refused key is dropped while later
    // ones still count. For example, "a5b" loses both letters and leaves "5", and "27.55" loses
    // its last digit.
    void maskLimitsWhatCanBeTyped_data() {
        QTest::addColumn<FieldFormat>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("teeth take two digits") << TeethFormat() << "123"
                                               << "12";
        QTest::newRow("teeth take no letters") << TeethFormat() << "a5b"
                                               << "5";
        QTest::newRow("cadence takes three digits") << CadenceFormat() << "2555"
                                                    << "255";
        QTest::newRow("wheel takes one decimal") << WheelDiaFormat() << "27.55"
                                                 << "27.5";
        QTest::newRow("wheel takes two integer digits") << WheelDiaFormat() << "123"
                                                        << "12";
        QTest::newRow("wheel takes a sign in front") << WheelDiaFormat() << "-5"
                                                     << "-5";
    }
    void maskLimitsWhatCanBeTyped() {
        QFETCH(FieldFormat, format);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FieldWindow w(format);
        QVERIFY(w.Show());
        w.first->setFocus();
        w.first->selectAll();
        // Emptying the field first means that there is nothing to overwrite, so the shown text
        // comes from the typed keys alone.
        QTest::keyClick(w.first, Qt::Key_Delete);
        QTest::keyClicks(w.first, typed);
        QCOMPARE(w.first->text(), shown);
    }

    void pastedTextIsCutToTheDescriptionsLength() {
        FieldWindow w({FieldType::Text, 0, 0, std::string(25, 'X')});
        QVERIFY(w.Show());
        w.first->setFocus();
        // The text has 29 characters and the mask 25 places, so the last four are dropped.
        w.first->insert(QStringLiteral("A description of thirty chars"));
        QCOMPARE(w.first->text(), QStringLiteral("A description of thirty c"));
        // Numbers are not cut: a paste that does not fit is not taken.
        w.second->setFocus();
        // With the 0 already there, this would make four digits for a mask of two places. The
        // whole insertion is refused, not shortened to "12".
        w.second->insert(QStringLiteral("123"));
        QCOMPARE(w.second->text(), QStringLiteral("0"));
    }

    void caretIsAsWideAsTheCharacterUnderIt() {
        FieldWindow w(TeethFormat());
        w.first->SetValue(Integer(52));
        w.first->setCursorPosition(0);
        QStyleOptionFrame option;
        option.initFrom(w.first);
        // The caret's width is asked from the field's own style, with the caret before the 5 of
        // "52". The last check makes sure that it is a block and not the usual thin line.
        const int width = w.first->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option);
        QCOMPARE(width, w.first->fontMetrics().horizontalAdvance(QLatin1Char('5')));
        QVERIFY(width > 2);
    }

    void valueOutOfRangeFromTheProgramIsShownRedAndKept() {
        FieldWindow w(TeethFormat());
        w.first->SetValue(Integer(150));
        QCOMPARE(w.first->text(), QStringLiteral("150"));
        QVERIFY(ShownRed(*w.first));
        QCOMPARE(w.first->Value().integer, 150);
        // It can be shortened, though nothing longer than the mask can be typed.
        QVERIFY(w.Show());
        w.first->setFocus();
        // Moves the caret behind the last digit without selecting, so Backspace removes just that
        // digit: 150 becomes 15, which is in range and loses the red.
        w.first->end(false);
        QTest::keyClick(w.first, Qt::Key_Backspace);
        QCOMPARE(w.first->text(), QStringLiteral("15"));
        QVERIFY(!ShownRed(*w.first));
    }

    void leavingAnUnchangedFieldFromAFileNeedsNoCheck() {
        FieldWindow w(TeethFormat());
        w.first->SetValue(Integer(150));
        QVERIFY(w.Show());
        QSignalSpy postEdits(&w.controller, &FieldController::PostEdit);
        w.first->setFocus();
        w.second->setFocus();
        QVERIFY(w.dialogs.errors.empty());
        // Leaving the field still raises PostEdit although nothing was typed, and the value of 150
        // survives although the range ends at 99.
        QTRY_COMPARE(postEdits.count(), 1);
        QCOMPARE(w.first->Value().integer, 150);
    }

    // The mask lets all these texts be typed; the check on leaving refuses them. A text that reads
    // as a number outside the range gets the first message, and a sign or separator without digits
    // the second.
    void refusedValueTakesTheFocusBack_data() {
        QTest::addColumn<FieldFormat>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("cadence above 255") << CadenceFormat() << "256"
                                           << "Value is not within required range";
        QTest::newRow("wheel above 99.0") << WheelDiaFormat() << "99.1"
                                          << "Value is not within required range";
        QTest::newRow("negative wheel") << WheelDiaFormat() << "-5"
                                        << "Value is not within required range";
        QTest::newRow("lone sign") << WheelDiaFormat() << "-"
                                   << "Value is not valid for this field type";
        QTest::newRow("lone separator") << WheelDiaFormat() << "."
                                        << "Value is not valid for this field type";
    }
    void refusedValueTakesTheFocusBack() {
        QFETCH(FieldFormat, format);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        FieldWindow w(format);
        QVERIFY(w.Show());
        QSignalSpy postEdits(&w.controller, &FieldController::PostEdit);
        w.first->setFocus();
        w.first->selectAll();
        QTest::keyClicks(w.first, typed);
        QTest::keyClick(w.first, Qt::Key_Tab);
        // Exactly one error is expected, although handing the focus back is itself another focus
        // change that could set off a second check.
        QCOMPARE(w.dialogs.errors.size(), std::size_t{1});
        QCOMPARE(w.dialogs.errors[0].caption, QStringLiteral("Error"));
        QCOMPARE(w.dialogs.errors[0].text, message);
        QCOMPARE(w.dialogs.errors[0].focusedObject, QStringLiteral("First"));
        QCOMPARE(QApplication::focusWidget(), w.first);
        QCOMPARE(w.first->text(), typed);
        QVERIFY(ShownRed(*w.first));
        // Lets events already queued run, so a PostEdit raised by mistake would be counted before
        // the next line.
        QTest::qWait(0);
        QCOMPARE(postEdits.count(), 0);
    }

    void acceptedValueRaisesPostEditAfterTheFocusHasMoved() {
        FieldWindow w(WheelDiaFormat());
        QVERIFY(w.Show());
        w.first->SetValue(Wheel(27.0L));
        QSignalSpy postEdits(&w.controller, &FieldController::PostEdit);
        QWidget* focusAtPostEdit = nullptr;
        connect(&w.controller, &FieldController::PostEdit, this,
                [&focusAtPostEdit] { focusAtPostEdit = QApplication::focusWidget(); });
        w.first->setFocus();
        w.first->selectAll();
        QTest::keyClicks(w.first, QStringLiteral("26"));
        w.button->setFocus();
        // Still 0 straight after setFocus: the signal must not be raised from inside the focus
        // change, when the focus may not have settled yet.
        QCOMPARE(postEdits.count(), 0);
        QTRY_COMPARE(postEdits.count(), 1);
        QCOMPARE(focusAtPostEdit, w.button);
        QVERIFY(w.dialogs.errors.empty());
        // The accepted text is shown in the field's own form and is its value.
        QCOMPARE(w.first->text(), QStringLiteral("26.0"));
        QCOMPARE(w.first->Value().real.Hex(), Real48::FromExtended(26.0L).Hex());
    }

    void focusLeavingTheProgramChecksNothing() {
        FieldWindow w(CadenceFormat());
        QVERIFY(w.Show());
        w.first->setFocus();
        w.first->selectAll();
        QTest::keyClicks(w.first, QStringLiteral("300"));
        // The focus goes to no other widget here, so 300 stays unchecked although it is above 255.
        w.first->clearFocus();
        QVERIFY(w.dialogs.errors.empty());
    }

    // Value reads the current text if it is a good value and otherwise falls back on the last good
    // one: 300 gives the earlier 60, while 70 counts at once without the field being left.
    void textNotYetCheckedGivesTheLastGoodValue() {
        FieldWindow w(CadenceFormat());
        w.first->SetValue(Integer(60));
        w.first->setText(QStringLiteral("300"));
        QCOMPARE(w.first->Value().integer, 60);
        w.first->setText(QStringLiteral("70"));
        QCOMPARE(w.first->Value().integer, 70);
    }

    void windowShortcutComesBeforeTheFieldsCut() {
        FieldWindow w(TeethFormat());
        auto* exit = new QAction(&w.window);
        // A line edit normally claims Ctrl+X for Cut before shortcuts are tried. The field has to
        // let it pass, so the action fires once and the selected 52 is not cut.
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        w.window.addAction(exit);
        QSignalSpy triggered(exit, &QAction::triggered);
        QVERIFY(w.Show());
        w.first->SetValue(Integer(52));
        w.first->setFocus();
        w.first->selectAll();
        QTest::keyClick(w.first, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(w.first->text(), QStringLiteral("52"));
    }
};

QTEST_MAIN(EntryFieldTest)
#include "entry_field_test.moc"
