#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The interface's fonts for the main window, which makes them available only after its first
/// frame: looking them up fills the font database (the font configuration and every installed
/// family), work the first frame, which shows no text, need not wait for. Nothing may lay out text
/// before the call.
class InterfaceFontSetup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit InterfaceFontSetup(QObject *parent = nullptr);

    /// Makes the interface's families available, once per process; later calls return the first
    /// answer. Returns whether they are all there.
    Q_INVOKABLE static bool prepare();
};
