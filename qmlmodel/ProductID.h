#pragma once

#include "protocol/ModelConfig.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The USB product identifiers of the two models.
class ProductID : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    enum ID {
        PID_PX01 = px::protocol::kProductIdPX01,
        PID_PX02 = px::protocol::kProductIdPX02,
        PID_INDEX_MAX = 65535
    };
    Q_ENUM(ID)
};
