#include "MicSettingPresets.h"

#include <QByteArray>
#include <QStringDecoder>

namespace {

constexpr int kUserPreset = 2;

QVariantMap step(MicSettingPresets::Action action, int index = -1, bool overwrite = false)
{
    return {{QStringLiteral("action"), int(action)},
            {QStringLiteral("index"), index},
            {QStringLiteral("overwrite"), overwrite}};
}

} // namespace

MicSettingPresets::MicSettingPresets(QObject *parent) : QObject(parent) {}

const QStringList &MicSettingPresets::offeredNames()
{
    static const QStringList names = {QStringLiteral("Headset Mic."), QStringLiteral("Dynamic Mic."),
                                      QStringLiteral("Condenser Mic."), QStringLiteral("Custom")};
    return names;
}

QString MicSettingPresets::customName()
{
    return offeredNames().constLast();
}

QVariantList MicSettingPresets::ordered(const QVariantList &libraryEntries)
{
    QVariantList list;
    for (const QString &name : offeredNames()) {
        for (const QVariant &value : libraryEntries) {
            const QVariantMap entry = value.toMap();
            if (entry.value(QStringLiteral("key")).toString() != name)
                continue;
            list.append(QVariantMap{
                {QStringLiteral("index"), int(list.size())},
                {QStringLiteral("name"), name},
                // The Stream Deck link reads the display name as "key".
                {QStringLiteral("key"), name},
                {QStringLiteral("path"), entry.value(QStringLiteral("path")).toString()},
                {QStringLiteral("type"), entry.value(QStringLiteral("type")).toInt()},
            });
            break;
        }
    }
    return list;
}

int MicSettingPresets::indexOf(const QVariantList &list, const QString &name, int type)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        const QVariantMap entry = list.at(i).toMap();
        if (entry.value(QStringLiteral("name")).toString() == name
            && (type == 0 || entry.value(QStringLiteral("type")).toInt() == type))
            return i;
    }
    return -1;
}

bool MicSettingPresets::sameEntries(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const QVariantMap left = a.at(i).toMap();
        const QVariantMap right = b.at(i).toMap();
        for (const char *key : {"name", "path", "type"}) {
            if (left.value(QLatin1String(key)) != right.value(QLatin1String(key)))
                return false;
        }
    }
    return true;
}

QString MicSettingPresets::recordName(const QVariant &bytes)
{
    // Without a device the accessor gives the number 0 rather than bytes.
    if (bytes.typeId() != QMetaType::QByteArray)
        return {};
    QByteArray name = bytes.toByteArray();
    // A record ends at its first zero byte.
    if (const qsizetype end = name.indexOf('\0'); end >= 0)
        name.truncate(end);
    // A name cut inside a character at the record's limit loses that tail only.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(name);
}

QVariantMap MicSettingPresets::plan(const QVariantList &list, const QString &recordName, int recordType,
                                    bool overWrite)
{
    if (recordName.isEmpty())
        return step(Nothing);
    const int found = indexOf(list, recordName, recordType);
    if (found >= 0)
        return step(Select, found, overWrite && recordName == customName());
    if (recordType == kUserPreset)
        return step(CreateFromUnit);
    return list.isEmpty() ? step(Nothing) : step(SelectFirst, 0);
}
