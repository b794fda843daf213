#include "styles.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <optional>

namespace dentelo {

namespace {

class MenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A standard icon of a style that is made the first time it is drawn or measured. Styles make
// their standard icons from picture files, and telling the files' format loads every image
// format plugin.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle& style, QStyle::StandardPixmap which)
        : m_made(std::make_shared<Made>(Made{&style, which, {}})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // Shared by the copies of the icon, so that it is made once for all of them.
    struct Made {
        QPointer<const QStyle> style;
        QStyle::StandardPixmap which;
        std::optional<QIcon> icon;
    };

    const QIcon& Icon() const {
        if (!m_made->icon) {
            m_made->icon =
                m_made->style != nullptr ? m_made->style->standardIcon(m_made->which) : QIcon();
        }
        return *m_made->icon;
    }

    std::shared_ptr<Made> m_made;
};

// The desktop's style, but the arrows of the menu bar's extension button are made when drawn:
// the button shows only when the menus do not fit, and making its icon with the menu bar would
// load the image format plugins at every start.
class ApplicationStyle final : public QProxyStyle {
public:
    explicit ApplicationStyle(QStyle* desktop) : QProxyStyle(desktop) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new DeferredStandardIcon(*baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void InstallApplicationStyle() {
    // The style in use is the one the desktop or the user (-style, QT_STYLE_OVERRIDE) chose;
    // the new one is made from its name, as the application deletes the style it replaces.
    QApplication::setStyle(
        new ApplicationStyle(QStyleFactory::create(QApplication::style()->name())));
}

void UseGroupFrame(QGroupBox& box) {
    // The classic style draws the frame that way; it applies to the box alone, not to the
    // controls in it.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(&box);
        box.setStyle(classic);
    }
}

void UseMenuStyle(QMenu& menu) {
    auto* style = new MenuStyle;
    style->setParent(&menu);
    menu.setStyle(style);
}

} // namespace dentelo
