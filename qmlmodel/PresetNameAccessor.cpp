/*
 * Reads and writes one preset-name record of the current unit for QML. The name, kind and write
 * calls each look the element up afresh through the process-wide bridge, so nothing is cached here
 * and a missing device yields 0 or no write. The record id is the only state, and it is also the
 * key of the registration with the bridge, so the two must change together.
 */
#include "PresetNameAccessor.h"

#include "GmMBDF.h"

#include "Hardware.h"
#include "Instance.h"
#include "ParameterModelBridge.h"
#include "PrmValueController.h"

PresetNameAccessor::PresetNameAccessor(QObject *parent) : QObject(parent) {}

PresetNameAccessor::~PresetNameAccessor()
{
    // The bridge's registry holds raw observer pointers, so the entry has to go before this object
    // does.
    if (ParameterModelBridge *bridge = ParameterModelBridge::instance())
        bridge->unregisterPresetName(this, m_paramID);
}

void PresetNameAccessor::setParamID(PresetNameID::ID id)
{
    if (id == m_paramID)
        return;
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    // This must run while m_paramID still holds the old id, since that is the key the entry was
    // filed under.
    if (bridge)
        bridge->unregisterPresetName(this, m_paramID);
    m_paramID = id;
    if (!bridge)
        return;
    bridge->registerPresetName(this, m_paramID);
    if (bridge->instanceValid())
        bind();
}

void PresetNameAccessor::bind()
{
    // Reusing the property's change signal makes QML bindings that read paramID run again on a
    // bind, even though the id is the same.
    emit notifyParamIDChanged();
}

int PresetNameAccessor::element() const
{
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    Hardware *hardware = bridge ? bridge->hardware() : nullptr;
    const int index = PresetNameID::parameterIndex(m_paramID);
    std::int16_t base = 0;
    if (!hardware || index < 0 || !hardware->parameters() || !hardware->parameters()->ids()
        || !hardware->parameters()->ids()->elementBase(base, index))
        return -1;
    return base;
}

QVariant PresetNameAccessor::name(int channel) const
{
    const int found = element();
    // A found element proves that both bridge and hardware exist, so the chain needs no further
    // null checks.
    Instance *instance = found >= 0 ? ParameterModelBridge::instance()->hardware()->instance() : nullptr;
    if (!instance || channel < 0)
        return 0;
    QByteArray name;
    // Position 0 holds the kind, so the name starts at 1 and ends at the first zero or failed
    // read: "Bright" fills 1 to 6 and stops at 7.
    for (int position = 1; position <= 127; ++position) {
        std::int32_t character = 0;
        if (!instance->read(std::uint16_t(found), std::uint16_t(channel), character, std::uint16_t(position))
            || character == 0)
            break;
        name.append(char(character));
    }
    return name;
}

int PresetNameAccessor::type(int channel) const
{
    const int found = element();
    Instance *instance = found >= 0 ? ParameterModelBridge::instance()->hardware()->instance() : nullptr;
    std::int32_t kind = 0;
    if (!instance || channel < 0 || !instance->read(std::uint16_t(found), std::uint16_t(channel), kind, 0))
        return 0;
    return kind;
}

void PresetNameAccessor::setName(const QVariant &value, int channel)
{
    ParameterModelBridge *bridge = ParameterModelBridge::instance();
    const QString path = value.toString();
    QString category;
    if (!bridge || channel < 0 || !GmMBDF::readCategory(path, category))
        return;
    const int kind = category == QLatin1String("MIC INPUT") ? DeviceContext::MicEqBlock
        : category == QLatin1String("MIC EFFECT")           ? DeviceContext::PresetVoiceBlock
        : category == QLatin1String("GAME EFFECT")          ? DeviceContext::GameEffectBlock
                                                            : DeviceContext::MonitorEqBlock;
    // The file's data goes into the plug-in's memory only; the unit is not told.
    bridge->writePresetBlock(path, kind, channel, false);
    QByteArray record;
    const int found = element();
    if (!GmMBDF::readFriendlyName(path, record, true) || found < 0)
        return;
    Instance *instance = bridge->hardware()->instance();
    // All 128 positions are written, zeros past the record's end, so a shorter name leaves no tail
    // of a longer one. The quint8 cast keeps bytes such as 0xC3 at 195 instead of a negative
    // number.
    for (int position = 0; position < 128; ++position) {
        const std::int32_t byte = position < record.size() ? quint8(record[position]) : 0;
        instance->write(std::uint16_t(found), std::uint16_t(channel), byte, std::uint16_t(position), false);
    }
    // Read back only after the name is written, so the block put into the file carries the new
    // name record too.
    const QByteArray block = bridge->readPresetBlock(kind, channel);
    if (!block.isEmpty())
        GmMBDF::replacePresetData(path, block);
    emit valueChanged();
}
