/*
 * Narrows the library's presets to the fixed set of mic effect voices and checks voice files.
 * voiceNames() sets both the choice and the order for ordered(), whose result withoutCustom2() can
 * shorten; the matching and the file check are done by PresetEntries.
 */
#include "MicFxPresetList.h"

#include "GmMBDF.h"
#include "PresetEntries.h"
#include "protocol/BlockCodec.h"

#include <QByteArray>
#include <QVariantMap>

using px::protocol::BlockCodec;
using px::protocol::BlockKind;

MicFxPresetList::MicFxPresetList(QObject *parent) : QObject(parent) {}

const QStringList &MicFxPresetList::voiceNames()
{
    static const QStringList names = {
        QStringLiteral("Soprano voice"), QStringLiteral("Alto voice"), QStringLiteral("Tenor voice"),
        QStringLiteral("Bass voice"),    QStringLiteral("Radio voice"), QStringLiteral("Sing"),
        QStringLiteral("Custom 1"),      QStringLiteral("Custom 2"),
    };
    return names;
}

QVariantList MicFxPresetList::ordered(const QVariantList &libraryEntries)
{
    return PresetEntries::ordered(libraryEntries, voiceNames());
}

QVariantList MicFxPresetList::withoutCustom2(const QVariantList &list)
{
    QVariantList result;
    for (const QVariant &value : list) {
        QVariantMap entry = value.toMap();
        // Relies on "Custom 2" being the last of voiceNames(); a name added after it would be
        // dropped instead.
        if (entry.value(QStringLiteral("name")).toString() == voiceNames().constLast())
            continue;
        // The size before appending is the entry's new position, so indexes stay without gaps.
        entry.insert(QStringLiteral("index"), int(result.size()));
        result.append(entry);
    }
    return result;
}

bool MicFxPresetList::isVoicePreset(const QString &path)
{
    return PresetEntries::isWholePreset(path, QStringLiteral("MIC EFFECT"), BlockKind::PresetVoice);
}
