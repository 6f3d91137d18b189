/*
 * Simulates a unit on a virtual bus: it takes raw bytes from numbered connections, splits them
 * into updater messages and command frames, and answers through frameOut. Bytes go from receive()
 * to handle(), which reads or changes m_current, the running settings, and replies with send(),
 * while sendRemote() informs the connections that turned remote reporting on. m_stored holds the
 * saved settings, and the dirty flags tell where the two memories differ. A connection has to pass
 * through openConnection() before receive() accepts its bytes. Meter streaming runs on a timer
 * that follows the state of the connections.
 */
#include "VirtualUnit.h"

#include "protocol/BlockCodec.h"
#include "protocol/MessageCodes.h"
#include "protocol/ParameterTable.h"
#include "protocol/ValueDisplay.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace px::sim {

using namespace px::protocol;

namespace {

// The dirty flag of each category, in the order of the category bits.
const std::array<std::pair<unsigned, const char *>, 5> kDirtyFlags = {{
    {kMicInput, "dirty_flag_mic"},
    {kMicEffect, "dirty_mic_fx"},
    {kGameEffect, "dirty_game_fx"},
    {kMonitor, "dirty_monitor"},
    {kStreaming, "dirty_streming"},
}};
// How many command codes the dump lists.
constexpr qsizetype kRecentCommands = 64;
// Limits the categories a save or discard request may name, and together with kSystemSettings
// selects what a restored backup copies into the stored memory.
constexpr unsigned kAllCategories = kMicInput | kMicEffect | kGameEffect | kMonitor | kStreaming;
// Selects the settings outside the five categories (HDMI, LED) when copying.
constexpr unsigned kSystemSettings = 64;

std::vector<std::uint8_t> bytesOf(const QByteArray &bytes)
{
    // Converts each char to an unsigned byte, so a byte of 0xFF arrives as 255 even where char is
    // signed.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A meter level on the 16-bit scale of the level report: 102.4 steps a decibel from −80 dB, so
// that the segment thresholds run from about −60 dB to 0 dB.
std::int16_t levelOf(std::int16_t tenths)
{
    // The input is in tenths of a decibel: −600 is −60 dB, 20 dB above the bottom, and gives 20 ×
    // 102.4 = 2048; 0 gives 80 × 102.4 = 8192.
    const long level = std::lround((tenths / 10.0 + 80.0) * 102.4);
    // Clamping happens in long, before the narrowing: anything below −80 dB becomes 0, and a level
    // too high for 16 bits stays at 32767 instead of wrapping to a negative number.
    return std::int16_t(std::clamp(level, 0L, 32767L));
}

} // namespace

VirtualUnit::VirtualUnit(const UnitOptions &options, QObject *parent)
    : QObject(parent), m_options(options), m_updater(options.firmware), m_current(options.model), m_stored(options.model),
      m_meters(m_current)
{
    // The updater's answers go straight to frameOut and bypass send(), so m_framesOut does not
    // count them.
    connect(&m_updater, &UpdateEngine::messageOut, this, &VirtualUnit::frameOut);
    // The version replies and the announcement on connecting read m_options.firmware, so the copy
    // has to follow the updater's list or they would go on reporting the versions from before an
    // update.
    connect(&m_updater, &UpdateEngine::firmwareChanged, this, [this] { m_options.firmware = m_updater.firmwareList(); });
    connect(&m_updater, &UpdateEngine::restartRequested, this, &VirtualUnit::restartRequested);
    connect(&m_updater, &UpdateEngine::unplugRequested, this, &VirtualUnit::unplugRequested);
    m_hdmi = options.model == Model::PX01 ? std::array<std::int8_t, 10>{6, 4, 1, 0, 0, 0, 1, 7, 1, 1}
                                          : std::array<std::int8_t, 10>{127, 127, 127, 127, 127, 127, 127, 127, 0, 127};
    // Only the interval is set here; updateMeterTimer() starts the timer once a connection
    // qualifies for streaming.
    m_meterTimer.setInterval(kMeterIntervalMs);
    connect(&m_meterTimer, &QTimer::timeout, this, &VirtualUnit::meterTick);
    // Active-sense times are readings of this clock, so it has to run before the first connection
    // sends one.
    m_clock.start();
}

QString VirtualUnit::unitName() const
{
    // The two-argument form of arg() fills both places in one pass, so a percent sign in the
    // serial is not taken for a placeholder.
    return QStringLiteral("%1-%2").arg(QLatin1String(modelName(m_options.model)), m_options.serial);
}

driver::VirtualBus::DeviceInfo VirtualUnit::deviceInfo() const
{
    // Name and product id follow the model, and the serial in the name tells apart two units of
    // the same model.
    driver::VirtualBus::DeviceInfo info;
    info.vendorId = kVendorId;
    info.productId = productIdOf(m_options.model);
    info.name = QStringLiteral("Korvan %1 %2").arg(QLatin1String(modelName(m_options.model)), m_options.serial);
    info.sampleRate = 48000;
    info.inputChannels = 8;
    info.outputChannels = 2;
    info.audioActive = true;
    info.stack = 1;
    return info;
}

void VirtualUnit::openConnection(int connection)
{
    // Starts from a fresh state: inserting under a number already in use replaces the old entry,
    // including its half-received bytes and its reporting and meter settings.
    m_connections.insert(connection, Connection{});
    // A unit announces its firmware to whoever connects; its updater says nothing.
    if (!m_updater.inUpdater())
        send(connection, {code::kVersion, {}, bytesOf(m_options.firmware)});
}

void VirtualUnit::closeConnection(int connection)
{
    m_connections.remove(connection);
    // If this was the last connection with a live meter stream, the timer stops here.
    updateMeterTimer();
}

void VirtualUnit::receive(int connection, const QByteArray &bytes)
{
    // Bytes for a connection that is not open, for example one cleared by powerCycle(), are
    // ignored.
    auto it = m_connections.find(connection);
    if (it == m_connections.end())
        return;
    // The updater's system-exclusive messages and the frames share the pipe; each reader skips
    // the other's bytes.
    std::vector<SysEx::Bytes> updaterMessages;
    // The system-exclusive reader belongs to the connection, so partial messages of two
    // connections do not mix. It sees the bytes before the frame reader does, whether or not the
    // unit is in its updater.
    it->updaterMessages.feed(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()),
                             updaterMessages);
    for (const SysEx::Bytes &message : updaterMessages) {
        m_updater.receive(connection, QByteArray(reinterpret_cast<const char *>(message.data()), qsizetype(message.size())));
        // The updater emits signals while it handles a message, and a connected slot may close
        // this connection. The old iterator would then be invalid, so it is looked up again before
        // the next use.
        it = m_connections.find(connection);
        if (it == m_connections.end())
            return;
    }
    // Checked after the updater messages, since one of them may have changed the mode. Bytes
    // arriving in updater mode are not added to the frame buffer, so commands sent then are not
    // carried out later.
    if (m_updater.inUpdater())
        return; // the updater runs instead of the firmware
    // Frames may be split over several calls or arrive several at a time: the buffer keeps an
    // unfinished tail for the next call, and the loop takes out complete frames one by one.
    it->buffer += bytes;
    while (true) {
        const auto *data = reinterpret_cast<const std::uint8_t *>(it->buffer.constData());
        const WireFormat::Scan scan = WireFormat::scan(data, std::size_t(it->buffer.size()));
        // With a complete frame, only the bytes in front of it count as dropped: a frame found at
        // offset 3 adds 3 to m_bytesDropped. Without one, whatever the scan gave up on counts.
        const std::size_t skipped = scan.complete ? scan.offset : scan.consumed;
        m_bytesDropped += skipped;
        std::optional<Message> message;
        if (scan.complete)
            message = WireFormat::decode(data + scan.offset, scan.length);
        // Must come after decoding, because `data` points into this buffer and removing bytes
        // moves its contents.
        it->buffer.remove(0, qsizetype(scan.consumed));
        if (!message)
            break;
        // Counted before handling, so a frame that handle() refuses appears in both framesIn and
        // framesRejected.
        ++m_framesIn;
        m_recentCommands.append(message->code);
        if (m_recentCommands.size() > kRecentCommands)
            m_recentCommands.removeFirst();
        handle(connection, *message);
        it = m_connections.find(connection); // handling may close the connection
        if (it == m_connections.end())
            return;
    }
}

void VirtualUnit::send(int connection, const Message &message)
{
    const std::vector<std::uint8_t> frame = WireFormat::encode(message);
    ++m_framesOut;
    emit frameOut(connection, QByteArray(reinterpret_cast<const char *>(frame.data()), qsizetype(frame.size())));
}

// Reaches the connections that sent kRemoteOn, leaving out `except`, normally the one whose
// command caused the change and which gets its own reply.
void VirtualUnit::sendRemote(const Message &message, int except)
{
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        if (it->remote && it.key() != except)
            send(it.key(), message);
    }
}

// Builds the message from what m_current holds now, not from what a client asked for, so it has to
// be called after the write it reports. With `echo`, the arguments are element, sub and value; an
// element with several positions, such as a record, has no single value, so its third argument is
// 0 and the data carries the contents.
Message VirtualUnit::valuesMessage(std::uint16_t code, const std::vector<ValueAddress> &addresses,
                                   std::optional<ValueAddress> echo) const
{
    Message message{code, {}, m_current.encodeValues(addresses)};
    if (echo) {
        std::int32_t value = 0;
        m_current.read(echo->element, echo->sub, 0, value);
        message.arguments = {echo->element, echo->sub, m_current.positions(echo->element) == 1 ? value : 0};
    }
    return message;
}

void VirtualUnit::handle(int connection, const Message &message)
{
    // operator[] would create an entry for an unknown number; receive() has already checked that
    // this connection exists.
    Connection &state = m_connections[connection];
    // Arguments missing from a short message read as the fallback instead of running past the end
    // of the list.
    const auto argument = [&message](std::size_t i, std::int32_t fallback = 0) {
        return i < message.arguments.size() ? message.arguments[i] : fallback;
    };
    switch (message.code) {
    case code::kSetParameter:
        return setParameter(connection, message);
    case code::kSetRecord:
        return setRecord(connection, message);
    case code::kWriteBlock:
        return writeBlock(connection, message);
    case code::kStopMeters:
        state.meters = false;
        return updateMeterTimer();
    case code::kStartMeters:
        state.meters = true;
        // Any mode other than 1 counts as 0, so 7 selects the plain values, not the level scale.
        state.meterMode = argument(0) == 1 ? 1 : 0;
        return updateMeterTimer();
    case code::kRequestMeters: {
        // sendMeters() takes the mode from the connection, so the requested one is put there for a
        // single report and then taken back; a stream already running keeps its own mode.
        // next(0.0) passes no elapsed time, so the request does not count as a tick.
        const int previous = state.meterMode;
        state.meterMode = argument(0) == 1 ? 1 : 0;
        sendMeters(connection, m_meters.next(0.0));
        state.meterMode = previous;
        return;
    }
    case code::kRequestVersion:
        return send(connection, {code::kVersion, {}, bytesOf(m_options.firmware)});
    case code::kRequestValue: {
        // A missing argument becomes 65535 rather than 0, so a request without arguments is not
        // mistaken for one about element 0.
        const ValueAddress address{std::uint16_t(argument(0, -1)), std::uint16_t(argument(1, -1))};
        return send(connection, valuesMessage(code::kValuesReply, {address}));
    }
    case code::kRequestImage:
        return send(connection, {code::kImage, {}, m_current.encodeAll()});
    case code::kRemoteOn:
        state.remote = true;
        return;
    case code::kActiveSense:
        // Meters need both kStartMeters and a recent active sense. The two may come in either
        // order, so both commands re-evaluate the timer.
        state.lastSense = m_clock.elapsed();
        return updateMeterTimer();
    case code::kSaveSettings: {
        // Bits outside the five categories are dropped, and the reply names the categories that
        // remain, not the ones requested.
        const unsigned categories = unsigned(argument(0)) & kAllCategories;
        copyCategories(m_current, m_stored, categories);
        emit storedChanged();
        refreshDirtyFlags();
        return send(connection, {code::kSaveDone, {std::int32_t(categories)}, {}});
    }
    case code::kDiscardSettings: {
        const unsigned categories = unsigned(argument(0)) & kAllCategories;
        // The same copy as saving, in the other direction. The changed values go out first, to the
        // requester as well as to the remote connections, and kDiscardDone closes the sequence.
        const auto changed = copyCategories(m_stored, m_current, categories);
        if (!changed.empty()) {
            send(connection, valuesMessage(code::kValues, changed));
            sendRemote(valuesMessage(code::kValues, changed), connection);
        }
        refreshDirtyFlags();
        return send(connection, {code::kDiscardDone, {std::int32_t(categories)}, {}});
    }
    case code::kFactoryReset:
        m_current.reset();
        m_stored.reset();
        emit storedChanged();
        send(connection, {code::kFactoryResetDone, {}, {}});
        send(connection, {code::kImage, {}, m_current.encodeAll()});
        return sendRemote({code::kImage, {}, m_current.encodeAll()}, connection);
    case code::kCheckDirty: {
        // Recomputing may already report flags that flipped to the remote connections. The
        // requester then gets the flag of each category it named, changed or not; with no argument
        // the mask is 0 and no flag is sent back.
        refreshDirtyFlags();
        for (const ValueAddress &flag : flagAddresses(unsigned(argument(0))))
            send(connection, valuesMessage(code::kParameterChanged, {flag}, flag));
        return;
    }
    case code::kRequestHdmiInfo:
        return send(connection, {code::kHdmiInfo, {}, std::vector<std::uint8_t>(m_hdmi.begin(), m_hdmi.end())});
    case code::kRequestModelId:
        return send(connection, {code::kModelId, {m_options.edition}, {}});
    default:
        ++m_framesRejected; // a report, not a command
        return;
    }
}

// Handles elements with a single number; those with several positions are refused here and go
// through setRecord() or writeBlock(). A refused message gets no reply and shows only in
// m_framesRejected.
void VirtualUnit::setParameter(int connection, const Message &message)
{
    if (message.arguments.size() < 3) {
        ++m_framesRejected;
        return;
    }
    const ValueAddress address{std::uint16_t(message.arguments[0]), std::uint16_t(message.arguments[1])};
    bool changed = false;
    // The position check comes first, so that position 0 of a record is not overwritten by a plain
    // number.
    if (m_current.positions(address.element) != 1
        || !m_current.write(address.element, address.sub, 0, message.arguments[2], &changed)) {
        ++m_framesRejected;
        return;
    }
    acknowledgeWrite(connection, address, changed);
}

// The writer gets an echo of the value now in memory even when nothing changed, so it can tell the
// write was accepted. Other remote connections hear of it only on a change, and settingsChanged()
// runs last, so the new value goes out before any dirty flag it flips.
void VirtualUnit::acknowledgeWrite(int connection, const ValueAddress &address, bool changed)
{
    send(connection, valuesMessage(code::kParameterEcho, {address}, address));
    if (changed) {
        sendRemote(valuesMessage(code::kParameterChanged, {address}, address), connection);
        settingsChanged({address});
    }
}

void VirtualUnit::setRecord(int connection, const Message &message)
{
    if (message.arguments.size() < 2) {
        ++m_framesRejected;
        return;
    }
    const ValueAddress address{std::uint16_t(message.arguments[0]), std::uint16_t(message.arguments[1])};
    bool changed = false;
    if (!m_current.setRecord(address.element, address.sub, message.data, &changed)) {
        ++m_framesRejected;
        return;
    }
    acknowledgeWrite(connection, address, changed);
}

void VirtualUnit::writeBlock(int connection, const Message &message)
{
    if (message.arguments.size() < 2) {
        ++m_framesRejected;
        return;
    }
    const auto kind = BlockKind(message.arguments[0]);
    std::vector<ValueAddress> changed;
    // The callback gathers addresses while the block is written; the list then serves as the
    // contents of the reply, of the remote report and of the update of the dirty flags.
    if (!BlockCodec::write(m_current, kind, std::uint16_t(message.arguments[1]), message.data.data(),
                           message.data.size(), [&changed](const ValueAddress &address) { changed.push_back(address); })) {
        ++m_framesRejected;
        return;
    }
    if (kind == BlockKind::Backup) {
        // A restored backup is the unit's settings: stored as well, and everything reported.
        copyCategories(m_current, m_stored, kAllCategories | kSystemSettings);
        emit storedChanged();
        refreshDirtyFlags();
        send(connection, {code::kImageReply, {}, m_current.encodeAll()});
        return;
    }
    send(connection, valuesMessage(code::kValuesReply, changed));
    if (!changed.empty())
        sendRemote(valuesMessage(code::kValues, changed), connection);
    settingsChanged(changed);
}

// Follows up on changes already made in m_current. System settings have no dirty flag and need no
// save command: they are copied to m_stored at once. For the other categories the stored memory
// stays as it is and the flags are recomputed. The addresses must exist on this model, as their
// spec is dereferenced unchecked.
void VirtualUnit::settingsChanged(const std::vector<ValueAddress> &changed)
{
    bool systemChanged = false;
    for (const ValueAddress &address : changed) {
        if (m_current.spec(address.element)->category != kSystem)
            continue;
        std::int32_t value = 0;
        m_current.read(address.element, address.sub, 0, value);
        m_stored.write(address.element, address.sub, 0, value);
        systemChanged = true;
    }
    // Emitted once per call, however many system settings a block changed.
    if (systemChanged)
        emit storedChanged();
    // Joining the categories first means that a block with ten changes in one category compares
    // that category once, not ten times.
    unsigned categories = 0;
    for (const ValueAddress &address : changed)
        categories |= m_current.spec(address.element)->category;
    refreshDirtyFlags(categories);
}

// Copies the selected categories between the memories and returns the addresses whose value really
// changed, which is what a discard has to report. Entries of category kState are left out whatever
// the mask. Both memories should be of the same model, since the addresses come from `from` alone.
std::vector<ValueAddress> VirtualUnit::copyCategories(const UnitMemory &from, UnitMemory &to, unsigned categories) const
{
    std::vector<ValueAddress> changed;
    for (const ValueAddress &address : from.allAddresses()) {
        const ParameterSpec &spec = *from.spec(address.element);
        // System settings are selected by their own bit: a mask of 64 picks them, while a save,
        // limited to kAllCategories, leaves them out.
        const unsigned bit = spec.category == kSystem ? kSystemSettings : unsigned(spec.category);
        if (!(bit & categories) || spec.category == kState)
            continue;
        bool differs = false;
        // A record is copied as a whole through setRecord(); the other entries are copied by their
        // value at position 0.
        if (from.positions(address.element) == kRecordPositions) {
            to.setRecord(address.element, address.sub, from.record(address.element, address.sub), &differs);
        } else {
            std::int32_t value = 0;
            from.read(address.element, address.sub, 0, value);
            to.write(address.element, address.sub, 0, value, &differs);
        }
        if (differs)
            changed.push_back(address);
    }
    return changed;
}

// Compares contents instead of remembering that a write took place: with 3 stored, setting 5 makes
// the category dirty and setting 3 again makes it clean. Every position is compared, so a
// difference anywhere inside a record counts, and the first one found ends the search.
bool VirtualUnit::isDirty(unsigned category) const
{
    for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
        // A negative element means that this model does not have the parameter.
        const std::int16_t element = m_current.parameterElement(i);
        if (element < 0 || ParameterTable::parameter(i).category != category)
            continue;
        const int positions = m_current.positions(std::uint16_t(element));
        for (int sub = 0; sub < ParameterTable::subCount(m_current.model(), i); ++sub) {
            for (int position = 0; position < positions; ++position) {
                std::int32_t now = 0, stored = 0;
                m_current.read(std::uint16_t(element), std::uint16_t(sub), std::uint16_t(position), now);
                m_stored.read(std::uint16_t(element), std::uint16_t(sub), std::uint16_t(position), stored);
                if (now != stored)
                    return true;
            }
        }
    }
    return false;
}

// Returns the flags in the order of kDirtyFlags, whatever the order of the request; bits without a
// flag add nothing.
std::vector<ValueAddress> VirtualUnit::flagAddresses(unsigned categories) const
{
    std::vector<ValueAddress> flags;
    for (const auto &[category, tag] : kDirtyFlags) {
        if (categories & category)
            flags.push_back({std::uint16_t(m_current.parameterElement(ParameterTable::parameterIndex(tag))), 0});
    }
    return flags;
}

// The flags are themselves parameters in m_current, so clients can read them like other values. A
// flag is reported only when it flips: a second edit in a category that is already dirty sends no
// further flag report.
void VirtualUnit::refreshDirtyFlags(unsigned categories)
{
    for (const auto &[category, tag] : kDirtyFlags) {
        if (!(categories & category))
            continue;
        // The list cannot be empty here, because `category` comes from the same table that
        // flagAddresses() searches.
        const ValueAddress flag = flagAddresses(category).front();
        bool changed = false;
        m_current.write(flag.element, 0, 0, isDirty(category) ? 1 : 0, &changed);
        if (changed)
            sendRemote(valuesMessage(code::kParameterChanged, {flag}, flag));
    }
}

// Does what a hand on the unit's controls would do: no connection is the writer, so there is no
// echo and all remote connections get the report. On failure it returns false and writes the
// reason through `error`, which must not be null.
bool VirtualUnit::setFromPanel(const QString &tag, int sub, const QJsonValue &value, QString *error)
{
    const int index = ParameterTable::parameterIndex(tag.toStdString());
    const std::int16_t element = m_current.parameterElement(index);
    if (element < 0) {
        *error = QStringLiteral("no parameter %1 on this unit").arg(tag);
        return false;
    }
    const ValueAddress address{std::uint16_t(element), std::uint16_t(sub)};
    if (!m_current.contains(address.element, address.sub) || m_current.positions(address.element) != 1) {
        *error = QStringLiteral("%1 has no number at sub %2").arg(tag).arg(sub);
        return false;
    }
    std::int32_t raw = 0;
    if (value.isDouble()) {
        // A JSON number is taken as the raw value with its fraction cut off, so 3.7 becomes 3;
        // text is read as the value's displayed form.
        raw = std::int32_t(value.toDouble());
    } else if (const auto parsed = ValueDisplay::value(ParameterTable::parameter(index), value.toString().toStdString())) {
        raw = *parsed;
    } else {
        *error = QStringLiteral("%1 cannot be %2").arg(tag, value.toString());
        return false;
    }
    bool changed = false;
    m_current.write(address.element, address.sub, 0, raw, &changed);
    // A press of a button reports even when the value stays, as the unit's button does.
    if (changed || ParameterTable::parameter(index).reportEqual)
        sendRemote(valuesMessage(code::kParameterChanged, {address}, address));
    // A repeated press that leaves the value alone is reported above but cannot alter the stored
    // memory or a flag, so this is skipped.
    if (changed)
        settingsChanged({address});
    return true;
}

void VirtualUnit::setHdmiCodes(const std::array<std::int8_t, 10> &codes)
{
    // Setting the same codes again sends nothing, unlike setEdition(), which reports on each call.
    if (codes == m_hdmi)
        return;
    m_hdmi = codes;
    sendRemote({code::kHdmiInfo, {}, std::vector<std::uint8_t>(m_hdmi.begin(), m_hdmi.end())});
}

void VirtualUnit::setEdition(int edition)
{
    m_options.edition = edition;
    sendRemote({code::kModelId, {edition}, {}});
}

// Encodes the saved settings, not the running ones, so unsaved edits are missing from the block.
// restoreStored() reads the same Backup format.
QByteArray VirtualUnit::storedBlock() const
{
    const std::vector<std::uint8_t> block = BlockCodec::read(m_stored, BlockKind::Backup);
    return QByteArray(reinterpret_cast<const char *>(block.data()), qsizetype(block.size()));
}

bool VirtualUnit::restoreStored(const QByteArray &block)
{
    // Decoded into a separate memory first, so a block that is refused leaves both the stored and
    // the running settings as they were.
    UnitMemory stored(m_options.model);
    if (!BlockCodec::write(stored, BlockKind::Backup, 0, reinterpret_cast<const std::uint8_t *>(block.constData()),
                           std::size_t(block.size())))
        return false;
    m_stored = stored;
    // Replacing m_stored alone would leave the unit running on its old settings; the restart loads
    // the new ones and drops the connections.
    powerCycle();
    return true;
}

// Unsaved edits are lost, as the running settings are replaced by the stored ones.
void VirtualUnit::powerCycle()
{
    m_current = m_stored;
    // Cleared before the flags are refreshed, so no flag report goes to a connection from before
    // the restart, and before the timer check, which then finds no stream and stops the timer.
    m_connections.clear();
    refreshDirtyFlags();
    updateMeterTimer();
}

void VirtualUnit::sendMeters(int connection, const std::vector<std::int16_t> &values)
{
    const bool levels = m_connections.value(connection).meterMode == 1;
    std::vector<std::uint8_t> data;
    data.reserve(values.size() * 2);
    for (std::int16_t value : values) {
        const std::int16_t shown = levels ? levelOf(value) : value;
        // Low byte first. A value of −600 goes out as A8 FD in plain mode; on the level scale it
        // becomes 2048 and goes out as 00 08.
        data.push_back(std::uint8_t(std::uint16_t(shown)));
        data.push_back(std::uint8_t(std::uint16_t(shown) >> 8));
    }
    send(connection, {levels ? code::kMeterLevels : code::kMeterValues, {}, data});
}

void VirtualUnit::meterTick()
{
    // Drawn once per tick and shared, so all streaming connections see the same moment and the
    // meters advance by one interval however many are listening.
    const std::vector<std::int16_t> values = m_meters.next(kMeterIntervalMs / 1000.0);
    const qint64 now = m_clock.elapsed();
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        // A negative lastSense means no active sense has come yet, so a connection that merely
        // asked for meters receives none.
        if (it->meters && it->lastSense >= 0 && now - it->lastSense < kActiveSenseTimeoutMs)
            sendMeters(it.key(), values);
    }
    // A client that falls silent sends nothing that could trigger a check, so the tick itself has
    // to notice the timeout and stop the timer after the last stream has expired.
    updateMeterTimer();
}

void VirtualUnit::updateMeterTimer()
{
    const qint64 now = m_clock.elapsed();
    const bool streaming = std::any_of(m_connections.cbegin(), m_connections.cend(), [now](const Connection &c) {
        return c.meters && c.lastSense >= 0 && now - c.lastSense < kActiveSenseTimeoutMs;
    });
    // Starting a running QTimer begins its interval anew, so active-sense messages arriving faster
    // than the interval would keep putting off the tick; hence the check.
    if (streaming && !m_meterTimer.isActive())
        m_meterTimer.start();
    else if (!streaming)
        m_meterTimer.stop();
}

QJsonObject VirtualUnit::dump() const
{
    const auto settings = [](const UnitMemory &memory) {
        QJsonObject object;
        for (int i = 0; i < ParameterTable::kParameterCount; ++i) {
            const std::int16_t element = memory.parameterElement(i);
            if (element < 0)
                continue;
            QJsonArray values;
            for (int sub = 0; sub < ParameterTable::subCount(memory.model(), i); ++sub) {
                // Records are shown by their first byte and a name, other parameters by the number
                // at position 0.
                if (memory.positions(std::uint16_t(element)) == kRecordPositions) {
                    const std::vector<std::uint8_t> record = memory.record(std::uint16_t(element), std::uint16_t(sub));
                    // The first character of the text is left out of the name, so a text of one
                    // character or none gives an empty name. Passing c_str() also ends the name at
                    // the first null character.
                    const std::string text = memory.recordText(std::uint16_t(element), std::uint16_t(sub));
                    values.append(QJsonObject{{QStringLiteral("kind"), record.empty() ? 0 : record[0]},
                                              {QStringLiteral("name"),
                                               QString::fromUtf8(text.size() > 1 ? text.substr(1).c_str() : "")}});
                } else {
                    std::int32_t value = 0;
                    memory.read(std::uint16_t(element), std::uint16_t(sub), 0, value);
                    values.append(value);
                }
            }
            // A parameter with one sub appears as a bare value and one with several as an array,
            // so readers of the dump have to accept both.
            object.insert(QLatin1String(ParameterTable::parameter(i).tag),
                          values.size() == 1 ? values.first() : QJsonValue(values));
        }
        return object;
    };
    QJsonArray hdmi;
    for (std::int8_t code : m_hdmi)
        hdmi.append(code);
    int remote = 0, metering = 0;
    const qint64 now = m_clock.elapsed();
    for (const Connection &connection : m_connections) {
        remote += connection.remote ? 1 : 0;
        // The same condition as in meterTick(), so this counts the streams being served, not the
        // connections that merely asked for meters.
        metering += (connection.meters && connection.lastSense >= 0 && now - connection.lastSense < kActiveSenseTimeoutMs) ? 1 : 0;
    }
    return QJsonObject{
        {QStringLiteral("model"), QLatin1String(modelName(m_options.model))},
        {QStringLiteral("serial"), m_options.serial},
        {QStringLiteral("edition"), m_options.edition},
        {QStringLiteral("firmware"), QString::fromLatin1(m_options.firmware)},
        {QStringLiteral("updater"), m_updater.dump()},
        {QStringLiteral("connections"), int(m_connections.size())},
        {QStringLiteral("remoteConnections"), remote},
        {QStringLiteral("meterStreams"), metering},
        {QStringLiteral("metersFixed"), m_meters.fixed() ? QJsonValue(*m_meters.fixed()) : QJsonValue()},
        {QStringLiteral("hdmi"), hdmi},
        {QStringLiteral("recentCommands"), QJsonArray::fromVariantList([this] {
             QVariantList codes;
             for (int code : m_recentCommands)
                 codes.append(code);
             return codes;
         }())},
        {QStringLiteral("counters"), QJsonObject{{QStringLiteral("framesIn"), qint64(m_framesIn)},
                                                 {QStringLiteral("framesOut"), qint64(m_framesOut)},
                                                 {QStringLiteral("bytesDropped"), qint64(m_bytesDropped)},
                                                 {QStringLiteral("framesRejected"), qint64(m_framesRejected)}}},
        {QStringLiteral("current"), settings(m_current)},
        {QStringLiteral("stored"), settings(m_stored)},
    };
}

} // namespace px::sim
