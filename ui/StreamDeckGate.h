#pragma once

#include <QByteArray>

/// Screens the opening request of a Stream Deck connection before the WebSocket handshake.
/// Only a program on this computer may drive the mixer: a web page can open
/// ws://127.0.0.1:PORT from the user's browser, so a request that names a web origin, or a host
/// other than the loopback's names (DNS rebinding), is refused. A native plug-in sends no
/// Origin, or "null", or a file:// origin.
class StreamDeckGate
{
public:
    enum Verdict {
        Incomplete, ///< the request head has not fully arrived yet
        Accept,
        Refuse,
    };

    /// Longest request head accepted; a longer one is refused rather than buffered.
    static constexpr int kMaxHeadBytes = 8192;

    /// The verdict for the bytes received so far on a new connection.
    static Verdict screen(const QByteArray &received);

    /// An Origin (or Sec-WebSocket-Origin) value that a native program sends.
    static bool originAllowed(const QByteArray &origin);
    /// A Host value that names the loopback interface, with or without a port.
    static bool hostAllowed(const QByteArray &host);
};
