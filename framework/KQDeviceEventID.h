/*
 * Publishes device event ids to QML; so far only the invalid one exists.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Device event identifiers.
class KQDeviceEventID : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    enum ID { InvalidID = 0, NumberOfIDs = 1 };
    Q_ENUM(ID)
};
