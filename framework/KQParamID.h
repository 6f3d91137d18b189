#pragma once

#include <QObject>

/// The framework's own parameter identifiers (native only; QML sees the device model's instead).
class KQParamID : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    enum ID { InvalidID = -1, Param1 = 0, Param2 = 1, NumberOfIDs = 2 };
    Q_ENUM(ID)
};
