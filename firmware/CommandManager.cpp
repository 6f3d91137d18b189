#include "CommandManager.h"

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
constexpr int kReconnectPollMs = 3000;
constexpr int kReconnectBudget = 5;
constexpr int kStatusPollMs = 5000;
constexpr int kStatusBudget = 6;
constexpr int kRestartDelayMs = 5000;
constexpr int kStartTimeoutMs = 61000;
// How long the start request's answer may take once the status reply came and the start
// request's own time-out is no longer running.
constexpr int kStartAnswerMs = 10000;
constexpr int kStatusTimeout = 255;

QByteArray bytesOf(const SysEx::Bytes &message)
{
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

} // namespace

CommandManager::CommandManager(QObject *parent) : QObject(parent), m_file(new UpdateFile(this))
{
    // Tests and benchmarks may run the whole sequence in a scaled time.
    bool scaled = false;
    const double scale = qEnvironmentVariable("PX_UPDATE_TIME_SCALE").toDouble(&scaled);
    if (scaled && scale > 0)
        m_scale = scale;
    IUsbBulkService *created = nullptr;
    if (failed(pxCreateBulkService(kClsidUsbBulkService, kIidUsbBulkService, reinterpret_cast<void **>(&created))))
        return;
    // The creation reference goes once the service has been asked for its interface again.
    if (failed(created->queryInterface(kIidUsbBulkService, reinterpret_cast<void **>(&m_service))))
        m_service = nullptr;
    created->release();
    if (!m_service)
        return;
    m_receiver = std::make_unique<ReceiveThread>([this](const UpdateReply &reply) {
        if (reply.type == 1) {
            const QMutexLocker lock(&m_versionMutex);
            m_versions = reply.versions;
        }
        QCoreApplication::postEvent(this, new NotifyEvent(reply));
    });
    m_sender = std::make_unique<SendThread>();
    m_receiver->begin();
    for (QTimer *timer : {&m_timer1, &m_timer2, &m_restartTimer})
        timer->setSingleShot(true);
    for (QTimer *timer : {&m_timer1, &m_timer2, &m_pollTimer, &m_restartTimer})
        timer->setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &CommandManager::slotTimeOut1);
    connect(&m_timer2, &QTimer::timeout, this, &CommandManager::slotTimeOut2);
    connect(&m_restartTimer, &QTimer::timeout, this, &CommandManager::slotTimeOut3);
    connect(&m_pollTimer, &QTimer::timeout, this, &CommandManager::pollTick);
}

CommandManager::~CommandManager()
{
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
        const std::uint8_t *record = records + std::size_t(i) * kDeviceRecordSize;
        std::uint16_t vendor = 0;
        std::uint16_t product = 0;
        std::memcpy(&vendor, record + kDeviceRecordVendorOffset, 2);
        std::memcpy(&product, record + kDeviceRecordProductOffset, 2);
        if (vendor == px::protocol::kVendorId && px::protocol::modelForProductId(product))
            found.append({i, product});
    }
    pxTaskMemFree(records);
    return found;
}

quint16 CommandManager::findMixer()
{
    const auto found = mixers();
    m_productId = found.isEmpty() ? 0 : found.first().second;
    return m_productId;
}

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
                if (failed(device->port(p, &port)))
                    port = nullptr;
            }
        }
        if (!port) {
            device->release();
            continue;
        }
        m_receiver->reset();
        if (failed(port->attachObserver(kPortAttach, m_receiver->observer()))) {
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
    return m_port != nullptr;
}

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
        m_file->clear();
        return false;
    }
    for (UFAreaData *area : m_file->data()->areas())
        area->setSelected(true);
    rebuildProgress();
    return true;
}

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
    const QMutexLocker lock(&m_versionMutex);
    return m_versions;
}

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
    return m_file->data()->areas().value(m_area);
}

int CommandManager::ms(int milliseconds) const
{
    return std::max(1, int(milliseconds * m_scale));
}

int CommandManager::timeoutOf(int command) const
{
    const UFSector *sector = area() ? area()->sectors().value(m_sector) : nullptr;
    // A sector without time values still gets a moment to answer.
    const auto sectorTime = [](int units) { return std::max(1, units) * 100; };
    switch (command) {
    case 1:
        return 10000;
    case 8:
    case 10:
        return 30000;
    case 9:
        return sector ? sectorTime(sector->firstTime() + sector->secondTime()) : 5000;
    case 13:
        return sector ? sectorTime(sector->firstTime()) : 5000;
    case 14:
        return sector ? sectorTime(sector->secondTime()) : 5000;
    default:
        return 5000;
    }
}

void CommandManager::startTimer1(int milliseconds)
{
    m_timer1.start(ms(milliseconds));
}

void CommandManager::start(int mode)
{
    stopAll();
    m_pending.clear();
    switch (mode) {
    case CheckMode:
        m_mode = CheckMode;
        if (!open()) {
            report(true, 3);
            return;
        }
        report(false, 3);
        m_await = 1;
        send(1);
        break;
    case UpdateMode:
        m_mode = UpdateMode;
        m_sectorRestarts = 2;
        send(2);
        m_await = 3;
        // The unit restarts into its updater first: the first reconnect waits one period.
        startPoll(3, kReconnectPollMs, kReconnectBudget, false);
        break;
    case RestartMode:
        m_mode = RestartMode;
        send(11);
        m_restartTimer.start(ms(kRestartDelayMs));
        break;
    default:
        break;
    }
}

void CommandManager::slotTimeOut3()
{
    m_await = 3;
    startPoll(3, kReconnectPollMs, kReconnectBudget, true);
}

void CommandManager::send(int command)
{
    if (command == 3) {
        reconnect();
        return;
    }
    SysEx::Bytes message;
    const UFAreaData *current = area();
    const UFSector *sector = current ? current->sectors().value(m_sector) : nullptr;
    switch (command) {
    case 1:
        message = SysEx::shortMessage(SysEx::kShortRequest, 2);
        break;
    case 2:
        message = SysEx::shortMessage(SysEx::kShortRequest, 10, {1});
        break;
    case 4:
        message = SysEx::shortMessage(SysEx::kShortRequest, 1);
        break;
    case 5: {
        SysEx::Bytes body;
        putData(body, current ? current->header() : QByteArray());
        message = SysEx::bulkMessage(1, body);
        break;
    }
    case 6: {
        SysEx::Bytes body;
        SysEx::put16(body, sector ? sector->number() : 0);
        SysEx::put32(body, sector ? sector->length() : 0);
        SysEx::put8(body, sector ? sector->checksum() : 0);
        message = SysEx::shortMessage(SysEx::kShortRequest, 3, body);
        break;
    }
    case 7: {
        SysEx::Bytes body;
        SysEx::put16(body, std::uint16_t(m_block + 1));
        if (sector) {
            const qsizetype size = current->blockSize();
            putData(body, sector->data().mid(m_block * size, size));
        }
        message = SysEx::bulkMessage(5, body);
        break;
    }
    case 8:
        m_timer1Command = 8;
        startTimer1(timeoutOf(8));
        return; // nothing is sent: the unit reports the sector by itself
    case 9:
    case 13:
    case 14: {
        SysEx::Bytes body;
        SysEx::put16(body, sector ? sector->number() : 0);
        message = SysEx::shortMessage(SysEx::kShortRequest, command == 9 ? 7 : command == 13 ? 5 : 6, body);
        break;
    }
    case 10: {
        SysEx::Bytes body = {0};
        SysEx::put8(body, current ? current->checksum() : 0);
        message = SysEx::shortMessage(SysEx::kShortChange, 8, body);
        break;
    }
    case 11:
        message = SysEx::shortMessage(SysEx::kShortRequest, 10, {2});
        break;
    case 12: {
        SysEx::Bytes body;
        for (const UFAreaData *each : m_file->data()->areas()) {
            if (each->isSelected())
                putData(body, each->header());
        }
        message = SysEx::bulkMessage(3, body);
        break;
    }
    default:
        return;
    }
    emit commandRequest(command);
    if (m_sender)
        m_sender->append(bytesOf(message));
    if (command == 2) {
        m_timer2.start(ms(kStartTimeoutMs)); // the only command timer 2 runs for
    } else if (command != 4 && command != 11) {
        m_timer1Command = command;
        startTimer1(timeoutOf(command));
    }
}

void CommandManager::reconnect()
{
    if (!open())
        return; // the poll tries again, and gives up when its budget is spent
    UpdateReply reply;
    reply.type = 3;
    QCoreApplication::postEvent(this, new NotifyEvent(reply));
}

void CommandManager::startPoll(int command, int periodMs, int budget, bool now)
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
    if (m_pollBudget <= 0) {
        stopAll();
        UpdateReply timedOut;
        timedOut.type = m_await == kAwaitStart ? 4 : m_await;
        timedOut.status = kStatusTimeout;
        handle(timedOut);
        return;
    }
    --m_pollBudget;
    send(m_pollCommand);
}

void CommandManager::stopAll()
{
    m_timer1.stop();
    m_timer2.stop();
    m_pollTimer.stop();
    m_restartTimer.stop();
}

void CommandManager::slotTimeOut1()
{
    stopAll();
    UpdateReply timedOut;
    timedOut.type = m_await == kAwaitStart ? 2 : m_timer1Command;
    timedOut.status = kStatusTimeout;
    handle(timedOut);
}

void CommandManager::slotTimeOut2()
{
    stopAll();
    UpdateReply timedOut;
    timedOut.status = kStatusTimeout;
    // The start request's answer never came; whatever step waits for it ends with it.
    timedOut.type = m_await == kAwaitStart ? 2 : m_await;
    handle(timedOut);
}

bool CommandManager::event(QEvent *event)
{
    if (event->type() != NotifyEvent::kType)
        return QObject::event(event);
    const UpdateReply &reply = static_cast<NotifyEvent *>(event)->reply();
    if (reply.type == 4)
        m_pollTimer.stop();
    else if (reply.type == 2)
        m_timer2.stop();
    else
        m_timer1.stop();
    m_pending.enqueue(reply);
    QTimer::singleShot(ms(kPauseMs), Qt::PreciseTimer, this, &CommandManager::handleNext);
    return true;
}

void CommandManager::handleNext()
{
    if (m_pending.isEmpty())
        return;
    const UpdateReply reply = m_pending.dequeue();
    bool awaited = m_await == kAwaitStart ? (reply.type == 2 || reply.type == 4) : reply.type == m_await;
    // A late answer to an earlier try of another block or sector is not this step's answer.
    const UFSector *sector = area() ? area()->sectors().value(m_sector) : nullptr;
    if (awaited && reply.type == 7 && reply.hasBlock && reply.block != m_block + 1)
        awaited = false;
    if (awaited && reply.type != 8 && reply.hasSector && sector && reply.sector != sector->number())
        awaited = false;
    if (!awaited) {
        // A stray reply stopped the awaited step's timer on its way in: the step keeps its
        // time-out.
        if (reply.type != 2 && reply.type != 4 && !m_timer1.isActive() && m_timer1Command == m_await && m_await != 0
            && m_await != kAwaitStart)
            startTimer1(timeoutOf(m_await));
        return;
    }
    handle(reply);
}

void CommandManager::report(bool error, int type)
{
    int result = 0;
    emit commandDone(error, type, &result);
    if (error && result == 1)
        start(UpdateMode);
}

void CommandManager::fail(int type)
{
    stopAll();
    m_await = 0;
    report(true, type);
}

void CommandManager::retry(int command)
{
    if (m_retry > 0) {
        --m_retry;
        send(command);
    } else {
        fail(command);
    }
}

void CommandManager::handle(const UpdateReply &reply)
{
    const int type = reply.type;
    bool ok = reply.status == 0;
    switch (m_await) {
    case 3:
        if (!ok)
            return fail(3);
        m_pollTimer.stop();
        report(false, 3);
        if (m_mode == UpdateMode) {
            m_replyBits = 0;
            m_await = kAwaitStart;
            startPoll(4, kStatusPollMs, kStatusBudget, true);
        } else {
            m_await = 1;
            send(1);
        }
        return;
    case kAwaitStart:
        if (!ok) {
            stopAll();
            m_await = 0;
            return report(true, 4);
        }
        m_replyBits |= type == 4 ? 1 : 2;
        if (m_replyBits == 3) {
            stopAll();
            m_await = 1;
            send(1);
        } else if (m_replyBits == 2) {
            // The start was answered before the unit said it is in its updater.
            stopAll();
            m_await = 0;
            report(true, 4);
        } else if (!m_timer2.isActive() && !m_timer1.isActive()) {
            startTimer1(kStartAnswerMs);
        }
        return;
    case 1:
        if (!ok)
            return fail(1);
        report(false, 1);
        if (m_mode != UpdateMode)
            return;
        m_progressEnabled = true;
        m_progressCounter = 0;
        m_sector = 0;
        m_area = nextSelected(-1);
        if (m_area < 0)
            return fail(5); // nothing to write: the transfer cannot start
        m_await = m_multi ? 12 : 5;
        send(m_await);
        return;
    case 12:
        if (!ok)
            return fail(12);
        report(false, 12);
        m_sector = 0;
        m_retry = 2;
        m_await = 5;
        send(5);
        return;
    case 5:
        if (!ok)
            return fail(5);
        report(false, 5);
        m_sector = 0;
        m_retry = 2;
        m_await = 6;
        send(6);
        return;
    case 6:
        if (!ok)
            return retry(6);
        report(false, 6);
        m_retry = 2;
        m_block = 0;
        m_await = 7;
        send(7);
        return;
    case 7: {
        if (!ok)
            return retry(7);
        report(false, 7);
        emit updateDataTransmitted(m_area + 1, m_sector, m_block);
        if (m_progressEnabled && m_progressCounter < m_totalBlocks)
            emit progressValueChanged(++m_progressCounter);
        ++m_block;
        m_retry = 2;
        const UFSector *sector = area()->sectors().value(m_sector);
        if (m_block >= sector->blockCount()) {
            m_await = 8;
            send(8);
        } else {
            send(7);
        }
        return;
    }
    case 8: {
        // The unit's report must name the sector just sent, whole.
        const UFSector *sector = area()->sectors().value(m_sector);
        if (ok && reply.hasSectorReport
            && (reply.sector != sector->number() || reply.length != sector->length() || reply.checksum != sector->checksum()))
            ok = false;
        if (!ok) {
            m_progressEnabled = false;
            if (m_sectorRestarts <= 0)
                return fail(8);
            --m_sectorRestarts;
            m_retry = 2;
            m_await = 6;
            send(6);
            return;
        }
        report(false, 8);
        m_progressEnabled = true;
        m_retry = 2;
        m_await = isKind(area(), "dice") ? 13 : 9;
        send(m_await);
        return;
    }
    case 13:
        if (!ok)
            return retry(13);
        report(false, 13);
        m_retry = 2;
        m_await = 14;
        send(14);
        return;
    case 9:
    case 14:
        if (!ok)
            return retry(m_await);
        report(false, m_await);
        ++m_sector;
        m_retry = 2;
        m_await = m_sector < area()->sectorCount() ? 6 : 10;
        send(m_await);
        return;
    case 10: {
        if (!ok)
            return fail(10);
        const int next = nextSelected(m_area);
        if (m_multi && next >= 0) {
            m_area = next;
            m_sector = 0;
            m_retry = 2;
            m_await = 5;
            send(5);
            return;
        }
        m_await = 0;
        report(false, 10);
        return;
    }
    default:
        return;
    }
}
