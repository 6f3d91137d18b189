// Bytes as a local program might send them to the Stream Deck link: as the opening request of a
// connection and as a message. The request screen must never let a web origin or a foreign host
// through, and the message reader must give every field its one type and keep dial turns small.

#include "StreamDeckGate.h"
#include "StreamDeckMessage.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray valueOf(const QByteArray &line)
{
    return line.mid(line.indexOf(':') + 1).trimmed().toLower();
}

bool loopbackHost(const QByteArray &host)
{
    for (const QByteArray &name : {QByteArrayLiteral("localhost"), QByteArrayLiteral("127.0.0.1"),
                                   QByteArrayLiteral("[::1]")}) {
        if (host == name || host.startsWith(name + ':'))
            return true;
    }
    return false;
}

void checkScreen(const QByteArray &data)
{
    const StreamDeckGate::Verdict verdict = StreamDeckGate::screen(data);
    const qsizetype end = data.indexOf("\r\n\r\n");
    if (verdict == StreamDeckGate::Incomplete && (end >= 0 || data.size() >= StreamDeckGate::kMaxHeadBytes))
        std::abort();
    if (verdict != StreamDeckGate::Accept)
        return;
    if (end < 0 || end + 4 > StreamDeckGate::kMaxHeadBytes)
        std::abort();
    int hosts = 0;
    for (QByteArray line : data.left(end).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
        if (name == "origin" || name == "sec-websocket-origin") {
            const QByteArray origin = valueOf(line);
            if (!origin.isEmpty() && origin != "null" && !origin.startsWith("file://"))
                std::abort();
        }
        if (name == "host") {
            ++hosts;
            if (!loopbackHost(valueOf(line)))
                std::abort();
        }
    }
    if (hosts != 1)
        std::abort();
}

void checkMessage(const QByteArray &data)
{
    const std::optional<QVariantMap> message = StreamDeckMessage::read(data);
    if (!message)
        return;
    if (data.size() > StreamDeckMessage::kMaxBytes)
        std::abort();
    for (const char *key : {"event", "action", "effect", "preset", "channel", "output", "value"}) {
        if (message->value(QLatin1String(key)).typeId() != QMetaType::QString)
            std::abort();
    }
    const int step = message->value(QStringLiteral("step")).toInt();
    const int ticks = message->value(QStringLiteral("ticks")).toInt();
    if ((step != 1 && step != -1) || ticks < -StreamDeckMessage::kMaxTicks || ticks > StreamDeckMessage::kMaxTicks)
        std::abort();
    if (message->value(QStringLiteral("isConnected")).typeId() != QMetaType::Bool)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkScreen(bytes);
    checkMessage(bytes);
    return 0;
}
