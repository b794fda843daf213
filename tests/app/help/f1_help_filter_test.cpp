#include "app/help/help_context.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

Q_DECLARE_METATYPE(std::function<void()>)

namespace dentelo {

// A window laid out like the program's: fields with topics of their own, radio buttons whose
// group has the topic, a button with none, and a menu.
class F1Window : public QWidget {
public:
    F1Window() {
        auto* layout = new QVBoxLayout(this);
        menuBar = new QMenuBar(this);
        layout->setMenuBar(menuBar);
        fileMenu = menuBar->addMenu("&File");
        newItem = fileMenu->addAction("&New Design");
        SetHelpContext(newItem, 108);
        exitItem = fileMenu->addAction("E&xit");
        field = new QLineEdit(this);
        SetHelpContext(field, 101);
        group = new QGroupBox(" Display ", this);
        SetHelpContext(group, 105);
        auto* groupLayout = new QVBoxLayout(group);
        gears = new QRadioButton("Gears", group);
        groupLayout->addWidget(gears);
        button = new QPushButton("&Close", this);
        layout->addWidget(field);
        layout->addWidget(group);
        layout->addWidget(button);
        filter = new F1HelpFilter(
            this,
            [this](int topic) {
                topics.push_back(topic);
                if (failure) {
                    failure();
                }
            },
            [this](const QString& errorText) { errors.push_back(errorText); });
    }

    QMenuBar* menuBar;
    QMenu* fileMenu;
    QAction* newItem;
    QAction* exitItem;
    QLineEdit* field;
    QGroupBox* group;
    QRadioButton* gears;
    QPushButton* button;
    F1HelpFilter* filter;
    std::vector<int> topics;
    // Makes the help request fail, as it would when memory runs out.
    std::function<void()> failure;
    std::vector<QString> errors;
};

class F1HelpFilterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1OpensTheTopicOfTheFocusedControlOrItsGroup_data();
    void f1OpensTheTopicOfTheFocusedControlOrItsGroup();
    void f1OnAHighlightedMenuItemOpensItsTopic();
    void otherWindowsAreNotServed();
    void helpContextOfStopsAtTheWindow();
    void anErrorOfTheRequestIsReportedAndGoesNoFurther_data();
    void anErrorOfTheRequestIsReportedAndGoesNoFurther();

private:
    std::unique_ptr<F1Window> m_window;
};

void F1HelpFilterTest::init() {
    m_window = std::make_unique<F1Window>();
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void F1HelpFilterTest::cleanup() {
    m_window.reset();
}

void F1HelpFilterTest::f1OpensTheTopicOfTheFocusedControlOrItsGroup_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::newRow("field with its own topic") << "field" << 0 << std::vector<int>{101};
    QTest::newRow("radio button takes the group's topic") << "gears" << 0 << std::vector<int>{105};
    QTest::newRow("button without topic opens nothing") << "button" << 0 << std::vector<int>{};
    QTest::newRow("Shift+F1 is not help")
        << "field" << int(Qt::ShiftModifier) << std::vector<int>{};
    QTest::newRow("Ctrl+F1 is not help")
        << "field" << int(Qt::ControlModifier) << std::vector<int>{};
    QTest::newRow("Alt+F1 is not help") << "field" << int(Qt::AltModifier) << std::vector<int>{};
}

void F1HelpFilterTest::f1OpensTheTopicOfTheFocusedControlOrItsGroup() {
    QFETCH(QString, control);
    QFETCH(int, modifiers);
    QFETCH(std::vector<int>, expected);
    QWidget* widget = control == "field"   ? static_cast<QWidget*>(m_window->field)
                      : control == "gears" ? static_cast<QWidget*>(m_window->gears)
                                           : static_cast<QWidget*>(m_window->button);
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_window->topics, expected);
}

void F1HelpFilterTest::f1OnAHighlightedMenuItemOpensItsTopic() {
    QMenu* menu = m_window->fileMenu;
    menu->popup(m_window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(m_window->newItem);
    QTest::keyClick(menu, Qt::Key_F1);
    QCOMPARE(m_window->topics, std::vector<int>{108});
    menu->setActiveAction(m_window->exitItem);
    QTest::keyClick(menu, Qt::Key_F1);
    QCOMPARE(m_window->topics, std::vector<int>{108});
    QVERIFY(menu->isVisible());
    menu->close();
}

void F1HelpFilterTest::otherWindowsAreNotServed() {
    // A dialog of the window (such as a file dialog) and an unrelated window.
    QDialog dialog(m_window.get());
    auto* dialogField = new QLineEdit(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialogField->setFocus();
    QTest::keyClick(dialogField, Qt::Key_F1);

    F1Window other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.field->setFocus();
    QTest::keyClick(other.field, Qt::Key_F1);

    QCOMPARE(m_window->topics, std::vector<int>{});
    QCOMPARE(other.topics, std::vector<int>{101});
}

void F1HelpFilterTest::helpContextOfStopsAtTheWindow() {
    QDialog dialog(m_window.get());
    auto* child = new QLineEdit(&dialog);
    QCOMPARE(HelpContextOf(child), 0);
    SetHelpContext(&dialog, 7);
    QCOMPARE(HelpContextOf(child), 7);
    QCOMPARE(HelpContextOf(m_window->gears), 105);
    QCOMPARE(HelpContextOf(static_cast<QWidget*>(nullptr)), 0);
    QCOMPARE(HelpContextOf(m_window->exitItem), 0);
    QCOMPARE(HelpContextOf(m_window->newItem), 108);
}

void F1HelpFilterTest::anErrorOfTheRequestIsReportedAndGoesNoFurther_data() {
    QTest::addColumn<std::function<void()>>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("out of memory")
        << std::function<void()>([] { throw std::bad_alloc(); }) << "std::bad_alloc";
    QTest::newRow("a file error") << std::function<void()>([] {
        throw std::runtime_error("File access denied");
    }) << "File access denied";
}

void F1HelpFilterTest::anErrorOfTheRequestIsReportedAndGoesNoFurther() {
    QFETCH(std::function<void()>, failure);
    QFETCH(QString, text);
    m_window->failure = failure;
    m_window->field->setFocus();
    try {
        QTest::keyClick(m_window->field, Qt::Key_F1);
    } catch (...) {
        QFAIL("the error left the F1 filter");
    }
    QCOMPARE(m_window->topics, std::vector<int>{101});
    QCOMPARE(m_window->errors, std::vector<QString>{text});

    // The window goes on serving F1.
    m_window->failure = nullptr;
    QTest::keyClick(m_window->field, Qt::Key_F1);
    QCOMPARE(m_window->topics, (std::vector<int>{101, 101}));
    QCOMPARE(m_window->errors.size(), std::size_t(1));
}

} // namespace dentelo

QTEST_MAIN(dentelo::F1HelpFilterTest)
#include "f1_help_filter_test.moc"
