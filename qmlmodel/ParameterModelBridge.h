#pragma once

#include "DeviceContext.h"
#include "IInstanceAddRemoveNotification.h"
#include "IParameterModelObserver.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>

class Hardware;
class HardwareWrapper;
class Instance;
class InstanceManager;
class MyValue;

/// The QML-facing root of the device model: adopts the first connected unit, tells QML when it is
/// usable or gone, relays its reports as signals and offers its device functions.
class ParameterModelBridge : public QObject, public IInstanceAddRemoveNotification
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum FwId { BootID = 0, MainID = 1, DiceID = 2 };
    Q_ENUM(FwId)
    enum HDMIParamNum { HdmiParamNum = 10 };
    Q_ENUM(HDMIParamNum)

    static constexpr int kMeterTickMs = 50;
    static constexpr int kFirmwareWatchdogMs = 3000;
    /// The whole image is asked for again when its answer has not come within this time.
    static constexpr int kImageRetryMs = 3000;

    explicit ParameterModelBridge(QObject *parent = nullptr);
    ~ParameterModelBridge() override;

    /// The bridge of the process, or null.
    static ParameterModelBridge *instance();
    /// The current device's hardware, or null.
    Hardware *hardware() const;
    bool firmwareReceived() const { return m_firmwareReceived; }

    void registerParameter(IParameterModelObserver *observer, int index, int channel);
    void unregisterParameter(IParameterModelObserver *observer, int index, int channel);
    void registerMeter(IParameterModelObserver *observer, int index, int channel);
    void unregisterMeter(IParameterModelObserver *observer, int index, int channel);
    void registerPresetName(IParameterModelObserver *observer, int id);
    void unregisterPresetName(IParameterModelObserver *observer, int id);
    QByteArray hdmiBytes() const { return m_hdmi; }

    Q_INVOKABLE void setInstanceValid(bool instanceValid);
    Q_INVOKABLE bool instanceValid() const { return m_valid; }
    Q_INVOKABLE void sendActiveSense();
    Q_INVOKABLE void sendModelIDRequest();
    Q_INVOKABLE void sendHDMIInfo();
    Q_INVOKABLE void sendSaveConfig(int category);
    Q_INVOKABLE void sendDiscardConfig(int category);
    Q_INVOKABLE void sendFactoryReset();
    Q_INVOKABLE void sendCheckDirty(int category);
    Q_INVOKABLE void setAppVersion(const QVariant &version);
    Q_INVOKABLE QVariant firmwareVersion(int type) const;
    Q_INVOKABLE void allParameterUpdate();
    Q_INVOKABLE void dirtyUpdate();
    Q_INVOKABLE bool setBackupData(const QVariant &path);
    Q_INVOKABLE bool getBackupData(const QVariant &path);
    Q_INVOKABLE void setMonitorEqPreset(const QVariant &path, bool bSend = true);
    Q_INVOKABLE void setMicEqPreset(const QVariant &path, bool bSend = true);
    Q_INVOKABLE void setPresetVoicePreset(const QVariant &path, int blockNum, bool bSend = true);
    Q_INVOKABLE void setGameEffectPreset(const QVariant &path, int blockNum, bool bSend = true);
    Q_INVOKABLE quint16 productId() const;

    QString appVersion() const { return m_appVersion; }

    using PresetBlock = DeviceContext::PresetBlock;
    /// Loads a preset file's block into the plug-in, sending it to the unit with `bSend`.
    bool writePresetBlock(const QVariant &path, int kind, int blockNum, bool bSend);
    /// The plug-in's current block of a kind, empty without a device.
    QByteArray readPresetBlock(int kind, int blockNum) const;

    void beginChanges() override {}
    void instanceAdded(Instance *instance) override;
    void instanceRemoved(Instance *instance) override;
    void endChanges() override {}

signals:
    void instanceAddRemovedSignals();
    void recievedSaveConfigSignals(qint32 data);
    void recievedDiscardConfigSignals(qint32 data);
    void recievedFactoryResetSignals();
    void recievedHDMIInfoSignals(qint32 data);
    void recievedModelIDRequestSignals(int data);
    void recievedAllData();
    void updatePXMeter();

public slots:
    void updateFirmwareVersion();
    void instanceAddRemoved();
    void recievedSaveConfig(qint32 data);
    void recievedDiscardConfig(qint32 data);
    void recievedFactoryReset();
    void recievedHDMIInfo(qint32 data);
    void recievedModelIDRequest(qint32 data);
    void rcvAllData();

private:
    using Registry = QHash<qint64, QList<IParameterModelObserver *>>;

    bool command(std::uint16_t code, const std::vector<std::int32_t> &arguments = {});
    void sendStartupRequests();
    /// Asks for the unit's whole image, and again until it has come (a lost frame would otherwise
    /// leave the model stale until the next refresh).
    void requestImage();
    void connectLinks();
    void disconnectLinks();
    /// Unbinds, tears the hardware down and detaches the instance.
    void dropDevice();
    void firmwareWatchdog();
    void forEachObserver(void (IParameterModelObserver::*call)());
    static void add(Registry &registry, qint64 key, IParameterModelObserver *observer, bool bindNow);
    static void remove(Registry &registry, qint64 key, IParameterModelObserver *observer);

    std::unique_ptr<InstanceManager> m_manager;
    QPointer<HardwareWrapper> m_hardware;
    Instance *m_instance = nullptr;
    bool m_valid = false;
    bool m_firmwareReceived = false;
    QList<QPointer<MyValue>> m_links;
    QByteArray m_hdmi = QByteArray(HdmiParamNum, '\0');
    QString m_appVersion;
    Registry m_parameters;
    Registry m_meters;
    Registry m_presetNames;
    QTimer m_meterTimer;
    QTimer m_imageRetry;
    QElapsedTimer m_clock;
};
