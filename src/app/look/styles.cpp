#include "styles.h"

#include <QGroupBox>
#include <QMenu>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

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

} // namespace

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
