/*
 * Mirrors the plug-in's parameters in value objects and carries changes both ways. init() loads
 * the addresses, then build() creates the values and attaches the instance as observer. A changed
 * value goes through onValueChanged() to write(), while the plug-in's own changes arrive in
 * reportA() and new ranges in reportB(). m_inProgress holds the keys being written, which is how
 * reportA() tells the echo of a write from news.
 */
#include "PrmValueController.h"

#include "DeviceLog.h"
#include "Hardware.h"
#include "Instance.h"
#include "NameTables.h"

#include "api/IModelPlugin.h"

using namespace px::driver;

namespace {

constexpr int kMaxTextLength = 255;

} // namespace

PrmValueController::PrmValueController(Hardware &hardware, QObject *valueParent)
    : ValueControllerBase(hardware, TagContainer::Parameter, valueParent)
{
}

IModelPlugin *PrmValueController::plugin() const
{
    return m_hardware.plugin();
}

bool PrmValueController::init()
{
    m_ids = std::make_unique<px::device::PrmIdContainer>(&m_hardware);
    if (!m_ids->load())
        return false;
    // Must exist before build(), which hands it to the values it creates.
    m_strings = std::make_unique<PrmStringHandler>(*this);
    build();
    return true;
}

bool PrmValueController::isText(std::uint16_t element) const
{
    return plugin() && plugin()->elementKind(element) == kElementText;
}

QByteArray PrmValueController::readText(std::uint16_t element, std::uint16_t sub) const
{
    QByteArray text;
    for (int position = 0; position < kMaxTextLength; ++position) {
        std::int32_t character = 0;
        // A failed read ends the text just as a zero does, so the result may be short or empty.
        if (failed(plugin()->read(element, sub, &character, std::uint16_t(position))) || character == 0)
            break;
        text.append(char(character));
    }
    return text;
}

void PrmValueController::build()
{
    IModelPlugin *object = plugin();
    Instance *instance = m_hardware.instance();
    for (int i = 0; i < px::device::NameTables::kParameterCount; ++i) {
        std::int16_t base = 0, channels = 0;
        if (!m_ids->elementBase(base, i) || !m_ids->channelCount(channels, i))
            continue;
        for (int c = 0; c < channels; ++c) {
            const auto element = std::uint16_t(base + c);
            char name[256] = {};
            // The name is asked for sub 0 only, so the sub-values of a channel share it; if the
            // call writes nothing, the zeroed buffer gives an empty name.
            object->elementName(element, 0, name, sizeof name);
            std::int16_t subs = 0;
            if (!m_ids->subCount(subs, i, c))
                continue;
            for (int s = 0; s < subs; ++s) {
                std::int32_t minimum = 0, maximum = 0, value = 0, defaultValue = 0;
                // Present: the plug-in knows the range of (element, sub).
                if (failed(object->range(element, std::uint16_t(s), &minimum, &maximum)))
                    continue;
                std::int32_t key = 0;
                // The key is the way back from a value to its address in addressOf(), so a
                // sub-value that gets none is left out.
                if (!m_tags.registerKey(std::uint16_t(i), std::uint16_t(c), std::uint16_t(s), key))
                    continue;
                const bool text = isText(element);
                if (!text)
                    object->read(element, std::uint16_t(s), &value, 0);
                object->defaultValue(element, std::uint16_t(s), &defaultValue);
                MyValue *created = createValue(key, minimum, maximum, value);
                created->setDefault(defaultValue);
                // Set without signals, as this is the plug-in's own text and not a change to send
                // to it.
                if (text)
                    created->setText(readText(element, std::uint16_t(s)), false);
                created->setRepresentation(m_strings.get());
                // Only successful attachments are recorded, so teardown() detaches just those.
                if (instance && succeeded(object->attachObserver(element, std::uint16_t(s), instance)))
                    m_observed.append({element, std::uint16_t(s)});
                m_values.insert(created, key, QByteArray(name));
            }
        }
    }
}

void PrmValueController::teardown()
{
    // Detaching needs the plug-in and the instance, so it comes before anything is released.
    if (IModelPlugin *object = plugin()) {
        for (const auto &[element, sub] : std::as_const(m_observed))
            object->detachObserver(element, sub, m_hardware.instance());
    }
    m_observed.clear();
    // The values only borrow the handler; they must let go of it before m_strings is reset, or
    // they would keep a dangling pointer.
    for (int i = 0; i < m_values.size(); ++i)
        m_values.item(i)->setRepresentation(nullptr);
    m_strings.reset();
    m_ids.reset();
    ValueControllerBase::teardown();
}

MyValue *PrmValueController::findValue(int index, int channel, int sub) const
{
    return m_values.find(TagContainer::keyOf(TagContainer::Parameter, std::uint16_t(index), std::uint16_t(channel),
                                             std::uint16_t(sub)));
}

// Goes from a key back to the device address: a key for channel 2 of a parameter with base 40
// gives element 42. The outputs are meaningful only when it returns true.
bool PrmValueController::addressOf(std::int32_t key, std::uint16_t &element, std::uint16_t &sub) const
{
    std::uint16_t index = 0, channel = 0;
    std::int16_t base = 0;
    if (!m_ids || !m_tags.resolve(key, index, channel, sub) || !m_ids->elementBase(base, index))
        return false;
    element = std::uint16_t(base + channel);
    return true;
}

// Searches the address ranges for the one that contains the element: with base 40 and 4 channels,
// element 42 passes 40 <= 42 < 44 and is channel 2. Returns -1 and leaves the channel alone when
// none fits.
int PrmValueController::indexOfElement(std::uint16_t element, int &channel) const
{
    if (!m_ids)
        return -1;
    for (int i = 0; i < px::device::NameTables::kParameterCount; ++i) {
        std::int16_t base = 0, count = 0;
        if (!m_ids->elementBase(base, i) || !m_ids->channelCount(count, i))
            continue;
        if (element >= std::uint16_t(base) && element < std::uint16_t(base + count)) {
            channel = element - base;
            return i;
        }
    }
    return -1;
}

// Sends a changed value to the plug-in. The value must be a MyValue, because it is downcast for
// write().
void PrmValueController::onValueChanged(Korvan::IValue *value, Korvan::SINT32 key)
{
    // Marked before the plug-in is called, since reportA() may be entered for this key during the
    // write.
    if (!m_inProgress.contains(key))
        m_inProgress.append(key);
    std::uint16_t element = 0, sub = 0;
    if (!addressOf(key, element, sub))
        qCWarning(lcDevice) << "write refused: no parameter address for key" << Qt::hex << key;
    else if (plugin())
        write(*static_cast<MyValue *>(value), element, sub);
    // Reached after a refused write too; a key left here would make reportA() ignore that
    // parameter from then on.
    m_inProgress.removeAll(key);
}

// Writes a value and reads it back, because the plug-in may store something else. If 120 is asked
// for and 100 is stored, the value becomes 100, and reportError() follows only if the write itself
// failed. Returns true without writing when the plug-in already holds the value.
bool PrmValueController::write(MyValue &value, std::uint16_t element, std::uint16_t sub)
{
    IModelPlugin *object = plugin();
    if (isText(element)) {
        const QByteArray wanted = value.text().left(kMaxTextLength);
        if (readText(element, sub) == wanted)
            return true;
        // One record per byte, then a zero where readText() stops: "AB" becomes 65, 66, 0 at
        // positions 0 to 2. Bytes are widened as unsigned, so 0xE4 is sent as 228 and not as -28.
        std::vector<PxWriteRecord> records;
        for (int position = 0; position <= wanted.size() && position < 128; ++position)
            records.push_back({element, sub, std::uint16_t(position),
                               position < wanted.size() ? std::int32_t(std::uint8_t(wanted[position])) : 0, 0});
        const bool written = succeeded(object->writeRecords(records.data(), std::uint32_t(records.size())));
        const QByteArray stored = readText(element, sub);
        // Only a difference is taken over, so an accepted text causes no further change.
        if (stored != wanted)
            value.setText(stored, true);
        if (!written) {
            qCWarning(lcDevice) << "text write refused by the plug-in: element" << element << "sub" << sub;
            value.reportError();
        }
        return written;
    }
    std::int32_t current = 0;
    object->read(element, sub, &current, 0);
    if (current == value.value())
        return true;
    const bool written = succeeded(object->write(element, sub, value.value(), 0, 0, true));
    std::int32_t stored = 0;
    object->read(element, sub, &stored, 0);
    if (!written)
        qCWarning(lcDevice) << "write refused by the plug-in: element" << element << "sub" << sub << "value"
                            << value.value() << "kept" << stored;
    // Corrected before the error is reported, so a receiver of notifyError() already reads the
    // number that was kept.
    if (stored != value.value())
        value.setValue(stored, true);
    if (!written)
        value.reportError();
    return written;
}

// Takes over a number or text reported by the plug-in. Elements outside the loaded ranges and
// sub-values without a value object are ignored.
void PrmValueController::reportA(std::uint16_t element, std::uint16_t sub, std::int32_t reported, const char *text)
{
    int channel = 0;
    const int index = indexOfElement(element, channel);
    if (index < 0)
        return;
    const std::int32_t key = TagContainer::keyOf(TagContainer::Parameter, std::uint16_t(index), std::uint16_t(channel), sub);
    if (m_inProgress.contains(key))
        return; // the echo of a write under way
    MyValue *value = m_values.find(key);
    if (!value)
        return;
    if (isText(element)) {
        // A null text counts as empty.
        const QByteArray newText(text ? text : "");
        if (newText != value->text())
            value->setText(newText, true);
        return;
    }
    // A number equal to the current one is dropped unless the plug-in answers kOk to
    // reportAgain(); then it is signalled although nothing changed.
    if (reported == value->value() && plugin()->reportAgain(element, sub) != kOk)
        return;
    // If this signal leads to onValueChanged(), write() sends nothing back as long as the plug-in
    // still holds the reported number.
    value->setValue(reported, true);
}

// Takes over a new range and default without a signal and without moving the current number into
// the range. Unlike reportA(), it also applies while the key is being written.
void PrmValueController::reportB(std::uint16_t element, std::uint16_t sub, std::int32_t minimum, std::int32_t maximum,
                                 std::int32_t defaultValue)
{
    int channel = 0;
    const int index = indexOfElement(element, channel);
    if (index < 0)
        return;
    // Null when build() created no value for this sub-value, for example because it had no range
    // then.
    if (MyValue *value = findValue(index, channel, sub)) {
        value->setMinimum(minimum);
        value->setMaximum(maximum);
        value->setDefault(defaultValue);
    }
}
