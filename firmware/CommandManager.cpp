/*
 * Takes a unit through a firmware update as a chain of steps that moves on as answers come in.
 * next() notes the awaited step, and send() puts its request out and starts its time-out. Answers
 * come back as posted events through event(), rest briefly in a queue and reach handle(), which
 * acts on the awaited step. A time-out reaches handle() as well, as an answer with a failing
 * status. start() begins the chain in one of three modes, and report() tells listeners how a step
 * ended.
 */
#include "CommandManager.h"

#include "FirmwareLog.h"
#include "NotifyEvent.h"
#include "ReceiveThread.h"
#include "SendThread.h"
#include "UFAreaData.h"
#include "UFData.h"
#include "UFSector.h"
#include "UpdateFile.h"

#include "api/IUsbBulk.h"
#include "api/TaskMemory.h"
#include "protocol/ModelConfig.h"
#include "protocol/SysEx.h"

#include <QCoreApplication>

#include <cstring>
#include <QRegularExpression>

using namespace px::driver;
using px::protocol::SysEx;

namespace {

constexpr int kPauseMs = 10;
// A poll gives up on the tick after its last try. Begun without an immediate try, five tries fall
// at 3, 6, 9, 12 and 15 s and the poll ends at 18 s.
constexpr int kReconnectPollMs = 3000;
constexpr int kReconnectBudget = 5;
// The first status request goes out at once, so the sixth falls at 25 s and the poll gives up at
// 30 s.
constexpr int kStatusPollMs = 5000;
constexpr int kStatusBudget = 6;
constexpr int kRestartDelayMs = 5000;
constexpr int kStartTimeoutMs = 61000;
// How long the start request's answer may take once the status reply came and the start
// request's own time-out is no longer running.
constexpr int kStartAnswerMs = 10000;
// Nonzero, so that handle() takes a time-out for a failed answer.
constexpr int kStatusTimeout = 255;
// Counts the repeats after the first try: a step goes out three times before it fails.
constexpr int kRetries = 2;
// Counted over the whole update and not per sector: start() sets the counter, and later sectors
// share what is left.
constexpr int kSectorRestarts = 2;

using Step = CommandManager::Step;
using ShortCode = CommandManager::ShortCode;
using BulkCode = CommandManager::BulkCode;

QByteArray bytesOf(const SysEx::Bytes &message)
{
    // This constructor copies the bytes, so the result outlives the message.
    return QByteArray(reinterpret_cast<const char *>(message.data()), qsizetype(message.size()));
}

void putData(SysEx::Bytes &out, const QByteArray &data)
{
    SysEx::putData(out, reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size()));
}

bool isKind(const UFAreaData *area, const char *kind)
{
    return area->kind().compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

SysEx::Bytes shortRequest(ShortCode code, const SysEx::Bytes &body = {})
{
    return SysEx::shortMessage(SysEx::kShortRequest, std::uint8_t(code), body);
}

SysEx::Bytes bulkRequest(BulkCode code, const SysEx::Bytes &body)
{
    return SysEx::bulkMessage(std::uint8_t(code), body);
}

} // namespace

CommandManager::CommandManager(QObject *parent) : QObject(parent), m_file(new UpdateFile(this))
{
    // Tests and benchmarks may run the whole sequence in a scaled time.
    bool scaled = false;
    // An unset or unreadable variable, zero or a negative number leaves the scale as it was. With
    // 0.5 a wait of 5000 ms takes 2500 ms.
    const double scale = qEnvironmentVariable("PX_UPDATE_TIME_SCALE").toDouble(&scaled);
    if (scaled && scale > 0)
        m_scale = scale;
    IUsbBulkService *created = nullptr;
    if (failed(pxCreateBulkService(kClsidUsbBulkService, kIidUsbBulkService,
                                   reinterpret_cast<void **>(&created)))) {
        qCWarning(lcFirmware) << "no USB bulk service: no unit can be updated";
        return;
    }
    // The creation reference goes once the service has been asked for its interface again.
    if (failed(created->queryInterface(kIidUsbBulkService, reinterpret_cast<void **>(&m_service))))
        m_service = nullptr;
    created->release();
    if (!m_service) {
        qCWarning(lcFirmware) << "the USB bulk service offers no service interface";
        return;
    }
    // The callback may run outside this object's thread, so the list is written under the lock and
    // the reply travels as a posted event, which Qt deletes after delivery. The list is filled
    // before the event goes out, so the handler of the version reply finds the new versions in
    // place.
    m_receiver = std::make_unique<ReceiveThread>([this](const UpdateReply &reply) {
        if (reply.type == CommandManager::VersionRequest) {
            const QMutexLocker lock(&m_versionMutex);
            m_versions = reply.versions;
        }
        QCoreApplication::postEvent(this, new NotifyEvent(reply));
    });
    m_sender = std::make_unique<SendThread>();
    m_receiver->begin();
    // The poll timer is left out, as it has to repeat.
    for (QTimer *timer : {&m_stepTimer, &m_startTimer, &m_restartTimer})
        timer->setSingleShot(true);
    for (QTimer *timer : {&m_stepTimer, &m_startTimer, &m_pollTimer, &m_restartTimer})
        timer->setTimerType(Qt::PreciseTimer);
    connect(&m_stepTimer, &QTimer::timeout, this, &CommandManager::slotTimeOut1);
    connect(&m_startTimer, &QTimer::timeout, this, &CommandManager::slotTimeOut2);
    connect(&m_restartTimer, &QTimer::timeout, this, &CommandManager::slotTimeOut3);
    connect(&m_pollTimer, &QTimer::timeout, this, &CommandManager::pollTick);
}

CommandManager::~CommandManager()
{
    // The port is closed while sender and receiver still exist, since closePort() uses the one and
    // detaches the observer of the other. The service goes last, after the device and port
    // obtained through it.
    stopAll();
    closePort();
    m_sender.reset();
    m_receiver.reset();
    if (m_service)
        m_service->release();
}

QList<QPair<std::uint32_t, quint16>> CommandManager::mixers() const
{
    QList<QPair<std::uint32_t, quint16>> found;
    std::uint32_t count = 0;
    std::uint8_t *records = nullptr;
    if (!m_service || failed(m_service->devices(&count, &records)))
        return found;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Records lie back to back, and memcpy reads their fields whatever the alignment.
        const std::uint8_t *record = records + std::size_t(i) * kDeviceRecordSize;
        std::uint16_t vendor = 0;
        std::uint16_t product = 0;
        std::memcpy(&vendor, record + kDeviceRecordVendorOffset, 2);
        std::memcpy(&product, record + kDeviceRecordProductOffset, 2);
        // The index is kept with the product, because open() asks the service for a device by its
        // place in the full list and not among the matches.
        if (vendor == px::protocol::kVendorId && px::protocol::modelForProductId(product))
            found.append({i, product});
    }
    pxTaskMemFree(records);
    return found;
}

// Looks for a unit without opening a port; 0 means that none of a known model is attached.
quint16 CommandManager::findMixer()
{
    const auto found = mixers();
    m_productId = found.isEmpty() ? 0 : found.first().second;
    return m_productId;
}

// Takes the first known unit that has a port which opens and accepts the observer, and passes over
// those before it. A port held earlier is closed first, even if no new one is found. On success
// m_device and m_port keep their references until closePort().
bool CommandManager::open()
{
    closePort();
    for (const auto &[i, product] : mixers()) {
        IUsbBulkDevice *device = nullptr;
        std::uint32_t ports = 0;
        if (failed(m_service->device(i, &device)))
            continue;
        IUsbBulkPort *port = nullptr;
        if (succeeded(device->portCount(&ports))) {
            for (std::uint32_t p = 0; p < ports && !port; ++p) {
                // Set back to null so that the loop goes on to the next port and the check below
                // can tell that none opened.
                if (failed(device->port(p, &port)))
                    port = nullptr;
            }
        }
        if (!port) {
            qCWarning(lcFirmware) << "unit" << Qt::hex << product << "has no port that opens; skipped";
            device->release();
            continue;
        }
        m_receiver->reset();
        // The observer is attached before the sender gets the port, so the answer to the first
        // request finds it in place.
        if (failed(port->attachObserver(kPortAttach, m_receiver->observer()))) {
            qCWarning(lcFirmware) << "unit" << Qt::hex << product << "refuses the reply observer; skipped";
            port->release();
            device->release();
            continue;
        }
        m_device = device;
        m_port = port;
        m_productId = product;
        m_sender->open(port);
        break;
    }
    if (!m_port)
        qCDebug(lcFirmware) << "no unit to open";
    return m_port != nullptr;
}

// Works from the user of the port down to its owner: the sender lets go, the observer is detached,
// then port and device are released. The pointers are cleared, so a second call releases nothing
// twice.
void CommandManager::closePort()
{
    if (m_sender)
        m_sender->close();
    if (m_port) {
        m_port->attachObserver(kPortDetach, nullptr);
        m_port->release();
        m_port = nullptr;
    }
    if (m_device) {
        m_device->release();
        m_device = nullptr;
    }
}

bool CommandManager::loadUpdateFile(const QString &path)
{
    m_file->clear();
    if (!m_file->load(path, this)) {
        qCWarning(lcFirmware) << "update file refused:" << path;
        m_file->clear();
        return false;
    }
    // Everything starts out selected; selectAreas() can narrow this once the unit's versions are
    // known.
    for (UFAreaData *area : m_file->data()->areas())
        area->setSelected(true);
    rebuildProgress();
    return true;
}

void CommandManager::unloadUpdateFile()
{
    m_file->clear();
    rebuildProgress();
}

// Must run after a change of the selection, since the block total and the multi-area flag come
// from it. Unselected areas get a base too, which keeps the list in step with the area index:
// areas of 10, 5 and 20 blocks with the middle one unselected give bases 0, 10 and 10 and a total
// of 30.
void CommandManager::rebuildProgress()
{
    m_progressBase.clear();
    m_totalBlocks = 0;
    int selected = 0;
    for (const UFAreaData *area : m_file->data()->areas()) {
        m_progressBase.append(m_totalBlocks);
        if (area->isSelected()) {
            m_totalBlocks += area->blockCount();
            ++selected;
        }
    }
    m_multi = selected > 1;
}

// Skips the first character unread and gives three numbers, with 0 for a part that is absent or
// not a number. V1.02b3 gives 1, 2, 3, V1.2.3 gives the same, and V3 gives 3, 0, 0.
QList<int> CommandManager::versionNumbers(const QString &version)
{
    const auto number = [](const QString &text) { return text.toInt(); };
    const qsizetype point = version.indexOf(QLatin1Char('.'));
    const QString major = version.mid(1, point < 0 ? -1 : point - 1);
    if (point < 0)
        return {number(major), 0, 0};
    const QString rest = version.mid(point + 1);
    static const QRegularExpression letter(QStringLiteral("[ab]"));
    const qsizetype at = rest.indexOf(letter);
    if (at >= 0)
        return {number(major), number(rest.left(at)), number(rest.mid(at + 1))};
    const qsizetype second = rest.indexOf(QLatin1Char('.'));
    return {number(major), number(second < 0 ? rest : rest.left(second)), second < 0 ? 0 : number(rest.mid(second + 1))};
}

// An area without a version, or of a kind the unit does not list, is left out even when m_force is
// set. An empty version from the unit counts as outdated.
bool CommandManager::needsUpdate(const UFAreaData *area) const
{
    if (area->version().isEmpty())
        return false;
    QString unit;
    {
        const QMutexLocker lock(&m_versionMutex);
        const auto it = std::find_if(m_versions.cbegin(), m_versions.cend(),
                                     [area](const auto &record) { return record.first == area->kind(); });
        if (it == m_versions.cend())
            return false;
        unit = it->second;
    }
    if (unit.isEmpty() || m_force)
        return true;
    // The lists compare number by number from the left, so 1.9 comes before 1.10, which a
    // comparison of texts would turn round. Equal versions need no update.
    return versionNumbers(unit) < versionNumbers(area->version());
}

void CommandManager::selectAreas()
{
    const QList<UFAreaData *> &areas = m_file->data()->areas();
    bool dice = false;
    for (UFAreaData *area : areas) {
        area->setSelected(needsUpdate(area));
        dice = dice || (area->isSelected() && isKind(area, "dice"));
    }
    // A new DICE program needs the main program that goes with it.
    if (dice) {
        // This takes a second pass, as the main area may stand before the DICE area in the file.
        // It is selected even if the unit's main program is up to date.
        for (UFAreaData *area : areas) {
            if (isKind(area, "main"))
                area->setSelected(true);
        }
    }
    rebuildProgress();
}

bool CommandManager::anyAreaSelected() const
{
    const QList<UFAreaData *> &areas = m_file->data()->areas();
    return std::any_of(areas.cbegin(), areas.cend(), [](const UFAreaData *area) { return area->isSelected(); });
}

QList<QPair<QString, QString>> CommandManager::versionList() const
{
    // The lock covers the copy, as the receiver's callback may replace the list meanwhile.
    const QMutexLocker lock(&m_versionMutex);
    return m_versions;
}

// Pass -1 to begin with the first area; -1 comes back when no selected area follows.
int CommandManager::nextSelected(int after) const
{
    const QList<UFAreaData *> &areas = m_file->data()->areas();
    for (int i = after + 1; i < areas.size(); ++i) {
        if (areas[i]->isSelected())
            return i;
    }
    return -1;
}

const UFAreaData *CommandManager::area() const
{
    // value() gives null for an index outside the list, such as the -1 from nextSelected(), so
    // code that can run outside a transfer has to check.
    return m_file->data()->areas().value(m_area);
}

int CommandManager::ms(int milliseconds) const
{
    // At least 1 ms remains, so a small scale does not turn a wait into a timer that fires at
    // once.
    return std::max(1, int(milliseconds * m_scale));
}

int CommandManager::timeoutOf(Step command) const
{
    const UFSector *sector = area() ? area()->sectors().value(m_sector) : nullptr;
    // A sector without time values still gets a moment to answer.
    const auto sectorTime = [](int units) { return std::max(1, units) * 100; };
    switch (command) {
    case VersionRequest:
        return 10000;
    case SectorReport:
    case AreaEnd:
        return 30000;
    // Sector times count in units of 100 ms: a first time of 12 and a second of 8 give 2000 ms
    // here, and 1200 and 800 ms for the two DICE steps. The results are unscaled; startStepTimer()
    // applies the scale.
    case SectorWrite:
        return sector ? sectorTime(sector->firstTime() + sector->secondTime()) : 5000;
    case DiceSectorStep1:
        return sector ? sectorTime(sector->firstTime()) : 5000;
    case DiceSectorStep2:
        return sector ? sectorTime(sector->secondTime()) : 5000;
    default:
        return 5000;
    }
}

// Remembers the command so that slotTimeOut1() can name it. A step timer already running begins
// again with the new time.
void CommandManager::startStepTimer(Step command, int milliseconds)
{
    m_stepTimerCommand = command;
    m_stepTimer.start(ms(milliseconds));
}

void CommandManager::start(int mode)
{
    // An attempt still under way is dropped, along with the replies queued for it.
    stopAll();
    m_pending.clear();
    switch (mode) {
    case CheckMode:
        m_mode = CheckMode;
        if (!open()) {
            report(true, Reconnect);
            return;
        }
        report(false, Reconnect);
        next(VersionRequest);
        break;
    case UpdateMode:
        m_mode = UpdateMode;
        m_sectorRestarts = kSectorRestarts;
        m_await = Reconnect;
        // The port of an earlier attempt may have gone with its unit (unplugged, or restarted
        // into its updater): the start request goes to the unit attached now. With none it would
        // go nowhere, and the update fails as a lost connection as soon as its caller has seen it
        // start (the start timer runs out at once).
        if (!open()) {
            qCWarning(lcFirmware) << "no unit to send the start request to";
            m_startTimer.start(0);
            return;
        }
        // The start timer begun here runs on while the unit is reconnected and its status is
        // polled.
        send(StartRequest);
        // The unit restarts into its updater first: the first reconnect waits one period.
        startPoll(Reconnect, kReconnectPollMs, kReconnectBudget, false);
        break;
    case RestartMode:
        m_mode = RestartMode;
        // Goes out through the port still open from before. The restart timer then leaves the unit
        // time to go down before slotTimeOut3() looks for it.
        send(RestartRequest);
        m_restartTimer.start(ms(kRestartDelayMs));
        break;
    default:
        break;
    }
}

void CommandManager::slotTimeOut3()
{
    m_await = Reconnect;
    // The waiting is already done, so the first try comes at once and counts against the budget.
    startPoll(Reconnect, kReconnectPollMs, kReconnectBudget, true);
}

// Builds the request from the current area, sector and block and leaves m_await alone, so polls
// and retries can send while the same step stays awaited.
void CommandManager::send(Step command)
{
    if (command == Reconnect) {
        reconnect();
        return;
    }
    if (command == SectorReport) {
        // Nothing is sent: the unit reports the sector by itself.
        startStepTimer(SectorReport, timeoutOf(SectorReport));
        return;
    }
    SysEx::Bytes message;
    const UFAreaData *current = area();
    const UFSector *sector = current ? current->sectors().value(m_sector) : nullptr;
    switch (command) {
    case VersionRequest:
        message = shortRequest(ShortCode::Versions);
        break;
    case StartRequest:
        message = shortRequest(ShortCode::Updater, {std::uint8_t(UpdaterRequest::Start)});
        break;
    case StatusRequest:
        message = shortRequest(ShortCode::Status);
        break;
    case AreaHeader: {
        SysEx::Bytes body;
        putData(body, current ? current->header() : QByteArray());
        message = bulkRequest(BulkCode::AreaHeader, body);
        break;
    }
    case SectorStart: {
        SysEx::Bytes body;
        SysEx::put16(body, sector ? sector->number() : 0);
        SysEx::put32(body, sector ? sector->length() : 0);
        SysEx::put8(body, sector ? sector->checksum() : 0);
        message = shortRequest(ShortCode::SectorStart, body);
        break;
    }
    case Block: {
        SysEx::Bytes body;
        // Blocks count from 1 in the message and from 0 here. mid() shortens the last one: 600
        // bytes in blocks of 256 go out as 256, 256 and 88.
        SysEx::put16(body, std::uint16_t(m_block + 1));
        if (sector) {
            const qsizetype size = current->blockSize();
            putData(body, sector->data().mid(m_block * size, size));
        }
        message = bulkRequest(BulkCode::Block, body);
        break;
    }
    case SectorWrite:
    case DiceSectorStep1:
    case DiceSectorStep2: {
        SysEx::Bytes body;
        SysEx::put16(body, sector ? sector->number() : 0);
        const ShortCode code = command == SectorWrite       ? ShortCode::SectorWrite
                               : command == DiceSectorStep1 ? ShortCode::DiceSectorStep1
                                                            : ShortCode::DiceSectorStep2;
        message = shortRequest(code, body);
        break;
    }
    case AreaEnd: {
        SysEx::Bytes body = {0};
        SysEx::put8(body, current ? current->checksum() : 0);
        message = SysEx::shortMessage(SysEx::kShortChange, std::uint8_t(ShortCode::AreaEnd), body);
        break;
    }
    case RestartRequest:
        message = shortRequest(ShortCode::Updater, {std::uint8_t(UpdaterRequest::Restart)});
        break;
    case AllAreaHeaders: {
        SysEx::Bytes body;
        // The headers follow in file order, which is also the order in which nextSelected() walks
        // the areas.
        for (const UFAreaData *each : m_file->data()->areas()) {
            if (each->isSelected())
                putData(body, each->header());
        }
        message = bulkRequest(BulkCode::AllAreaHeaders, body);
        break;
    }
    default:
        return;
    }
    qCDebug(lcFirmware) << "send" << command;
    emit commandRequest(command);
    if (m_sender)
        m_sender->append(bytesOf(message));
    // A status request is bounded by the poll's budget and a restart request by the restart timer,
    // so neither starts the step timer.
    if (command == StartRequest)
        m_startTimer.start(ms(kStartTimeoutMs)); // the only command the start timer runs for
    else if (command != StatusRequest && command != RestartRequest)
        startStepTimer(command, timeoutOf(command));
}

void CommandManager::reconnect()
{
    if (!open())
        return; // the poll tries again, and gives up when its budget is spent
    // Success is posted as a reply, so that it takes the same way through event() and the pause as
    // an answer from the unit.
    UpdateReply reply;
    reply.type = Reconnect;
    QCoreApplication::postEvent(this, new NotifyEvent(reply));
}

// The timer repeats until it is stopped. An immediate try uses up one of the budget.
void CommandManager::startPoll(Step command, int periodMs, int budget, bool now)
{
    m_pollCommand = command;
    m_pollBudget = budget;
    m_pollTimer.start(ms(periodMs));
    if (now) {
        --m_pollBudget;
        send(command);
    }
}

void CommandManager::pollTick()
{
    // Checked before sending, so the last try still has a full period to be answered.
    if (m_pollBudget <= 0) {
        stopAll();
        timedOut(m_await == StartAndStatus ? StatusRequest : m_await);
        return;
    }
    --m_pollBudget;
    send(m_pollCommand);
}

void CommandManager::stopAll()
{
    m_stepTimer.stop();
    m_startTimer.stop();
    m_pollTimer.stop();
    m_restartTimer.stop();
}

// Goes straight to handle(), past the queue and awaits(); the failing status makes the awaited
// step repeat or fail.
void CommandManager::timedOut(Step type)
{
    qCWarning(lcFirmware) << "no answer to" << type << "in time";
    UpdateReply reply;
    reply.type = type;
    reply.status = kStatusTimeout;
    handle(reply);
}

void CommandManager::slotTimeOut1()
{
    stopAll();
    // While start and status are awaited together, the step timer stands for a missing start
    // answer.
    timedOut(m_await == StartAndStatus ? StartRequest : m_stepTimerCommand);
}

void CommandManager::slotTimeOut2()
{
    stopAll();
    // The start request's answer never came; whatever step waits for it ends with it.
    timedOut(m_await == StartAndStatus ? StartRequest : m_await);
}

bool CommandManager::event(QEvent *event)
{
    if (event->type() != NotifyEvent::kType)
        return QObject::event(event);
    const UpdateReply &reply = static_cast<NotifyEvent *>(event)->reply();
    // The timer stops on arrival and not when the reply is handled, so the pause and the queue
    // cannot make an answered step time out. Each queued reply starts one pause, and each pause
    // takes one reply from the front.
    if (reply.type == StatusRequest)
        m_pollTimer.stop();
    else if (reply.type == StartRequest)
        m_startTimer.stop();
    else
        m_stepTimer.stop();
    m_pending.enqueue(reply);
    QTimer::singleShot(ms(kPauseMs), Qt::PreciseTimer, this, &CommandManager::handleNext);
    return true;
}

// Decides by type first, then by number where the reply has one: with m_block at 3, block 4 is
// awaited and a late answer for block 3 is turned away.
bool CommandManager::awaits(const UpdateReply &reply) const
{
    if (m_await == StartAndStatus)
        return reply.type == StartRequest || reply.type == StatusRequest;
    if (reply.type != m_await)
        return false;
    // A late answer to an earlier try of another block or sector is not this step's answer.
    if (reply.type == Block && reply.hasBlock && reply.block != m_block + 1)
        return false;
    const UFSector *sector = area() ? area()->sectors().value(m_sector) : nullptr;
    // A sector report passes even with a wrong number, since handle() must see it to have the
    // sector sent again.
    return reply.type == SectorReport || !reply.hasSector || !sector || reply.sector == sector->number();
}

void CommandManager::handleNext()
{
    // start() may have emptied the queue after this pause began.
    if (m_pending.isEmpty())
        return;
    const UpdateReply reply = m_pending.dequeue();
    if (awaits(reply)) {
        handle(reply);
        return;
    }
    // A step timed by the step timer gets its full time again below, not the rest of it. A
    // reconnect is timed by the poll and needs no such restart.
    qCDebug(lcFirmware) << "reply" << Step(reply.type) << "ignored while awaiting" << m_await;
    // A stray reply stopped the awaited step's timer on its way in: the step keeps its time-out.
    if (reply.type != StartRequest && reply.type != StatusRequest && !m_stepTimer.isActive()
        && m_stepTimerCommand == m_await && m_await != NoStep && m_await != StartAndStatus)
        startStepTimer(m_await, timeoutOf(m_await));
}

void CommandManager::report(bool error, Step step)
{
    if (error)
        qCWarning(lcFirmware) << "step" << step << "failed in mode" << m_mode;
    int result = 0;
    // The listener answers through the pointer during the emit, so it must be connected directly.
    // After an error, a 1 starts the update again before this method returns.
    emit commandDone(error, step, &result);
    if (error && result == 1)
        start(UpdateMode);
}

// The state is settled before report(), which may begin a new attempt: clearing m_await afterwards
// would wipe out what that attempt waits for.
void CommandManager::fail(Step step)
{
    stopAll();
    m_await = NoStep;
    report(true, step);
}

// Repeats the request with sector and block unchanged. The count is refilled when a step succeeds,
// so each block has its own tries.
void CommandManager::retry(Step command)
{
    if (m_retry > 0) {
        --m_retry;
        qCDebug(lcFirmware) << "retry" << command;
        send(command);
    } else {
        fail(command);
    }
}

void CommandManager::next(Step step)
{
    m_await = step;
    send(step);
}

// Branches on the awaited step and not on the reply's type, so a time-out takes the same path as a
// refusal. Area, sector and block must be set before next(), because send() reads them. The loaded
// file has to stay during a transfer, as its areas and sectors are used here without a check.
void CommandManager::handle(const UpdateReply &reply)
{
    bool ok = reply.status == 0;
    qCDebug(lcFirmware) << "reply" << Step(reply.type) << "status" << reply.status << "awaiting" << m_await;
    switch (m_await) {
    case Reconnect:
        if (!ok)
            return fail(Reconnect);
        m_pollTimer.stop();
        report(false, Reconnect);
        // In an update the start answer is still due, so the status is polled while both are
        // awaited. The other modes go straight to the versions.
        if (m_mode == UpdateMode) {
            m_replyBits = 0;
            m_await = StartAndStatus;
            startPoll(StatusRequest, kStatusPollMs, kStatusBudget, true);
        } else {
            next(VersionRequest);
        }
        return;
    case StartAndStatus: {
        if (!ok) {
            stopAll();
            m_await = NoStep;
            return report(true, StatusRequest);
        }
        constexpr int kStatusSeen = 1;
        constexpr int kStartAnswered = 2;
        // The bits record which answers came. In the expected order the value goes from 1 to 3; a
        // 2 means that the start answer came first, which fails the update.
        m_replyBits |= reply.type == StatusRequest ? kStatusSeen : kStartAnswered;
        if (m_replyBits == (kStatusSeen | kStartAnswered)) {
            stopAll();
            next(VersionRequest);
        } else if (m_replyBits == kStartAnswered) {
            // The start was answered before the unit said it is in its updater.
            stopAll();
            m_await = NoStep;
            report(true, StatusRequest);
        } else if (!m_startTimer.isActive() && !m_stepTimer.isActive()) {
            // A start answer stops the start timer on arrival, even if it was ignored during the
            // reconnect, and the status reply has stopped the poll. Without this time-out nothing
            // would then end the wait.
            startStepTimer(StartRequest, kStartAnswerMs);
        }
        return;
    }
    case VersionRequest:
        if (!ok)
            return fail(VersionRequest);
        report(false, VersionRequest);
        // After a check or a restart the versions are the result; only an update goes on to write.
        if (m_mode != UpdateMode)
            return;
        m_progressEnabled = true;
        m_progressCounter = 0;
        m_sector = 0;
        m_area = nextSelected(-1);
        if (m_area < 0)
            return fail(AreaHeader); // nothing to write: the transfer cannot start
        // With several areas selected, their headers first go out together in one message; each
        // area's own header still follows in its turn.
        next(m_multi ? AllAreaHeaders : AreaHeader);
        return;
    case AllAreaHeaders:
        if (!ok)
            return fail(AllAreaHeaders);
        report(false, AllAreaHeaders);
        m_sector = 0;
        m_retry = kRetries;
        next(AreaHeader);
        return;
    case AreaHeader:
        if (!ok)
            return fail(AreaHeader);
        report(false, AreaHeader);
        m_sector = 0;
        m_retry = kRetries;
        next(SectorStart);
        return;
    case SectorStart:
        if (!ok)
            return retry(SectorStart);
        report(false, SectorStart);
        m_retry = kRetries;
        m_block = 0;
        next(Block);
        return;
    case Block: {
        if (!ok)
            return retry(Block);
        report(false, Block);
        // The area counts from 1 here, sector and block from 0, and m_block still names the block
        // just answered.
        emit updateDataTransmitted(m_area + 1, m_sector, m_block);
        if (m_progressEnabled && m_progressCounter < m_totalBlocks)
            emit progressValueChanged(++m_progressCounter);
        ++m_block;
        m_retry = kRetries;
        const UFSector *sector = area()->sectors().value(m_sector);
        // Blocks go one at a time, each after the answer to the one before. After the last one the
        // step changes to waiting for the unit's report.
        if (m_block >= sector->blockCount())
            next(SectorReport);
        else
            send(Block);
        return;
    }
    case SectorReport: {
        // The unit's report must name the sector just sent, whole.
        const UFSector *sector = area()->sectors().value(m_sector);
        // A time-out arrives with ok already false. A reply without report details is judged by
        // its status alone.
        if (ok && reply.hasSectorReport
            && (reply.sector != sector->number() || reply.length != sector->length() || reply.checksum != sector->checksum()))
            ok = false;
        if (!ok) {
            // The blocks about to be sent again were counted the first time, so progress stands
            // still until the sector is reported whole.
            m_progressEnabled = false;
            if (m_sectorRestarts <= 0)
                return fail(SectorReport);
            --m_sectorRestarts;
            qCWarning(lcFirmware) << "sector" << sector->number() << "not received whole; sent again";
            m_retry = kRetries;
            // Repeating the report step would achieve nothing, as it sends no request; the sector
            // goes again from its start.
            next(SectorStart);
            return;
        }
        report(false, SectorReport);
        m_progressEnabled = true;
        m_retry = kRetries;
        next(isKind(area(), "dice") ? DiceSectorStep1 : SectorWrite);
        return;
    }
    case DiceSectorStep1:
        if (!ok)
            return retry(DiceSectorStep1);
        report(false, DiceSectorStep1);
        m_retry = kRetries;
        next(DiceSectorStep2);
        return;
    case SectorWrite:
    case DiceSectorStep2:
        // Two steps share this case, so m_await tells which one to repeat.
        if (!ok)
            return retry(m_await);
        report(false, m_await);
        ++m_sector;
        m_retry = kRetries;
        // With three sectors, an m_sector of 1 or 2 starts another one and 3 ends the area.
        next(m_sector < area()->sectorCount() ? SectorStart : AreaEnd);
        return;
    case AreaEnd: {
        if (!ok)
            return fail(AreaEnd);
        // The next area begins with its own header; the message with all headers is not sent
        // again.
        const int following = nextSelected(m_area);
        if (m_multi && following >= 0) {
            m_area = following;
            m_sector = 0;
            m_retry = kRetries;
            next(AreaHeader);
            return;
        }
        // Cleared before the report, so nothing is awaited once the update has ended and a late
        // reply is ignored.
        m_await = NoStep;
        report(false, AreaEnd);
        return;
    }
    default:
        return;
    }
}
