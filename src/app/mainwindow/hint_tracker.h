#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace dentelo {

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
    void SetHint(const QString& hint);
    static QString HintUnder(const QWidget* widget);

    QPointer<QWidget> m_underPointer;
    QString m_hint;
};

} // namespace dentelo
