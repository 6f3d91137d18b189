#include "ControlChannel.h"

#include "UnitServer.h"
#include "VirtualUnit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTimer>

namespace px::sim {

namespace {

constexpr qsizetype kMaxCommandLine = 64 * 1024;

QJsonObject failure(const QString &error)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

QJsonObject success(const QJsonObject &extra = {})
{
    QJsonObject reply = extra;
    reply.insert(QStringLiteral("ok"), true);
    return reply;
}

} // namespace

ControlChannel::ControlChannel(VirtualUnit &unit, UnitServer &server, const QString &socketPath, QObject *parent)
    : QObject(parent), m_unit(unit), m_server(server), m_path(socketPath)
{
    m_listener.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_listener, &QLocalServer::newConnection, this, &ControlChannel::accept);
}

bool ControlChannel::listen(QString *error)
{
    QLocalServer::removeServer(m_path);
    if (m_listener.listen(m_path))
        return true;
    if (error)
        *error = m_listener.errorString();
    return false;
}

void ControlChannel::accept()
{
    while (QLocalSocket *socket = m_listener.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ControlChannel::read(QLocalSocket *socket)
{
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        if (line.isEmpty())
            continue;
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        const QJsonObject reply = document.isObject() ? execute(document.object())
                                                      : failure(QStringLiteral("not a JSON object: %1").arg(parseError.errorString()));
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    }
    if (socket->bytesAvailable() > kMaxCommandLine)
        socket->abort();
}

QJsonObject ControlChannel::execute(const QJsonObject &command)
{
    const QString name = command.value(QStringLiteral("cmd")).toString();
    if (name == QLatin1String("dump")) {
        QJsonObject state = m_unit.dump();
        state.insert(QStringLiteral("plugged"), m_server.isPlugged());
        state.insert(QStringLiteral("bytesIgnored"), m_server.bytesIgnored());
        return success({{QStringLiteral("state"), state}});
    }
    if (name == QLatin1String("plug")) {
        QString error;
        return m_server.plug(&error) ? success() : failure(error);
    }
    if (name == QLatin1String("unplug")) {
        m_server.unplug();
        return success();
    }
    if (name == QLatin1String("reboot")) {
        m_server.restart();
        return success();
    }
    if (name == QLatin1String("updateFault")) {
        if (command.value(QStringLiteral("clear")).toBool()) {
            m_unit.updater().clearFaults();
            return success();
        }
        UpdateEngine::Fault fault;
        fault.command = command.value(QStringLiteral("command")).toInt();
        fault.after = command.value(QStringLiteral("after")).toInt(0);
        fault.count = command.value(QStringLiteral("count")).toInt(1);
        if (fault.command < 1 || fault.command > 14 || fault.command == 3 || fault.after < 0 || fault.count < 1
            || !UpdateEngine::faultKind(command.value(QStringLiteral("fault")).toString(), fault.kind))
            return failure(QStringLiteral("updateFault needs a command 1-14 (not 3) and a fault: silent, error, "
                                          "report, unplug, corrupt or duplicate"));
        m_unit.updater().addFault(fault);
        return success();
    }
    if (name == QLatin1String("set") || name == QLatin1String("press")) {
        const QString tag = command.value(QStringLiteral("tag")).toString();
        const int sub = command.value(QStringLiteral("sub")).toInt(0);
        QJsonValue value = command.value(QStringLiteral("value"));
        if (name == QLatin1String("press"))
            value = 1;
        else if (value.isUndefined())
            value = command.value(QStringLiteral("text"));
        QString error;
        if (!m_unit.setFromPanel(tag, sub, value, &error))
            return failure(error);
        if (name == QLatin1String("press")) {
            const int holdMs = command.value(QStringLiteral("holdMs")).toInt(200);
            QTimer::singleShot(holdMs, this, [this, tag, sub] {
                QString ignored;
                m_unit.setFromPanel(tag, sub, 0, &ignored);
            });
        }
        return success();
    }
    if (name == QLatin1String("meters")) {
        const QJsonValue fixed = command.value(QStringLiteral("fixed"));
        if (fixed.isDouble())
            m_unit.setMetersFixed(fixed.toInt());
        else
            m_unit.setMetersFixed(std::nullopt);
        return success();
    }
    if (name == QLatin1String("hdmi")) {
        const QJsonArray codes = command.value(QStringLiteral("codes")).toArray();
        if (codes.size() != 10)
            return failure(QStringLiteral("hdmi needs ten codes"));
        std::array<std::int8_t, 10> values{};
        for (int i = 0; i < 10; ++i) {
            const int code = codes.at(i).toInt(1000);
            if (code < -128 || code > 127)
                return failure(QStringLiteral("HDMI codes are signed bytes"));
            values[std::size_t(i)] = std::int8_t(code);
        }
        m_unit.setHdmiCodes(values);
        return success();
    }
    if (name == QLatin1String("edition")) {
        const int edition = command.value(QStringLiteral("value")).toInt(-1);
        if (edition < 0 || edition > 2)
            return failure(QStringLiteral("the edition is 0, 1 or 2"));
        m_unit.setEdition(edition);
        return success();
    }
    if (name == QLatin1String("fault")) {
        Faults faults = command.value(QStringLiteral("clear")).toBool() ? Faults{} : m_server.faults();
        faults.drop = command.value(QStringLiteral("drop")).toInt(faults.drop);
        faults.corrupt = command.value(QStringLiteral("corrupt")).toInt(faults.corrupt);
        faults.duplicate = command.value(QStringLiteral("duplicate")).toInt(faults.duplicate);
        faults.delayCount = command.value(QStringLiteral("delayCount")).toInt(faults.delayCount);
        faults.delayMs = command.value(QStringLiteral("delayMs")).toInt(faults.delayMs);
        faults.silent = command.value(QStringLiteral("silent")).toBool(faults.silent);
        faults.cutAfter = qint64(command.value(QStringLiteral("cutAfter")).toDouble(double(faults.cutAfter)));
        m_server.setFaults(faults);
        return success();
    }
    if (name == QLatin1String("quit")) {
        emit quitRequested();
        return success();
    }
    return failure(QStringLiteral("unknown command \"%1\"").arg(name));
}

} // namespace px::sim
