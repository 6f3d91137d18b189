#pragma once

#include <QObject>
#include <QScreen>
#include <QtQml/qqmlregistration.h>

namespace QuickToolkit {

/// The application's screens, as they are now.
class QuickApplication : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QScreen *> screens READ screens NOTIFY screensChanged)

public:
    explicit QuickApplication(QObject *parent = nullptr);

    QList<QScreen *> screens() const;

signals:
    void screensChanged();
};

} // namespace QuickToolkit
