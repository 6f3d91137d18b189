#pragma once

#include "Hardware.h"

#include <QObject>

/// The QObject form of the current device's Hardware: its values are the wrapper's children, and it
/// tells when the unit has sent all its data.
class HardwareWrapper : public QObject
{
    Q_OBJECT

public:
    HardwareWrapper(Instance *instance, QObject *parent = nullptr);

    Hardware &hardware() { return m_hardware; }

signals:
    void notifyRcvAllData();

private:
    Hardware m_hardware;
};
