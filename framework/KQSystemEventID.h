/*
 * Holds the event ID enumeration, which so far names no actual event.
 */
#pragma once

#include <QObject>

/// System event identifiers.
class KQSystemEventID : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    enum ID { InvalidID = -1, NumberOfIDs = 0 };
    Q_ENUM(ID)
};
