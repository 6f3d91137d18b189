/*
 * Adopts one unit at a time from the instance manager and connects it to the QML side. Adoption
 * creates the hardware mirror, links the status and function values and sends the startup
 * requests; the first firmware version then binds the registered observers. When the unit goes,
 * the observers are unbound before the mirror is deleted, and another known unit is adopted if
 * there is one. Commands, backups and preset blocks go to the current unit and fail without one.
 * The registries hold plain observer pointers, so observers must unregister before they are
 * destroyed.
 */
#include "ParameterModelBridge.h"

#include "QmlModelLog.h"

#include "DeviceContext.h"
#include "GmMBDF.h"

#include "Hardware.h"
#include "HardwareWrapper.h"
#include "Instance.h"
#include "InstanceManager.h"
#include "MyValue.h"
#include "ParameterID.h"
#include "StandardFolders.h"
#include "PrmValueController.h"

#include "api/IModelPlugin.h"
#include "api/TaskMemory.h"
#include "protocol/MessageCodes.h"

#include <QCoreApplication>

namespace code = px::protocol::code;

namespace {

// Points to the latest bridge without owning it; null before the first one is built and after that
// one is destroyed.
ParameterModelBridge *g_bridge = nullptr;
// The firmware watchdog runs once per process.
bool g_watchdogStarted = false;

// Status kinds the bridge follows.
constexpr int kFirmwareStatus = 1;
constexpr int kHdmiStatus = 15;
constexpr int kModelIdStatus = 16;

qint64 keyOf(int index, int channel)
{
    // The index takes the upper half and the channel the lower: index 2, channel 1 gives
    // 0x0000000200000001. The unsigned cast keeps a negative channel from spilling its sign into
    // the index.
    return (qint64(index) << 32) | quint32(channel);
}

QString pluginFolder()
{
    return px::platform::StandardFolders::pluginFolder();
}

} // namespace

ParameterModelBridge::ParameterModelBridge(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_meterTimer.setInterval(kMeterTickMs);
    m_meterTimer.setSingleShot(false);
    // The timer runs for the life of the bridge; ticks are passed on only while a unit is adopted.
    connect(&m_meterTimer, &QTimer::timeout, this, [this] {
        if (m_valid)
            emit updatePXMeter();
    });
    m_meterTimer.start();
    m_imageRetry.setInterval(kImageRetryMs);
    // Single shot, but requestImage starts it again, so the request repeats until the image
    // arrives or the unit is dropped. Without hardware the chain ends.
    m_imageRetry.setSingleShot(true);
    connect(&m_imageRetry, &QTimer::timeout, this, [this] {
        if (!m_hardware)
            return;
        qCInfo(lcQmlModel) << "no answer to the image request within" << kImageRetryMs << "ms; asking again";
        requestImage();
    });
    // The global pointer and the context callbacks are set before the manager starts, so that code
    // run by its reports already finds them.
    g_bridge = this;
    DeviceContext::setProvider([this] {
        DeviceContext::Snapshot snapshot;
        for (int part = BootID; part <= DiceID; ++part)
            snapshot.firmware[part] = firmwareVersion(part).toString();
        snapshot.productId = productId();
        snapshot.applicationVersion = m_appVersion;
        snapshot.hdmi = m_hdmi;
        return snapshot;
    });
    DeviceContext::setBlockReader([this](PresetBlock kind, int number) { return readPresetBlock(kind, number); });
    m_manager = std::make_unique<InstanceManager>(pluginFolder());
    // Observing begins before the start, so that no unit found by it goes unreported.
    m_manager->addObserver(this);
    m_manager->start();
}

ParameterModelBridge::~ParameterModelBridge()
{
    m_meterTimer.stop();
    // Both callbacks capture this bridge and must not outlive it. A newer bridge will have set its
    // own, which then stay.
    if (g_bridge == this) {
        g_bridge = nullptr;
        DeviceContext::setProvider({});
        DeviceContext::setBlockReader({});
    }
    // Runs while the manager still exists, because dropping the device calls detach on the
    // instance.
    dropDevice();
    if (m_manager) {
        // Removed before the stop, so that stopping the manager does not call back into a bridge
        // being destroyed.
        m_manager->removeObserver(this);
        m_manager->stop();
        m_manager.reset();
    }
}

ParameterModelBridge *ParameterModelBridge::instance()
{
    return g_bridge;
}

Hardware *ParameterModelBridge::hardware() const
{
    return m_hardware ? &m_hardware->hardware() : nullptr;
}

// Single way out for messages to the unit; false means there is no unit or its instance did not
// send. Most senders here ignore the result, so the log is the only trace of a lost message.
bool ParameterModelBridge::command(std::uint16_t messageCode, const std::vector<std::int32_t> &arguments)
{
    Hardware *current = hardware();
    if (!current || !current->instance()) {
        qCDebug(lcQmlModel) << "command" << messageCode << "not sent: no unit";
        return false;
    }
    const bool sent = current->instance()->sendCommand(messageCode, arguments);
    if (!sent)
        qCWarning(lcQmlModel) << "command" << messageCode << "not sent to" << current->instance()->deviceName();
    return sent;
}

void ParameterModelBridge::setInstanceValid(bool valid)
{
    m_valid = valid;
}

void ParameterModelBridge::sendActiveSense()
{
    command(code::kActiveSense);
}

void ParameterModelBridge::sendModelIDRequest()
{
    command(code::kRequestModelId);
}

void ParameterModelBridge::sendHDMIInfo()
{
    command(code::kRequestHdmiInfo);
}

void ParameterModelBridge::sendSaveConfig(int category)
{
    command(code::kSaveSettings, {category});
}

void ParameterModelBridge::sendDiscardConfig(int category)
{
    command(code::kDiscardSettings, {category});
}

void ParameterModelBridge::sendFactoryReset()
{
    command(code::kFactoryReset);
}

void ParameterModelBridge::sendCheckDirty(int category)
{
    command(code::kCheckDirty, {category});
}

void ParameterModelBridge::setAppVersion(const QVariant &version)
{
    // Anything but a string is ignored and the former version stays.
    if (version.typeId() == QMetaType::QString)
        m_appVersion = version.toString();
}

QVariant ParameterModelBridge::firmwareVersion(int type) const
{
    // The order matches the type argument: 0, 1 and 2.
    static const char *const names[3] = {"BOOT", "MAIN", "DICE"};
    Hardware *current = hardware();
    if (type < 0 || type > 2 || !current || !current->statusValue(kFirmwareStatus, 0))
        return QString();
    const QString text = QString::fromLatin1(current->statusValue(kFirmwareStatus, 0)->text());
    // The text is a row of 16-character records, eight for the name and eight for the version,
    // padded with blanks. With "BOOT    1.02    MAIN    1.10    ", type 1 passes the record at 0,
    // matches the one at 16 and returns "1.10".
    for (qsizetype offset = 0; offset < text.size(); offset += 16) {
        if (text.mid(offset, 8).trimmed() == QLatin1String(names[type]))
            return text.mid(offset + 8, 8).trimmed();
    }
    return QString();
}

void ParameterModelBridge::dirtyUpdate()
{
    Hardware *current = hardware();
    if (!current || !current->parameters() || !current->parameters()->ids())
        return;
    // Walks the enum from the first to the last dirty flag, so these must stay consecutive in
    // ParameterID. Flags for which no base is found are not asked for.
    for (int index = ParameterID::PARAM_DIRTY_FLAG_MIC; index <= ParameterID::PARAM_DIRTY_FLAG_STREAMING; ++index) {
        std::int16_t base = 0;
        if (current->parameters()->ids()->elementBase(base, index))
            command(code::kRequestValue, {base, 0});
    }
}

void ParameterModelBridge::allParameterUpdate()
{
    requestImage();
    dirtyUpdate();
}

void ParameterModelBridge::requestImage()
{
    command(code::kRequestImage);
    // Starting a running timer sets it back to the full interval, so a fresh request gets its
    // whole waiting time.
    m_imageRetry.start();
}

namespace {

// A block read from the plug-in as bytes, empty when there is none.
template <typename Read>
QByteArray readBlock(px::driver::IModelPlugin *plugin, Read read)
{
    // The bytes are copied into the array before the plug-in's buffer is freed, so the result does
    // not depend on that buffer.
    std::uint8_t *buffer = nullptr;
    std::uint32_t length = 0;
    QByteArray block;
    if (plugin && px::driver::succeeded(read(plugin, &buffer, &length)))
        block = QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(length));
    pxTaskMemFree(buffer);
    return block;
}

} // namespace

bool ParameterModelBridge::setBackupData(const QVariant &path)
{
    Hardware *current = hardware();
    QByteArray block;
    // The unit is checked first, so the file is not read when there is nowhere to write it.
    if (!current || !current->plugin()) {
        qCWarning(lcQmlModel) << "backup not restored: no unit";
        return false;
    }
    if (!GmMBDF::readBackupData(path.toString(), block)) {
        qCWarning(lcQmlModel) << "backup not restored: no backup in" << path.toString();
        return false;
    }
    // The pointer refers to the bytes of the local block, which must live until the call returns.
    const bool written = px::driver::succeeded(current->plugin()->writeBackup(
        reinterpret_cast<const std::uint8_t *>(block.constData()), std::uint32_t(block.size()), 1));
    if (!written)
        qCWarning(lcQmlModel) << "backup refused by the plug-in:" << path.toString();
    return written;
}

bool ParameterModelBridge::getBackupData(const QVariant &path)
{
    Hardware *current = hardware();
    const QByteArray block = readBlock(current ? current->plugin() : nullptr,
                                       [](px::driver::IModelPlugin *plugin, std::uint8_t **b, std::uint32_t *l) {
                                           return plugin->readBackup(b, l);
                                       });
    // A missing unit, a failed read and a block of no bytes all end up here, so an existing file
    // is not replaced by an empty backup.
    if (block.isEmpty()) {
        qCWarning(lcQmlModel) << "backup not saved: the unit's settings cannot be read";
        return false;
    }
    const bool saved = GmMBDF::writeBackupFile(path.toString(), block);
    if (!saved)
        qCWarning(lcQmlModel) << "backup not saved to" << path.toString();
    return saved;
}

// Shared by the four preset setters: reads the block from the file and hands it to the writer for
// its kind. The block number matters only for preset voice and game effect blocks; the other two
// callers pass 0.
bool ParameterModelBridge::writePresetBlock(const QVariant &path, int kind, int blockNum, bool bSend)
{
    Hardware *current = hardware();
    QByteArray block;
    if (!current || !current->plugin()) {
        qCWarning(lcQmlModel) << "preset not loaded: no unit";
        return false;
    }
    if (!GmMBDF::readPresetData(path.toString(), block)) {
        qCWarning(lcQmlModel) << "preset not loaded: no preset in" << path.toString();
        return false;
    }
    const auto *data = reinterpret_cast<const std::uint8_t *>(block.constData());
    const auto length = std::uint32_t(block.size());
    px::driver::IModelPlugin *plugin = current->plugin();
    px::driver::PxResult result = px::driver::kOk;
    switch (kind) {
    case DeviceContext::MicEqBlock:
        result = plugin->writeMicEqBlock(data, length, bSend);
        break;
    case DeviceContext::PresetVoiceBlock:
        result = plugin->writePresetVoiceBlock(data, length, std::uint16_t(blockNum), bSend);
        break;
    case DeviceContext::GameEffectBlock:
        result = plugin->writeGameEffectBlock(data, length, std::uint16_t(blockNum), bSend);
        break;
    // The monitor EQ block has no case of its own, so a new kind without a case would be written
    // as monitor EQ.
    default:
        result = plugin->writeMonitorEqBlock(data, length, bSend);
        break;
    }
    if (px::driver::failed(result))
        qCWarning(lcQmlModel) << "preset block" << kind << blockNum << "refused by the plug-in:" << path.toString();
    return px::driver::succeeded(result);
}

// Counterpart of writePresetBlock, also used by the device context's block reader. Gives an empty
// array without a unit or when the read fails, and must choose by the same kinds as the writer.
QByteArray ParameterModelBridge::readPresetBlock(int kind, int blockNum) const
{
    Hardware *current = hardware();
    return readBlock(current ? current->plugin() : nullptr,
                     [kind, blockNum](px::driver::IModelPlugin *plugin, std::uint8_t **b, std::uint32_t *l) {
                         switch (kind) {
                         case DeviceContext::MicEqBlock:
                             return plugin->readMicEqBlock(b, l);
                         case DeviceContext::PresetVoiceBlock:
                             return plugin->readPresetVoiceBlock(b, l, std::uint16_t(blockNum));
                         case DeviceContext::GameEffectBlock:
                             return plugin->readGameEffectBlock(b, l, std::uint16_t(blockNum));
                         default:
                             return plugin->readMonitorEqBlock(b, l);
                         }
                     });
}

void ParameterModelBridge::setMonitorEqPreset(const QVariant &path, bool bSend)
{
    writePresetBlock(path, DeviceContext::MonitorEqBlock, 0, bSend);
}

void ParameterModelBridge::setMicEqPreset(const QVariant &path, bool bSend)
{
    writePresetBlock(path, DeviceContext::MicEqBlock, 0, bSend);
}

void ParameterModelBridge::setPresetVoicePreset(const QVariant &path, int blockNum, bool bSend)
{
    writePresetBlock(path, DeviceContext::PresetVoiceBlock, blockNum, bSend);
}

void ParameterModelBridge::setGameEffectPreset(const QVariant &path, int blockNum, bool bSend)
{
    writePresetBlock(path, DeviceContext::GameEffectBlock, blockNum, bSend);
}

quint16 ParameterModelBridge::productId() const
{
    Hardware *current = hardware();
    // 0 stands for no unit.
    return current && current->instance() ? current->instance()->attributes().productId : 0;
}

// Asks for the state that the mirror needs. Used on adoption and again after a factory reset, when
// the values held here may no longer match the unit.
void ParameterModelBridge::sendStartupRequests()
{
    requestImage();
    dirtyUpdate();
    command(code::kRemoteOn);
    command(code::kRequestVersion);
    command(code::kRequestModelId);
}

// Needs an adopted unit whose init succeeded, since the hardware is used without a check. Each
// linked value is remembered so that disconnectLinks can release it.
void ParameterModelBridge::connectLinks()
{
    Hardware *current = hardware();
    const auto link = [this](MyValue *value, auto slot) {
        // A value the unit does not offer is left out; the other links still work.
        if (!value)
            return;
        m_links.append(value);
        connect(value, &MyValue::notifyChange, this, slot);
    };
    link(current->statusValue(kFirmwareStatus, 0), [this](qint32) { updateFirmwareVersion(); });
    link(current->functionValue(0), [this](qint32 data) { recievedSaveConfig(data); });
    link(current->functionValue(1), [this](qint32 data) { recievedDiscardConfig(data); });
    link(current->functionValue(2), [this](qint32) { recievedFactoryReset(); });
    // Only the last HDMI value is linked, so a full set gives one report instead of one for each
    // value. This counts on the last value being updated after the others.
    link(current->statusValue(kHdmiStatus, HdmiParamNum - 1), [this](qint32 data) { recievedHDMIInfo(data); });
    link(current->statusValue(kModelIdStatus, 0), [this](qint32 data) { recievedModelIDRequest(data); });
}

void ParameterModelBridge::disconnectLinks()
{
    // The pointers clear themselves when a value is destroyed, hence the check.
    for (const QPointer<MyValue> &value : std::as_const(m_links)) {
        if (value)
            value->disconnect(this);
    }
    m_links.clear();
    // Lets the next unit's first version bind the observers again; left set, updateFirmwareVersion
    // would return at once.
    m_firmwareReceived = false;
}

void ParameterModelBridge::instanceAdded(Instance *instance)
{
    if (m_hardware)
        return; // only the first device is adopted
    m_instance = instance;
    m_hardware = new HardwareWrapper(instance, this);
    // Connected before any request goes out, so that the arrival of the image can stop the retry
    // timer.
    connect(m_hardware, &HardwareWrapper::notifyRcvAllData, this, &ParameterModelBridge::rcvAllData);
    qCInfo(lcQmlModel) << "unit adopted:" << instance->deviceName();
    if (!m_hardware->hardware().init()) {
        qCWarning(lcQmlModel) << "unit" << instance->deviceName()
                              << "could not be mirrored: its tables did not resolve";
    } else {
        // The links come before the requests, so that the answers find them in place.
        connectLinks();
        sendStartupRequests();
        command(code::kStartMeters);
        command(code::kRequestHdmiInfo);
        if (!g_watchdogStarted) {
            // Armed for the first unit mirrored in this process only; units adopted later are not
            // watched.
            g_watchdogStarted = true;
            QTimer::singleShot(kFirmwareWatchdogMs, this, &ParameterModelBridge::firmwareWatchdog);
        }
    }
    // Also set when init failed: the unit then counts as present, though without links or startup
    // requests.
    m_valid = true;
    emit instanceAddRemovedSignals();
    // A unit adopted after it had already reported its firmware (it was ignored while another was
    // current) does not report it again unchanged: what its instance holds counts as received.
    const MyValue *firmware = m_hardware ? hardware()->statusValue(kFirmwareStatus, 0) : nullptr;
    // Calling this twice for one unit does no harm, as m_firmwareReceived stops the second run.
    if (firmware && !firmware->text().isEmpty())
        updateFirmwareVersion();
}

// Takes the unit down in the reverse order of its adoption and may be called without one.
// Observers and links are released while the value objects still exist, so that accessors can
// disconnect and report themselves inactive; only then is the mirror deleted and the instance
// detached.
void ParameterModelBridge::dropDevice()
{
    m_imageRetry.stop();
    forEachObserver(&IParameterModelObserver::unbind);
    disconnectLinks();
    delete m_hardware;
    m_hardware = nullptr;
    if (m_instance)
        m_instance->detach();
    m_instance = nullptr;
    m_valid = false;
}

void ParameterModelBridge::instanceRemoved(Instance *instance)
{
    // The loss of a unit that was never adopted changes nothing here.
    if (!m_hardware || instance != m_instance)
        return;
    qCInfo(lcQmlModel) << "current unit lost:" << instance->deviceName();
    // Must come before the search below, because instanceAdded ignores units while there is
    // hardware. The signal in between lets listeners see the loss before the next arrival.
    dropDevice();
    emit instanceAddRemovedSignals();
    // The current unit's removal is the device-list change at which a unit that was ignored while
    // it was current is adopted; the bus reports no further change for it.
    for (Instance *other : m_manager->instances()) {
        if (other != instance) {
            instanceAdded(other);
            break;
        }
    }
}

// Only the first version from a unit has an effect. Observers are bound before the signal, so its
// listeners find the accessors active.
void ParameterModelBridge::updateFirmwareVersion()
{
    if (m_firmwareReceived)
        return;
    forEachObserver(&IParameterModelObserver::bind);
    m_valid = true;
    m_firmwareReceived = true;
    emit instanceAddRemovedSignals();
}

void ParameterModelBridge::firmwareWatchdog()
{
    if (m_firmwareReceived)
        return;
    // No version within the time: treat the device as lost and discover again.
    qCWarning(lcQmlModel) << "no firmware version within" << kFirmwareWatchdogMs << "ms; looking for units again";
    if (m_hardware) {
        dropDevice();
        emit instanceAddRemovedSignals();
    }
    // Stops observing during the stop, so that the manager's shutdown is not taken for lost units,
    // and resumes before the start so that units found anew are adopted.
    m_manager->removeObserver(this);
    m_manager->stop();
    m_manager->addObserver(this);
    m_manager->start();
}

void ParameterModelBridge::instanceAddRemoved()
{
    emit instanceAddRemovedSignals();
}

void ParameterModelBridge::recievedSaveConfig(qint32 data)
{
    emit recievedSaveConfigSignals(data);
}

void ParameterModelBridge::recievedDiscardConfig(qint32 data)
{
    emit recievedDiscardConfigSignals(data);
}

void ParameterModelBridge::recievedFactoryReset()
{
    // The stored values may have changed with the reset, so they are requested again before
    // listeners are told.
    sendStartupRequests();
    emit recievedFactoryResetSignals();
}

void ParameterModelBridge::recievedHDMIInfo(qint32 data)
{
    // Each value holds one character. All are copied before the signal, so that listeners who take
    // a snapshot see the new set; a missing value leaves its former character.
    if (Hardware *current = hardware()) {
        for (int i = 0; i < HdmiParamNum; ++i) {
            if (MyValue *value = current->statusValue(kHdmiStatus, i))
                m_hdmi[i] = char(value->value());
        }
    }
    emit recievedHDMIInfoSignals(data);
}

void ParameterModelBridge::recievedModelIDRequest(qint32 data)
{
    emit recievedModelIDRequestSignals(data);
}

void ParameterModelBridge::rcvAllData()
{
    // The image has come, so the pending repeat request is no longer needed.
    m_imageRetry.stop();
    emit recievedAllData();
}

void ParameterModelBridge::forEachObserver(void (IParameterModelObserver::*call)())
{
    // Observers may register or unregister while being told; work on copies.
    for (const Registry *registry : {&m_parameters, &m_meters, &m_presetNames}) {
        const Registry copy = *registry;
        for (const auto &observers : copy) {
            for (IParameterModelObserver *observer : observers)
                (observer->*call)();
        }
    }
}

void ParameterModelBridge::add(Registry &registry, qint64 key, IParameterModelObserver *observer, bool bindNow)
{
    // Has to be found out before the next line, which creates the entry. Only the first observer
    // of a key is bound here; accessors that come later bind themselves after registering.
    const bool fresh = !registry.contains(key);
    registry[key].append(observer);
    if (fresh && bindNow)
        observer->bind();
}

void ParameterModelBridge::remove(Registry &registry, qint64 key, IParameterModelObserver *observer)
{
    const auto it = registry.find(key);
    if (it == registry.end())
        return;
    it->removeAll(observer);
    // An empty entry must go, or the next observer of that key would not count as the first and
    // would not be bound.
    if (it->isEmpty())
        registry.erase(it);
}

void ParameterModelBridge::registerParameter(IParameterModelObserver *observer, int index, int channel)
{
    // Before the firmware version arrives the observer is only stored; updateFirmwareVersion binds
    // it later.
    add(m_parameters, keyOf(index, channel), observer, m_firmwareReceived);
}

void ParameterModelBridge::unregisterParameter(IParameterModelObserver *observer, int index, int channel)
{
    remove(m_parameters, keyOf(index, channel), observer);
}

void ParameterModelBridge::registerMeter(IParameterModelObserver *observer, int index, int channel)
{
    add(m_meters, keyOf(index, channel), observer, m_firmwareReceived);
}

void ParameterModelBridge::unregisterMeter(IParameterModelObserver *observer, int index, int channel)
{
    remove(m_meters, keyOf(index, channel), observer);
}

void ParameterModelBridge::registerPresetName(IParameterModelObserver *observer, int id)
{
    // Preset names have no channel, so the lower half of the key is 0; unregistering must build
    // the same key.
    add(m_presetNames, keyOf(id, 0), observer, m_firmwareReceived);
}

void ParameterModelBridge::unregisterPresetName(IParameterModelObserver *observer, int id)
{
    remove(m_presetNames, keyOf(id, 0), observer);
}
