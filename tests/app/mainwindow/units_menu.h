#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace dentelo::testing {

// Opens File > Units of the main window with the mouse and clicks the item, as a user does.
inline void ChooseUnitsItem(const QWidget& mainWindow, const QString& itemName) {
    auto* bar = mainWindow.findChild<QMenuBar*>(QStringLiteral("MainMenu"));
    auto* file = mainWindow.findChild<QMenu*>(QStringLiteral("FileMenu"));
    auto* units = mainWindow.findChild<QMenu*>(QStringLiteral("UnitsMenu"));
    QAction* item = mainWindow.findChild<QAction*>(itemName);
    QVERIFY(bar != nullptr && file != nullptr && units != nullptr && item != nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(file));
    // The pointer resting on "Units" would open it after a delay; its access key opens it now.
    QTest::mouseMove(file, file->actionGeometry(units->menuAction()).center());
    QTest::keyClick(file, Qt::Key_U);
    QVERIFY(QTest::qWaitForWindowExposed(units));
    QTest::mouseClick(units, Qt::LeftButton, {}, units->actionGeometry(item).center());
    QTRY_VERIFY(!units->isVisible() && !file->isVisible());
}

// The object names of the items of File > Units that show a check mark.
inline QStringList CheckedUnitItems(const QWidget& mainWindow) {
    QStringList checked;
    for (QAction* action : mainWindow.findChild<QMenu*>(QStringLiteral("UnitsMenu"))->actions()) {
        if (action->isChecked()) {
            checked << action->objectName();
        }
    }
    return checked;
}

} // namespace dentelo::testing
