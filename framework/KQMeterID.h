#pragma once

#include <QObject>

/// The framework's own meter identifiers (native only; QML sees the device model's instead).
class KQMeterID : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    enum ID { InvalidID = -1, Meter1 = 0, NumberOfIDs = 1 };
    Q_ENUM(ID)
};
