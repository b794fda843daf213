/*
 * Checks the keyboard shortcuts of the File menu in two ways: the key text each item shows, and
 * what pressing the key does. The second test brings a window into one of three starting states,
 * presses one key with Ctrl, and gathers the visible effects into a list to compare with the
 * expected one. Dialogs are answered from queues filled beforehand, and printing is replaced by a
 * counter, so nothing waits for a user.
 */
#include "main_window_fixture.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

using namespace dentelo;

namespace {

// The directory macro must expand to a string literal, because it is joined to the file name at
// compile time.
QString ExampleDesign() {
    return QStringLiteral(DENTELO_EXAMPLES_DIR "/worked-example.dgn");
}

} // namespace

class MainWindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    // An empty keys column means the item has no shortcut, since an empty key sequence turns into
    // an empty text. The expected texts are in the native form, which on macOS would use symbols
    // instead of "Ctrl+".
    void fileMenuShowsTheKeys_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keys");
        QTest::newRow("New Design") << "FileNewItem"
                                    << "Ctrl+N";
        QTest::newRow("Open") << "FileOpenItem"
                              << "Ctrl+O";
        QTest::newRow("Save") << "FileSaveItem"
                              << "Ctrl+S";
        QTest::newRow("Save As has none") << "FileSaveAsItem"
                                          << "";
        QTest::newRow("Print") << "FilePrintItem"
                               << "Ctrl+P";
        QTest::newRow("Print Setup has none") << "FilePrintSetupItem"
                                              << "";
        QTest::newRow("Exit") << "FileExitItem"
                              << "Ctrl+X";
    }
    void fileMenuShowsTheKeys() {
        QFETCH(QString, item);
        QFETCH(QString, keys);
        MainWindowFixture f;
        auto* menu = f.Find<QMenu>("FileMenu");
        QVERIFY(menu != nullptr);
        const QAction* action = f.window->findChild<QAction*>(item);
        QVERIFY(action != nullptr);
        // The action was looked up in the whole window, so this makes sure it really sits in the
        // File menu.
        QVERIFY(menu->actions().contains(action));
        // The text the menu draws at the right of the item.
        QCOMPARE(action->shortcut().toString(QKeySequence::NativeText), keys);
    }

    // The start column is "none" for a window without a design, "new" for one just created, or
    // "opened" for one read from a file. An empty effect means the key must change nothing that
    // the test watches.
    void keysRunTheirCommands_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+N before a design") << "none" << int(Qt::Key_N) << "new design";
        QTest::newRow("Ctrl+N in a field of an open design")
            << "opened" << int(Qt::Key_N) << "new design";
        QTest::newRow("Ctrl+O before a design") << "none" << int(Qt::Key_O) << "open dialog";
        QTest::newRow("Ctrl+O in a field") << "new" << int(Qt::Key_O) << "open dialog";
        QTest::newRow("Ctrl+S before a design does nothing") << "none" << int(Qt::Key_S) << "";
        QTest::newRow("Ctrl+S on a new design asks for a name")
            << "new" << int(Qt::Key_S) << "save dialog";
        QTest::newRow("Ctrl+S on an opened design writes its file")
            << "opened" << int(Qt::Key_S) << "saved";
        QTest::newRow("Ctrl+P before a design does nothing") << "none" << int(Qt::Key_P) << "";
        QTest::newRow("Ctrl+P in a field") << "new" << int(Qt::Key_P) << "print";
    }
    void keysRunTheirCommands() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, effect);
        QTemporaryDir dir;
        const QString opened = dir.filePath(QStringLiteral("road.dgn"));
        // The design is opened from a copy in a temporary directory, so that saving never touches
        // the example itself.
        QVERIFY(QFile::copy(ExampleDesign(), opened));
        MainWindowFixture f;
        int prints = 0;
        MainWindowHooks hooks;
        hooks.filePrint = [&prints] { ++prints; };
        f.window->SetHooks(hooks);
        QVERIFY(f.Show());
        if (start == "new") {
            f.Click("NewFileBtn");
        } else if (start == "opened") {
            // The answer must be queued before the click, because the dialog is asked for while
            // the click is handled.
            f.dialogs.openAnswers.push_back(opened);
            f.Click("OpenFileBtn");
            QCOMPARE(f.window->windowTitle(), QStringLiteral("Dentelo - (road.dgn)"));
            // The design stays on the screen; only a save brings its file back.
            QVERIFY(QFile::resize(opened, 0));
        }
        // Opening the design above has already recorded a request, which would otherwise count as
        // an effect of the key.
        f.dialogs.openRequests.clear();
        // Neither answer holds a file name, so a dialog opened by the key is recorded but no file
        // is opened or saved through it.
        f.dialogs.openAnswers.push_back(std::nullopt);
        f.dialogs.saveAnswers.push_back(std::nullopt);
        QWidget* target = f.window.get();
        // With a design the key goes to a focused entry field, which shows that the field doesn't
        // keep the shortcut for itself. Without one it goes to the window.
        if (start != "none") {
            target = f.Field("CR1Field");
            target->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
        }
        // A new design is recognised by the caption changing to NONAME, as from "Dentelo -
        // (road.dgn)". Ctrl+N pressed on a design that is already NONAME would go unseen, so no
        // row does that.
        const QString captionBefore = f.window->windowTitle();

        QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCoreApplication::processEvents();

        QStringList seen;
        if (f.window->windowTitle() != captionBefore &&
            f.window->windowTitle() == QStringLiteral("Dentelo - (NONAME)")) {
            seen << "new design";
        }
        if (!f.dialogs.openRequests.empty()) {
            seen << "open dialog";
        }
        if (!f.dialogs.saveRequests.empty()) {
            seen << "save dialog";
        }
        // The file was cut to 0 bytes before the key was pressed, so a size of 61 shows that it
        // has been written again. A change in the saved format or the example changes this number.
        if (start == "opened" && QFileInfo(opened).size() == 61) {
            seen << "saved";
        }
        if (prints != 0) {
            seen << "print";
        }
        // The whole list is compared, so a key that has a second effect besides the expected one
        // fails too.
        QCOMPARE(seen, effect.isEmpty() ? QStringList() : QStringList{effect});
        QVERIFY(f.dialogs.errors.empty());
        // No row may lead to a question about unsaved changes, not even Ctrl+N on the opened
        // design.
        QVERIFY(f.dialogs.saveChangesQuestions.empty());
    }
};

QTEST_MAIN(MainWindowKeysTest)
#include "main_window_keys_test.moc"
