/*
 * Settles where the bus folder lies and how device information travels as text. encodeInfo and
 * decodeInfo are the two ends of one line format and share its keys. The decoder checks types and
 * ranges before it fills the result, so a rejected line leaves the caller's structure as it was.
 */
#include "VirtualBus.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

namespace px::driver {

QString VirtualBus::defaultFolder()
{
    const QString configured = qEnvironmentVariable("PX_VIRTUAL_BUS");
    if (!configured.isEmpty())
        return configured;
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return QDir(runtime).filePath(QStringLiteral("korvan-px-bus"));
}

bool VirtualBus::ensureFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // mkpath also succeeds for an existing folder, so its access is narrowed to the owner here
    // too; if that fails, the watcher does not scan.
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray VirtualBus::encodeInfo(const DeviceInfo &info)
{
    const QJsonObject object{{QStringLiteral("vendor"), info.vendorId},
                             {QStringLiteral("product"), info.productId},
                             {QStringLiteral("name"), info.name},
                             {QStringLiteral("sampleRate"), qint64(info.sampleRate)},
                             {QStringLiteral("inputs"), info.inputChannels},
                             {QStringLiteral("outputs"), info.outputChannels},
                             {QStringLiteral("audioActive"), info.audioActive},
                             {QStringLiteral("stack"), info.stack}};
    // Compact JSON escapes line breaks within the name, so the only raw one is the end that
    // BusWatcher splits on.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool VirtualBus::decodeInfo(const QByteArray &line, DeviceInfo &info)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    const auto number = [&object](const char *key, qint64 maximum, qint64 &out) {
        const QJsonValue value = object.value(QLatin1String(key));
        // A missing key is no number and fails too. For vendor, 65535 passes and 65536 fails, so
        // the narrowing casts below cannot wrap; a fraction is cut, 2.9 becoming 2.
        if (!value.isDouble() || value.toDouble() < 0 || value.toDouble() > double(maximum))
            return false;
        out = qint64(value.toDouble());
        return true;
    };
    qint64 vendor = 0, product = 0, rate = 0, inputs = 0, outputs = 0, stack = 0;
    if (!number("vendor", 0xFFFF, vendor) || !number("product", 0xFFFF, product)
        || !number("sampleRate", 0xFFFFFFFFll, rate) || !number("inputs", 0xFFFF, inputs)
        || !number("outputs", 0xFFFF, outputs) || !number("stack", 0x7FFFFFFF, stack)
        || !object.value(QStringLiteral("name")).isString())
        return false;
    const QString name = object.value(QStringLiteral("name")).toString();
    if (name.isEmpty() || name.size() > 255)
        return false;
    // audioActive is the one optional key: missing or not a boolean, it reads as false.
    info = DeviceInfo{quint16(vendor), quint16(product), name, quint32(rate), quint16(inputs),
                      quint16(outputs), object.value(QStringLiteral("audioActive")).toBool(), int(stack)};
    return true;
}

} // namespace px::driver
