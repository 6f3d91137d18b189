/*
 * Starts a unit's process and exchanges JSON objects with it over a local socket, one per line.
 * call() writes a command and keeps the event loop turning; meanwhile readyRead runs readLines(),
 * which queues the answer that call() then takes. start() has to succeed first, as call() returns
 * an empty object without a connection.
 */
#include "UnitChannel.h"

#include "VirtualUnitProcess.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

UnitChannel::UnitChannel(const QString &busFolder, const QString &model, const QString &serial, QObject *parent)
    : QObject(parent), m_folder(busFolder), m_model(model), m_serial(serial),
      m_process(std::make_unique<VirtualUnitProcess>(busFolder, model, serial))
{
    connect(&m_control, &QLocalSocket::readyRead, this, &UnitChannel::readLines);
}

UnitChannel::~UnitChannel()
{
    m_control.abort();
}

QString UnitChannel::name() const
{
    return m_process->unitName();
}

bool UnitChannel::start()
{
    if (!m_process->start())
        return false;
    m_control.connectToServer(QDir(m_folder).filePath(name() + QStringLiteral(".ctl")));
    return m_control.waitForConnected(20000);
}

bool UnitChannel::running() const
{
    return m_process->process().state() == QProcess::Running;
}

void UnitChannel::readLines()
{
    m_buffer += m_control.readAll();
    // A read may end in the middle of a line; that part stays in the buffer until its newline
    // arrives.
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        // A line that is no JSON object queues an empty one, which call() returns just as it does
        // on a timeout.
        m_answers.enqueue(QJsonDocument::fromJson(m_buffer.left(end)).object());
        m_buffer.remove(0, end + 1);
    }
}

QJsonObject UnitChannel::call(const QJsonObject &command, int timeoutMs)
{
    if (m_control.state() != QLocalSocket::ConnectedState)
        return {};
    // Answers come in the order of the commands; one command is out at a time.
    m_answers.clear();
    m_control.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    if (!QTest::qWaitFor([this] { return !m_answers.isEmpty(); }, timeoutMs))
        return {};
    return m_answers.dequeue();
}

QJsonObject UnitChannel::dump()
{
    return call({{QStringLiteral("cmd"), QStringLiteral("dump")}}).value(QStringLiteral("state")).toObject();
}
