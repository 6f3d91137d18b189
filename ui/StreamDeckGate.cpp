/*
 * Decides from the head of an opening request whether a connection may go on. The screen function
 * takes all bytes received so far and keeps no state, so it can be called again as more arrive.
 * Once the blank line is there, the request line and then each header must pass, and the first
 * failure refuses.
 */
#include "StreamDeckGate.h"

#include <QList>

namespace {

bool isPort(const QByteArray &text)
{
    // Five digits at most, so toInt cannot overflow; 99999 gets this far and fails the range test.
    // The digit loop also keeps out signs and spaces.
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return text.toInt() <= 65535;
}

} // namespace

StreamDeckGate::Verdict StreamDeckGate::screen(const QByteArray &received)
{
    const qsizetype end = received.indexOf("\r\n\r\n");
    // Without a blank line, 8191 bytes still wait for more and 8192 are refused.
    if (end < 0)
        return received.size() >= kMaxHeadBytes ? Refuse : Incomplete;
    if (end + 4 > kMaxHeadBytes)
        return Refuse;

    const QList<QByteArray> lines = received.left(end).split('\n');
    // "GET <target> HTTP/1.1": anything else is not a WebSocket opening.
    const QList<QByteArray> request = lines.first().trimmed().split(' ');
    if (request.size() != 3 || request.at(0) != "GET" || !request.at(2).startsWith("HTTP/1."))
        return Refuse;

    int hosts = 0;
    int origins = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        const qsizetype colon = line.indexOf(':');
        // A folded or nameless line could hide a second header from this reading.
        if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t'))
            return Refuse;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "host") {
            // A repeated Host is refused even if both values are allowed, since another reader
            // might pick the other one.
            if (++hosts > 1 || !hostAllowed(value))
                return Refuse;
        } else if (name == "origin" || name == "sec-websocket-origin") {
            if (++origins > 1 || !originAllowed(value))
                return Refuse;
        }
    }
    // Host is required by this test, while a missing origin header is accepted.
    return hosts == 1 ? Accept : Refuse;
}

bool StreamDeckGate::originAllowed(const QByteArray &origin)
{
    const QByteArray value = origin.trimmed().toLower();
    return value.isEmpty() || value == "null" || value.startsWith("file://");
}

bool StreamDeckGate::hostAllowed(const QByteArray &host)
{
    const QByteArray value = host.trimmed().toLower();
    for (const QByteArray &name : {QByteArrayLiteral("localhost"), QByteArrayLiteral("127.0.0.1"),
                                  QByteArrayLiteral("[::1]")}) {
        if (value == name)
            return true;
        // The colon must follow the name directly: "localhost:8080" passes, "localhost.example"
        // and a bare "localhost:" do not.
        if (value.startsWith(name) && value.size() > name.size() && value.at(name.size()) == ':'
            && isPort(value.mid(name.size() + 1)))
            return true;
    }
    return false;
}
