#include "main_window_fixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace dentelo;

namespace {

QString ExampleDesign(const char* name) {
    return QStringLiteral(DENTELO_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

// Drags `data` over the middle of the window and drops it there, as the window system
// delivers a drag: true when the window took the drag.
bool DragAndDrop(QWidget& window, const QMimeData& data, bool& dropTaken) {
    const QPoint middle = window.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    dropTaken = false;
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    dropTaken = drop.isAccepted();
    QCoreApplication::processEvents();
    return true;
}

} // namespace

class MainWindowDropTest : public QObject {
    Q_OBJECT

private slots:
    void onlyOneLocalDesignFileIsTaken_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        const QUrl design = QUrl::fromLocalFile(QStringLiteral("/tmp/road.dgn"));
        QTest::newRow("a design file") << QList<QUrl>{design} << "" << true;
        QTest::newRow("a design file with the extension in capitals")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/ROAD.DGN"))} << "" << true;
        QTest::newRow("a design file with its path as text too")
            << QList<QUrl>{design} << "/tmp/road.dgn" << true;
        QTest::newRow("two design files")
            << QList<QUrl>{design, QUrl::fromLocalFile(QStringLiteral("/tmp/b.dgn"))} << ""
            << false;
        QTest::newRow("another kind of file")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))} << "" << false;
        QTest::newRow("a design on the web")
            << QList<QUrl>{QUrl(QStringLiteral("https://example.org/road.dgn"))} << "" << false;
        QTest::newRow("text only") << QList<QUrl>{} << "/tmp/road.dgn" << false;
    }
    void onlyOneLocalDesignFileIsTaken() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        MainWindowFixture f;
        QVERIFY(f.Show());
        QMimeData data;
        if (!urls.isEmpty()) {
            data.setUrls(urls);
        }
        if (!text.isEmpty()) {
            data.setText(text);
        }
        bool dropTaken = false;
        QCOMPARE(DragAndDrop(*f.window, data, dropTaken), taken);
        QCOMPARE(dropTaken, taken);
        // None of these files is there: a taken one is not opened, without a word.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Dentelo"));
        QVERIFY(f.dialogs.errors.empty());
        QVERIFY(f.dialogs.openRequests.empty());
    }

    void aDroppedDesignOpensAsOpenOpensIt_data() {
        QTest::addColumn<QString>("file");
        // A new design before the drop, or none.
        QTest::addColumn<bool>("newFirst");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("ring");
        QTest::newRow("a design before any other") << "road.dgn" << false << false << ""
                                                   << "Dentelo - (road.dgn)"
                                                   << ""
                                                   << "52";
        QTest::newRow("an unedited design goes without a question")
            << "road.dgn" << true << false << ""
            << "Dentelo - (road.dgn)"
            << ""
            << "52";
        QTest::newRow("an edited design asks, Discard opens")
            << "road.dgn" << true << true << "discard"
            << "Dentelo - (road.dgn)"
            << ""
            << "52";
        QTest::newRow("an edited design asks, Cancel keeps it")
            << "road.dgn" << true << true << "cancel"
            << "Dentelo - (NONAME)"
            << ""
            << "50";
        QTest::newRow("a damaged file shows the error box") << "torn.dgn" << true << false << ""
                                                            << "Dentelo - (NONAME)"
                                                            << "Read beyond end of file."
                                                            << "0";
        QTest::newRow("a file that is not there does nothing") << "gone.dgn" << true << false << ""
                                                               << "Dentelo - (NONAME)"
                                                               << ""
                                                               << "0";
    }
    void aDroppedDesignOpensAsOpenOpensIt() {
        QFETCH(QString, file);
        QFETCH(bool, newFirst);
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        QFETCH(QString, error);
        QFETCH(QString, ring);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(ExampleDesign("worked-example.dgn"), dir.filePath("road.dgn")));
        {
            QFile torn(dir.filePath(QStringLiteral("torn.dgn")));
            QVERIFY(torn.open(QIODevice::WriteOnly));
            QCOMPARE(torn.write(QByteArray(39, '\x03')), 39);
        }
        MainWindowFixture f;
        QVERIFY(f.Show());
        if (newFirst) {
            f.Click("NewFileBtn");
        }
        if (edited) {
            f.Enter("CR1Field", QStringLiteral("50"));
            f.dialogs.saveChangesAnswers.push_back(
                answer == "discard" ? SaveChangesAnswer::kDiscard : SaveChangesAnswer::kCancel);
        }
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath(file))});

        bool dropTaken = false;
        QVERIFY(DragAndDrop(*f.window, data, dropTaken));
        QVERIFY(dropTaken);

        QCOMPARE(f.dialogs.saveChangesQuestions.size(), std::size_t{edited});
        QCOMPARE(f.window->windowTitle(), caption);
        QCOMPARE(f.Text("CR1Field"), ring);
        QCOMPARE(f.dialogs.errors.size(), std::size_t{!error.isEmpty()});
        if (!error.isEmpty()) {
            QCOMPARE(f.dialogs.errors[0].caption, QStringLiteral("Dentelo"));
            QCOMPARE(f.dialogs.errors[0].text, error);
        }
        // A drop needs no file dialog.
        QVERIFY(f.dialogs.openRequests.empty());
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(MainWindowDropTest)
#include "main_window_drop_test.moc"
