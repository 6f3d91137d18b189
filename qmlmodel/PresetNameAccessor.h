#pragma once

#include "IParameterModelObserver.h"
#include "PresetNameID.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The unit's record of which preset it holds per category: the kind (maker or user) and the
/// preset's name, read and written in the preset-name element directly.
class PresetNameAccessor : public QObject, public IParameterModelObserver
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PresetNameID::ID paramID READ paramID WRITE setParamID NOTIFY notifyParamIDChanged)

public:
    explicit PresetNameAccessor(QObject *parent = nullptr);
    ~PresetNameAccessor() override;

    PresetNameID::ID paramID() const { return m_paramID; }
    void setParamID(PresetNameID::ID id);

    /// The name (bytes) the unit holds for a block or slot; 0 without a device.
    Q_INVOKABLE QVariant name(int channel = 0) const;
    /// Records the preset of a file as the unit's current one: the file's block and name record
    /// go into the plug-in's memory (not to the unit), and the file takes the block back.
    Q_INVOKABLE void setName(const QVariant &value, int channel = 0);
    /// The kind byte (1 maker, 2 user), 0 without a device.
    Q_INVOKABLE int type(int channel = 0) const;

    void destroy() override {}
    void bind() override;
    void unbind() override {}

signals:
    void valueChanged();
    void notifyParamIDChanged();

public slots:
    void onMyValueChanged() { emit valueChanged(); }

private:
    /// The name element, or −1.
    int element() const;

    PresetNameID::ID m_paramID = PresetNameID::PARAM_INDEX_MAX;
};
