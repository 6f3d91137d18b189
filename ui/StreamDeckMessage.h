#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <optional>

/// Reads one text message of the Stream Deck plug-in into the fields the link acts on, each of one
/// type whatever the peer sent, so that the link's script never meets a missing payload, a number
/// where it expects a name, or a dial turned a million steps at once.
///
/// Fields: "event", "action" (the name after "com.korvan.px.", empty for anyone else's),
/// "effect", "preset", "channel", "output", "value" (texts, empty when absent or not text),
/// "step" (+1 when "value" is "Up", else -1), "ticks" (whole dial steps, limited to
/// ±kMaxTicks, 0 when not a number) and "isConnected" (true only for a JSON true).
class StreamDeckMessage
{
public:
    static constexpr qsizetype kMaxBytes = 64 * 1024;
    static constexpr int kMaxTicks = 100;
    static constexpr char kActionPrefix[] = "com.korvan.px.";

    /// The message's fields; nothing when it is over kMaxBytes, not JSON, or not a JSON object.
    static std::optional<QVariantMap> read(const QByteArray &utf8);
};
