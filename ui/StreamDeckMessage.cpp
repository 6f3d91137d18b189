/*
 * Turns one JSON text message into a flat map with a fixed set of keys. Size, syntax and top-level
 * type are checked in that order, and failing one of them yields nothing. After that no field can
 * fail the message: a missing or wrongly typed one gets a fallback of its expected type.
 */
#include "StreamDeckMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace {

QString textOf(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

int ticksOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return 0;
    // Limiting comes before the cast because converting a double outside the range of int is
    // undefined. 1e9 becomes 100 and -2.7 becomes -2.
    const double limit = StreamDeckMessage::kMaxTicks;
    return int(std::trunc(std::clamp(number, -limit, limit)));
}

} // namespace

std::optional<QVariantMap> StreamDeckMessage::read(const QByteArray &utf8)
{
    if (utf8.size() > kMaxBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;

    const QJsonObject message = document.object();
    const QJsonValue payloadValue = message.value(QLatin1String("payload"));
    // A payload that is absent or not an object reads as an empty one, so the lookups below take
    // their fallbacks.
    const QJsonObject payload = payloadValue.isObject() ? payloadValue.toObject() : QJsonObject();

    QString action = textOf(message, QLatin1String("action"));
    const QLatin1String prefix(kActionPrefix);
    // The comparison is case-sensitive, and an action equal to the bare prefix also comes out
    // empty.
    action = action.startsWith(prefix) ? action.mid(prefix.size()) : QString();

    const QString value = textOf(payload, QLatin1String("value"));
    return QVariantMap{
        {QStringLiteral("event"), textOf(message, QLatin1String("event"))},
        {QStringLiteral("action"), action},
        {QStringLiteral("effect"), textOf(payload, QLatin1String("effect"))},
        {QStringLiteral("preset"), textOf(payload, QLatin1String("preset"))},
        {QStringLiteral("channel"), textOf(payload, QLatin1String("channel"))},
        {QStringLiteral("output"), textOf(payload, QLatin1String("output"))},
        {QStringLiteral("value"), value},
        {QStringLiteral("step"), value == QLatin1String("Up") ? 1 : -1},
        {QStringLiteral("ticks"), ticksOf(payload.value(QLatin1String("ticks")))},
        {QStringLiteral("isConnected"), payload.value(QLatin1String("isConnected")).toBool(false)},
    };
}
