#pragma once

#include <QProxyStyle>

namespace dentelo {

// The desktop's style for menus, but with disabled items highlighted under the pointer like
// the others, so their hints reach the status line too.
class MenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace dentelo
