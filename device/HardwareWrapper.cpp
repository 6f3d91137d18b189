/*
 * Turns the Hardware object's all-data callback into a Qt signal.
 */
#include "HardwareWrapper.h"

HardwareWrapper::HardwareWrapper(Instance *instance, QObject *parent)
    : QObject(parent), m_hardware(instance, this, [this] { emit notifyRcvAllData(); })
{
}
