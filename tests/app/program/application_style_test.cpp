// The style the program sets up at start: the desktop's own, with the arrow of the menu bar's
// extension button made only when the button is drawn.
#include "app/look/styles.h"
#include "app/program/dentelo_program.h"
#include "support/image_format_plugins.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

QImage Picture(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ApplicationStyleTest : public QObject {
    Q_OBJECT

private slots:
    // The desktop's or the user's choice of style holds under the program's own.
    void keepsTheChosenStyle() {
        const QString chosen = QApplication::style()->name();
        dentelo::SetUpApplication();
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(proxy != nullptr);
        QCOMPARE(proxy->baseStyle()->name(), chosen);

        QApplication::setStyle(QStringLiteral("Windows"));
        dentelo::InstallApplicationStyle();
        proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(proxy != nullptr);
        QCOMPARE(proxy->baseStyle()->name(), QStringLiteral("windows"));

        QApplication::setStyle(chosen);
        dentelo::InstallApplicationStyle();
    }

    // The menus fit at start, so the extension button stays hidden and its arrow is not made;
    // a menu bar too narrow for its menus shows the button with the desktop style's arrow.
    void extensionArrowIsMadeWhenDrawn() {
        QMenuBar bar;
        for (const char* caption : {"&File", "Half-step", "&Parts", "&Tools", "&Help"}) {
            bar.addMenu(QString::fromLatin1(caption))->addAction(QStringLiteral("Item"));
        }
        bar.resize(bar.sizeHint());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension != nullptr);
        QVERIFY(!extension->isVisible());
        QCOMPARE(dentelo::testing::ImageFormatPlugins(), QStringList());

        bar.resize(60, bar.height());
        QTRY_VERIFY(extension->isVisible());
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(proxy != nullptr);
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(proxy->baseStyle()->name()));
        QVERIFY(desktop != nullptr);
        const QImage expected =
            Picture(desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
        QVERIFY(!expected.isNull());
        QCOMPARE(Picture(extension->icon()), expected);
    }
};

QTEST_MAIN(ApplicationStyleTest)
#include "application_style_test.moc"
