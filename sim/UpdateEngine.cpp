/*
 * Plays the unit's side of a firmware update and keeps what it is sent in memory. receive() parses
 * a message, applies a fault that is due and hands the command to handle(), whose answers leave as
 * messageOut signals. A transfer runs in order: start request and status, area header, then per
 * sector its start, its blocks and its write, then the area end and at last the restart. m_areas
 * holds what was written, m_current the area in progress and m_sector the sector being received.
 * Versions are cleared when an area begins and come back when its kind is complete.
 */
#include "UpdateEngine.h"

#include "protocol/SysEx.h"

#include <QJsonArray>

#include <algorithm>

namespace px::sim {

using protocol::SysEx;
using protocol::UpdateImage;
using Command = protocol::UpdateCodes::Command;
using Short = protocol::UpdateCodes::Short;
using Request = protocol::UpdateCodes::Request;
using Bulk = protocol::UpdateCodes::Bulk;

namespace {

// Number of commands kept for dump(); older ones drop out at the front.
constexpr int kRecent = 64;
constexpr int kFailed = 1;
const QByteArray kUpdaterText = QByteArrayLiteral("PX UPDATER READY");

std::vector<std::uint8_t> sectorField(quint16 number)
{
    std::vector<std::uint8_t> out;
    SysEx::put16(out, number);
    return out;
}

QByteArray bytesOf(const SysEx::Bytes &message)
{
    return QByteArray(reinterpret_cast<const char *>(message.data()), qsizetype(message.size()));
}

// Points into the array without a copy, so the array must stay alive and unchanged while the
// pointer is used.
const std::uint8_t *data(const QByteArray &bytes)
{
    return reinterpret_cast<const std::uint8_t *>(bytes.constData());
}

// The start request's answer, with its status.
QByteArray startAnswer(int status)
{
    return bytesOf(SysEx::shortMessage(SysEx::kShortChange, std::uint8_t(Short::Updater),
                                       {std::uint8_t(Request::Start), std::uint8_t(status)}));
}

} // namespace

// Records are 16 bytes, an 8-byte name and an 8-byte value, with the padding trimmed. An
// incomplete record at the end is skipped: 40 bytes give two versions.
UpdateEngine::UpdateEngine(const QByteArray &firmwareList, QObject *parent) : QObject(parent)
{
    for (qsizetype at = 0; at + 16 <= firmwareList.size(); at += 16)
        m_versions.append({QString::fromLatin1(firmwareList.mid(at, 8)).trimmed(),
                           QString::fromLatin1(firmwareList.mid(at + 8, 8)).trimmed()});
}

// Pads with spaces and cuts longer texts, so each record is exactly 16 bytes and the constructor
// can read the list back.
QByteArray UpdateEngine::firmwareList() const
{
    QByteArray list;
    for (const auto &[name, value] : m_versions)
        list += name.toLatin1().leftJustified(8, ' ', true) + value.toLatin1().leftJustified(8, ' ', true);
    return list;
}

// The match is case-sensitive; an unknown name returns false and leaves kind untouched.
bool UpdateEngine::faultKind(const QString &name, Fault::Kind &kind)
{
    static const QHash<QString, Fault::Kind> kinds = {{QStringLiteral("silent"), Fault::Silent},
                                                      {QStringLiteral("error"), Fault::Error},
                                                      {QStringLiteral("report"), Fault::WrongReport},
                                                      {QStringLiteral("unplug"), Fault::Unplug},
                                                      {QStringLiteral("corrupt"), Fault::Corrupt},
                                                      {QStringLiteral("duplicate"), Fault::Duplicate}};
    const auto it = kinds.find(name);
    if (it == kinds.end())
        return false;
    kind = *it;
    return true;
}

// Updater messages need their first body byte to tell start from restart, hence the test for an
// empty body. None makes receive() drop the message without an answer.
UpdateEngine::Command UpdateEngine::commandOf(bool bulk, int code, const QByteArray &body)
{
    if (bulk) {
        switch (Bulk(code)) {
        case Bulk::AreaHeader:
            return Command::AreaHeader;
        case Bulk::AllAreaHeaders:
            return Command::AllAreaHeaders;
        case Bulk::Block:
            return Command::Block;
        default:
            return Command::None;
        }
    }
    switch (Short(code)) {
    case Short::Status:
        return Command::StatusRequest;
    case Short::Versions:
        return Command::VersionRequest;
    case Short::SectorStart:
        return Command::SectorStart;
    case Short::DiceSectorStep1:
        return Command::DiceSectorStep1;
    case Short::DiceSectorStep2:
        return Command::DiceSectorStep2;
    case Short::SectorWrite:
        return Command::SectorWrite;
    case Short::AreaEnd:
        return Command::AreaEnd;
    case Short::Updater:
        if (body.isEmpty())
            return Command::None;
        if (Request(body[0]) == Request::Start)
            return Command::StartRequest;
        return Request(body[0]) == Request::Restart ? Command::RestartRequest : Command::None;
    default:
        return Command::None;
    }
}

// Counts the command and returns the first listed fault that applies to it. seen is the number of
// earlier ones, so a fault alone in the list with after 2 and count 2 strikes the third and fourth
// occurrence and is then removed.
std::optional<UpdateEngine::Fault> UpdateEngine::dueFault(Command command)
{
    const int seen = m_seen[int(command)]++;
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        Fault &fault = m_faults[i];
        if (fault.command != int(command) || seen < fault.after)
            continue;
        // A copy, because removeAt() would invalidate the reference.
        const Fault due = fault;
        if (--fault.count <= 0)
            m_faults.removeAt(i);
        return due;
    }
    return std::nullopt;
}

// Returns false when no answer may follow, as for silence or an unplugged unit. Otherwise kind
// holds the fault the caller must work into its answer, or nothing. It serves incoming commands
// and also the sector report, which has no request of its own.
bool UpdateEngine::commitFault(Command command, std::optional<Fault::Kind> &kind)
{
    kind.reset();
    const auto fault = dueFault(command);
    if (!fault)
        return true;
    if (fault->kind == Fault::Silent)
        return false;
    if (fault->kind == Fault::Unplug) {
        emit unplugRequested();
        return false;
    }
    kind = fault->kind;
    return true;
}

// A message that does not parse is dropped; one that parses but is not intact still reaches
// handle(), with that flag, so that it can be answered with a failed status.
void UpdateEngine::receive(int connection, const QByteArray &message)
{
    const auto parsed = SysEx::parse(data(message), std::size_t(message.size()));
    if (!parsed)
        return;
    QByteArray body = message.mid(qsizetype(parsed->bodyOffset), qsizetype(parsed->bodyLength));
    const Command command = commandOf(parsed->bulk, parsed->code, body);
    // Outside its updater the unit only tells its versions and takes the start request.
    if (command == Command::None
        || (!m_inUpdater && command != Command::VersionRequest && command != Command::StartRequest))
        return;
    // Recorded before the fault check, so dump() also shows commands that a fault left unanswered.
    m_recent.append(int(command));
    if (m_recent.size() > kRecent)
        m_recent.removeFirst();
    bool intact = parsed->intact;
    std::optional<Fault::Kind> fault;
    if (!commitFault(command, fault))
        return;
    // An empty body has no byte to damage, so Corrupt then falls through to the plain failure
    // below.
    if (fault == Fault::Corrupt && !body.isEmpty()) {
        // Damaged on the way: a bulk message fails its checksum, a short one carries wrong values.
        body[body.size() / 2] = char(body[body.size() / 2] ^ 0x01);
        intact = false;
    } else if (fault == Fault::Duplicate) {
        m_answerTwice = true;
    } else if (fault == Fault::WrongReport && command == Command::StatusRequest) {
        m_answerStartFirst = true; // the start request answered before the status
    } else if (fault) {
        intact = false; // answered as a failure
    }
    handle(connection, command, intact, body);
    // Doubling holds for this message only, but covers all that handle() sent through send(),
    // including a sector report after the last block.
    m_answerTwice = false;
}

// The status goes first in the body. The mask keeps its bit 7 clear, as data bytes inside a SysEx
// message must have it.
void UpdateEngine::reply(int connection, Short code, int status, const std::vector<std::uint8_t> &fields)
{
    SysEx::Bytes body = {std::uint8_t(status & 0x7F)};
    body.insert(body.end(), fields.begin(), fields.end());
    send(connection, bytesOf(SysEx::shortMessage(SysEx::kShortChange, std::uint8_t(code), body)));
}

void UpdateEngine::bulkReply(int connection, Bulk code, int status, const std::vector<std::uint8_t> &fields)
{
    SysEx::Bytes body = {std::uint8_t(status & 0x7F)};
    body.insert(body.end(), fields.begin(), fields.end());
    send(connection, bytesOf(SysEx::bulkMessage(std::uint8_t(code), body)));
}

void UpdateEngine::send(int connection, const QByteArray &message)
{
    emit messageOut(connection, message);
    if (m_answerTwice)
        emit messageOut(connection, message);
}

// Unlike in firmwareList(), the records are filled up with zero bytes, and each character is cut
// to seven bits for the SysEx body.
void UpdateEngine::sendVersions(int connection, bool intact)
{
    SysEx::Bytes records;
    for (const auto &[name, value] : m_versions) {
        QByteArray record = name.toLatin1().left(8).leftJustified(8, '\0') + value.toLatin1().left(8).leftJustified(8, '\0');
        for (char c : record)
            records.push_back(std::uint8_t(c) & 0x7F);
    }
    reply(connection, Short::Versions, intact ? 0 : kFailed, records);
}

// An empty value clears a known name but keeps its place in the list. For an unknown name it adds
// nothing, so beginArea() can clear versions that were not listed.
void UpdateEngine::setVersion(const QString &name, const QString &value)
{
    for (auto &record : m_versions) {
        if (record.first.compare(name, Qt::CaseInsensitive) == 0) {
            record.second = value;
            return;
        }
    }
    if (!value.isEmpty())
        m_versions.append({name.toUpper(), value});
}

void UpdateEngine::beginArea(const UpdateImage::Area &header)
{
    // Writing an area starts by erasing it: its program is gone until the area is complete. An
    // area begun before (an interrupted attempt) is begun afresh.
    const auto sameArea = [&header](const Area &area) {
        // The same kind with another first sector is a different area, so a kind may consist of
        // several; an area without sectors matches none.
        return area.header.kind == header.kind && !area.header.sectors.empty() && !header.sectors.empty()
            && area.header.sectors.front().number == header.sectors.front().number;
    };
    m_areas.erase(std::remove_if(m_areas.begin(), m_areas.end(), sameArea), m_areas.end());
    m_areas.append(Area{header, {}, false});
    m_current = int(m_areas.size()) - 1;
    const QString kind = QString::fromStdString(header.kind);
    setVersion(kind, QString());
    setVersion(kind + QStringLiteral("BILD"), QString());
    // A length of 0 makes Block refuse data until a SectorStart names a sector of the new area.
    m_sector = {};
}

// Follows the answer to the block that fills a sector, with the length and checksum computed from
// what arrived. The sector counts as received only with status 0, and a write is refused without
// that.
void UpdateEngine::sectorReport(int connection)
{
    int status = SysEx::checksum8(data(m_sector.data), std::size_t(m_sector.data.size())) == m_sector.checksum
            && quint32(m_sector.data.size()) == m_sector.length
        ? 0
        : kFailed;
    quint16 number = m_sector.number;
    std::optional<Fault::Kind> fault;
    // A silent or unplug fault leaves before received is set, so a write of the sector is then
    // refused.
    if (!commitFault(Command::SectorReport, fault))
        return;
    // The status is left alone; only the number is off by one, so sector 7 is reported as 8.
    if (fault == Fault::WrongReport)
        ++number; // a report of another sector
    else if (fault)
        status = kFailed;
    m_sector.received = status == 0;
    std::vector<std::uint8_t> fields = sectorField(number);
    SysEx::put32(fields, quint32(m_sector.data.size()));
    SysEx::put8(fields, SysEx::checksum8(data(m_sector.data), std::size_t(m_sector.data.size())));
    reply(connection, Short::SectorReport, status, fields);
}

// Carries out one command and sends its answer. area and b are plain pointers into m_areas and
// body; beginArea() may move the areas, so area must not be used after it.
void UpdateEngine::handle(int connection, Command command, bool intact, const QByteArray &body)
{
    Area *area = m_current >= 0 ? &m_areas[m_current] : nullptr;
    const auto *b = data(body);
    const auto size = std::size_t(body.size());
    switch (command) {
    case Command::VersionRequest:
        return sendVersions(connection, intact);
    case Command::StartRequest:
        if (!intact) {
            emit messageOut(connection, startAnswer(kFailed));
            return;
        }
        // No answer yet: m_startPending holds it back until the next status request.
        m_inUpdater = true;
        m_startPending = true;
        emit restartRequested();
        return;
    case Command::StatusRequest: {
        // The start request is answered once the updater runs, after its first status.
        const QByteArray started = startAnswer(0);
        if (m_startPending && m_answerStartFirst)
            emit messageOut(connection, started);
        reply(connection, Short::Status, intact ? 0 : kFailed,
              std::vector<std::uint8_t>(kUpdaterText.cbegin(), kUpdaterText.cend()));
        if (m_startPending && !m_answerStartFirst)
            emit messageOut(connection, started);
        m_startPending = false;
        m_answerStartFirst = false;
        return;
    }
    // Checks the headers only; areas are begun by AreaHeader.
    case Command::AllAreaHeaders: {
        // Each header is encoded by itself: its size, read from its first group, gives its length.
        std::size_t at = 0;
        bool good = intact && size > 0;
        while (good && at < size) {
            const SysEx::Bytes first = SysEx::getData(b + at, std::min<std::size_t>(8, size - at));
            if (first.size() < 4) {
                good = false;
                break;
            }
            const std::size_t encoded = SysEx::encodedSize(UpdateImage::get32(first.data()));
            // at never passes size, so the subtraction cannot wrap, and a length claimed by a
            // header cannot lead past the body.
            if (encoded > size - at) {
                good = false;
                break;
            }
            const SysEx::Bytes header = SysEx::getData(b + at, encoded);
            good = UpdateImage::parseHeader(header.data(), header.size()).has_value();
            at += encoded;
        }
        return bulkReply(connection, Bulk::AllAreaHeadersReply, good ? 0 : kFailed);
    }
    case Command::AreaHeader: {
        const SysEx::Bytes bytes = SysEx::getData(b, size);
        const auto header = intact ? UpdateImage::parseHeader(bytes.data(), bytes.size()) : std::nullopt;
        // With a block size of 0 no block would add data and a sector would never fill. Refusing
        // before beginArea() leaves an area begun earlier and its versions as they are.
        if (!header || header->blockSize == 0)
            return bulkReply(connection, Bulk::AreaHeaderReply, kFailed, {0});
        beginArea(*header);
        return bulkReply(connection, Bulk::AreaHeaderReply, 0, {0});
    }
    case Command::SectorStart: {
        // Ten bytes are needed: the number at 0 to 2, the length at 3 to 7 and the checksum at 8
        // and 9.
        if (!intact || !area || size < 10)
            return reply(connection, Short::SectorStart, kFailed, sectorField(size >= 3 ? SysEx::get16(b) : 0));
        const quint16 number = SysEx::get16(b);
        const auto &sectors = area->header.sectors;
        const bool known = std::any_of(sectors.cbegin(), sectors.cend(), [&](const UpdateImage::Sector &s) {
            return s.number == number && s.length == SysEx::get32(b + 3) && s.checksum == SysEx::get8(b + 8);
        });
        if (!known)
            return reply(connection, Short::SectorStart, kFailed, sectorField(number));
        // The sector starts empty with block 1 expected, so a repeated start throws away the
        // blocks received so far.
        m_sector = {number, SysEx::get32(b + 3), SysEx::get8(b + 8), {}, 1, false};
        return reply(connection, Short::SectorStart, 0, sectorField(number));
    }
    case Command::Block: {
        const quint16 block = size >= 3 ? SysEx::get16(b) : 0;
        std::vector<std::uint8_t> field;
        SysEx::put16(field, block);
        if (!area || m_sector.length == 0 || !intact || size < 3) {
            ++m_blocksRejected;
            return bulkReply(connection, Bulk::BlockReply, kFailed, field);
        }
        if (block + 1 == m_sector.nextBlock)
            return bulkReply(connection, Bulk::BlockReply, 0, field); // a block heard twice: its answer was lost
        // With blocks 1 and 2 taken, 3 is expected: 2 again is answered as good but not stored, 3
        // is stored, 4 is refused.
        if (block != m_sector.nextBlock) {
            ++m_blocksRejected;
            return bulkReply(connection, Bulk::BlockReply, kFailed, field);
        }
        const SysEx::Bytes bytes = SysEx::getData(b + 3, size - 3);
        const qsizetype left = qsizetype(m_sector.length) - m_sector.data.size();
        // Whatever exceeds the block size or the rest of the sector is cut off: a sector of 600
        // bytes in blocks of 256 takes 256, 256 and 88.
        const qsizetype take = std::min<qsizetype>({qsizetype(area->header.blockSize), left, qsizetype(bytes.size())});
        m_sector.data.append(reinterpret_cast<const char *>(bytes.data()), take);
        ++m_sector.nextBlock;
        ++m_blocksReceived;
        bulkReply(connection, Bulk::BlockReply, 0, field);
        if (quint32(m_sector.data.size()) >= m_sector.length)
            sectorReport(connection);
        return;
    }
    case Command::SectorWrite:
    case Command::DiceSectorStep1:
    case Command::DiceSectorStep2: {
        const quint16 number = size >= 3 ? SysEx::get16(b) : 0;
        const Short code = command == Command::SectorWrite       ? Short::SectorWrite
                           : command == Command::DiceSectorStep1 ? Short::DiceSectorStep1
                                                                 : Short::DiceSectorStep2;
        const bool ready = intact && area && m_sector.received && number == m_sector.number;
        // Main sectors are erased and written in one step, DICE sectors erased (step 1) then
        // written (step 2).
        if (ready && command != Command::DiceSectorStep1) {
            // Stored by number, so writing a sector twice replaces it and AreaEnd still counts it
            // once.
            area->written.insert(number, m_sector.data);
            ++m_sectorsWritten;
        }
        return reply(connection, code, ready ? 0 : kFailed, sectorField(number));
    }
    case Command::AreaEnd: {
        bool good = intact && area && size >= 3 && area->written.size() == qsizetype(area->header.sectors.size());
        if (good) {
            quint8 sum = 0;
            for (const UpdateImage::Sector &sector : area->header.sectors) {
                const QByteArray &written = area->written.value(sector.number);
                // The sum runs on from sector to sector in header order, so it covers the area as
                // one stretch of data, whatever order the sectors were written in.
                sum = SysEx::checksum8(data(written), std::size_t(written.size()), sum);
            }
            good = sum == SysEx::get8(b + 1);
        }
        if (good) {
            area->complete = true;
            const QString kind = QString::fromStdString(area->header.kind);
            // The version returns only when no area of this kind is left open: of two areas begun,
            // the first to end brings back nothing.
            const bool kindComplete = std::all_of(m_areas.cbegin(), m_areas.cend(), [&](const Area &each) {
                return each.complete || QString::fromStdString(each.header.kind) != kind;
            });
            if (kindComplete) {
                setVersion(kind, QString::fromStdString(area->header.version));
                setVersion(kind + QStringLiteral("BILD"), QString::fromStdString(area->header.secondName));
            }
        }
        return reply(connection, Short::AreaEndReply, good ? 0 : kFailed);
    }
    case Command::RestartRequest: {
        // Back to the firmware only when every area begun was finished; else the updater again.
        const bool complete = std::all_of(m_areas.cbegin(), m_areas.cend(), [](const Area &each) { return each.complete; });
        // With no area begun this holds as well, and the unit leaves the updater without
        // firmwareChanged. An unfinished area keeps both the updater state and the areas; the
        // restart signal follows either way.
        if (complete) {
            m_inUpdater = false;
            if (!m_areas.isEmpty())
                emit firmwareChanged();
            m_areas.clear();
            m_current = -1;
        }
        emit restartRequested();
        return;
    }
    default:
        return;
    }
}

// The recent commands appear as their enum numbers, oldest first, and faults counts those not yet
// used up.
QJsonObject UpdateEngine::dump() const
{
    QJsonObject versions;
    for (const auto &[name, value] : m_versions)
        versions.insert(name, value);
    QJsonArray recent;
    for (int command : m_recent)
        recent.append(command);
    const auto incomplete = std::count_if(m_areas.cbegin(), m_areas.cend(), [](const Area &area) { return !area.complete; });
    return {{QStringLiteral("inUpdater"), m_inUpdater},
            {QStringLiteral("versions"), versions},
            {QStringLiteral("areasIncomplete"), int(incomplete)},
            {QStringLiteral("blocksReceived"), m_blocksReceived},
            {QStringLiteral("blocksRejected"), m_blocksRejected},
            {QStringLiteral("sectorsWritten"), m_sectorsWritten},
            {QStringLiteral("recentCommands"), recent},
            {QStringLiteral("faults"), int(m_faults.size())}};
}

} // namespace px::sim
