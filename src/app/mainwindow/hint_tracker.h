#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace dentelo {

// A hint "short|long": the part before the first "|" is the tooltip, the part after it goes to
// the status line. A hint without "|" is both.
QString TooltipOfHint(const QString& hint);
QString StatusOfHint(const QString& hint);

// Gives a control its status-line text, and its tooltip when it shows one.
void SetHint(QWidget& control, const QString& hint, bool showsTooltip = false);

// Follows the program's current hint: the status text of the control under the pointer, or of
// its nearest ancestor that has one, disabled controls included; while a menu is open, that of
// the highlighted item. Qt's own status-tip events of controls are taken over here, since Qt
// sends none for a control without a status tip of its own.
class HintTracker final : public QObject {
    Q_OBJECT

public:
    explicit HintTracker(QObject* parent = nullptr);

signals:
    void HintChanged(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChangeHint(const QString& hint);
    static QString HintUnder(const QWidget* widget);

    QPointer<QWidget> m_underPointer;
    QString m_hint;
};

} // namespace dentelo
