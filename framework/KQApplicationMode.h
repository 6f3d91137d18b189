/*
 * Publishes the application's modes to Qt's meta-object system; -1 marks no valid mode and the
 * last enumerator is a count.
 */
#pragma once

#include <QObject>

/// The modes the application can be in.
class KQApplicationMode : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    enum ApplicationMode {
        InvalidApplicationMode = -1,
        Initializing = 0,
        NormalMode = 1,
        DemoMode = 2,
        FirmwareUpdateMode = 3,
        NumberOfApplicationModes = 4
    };
    Q_ENUM(ApplicationMode)
};
