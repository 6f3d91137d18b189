#pragma once

#include "GmHdmiInfo.h"
#include "GmPreset.h"
#include "GmUtility.h"

#include <QtQml/qqml.h>

// QML declarations of the singletons that native code owns: the engine takes the one instance
// from create() instead of making its own.

/// Declares GmHdmiInfo as a singleton of "com.korvan.kpx".
struct GmHdmiInfoSingleton
{
    Q_GADGET
    QML_FOREIGN(GmHdmiInfo)
    QML_NAMED_ELEMENT(GmHdmiInfo)
    QML_SINGLETON
public:
    static GmHdmiInfo *create(QQmlEngine *qml, QJSEngine *js) { return GmHdmiInfo::create(qml, js); }
};

/// Declares GmUtility as a singleton of "com.korvan.kpx".
struct GmUtilitySingleton
{
    Q_GADGET
    QML_FOREIGN(GmUtility)
    QML_NAMED_ELEMENT(GmUtility)
    QML_SINGLETON
public:
    static GmUtility *create(QQmlEngine *qml, QJSEngine *js) { return GmUtility::create(qml, js); }
};

/// Declares GmPreset as a singleton of "com.korvan.kpx".
struct GmPresetSingleton
{
    Q_GADGET
    QML_FOREIGN(GmPreset)
    QML_NAMED_ELEMENT(GmPreset)
    QML_SINGLETON
public:
    static GmPreset *create(QQmlEngine *qml, QJSEngine *js) { return GmPreset::create(qml, js); }
};
