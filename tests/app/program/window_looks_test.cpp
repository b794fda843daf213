// How the windows look to a user: what stays reachable in a small main window, what a field
// shows once it has lost the focus, and whether captions and titles are shown whole.
#include "app/fields/entry_field.h"
#include "app/halfstepwindow/half_step_window.h"
#include "app/help/help_window.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/radio_group.h"
#include "app/program/dentelo_program.h"
#include "chart/chart_painting.h"
#include "help/recording_help_service.h"
#include "main_window_fixture.h"
#include "measuring_canvas.h"
#include "program_under_test.h"
#include "render/painter_canvas.h"

#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using namespace dentelo;

namespace {

struct Program : testing::ProgramUnderTest {
    QTemporaryDir dir;

    Program() { StartIn(dir.path() + QStringLiteral("/")); }
    // The program ends before its start directory is removed.
    ~Program() { program.reset(); }

    void Click(const char* name) {
        QTest::mouseClick(Find(QString::fromLatin1(name)), Qt::LeftButton);
    }
    void NewDesign(const QStringList& rings, const QStringList& cogs) {
        Click("NewFileBtn");
        for (int i = 0; i < rings.size(); ++i) {
            Enter(QStringLiteral("CR%1Field").arg(i + 1), rings[i]);
        }
        for (int j = 0; j < cogs.size(); ++j) {
            Enter(QStringLiteral("FW%1Field").arg(j + 1), cogs[j]);
        }
    }
};

QStringList ControlsOfThePanel() {
    QStringList names{QStringLiteral("DescField")};
    for (int i = 1; i <= 3; ++i) {
        names << QStringLiteral("CR%1Field").arg(i);
    }
    for (int j = 1; j <= 9; ++j) {
        names << QStringLiteral("FW%1Field").arg(j);
    }
    names << QStringLiteral("WheelDiaField") << QStringLiteral("LoCadeField")
          << QStringLiteral("HiCadeField") << QStringLiteral("GearDiffField")
          << QStringLiteral("GearsButton") << QStringLiteral("SpeedsButton");
    return names;
}

// The caption's rectangle and the frame's as the box's style draws them.
std::pair<QRect, QRect> CaptionAndFrame(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const QRect frame =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    return {caption, frame};
}

} // namespace

class WindowLooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        InstallFontSubstitutions();
    }

    void aSmallWindowStaysAtItsMinimum_data() {
        QTest::addColumn<QSize>("requested");
        QTest::newRow("300 x 200") << QSize(300, 200);
        QTest::newRow("wide but low") << QSize(900, 200);
        QTest::newRow("a little smaller than designed") << QSize(492, 312);
    }
    void aSmallWindowStaysAtItsMinimum() {
        QFETCH(QSize, requested);
        Program p;
        p.Click("NewFileBtn");
        const QSize designed = p.Window().DesignSize();
        QVERIFY(p.Window().minimumWidth() <= designed.width());
        QVERIFY(p.Window().minimumHeight() <= designed.height());
        p.Window().resize(requested);
        QCoreApplication::processEvents();
        QCOMPARE(p.Window().size(), requested.expandedTo(p.Window().minimumSize()));
        // Every control of the panel is shown whole: nothing of it is cut off by the panel,
        // a group or the window.
        for (const QString& name : ControlsOfThePanel()) {
            const QWidget* control = p.Find(name);
            QVERIFY2(control->isVisible(), qPrintable(name));
            QVERIFY2(control->visibleRegion().boundingRect() == control->rect(), qPrintable(name));
        }
    }

    void theChartHasRoomForItsThreeColumnsAtTheMinimum_data() {
        QTest::addColumn<QString>("display");
        QTest::newRow("gears") << QStringLiteral("GearsButton");
        QTest::newRow("speeds") << QStringLiteral("SpeedsButton");
    }
    void theChartHasRoomForItsThreeColumnsAtTheMinimum() {
        QFETCH(QString, display);
        Program p;
        p.NewDesign({"52", "42", "30"}, {"13", "15", "17", "19", "21", "23", "26"});
        QTest::mouseClick(p.Find(display), Qt::LeftButton);
        p.Window().resize(300, 200);
        QCoreApplication::processEvents();
        const QWidget* surface = p.Find(QStringLiteral("PaintBox"));
        testing::MeasuringCanvas canvas(*surface, Qt::white);
        PaintChart(canvas, p.Window().Tables(), p.Find(QStringLiteral("PlotPanel"))->width());
        const auto& cells = canvas.Cells();
        QVERIFY(cells.size() > 21);
        const QString misplaced = testing::MisplacedChartTexts(cells, surface->size(), false);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    void aLongDescriptionShowsItsBeginningOnceTheFocusHasLeft_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed and left with Tab") << QStringLiteral("tab");
        QTest::newRow("typed and left by a click in a cog field") << QStringLiteral("click");
        QTest::newRow("opened from a design file") << QStringLiteral("open");
    }
    void aLongDescriptionShowsItsBeginningOnceTheFocusHasLeft() {
        QFETCH(QString, how);
        const QString description = QStringLiteral("WINTER MOUNTAIN WORKHORSE");
        QCOMPARE(description.size(), 25);
        Program p;
        QVERIFY(QTest::qWaitForWindowActive(&p.Window()));
        p.Click("NewFileBtn");
        auto* field = p.Find<EntryField>(QStringLiteral("DescField"));
        QVERIFY2(field->fontMetrics().horizontalAdvance(description) > field->width(),
                 "the description must be wider than its field");
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, description);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(p.Find(QStringLiteral("FW3Field")), Qt::LeftButton);
            QVERIFY(p.Find(QStringLiteral("FW3Field"))->hasFocus());
        } else {
            QTest::keyClick(field, Qt::Key_Tab);
        }
        QCoreApplication::processEvents();
        if (how == QLatin1String("open")) {
            const QString path = p.dir.filePath(QStringLiteral("winter.dgn"));
            p.dialogs.saveAnswers.push_back(path);
            p.Click("SaveFileBtn");
            p.Click("NewFileBtn");
            p.dialogs.openAnswers.push_back(path);
            p.Click("OpenFileBtn");
            QCoreApplication::processEvents();
        }
        QVERIFY(p.dialogs.errors.empty());
        QCOMPARE(field->text(), description);
        QVERIFY(!field->hasFocus());

        // What a field shows of the same text from its start and up to its end.
        auto shown = [field, &description](int caret) {
            EntryField reference(field->Format(), field->parentWidget());
            reference.setGeometry(field->geometry());
            reference.setFont(field->font());
            reference.setText(description);
            reference.setCursorPosition(caret);
            reference.show();
            return reference.grab().toImage();
        };
        const QImage beginning = shown(0);
        QVERIFY(beginning != shown(int(description.size())));
        QCOMPARE(field->grab().toImage(), beginning);
        QCOMPARE(field->cursorPosition(), 0);
    }

    void theDisplayCaptionsHaveRoomInTheirGroup() {
        Program p;
        p.Click("NewFileBtn");
        auto* group = p.Find<RadioGroup>(QStringLiteral("DispGroup"));
        QCOMPARE(group->size(), QSize(125, 38));
        // Each button is as wide as its caption needs, and the last caption ends as far from
        // the group's right edge as the first button starts from its left edge.
        const int margin = group->Item(0)->x();
        for (int i = 0; i < 2; ++i) {
            const QRadioButton* item = group->Item(i);
            QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->text()));
        }
        const QRadioButton* speeds = group->Item(1);
        QVERIFY(speeds->x() + speeds->sizeHint().width() <= group->width() - margin);
        QVERIFY(speeds->x() >= group->Item(0)->x() + group->Item(0)->sizeHint().width());
    }

    void everyGroupBoxSetsItsCaptionIntoItsFrame_data() {
        QTest::addColumn<bool>("halfStepWindow");
        QTest::addColumn<QString>("name");
        QTest::newRow("chain rings") << false << QStringLiteral("CRGroupBox");
        QTest::newRow("free wheel") << false << QStringLiteral("FWGroupBox");
        QTest::newRow("display") << false << QStringLiteral("DispGroup");
        QTest::newRow("half-step include") << true << QStringLiteral("CRGroupBox");
    }
    void everyGroupBoxSetsItsCaptionIntoItsFrame() {
        QFETCH(bool, halfStepWindow);
        QFETCH(QString, name);
        Program p;
        p.Click("NewFileBtn");
        QWidget& window = halfStepWindow ? static_cast<QWidget&>(p.program->HalfStep())
                                         : static_cast<QWidget&>(p.Window());
        const auto* box = window.findChild<QGroupBox*>(name);
        QVERIFY(box != nullptr);
        const auto [caption, frame] = CaptionAndFrame(*box);
        // The frame's top line runs through the caption, and the frame goes round the box.
        QVERIFY(caption.top() < frame.top() && frame.top() < caption.bottom());
        QCOMPARE(frame.left(), 0);
        QCOMPARE(frame.right(), box->width() - 1);
        QCOMPARE(frame.bottom(), box->height() - 1);
        // One style for all of them: the one of the main window's chain-ring group.
        const auto* reference = p.Window().findChild<QGroupBox*>(QStringLiteral("CRGroupBox"));
        QCOMPARE(box->style()->name(), reference->style()->name());
    }

    void theHelpContentsShowEveryTitleWhole() {
        HelpWindow window;
        window.Load(QStringLiteral(DENTELO_HELP_FILE));
        window.Present(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.NoticeText().isEmpty());
        QListWidget* list = window.ContentsList();
        QVERIFY(list->count() > 10);
        const QRect viewport = list->viewport()->rect();
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        bool wideTitle = false;
        for (int i = 0; i < list->count(); ++i) {
            const QString title = list->item(i)->text();
            const QRect place = list->visualItemRect(list->item(i));
            wideTitle |= list->fontMetrics().horizontalAdvance(title) > viewport.width();
            QVERIFY2(place.left() >= viewport.left() && place.right() <= viewport.right(),
                     qPrintable(title));
            const QRect needed = list->fontMetrics().boundingRect(
                QRect(0, 0, place.width() - 2 * margin, 10000), Qt::TextWordWrap, title);
            QVERIFY2(needed.height() <= place.height(), qPrintable(title));
        }
        QVERIFY2(wideTitle, "one title at least must be wider than the list");
    }
};

QTEST_MAIN(WindowLooksTest)
#include "window_looks_test.moc"
