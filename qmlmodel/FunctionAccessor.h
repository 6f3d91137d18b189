#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The unit's stored-state functions for QML: save, discard, reset, check dirty.
class FunctionAccessor : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void sendSaveConfig(const QVariant &config);
    Q_INVOKABLE void sendDiscardConfig(const QVariant &config);
    Q_INVOKABLE void sendFunctionReset();
    Q_INVOKABLE void sendCheckDirty(const QVariant &config);
};
