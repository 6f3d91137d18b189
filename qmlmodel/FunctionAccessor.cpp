/*
 * Forwards the stored-state requests from QML to the bridge and does nothing while there is none;
 * a config that is not a number goes out as 0.
 */
#include "FunctionAccessor.h"

#include "ParameterModelBridge.h"

void FunctionAccessor::sendSaveConfig(const QVariant &config)
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->sendSaveConfig(config.toInt());
}

void FunctionAccessor::sendDiscardConfig(const QVariant &config)
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->sendDiscardConfig(config.toInt());
}

// Once the unit confirms the reset, the bridge repeats its startup requests.
void FunctionAccessor::sendFunctionReset()
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->sendFactoryReset();
}

void FunctionAccessor::sendCheckDirty(const QVariant &config)
{
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->sendCheckDirty(config.toInt());
}
