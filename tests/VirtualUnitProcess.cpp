/*
 * Runs one pxsim process on a bus folder and talks to it over a local socket, one line of JSON
 * each way. start() has to succeed first, because command() gives an empty object unless the
 * socket is connected. The value readers all go through state(), which requests a fresh dump on
 * each call, so nothing is cached here. Calls block the caller until an answer, a failure or a
 * timeout.
 */
#include "VirtualUnitProcess.h"

#include "protocol/ParameterTable.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Limits each single wait, not a whole call: start() has three in a row, so it can take up to
// about 60 seconds before it fails.
constexpr int kGenerousMs = 20000;

// An array [3, 7] gives 3 and a plain 5 gives 5; an absent tag gives 0, so a missing reply also
// reads as 0. An array must have at least one entry.
int firstValue(const QJsonValue &value)
{
    return value.isArray() ? value.toArray().first().toInt() : value.toInt();
}

} // namespace

VirtualUnitProcess::VirtualUnitProcess(const QString &busFolder, const QString &model, const QString &serial,
                                       const QStringList &extraArguments)
    : m_folder(busFolder), m_model(model), m_serial(serial), m_extra(extraArguments)
{
}

VirtualUnitProcess::~VirtualUnitProcess()
{
    stop();
}

QString VirtualUnitProcess::socketPath() const
{
    return QDir(m_folder).filePath(unitName() + QStringLiteral(".px"));
}

bool VirtualUnitProcess::start()
{
    const QString program = QDir(qEnvironmentVariable("PX_BUILD_BIN")).filePath(QStringLiteral("pxsim"));
    // Only the error output is passed through; standard output stays readable here for the line
    // awaited below.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, QStringList{QStringLiteral("--model"), m_model, QStringLiteral("--serial"), m_serial,
                                         QStringLiteral("--socket-dir"), m_folder}
                                 + m_extra);
    if (!m_process.waitForStarted(kGenerousMs))
        return false;
    // The unit prints one line once it is on the bus.
    const QDeadlineTimer deadline(kGenerousMs);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    m_process.readLine();
    // Drops a connection left from an earlier run, since a socket connects only from the
    // unconnected state.
    m_control.abort();
    m_control.connectToServer(QDir(m_folder).filePath(unitName() + QStringLiteral(".ctl")));
    return m_control.waitForConnected(kGenerousMs);
}

void VirtualUnitProcess::stop()
{
    m_control.abort();
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A unit that ignores the terminate request for the whole wait is killed, so no process
    // outlives the test.
    if (!m_process.waitForFinished(kGenerousMs))
        kill();
}

void VirtualUnitProcess::kill()
{
    m_control.abort();
    m_process.kill();
    m_process.waitForFinished(kGenerousMs);
}

QJsonObject VirtualUnitProcess::command(const QJsonObject &command)
{
    if (m_control.state() != QLocalSocket::ConnectedState)
        return {};
    // Compact JSON contains no line breaks, so the newline marks the end of the command.
    m_control.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    const QDeadlineTimer deadline(kGenerousMs);
    // Data may arrive in pieces, so this waits for a full line under one shared deadline.
    while (!m_control.canReadLine()) {
        if (deadline.hasExpired() || !m_control.waitForReadyRead(int(deadline.remainingTime())))
            return {};
    }
    return QJsonDocument::fromJson(m_control.readLine()).object();
}

QJsonObject VirtualUnitProcess::state()
{
    return command({{QStringLiteral("cmd"), QStringLiteral("dump")}}).value(QStringLiteral("state")).toObject();
}

int VirtualUnitProcess::current(const QString &tag)
{
    return firstValue(state().value(QStringLiteral("current")).toObject().value(tag));
}

int VirtualUnitProcess::stored(const QString &tag)
{
    return firstValue(state().value(QStringLiteral("stored")).toObject().value(tag));
}

px::protocol::UnitMemory VirtualUnitProcess::currentMemory()
{
    using namespace px::protocol;
    const QJsonObject state = this->state();
    // Anything but "PX02", an empty state included, is taken as PX01.
    UnitMemory memory(state.value(QStringLiteral("model")).toString() == QLatin1String("PX02") ? Model::PX02 : Model::PX01);
    const QJsonObject current = state.value(QStringLiteral("current")).toObject();
    for (auto it = current.begin(); it != current.end(); ++it) {
        // A negative element means the parameter has no place in this model's memory.
        const std::int16_t element = memory.parameterElement(ParameterTable::parameterIndex(it.key().toStdString()));
        if (element < 0)
            continue;
        // A single value becomes a one-entry array, so it is written as sub 0.
        const QJsonArray values = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        for (qsizetype sub = 0; sub < values.size(); ++sub) {
            const QJsonValue value = values[sub];
            if (value.isObject()) {
                const QByteArray name = value[QStringLiteral("name")].toString().toUtf8();
                // A record is the kind byte followed by the UTF-8 name without a terminator: kind
                // 2 with "Ab" gives 02 41 62.
                std::vector<std::uint8_t> record{std::uint8_t(value[QStringLiteral("kind")].toInt())};
                record.insert(record.end(), name.cbegin(), name.cend());
                memory.setRecord(std::uint16_t(element), std::uint16_t(sub), record);
            } else {
                memory.write(std::uint16_t(element), std::uint16_t(sub), 0, value.toInt());
            }
        }
    }
    return memory;
}
